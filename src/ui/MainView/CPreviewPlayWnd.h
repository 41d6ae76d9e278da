#pragma once

#include "InfoMgr/CHandle.h"
#include "PlayWnd/CBasePreviewPlayFrame.h"
#include "Public/RemotePlaybackData.h"

#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CMainViewMulit;
class CPlayBackSearch;
class CRemoteSearchDownLoad;
class CPTZControlWnd;
class QTimer;
class CMainviewPreviewWndTop;
class CPreviewPlayBottom;
class CVideoSurface;
class QAction;
class QMenu;
class QDropEvent;
class QPainter;
class CStreamStateWnd;

namespace Vexmira
{
class CGroup;
class CPlaybackRemote;
class CPreviewStream;
class CPreviewStreamCycle;
class CStream;
} // namespace Vexmira

// One live play window of the main view: shows one camera's live video and offers its live tools
// (snapshot, local recording, sound, voice talk, time synchronisation, stop). The container makes
// one per index once; the pages lend them out and lay them in their split.
class CPreviewPlayWnd : public CBasePreviewPlayFrame
{
    Q_OBJECT

public:
    explicit CPreviewPlayWnd(int iIndex, QWidget* pParent = nullptr);
    ~CPreviewPlayWnd() override;

    int GetIndex() const { return m_iIndex; }
    int GetWndIndex() const { return m_iIndex; }

    // What the page the window sits in tells it of itself whenever it changes, so that the window
    // need not ask; a window of no page has none of it.
    struct ViewState
    {
        bool bGroupCycling = false; // the page's group cycle runs: it stops the windows, not a hand
        bool bMaximized = false;    // the window fills the play area
        bool bFullScreen = false;   // the play area is full screen
        bool operator==(const ViewState&) const = default;
    };

    // Leaving a page resets the view state.
    void SetParentView(CMainViewMulit* pView);
    CMainViewMulit* ParentView() const { return m_pParentView; }
    void SetViewState(const ViewState& state) { m_viewState = state; }
    const ViewState& GetViewState() const { return m_viewState; }
    // 0 or 1; any other value changes nothing.
    void SetSelected(int iSelected);
    bool IsSelected() const { return m_bSelected; }
    void ActivateWindow();

    bool StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void StopPreview();
    // Everything that runs around the live video: recording, sound, talk notices, downloads.
    void StopAllWork();
    bool StartLocalRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    bool StopLocalRecord();
    void ToggleRecord();

    bool IsPreviewing() const;
    bool IsLocalRecording() const;
    bool IsSoundOpened() const;
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(uint16_t usVolume);
    uint16_t GetVolume() const;
    bool EmitPreviewWndEnableUpdate(bool bValue);
    // 1 is 4:3, 2 is 16:9, any other value fills the area.
    void SetDisplayScale(int iMode);
    void LayoutVideoArea(int iWidth, int iHeight);
    void GetDisplayRatio(int& iRatioWidth, int& iRatioHeight) const;
    QRect VideoArea() const { return m_videoArea; }

    void SetPTZWnd(CPTZControlWnd* pPanel) { m_pPTZWnd = pPanel; }
    void SetEZoom(bool bOn);
    bool IsEZoom() const { return m_bEZoom; }
    // The display region last asked of the preview as left, top, right, bottom fractions.
    QRectF LastDisplayRegion() const { return m_lastRegion; }
    // Binds the panel to this window's camera, checks the PTZ right and lets the panel send the command.
    void PreviewWndPTZControl(int iCommand, int iStop, int iSpeed);
    // The PTZ command of the zone under a point of the window; the bottom bar shortens the video area.
    int GetPTZCommandAt(const QPoint& point) const;
    // The drop with the widget it came from (the event's own source in a real drag).
    void HandleDrop(QDropEvent* pEvent, QObject* pSource);

    void SetVoiceTalkState(int iState, uint uStreamLsh) override;
    virtual void UpdateZeroChannelState(const Vexmira::CHandle<Vexmira::CStream>& hStream);

    Vexmira::CPreviewStream* Preview() const;
    // The bottom bar is made when the window first needs it; a window never used keeps none.
    CPreviewPlayBottom* Bottom();
    // The top bar shows only in instant playback; most windows never need one, so it is made then.
    CMainviewPreviewWndTop* Top();
    CVideoSurface* PreviewSurface() const { return m_pPreviewSurface; }
    CVideoSurface* PlaybackSurface() const { return m_pPlaybackSurface; }
    // The looks the states set: the record indicator's text and icon, the sound and talk action texts.
    QString RecordText() const { return m_strRecordText; }
    QString RecordIcon() const { return m_strRecordIcon; }
    QMenu* LiveMenu() const { return m_pLiveMenu; }
    QMenu* PlaybackMenu() const { return m_pPlaybackMenu; }
    QAction* SoundAction() const { return m_pSoundAction; }
    QAction* TalkAction() const { return m_pTalkAction; }
    QAction* SnapshotAction() const { return m_pSnapshotAction; }
    QAction* StopAction() const { return m_pStopAction; }
    bool IsStartedLook() const { return m_bStartedLook; }

