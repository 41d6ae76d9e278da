#pragma once
// One pane of the remote playback page: a player frame that binds one camera's playback object, shows
// its title, time and speed, carries the playback controls on its tool bar and context menu, and passes
// the object's notifications to the GUI thread.

#include "InfoMgr/CHandle.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PlayWnd/CPlayerFrame.h"
#include "PlayWnd/CZoomArea.h"
#include "Playback/CPlaybackFile.h"
#include "Public/Model/CPlaybackRemoteEvent.h"
#include "Public/TimeLine/CDateTimePair.h"

#include <QList>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
class CPlaybackRemote;
class CStream;
} // namespace Vexmira

class CPlaybackDownLoad;
class CPlaybackEditTag;
class CPlaybackPageData;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QMimeData;
class QTimer;
class QToolButton;

class CPlaybackWnd : public CPlayerFrame
{
    Q_OBJECT

public:
    CPlaybackWnd(CPlaybackPageData* pData, QWidget* pParent = nullptr);
    ~CPlaybackWnd() override;

    // The object name; the pane is drawn unselected.
    void SetName(const QString& strName);
    // The pane number and the title prefix " Window01:" built from it.
    void SetIndex(int iIndex);
    int GetIndex() const { return m_iIndex; }
    // 1 = 4:3, 2 = 16:9, anything else fills the pane.
    void SetDisplayRatio(int iMode);
    // Binds the camera to the pane's playback object, or unbinds it with an empty handle; nothing when
    // the pane has no playback object.
    void SetStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // Back to the unbound pane: no tool frame, no tag list, no camera.
    void Reset();
    QString GetTitle() const;
    QString GetTitlePrefix() const { return m_strTitlePrefix; }
    QString GetStateText() const { return m_strStateText; }
    int32_t GetStreamLSH() const { return m_iStreamLSH.load(); }
    int32_t GetGroupLSH() const { return m_iGroupLSH.load(); }
    // The video surface the player draws on.
    QWidget* GetPlaySurface() const;
    void SetToolBarEnabled(bool bEnabled) { SetShowToolBarOnHover(bEnabled); }

    // The smart search's motion area: 64 rows of 96 cells, one byte each.
    static constexpr int kScopeRows = 64;
    static constexpr int kScopeColumns = 96;
    std::vector<uint8_t>& MotionScope() { return m_vecMotionScope; }

    // The observer part. The carrier is built on the notifying thread (under the page data's lock) and
    // arrives here queued. Detach waits for a notification in progress, so it runs outside that lock.
    void AttachPlayback(Vexmira::CPlaybackRemote* pPlayback);
    void DetachPlayback();

