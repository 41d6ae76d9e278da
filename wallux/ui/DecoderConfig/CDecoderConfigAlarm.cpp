// The decoder configuration's Alarm and Exception pages: one alarm input, one alarm output and one
// exception type at a time in one set of widgets, swapped in and out of their records when the operator
// picks another; the schedules and the input's linkage go into the records when their dialogs are
// accepted. The alarm lists are written whole, outputs first.
#include "CDecoderPages.h"

#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"
#include "Pages/Config/Services/CAlarmAction.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"
#include "Public/Utilities/IPChannelRecords.h"
#include "Public/Utilities/Utilities.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui_DecodeWndConfig.h"

#include "DataProcess/FixedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <cstring>
#include <type_traits>

namespace Wallux
{

namespace
{

using Schedule = QDR_SCHED_TIME[7][8];

// Array sizes are taken from the record types, so the index guards and loops below follow the
// SDK's layout. An entry's index is its identity here: selectors and table rows carry it as item
// data.
constexpr int INPUTS = static_cast<int>(std::extent_v<decltype(QDR_ALARMIN_LIST::inputs)>);
constexpr int OUTPUTS = static_cast<int>(std::extent_v<decltype(QDR_ALARMOUT_LIST::outputs)>);
// The decoder's own inputs and outputs come first; the rest are the IP ones.
constexpr int OWN = 32;
constexpr int IP_DEVICES = static_cast<int>(std::extent_v<decltype(QDR_DECODER_IPPARA_CFG::ipDevices)>);
// Given both to the segments built in Week and to the editor in EditSchedule, so the segments
// loaded and the ones drawn share one type.
constexpr int ITEM_TYPE = 7;
// Used for matching a template and for building the editor; the two must agree, or the name shown
// on selection could differ from the one the editor reports.
constexpr int SCHEDULE_KIND = 258;
// Exception handling bits.
constexpr uint32_t EXC_AUDIO = 0x02;
constexpr uint32_t EXC_CENTER = 0x04;
constexpr uint32_t EXC_OUTPUT = 0x08;
constexpr int EXC_TYPES = static_cast<int>(std::extent_v<decltype(QDR_EXCEPTION_CFG::handlers)>);

// Turns a record's 7 days of 8 slots into the editor's week. Unused slots are passed on too: an
// all-zero slot becomes 00:00 to 00:00, which PutWeek drops again on the way back.
ScheduleWeek Week(const Schedule& schedule)
{
    ScheduleWeek week;
    for (int d = 0; d < 7; ++d)
    {
        std::vector<ScheduleTimeSegment> vecDay;
        for (const QDR_SCHED_TIME& t : schedule[d])
        {
            // QTime cannot hold 24:00, so an end of day is shown as 23:59:59. A slot of 08:30 to
            // 24:00 becomes 08:30:00 to 23:59:59, and PutWeek reverses exactly that value.
            const QTime end = t.stopHour == 24 ? QTime(23, 59, 59) : QTime(t.stopHour, t.stopMinute, 0);
            vecDay.emplace_back(QTime(t.startHour, t.startMinute, 0), end, ITEM_TYPE);
        }
        week[d] = vecDay;
    }
    return week;
}

// The editor's week into the record; false when a day had more segments than its 8 slots (the first 8
// are kept).
bool PutWeek(Schedule& schedule, const ScheduleWeek& week)
{
    bool bAll = true;
    for (int d = 0; d < 7; ++d)
    {
        // The whole day is cleared first; otherwise a day that now has fewer segments would keep
        // old ones in its later slots.
        std::fill(std::begin(schedule[d]), std::end(schedule[d]), QDR_SCHED_TIME{});
        size_t s = 0;
        for (const ScheduleTimeSegment& segment : week.value(d))
        {
            const QTime begin = segment.GetBeginTime();
            const QTime end = segment.GetEndTime();
            // Empty and invalid segments are skipped before the slot check, so they neither use up
            // a slot nor make the day count as overfull.
            if (!begin.isValid() || !end.isValid() || begin == end)
                continue;
            // Reached only with another real segment in hand: 8 real segments still return true,
            // and a ninth sets false. Only this day's loop ends; the following days are still
            // stored.
            if (s == std::size(schedule[d]))
            {
                bAll = false;
                break;
            }
            QDR_SCHED_TIME& t = schedule[d][s++];
            // Undoes the replacement made in Week: 23:59:59 is stored as 24:00, while 23:59:00
            // stays 23:59. Seconds have no place in the record and are dropped.
            const bool bDayEnd = end == QTime(23, 59, 59);
            t.startHour = static_cast<uint8_t>(begin.hour());
            t.startMinute = static_cast<uint8_t>(begin.minute());
            t.stopHour = static_cast<uint8_t>(bDayEnd ? 24 : end.hour());
            t.stopMinute = static_cast<uint8_t>(bDayEnd ? 0 : end.minute());
        }
    }
    return bAll;
}

// Leaves the box with the caption as its one entry. Signals are blocked because clearing and
// adding change the current index, which would otherwise reach connected slots as if the operator
// had picked something.
void ShowCaption(QComboBox* pBox, const QString& strCaption)
{
    const QSignalBlocker blocker(pBox);
    pBox->clear();
    pBox->addItem(strCaption);
}

} // namespace

// Names a schedule by comparing its times with the known templates, since the record holds times
// only and no template number. A schedule that gives none of the numbers tested below is called
// "Custom".
QString CDecoderAlarmPage::ScheduleName(const QDR_SCHED_TIME (&schedule)[7][8]) const
{
    // Named on every selection: matched without building the editor.
    const int iTemplate = ScheduleWidget::MatchingTemplate(SCHEDULE_KIND, Week(schedule));
    if (iTemplate == 44)
        return QCoreApplication::translate("Wallux::CDecoderConfig", "Day Template");
    if (iTemplate == 45)
        return QCoreApplication::translate("Wallux::CDecoderConfig", "Business Day");
    // The number is counted from 45 and padded to two digits: 46 gives "Template01" and 54 gives
    // "Template09".
    if (iTemplate >= 46 && iTemplate <= 54)
        return QCoreApplication::translate("Wallux::CDecoderConfig", "Template%1")
            .arg(iTemplate - 45, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("Wallux::CDecoderConfig", "Custom");
}

// Edits a schedule in place. On cancel it returns false with record and caption untouched; once
// accepted it returns true even if PutWeek had to drop segments, which the operator is then told.
bool CDecoderAlarmPage::EditSchedule(QDR_SCHED_TIME (&schedule)[7][8], QComboBox* pCaption)
{
    ScheduleWidget editor(SCHEDULE_KIND, m_shared.pDialog);
    editor.SetItemType(ITEM_TYPE);
    editor.SetSchedule(Week(schedule));
    if (editor.exec() != QDialog::Accepted)
        return false;
    // The caption comes from the editor's own choice of template, not from ScheduleName. The next
    // selection of this entry names it again from the stored times.
    ShowCaption(pCaption, editor.GetSelectedTemplateName());
    if (!PutWeek(schedule, editor.GetSchedule()))
        ShowPopupInformation(
            QCoreApplication::translate("Wallux::CDecoderConfig", "Only 8 time frames per day are kept."),
            m_shared.pDialog);
    return true;
}

void CDecoderAlarmPage::Show()
{
    Ui_DecodeWndConfig& ui = Ui();
    {
        // Filling the selectors must not run the per-entry display.
        const QSignalBlocker inputs(ui.m_pcomboBox_AlarmIn);
        const QSignalBlocker outputs(ui.m_pcomboBox_AlarmOut);
        const auto* pIPPara = Vexmira::AsBlock<const Vexmira::tagIPChannelCfg>(m_shared.ipParaCfg);
        for (int n = 0; n < INPUTS; ++n)
        {
            // Entries of size 0 are left out, so a selector row is not the record index. With
            // entries 0 to 3 and 32 filled, row 4 stands for input 32; the index is therefore
            // stored as the row's data.
            if (m_struAlarmInCfg.fetched.inputs[n].size == 0)
                continue;
            // IP entries are numbered from 0 in their own list, hence the subtraction: input 32
            // takes its label from IP entry 0. Own inputs are labelled from 1.
            const std::string strLabel =
                n < OWN ? Vexmira::MakeAlarmInName(n + 1)
                        : Vexmira::FormatIPAlarmInLabel(pIPPara,
                                                        reinterpret_cast<const Vexmira::tagIPAlarmSource*>(
                                                            &m_struIPAlarmInCfg.working.entries[n - OWN]));
            ui.m_pcomboBox_AlarmIn->addItem(QString::fromStdString(strLabel), n);
        }
        for (int n = 0; n < OUTPUTS; ++n)
        {
            if (m_shared.alarmOutCfg.fetched.outputs[n].size == 0)
                continue;
            const std::string strLabel =
                n < OWN ? Vexmira::MakeAlarmOutName(n + 1)
                        : Vexmira::FormatIPAlarmOutLabel(pIPPara,
                                                         reinterpret_cast<const Vexmira::tagIPAlarmSource*>(
                                                             &m_shared.ipAlarmOutCfg.entries[n - OWN]));
            ui.m_pcomboBox_AlarmOut->addItem(QString::fromStdString(strLabel), n);
        }
    }
    // Showing the page starts again from the fetched values, dropping unsaved edits in both lists.
    // It must come before the two display calls below, which read the working copies.
    m_struAlarmInCfg.working = m_struAlarmInCfg.fetched;
    m_shared.alarmOutCfg.working = m_shared.alarmOutCfg.fetched;
    // With an empty selector the current index falls back to 0. The widgets then show record 0, so
    // a later StoreAlarmIn writes them back to the record they came from.
    m_iCurAlarmIn = ui.m_pcomboBox_AlarmIn->count() > 0 ? ui.m_pcomboBox_AlarmIn->itemData(0).toInt() : 0;
    ShowAlarmInAction(m_iCurAlarmIn);
    m_iCurAlarmOut = ui.m_pcomboBox_AlarmOut->count() > 0 ? ui.m_pcomboBox_AlarmOut->itemData(0).toInt() : 0;
    ShowAlarmOutAction(m_iCurAlarmOut);
}

// Gives the text for an entry's address field. Indexes below 32 are the decoder's own and ignore
// nDevice; for the others nDevice counts from 1, and 0 means that no device is assigned.
QString CDecoderAlarmPage::SourceAddress(int iIndex, uint8_t nDevice) const
{
    if (iIndex < OWN)
        return QCoreApplication::translate("Wallux::CDecoderConfig", "Local");
    // An id past the block's 32 devices names none: the source is as good as gone.
    if (nDevice == 0 || nDevice > IP_DEVICES)
        return QCoreApplication::translate("Wallux::CDecoderConfig", "Off Line");
    // Device id 1 is array element 0. The range test above has already excluded 0, which would
    // index before the array.
    const char(&address)[16] = m_shared.ipParaCfg.ipDevices[nDevice - 1].ipv4;
    // The length is bounded by the field because an address filling all 16 bytes would have no
    // terminator.
    return QString::fromLatin1(address, static_cast<qsizetype>(::strnlen(address, sizeof(address))));
}

// Fills the input widgets from the working copy, so edits made earlier but not yet saved appear
// again. It does not store the previous input: callers that leave one must run StoreAlarmIn first.
void CDecoderAlarmPage::ShowAlarmInAction(int iInput)
{
    // A negative current index means that no input is selected yet, in which case nothing is
    // displayed.
    if (m_iCurAlarmIn < 0 || iInput < 0 || iInput >= INPUTS)
        return;
    Ui_DecodeWndConfig& ui = Ui();
    const QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[iInput];
    ui.m_plineEdit_AlarmInIP->setText(
        SourceAddress(iInput, iInput < OWN ? 0 : m_struIPAlarmInCfg.working.entries[iInput - OWN].ipDevice));
    const std::string strName(record.name, ::strnlen(record.name, sizeof(record.name)));
    ui.m_plineEdit_AlarmInName->setText(LocalToQString(strName.c_str(), false));
    // findData gives -1 for a type missing from the box, which leaves the box without a selection.
    // StoreAlarmIn recognises that state and keeps the record's type.
    ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(ui.m_pcomboBox_AlarmInStatus->findData(record.sensorType));
    ui.m_pcheckBox_AlarmInEnable->setChecked(record.handleAlarm != 0);
    // Called directly because setChecked emits no toggled signal when the state stays the same, so
    // the dependent controls cannot rely on it.
    SetAlarmInState();
    ShowCaption(ui.m_pComboboxAlarmInSchedule, ScheduleName(record.schedule));
}

// Output counterpart of ShowAlarmInAction, working on the list in m_shared. A delay missing from
// the box leaves it unselected, which StoreAlarmOut treats as "keep the record's value".
void CDecoderAlarmPage::ShowAlarmOutAction(int iOutput)
{
    if (m_iCurAlarmOut < 0 || iOutput < 0 || iOutput >= OUTPUTS)
        return;
    Ui_DecodeWndConfig& ui = Ui();
    const QDR_ALARMOUT_CFG& record = m_shared.alarmOutCfg.working.outputs[iOutput];
    ui.m_plineEdit_AlarmOutIP->setText(
        SourceAddress(iOutput, iOutput < OWN ? 0 : m_shared.ipAlarmOutCfg.entries[iOutput - OWN].ipDevice));
    ui.m_pcomboBox_AlarmOutDelay->setCurrentIndex(
        ui.m_pcomboBox_AlarmOutDelay->findData(static_cast<int>(record.holdDelay)));
    ShowCaption(ui.m_pComboboxAlarmOutSchedule, ScheduleName(record.schedule));
}

// Puts the widgets back into the working record of the current input. The schedule and the linkage
// are not gathered here, as their dialogs have already written them to the record.
void CDecoderAlarmPage::StoreAlarmIn()
{
    if (m_iCurAlarmIn < 0 || m_iCurAlarmIn >= INPUTS)
        return;
    Ui_DecodeWndConfig& ui = Ui();
    QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[m_iCurAlarmIn];
    const std::string strName = QStringToStdString(ui.m_plineEdit_AlarmInName->text().trimmed(), false);
    // The field is zeroed before the copy so that a shorter name leaves no tail of the old one.
    // Leftover bytes would also make the record differ from its fetched copy.
    std::memset(record.name, 0, sizeof(record.name));
    std::memcpy(record.name, strName.data(), Vexmira::Utf8PrefixLength(strName, sizeof(record.name)));
    // A type no entry carries stays as the decoder has it.
    if (ui.m_pcomboBox_AlarmInStatus->currentIndex() >= 0)
        record.sensorType = static_cast<uint8_t>(ui.m_pcomboBox_AlarmInStatus->currentData().toInt());
    record.handleAlarm = ui.m_pcheckBox_AlarmInEnable->isChecked() ? 1 : 0;
}

void CDecoderAlarmPage::StoreAlarmOut()
{
    if (m_iCurAlarmOut < 0 || m_iCurAlarmOut >= OUTPUTS)
        return;
    // A delay no entry carries stays as the decoder has it.
    if (Ui().m_pcomboBox_AlarmOutDelay->currentIndex() < 0)
        return;
    m_shared.alarmOutCfg.working.outputs[m_iCurAlarmOut].holdDelay =
        Ui().m_pcomboBox_AlarmOutDelay->currentData().toUInt();
}

// Swaps the shown input. StoreAlarmIn has to run while m_iCurAlarmIn still names the old input;
// after the assignment the old input's name and type would overwrite the new one's record. An
// index without an entry yields 0, hence input 0.
void CDecoderAlarmPage::GetAlarmIn(int iIndex)
{
    StoreAlarmIn();
    m_iCurAlarmIn = Ui().m_pcomboBox_AlarmIn->itemData(iIndex).toInt();
    ShowAlarmInAction(m_iCurAlarmIn);
}

// Same order as in GetAlarmIn: the delay is stored under the old index before the index moves.
void CDecoderAlarmPage::GetAlarmOut(int iIndex)
{
    StoreAlarmOut();
    m_iCurAlarmOut = Ui().m_pcomboBox_AlarmOut->itemData(iIndex).toInt();
    ShowAlarmOutAction(m_iCurAlarmOut);
}

// Sets up the page's rows: the output list, the input list and the IP inputs that are read along
// with the inputs. The order of the Add calls is the order of the rows.
void CDecoderAlarmPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    using Inputs = QDR_ALARMIN_LIST;
    using IPInputs = QDR_IPALARMIN_CFG;
    // Copied to a local so that the get and set functions capture the id alone and not the page;
    // they run on a worker, on the bytes they are handed.
    const int iUserID = m_shared.lUserID;
    // The alarm lists go whole: outputs first, then inputs, whose changed alarm type needs a restart.
    PageRecord& outputs =
        table.Add(Record("Alarm Out", m_shared.alarmOutCfg, nullptr, nullptr, &m_iSaveRetAlarmOut));
    outputs.set = [iUserID](int32_t, uint8_t* pBytes)
    {
        const auto& list = *reinterpret_cast<const QDR_ALARMOUT_LIST*>(pBytes);
        return App().SetAlarmOutCfg(iUserID, Vexmira::AsBlock<const App::AlarmOutBlocks>(list), nullptr);
    };
    outputs.ReadByFrame();
    PageRecord& inputs =
        table.Add(Record("Alarm In", m_struAlarmInCfg, nullptr, nullptr, &m_iSaveRetAlarmIn));
    // The IP inputs follow the inputs in the bytes the read is given.
    inputs.alsoFills = {[this] { return CRecordView::Of(m_struIPAlarmInCfg); }};
    // One call fills both lists. The buffer holds the input list first and the IP list right
    // behind it, so the second begins at sizeof(Inputs); this must stay in step with alsoFills.
    inputs.get = [iUserID](int32_t, uint8_t* pBytes)
    {
        auto& list = *reinterpret_cast<Inputs*>(pBytes);
        auto& ipList = *reinterpret_cast<IPInputs*>(pBytes + sizeof(Inputs));
        return App().GetAlarmInCfg(iUserID, Vexmira::AsBlock<App::AlarmInBlocks>(list),
                                   Vexmira::AsBlock<App::IPAlarmInList>(ipList));
    };
    // Only the input list is sent. The IP list read with it has no setter and is never written
    // from this page.
    inputs.set = [iUserID](int32_t, uint8_t* pBytes)
    {
        const auto& list = *reinterpret_cast<const Inputs*>(pBytes);
        return App().SetAlarmInCfg(iUserID, Vexmira::AsBlock<const App::AlarmInBlocks>(list), nullptr);
    };
    // The flag is looked up when the rule is asked, not now, so it reflects the latest Read.
    inputs.Reboot(RebootRule::Needed, [this] { return m_bTypeChanged; });
    // This row has neither get nor set, since the inputs row fills its record. It is excluded from
    // comparison because there would be nothing to write for it.
    PageRecord ipInputs;
    ipInputs.pszName = "IP alarm inputs";
    ipInputs.view = [this] { return CRecordView::Of(m_struIPAlarmInCfg); };
    table.Add(std::move(ipInputs)).NotCompared();
}

// Gathers the page before a save. Only the input and output on display can have edits still in the
// widgets; the others were stored when the operator moved away from them.
void CDecoderAlarmPage::Read()
{
    StoreAlarmIn();
    StoreAlarmOut();
    // Taken before the write, which makes the copies equal.
    m_bTypeChanged = false;
    // Compares the two copies rather than noting edits, so a type that was changed and then set
    // back asks for no restart.
    for (size_t i = 0; i < std::size(m_struAlarmInCfg.working.inputs); ++i)
        m_bTypeChanged = m_bTypeChanged || m_struAlarmInCfg.working.inputs[i].sensorType !=
                                               m_struAlarmInCfg.fetched.inputs[i].sensorType;
}

// Opens the editor on the current input's working schedule. The result can be ignored: a cancel
// changes nothing, and an accepted edit waits in the working copy until the page is saved.
void CDecoderAlarmPage::OnShowAlarmInSchedule()
{
    if (m_iCurAlarmIn < 0 || m_iCurAlarmIn >= INPUTS)
        return;
    EditSchedule(m_struAlarmInCfg.working.inputs[m_iCurAlarmIn].schedule, Ui().m_pComboboxAlarmInSchedule);
}

void CDecoderAlarmPage::OnShowAlarmOutSchedule()
{
    if (m_iCurAlarmOut < 0 || m_iCurAlarmOut >= OUTPUTS)
        return;
    EditSchedule(m_shared.alarmOutCfg.working.outputs[m_iCurAlarmOut].schedule,
                 Ui().m_pComboboxAlarmOutSchedule);
}

// Edits the current input's linkage. The dialog gets the working record, not the widgets, so a
// name or type still being edited is not in it; those stay in the widgets until StoreAlarmIn
// writes them.
void CDecoderAlarmPage::ShowAlarmInActionDlg()
{
    if (m_iCurAlarmIn < 0 || m_iCurAlarmIn >= INPUTS)
        return;
    QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[m_iCurAlarmIn];
    CAlarmAction dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("Wallux::CDecoderConfig", "Alarm In Action Settings"));
    dialog.SetAlarmInCfg(Vexmira::RecordBytes(record).data());
    dialog.SetDeviceCfg(Vexmira::RecordBytes(m_shared.deviceCfg.working).data());
    // The dialog reads the channel entries of the block only, which lie alike in the decoder's layout.
    static_assert(offsetof(QDR_IPPARA_CFG_V30, channels) == offsetof(QDR_DECODER_IPPARA_CFG, channels));
    dialog.SetIPParaCfgLegacy(Vexmira::RecordBytes(m_shared.ipParaCfg).data(), true);
    dialog.SetAlarmOutCfg(m_shared.alarmOutCfg.Working().data(),
                          Vexmira::RecordBytes(m_shared.ipAlarmOutCfg).data());
    dialog.ShowAlarmActionInfo(false);
    // The whole record is replaced, not just the linkage, so the dialog must return the fields it
    // did not change as it received them. On cancel the record stays as it was.
    if (dialog.exec() == QDialog::Accepted)
        record = dialog.AlarmInRecord();
}

