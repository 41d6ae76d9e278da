#include "CTimeRectSeries.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

void CTimeRectSeries::Clear()
{
    m_rects.clear();
    m_startOrdered.clear();
    m_typeFilter = {-1};
    ResetShape();
    CChartSeries::Clear();
}

void CTimeRectSeries::ResetShape()
{
    m_bHasRect = false;
    m_bOneBand = true;
    m_bAllOpaque = true;
    m_bOrdered = true;
}

void CTimeRectSeries::CheckShape(const TimeRect& rect)
{
    if (!m_bHasRect)
    {
        m_bHasRect = true;
        m_iBandStartY = rect.start.y();
        m_iBandEndY = rect.end.y();
        m_iMinStart = rect.start.x();
        m_iMaxEnd = rect.end.x();
    }
    else if (rect.start.y() != m_iBandStartY || rect.end.y() != m_iBandEndY)
    {
        m_bOneBand = false;
    }
    m_bAllOpaque = m_bAllOpaque && rect.bOpaque;
    m_bOrdered = m_bOrdered && rect.start.x() <= rect.end.x();
    m_iMinStart = qMin(m_iMinStart, rect.start.x());
    m_iMaxEnd = qMax(m_iMaxEnd, rect.end.x());
}

void CTimeRectSeries::AddRect(const QPoint& start, const QPoint& end, const QBrush& brush, int iType)
{
    const bool bOpaque = brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
    QList<TimeRect>& rects = m_rects[iType];
    bool& bStartOrdered = m_startOrdered.try_emplace(iType, true).first->second;
    int iMaxEnd = end.x();
    if (!rects.isEmpty())
    {
        bStartOrdered = bStartOrdered && rects.last().start.x() <= start.x();
        iMaxEnd = qMax(iMaxEnd, rects.last().iMaxEnd);
    }
    TimeRect rect{start, end, brush, iType, brush.color().rgba(), bOpaque, iMaxEnd};
    CheckShape(rect);
    rects.append(rect);
}

void CTimeRectSeries::RemoveType(int iType)
{
    auto it = m_rects.find(iType);
    if (it == m_rects.end())
    {
        return;
    }
    it->second.clear();
    m_startOrdered[iType] = true;
    ResetShape();
    for (const auto& [type, rects] : m_rects)
    {
        for (const TimeRect& rect : rects)
        {
            CheckShape(rect);
        }
    }
}

int CTimeRectSeries::RectCount() const
{
    int iCount = 0;
    for (const auto& [type, rects] : m_rects)
    {
        iCount += static_cast<int>(rects.size());
    }
    return iCount;
}

bool CTimeRectSeries::Passes(int iType) const
{
    return m_typeFilter.contains(-1) || m_typeFilter.contains(iType);
}

bool CTimeRectSeries::HitTest(const QPoint& pt) const
{
    int v = pt.y();
    if (m_bMapVertical)
    {
        double dMin = 0;
        double dMax = 0;
        m_pVertAxis->GetRange(dMin, dMax);
        v = MapY(pt.y() + dMin);
    }
    return m_iLastTop <= v && v <= m_iLastBottom;
}

bool CTimeRectSeries::BandOutside(QPainter* pPainter, int iTop, int iHeight)
{
    const QPaintDevice* pDevice = pPainter->device();
    const double dHeight = pDevice->height() / pDevice->devicePixelRatioF();
    const int iLow = qMin(iTop, iTop + iHeight);
    const int iHigh = qMax(iTop, iTop + iHeight);
    return iHigh < 0 || iLow > dHeight;
}

void CTimeRectSeries::Paint(QPainter* pPainter)
{
    m_iLastTop = -1;
    m_iLastBottom = -1;
    if (UsesFastPaint() && m_pTimeAxis->Length() > 0)
    {
        PaintFast(pPainter);
    }
    else
    {
        PaintLiteral(pPainter);
    }
}

void CTimeRectSeries::PaintLiteral(QPainter* pPainter)
{
    m_iLastTop = -1;
    m_iLastBottom = -1;
    double dMin = 0;
    double dMax = 0;
    m_pTimeAxis->GetRange(dMin, dMax);
    for (const auto& [type, rects] : m_rects)
    {
        if (!Passes(type))
        {
            continue;
        }
        for (const TimeRect& rect : rects)
        {
            const double s = rect.start.x();
            const double e = rect.end.x();
            if (!IsVisible(s, e, dMin, dMax))
            {
                continue;
            }
            m_iLastTop = Top(rect);
            m_iLastBottom = Bottom(rect);
            const int iHeight = rect.end.y() - rect.start.y();
            // Off the buffer nothing shows, but the band still answers the hit test.
            if (BandOutside(pPainter, m_iLastTop, iHeight))
            {
                continue;
            }
            int x1 = 0;
            int iWidth = 0;
            Columns(s, e, dMin, dMax, x1, iWidth);
            pPainter->fillRect(QRect(x1, m_iLastTop, iWidth, iHeight), rect.brush);
        }
    }
}

