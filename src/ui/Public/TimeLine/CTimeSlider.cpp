/*
 * Builds a one-row time line from a chart view with groove, record, scale and hover series, and
 * turns mouse actions on it into signals. Record segments pass through the time window, which
 * clips them to positions in seconds, and land in the record series as rectangles. On release the
 * axis range is compared with the one kept from the press to tell a drag from a click. m_bMoving
 * and m_bMenuOpen hold off the host's time updates, and a timer delays MouseLeave.
 */
#include "CTimeSlider.h"

#include "CAxisSeries.h"
#include "CChartView.h"
#include "CGrooveSeries.h"
#include "CMouseTextSeries.h"
#include "CTimeRectSeries.h"

#include <QMouseEvent>
#include <QTimer>

namespace
{
constexpr int LeaveDelayMs = 500;
constexpr int GrooveTop = 26;
constexpr int SliderBarTop = 29;
constexpr int SliderBarBottom = 36;
// A click counts only on these rows of the groove.
constexpr int ClickTop = 27;
constexpr int ClickBottom = 35;
} // namespace

CTimeSlider::CTimeSlider(QWidget* pParent)
    : CTimeLineBase(pParent, new CChartView), m_pView(static_cast<CChartView*>(m_pFrame)),
      m_pRecords(new CTimeRectSeries)
{
    m_iZoomLevel = 7;
    m_pView->installEventFilter(this);

    auto* pGroove = new CGrooveSeries;
    pGroove->AddValue(GrooveTop);
    m_pView->AddSeries(pGroove);
    m_pView->AddSeries(m_pRecords);
    auto* pScale = new CAxisSeries;
    pScale->m_lineColor = QColor(150, 150, 150);
    m_pView->AddSeries(pScale);
    auto* pHover = new CMouseTextSeries;
    pHover->m_textColor = Qt::white;
    m_pView->AddSeries(pHover);
    SetCommonSeries(pScale, pHover);

    SetDate(QDate::currentDate());
    SetZoomLevel(7);
}

void CTimeSlider::ShowMaxsize()
{
    m_pView->ShowButtons();
    ScaleSeries()->SetFlag(false);
    // The raised level is stored: a 7 becomes 9 for later use, while an 11 stays 11.
    m_iZoomLevel = std::max(m_iZoomLevel, 9);
    SetZoomLevel(m_iZoomLevel);
}

void CTimeSlider::ShowNormalSize()
{
    m_pView->HideButtons();
    ScaleSeries()->SetFlag(true);
    // The stored level stays for the moves, the wheel and the next large display.
    SetZoomLevel(7);
}

void CTimeSlider::SetTitle(const QString& strTitle)
{
    m_pView->SetTitle(strTitle);
}

void CTimeSlider::SetCurrentTime(time_t t)
{
    if (m_bMoving || m_bMenuOpen)
    {
        return;
    }
    qint64 i64Time = t;
    // Both ends belong to the range; a time outside it, even one past the end, goes to the range
    // start.
    if (i64Time < m_window.RangeStart() || i64Time > m_window.RangeEnd())
    {
        i64Time = m_window.RangeStart();
    }
    CentreOnTime(i64Time, i64Time);
}

void CTimeSlider::SetCurrentDateTime(const QDateTime& t)
{
    if (m_bMoving || m_bMenuOpen || !t.isValid())
    {
        return;
    }
    // The text shows the time asked for, the window the nearest end of the range.
    CentreOnTime(t.toSecsSinceEpoch(), t.toSecsSinceEpoch());
}

// Adds to the bars already there, so a host that wants to replace them calls Reset first. An empty
// list changes nothing.
void CTimeSlider::SetRecordSegments(const QList<CDateTimePair>& items)
{
    if (items.isEmpty())
    {
        return;
    }
    static const QBrush s_grey(QColor(131, 131, 131));
    m_window.AddBars(m_pRecords, items, SliderBarTop, SliderBarBottom, s_grey);
    PostRepaint();
}

void CTimeSlider::AddRecordSegment(const QDateTime& begin, const QDateTime& end, const QBrush& brush,
                                   int iType)
{
    int x1 = 0;
    int x2 = 0;
    // A segment that Clip refuses is dropped silently. No repaint is posted here, unlike in
    // SetRecordSegments.
    if (m_window.Clip(CDateTimePair(begin, end), x1, x2))
    {
        m_pRecords->AddRect(QPoint(x1, SliderBarTop), QPoint(x2, SliderBarBottom), brush, iType);
    }
}

void CTimeSlider::Reset()
{
    m_pRecords->Clear();
    PostRepaint();
}

bool CTimeSlider::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pView)
    {
        return CTimeLineBase::eventFilter(pWatched, pEvent);
    }
    if (pEvent->type() == QEvent::Enter)
    {
        // Back within the leave delay: the host never hears that the mouse left.
        if (m_leaveTimer.isActive())
        {
            m_leaveTimer.stop();
        }
        else
        {
            emit MouseEnter();
        }
        m_pHoverTimer->start();
    }
    else if (pEvent->type() == QEvent::Leave)
    {
        HoverSeries()->Clear();
        m_pHoverTimer->stop();
        m_leaveTimer.start(LeaveDelayMs, this);
        if (HasOpenHand())
        {
            m_pView->unsetCursor();
        }
        PostRepaint();
    }
    return false;
}

void CTimeSlider::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_leaveTimer.timerId())
    {
        CTimeLineBase::timerEvent(pEvent);
        return;
    }
    // While a tag menu is open the notice waits and is asked again at the next tick.
    if (m_bMenuOpen)
    {
        return;
    }
    // A QBasicTimer repeats: without the stop, MouseLeave would go out again every 500 ms.
    m_leaveTimer.stop();
    emit MouseLeave();
}

void CTimeSlider::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
    {
        BeginDrag(EventPoint(pEvent));
    }
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Cleared before the early returns, so the release of any button ends the drag's hold on
    // SetCurrentTime.
    m_bMoving = false;
    if (pEvent->button() != Qt::LeftButton)
    {
        return;
    }
    if (m_pView->underMouse() && HasOpenHand())
    {
        m_pView->unsetCursor();
        HoverSeries()->Clear();
    }
    QRect plot;
    if (!PlotAt(plot))
    {
        return;
    }
    const QPoint pt = EventPoint(pEvent);
    double dFirst = 0;
    double dLast = 0;
    m_pView->TimeAxis().GetRange(dFirst, dLast);
    // PressFirst is a stored copy of an axis value, so an axis that nothing has moved compares
    // exactly equal.
    if (dFirst != m_window.PressFirst())
    {
        // The strip was dragged: the time under the centre line.
        emit MouseClick(static_cast<time_t>(m_window.CentreTime(m_pView->TimeAxis())));
        return;
    }
    if (pt.y() < ClickTop || pt.y() > ClickBottom)
    {
        return;
    }
    // The column is scaled to seconds: with 86400 seconds over 960 pixels, a click 100 pixels from
    // the left edge is 9000 seconds, or 02:30:00, into a window that starts at 0.
    const double dWidth = m_window.PressLast() - m_window.PressFirst();
    const qint64 i64Offset =
        static_cast<qint64>(m_window.PressFirst() + (pt.x() - plot.left()) * dWidth / plot.width());
    const time_t t = static_cast<time_t>(m_window.RangeStart() + i64Offset);
    emit MouseClick(t);
    // The second signal adds the time one pixel covers, 90 seconds in that example; below one
    // second per pixel both times are equal.
    emit MouseClick(t, t + static_cast<qint64>(dWidth / plot.width()));
}
