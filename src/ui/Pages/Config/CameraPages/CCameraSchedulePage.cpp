// The Schedule page: recording on or off, the record, holiday-record and snapshot schedules drawn in the
// weekly editor and named by its templates, and the advanced record and capture dialogs. Also the
// editor helpers of the three detection pages, which edit their arm schedules with the same editor.
#include "CCameraSchedulePage.h"
#include "CStreamConfig.h"

#include "AdvancedRecordCfg.h"
#include "AdvancedSnapshotCfg.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/UiUtilities.h"
#include "ui_CStreamConfigClass.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace
{

constexpr int TYPE_200 = 200;
constexpr int DAYS = 7;
// A day holds at most eight time spans. The memory copies and strides below depend on this number
// together with the segment sizes, so it cannot change alone.
constexpr int SEGMENTS = 8;
constexpr size_t SEGMENT_BYTES = sizeof(QDR_RECORD_SEGMENT);
constexpr size_t DAY_BYTES = SEGMENTS * SEGMENT_BYTES;
constexpr size_t ARM_SEGMENT_BYTES = sizeof(QDR_SCHED_TIME);
// The helpers walk a day as raw bytes, so a day in the record block must be exactly eight segments
// without gaps. The build stops here if the block's layout changes.
static_assert(sizeof(QDR_RECORD_CFG::segments[0]) == DAY_BYTES);
// Copy targets keep recordings at most this many days.
constexpr uint32_t COPY_RECORD_DAYS = 60;

// The bytes of a day's segments, as the schedule helpers below read and write them.
template <class T> uint8_t* Bytes(T& part)
{
    // Viewing the block as unsigned bytes is allowed by the aliasing rules and makes no copy, so
    // what is written through the pointer lands in the block itself.
    return reinterpret_cast<uint8_t*>(&part);
}
template <class T> const uint8_t* Bytes(const T& part)
{
    return reinterpret_cast<const uint8_t*>(&part);
}

Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

// The blocks of the page a read fills and a save writes, copied for its job.
struct ScheduleBlocks
{
    // Each block starts zeroed, so a family the device type lacks, which the read job skips, stays
    // zeros instead of leftover memory.
    QDR_RECORD_CFG record{};
    QDR_STREAM_CABAC_CFG cabac{};
    QDR_HOLIDAY_RECORD_CFG holiday{};
    QDR_SNAPSHOT_SCHED_CFG snapshot{};
    QDR_CAPTURE_CFG capture{};
};

// A camera a save writes: its device to log in and channel, its device type (-1: asked from the device,
// as a copy target's is) and whether its stream option block goes too.
struct ScheduleWrite
{
    CameraConfigShared::DeviceLogin login;
    // A negative channel makes WriteScheduleBlocks count the record write as failed without
    // calling the device or logging in.
    int32_t iChannel = -1;
    int iDeviceType = -1;
    bool bCabac = false;
};

// What a camera took, and how often its name goes into the failure text.
struct ScheduleResult
{
    // Starts as true and drops at the first refusal. The flags below tell block by block what the
    // device accepted, which decides what Save marks as saved.
    bool bDone = true;
    int iNamed = 0;
    bool bRecord = false;
    bool bCabac = false;
    bool bHoliday = false;
    bool bCapture = false;
    bool bSnapshot = false;
};

// On the save's worker: the schedule blocks to one camera.
ScheduleResult WriteScheduleBlocks(const ScheduleWrite& camera, const QDR_RECORD_CFG& record,
                                   ScheduleBlocks& blocks)
{
    const int32_t iChannel = camera.iChannel;
    // The login is only asked for when there is a channel to write to.
    const int32_t iUserID = iChannel >= 0 ? camera.login() : -1;
    Vexmira::CChannelConfigApp channels;
    // The same record block serves several cameras and arrives as const, while the service call
    // gets a changeable block, so each camera works on its own copy.
    QDR_RECORD_CFG block = record;
    ScheduleResult result;
    // With bAlways each refusal adds one naming, otherwise only the camera's first refusal does.
    // Record and stream option both refused give 2; record and holiday refused give 1; holiday and
    // capture refused after a good record also give 1.
    auto fail = [&result](bool bAlways)
    {
        if (bAlways || result.bDone)
            ++result.iNamed;
        result.bDone = false;
    };
    // The tests run left to right, so the device is not called without a channel and a login.
    if (iChannel < 0 || iUserID < 0 || channels.SetRecordCfg(iUserID, iChannel, AsServiceBlock(block)) != 0)
        fail(true);
    else
        result.bRecord = true;
    if (camera.bCabac)
    {
        if (channels.SetRecordAuxCfg(iUserID, iChannel, AsServiceBlock(blocks.cabac)) != 0)
            fail(true);
        else
            result.bCabac = true;
    }
    // The chosen camera brings its type along. A copy target arrives with -1 and is asked here,
    // because the type decides which of the blocks below it gets.
    int iDeviceType = camera.iDeviceType;
    if (iDeviceType < 0)
    {
        QDR_DEVICECFG_V40 device{};
        Vexmira::CRemoteConfigApp().GetDeviceCfgV40(iUserID, AsServiceBlock(device));
        iDeviceType = device.deviceType;
    }
    // A family the device type lacks is skipped and counts neither as failed nor as written, so
    // its flag stays false and Save leaves that record's fetched copy alone.
    auto write = [&](bool bFamily, auto&& fnSet, bool& bWritten)
    {
        if (!bFamily)
            return;
        if (iChannel < 0 || iUserID < 0 || fnSet() != 0)
            fail(false);
        else
            bWritten = true;
    };
    write(
        Types().IsHolidayScheduleType(iDeviceType),
        [&] { return channels.SetRecordHolidayCfg(iUserID, iChannel, AsServiceBlock(blocks.holiday)); },
        result.bHoliday);
    write(
        Types().IsCaptureCfgType(iDeviceType),
        [&] { return channels.SetRecordPlanCfg(iUserID, iChannel, AsServiceBlock(blocks.capture)); },
        result.bCapture);
    write(
        Types().IsSnapshotScheduleType(iDeviceType),
        [&] { return channels.SetRecordExtraCfg(iUserID, iChannel, AsServiceBlock(blocks.snapshot)); },
        result.bSnapshot);
    return result;
}

bool HasScheduleRight()
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
        Vexmira::RightKind::RIGHT_RECORD_SCHEDULE, -1);
}

