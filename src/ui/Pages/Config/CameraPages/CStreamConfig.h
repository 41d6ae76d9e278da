#pragma once

#include "Frame/CBaseFrame.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Pages/Config/CameraPages/CCameraMotionPage.h"
#include "Pages/Config/CameraPages/CCameraPage.h"
#include "Pages/Config/CameraPages/CCameraPicturePage.h"
#include "Pages/Config/CameraPages/CCameraSchedulePage.h"
#include "Pages/Config/CameraPages/StreamConfigRecords.h"
#include "Pages/Config/Frame/CRecordPair.h"

#include <QList>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include <quadrel/Quadrel.h>

class CCameraConnectionPage;
class CCameraDisplayPage;
class CCameraPtzPage;
class CCameraQualityPage;
class CGroupModel;
class CPTZControlWnd;
class CStreamPreviewWnd;
class QToolButton;
namespace Ui
{
class CStreamConfigClass;
}
namespace Vexmira
{
class CDevice;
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
    static constexpr int PICTURE_VALUES = CCameraPicturePage::VALUES;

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
    const CRecordPair<QDR_RECORD_CFG>& RecordSchedule() const { return m_pSchedulePage->Record(); }
    const CRecordPair<QDR_MOTION_CFG>& MotionRecord() const { return m_pMotionPage->Motion(); }
    const CRecordPair<QDR_TAMPER_CFG>& TamperRecord() const { return m_pMotionPage->Tamper(); }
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
    const std::array<int, PICTURE_VALUES>& PictureValues() const { return m_pPicturePage->LiveValues(); }
    // The Picture page has the camera's values and sends none.
    bool PictureSettled() const;

