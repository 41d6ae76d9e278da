// The Exception page of the NVR configuration dialog: the audio warning and the upload to the centre
// of two exception types.
#include "CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include <type_traits>

#include <QCheckBox>
#include <QComboBox>

namespace NVRConfigExceptionPage
{

// The bound comes from the record's own array, so the range checks on a type follow its size.
constexpr int TYPES = static_cast<int>(std::extent_v<decltype(QDR_EXCEPTION_CFG::handlers)>);
constexpr uint32_t AUDIO = 0x02;
constexpr uint32_t UPLOAD = 0x04;
constexpr int NETWORK_BROKEN = 2;

} // namespace NVRConfigExceptionPage

void CNVRConfig::InitialControls_Exception()
{
    QComboBox* pTypes = m_pUi->m_pcomboBox_ExceptionType;
    // Clearing and filling a combo box changes its current index; blocked signals keep listeners
    // from running on a half-filled list.
    const QSignalBlocker blocker(pTypes);
    pTypes->clear();
    // The item data is the index into the record's handlers, not the row: row 0 stands for
    // handlers[2] and row 1 for handlers[4].
    pTypes->addItem(tr("Network Broken"), NVRConfigExceptionPage::NETWORK_BROKEN);
    pTypes->addItem(tr("Illegal Access"), 4);
}

CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_Exception()
{
    // The outer function talks to the device with its own copy of the user ID; the members change
    // only in the function it returns.
    return [this, iUserID = m_lUserID]() -> CConfigPage::FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        QDR_EXCEPTION_CFG struBlock{};
        const bool bRead =
            App().GetExceptionCfg(iUserID, Vexmira::ServiceBlock(&App::GetExceptionCfg, struBlock)) == 0;
        return [this, bRead, struBlock]
        {
            // A failed read leaves the working block and its flag as they were, so the page counts
            // as failed only if no earlier read set the flag.
            if (bRead)
            {
                m_ExceptionCfg.working = struBlock;
                m_ExceptionCfg.bRead = true;
            }
            m_ExceptionCfg.TakeFetched();
            if (!m_ExceptionCfg.bRead)
                MarkPageFailed(ROW_EXCEPTION);
        };
    };
}

void CNVRConfig::ShowDeviceInfo_Exception()
{
    // The shown type starts as the first entry's data, which is 2. The flag then lets
    // StoreExceptionAction and GetExceptionType act; before that the check boxes do not yet hold
    // the record's values.
    m_iExceptionType = m_pUi->m_pcomboBox_ExceptionType->itemData(0).toInt();
    m_exception.bShown = true;
    ShowExceptionAction(m_iExceptionType);
}

// The shown type's two methods from the check boxes; the mask's other bits are the device's and stay.
void CNVRConfig::StoreExceptionAction()
{
    using namespace NVRConfigExceptionPage;
    if (!m_exception.bShown || m_iExceptionType < 0 || m_iExceptionType >= TYPES)
        return;
    QDR_EXCEPTION_HANDLER& handler = m_ExceptionCfg.working.handlers[m_iExceptionType];
    // Both method bits are cleared before the ticked ones are set again. With a mask of 0x07,
    // audio unticked and upload ticked, 0x07 becomes 0x01 and then 0x05.
    uint32_t nValue = handler.handleType & ~(AUDIO | UPLOAD);
    if (m_pUi->m_pExceptioncheckBox_Audio->isChecked())
        nValue |= AUDIO;
    if (m_pUi->m_pExceptioncheckBox_Upcenter->isChecked())
        nValue |= UPLOAD;
    handler.handleType = nValue;
}

void CNVRConfig::GetExceptionType(int iIndex)
{
    if (!m_exception.bShown)
        return;
    // The boxes still show the old type here, so they must be stored before m_iExceptionType moves
    // on, or they would be written to the new type.
    StoreExceptionAction();
    m_iExceptionType = m_pUi->m_pcomboBox_ExceptionType->itemData(iIndex).toInt();
    ShowExceptionAction(m_iExceptionType);
}

void CNVRConfig::ShowExceptionAction(int iType)
{
    using namespace NVRConfigExceptionPage;
    if (iType < 0 || iType >= TYPES)
        return;
    const uint32_t nValue = m_ExceptionCfg.working.handlers[iType].handleType;
    // A disabled box still takes its tick from the mask, so storing the type later writes the same
    // upload bit back.
    m_pUi->m_pExceptioncheckBox_Upcenter->setEnabled(iType != NETWORK_BROKEN);
    m_pUi->m_pExceptioncheckBox_Audio->setChecked((nValue & AUDIO) != 0);
    m_pUi->m_pExceptioncheckBox_Upcenter->setChecked((nValue & UPLOAD) != 0);
}

void CNVRConfig::SetDeviceInfo_Exception()
{
    // Types left earlier were stored by GetExceptionType when the selection changed; only the one
    // on show is still pending.
    StoreExceptionAction();
}

CNVRConfig::DeviceStep CNVRConfig::SaveDeviceInfo_Exception()
{
    if (!m_ExceptionCfg.NeedsSend())
        return {};
    // The block is captured by value, so what becomes the fetched copy after a successful send is
    // exactly what was sent, even if the page was edited meanwhile.
    return [this, iUserID = m_lUserID, block = m_ExceptionCfg.working]() -> CConfigPage::FetchApply
    {
        using App = Vexmira::CRemoteConfigApp;
        const int iResult =
            App().SetExceptionCfg(iUserID, Vexmira::ServiceBlock(&App::SetExceptionCfg, block));
        return [this, iResult, block]
        {
            m_nSaveResult[SAVE_EXCEPTION] = iResult;
            if (iResult != 0)
                return;
            m_ExceptionCfg.fetched = block;
        };
    };
}
