/*
 * Plays one camera in a popup and turns tool-bar clicks and mouse actions on the video into
 * snapshots, recording, talk, sound, zoom and PTZ commands. The event filter watches the video
 * surface and passes its mouse events to HandlePlayAreaMouse while a preview runs. That method
 * tracks a drag in m_ptStart and m_ptEnd and acts on it at release. PublishRect shares the drag as
 * fractions through m_drawRect, from which the player's draw callback paints the rectangle. Most
 * button icons follow the states the stream reports, not the clicks.
 */
#include "CEMapPreviewPlayDlg.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/Permission.h"
#include "BusinessRelated/StreamQueries.h"
#include "CEMapMouseZones.h"
#include "CEMapPreviewBottom.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CPreviewPlayFrame.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PlayWnd/CSoundTalkMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

#include <quadrel/Quadrel.h>

namespace
{

// A hot spot of -1, -1 makes Qt use the middle of the pixmap.
QCursor EmapPopupCursor(const QString& strPath, int iHotX = -1, int iHotY = -1)
{
    return QCursor(QPixmap(strPath), iHotX, iHotY);
}

// A point of the play area kept inside it: a drag may end outside the video.
QPoint EmapPopupClamp(const QPoint& point, const QSize& area)
{
    // The last valid pixel is width - 1: in an area 400 wide, 450 becomes 399 and -5 becomes 0.
    // The inner max keeps the bounds in order for an empty area.
    return {std::clamp(point.x(), 0, std::max(0, area.width() - 1)),
            std::clamp(point.y(), 0, std::max(0, area.height() - 1))};
}

} // namespace

CEMapPreviewPlayDlg::CEMapPreviewPlayDlg(QWidget* pParent)
    : CPreviewPlayDlg(pParent), m_hPenStart(QColor(172, 168, 168), 1, Qt::SolidLine),
      m_hPenEnd(QColor(169, 172, 172), 2, Qt::SolidLine)
{
    // The map stays usable beside its popups.
    setModal(false);
    CVideoSurface* pArea = Surface();
    pArea->setMouseTracking(true);
    // The dialog sees the surface's resizes and mouse events through this filter; tracking above
    // also delivers moves with no button pressed.
    pArea->installEventFilter(this);

    m_pBottom = new CEMapPreviewBottom(Frame());
    m_pBottom->setMouseTracking(true);
    m_pBottom->installEventFilter(this);
    m_pBottom->hide();

    m_pPTZWnd = new CPTZControlWnd(this, 0);
    connect(m_pPTZWnd, &CBaseDialog::ClickedCloseBtnSig, this, &CEMapPreviewPlayDlg::ClosePTZ);
    connect(m_pPTZWnd, &CPTZControlWnd::SignalOpen3DPos, this, &CEMapPreviewPlayDlg::OnOpen3DPos);

    connect(Frame(), &CPreviewPlayFrame::MouseEnterSig, this, &CEMapPreviewPlayDlg::MouseEnter);
    connect(Frame(), &CPreviewPlayFrame::MouseLeaveSig, this, &CEMapPreviewPlayDlg::MouseLeave);
    connect(Frame(), &CBasePreviewPlayFrame::SignalUpdateTalkState, this,
            &CEMapPreviewPlayDlg::VoidTalkChanged);
    connect(m_pBottom->m_pBtnSnapshot, &QToolButton::clicked, this, &CEMapPreviewPlayDlg::Snapshot);
    connect(m_pBottom->m_pBtnRecord, &QToolButton::clicked, this, &CEMapPreviewPlayDlg::PreviewRecord);
    connect(m_pBottom->m_pBtnVoiceTalk, &QToolButton::clicked, this, &CEMapPreviewPlayDlg::VoiceTalk);
    connect(m_pBottom->m_pBtnEZoom, &QToolButton::clicked, this, &CEMapPreviewPlayDlg::OnEZoom);
    connect(m_pBottom->m_pBtnStreamConfig, &QToolButton::clicked, this,
            &CEMapPreviewPlayDlg::ShowStreamConfig);
    connect(m_pBottom->m_pBtnSound, &QToolButton::clicked, this, &CEMapPreviewPlayDlg::VoiceCtrl);
    connect(m_pBottom->m_pBtnPTZ, &QToolButton::clicked, this, &CEMapPreviewPlayDlg::ShowPTZ);
    connect(Frame()->StreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CEMapPreviewPlayDlg::UpdatePreviewState);
}

