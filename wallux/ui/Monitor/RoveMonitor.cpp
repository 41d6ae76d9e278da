/*
 * Lets the user drag and resize a freely placed window and sends the resulting rectangle to the
 * decoder. Moves and resizes set m_bMoved, a press sets m_bPressed, and on release
 * OnTimerMoveMonitor writes the new rectangle into the monitor record and calls SendPlace. That
 * runs the decoder job in the background, and FinishPlace takes the answer: it keeps the place,
 * sends a waiting one, or puts record and window back to m_rcTaken.
 */
#include "RoveMonitor.h"

#include "MonitorSheet.h"
#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <cstdlib>

using namespace Vexmira;

namespace Wallux
{

namespace
{
constexpr int EDGE_BAND = 16;
}

RoveMonitor::RoveMonitor() : Monitor(nullptr)
{
    setMouseTracking(true);
    installEventFilter(this);
}

void RoveMonitor::InitMonitor(int iType)
{
    Monitor::InitMonitor(iType);
    SetCloseButtonVisible(true);
    for (MonitorSubArea* pArea : m_vecSubAreas)
        pArea->SetFrameStyle(iType, false);
}

void RoveMonitor::CreateSubAreas(int iCount)
{
    // Tops the list up and removes nothing: with 4 areas present, a call for 9 adds indexes 4 to 8
    // and a call for 1 changes nothing.
    if (iCount <= 0 || static_cast<int>(m_vecSubAreas.size()) >= iCount)
        return;
    for (int i = static_cast<int>(m_vecSubAreas.size()); i < iCount; ++i)
    {
        auto* pArea = new MonitorSubArea(i, GetInnerFrame());
        pArea->SetFrameStyle(4, false);
        connect(pArea, &MonitorSubArea::SubAreaClick, this, &Monitor::OnSubAreaClick);
        m_vecSubAreas.push_back(pArea);
        m_pSplitManager->AddWindow(pArea);
    }
}

int RoveMonitor::HitTestEdge(const QPoint& ptGlobal)
{
    const QPoint pt = mapFromGlobal(ptGlobal);
    const int w = width();
    const int h = height();
    if (GetCloseButton() && GetCloseButton()->geometry().contains(pt))
        return EDGE_NONE;
    // The first region that holds the point wins, so the order settles overlaps. In a 400 x 300
    // window the move strip covers x 2 to 397 and y 280 to 297: (200, 290) moves the window, (200,
    // 298) resizes at the bottom, and (1, 290) is the bottom left corner. Corners must stay ahead
    // of the sides, whose bands run across some of them.
    const struct
    {
        QRect rc;
        int code;
    } regions[] = {
        {QRect(2, h - 20, w - 4, 18), EDGE_MOVE},
        {QRect(0, h - EDGE_BAND, EDGE_BAND, EDGE_BAND), EDGE_BOTTOM_LEFT},
        {QRect(w - EDGE_BAND, 0, EDGE_BAND, EDGE_BAND), EDGE_TOP_RIGHT},
        {QRect(0, 0, EDGE_BAND, EDGE_BAND), EDGE_TOP_LEFT},
        {QRect(w - EDGE_BAND, h - EDGE_BAND, EDGE_BAND, EDGE_BAND), EDGE_BOTTOM_RIGHT},
        {QRect(EDGE_BAND, 0, w - EDGE_BAND, EDGE_BAND), EDGE_TOP},
        {QRect(EDGE_BAND, h - EDGE_BAND, w - EDGE_BAND, EDGE_BAND), EDGE_BOTTOM},
        {QRect(0, EDGE_BAND, EDGE_BAND, h - EDGE_BAND), EDGE_LEFT},
        {QRect(w - EDGE_BAND, EDGE_BAND, EDGE_BAND, h - EDGE_BAND), EDGE_RIGHT},
    };
    for (const auto& region : regions)
        if (region.rc.contains(pt))
            return region.code;
    return EDGE_MOVE;
}

// Moves one side per axis and leaves the opposite one in place: with iDx 10 on EDGE_LEFT, a window
// 400 wide becomes 390 wide. Codes without a left part move the right side, so the caller passes 0
// for an axis the edge does not cover.
void RoveMonitor::ResizeByEdge(int iDx, int iDy, int iEdge)
{
    QRect rc = geometry();
    if (iDx != 0)
    {
        if (iEdge == EDGE_BOTTOM_LEFT || iEdge == EDGE_TOP_LEFT || iEdge == EDGE_LEFT)
            rc.setLeft(rc.left() + iDx);
        else
            rc.setRight(rc.right() + iDx);
    }
    if (iDy != 0)
    {
        if (iEdge == EDGE_TOP_RIGHT || iEdge == EDGE_TOP_LEFT || iEdge == EDGE_TOP)
            rc.setTop(rc.top() + iDy);
        else
            rc.setBottom(rc.bottom() + iDy);
    }
    setGeometry(rc);
    // Pulling the right or bottom side changes no position and so raises no moveEvent; without
    // this flag such a resize would not be committed.
    m_bMoved = true;
}

void RoveMonitor::OnTimerMoveMonitor()
{
    if (!m_bMoved || !m_bPressed)
        return;
    m_bMoved = false;
    const auto pInfo = CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(m_monitorId);
    QRect rcStored;
    if (!pInfo || !pInfo->GetRect(&rcStored))
        return;
    const QRect rc = geometry();
    if (std::abs(rc.x() - rcStored.x()) <= 1 && std::abs(rc.y() - rcStored.y()) <= 1 &&
        std::abs(rc.width() - rcStored.width()) <= 1 && std::abs(rc.height() - rcStored.height()) <= 1)
        return;
    // While a job is pending the record holds a place the decoder has not confirmed, so it must
    // not become the one to spring back to.
    if (!m_move.IsPending())
        m_rcTaken = rcStored;
    pInfo->SetRect(rc);
    SendPlace();
}

void RoveMonitor::SendPlace()
{
    // Only a flag is kept, as the record already holds the newest rectangle: after drags A, B and
    // C during one job, A is sent first and then C.
    if (m_move.IsPending())
    {
        m_bPlaceWaiting = true;
        return;
    }
    // Cleared before the failure path below, because FinishPlace would otherwise call SendPlace
    // again and the two would recurse.
    m_bPlaceWaiting = false;
    const auto pInfo = CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(m_monitorId);
    QRect rcSent;
    std::optional<tagDecWindowJob> job =
        CSingleton<CTvwallCtrlCenter>::GetInstance()->PrepareMoveRove(m_monitorId);
    if (!pInfo || !pInfo->GetRect(&rcSent) || !job)
    {
        FinishPlace(false, rcSent);
        return;
    }
    m_move = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunDecoderWindow(job);
            // rcSent travels by value with the job, since a later drag may overwrite the record
            // before the answer comes.
            return job.Done;
        },
        [this, rcSent](bool bTaken) { FinishPlace(bTaken, rcSent); });
}

