/*
 * Edits the handlers of the exception record one at a time through a single set of check boxes and
 * one list of alarm outputs. Show builds the list and, beside it, m_vecRowFlags, which ties each
 * row to a trigger flag; ShowAction and Read both go through that map, one copying a handler into
 * the widgets and the other copying it back. m_iCurExceptionType names the handler the widgets
 * hold, so Read has to run before it changes, as TypeChanged does.
 */
#include "CExceptionPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/Table/CTableView.h"

#include "Public/RecordFields.h"
#include "Public/Utilities/Utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>

#include <array>
#include <cstring>
#include <iterator>

namespace DevcfgExceptionPage
{

// The trigger flags of a handler: the device's own outputs, then one per IP output.
constexpr int ANALOG_FLAGS = 32;
// sizeof gives bytes, which equals the number of flags only while one flag takes one byte.
constexpr int ALL_FLAGS = static_cast<int>(sizeof(QDR_EXCEPTION_HANDLER::alarmOutTrigger));

constexpr uint32_t AUDIO = 0x02;
constexpr uint32_t UPLOAD = 0x04;
constexpr uint32_t ALARM_OUT = 0x08;
constexpr uint32_t EMAIL = 0x10;
// The four bits together are 0x1E; Read clears and rebuilds these and leaves the rest of
// handleType alone.
constexpr uint32_t SHOWN_BITS = AUDIO | UPLOAD | ALARM_OUT | EMAIL;

// The handler index is stored as the item's data, so an item still finds its handler after others
// are removed from the box.
struct ExceptionType
{
    const char* pszCaption;
    int iHandler;
};
// Position and handler index agree here, and the constructor's tooltip for position 9 relies on
// that. Show may remove items later, after which only the item data is valid as an index.
constexpr ExceptionType TYPES[] = {
    {QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Full"), 0},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Fault"), 1},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Network Broken"), 2},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "IP Address Conflict"), 3},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Access"), 4},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Video Out Standard Mismatch"), 5},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Video Signal Exception"), 6},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Record | Capture Exception"), 7},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Array Exception"), 8},
    {QT_TRANSLATE_NOOP("CDeviceConfig", "Input/recording resolution mismatch"), 9},
};

// The bound comes from the record's own array, so it follows a change of the handler count. Both
// directions of copying test it before they index handlers.
bool ValidType(int iType)
{
    return iType >= 0 &&
           iType < static_cast<int>(sizeof(QDR_EXCEPTION_CFG::handlers) / sizeof(QDR_EXCEPTION_HANDLER));
}

} // namespace DevcfgExceptionPage

// Both output lists are kept as references and first looked at in Show, so they must outlive the
// page and be read before it is shown.
CExceptionPage::CExceptionPage(DeviceConfigShared& shared, const CRecordPair<QDR_ALARMOUT_LIST>& alarmOuts,
                               const CRecordPair<QDR_IPALARMOUT_CFG>& ipAlarmOuts)
    : CDevicePage("Exception", shared), m_alarmOuts(alarmOuts), m_ipAlarmOuts(ipAlarmOuts)
{
    using namespace DevcfgExceptionPage;
    Ui::DeviceWndConfig& ui = Form();
    ui.m_pAnalogTreeView->setEnabled(ui.m_pExceptioncheckBox_Alarmout->isChecked());
    ui.m_pAnalogTreeView->SetColumnCount(1);
    ui.m_pAnalogTreeView->header()->hide();
    {
        // Clearing and filling the box moves its current index; the blocker keeps those moves from
        // reaching a slot as if the user had chosen a type.
        const QSignalBlocker blocker(ui.m_pcomboBox_ExceptionType);
        ui.m_pcomboBox_ExceptionType->clear();
        for (const ExceptionType& type : TYPES)
            ui.m_pcomboBox_ExceptionType->addItem(
                QCoreApplication::translate("CDeviceConfig", type.pszCaption), type.iHandler);
        ui.m_pcomboBox_ExceptionType->setItemData(9, ui.m_pcomboBox_ExceptionType->itemText(9),
                                                  Qt::ToolTipRole);
    }
    SetHelpBanner(
        ui.m_pExceptionInfoLabel,
        QCoreApplication::translate(
            "CDeviceConfig", "Configure the device exception triggered actions for each exception type."),
        QString());
}

