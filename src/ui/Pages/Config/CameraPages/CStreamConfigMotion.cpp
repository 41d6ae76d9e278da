// The detection pages (motion, tampering, video loss): on or off, the arm schedule, the linked actions,
// the alarm outputs to trigger and, for motion, the cameras to record; and the drawing tools under the
// preview that motion, tampering and the Display page share.
#include "CStreamConfig.h"

#include "CCameraDisplayPage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CStreamPreviewWnd.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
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

namespace
{

Q_LOGGING_CATEGORY(lcCamCfg, "vx.camcfg")

constexpr int OWN_OUTPUTS = 32;
constexpr int IP_OUTPUTS = 64;
constexpr int RECORD_FLAGS = static_cast<int>(sizeof(QDR_MOTION_CFG::recordChannel));
constexpr size_t OUTPUT_FLAGS = sizeof(QDR_MOTION_CFG::alarmOut);
constexpr size_t ARM_BYTES = sizeof(QDR_MOTION_CFG::arm);
static_assert(sizeof(QDR_TAMPER_CFG::arm) == ARM_BYTES && sizeof(QDR_VIDEOLOSS_CFG::arm) == ARM_BYTES);
static_assert(sizeof(QDR_TAMPER_CFG::alarmOut) == OUTPUT_FLAGS &&
              sizeof(QDR_VIDEOLOSS_CFG::alarmOut) == OUTPUT_FLAGS);

enum LinkBit
{
    BIT_MONITOR = 0,
    BIT_AUDIO = 1,
    BIT_UPCENTER = 2,
    BIT_ALARMOUT = 3,
    BIT_EMAIL = 4,
    BIT_FTP = 9,
};

Vexmira::CDeviceTypeSet& Types()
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
    CRecordView block;
    CRecordView holiday;
    size_t nOutputs; // where the block keeps its alarm-output flags and its arm schedule
    size_t nArm;
    int iKind;
    uint32_t nHolidaySet;
    Vexmira::OperationLogCode iLogCode;
    const char* pszText;
};

// A device area (x, y, width, height) as the preview draws it.
QRect PreviewArea(const QDR_AREA& area)
{
    const int x = area.x;
    const int y = area.y;
    QRect rc;
    rc.setCoords(x / 2, y / 2, (x + area.width) / 2, (y + area.height) / 2);
    return rc;
}

// The preview's area back into the device's four values; an area the user left where the device's
// values put it keeps them, odd ones too.
void StoreArea(QDR_AREA& area, const QRect& rc)
{
    if (PreviewArea(area) == rc)
        return;
    area.x = static_cast<uint16_t>(rc.left() * 2);
    area.y = static_cast<uint16_t>(rc.top() * 2);
    area.width = static_cast<uint16_t>((rc.right() - rc.left()) * 2);
    area.height = static_cast<uint16_t>((rc.bottom() - rc.top()) * 2);
}

QString AreaText(const QDR_AREA& area)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(area.x).arg(area.y).arg(area.width).arg(area.height);
}

} // namespace

QRect CStreamConfig::DeviceAreaToPreview(const QDR_AREA& area)
{
    return PreviewArea(area);
}

void CStreamConfig::PreviewAreaToDevice(QDR_AREA& area, const QRect& rc)
{
    StoreArea(area, rc);
}

bool CStreamConfig::DetectionOn(int iPage) const
{
    if (iPage == PAGE_MOTION)
        return m_pMotion->working.enable != 0;
    if (iPage == PAGE_COVER)
        return m_tamper.working.enable != 0;
    return m_videoLoss.working.enable != 0;
}

uint32_t CStreamConfig::DetectionLink(int iPage) const
{
    if (iPage == PAGE_MOTION)
        return m_pMotion->working.link;
    if (iPage == PAGE_COVER)
        return m_tamper.working.link;
    return m_videoLoss.working.link;
}

