// The NVR configuration dialog's save flow, close question, reboot and factory reset.
#include "CNVRConfig.h"

#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/DevicePages/FactoryReset.h"
#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

bool CNVRConfig::MaySave()
{
    if (m_lUserID < 0)
        return false;
    if (Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID).IsEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(tr("Save failed, Reason:User ID is error."), this);
        return false;
    }
    const std::optional<bool> may = LoginUserMaySave();
    if (!may)
        return false; // the operator cancelled the table's read: no save, nothing to say
    if (*may)
        return true;
    ShowNVRFailure(tr("Save failed! Reason:No privilege."));
    return false;
}

// The NVR's own account must hold the remote parameter right. The check reads the user table when
// the User page has not (a job behind the wait dialog), so that it never passes for want of a table.
std::optional<bool> CNVRConfig::LoginUserMaySave()
{
    const CNVRBlock<QDR_USER_CFG>& users = m_pUserPage->m_UserCfg;
    QDR_USER_CFG struTable = users.working;
    if (!users.bRead)
    {
        using App = Vexmira::CRemoteConfigApp;
        const std::optional<std::optional<QDR_USER_CFG>> read = RunConfigJob(
            this, ReadWait(),
            [iUserID = m_lUserID, table = struTable]() mutable -> std::optional<QDR_USER_CFG>
            {
                if (App().GetUserCfg(iUserID, Vexmira::ServiceBlock(&App::GetUserCfg, table)) != 0)
                    return std::nullopt;
                return table;
            });
        if (!read)
            return std::nullopt;
        if (!*read)
            return true; // unreadable: the NVR and the program still check every write
        struTable = **read;
        m_bUserTableRead = true;
    }
    std::string strLoginName;
    {
        const auto pNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID).TryPin();
        if (!pNVR)
            return true; // the NVR went meanwhile: the program still checks every write
        strLoginName = pNVR->GetInfo()->UserName;
    }
    return UserAccounts::MayChangeParameters(struTable, strLoginName.substr(0, sizeof(QDR_USER_INFO::name)));
}

bool CNVRConfig::CheckValueValid()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    const auto fail = [this](int iRow, QLineEdit* pField, const QString& strText)
    {
        BringPageToFront(iRow);
        pField->setFocus();
        CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
        return false;
    };
    if (IsPageLoaded(ROW_GENERAL) && !IsPageFailed(ROW_GENERAL))
    {
        const qint64 iNumber = ui.m_plineEdit_DeviceNumber->text().trimmed().toLongLong();
        if (iNumber < 1 || iNumber > 255)
            return fail(ROW_GENERAL, ui.m_plineEdit_DeviceNumber, tr("Device NO. range is 1-255."));
    }
    if (!IsPageLoaded(ROW_NETWORK) || IsPageFailed(ROW_NETWORK))
        return true;
    return m_pNetworkPage->Check([&fail](QLineEdit* pField, const QString& strText)
                                 { return fail(ROW_NETWORK, pField, strText); });
}

void CNVRConfig::SetDeviceInfo()
{
    // A page whose blocks could not be read takes nothing from its fields.
    const auto visited = [this](int iRow) { return IsPageLoaded(iRow) && !IsPageFailed(iRow); };
    if (visited(ROW_GENERAL))
        SetDeviceInfo_General();
    if (visited(ROW_CHANNEL))
        SetDeviceInfo_Channel();
    if (visited(ROW_SCHEDULE))
        SetDeviceInfo_Schedule();
    if (visited(ROW_NETWORK))
        SetDeviceInfo_Network();
    if (visited(ROW_USER))
        SetDeviceInfo_User();
    if (visited(ROW_HDD))
        SetDeviceInfo_HDD();
    if (visited(ROW_EXCEPTION))
        SetDeviceInfo_Exception();
}