void RoveMonitor::FinishPlace(bool bTaken, const QRect& rcSent)
{
    // The answer is in: the next place may go.
    m_move = CBackgroundJob();
    if (bTaken)
        m_rcTaken = rcSent;
    // A later drag goes to the decoder whatever became of this one.
    if (m_bPlaceWaiting)
    {
        SendPlace();
        return;
    }
    if (bTaken)
        return;
    ShowInformationAtScreenRightBottom(QCoreApplication::translate("RoveMonitor", "Move the window failed"),
                                       this, false);
    if (const auto pInfo = CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(m_monitorId))
        pInfo->SetRect(m_rcTaken);
    // The record is restored before the window, so both agree again and the next drag is compared
    // with the right place.
    setGeometry(m_rcTaken);
}

bool RoveMonitor::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent*>(pEvent));
        break;
    case QEvent::MouseButtonPress:
        m_bPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        // Must run before m_bPressed is cleared, because it does nothing unless the button still
        // counts as pressed.
        OnTimerMoveMonitor();
        m_bPressed = false;
        break;
    default:
        break;
    }
    return Monitor::eventFilter(pWatched, pEvent);
}

void RoveMonitor::mouseMoveEvent(QMouseEvent* pEvent)
{
    Monitor::mouseMoveEvent(pEvent);
    switch (HitTestEdge(pEvent->globalPosition().toPoint()))
    {
    case EDGE_TOP:
    case EDGE_BOTTOM:
        setCursor(Qt::SizeVerCursor);
        break;
    case EDGE_LEFT:
    case EDGE_RIGHT:
        setCursor(Qt::SizeHorCursor);
        break;
    case EDGE_TOP_RIGHT:
    case EDGE_BOTTOM_LEFT:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case EDGE_TOP_LEFT:
    case EDGE_BOTTOM_RIGHT:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case EDGE_MOVE:
        setCursor(Qt::OpenHandCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void RoveMonitor::moveEvent(QMoveEvent* pEvent)
{
    m_bMoved = true;
    Monitor::moveEvent(pEvent);
}

} // namespace Wallux