// Turns a segment's type byte into the editor's item. Codes 1 and 2 are Motion and Alarm on a
// camera recorder but plain Event elsewhere. Codes 6 to 9 and from 14 up show as Continuous, and
// what remains, 10 to 13, as IPCOtherEvent.
int ItemOfRecordType(int iCode, bool bCameraRecorder)
{
    if (iCode == 0 || (iCode >= 6 && iCode <= 9) || iCode >= 14)
        return ScheduleTimeItem::Continuous;
    if (iCode == 1)
        return bCameraRecorder ? ScheduleTimeItem::Motion : ScheduleTimeItem::Event;
    if (iCode == 2)
        return bCameraRecorder ? ScheduleTimeItem::Alarm : ScheduleTimeItem::Event;
    if (iCode == 3 || iCode == 4)
        return ScheduleTimeItem::Event;
    if (iCode == 5)
        return ScheduleTimeItem::Command;
    return ScheduleTimeItem::IPCOtherEvent;
}

// -1: the byte stays as cleared.
int RecordTypeOfItem(int iItem, bool bSnapshot)
{
    switch (iItem)
    {
    case ScheduleTimeItem::Continuous:
        return 0;
    case ScheduleTimeItem::Event:
        return 3;
    case ScheduleTimeItem::EventOrCommand:
        return -1;
    case ScheduleTimeItem::Motion:
        return bSnapshot ? 5 : 1;
    case ScheduleTimeItem::Alarm:
        return bSnapshot ? 5 : 2;
    case ScheduleTimeItem::IPCOtherEvent:
        return bSnapshot ? 5 : 13;
    default:
        return 5;
    }
}

QTime EndOf(const uint8_t* p)
{
    // QTime has no hour 24 and would be invalid, so a segment ending at 24:00 is shown as
    // 23:59:59. PutSegments turns exactly that time back into 24:00.
    return p[2] == 24 ? QTime(23, 59, 59) : QTime(p[2], p[3], 0);
}

// A day of a typed block; all day on makes its first segment the whole day of the all-day type.
std::vector<ScheduleTimeSegment> TypedDay(const uint8_t* pSegments, bool bAllDay, int iAllDayType,
                                          bool bCameraRecorder)
{
    // Works on a copy, since the all-day replacement below is only for display and must not reach
    // the record.
    std::array<uint8_t, DAY_BYTES> day{};
    std::memcpy(day.data(), pSegments, DAY_BYTES);
    if (bAllDay)
    {
        // Hours 0:00 to 24:00 with the all-day type in the fifth byte, the same layout as a stored
        // segment, so the loop below needs no special case. The other seven segments of the day
        // stay as stored.
        const uint8_t whole[SEGMENT_BYTES] = {0, 0, 24, 0, static_cast<uint8_t>(iAllDayType), 0, 0, 0};
        std::memcpy(day.data(), whole, SEGMENT_BYTES);
    }
    std::vector<ScheduleTimeSegment> vecDay;
    // All eight segments are handed over, unused ones too. A zeroed segment becomes 00:00 to
    // 00:00, an empty span that PutSegments drops on the way back.
    for (int s = 0; s < SEGMENTS; ++s)
    {
        const uint8_t* p = day.data() + SEGMENT_BYTES * static_cast<size_t>(s);
        vecDay.emplace_back(QTime(p[0], p[1], 0), EndOf(p), ItemOfRecordType(p[4], bCameraRecorder));
    }
    return vecDay;
}

// Arm segments carry only begin and end, with no type byte, so the caller names the item that all
// of them get.
std::vector<ScheduleTimeSegment> ArmDay(const uint8_t* pSegments, int iItemType)
{
    std::vector<ScheduleTimeSegment> vecDay;
    for (int s = 0; s < SEGMENTS; ++s)
    {
        const uint8_t* p = pSegments + ARM_SEGMENT_BYTES * static_cast<size_t>(s);
        vecDay.emplace_back(QTime(p[0], p[1], 0), EndOf(p), iItemType);
    }
    return vecDay;
}

// Writes a day's items into its segments (8 or 4 bytes each); the first eight are kept.
void PutSegments(uint8_t* pSegments, size_t nStride, const std::vector<ScheduleTimeSegment>& vecDay,
                 int iTyped)
{
    // Clears the whole day first, so segments beyond the new items do not survive, and a type that
    // RecordTypeOfItem answers with -1 stays 0.
    std::memset(pSegments, 0, nStride * SEGMENTS);
    int s = 0;
    for (const ScheduleTimeSegment& segment : vecDay)
    {
        const QTime begin = segment.GetBeginTime();
        const QTime end = segment.GetEndTime();
        // Invalid and empty items are passed over without using up a slot, so the kept ones lie
        // packed from the front. With ten usable items the last two are dropped.
        if (!begin.isValid() || !end.isValid() || begin == end || s == SEGMENTS)
            continue;
        uint8_t* p = pSegments + nStride * static_cast<size_t>(s++);
        p[0] = static_cast<uint8_t>(begin.hour());
        p[1] = static_cast<uint8_t>(begin.minute());
        // An item from 08:00:00 to 23:59:59 is stored as 8, 0, 24, 0. An end of 23:59:00 is not
        // the day's end and stays 23, 59.
        const bool bDayEnd = end == QTime(23, 59, 59);
        p[2] = static_cast<uint8_t>(bDayEnd ? 24 : end.hour());
        p[3] = static_cast<uint8_t>(bDayEnd ? 0 : end.minute());
        if (iTyped >= 0)
        {
            const int iCode = RecordTypeOfItem(segment.GetType(), iTyped == 1);
            if (iCode >= 0)
                p[4] = static_cast<uint8_t>(iCode);
        }
    }
}