void CStreamConfig::SetupDetectionPages()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    m_pMotion = std::make_unique<CRecordPair<QDR_MOTION_CFG>>();
    ui.m_plabel_Sensitivity->setTextFormat(Qt::PlainText);
    for (CTableView* pTable : {ui.m_ptableWidget_Motion_Alarmout, ui.m_ptableWidget_Motion_Record,
                               ui.m_ptableWidget_Cover_Alarmout, ui.m_ptableWidget_VideoLoss_Alarmout})
        pTable->SetColumnCount(1);
    connect(ui.m_pbtnMotionSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveMotion);
    connect(ui.m_pbtnCoverSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveCover);
    connect(ui.m_pbtnVideoLossSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveVideoLoss);
    connect(ui.m_pcheckBox_Motion, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnMontionCheckStateChanged);
    connect(ui.m_pcheckBox_Cover, &QCheckBox::stateChanged, this, &CStreamConfig::OnCoverCheckStateChanged);
    connect(ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnVideoLossCheckStateChanged);
    connect(ui.m_pcheckBox_Motion_Alarmout, &QCheckBox::stateChanged, this,
            &CStreamConfig::SetMotionAlarmOutState);
    connect(ui.m_pcheckBox_Cover_Alarmout, &QCheckBox::stateChanged, this,
            &CStreamConfig::SetTamperingAlarmOutState);
    connect(ui.m_pcheckBox_VideoLoss_Alarmout, &QCheckBox::stateChanged, this,
            &CStreamConfig::SetVideolossAlarmOutState);
    connect(ui.m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnTamperingCheckStateChanged);
    connect(ui.m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CStreamConfig::OnSliderSensitivityValueChanged);
    connect(ui.m_pbtnWhole, &QToolButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(ui.m_pbtnDelete, &QToolButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(ui.m_pbtnDeleteAll, &QToolButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
}

namespace
{

Detection DetectionOf(CStreamConfig::Page iPage, Ui::CStreamConfigClass& ui, CRecordView motion,
                      CRecordView motionHoliday, CRecordView tamper, CRecordView tamperHoliday,
                      CRecordView videoLoss, CRecordView videoLossHoliday)
{
    switch (iPage)
    {
    case CStreamConfig::PAGE_MOTION:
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

#define VX_DETECTION(page)                                                                                   \
    DetectionOf(page, *m_pUi, CRecordView::Of(*m_pMotion), CRecordView::Of(m_motionHoliday),                 \
                CRecordView::Of(m_tamper), CRecordView::Of(m_tamperHoliday), CRecordView::Of(m_videoLoss),   \
                CRecordView::Of(m_videoLossHoliday))

void CStreamConfig::GetStreamConfig_Motion()
{
    if (m_shared.GetDeviceUserID(m_shared.hStream) < 0)
        return;
    Vexmira::CChannelConfigApp channels;
    channels.GetMotionCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_pMotion->working));
    m_pMotion->TakeFetched();
    if (Types().IsHolidayScheduleType(m_shared.DeviceType()))
    {
        channels.GetChannelHolidayCfg(m_shared.iUserID, m_shared.iChannelNo, QDR_GET_MOTION_HOLIDAY_CFG,
                                      AsServiceBlock(m_motionHoliday.working));
        m_motionHoliday.TakeFetched();
    }
}

void CStreamConfig::GetStreamConfig_Cover()
{
    if (m_shared.GetDeviceUserID(m_shared.hStream) < 0)
        return;
    Vexmira::CChannelConfigApp channels;
    channels.GetTamperCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_tamper.working));
    m_tamper.TakeFetched();
    if (Types().IsHolidayScheduleType(m_shared.DeviceType()))
    {
        channels.GetChannelHolidayCfg(m_shared.iUserID, m_shared.iChannelNo, QDR_GET_TAMPER_HOLIDAY_CFG,
                                      AsServiceBlock(m_tamperHoliday.working));
        m_tamperHoliday.TakeFetched();
    }
}

void CStreamConfig::GetStreamConfig_VideoLoss()
{
    if (m_shared.GetDeviceUserID(m_shared.hStream) < 0)
        return;
    Vexmira::CChannelConfigApp channels;
    channels.GetVideoLossCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_videoLoss.working));
    m_videoLoss.TakeFetched();
    if (Types().IsHolidayScheduleType(m_shared.DeviceType()))
    {
        channels.GetChannelHolidayCfg(m_shared.iUserID, m_shared.iChannelNo, QDR_GET_VIDEOLOSS_HOLIDAY_CFG,
                                      AsServiceBlock(m_videoLossHoliday.working));
        m_videoLossHoliday.TakeFetched();
    }
}

void CStreamConfig::ShowStreamInfo_Motion()
{
    ShowDetection(PAGE_MOTION);
}

void CStreamConfig::ShowStreamInfo_Cover()
{
    ShowDetection(PAGE_COVER);
}

