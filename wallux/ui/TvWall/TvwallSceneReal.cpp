/*
 * Handles the mouse on the wall canvas and the release of monitors. On the bare canvas a press,
 * move and release draw a rubber band that selects the monitors it touches. Adopted monitors send
 * their events through eventFilter to FilterMonitorEvent, which selects, moves or resizes those
 * that are roving; ClampMove and ClampResize first cut each offset to the area DragLimit gives.
 * Releases run in the background from two queues, one for type 4 and one for the rest, each
 * handling one job at a time, with the finishing step starting the next.
 */
#include "ui/TvWall/TvwallSceneReal.h"

#include "ui/TvWall/TvwallSceneSelector.h"
#include "ui/TvWall/WallOperationLog.h"

#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/CallBack/CLogCallBack.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/MonitorInfo/MonitorInfo_Base.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"

#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>
#include <ctime>
#include <map>

namespace Wallux
{

namespace
{

CMonitorWidgetMgr& CanvasWidgets()
{
    return *Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance();
}

bool IsLeftHandle(int iArea)
{
    return iArea == 4 || iArea == 8 || iArea == 3;
}

// Both lists together with ClampResize give the areas: 6 and 7 change only the height, 8 and 9
// only the width, so 4 is the top left corner, 3 the bottom left, 2 the top right and 5, in
// neither list, the bottom right.
bool IsTopHandle(int iArea)
{
    return iArea == 4 || iArea == 6 || iArea == 2;
}

} // namespace

TvwallSceneReal::TvwallSceneReal(QWidget* pParent) : QFrame(pParent)
{
    setObjectName(QStringLiteral("TvwallSceneReal"));
    setMouseTracking(true);
    m_pSelector = new TvwallSceneSelector(this);
    m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_pRubberBand->hide();
    SetCanvasSize(SIZE_SCALE_0);
}

void TvwallSceneReal::SetCanvasSize(int iSize)
{
    m_iCanvasSize = iSize;
    setMinimumSize(iSize, iSize);
    update();
}

TvwallSceneReal::~TvwallSceneReal() = default;

void TvwallSceneReal::Adopt(Monitor* pMonitor)
{
    // Qt keeps one entry for a filter installed again, so adopting twice does not filter twice.
    pMonitor->installEventFilter(this);
    // A connection would be doubled by a second adoption and would still reach a former canvas, so
    // these four signals are first cut from all receivers.
    disconnect(pMonitor, &Monitor::MonitorAreaClick, nullptr, nullptr);
    disconnect(pMonitor, &Monitor::MonitorBtnClose, nullptr, nullptr);
    disconnect(pMonitor, &Monitor::MonitorDropSignal, nullptr, nullptr);
    disconnect(pMonitor, &Monitor::MonitorRegionRightMenuClick, nullptr, nullptr);
    connect(pMonitor, &Monitor::MonitorAreaClick, this, &TvwallSceneReal::OnMonitorAreaClick);
    connect(pMonitor, &Monitor::MonitorBtnClose, this, &TvwallSceneReal::OnMonitorBtnClose);
    connect(pMonitor, &Monitor::MonitorDropSignal, this, &TvwallSceneReal::MonitorDropSignal);
    connect(pMonitor, &Monitor::MonitorRegionRightMenuClick, this,
            &TvwallSceneReal::MonitorRegionRightMenuClick);
}

void TvwallSceneReal::OnMonitorAreaClick(Wallux::MONITORINFO_ID id, int iWnd, bool bByClick)
{
    if (iWnd < 0 || iWnd > 15)
        return;
    Monitor* pMonitor = nullptr;
    if (CanvasWidgets().FindMonitorWidget(id, pMonitor) && pMonitor != nullptr)
        m_pSelector->SetCurrent(pMonitor);
    if (bByClick)
        emit OperatorSceneMonitorAreaClick(id, iWnd);
}

void TvwallSceneReal::ReleaseMonitor(const MONITORINFO_ID& id)
{
    if (id.type != 4)
    {
        std::optional<tagReleaseJob> job =
            Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance()->PrepareRelease(id);
        if (!job)
            return;
        m_lstReleases.push_back(std::move(*job));
        // While a job runs, its finishing step takes the next one, so nothing is started here.
        if (!m_release.IsPending())
            ReleaseNextMonitor();
        return;
    }
    // An id still waiting is not queued twice; one whose close is running has left the queue and
    // can be queued again.
    if (std::find(m_dqRoveCloses.begin(), m_dqRoveCloses.end(), id) == m_dqRoveCloses.end())
        m_dqRoveCloses.push_back(id);
    if (!m_roveClose.IsPending())
        ReleaseNextRove();
}

void TvwallSceneReal::ReleaseNextRove()
{
    // The layers of the windows over a closed one come down with its answer, so the next close is
    // prepared only then.
    while (!m_dqRoveCloses.empty())
    {
        const MONITORINFO_ID id = m_dqRoveCloses.front();
        m_dqRoveCloses.pop_front();
        bool bReleased = false;
        std::optional<tagDecWindowJob> job =
            Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance()->PrepareReleaseRove(id, &bReleased);
        if (!job)
            continue;
        m_roveClose = RunInBackground(
            [job = std::move(*job)]() mutable
            {
                BigScreenCtrl::RunDecoderWindow(job);
                return job;
            },
            [this](const tagDecWindowJob& done)
            {
                Vexmira::CSingleton<BigScreenCtrl>::GetInstance()->FinishDecoderWindow(done);
                m_roveClose = CBackgroundJob();
                ReleaseNextRove();
            });
        return;
    }
}

void TvwallSceneReal::ReleaseNextMonitor()
{
    if (m_lstReleases.empty())
        return;
    tagReleaseJob job = std::move(m_lstReleases.front());
    m_lstReleases.pop_front();
    m_release = RunInBackground(
        [job = std::move(job)]() mutable
        {
            CTvwallCtrlCenter::RunRelease(job);
            return job;
        },
        [this](const tagReleaseJob& done)
        {
            m_release = CBackgroundJob();
            std::optional<tagOutputConfigJob> mainOutput;
            Vexmira::CSingleton<CTvwallCtrlCenter>::GetInstance()->FinishRelease(done, &mainOutput);
            // Without an output to clear the next release can start now; otherwise it waits for
            // the second job below.
            if (!mainOutput)
            {
                ReleaseNextMonitor();
                return;
            }
            // The matrix's main output the join named is cleared before the next release.
            m_release = RunInBackground(
                [mainOutput = std::move(*mainOutput)]() mutable
                {
                    CTvwallCtrl::RunOutputConfig(mainOutput);
                    return mainOutput;
                },
                [this](const tagOutputConfigJob& written)
                {
                    // Until here m_release stood for the output write too, so releases asked for
                    // meanwhile were only queued.
                    m_release = CBackgroundJob();
                    Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->FinishOutputConfig(written);
                    ReleaseNextMonitor();
                });
        });
}

void TvwallSceneReal::OnMonitorBtnClose(Wallux::MONITORINFO_ID id)
{
    ReleaseMonitor(id);
    // Logged whatever the device answered: the operator asked for it.
    switch (id.type)
    {
    case 2:
        WriteWallOperationLog(1712, tr("Delete Matrix BigScreen"));
        break;
    case 4:
        WriteWallOperationLog(1714, tr("Delete Matrix RoveWindow"));
        break;
    case 7:
        WriteWallOperationLog(1718, tr("Delete Decoder BigScreen"));
        break;
    // Other types are released as well but leave no log entry.
    default:
        break;
    }
}

void TvwallSceneReal::mousePressEvent(QMouseEvent* pEvent)
{
    QFrame::mousePressEvent(pEvent);
    if (m_iOperateMode == 0)
        return;
    setMouseTracking(false);
    m_ptOrigin = pEvent->position().toPoint();
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();
    m_bBandActive = true;
}

void TvwallSceneReal::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Dragging up or left of the origin gives a negative size; normalized() swaps the sides so
    // that the checks at release hold for each direction.
    if (m_bBandActive)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, pEvent->position().toPoint()).normalized());
    QFrame::mouseMoveEvent(pEvent);
}