// The name the editor of the kind would show for the week, without building it: every camera chosen
// names its schedules.
QString TemplateName(int iKind, const ScheduleWeek& week)
{
    // A negative id means that no template matches and is passed on as -1. Other ids are reduced
    // to 0 to 10, so 25 asks for the name of 3.
    const int iId = ScheduleWidget::MatchingTemplate(iKind, week);
    return ScheduleWidget::TemplateName(iKind, iId < 0 ? -1 : iId % 11);
}

// Days 0 to 6 are the week and key 7 is the holiday row. That key exists only when bHoliday is
// set, and the editor slots test for it before they write the holiday segments back.
ScheduleWeek RecordWeek(const QDR_RECORD_CFG& record, const QDR_HOLIDAY_RECORD_CFG& holiday, bool bHoliday,
                        bool bCameraRecorder)
{
    ScheduleWeek week;
    for (int d = 0; d < DAYS; ++d)
        week[d] = TypedDay(Bytes(record.segments[d]), record.allDay[d].allDay != 0,
                           record.allDay[d].recordType, bCameraRecorder);
    if (bHoliday)
        week[7] = TypedDay(Bytes(holiday.segments), holiday.allDay.allDay != 0, holiday.allDay.recordType,
                           bCameraRecorder);
    return week;
}

// Unlike the record week, the holiday row comes out of the same block as the days. The recorder
// flag is false, so codes 1 and 2 both read as Event.
ScheduleWeek SnapshotWeek(const QDR_SNAPSHOT_SCHED_CFG& snapshot, bool bHoliday)
{
    ScheduleWeek week;
    for (int d = 0; d < DAYS; ++d)
        week[d] = TypedDay(Bytes(snapshot.segments[d]), snapshot.allDay[d].allDay != 0,
                           snapshot.allDay[d].captureType, false);
    if (bHoliday)
        week[7] = TypedDay(Bytes(snapshot.holidaySegments), snapshot.holidayAllDay.allDay != 0,
                           snapshot.holidayAllDay.captureType, false);
    return week;
}

// An arm schedule: seven days of eight time segments; the holiday block's eight after its size word.
ScheduleWeek ArmWeek(const uint8_t* pSchedule, const uint8_t* pHoliday, bool bHoliday, int iItemType)
{
    ScheduleWeek week;
    for (int d = 0; d < DAYS; ++d)
        week[d] = ArmDay(pSchedule + ARM_SEGMENT_BYTES * SEGMENTS * static_cast<size_t>(d), iItemType);
    if (bHoliday)
        week[7] = ArmDay(pHoliday + offsetof(QDR_HOLIDAY_SCHED_CFG, segments), iItemType);
    return week;
}

// iDays is 7, or 8 to include the holiday row under key 7. Spans whose begin equals their end are
// ignored whatever their type, because they are not stored, and a day missing from the week counts
// as empty.
bool OnlyContinuousOrEvent(const ScheduleWeek& week, int iDays)
{
    for (int d = 0; d < iDays; ++d)
        for (const ScheduleTimeSegment& segment : week.value(d))
            if (segment.GetBeginTime() != segment.GetEndTime() &&
                segment.GetType() != ScheduleTimeItem::Continuous &&
                segment.GetType() != ScheduleTimeItem::Event)
                return false;
    return true;
}

} // namespace

// The box holds just this one entry as a label for the schedule; choosing happens in the dialog
// that its ShowDialog signal opens. Signals are blocked so that swapping the text does not look
// like a user's choice.
void CCameraSchedulePage::ShowScheduleCaption(QComboBox* pBox, const QString& strCaption)
{
    const QSignalBlocker blocker(pBox);
    pBox->clear();
    pBox->addItem(strCaption, QVariant());
    pBox->setToolTip(pBox->currentText());
}

// Builds the week the same way as EditArmSchedule does, so the caption names what that editor
// would open with. The holiday row counts only if the device grants it and the type has a holiday
// schedule.
QString CCameraSchedulePage::ArmTemplateName(int iKind, int iItemType, const uint8_t* pSchedule,
                                             const uint8_t* pHoliday)
{
    const bool bHoliday = HolidayRowGranted();
    return TemplateName(iKind,
                        ArmWeek(pSchedule, pHoliday,
                                bHoliday && Types().IsHolidayScheduleType(m_shared.DeviceType()), iItemType));
}

// The boxes are wired to the dialogs once here. The two calls at the end bring the snapshot
// controls into a consistent state before the first camera is shown.
CCameraSchedulePage::CCameraSchedulePage(CameraConfigShared& shared)
    : CCameraPage("Schedule", shared), m_pCapture(std::make_unique<CRecordPair<QDR_CAPTURE_CFG>>()),
      m_pJpegAbility(std::make_unique<Vexmira::CJpegCaptureCapability>())
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    connect(ui.m_pbtnScheduleSave, &QPushButton::clicked, this, &CCameraSchedulePage::Save);
    connect(ui.m_pcheckBox_DVR, &QCheckBox::stateChanged, this, &CCameraSchedulePage::SetRecordState);
    connect(ui.m_pChkBoxSnapshot, &QCheckBox::stateChanged, this,
            &CCameraSchedulePage::OnSlotEnableSnapshotTemp);
    connect(ui.m_pcomboBox_RecordSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CCameraSchedulePage::OnShowRecordTemp);
    connect(ui.m_pSnapshotScheCmb, &CScheduleComBoBox::ShowDialog, this,
            &CCameraSchedulePage::OnShowSnapshotTemp);
    connect(ui.m_pBtnAdvanced, &QPushButton::clicked, this, &CCameraSchedulePage::OnBtnAdvRecordCfgClick);
    connect(ui.m_pShapshotAdvBtn, &QPushButton::clicked, this,
            &CCameraSchedulePage::OnBtnAdvSnapshotCfgClick);
    // The NVR's name is the device's text, never markup.
    ui.label_NVRName->setTextFormat(Qt::PlainText);
    UpdateSnapshotControls();
    OnSlotEnableSnapshotTemp();
}