CEMapPreviewPlayDlg::~CEMapPreviewPlayDlg()
{
    // The player's thread must not draw with this dialog once its members are gone.
    if (Preview() != nullptr)
    {
        Preview()->RegisterDrawFun(nullptr, nullptr);
    }
    StopPreview();
}

Vexmira::CPreviewStream* CEMapPreviewPlayDlg::Preview() const
{
    return Frame()->StreamMgr()->GetPreview();
}

bool CEMapPreviewPlayDlg::IsPlaying() const
{
    // Covers the missing preview too, so callers test this before they use Preview().
    return Preview() != nullptr && Preview()->IsPreviewing();
}

QString CEMapPreviewPlayDlg::CameraName() const
{
    return g_GetStreamName(Preview()->GetStream());
}

bool CEMapPreviewPlayDlg::Is3DPositionOn() const
{
    return g_Is3DPositionOn(Preview());
}

void CEMapPreviewPlayDlg::UpdateToolBarState()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = Preview()->GetStream();
    if (hStream.IsEmpty())
    {
        return;
    }
    // A zero-channel stream loses these five actions; recording and sound are not in the list and
    // keep their state.
    const bool bEnabled = !g_IsZeroChannelStream(hStream);
    for (QToolButton* pButton : {m_pBottom->m_pBtnSnapshot, m_pBottom->m_pBtnVoiceTalk,
                                 m_pBottom->m_pBtnEZoom, m_pBottom->m_pBtnPTZ, m_pBottom->m_pBtnStreamConfig})
    {
        pButton->setEnabled(bEnabled);
    }
}

// ---- tool-bar actions -----------------------------------------------------------------------------

void CEMapPreviewPlayDlg::Snapshot()
{
    QString strFile;
    // The signal goes out only when the snapshot succeeded and strFile names its file.
    if (IsPlaying() && PreviewSnapshot(Preview(), strFile, this))
    {
        emit SnapshotSig(strFile);
    }
}

void CEMapPreviewPlayDlg::PreviewRecord()
{
    // The order matters: IsPlaying rules out a null preview before its stream is asked for.
    if (!IsPlaying() ||
        !g_CheckStreamPermission(Vexmira::RIGHT_RECORD, Preview()->GetStream(), this, NOTIFY_SHOW))
    {
        return;
    }
    // The icon is not touched here; UpdatePreviewState changes it when the recording state
    // arrives.
    if (Preview()->IsRecording())
    {
        Preview()->StopRecord();
    }
    else if (!Preview()->StartRecord())
    {
        CBusinessInterfaceMgr::Instance()->ShowObjectError(
            Preview(), CameraName(), QCoreApplication::translate("QObject", "Start recording failed."), this);
    }
}

void CEMapPreviewPlayDlg::VoiceTalk()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = Frame()->GetStream();
    if (hStream.IsEmpty() || !g_CheckStreamPermission(Vexmira::RIGHT_VOICE_TALK, hStream, this, NOTIFY_SHOW))
    {
        return;
    }
    // The frame's talk manager decides between start and stop. The icon follows later in
    // VoidTalkChanged, when the talk state is reported.
    if (Frame()->TalkMgr()->IsTalking(hStream))
    {
        Frame()->TalkMgr()->StopTalk(hStream);
        g_AddStreamOperationLog(Vexmira::OPLOG_STOP_VOICE_TALK, hStream);
    }
    else if (Frame()->TalkMgr()->StartTalk(hStream))
    {
        // A talk that did not start is not logged as started.
        g_AddStreamOperationLog(Vexmira::OPLOG_START_VOICE_TALK, hStream);
    }
}

void CEMapPreviewPlayDlg::OnEZoom()
{
    SetZoomOpen(!m_bEZoom);
    if (m_bEZoom)
    {
        // Zooming and mouse PTZ both use the left button on the video, so opening the zoom ends
        // the mouse control.
        m_bPTZCtrl = false;
    }
}

