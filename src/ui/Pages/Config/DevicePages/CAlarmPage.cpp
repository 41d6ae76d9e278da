/*
 * Shows and edits a device's alarm inputs, alarm outputs and auxiliary alarms. The records are
 * kept as pairs: widgets and dialogs change the working copy, and Save compares it with the
 * fetched copy to write just the slots that differ. Show fills the lists and picks the first input
 * and output; from then on a selection change stores the widgets into the old record before the
 * new one is shown. Combo items carry the record index as their data, because absent ports leave
 * gaps in the list. Own ports take indexes 0 to 31, and IP ports follow from 32.
 */
#include "CAlarmPage.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Services/CAlarmAction.h"
#include "Pages/Config/Services/CAuxAlarmAction.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DataProcess/CIPParaBlock.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CRegExpValidator.h"
#include "Public/CSingleton.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/UiUtilities.h"
#include "Public/Utilities/Utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace DevcfgAlarmPage
{

using Segments = QDR_SCHED_TIME[8];
using Schedule = QDR_SCHED_TIME[7][8];

// The counts come from the service's own structures, so loops and range checks follow the
// structures if their size changes.
constexpr int INPUTS = static_cast<int>(std::extent_v<decltype(QDR_ALARMIN_LIST::inputs)>);
constexpr int OUTPUTS = static_cast<int>(std::extent_v<decltype(QDR_ALARMOUT_LIST::outputs)>);
// The device's own inputs and outputs come first; the rest are the IP ones.
constexpr int OWN = 32;
constexpr int SEGMENTS = static_cast<int>(std::extent_v<Segments>);
constexpr int ITEM_TYPE = 7;
// One index addresses a port's record and its holiday record, so the paired lists must be equally
// long.
static_assert(std::extent_v<decltype(QDR_ALARMIN_HOLIDAY_LIST::inputs)> == INPUTS &&
              std::extent_v<decltype(QDR_ALARMOUT_HOLIDAY_LIST::outputs)> == OUTPUTS);

// The position in this table is the value kept in holdDelay: 0 is "5s" and 7 is "Manual". An entry
// inserted in the middle would change what stored delays mean.
constexpr const char* DELAYS[] = {
    QT_TRANSLATE_NOOP("CDeviceConfig", "5s"),  QT_TRANSLATE_NOOP("CDeviceConfig", "10s"),
    QT_TRANSLATE_NOOP("CDeviceConfig", "30s"), QT_TRANSLATE_NOOP("CDeviceConfig", "1m"),
    QT_TRANSLATE_NOOP("CDeviceConfig", "2m"),  QT_TRANSLATE_NOOP("CDeviceConfig", "5m"),
    QT_TRANSLATE_NOOP("CDeviceConfig", "10m"), QT_TRANSLATE_NOOP("CDeviceConfig", "Manual"),
};

// Turns the eight stored slots of a day into editor segments. Unused slots come along as 00:00 to
// 00:00, which PutDay drops again on the way back.
std::vector<ScheduleTimeSegment> Day(const Segments& segments)
{
    std::vector<ScheduleTimeSegment> vecDay;
    for (const QDR_SCHED_TIME& t : segments)
    {
        // QTime cannot hold 24:00, so the end of the day becomes 23:59:59. A slot of 08:30 to
        // 24:00 is handed over as 08:30:00 to 23:59:59, and PutDay reverses this.
        const QTime end = t.stopHour == 24 ? QTime(23, 59, 59) : QTime(t.stopHour, t.stopMinute, 0);
        vecDay.emplace_back(QTime(t.startHour, t.startMinute, 0), end, ITEM_TYPE);
    }
    return vecDay;
}

// A day's segments from the editor into 8 slots: an end of 23:59:59 is stored as 24:00. False when the
// day had more than the slots hold (the first 8 are kept).
bool PutDay(Segments& segments, const std::vector<ScheduleTimeSegment>& vecDay)
{
    // All slots are cleared first, so a day with fewer segments than before leaves no old ones
    // behind.
    std::fill(std::begin(segments), std::end(segments), QDR_SCHED_TIME{});
    int s = 0;
    for (const ScheduleTimeSegment& segment : vecDay)
    {
        const QTime begin = segment.GetBeginTime();
        const QTime end = segment.GetEndTime();
        // Invalid and empty segments take no slot, so the used slots are packed from the front.
        if (!begin.isValid() || !end.isValid() || (begin == QTime(0, 0) && end == QTime(0, 0)))
            continue;
        // Tested after the skip above, so empty segments do not count: eight real ones followed by
        // an empty one still return true, a ninth real one returns false.
        if (s == SEGMENTS)
            return false;
        QDR_SCHED_TIME& t = segments[s++];
        t.startHour = static_cast<uint8_t>(begin.hour());
        t.startMinute = static_cast<uint8_t>(begin.minute());
        // Just the exact time 23:59:59 means the end of the day; an end of 23:59:00 is stored as
        // 23:59. Other seconds are dropped.
        const bool bDayEnd = end == QTime(23, 59, 59);
        t.stopHour = static_cast<uint8_t>(bDayEnd ? 24 : end.hour());
        t.stopMinute = static_cast<uint8_t>(bDayEnd ? 0 : end.minute());
    }
    return true;
}

// The week of a schedule, with the holiday day when the device keeps one.
ScheduleWeek Week(const Schedule& schedule, const QDR_HOLIDAY_SCHED_CFG& holiday, bool bHoliday)
{
    // Days 0 to 6 are the weekly schedule in the record's order, and 7 is the holiday. Key 7 is
    // left unset when there is no holiday day, and EditAlarmSchedule reads it back under the same
    // condition.
    ScheduleWeek week;
    for (int d = 0; d < 7; ++d)
        week[d] = Day(schedule[d]);
    if (bHoliday)
        week[7] = Day(holiday.segments);
    return week;
}

// "Local" for the device's own ports, else the IP device's address or "Off Line".
// nDevice: the IP device of the entry of an IP port (1-based, 0 none).
QString SourceAddress(int iIndex, uint8_t nDevice, const uint8_t* pIPPara)
{
    // The index alone decides this case, so nDevice and pIPPara do not matter for the device's own
    // ports.
    if (iIndex < OWN)
        return QCoreApplication::translate("CDeviceConfig", "Local");
    if (nDevice == 0)
        return QCoreApplication::translate("CDeviceConfig", "Off Line");
    // Without the IP configuration the address is unknown, which gives an empty text and not "Off
    // Line".
    if (pIPPara == nullptr)
        return QString();
    // The view spans BYTES bytes from the pointer, so a caller must pass a whole IP configuration
    // block or null.
    const auto view =
        Vexmira::CIPParaBlock::View(std::span<const uint8_t>(pIPPara, Vexmira::CIPParaBlock::BYTES));
    // Device numbers in the entries start at 1 and the view counts from 0, so device 1 reads
    // address 0.
    return QString::fromStdString(view.DeviceIPv4(nDevice - 1));
}

// Names the template number that the schedule matching returns for an input. Numbers outside 44 to
// 54 are shown as "Custom".
QString InputCaption(int iTemplate)
{
    if (iTemplate == 44)
        return QCoreApplication::translate("CDeviceConfig", "Day Template");
    if (iTemplate == 45)
        return QCoreApplication::translate("CDeviceConfig", "Business Day");
    // The number is padded to two digits: 46 gives "Template01" and 54 gives "Template09".
    if (iTemplate >= 46 && iTemplate <= 54)
        return QCoreApplication::translate("CDeviceConfig", "Template%1")
            .arg(iTemplate - 45, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("CDeviceConfig", "Custom");
}

// Uses the combo box as a label: it holds one entry, the name of the schedule's template, and is
// refilled whenever the schedule shown changes.
void ShowCaption(QComboBox* pBox, const QString& strCaption)
{
    // Clearing and adding would otherwise emit index changes as if the user had chosen something.
    const QSignalBlocker blocker(pBox);
    pBox->clear();
    pBox->addItem(strCaption, QVariant());
    pBox->setToolTip(pBox->currentText());
}

} // namespace DevcfgAlarmPage

const Vexmira::CDeviceTypeSet& CAlarmPage::Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

// Prepares the widgets only. No alarm record is touched here, and the input and output lists stay
// empty until Show.
CAlarmPage::CAlarmPage(DeviceConfigShared& shared, Device device)
    : CDevicePage("Alarm", shared), m_device(std::move(device))
{
    using namespace DevcfgAlarmPage;
    Ui::DeviceWndConfig& ui = Form();
    ui.m_plineEdit_AlarmInIP->setEnabled(false);
    ui.m_plineEdit_AlarmOutIP->setEnabled(false);
    for (QComboBox* pBox : {static_cast<QComboBox*>(ui.m_pComboboxAlarmInSchedule),
                            static_cast<QComboBox*>(ui.m_pComboboxAlarmOutSchedule)})
        ShowCaption(pBox, QCoreApplication::translate("CDeviceConfig", "Custom"));
    // No record is shown yet, so the button states follow the form's own ticks. SetAlarmInState
    // and OnAlarmState set them again from the ticks later.
    ui.m_pComboboxAlarmInSchedule->setEnabled(ui.m_pcheckBox_AlarmInEnable->isChecked());
    ui.m_ppushButton_AlarmInActionSet->setEnabled(ui.m_pcheckBox_AlarmInEnable->isChecked());
    ui.m_plineEdit_AlarmInName->setValidator(new CRegExpValidator(32, ui.m_plineEdit_AlarmInName));
    ui.m_ppushButton_ActionSet->setEnabled(ui.m_pcheckBox_EnableAlarm->isChecked());
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_AlarmInStatus);
        ui.m_pcomboBox_AlarmInStatus->clear();
        // The item data is the value stored in sensorType, 0 for NO and 1 for NC.
        // ShowAlarmInAction finds the item by it and StoreAlarmIn writes it back.
        ui.m_pcomboBox_AlarmInStatus->addItem(QCoreApplication::translate("CDeviceConfig", "NO"), 0);
        ui.m_pcomboBox_AlarmInStatus->addItem(QCoreApplication::translate("CDeviceConfig", "NC"), 1);
    }
    ui.m_pcomboBox_AlarmOutDelay->clear();
    // The item data is the entry's position in DELAYS, which StoreAlarmOut writes to holdDelay.
    for (int i = 0; i < 8; ++i)
        ui.m_pcomboBox_AlarmOutDelay->addItem(QCoreApplication::translate("CDeviceConfig", DELAYS[i]), i);
    SetHelpBanner(ui.m_pAlarmInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Configure alarm input/output parameters "),
                  QCoreApplication::translate(
                      "CDeviceConfig",
                      "(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.)."));
}