CCameraSchedulePage::~CCameraSchedulePage() = default;

// Zeroes the working and the fetched copy of all five records, so they agree until the next read
// fills them.
void CCameraSchedulePage::Clear()
{
    // Bytes, not values: the records are compared byte for byte.
    for (CRecordView view :
         {CRecordView::Of(m_record), CRecordView::Of(m_cabac), CRecordView::Of(m_holidayRecord),
          CRecordView::Of(m_snapshotSchedule), CRecordView::Of(*m_pCapture)})
    {
        std::memset(view.pWorking, 0, view.nSize);
        std::memset(view.pFetched, 0, view.nSize);
    }
    // The answer belongs to the device just left; the next one has to be asked anew.
    m_holidayRows.reset();
}

bool CCameraSchedulePage::Modified()
{
    // The two switches live only in their check boxes until Read copies them, so without this call
    // a changed tick would go unnoticed. The schedules are already in the working copies, put
    // there by the dialogs.
    Read();
    return m_record.Differs() || m_cabac.Differs() || m_holidayRecord.Differs() ||
           m_snapshotSchedule.Differs() || m_pCapture->Differs();
}

void CCameraSchedulePage::Restore()
{
    for (CRecordView view :
         {CRecordView::Of(m_record), CRecordView::Of(m_cabac), CRecordView::Of(m_holidayRecord),
          CRecordView::Of(m_snapshotSchedule), CRecordView::Of(*m_pCapture)})
        std::memcpy(view.pWorking, view.pFetched, view.nSize);
    Show();
}

// Tells whether the device offers a holiday row, asked once and remembered until Clear. May open a
// wait dialog, so it belongs on the user interface thread.
bool CCameraSchedulePage::HolidayRowGranted() const
{
    // Without a login there is nobody to ask. The no is not remembered, so a later login still
    // leads to a real answer.
    if (m_shared.iUserID < 0)
        return false;
    if (!m_holidayRows)
    {
        // No page read asked it yet: asked behind the wait dialog; a cancelled ask counts as no and is
        // asked again next time.
        const std::optional<bool> holidays =
            RunConfigJob(m_shared.pWidget, CConfigFrame::ReadWait(),
                         [iUserID = m_shared.iUserID]
                         { return Vexmira::CChannelConfigApp().IsHolidayCfgSupported(iUserID); });
        if (!holidays)
            return false;
        // Only a finished answer is kept, be it yes or no. The page's own read job fills the same
        // member, after which no wait dialog is needed here.
        m_holidayRows = *holidays;
    }
    return *m_holidayRows;
}

// The caller owns the editor through the returned pointer. The page's widget is also its parent,
// but a Qt child leaves its parent when destroyed, so it is not deleted twice.
std::unique_ptr<ScheduleWidget> CCameraSchedulePage::ScheduleEditor(int iKind, bool bHoliday, bool bShowOther)
{
    auto pEditor = std::make_unique<ScheduleWidget>(iKind, bHoliday, m_shared.pWidget, bShowOther);
    if (Types().UsesScheduleItemType4(m_shared.DeviceType()))
        pEditor->SetItemType(4);
    return pEditor;
}

namespace
{
// The editor's template-edit bit: templates may be changed, the week of the page is not asked for.
constexpr int TEMPLATE_EDIT = 4;
} // namespace

// Gives the editor no week and takes none back, so the records of the page stay untouched whatever
// the dialog returns.
int CCameraSchedulePage::RunTemplateEditor(int iKind, bool bShowOther)
{
    const auto pEditor = ScheduleEditor(iKind | TEMPLATE_EDIT, HolidayRowGranted(), bShowOther);
    return pEditor->exec();
}

// The extra item kinds are offered only when the alarm ability was read and lists channels, the
// same condition as in OnShowRecordTemp, so templates and schedules offer the same choices.
void CCameraSchedulePage::OnBtnEditTemp()
{
    RunTemplateEditor(ScheduleWidget::SCHEDULE_RECORD,
                      m_shared.pAlarmAbility->valid && !m_shared.pAlarmAbility->channelEntries.empty());
}

void CCameraSchedulePage::OnBtnEditSnapshotTemp()
{
    RunTemplateEditor(ScheduleWidget::SCHEDULE_CAPTURE, false);
}

void CCameraSchedulePage::OnBtnEditTempMotion()
{
    RunTemplateEditor(ScheduleWidget::SCHEDULE_MOTION, false);
}

void CCameraSchedulePage::OnBtnEditTempTamper()
{
    RunTemplateEditor(ScheduleWidget::SCHEDULE_TAMPER, false);
}

void CCameraSchedulePage::OnBtnEditTempVideoloss()
{
    RunTemplateEditor(ScheduleWidget::SCHEDULE_VIDEO_LOSS, false);
}

