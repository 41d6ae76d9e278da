/*
 * Keeps the selection as a map from monitor id to widget, with the id of the current widget and
 * two cached corner points. Add, Remove and SetCurrent change the map and the highlight marks
 * together. Align and Same take the current widget as their fixed reference, Distribute takes the
 * two outermost widgets and Center takes the cached corners. Code that moves or resizes a selected
 * widget from outside has to call UpdateBounds before the corners are read again.
 */
#include "ui/TvWall/TvwallSceneSelector.h"

#include "Public/CSingleton.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/Monitor/Monitor.h"

#include <QWidget>

#include <algorithm>
#include <tuple>

namespace Wallux
{

TvwallSceneSelector::TvwallSceneSelector(QObject* pParent) : QObject(pParent)
{
    ResetBounds();
}

// Null and all widgets that are no monitors get the same default id, so the map can hold only one
// of them at a time.
MONITORINFO_ID TvwallSceneSelector::IdOf(const QWidget* pWidget)
{
    if (const auto* pMonitor = qobject_cast<const Monitor*>(pWidget))
        return pMonitor->GetMonitorId();
    return {};
}

void TvwallSceneSelector::Mark(QWidget* pWidget, int iMark)
{
    if (auto* pMonitor = qobject_cast<Monitor*>(pWidget))
        pMonitor->SetHighlight(iMark);
}

QWidget* TvwallSceneSelector::StoredCurrent() const
{
    if (m_currentId.id == -1)
        return nullptr;
    // An id that is no longer in the map gives null, so callers get a widget only while it is
    // selected.
    const auto it = m_mapSelected.find(m_currentId);
    return it == m_mapSelected.end() ? nullptr : it->second;
}

void TvwallSceneSelector::Add(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    const MONITORINFO_ID id = IdOf(pWidget);
    if (m_mapSelected.count(id) != 0)
        return;
    m_mapSelected[id] = pWidget;
    QWidget* pCurrent = StoredCurrent();
    bool bCandidate = pCurrent == nullptr;
    if (!bCandidate)
    {
        const QRect g = pWidget->geometry();
        const QRect c = pCurrent->geometry();
        // The topmost widget is to be current, the leftmost at equal height. With the current one
        // at (200, 100), a widget added at (50, 100) takes over, while one at (300, 100) only
        // joins.
        bCandidate = g.y() < c.y() || (g.y() == c.y() && g.x() < c.x());
    }
    if (bCandidate && id.id != -1 && id != m_currentId)
    {
        if (pCurrent != nullptr)
            Mark(pCurrent, MARK_SELECTED);
        Mark(pWidget, MARK_CURRENT);
        m_currentId = id;
    }
    else
        Mark(pWidget, MARK_SELECTED);
    UpdateBounds();
}

void TvwallSceneSelector::Remove(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    const MONITORINFO_ID id = IdOf(pWidget);
    const auto it = m_mapSelected.find(id);
    if (it == m_mapSelected.end())
        return;
    // Erased before the sort below, which reads the map and could otherwise pick this widget as
    // current again.
    m_mapSelected.erase(it);
    Mark(pWidget, MARK_NONE);
    if (m_mapSelected.empty() || id != m_currentId)
        return;
    SortScratch(true);
    if (m_vecScratch.empty())
        return;
    Mark(m_vecScratch.front(), MARK_CURRENT);
    m_currentId = IdOf(m_vecScratch.front());
}

void TvwallSceneSelector::Clear()
{
    if (m_mapSelected.empty())
        return;
    CMonitorWidgetMgr* pWidgets = Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance();
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        Monitor* pFound = nullptr;
        // The mark goes to the widget the manager has for the id now; the stored pointer is used
        // only when the manager has none.
        if (pWidgets->FindMonitorWidget(id, pFound) && pFound != nullptr)
            pFound->SetHighlight(MARK_NONE);
        else
            Mark(pWidget, MARK_NONE);
    }
    m_mapSelected.clear();
    // Only the id field is reset: -1 there is what StoredCurrent and MoveBy take as no current
    // widget.
    m_currentId.id = -1;
    ResetBounds();
}

