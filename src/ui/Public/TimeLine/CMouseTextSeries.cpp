/*
 * Draws the hover text at the column of a stored axis position, and draws nothing while that
 * position lies outside the range the time axis shows.
 */
#include "CMouseTextSeries.h"

#include <QPainter>

void CMouseTextSeries::Clear()
{
    m_strText = QStringLiteral(" ");
    CChartSeries::Clear();
}

void CMouseTextSeries::Paint(QPainter* pPainter)
{
    double dMin = 0;
    double dMax = 0;
    m_pTimeAxis->GetRange(dMin, dMax);
    if (m_strText.isEmpty() || m_dPosition < dMin || m_dPosition > dMax)
    {
        return;
    }
    pPainter->setPen(m_textColor);
    const QRect box = pPainter->boundingRect(QRect(MapX(m_dPosition), 10, 15, 8), Qt::AlignLeft, m_strText);
    if (box.isValid())
    {
        pPainter->drawText(QRectF(box), m_strText);
    }
}
