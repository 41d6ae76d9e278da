/*
 * Runs one tile of the live view: it shows a camera's live picture or its instant playback on two
 * stacked surfaces, with two bars that are built when first needed. A start or stop goes to the
 * player, and the resulting states come back through a queued signal to UpdatePreviewState(),
 * which sets the menu, bar and caption looks and tells the page. Mouse, key and wheel input
 * becomes PTZ commands, a window drag or a rectangle for zoom and 3D positioning, depending on the
 * PTZ panel, the zoom flag and the bar's mode. Drops from other windows or the camera tree end in
 * the same StartPreview() path.
 */
#include "CPreviewPlayWnd.h"

#include "CMainViewMulit.h"
#include "CMainviewGroupView.h"
#include "CMainviewPreviewWndTop.h"
#include "CPreviewPlayBottom.h"
#include "ILiveViewHost.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/PreviewActions.h"
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PlayWnd/CSoundTalkMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "PreviewEx/PTZ/PTZCtrl.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CPushButton.h"
#include "Public/CSingleton.h"
#include "Public/CSlider.h"
#include "Public/DragData.h"
#include "Public/ImageIcon.h"
#include "Public/Model/CGroupItem.h"
#include "Public/Model/CStreamItem.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDrag>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// The bottom bar's height over the picture's lower edge.
constexpr int BOTTOM_BAR_HEIGHT = 27;
// Speed of a stop sent straight to a camera the window no longer shows.
constexpr int WHEEL_STOP_SPEED = 4;
// The pens of the rectangle drawn for zoom and 3D positioning.
const QColor PEN_THIN_COLOUR(172, 168, 168);
const QColor PEN_THICK_COLOUR(169, 172, 172);

// Looks a text up under the context that the QT_TRANSLATE_NOOP marks in this code name. The macro
// only marks the text for extraction, so the two contexts must stay the same or the lookup falls
// back to the English source text.
QString Tr(const char* pszText)
{
    return QCoreApplication::translate("CPreviewPlayWnd", pszText);
}

} // namespace

// The menus come first, because SetRecordLook() further down writes to m_pRecordAction. The bars
// are not built here: SetRecordLook(false) is the look of a new bar, so BarFor() hands back the
// null m_pBottom and the window starts without one.
CPreviewPlayWnd::CPreviewPlayWnd(int iIndex, QWidget* pParent)
    : CBasePreviewPlayFrame(pParent), m_iIndex(iIndex)
{
    CreateMenus();
    setAcceptDrops(true);

    // Queued, so the slot runs from the window's event loop after the call that caused the state
    // has returned, and on the window's thread even if the player emits from another. A stop
    // followed at once by a start therefore delivers its stopped state when the new preview may
    // already run.
    connect(m_pStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CPreviewPlayWnd::UpdatePreviewState,
            Qt::QueuedConnection);
    connect(m_pTalkMgr, &CSoundTalkMgr::SignalUpdateTalkState, this, &CPreviewPlayWnd::SetVoiceTalkState);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMouseTracking(true);

    // Both surfaces lie at the same place, and the live one is raised with the playback one
    // hidden. The event filter goes on the live surface, which is how eventFilter() gets the mouse
    // for zoom and 3D positioning.
    m_pPreviewSurface = new CVideoSurface(this);
    m_pPreviewSurface->setObjectName("m_pPreviewSurface");
    m_pPreviewSurface->move(m_iMarginX, m_iMarginY);
    m_pPreviewSurface->setMouseTracking(true);
    m_pPreviewSurface->installEventFilter(this);
    m_pPlaybackSurface = new CVideoSurface(this);
    m_pPlaybackSurface->setObjectName("m_pPlaybackSurface");
    m_pPlaybackSurface->move(m_iMarginX, m_iMarginY);
    m_pPreviewSurface->raise();
    m_pPlaybackSurface->setMouseTracking(true);
    m_pPlaybackSurface->hide();
    m_pPreviewSurface->SetVideoActive(false);
    m_pPlayHwnd = m_pPreviewSurface->WindowHandle();
    m_pCycle = std::make_unique<Vexmira::CPreviewStreamCycle>();

    // The device hears the slider when it is let go or has rested, not at every step.
    m_pTrackTimer = new QTimer(this);
    m_pTrackTimer->setSingleShot(true);
    m_pTrackTimer->setInterval(TRACK_SETTLE_MS);
    connect(m_pTrackTimer, &QTimer::timeout, this, &CPreviewPlayWnd::SendTrackValue);
    connect(this, &QWidget::customContextMenuRequested, this, &CPreviewPlayWnd::ShowMenu);

    setProperty("selected", false);
    SetRecordLook(false);
    // Key presses steer the camera through keyPressEvent(), so the window has to be able to take
    // the focus by click and by tab.
    setFocusPolicy(Qt::StrongFocus);
    m_pWheelTimer = new QTimer(this);
    m_pWheelTimer->setSingleShot(true);
    m_pWheelTimer->setInterval(100);
    // Ends one wheel step 100 ms after RunNextWheelStep() started it. m_iWheelCommand goes back to
    // -1, the idle mark that wheelEvent() tests, before the next step is taken; if steps wait, the
    // call sets it again at once, otherwise the window stays idle until the wheel turns.
    connect(m_pWheelTimer, &QTimer::timeout, this,
            [this]
            {
                if (GetStream() == m_hWheelStream)
                {
                    PreviewWndPTZControl(m_iWheelCommand, 1, 0);
                }
                else if (!m_hWheelStream.IsEmpty())
                {
                    // The window shows another camera now; the lens that started must still stop.
                    Vexmira::CStreamPTZCtrl control;
                    control.SetStream(m_hWheelStream);
                    control.PTZControl(static_cast<uint32_t>(m_iWheelCommand), true, WHEEL_STOP_SPEED);
                }
                m_iWheelCommand = -1;
                m_hWheelStream = {};
                RunNextWheelStep();
            });

    // The window listens to its own signals. With Qt's automatic connection an emit on the
    // window's thread calls the slot directly, while one from another thread, such as the cycle's,
    // is queued, so the surface and the message boxes are touched on the window's thread.
    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this,
            &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
    connect(this, &CPreviewPlayWnd::SignalCloseDownload, this, &CPreviewPlayWnd::OnCloseDownload);
    InitPlayback();
    ResetControls();
}

CPreviewPlayWnd::~CPreviewPlayWnd()
{
    // Queued states of a preview stopped here must not reach a half-destroyed window.
    disconnect(m_pStreamMgr, nullptr, this, nullptr);
    // The cycle starts previews from its own thread: it ends before the preview is stopped.
    m_pCycle->Stop();
    // The playback is released and the player stopped directly rather than through StopPreview(),
    // which would emit SignalCloseDownload, and LocalRecordSignal for a running recording, from a
    // window that is going away.
    ReleasePlayback();
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        pPreview->StopPreview();
    }
}

// Adds a live tool that starts greyed and joins m_listLiveTools, the list EnableLiveActions()
// switches when a preview starts or stops. An entry that must work without a running preview has
// to be added to the menu directly instead.
QAction* CPreviewPlayWnd::AddLiveAction(const char* pszText, const char* pszIcon)
{
    QAction* pAction = m_pLiveMenu->addAction(GetCachedIcon(pszIcon), Tr(pszText));
    pAction->setEnabled(false);
    m_listLiveTools << pAction;
    return pAction;
}

// Playback entries stay out of m_listLiveTools, so the start and stop of the live preview do not
// switch them through EnableLiveActions().
QAction* CPreviewPlayWnd::AddPlaybackAction(const char* pszText, const char* pszIcon, bool bEnabled)
{
    QAction* pAction = m_pPlaybackMenu->addAction(GetCachedIcon(pszIcon), Tr(pszText));
    pAction->setEnabled(bEnabled);
    return pAction;
}