// The linkage dialog over a copy of the shown input's record; only OK takes it back.
void CAlarmPage::ShowAlarmInActionDlg()
{
    using namespace DevcfgAlarmPage;
    const int iIndex = m_alarm.iCurAlarmIn;
    if (!m_alarm.bShown || iIndex < 0 || iIndex >= INPUTS)
        return;
    // The dialog starts from the record's bytes, so the name, sensor type and arming still in the
    // widgets must go into the record first.
    StoreAlarmIn();
    // Asked at every opening: the older block is not kept with the dialog's records. Cancel opens nothing.
    using LegacyBlock = std::pair<bool, std::shared_ptr<QDR_IPPARA_CFG_V30>>;
    std::optional<LegacyBlock> legacy;
    if (!m_shared.bIPParaSupported)
    {
        using App = Vexmira::CRemoteConfigApp;
        // An empty result means that the wait was cancelled. A failed read is different: it comes
        // back as a pair whose first part is false, and the dialog still opens.
        legacy =
            RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                         [iUserID = m_shared.lUserID]
                         {
                             // The job captures the user id alone and owns its block through the
                             // shared pointer, so it does not touch the page while it runs.
                             auto pBlock = std::make_shared<QDR_IPPARA_CFG_V30>();
                             const bool bPresent =
                                 App().GetIPParaCfgLegacy(
                                     iUserID, Vexmira::ServiceBlock(&App::GetIPParaCfgLegacy, *pBlock)) != -1;
                             return LegacyBlock(bPresent, std::move(pBlock));
                         });
        if (!legacy)
            return;
    }
    // Bound to the index read at the start, so an accepted dialog writes to the input it was
    // opened for.
    QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[iIndex];
    CAlarmAction dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Alarm In Action Settings"));
    dialog.SetIPParaSupported(m_shared.bIPParaSupported);
    dialog.SetAlarmInCfg(Vexmira::RecordBytes(record).data());
    dialog.SetDeviceCfg(m_shared.deviceCfg.Working().data());
    // Null tells the dialog that there is no current IP configuration, either because the device
    // does not support it or because the page has none.
    dialog.SetIPParaCfg(
        m_shared.bIPParaSupported && m_shared.pIPParaCfg ? m_shared.pIPParaCfg->Working().data() : nullptr);
    // Set only when the older block was asked for above. The flag passed along tells whether that
    // read succeeded.
    if (legacy)
        dialog.SetIPParaCfgLegacy(Vexmira::RecordBytes(*legacy->second).data(), legacy->first);
    dialog.SetAlarmOutCfg(m_struAlarmOutCfg.Working().data(), m_struIPAlarmOutCfg.Working().data());
    // Either the device type or a reported FTP upload is enough. The capability's fields are
    // looked at only when it is valid.
    dialog.ShowAlarmActionInfo(Types().IsAlarmLinkageType(DeviceType()) ||
                               (m_device.basicCap.valid && m_device.basicCap.SoftwareCapability.UploadFTP));
    // The whole record is replaced, including the fields StoreAlarmIn has just put in, which the
    // dialog received with the rest.
    if (dialog.exec() == QDialog::Accepted)
        record = dialog.AlarmInRecord();
}

