/*
 * Connects the mouse, the wheel and the view's buttons to one time axis, whose positions are
 * seconds from the start of the date range. Moves and drags change the axis first, then read the
 * centre text back from it and post a repaint. While m_bMoving is set, mouse moves no longer
 * update the hover text. A derived class must call SetCommonSeries before it sets a date or a zoom
 * level, because both use the scale.
 */
#include "CTimeLineBase.h"

#include "CAxisSeries.h"
#include "CChartFrame.h"
#include "CChartSeries.h"
#include "CMouseTextSeries.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace
{
constexpr int HoverRefreshMs = 5000;
constexpr int HoverCode = 2000;
} // namespace

CTimeLineBase::CTimeLineBase(QWidget* pParent, CChartFrame* pView)
    : QFrame(pParent), m_pFrame(pView), m_iZoomLevel(0), m_pHoverTimer(new QTimer(this))
{
    setMouseTracking(true);
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pFrame, 0, 0);
    m_pHoverTimer->setInterval(HoverRefreshMs);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimeLineBase::OnUpdateTimeSlider);
    connect(m_pFrame, &CChartFrame::SignalMoveLeft, this, &CTimeLineBase::MoveLeft);
    connect(m_pFrame, &CChartFrame::SignalMoveRight, this, &CTimeLineBase::MoveRight);
    connect(m_pFrame, &CChartFrame::SignalDelayRelease, this, &CTimeLineBase::OnSlotReleaseMove);
    connect(m_pFrame, &CChartFrame::SignalZoomOut, this, &CTimeLineBase::OnSlotZoomOut);
    connect(m_pFrame, &CChartFrame::SignalZoomIn, this, &CTimeLineBase::OnSlotZoomIn);
    m_pFrame->TimeAxis().SetRange(0, 86400);
}

CTimeLineBase::~CTimeLineBase()
{
    for (int i = 0; i < m_pFrame->SeriesCount(); ++i)
    {
        m_pFrame->SeriesAt(i)->Clear();
    }
}

void CTimeLineBase::SetCommonSeries(CAxisSeries* pScale, CMouseTextSeries* pHover)
{
    m_pScale = pScale;
    m_pHover = pHover;
}

void CTimeLineBase::SetDateRange(const QDate& first, const QDate& last)
{
    // If the window refuses the dates, the scale and the shown time stay as they were.
    if (!m_window.SetDateRange(first, last))
    {
        return;
    }
    m_pScale->SetBase(m_window.RangeStart());
    // 43200 seconds is twelve hours, so a new range opens around the middle of its first day.
    SetCurrentDateTime(QDateTime::fromSecsSinceEpoch(m_window.RangeStart() + 43200));
}

void CTimeLineBase::PostRepaint()
{
    m_pFrame->PostUpdate(0);
}

bool CTimeLineBase::PlotAt(QRect& plot) const
{
    plot = m_pFrame->CurrentPlotRect();
    return plot.width() > 0;
}

QPoint CTimeLineBase::EventPoint(const QMouseEvent* pEvent)
{
    return QPoint(static_cast<int>(pEvent->position().x()), static_cast<int>(pEvent->position().y()));
}

bool CTimeLineBase::HasOpenHand() const
{
    // The attribute shows that the view has a cursor of its own; without that check, cursor()
    // could answer with one inherited from a parent.
    return m_pFrame->testAttribute(Qt::WA_SetCursor) && m_pFrame->cursor().shape() == Qt::OpenHandCursor;
}

void CTimeLineBase::RefreshCentreText()
{
    m_pFrame->SetCentreText(CTimeWindow::TimeText(m_window.CentreTime(m_pFrame->TimeAxis())));
}

void CTimeLineBase::CentreOnTime(qint64 i64Time, qint64 i64Shown)
{
    m_pFrame->SetCentreText(CTimeWindow::TimeText(i64Shown));
    // Only the position is clamped. With a range starting at 1000, a time of 500 is centred at
    // axis position 0, while the text still shows the time passed in.
    const qint64 i64Clamped = std::clamp(i64Time, m_window.RangeStart(), m_window.RangeEnd());
    CTimeWindow::CentreOn(m_pFrame->TimeAxis(), i64Clamped - m_window.RangeStart());
    PostRepaint();
}

