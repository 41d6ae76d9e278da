// The detection pages (motion, tampering, video loss): on or off, the arm schedule, the linked actions,
// the alarm outputs to trigger and, for motion, the cameras to record.
#include "CCameraMotionPage.h"
#include "CCameraSchedulePage.h"
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CStreamPreviewWnd.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Config/DevicePages/AlarmActionLists.h"
#include "Public/CSingleton.h"
#include "Public/RecordFields.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "Public/Utilities/Utilities.h"
#include "ui_CStreamConfigClass.h"

#include <QLoggingCategory>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace
{

Q_LOGGING_CATEGORY(lcDetection, "vx.camcfg")

constexpr int OWN_OUTPUTS = 32;
// An IP output's flag follows the 32 own ones, so IP entry j uses flag 32 + j, up to 95.
// ShowDetection also uses this number as the count of IP camera slots it walks.
constexpr int IP_OUTPUTS = 64;
// The size in bytes stands in for the number of flags, which holds only while each record flag is
// one byte wide.
constexpr int RECORD_FLAGS = static_cast<int>(sizeof(QDR_MOTION_CFG::recordChannel));
constexpr size_t OUTPUT_FLAGS = sizeof(QDR_MOTION_CFG::alarmOut);
constexpr size_t ARM_BYTES = sizeof(QDR_MOTION_CFG::arm);
// TakeAlarmOutputs clears OUTPUT_FLAGS bytes and DetectionCheckChanged clears ARM_BYTES in
// whichever block the page has. Both sizes come from the motion block, so the other two must match
// or those clears would miss bytes or run into the next field.
static_assert(sizeof(QDR_TAMPER_CFG::arm) == ARM_BYTES && sizeof(QDR_VIDEOLOSS_CFG::arm) == ARM_BYTES);
static_assert(sizeof(QDR_TAMPER_CFG::alarmOut) == OUTPUT_FLAGS &&
              sizeof(QDR_VIDEOLOSS_CFG::alarmOut) == OUTPUT_FLAGS);

// Values are bit positions in a block's link word, not masks: code shifts by them. BIT_FTP is used
// by the motion page alone.
enum LinkBit
{
    BIT_MONITOR = 0,
    BIT_AUDIO = 1,
    BIT_UPCENTER = 2,
    BIT_ALARMOUT = 3,
    BIT_EMAIL = 4,
    BIT_FTP = 9,
};

// The bytes of an arm schedule, as the schedule editor reads and writes them.
template <class T> uint8_t* ArmBytes(T& part)
{
    // No copy is made: the pointer leads into the record itself, so whatever is written through it
    // changes the page's working data.
    return reinterpret_cast<uint8_t*>(&part);
}

// The link word of the checked boxes, each at its bit.
uint32_t LinkBits(std::initializer_list<std::pair<const QCheckBox*, int>> boxes)
{
    // The word starts from zero, so an unchecked box clears its bit. With Audio (bit 1) and Email
    // (bit 4) checked the result is 2 + 16 = 18.
    uint32_t nLink = 0;
    for (const auto& [pBox, iBit] : boxes)
        if (pBox->isChecked())
            nLink |= 1U << iBit;
    return nLink;
}

Vexmira::CDeviceTypeSet& DetectionTypes()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

// What a detection page is made of: its controls and where its block keeps each part.
struct Detection
{
    QCheckBox* pOn;
    QWidget* pScheduleLabel;
    QWidget* pActionsLabel;
    QComboBox* pSchedule;
    QCheckBox* pAudio;
    QCheckBox* pEmail;
    QCheckBox* pUpcenter;
    QCheckBox* pMonitor;
    QCheckBox* pAlarmOut;
    CTableView* pOutputs;
    // The two views point into the page's own records and own nothing; writing through them
    // changes the page, and they must not outlive it.
    CRecordView block;
    CRecordView holiday;
    size_t nOutputs; // where the block keeps its alarm-output flags and its arm schedule
    size_t nArm;
    int iKind;
    // The command that writes this page's holiday schedule; the matching read command is chosen in
    // DetectionFetchJob, so a new page needs both.
    uint32_t nHolidaySet;
    Vexmira::OperationLogCode iLogCode;
    // Kept untranslated here, marked for the translator with QT_TRANSLATE_NOOP, and translated in
    // SaveDetection when the message is built.
    const char* pszText;
};

QString TamperAreaText(const QDR_AREA& area)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(area.x).arg(area.y).arg(area.width).arg(area.height);
}

} // namespace

