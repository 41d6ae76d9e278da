#pragma once

#include "CChartSeries.h"

#include <QPixmap>

// The slider's groove from three pictures across the whole plot; the first point's y is its top row.
class CGrooveSeries : public CChartSeries
{
public:
    CGrooveSeries();
    void Paint(QPainter* pPainter) override;

private:
    int m_iGrooveHeight = 11;
    QPixmap m_left;
    QPixmap m_middle;
    QPixmap m_right;
};
