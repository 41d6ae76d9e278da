#pragma once

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Pages/Config/CameraPages/CCameraPage.h"
#include "Pages/Config/CameraPages/StreamConfigRecords.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include <quadrel/Quadrel.h>

class CCameraConnectionPage;
class CCameraDisplayPage;
class CCameraPtzPage;
class CCameraQualityPage;
class CGroupModel;
class CPTZControlWnd;
class CSlider;
class CStreamPreviewWnd;
class QComboBox;
class QTimer;
class QToolButton;
class CTableView;
class ScheduleWidget;
namespace Ui
{
class CStreamConfigClass;
}
namespace Vexmira
{
class CDevice;
struct CJpegCaptureCapability;
} // namespace Vexmira

// The camera settings page: the group's cameras in a chooser, the page buttons and the stack of the
// camera's settings pages. A chosen camera is loaded (login, capabilities, device-wide blocks) and each
// settings page is read from the device the first time it shows for that camera.
class CStreamConfig : public CBaseFrame
{
    Q_OBJECT

public:
    enum Page
    {
        PAGE_PICTURE = 1,
        PAGE_QUALITY,
        PAGE_SCHEDULE,
        PAGE_DISPLAY,
        PAGE_MOTION,
        PAGE_COVER,
        PAGE_VIDEOLOSS,
        PAGE_PTZ,
        PAGE_CONNECTION,
        PAGE_COUNT = PAGE_CONNECTION
    };
    // Brightness, contrast, saturation, hue, sharpness and noise reduction.
    static constexpr int PICTURE_VALUES = 6;

    explicit CStreamConfig(QWidget* pParent = nullptr);
    ~CStreamConfig() override;

    int GetPageType() override;
    void OnPageOpen() override;
    bool CanClose() override;
    void OnUserSwitch() override;
    void OnAppClose() override;

    // Makes the camera the chooser's current one, which loads it; false for a camera in no group (or gone).
    bool SelectStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    Vexmira::CHandle<Vexmira::CStream> SelectedStream() const { return m_shared.hStream; }

    // The device configuration dialog of a device; installed by the page factory, which knows the
    // device pages.
    using DeviceConfigOpener = std::function<void(const Vexmira::CHandle<Vexmira::CDevice>&, QWidget*)>;
    static void SetDeviceConfigOpener(DeviceConfigOpener fnOpener);
    // The NVR (0) and stream-media server (1) management pages, made without a parent; installed by
    // the page factory, which knows those pages.
    using ManagePageFactory = std::function<QWidget*(int iKind)>;
    static void SetManagePageFactory(ManagePageFactory fnFactory);

    Ui::CStreamConfigClass* Form() const { return m_pUi.get(); }
    int CurrentPage() const { return m_iCurrentPage; }
    // The pages' working records, for what a save is about to send.
    const CRecordPair<QDR_RECORD_CFG>& RecordSchedule() const { return m_record; }
    const CRecordPair<QDR_MOTION_CFG>& MotionRecord() const { return *m_pMotion; }
    const CRecordPair<QDR_TAMPER_CFG>& TamperRecord() const { return m_tamper; }
    const CRecordPair<QDR_PTZ_DECODER_CFG>& PtzRecord() const;
    int32_t UserID() const { return m_shared.iUserID; }
    int32_t ChannelNo() const { return m_shared.iChannelNo; }
    bool IsPending(int iPage) const { return iPage >= 1 && iPage <= PAGE_COUNT && m_arrPending[iPage - 1]; }
    // The cameras (LSHs) the next save of a "Copy to" page kind copies to.
    QList<int> CopyTargets(size_t nKind) const
    {
        return nKind < m_shared.arrCopyStreams.size() ? m_shared.arrCopyStreams[nKind] : QList<int>();
    }
    // The 16-bit device type of the device parameters read at the load.
    int DeviceType() const;
    CPTZControlWnd* PtzPanel() const { return m_shared.pPtzPanel; }
    CStreamPreviewWnd* PreviewWnd() const { return m_shared.pPreviewWnd; }
    // The Picture page's values as the camera has them (slider levels).
    const std::array<int, PICTURE_VALUES>& PictureValues() const { return m_arrLive; }