namespace
{

// Lets the shared code treat the three pages alike: it picks the controls, records, offsets and
// codes for one page. The records come in as parameters because a free function cannot reach the
// page's members.
Detection DetectionOf(CStreamConfig::Page iPage, Ui::CStreamConfigClass& ui, CRecordView motion,
                      CRecordView motionHoliday, CRecordView tamper, CRecordView tamperHoliday,
                      CRecordView videoLoss, CRecordView videoLossHoliday)
{
    switch (iPage)
    {
    case CStreamConfig::PAGE_MOTION:
        // The values fill Detection in the order its fields are declared. Several neighbours have
        // the same type, so the compiler will not notice two swapped check boxes or the two
        // offsets exchanged.
        return {ui.m_pcheckBox_Motion,
                ui.label_22,
                ui.label_74,
                ui.m_pcomboBox_MotionSchedule,
                ui.m_pcheckBox_Motion_Audio,
                ui.m_pcheckBox_Motion_Email,
                ui.m_pcheckBox_Motion_Upcenter,
                ui.m_pcheckBox_Motion_Monitor,
                ui.m_pcheckBox_Motion_Alarmout,
                ui.m_ptableWidget_Motion_Alarmout,
                motion,
                motionHoliday,
                offsetof(QDR_MOTION_CFG, alarmOut),
                offsetof(QDR_MOTION_CFG, arm),
                ScheduleWidget::SCHEDULE_MOTION,
                QDR_SET_MOTION_HOLIDAY_CFG,
                Vexmira::OPLOG_CAMERA_MOTION,
                QT_TRANSLATE_NOOP("CStreamConfig", "Motion Detection configuration")};
    case CStreamConfig::PAGE_COVER:
        return {ui.m_pcheckBox_Cover,
                ui.label_20,
                ui.label_72,
                ui.m_pcomboBox_CoverSchedule,
                ui.m_pcheckBox_Cover_Audio,
                ui.m_pcheckBox_Cover_Email,
                ui.m_pcheckBox_Cover_Upcenter,
                ui.m_pcheckBox_Cover_Monitor,
                ui.m_pcheckBox_Cover_Alarmout,
                ui.m_ptableWidget_Cover_Alarmout,
                tamper,
                tamperHoliday,
                offsetof(QDR_TAMPER_CFG, alarmOut),
                offsetof(QDR_TAMPER_CFG, arm),
                ScheduleWidget::SCHEDULE_TAMPER,
                QDR_SET_TAMPER_HOLIDAY_CFG,
                Vexmira::OPLOG_CAMERA_TAMPERING,
                QT_TRANSLATE_NOOP("CStreamConfig", "Tampering Detection configuration")};
    // Any page number other than motion or cover is taken as video loss, the same fallback that
    // DetectionOn, DetectionLink, EditArmSchedule and ReadDetection use.
    default:
        return {ui.m_pcheckBox_VideoLoss,
                ui.label_23,
                ui.label_73,
                ui.m_pcomboBox_VideoLossSchedule,
                ui.m_pcheckBox_VideoLoss_Audio,
                ui.m_pcheckBox_VideoLoss_Email,
                ui.m_pcheckBox_VideoLoss_Upcenter,
                ui.m_pcheckBox_VideoLoss_Monitor,
                ui.m_pcheckBox_VideoLoss_Alarmout,
                ui.m_ptableWidget_VideoLoss_Alarmout,
                videoLoss,
                videoLossHoliday,
                offsetof(QDR_VIDEOLOSS_CFG, alarmOut),
                offsetof(QDR_VIDEOLOSS_CFG, arm),
                ScheduleWidget::SCHEDULE_VIDEO_LOSS,
                QDR_SET_VIDEOLOSS_HOLIDAY_CFG,
                Vexmira::OPLOG_CAMERA_VIDEO_LOSS,
                QT_TRANSLATE_NOOP("CStreamConfig", "Video Loss Detection configuration")};
    }
}

} // namespace

// Gathers all six records of the page for DetectionOf. It names the members directly, so it works
// only inside this class's methods, and each use builds a fresh Detection.
#define VX_DETECTION(page)                                                                                   \
    DetectionOf(page, *m_pUi, CRecordView::Of(*m_pMotion), CRecordView::Of(m_motionHoliday),                 \
                CRecordView::Of(m_tamper), CRecordView::Of(m_tamperHoliday), CRecordView::Of(m_videoLoss),   \
                CRecordView::Of(m_videoLossHoliday))

// The schedule page is kept by reference and must outlive this one. Motion's record pair is held
// on the heap, so it is dereferenced wherever the tamper and video loss pairs are used directly.
CCameraMotionPage::CCameraMotionPage(CameraConfigShared& shared, CCameraSchedulePage& schedule)
    : CCameraPage("Motion", shared), m_schedule(schedule),
      m_pMotion(std::make_unique<CRecordPair<QDR_MOTION_CFG>>())
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    for (CTableView* pTable : {ui.m_ptableWidget_Motion_Alarmout, ui.m_ptableWidget_Motion_Record,
                               ui.m_ptableWidget_Cover_Alarmout, ui.m_ptableWidget_VideoLoss_Alarmout})
        pTable->SetColumnCount(1);
    // One row per page, so that the loop below wires the same four signals for each. The schedule
    // box has its own class here because ShowDialog is a signal of that class.
    const struct
    {
        int iPage;
        QPushButton* pSave;
        QCheckBox* pOn;
        QCheckBox* pAlarmOut;
        CScheduleComBoBox* pSchedule;
    } PAGES[] = {
        {CStreamConfig::PAGE_MOTION, ui.m_pbtnMotionSave, ui.m_pcheckBox_Motion,
         ui.m_pcheckBox_Motion_Alarmout, ui.m_pcomboBox_MotionSchedule},
        {CStreamConfig::PAGE_COVER, ui.m_pbtnCoverSave, ui.m_pcheckBox_Cover, ui.m_pcheckBox_Cover_Alarmout,
         ui.m_pcomboBox_CoverSchedule},
        {CStreamConfig::PAGE_VIDEOLOSS, ui.m_pbtnVideoLossSave, ui.m_pcheckBox_VideoLoss,
         ui.m_pcheckBox_VideoLoss_Alarmout, ui.m_pcomboBox_VideoLossSchedule},
    };
    for (const auto& page : PAGES)
    {
        // The lambdas outlive the constructor and its table, so they capture this copy of the page
        // number rather than the table row.
        const int iPage = page.iPage;
        connect(page.pSave, &QPushButton::clicked, this, [this, iPage] { SaveDetection(iPage); });
        // Qt sends stateChanged for setChecked in code too, not just for clicks; ShowDetection
        // blocks the signal for that reason.
        connect(page.pOn, &QCheckBox::stateChanged, this, [this, iPage] { DetectionCheckChanged(iPage); });
        connect(page.pAlarmOut, &QCheckBox::stateChanged, this, [this, iPage] { SetAlarmOutState(iPage); });
        connect(page.pSchedule, &CScheduleComBoBox::ShowDialog, this,
                [this, iPage] { EditArmSchedule(iPage); });
    }
}

