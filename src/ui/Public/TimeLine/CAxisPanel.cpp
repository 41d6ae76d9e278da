/*
 * Owns a list of chart series and the two axes they share, and paints the series in list order, so
 * later ones lie over earlier ones. A series gets its panel and axis pointers on being added, and
 * the panel deletes it on removal.
 */
#include "CAxisPanel.h"

#include "CChartSeries.h"

CAxisPanel::CAxisPanel() : m_vertAxis(this), m_timeAxis(this)
{
    m_vertAxis.SetHorizontal(false);
    m_vertAxis.SetReversed(true);
}

CAxisPanel::~CAxisPanel()
{
    // Done in the destructor body, while the axes that the series point to still exist.
    ClearSeries();
}

void CAxisPanel::SetPlotRect(const QRect& rc)
{
    m_rcPlot = rc;
    m_iPlotWidth = rc.width();
    m_iPlotHeight = rc.height();
}

void CAxisPanel::Draw(QPainter* pPainter)
{
    // Both axes are updated before any series paints, because the series share them.
    m_vertAxis.UpdateFromPanel();
    m_timeAxis.UpdateFromPanel();
    // No painter state is kept between series: what one sets stays for the next.
    for (CChartSeries* pSeries : m_series)
    {
        pSeries->Paint(pPainter);
    }
}

void CAxisPanel::Attach(CChartSeries* pSeries)
{
    pSeries->m_pPanel = this;
    pSeries->m_pTimeAxis = &m_timeAxis;
    pSeries->m_pVertAxis = &m_vertAxis;
}

void CAxisPanel::AddSeries(CChartSeries* pSeries)
{
    Attach(pSeries);
    m_series.append(pSeries);
}

void CAxisPanel::InsertSeries(int iIndex, CChartSeries* pSeries)
{
    Attach(pSeries);
    // Out-of-range positions are clamped: with 3 series, 9 appends and -1 inserts at the front.
    m_series.insert(qBound(0, iIndex, SeriesCount()), pSeries);
}

CChartSeries* CAxisPanel::SeriesAt(int iIndex) const
{
    return iIndex >= 0 && iIndex < SeriesCount() ? m_series.at(iIndex) : nullptr;
}

CChartSeries* CAxisPanel::FindSeries(int iKind) const
{
    for (CChartSeries* pSeries : m_series)
    {
        if (pSeries->Kind() == iKind)
        {
            return pSeries;
        }
    }
    return nullptr;
}

// Appends to the list without clearing it; the panel keeps ownership of the series.
void CAxisPanel::FindAllSeries(int iKind, QList<CChartSeries*>& out) const
{
    for (CChartSeries* pSeries : m_series)
    {
        if (pSeries->Kind() == iKind)
        {
            out.append(pSeries);
        }
    }
}

void CAxisPanel::RemoveSeries(int iIndex)
{
    if (iIndex >= 0 && iIndex < SeriesCount())
    {
        delete m_series.takeAt(iIndex);
    }
}

void CAxisPanel::ClearSeries()
{
    qDeleteAll(m_series);
    m_series.clear();
}