// Follows the enable box only; disabling an input keeps its schedule and linkage in the record.
void CDecoderAlarmPage::SetAlarmInState()
{
    const bool bEnabled = Ui().m_pcheckBox_AlarmInEnable->isChecked();
    Ui().m_pComboboxAlarmInSchedule->setEnabled(bEnabled);
    Ui().m_ppushButton_AlarmInActionSet->setEnabled(bEnabled);
}

// Only locks the list. The check marks remain, and StoreException stores them even while the list
// is disabled.
void CDecoderExceptionPage::SetExceptionAlarmOutState()
{
    Ui().m_pAnalogTreeView->setEnabled(Ui().m_pExceptioncheckBox_Alarmout->isChecked());
}

// Builds the list of outputs an exception can trigger, one row for each output with a filled
// entry, then displays the first exception type. It depends on the shared output list having been
// read.
void CDecoderExceptionPage::Show()
{
    CTableView* pTable = Ui().m_pAnalogTreeView;
    m_iAnalogAlarmOutRows = 0;
    m_iIPAlarmOutRows = 0;
    for (int n = 0; n < OUTPUTS; ++n)
    {
        if (m_shared.alarmOutCfg.fetched.outputs[n].size == 0)
            continue;
        const int iRow = pTable->AppendRow();
        // Both groups are numbered from 1: index 0 becomes "Analog AlarmOut 01", and index 32
        // becomes "IP AlarmOut 01" because 32 - 31 = 1.
        const QString strText =
            n < OWN ? QCoreApplication::translate("Wallux::CDecoderConfig", "Analog AlarmOut ") +
                          QString::asprintf("%02d", n + 1)
                    : QCoreApplication::translate("Wallux::CDecoderConfig", "IP AlarmOut ") +
                          QString::asprintf("%02d", n - 31);
        pTable->SetItemText(iRow, 0, strText);
        pTable->SetItemCheckState(iRow, 0, false);
        // The row keeps its output index, because skipped outputs make row numbers and indexes
        // drift apart. Showing and storing the triggers both go through this value.
        pTable->model()->setData(pTable->GetIndex(iRow, 0), n, Qt::UserRole);
        ++(n < OWN ? m_iAnalogAlarmOutRows : m_iIPAlarmOutRows);
    }
    m_iCurExceptionType = Ui().m_pcomboBox_ExceptionType->itemData(0).toInt();
    ShowExceptionAction(m_iCurExceptionType);
}