// Every bar shares one band and paints over the bars before it, so each column shows the last bar that
// covers it: the bars are walked from the last painted, each claims the columns no later one claimed, and
// runs of one colour are filled at once. The same pixels as the literal loop in O(bars + width).
void CTimeRectSeries::PaintFast(QPainter* pPainter)
{
    double dMin = 0;
    double dMax = 0;
    m_pTimeAxis->GetRange(dMin, dMax);
    // No bar reaches into the window: nothing is drawn and no band answers.
    if (!m_bHasRect || m_iMaxEnd < dMin || m_iMinStart > dMax)
    {
        return;
    }
    const int iLow = MapX(dMin);
    const int iColumns = MapX(dMax) + 2 - iLow;
    if (iColumns <= 0)
    {
        PaintLiteral(pPainter);
        return;
    }
    const int iHeight = m_iBandEndY - m_iBandStartY;
    const int iTop = m_bMapVertical ? MapY(m_iBandStartY) : m_iBandStartY;
    const int iBottom = m_bMapVertical ? MapY(m_iBandEndY) : m_iBandEndY;
    const bool bOutside = BandOutside(pPainter, iTop, iHeight);

    // next[c] leads to the first unclaimed column at or after c (c itself while unclaimed). Columns
    // outside the bars' span are taken from the start, without a colour, so that the walk can stop as soon
    // as every column a bar can reach is claimed.
    static thread_local std::vector<int> next;
    static thread_local std::vector<QRgb> colour;
    next.resize(iColumns + 1);
    colour.resize(iColumns);
    const int iDataLow = qBound(0, MapX(qMax(dMin, double(m_iMinStart))) - iLow, iColumns);
    const int iDataHigh = qBound(iDataLow, MapX(qMin(dMax, double(m_iMaxEnd))) + 1 - iLow, iColumns);
    for (int c = 0; c <= iColumns; ++c)
    {
        const bool bTaken = c < iDataLow || (c >= iDataHigh && c < iColumns);
        next[c] = bTaken ? c + 1 : c;
    }
    std::fill(colour.begin(), colour.end(), 0);
    auto findFree = [](int c)
    {
        while (next[c] != c)
        {
            next[c] = next[next[c]];
            c = next[c];
        }
        return c;
    };

    bool bAny = false;
    int iFree = iDataHigh - iDataLow;
    for (auto it = m_rects.rbegin(); it != m_rects.rend() && (iFree > 0 || !bAny); ++it)
    {
        if (!Passes(it->first))
        {
            continue;
        }
        const QList<TimeRect>& rects = it->second;
        // In a list ordered by start, bars starting after the window cannot show, and the walk ends where
        // no bar before reaches into the window.
        const auto ordered = m_startOrdered.find(it->first);
        const bool bStartOrdered = ordered != m_startOrdered.end() && ordered->second;
        auto rit = rects.crbegin();
        if (bStartOrdered)
        {
            const auto after =
                std::upper_bound(rects.cbegin(), rects.cend(), dMax,
                                 [](double v, const TimeRect& rect) { return v < rect.start.x(); });
            rit = std::make_reverse_iterator(after);
        }
        for (; rit != rects.crend() && (iFree > 0 || !bAny); ++rit)
        {
            if (bStartOrdered && rit->iMaxEnd < dMin)
            {
                break;
            }
            const double s = rit->start.x();
            const double e = rit->end.x();
            if (!IsVisible(s, e, dMin, dMax))
            {
                continue;
            }
            bAny = true;
            if (bOutside)
            {
                iFree = 0;
                break;
            }
            int x1 = 0;
            int iWidth = 0;
            Columns(s, e, dMin, dMax, x1, iWidth);
            const int iEnd = qMin(x1 - iLow + iWidth, iColumns);
            for (int c = findFree(qBound(0, x1 - iLow, iColumns)); c < iEnd; c = findFree(c + 1))
            {
                colour[c] = rit->rgb;
                next[c] = c + 1;
                --iFree;
            }
        }
    }
    if (!bAny)
    {
        return;
    }
    m_iLastTop = iTop;
    m_iLastBottom = iBottom;
    if (bOutside)
    {
        return;
    }
    // Opaque bars have a colour with alpha; the columns left to the background have none.
    for (int c = 0; c < iColumns;)
    {
        const QRgb rgb = colour[c];
        int iRun = c + 1;
        while (iRun < iColumns && colour[iRun] == rgb)
        {
            ++iRun;
        }
        if (rgb != 0)
        {
            pPainter->fillRect(QRect(iLow + c, iTop, iRun - c, iHeight), QColor::fromRgba(rgb));
        }
        c = iRun;
    }
}
