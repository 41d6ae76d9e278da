#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <map>
#include <vector>

class QWidget;

namespace Wallux
{

// The selected monitor widgets of a wall canvas and the current one among them (red mark; the others
// yellow), their bounds, the drag of the selection as a whole and the arrangement operations. Widgets are
// keyed by the monitor they show. Ties of a spatial order go by (top, left, id). GUI thread only.
class TvwallSceneSelector : public QObject
{
    Q_OBJECT

public:
    enum : int
    {
        MARK_NONE = 1,
        MARK_CURRENT = 2,
        MARK_SELECTED = 3,
        // The canvas size at display scale 0: the bounds' reset corner.
        RESET_EXTENT = 3890,
    };

    explicit TvwallSceneSelector(QObject* pParent = nullptr);

    void Add(QWidget* pWidget);
    void Remove(QWidget* pWidget);
    void Clear();
    void SetCurrent(QWidget* pWidget);
    // Moves every selected widget but the grid monitors; the bounds follow.
    void MoveBy(const QPoint& offset);
    void UpdateBounds();
    void ResetBounds();
    // Both corners inside.
    QRect GetBoundingRect() const;
    int GetCount() const { return static_cast<int>(m_mapSelected.size()); }
    QWidget* GetCurrentWidget() const;
    bool HasValidCurrent() const;
    bool Contains(QWidget* pWidget) const;
    // The visible selected widgets in selection order.
    void GetSelectedWidgets(std::vector<QWidget*>& vecOut) const;
    const MONITORINFO_ID& GetCurrentId() const { return m_currentId; }

    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void CenterVertically(const QRect& rect);
    void CenterHorizontally(const QRect& rect);
    void DistributeVertically();
    void DistributeHorizontally();
    void SameWidth();
    void SameHeight();
    void SameSize();

    // The monitor a widget shows ({-1, 1} for anything but a monitor widget).
    static MONITORINFO_ID IdOf(const QWidget* pWidget);
    static void Mark(QWidget* pWidget, int iMark);

private:
    QWidget* StoredCurrent() const;
    // Selected non-null widgets sorted by top (or left), then the other coordinate, then id.
    void SortScratch(bool bByTop);
    // The others of an arrangement relative to the current widget, each given its new geometry.
    template <typename Fn> void ArrangeOthers(int iMinimum, Fn&& fnGeometry);
    void Center(const QRect& rect, bool bVertically);
    void Distribute(bool bVertically);

    MONITORINFO_ID m_currentId;
    std::map<MONITORINFO_ID, QWidget*> m_mapSelected;
    std::vector<QWidget*> m_vecScratch;
    QPoint m_ptTopLeft;
    QPoint m_ptBottomRight;
};

} // namespace Wallux