void CStreamConfig::ShowStreamInfo_VideoLoss()
{
    ShowDetection(PAGE_VIDEOLOSS);
}

void CStreamConfig::FillAlarmOutputs(CTableView* pList, const uint8_t* pFlags)
{
    pList->Clear();
    auto add = [&](const QString& strText, int iFlag)
    {
        const int iRow = pList->AppendRow();
        pList->SetItemText(iRow, 0, strText);
        pList->SetItemData(iRow, 0, iFlag, Qt::UserRole);
        pList->SetItemCheckState(iRow, 0, pFlags[iFlag] != 0);
    };
    for (int i = 0; i < OWN_OUTPUTS; ++i)
        if (m_shared.pAlarmOutCfg->outputs[i].size != 0)
            add(QStringLiteral("A->%1").arg(i + 1), i);
    const auto* pIPPara = Vexmira::AsBlock<const Vexmira::tagIPChannelCfgV40>(*m_shared.pIPParaCfg);
    for (int j = 0; j < IP_OUTPUTS; ++j)
    {
        const QDR_IPALARMOUT_ENTRY& entry = m_shared.pIPAlarmOutCfg->entries[j];
        if (entry.ipDevice == 0)
            continue;
        const Vexmira::tagIPAlarmSource source{entry.ipDevice, entry.output};
        const std::string strLabel = Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType())
                                         ? Vexmira::FormatIPAlarmOutLabelDirect(nullptr, &source)
                                         : Vexmira::FormatIPAlarmOutLabelV40(pIPPara, &source);
        add(QString::fromStdString(strLabel), OWN_OUTPUTS + j);
    }
}

void CStreamConfig::TakeAlarmOutputs(const CTableView* pList, uint8_t* pFlags) const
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

void CStreamConfig::ShowDetection(int iPage)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const Detection page = VX_DETECTION(static_cast<Page>(iPage));
    std::span<uint8_t> block = page.block.Working();
    {
        const QSignalBlocker blocker(page.pOn);
        page.pOn->setChecked(DetectionOn(iPage));
    }
    DetectionCheckChanged(iPage);
    const int iItem = iPage == PAGE_MOTION ? 4 : (iPage == PAGE_COVER ? 5 : 6);
    if (!m_shared.hStream.IsEmpty())
        ShowScheduleCaption(page.pSchedule, ArmTemplateName(page.iKind, iItem, block.data() + page.nArm,
                                                            page.holiday.pWorking));
    const uint32_t nLink = DetectionLink(iPage);
    const std::pair<QCheckBox*, int> boxes[] = {{page.pAudio, BIT_AUDIO},
                                                {page.pEmail, BIT_EMAIL},
                                                {page.pUpcenter, BIT_UPCENTER},
                                                {page.pMonitor, BIT_MONITOR},
                                                {page.pAlarmOut, BIT_ALARMOUT}};
    for (const auto& [pBox, iBit] : boxes)
    {
        const QSignalBlocker blocker(pBox);
        pBox->setChecked((nLink >> iBit) & 1U);
    }
    page.pMonitor->setVisible(!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()));
    if (iPage == PAGE_MOTION)
    {
        QCheckBox* pFtp = ui.m_pPicToFtpMotionCheck;
        const auto& software = m_shared.pBasicAbility->SoftwareCapability;
        if (m_shared.pBasicAbility->valid && software.valid)
            pFtp->setVisible(software.UploadFTP);
        else
            pFtp->setVisible(Types().IsAlarmLinkageType(m_shared.DeviceType()));
        pFtp->setChecked((nLink >> BIT_FTP) & 1U);
    }
    page.pOutputs->setEnabled(page.pOn->isChecked() && page.pAlarmOut->isChecked());
    FillAlarmOutputs(page.pOutputs, block.data() + page.nOutputs);
    if (iPage != PAGE_MOTION)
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
            pRecord->SetItemFlags(iRow, 0, Qt::ItemIsSelectable);
            return;
        }
        pRecord->SetItemCheckState(iRow, 0, m_pMotion->working.recordChannel[iFlag] != 0);
    };
    const int iAnalog = m_shared.pDeviceCfg->common.analogChannels;
    for (int i = 0; i < iAnalog; ++i)
        add(tr("Camera") + QString::asprintf("%02d", i + 1), i);
    const int iFirstIP = static_cast<int>(m_shared.pIPParaCfg->firstIpChannel);
    for (int k = 0; k < IP_OUTPUTS; ++k)
        if (m_shared.pIPParaCfg->streams[k].ipDevice != 0)
            add(tr("IP Camera") + QString::asprintf("%02d", k + 1), iFirstIP - 1 + k);
}