// The output list is built once per dialog: the device's own outputs that answered the first read,
// then the IP outputs of the IP alarm-output list.
void CExceptionPage::Show()
{
    using namespace DevcfgExceptionPage;
    Ui::DeviceWndConfig& ui = Form();
    m_iAnalogAlarmOutRows = 0;
    m_iIPAlarmOutRows = 0;
    m_vecRowFlags.clear();
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(DeviceType()))
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_ExceptionType);
        // Each type is found by its item data because positions shift with every removal: once
        // handler 3 is gone, handler 7 sits at position 6. A type that is not in the box gives -1
        // and is passed over.
        for (const int iValue : {3, 7, 8, 9})
        {
            const int iIndex = ui.m_pcomboBox_ExceptionType->findData(iValue);
            if (iIndex >= 0)
                ui.m_pcomboBox_ExceptionType->removeItem(iIndex);
        }
    }
    CTableView* pList = ui.m_pAnalogTreeView;
    const QDR_ALARMOUT_LIST& outputs = m_alarmOuts.working;
    for (int i = 0; i < ANALOG_FLAGS; ++i)
    {
        // A slot of size 0 gets no row, so rows and flags drift apart: with only slots 0 and 2
        // filled, rows 0 and 1 read A->1 and A->3 and carry flags 0 and 2.
        if (outputs.outputs[i].size == 0)
            continue;
        const int iRow = pList->AppendRow();
        pList->SetItemText(iRow, 0, QString::asprintf("A->%d", i + 1));
        pList->SetItemCheckState(iRow, 0, false);
        m_vecRowFlags.push_back(i);
        ++m_iAnalogAlarmOutRows;
    }
    const int iIPSlots = static_cast<int>(std::size(m_ipAlarmOuts.working.entries));
    for (int j = 0; j < iIPSlots; ++j)
    {
        // The entry is viewed as a tagIPAlarmSource, which holds only while the two layouts match.
        const auto* pSource =
            reinterpret_cast<const Vexmira::tagIPAlarmSource*>(&m_ipAlarmOuts.working.entries[j]);
        if (pSource->byIPID == 0 || !m_shared.bIPParaSupported)
            continue;
        const std::string strLabel =
            Vexmira::CDeviceTypeSet::IsCameraRecorder(DeviceType())
                ? Vexmira::FormatIPAlarmOutLabelDirect(nullptr, pSource)
                : Vexmira::FormatIPAlarmOutLabelV40(
                      m_shared.pIPParaCfg
                          ? Vexmira::AsBlock<const Vexmira::tagIPChannelCfgV40>(m_shared.pIPParaCfg->working)
                          : nullptr,
                      pSource);
        const int iRow = pList->AppendRow();
        pList->SetItemText(iRow, 0, QString::fromStdString(strLabel));
        pList->SetItemCheckState(iRow, 0, false);
        // The flag comes from the slot, not from the row: slot 2 is flag 34 even when it is the
        // first row of the list.
        m_vecRowFlags.push_back(ANALOG_FLAGS + j);
        ++m_iIPAlarmOutRows;
    }
    // Read after the removals, which never take handler 0, so the first item is still a valid
    // start.
    m_iCurExceptionType = ui.m_pcomboBox_ExceptionType->itemData(0).toInt();
    ShowAction(m_iCurExceptionType);
}

// The type's settings go back into the record before the newly chosen type is shown.
void CExceptionPage::TypeChanged()
{
    // Without a loaded record, Read would store widget states that came from no device data.
    if (!Table().IsLoaded())
        return;
    // Read stores under the old m_iCurExceptionType; if the index were changed first, the old
    // type's settings would land in the new type's handler.
    Read();
    m_iCurExceptionType = Form().m_pcomboBox_ExceptionType->currentData().toInt();
    ShowAction(m_iCurExceptionType);
}

