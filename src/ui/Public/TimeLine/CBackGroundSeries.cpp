#include "CBackGroundSeries.h"

#include "CAxisPanel.h"

#include <QPainter>

namespace
{
constexpr int GridHeaderBand = 28;
}

void CBackGroundSeries::Paint(QPainter* pPainter)
{
    const int iWidth = m_pPanel->PlotWidth() + 300;
    pPainter->setPen(QColor(0, 0, 0));
    for (int i = 0; i < Count(); ++i)
    {
        const int y = YPixel(i);
        if (y >= GridHeaderBand)
        {
            pPainter->drawLine(1, y, iWidth, y);
        }
        // Labels of rows scrolled off the strip are not laid out at all: text is the costly part of a frame.
        const QRect label(5, y, 112, 24);
        if (i < m_rowLabels.size() && label.intersects(pPainter->window()))
        {
            pPainter->save();
            pPainter->setPen(QPen(QColor(114, 114, 114), 2));
            pPainter->drawText(label, Qt::AlignVCenter, m_rowLabels.at(i));
            pPainter->restore();
        }
    }
    // The header band hides the rows scrolled above it.
    pPainter->setBrush(QColor(0, 0, 0));
    pPainter->drawRect(QRect(0, 0, iWidth, GridHeaderBand));
    pPainter->setPen(QPen(QColor(0, 0, 0), 1));
    pPainter->drawLine(72, 0, 72, m_pPanel->PlotHeight());
    pPainter->drawLine(0, 0, 0, m_pPanel->PlotHeight());
}