// Every loaded page's writes as one job behind the wait dialog, on copies; the results are taken in
// page order. Cancelled: nothing is taken as written and the save reports nothing.
void CNVRConfig::SaveDeviceInfo()
{
    try
    {
        std::vector<DeviceStep> vecSteps;
        using Step = DeviceStep (CNVRConfig::*)();
        const std::pair<int, Step> pages[] = {
            {ROW_GENERAL, &CNVRConfig::SaveDeviceInfo_General},
            {ROW_CHANNEL, &CNVRConfig::SaveDeviceInfo_Channel},
            {ROW_SCHEDULE, &CNVRConfig::SaveDeviceInfo_Schedule},
            {ROW_NETWORK, &CNVRConfig::SaveDeviceInfo_Network},
            {ROW_USER, &CNVRConfig::SaveDeviceInfo_User},
            {ROW_HDD, &CNVRConfig::SaveDeviceInfo_HDD},
            {ROW_EXCEPTION, &CNVRConfig::SaveDeviceInfo_Exception},
        };
        for (const auto& [iRow, step] : pages)
        {
            if (IsPageLoaded(iRow))
                vecSteps.push_back((this->*step)());
        }
        if (!RunSteps(std::move(vecSteps), WriteWait()))
            m_bSaveCancelled = true;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The NVR or a camera went meanwhile: what was sent stays sent, the report follows.
    }
}

void CNVRConfig::AskReboot()
{
    if (ShowQuestionBox(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
            this) != 1)
        return;
    RebootNow(false);
}

void CNVRConfig::RebootNow(bool bPrivilegeText)
{
    if (RebootBehindWaitDialog(m_lUserID, this))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "Reboot successful."), this, false);
        return;
    }
    // The worker's refusal, the gate's or the SDK's, is left in the gate.
    ShowNVRFailure(bPrivilegeText && IsPrivilegeError(Vexmira::CConfigWriteGate::LastError())
                       ? tr("No privilege to reboot NVR.")
                       : tr("Reboot failed!"));
}

void CNVRConfig::CheckSaveState()
{
    static const char* const s_apszItems[SAVE_COUNT] = {
        QT_TR_NOOP("General "), QT_TR_NOOP("Channels "), QT_TR_NOOP("Network "),   QT_TR_NOOP("NTP "),
        QT_TR_NOOP("DDNS "),    QT_TR_NOOP("User "),     QT_TR_NOOP("Exception "), QT_TR_NOOP("Schedule")};
    QString strFailed;
    for (int i = 0; i < SAVE_COUNT; ++i)
    {
        if (*m_apSaveResult[static_cast<size_t>(i)] != 0)
            strFailed += tr(s_apszItems[i]) + (i == SAVE_SCHEDULE ? " " : "");
    }
    if (strFailed.isEmpty())
    {
        if (m_bRebootNeeded)
            AskReboot();
        else
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                QCoreApplication::translate("QObject", "Save successful."), this, false);
    }
    else
    {
        ShowNVRFailure(tr("Save failed! Error item:") + strFailed);
        if (m_bRebootNeeded)
            AskReboot();
    }
    m_bRebootNeeded = false;
}

void CNVRConfig::RebootDevice()
{
    if (ShowQuestionBox(tr("Reboot"), tr("Are you sure you want to reboot NVR?"), this) != 1)
        return;
    RebootNow(true);
}

void CNVRConfig::ResetDevice()
{
    if (ShowQuestionBox(tr("Reset NVR"), tr("Are you sure you want to restore factory settings?"), this) != 1)
        return;
    const FactoryReset reset = RestoreFactorySettings(
        *m_pRemoteConfigApp, m_lUserID, this, tr("Information"),
        tr("Restore factory default successful, reboot to make all changes take effect, reboot now?"));
    if (reset == FactoryReset::Refused)
        ShowNVRFailure(IsPrivilegeError(LastError()) ? tr("No privilege to restore factory settings!")
                                                     : tr("Restore factory default failed!"));
    if (reset == FactoryReset::RebootNow)
        RebootNow(true);
}

bool CNVRConfig::AnyBlockDiffers() const
{
    if (m_DeviceCfg.NeedsSend() || m_IPParaCfg.NeedsSend() || m_pNetworkPage->NeedsSend() ||
        m_pUserPage->m_UserCfg.NeedsSend() || m_ExceptionCfg.NeedsSend())
        return true;
    for (const CNVRBlock<QDR_RECORD_CFG>& record : m_RecordCfg)
    {
        if (record.NeedsSend())
            return true;
    }
    return false;
}

void CNVRConfig::OnClose()
{
    SetDeviceInfo();
    if (AnyBlockDiffers() &&
        ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1)
    {
        // A field the save refuses keeps the dialog open at that field, the edits kept.
        if (!CheckValueValid())
            return;
        m_bSaveCancelled = false;
        SaveDeviceInfo();
        // A cancelled save leaves the dialog open with its edits.
        if (m_bSaveCancelled)
            return;
        CheckSaveState();
    }
    StopSearches();
    reject();
}