// Keeps the flag, the button's look, the cursor and the display region together, so change the
// zoom through this method and not through m_bEZoom alone.
void CEMapPreviewPlayDlg::SetZoomOpen(bool bOn)
{
    m_bEZoom = bOn;
    m_pBottom->SetEZoomOn(bOn);
    if (bOn)
    {
        if (m_pPTZWnd->isVisible())
        {
            m_pPTZWnd->StopRunningActions(false, false, true);
        }
        setCursor(EmapPopupCursor(QStringLiteral(":/images/cursor/EZoom.png"), 11, 11));
        return;
    }
    SetDisplayRegion(2, 2, 1, 1);
}

void CEMapPreviewPlayDlg::ShowStreamConfig()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = Preview()->GetStream();
    if (!hStream.IsEmpty() &&
        g_CheckStreamPermission(Vexmira::RIGHT_CAMERA_CONFIGURATION, hStream, this, NOTIFY_SHOW))
    {
        CPreviewPlayWnd::OpenStreamConfig(hStream);
    }
}

void CEMapPreviewPlayDlg::ShowPTZ()
{
    const Vexmira::CHandle<Vexmira::CStream> hStream = Preview()->GetStream();
    if (hStream.IsEmpty() || !g_CheckStreamPermission(Vexmira::RIGHT_PTZ_CONTROL, hStream, this, NOTIFY_SHOW))
    {
        return;
    }
    // This flag lets presses on the video move the camera; without it PTZControlByMouse returns at
    // once.
    m_bPTZCtrl = !m_bPTZCtrl;
    m_pPTZWnd->resize(205, 390);
    // Places the panel to the right of the popup with a gap of two: a popup at x 100 and 400 wide
    // puts it at 502.
    m_pPTZWnd->move(x() + width() + 2, y());
    m_pPTZWnd->show();
    m_pPTZWnd->SetCurrentPreview(Preview());
}

void CEMapPreviewPlayDlg::VoiceCtrl()
{
    if (Preview()->IsSoundOpened())
    {
        Preview()->CloseSound();
    }
    else if (IsPlaying() && !Preview()->OpenSound())
    {
        CBusinessInterfaceMgr::Instance()->ShowObjectError(
            Preview(), CameraName(), QCoreApplication::translate("QObject", "Open sound failed."), this);
    }
}

void CEMapPreviewPlayDlg::ClosePTZ()
{
    m_bPTZCtrl = false;
}

// Runs when the panel opens 3D positioning and also when the manager sees the popup close. Zoom
// must be off for 3D positioning, because a release checks m_bEZoom first.
void CEMapPreviewPlayDlg::OnOpen3DPos()
{
    SetZoomOpen(false);
    m_bPTZCtrl = false;
}

void CEMapPreviewPlayDlg::MouseEnter()
{
    if (g_IsEnableToolBar())
    {
        // Raised so that the video surface does not cover the bar.
        m_pBottom->raise();
        m_pBottom->show();
    }
}

void CEMapPreviewPlayDlg::MouseLeave()
{
    // The pointer may have left the video for a window that extends the bar; hiding the bar then
    // would take away what is being used.
    if (!m_pBottom->IsMouseOverExtendWnd())
    {
        m_pBottom->hide();
    }
    setCursor(Qt::ArrowCursor);
}

// ---- states ----------------------------------------------------------------------------------------

