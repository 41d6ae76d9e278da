/*
 * Turns the widget's own mouse events into one drag rectangle and paints it on the player's frame
 * images. Moves stretch the rectangle and the release wipes it, so StartPoint and EndPoint give
 * real corners only while a drag lasts. The corners are fractions, which lets the widget and the
 * image differ in size.
 */
#include "CPlayWndFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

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
    return m_area.First();
}

QPointF CPlayWndFrame::EndPoint() const
{
    return m_area.Second();
}

void CPlayWndFrame::DrawZoomRect(QPainter& painter) const
{
    if (painter.device() == nullptr)
    {
        return;
    }
    // The size comes from the painted image, not the widget: a corner at 0.25 falls on x 176 of a
    // 704-wide image.
    m_area.DrawOutline(painter, painter.device()->width(), painter.device()->height());
}

bool CPlayWndFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == this)
    {
        switch (pEvent->type())
        {
        case QEvent::MouseButtonPress:
            m_area.Press(*static_cast<QMouseEvent*>(pEvent));
            break;
        case QEvent::MouseMove:
            if (m_area.Drag(static_cast<QMouseEvent*>(pEvent)->position(), width(), height()) &&
                parentWidget() != nullptr)
            {
                parentWidget()->update();
            }
            break;
        case QEvent::MouseButtonRelease:
            m_area.EndDrag();
            // Qt runs filters installed later first, so those still find the rectangle when the
            // release arrives.
            m_area.Clear();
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