void CPreviewPlayWnd::CreateMenus()
{
    m_pLiveMenu = new QMenu(this);
    m_pSnapshotAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Snapshot"),
                                      ":/images/MainView/Preview/snapshot.png");
    m_pRecordAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording"),
                                    ":/images/MainView/Preview/record.png");
    m_pLiveMenu->addSeparator();
    m_pTalkAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Talking"),
                                  ":/images/MainView/Preview/speech.png");
    m_pPTZAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "PTZ Control"),
                                 ":/images/MainView/Preview/PTZ.png");
    m_pZoomAction =
        AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Zoom"), ":/images/MainView/Preview/eZoom.png");
    m_pStreamStateAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Camera State"),
                                         ":/images/MainView/Preview/StreamState.png");
    m_pStreamConfigAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Camera Configure"),
                                          ":/images/MainView/Preview/stream_configure.png");
    m_pCheckTimeAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Synchronize Time"),
                                       ":/images/MainView/Preview/Synchronization.png");
    m_pSoundAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound"),
                                   ":/images/public/Volume/CloseSound.png");
    m_pLiveMenu->addSeparator();
    m_pStopAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Preview"),
                                  ":/images/MainView/ButtonIcon/StopViewing.png");
    m_pPlaybackAction = AddLiveAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Playback"),
                                      ":/images/MainView/Preview/playback.png");
    m_pLiveMenu->addSeparator();
    // Added past AddLiveAction(), so it stays enabled while the window shows no camera.
    m_pFullScreenAction =
        m_pLiveMenu->addAction(GetCachedIcon(":/images/MenuBar/FullScreen.png"),
                               Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Exit Full Screen")));
    m_pIntelligentAction =
        m_pLiveMenu->addAction(Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start intelligent analysis")));
    // Greyed until PrepareIntelligentEntry() has looked at the camera, which happens when the live
    // menu is about to open.
    m_pIntelligentAction->setEnabled(false);
    connect(m_pSnapshotAction, &QAction::triggered, this, &CPreviewPlayWnd::Snapshot);
    connect(m_pRecordAction, &QAction::triggered, this, &CPreviewPlayWnd::LocalRecord);
    connect(m_pTalkAction, &QAction::triggered, this, &CPreviewPlayWnd::VoiceTalk);
    connect(m_pCheckTimeAction, &QAction::triggered, this, &CPreviewPlayWnd::CheckTime);
    connect(m_pSoundAction, &QAction::triggered, this, &CPreviewPlayWnd::VoiceCtrl);
    connect(m_pStopAction, &QAction::triggered, this, &CPreviewPlayWnd::StopPreviewSlot);
    connect(m_pZoomAction, &QAction::triggered, this, &CPreviewPlayWnd::EZoom);
    connect(m_pPTZAction, &QAction::triggered, this, &CPreviewPlayWnd::ShowPTZ);
    connect(m_pStreamStateAction, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamState);
    connect(m_pStreamConfigAction, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamConfig);
    connect(m_pFullScreenAction, &QAction::triggered, this, &CPreviewPlayWnd::FullScreenCtrl);
    connect(m_pIntelligentAction, &QAction::triggered, this, &CPreviewPlayWnd::IntelligentSwitch);

    m_pPlaybackMenu = new QMenu(this);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play"), ":/images/MainView/PlayBack/play.png",
                      true);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop"), ":/images/MainView/PlayBack/stop.png",
                      false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Fast"),
                      ":/images/MainView/PlayBack/playfastly.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Slow"),
                      ":/images/MainView/PlayBack/playslowly.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Play Single Frame"),
                      ":/images/MainView/PlayBack/forwardplay.png", false);
    m_pPlaybackMenu->addSeparator();
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Quick Add Tag"),
                      ":/images/MainView/Preview/QuickAddTag.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Custom Add Tag"),
                      ":/images/MainView/Preview/CustomAddTag.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Download Tag"),
                      ":/images/MainView/Preview/DownLoadTag.png", true);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Snapshot"),
                      ":/images/MainView/Preview/snapshot.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording"),
                      ":/images/MainView/Preview/record.png", false);
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound"),
                      ":/images/public/Volume/CloseSound.png", false);
    m_pPlaybackMenu->addSeparator();
    AddPlaybackAction(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Preview"),
                      ":/images/MainView/Preview/playback.png", true);
    m_pPlaybackMenu->addSeparator();
    // The same action object sits in both menus, so the text ShowMenu() gives it is right in
    // either of them.
    m_pPlaybackMenu->addAction(m_pFullScreenAction);
}

// May return null, so callers either test the pointer or go through IsPreviewing() first.
Vexmira::CPreviewStream* CPreviewPlayWnd::Preview() const
{
    return m_pStreamMgr->GetPreview();
}

// The view state belongs to the page, so it goes back to its defaults with the change; flags such
// as a running group cycle or full screen must not carry over from the page before.
void CPreviewPlayWnd::SetParentView(CMainViewMulit* pView)
{
    m_pParentView = pView;
    m_viewState = {};
}

// Takes 0 or 1 and ignores other values. The flag also decides behaviour: a press steers the PTZ
// only in a window that was already selected, and the remote-file signals of a start and a stop
// come from the selected window alone.
void CPreviewPlayWnd::SetSelected(int iSelected)
{
    if (iSelected != 0 && iSelected != 1)
    {
        return;
    }
    m_bSelected = iSelected == 1;
    SetStyleState(this, "selected", m_bSelected);
}

// Only takes the keyboard focus, which brings the PTZ keys to this window; m_bSelected is not
// touched here.
void CPreviewPlayWnd::ActivateWindow()
{
    setFocus(Qt::OtherFocusReason);
}

QString CPreviewPlayWnd::CameraName(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    return g_GetStreamName(hStream);
}

// Reports a start or stop to the keeper of open cameras. A start uses hStream and a stop uses
// iStreamLsh, so StartPreview() can pass -1 for the number, and a stop can still be recorded when
// the camera's handle is already empty.
void CPreviewPlayWnd::RecordPreviewState(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                                         int32_t iStreamLsh, bool bStarted)
{
    // A window of no page has no place to come back to; the keeper still counts its camera as in use.
    ILiveViewHost* pHost = m_pParentView != nullptr ? &m_pParentView->Host() : nullptr;
    // Once the state is saved for the close, the stops of the shut-down must not erase it.
    if (pHost != nullptr && pHost->IsStateSaved())
    {
        return;
    }
    Vexmira::CWorkStateMgr* pKeeper = Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance();
    if (bStarted)
    {
        // Without a page the position is -1.
        pKeeper->AddWindowStream(hStream, pHost != nullptr ? pHost->GetPositionID(m_iIndex) : -1);
    }
    else
    {
        pKeeper->RemoveWindowStream(iStreamLsh);
    }
    if (pHost != nullptr)
    {
        emit SignalLiveStateChanged();
    }
}

// The old preview ends before the new camera is checked, so an empty handle, a failed login or a
// missing right leaves the window without a picture rather than with the former one. The result
// tells whether the player accepted the start; the started look follows when STATE_STARTED reaches
// UpdatePreviewState().
bool CPreviewPlayWnd::StartPreview(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (IsPreviewing())
    {
        StopPreview();
    }
    if (hStream.IsEmpty() || !LoginStreamDevice(hStream, this))
    {
        return false;
    }
    if (!g_HasStreamPermission(Vexmira::RIGHT_PREVIEW, hStream))
    {
        emit SignalShowMessage(Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Information")),
                               CameraName(hStream) + " " +
                                   Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "No preview privilege.")));
        return false;
    }
    const bool bStarted = g_StartPreview(Preview(), hStream, m_pPreviewSurface->WindowHandle(), this);
    if (bStarted)
    {
        Bottom()->SetTrackingZoomAvailable(
            Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsIntelligentType(
                g_GetStreamDeviceType(hStream)));
        // SetTrackingZoomAvailable() only stores the flag. Setting the same mode again rebuilds
        // the button groups, which is what adds or drops the tracking-zoom button for the new
        // camera.
        m_pBottom->SetMode(m_pBottom->GetMode(), false);
        RecordPreviewState(hStream, -1, true);
    }
    return bStarted;
}

// Ends what hangs on the preview while the preview still runs. The order matters:
// IsLocalRecording() and IsPreviewSoundOpened() are false once the player has stopped, so after
// StopPreview() on the player neither the recording nor the sound would be closed here.
void CPreviewPlayWnd::StopAllWork()
{
    StopInstantPlayback();
    emit SignalCloseDownload();
    if (IsLocalRecording())
    {
        StopLocalRecord();
    }
    if (IsPreviewSoundOpened())
    {
        Preview()->CloseSound();
    }
}

// On an idle window the player is left alone, but StopAllWork() still runs and emits
// SignalCloseDownload. The looks are not reset here; that happens in SetStopPreivewState() when
// the stopped state arrives.
void CPreviewPlayWnd::StopPreview()
{
    StopAllWork();
    Vexmira::CPreviewStream* pPreview = Preview();
    if (pPreview != nullptr && pPreview->IsPreviewing())
    {
        pPreview->StopPreview();
    }
}

// The guard the other methods lean on: a true result means Preview() is not null, so they can
// dereference it right after this test, as IsLocalRecording() does behind its &&.
bool CPreviewPlayWnd::IsPreviewing() const
{
    const Vexmira::CPreviewStream* pPreview = Preview();
    return pPreview != nullptr && pPreview->IsPreviewing();
}

bool CPreviewPlayWnd::IsLocalRecording() const
{
    return IsPreviewing() && Preview()->IsRecording();
}

bool CPreviewPlayWnd::IsPreviewSoundOpened() const
{
    return IsPreviewing() && Preview()->IsSoundOpened();
}

// Sound and volume belong to the player on show: the live one, or the instant playback in playback mode.
bool CPreviewPlayWnd::IsSoundOpened() const
{
    if (!IsPlaybackMode())
    {
        return IsPreviewSoundOpened();
    }
    // In playback mode the live preview must be running too before the playback's sound counts as
    // open.
    return IsPreviewing() && Playback() != nullptr && Playback()->IsSoundOpened();
}

bool CPreviewPlayWnd::OpenSound()
{
    if (!IsPlaybackMode())
    {
        return IsPreviewing() && Preview()->OpenSound();
    }
    return Playback() != nullptr && Playback()->OpenSound();
}

bool CPreviewPlayWnd::CloseSound()
{
    if (!IsPlaybackMode())
    {
        return IsPreviewing() && Preview()->CloseSound();
    }
    return Playback() != nullptr && Playback()->CloseSound();
}

// Needs a player but not a running preview, unlike OpenSound(), so a volume can be handed over
// before a camera starts. GetVolume() likewise asks the player alone and gives 0 without one.
bool CPreviewPlayWnd::SetVolume(uint16_t usVolume)
{
    if (!IsPlaybackMode())
    {
        return Preview() != nullptr && Preview()->SetVolume(usVolume);
    }
    return Playback() != nullptr && Playback()->SetVolume(usVolume);
}

uint16_t CPreviewPlayWnd::GetVolume() const
{
    if (!IsPlaybackMode())
    {
        return Preview() != nullptr ? Preview()->GetVolume() : 0;
    }
    return Playback() != nullptr ? Playback()->GetVolume() : 0;
}

// The value reads against the picture: true is sent as 1, which OnPreviewWndEnableUpdate() turns
// into SetVideoActive(false), while 0 means video is running. SetStartedLook() emits 0 and
// SetStopPreivewState() emits 1.
bool CPreviewPlayWnd::EmitPreviewWndEnableUpdate(bool bValue)
{
    emit SignalPreviewWndEnableUpdate(bValue ? 1 : 0);
    return true;
}