// Fills both port lists, prepares the other alarms and shows the first input and output. The
// records must have been read before, since the lists are built from the working copies.
void CAlarmPage::Show()
{
    using namespace DevcfgAlarmPage;
    Ui::DeviceWndConfig& ui = Form();
    const bool bDirect = Types().IsCameraRecorder(DeviceType());
    // Null when the page has no IP configuration; the V40 label functions below are handed the
    // pointer as it is.
    const auto* pIPPara =
        m_shared.pIPParaCfg
            ? Vexmira::AsBlock<const Vexmira::tagIPChannelCfgV40>(m_shared.pIPParaCfg->working)
            : nullptr;
    {
        // Adding the first item to an empty combo box changes its index. With the signals blocked,
        // GetAlarmIn and GetAlarmOut do not run while the lists are still being filled.
        const QSignalBlocker blockIn(ui.m_pcomboBox_AlarmIn);
        const QSignalBlocker blockOut(ui.m_pcomboBox_AlarmOut);
        for (int i = 0; i < INPUTS; ++i)
        {
            // A record size of 0 marks an input the device does not have. The others keep their
            // index as item data: if input 1 is absent, the item at position 1 carries 2.
            if (m_struAlarmInCfg.working.inputs[i].size == 0)
                continue;
            if (i < OWN)
            {
                // The label counts from 1 and the data from 0, so record 0 is shown as "A<-1".
                ui.m_pcomboBox_AlarmIn->addItem(QString::asprintf("A<-%d", i + 1), i);
                continue;
            }
            if (!m_shared.bIPParaSupported)
                continue;
            // The IP list has no room for the own inputs, so input 32 takes its source from entry
            // 0.
            const auto* pSource = reinterpret_cast<const Vexmira::tagIPAlarmSource*>(
                &m_struIPAlarmInCfg.working.entries[i - OWN]);
            ui.m_pcomboBox_AlarmIn->addItem(
                QString::fromStdString(bDirect ? Vexmira::FormatIPAlarmInLabelDirect(nullptr, pSource)
                                               : Vexmira::FormatIPAlarmInLabelV40(pIPPara, pSource)),
                i);
        }
        for (int j = 0; j < OWN; ++j)
        {
            if (m_struAlarmOutCfg.working.outputs[j].size != 0)
                ui.m_pcomboBox_AlarmOut->addItem(QString::asprintf("A->%d", j + 1), j);
        }
        // Nothing is added for a device without IP configuration, because the support flag is part
        // of the loop's condition.
        for (int k = 0; k < OUTPUTS - OWN && m_shared.bIPParaSupported; ++k)
        {
            const auto* pSource =
                reinterpret_cast<const Vexmira::tagIPAlarmSource*>(&m_struIPAlarmOutCfg.working.entries[k]);
            // An IP output is judged by its source entry, where a device id of 0 means no output,
            // and not by the size of its output record. Entry 0 gets item data 32.
            if (pSource->byIPID == 0)
                continue;
            ui.m_pcomboBox_AlarmOut->addItem(
                QString::fromStdString(bDirect ? Vexmira::FormatIPAlarmOutLabelDirect(nullptr, pSource)
                                               : Vexmira::FormatIPAlarmOutLabelV40(pIPPara, pSource)),
                OWN + k);
        }
    }
    PrepareOtherAlarms();
    ui.m_ptabAlarm->setCurrentIndex(0);
    // Set after the lists and the other alarms are ready. The selection handlers and dialogs that
    // test it do nothing until then, so half-filled widgets are not stored into the records.
    m_alarm.bShown = true;
    // The first item may carry any index, so its data is read. An empty list falls back to record
    // 0.
    m_alarm.iCurAlarmIn =
        ui.m_pcomboBox_AlarmIn->count() > 0 ? ui.m_pcomboBox_AlarmIn->itemData(0).toInt() : 0;
    ShowAlarmInAction(m_alarm.iCurAlarmIn);
    m_alarm.iCurAlarmOut =
        ui.m_pcomboBox_AlarmOut->count() > 0 ? ui.m_pcomboBox_AlarmOut->itemData(0).toInt() : 0;
    ShowAlarmOutAction(m_alarm.iCurAlarmOut);
}

// Gives the frame a query for holiday support, in two steps: the outer function asks the device,
// and the function it returns puts the answer into the page's state.
std::function<CConfigPage::FetchApply()> CAlarmPage::FetchJob()
{
    // A negative iHolidayDay means not asked yet. An empty function says that there is nothing to
    // ask, either because the answer is known or because the type has no holiday schedule.
    if (m_alarm.iHolidayDay >= 0 || !Types().IsHolidayScheduleType(DeviceType()))
        return {};
    return [this, iUserID = m_shared.lUserID]() -> FetchApply
    {
        // Only the user id is used for the query itself; the page is changed solely in the
        // returned step.
        const bool bHolidays = Vexmira::CChannelConfigApp().IsHolidayCfgSupported(iUserID);
        return [this, bHolidays] { m_alarm.iHolidayDay = bHolidays ? 1 : 0; };
    };
}

// The holiday day of a schedule: for the holiday types on devices that answer the holiday query (asked
// with the page's first read; here only for a page shown without it).
bool CAlarmPage::AlarmHolidayDay()
{
    // Asks at most once, since the answer is kept as 0 or 1. The type is tested first, so other
    // types cost no query to the device.
    if (m_alarm.iHolidayDay < 0)
        m_alarm.iHolidayDay = Types().IsHolidayScheduleType(DeviceType()) &&
                                      Vexmira::CChannelConfigApp().IsHolidayCfgSupported(m_shared.lUserID)
                                  ? 1
                                  : 0;
    return m_alarm.iHolidayDay == 1;
}

// Puts one input record into the widgets. Its callers, Show and GetAlarmIn, set iCurAlarmIn to the
// same index first, because SetAlarmInState and StoreAlarmIn work on that member and not on a
// passed index.
void CAlarmPage::ShowAlarmInAction(int iIndex)
{
    using namespace DevcfgAlarmPage;
    if (m_alarm.iCurAlarmIn < 0 || iIndex < 0 || iIndex >= INPUTS)
        return;
    Ui::DeviceWndConfig& ui = Form();
    const QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[iIndex];
    // Own inputs have no entry in the IP list, and subtracting 32 from their index would read
    // before its start. They pass device 0, which SourceAddress ignores for them.
    const uint8_t nInDevice = iIndex < OWN ? 0 : m_struIPAlarmInCfg.working.entries[iIndex - OWN].ipDevice;
    ui.m_plineEdit_AlarmInIP->setText(SourceAddress(
        iIndex, nInDevice, m_shared.pIPParaCfg ? m_shared.pIPParaCfg->Working().data() : nullptr));
    ui.m_plineEdit_AlarmInName->setText(DeviceTextToQString(record.name, sizeof(record.name), true));
    ui.m_pcomboBox_AlarmInStatus->setCurrentIndex(ui.m_pcomboBox_AlarmInStatus->findData(record.sensorType));
    ui.m_pcheckBox_AlarmInEnable->setChecked(record.handleAlarm != 0);
    // Named on every selection: matched without building the editor.
    const ScheduleWeek week =
        Week(record.schedule, m_struAlarmInHolidayCfg.working.inputs[iIndex], AlarmHolidayDay());
    // The caption is worked out from the times themselves, holiday included, so an edited schedule
    // that equals a template again gets that template's name.
    ShowCaption(ui.m_pComboboxAlarmInSchedule,
                InputCaption(ScheduleWidget::MatchingTemplate(ScheduleWidget::SCHEDULE_ALARM_IN, week)));
}

