#pragma once

#include "Frame/CBaseFrame.h"
#include "Public/CBackgroundJob.h"
#include "module/TvwallCtrl/CJobStop.h"

#include "ui/Monitor/Monitor.h"
#include "ui/WallTreeSupport.h"

#include <quadrel/QuadrelDecoder.h>
#include <wallux/WalluxApi.h>

#include <QElapsedTimer>
#include <QModelIndex>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTimer;

namespace Ui
{
class DisplayMainFrame;
}

namespace Wallux
{

class CPTZControlWnd;
class CWallJoin;
class TvwallScene;
class TvwallSceneModelEx;
class CDecoderGroupItem;
class CDecoderSceneItem;
class CTvwallStreamModelEx;
struct tagLogoInfo;
struct tagStartShowJob;
struct tagWndJob;
struct tagLoopJob;
struct tagDecWindowJob;
struct tagDivideRead;
struct tagRoveOpen;
struct tagWndStateJob;
struct tagWndOpJob;
enum class WndOp;

// The TV-wall page (page 6): the camera and matrix tree and the scene tree beside the wall scene of the
// chosen background, with the bar of window operations below. Building it starts the library: it loads
// the matrices, decoders and wall backgrounds and makes the shared tree models.
class DisplayMainFrame : public CBaseFrame
{
    Q_OBJECT
    // For a host that waits for the wall to settle without the library's headers.
    Q_PROPERTY(bool waitingForDevice READ IsWaitingForDevice)

public:
    // A first login of a waiting decoder that never ends frees the page after this long.
    static constexpr int LOGIN_WAIT_MS = 90000;
    // A decoder switched to another scene rebuilds its wall this long after the switch.
    static constexpr int SCENE_SETTLE_MS = 1000;

    explicit DisplayMainFrame(QWidget* pParent = nullptr);
    ~DisplayMainFrame() override;

    int GetPageType() override { return 6; }
    // Applies the TV-wall right the host set.
    void UpdateRight() override;

    bool Init();
    // Frees the device model and the library's own start of the device SDK; the page stays. Before any
    // start of the library it leaves the SDK, and so the host's logins, alone.
    static bool Release();
    void SetTVWallRight(bool bRight);
    void SetSupportScreenCtrl(bool bSupport) { m_bSupportScreenCtrl = bSupport; }
    // Shows the scene tree while a decoder of sub-system type 706 exists.
    bool UpdateSceneTreeVisible();

    // The host's change of a matrix, camera group or camera (any kind but those three and the decoder
    // group). False for a key of 0 or less, without the tree, or for a camera not found in its group.
    bool UpdateGroup(WallOperation eOperation, WallGroupKind eKind, int32_t iKey);
    // Adds (the new key through pNewKey), modifies or removes a decoder; false for any other operation.
    bool UpdateDecoder(WallOperation eOperation, const tagDecoderData* pDecoder, int32_t* pNewKey);
    // Decodes the camera on the wall window marked for alarms, on a worker. True when the show was
    // accepted and sent (or waits for the alarm still out, which it follows: the latest alarm shows); false
    // while no window is so marked or the window cannot decode the camera. A refusal of the decoder is
    // told on the page when it answers.
    bool MonitorAlarmShow(int32_t iStreamLSH);
    // Enables the operation buttons the current window's state allows and marks the cameras it decodes;
    // with bQueryDevice the window's state is read from its decoder on a worker too, and shown again when
    // it comes. True when a state was shown.
    bool UpdateOperateState(bool bQueryDevice);

    // What the operator is told when a division fails with that code.
    static QString DivideFailureText(int iCode);