// hStream serves the right check and the error text; what gets recorded is whatever Preview() is
// playing, so callers pass the camera on show. The checks run from cheap to costly in effect:
// running preview, recording right, then the storage folder, whose refusal text is empty when
// recording may go ahead. The record look is set later by STATE_RECORD_STARTED.
bool CPreviewPlayWnd::StartLocalRecord(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (!IsPreviewing() || !g_CheckStreamPermission(Vexmira::RIGHT_RECORD, hStream, this, NOTIFY_SHOW))
    {
        return false;
    }
    if (const QString strRefusal = g_StorageFolderRefusal(true); !strRefusal.isEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(strRefusal, this);
        return false;
    }
    if (Preview()->StartRecord())
    {
        emit LocalRecordSignal();
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowObjectError(
        Preview(), CameraName(hStream), Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "start recording failed.")),
        this);
    return false;
}

// The result says whether a preview was running, not whether a recording was: with a live picture
// and no recording it still calls StopRecord(), emits LocalRecordSignal and returns true.
bool CPreviewPlayWnd::StopLocalRecord()
{
    if (!IsPreviewing())
    {
        return false;
    }
    Preview()->StopRecord();
    emit LocalRecordSignal();
    return true;
}

void CPreviewPlayWnd::ToggleRecord()
{
    if (IsPlaybackMode())
    {
        PlaybackRecord();
    }
    else
    {
        LocalRecord();
    }
}

void CPreviewPlayWnd::LocalRecord()
{
    ActivateWindow();
    if (IsLocalRecording())
    {
        StopLocalRecord();
    }
    else
    {
        StartLocalRecord(GetStream());
    }
}

// Needs the live preview even in playback mode, where the picture is then taken by
// PlaybackSnapshot(). The corner notice appears just for a window that belongs to a page.
void CPreviewPlayWnd::Snapshot()
{
    ActivateWindow();
    if (!IsPreviewing())
    {
        return;
    }
    if (IsPlaybackMode())
    {
        PlaybackSnapshot();
        return;
    }
    QString strPath;
    if (PreviewSnapshot(Preview(), strPath, this) && m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowSnapshotAtScreenRightBottom(strPath, this);
    }
}

void CPreviewPlayWnd::CheckTime()
{
    ActivateWindow();
    if (IsPreviewing() && SyncStreamDeviceTime(GetStream(), this) && m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Synchronize time successful.")), this, false);
    }
}

// Switches the live player's sound whatever mode the window is in, unlike OpenSound() and
// CloseSound(), which follow the mode. The icon and text change when STATE_SOUND_OPENED or
// STATE_SOUND_CLOSED arrives, so a failed open leaves them as they were.
void CPreviewPlayWnd::VoiceCtrl()
{
    if (IsPreviewSoundOpened())
    {
        Preview()->CloseSound();
    }
    else if (IsPreviewing() && !Preview()->OpenSound())
    {
        CBusinessInterfaceMgr::Instance()->ShowObjectError(
            Preview(), CameraName(GetStream()),
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open sound failed.")), this);
    }
    ActivateWindow();
}

// Toggles talk for the window's camera. A start is logged only if it succeeds, whereas a stop is
// logged in any case. The button is not touched here, as its look follows the talk manager's
// signal into SetVoiceTalkState().
void CPreviewPlayWnd::VoiceTalk()
{
    ActivateWindow();
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetStream();
    if (hStream.IsEmpty() || !g_CheckStreamPermission(Vexmira::RIGHT_VOICE_TALK, hStream, this, NOTIFY_SHOW))
    {
        return;
    }
    if (m_pTalkMgr->IsTalking(hStream))
    {
        m_pTalkMgr->StopTalk(hStream);
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_VOICE_TALK, hStream);
    }
    else if (m_pTalkMgr->StartTalk(hStream))
    {
        g_AddStreamOperationLog(Vexmira::OPLOG_START_VOICE_TALK, hStream);
    }
}

void CPreviewPlayWnd::StopPreviewSlot()
{
    StopPreview();
    ActivateWindow();
}

// Takes a talk state only if it is for the camera this window shows. The number comes unsigned, so
// 4294967295 casts to -1, meaning no camera, and is turned away before the comparison; otherwise
// it could match a window whose own number is -1. State 1 is talking, and other values end the
// talking look, with 3 also reported as an exception.
void CPreviewPlayWnd::SetVoiceTalkState(int iState, uint uStreamLsh)
{
    if (static_cast<int32_t>(uStreamLsh) == -1 ||
        g_GetStreamLSH(GetStream()) != static_cast<int32_t>(uStreamLsh))
    {
        return;
    }
    SetTalkLook(iState == 1);
    if (iState == 3 && m_pParentView != nullptr)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            CameraName(GetStream()) + " " + Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Voice talk exception.")),
            this);
    }
    emit SignalTalkState(iState == 1, uStreamLsh);
}

// Greys five tools for a zero-channel camera and enables them for other cameras. For an ordinary
// camera the flag is true, so BarFor() settles for the bar that exists, if there is one; for a
// zero channel it builds the bar, because a new one has these buttons enabled.
void CPreviewPlayWnd::UpdateZeroChannelState(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    const bool bEnabled = !g_IsZeroChannelStream(hStream);
    for (QAction* pAction :
         {m_pSnapshotAction, m_pPTZAction, m_pStreamStateAction, m_pPlaybackAction, m_pSoundAction})
    {
        pAction->setEnabled(bEnabled);
    }
    if (CPreviewPlayBottom* pBar = BarFor(bEnabled))
    {
        for (QToolButton* pButton :
             {pBar->m_pSnapshot, pBar->m_pPTZ, pBar->m_pStreamState, pBar->m_pSwitch, pBar->m_pSound})
        {
            pButton->setEnabled(bEnabled);
        }
    }
}

// Turns the player's states into looks, notices and signals for the page. Because the states are
// queued, the camera is found by the number that came with the state, not through GetStream(),
// which may already name the next camera. The handle is empty when no camera has that number any
// more.
void CPreviewPlayWnd::UpdatePreviewState(int iState, uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (iState)
    {
    case Vexmira::CBasePreview::STATE_STARTED:
        SetStartedLook();
        // The operator sees which camera the window shows, whatever its video carries.
        m_pPreviewSurface->SetCaption(hStream.IsEmpty() ? QString() : CameraName(hStream));
        emit PreviewStartSig(uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_STOPPED:
        // Caption and record mark are cleared here because a stop can come while a recording still
        // marks the picture.
        m_pPreviewSurface->SetCaption(QString());
        m_pPreviewSurface->SetRecordMark(false);
        SetStopPreivewState(hStream, uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_RECORD_STARTED:
        m_pPreviewSurface->SetRecordMark(true);
        SetRecordLook(true);
        emit SignalRecordState(true, uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_RECORD_STOPPED:
        m_pPreviewSurface->SetRecordMark(false);
        SetRecordLook(false);
        emit SignalRecordState(false, uStreamLsh);
        break;
    case Vexmira::CBasePreview::STATE_RECORD_FILE:
        ReportLocalRecord();
        break;
    case Vexmira::CBasePreview::STATE_RECORD_FAILED:
        pNotices->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "The disk free space is not enough for recording.")),
            this, false);
        break;
    case Vexmira::CBasePreview::STATE_CONNECTED:
        pNotices->ShowInformation(CameraName(hStream) + " " +
                                      Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Reconnect successful.")),
                                  this);
        break;
    case Vexmira::CBasePreview::STATE_CONNECT_FAILED:
        pNotices->ShowObjectError(
            Preview(), CameraName(hStream),
            Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Get stream failed, begin reconnect.")), this);
        break;
    case Vexmira::CBasePreview::STATE_SOUND_OPENED:
        SetSoundLook(true);
        break;
    case Vexmira::CBasePreview::STATE_SOUND_CLOSED:
        SetSoundLook(false);
        break;
    default:
        break;
    }
}

// The steps build on each other: EnableLiveActions() enables the whole tool list, then
// UpdateZeroChannelState() takes back the tools a zero channel lacks, and the group cycle takes
// back the stop button. Run the other way round, the first step would undo the other two.
void CPreviewPlayWnd::SetStartedLook()
{
    m_bStartedLook = true;
    EnableLiveActions(true);
    emit SignalPreviewWndEnableUpdate(0);
    UpdateZeroChannelState(GetStream());
    // A window of a page whose group cycle runs is stopped by the cycle, not by hand.
    if (m_viewState.bGroupCycling)
    {
        m_pStopAction->setEnabled(false);
        Bottom()->m_pStop->setEnabled(false);
    }
    if (m_bSelected)
    {
        emit SignalStartCheckRemoteFile();
    }
    // The PTZ panel may already be set to this camera, for instance after a restart, so its
    // binding is renewed for the preview that has just begun.
    if (m_pPTZWnd != nullptr && m_pPTZWnd->GetStream() == GetStream())
    {
        UpdatePTZBinding(true);
    }
}

// Brings the window back to its idle state after a stop: playback left, bars hidden, looks reset,
// held PTZ directions and the rectangle forgotten. An empty hStream skips just the operation log;
// the rest needs only the number or nothing at all.
void CPreviewPlayWnd::SetStopPreivewState(const Vexmira::CHandle<Vexmira::CStream>& hStream, uint uStreamLsh)
{
    m_bStartedLook = false;
    EnableLiveActions(false);
    if (!hStream.IsEmpty())
    {
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PREVIEW, hStream);
    }
    LeavePlayback();
    if (m_pBottom != nullptr)
    {
        m_pBottom->hide();
    }
    HideTop();
    // The bar hidden above sends no Leave, and with the flag still set UpdateCursor() would go on
    // choosing the arrow over the picture.
    m_bOverBottom = false;
    emit SignalPreviewWndEnableUpdate(1);
    SetTalkLook(false);
    SetRecordLook(false);
    SetSoundLook(false);
    emit PreviewStopSig(uStreamLsh);
    update();
    m_iPTZCommand = -1;
    m_bPTZButtonHeld = false;
    m_bEZoom = false;
    m_bDrawRegistered = false;
    SetSelectRect({}, {});
    UpdateCursor(-1);
    // Turning the zoom look off needs no bar, so one is not built for it.
    if (m_pBottom != nullptr)
    {
        CPreviewPlayBottom::SetButtonActive(m_pBottom->m_pEZoom, false);
    }
    if (m_bSelected)
    {
        emit SignalResetCalenderStatus();
    }
    // The keeper removes by number, and -1 names no camera.
    if (static_cast<int32_t>(uStreamLsh) != -1)
    {
        RecordPreviewState(hStream, static_cast<int32_t>(uStreamLsh), false);
    }
}