void TvwallSceneSelector::SetCurrent(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    const MONITORINFO_ID id = IdOf(pWidget);
    QWidget* pCurrent = m_mapSelected.empty() ? nullptr : StoredCurrent();
    // A widget from outside replaces the whole selection. One already inside keeps the others
    // selected, and the former current one drops to the plain selected mark.
    if (m_mapSelected.count(id) == 0)
    {
        Clear();
        m_mapSelected[id] = pWidget;
    }
    else if (id != m_currentId && pCurrent != nullptr)
        Mark(pCurrent, MARK_SELECTED);
    if (id != m_currentId)
    {
        m_currentId = id;
        Mark(pWidget, MARK_CURRENT);
    }
    UpdateBounds();
}

void TvwallSceneSelector::MoveBy(const QPoint& offset)
{
    if (offset.isNull() || m_currentId.id == -1 || m_mapSelected.empty())
        return;
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        // Grid monitors stay where the wall has them.
        if (pWidget != nullptr && IdOf(pWidget).type != 1)
            pWidget->move(pWidget->pos() + offset);
    }
    m_ptTopLeft += offset;
    m_ptBottomRight += offset;
}

void TvwallSceneSelector::ResetBounds()
{
    m_ptTopLeft = QPoint(RESET_EXTENT, RESET_EXTENT);
    m_ptBottomRight = QPoint(0, 0);
}

void TvwallSceneSelector::UpdateBounds()
{
    // Starting from the reset corners lets min and max work from the first widget on: one at (100,
    // 50) sized 200 x 80 gives (100, 50) and (300, 130). An empty selection keeps the reset
    // corners.
    ResetBounds();
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        if (pWidget == nullptr)
            continue;
        const QRect g = pWidget->geometry();
        m_ptTopLeft = QPoint(std::min(m_ptTopLeft.x(), g.x()), std::min(m_ptTopLeft.y(), g.y()));
        m_ptBottomRight = QPoint(std::max(m_ptBottomRight.x(), g.x() + g.width()),
                                 std::max(m_ptBottomRight.y(), g.y() + g.height()));
    }
}

QRect TvwallSceneSelector::GetBoundingRect() const
{
    // QRect counts both corners, so a single widget 200 high at top 100 gives a bottom of 300 and
    // a height of 201.
    return QRect(m_ptTopLeft, m_ptBottomRight);
}

QWidget* TvwallSceneSelector::GetCurrentWidget() const
{
    return StoredCurrent();
}

bool TvwallSceneSelector::HasValidCurrent() const
{
    return !m_mapSelected.empty() && StoredCurrent() != nullptr;
}

bool TvwallSceneSelector::Contains(QWidget* pWidget) const
{
    return pWidget != nullptr && m_mapSelected.count(IdOf(pWidget)) != 0;
}

void TvwallSceneSelector::GetSelectedWidgets(std::vector<QWidget*>& vecOut) const
{
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        // Appends without clearing vecOut. isHidden() tells the widget's own state, so a widget
        // merely inside a hidden parent still counts.
        if (pWidget != nullptr && !pWidget->isHidden())
            vecOut.push_back(pWidget);
    }
}

void TvwallSceneSelector::SortScratch(bool bByTop)
{
    m_vecScratch.clear();
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        if (pWidget != nullptr)
            m_vecScratch.push_back(pWidget);
    }
    std::stable_sort(m_vecScratch.begin(), m_vecScratch.end(),
                     [bByTop](const QWidget* a, const QWidget* b)
                     {
                         const QRect ga = a->geometry();
                         const QRect gb = b->geometry();
                         const int ia = IdOf(a).id;
                         const int ib = IdOf(b).id;
                         // The id comes last in the key, so widgets at the same position still get
                         // a fixed order.
                         return bByTop ? std::make_tuple(ga.top(), ga.left(), ia) <
                                             std::make_tuple(gb.top(), gb.left(), ib)
                                       : std::make_tuple(ga.left(), ga.top(), ia) <
                                             std::make_tuple(gb.left(), gb.top(), ib);
                     });
}