    // The device channel of the camera; -1 for none.
    static int32_t GetChannelNo(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // The login id of the camera's device as it stands, without a call, kept; -1 when not logged in.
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
    static int LevelToEffectValue(int iLevel) { return CCameraPicturePage::ConvertEffectLevel(true, iLevel); }
    // Level 1-10 to the device scale 0-255 (true) or back (false); out-of-range input comes back as is.
    static int ConvertEffectLevel(bool bToValue, int iValue)
    {
        return CCameraPicturePage::ConvertEffectLevel(bToValue, iValue);
    }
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
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();
    void OnBtnPictureDefault() { m_pPicturePage->OnBtnPictureDefault(); }
    bool GetStreamConfig_Picture() { return m_pPicturePage->ReadFromDevice(); }
    void ShowStreamInfo_Picture() { m_pPicturePage->Show(); }
    bool GetStreamConfig_Quality();
    void ShowStreamInfo_Quality();
    void OnBtnSaveQuality();
    bool GetStreamConfig_Schedule() { return m_pSchedulePage->ReadFromDevice(); }
    void ShowStreamInfo_Schedule() { m_pSchedulePage->Show(); }
    bool GetStreamConfig_Display();
    void ShowStreamInfo_Display();
    bool GetStreamConfig_Motion() { return m_pMotionPage->ReadDetectionFromDevice(PAGE_MOTION); }
    void ShowStreamInfo_Motion() { m_pMotionPage->ShowDetection(PAGE_MOTION); }
    bool GetStreamConfig_Cover() { return m_pMotionPage->ReadDetectionFromDevice(PAGE_COVER); }
    void ShowStreamInfo_Cover() { m_pMotionPage->ShowDetection(PAGE_COVER); }
    bool GetStreamConfig_VideoLoss() { return m_pMotionPage->ReadDetectionFromDevice(PAGE_VIDEOLOSS); }
    void ShowStreamInfo_VideoLoss() { m_pMotionPage->ShowDetection(PAGE_VIDEOLOSS); }
    bool GetStreamConfig_PTZ();
    void ShowStreamInfo_PTZ();
    bool GetStreamConfig_Connection();
    void ShowStreamInfo_Connection();
    void SaveCompression();
    void OnSetAccessCameraInfo(long lState);

    // The Schedule page and the schedule templates of the detection pages.
    void OnBtnSaveSchedule() { m_pSchedulePage->Save(); }
    void SetRecordState() { m_pSchedulePage->SetRecordState(); }
    void SetDVRState() { m_pSchedulePage->SetDVRState(); }
    void OnSlotEnableSnapshotTemp() { m_pSchedulePage->OnSlotEnableSnapshotTemp(); }
    void OnShowRecordTemp() { m_pSchedulePage->OnShowRecordTemp(); }
    void OnShowSnapshotTemp() { m_pSchedulePage->OnShowSnapshotTemp(); }
    void OnShowMotionTemp() { m_pMotionPage->EditArmSchedule(PAGE_MOTION); }
    void OnShowCoverTemp() { m_pMotionPage->EditArmSchedule(PAGE_COVER); }
    void OnShowVideoLossTemp() { m_pMotionPage->EditArmSchedule(PAGE_VIDEOLOSS); }
    // The template editors on their own: no control of the page opens them and the page keeps its week.
    void OnBtnEditTemp() { m_pSchedulePage->OnBtnEditTemp(); }
    void OnBtnEditSnapshotTemp() { m_pSchedulePage->OnBtnEditSnapshotTemp(); }
    void OnBtnEditTempMotion() { m_pSchedulePage->OnBtnEditTempMotion(); }
    void OnBtnEditTempTamper() { m_pSchedulePage->OnBtnEditTempTamper(); }
    void OnBtnEditTempVideoloss() { m_pSchedulePage->OnBtnEditTempVideoloss(); }
    void SaveTemplateLog() {}
    void OnBtnAdvRecordCfgClick() { m_pSchedulePage->OnBtnAdvRecordCfgClick(); }
    void OnBtnAdvSnapshotCfgClick() { m_pSchedulePage->OnBtnAdvSnapshotCfgClick(); }
    // The detection pages and the drawing tools under the preview.
    void OnBtnSaveMotion() { m_pMotionPage->SaveDetection(PAGE_MOTION); }
    void OnBtnSaveCover() { m_pMotionPage->SaveDetection(PAGE_COVER); }
    void OnBtnSaveVideoLoss() { m_pMotionPage->SaveDetection(PAGE_VIDEOLOSS); }
    void OnMontionCheckStateChanged() { m_pMotionPage->DetectionCheckChanged(PAGE_MOTION); }
    void OnCoverCheckStateChanged() { m_pMotionPage->DetectionCheckChanged(PAGE_COVER); }
    void OnVideoLossCheckStateChanged() { m_pMotionPage->DetectionCheckChanged(PAGE_VIDEOLOSS); }
    void SetMotionAlarmOutState() { m_pMotionPage->SetAlarmOutState(PAGE_MOTION); }
    void SetTamperingAlarmOutState() { m_pMotionPage->SetAlarmOutState(PAGE_COVER); }
    void SetVideolossAlarmOutState() { m_pMotionPage->SetAlarmOutState(PAGE_VIDEOLOSS); }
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
    // The chosen camera's login id, its device logged in behind the wait dialog when it is not; -1 when
    // there is no login or the operator cancelled it.
    int32_t LoginBehindWaitDialog();
    void LoadStream(Vexmira::CHandle<Vexmira::CStream> hStream);
    // The camera's device logged in where it needs to be, its capabilities read and, with bBlocks, its
    // device-wide blocks: one job behind the wait dialog. False when the operator cancelled it (nothing
    // taken) or the device went meanwhile.
    bool GetFirstStreamConfig(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, bool bBlocks);
    void EnableConfigArea(bool bEnable);
    void ClearAllPages();
    // A page's first showing for the camera: its read, one job behind the wait dialog, then its fields. A
    // cancelled read leaves the page unread and disabled; its next showing reads it again.
    void GetStreamShowPageConfig(int iPage);
    QToolButton* PageButton(int iPage) const;
    QWidget* PageWidget(int iPage) const;
    static CGroupModel* GroupModel();
    void RestartPreview();
    void StopRunningPreview();
    void SetPtzPanelPreview(bool bStarted);

    // The detection pages and the drawing tools under the preview.
    void SetupDetectionPages();
    void UpdateDrawTools(int iPage);
    void ShowDrawAreaMotion(bool bEnabled);
    void ShowDrawAreaTamper(bool bEnabled);
    void SetPreviewDrawType(int iPage);
    // Asks to save a page's changes when it has any; no restores what the device holds.
    void PromptPage(int iPage);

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

    std::unique_ptr<CCameraPicturePage> m_pPicturePage;
    std::unique_ptr<CCameraQualityPage> m_pQualityPage;
    std::unique_ptr<CCameraSchedulePage> m_pSchedulePage;
    std::unique_ptr<CCameraMotionPage> m_pMotionPage;
    std::unique_ptr<CCameraDisplayPage> m_pDisplayPage;
    std::unique_ptr<CCameraPtzPage> m_pPtzPage;
    std::unique_ptr<CCameraConnectionPage> m_pConnectionPage;
};
