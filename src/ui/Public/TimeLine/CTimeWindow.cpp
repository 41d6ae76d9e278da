/*
 * Turns clock times into axis positions and works out which stretch of seconds the time axis
 * shows. SetDateRange fixes the range and its scroll limits, and Clip and AddBars place segments
 * against that range. The zoom and move methods start from the axis's current range and write a
 * new one held inside the limits; CentreOn writes one without that check. Press has to come before
 * Drag, which works from the range and offset that Press stored.
 */
#include "CTimeWindow.h"

#include "CChartAxis.h"
#include "CDateTimePair.h"
#include "CTimeRectSeries.h"

#include <QDateTime>

#include <algorithm>

namespace
{
// With this margin a window of 86400 seconds can have either end of the range at its centre:
// around position 0 it starts at -43200.
constexpr qint64 HalfDay = 43200;
}

CTimeWindow::Zoom CTimeWindow::ZoomOf(int iLevel)
{
    switch (iLevel)
    {
    case 7:
        return {86400, 43200, 43200};
    case 8:
        return {86400, 21600, 21600};
    case 9:
        return {86400, 7200, 7200};
    case 10:
        return {43200, 3600, 3600};
    case 11:
        return {21600, 1800, 1800};
    case 12:
        return {7200, 600, 600};
    case 13:
        return {3600, 300, 300};
    default:
        return {86400, -1, 0};
    }
}

QString CTimeWindow::TimeText(qint64 t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

bool CTimeWindow::SetDateRange(QDate first, QDate last)
{
    if (last < first)
    {
        // Days in reverse order are exchanged: the 5th to the 3rd becomes the 3rd to the 5th.
        std::swap(first, last);
    }
    // startOfDay: on a day whose midnight the clock skips, the day starts at its first existing second.
    const qint64 i64Start = first.startOfDay().toSecsSinceEpoch();
    const qint64 i64End = last.addDays(1).startOfDay().toSecsSinceEpoch();
    if (m_bHasRange && i64Start == m_i64RangeStart && i64End == m_i64RangeEnd)
    {
        return false;
    }
    m_bHasRange = true;
    m_i64RangeStart = i64Start;
    m_i64RangeEnd = i64End;
    m_i64ScrollMin = -HalfDay;
    m_i64ScrollMax = i64End - i64Start + HalfDay;
    return true;
}

bool CTimeWindow::Clip(const CDateTimePair& item, int& x1, int& x2) const
{
    if (!item.IsBeginValid() || !item.IsEndValid())
    {
        return false;
    }
    const qint64 b = item.BeginSecs();
    const qint64 e = item.EndSecs();
    const bool bBeginIn = b >= m_i64RangeStart && b <= m_i64RangeEnd;
    const bool bEndIn = e >= m_i64RangeStart && e <= m_i64RangeEnd;
    if (!bBeginIn && !bEndIn)
    {
        return false;
    }
    // The part outside is cut off: a segment from an hour before the range to two hours into it
    // gives x1 = 0 and x2 = 7200.
    const qint64 i64Begin = std::max(b, m_i64RangeStart);
    const qint64 i64End = std::min(e, m_i64RangeEnd);
    x1 = static_cast<int>(i64Begin - m_i64RangeStart);
    x2 = static_cast<int>(x1 + (i64End - i64Begin));
    return true;
}

void CTimeWindow::AddBars(CTimeRectSeries* pSeries, const QList<CDateTimePair>& items, int iTop, int iBottom,
                          const QBrush& defaultBrush) const
{
    for (const CDateTimePair& item : items)
    {
        int x1 = 0;
        int x2 = 0;
        if (!Clip(item, x1, x2))
        {
            continue;
        }
        const QVariant brush = item.GetRoleData(TIMELINE_ROLE_BRUSH);
        pSeries->AddRect(QPoint(x1, iTop), QPoint(x2, iBottom),
                         brush.isValid() ? brush.value<QBrush>() : defaultBrush,
                         item.GetRoleData(TIMELINE_ROLE_RECORD_TYPE).toInt());
    }
}

void CTimeWindow::SetVisibleSpan(CChartAxis& axis, double dSpan) const
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    const double dCentre = (dFirst + dLast) / 2;
    dFirst = dCentre - dSpan / 2;
    dLast = dCentre + dSpan / 2;
    if (m_i64ScrollMin > dFirst)
    {
        dFirst = m_i64ScrollMin;
    }
    else if (m_i64ScrollMax < dLast)
    {
        // Shifted, not shortened: with limit 129600 and span 86400, a window around 100000 would
        // end at 143200, so it becomes 43200 to 129600.
        dFirst = m_i64ScrollMax - dSpan;
    }
    axis.SetRange(dFirst, dFirst + dSpan);
}

