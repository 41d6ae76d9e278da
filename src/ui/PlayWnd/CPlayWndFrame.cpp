#include "CPlayWndFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace
{

// Each coordinate is a 16-bit fraction of the frame; the top value marks "no point".
constexpr uint16_t kNone = 0xFFFF;
constexpr double kScale = 65534.0;

uint16_t Pack(double dValue)
{
    return dValue < 0 ? kNone : static_cast<uint16_t>(std::lround(std::clamp(dValue, 0.0, 1.0) * kScale));
}

double Unpack(uint16_t uValue)
{
    return uValue == kNone ? -1.0 : uValue / kScale;
}

QPointF PointAt(uint64_t uRect, int iShift)
{
    return QPointF(Unpack(static_cast<uint16_t>(uRect >> iShift)),
                   Unpack(static_cast<uint16_t>(uRect >> (iShift + 16))));
}

} // namespace

CPlayWndFrame::CPlayWndFrame(QWidget* pParent) : CVideoSurface(pParent)
{
    installEventFilter(this);
}

void CPlayWndFrame::SetZoomCursor(bool bOn)
{
    if (bOn)
    {
        setCursor(QCursor(QPixmap(":/images/cursor/EZoom.png"), 11, 11));
    }
    else
    {
        setCursor(Qt::ArrowCursor);
    }
}

QPointF CPlayWndFrame::StartPoint() const
{
    return PointAt(m_uZoomRect.load(), 0);
}

QPointF CPlayWndFrame::EndPoint() const
{
    return PointAt(m_uZoomRect.load(), 32);
}

void CPlayWndFrame::Store(const QPointF& ptStart, const QPointF& ptEnd)
{
    const uint64_t uRect = uint64_t(Pack(ptStart.x())) | uint64_t(Pack(ptStart.y())) << 16 |
                           uint64_t(Pack(ptEnd.x())) << 32 | uint64_t(Pack(ptEnd.y())) << 48;
    m_uZoomRect.store(uRect);
}

void CPlayWndFrame::DrawZoomRect(QPainter& painter) const
{
    // One load, so start and end belong to the same drag step.
    const uint64_t uRect = m_uZoomRect.load();
    const QPointF ptStart = PointAt(uRect, 0);
    const QPointF ptEnd = PointAt(uRect, 32);
    if (ptStart == QPointF(-1, -1) || ptEnd == QPointF(-1, -1) || painter.device() == nullptr)
    {
        return;
    }
    const int w = painter.device()->width();
    const int h = painter.device()->height();
    const int x1 = static_cast<int>(ptStart.x() * w);
    const int y1 = static_cast<int>(ptStart.y() * h);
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

bool CPlayWndFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == this)
    {
        switch (pEvent->type())
        {
        case QEvent::MouseButtonPress:
        {
            const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            if (pMouse->buttons() == Qt::LeftButton)
            {
                m_ptPress = pMouse->position();
                m_bDragging = true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_bDragging && width() > 0 && height() > 0)
            {
                const QPointF pt = static_cast<QMouseEvent*>(pEvent)->position();
                const double w = width();
                const double h = height();
                Store(QPointF(m_ptPress.x() / w, m_ptPress.y() / h),
                      QPointF(std::clamp(pt.x() / w, 0.0, 1.0), std::clamp(pt.y() / h, 0.0, 1.0)));
                if (parentWidget() != nullptr)
                {
                    parentWidget()->update();
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            m_bDragging = false;
            Store(QPointF(-1, -1), QPointF(-1, -1));
            if (parentWidget() != nullptr)
            {
                parentWidget()->update();
            }
            break;
        default:
            break;
        }
    }
    return CVideoSurface::eventFilter(pWatched, pEvent);
}
