/*
 * Draws the groove as two end pictures at their own size with the middle one stretched between
 * them.
 */
#include "CGrooveSeries.h"

#include <QPainter>

CGrooveSeries::CGrooveSeries()
    : m_left(":/images/public/Timeslider/slider-left-bar.png"),
      m_middle(":/images/public/Timeslider/slider-bar.png"),
      m_right(":/images/public/Timeslider/slider-right-bar.png")
{
}

void CGrooveSeries::Paint(QPainter* pPainter)
{
    // A groove without a point has no row to lie on.
    if (m_yValues.isEmpty())
    {
        return;
    }
    double dMin = 0;
    double dMax = 0;
    m_pTimeAxis->GetRange(dMin, dMax);
    const int x0 = MapX(dMin);
    // This y is already a pixel row and does not go through the vertical axis.
    const int y = static_cast<int>(m_yValues.first());
    pPainter->drawPixmap(x0, y, m_left);
    const int x1 = x0 + m_left.width();
    // With the range at 24 to 400 and ends 5 wide, the middle gets 366.
    const int w = MapX(dMax) - x1 - m_right.width();
    pPainter->drawPixmap(QRect(x1, y, w, m_iGrooveHeight), m_middle);
    pPainter->drawPixmap(x1 + w, y, m_right);
}