// The output counterpart of ShowAlarmInAction: source address, delay and the name of the
// schedule's template.
void CAlarmPage::ShowAlarmOutAction(int iIndex)
{
    using namespace DevcfgAlarmPage;
    if (m_alarm.iCurAlarmOut < 0 || iIndex < 0 || iIndex >= OUTPUTS)
        return;
    Ui::DeviceWndConfig& ui = Form();
    const QDR_ALARMOUT_CFG& record = m_struAlarmOutCfg.working.outputs[iIndex];
    const uint8_t nOutDevice = iIndex < OWN ? 0 : m_struIPAlarmOutCfg.working.entries[iIndex - OWN].ipDevice;
    ui.m_plineEdit_AlarmOutIP->setText(SourceAddress(
        iIndex, nOutDevice, m_shared.pIPParaCfg ? m_shared.pIPParaCfg->Working().data() : nullptr));
    // Found by the stored value and not by position, which works because the constructor gave each
    // delay its table index as data.
    ui.m_pcomboBox_AlarmOutDelay->setCurrentIndex(
        ui.m_pcomboBox_AlarmOutDelay->findData(static_cast<int>(record.holdDelay)));
    const ScheduleWeek week =
        Week(record.schedule, m_struAlarmOutHolidayCfg.working.outputs[iIndex], AlarmHolidayDay());
    // Outputs are matched against the input templates too, in line with EditAlarmSchedule, which
    // opens the editor in that same mode for both.
    const int iTemplate = ScheduleWidget::MatchingTemplate(ScheduleWidget::SCHEDULE_ALARM_IN, week);
    // The remainder turns the numbers 44 to 54 into 0 to 10: 44 gives 0, 46 gives 2 and 54 gives
    // 10.
    ShowCaption(ui.m_pComboboxAlarmOutSchedule,
                ScheduleWidget::TemplateName(ScheduleWidget::SCHEDULE_ALARM_IN, iTemplate % 11));
}

// The widgets into the input record they show: name, sensor type and arming.
void CAlarmPage::StoreAlarmIn()
{
    using namespace DevcfgAlarmPage;
    const int iIndex = m_alarm.iCurAlarmIn;
    if (iIndex < 0 || iIndex >= INPUTS)
        return;
    Ui::DeviceWndConfig& ui = Form();
    QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[iIndex];
    const std::string strName = QStringToStdString(ui.m_plineEdit_AlarmInName->text().trimmed(), true);
    // Clearing first removes the tail of a longer old name, which would otherwise also make the
    // record differ from its fetched copy. A name that fills the field has no closing zero, so it
    // is read with its size.
    std::memset(record.name, 0, sizeof(record.name));
    std::memcpy(record.name, strName.data(), std::min(strName.size(), sizeof(record.name)));
    record.sensorType = static_cast<uint8_t>(ui.m_pcomboBox_AlarmInStatus->currentData().toInt());
    record.handleAlarm = ui.m_pcheckBox_AlarmInEnable->isChecked() ? 1 : 0;
}

// Only the delay is edited directly in the widgets; the output's schedule is written to the record
// by the editor.
void CAlarmPage::StoreAlarmOut()
{
    using namespace DevcfgAlarmPage;
    const int iIndex = m_alarm.iCurAlarmOut;
    if (iIndex < 0 || iIndex >= OUTPUTS)
        return;
    m_struAlarmOutCfg.working.outputs[iIndex].holdDelay =
        static_cast<uint32_t>(Form().m_pcomboBox_AlarmOutDelay->currentData().toInt());
}

// Handles a new choice in the input list.
void CAlarmPage::GetAlarmIn(int iPosition)
{
    if (!m_alarm.bShown)
        return;
    // The widgets still show the old input, so they must be stored before iCurAlarmIn moves on.
    // The other way round, the old name and arming would land in the new input's record.
    StoreAlarmIn();
    m_alarm.iCurAlarmIn = Form().m_pcomboBox_AlarmIn->itemData(iPosition).toInt();
    ShowAlarmInAction(m_alarm.iCurAlarmIn);
}

void CAlarmPage::GetAlarmOut(int iPosition)
{
    if (!m_alarm.bShown)
        return;
    // Same order as for the inputs: the delay belongs to the old output until the index changes.
    StoreAlarmOut();
    m_alarm.iCurAlarmOut = Form().m_pcomboBox_AlarmOut->itemData(iPosition).toInt();
    ShowAlarmOutAction(m_alarm.iCurAlarmOut);
}

// Collects what is still only in the widgets, so that the working records are complete. Schedules
// and actions need nothing here, since their dialogs write to the records when accepted.
void CAlarmPage::Read()
{
    StoreAlarmIn();
    StoreAlarmOut();
    if (m_device.alarmCap.valid)
        SetAuxAlarmSingle();
}

// The block a per-input or per-output service call takes, over one typed record of a list.
template <class C, class R, class Id, class Block, class T>
static Block* SlotBlock(R (C::*)(Id, Block*, int32_t) const, T& record)
{
    // The block type is deduced from the service method passed in, so a call names the method once
    // and cannot pair it with another method's block.
    return Vexmira::AsBlock<Block>(record);
}

// One list's changed slots: copies for the write job, and the results it gives back.
template <class Slot> struct SlotWrites
{
    // Each slot travels with its index in the list, since the changed ones need not be neighbours.
    std::vector<std::pair<int, Slot>> vecSlots;
    std::vector<int> vecResults;

    template <class Set> void Write(Set set)
    {
        // One result is added per slot in the same order; TakeAlarmWrites matches the two lists by
        // position.
        for (const auto& [i, slot] : vecSlots)
            vecResults.push_back(set(slot, i));
    }
};

template <class List, class Slot, size_t N>
static SlotWrites<Slot> ChangedSlots(const CRecordPair<List>& pair, Slot (List::*pSlots)[N])
{
    // With changes in records 3 and 40 the result holds two copies, marked 3 and 40. Being copies,
    // they do not follow later edits of the working list.
    SlotWrites<Slot> writes;
    for (size_t n = 0; n < N; ++n)
    {
        const Slot& working = (pair.working.*pSlots)[n];
        // A comparison of raw bytes notices a change in any part of the record, including parts
        // this page does not show.
        if (std::memcmp(&working, &(pair.fetched.*pSlots)[n], sizeof(Slot)) != 0)
            writes.vecSlots.emplace_back(static_cast<int>(n), working);
    }
    return writes;
}