// Builds the bar on first use and does not return null. Code that should not cause a build reads
// m_pBottom directly and tests it.
CPreviewPlayBottom* CPreviewPlayWnd::Bottom()
{
    if (m_pBottom == nullptr)
    {
        CreateBottom();
    }
    return m_pBottom;
}

// Spares idle windows the cost of a bar. If the look to be set is the one a new bar has anyway,
// the existing bar is returned, possibly null, and the caller skips it; any other look forces the
// bar into being. SetRecordLook(false) on a fresh window thus builds nothing, while
// SetRecordLook(true) does.
CPreviewPlayBottom* CPreviewPlayWnd::BarFor(bool bIdleLook)
{
    return bIdleLook ? m_pBottom : Bottom();
}

// A window without a bar counts as mode 0, live view, since playback controls exist only on a bar.
int CPreviewPlayWnd::BarMode() const
{
    return m_pBottom != nullptr ? m_pBottom->GetMode() : 0;
}

// Builds the hidden bar, connects its buttons and brings it up to the window's present state. The
// window may have run for a while without it, so the enabled flags, icons and texts are copied
// from the menu actions, which are kept current whether or not a bar exists.
void CPreviewPlayWnd::CreateBottom()
{
    m_pBottom = new CPreviewPlayBottom(this);
    m_pBottom->installEventFilter(this);
    m_pBottom->setMouseTracking(true);
    m_pBottom->hide();
    using Click = std::pair<QToolButton * CPreviewPlayBottom::*, void (CPreviewPlayWnd::*)()>;
    // Pairs of member pointers tie each button to its slot, so a new button needs one more line in
    // this table. The live and playback buttons for recording, snapshot and sound are separate and
    // lead to separate slots.
    for (const auto& [pButton, slot] :
         {Click{&CPreviewPlayBottom::m_pSnapshot, &CPreviewPlayWnd::Snapshot},
          Click{&CPreviewPlayBottom::m_pRecord, &CPreviewPlayWnd::LocalRecord},
          Click{&CPreviewPlayBottom::m_pTalk, &CPreviewPlayWnd::VoiceTalk},
          Click{&CPreviewPlayBottom::m_pStop, &CPreviewPlayWnd::StopPreviewSlot},
          Click{&CPreviewPlayBottom::m_pSound, &CPreviewPlayWnd::VoiceCtrl},
          Click{&CPreviewPlayBottom::m_pEZoom, &CPreviewPlayWnd::EZoom},
          Click{&CPreviewPlayBottom::m_pPTZ, &CPreviewPlayWnd::ShowPTZ},
          Click{&CPreviewPlayBottom::m_pStreamState, &CPreviewPlayWnd::ShowStreamState},
          Click{&CPreviewPlayBottom::m_pStreamConfig, &CPreviewPlayWnd::ShowStreamConfig},
          Click{&CPreviewPlayBottom::m_pTrackingZoom, &CPreviewPlayWnd::TrackRate},
          Click{&CPreviewPlayBottom::m_pPlay, &CPreviewPlayWnd::PlaybackStartPlay},
          Click{&CPreviewPlayBottom::m_pPlaybackStop, &CPreviewPlayWnd::PlaybackStopPlay},
          Click{&CPreviewPlayBottom::m_pFast, &CPreviewPlayWnd::PlaybackFast},
          Click{&CPreviewPlayBottom::m_pSlow, &CPreviewPlayWnd::PlaybackSlow},
          Click{&CPreviewPlayBottom::m_pFrame, &CPreviewPlayWnd::PlaybackFrame},
          Click{&CPreviewPlayBottom::m_pQuickAddTag, &CPreviewPlayWnd::OnSlotQuickAddTag},
          Click{&CPreviewPlayBottom::m_pCustomAddTag, &CPreviewPlayWnd::OnSlotCustomAddTag},
          Click{&CPreviewPlayBottom::m_pDownLoadTag, &CPreviewPlayWnd::OnSlotDownLoadTag},
          Click{&CPreviewPlayBottom::m_pPlaybackSnapshot, &CPreviewPlayWnd::PlaybackSnapshot},
          Click{&CPreviewPlayBottom::m_pPlaybackRecord, &CPreviewPlayWnd::PlaybackRecord},
          Click{&CPreviewPlayBottom::m_pPlaybackSound, &CPreviewPlayWnd::PlaybackVoiceCtrl},
          Click{&CPreviewPlayBottom::m_pSwitch, &CPreviewPlayWnd::SwitchState}})
    {
        connect(m_pBottom->*pButton, &QToolButton::clicked, this, slot);
    }
    // Connected after the bar's constructor has set the slider's range, so building the bar does
    // not reach OnTrackValueChanged(). Both a settled value and a release end in SendTrackValue().
    connect(m_pBottom->m_pTrackSlider, &QSlider::valueChanged, this, &CPreviewPlayWnd::OnTrackValueChanged);
    connect(m_pBottom->m_pTrackSlider, &QSlider::sliderReleased, this, &CPreviewPlayWnd::SendTrackValue);
    // Until now the window had only the looks a new bar has, or ones its actions carry as well.
    using Pair = std::pair<QToolButton * CPreviewPlayBottom::*, QAction*>;
    for (const auto& [pButton, pAction] :
         {Pair{&CPreviewPlayBottom::m_pStop, m_pStopAction},
          Pair{&CPreviewPlayBottom::m_pPlaybackStop, m_pPlaybackStopAction},
          Pair{&CPreviewPlayBottom::m_pFast, m_pFastAction},
          Pair{&CPreviewPlayBottom::m_pSlow, m_pSlowAction},
          Pair{&CPreviewPlayBottom::m_pFrame, m_pFrameAction},
          Pair{&CPreviewPlayBottom::m_pQuickAddTag, m_pQuickTagAction},
          Pair{&CPreviewPlayBottom::m_pCustomAddTag, m_pCustomTagAction},
          Pair{&CPreviewPlayBottom::m_pPlaybackSnapshot, m_pPlaybackSnapshotAction},
          Pair{&CPreviewPlayBottom::m_pPlaybackRecord, m_pPlaybackRecordAction},
          Pair{&CPreviewPlayBottom::m_pPlaybackSound, m_pPlaybackSoundAction}})
    {
        (m_pBottom->*pButton)->setEnabled(pAction->isEnabled());
    }
    for (const auto& [pButton, pAction] :
         {Pair{&CPreviewPlayBottom::m_pPlay, m_pPlayAction},
          Pair{&CPreviewPlayBottom::m_pPlaybackRecord, m_pPlaybackRecordAction},
          Pair{&CPreviewPlayBottom::m_pSound, m_pSoundAction}})
    {
        (m_pBottom->*pButton)->setIcon(pAction->icon());
        (m_pBottom->*pButton)->setToolTip(pAction->text());
    }
    // The record button takes its look from the strings SetRecordLook() keeps, as its tip is
    // worded "Start recording" while the menu entry reads "Start Recording".
    m_pBottom->m_pTalk->setToolTip(m_pTalkAction->text());
    m_pBottom->m_pRecord->setIcon(GetCachedIcon(m_strRecordIcon));
    m_pBottom->m_pRecord->setToolTip(m_strRecordText);
    // resizeEvent() places only a bar that exists, so a new one has to be placed for the current
    // size here.
    PlaceBottom();
}

// The bar ends one margin above the video area's lower edge. In a window 300 high with a margin of
// 2 it starts at 300 - 4 - 27 = 269 and ends at 296, while the area ends at 298. The slider gets
// 80 percent of the bar's width, so 320 of 400 pixels.
void CPreviewPlayWnd::PlaceBottom()
{
    m_pBottom->setGeometry(m_iMarginX, height() - 2 * m_iMarginY - BOTTOM_BAR_HEIGHT,
                           width() - 2 * m_iMarginX, BOTTOM_BAR_HEIGHT);
    m_pBottom->m_pTrackSlider->setFixedSize(static_cast<int>(m_pBottom->width() * 0.8), 22);
}

// Like Bottom(), builds on first use; the record look is applied at once because SetRecordLook()
// passes over a top bar that does not exist yet.
CMainviewPreviewWndTop* CPreviewPlayWnd::Top()
{
    if (m_pTop == nullptr)
    {
        m_pTop = new CMainviewPreviewWndTop(this);
        m_pTop->setMouseTracking(true);
        m_pTop->hide();
        ShowRecordLookOnTop();
        PlaceTop();
    }
    return m_pTop;
}

void CPreviewPlayWnd::HideTop()
{
    if (m_pTop != nullptr)
    {
        m_pTop->hide();
    }
}

// Needs an existing m_pTop; both callers see to that.
void CPreviewPlayWnd::ShowRecordLookOnTop()
{
    m_pTop->m_pRecord->setText(m_strRecordText);
    m_pTop->m_pRecord->setIcon(GetCachedIcon(m_strRecordIcon));
}

// Keeps the bar's own width and sets it against the right margin: with a window 400 wide, a margin
// of 2 and a bar of 44, it starts at 354.
void CPreviewPlayWnd::PlaceTop()
{
    m_pTop->setGeometry(width() - m_iMarginX - m_pTop->width(), m_iMarginY, m_pTop->width(), 27);
}