bool CStreamConfig::SavePageMotion()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_MOTION_CFG& motion = m_pMotion->working;
    motion.enable = ui.m_pcheckBox_Motion->isChecked() ? 1 : 0;
    const int iSensitivity = ui.m_pSlider_Sensitivity->value();
    if (m_iCurrentPage == PAGE_MOTION)
        motion.sensitivity = static_cast<uint8_t>(iSensitivity == -1 ? 255 : iSensitivity);
    if (m_iCurrentPage == PAGE_MOTION && m_shared.pPreviewWnd != nullptr && m_shared.pPreviewWnd->IsReady())
    {
        m_shared.pPreviewWnd->GridFromAreas();
        for (int r = 0; r < m_shared.pPreviewWnd->GridRows(); ++r)
            for (int c = 0; c < CStreamPreviewWnd::GRID_USED_COLS; ++c)
                motion.area[r][c] = m_shared.pPreviewWnd->GridCell(r, c);
    }
    uint32_t nLink = 0;
    const bool bCameraRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType());
    auto bit = [&](QCheckBox* pBox, int iBit)
    {
        if (pBox->isChecked())
            nLink |= 1U << iBit;
    };
    if (!bCameraRecorder)
        bit(ui.m_pcheckBox_Motion_Monitor, BIT_MONITOR);
    bit(ui.m_pcheckBox_Motion_Audio, BIT_AUDIO);
    bit(ui.m_pcheckBox_Motion_Upcenter, BIT_UPCENTER);
    bit(ui.m_pcheckBox_Motion_Alarmout, BIT_ALARMOUT);
    bit(ui.m_pcheckBox_Motion_Email, BIT_EMAIL);
    const auto& software = m_shared.pBasicAbility->SoftwareCapability;
    if (Types().IsAlarmLinkageType(m_shared.DeviceType()) ||
        (m_shared.pBasicAbility->valid && software.valid && software.UploadFTP))
        bit(ui.m_pPicToFtpMotionCheck, BIT_FTP);
    motion.link = nLink;
    TakeAlarmOutputs(ui.m_ptableWidget_Motion_Alarmout, motion.alarmOut);
    CTableView* pRecord = ui.m_ptableWidget_Motion_Record;
    std::memset(motion.recordChannel, 0, sizeof(motion.recordChannel));
    for (int iRow = 0; iRow < pRecord->RowCount(); ++iRow)
    {
        const int iFlag = pRecord->model()->index(iRow, 0).data(Qt::UserRole).toInt();
        if (iFlag >= 0 && iFlag < RECORD_FLAGS)
            motion.recordChannel[iFlag] = AlarmActionLists::IsChecked(pRecord, iRow) ? 1 : 0;
    }
    return true;
}

bool CStreamConfig::SavePageCover()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_TAMPER_CFG& tamper = m_tamper.working;
    const int iOn = ui.m_pcheckBox_Cover->isChecked()
                        ? (m_iCurrentPage == PAGE_COVER ? ui.m_pSlider_Sensitivity->value()
                                                        : std::max<int>(1, static_cast<int>(tamper.enable)))
                        : 0;
    tamper.enable = static_cast<uint32_t>(std::max(iOn, 0));
    if (m_iCurrentPage == PAGE_COVER && m_shared.pPreviewWnd != nullptr && m_shared.pPreviewWnd->IsReady())
    {
        StoreArea(tamper.area, m_shared.pPreviewWnd->Area(0));
        qCDebug(lcCamCfg).noquote() << "==tib== CStreamConfig::SavePageCover tampering area :"
                                    << AreaText(tamper.area);
    }
    uint32_t nLink = 0;
    auto bit = [&](QCheckBox* pBox, int iBit)
    {
        if (pBox->isChecked())
            nLink |= 1U << iBit;
    };
    if (!Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType()))
        bit(ui.m_pcheckBox_Cover_Monitor, BIT_MONITOR);
    bit(ui.m_pcheckBox_Cover_Audio, BIT_AUDIO);
    bit(ui.m_pcheckBox_Cover_Upcenter, BIT_UPCENTER);
    bit(ui.m_pcheckBox_Cover_Alarmout, BIT_ALARMOUT);
    bit(ui.m_pcheckBox_Cover_Email, BIT_EMAIL);
    tamper.link = nLink;
    TakeAlarmOutputs(ui.m_ptableWidget_Cover_Alarmout, tamper.alarmOut);
    return true;
}