// Displays one exception type from the working copy. The caller sets m_iCurExceptionType and has
// to store the type being left beforehand.
void CDecoderExceptionPage::ShowExceptionAction(int iType)
{
    if (iType < 0 || iType >= EXC_TYPES)
        return;
    Ui_DecodeWndConfig& ui = Ui();
    const QDR_EXCEPTION_HANDLER& handler = m_struExceptionCfg.working.handlers[iType];
    const uint32_t nMask = handler.handleType;
    // For types 2 and 3 the box is locked but still shows the stored bit, so StoreException writes
    // that bit back unchanged.
    ui.m_pExceptioncheckBox_Upcenter->setEnabled(iType != 2 && iType != 3);
    ui.m_pExceptioncheckBox_Audio->setChecked((nMask & EXC_AUDIO) != 0);
    ui.m_pExceptioncheckBox_Alarmout->setChecked((nMask & EXC_OUTPUT) != 0);
    ui.m_pExceptioncheckBox_Upcenter->setChecked((nMask & EXC_CENTER) != 0);
    CTableView* pTable = ui.m_pAnalogTreeView;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        const int iOutput = pTable->GetIndex(iRow, 0).data(Qt::UserRole).toInt();
        // The index needs no range check here, as Show gives rows only values from 0 to OUTPUTS -
        // 1.
        pTable->SetItemCheckState(iRow, 0, handler.alarmOutTrigger[iOutput] != 0);
    }
}