void TvwallSceneReal::EndBand()
{
    m_pRubberBand->hide();
    m_bBandActive = false;
    setMouseTracking(true);
}

void TvwallSceneReal::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QFrame::mouseReleaseEvent(pEvent);
    if (!m_bBandActive)
        return;
    const QRect band = m_pRubberBand->geometry();
    std::map<MONITORINFO_ID, Monitor*> mapWidgets;
    CanvasWidgets().GetAllMonitorWidgets(mapWidgets);
    // A band too small in either direction counts as a click: on a monitor it leaves the selection
    // alone, elsewhere it clears it.
    if (band.width() < BAND_MINIMUM || band.height() < BAND_MINIMUM)
    {
        m_pRubberBand->setGeometry(QRect(0, 0, 0, 0));
        EndBand();
        const QPoint pt = pEvent->position().toPoint();
        const bool bOnMonitor =
            std::any_of(mapWidgets.begin(), mapWidgets.end(),
                        [&pt](const auto& entry)
                        { return entry.second != nullptr && entry.second->geometry().contains(pt); });
        if (!bOnMonitor)
        {
            m_pSelector->Clear();
            emit UnSelectMonitor();
        }
        return;
    }
    if (band.isEmpty())
    {
        m_pSelector->Clear();
        emit UnSelectMonitor();
    }
    else if (!mapWidgets.empty())
    {
        // The band replaces the earlier selection; touching a monitor is enough, and the signal
        // goes out even if none was touched.
        m_pSelector->Clear();
        for (const auto& [id, pMonitor] : mapWidgets)
        {
            if (pMonitor != nullptr && pMonitor->geometry().intersects(band))
                m_pSelector->Add(pMonitor);
        }
        emit SigSelectRubberBand();
    }
    EndBand();
}