// Keeps the current text and icon path in members, so a bar built later can take them over. The
// action gets its text here but not its icon, which ShowMenu() sets before the live menu opens.
void CPreviewPlayWnd::SetRecordLook(bool bRecording)
{
    m_strRecordText = bRecording ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop recording"))
                                 : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start recording"));
    m_strRecordIcon =
        bRecording ? ":/images/MainView/Preview/Recording.png" : ":/images/MainView/Preview/record.png";
    m_pRecordAction->setText(bRecording ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Recording"))
                                        : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Recording")));
    if (m_pTop != nullptr)
    {
        ShowRecordLookOnTop();
    }
    if (CPreviewPlayBottom* pBar = BarFor(!bRecording))
    {
        pBar->m_pRecord->setIcon(GetCachedIcon(m_strRecordIcon));
        pBar->m_pRecord->setToolTip(m_strRecordText);
    }
}

// The action carries both icon and text, and the bar copies them from it; CreateBottom() relies on
// the same pair when it builds a bar later.
void CPreviewPlayWnd::SetSoundLook(bool bOpened)
{
    m_pSoundAction->setIcon(GetCachedIcon(bOpened ? ":/images/public/Volume/OpenSound.png"
                                                  : ":/images/public/Volume/CloseSound.png"));
    m_pSoundAction->setText(bOpened ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Close Sound"))
                                    : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Open Sound")));
    if (CPreviewPlayBottom* pBar = BarFor(!bOpened))
    {
        pBar->m_pSound->setIcon(m_pSoundAction->icon());
        pBar->m_pSound->setToolTip(m_pSoundAction->text());
    }
}

// The talking icon is put on the bar button and not on the action. A talking state therefore
// builds the bar if needed, as a bar made later would start with the idle icon.
void CPreviewPlayWnd::SetTalkLook(bool bTalking)
{
    m_pTalkAction->setText(bTalking ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop Talking"))
                                    : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start Talking")));
    if (CPreviewPlayBottom* pBar = BarFor(!bTalking))
    {
        pBar->m_pTalk->setIcon(GetCachedIcon(bTalking ? ":/images/MainView/Preview/Talking.png"
                                                      : ":/images/MainView/Preview/speech.png"));
        pBar->m_pTalk->setToolTip(m_pTalkAction->text());
    }
}

// On the bar only the stop button follows here; the tools that depend on the kind of camera are
// set by UpdateZeroChannelState(). Disabling does not build a bar, since CreateBottom() copies the
// stop action's state anyway.
void CPreviewPlayWnd::EnableLiveActions(bool bEnabled)
{
    for (QAction* pAction : m_listLiveTools)
    {
        pAction->setEnabled(bEnabled);
    }
    if (CPreviewPlayBottom* pBar = BarFor(!bEnabled))
    {
        pBar->m_pStop->setEnabled(bEnabled);
    }
}

void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int iValue)
{
    m_pPreviewSurface->SetVideoActive(iValue == 0);
}

void CPreviewPlayWnd::OnShowMessage(QString strTitle, QString strText)
{
    Q_UNUSED(strTitle);
    CBusinessInterfaceMgr::Instance()->ShowInformation(strText, this);
}

// Mode 1 is 4:3 and mode 2 is 16:9; with other values GetDisplayRatio() gives -1 and the picture
// fills the whole space inside the margins.
void CPreviewPlayWnd::SetDisplayScale(int iMode)
{
    m_iDisplayRatio = iMode;
    LayoutVideoArea(width() - 2 * m_iMarginX, height() - 2 * m_iMarginY);
}

void CPreviewPlayWnd::GetDisplayRatio(int& iRatioWidth, int& iRatioHeight) const
{
    iRatioWidth = m_iDisplayRatio == 1 ? 4 : m_iDisplayRatio == 2 ? 16 : -1;
    iRatioHeight = m_iDisplayRatio == 1 ? 3 : m_iDisplayRatio == 2 ? 9 : -1;
}

// Centres the picture in the space given and moves both surfaces there, so a switch between live
// and playback does not shift it. If the fit makes 400 by 300 out of a space of 640 by 300, the
// area begins (640 - 400) / 2 = 120 pixels in from the margin. m_videoArea is kept, as
// GetPTZCommandAt() lays its grid over it.
void CPreviewPlayWnd::LayoutVideoArea(int iWidth, int iHeight)
{
    int iRatioWidth = 0;
    int iRatioHeight = 0;
    GetDisplayRatio(iRatioWidth, iRatioHeight);
    int iAreaWidth = iWidth;
    int iAreaHeight = iHeight;
    if (iRatioWidth > 0 && iRatioHeight > 0)
    {
        FitSizeKeepAspect(iRatioWidth, iRatioHeight, iWidth, iHeight, iAreaWidth, iAreaHeight);
    }
    m_videoArea = QRect((iWidth - iAreaWidth) / 2 + m_iMarginX, (iHeight - iAreaHeight) / 2 + m_iMarginY,
                        iAreaWidth, iAreaHeight);
    m_pPreviewSurface->setGeometry(m_videoArea);
    m_pPlaybackSurface->setGeometry(m_videoArea);
    // A paused picture is drawn once at its new size; painting itself never asks the player.
    if (IsPreviewing())
    {
        Preview()->RefreshPlay();
    }
}

bool CPreviewPlayWnd::event(QEvent* pEvent)
{
    // The bars float over the video while the pointer is on a running window.
    if (pEvent->type() == QEvent::Enter && IsPreviewing() && g_IsEnableToolBar())
    {
        // The top bar belongs to an open playback; in live view, or in playback mode with nothing
        // open, it is put away and just the lower bar appears.
        if (IsPlaybackMode() && IsPlaybackOpen())
        {
            Top()->show();
            m_pTop->raise();
        }
        else
        {
            HideTop();
        }
        Bottom()->show();
        m_pBottom->raise();
    }
    else if (pEvent->type() == QEvent::Leave && !IsMouseInside())
    {
        HideTop();
        if (m_pBottom != nullptr)
        {
            m_pBottom->hide();
        }
        // A hidden bar sends no Leave of its own.
        m_bOverBottom = false;
    }
    return CBasePreviewPlayFrame::event(pEvent);
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* pEvent)
{
    // The event's size is the new one, and width() and height(), which the bars are placed by,
    // already agree with it when a resize event arrives.
    const int iWidth = pEvent->size().width();
    const int iHeight = pEvent->size().height();
    LayoutVideoArea(iWidth - 2 * m_iMarginX, iHeight - 2 * m_iMarginY);
    if (m_pTop != nullptr)
    {
        PlaceTop();
    }
    if (m_pBottom != nullptr)
    {
        PlaceBottom();
    }
    CBasePreviewPlayFrame::resizeEvent(pEvent);
}

// Sends one PTZ command through the shared panel; iStop 0 starts a movement and 1 ends it. The
// panel is pointed at this window's preview first, as it may still serve another window. Without a
// panel or a running preview the command is dropped silently.
void CPreviewPlayWnd::PreviewWndPTZControl(int iCommand, int iStop, int iSpeed)
{
    if (m_pPTZWnd == nullptr || !IsPreviewing())
    {
        return;
    }
    m_pPTZWnd->SetCurrentPreview(Preview());
    // The missing right is announced on a start but not on the stop that follows, so one press
    // gives at most one message.
    const bool bRight =
        g_CheckStreamPermission(Vexmira::RIGHT_PTZ_CONTROL, GetStream(), this, iStop == 0 ? NOTIFY_SHOW : 0);
    m_pPTZWnd->SetControlsEnabled(bRight);
    if (bRight)
    {
        m_pPTZWnd->ExecuteCommand(iCommand, iStop, iSpeed);
    }
    qDebug() << "CPreviewPlayWnd::PreviewWndPTZControl " << iCommand << iStop;
}

// Lays a grid of three by three over the picture and returns the direction of the field under the
// point, with auto pan in the middle. Points outside the picture fall into the nearest outer
// field, so the result is one of the nine commands.
int CPreviewPlayWnd::GetPTZCommandAt(const QPoint& point) const
{
    const int iX = m_videoArea.x();
    const int iY = m_videoArea.y();
    const int iWidth = m_videoArea.width();
    int iHeight = m_videoArea.height();
    const int iBar = g_IsEnableToolBar() ? BOTTOM_BAR_HEIGHT : 0;
    // Shortens the grid so that its lower row is not hidden behind the bar. With a window 304
    // high, an area of 300 at y 2 and the bar on, 152 - 27 = 125 is below 150, so 25 come off and
    // the grid is 275 high. Its row borders are then 93 and 184: y 100 is the middle row and y 190
    // the lower one.
    if (height() / 2 - iBar < iHeight / 2)
    {
        iHeight -= iHeight / 2 - (height() / 2 - iBar);
    }
    const int iC1 = iX + iWidth / 3;
    const int iC2 = iC1 + iWidth / 3;
    const int iR1 = iY + iHeight / 3;
    const int iR2 = iR1 + iHeight / 3;
    const int iRow = point.y() < iR1 ? 0 : point.y() > iR2 ? 2 : 1;
    const int iColumn = point.x() < iC1 ? 0 : point.x() > iC2 ? 2 : 1;
    static const int ZONES[3][3] = {{QDR_PTZ_UP_LEFT, QDR_PTZ_TILT_UP, QDR_PTZ_UP_RIGHT},
                                    {QDR_PTZ_PAN_LEFT, QDR_PTZ_AUTO_PAN, QDR_PTZ_PAN_RIGHT},
                                    {QDR_PTZ_DOWN_LEFT, QDR_PTZ_TILT_DOWN, QDR_PTZ_DOWN_RIGHT}};
    return ZONES[iRow][iColumn];
}

// Does nothing while a drag on the picture means a rectangle. Auto pan works as a switch: the
// command is sent as a stop if it is already running, and it is not stored in m_iPTZCommand, so
// releasing the button does not end it. The other directions are stored for StopHeldPTZ().
void CPreviewPlayWnd::StartMousePTZ(int iZone)
{
    if (m_bEZoom || iZone < 0 || g_Is3DPositionOn(Preview()))
    {
        return;
    }
    if (iZone == QDR_PTZ_AUTO_PAN)
    {
        PreviewWndPTZControl(QDR_PTZ_AUTO_PAN, g_IsAutoPanOn(Preview()) ? 1 : 0, 0);
        return;
    }
    PreviewWndPTZControl(iZone, 0, 0);
    m_iPTZCommand = iZone;
}

// Ends whatever movement the mouse or a key is holding and forgets it, so a second call sends
// nothing. It serves the button release as well as the loss of focus and the hiding of the window.
void CPreviewPlayWnd::StopHeldPTZ()
{
    if (m_iPTZCommand >= 0 && m_iPTZCommand != QDR_PTZ_AUTO_PAN)
    {
        PreviewWndPTZControl(m_iPTZCommand, 1, 0);
    }
    m_iPTZCommand = -1;
    m_bPTZButtonHeld = false;
    if (m_iHeldKeyCommand >= 0)
    {
        PreviewWndPTZControl(m_iHeldKeyCommand, 1, 0);
        m_iHeldKeyCommand = -1;
    }
}

void CPreviewPlayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    // Read before the focus and the base class can change the selection. The click that picks a
    // tile is thus not also taken as a PTZ press; steering begins with the next one.
    const bool bWasSelected = m_bSelected;
    ActivateWindow();
    if (pEvent->button() == Qt::LeftButton)
    {
        if (m_pPTZWnd != nullptr && m_pPTZWnd->isVisible())
        {
            if (!IsRectangleMode() && bWasSelected)
            {
                StartMousePTZ(GetPTZCommandAt(pEvent->position().toPoint()));
                m_bPTZButtonHeld = true;
            }
        }
        else
        {
            // With no PTZ panel on show a press may begin a window drag, which mouseMoveEvent()
            // measures from this point.
            m_dragStart = pEvent->position().toPoint();
        }
    }
    CBasePreviewPlayFrame::mousePressEvent(pEvent);
}

void CPreviewPlayWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint point = pEvent->position().toPoint();
    // Steering needs a visible and enabled panel, a selected window and a running live picture. If
    // one of these fails, a held move can instead become a drag of the whole window.
    if (m_pPTZWnd != nullptr && m_pPTZWnd->isVisible() && m_pPTZWnd->isEnabled() && m_bSelected &&
        IsPreviewing() && BarMode() == 0)
    {
        const int iZone = GetPTZCommandAt(point);
        UpdateCursor(iZone);
        // A held drag into another zone starts that direction; the release stops the last one.
        if (!IsRectangleMode() && m_bPTZButtonHeld && iZone >= 0 && iZone != m_iPTZCommand)
        {
            StartMousePTZ(iZone);
        }
    }
    else
    {
        UpdateCursor(-1);
        // The distance test keeps a shaky click from starting a drag. From (10, 10) to (16, 15)
        // the length is 6 + 5 = 11, which passes Qt's usual limit of 10. A window outside a page
        // cannot be dragged.
        if ((pEvent->buttons() & Qt::LeftButton) && IsPreviewing() && !IsRectangleMode() &&
            m_pParentView != nullptr &&
            (point - m_dragStart).manhattanLength() >= QApplication::startDragDistance())
        {
            StartWindowDrag();
        }
    }
    CBasePreviewPlayFrame::mouseMoveEvent(pEvent);
}

