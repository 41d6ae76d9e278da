/*
 * Keeps a dragged rectangle as two points in surface fractions, packed into one atomic 64-bit
 * word. Press remembers the start in pixels, Drag divides it and the pointer by the surface size
 * and stores both, and DrawOutline scales the loaded fractions to the size being drawn. The press
 * point and drag flag are plain members, so Press, Drag and EndDrag belong on one thread.
 */
#include "CZoomArea.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// Each coordinate is a 16-bit fraction of the surface; the top value marks "no point".
constexpr uint16_t kNone = 0xFFFF;
// One below kNone, so a full 1.0 packs to 65534 and is not taken for a missing point; 0.5 packs to
// 32767.
constexpr double kScale = 65534.0;

uint16_t Pack(double dValue)
{
    return dValue < 0 ? kNone : static_cast<uint16_t>(std::lround(std::clamp(dValue, 0.0, 1.0) * kScale));
}

double Unpack(uint16_t uValue)
{
    return uValue == kNone ? -1.0 : uValue / kScale;
}

// x sits at the shift and y 16 bits above it, so shift 0 gives the first point and 32 the second.
QPointF PointAt(uint64_t uRect, int iShift)
{
    return QPointF(Unpack(static_cast<uint16_t>(uRect >> iShift)),
                   Unpack(static_cast<uint16_t>(uRect >> (iShift + 16))));
}

} // namespace

void CZoomArea::Store(const QPointF& ptFirst, const QPointF& ptSecond)
{
    const uint64_t uRect = uint64_t(Pack(ptFirst.x())) | uint64_t(Pack(ptFirst.y())) << 16 |
                           uint64_t(Pack(ptSecond.x())) << 32 | uint64_t(Pack(ptSecond.y())) << 48;
    m_uRect.store(uRect);
}

std::pair<QPointF, QPointF> CZoomArea::Load() const
{
    const uint64_t uRect = m_uRect.load();
    return {PointAt(uRect, 0), PointAt(uRect, 32)};
}

void CZoomArea::Press(const QMouseEvent& event)
{
    if (event.buttons() == Qt::LeftButton)
    {
        m_ptPress = event.position();
        m_bDragging = true;
    }
}

bool CZoomArea::Drag(const QPointF& pt, int w, int h)
{
    if (!m_bDragging || w <= 0 || h <= 0)
    {
        return false;
    }
    Store(QPointF(m_ptPress.x() / w, m_ptPress.y() / h),
          QPointF(std::clamp(pt.x() / w, 0.0, 1.0), std::clamp(pt.y() / h, 0.0, 1.0)));
    return true;
}

void CZoomArea::DrawOutline(QPainter& painter, int w, int h) const
{
    const auto [ptStart, ptEnd] = Load();
    if (ptStart == QPointF(-1, -1) || ptEnd == QPointF(-1, -1))
    {
        return;
    }
    const int x1 = static_cast<int>(ptStart.x() * w);
    const int y1 = static_cast<int>(ptStart.y() * h);
    // Fraction 1.0 on a width of 352 would be column 352, so it is held to 351, the last one
    // inside.
    const int x2 = static_cast<int>(std::min<double>(ptEnd.x() * w, w - 1));
    const int y2 = static_cast<int>(std::min<double>(ptEnd.y() * h, h - 1));
    painter.save();
    painter.setPen(QPen(QColor(172, 168, 168), 1, Qt::SolidLine));
    painter.drawLine(x1, y1, x1, y2);
    painter.drawLine(x1, y1, x2, y1);
    painter.drawLine(x2, y2, x2, y1);
    painter.drawLine(x2, y2, x1, y2);
    painter.restore();
}