bool CStreamConfig::SavePageVideoLoss()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_VIDEOLOSS_CFG& videoLoss = m_videoLoss.working;
    videoLoss.enable = ui.m_pcheckBox_VideoLoss->isChecked() ? 1 : 0;
    uint32_t nLink = 0;
    auto bit = [&](QCheckBox* pBox, int iBit)
    {
        if (pBox->isChecked())
            nLink |= 1U << iBit;
    };
    // The camera recorder's hidden Monitor box still carries the device's bit.
    bit(ui.m_pcheckBox_VideoLoss_Monitor, BIT_MONITOR);
    bit(ui.m_pcheckBox_VideoLoss_Audio, BIT_AUDIO);
    bit(ui.m_pcheckBox_VideoLoss_Upcenter, BIT_UPCENTER);
    bit(ui.m_pcheckBox_VideoLoss_Alarmout, BIT_ALARMOUT);
    bit(ui.m_pcheckBox_VideoLoss_Email, BIT_EMAIL);
    videoLoss.link = nLink;
    TakeAlarmOutputs(ui.m_ptableWidget_VideoLoss_Alarmout, videoLoss.alarmOut);
    return true;
}

void CStreamConfig::SaveDetection(int iPage)
{
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        m_shared.GetDeviceUserID(m_shared.hStream) < 0)
        return;
    const Detection page = VX_DETECTION(static_cast<Page>(iPage));
    Vexmira::CChannelConfigApp channels;
    int iResult = -1;
    if (iPage == PAGE_MOTION)
    {
        SavePageMotion();
        iResult =
            channels.SetMotionCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_pMotion->working));
    }
    else if (iPage == PAGE_COVER)
    {
        SavePageCover();
        iResult =
            channels.SetTamperCfg(m_shared.iUserID, m_shared.iChannelNo, AsServiceBlock(m_tamper.working));
    }
    else
    {
        SavePageVideoLoss();
        iResult = channels.SetVideoLossCfg(m_shared.iUserID, m_shared.iChannelNo,
                                           AsServiceBlock(m_videoLoss.working));
    }
    const QString strText = tr(page.pszText);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (iResult != 0)
    {
        pNotices->ShowInformation(strText + QLatin1Char(' ') + tr("Save failed!"), this);
        return;
    }
    page.block.TakeFetched();
    if (Types().IsHolidayScheduleType(m_shared.DeviceType()))
    {
        QDR_HOLIDAY_SCHED_CFG holiday{};
        std::memcpy(&holiday, page.holiday.pWorking, sizeof(holiday));
        holiday.size = sizeof(holiday);
        if (channels.SetChannelHolidayCfg(m_shared.iUserID, m_shared.iChannelNo, page.nHolidaySet,
                                          AsServiceBlock(holiday)) != 0)
        {
            pNotices->ShowInformation(strText + QLatin1Char(' ') + tr("Save failed!"), this);
            return;
        }
        std::memcpy(page.holiday.pWorking, &holiday, sizeof(holiday));
        page.holiday.TakeFetched();
    }
    AddOperationLog(m_shared.hStream, page.iLogCode, strText);
    pNotices->ShowInformationAtScreenRightBottom(tr("Save successful."), this, false);
}

void CStreamConfig::OnBtnSaveMotion()
{
    SaveDetection(PAGE_MOTION);
}

void CStreamConfig::OnBtnSaveCover()
{
    SaveDetection(PAGE_COVER);
}

void CStreamConfig::OnBtnSaveVideoLoss()
{
    SaveDetection(PAGE_VIDEOLOSS);
}