CCameraMotionPage::~CCameraMotionPage() = default;

void CCameraMotionPage::Clear()
{
    // Bytes, not values: the records are compared byte for byte.
    for (CRecordView view : {CRecordView::Of(*m_pMotion), CRecordView::Of(m_motionHoliday),
                             CRecordView::Of(m_tamper), CRecordView::Of(m_tamperHoliday),
                             CRecordView::Of(m_videoLoss), CRecordView::Of(m_videoLossHoliday)})
    {
        // Working and fetched are both zeroed, padding included, so a cleared page does not count
        // as modified.
        std::memset(view.pWorking, 0, view.nSize);
        std::memset(view.pFetched, 0, view.nSize);
    }
}

// Asking has a side effect: the controls are first read into the working record, and that is then
// compared with the fetched one. The holiday schedule counts only for device types that have it,
// since it is not fetched for the others.
bool CCameraMotionPage::DetectionModified(int iPage)
{
    ReadDetection(iPage);
    const Detection page = VX_DETECTION(static_cast<CStreamConfig::Page>(iPage));
    return page.block.Differs() ||
           (DetectionTypes().IsHolidayScheduleType(m_shared.DeviceType()) && page.holiday.Differs());
}

// Puts the fetched bytes back over the working ones, holiday schedule included, and redraws. Edits
// made in the controls are lost, as ShowDetection sets them from the working record.
void CCameraMotionPage::RestoreDetection(int iPage)
{
    const Detection page = VX_DETECTION(static_cast<CStreamConfig::Page>(iPage));
    std::memcpy(page.block.pWorking, page.block.pFetched, page.block.nSize);
    std::memcpy(page.holiday.pWorking, page.holiday.pFetched, page.holiday.nSize);
    ShowDetection(iPage);
}

// Answers from the working record, not from the check box. The two differ between a click and the
// next ReadDetection, and DetectionCheckChanged relies on that to notice a fresh switch-on. For
// tampering any non-zero sensitivity means on.
bool CCameraMotionPage::DetectionOn(int iPage) const
{
    if (iPage == CStreamConfig::PAGE_MOTION)
        return m_pMotion->working.enable != 0;
    if (iPage == CStreamConfig::PAGE_COVER)
        return m_tamper.working.enable != 0;
    return m_videoLoss.working.enable != 0;
}

uint32_t CCameraMotionPage::DetectionLink(int iPage) const
{
    if (iPage == CStreamConfig::PAGE_MOTION)
        return m_pMotion->working.link;
    if (iPage == CStreamConfig::PAGE_COVER)
        return m_tamper.working.link;
    return m_videoLoss.working.link;
}

// Hands the editor the working arm and holiday bytes in place, so a changed schedule is already in
// the record that DetectionModified compares and SaveDetection sends.
void CCameraMotionPage::EditArmSchedule(int iPage)
{
    if (iPage == CStreamConfig::PAGE_MOTION)
        m_schedule.EditArmSchedule(ScheduleWidget::SCHEDULE_MOTION, ScheduleTimeItem::Motion,
                                   ArmBytes(m_pMotion->working.arm), ArmBytes(m_motionHoliday.working),
                                   m_pUi->m_pcomboBox_MotionSchedule);
    else if (iPage == CStreamConfig::PAGE_COVER)
        m_schedule.EditArmSchedule(ScheduleWidget::SCHEDULE_TAMPER, ScheduleTimeItem::TamperArming,
                                   ArmBytes(m_tamper.working.arm), ArmBytes(m_tamperHoliday.working),
                                   m_pUi->m_pcomboBox_CoverSchedule);
    else
        m_schedule.EditArmSchedule(ScheduleWidget::SCHEDULE_VIDEO_LOSS, ScheduleTimeItem::VideoLossArming,
                                   ArmBytes(m_videoLoss.working.arm), ArmBytes(m_videoLossHoliday.working),
                                   m_pUi->m_pcomboBox_VideoLossSchedule);
}