void CEMapPreviewPlayDlg::UpdatePreviewState(int iState, uint uStreamLsh)
{
    // Taken from the number in the signal, so the stop below is logged for the stream that the
    // signal names. The handle may be empty, and then nothing is logged.
    const Vexmira::CHandle<Vexmira::CStream> hStream = g_FindStreamByLSH(static_cast<int32_t>(uStreamLsh));
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    switch (iState)
    {
    case Vexmira::CBasePreview::STATE_STARTED:
        UpdateToolBarState();
        break;
    case Vexmira::CBasePreview::STATE_STOPPED:
        m_pBottom->hide();
        Surface()->setUpdatesEnabled(true);
        // A recording does not outlast its preview.
        if (Preview()->IsRecording())
        {
            Preview()->StopRecord();
        }
        if (!hStream.IsEmpty())
        {
            g_AddStreamOperationLog(Vexmira::OPLOG_STOP_PREVIEW, hStream);
        }
        break;
    case Vexmira::CBasePreview::STATE_RECORD_STARTED:
        // Icons change on the reported state, so a recording that never started does not show as
        // running.
        m_pBottom->m_pBtnRecord->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/Recording.png")));
        break;
    case Vexmira::CBasePreview::STATE_RECORD_STOPPED:
        m_pBottom->m_pBtnRecord->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/record.png")));
        break;
    case Vexmira::CBasePreview::STATE_RECORD_FILE:
        Frame()->ReportLocalRecord();
        break;
    case Vexmira::CBasePreview::STATE_RECORD_FAILED:
        pNotices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("QObject", "The disk free space is not enough for recording."), this,
            false);
        break;
    case Vexmira::CBasePreview::STATE_CONNECTED:
        pNotices->ShowInformation(CameraName() + " " + tr("Reconnect successful."), this);
        break;
    case Vexmira::CBasePreview::STATE_CONNECT_FAILED:
        pNotices->ShowObjectError(Preview(), CameraName(), tr("Get stream failed, begin reconnect."), this);
        break;
    case Vexmira::CBasePreview::STATE_SOUND_OPENED:
        m_pBottom->m_pBtnSound->setIcon(QIcon(QStringLiteral(":/images/public/Volume/OpenSound.png")));
        break;
    case Vexmira::CBasePreview::STATE_SOUND_CLOSED:
        m_pBottom->m_pBtnSound->setIcon(QIcon(QStringLiteral(":/images/public/Volume/CloseSound.png")));
        break;
    default:
        break;
    }
}

void CEMapPreviewPlayDlg::VoidTalkChanged(int iState, uint uStreamLsh)
{
    const Vexmira::CHandle<Vexmira::CStream> hShown = Frame()->GetStream();
    // The number arrives unsigned, so 4294967295 reads as -1, meaning no stream. Talk states of
    // other cameras are ignored, since the icon describes only the one shown here.
    if (static_cast<int32_t>(uStreamLsh) == -1 || hShown.IsEmpty() ||
        g_GetStreamLSH(hShown) != static_cast<int32_t>(uStreamLsh))
    {
        return;
    }
    // State 1 shows the talking icon, 2 the idle one, and 3 raises a notice without touching the
    // icon.
    if (iState == 1)
    {
        m_pBottom->m_pBtnVoiceTalk->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/Talking.png")));
    }
    else if (iState == 2)
    {
        m_pBottom->m_pBtnVoiceTalk->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/speech.png")));
    }
    else if (iState == 3)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Voice talk exception."),
                                                                              this, false);
    }
}

// ---- the mouse on the video -----------------------------------------------------------------------

bool CEMapPreviewPlayDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    CVideoSurface* pArea = Surface();
    if (pWatched == pArea)
    {
        const QEvent::Type type = pEvent->type();
        if (type == QEvent::Resize)
        {
            const int iBarHeight = m_pBottom->height();
            // Keeps the bar along the lower edge: with the surface at y 0, 300 high, and a bar of
            // 28, it sits at y 272.
            m_pBottom->setGeometry(pArea->x(), pArea->y() + pArea->height() - iBarHeight, pArea->width(),
                                   iBarHeight);
        }
        else if ((type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                  type == QEvent::MouseButtonRelease) &&
                 IsPlaying())
        {
            // Reached only while playing, so the handler may use Preview() without a null test.
            HandlePlayAreaMouse(type, *static_cast<QMouseEvent*>(pEvent));
        }
    }
    else if (pWatched == m_pBottom && pEvent->type() == QEvent::Enter)
    {
        setCursor(Qt::ArrowCursor);
    }
    // The events are observed and still passed on to the base class.
    return CPreviewPlayDlg::eventFilter(pWatched, pEvent);
}