void CStreamConfig::DetectionCheckChanged(int iPage)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const Detection page = VX_DETECTION(static_cast<Page>(iPage));
    const bool bOn = page.pOn->isChecked();
    QList<QWidget*> lstLinks = {page.pAudio, page.pEmail, page.pMonitor, page.pAlarmOut};
    if (iPage == PAGE_MOTION)
        lstLinks << ui.m_pPicToFtpMotionCheck;
    QList<QWidget*> lstRest = {page.pScheduleLabel, page.pActionsLabel, page.pSchedule, page.pUpcenter};
    if (iPage == PAGE_MOTION)
        lstRest << ui.label_75 << ui.m_ptableWidget_Motion_Record;
    if (!bOn)
    {
        for (QWidget* pWidget : lstLinks + lstRest)
            pWidget->setEnabled(false);
        page.pOutputs->setEnabled(false);
        UpdateDrawTools(m_iCurrentPage);
        return;
    }
    if (m_shared.hStream.IsEmpty())
        return;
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
    const bool bLimited = Types().IsLimitedCameraType(m_shared.DeviceType());
    for (QWidget* pWidget : lstLinks)
        pWidget->setEnabled(!bLimited);
    for (QWidget* pWidget : lstRest)
        pWidget->setEnabled(true);
    page.pOutputs->setEnabled(page.pAlarmOut->isChecked());
    const std::span<uint8_t> block = page.block.Working();
    if (!block.empty() && !DetectionOn(iPage))
    {
        // Detection switched on for a camera whose device had it off: armed all day, every day.
        const auto pEditor =
            ScheduleEditor(page.iKind | ScheduleWidget::SCHEDULE_EDITABLE, HolidayRowGranted(), false);
        ShowScheduleCaption(page.pSchedule, pEditor->GetTemplateName(0));
        std::memset(block.data() + page.nArm, 0, ARM_BYTES);
        auto* pWeek = reinterpret_cast<QDR_SCHED_TIME(*)[8]>(block.data() + page.nArm);
        for (size_t d = 0; d < 7; ++d)
            pWeek[d][0].stopHour = 24;
    }
    UpdateDrawTools(m_iCurrentPage);
}

void CStreamConfig::OnMontionCheckStateChanged()
{
    DetectionCheckChanged(PAGE_MOTION);
}

void CStreamConfig::OnCoverCheckStateChanged()
{
    DetectionCheckChanged(PAGE_COVER);
}

void CStreamConfig::OnVideoLossCheckStateChanged()
{
    DetectionCheckChanged(PAGE_VIDEOLOSS);
}

void CStreamConfig::SetMotionAlarmOutState()
{
    m_pUi->m_ptableWidget_Motion_Alarmout->setEnabled(m_pUi->m_pcheckBox_Motion_Alarmout->isChecked());
}

void CStreamConfig::SetTamperingAlarmOutState()
{
    m_pUi->m_ptableWidget_Cover_Alarmout->setEnabled(m_pUi->m_pcheckBox_Cover_Alarmout->isChecked());
}

void CStreamConfig::SetVideolossAlarmOutState()
{
    m_pUi->m_ptableWidget_VideoLoss_Alarmout->setEnabled(m_pUi->m_pcheckBox_VideoLoss_Alarmout->isChecked());
}

void CStreamConfig::OnTamperingCheckStateChanged()
{
    UpdateDrawTools(m_iCurrentPage);
}

void CStreamConfig::UpdateDrawTools(int iPage)
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    bool bEnabled = false;
    if (iPage == PAGE_DISPLAY)
        bEnabled = ui.m_pcheckBox_Tampering->isChecked();
    else if (iPage == PAGE_MOTION)
        bEnabled = ui.m_pcheckBox_Motion->isChecked();
    else if (iPage == PAGE_COVER)
        bEnabled = ui.m_pcheckBox_Cover->isChecked();
    const bool bOsd = GetDrawMode() == 1;
    bool bSlider = false, bWhole = false, bDelete = false, bDeleteAll = false, bMode = false;
    if (bEnabled && iPage == PAGE_DISPLAY)
    {
        bDelete = bDeleteAll = !bOsd;
        bMode = true;
    }
    else if (bEnabled && iPage == PAGE_MOTION)
    {
        bSlider = bWhole = bDelete = bDeleteAll = true;
    }
    else if (bEnabled && iPage == PAGE_COVER)
    {
        bSlider = bWhole = bDelete = true;
    }
    {
        const QSignalBlocker blocker(ui.m_pSlider_Sensitivity);
        if (iPage == PAGE_MOTION)
            ui.m_pSlider_Sensitivity->setRange(-1, 5);
        else if (iPage == PAGE_COVER)
            ui.m_pSlider_Sensitivity->setRange(1, 3);
    }
    ui.m_plabel_Sensitivity->setVisible(bSlider);
    ui.m_pSlider_Sensitivity->setVisible(bSlider);
    ui.m_pbtnWhole->setVisible(bWhole);
    ui.m_pbtnDelete->setVisible(bDelete);
    ui.m_pbtnDeleteAll->setVisible(bDeleteAll);
    ui.m_pcomboBox_DrawMode->setVisible(bMode);
    if (iPage == PAGE_DISPLAY && !bEnabled)
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_DrawMode);
        ui.m_pcomboBox_DrawMode->setCurrentIndex(ui.m_pcomboBox_DrawMode->findData(1));
    }
    if (iPage == PAGE_DISPLAY)
        m_pDisplayPage->ShowDrawArea(bEnabled);
    else if (iPage == PAGE_MOTION)
        ShowDrawAreaMotion(bEnabled);
    else if (iPage == PAGE_COVER)
        ShowDrawAreaTamper(bEnabled);
    SetPreviewDrawType(iPage);
    if (m_shared.pPreviewWnd != nullptr)
        m_shared.pPreviewWnd->SetDrawEnabled(iPage == PAGE_DISPLAY || bEnabled);
}