// Puts the page into the working record of the current exception type: first the handling bits,
// then the triggers, which are cleared and set again from the rows.
void CDecoderExceptionPage::StoreException()
{
    if (m_iCurExceptionType < 0 || m_iCurExceptionType >= EXC_TYPES)
        return;
    Ui_DecodeWndConfig& ui = Ui();
    QDR_EXCEPTION_HANDLER& handler = m_struExceptionCfg.working.handlers[m_iCurExceptionType];
    uint32_t nMask = handler.handleType;
    // Only the three bits the page shows change; the decoder's other bits are kept.
    nMask &= ~(EXC_AUDIO | EXC_CENTER | EXC_OUTPUT);
    if (ui.m_pExceptioncheckBox_Audio->isChecked())
        nMask |= EXC_AUDIO;
    if (ui.m_pExceptioncheckBox_Upcenter->isChecked())
        nMask |= EXC_CENTER;
    if (ui.m_pExceptioncheckBox_Alarmout->isChecked())
        nMask |= EXC_OUTPUT;
    handler.handleType = nMask;
    const int iLocal = m_shared.deviceCfg.working.common.alarmOutCount;
    // Clears the decoder's own outputs up to its count and all IP outputs, so one that has no row
    // ends up off. With 4 own outputs, indexes 0 to 3 and those from 32 up are cleared, while 4 to
    // 31 keep what the decoder sent.
    for (int n = 0; n < OUTPUTS; ++n)
        if (n < std::min(iLocal, OWN) || n >= OWN)
            handler.alarmOutTrigger[n] = 0;
    CTableView* pTable = ui.m_pAnalogTreeView;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        const QModelIndex index = pTable->GetIndex(iRow, 0);
        const int iOutput = index.data(Qt::UserRole).toInt();
        if (iOutput >= 0 && iOutput < OUTPUTS)
            handler.alarmOutTrigger[iOutput] = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    }
}

// The index argument is not needed because the box already holds the new entry. The old type is
// stored first, while m_iCurExceptionType still names it.
void CDecoderExceptionPage::GetExceptionType(int /*iIndex*/)
{
    StoreException();
    m_iCurExceptionType = Ui().m_pcomboBox_ExceptionType->currentData().toInt();
    ShowExceptionAction(m_iCurExceptionType);
}

// All exception types travel in a single record, so an edit to one type sends the others along
// with it.
void CDecoderExceptionPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    table.Add(
        Record("Exception", m_struExceptionCfg, &App::GetExceptionCfg, &App::SetExceptionCfg, &m_iSaveRet));
}

// Only the type on display can still have edits in the widgets; GetExceptionType stored the
// earlier ones on each switch.
void CDecoderExceptionPage::Read()
{
    StoreException();
}

} // namespace Wallux
