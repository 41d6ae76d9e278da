#pragma once

#include <QPointF>

#include <atomic>
#include <cstdint>

class QMouseEvent;
class QPainter;

// A rectangle dragged over a video surface, as two points in fractions of the surface ((-1, -1) = no
// point). The GUI writes it while a player's thread draws it, so it lives in one atomic word of four
// 16-bit fractions and a reader always sees both points of the same drag step.
class CZoomArea
{
public:
    void Store(const QPointF& ptFirst, const QPointF& ptSecond);
    void Clear() { Store(QPointF(-1, -1), QPointF(-1, -1)); }
    QPointF First() const { return Load().first; }
    QPointF Second() const { return Load().second; }
    std::pair<QPointF, QPointF> Load() const;
    // Both points are set: there is an area to draw.
    static bool HasBothPoints(const std::pair<QPointF, QPointF>& points)
    {
        return !(points.first.x() < 0 && points.first.y() < 0) &&
               !(points.second.x() < 0 && points.second.y() < 0);
    }
    // The drag that draws it: a press with exactly the left button starts it; each move stores the press
    // point and the pointer, clamped to the w x h surface, as fractions.
    void Press(const QMouseEvent& event);
    bool Drag(const QPointF& pt, int w, int h);
    bool IsDragging() const { return m_bDragging; }
    void EndDrag() { m_bDragging = false; }
    // The grey outline of a zoom drag on a w x h picture; nothing while either point is missing.
    void DrawOutline(QPainter& painter, int w, int h) const;

private:
    std::atomic<uint64_t> m_uRect{UINT64_MAX};
    QPointF m_ptPress;
    bool m_bDragging = false;
};