    // Operations on the current monitor: the decoding family.
    void DivideWindow(int iCount);
    void SetWindowTop();
    void RetargetPtzPanel(const MONITORINFO_ID& id);
    void LoopDecodeGroup();
    void DecodeCamera();
    void FinishDecodeCamera(const tagStartShowJob& job, bool bNewRove);
    // The join rules of a rubber-band selection (CWallJoin): false with the code of the first rule that
    // fails.
    bool CheckMatrixJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pDecoderLsh, int* pRows,
                               int* pColumns);
    bool CheckDecoderJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pRows, int* pColumns);
    static QString GetJoinErrorText(int iCode, int iDecoderLsh);
    // True while a join, a big screen's settings, the scene decoders' or the matrices' logins, a camera
    // shown on a window or for an alarm, a scene's switch, initialisation or rename, a window operation,
    // a rove window's close, the current window's state, the wall's captions or a decoder's video-wall
    // layout wait for the devices.
    bool IsWaitingForDevice() const;
    bool IsReadingWindowState() const { return m_stateRead.IsPending(); }

    // Lays the matrix big screen of the camera tree's current item over the cells from the current one on.
    void OnSetMatrixBigScreen();
    // The scene tree's current scene: switched by a double click; its menu (null when the decoder's current
    // scene cannot be read) copies, initialises or renames it.
    std::unique_ptr<QMenu> BuildSceneMenu();
    void CopyCurrentScene();
    void InitializeCurrentScene(bool bCurrent);
    void RenameCurrentScene();
    // Tests shorten the wait for a decoder to settle into a switched scene.
    void SetSceneSettleTime(int iMs) { m_iSceneSettleMs = iMs; }

    // The monitor dialogs of the current monitor and its logo.
    void ShowDecoderStatus();
    void AdjustPicture();
    // Video standard and resolution of the current decoder big screen.
    void ModifyScreen();
    void UploadLogo();
    void SwitchLogo(bool bShow);
    // Tests open file choosers without the desktop's.
    void SetNativeChoosers(bool bNative) { m_bNativeChoosers = bNative; }

    // A rove window of the current cell's decoder opened over the cell from a worker; fnOpened gets its id
    // once the decoder has opened it and the wall shows it. False when refused before the device, or while
    // another camera or rove window of the page is out.
    bool OpenDecoderRoveWindow(std::function<void(const MONITORINFO_ID&)> fnOpened);

    TvwallScene* GetScene() const { return m_pScene; }
    CPTZControlWnd* GetPtzPanel() const { return m_pPtzPanel; }
    int GetCurrentBackGround() const { return m_iCurBackGround; }
    QAction* GetExpandAction() const { return m_pActExpand; }
    QAction* GetShrinkAction() const { return m_pActShrink; }
    // Tests shorten the wait for first logins.
    void SetLoginWaitLimit(int iMs) { m_iLoginWaitMs = iMs; }
    // True while the page's login of the matrix waits for the device.
    bool IsLoggingInMatrix(int32_t iKey) const;

signals:
    void RefreshFrameSiganl();