void CTimeWindow::CentreOn(CChartAxis& axis, qint64 i64Position)
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    const double dWidth = dLast - dFirst;
    axis.SetRange(i64Position - dWidth / 2, i64Position + dWidth / 2);
}

qint64 CTimeWindow::CentreTime(const CChartAxis& axis) const
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    return m_i64RangeStart + static_cast<qint64>((dFirst + dLast) / 2);
}

void CTimeWindow::MoveRight(CChartAxis& axis, int iStep) const
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    const double dWidth = dLast - dFirst;
    // Near the limit the step gets shorter: with limit 129600, a window ending at 120000 moves by
    // 9600 when asked for 43200.
    const double dNewLast = std::min<double>(dLast + iStep, m_i64ScrollMax);
    axis.SetRange(dNewLast - dWidth, dNewLast);
}

void CTimeWindow::MoveLeft(CChartAxis& axis, int iStep) const
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    const double dWidth = dLast - dFirst;
    const double dNewFirst = std::max<double>(dFirst - iStep, m_i64ScrollMin);
    axis.SetRange(dNewFirst, dNewFirst + dWidth);
}

double CTimeWindow::PositionAt(const CChartAxis& axis, const QRect& plot, int x)
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    return dFirst + (x - plot.left()) * (dLast - dFirst) / plot.width();
}

QString CTimeWindow::HoverText(double dPosition) const
{
    // The local clock at that instant: a clock change inside the shown span is read, not skipped.
    return QDateTime::fromSecsSinceEpoch(m_i64RangeStart + static_cast<qint64>(dPosition))
        .toString(QStringLiteral("hh:mm:ss"));
}

void CTimeWindow::Press(const CChartAxis& axis, const QRect& plot, int x)
{
    axis.GetRange(m_dPressFirst, m_dPressLast);
    // Seconds between the window's first edge and the mouse: 100 pixels into a plot of 960 showing
    // 86400 seconds gives 9000.
    m_iPressOffset = static_cast<int>((x - plot.left()) * (m_dPressLast - m_dPressFirst) / plot.width());
}

void CTimeWindow::Drag(CChartAxis& axis, const QRect& plot, int x) const
{
    double dFirst = 0;
    double dLast = 0;
    axis.GetRange(dFirst, dLast);
    // Seconds the mouse has moved since the press. In the example of Press, column 140 lies at
    // 12600, so d = 3600 and a window from 0 to 86400 becomes -3600 to 82800. The new range is
    // taken from the pressed one, so successive calls do not add up.
    const int d = static_cast<int>((x - plot.left()) * (dLast - dFirst) / plot.width() - m_iPressOffset);
    const double dWidth = m_dPressLast - m_dPressFirst;
    if (d >= 0)
    {
        if (m_i64ScrollMin <= m_dPressFirst - d)
        {
            axis.SetRange(m_dPressFirst - d, m_dPressLast - d);
        }
        else
        {
            axis.SetRange(m_i64ScrollMin, m_i64ScrollMin + dWidth);
        }
    }
    else if (m_dPressLast - d <= m_i64ScrollMax)
    {
        axis.SetRange(m_dPressFirst - d, m_dPressLast - d);
    }
    else
    {
        // The later end mirrors the earlier one: the window rests against the limit at the width
        // it had at the press.
        axis.SetRange(m_i64ScrollMax - dWidth, m_i64ScrollMax);
    }
}