void CStreamConfig::ShowDrawAreaMotion(bool)
{
    const QDR_MOTION_CFG& motion = m_pMotion->working;
    const uint8_t nSensitivity = motion.sensitivity;
    m_pUi->m_pSlider_Sensitivity->setValue(nSensitivity == 255 ? -1 : nSensitivity);
    OnSliderSensitivityValueChanged(m_pUi->m_pSlider_Sensitivity->value());
    if (m_shared.pPreviewWnd == nullptr)
        return;
    for (int r = 0; r < CStreamPreviewWnd::GRID_ROWS; ++r)
        for (int c = 0; c < CStreamPreviewWnd::GRID_COLS; ++c)
            m_shared.pPreviewWnd->SetGridCell(r, c, motion.area[r][c]);
    m_shared.pPreviewWnd->AreasFromGrid();
}

void CStreamConfig::ShowDrawAreaTamper(bool)
{
    const QDR_TAMPER_CFG& tamper = m_tamper.working;
    const uint32_t nValue = tamper.enable;
    m_pUi->m_pSlider_Sensitivity->setValue(nValue == 0 ? 1 : static_cast<int>(nValue));
    OnSliderSensitivityValueChanged(m_pUi->m_pSlider_Sensitivity->value());
    if (m_shared.pPreviewWnd == nullptr)
        return;
    m_shared.pPreviewWnd->ClearAreas();
    m_shared.pPreviewWnd->SetArea(0, PreviewArea(tamper.area));
    qCDebug(lcCamCfg).noquote() << "==tib== CStreamConfig::ShowDrawAreaTamper area handed over :"
                                << AreaText(tamper.area);
}

void CStreamConfig::SetPreviewDrawType(int iPage)
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady())
        return;
    int iType = CStreamPreviewWnd::DRAW_NONE;
    if (iPage == PAGE_DISPLAY)
        iType = GetDrawMode() == 1 ? CStreamPreviewWnd::DRAW_OVERLAY : CStreamPreviewWnd::DRAW_PRIVACY;
    else if (iPage == PAGE_MOTION)
        iType = CStreamPreviewWnd::DRAW_MOTION;
    else if (iPage == PAGE_COVER)
        iType = CStreamPreviewWnd::DRAW_TAMPER;
    m_shared.pPreviewWnd->SetDrawType(iType);
}

void CStreamConfig::OnBtnWholeArea()
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady())
        return;
    m_shared.pPreviewWnd->ClearAreas();
    QRect rc;
    rc.setCoords(0, 0, 352, 288);
    m_shared.pPreviewWnd->SetArea(0, rc);
    m_shared.pPreviewWnd->SetSelectedArea(0);
}

void CStreamConfig::OnBtnDelet()
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady() ||
        m_shared.pPreviewWnd->SelectedArea() < 0)
        return;
    QRect rc;
    rc.setCoords(0, 0, 0, 0);
    m_shared.pPreviewWnd->SetArea(m_shared.pPreviewWnd->SelectedArea(), rc);
    m_shared.pPreviewWnd->SetSelectedArea(-1);
}

void CStreamConfig::OnBtnDeletAll()
{
    if (m_shared.pPreviewWnd == nullptr || !m_shared.pPreviewWnd->IsReady())
        return;
    m_shared.pPreviewWnd->ClearAreas();
    m_shared.pPreviewWnd->SetSelectedArea(-1);
}

void CStreamConfig::OnSliderSensitivityValueChanged(int iValue)
{
    m_pUi->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(iValue));
}
