/*
 * Holds the plot geometry, the two axes and the series list that a chart view draws from.
 * CChartFrame::Render sets the plot rectangle first and then calls Draw, which it skips when the
 * plot width is not positive.
 */
#pragma once

#include "CChartAxis.h"

#include <QList>
#include <QRect>

class CChartSeries;
class QPainter;

// A chart: a plot rectangle, a vertical and a time axis, and the series it owns, painted in list order.
class CAxisPanel
{
public:
    CAxisPanel();
    virtual ~CAxisPanel();
    // Each axis keeps a pointer to its panel, so the axes of a copy would still read the first
    // panel's plot.
    CAxisPanel(const CAxisPanel&) = delete;
    CAxisPanel& operator=(const CAxisPanel&) = delete;

    virtual void Draw(QPainter* pPainter);

    void AddSeries(CChartSeries* pSeries);
    void InsertSeries(int iIndex, CChartSeries* pSeries);
    CChartSeries* SeriesAt(int iIndex) const;
    CChartSeries* FindSeries(int iKind) const;
    void FindAllSeries(int iKind, QList<CChartSeries*>& out) const;
    int SeriesCount() const { return static_cast<int>(m_series.size()); }
    void RemoveSeries(int iIndex);
    void ClearSeries();

    const QRect& PlotRect() const { return m_rcPlot; }
    int PlotWidth() const { return m_iPlotWidth; }
    int PlotHeight() const { return m_iPlotHeight; }
    void SetPlotRect(const QRect& rc);

    CChartAxis& VerticalAxis() { return m_vertAxis; }
    CChartAxis& TimeAxis() { return m_timeAxis; }
    const CChartAxis& VerticalAxis() const { return m_vertAxis; }
    const CChartAxis& TimeAxis() const { return m_timeAxis; }

private:
    void Attach(CChartSeries* pSeries);

    QRect m_rcPlot;
    // The axes take their pixel length from these two and only the left and top edges from
    // m_rcPlot.
    int m_iPlotWidth = 0;
    int m_iPlotHeight = 0;
    CChartAxis m_vertAxis;
    CChartAxis m_timeAxis;
    QList<CChartSeries*> m_series;
};