// Works in two steps. The outer function asks the device, using only its captured values and
// locals; the function it returns then moves the answers into the page's records. Keep member
// access out of the first step, so that the records change only when the answer is applied.
std::function<CConfigPage::FetchApply()> CCameraMotionPage::DetectionFetchJob(int iPage)
{
    const uint32_t nHolidayGet = iPage == CStreamConfig::PAGE_MOTION  ? QDR_GET_MOTION_HOLIDAY_CFG
                                 : iPage == CStreamConfig::PAGE_COVER ? QDR_GET_TAMPER_HOLIDAY_CFG
                                                                      : QDR_GET_VIDEOLOSS_HOLIDAY_CFG;
    auto read = [this, iPage, iChannel = m_shared.iChannelNo, nHolidayGet,
                 bHoliday = DetectionTypes().IsHolidayScheduleType(m_shared.DeviceType())](
                    int32_t iUserID) -> FetchApply
    {
        Vexmira::CChannelConfigApp channels;
        // Shared so that copying the returned function copies a pointer and not the whole motion
        // block. It stays null on the other two pages, which must not dereference it.
        std::shared_ptr<QDR_MOTION_CFG> pMotion;
        QDR_TAMPER_CFG tamper{};
        QDR_VIDEOLOSS_CFG videoLoss{};
        if (iPage == CStreamConfig::PAGE_MOTION)
        {
            pMotion = std::make_shared<QDR_MOTION_CFG>();
            channels.GetMotionCfg(iUserID, iChannel, AsServiceBlock(*pMotion));
        }
        else if (iPage == CStreamConfig::PAGE_COVER)
            channels.GetTamperCfg(iUserID, iChannel, AsServiceBlock(tamper));
        else
            channels.GetVideoLossCfg(iUserID, iChannel, AsServiceBlock(videoLoss));
        QDR_HOLIDAY_SCHED_CFG holiday{};
        if (bHoliday)
            channels.GetChannelHolidayCfg(iUserID, iChannel, nHolidayGet, AsServiceBlock(holiday));
        // The arm schedule's template name asks for it when shown.
        const bool bHolidayRows = channels.IsHolidayCfgSupported(iUserID);
        // Everything is captured by value because the locals of the read are gone by the time this
        // runs.
        return [this, iPage, pMotion, tamper, videoLoss, bHoliday, holiday, bHolidayRows]
        {
            m_schedule.TakeHolidayRows(bHolidayRows);
            CRecordPair<QDR_HOLIDAY_SCHED_CFG>* pHoliday = &m_motionHoliday;
            if (iPage == CStreamConfig::PAGE_MOTION)
            {
                m_pMotion->working = *pMotion;
                // Makes the block just read the baseline as well, so the page starts out
                // unmodified.
                m_pMotion->TakeFetched();
            }
            else if (iPage == CStreamConfig::PAGE_COVER)
            {
                m_tamper.working = tamper;
                m_tamper.TakeFetched();
                pHoliday = &m_tamperHoliday;
            }
            else
            {
                m_videoLoss.working = videoLoss;
                m_videoLoss.TakeFetched();
                pHoliday = &m_videoLossHoliday;
            }
            // Without holiday support the local record holds only zeros, so the page's holiday
            // pair is left as it was.
            if (bHoliday)
            {
                pHoliday->working = holiday;
                pHoliday->TakeFetched();
            }
        };
    };
    return LoggedInRead(std::move(read));
}

bool CCameraMotionPage::ReadDetectionFromDevice(int iPage)
{
    return RunFetchJob(m_shared.pWidget, DetectionFetchJob(iPage));
}

// Empty slots get no row, so row numbers and flag numbers differ; each row therefore carries its
// flag number in Qt::UserRole, where TakeAlarmOutputs finds it. The flags are indexed unchecked up
// to 95, so the array must hold at least 96 bytes.
void CCameraMotionPage::FillAlarmOutputs(CTableView* pList, const uint8_t* pFlags)
{
    pList->Clear();
    auto add = [&](const QString& strText, int iFlag)
    {
        const int iRow = pList->AppendRow();
        pList->SetItemText(iRow, 0, strText);
        pList->SetItemData(iRow, 0, iFlag, Qt::UserRole);
        pList->SetItemCheckState(iRow, 0, pFlags[iFlag] != 0);
    };
    // A size of 0 marks an output the device does not have. Labels count from 1 while flags count
    // from 0: flag 0 is shown as "A->1".
    for (int i = 0; i < OWN_OUTPUTS; ++i)
        if (m_shared.pAlarmOutCfg->outputs[i].size != 0)
            add(QStringLiteral("A->%1").arg(i + 1), i);
    const auto* pIPPara = Vexmira::AsBlock<const Vexmira::tagIPChannelCfgV40>(*m_shared.pIPParaCfg);
    for (int j = 0; j < IP_OUTPUTS; ++j)
    {
        const QDR_IPALARMOUT_ENTRY& entry = m_shared.pIPAlarmOutCfg->entries[j];
        // No IP device means an unused slot; it is skipped but still takes up its flag number.
        if (entry.ipDevice == 0)
            continue;
        const Vexmira::tagIPAlarmSource source{entry.ipDevice, entry.output};
        const std::string strLabel = Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType())
                                         ? Vexmira::FormatIPAlarmOutLabelDirect(nullptr, &source)
                                         : Vexmira::FormatIPAlarmOutLabelV40(pIPPara, &source);
        // The slot number decides the flag, not the row: entry 5 gets flag 37 even if it is the
        // first row in the list.
        add(QString::fromStdString(strLabel), OWN_OUTPUTS + j);
    }
}