    // The device channel of the camera; -1 for none.
    static int32_t GetChannelNo(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // Logs the camera's device in when needed and keeps its login id; -1 when there is none.
    int32_t GetDeviceUserID(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // Adds the camera's name and a blank to a failure text; true (nothing added) for no camera.
    static bool AppendStreamName(QString& strText, const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // An operation-log entry of an online camera.
    // The shown name of a resolution of the capability (PAL or NTSC sizes).
    static QString ResolutionName(const QString& strName, bool bPal);
    // kbit/s of a bitrate code: a preset, or bit 31 with the rate above bit 10; 0 for an unknown code.
    static uint32_t BitrateToKbps(uint32_t nCode);
    // Picture quality written for a rank (1 Low, 2 Middle, 3 High).
    static int RankToQuality(int iRank);
    // The device value 0-255 of a picture level 1-10; other levels are given back unchanged.
    static int LevelToEffectValue(int iLevel);
    // Level 1-10 to the device scale 0-255 (true) or back (false); out-of-range input comes back as is.
    static int ConvertEffectLevel(bool bToValue, int iValue);
    // The draw-mode box's choice: 1 the overlay items, 0 the privacy zones.
    int GetDrawMode() const;
    // A device area (x, y, width, height at nAt) as the preview draws it, and back; an area the user
    // left where the device's values put it keeps them, odd values too.
    static QRect DeviceAreaToPreview(const QDR_AREA& area);
    static void PreviewAreaToDevice(QDR_AREA& area, const QRect& rc);
    // A copy target by its LSH; empty when the camera is gone.
    static Vexmira::CHandle<Vexmira::CStream> CopyTarget(int iLsh);
    static void AddOperationLog(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                Vexmira::OperationLogCode iCode, const QString& strText);

signals:
    // From the SDK's thread: the state of the access-camera write.
    void SetAccessCameraInfo(long lState);

public slots:
    void ClickedLeftBtn();
    void OnSelectedStreamChanged(const QModelIndex& index);
    void OnBtnDvrCfgClick();
    void OnBtnSmartDevClick();
    void ClickedCopytoBtn();
    void InitialMembers();
    bool GetFirstStreamConfig();
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();
    void OnSliderChangedReleased(int iPosition);
    void OnBtnPictureDefault();
    void GetStreamConfig_Picture();
    void ShowStreamInfo_Picture();
    void GetStreamConfig_Quality();
    void ShowStreamInfo_Quality();
    void OnBtnSaveQuality();
    void GetStreamConfig_Schedule();
    void ShowStreamInfo_Schedule();
    void GetStreamConfig_Display();
    void ShowStreamInfo_Display();
    void GetStreamConfig_Motion();
    void ShowStreamInfo_Motion();
    void GetStreamConfig_Cover();
    void ShowStreamInfo_Cover();
    void GetStreamConfig_VideoLoss();
    void ShowStreamInfo_VideoLoss();
    void GetStreamConfig_PTZ();
    void ShowStreamInfo_PTZ();
    void GetStreamConfig_Connection();
    void ShowStreamInfo_Connection();
    void SaveCompression();
    void OnSetAccessCameraInfo(long lState);

    // The Schedule page and the schedule templates of the detection pages.
    void OnBtnSaveSchedule();
    void SetRecordState();
    void SetDVRState();
    void OnSlotEnableSnapshotTemp();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void OnShowMotionTemp();
    void OnShowCoverTemp();
    void OnShowVideoLossTemp();
    // The template editors on their own: no control of the page opens them and the page keeps its week.
    void OnBtnEditTemp();
    void OnBtnEditSnapshotTemp();
    void OnBtnEditTempMotion();
    void OnBtnEditTempTamper();
    void OnBtnEditTempVideoloss();
    void SaveTemplateLog();
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();
    // The detection pages and the drawing tools under the preview.
    void OnBtnSaveMotion();
    void OnBtnSaveCover();
    void OnBtnSaveVideoLoss();
    void OnMontionCheckStateChanged();
    void OnCoverCheckStateChanged();
    void OnVideoLossCheckStateChanged();
    void SetMotionAlarmOutState();
    void SetTamperingAlarmOutState();
    void SetVideolossAlarmOutState();
    void OnTamperingCheckStateChanged();
    void OnSliderSensitivityValueChanged(int iValue);
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();
    // The Display page.
    void OnBtnSaveDisplay();
    void DrawModeCombChanged(int iIndex);
    void SetDateState();
    // The PTZ page.
    void OnBtnSavePTZ();
    void OnBtnPTZTestClick();
    // The Connection page.
    void OnBtnSaveConnection();
    void CurrentSMSChanged(int iIndex);
    void OnBtnNVRMgtClick();
    void OnBtnSMSMgtClick();
    void OnSMSConfig();

protected:
    void hideEvent(QHideEvent* pEvent) override;
    // The form's texts follow a language change; the information labels stay empty until refilled.
    void changeEvent(QEvent* pEvent) override;

private:
    void InitialControls();
    void ShowConfigPage(int iPage);
    void MarkSelected(QToolButton* pButton);
    void UpdatePageButtons();
    void PromptSaveModified();
    void LoadStream(Vexmira::CHandle<Vexmira::CStream> hStream);
    void EnableConfigArea(bool bEnable);
    void ClearAllPages();
    void GetStreamShowPageConfig(int iPage);
    QToolButton* PageButton(int iPage) const;
    QWidget* PageWidget(int iPage) const;
    static CGroupModel* GroupModel();
    void RestartPreview();
    void StopRunningPreview();
    void SetPtzPanelPreview(bool bStarted);

    // The Schedule page.
    void SetupSchedulePage();
    bool SavePageSchedule();
    void UpdateSnapshotControls();
    bool HolidayRowGranted() const;
    // The camera of a row of the current group (a copy target); empty when there is none.
    // A schedule box's one item: the template name, also its tool tip.
    static void ShowScheduleCaption(QComboBox* pBox, const QString& strCaption);
    // The template name of a detection's arm schedule (and its holiday block where the device has one).
    QString ArmTemplateName(int iKind, int iItemType, const uint8_t* pSchedule, const uint8_t* pHoliday);
    // A show-mode editor of a kind, with the page's holiday row and item type.
    std::unique_ptr<ScheduleWidget> ScheduleEditor(int iKind, bool bHoliday, bool bShowOther);
    // Runs the editor in template-edit mode (bit 4 of the kind) modally; returns what exec gave.
    int RunTemplateEditor(int iKind, bool bShowOther);
    // Runs the editor over a detection's arm schedule (at nAt of its block) and holiday block.
    void EditArmSchedule(int iKind, int iItemType, uint8_t* pSchedule, uint8_t* pHoliday,
                         QComboBox* pCaption);
    bool WriteScheduleBlocks(const Vexmira::CHandle<Vexmira::CStream>& hStream, bool bCurrent,
                             const QDR_RECORD_CFG& record, int iDeviceType, QString& strFailed);
    // The detection pages.
    void SetupDetectionPages();
    bool DetectionOn(int iPage) const;
    uint32_t DetectionLink(int iPage) const;
    bool SavePageMotion();
    bool SavePageCover();
    bool SavePageVideoLoss();
    void ShowDetection(int iPage);
    void SaveDetection(int iPage);
    void DetectionCheckChanged(int iPage);
    void FillAlarmOutputs(CTableView* pList, const uint8_t* pFlags);
    void TakeAlarmOutputs(const CTableView* pList, uint8_t* pFlags) const;
    void UpdateDrawTools(int iPage);
    void ShowDrawAreaMotion(bool bEnabled);
    void ShowDrawAreaTamper(bool bEnabled);
    void SetPreviewDrawType(int iPage);
    // Asks to save a page's changes when it has any; no restores what the device holds.
    void PromptPage(int iPage);

    // The Picture page.
    void SetupPicturePage();
    std::array<CSlider*, PICTURE_VALUES> PictureSliders() const;
    void ShowPictureRow(int iValue, bool bShow);
    void ConnectSliderSlots(bool bConnect);
    void SetSlidersQuietly(const std::array<int, PICTURE_VALUES>& arrValues, int iCount);
    void ApplyEffectModeVisibility(int iMode);
    void LoadVideoEffect();
    bool PreviewRuns() const;
    void OnPictureSliderChanged(int iValue, int iPosition);
    void SendPictureNow();
    bool SetCameraEffect(int32_t iUserID, int32_t iChannel);
    // A camera whose picture ability lists "selfDefine" takes one value at a time.
    bool SendsSingleValues() const;
    bool SetSingleVideoEffect(int32_t iUserID, int32_t iChannel, int iParameter);

    void OnVideoEffectModeChange(int iIndex);
    void OnBtnCCDParamClick();
    void OnRefreshStreamConfig();
    void OnLOPChangeReboot();
    void OnLCChangeReboot();
    void RebootDevice();
    // The camera's picture ability offers sharpness or noise reduction: values come per effect mode.
    bool HasExtendedPicture() const;
    bool ReadCCDParam();
    void FillDefaultEffectModes();
    void ShowEffectModeRow(bool bShow);
    // The mode's six default values (levels, then sharpness and noise), asked of the device once;
    // *pKnown tells whether they are the device's (kept or just answered).
    std::array<int, PICTURE_VALUES> EffectDefaults(int iMode, bool* pKnown = nullptr);

    std::unique_ptr<Ui::CStreamConfigClass> m_pUi;
    CameraConfigShared m_shared;
    int m_iCurrentPage = PAGE_PICTURE;
    int m_iGroupRow = 0;
    int m_iStreamRow = 0;
    int m_iLanguage = 0;
    bool m_bFirstOpened = false;
    bool m_bActive = false;
    bool m_bZeroChannel = false;
    QToolButton* m_pSelectedButton = nullptr;
    std::array<bool, PAGE_COUNT> m_arrPending{};
    QString m_strDeviceName;

    // The Picture page: the values the camera has, the ones last confirmed (loaded or released), the
    // ones last sent, and the pacing of a drag's sends.
    std::array<int, PICTURE_VALUES> m_arrLive{};
    std::array<int, PICTURE_VALUES> m_arrConfirmed{};
    std::array<int, PICTURE_VALUES> m_arrSent{};
    std::array<QMetaObject::Connection, PICTURE_VALUES> m_arrSliderLinks;
    QTimer* m_pSendTimer = nullptr;
    QElapsedTimer m_sendClock;

    std::unique_ptr<CCameraQualityPage> m_pQualityPage;
    QDR_EFFECT_MODE_CFG m_effectMode;
    QDR_CCDPARAM_CFG m_ccdParam;
    int m_iEffectMode = 0;
    std::map<int, std::array<int, PICTURE_VALUES>> m_mapEffectDefaults;
    QMetaObject::Connection m_modeLink;
    bool m_bRebootNeeded = false;

    // The Schedule page's blocks.
    CRecordPair<QDR_RECORD_CFG> m_record;
    CRecordPair<QDR_STREAM_CABAC_CFG> m_cabac;
    CRecordPair<QDR_HOLIDAY_RECORD_CFG> m_holidayRecord;
    CRecordPair<QDR_SNAPSHOT_SCHED_CFG> m_snapshotSchedule;
    std::unique_ptr<CRecordPair<QDR_CAPTURE_CFG>> m_pCapture;
    std::unique_ptr<Vexmira::CJpegCaptureCapability> m_pJpegAbility;
    // The detection blocks and their holiday schedules.
    std::unique_ptr<CRecordPair<QDR_MOTION_CFG>> m_pMotion;
    CRecordPair<QDR_HOLIDAY_SCHED_CFG> m_motionHoliday;
    CRecordPair<QDR_TAMPER_CFG> m_tamper;
    CRecordPair<QDR_HOLIDAY_SCHED_CFG> m_tamperHoliday;
    CRecordPair<QDR_VIDEOLOSS_CFG> m_videoLoss;
    CRecordPair<QDR_HOLIDAY_SCHED_CFG> m_videoLossHoliday;
    std::unique_ptr<CCameraDisplayPage> m_pDisplayPage;
    std::unique_ptr<CCameraPtzPage> m_pPtzPage;
    std::unique_ptr<CCameraConnectionPage> m_pConnectionPage;
};