// The results of one list's writes: each accepted record takes its fetched copy on its own. True when
// any was accepted; a refusal puts -1 into the slot.
template <class List, class Slot, size_t N>
static bool TakeAlarmWrites(CRecordPair<List>& pair, Slot (List::*pSlots)[N], int& iResult,
                            const SlotWrites<Slot>& writes, const std::function<void(int)>& fnAccepted = {})
{
    // Starts from success, so a list with nothing to write reports 0.
    iResult = 0;
    bool bWritten = false;
    for (size_t k = 0; k < writes.vecSlots.size() && k < writes.vecResults.size(); ++k)
    {
        const auto& [i, sent] = writes.vecSlots[k];
        if (writes.vecResults[k] != 0)
        {
            // The fetched copy is left alone, so the next Save finds this record still different
            // and sends it again.
            iResult = -1;
            continue;
        }
        // Called before the fetched copy is replaced, because the callback compares the old and
        // new values. Swapping these two steps would hide each rename and sensor change.
        if (fnAccepted)
            fnAccepted(i);
        (pair.fetched.*pSlots)[i] = sent;
        bWritten = true;
    }
    return bWritten;
}

// Outputs, output holidays, inputs, input holidays, written in one job on copies of the changed
// records. A refused record stays changed and is reported; the others are accepted one by one, renamed
// in the device list after their write, and logged when any of their kind was written.
void CAlarmPage::Save()
{
    using App = Vexmira::CRemoteConfigApp;
    // Holiday records are compared and sent only for device types that have them; for others both
    // holiday lists stay empty and their loops do nothing.
    const bool bHolidays = Types().IsHolidayScheduleType(DeviceType());
    struct Writes
    {
        SlotWrites<QDR_ALARMOUT_CFG> outputs;
        SlotWrites<QDR_HOLIDAY_SCHED_CFG> outputHolidays;
        SlotWrites<QDR_ALARMIN_CFG> inputs;
        SlotWrites<QDR_HOLIDAY_SCHED_CFG> inputHolidays;
    };
    Writes writes;
    writes.outputs = ChangedSlots(m_struAlarmOutCfg, &QDR_ALARMOUT_LIST::outputs);
    if (bHolidays)
        writes.outputHolidays = ChangedSlots(m_struAlarmOutHolidayCfg, &QDR_ALARMOUT_HOLIDAY_LIST::outputs);
    writes.inputs = ChangedSlots(m_struAlarmInCfg, &QDR_ALARMIN_LIST::inputs);
    if (bHolidays)
        writes.inputHolidays = ChangedSlots(m_struAlarmInHolidayCfg, &QDR_ALARMIN_HOLIDAY_LIST::inputs);
    // Nothing changed, so no job is started. The four results are reset, which keeps a refusal
    // from an earlier save from being reported again.
    if (writes.outputs.vecSlots.empty() && writes.outputHolidays.vecSlots.empty() &&
        writes.inputs.vecSlots.empty() && writes.inputHolidays.vecSlots.empty())
    {
        m_iRetAlarmOut = m_iRetAlarmOut2 = m_iRetAlarmIn = m_iRetAlarmIn2 = 0;
        return;
    }
    // The job owns its copies and the user id, and leaves the page's records alone. It is mutable
    // because the results are added to the same structure that carries the records.
    std::optional<Writes> written = RunConfigJob(
        m_shared.pDialog, CConfigFrame::WriteWait(),
        [iUserID = m_shared.lUserID, writes = std::move(writes)]() mutable
        {
            const App app;
            writes.outputs.Write(
                [&](const QDR_ALARMOUT_CFG& record, int i)
                { return app.SetAlarmOutCfg(iUserID, SlotBlock(&App::SetAlarmOutCfg, record), i); });
            writes.outputHolidays.Write(
                [&](const QDR_HOLIDAY_SCHED_CFG& record, int i) {
                    return app.SetAlarmOutHolidayCfg(iUserID, SlotBlock(&App::SetAlarmOutHolidayCfg, record),
                                                     i);
                });
            writes.inputs.Write(
                [&](const QDR_ALARMIN_CFG& record, int i)
                { return app.SetAlarmInCfg(iUserID, SlotBlock(&App::SetAlarmInCfg, record), i); });
            writes.inputHolidays.Write(
                [&](const QDR_HOLIDAY_SCHED_CFG& record, int i) {
                    return app.SetAlarmInHolidayCfg(iUserID, SlotBlock(&App::SetAlarmInHolidayCfg, record),
                                                    i);
                });
            // A captured variable is not moved by a plain return, so this avoids copying all the
            // records on the way out.
            return std::move(writes);
        });
    // Without a result it is not known here which writes were accepted, so no fetched copy is
    // updated, nothing is logged and the changed records stay marked as changed.
    if (!written)
    {
        SaveCancelled();
        return;
    }
    // Logged once for the whole kind, however many of its records were accepted, and also when
    // others of the kind were refused.
    if (TakeAlarmWrites(m_struAlarmOutCfg, &QDR_ALARMOUT_LIST::outputs, m_iRetAlarmOut, written->outputs))
        Log(Vexmira::OPLOG_ALARM_OUT_CONFIG, QT_TRANSLATE_NOOP("QObject", "Alarm Out Param Configuration"));
    if (TakeAlarmWrites(m_struAlarmOutHolidayCfg, &QDR_ALARMOUT_HOLIDAY_LIST::outputs, m_iRetAlarmOut2,
                        written->outputHolidays))
        Log(Vexmira::OPLOG_ALARM_OUT_CONFIG,
            QT_TRANSLATE_NOOP("QObject", "Alarm Out Holiday Param Configuration"));
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_shared.lUserID);
    bool bSensor = false;
    // Runs for each accepted input while its fetched record still has the old values.
    const auto accepted = [&](int i)
    {
        const QDR_ALARMIN_CFG& working = m_struAlarmInCfg.working.inputs[i];
        const QDR_ALARMIN_CFG& fetched = m_struAlarmInCfg.fetched.inputs[i];
        // Collected over all inputs, so that a reboot is asked for at most once after the loop.
        bSensor = bSensor || working.sensorType != fetched.sensorType;
        const QString strName = FixedTextToQString(working.name, sizeof(working.name), true);
        // Names are compared as decoded text, so a change elsewhere in the record does not rename
        // the input. Absent inputs and a device no longer in the list are passed over.
        if (working.size != 0 && !hDevice.IsEmpty() &&
            strName != FixedTextToQString(fetched.name, sizeof(fetched.name), true))
            hDevice->SetAlarmInName(QStringToStdString(strName), i);
    };
    if (TakeAlarmWrites(m_struAlarmInCfg, &QDR_ALARMIN_LIST::inputs, m_iRetAlarmIn, written->inputs,
                        accepted))
    {
        // Changing a sensor type that was refused does not get here, because the callback runs for
        // accepted records only.
        if (bSensor)
            m_device.needReboot();
        Log(Vexmira::OPLOG_ALARM_IN_CONFIG, QT_TRANSLATE_NOOP("QObject", "Alarm In Param Configuration"));
    }
    if (TakeAlarmWrites(m_struAlarmInHolidayCfg, &QDR_ALARMIN_HOLIDAY_LIST::inputs, m_iRetAlarmIn2,
                        written->inputHolidays))
        Log(Vexmira::OPLOG_ALARM_IN_CONFIG,
            QT_TRANSLATE_NOOP("QObject", "Alarm In Holiday Param Configuration"));
}