void CTimeLineBase::SetZoomLevel(int iLevel)
{
    // The level is not stored here; callers keep m_iZoomLevel in step, since the move buttons take
    // their step from it.
    const CTimeWindow::Zoom zoom = CTimeWindow::ZoomOf(iLevel);
    SetVisibleSpan(zoom.iSpan);
    m_pScale->SetInterval(zoom.iInterval);
    PostRepaint();
}

void CTimeLineBase::SetVisibleSpan(double dSpan)
{
    m_window.SetVisibleSpan(m_pFrame->TimeAxis(), dSpan);
}

void CTimeLineBase::OnSlotZoomIn()
{
    // Lower levels show longer windows; the wheel and the buttons stay between 9 and 13.
    if (m_iZoomLevel > 9)
    {
        SetZoomLevel(--m_iZoomLevel);
    }
}

void CTimeLineBase::OnSlotZoomOut()
{
    // Tests for equality, so the level must not already be above 13 on entry.
    if (m_iZoomLevel != 13)
    {
        SetZoomLevel(++m_iZoomLevel);
    }
}

void CTimeLineBase::MoveRight()
{
    // Stays set until SignalDelayRelease arrives, which clears it through OnSlotReleaseMove.
    m_bMoving = true;
    m_window.MoveRight(m_pFrame->TimeAxis(), CTimeWindow::ZoomOf(m_iZoomLevel).iStep);
    // Has to follow the move, as the text is worked out from the axis.
    RefreshCentreText();
    PostRepaint();
}

void CTimeLineBase::MoveLeft()
{
    m_bMoving = true;
    m_window.MoveLeft(m_pFrame->TimeAxis(), CTimeWindow::ZoomOf(m_iZoomLevel).iStep);
    RefreshCentreText();
    PostRepaint();
}

void CTimeLineBase::OnSlotReleaseMove()
{
    m_bMoving = false;
}

void CTimeLineBase::BeginDrag(const QPoint& pt)
{
    QRect plot;
    // A press outside the plot, or in a view too narrow to have one, starts nothing.
    if (!PlotAt(plot) || !plot.contains(pt))
    {
        return;
    }
    m_bMoving = true;
    if (m_pFrame->underMouse())
    {
        // The hand is more than decoration: mouseMoveEvent drags the strip only while the view
        // shows it.
        m_pFrame->setCursor(Qt::OpenHandCursor);
    }
    m_window.Press(m_pFrame->TimeAxis(), plot, pt.x());
}

void CTimeLineBase::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_ptLastMouse = EventPoint(pEvent);
    if (!m_bMoving)
    {
        OnUpdateTimeSlider();
        return;
    }
    QRect plot;
    // m_bMoving is also set by the move buttons, so the open hand is what tells a drag from a held
    // button.
    if (HasOpenHand() && PlotAt(plot))
    {
        m_window.Drag(m_pFrame->TimeAxis(), plot, m_ptLastMouse.x());
        RefreshCentreText();
    }
    PostRepaint();
}

void CTimeLineBase::wheelEvent(QWheelEvent* pEvent)
{
    if (pEvent->angleDelta().y() > 0)
    {
        OnSlotZoomIn();
    }
    else
    {
        OnSlotZoomOut();
    }
}

void CTimeLineBase::OnUpdateTimeSlider()
{
    QRect plot;
    // The timer calls this as well, with the last known mouse point, so the text follows the axis
    // even when the mouse rests.
    if (PlotAt(plot) && plot.contains(m_ptLastMouse))
    {
        const double dPosition = CTimeWindow::PositionAt(m_pFrame->TimeAxis(), plot, m_ptLastMouse.x());
        m_pHover->SetText(dPosition, m_window.HoverText(dPosition));
    }
    else
    {
        // Outside the plot the old text must go, or it would stay at its last position.
        m_pHover->Clear();
    }
    m_pFrame->PostUpdate(HoverCode);
}
