/*
 * Keeps a series's points in two parallel vectors that are extended and overwritten together, so
 * one index names the same point in both.
 */
#include "CChartSeries.h"

#include "Public/VxAssert.h"

#include <algorithm>

void CChartSeries::Clear()
{
    m_xValues.clear();
    m_yValues.clear();
}

void CChartSeries::AddPoint(double x, double y)
{
    m_xValues.append(x);
    m_yValues.append(y);
}

void CChartSeries::SetPoint(int i, double x, double y)
{
    // An index outside the present points is ignored; only AddPoint makes the series longer.
    if (i >= 0 && i < Count())
    {
        m_xValues[i] = x;
        m_yValues[i] = y;
    }
}

namespace
{
// Extremes of a series: an empty one has none, so the caller is told and gets 0.
double SeriesExtreme(const QVector<double>& values, bool bLargest)
{
    VX_ASSERT(!values.isEmpty(), return 0.0);
    // Nothing is cached: each call scans the whole vector, so the points need no particular order.
    return bLargest ? *std::max_element(values.begin(), values.end())
                    : *std::min_element(values.begin(), values.end());
}
} // namespace

double CChartSeries::MaxX() const
{
    return SeriesExtreme(m_xValues, true);
}

double CChartSeries::MinX() const
{
    return SeriesExtreme(m_xValues, false);
}

double CChartSeries::MaxY() const
{
    return SeriesExtreme(m_yValues, true);
}

double CChartSeries::MinY() const
{
    return SeriesExtreme(m_yValues, false);
}
