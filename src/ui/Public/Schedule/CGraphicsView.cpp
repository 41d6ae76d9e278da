/*
 * Gives the pointer a picture of the segment type that the next drag would draw, asking the scene
 * for that type on entering and on moving over empty space. While locked, moves stop here, so the
 * scene's move handler, which creates and resizes segments, does not see them.
 */
#include "CGraphicsView.h"

#include "ScheduleDayScene.h"

#include <QMouseEvent>

CGraphicsView::CGraphicsView(QGraphicsScene* pScene, QWidget* pParent) : QGraphicsView(pScene, pParent)
{
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CGraphicsView::ShowTypeCursor()
{
    const auto* pScene = qobject_cast<ScheduleDayScene*>(scene());
    if (pScene == nullptr)
        return;
    const int iType = pScene->GetNewItemType();
    const QPixmap picture(ScheduleTimeItem::TypeCursorPicture(iType));
    const bool bCentred = iType == ScheduleTimeItem::Motion || iType == ScheduleTimeItem::Alarm;
    // Motion and Alarm pictures point with their middle, the others with a spot one pixel from
    // their left edge: a picture 16 pixels wide gets 8 or 1.
    const int iHotX = bCentred ? picture.width() / 2 : 1;
    viewport()->setCursor(QCursor(picture, iHotX, picture.height() / 2));
}

bool CGraphicsView::event(QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return QGraphicsView::event(pEvent);
    if (m_bLocked)
    {
        if (underMouse())
            viewport()->unsetCursor();
        return true;
    }
    if (type == QEvent::Enter)
        ShowTypeCursor();
    else
        viewport()->unsetCursor();
    return QGraphicsView::event(pEvent);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bLocked)
        return;
    // The type may have changed since the pointer entered, so the cursor is set again on each move
    // over empty space.
    if (itemAt(pEvent->position().toPoint()) == nullptr)
        ShowTypeCursor();
    QGraphicsView::mouseMoveEvent(pEvent);
}

#include "moc_CGraphicsView.cpp"