// The reverse of FillAlarmOutputs. All flags are cleared first, so an output that has no row is
// sent as 0.
void CCameraMotionPage::TakeAlarmOutputs(const CTableView* pList, uint8_t* pFlags) const
{
    // Every row writes the flag it stands for, on all three pages.
    std::memset(pFlags, 0, OUTPUT_FLAGS);
    for (int iRow = 0; iRow < pList->RowCount(); ++iRow)
    {
        const int iFlag = pList->model()->index(iRow, 0).data(Qt::UserRole).toInt();
        if (iFlag >= 0 && iFlag < static_cast<int>(OUTPUT_FLAGS))
            pFlags[iFlag] = AlarmActionLists::IsChecked(pList, iRow) ? 1 : 0;
    }
}

// Fills the controls from the working record, not from the device, so it serves after a fetch and
// after RestoreDetection alike. The order matters: the on box first, then the states that depend
// on it, then the link boxes, then the lists.
void CCameraMotionPage::ShowDetection(int iPage)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const Detection page = VX_DETECTION(static_cast<CStreamConfig::Page>(iPage));
    std::span<uint8_t> block = page.block.Working();
    {
        // The signal is held back and DetectionCheckChanged called directly below, so it runs
        // exactly once, even when the box already had the right state and Qt would send nothing.
        const QSignalBlocker blocker(page.pOn);
        page.pOn->setChecked(DetectionOn(iPage));
    }
    DetectionCheckChanged(iPage);
    const int iItem = iPage == CStreamConfig::PAGE_MOTION ? 4 : (iPage == CStreamConfig::PAGE_COVER ? 5 : 6);
    // With no camera selected the schedule box keeps its old caption.
    if (!m_shared.hStream.IsEmpty())
        CCameraSchedulePage::ShowScheduleCaption(
            page.pSchedule,
            m_schedule.ArmTemplateName(page.iKind, iItem, block.data() + page.nArm, page.holiday.pWorking));
    const uint32_t nLink = DetectionLink(iPage);
    const std::pair<QCheckBox*, int> boxes[] = {{page.pAudio, BIT_AUDIO},
                                                {page.pEmail, BIT_EMAIL},
                                                {page.pUpcenter, BIT_UPCENTER},
                                                {page.pMonitor, BIT_MONITOR},
                                                {page.pAlarmOut, BIT_ALARMOUT}};
    for (const auto& [pBox, iBit] : boxes)
    {
        const QSignalBlocker blocker(pBox);
        // Picks out one bit: a link word of 10 is binary 1010, so Audio (bit 1) and Alarm Out (bit
        // 3) are checked and the others are not.
        pBox->setChecked((nLink >> iBit) & 1U);
    }
    // Where the box is hidden, ReadMotion and ReadCover leave its bit out of the link word, while
    // ReadVideoLoss still reads it.
    page.pMonitor->setVisible(!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()));
    if (iPage == CStreamConfig::PAGE_MOTION)
    {
        QCheckBox* pFtp = ui.m_pPicToFtpMotionCheck;
        const auto& software = m_shared.pBasicAbility->SoftwareCapability;
        // The device's own capability answer decides when there is a valid one; otherwise the
        // device type does.
        if (m_shared.pBasicAbility->valid && software.valid)
            pFtp->setVisible(software.UploadFTP);
        else
            pFtp->setVisible(DetectionTypes().IsAlarmLinkageType(m_shared.DeviceType()));
        // Set even when the box is hidden: for alarm linkage types ReadMotion reads it regardless
        // of visibility, so the device's bit must be in it.
        pFtp->setChecked((nLink >> BIT_FTP) & 1U);
    }
    // Worked out again because DetectionCheckChanged ran before the Alarm Out box had its new
    // state, and the blocked signal kept SetAlarmOutState from running.
    page.pOutputs->setEnabled(page.pOn->isChecked() && page.pAlarmOut->isChecked());
    FillAlarmOutputs(page.pOutputs, block.data() + page.nOutputs);
    if (iPage != CStreamConfig::PAGE_MOTION)
        return;
    CTableView* pRecord = ui.m_ptableWidget_Motion_Record;
    pRecord->Clear();
    auto add = [&](const QString& strText, int iFlag)
    {
        const int iRow = pRecord->AppendRow();
        pRecord->SetItemText(iRow, 0, strText);
        pRecord->SetItemData(iRow, 0, iFlag, Qt::UserRole);
        if (iFlag >= RECORD_FLAGS)
        {
            // The block has flags for channels 1 to 64 only: such a camera cannot be chosen.
            pRecord->SetItemCheckState(iRow, 0, false);
            // Leaving out the enabled and user-checkable flags greys the row and stops clicks from
            // checking it.
            pRecord->SetItemFlags(iRow, 0, Qt::ItemIsSelectable);
            return;
        }
        pRecord->SetItemCheckState(iRow, 0, m_pMotion->working.recordChannel[iFlag] != 0);
    };
    const int iAnalog = m_shared.pDeviceCfg->common.analogChannels;
    for (int i = 0; i < iAnalog; ++i)
        add(CStreamConfig::tr("Camera") + QString::asprintf("%02d", i + 1), i);
    // The first IP channel counts from 1 and the flags from 0. With a first IP channel of 33, slot
    // k = 2 is shown as "IP Camera03" and uses flag 33 - 1 + 2 = 34.
    const int iFirstIP = static_cast<int>(m_shared.pIPParaCfg->firstIpChannel);
    for (int k = 0; k < IP_OUTPUTS; ++k)
        if (m_shared.pIPParaCfg->streams[k].ipDevice != 0)
            add(CStreamConfig::tr("IP Camera") + QString::asprintf("%02d", k + 1), iFirstIP - 1 + k);
}