void CEMapPreviewPlayDlg::HandlePlayAreaMouse(QEvent::Type type, const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    const QSize area = Surface()->size();
    const bool b3D = Is3DPositionOn();
    // A left drag draws a rectangle for 3D positioning or for digital zoom; without either it has
    // no rectangle.
    const bool bRect = b3D || m_bEZoom;
    if (type == QEvent::MouseButtonPress)
    {
        if ((event.buttons() & Qt::LeftButton) && bRect)
        {
            m_ptStart = point;
            m_ptEnd = point;
            // Published before the callback is registered, so the first frame does not draw the
            // corners of an earlier drag. Start and end are equal at this point, which
            // DrawZoomRect skips.
            PublishRect();
            if (!Preview()->RegisterDrawFun(&CEMapPreviewPlayDlg::DrawZoomRectCallback, this))
            {
                CBusinessInterfaceMgr::Instance()->ShowObjectError(
                    Preview(), CameraName(),
                    QCoreApplication::translate("QObject", "Start 3D position failed."), this);
            }
        }
        // With 3D positioning on, the drag itself is the command, so the press must not also start
        // a PTZ move.
        if (!b3D)
        {
            PTZControlByMouse(event);
        }
        return;
    }
    if (type == QEvent::MouseMove)
    {
        if ((event.buttons() & Qt::LeftButton) && bRect)
        {
            // Stored unclamped: the point may lie outside the video, and the release clamps it.
            m_ptEnd = point;
            PublishRect();
        }
        const bool bPanel = m_pPTZWnd->isVisible();
        if (bPanel && !b3D)
        {
            SetPTZCursor(event);
        }
        if (bPanel && b3D)
        {
            setCursor(EmapPopupCursor(QStringLiteral(":/images/cursor/3DPosition.png"), 14, 14));
        }
        else if (m_bEZoom)
        {
            setCursor(EmapPopupCursor(QStringLiteral(":/images/cursor/EZoom.png"), 11, 11));
        }
        return;
    }
    if (m_bEZoom)
    {
        // Only the horizontal distance counts: a plain click, or a drag straight up or down, takes
        // this branch instead of selecting a region.
        if (m_ptStart.x() == m_ptEnd.x())
        {
            SetDisplayRegion(1, 1, 0, 0);
        }
        else
        {
            const QPoint start = EmapPopupClamp(m_ptStart, area);
            const QPoint end = EmapPopupClamp(m_ptEnd, area);
            const auto fraction = [](int iValue, int iSize)
            { return static_cast<float>(iValue) / static_cast<float>(std::max(1, iSize)); };
            // Corners go out as fractions in drag order, not sorted. In an area 400 wide, a drag
            // from 100 to 300 gives 0.25 and 0.75, and the reverse drag gives 0.75 and 0.25.
            SetDisplayRegion(fraction(start.x(), area.width()), fraction(start.y(), area.height()),
                             fraction(end.x(), area.width()), fraction(end.y(), area.height()));
        }
    }
    else if (b3D && m_ptStart.x() != m_ptEnd.x())
    {
        QDR_POINT_FRAME frame{};
        if (CEMapMouseZones::SelZoomFrame(EmapPopupClamp(m_ptStart, area), EmapPopupClamp(m_ptEnd, area),
                                          area, frame))
        {
            m_pPTZWnd->StopRunningActions(true, true, false);
            m_pPTZWnd->SelZoomIn(frame);
        }
    }
    if (bRect)
    {
        // The callback goes first and the rectangle after it, so that no drawing stays registered
        // once the drag is over.
        Preview()->RegisterDrawFun(nullptr, this);
        m_drawRect.Clear();
    }
    // Read and reset in one step: a later release without a press command of its own does not
    // repeat this stop.
    const int iStarted = std::exchange(m_iPressCommand, -1);
    if (m_pPTZWnd->isVisible() && CEMapMouseZones::StopsAt(point, area))
    {
        // The stop names the move its press started, so that move is the one that ends.
        m_pPTZWnd->ExecuteCommand(iStarted >= 0 ? iStarted : CEMapMouseZones::kDefaultStop, 1, 0);
    }
}

void CEMapPreviewPlayDlg::PTZControlByMouse(const QMouseEvent& event)
{
    if (!m_bPTZCtrl)
    {
        return;
    }
    const int iCommand =
        CEMapMouseZones::CommandAt(event.position().toPoint(), Surface()->size(), m_pBottom->height());
    if (iCommand == CEMapMouseZones::kNoCommand)
    {
        return;
    }
    // Auto-pan is a toggle that outlives the press: one press starts it with 0 and the next stops
    // it with 1. It is not kept in m_iPressCommand, so the release does not name it as the move to
    // end.
    if (iCommand == QDR_PTZ_AUTO_PAN)
    {
        m_pPTZWnd->ExecuteCommand(QDR_PTZ_AUTO_PAN, g_IsAutoPanOn(Preview()) ? 1 : 0, 0);
        return;
    }
    // Remembered only when the command was accepted, because the release uses it to choose which
    // move to stop.
    if (m_pPTZWnd->ExecuteCommand(iCommand, 0, 0))
    {
        m_iPressCommand = iCommand;
    }
}