bool TvwallSceneReal::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pMonitor = qobject_cast<Monitor*>(pWatched);
    if (pMonitor == nullptr || !CanvasWidgets().ContainsWidget(pMonitor))
        return QFrame::eventFilter(pWatched, pEvent);
    return FilterMonitorEvent(pMonitor, pEvent);
}

bool TvwallSceneReal::FilterMonitorEvent(Monitor* pMonitor, QEvent* pEvent)
{
    // False lets the monitor handle the event itself, true keeps it from the monitor: drag moves
    // and all double clicks are kept.
    switch (pEvent->type())
    {
    case QEvent::MouseButtonPress:
    {
        if (!pMonitor->IsRove())
            return false;
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        // Ctrl alone toggles the monitor in the selection; with a further modifier the press
        // counts as a plain one.
        if (pMouse->modifiers() == Qt::ControlModifier)
        {
            if (m_pSelector->Contains(pMonitor))
                m_pSelector->Remove(pMonitor);
            else
            {
                m_pSelector->Add(pMonitor);
                m_pSelector->SetCurrent(pMonitor);
            }
        }
        else
            m_pSelector->SetCurrent(pMonitor);
        m_bDragging = true;
        // Global, because the monitor moves under the pointer and positions within it would shift
        // along.
        m_ptPress = pMouse->globalPosition().toPoint();
        m_iArea = pMonitor->HitTestEdge(m_ptPress);
        if (m_iArea == EDGE_MOVE)
            pMonitor->setCursor(Qt::ClosedHandCursor);
        m_ptMoved = QPoint();
        m_ptResized = QPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_bDragging && m_iArea == EDGE_MOVE)
            pMonitor->setCursor(Qt::OpenHandCursor);
        m_bDragging = false;
        return false;
    case QEvent::MouseMove:
    {
        if (!pMonitor->IsRove() || !m_bDragging)
            return false;
        const QPoint ptGlobal = static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint();
        if (m_iArea == EDGE_MOVE)
        {
            // Only the part not yet applied is passed on. With the pointer 50 right of the press
            // and 30 applied, 20 remain; if the border allows 5, m_ptMoved becomes 35 and the
            // monitor stays there until the pointer comes back below 35.
            const QPoint offset = ClampMove(pMonitor, ptGlobal - m_ptPress - m_ptMoved);
            m_pSelector->MoveBy(offset);
            m_ptMoved += offset;
        }
        else if (m_iArea >= 2 && m_iArea <= 9)
        {
            const QPoint offset = ClampResize(pMonitor, ptGlobal - m_ptPress - m_ptResized, m_iArea);
            pMonitor->ResizeByEdge(offset.x(), offset.y(), m_iArea);
            m_pSelector->UpdateBounds();
            m_ptResized += offset;
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// Gives the area a widget may be dragged in: for type 4 the extent of the canvas's direct
// children, otherwise the parent monitor's frame. False means no area is known, and the clamps
// then return a zero offset, so nothing moves.
bool TvwallSceneReal::DragLimit(QWidget* pWidget, QRect& limit) const
{
    if (pWidget == nullptr)
        return false;
    const MONITORINFO_ID id = TvwallSceneSelector::IdOf(pWidget);
    CMonitorInfoMgr* pInfos = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
    const auto pInfo = pInfos->GetMonitorInfo(id);
    if (!pInfo)
        return false;
    int iType = 0;
    pInfo->GetMonitorType(&iType);
    if (iType == 4)
    {
        std::map<MONITORINFO_ID, Monitor*> mapWidgets;
        CanvasWidgets().GetAllMonitorWidgets(mapWidgets);
        int iRight = 0;
        int iBottom = 0;
        for (const auto& [key, pMonitor] : mapWidgets)
        {
            // Monitors inside a big screen are placed relative to it, so their numbers would not
            // fit the canvas.
            if (pMonitor == nullptr || pMonitor->parentWidget() != this)
                continue;
            // right() is the last column inside: monitors 100 wide at 0 and 100 give 199, and the
            // limit built from it is 200 wide.
            iRight = std::max(iRight, pMonitor->geometry().right());
            iBottom = std::max(iBottom, pMonitor->geometry().bottom());
        }
        limit = mapWidgets.empty() ? QRect(0, 0, 0, 0) : QRect(QPoint(0, 0), QPoint(iRight, iBottom));
        return true;
    }
    MONITORINFO_ID parent;
    Monitor* pParent = nullptr;
    if (!pInfo->GetParent(&parent) || parent.id == -1 ||
        !CanvasWidgets().FindMonitorWidget(parent, pParent) || pParent == nullptr)
        return false;
    limit = pParent->GetFrameRect();
    return true;
}

QPoint TvwallSceneReal::ClampMove(QWidget* pWidget, const QPoint& raw) const
{
    QRect b;
    if (!DragLimit(pWidget, b))
        return {};
    const QRect g = pWidget->geometry();
    // An offset past a border is cut to the distance left: right edge 190, limit 199 and an offset
    // of 20 give 9. Where both sides would overstep, the right and bottom tests come last and
    // decide.
    QPoint p = raw;
    if (g.left() + raw.x() < b.left())
        p.setX(b.left() - g.left());
    if (g.top() + raw.y() < b.top())
        p.setY(b.top() - g.top());
    if (g.right() + raw.x() > b.right())
        p.setX(b.right() - g.right());
    if (g.bottom() + raw.y() > b.bottom())
        p.setY(b.bottom() - g.bottom());
    return p;
}

QPoint TvwallSceneReal::ClampResize(QWidget* pWidget, const QPoint& raw, int iArea) const
{
    QRect b;
    if (!DragLimit(pWidget, b))
        return {};
    const QRect g = pWidget->geometry();
    QPoint p = raw;
    if (iArea == 6 || iArea == 7)
        p.setX(0);
    if (iArea == 8 || iArea == 9)
        p.setY(0);
    // The sign of raw and the edge held give four cases for each axis: shrinking, tested against
    // MINIMUM_EXTENT, and growing, tested against the limit, from either side.
    if (raw.x() > 0 && IsLeftHandle(iArea))
    {
        // A step that would shrink below the minimum is dropped whole, not cut to the rest.
        if (g.width() - raw.x() < MINIMUM_EXTENT)
            p.setX(0);
    }
    else if (raw.x() > 0)
    {
        // Measured with p, so an axis set to zero above stays at zero while the widget is inside
        // its limit.
        if (g.right() + p.x() > b.right())
            p.setX(b.right() - g.right());
    }
    else if (IsLeftHandle(iArea))
    {
        if (g.left() + p.x() < b.left())
            p.setX(b.left() - g.left());
    }
    else if (g.width() + raw.x() < MINIMUM_EXTENT)
        p.setX(0);
    // The height follows the same four cases, with positive values pointing down.
    if (raw.y() > 0 && IsTopHandle(iArea))
    {
        if (g.height() - raw.y() < MINIMUM_EXTENT)
            p.setY(0);
    }
    else if (raw.y() > 0)
    {
        if (g.bottom() + p.y() > b.bottom())
            p.setY(b.bottom() - g.bottom());
    }
    else if (IsTopHandle(iArea))
    {
        if (g.top() + p.y() < b.top())
            p.setY(b.top() - g.top());
    }
    else if (g.height() + raw.y() < MINIMUM_EXTENT)
        p.setY(0);
    return p;
}

} // namespace Wallux