// Copies the controls into the working record. Other pages use the slider and preview too, so
// sensitivity and area are taken only while motion is the current page; otherwise the record keeps
// its values.
void CCameraMotionPage::ReadMotion()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_MOTION_CFG& motion = m_pMotion->working;
    motion.enable = ui.m_pcheckBox_Motion->isChecked() ? 1 : 0;
    const int iSensitivity = ui.m_pSlider_Sensitivity->value();
    // The slider's -1 is stored as 255 in the one-byte field; other values go in as they are.
    if (m_iCurrentPage == CStreamConfig::PAGE_MOTION)
        motion.sensitivity = static_cast<uint8_t>(iSensitivity == -1 ? 255 : iSensitivity);
    // Without a ready preview there is no grid to read, and the area in the record stays as it is
    // instead of being overwritten.
    if (m_iCurrentPage == CStreamConfig::PAGE_MOTION && m_shared.pPreviewWnd != nullptr &&
        m_shared.pPreviewWnd->IsReady())
    {
        // Has to come before the loop, which reads the grid this call brings up to date from the
        // drawn areas.
        m_shared.pPreviewWnd->GridFromAreas();
        for (int r = 0; r < m_shared.pPreviewWnd->GridRows(); ++r)
            for (int c = 0; c < CStreamPreviewWnd::GRID_USED_COLS; ++c)
                motion.area[r][c] = m_shared.pPreviewWnd->GridCell(r, c);
    }
    uint32_t nLink = LinkBits({{ui.m_pcheckBox_Motion_Audio, BIT_AUDIO},
                               {ui.m_pcheckBox_Motion_Upcenter, BIT_UPCENTER},
                               {ui.m_pcheckBox_Motion_Alarmout, BIT_ALARMOUT},
                               {ui.m_pcheckBox_Motion_Email, BIT_EMAIL}});
    if (!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()))
        nLink |= LinkBits({{ui.m_pcheckBox_Motion_Monitor, BIT_MONITOR}});
    const auto& software = m_shared.pBasicAbility->SoftwareCapability;
    // The FTP bit is taken only where the device type or its capability answer allows it;
    // elsewhere it stays 0 whatever the box says.
    if (DetectionTypes().IsAlarmLinkageType(m_shared.DeviceType()) ||
        (m_shared.pBasicAbility->valid && software.valid && software.UploadFTP))
        nLink |= LinkBits({{ui.m_pPicToFtpMotionCheck, BIT_FTP}});
    motion.link = nLink;
    TakeAlarmOutputs(ui.m_ptableWidget_Motion_Alarmout, motion.alarmOut);
    CTableView* pRecord = ui.m_ptableWidget_Motion_Record;
    // Cleared first so that a channel without a row, such as a removed IP camera, is not left
    // recording.
    std::memset(motion.recordChannel, 0, sizeof(motion.recordChannel));
    for (int iRow = 0; iRow < pRecord->RowCount(); ++iRow)
    {
        const int iFlag = pRecord->model()->index(iRow, 0).data(Qt::UserRole).toInt();
        // Drops the rows that ShowDetection lists for channels beyond the flags, which would
        // otherwise write past the array.
        if (iFlag >= 0 && iFlag < RECORD_FLAGS)
            motion.recordChannel[iFlag] = AlarmActionLists::IsChecked(pRecord, iRow) ? 1 : 0;
    }
}