// Fills the widgets only. The caller sets m_iCurExceptionType to the same type, otherwise the next
// Read would write these settings into another handler.
void CExceptionPage::ShowAction(int iType)
{
    using namespace DevcfgExceptionPage;
    if (!ValidType(iType))
        return;
    Ui::DeviceWndConfig& ui = Form();
    const QDR_EXCEPTION_HANDLER& handler = m_struExceptionCfg.working.handlers[iType];
    const uint32_t nBits = handler.handleType;
    // For handlers 2 and 3 the upload box is disabled but still shows its bit, and Read takes the
    // bit from it again, so the stored value survives.
    ui.m_pExceptioncheckBox_Upcenter->setEnabled(iType != 2 && iType != 3);
    ui.m_pExceptioncheckBox_Audio->setChecked((nBits & AUDIO) != 0);
    ui.m_pExceptioncheckBox_Alarmout->setChecked((nBits & ALARM_OUT) != 0);
    ui.m_pExceptioncheckBox_Upcenter->setChecked((nBits & UPLOAD) != 0);
    ui.m_pExceptioncheckBox_Email->setChecked((nBits & EMAIL) != 0);
    for (size_t iRow = 0; iRow < m_vecRowFlags.size(); ++iRow)
        ui.m_pAnalogTreeView->SetItemCheckState(static_cast<int>(iRow), 0,
                                                handler.alarmOutTrigger[m_vecRowFlags[iRow]] != 0);
}

// Disabling the list leaves its ticks in place, and Read stores them whether or not the alarm
// output bit is set.
void CExceptionPage::AlarmOutChecked()
{
    Form().m_pAnalogTreeView->setEnabled(Form().m_pExceptioncheckBox_Alarmout->isChecked());
}

// The shown type's widgets into its handler. Bits the page does not show stay as the device sent them,
// so that a visit alone never changes the record.
void CExceptionPage::Read()
{
    using namespace DevcfgExceptionPage;
    const int iType = m_iCurExceptionType;
    if (!ValidType(iType))
        return;
    Ui::DeviceWndConfig& ui = Form();
    QDR_EXCEPTION_HANDLER& handler = m_struExceptionCfg.working.handlers[iType];
    // Starts from the bits without a check box: 0x13 & ~0x1E leaves 0x01, and the ticked boxes are
    // then added to it.
    uint32_t nBits = handler.handleType & ~SHOWN_BITS;
    if (ui.m_pExceptioncheckBox_Audio->isChecked())
        nBits |= AUDIO;
    if (ui.m_pExceptioncheckBox_Upcenter->isChecked())
        nBits |= UPLOAD;
    if (ui.m_pExceptioncheckBox_Alarmout->isChecked())
        nBits |= ALARM_OUT;
    if (ui.m_pExceptioncheckBox_Email->isChecked())
        nBits |= EMAIL;
    handler.handleType = nBits;
    const QAbstractItemModel* pModel = ui.m_pAnalogTreeView->model();
    for (size_t iRow = 0; iRow < m_vecRowFlags.size(); ++iRow)
    {
        const int iFlag = m_vecRowFlags[iRow];
        // Flags outside the trigger array are skipped, and flags that have no row are not visited
        // at all, so they keep the device's value.
        if (pModel == nullptr || iFlag < 0 || iFlag >= ALL_FLAGS)
            continue;
        const auto state = static_cast<Qt::CheckState>(
            pModel->index(static_cast<int>(iRow), 0).data(Qt::CheckStateRole).toInt());
        handler.alarmOutTrigger[iFlag] = state != Qt::Unchecked ? 1 : 0;
    }
}

// The frame writes the record and logs it.
void CExceptionPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(Record("exceptions", m_struExceptionCfg, &App::GetExceptionCfg, &App::SetExceptionCfg))
        .Result(&m_iRetException)
        .Log(Vexmira::OPLOG_EXCEPTION_CONFIG, QT_TRANSLATE_NOOP("QObject", "Exception Param Configuration"));
}