    // The pane's tools, for the page and its tests.
    enum Tool
    {
        TOOL_PLAY,
        TOOL_PAUSE,
        TOOL_STOP,
        TOOL_SLOW,
        TOOL_FAST,
        TOOL_FRAME,
        TOOL_ZOOM,
        TOOL_TAG,
        TOOL_SMART,
        TOOL_CAPTURE,
        TOOL_RECORD,
        TOOL_DOWNLOAD,
        TOOL_SOUND,
        TOOL_COUNT
    };
    QToolButton* Button(Tool tool) const { return m_arrButtons[tool]; }
    QAction* Action(Tool tool) const { return m_arrActions[tool]; }
    QAction* FullScreenAction() const { return m_pFullScreenAction; }
    QLabel* SpeedLabel() const { return m_pSpeedLabel; }
    QLabel* TimeLabel() const { return m_pTimeLabel; }
    bool IsToolBarShown() const { return m_bToolBarShown; }
    // The speed label's text of a level; empty outside -3..3.
    static QString SpeedText(int iLevel);
    // Cameras dragged from the page's tree by another widget of this process; the source is passed apart
    // so that a synthetic drop can name one.
    bool AcceptsDrag(const QMimeData* pData, const QObject* pSource) const;
    void HandleDragEnter(QDragEnterEvent* pEvent, const QObject* pSource);
    void HandleDrop(QDropEvent* pEvent, const QObject* pSource);
    // The cells of the motion scope the drawn area (or the whole picture) covers.
    void BuildMotionScope();
    // Draws the zoom outline, the drawn area or the whole-picture grid on a w x h picture; called on the
    // player's thread for every picture.
    void DrawOnVideo(QPainter& painter, int w, int h) const;
    // The red cells of the whole-picture grid on a w x h picture.
    static QList<QRect> FullAreaGrid(int w, int h);
    bool IsDigitalZoom() const { return m_bDigitalZoom.load(); }
    bool IsDrawArea() const { return m_bDrawArea.load(); }
    bool IsFullScreenArea() const { return m_bFullScreenArea.load(); }
    std::pair<QPointF, QPointF> DrawnArea() const { return m_area.Load(); }
    // The context menu as it would open now; the caller owns it.
    QMenu* BuildContextMenu();

public slots:
    void OnSelectedThis();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnFastPlay();
    void OnSlowPlay();
    void OnSingleFrame();
    // The pane's tag list, created on first use and shown without blocking.
    CPlaybackEditTag* OnEditTag();
    void OnOpenTag();
    void OnAddDefaultTag();
    void OnAddCustomTag();
    void OnAddTag(const QString& strName);
    void OnSearchTag();
    void OnReLoadTag();
    void OnDeleteTag(int iRow);
    void OnSearchTagFinished();
    void OnOpenDynamic();
    void OnDrawArea();
    void OnDrawFullScreen();
    void OnClearScreen();
    void OnDynamicPrevious();
    void OnDynamicNext();
    void OnAnalysis();
    void OnCloseDynamic();
    void OnSearchAnalysisFinished();
    void OnDigitalZoom();
    void OnUpdateOSDTime();
    CPlaybackDownLoad* OnDownLoad();
    void OnSetDownState();
    void OnSnapshot();
    void OnRecord();
    void OnOpenVoice();
    void OnRightMouseResponse(const QPoint& point);
    void OnPlaybackRemoteEvent(const CPlaybackRemoteEvent& event);

signals:
    void SignalPlaybackRemoteEvent(const CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(const CPlaybackRemoteEvent& event);
    void SignalSelected(int iWnd);
    void SignalSearchSelected(int iWnd);
    void SignalShowTagToolBar(int iWnd);
    void SignalShowDynamicFrame(int iWnd);
    void SignalPlay(int iWnd);
    void SignalEnableAddTag(bool bEnable);
    void SignalSetPlaybackTime(int iWnd, qint64 i64Time);
    // The page acts on these: a pane drives none of the page's widgets itself.
    // The smart search's draw-area tool shows pressed or not.
    void SignalDrawAreaState(bool bDrawing);
    void SignalFullScreenRequested();
    void SignalTimeRowCleared(int iWnd);
    // The pane's row of the time line shows these segments in place of those of the row type.
    void SignalTimeRowResults(int iWnd, int iRowType, const QList<CDateTimePair>& spans);
    void SignalHideTagToolBar();
    void SignalHideAnalysisFrame();
    // The selected pane's smart hits: whether a previous and a next one can be jumped to.
    void SignalSmartStepsEnabled(bool bPrevious, bool bNext);
    // A jump was asked for: its button waits until the play time has moved on.
    void SignalSmartStepTaken(bool bNext);
    // The page's volume button follows the selected pane's sound.
    void SignalVolumeEnabled(int iWnd, bool bEnabled);
    void SignalVolumeShown(int iWnd, bool bSoundOpen);
    void SignalSoundOpened(int iWnd);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void OnToolBarShow() override;
    void OnToolBarHide() override;

private:
    void OnBridgeEvent();
    void UpdateTitle();
    void ClearStateText();
    void UpdateSpeedLabel();
    void ChangeSpeed(bool bFaster);
    void ShowPlayingState();
    void ShowStoppedState(const CPlaybackRemoteEvent& event);
    void EnablePlayControls(bool bOn);
    void SetToolEnabled(Tool tool, bool bOn);
    // Play shows in the place of pause and the other way round.
    void ShowPlayButton(bool bPlay);
    // The speed level of the last other pane of the synchronous group with a camera; 0 when none.
    void TakeOverGroupSpeed();
    void FitVideoFrame(int iWidth, int iHeight);
    void UpdateTagControls();
    void StopDigitalZoom();
    void ClearDrawnArea();
    // The player paints on the pictures only while there is an area or the grid to show.
    void SyncDrawHook(bool bForce = false);
    void SetZoomCursor(bool bOn);
    // The camera bound to the pane's object; empty when there is none or it cannot be read.
    Vexmira::CHandle<Vexmira::CStream> BoundStream() const;
    // Right iRight for the bound camera; without it the camera's name and the refusal are shown. False
    // without a camera.
    bool CheckCameraRight(Vexmira::RightKind iRight, const QString& strRefusal);
    void ShowDiskCode(int iCode);
    void AfterLabelAdded(const Vexmira::PlaybackFilePtr& pLabel);
    bool CanAddLabel();
    // Runs a search of kind iKind for this pane under the modal wait dialog; true when it ended by itself.
    bool RunPaneSearch(int iKind, void (CPlaybackWnd::*pFinished)());
    void JumpToSmartHit(bool bNext);
    void SetSoundState(bool bOpen);
    void SetRecordState(bool bRecording);
    static void DrawCallback(int32_t iPort, QPainter* pPainter, void* pUser);
    void AddPlaybackLog(Vexmira::OperationLogCode iCode, const QString& strText);
    bool IsPlayerOpen() const;

    CPlaybackPageData* m_pData;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
    std::mutex m_pendingMutex;
    std::deque<CPlaybackRemoteEvent> m_pending;
    std::vector<uint8_t> m_vecMotionScope = std::vector<uint8_t>(kScopeRows * kScopeColumns, 0);
    QPointer<CPlaybackDownLoad> m_pDownload;
    QPointer<CPlaybackEditTag> m_pEditTag;
    QToolButton* m_arrButtons[TOOL_COUNT] = {};
    QAction* m_arrActions[TOOL_COUNT] = {};
    QAction* m_pFullScreenAction = nullptr;
    QLabel* m_pTitleLabel;
    QLabel* m_pTimeLabel;
    QLabel* m_pSpeedLabel;
    QTimer* m_pOsdTimer;
    int m_iIndex = -1;
    int m_iDisplayRatio = 0;
    QString m_strTitlePrefix;
    QString m_strGroupName;
    QString m_strStreamName;
    QString m_strStateText;
    // Read by the notifying thread when it builds a carrier.
    std::atomic<int32_t> m_iStreamLSH{-1};
    std::atomic<int32_t> m_iGroupLSH{-1};
    // Read by the player's thread while it draws: the area, the modes and the pens.
    CZoomArea m_area;
    std::atomic<bool> m_bDrawArea{false};
    std::atomic<bool> m_bFullScreenArea{false};
    std::atomic<bool> m_bDigitalZoom{false};
    const QPen m_penRed{QColor(255, 0, 0), 2, Qt::SolidLine};
    const QPen m_penGrey{QColor(172, 168, 168), 1, Qt::SolidLine};
    bool m_bZoomCursor = false;
    bool m_bToolBarShown = false;
    bool m_bPausedByUser = false;
    int m_iDiskCode = 0;
    int64_t m_i64OsdTime = -1; // the play time the time label shows, -1 for none
    // The player redraws its last picture once after a layout change, not on every paint.
    bool m_bRefreshPending = false;
    bool m_bDrawHooked = false;
};