// Unarmed to armed: the input's schedule becomes the whole of every day.
void CAlarmPage::SetAlarmInState()
{
    using namespace DevcfgAlarmPage;
    // Follows the arming tick: the schedule and the action button are usable only while the input
    // is armed, and an input armed for the first time gets a full schedule.
    Ui::DeviceWndConfig& ui = Form();
    const bool bArmed = ui.m_pcheckBox_AlarmInEnable->isChecked();
    ui.m_pComboboxAlarmInSchedule->setEnabled(bArmed);
    ui.m_ppushButton_AlarmInActionSet->setEnabled(bArmed);
    const int iIndex = m_alarm.iCurAlarmIn;
    if (!bArmed || !m_alarm.bShown || iIndex < 0 || iIndex >= INPUTS)
        return;
    QDR_ALARMIN_CFG& record = m_struAlarmInCfg.working.inputs[iIndex];
    // The record's flag is the stored state, which StoreAlarmIn updates later, not this method. An
    // input already armed therefore keeps its schedule when its tick is merely shown, or is taken
    // off and set again before a store.
    if (record.handleAlarm != 0)
        return;
    // Template 0 is the name that goes with the whole-day schedule written below.
    ShowCaption(ui.m_pComboboxAlarmInSchedule,
                ScheduleWidget::TemplateName(ScheduleWidget::SCHEDULE_ALARM_IN, 0));
    for (Segments& day : record.schedule)
    {
        std::fill(std::begin(day), std::end(day), QDR_SCHED_TIME{});
        // The first slot becomes 00:00 to 24:00, as its start is zero from the clearing, and the
        // other seven stay empty.
        day[0].stopHour = 24;
    }
}

// The weekly editor over a schedule and, where the device keeps one, its holiday day; OK stores both.
bool CAlarmPage::EditAlarmSchedule(QDR_SCHED_TIME (&schedule)[7][8], QDR_HOLIDAY_SCHED_CFG& holiday,
                                   QComboBox* pCaption)
{
    using namespace DevcfgAlarmPage;
    // Asked once here and used for building the editor, filling it and reading it back, so the
    // three agree on whether there is a holiday row.
    const bool bHoliday = AlarmHolidayDay();
    ScheduleWidget editor(ScheduleWidget::SCHEDULE_ALARM_IN | ScheduleWidget::SCHEDULE_EDITABLE, bHoliday,
                          m_shared.pDialog, false);
    if (Types().UsesScheduleItemType4(DeviceType()))
        editor.SetItemType(4);
    // The editor is held to the eight slots a day has in the record; PutDay still checks the
    // number when storing.
    editor.SetMaxSegmentCount(SEGMENTS);
    editor.SetSchedule(Week(schedule, holiday, bHoliday));
    // Up to here the editor has worked on its own week, so a cancelled dialog changes neither the
    // records nor the caption.
    if (editor.exec() != QDialog::Accepted)
        return false;
    const ScheduleWeek week = editor.GetSchedule();
    ShowCaption(pCaption, editor.GetSelectedTemplateName());
    bool bAll = true;
    // PutDay stands before bAll on purpose: with the operands swapped, one day with too many
    // segments would stop the days after it from being stored.
    for (int d = 0; d < 7; ++d)
        bAll = PutDay(schedule[d], week.value(d)) && bAll;
    // Without a holiday row in the editor the stored holiday day stays as it is.
    if (bHoliday && Types().IsHolidayScheduleType(DeviceType()))
        bAll = PutDay(holiday.segments, week.value(7)) && bAll;
    // Only a notice: the first eight segments of the crowded day are already stored, and the
    // method still returns true.
    if (!bAll)
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CDeviceConfig", "Only 8 time frames per day are kept."),
            m_shared.pDialog, false);
    return true;
}

void CAlarmPage::OnShowAlarmInSchedule()
{
    using namespace DevcfgAlarmPage;
    const int iIndex = m_alarm.iCurAlarmIn;
    if (!m_alarm.bShown || iIndex < 0 || iIndex >= INPUTS)
        return;
    // Schedule and holiday are taken at the same index and passed by reference, so OK changes the
    // working records directly. They reach the device with the next Save.
    EditAlarmSchedule(m_struAlarmInCfg.working.inputs[iIndex].schedule,
                      m_struAlarmInHolidayCfg.working.inputs[iIndex], Form().m_pComboboxAlarmInSchedule);
}

// Opens the editor for the shown output, with its own holiday record and caption box.
void CAlarmPage::OnShowAlarmOutSchedule()
{
    using namespace DevcfgAlarmPage;
    const int iIndex = m_alarm.iCurAlarmOut;
    if (!m_alarm.bShown || iIndex < 0 || iIndex >= OUTPUTS)
        return;
    EditAlarmSchedule(m_struAlarmOutCfg.working.outputs[iIndex].schedule,
                      m_struAlarmOutHolidayCfg.working.outputs[iIndex], Form().m_pComboboxAlarmOutSchedule);
}

// The "Other Alarm" tab: the PIR, wireless and emergency alarms of the auxiliary record, shown when the
// alarm capability names any of them.
void CAlarmPage::PrepareOtherAlarms()
{
    using namespace DevcfgAlarmPage;
    Ui::DeviceWndConfig& ui = Form();
    // The test for an empty list comes before front(), which needs at least one entry. Just the
    // first channel entry is considered.
    const bool bAny = m_device.alarmCap.valid && !m_device.alarmCap.channelEntries.empty() &&
                      (m_device.alarmCap.channelEntries.front().PIRAlarm.valid ||
                       m_device.alarmCap.channelEntries.front().wirelessAlarm.valid ||
                       m_device.alarmCap.channelEntries.front().CallHelpAlarm.valid);
    ui.m_ptabAlarm->setTabEnabled(1, bAny);
    if (!bAny)
        return;
    const Vexmira::CWirelessAlarmCapability& wireless =
        m_device.alarmCap.channelEntries.front().wirelessAlarm;
    // The highest wireless id sets the number of items, and a device without wireless alarms gets
    // an empty list.
    const int iWireless = wireless.valid ? static_cast<int>(wireless.wirelessAlarmID.Max) : 0;
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_AlarmInput);
        ui.m_pcomboBox_AlarmInput->clear();
        // A maximum of 4 gives "Wireless Alarm 1" to "Wireless Alarm 4" with data 0 to 3; the data
        // is the position in the entry's block.
        for (int w = 0; w < iWireless; ++w)
            ui.m_pcomboBox_AlarmInput->addItem(
                QCoreApplication::translate("CDeviceConfig", "Wireless Alarm %1").arg(w + 1), w);
        ui.m_pcomboBox_AlarmInput->setCurrentIndex(0);
    }
    m_alarm.iCurWireless = 0;
    // The kind comes from the form's first item. An empty list falls back to kind 1, the PIR
    // alarm.
    m_alarm.iAuxAlarmType =
        ui.m_pcomboBox_AlarmType->count() > 0 ? ui.m_pcomboBox_AlarmType->itemData(0).toInt() : 1;
    ShowAuxAlarmSingle();
}