// Reads the tampering controls. The block has no separate switch here: enable holds the
// sensitivity, and 0 means off.
void CCameraMotionPage::ReadCover()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_TAMPER_CFG& tamper = m_tamper.working;
    // On the cover page the slider gives the value, say 3. On another page the slider belongs to
    // something else, so the record's value is kept, but at least 1: a stored 3 stays 3, and a
    // stored 0 becomes 1 so the checked box still means on.
    const int iOn = ui.m_pcheckBox_Cover->isChecked()
                        ? (m_iCurrentPage == CStreamConfig::PAGE_COVER
                               ? ui.m_pSlider_Sensitivity->value()
                               : std::max<int>(1, static_cast<int>(tamper.enable)))
                        : 0;
    // The lower limit of 0 keeps a negative slider value from turning into a huge unsigned number.
    tamper.enable = static_cast<uint32_t>(std::max(iOn, 0));
    if (m_iCurrentPage == CStreamConfig::PAGE_COVER && m_shared.pPreviewWnd != nullptr &&
        m_shared.pPreviewWnd->IsReady())
    {
        CStreamConfig::PreviewAreaToDevice(tamper.area, m_shared.pPreviewWnd->Area(0));
        qCDebug(lcDetection).noquote()
            << "==tib== CCameraMotionPage::ReadCover tampering area :" << TamperAreaText(tamper.area);
    }
    uint32_t nLink = LinkBits({{ui.m_pcheckBox_Cover_Audio, BIT_AUDIO},
                               {ui.m_pcheckBox_Cover_Upcenter, BIT_UPCENTER},
                               {ui.m_pcheckBox_Cover_Alarmout, BIT_ALARMOUT},
                               {ui.m_pcheckBox_Cover_Email, BIT_EMAIL}});
    if (!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()))
        nLink |= LinkBits({{ui.m_pcheckBox_Cover_Monitor, BIT_MONITOR}});
    tamper.link = nLink;
    TakeAlarmOutputs(ui.m_ptableWidget_Cover_Alarmout, tamper.alarmOut);
}

// Video loss has no slider or preview area, so unlike the other two it reads the same whichever
// page is current.
void CCameraMotionPage::ReadVideoLoss()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_VIDEOLOSS_CFG& videoLoss = m_videoLoss.working;
    videoLoss.enable = ui.m_pcheckBox_VideoLoss->isChecked() ? 1 : 0;
    // The camera recorder's hidden Monitor box still carries the device's bit.
    videoLoss.link = LinkBits({{ui.m_pcheckBox_VideoLoss_Monitor, BIT_MONITOR},
                               {ui.m_pcheckBox_VideoLoss_Audio, BIT_AUDIO},
                               {ui.m_pcheckBox_VideoLoss_Upcenter, BIT_UPCENTER},
                               {ui.m_pcheckBox_VideoLoss_Alarmout, BIT_ALARMOUT},
                               {ui.m_pcheckBox_VideoLoss_Email, BIT_EMAIL}});
    TakeAlarmOutputs(ui.m_ptableWidget_VideoLoss_Alarmout, videoLoss.alarmOut);
}

// Reads the controls, sends copies of the records and moves the fetched baseline only for the
// parts the device accepted. What was refused still differs from the baseline and so still counts
// as modified.
void CCameraMotionPage::SaveDetection(int iPage)
{
    // The writes log the device in when it is not.
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        CameraConfigShared::LoginOf(m_shared.hStream).IsEmpty())
        return;
    const Detection page = VX_DETECTION(static_cast<CStreamConfig::Page>(iPage));
    std::shared_ptr<const QDR_MOTION_CFG> pMotion;
    if (iPage == CStreamConfig::PAGE_MOTION)
    {
        ReadMotion();
        // A copy that the write shares through a pointer: it does not depend on the live record,
        // and passing the function around does not copy the large block.
        pMotion = std::make_shared<const QDR_MOTION_CFG>(m_pMotion->working);
    }
    else if (iPage == CStreamConfig::PAGE_COVER)
        ReadCover();
    else
        ReadVideoLoss();
    const bool bHoliday = DetectionTypes().IsHolidayScheduleType(m_shared.DeviceType());
    QDR_HOLIDAY_SCHED_CFG holiday{};
    std::memcpy(&holiday, page.holiday.pWorking, sizeof(holiday));
    // The size is set on the copy to be sent, not on the working record, which takes it over only
    // after a successful write.
    holiday.size = sizeof(holiday);
    // The block's answer, then the holiday schedule's (written only after the block) as it was sent.
    struct Written
    {
        int iResult = -1;
        int iHolidayResult = 0;
        QDR_HOLIDAY_SCHED_CFG holiday{};
    };
    const std::optional<Written> written = LoggedInWriteJob(
        [iPage, iChannel = m_shared.iChannelNo, pMotion, tamper = m_tamper.working,
         videoLoss = m_videoLoss.working, bHoliday, holiday, nHolidaySet = page.nHolidaySet](int32_t iUserID)
        {
            Vexmira::CChannelConfigApp channels;
            // The holiday result starts at 0, the success value, so a device without holiday
            // schedules does not report a failure for a write that was not made.
            Written result{-1, 0, holiday};
            if (iPage == CStreamConfig::PAGE_MOTION)
                result.iResult = channels.SetMotionCfg(iUserID, iChannel, AsServiceBlock(*pMotion));
            else if (iPage == CStreamConfig::PAGE_COVER)
                result.iResult = channels.SetTamperCfg(iUserID, iChannel, AsServiceBlock(tamper));
            else
                result.iResult = channels.SetVideoLossCfg(iUserID, iChannel, AsServiceBlock(videoLoss));
            if (result.iResult == 0 && bHoliday)
                result.iHolidayResult = channels.SetChannelHolidayCfg(iUserID, iChannel, nHolidaySet,
                                                                      AsServiceBlock(result.holiday));
            return result;
        });
    // No result means the write did not take place, so the baseline stays and nothing is logged.
    if (!written)
        return;
    const QString strText = CStreamConfig::tr(page.pszText);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (written->iResult != 0)
    {
        pNotices->ShowInformation(strText + QLatin1Char(' ') + CStreamConfig::tr("Save failed!"),
                                  m_shared.pWidget);
        return;
    }
    // Done before the holiday result is looked at, because the device already has the block. If
    // the holiday write then fails, only that schedule is left as modified.
    page.block.TakeFetched();
    if (bHoliday)
    {
        if (written->iHolidayResult != 0)
        {
            pNotices->ShowInformation(strText + QLatin1Char(' ') + CStreamConfig::tr("Save failed!"),
                                      m_shared.pWidget);
            return;
        }
        // The working schedule takes the bytes as sent, size field included, so both halves match
        // what the device was given.
        std::memcpy(page.holiday.pWorking, &written->holiday, sizeof(written->holiday));
        page.holiday.TakeFetched();
    }
    // Reached only when every write that was made succeeded, so failed or partly failed saves
    // leave no entry in the operation log.
    CStreamConfig::AddOperationLog(m_shared.hStream, page.iLogCode, strText);
    pNotices->ShowInformationAtScreenRightBottom(CStreamConfig::tr("Save successful."), m_shared.pWidget,
                                                 false);
}

