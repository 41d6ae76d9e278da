/*
 * Derives an axis's pixel range and scale from the panel's plot rectangle and turns pixels back
 * into values.
 */
#include "CChartAxis.h"

#include "CAxisPanel.h"

void CChartAxis::UpdateFromPanel()
{
    const QRect& plot = m_pOwner->PlotRect();
    if (m_bHorizontal)
    {
        m_iStart = plot.left();
        m_iEnd = plot.left() + m_pOwner->PlotWidth();
    }
    else
    {
        m_iStart = plot.top();
        m_iEnd = plot.top() + m_pOwner->PlotHeight();
    }
    m_iLength = m_iEnd - m_iStart;
    m_dSpan = m_dMax - m_dMin;
    // An empty value range gets scale 0, so ValueToPixel puts every value on one pixel instead of
    // dividing by zero.
    m_dScale = m_dSpan == 0.0 ? 0.0 : m_iLength / m_dSpan;
}

double CChartAxis::PixelToValue(int iPixel) const
{
    // A plot narrower than its margins has no pixels to divide by.
    if (m_iLength <= 0)
    {
        return m_dMin;
    }
    const double x = double(iPixel - m_iStart) * m_dSpan / m_iLength;
    // Vertical values fall as pixels go down: with 0 to 100 over 200 pixels, 50 below the start is
    // 75.
    return m_bHorizontal ? m_dMin + x : m_dMax - x;
}