namespace DevcfgAuxAlarm
{

constexpr int WIRELESS_COUNT = 8;
// NamedAlarm steps through up to eight wireless alarms inside the block, so they must fit there.
static_assert(WIRELESS_COUNT * sizeof(QDR_AUX_WIRELESS) <= sizeof(QDR_AUX_ALARM_ENTRY::block));

// The first entry of a kind; null when there is none.
QDR_AUX_ALARM_ENTRY* FirstEntry(QDR_AUX_ALARM_CFG& record, int iKind)
{
    // Returns a pointer into the given record, so what a caller writes through it changes that
    // record itself.
    for (QDR_AUX_ALARM_ENTRY& entry : record.entries)
        if (entry.kind == iKind)
            return &entry;
    return nullptr;
}

// The named alarm a PIR entry (kind 1) or one of the wireless alarms of a wireless entry (kind 2) lays
// over the entry's block: both start with the name and the enable byte.
template <class Entry> auto* NamedAlarm(Entry& entry, int iKind, int iWireless)
{
    // PIR entries are accessed through the wireless type below. That holds only while name and
    // enable sit at the same offsets in both, so a change to either structure stops the build
    // here.
    static_assert(offsetof(QDR_AUX_PIR, name) == offsetof(QDR_AUX_WIRELESS, name) &&
                  offsetof(QDR_AUX_PIR, enable) == offsetof(QDR_AUX_WIRELESS, enable));
    using Wireless = std::conditional_t<std::is_const_v<Entry>, const QDR_AUX_WIRELESS, QDR_AUX_WIRELESS>;
    Wireless* pWireless = reinterpret_cast<Wireless*>(entry.block);
    // The step is one wireless record per alarm: alarm 2 starts two records into the block.
    // Callers must have checked the number against WIRELESS_COUNT.
    return iKind == 2 ? pWireless + iWireless : pWireless;
}

} // namespace DevcfgAuxAlarm

// The widgets into the first entry of the shown kind: a name (untrimmed) and the enable byte.
void CAlarmPage::SetAuxAlarmSingle()
{
    using namespace DevcfgAuxAlarm;
    const int iKind = m_alarm.iAuxAlarmType;
    // The emergency alarm, kind 3, has no name and its state is not edited, so nothing is stored
    // for it.
    if (iKind != 1 && iKind != 2)
        return;
    QDR_AUX_ALARM_ENTRY* pEntry = FirstEntry(m_struAuxAlarmCfg.working, iKind);
    // The wireless number matters for kind 2 only; for the PIR alarm it is ignored, whatever it
    // holds.
    if (pEntry == nullptr ||
        (iKind == 2 && (m_alarm.iCurWireless < 0 || m_alarm.iCurWireless >= WIRELESS_COUNT)))
        return;
    Ui::DeviceWndConfig& ui = Form();
    auto* pAlarm = NamedAlarm(*pEntry, iKind, m_alarm.iCurWireless);
    const std::string strName = QStringToStdString(ui.m_plineEdit_AlarmName->text(), true);
    // The old name is cleared in full before the new one is copied, cut at the field's size.
    std::memset(pAlarm->name, 0, sizeof(pAlarm->name));
    std::memcpy(pAlarm->name, strName.data(), std::min(strName.size(), sizeof(pAlarm->name)));
    pAlarm->enable = ui.m_pcheckBox_EnableAlarm->isChecked() ? 1 : 0;
}

// Shows the current kind and fits the widgets to it: a name for PIR and wireless alarms, a chooser
// for wireless ones, and just the state for the emergency alarm. Without an entry of that kind the
// widgets stay as they are.
void CAlarmPage::ShowAuxAlarmSingle()
{
    using namespace DevcfgAuxAlarm;
    Ui::DeviceWndConfig& ui = Form();
    const int iKind = m_alarm.iAuxAlarmType;
    for (const QDR_AUX_ALARM_ENTRY& entry : m_struAuxAlarmCfg.working.entries)
    {
        if (entry.kind != iKind)
            continue;
        const bool bNamed = iKind != 3;
        if (iKind == 2 && (m_alarm.iCurWireless < 0 || m_alarm.iCurWireless >= WIRELESS_COUNT))
            continue;
        if (bNamed)
        {
            const auto* pAlarm = NamedAlarm(entry, iKind, m_alarm.iCurWireless);
            ui.m_plineEdit_AlarmName->setText(DeviceTextToQString(pAlarm->name, sizeof(pAlarm->name), true));
            ui.m_pcheckBox_EnableAlarm->setChecked(pAlarm->enable != 0);
        }
        else
        {
            // The emergency record has its own layout, so its enable byte is read through its own
            // type and not through NamedAlarm.
            ui.m_pcheckBox_EnableAlarm->setChecked(
                reinterpret_cast<const QDR_AUX_EMERGENCY*>(entry.block)->enable != 0);
        }
        // The emergency alarm's state is shown, not edited.
        ui.m_pcheckBox_EnableAlarm->setEnabled(bNamed);
        ui.m_plabel_AlarmInput->setVisible(iKind == 2);
        ui.m_pcomboBox_AlarmInput->setVisible(iKind == 2);
        ui.m_plabelAlarmName->setVisible(bNamed);
        ui.m_plineEdit_AlarmName->setVisible(bNamed);
    }
}

void CAlarmPage::OnAlarmTypeChanged(int iPosition)
{
    const int iKind = Form().m_pcomboBox_AlarmType->itemData(iPosition).toInt();
    // The old kind is still in iAuxAlarmType here, so the name and tick go back to the alarm they
    // belong to. After the assignment below they would be written to the new kind.
    if (m_alarm.bShown)
        SetAuxAlarmSingle();
    m_alarm.iAuxAlarmType = iKind;
    if (m_alarm.bShown)
        ShowAuxAlarmSingle();
}

void CAlarmPage::OnAlarmState()
{
    // An alarm that is switched off has no actions to set, so its button follows the tick.
    Form().m_ppushButton_ActionSet->setEnabled(Form().m_pcheckBox_EnableAlarm->isChecked());
}