// Enables or greys the controls to follow the on box, and gives a newly switched-on detection a
// default schedule. Runs on a click and from ShowDetection.
void CCameraMotionPage::DetectionCheckChanged(int iPage)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const Detection page = VX_DETECTION(static_cast<CStreamConfig::Page>(iPage));
    const bool bOn = page.pOn->isChecked();
    QList<QWidget*> lstLinks = {page.pAudio, page.pEmail, page.pMonitor, page.pAlarmOut};
    if (iPage == CStreamConfig::PAGE_MOTION)
        lstLinks << ui.m_pPicToFtpMotionCheck;
    QList<QWidget*> lstRest = {page.pScheduleLabel, page.pActionsLabel, page.pSchedule, page.pUpcenter};
    if (iPage == CStreamConfig::PAGE_MOTION)
        lstRest << ui.label_75 << ui.m_ptableWidget_Motion_Record;
    // Handled before the camera is looked at, so switching off greys the controls even with no
    // camera selected.
    if (!bOn)
    {
        for (QWidget* pWidget : lstLinks + lstRest)
            pWidget->setEnabled(false);
        page.pOutputs->setEnabled(false);
        emit DrawToolsChanged();
        return;
    }
    if (m_shared.hStream.IsEmpty())
        return;
    // Handles throw when what they refer to is gone, which can happen while the page is open.
    try
    {
        const Vexmira::CHandle<Vexmira::CChannel>& hChannel = m_shared.hStream->GetChannel();
        if (hChannel.IsEmpty() ||
            Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel).IsEmpty())
            return;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera's channel or device went: the states stay.
        return;
    }
    const bool bLimited = DetectionTypes().IsLimitedCameraType(m_shared.DeviceType());
    // On limited camera types the linked actions stay greyed, while the schedule, Upcenter and,
    // for motion, the recording list can still be used.
    for (QWidget* pWidget : lstLinks)
        pWidget->setEnabled(!bLimited);
    for (QWidget* pWidget : lstRest)
        pWidget->setEnabled(true);
    page.pOutputs->setEnabled(page.pAlarmOut->isChecked());
    const std::span<uint8_t> block = page.block.Working();
    // The box is on but the record still says off, so the user has just checked it. While loading,
    // ShowDetection sets the box from the same record, so the two agree and a schedule from the
    // device is not replaced.
    if (!block.empty() && !DetectionOn(iPage))
    {
        // Detection switched on for a camera whose device had it off: armed all day, every day.
        const auto pEditor = m_schedule.ScheduleEditor(page.iKind | ScheduleWidget::SCHEDULE_EDITABLE,
                                                       m_schedule.HolidayRowGranted(), false);
        CCameraSchedulePage::ShowScheduleCaption(page.pSchedule, pEditor->GetTemplateName(0));
        std::memset(block.data() + page.nArm, 0, ARM_BYTES);
        // Views the arm bytes as days of eight periods each. They were just zeroed, so setting the
        // stop hour of period 0 gives 0:00 to 24:00 for each of the seven days, and periods 1 to 7
        // stay empty.
        auto* pWeek = reinterpret_cast<QDR_SCHED_TIME(*)[8]>(block.data() + page.nArm);
        for (size_t d = 0; d < 7; ++d)
            pWeek[d][0].stopHour = 24;
    }
    emit DrawToolsChanged();
}

// Brings the working record up to date for DetectionModified. SaveDetection makes the same choice
// itself because it also has to copy the motion block.
void CCameraMotionPage::ReadDetection(int iPage)
{
    if (iPage == CStreamConfig::PAGE_MOTION)
        ReadMotion();
    else if (iPage == CStreamConfig::PAGE_COVER)
        ReadCover();
    else
        ReadVideoLoss();
}

// Looks at the Alarm Out box alone. That is enough for a click, as the box is greyed while
// detection is off.
void CCameraMotionPage::SetAlarmOutState(int iPage)
{
    const Detection page = VX_DETECTION(static_cast<CStreamConfig::Page>(iPage));
    page.pOutputs->setEnabled(page.pAlarmOut->isChecked());
}

#include "moc_CCameraMotionPage.cpp"