public slots:
    void OnUnSelectMonitor();
    void OnBtnSplit1Click();
    void OnBtnSplit4Click();
    void OnBtnSplit9Click();
    void OnBtnSplit16Click();
    void OnBtnStartClick();
    void OnBtnStopClick();
    void OnBtnCycleClick();
    void OnBtnPauseCycleClick();
    void OnBtnPreviewClick();
    void OnBtnAlarmClick();
    void OnBtnPtzClick();
    void OnBtnResetClick();
    void OnGroupTreeDbClick(QModelIndex& index);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();
    void OnSigSelectRubberBand();
    void OnDisplayScaleCombox();
    void OnScreenBackGroundChanged();
    void OnChangeScreenCombox();
    void OnMonitorDropSlot(int iGroup, int iStream, Wallux::MONITORINFO_ID id, int iReserved);
    void OperatorSceneMonitorAreaClick(Wallux::MONITORINFO_ID id, int iWnd);
    void MonitorRegionRightMenuClick(Wallux::MONITORINFO_ID id, Wallux::Monitor::RightMenuType type);
    void OnRefreshFrame();
    void OnGetBigScreenTimer();
    void OnSliderLargeChange(int iValue);
    void OnBtnSaveScene();
    void OnSceneTreeDbClick(QModelIndex& index);
    void OnSceneItemRightClick(QModelIndex& index);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void ConnectForm();
    void GuardSlot(const char* pszWhere, const std::function<void()>& fnWork);
    void FillBackGrounds();
    void BuildScene();
    void SelectFirstMatch(const QString& strText);
    bool AddCameraOrGroup(WallOperation eOperation, WallGroupKind eKind, int32_t iKey,
                          CTvwallStreamModelEx& tree);
    bool UpdateMatrix(WallOperation eOperation, int32_t iKey, CTvwallStreamModelEx& tree);
    // The cameras the window decodes, marked in the tree; their names come back for the window's caption
    // (CWallCaptions shows them).
    QStringList MarkDecodedCameras(const MonitorInfo_Base& info, int iWnd);
    struct tagSceneTarget
    {
        TvwallSceneModelEx* Model = nullptr;
        CDecoderGroupItem* Group = nullptr;
        CDecoderSceneItem* Scene = nullptr;
        HDecoder Decoder;
        int DecoderLsh = -1;
        int SceneNo = -1;
    };
    bool CurrentScene(tagSceneTarget& out) const;
    // Takes the scene decoder's monitors off the shown background (cells and rove windows only, or all);
    // false when the background is not listed.
    bool ClearSceneDecoderFromWall(int iSceneDecoder, bool bCellsOnly);
    void MarkSceneSelected(const HDecoder& hDecoder, int iSceneNo);
    CDecoderSceneItem* FindSceneItem(const HDecoder& hDecoder, int iSceneNo) const;
    void FinishSceneSwitch(const HDecoder& hDecoder, int iDecoderLsh, int iSceneNo, bool bDone);
    void FinishSceneInitialize(const HDecoder& hDecoder, int iDecoderLsh, bool bCurrent, bool bDone);
    // The window operations' answers from the decoder.
    void SwitchCycle(bool bOn);
    void FinishCycleSwitch(const tagWndJob& job, bool bOn);
    void FinishLoopCameras(const tagLoopJob& job);
    // A division of the window once its decoder's displays were read (pRead null: nothing to read).
    void StartDivide(const MONITORINFO_ID& id, const MONITORINFO_ID& monitorId, int iCount,
                     const std::vector<bool>& vecEnabled, const tagDivideRead* pRead);
    // The split buttons as they were before a division of the window, while it is still the current one.
    void RestoreSplitButtons(const MONITORINFO_ID& id, const std::vector<bool>& vecSplitsEnabled);
    void FinishWindowTop(const tagDecWindowJob& job, const MONITORINFO_ID& id);
    void SetWindowUsage(int iUsage);
    // Decoding on or off, sound, display control or the logo for the current window, one operation of the
    // page at a time; a refusal before the device is told as the device's.
    void StartWindowOp(WndOp op, int iValue, std::vector<int> vecCommands = {});
    void FinishWindowOp(const tagWndOpJob& job);
    // Decoders that keep scenes show their scenes and their row of the wall only once logged in; the host's
    // patrol may have run before the library loaded them, so the page logs them in as it shows.
    void LoginSceneDecoders();
    // The matrices log in on workers, at the start and on the host's updates: the page goes on meanwhile.
    void LoginMatrices();
    // iLogoutFirst, when not -1, is a session of the matrix's old address, logged out before the login.
    void LoginMatrix(int32_t iKey, int32_t iLogoutFirst = -1);
    void FinishMatrixLogin(int32_t iKey, bool bLoggedIn);
    // The window's state read from its decoder; a selection while a read is out is read after it. False
    // when refused before the device (the window's state is then unknown).
    bool ReadWindowState(const MONITORINFO_ID& id, int iWnd);
    // UpdateOperateState with the decoder's answer, when one came, standing for the window's state.
    bool ShowOperateState(const tagWndStateJob* pRead, bool bQueryDevice);
    void ReadWallCaptions(const std::vector<MONITORINFO_ID>& vecIds);
    void StartDecodeCamera(const MONITORINFO_ID& target, const tagStreamData& stream, bool bNewRove);
    MONITORINFO_ID FinishRoveOpen(const tagRoveOpen& open, const tagDecWindowJob& done);
    void StartAlarmShow(tagStartShowJob job);
    void FinishAlarmShow(const tagStartShowJob& job);
    void ShowAlarmShowFailure(int iErr);

    std::unique_ptr<Ui::DisplayMainFrame> m_pUi;
    std::unique_ptr<CWallJoin> m_pJoin;
    int m_iCurBackGround = -1;
    TvwallScene* m_pScene = nullptr;
    CPTZControlWnd* m_pPtzPanel = nullptr;
    QTimer* m_pBigScreenTimer = nullptr;
    QElapsedTimer m_waitStarted;
    int m_iLoginWaitMs = LOGIN_WAIT_MS;
    QAction* m_pActExpand = nullptr;
    QAction* m_pActShrink = nullptr;
    bool m_bTVWallRight = true;
    bool m_bSupportScreenCtrl = true;
    int m_iSceneSettleMs = SCENE_SETTLE_MS;
    bool m_bNativeChoosers = true;
    // The last accepted logo upload, the defaults of the next on any monitor.
    std::unique_ptr<tagLogoInfo> m_pLogo;
    // A big screen's modified settings on their way to the decoder; the stop cuts its pause short when
    // the page closes.
    CBackgroundJob m_screenModify;
    CJobStopOnExit m_screenModifyStop;
    // The logins of the scene decoders the page started as it showed.
    CBackgroundJob m_sceneLogins;
    // A camera, or the rove window opened for it, on its way to a window: one at a time, a drop meanwhile
    // is ignored.
    CBackgroundJob m_decode;
    // A scene switch, initialisation or rename, or the layout of the scene then shown, on its way to the
    // decoder: one at a time.
    CBackgroundJob m_scene;
    // A window's cycle switch or camera group, a division or a rove window raised, on its way to the
    // decoder: one at a time, another meanwhile is not sent.
    CBackgroundJob m_windowOp;
    // The matrix logins on their way, by matrix key: one at a time per matrix.
    struct tagMatrixLogin
    {
        CBackgroundJob Job;
        bool bAgain = false;
        std::vector<int32_t> vecLogouts;
    };
    std::map<int32_t, tagMatrixLogin> m_mapMatrixLogins;
    // The shown wall's window states on their way from their decoders for the captions, and whether the
    // wall was refreshed meanwhile.
    CBackgroundJob m_captions;
    bool m_bCaptionsAgain = false;
    std::vector<MONITORINFO_ID> m_vecCaptionIds;
    // The current window's state on its way from its decoder, and whether the selection changed meanwhile.
    CBackgroundJob m_stateRead;
    bool m_bStateReadAgain = false;
    // An alarm's camera on its way to the alarm window, and the latest alarm that came meanwhile.
    CBackgroundJob m_alarmShow;
    std::unique_ptr<tagStartShowJob> m_pNextAlarm;
};

} // namespace Wallux