// The payload carries this window's index, which DroppedWindow() on the target compares with the
// source's own. The format string must stay equal to WINDOW_FORMAT, or no window will take the
// drop. QDrag owns the mime data, and exec() does not return until the drag has ended.
void CPreviewPlayWnd::StartWindowDrag()
{
    QByteArray bytes;
    g_EncodeDragData(m_iIndex, 0, bytes);
    auto* pData = new QMimeData;
    pData->setData(QStringLiteral("PreviewWndIndex/0"), bytes);
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(GetCachedPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    pDrag->exec(Qt::MoveAction);
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // In rectangle mode the release is dealt with by HandleSurfaceMouse().
    if (pEvent->button() == Qt::LeftButton && !IsRectangleMode())
    {
        StopHeldPTZ();
    }
    CBasePreviewPlayFrame::mouseReleaseEvent(pEvent);
}

void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    emit DoubleClickedSignal();
    CBasePreviewPlayFrame::mouseDoubleClickEvent(pEvent);
}

// True while a drag on the picture draws a rectangle, for digital zoom or 3D positioning. PTZ
// steering, the window drag and the stop on release all step aside then.
bool CPreviewPlayWnd::IsRectangleMode() const
{
    return m_bEZoom || (IsPreviewing() && g_Is3DPositionOn(Preview()));
}

// Picks the cursor by rank: the arrow over the lower bar, then 3D positioning, then zoom, then the
// PTZ direction in iZone, and the arrow for -1. The first rank is needed because the bar is a
// child of this window and would otherwise show the picture's cursor.
void CPreviewPlayWnd::UpdateCursor(int iZone)
{
    static const struct
    {
        int iZone;
        const char* pszImage;
    } CURSORS[] = {{QDR_PTZ_TILT_UP, ":/images/cursor/PTZ_Up.png"},
                   {QDR_PTZ_TILT_DOWN, ":/images/cursor/Ptz_Down.png"},
                   {QDR_PTZ_PAN_LEFT, ":/images/cursor/Ptz_Left.png"},
                   {QDR_PTZ_PAN_RIGHT, ":/images/cursor/Ptz_Right.png"},
                   {QDR_PTZ_UP_LEFT, ":/images/cursor/Ptz_UpLeft.png"},
                   {QDR_PTZ_UP_RIGHT, ":/images/cursor/Ptz_UpRight.png"},
                   {QDR_PTZ_DOWN_LEFT, ":/images/cursor/Ptz_DownLeft.png"},
                   {QDR_PTZ_DOWN_RIGHT, ":/images/cursor/Ptz_DownRight.png"},
                   {QDR_PTZ_AUTO_PAN, ":/images/cursor/Ptz_Auto.png"}};
    const bool bLive = BarMode() == 0;
    if (m_bOverBottom)
    {
        setCursor(Qt::ArrowCursor);
    }
    else if (bLive && IsPreviewing() && g_Is3DPositionOn(Preview()))
    {
        setCursor(QCursor(GetCachedPixmap(QStringLiteral(":/images/cursor/3DPosition.png")), 14, 14));
    }
    else if (bLive && m_bEZoom)
    {
        setCursor(QCursor(GetCachedPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
    }
    else if (iZone >= 0)
    {
        // The start value stands in for a zone the table does not list.
        const char* pszImage = ":/images/cursor/Ptz_UpLeft.png";
        for (const auto& cursor : CURSORS)
        {
            pszImage = cursor.iZone == iZone ? cursor.pszImage : pszImage;
        }
        setCursor(QCursor(GetCachedPixmap(QString::fromLatin1(pszImage))));
    }
    else
    {
        setCursor(Qt::ArrowCursor);
    }
}

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* pEvent)
{
    // A held key repeats, but the movement runs from the first press until its stop, so repeats
    // must not send further starts.
    if (pEvent->isAutoRepeat())
    {
        pEvent->ignore();
        return;
    }
    const int iCommand = CPTZControlWnd::KeyCommand(pEvent->key());
    if (iCommand > 0)
    {
        PreviewWndPTZControl(iCommand, 0, 0);
        // Remembered so that StopHeldPTZ() can end the movement if the release goes to another
        // widget.
        m_iHeldKeyCommand = iCommand;
    }
    CBasePreviewPlayFrame::keyPressEvent(pEvent);
}

void CPreviewPlayWnd::keyReleaseEvent(QKeyEvent* pEvent)
{
    if (pEvent->isAutoRepeat())
    {
        pEvent->ignore();
        return;
    }
    const int iCommand = CPTZControlWnd::KeyCommand(pEvent->key());
    if (iCommand > 0)
    {
        // The stop is sent for the key released, whether or not its press was seen by this window.
        PreviewWndPTZControl(iCommand, 1, 0);
        m_iHeldKeyCommand = -1;
    }
}

// Each vertical notch asks for one short lens movement; a turn with a horizontal part is left to
// the base class. If twelve notches come within 100 ms, the first runs at once, eight wait and
// three are dropped, so the lens moves on for less than a second after the hand stops.
void CPreviewPlayWnd::wheelEvent(QWheelEvent* pEvent)
{
    const int iDelta = pEvent->angleDelta().y();
    if (iDelta != 0 && pEvent->angleDelta().x() == 0)
    {
        // Queued rather than slept on: the other tiles keep painting while the lens moves.
        constexpr int kMaxWheelSteps = 8;
        if (m_listWheelSteps.size() < kMaxWheelSteps)
        {
            m_listWheelSteps << (iDelta > 0 ? QDR_PTZ_ZOOM_OUT : QDR_PTZ_ZOOM_IN);
        }
        // A running step fetches the next one itself when its timer ends, so the queue is started
        // from here only when idle.
        if (m_iWheelCommand < 0)
        {
            RunNextWheelStep();
        }
    }
    CBasePreviewPlayFrame::wheelEvent(pEvent);
}

// Starts the oldest waiting step and the timer that ends it. The camera is stored with the step
// because the window may show another one 100 ms later, and the stop has to go to the lens that
// was started.
void CPreviewPlayWnd::RunNextWheelStep()
{
    if (m_listWheelSteps.isEmpty())
    {
        return;
    }
    m_iWheelCommand = m_listWheelSteps.takeFirst();
    m_hWheelStream = GetStream();
    PreviewWndPTZControl(m_iWheelCommand, 0, 0);
    m_pWheelTimer->start();
}

namespace
{
// Drag formats: the first carries a window's index and equals the string in StartWindowDrag(), the
// second a group and, if given, a camera in it.
const char* const WINDOW_FORMAT = "PreviewWndIndex/0";
const char* const GROUP_FORMAT = "Group/Stream";
} // namespace

// Returns the window a drag came from, or null if the drag is not a plain window drag. The source
// object and the payload must agree: index 5 counts only if it comes from the window whose
// GetIndex() is 5, and 64 or more is refused. Used on enter and on drop, so both judge alike.
CPreviewPlayWnd* CPreviewPlayWnd::DroppedWindow(const QDropEvent* pEvent, QObject* pSourceObject) const
{
    auto* pSource = qobject_cast<CPreviewPlayWnd*>(pSourceObject);
    if (pSource == nullptr || pSource == this || !pEvent->mimeData()->hasFormat(WINDOW_FORMAT))
    {
        return nullptr;
    }
    int iIndex = -1;
    int iUnused = 0;
    g_DecodeDragData(pEvent->mimeData()->data(WINDOW_FORMAT), iIndex, iUnused);
    constexpr int kWindows = 64;
    return iIndex >= 0 && iIndex < kWindows && iIndex == pSource->GetIndex() ? pSource : nullptr;
}

// A camera tree counts only if it belongs to this window's page, so a window without a page takes
// nothing from a tree. Another play window counts in any case, this one does not.
bool CPreviewPlayWnd::IsGroupSource(const QObject* pSource) const
{
    if (const auto* pWindow = qobject_cast<const CPreviewPlayWnd*>(pSource))
    {
        return pWindow != this;
    }
    const auto* pTree = qobject_cast<const CMainviewGroupView*>(pSource);
    return pTree != nullptr && m_pParentView != nullptr && pTree->GetMainView() == m_pParentView;
}

void CPreviewPlayWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (DroppedWindow(pEvent, pEvent->source()) != nullptr ||
        (pEvent->mimeData()->hasFormat(GROUP_FORMAT) && IsGroupSource(pEvent->source())))
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
        return;
    }
    pEvent->ignore();
}

void CPreviewPlayWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // The payload was judged in dragEnterEvent(), and Qt sends moves to a widget that accepted the
    // enter, so only the source is looked at again here.
    if (pEvent->source() != nullptr && pEvent->source() != this)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
        return;
    }
    pEvent->ignore();
}

void CPreviewPlayWnd::dropEvent(QDropEvent* pEvent)
{
    HandleDrop(pEvent, pEvent->source());
}

void CPreviewPlayWnd::HandleDrop(QDropEvent* pEvent, QObject* pSource)
{
    // Qt gives no source for a drag from another application, and a window dropped on itself has
    // nothing to do.
    if (pSource == nullptr || pSource == this)
    {
        return;
    }
    if (CPreviewPlayWnd* pOther = DroppedWindow(pEvent, pSource))
    {
        SwapCameras(pOther);
    }
    else if (pEvent->mimeData()->hasFormat(GROUP_FORMAT) && IsGroupSource(pSource))
    {
        DropGroupStream(pEvent->mimeData()->data(GROUP_FORMAT), pSource);
    }
    // The drop is accepted as a move even when neither format led to an action.
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

// Starts the dropped camera, or asks the page to show a whole group if no camera is given. The two
// numbers mean different things by source: from the tree they are rows of its model, from other
// sources they are the LSH of group and camera. From the tree, (2, -1) is thus the third group as
// a whole.
void CPreviewPlayWnd::DropGroupStream(const QByteArray& bytes, QObject* pSource)
{
    int iGroup = -1;
    int iStream = -1;
    g_DecodeDragData(bytes, iGroup, iStream);
    if (iGroup < 0)
    {
        return;
    }
    Vexmira::CHandle<Vexmira::CGroup> hGroup;
    Vexmira::CHandle<Vexmira::CStream> hStream;
    if (const auto* pTree = qobject_cast<const CMainviewGroupView*>(pSource))
    {
        // The tree names its rows: the camera is looked up where the tree shows it.
        const auto* pModel = qobject_cast<const QStandardItemModel*>(pTree->model());
        const auto* pGroupItem =
            pModel == nullptr ? nullptr : dynamic_cast<CGroupItem*>(pModel->item(iGroup));
        if (pGroupItem == nullptr)
        {
            return;
        }
        hGroup = pGroupItem->GetGroup();
        if (iStream >= 0)
        {
            const auto* pStreamItem = dynamic_cast<CStreamItem*>(pGroupItem->child(iStream));
            hStream =
                pStreamItem == nullptr ? Vexmira::CHandle<Vexmira::CStream>() : pStreamItem->GetStream();
        }
    }
    else
    {
        auto* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
        hGroup = pGroups->GetGroupByLSH(iGroup);
        if (iStream >= 0 && !hGroup.IsEmpty())
        {
            hStream = hGroup->FindStreamByLSH(iStream);
        }
    }
    // A drop that named a camera ends here even if the camera was not found; it must not fall
    // through and open the whole group.
    if (iStream >= 0)
    {
        if (!hStream.IsEmpty() && StartPreview(hStream))
        {
            ActivateWindow();
        }
        return;
    }
    // A group that can no longer be pinned is passed over without a signal.
    if (const auto pGroup = hGroup.TryPin())
    {
        emit SignalDragGroupPreview(static_cast<uint>(pGroup->GetInfo()->LSH));
    }
}

// Exchanges the cameras of two windows; if one is empty, the other's camera simply moves over. A
// recording goes on with its camera as a new one: if this window recorded A and the other showed
// B, B comes here without recording and A is recorded there. It is resumed only if the preview
// itself started.
void CPreviewPlayWnd::SwapCameras(CPreviewPlayWnd* pOther)
{
    const Vexmira::CHandle<Vexmira::CStream> hMine = GetStream();
    const Vexmira::CHandle<Vexmira::CStream> hTheirs = pOther->GetStream();
    // Read before the stops, as StopPreview() also ends the recording and the answer would be
    // false afterwards.
    const bool bMineRecording = IsLocalRecording();
    const bool bTheirsRecording = pOther->IsLocalRecording();
    StopPreview();
    pOther->StopPreview();
    if (!hTheirs.IsEmpty() && StartPreview(hTheirs) && bTheirsRecording)
    {
        StartLocalRecord(hTheirs);
    }
    if (!hMine.IsEmpty() && pOther->StartPreview(hMine) && bMineRecording)
    {
        pOther->StartLocalRecord(hMine);
    }
    ActivateWindow();
}

void CPreviewPlayWnd::EZoom()
{
    ActivateWindow();
    SetEZoom(!m_bEZoom);
    if (m_bEZoom)
    {
        ResetPTZButtonStyle();
    }
}

// Switching on needs the bar to show the active look and so builds it; switching off sets a region
// and touches only a bar that exists. The cursor is chosen again because the zoom flag ranks above
// the PTZ direction.
void CPreviewPlayWnd::SetEZoom(bool bOn)
{
    m_bEZoom = bOn;
    if (bOn)
    {
        CPreviewPlayBottom::SetButtonActive(Bottom()->m_pEZoom, true);
        emit SignalOpenEZoom();
    }
    else
    {
        SetDisplayRegion(2, 2, 1, 1);
        if (m_pBottom != nullptr)
        {
            CPreviewPlayBottom::SetButtonActive(m_pBottom->m_pEZoom, false);
        }
    }
    UpdateCursor(-1);
}

// The region is stored even with no preview running, but only a running one is told of it.
void CPreviewPlayWnd::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    m_lastRegion = QRectF(QPointF(fLeft, fTop), QPointF(fRight, fBottom));
    if (IsPreviewing())
    {
        Preview()->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
    }
}

// Sees the live surface's events before the surface does. A double click used up by a zero channel
// is stopped here, so it does not go on to mouseDoubleClickEvent() and emit DoubleClickedSignal a
// second time. Other mouse events travel on after HandleSurfaceMouse(), whatever it returns. On
// the lower bar just Enter and Leave matter, for the cursor.
bool CPreviewPlayWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pPreviewSurface && IsPreviewing())
    {
        if (pEvent->type() == QEvent::MouseButtonDblClick &&
            HandleZeroChannelDoubleClick(static_cast<QMouseEvent*>(pEvent)))
        {
            return true;
        }
        HandleSurfaceMouse(pEvent);
    }
    else if (pWatched == m_pBottom)
    {
        if (pEvent->type() == QEvent::Enter)
        {
            m_bOverBottom = true;
            setCursor(Qt::ArrowCursor);
        }
        else if (pEvent->type() == QEvent::Leave)
        {
            m_bOverBottom = false;
        }
    }
    return CBasePreviewPlayFrame::eventFilter(pWatched, pEvent);
}

// Returns false for an ordinary camera, whose double click then takes the normal way. On a zero
// channel the first double click enlarges the part under the pointer and the next goes back. A
// failed enlargement is treated as a plain double click.
bool CPreviewPlayWnd::HandleZeroChannelDoubleClick(const QMouseEvent* pEvent)
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetStream();
    if (!g_IsZeroChannelStream(hStream))
    {
        return false;
    }
    if (g_IsZeroChannelZoomed(hStream))
    {
        // The enlargement is undone only in a maximized window; in either case the page hears of
        // the double click.
        if (m_viewState.bMaximized)
        {
            g_SetZeroChannelZoom(hStream, 0, 0, false);
        }
        emit DoubleClickedSignal();
    }
    else if (pEvent->buttons() & Qt::LeftButton || pEvent->button() == Qt::LeftButton)
    {
        // The position goes out as a fraction of the surface: a click at (160, 90) on 640 by 360
        // gives 0.25 for both. The lower bound of 1 avoids a division by zero.
        const float fX = static_cast<float>(pEvent->position().x()) / std::max(1, m_pPreviewSurface->width());
        const float fY =
            static_cast<float>(pEvent->position().y()) / std::max(1, m_pPreviewSurface->height());
        if (!g_SetZeroChannelZoom(hStream, fX, fY, true))
        {
            emit DoubleClickedSignal();
        }
    }
    return true;
}

