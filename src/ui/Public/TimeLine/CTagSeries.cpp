/*
 * Keeps tags in the order they were added and draws those inside the time window as bars with an
 * icon. Each paint records where the icons went, keyed by time, and the hit test searches that
 * record. Removal and name lookup search the tag list itself and settle on the first match.
 */
#include "CTagSeries.h"

#include <QPainter>

CTagSeries::CTagSeries(const QPixmap& icon) : m_icon(icon) {}

void CTagSeries::Clear()
{
    m_tags.clear();
    m_iconRects.clear();
    CChartSeries::Clear();
}

void CTagSeries::AddTag(const QPoint& start, const QPoint& end, const QString& strName)
{
    m_tags.append({start, end, strName});
}

void CTagSeries::Paint(QPainter* pPainter)
{
    m_iconRects.clear();
    int iLastIcon = -1;
    double dMin = 0;
    double dMax = 0;
    m_pTimeAxis->GetRange(dMin, dMax);
    for (const Tag& tag : m_tags)
    {
        const double s = tag.start.x();
        const double e = tag.end.x();
        if (!IsVisible(s, e, dMin, dMax))
        {
            continue;
        }
        int x1 = 0;
        int iWidth = 0;
        Columns(s, e, dMin, dMax, x1, iWidth);
        // The bar is drawn even when its icon is left out below.
        pPainter->fillRect(QRect(x1, tag.start.y(), iWidth, tag.end.y() - tag.start.y()), m_barBrush);
        // Tags closer than an icon's width share the first one's icon.
        if (x1 > iLastIcon)
        {
            pPainter->drawPixmap(x1, tag.start.y() - 20, m_icon);
            // An icon at column 100 blocks others up to column 116; the next tag to get its own
            // starts at 117 or later.
            iLastIcon = x1 + 16;
            m_iconRects.insert(static_cast<int>(s > dMin ? s : dMin), QRect(x1, tag.start.y() - 20, 18, 18));
        }
    }
}

bool CTagSeries::HitTest(const QPoint& pt, int& iTime) const
{
    for (auto it = m_iconRects.cbegin(); it != m_iconRects.cend(); ++it)
    {
        if (it.value().contains(pt))
        {
            iTime = it.key();
            return true;
        }
    }
    return false;
}

void CTagSeries::RemoveTag(int iTime)
{
    for (int i = 0; i < m_tags.size(); ++i)
    {
        if (m_tags.at(i).start.x() == iTime)
        {
            // Removes one tag only, so a second tag with the same start stays. The return also
            // keeps the loop from running on over the changed list.
            m_tags.remove(i);
            return;
        }
    }
}

QString CTagSeries::TagName(int iTime) const
{
    for (const Tag& tag : m_tags)
    {
        if (tag.start.x() == iTime)
        {
            return tag.strName;
        }
    }
    return QString();
}