// The work comes in two halves: the inner function talks to the device and touches no records, and
// the function it returns moves the results into the page. LoggedInRead supplies the login that
// the first half needs.
std::function<CConfigPage::FetchApply()> CCameraSchedulePage::FetchJob()
{
    // Channel and type are copied when the job is made, so the read stays with the camera chosen
    // then, even if the selection changes while it runs.
    auto read = [this, iChannel = m_shared.iChannelNo,
                 iType = m_shared.DeviceType()](int32_t iUserID) -> FetchApply
    {
        Vexmira::CChannelConfigApp channels;
        // Large together: they travel once, by pointer.
        auto pBlocks = std::make_shared<ScheduleBlocks>();
        channels.GetRecordCfg(iUserID, iChannel, AsServiceBlock(pBlocks->record));
        channels.GetRecordAuxCfg(iUserID, iChannel, AsServiceBlock(pBlocks->cabac));
        // The three type flags are settled once and handed on to the second half, so it takes over
        // exactly those blocks that were asked for.
        const bool bHoliday = Types().IsHolidayScheduleType(iType);
        if (bHoliday)
            channels.GetRecordHolidayCfg(iUserID, iChannel, AsServiceBlock(pBlocks->holiday));
        const bool bSnapshot = Types().IsSnapshotScheduleType(iType);
        if (bSnapshot)
            channels.GetRecordExtraCfg(iUserID, iChannel, AsServiceBlock(pBlocks->snapshot));
        const bool bCapture = Types().IsCaptureCfgType(iType);
        if (bCapture)
            channels.GetRecordPlanCfg(iUserID, iChannel, AsServiceBlock(pBlocks->capture));
        auto pAbility = std::make_shared<Vexmira::CJpegCaptureCapability>();
        int32_t iError = 0;
        Vexmira::CCapabilityApp::GetJpegCaptureAbility(*pAbility, iError, iUserID, iChannel, std::string());
        // Asked along with the blocks, so that HolidayRowGranted can answer from memory when Show
        // runs.
        const bool bHolidayRows = channels.IsHolidayCfgSupported(iUserID);
        return [this, pBlocks, bHoliday, bSnapshot, bCapture, pAbility, bHolidayRows]
        {
            m_holidayRows = bHolidayRows;
            m_record.working = pBlocks->record;
            // Taking the fetched copy straight after setting the working one makes both equal. In
            // the other order the fetched copy would hold the previous values and the page would
            // count as modified.
            m_record.TakeFetched();
            m_cabac.working = pBlocks->cabac;
            m_cabac.TakeFetched();
            if (bHoliday)
            {
                m_holidayRecord.working = pBlocks->holiday;
                m_holidayRecord.TakeFetched();
            }
            if (bSnapshot)
            {
                m_snapshotSchedule.working = pBlocks->snapshot;
                m_snapshotSchedule.TakeFetched();
            }
            if (bCapture)
            {
                m_pCapture->working = pBlocks->capture;
                m_pCapture->TakeFetched();
            }
            *m_pJpegAbility = *pAbility;
        };
    };
    return LoggedInRead(std::move(read));
}

// Two properties of the type decide. The check box is seen only with a snapshot schedule, the
// frame and its advanced button only with a capture block, and the plain label only with a capture
// block but no snapshot schedule.
void CCameraSchedulePage::UpdateSnapshotControls()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const int iType = m_shared.DeviceType();
    ui.m_pChkBoxSnapshot->hide();
    ui.m_pSnapshotLabel->hide();
    const bool bSchedule = Types().IsSnapshotScheduleType(iType);
    ui.m_pChkBoxSnapshot->setVisible(bSchedule);
    ui.m_pSnapshotFrame->setVisible(bSchedule);
    ui.m_pSnapshotScheLabel->setVisible(bSchedule);
    ui.m_pSnapshotScheCmb->setVisible(bSchedule);
    ui.m_pSnapshotLabel->setVisible(!bSchedule);
    if (Types().IsCaptureCfgType(iType))
    {
        ui.m_pSnapshotFrame->show();
        ui.m_pShapshotAdvBtn->show();
    }
    else
    {
        // Runs after the lines above and overrides them: a type with a snapshot schedule but no
        // capture block had its frame shown there and loses it again here.
        ui.m_pSnapshotLabel->hide();
        ui.m_pSnapshotFrame->hide();
        ui.m_pShapshotAdvBtn->hide();
    }
}