template <typename Fn> void TvwallSceneSelector::ArrangeOthers(int iMinimum, Fn&& fnGeometry)
{
    if (!HasValidCurrent() || GetCount() < iMinimum)
        return;
    QWidget* pCurrent = StoredCurrent();
    // Taken once as a copy; the current widget is skipped below and so keeps this geometry.
    const QRect reference = pCurrent->geometry();
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        if (pWidget != nullptr && pWidget != pCurrent)
            pWidget->setGeometry(fnGeometry(pWidget->geometry(), reference));
    }
    UpdateBounds();
}

void TvwallSceneSelector::AlignLeft()
{
    ArrangeOthers(2, [](QRect g, const QRect& r) { return g.translated(r.x() - g.x(), 0); });
}

void TvwallSceneSelector::AlignRight()
{
    // right() is left + width - 1 on both sides, so the difference is exact: from right 29 to
    // right 99 the widget shifts by 70 and keeps its width.
    ArrangeOthers(2, [](QRect g, const QRect& r) { return g.translated(r.right() - g.right(), 0); });
}

void TvwallSceneSelector::AlignTop()
{
    ArrangeOthers(2, [](QRect g, const QRect& r) { return g.translated(0, r.y() - g.y()); });
}

void TvwallSceneSelector::AlignBottom()
{
    ArrangeOthers(2, [](QRect g, const QRect& r) { return g.translated(0, r.bottom() - g.bottom()); });
}

void TvwallSceneSelector::SameWidth()
{
    ArrangeOthers(2,
                  [](QRect g, const QRect& r) { return QRect(g.topLeft(), QSize(r.width(), g.height())); });
}

void TvwallSceneSelector::SameHeight()
{
    ArrangeOthers(2,
                  [](QRect g, const QRect& r) { return QRect(g.topLeft(), QSize(g.width(), r.height())); });
}

void TvwallSceneSelector::SameSize()
{
    ArrangeOthers(2, [](QRect g, const QRect& r) { return QRect(g.topLeft(), r.size()); });
}

void TvwallSceneSelector::Center(const QRect& rect, bool bVertically)
{
    if (!HasValidCurrent() || GetCount() < 1)
        return;
    const QRect bounds = GetBoundingRect();
    // One offset for all, so the distances among the widgets stay. With rect top 0 and height 1000
    // and bounds top 100 and height 201, it is -100 + 799 / 2 = 299.
    const QPoint offset =
        bVertically ? QPoint(0, (rect.top() - bounds.top()) + (rect.height() - bounds.height()) / 2)
                    : QPoint((rect.left() - bounds.left()) + (rect.width() - bounds.width()) / 2, 0);
    for (const auto& [id, pWidget] : m_mapSelected)
    {
        if (pWidget != nullptr)
            pWidget->move(pWidget->pos() + offset);
    }
    UpdateBounds();
}

void TvwallSceneSelector::CenterVertically(const QRect& rect)
{
    Center(rect, true);
}

void TvwallSceneSelector::CenterHorizontally(const QRect& rect)
{
    Center(rect, false);
}

void TvwallSceneSelector::Distribute(bool bVertically)
{
    if (!HasValidCurrent() || GetCount() < 3)
        return;
    SortScratch(bVertically);
    if (m_vecScratch.size() < 2)
        return;
    const QRect first = m_vecScratch.front()->geometry();
    const QRect last = m_vecScratch.back()->geometry();
    const int iSpan = bVertically ? last.top() - first.top() : last.left() - first.left();
    // Spaces the top or left edges, not the gaps between widgets. Tops 0, 50 and 301 give a step
    // of 300 / 2 style integer division, 301 / 2 = 150: the middle one goes to 150, the last stays
    // at 301 and its interval takes the remainder.
    const int iStep = iSpan / (GetCount() - 1);
    QRect previous = first;
    for (size_t i = 1; i + 1 < m_vecScratch.size(); ++i)
    {
        QRect g = m_vecScratch[i]->geometry();
        if (bVertically)
            g.moveTop(previous.top() + iStep);
        else
            g.moveLeft(previous.left() + iStep);
        m_vecScratch[i]->setGeometry(g);
        previous = g;
    }
    UpdateBounds();
}

void TvwallSceneSelector::DistributeVertically()
{
    Distribute(true);
}

void TvwallSceneSelector::DistributeHorizontally()
{
    Distribute(false);
}

} // namespace Wallux