void CEMapPreviewPlayDlg::SetPTZCursor(const QMouseEvent& event)
{
    const QString strCursor = CEMapMouseZones::CursorAt(event.position().toPoint(), Surface()->size());
    if (strCursor.isEmpty())
    {
        setCursor(Qt::ArrowCursor);
    }
    else
    {
        setCursor(EmapPopupCursor(strCursor));
    }
}

void CEMapPreviewPlayDlg::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    // Recorded even when nothing plays; the player itself is told only while it runs. The corners
    // are kept as given, so the rectangle may have a negative size.
    m_lastRegion = QRectF(QPointF(fLeft, fTop), QPointF(fRight, fBottom));
    if (IsPlaying())
    {
        Preview()->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
    }
}

void CEMapPreviewPlayDlg::PublishRect()
{
    const QSize area = Surface()->size();
    // An empty area would mean dividing by zero below, so the rectangle is cleared instead.
    if (area.isEmpty())
    {
        m_drawRect.Clear();
        return;
    }
    const double dWidth = area.width();
    const double dHeight = area.height();
    // In an area of 400 x 200 the point (100, 50) is stored as (0.25, 0.25). A drag past an edge
    // gives values below 0 or above 1.
    m_drawRect.Store(QPointF(m_ptStart.x() / dWidth, m_ptStart.y() / dHeight),
                     QPointF(m_ptEnd.x() / dWidth, m_ptEnd.y() / dHeight));
}

// Static, because the player takes a plain function; pUser is the dialog passed to
// RegisterDrawFun.
void CEMapPreviewPlayDlg::DrawZoomRectCallback(int32_t /*iPort*/, QPainter* pPainter, void* pUser)
{
    if (pPainter != nullptr && pUser != nullptr)
    {
        static_cast<const CEMapPreviewPlayDlg*>(pUser)->DrawZoomRect(*pPainter);
    }
}

void CEMapPreviewPlayDlg::DrawZoomRect(QPainter& painter) const
{
    // One load: both corners come from the same step of the drag.
    const auto [first, second] = m_drawRect.Load();
    // Nothing is drawn for a press without movement, or while either corner lies left of the
    // video.
    if (first == second || first.x() < 0 || second.x() < 0 || painter.device() == nullptr)
    {
        return;
    }
    // The corners are fractions of the play area; the picture may be drawn at another size.
    const double dWidth = painter.device()->width();
    // On a device of 800 x 400 the stored (0.25, 0.25) becomes (200, 100).
    const double dHeight = painter.device()->height();
    const QPoint start(static_cast<int>(first.x() * dWidth), static_cast<int>(first.y() * dHeight));
    const QPoint end(static_cast<int>(second.x() * dWidth), static_cast<int>(second.y() * dHeight));
    painter.save();
    // Two sides meet at the start corner and two at the end corner, each pair with its own pen;
    // together they close the rectangle.
    painter.setPen(m_hPenStart);
    painter.drawLine(start, QPoint(start.x(), end.y()));
    painter.drawLine(start, QPoint(end.x(), start.y()));
    painter.setPen(m_hPenEnd);
    painter.drawLine(end, QPoint(end.x(), start.y()));
    painter.drawLine(end, QPoint(start.x(), end.y()));
    painter.restore();
}

// ---- showing and hiding ---------------------------------------------------------------------------

void CEMapPreviewPlayDlg::hideEvent(QHideEvent* pEvent)
{
    // The panel is a separate window beside the popup, so it is hidden here along with it.
    m_pPTZWnd->hide();
    // A hidden map keeps its popups playing: only a close stops the video, so the preview dialog's own
    // stop on hiding is passed over.
    CBaseDialog::hideEvent(pEvent);
}