// Fills the controls from the working records only, which is why Restore can use it too. Captions
// are worked out from the weeks themselves, since the blocks hold segments and no template name.
void CCameraSchedulePage::Show()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const int iType = m_shared.DeviceType();
    const bool bCameraRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(iType);
    UpdateSnapshotControls();
    ui.m_pBtnAdvanced->setVisible(iType != TYPE_200);
    {
        // Showing the device's switch is no operator's tick: the week stays as read.
        const QSignalBlocker blocker(ui.m_pcheckBox_DVR);
        ui.m_pcheckBox_DVR->setChecked(m_record.working.recordOn != 0);
    }
    const bool bHoliday = HolidayRowGranted();
    // The blocked signal did not run the slot, so the enabling of the schedule box has to be
    // brought up to date by hand.
    SetDVRState();
    // Without a camera the boxes keep their "Custom": no template store is asked.
    if (!m_shared.hStream.IsEmpty())
    {
        const ScheduleWeek week =
            RecordWeek(m_record.working, m_holidayRecord.working,
                       bHoliday && Types().IsHolidayScheduleType(iType), bCameraRecorder);
        ShowScheduleCaption(ui.m_pcomboBox_RecordSchedule,
                            TemplateName(ScheduleWidget::SCHEDULE_RECORD, week));
    }
    QString strNVR = CStreamConfig::tr("Camera is not added in NVR");
    if (!m_shared.hStream.IsEmpty())
    {
        // The camera can be removed while the page is open. Following its handles then throws, and
        // the text prepared above stays in place.
        try
        {
            const Vexmira::CHandle<Vexmira::CNVR> hNVR = m_shared.hStream->GetChannel()->GetNVR();
            if (!hNVR.IsEmpty())
                strNVR = LocalToQString(hNVR->GetInfo()->Name);
        }
        catch (const Vexmira::CHandleException&)
        {
            // The channel or its NVR went: shown as not added.
        }
    }
    ui.label_NVRName->setText(strNVR);
    {
        const QSignalBlocker blocker(ui.m_pChkBoxSnapshot);
        // The cases build on each other. A switch type starts enabled and unticked, a capture type
        // ticked and locked, and a type with a snapshot schedule then takes its tick from the
        // record whichever branch ran before.
        if (Types().IsSnapshotSwitchType(iType))
        {
            ui.m_pChkBoxSnapshot->setEnabled(true);
            ui.m_pChkBoxSnapshot->setChecked(false);
        }
        else if (Types().IsCaptureCfgType(iType))
        {
            ui.m_pChkBoxSnapshot->setEnabled(false);
            ui.m_pChkBoxSnapshot->setChecked(true);
        }
        if (Types().IsSnapshotScheduleType(iType))
            ui.m_pChkBoxSnapshot->setChecked(m_snapshotSchedule.working.snapshotOn != 0);
    }
    // The signal was blocked above, so the schedule box is enabled or disabled to match the new
    // tick here.
    OnSlotEnableSnapshotTemp();
    if (!Types().IsSnapshotScheduleType(iType) || m_shared.hStream.IsEmpty())
        return;
    // The snapshot block carries its own holiday row, so only the device's grant is asked and not
    // the type test that the record week needs.
    ShowScheduleCaption(
        ui.m_pSnapshotScheCmb,
        TemplateName(ScheduleWidget::SCHEDULE_CAPTURE, SnapshotWeek(m_snapshotSchedule.working, bHoliday)));
}

// The label follows the tick alone, while the box also needs the schedule right: a user without it
// can see the schedule's name but not open the editor.
void CCameraSchedulePage::SetDVRState()
{
    const bool bOn = m_pUi->m_pcheckBox_DVR->isChecked();
    m_pUi->label_98->setEnabled(bOn);
    m_pUi->m_pcomboBox_RecordSchedule->setEnabled(bOn && HasScheduleRight());
}

void CCameraSchedulePage::OnSlotEnableSnapshotTemp()
{
    const bool bOn = m_pUi->m_pChkBoxSnapshot->isChecked();
    m_pUi->m_pSnapshotScheLabel->setEnabled(bOn);
    m_pUi->m_pSnapshotScheCmb->setEnabled(bOn && HasScheduleRight());
}

// Runs on a user's tick, not when Show sets the box. It changes only the working record; the
// device learns of it through Save.
void CCameraSchedulePage::SetRecordState()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    SetDVRState();
    // Recording switched on for a camera the device did not record: every day all day, but only for a
    // user who may set schedules.
    if (!ui.m_pcheckBox_DVR->isChecked() || !HasScheduleRight() || m_record.working.recordOn != 0)
        return;
    // This editor is never shown. It is built only to supply the name of template 0 for the
    // caption.
    const auto pEditor = ScheduleEditor(ScheduleWidget::SCHEDULE_RECORD | ScheduleWidget::SCHEDULE_EDITABLE,
                                        HolidayRowGranted(), false);
    ShowScheduleCaption(ui.m_pcomboBox_RecordSchedule, pEditor->GetTemplateName(0));
    QDR_RECORD_CFG& record = m_record.working;
    // The segments are emptied because the all-day flags set below now describe the days. TypedDay
    // turns each such flag into a first segment from 0:00 to 24:00.
    std::memset(record.segments, 0, sizeof(record.segments));
    for (QDR_RECORD_ALLDAY& day : record.allDay)
        day.allDay = 1;
}

// Hands the working week to the editor and takes it back only on acceptance, so cancelling changes
// neither caption nor records.
void CCameraSchedulePage::OnShowRecordTemp()
{
    const int iType = m_shared.DeviceType();
    const bool bCameraRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(iType);
    const bool bHoliday = HolidayRowGranted() && Types().IsHolidayScheduleType(iType);
    const bool bOther = m_shared.pAlarmAbility->valid && !m_shared.pAlarmAbility->channelEntries.empty();
    const auto pEditor = ScheduleEditor(ScheduleWidget::SCHEDULE_RECORD | ScheduleWidget::SCHEDULE_EDITABLE,
                                        HolidayRowGranted(), bOther);
    if (bCameraRecorder)
        pEditor->SetReducedButtons();
    pEditor->SetSchedule(RecordWeek(m_record.working, m_holidayRecord.working, bHoliday, bCameraRecorder));
    if (pEditor->exec() != QDialog::Accepted)
        return;
    const ScheduleWeek week = pEditor->GetSchedule();
    // Tested before the caption and the records are touched, so a refused week leaves everything
    // as it was before the dialog. The holiday row is included only when it will be written.
    if (bCameraRecorder && !OnlyContinuousOrEvent(week, bHoliday ? 8 : 7))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(CStreamConfig::tr("Unsupported record type."),
                                                           m_shared.pWidget);
        return;
    }
    ShowScheduleCaption(m_pUi->m_pcomboBox_RecordSchedule, pEditor->GetSelectedTemplateName());
    QDR_RECORD_CFG& record = m_record.working;
    for (int d = 0; d < DAYS; ++d)
    {
        // The flag has to go, or TypedDay would lay a whole day over the first edited segment. A
        // full day from the editor is now stored as an ordinary segment ending at 24:00.
        record.allDay[d].allDay = 0;
        // A day the week does not contain yields an empty list, which clears all its segments.
        PutSegments(Bytes(record.segments[d]), SEGMENT_BYTES, week.value(d), 0);
    }
    // Without a holiday row in the editor the holiday schedule stays as it is.
    if (bHoliday && week.contains(7))
    {
        m_holidayRecord.working.allDay.allDay = 0;
        PutSegments(Bytes(m_holidayRecord.working.segments), SEGMENT_BYTES, week.value(7), 0);
    }
}