    // ---- Rectangles, drags, device tools, the window's own cycle and the page's queries ----
    void SetEZoomOff() { SetEZoom(false); }
    void ResetPTZButtonStyle();
    // Binds the shared PTZ panel to this window's preview, or releases it when it steers this camera.
    void UpdatePTZBinding(bool bBind);
    // The look of a window without a preview: live tools off, bars hidden, playback controls reset.
    void ResetControls();
    bool StartGroupCycle(const Vexmira::CHandle<Vexmira::CGroup>& hGroup, int iDwellSeconds);
    bool StartCycle(const std::vector<Vexmira::CHandle<Vexmira::CStream>>& vecStreams, int iDwellSeconds);
    bool IsCycling() const;
    void StopCycle();
    bool IsCycleStream(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    bool CyclePrevious();
    bool CycleNext();
    int GetCycleGroupLsh() const;
    Vexmira::CPreviewStreamCycle* Cycle() const { return m_pCycle.get(); }
    void* GetPlayHwnd() const { return m_pPlayHwnd; }
    Vexmira::CHandle<Vexmira::CStream> GetCurrentStream() const;
    int GetDeviceType() const;
    bool IsSnapshotEnabled() const;
    bool IsRecordEnabled() const;
    bool IsIntelligentOn() const { return m_bIntelligent; }
    QAction* IntelligentAction() const { return m_pIntelligentAction; }
    QAction* FullScreenAction() const { return m_pFullScreenAction; }
    // Draws the rectangle being dragged on the player's picture; the player's thread calls it.
    void DrawSelectRect(QPainter& painter) const;
    static void OnDrawCallback(int32_t iPort, QPainter* pPainter, void* pUser);
    // Opens the camera configuration page on a camera; the page library installs it.
    static void SetStreamConfigOpener(
        std::function<void(const Vexmira::CHandle<Vexmira::CStream>&)> fnOpener);
    // Opens the camera configuration page on the camera; nothing for an empty camera or without an opener.
    static void OpenStreamConfig(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    CStreamStateWnd* StreamStateWnd() const { return m_pStreamStateWnd; }
    // The millisecond pause after which a tracking-zoom slider that stopped moving is sent.
    static constexpr int TRACK_SETTLE_MS = 300;

signals:
    void LocalRecordSignal();
    void DoubleClickedSignal();
    void PreviewStopSig(uint uStreamLsh);
    void SwitchToPlayBack();
    void SignalPreviewWndEnableUpdate(int iValue);
    void SignalOpenEZoom();
    void SignalResetCalenderStatus();
    void SignalStartCheckRemoteFile();
    void SignalShowMessage(QString strTitle, QString strText);
    void PreviewStartSig(uint uStreamLsh);
    void SignalCloseDownload();
    void SignalDragGroupPreview(uint uGroupLsh);
    // The container's part: whether the camera records locally in a window now.
    void SignalRecordState(bool bRecording, uint uStreamLsh);
    void SignalTalkState(bool bTalking, uint uStreamLsh);
    // The window's view acts on these: its full screen, and the saved live state that follows soon.
    void SignalToggleFullScreen();
    void SignalLiveStateChanged();

public slots:
    void Snapshot();
    void LocalRecord();
    void CheckTime();
    void VoiceTalk();
    void VoiceCtrl();
    void StopPreviewSlot();
    void EZoom();
    void ShowMenu(const QPoint& point);
    void UpdatePreviewState(int iState, uint uStreamLsh);
    void OnPreviewWndEnableUpdate(int iValue);
    void OnShowMessage(QString strTitle, QString strText);
    void OnCloseDownload();
    void FullScreenCtrl();
    void ShowPTZ();
    void ShowStreamState();
    void ShowStreamConfig();
    void IntelligentSwitch();
    void TrackRate();
    void OnTrackValueChanged(int iValue);

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    // ---- Rectangles, drags, device tools and cycle ----
    void UpdateCursor(int iZone);
    bool IsRectangleMode() const;
    // The preview surface's mouse while a rectangle mode is on; true when the event was handled.
    bool HandleSurfaceMouse(QEvent* pEvent);
    void SetSelectRect(const QPoint& start, const QPoint& end);
    void Send3DPosition();
    bool HandleZeroChannelDoubleClick(const QMouseEvent* pEvent);
    void StartWindowDrag();
    // A "Group/Stream" payload from the page's own camera tree or a live window.
    bool IsGroupSource(const QObject* pSource) const;
    void DropGroupStream(const QByteArray& bytes, QObject* pSource);
    bool ReadTrackRecord(int& iRatio, const char* pszFailure);
    void SendTrackValue();
    void ShowDeviceMessage(const QString& strText);
    // Reads the device's analysis state into the menu entry; false (message shown) when it cannot.
    bool PrepareIntelligentEntry();

    mutable QMutex m_rectMutex;
    QPoint m_drawStart;
    QPoint m_drawEnd;
    QSize m_drawSurface;
    QPoint m_dragStart;
    bool m_bOverBottom = false;
    bool m_bIntelligent = false;
    bool m_bDrawRegistered = false;
    QElapsedTimer m_redrawClock;
    void* m_pPlayHwnd = nullptr;
    std::unique_ptr<Vexmira::CPreviewStreamCycle> m_pCycle;
    QTimer* m_pTrackTimer = nullptr;
    int m_iPendingTrack = -1;
    // The camera the running wheel step started on: its stop goes there.
    Vexmira::CHandle<Vexmira::CStream> m_hWheelStream;
    CStreamStateWnd* m_pStreamStateWnd = nullptr;

    // The live window a "PreviewWndIndex/0" drop came from: only a window of this process whose
    // index is the one the payload names; null otherwise.
    CPreviewPlayWnd* DroppedWindow(const QDropEvent* pEvent, QObject* pSource) const;
    // Each window starts the other's camera; local recording moves with its camera.
    void SwapCameras(CPreviewPlayWnd* pOther);
    void StartMousePTZ(int iZone);
    void SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    // A held command whose release will not come (focus lost, window hidden) is stopped here.
    void StopHeldPTZ();
    void RunNextWheelStep();
    void CreateMenus();
    QAction* AddLiveAction(const char* pszText, const char* pszIcon);
    QAction* AddPlaybackAction(const char* pszText, const char* pszIcon, bool bEnabled);
    void SetStartedLook();
    void SetStopPreivewState(const Vexmira::CHandle<Vexmira::CStream>& hStream, uint uStreamLsh);
    void SetRecordLook(bool bRecording);
    void ShowRecordLookOnTop();
    void CreateBottom();
    // The bar for writing a look: none is made for the look a new bar has anyway.
    CPreviewPlayBottom* BarFor(bool bIdleLook);
    void PlaceBottom();
    int BarMode() const;
    void HideTop();
    void PlaceTop();
    void SetSoundLook(bool bOpened);
    // The live preview's own sound, whatever the mode: the live sound button and a stop act on it.
    bool IsPreviewSoundOpened() const;
    void SetTalkLook(bool bTalking);
    void EnableLiveActions(bool bEnabled);
    QString CameraName(const Vexmira::CHandle<Vexmira::CStream>& hStream) const;
    // The run-state keeper follows the window's preview while the program runs.
    void RecordCycleState();
    void RecordPreviewState(const Vexmira::CHandle<Vexmira::CStream>& hStream, int32_t iStreamLsh,
                            bool bStarted);

    const int m_iIndex;
    CMainViewMulit* m_pParentView = nullptr;
    ViewState m_viewState;
    CVideoSurface* m_pPreviewSurface;
    CPreviewPlayBottom* m_pBottom = nullptr;
    CMainviewPreviewWndTop* m_pTop = nullptr;
    CVideoSurface* m_pPlaybackSurface;
    const int m_iMarginX = 1;
    const int m_iMarginY = 1;
    bool m_bSelected = false;
    bool m_bStartedLook = false;
    CPTZControlWnd* m_pPTZWnd = nullptr;
    int m_iPTZCommand = -1;
    int m_iHeldKeyCommand = -1;
    // Wheel zoom steps waiting for their turn: each is a start, then a stop 100 ms later.
    QList<int> m_listWheelSteps;
    QTimer* m_pWheelTimer;
    int m_iWheelCommand = -1;
    bool m_bPTZButtonHeld = false;
    bool m_bEZoom = false;
    QPoint m_startPoint;
    QPoint m_endPoint;
    QRectF m_lastRegion;
    int m_iDisplayRatio = -1;
    QRect m_videoArea;
    QString m_strRecordText;
    QString m_strRecordIcon;
    QMenu* m_pLiveMenu = nullptr;
    QMenu* m_pPlaybackMenu = nullptr;
    // The live entries the preview enables and disables: all but full screen and intelligent analysis.
    QList<QAction*> m_listLiveTools;
    QAction* m_pSnapshotAction = nullptr;
    QAction* m_pRecordAction = nullptr;
    QAction* m_pTalkAction = nullptr;
    QAction* m_pPTZAction = nullptr;
    QAction* m_pZoomAction = nullptr;
    QAction* m_pStreamStateAction = nullptr;
    QAction* m_pStreamConfigAction = nullptr;
    QAction* m_pCheckTimeAction = nullptr;
    QAction* m_pSoundAction = nullptr;
    QAction* m_pStopAction = nullptr;
    QAction* m_pPlaybackAction = nullptr;
    QAction* m_pFullScreenAction = nullptr;
    QAction* m_pIntelligentAction = nullptr;

    // Instant playback: the camera's recordings on the device, played on the second surface while the
    // live stream keeps running paused behind it.
public:
    CPlayBackSearch* GetPlayBackSearch() const { return m_pPlayBackSearch; }
    Vexmira::CPlaybackRemote* Playback() const;
    // Starts again from the restart time, as a click on the time line would.
    void RestartPlayback();
    void StartPlaybackAt(int64_t i64Time);
    bool IsDownloadDialogBusy() const;
    // 0 live, 1 playback.
    void SwitchPlayMode(int iMode);
    void StopInstantPlayback();
    bool IsPlaybackMode() const { return m_pCurrentSurface == m_pPlaybackSurface; }
    bool IsPlaybackOpen() const;
    bool IsPlaybackRecording() const;
    bool IsRecording() const;
    int GetPlaybackState() const { return m_iPlaybackState; }
    QDate GetSearchDate() const;
    // "1x", "2x" ... "8x" for levels 0 to 3, "1/2x" ... "1/8x" for -1 to -3.
    static QString GetSpeedText(int iLevel);
    void UpdateSpeedLabel();
    CRemoteSearchDownLoad* DownloadDialog() const;
    QTimer* DiskCheckTimer() const { return m_pDiskCheckTimer; }
    QTimer* PlayTimeTimer() const { return m_pPlayTimeTimer; }
    // The play time the last timer tick read; -1 before any.
    int64_t LastPlayTime() const { return m_i64LastPlayTime; }
    // The playback menu's entries in order, full screen last.
    QList<QAction*> PlaybackActions() const;

public slots:
    void SwitchState();
    void PlaybackStartPlay();
    void PlaybackStopPlay();
    void PlaybackFast();
    void PlaybackSlow();
    void PlaybackFrame();
    void OnSlotQuickAddTag();
    void OnSlotCustomAddTag();
    void OnSlotSaveTag(QString strName);
    void OnSlotDownLoadTag();
    void PlaybackRecord();
    void PlaybackVoiceCtrl();
    void PlaybackSnapshot();
    void CheckPlaybackVedioSpace();
    void UpdatePlaybackTime();
    void UpdatePlaybackState(int iState, const REMOTE_PLAYBACK_DATA& data, uint uStreamLsh);
    void OnSlotUpdateSwitchFile();

private:
    void InitPlayback();
    void SetPlaybackStopState(const Vexmira::CHandle<Vexmira::CStream>& hStream, uint uStreamLsh);
    void SetPlayingLook();
    void SetPlayButtonLook(bool bPlaying, const char* pszPlayText);
    void EnablePlaybackControls(bool bEnabled);
    // Leaving the preview also leaves playback and stops the tag download.
    void LeavePlayback();
    void ReleasePlayback();
    bool AddTag(const QString& strName);
    QWidget* NoticeParent();

    CPlayBackSearch* m_pPlayBackSearch = nullptr;
    CVideoSurface* m_pCurrentSurface = nullptr;
    int m_iPlaybackState = 5;
    int64_t m_i64RestartTime = 0;
    int64_t m_i64LastPlayTime = -1;
    // Parented to the page, which may go first.
    QPointer<CRemoteSearchDownLoad> m_pDownloadDialog;
    bool m_bDownloadOpened = false;
    QTimer* m_pDiskCheckTimer = nullptr;
    QTimer* m_pPlayTimeTimer = nullptr;
    int m_iLastDiskCheck = 0;
    QAction* m_pPlayAction = nullptr;
    QAction* m_pPlaybackStopAction = nullptr;
    QAction* m_pFastAction = nullptr;
    QAction* m_pSlowAction = nullptr;
    QAction* m_pFrameAction = nullptr;
    QAction* m_pQuickTagAction = nullptr;
    QAction* m_pCustomTagAction = nullptr;
    QAction* m_pDownloadTagAction = nullptr;
    QAction* m_pPlaybackSnapshotAction = nullptr;
    QAction* m_pPlaybackRecordAction = nullptr;
    QAction* m_pPlaybackSoundAction = nullptr;
    QAction* m_pPreviewAction = nullptr;
};