// The linkage dialog over a copy of the shown kind's block (the chosen wireless alarm's for kind 2);
// only OK takes it back.
void CAlarmPage::OnActionSet()
{
    using namespace DevcfgAuxAlarm;
    const int iKind = m_alarm.iAuxAlarmType;
    QDR_AUX_ALARM_ENTRY* pEntry = FirstEntry(m_struAuxAlarmCfg.working, iKind);
    // Kinds 1 to 3 have a dialog. The entry must exist as well, since its block is what gets
    // edited.
    if (!m_alarm.bShown || iKind < 1 || iKind > 3 || pEntry == nullptr)
    {
        qDebug("No other alarm of kind %d to link", iKind);
        return;
    }
    if (iKind == 2 && (m_alarm.iCurWireless < 0 || m_alarm.iCurWireless >= WIRELESS_COUNT))
    {
        qDebug("No wireless alarm %d to link", m_alarm.iCurWireless);
        return;
    }
    // The name and tick still in the widgets go into the block before the dialog receives it.
    // Otherwise an accepted dialog would bring back their older values.
    SetAuxAlarmSingle();
    // The wireless alarms lie side by side in their entry's block.
    uint8_t* pBlock = pEntry->block +
                      (iKind == 2 ? sizeof(QDR_AUX_WIRELESS) * static_cast<size_t>(m_alarm.iCurWireless) : 0);
    CAuxAlarmAction dialog(m_shared.pDialog);
    dialog.SetTitle(iKind == 1 ? QCoreApplication::translate("CDeviceConfig", "PIR Alarm Action Settings")
                    : iKind == 2
                        ? QCoreApplication::translate("CDeviceConfig", "Wireless Alarm Action Settings")
                        : QCoreApplication::translate("CDeviceConfig", "Emergency Alarm Action Settings"));
    dialog.SetDeviceCfg(m_shared.deviceCfg.Working().data());
    // The outputs are passed as working records, so they include changes that have not been saved
    // yet.
    dialog.SetAlarmOutCfg(m_struAlarmOutCfg.Working().data());
    dialog.SetActionCfg(iKind, pBlock);
    dialog.ShowActionInfo(iKind);
    if (dialog.exec() == QDialog::Accepted)
        std::memcpy(pBlock, dialog.ActionCfg().data(), dialog.ActionCfg().size());
}

// Moves from one wireless alarm to another within the same entry. It does nothing while another
// kind is shown, as the number has no meaning there.
void CAlarmPage::OnWirelessChanged(int iPosition)
{
    using namespace DevcfgAuxAlarm;
    if (!m_alarm.bShown || m_alarm.iAuxAlarmType != 2 || FirstEntry(m_struAuxAlarmCfg.working, 2) == nullptr)
        return;
    // Stored under the old number first, as in the other selection handlers.
    SetAuxAlarmSingle();
    m_alarm.iCurWireless = Form().m_pcomboBox_AlarmInput->itemData(iPosition).toInt();
    ShowAuxAlarmSingle();
}

// One read fills the input records, the IP input list and the input holidays; the outputs come with
// the first show. The pages write them per input, in their own slots.
void CAlarmPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // Stands for three lists filled by a single call to the device, which is why the next two
    // records below have no read of their own.
    PageRecord inputs;
    inputs.pszName = "alarm inputs";
    inputs.view = [this] { return CRecordView::Of(m_struAlarmInCfg); };
    // The IP inputs and the input holidays follow the inputs in the bytes the read is given.
    inputs.alsoFills = {[this] { return CRecordView::Of(m_struIPAlarmInCfg); },
                        [this] { return CRecordView::Of(m_struAlarmInHolidayCfg); }};
    // Captures the user id by value and works on the bytes it is given, so it does not reach into
    // the page's records.
    inputs.get = [iUserID = m_shared.lUserID](int32_t, uint8_t* pBytes)
    {
        using Inputs = QDR_ALARMIN_LIST;
        using IPInputs = QDR_IPALARMIN_CFG;
        using Holidays = QDR_ALARMIN_HOLIDAY_LIST;
        // The three lists lie one after another in pBytes: inputs, IP inputs, holidays. The
        // offsets must follow the order of the view and alsoFills above; changing one without the
        // other would put data into the wrong list.
        auto& inputs = *reinterpret_cast<Inputs*>(pBytes);
        auto& ipInputs = *reinterpret_cast<IPInputs*>(pBytes + sizeof(Inputs));
        auto& holidays = *reinterpret_cast<Holidays*>(pBytes + sizeof(Inputs) + sizeof(IPInputs));
        return App().GetAlarmInCfg(iUserID, Vexmira::AsBlock<App::AlarmInBlocks>(inputs),
                                   Vexmira::AsBlock<App::IPAlarmInList>(ipInputs),
                                   Vexmira::AsBlock<App::AlarmInHolidayBlocks>(holidays));
    };
    table.Add(std::move(inputs)).CallsOnCopy().Result(&m_iRetAlarmIn);
    // Evaluated when the table asks, and not while it is being built, so it goes by the device
    // type of that moment.
    const auto holidays = [this] { return Types().IsHolidayScheduleType(DeviceType()); };
    PageRecord ipInputs;
    ipInputs.pszName = "IP alarm inputs";
    ipInputs.view = [this] { return CRecordView::Of(m_struIPAlarmInCfg); };
    table.Add(std::move(ipInputs)).NotCompared();
    PageRecord inHolidays;
    inHolidays.pszName = "alarm input holidays";
    inHolidays.view = [this] { return CRecordView::Of(m_struAlarmInHolidayCfg); };
    table.Add(std::move(inHolidays)).When(holidays).Result(&m_iRetAlarmIn2);
    // Neither output record has a read function here; their data comes through ReadOutputs and
    // TakeOutputs.
    PageRecord outputs;
    outputs.pszName = "alarm outputs";
    outputs.view = [this] { return CRecordView::Of(m_struAlarmOutCfg); };
    table.Add(std::move(outputs)).ReadByFrame().Result(&m_iRetAlarmOut);
    PageRecord outHolidays;
    outHolidays.pszName = "alarm output holidays";
    outHolidays.view = [this] { return CRecordView::Of(m_struAlarmOutHolidayCfg); };
    table.Add(std::move(outHolidays)).ReadByFrame().When(holidays).Result(&m_iRetAlarmOut2);
    using App = Vexmira::CRemoteConfigApp;
    // Takes part only when the alarm capability is valid, the same condition under which Read
    // stores the auxiliary widgets.
    table.Add(Record("other alarms", m_struAuxAlarmCfg, &App::GetAuxAlarmCfg, &App::SetAuxAlarmCfg))
        .When([this] { return m_device.alarmCap.valid; })
        .NotCompared()
        .Result(&m_iRetOtherAlarm);
}

// Reads outputs, IP outputs and output holidays in one call and returns them by value. It uses no
// member of the page, so the page changes only when TakeOutputs is given the result.
CAlarmPage::Outputs CAlarmPage::ReadOutputs(int iUserID)
{
    using App = Vexmira::CRemoteConfigApp;
    Outputs outputs;
    // The service reports success with 0; anything else leaves bRead false.
    outputs.bRead = App().GetAlarmOutCfg(iUserID, Vexmira::AsBlock<App::AlarmOutBlocks>(outputs.outputs),
                                         Vexmira::AsBlock<App::IPAlarmOutList>(outputs.ipOutputs),
                                         Vexmira::AsBlock<App::AlarmOutHolidayBlocks>(outputs.holidays)) == 0;
    return outputs;
}

// Takes over the three lists of one read together, so that output, IP entry and holiday at
// matching indexes come from the same answer.
bool CAlarmPage::TakeOutputs(const Outputs& outputs)
{
    m_struAlarmOutCfg.working = outputs.outputs;
    m_struIPAlarmOutCfg.working = outputs.ipOutputs;
    m_struAlarmOutHolidayCfg.working = outputs.holidays;
    m_struAlarmOutCfg.TakeFetched();
    m_struIPAlarmOutCfg.TakeFetched();
    m_struAlarmOutHolidayCfg.TakeFetched();
    // The lists have been taken whatever the flag says, so the caller must look at it to know
    // whether the device really answered.
    return outputs.bRead;
}