void CCameraSchedulePage::OnShowSnapshotTemp()
{
    const bool bHoliday = HolidayRowGranted();
    const auto pEditor =
        ScheduleEditor(ScheduleWidget::SCHEDULE_CAPTURE | ScheduleWidget::SCHEDULE_EDITABLE, bHoliday, false);
    pEditor->SetSchedule(SnapshotWeek(m_snapshotSchedule.working, bHoliday));
    if (pEditor->exec() != QDialog::Accepted)
        return;
    const ScheduleWeek week = pEditor->GetSchedule();
    ShowScheduleCaption(m_pUi->m_pSnapshotScheCmb, pEditor->GetSelectedTemplateName());
    QDR_SNAPSHOT_SCHED_CFG& snapshot = m_snapshotSchedule.working;
    for (int d = 0; d < DAYS; ++d)
    {
        snapshot.allDay[d].allDay = 0;
        // The last argument selects the snapshot codes: a Continuous item is still 0 and an Event
        // 3, but a Motion item becomes 5 where the record schedule stores 1.
        PutSegments(Bytes(snapshot.segments[d]), SEGMENT_BYTES, week.value(d), 1);
    }
    if (week.contains(7))
    {
        snapshot.holidayAllDay.allDay = 0;
        PutSegments(Bytes(snapshot.holidaySegments), SEGMENT_BYTES, week.value(7), 1);
    }
}

// Shared by the detection pages. Both pointers lead into the caller's own blocks, which are read
// for the editor and overwritten in place once it is accepted; the holiday block only when its row
// is in use.
void CCameraSchedulePage::EditArmSchedule(int iKind, int iItemType, uint8_t* pSchedule, uint8_t* pHoliday,
                                          QComboBox* pCaption)
{
    const bool bHoliday = HolidayRowGranted() && Types().IsHolidayScheduleType(m_shared.DeviceType());
    const auto pEditor =
        ScheduleEditor(iKind | ScheduleWidget::SCHEDULE_EDITABLE, HolidayRowGranted(), false);
    pEditor->SetSchedule(ArmWeek(pSchedule, pHoliday, bHoliday, iItemType));
    if (pEditor->exec() != QDialog::Accepted)
        return;
    const ScheduleWeek week = pEditor->GetSchedule();
    ShowScheduleCaption(pCaption, pEditor->GetSelectedTemplateName());
    // Arm segments have no all-day flag and no type byte, so only the times are written and the
    // items' types are dropped.
    for (int d = 0; d < DAYS; ++d)
        PutSegments(pSchedule + ARM_SEGMENT_BYTES * SEGMENTS * static_cast<size_t>(d), ARM_SEGMENT_BYTES,
                    week.value(d), -1);
    // The segments start behind the block's leading size word, which must keep its value.
    if (bHoliday && week.contains(7))
        PutSegments(pHoliday + offsetof(QDR_HOLIDAY_SCHED_CFG, segments), ARM_SEGMENT_BYTES, week.value(7),
                    -1);
}

void CCameraSchedulePage::OnBtnAdvRecordCfgClick()
{
    // The redundancy setting is offered unless the device has reported its software capability and
    // denies it there; an unread capability counts as yes.
    bool bRedundancy = true;
    if (m_shared.pBasicAbility->valid && m_shared.pBasicAbility->SoftwareCapability.valid)
        bRedundancy = m_shared.pBasicAbility->SoftwareCapability.RedundancyRecord;
    AdvancedRecordCfg dialog(m_shared.pWidget);
    if (m_shared.DeviceType() == AdvancedRecordCfg::SHORT_PRE_RECORD_TYPE)
        dialog.SetShortPreRecordList();
    dialog.SetTitle(CStreamConfig::tr("Advanced Settings"));
    dialog.SetRecordBlock(AsServiceRef(m_record.working));
    dialog.SetCabacBlock(AsServiceRef(m_cabac.working));
    dialog.SetDeviceType(m_shared.DeviceType());
    dialog.ShowSettings(bRedundancy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Both blocks are taken over together and only after acceptance, so a cancelled dialog leaves
    // the working copies alone. They reach the device with the next Save.
    TakeServiceBlock(m_record.working, dialog.RecordBlock());
    TakeServiceBlock(m_cabac.working, dialog.CabacBlock());
}

void CCameraSchedulePage::OnBtnAdvSnapshotCfgClick()
{
    // The dialog is given the device's login and channel, so it is not opened when no login can be
    // had.
    if (m_shared.GetDeviceUserID(m_shared.hStream) < 0)
        return;
    AdvancedSnapshotCfg dialog(m_shared.pWidget);
    dialog.SetSnapshotCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceRef(m_pCapture->working),
                          m_pJpegAbility.get(), Types().IsTimingCaptureType(m_shared.DeviceType()),
                          Types().IsCaptureResolutionType(m_shared.DeviceType()));
    dialog.SetTitle(CStreamConfig::tr("Advanced Settings"));
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetSnapshotCfg(AsServiceRef(m_pCapture->working));
}

// Copies only the two switches, as the dialogs write everything else straight into the working
// records. The snapshot switch is left alone on types without that schedule, where its tick is set
// by Show and would otherwise make the record differ.
void CCameraSchedulePage::Read()
{
    m_record.working.recordOn = m_pUi->m_pcheckBox_DVR->isChecked() ? 1 : 0;
    if (Types().IsSnapshotScheduleType(m_shared.DeviceType()))
        m_snapshotSchedule.working.snapshotOn = m_pUi->m_pChkBoxSnapshot->isChecked() ? 1 : 0;
}