// Follows a rectangle from press to release while zoom or 3D positioning is on. The press sets
// both corners and registers the draw callback, moves shift the second corner, and the release
// applies the rectangle and takes the callback off again. Returns whether the event was part of
// that.
bool CPreviewPlayWnd::HandleSurfaceMouse(QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    {
        return false;
    }
    const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    const QPoint point = pMouse->position().toPoint();
    const bool b3D = g_Is3DPositionOn(Preview());
    if (!m_bEZoom && !b3D)
    {
        return false;
    }
    if (type == QEvent::MouseButtonPress && pMouse->button() == Qt::LeftButton)
    {
        SetSelectRect(point, point);
        m_bDrawRegistered = Preview()->RegisterDrawFun(&CPreviewPlayWnd::OnDrawCallback, this);
        if (!m_bDrawRegistered)
        {
            CBusinessInterfaceMgr::Instance()->ShowObjectError(
                Preview(), CameraName(GetStream()),
                Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "start 3D position failed.")), this);
        }
        m_redrawClock.start();
        return true;
    }
    if (type == QEvent::MouseMove && (pMouse->buttons() & Qt::LeftButton))
    {
        SetSelectRect(m_startPoint, point);
        // The picture carries the rectangle; a paused picture is drawn again at most every 40 ms.
        if (m_bDrawRegistered && m_redrawClock.elapsed() >= 40)
        {
            Preview()->RefreshPlay();
            m_redrawClock.restart();
        }
        update();
        return true;
    }
    if (type != QEvent::MouseButtonRelease || pMouse->button() != Qt::LeftButton)
    {
        return false;
    }
    if (m_bEZoom)
    {
        // A release in the column of the press spans no width, so a fixed region is set instead of
        // the drawn one.
        if (m_startPoint.x() == m_endPoint.x())
        {
            SetDisplayRegion(1, 1, 0, 0);
        }
        else
        {
            // A drag that ends outside the surface still names a region inside the picture.
            const float fWidth = static_cast<float>(std::max(1, m_pPreviewSurface->width()));
            const float fHeight = static_cast<float>(std::max(1, m_pPreviewSurface->height()));
            const auto fraction = [](int iValue, float fSize)
            { return std::clamp(static_cast<float>(iValue) / fSize, 0.0F, 1.0F); };
            // Pixels become fractions of the surface. On 640 by 360 a drag from (160, 90) to (480,
            // 270) gives 0.25, 0.25, 0.75 and 0.75. The corners are passed in the order they were
            // drawn, so a drag to the left has a left value above the right one.
            SetDisplayRegion(fraction(m_startPoint.x(), fWidth), fraction(m_startPoint.y(), fHeight),
                             fraction(m_endPoint.x(), fWidth), fraction(m_endPoint.y(), fHeight));
        }
    }
    else
    {
        Send3DPosition();
    }
    // Taken off after the rectangle has been used but before it is cleared, so the player no
    // longer calls back with this window as its user pointer.
    Preview()->RegisterDrawFun(nullptr, nullptr);
    m_bDrawRegistered = false;
    SetSelectRect({}, {});
    update();
    return true;
}

// Keeps the corners twice: one pair for the mouse handling, and one that DrawSelectRect() reads
// under the mutex, since the player calls it while it draws. The surface's size is stored with
// them, so the drawing need not ask the widget.
void CPreviewPlayWnd::SetSelectRect(const QPoint& start, const QPoint& end)
{
    m_startPoint = start;
    m_endPoint = end;
    const QMutexLocker locker(&m_rectMutex);
    m_drawStart = start;
    m_drawEnd = end;
    m_drawSurface = m_pPreviewSurface->size();
}

// Stops the panel's running actions before a new position is sent, then scales the corners to 0 to
// 255. With a margin of 2 and a width of 510, x 257 becomes 255 * 255 / 510 = 127, and x 600 comes
// to 299 and is held at 255. The start of the drag fills the top pair and its end the bottom pair,
// so the direction is kept.
void CPreviewPlayWnd::Send3DPosition()
{
    if (m_pPTZWnd == nullptr)
    {
        return;
    }
    m_pPTZWnd->StopRunningActions(true, true, false);
    const int iWidth = std::max(1, m_pPreviewSurface->width());
    const int iHeight = std::max(1, m_pPreviewSurface->height());
    // A drag that ends outside the surface still names a rectangle inside the picture.
    const auto unit = [](int iValue, int iMargin, int iSize)
    { return std::clamp((iValue - iMargin) * 255 / iSize, 0, 255); };
    QDR_POINT_FRAME frame{};
    frame.xTop = unit(m_startPoint.x(), m_iMarginX, iWidth);
    frame.yTop = unit(m_startPoint.y(), m_iMarginY, iHeight);
    frame.xBottom = unit(m_endPoint.x(), m_iMarginX, iWidth);
    frame.yBottom = unit(m_endPoint.y(), m_iMarginY, iHeight);
    frame.counter = 0;
    m_pPTZWnd->SelZoomIn(frame);
}

// A plain function for the player; pUser is the window given to RegisterDrawFun().
void CPreviewPlayWnd::OnDrawCallback(int32_t /*iPort*/, QPainter* pPainter, void* pUser)
{
    if (pPainter != nullptr && pUser != nullptr)
    {
        static_cast<const CPreviewPlayWnd*>(pUser)->DrawSelectRect(*pPainter);
    }
}

// Copies the shared values under the lock and draws without it, so the mouse handling does not
// wait for the painting.
void CPreviewPlayWnd::DrawSelectRect(QPainter& painter) const
{
    QPoint start;
    QPoint end;
    QSize surface;
    {
        const QMutexLocker locker(&m_rectMutex);
        start = m_drawStart;
        end = m_drawEnd;
        surface = m_drawSurface;
    }
    // Equal corners are also what SetSelectRect({}, {}) leaves, so a cleared rectangle draws
    // nothing. The size test guards the divisions below.
    if (start == end || painter.device() == nullptr || surface.isEmpty())
    {
        return;
    }
    // The points are the surface's; the picture may be drawn at another size.
    const double dX = static_cast<double>(painter.device()->width()) / surface.width();
    const double dY = static_cast<double>(painter.device()->height()) / surface.height();
    // A surface of 640 by 360 drawn on a picture of 1280 by 720 gives a factor of 2, so (100, 50)
    // lands on (200, 100).
    const QPoint s(static_cast<int>(start.x() * dX), static_cast<int>(start.y() * dY));
    const QPoint e(static_cast<int>(end.x() * dX), static_cast<int>(end.y() * dY));
    painter.save();
    // The two sides at the start corner are thin and the two that meet at the end corner thick.
    // The painter belongs to the caller, hence the save and restore around the pens.
    painter.setPen(QPen(PEN_THIN_COLOUR, 1, Qt::SolidLine));
    painter.drawLine(s, QPoint(s.x(), e.y()));
    painter.drawLine(s, QPoint(e.x(), s.y()));
    painter.setPen(QPen(PEN_THICK_COLOUR, 2, Qt::SolidLine));
    painter.drawLine(e, QPoint(e.x(), s.y()));
    painter.drawLine(e, QPoint(s.x(), e.y()));
    painter.restore();
}

// Chooses the menu by mode and brings its changing entries up to date just before it opens. The
// point is in the window's own coordinates.
void CPreviewPlayWnd::ShowMenu(const QPoint& point)
{
    if (m_pParentView != nullptr)
    {
        m_pFullScreenAction->setText(m_viewState.bFullScreen
                                         ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Exit Full Screen"))
                                         : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Full Screen")));
    }
    if (IsPlaybackMode())
    {
        m_pPlaybackMenu->popup(mapToGlobal(point));
        return;
    }
    // A failed query has already shown its message, and the live menu then stays closed.
    if (!PrepareIntelligentEntry())
    {
        return;
    }
    if (IsPreviewing())
    {
        m_pRecordAction->setEnabled(true);
        // SetRecordLook() renews the action's text and the stored icon path, and the line below
        // carries that icon to the action.
        SetRecordLook(IsLocalRecording());
        m_pRecordAction->setIcon(GetCachedIcon(m_strRecordIcon));
    }
    else
    {
        m_pRecordAction->setEnabled(false);
    }
    m_pLiveMenu->popup(mapToGlobal(point));
}

// Sets the analysis entry for the camera on show. False means just that the state could not be
// read; a camera of another type gives true with the entry greyed, so its menu still opens. The
// state read is kept in m_bIntelligent and decides whether the entry offers to start or to stop.
bool CPreviewPlayWnd::PrepareIntelligentEntry()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = GetCurrentStream();
    if (!Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsIntelligentType(
            g_GetStreamDeviceType(hStream)))
    {
        m_pIntelligentAction->setEnabled(false);
        return true;
    }
    int iChannelNo = -1;
    bool bOn = false;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = g_GetStreamDevice(hStream, iChannelNo);
    if (hDevice.IsEmpty() || !hDevice->GetIntelligentState(bOn))
    {
        ShowDeviceMessage(Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Get Intelligent State failed.")));
        return false;
    }
    m_bIntelligent = bOn;
    m_pIntelligentAction->setText(
        bOn ? Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Stop intelligent analysis"))
            : Tr(QT_TRANSLATE_NOOP("CPreviewPlayWnd", "Start intelligent analysis")));
    // Switching it changes the camera's configuration.
    m_pIntelligentAction->setEnabled(g_HasStreamPermission(Vexmira::RIGHT_CAMERA_CONFIGURATION, hStream));
    return true;
}

void CPreviewPlayWnd::focusOutEvent(QFocusEvent* pEvent)
{
    // Once the focus is gone a key release reaches another widget, so a held movement has to be
    // ended now or the camera would keep turning.
    StopHeldPTZ();
    CBasePreviewPlayFrame::focusOutEvent(pEvent);
}

void CPreviewPlayWnd::hideEvent(QHideEvent* pEvent)
{
    // A hidden window gets no release for a button or key still held.
    StopHeldPTZ();
    CBasePreviewPlayFrame::hideEvent(pEvent);
}

#include "moc_CPreviewPlayWnd.cpp"

#include <quadrel/Quadrel.h>