// Collects the writes here, sends them in one job and sorts the answers afterwards. The order in
// vecWrites links each answer to its camera: the chosen one is at 0 and copy target i at i + 1.
void CCameraSchedulePage::Save()
{
    // The writes log the device in when it is not.
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        CameraConfigShared::LoginOf(m_shared.hStream).IsEmpty())
        return;
    // Must come before the blocks are copied for the job, or the current ticks would not be sent.
    Read();
    const auto& video = m_shared.pCompressAbility->VideoCompressInfo;
    // The list is tested for emptiness before its first entry is read. The stream option block is
    // sent only if the camera supports it and it was changed, and it does not go to copy targets.
    const bool bCabac = !video.entries.empty() && video.entries.front().MainChannel.VideoCabac;
    std::vector<ScheduleWrite> vecWrites = {{CameraConfigShared::LoginOf(m_shared.hStream),
                                             m_shared.iChannelNo, m_shared.DeviceType(),
                                             bCabac && m_cabac.Differs()}};
    const std::vector<CameraConfigShared::CopyTarget> vecTargets = m_shared.CopyTargets(1);
    // The type stays -1 because a target can be another model than the chosen camera; the write
    // job asks it itself.
    for (const auto& target : vecTargets)
        vecWrites.push_back({target.login, target.iChannel, -1, false});
    // The job works on this copy and not on the page's members, and the shared pointer keeps it
    // alive until the answers are handled.
    auto pBlocks = std::make_shared<ScheduleBlocks>(
        ScheduleBlocks{m_record.working, m_cabac.working, m_holidayRecord.working, m_snapshotSchedule.working,
                       m_pCapture->working});
    // One answer per camera, the chosen one first; the blocks as the writes left them.
    struct Written
    {
        std::vector<ScheduleResult> vecResults;
        std::shared_ptr<ScheduleBlocks> pBlocks;
    };
    const std::optional<Written> written = WriteJob(
        [vecWrites, pBlocks]
        {
            Written result{{}, pBlocks};
            QDR_RECORD_CFG limited = pBlocks->record;
            // Applies to the targets only. With 90 days set, the chosen camera is sent 90 and each
            // target 60; with 30 set, all get 30.
            limited.recordDays = std::min<uint32_t>(limited.recordDays, COPY_RECORD_DAYS);
            for (size_t i = 0; i < vecWrites.size(); ++i)
                result.vecResults.push_back(
                    WriteScheduleBlocks(vecWrites[i], i == 0 ? pBlocks->record : limited, *pBlocks));
            return result;
        });
    // Without an answer nothing is known to be stored, so neither the working nor the fetched
    // copies are touched.
    if (!written)
        return;
    // The service calls got these blocks in changeable form, so they are taken back before the
    // loop below copies working into fetched. The record block needs no such step, since each
    // write used its own copy.
    m_holidayRecord.working = written->pBlocks->holiday;
    m_snapshotSchedule.working = written->pBlocks->snapshot;
    m_pCapture->working = written->pBlocks->capture;
    QString strFailed;
    // Only what a device accepted becomes the saved copy: a refused write leaves the page modified.
    const ScheduleResult& own = written->vecResults.front();
    // A camera appears in the text once per counted refusal, so it is listed twice if both the
    // record and the stream option block were refused.
    for (int i = 0; i < own.iNamed; ++i)
        CStreamConfig::AppendStreamName(strFailed, m_shared.hStream);
    // Pairs each flag with its record. If the record was accepted and the holiday block refused,
    // the record counts as saved while an edited holiday schedule still shows as modified.
    for (const auto& [bWritten, pRecord] :
         {std::pair{own.bRecord, CRecordView::Of(m_record)}, std::pair{own.bCabac, CRecordView::Of(m_cabac)},
          std::pair{own.bHoliday, CRecordView::Of(m_holidayRecord)},
          std::pair{own.bCapture, CRecordView::Of(*m_pCapture)},
          std::pair{own.bSnapshot, CRecordView::Of(m_snapshotSchedule)}})
    {
        if (bWritten)
            pRecord.TakeFetched();
    }
    if (own.bDone)
        CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_RECORD,
                                       CStreamConfig::tr("Record configuration"));
    bool bCopyDone = true;
    for (size_t i = 0; i < vecTargets.size(); ++i)
    {
        // Answer 0 belongs to the chosen camera, so the targets' answers are shifted by one.
        const ScheduleResult& copy = written->vecResults[i + 1];
        if (!copy.bDone)
        {
            QString strTarget;
            for (int iName = 0; iName < copy.iNamed; ++iName)
                CStreamConfig::AppendStreamName(strTarget, vecTargets[i].hStream);
            if (bCopyDone || !strTarget.isEmpty())
                strFailed += strTarget;
            bCopyDone = false;
        }
        else if (bCopyDone)
        {
            CStreamConfig::AddOperationLog(vecTargets[i].hStream, Vexmira::OPLOG_CAMERA_RECORD,
                                           CStreamConfig::tr("Record configuration"));
        }
    }
    // Ends the copy with the same number that CopyTargets was asked with, whether or not the
    // cameras accepted the blocks.
    m_shared.EndCopy(1);
    // The success note needs the chosen camera and all targets to have taken their blocks; a
    // single refusal leads to the message that lists the failed cameras.
    if (own.bDone && bCopyDone)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            CStreamConfig::tr("Save successful."), m_shared.pWidget, false);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        CStreamConfig::tr("Record configuration") + QLatin1Char(' ') +
            CStreamConfig::tr("Save failed! Failed Camera:") + strFailed,
        m_shared.pWidget);
}
