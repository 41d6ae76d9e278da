/*
 * Takes tabs dragged over empty bar space and reports them as signals, drawing nothing itself.
 * dragMoveEvent accepts or refuses the position, and dropEvent checks the left margin again before
 * CTabScene::TakeTabDrop handles the drop.
 */
#include "CGraphicsItem.h"

#include "CTabScene.h"

#include <QGraphicsSceneDragDropEvent>

CGraphicsItem::CGraphicsItem(qreal dWidth, qreal dHeight, QGraphicsItem* pParent)
    : QGraphicsObject(pParent), m_dWidth(dWidth), m_dHeight(dHeight)
{
    setAcceptDrops(true);
}

void CGraphicsItem::paint(QPainter* /*pPainter*/, const QStyleOptionGraphicsItem* /*pOption*/,
                          QWidget* /*pWidget*/)
{
}

void CGraphicsItem::SetWidth(qreal dWidth)
{
    // Must come before the change: the scene has to learn that boundingRect() will differ, or it
    // goes on using the old area.
    prepareGeometryChange();
    m_dWidth = dWidth;
}

void CGraphicsItem::dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    // Left of the first tab is no place to drop; refused rather than taken and lost.
    if (pEvent->pos().x() < 20 || !CTabScene::IsTabDrag(pEvent))
    {
        pEvent->ignore();
        return;
    }
    emit SignalDragEnter();
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CGraphicsItem::dropEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    int iIndex = -1;
    if (pEvent->pos().x() < 20)
    {
        pEvent->setDropAction(Qt::IgnoreAction);
        pEvent->ignore();
    }
    else if (CTabScene::TakeTabDrop(this, pEvent, iIndex))
    {
        emit SignalDrop(iIndex);
    }
}

#include "moc_CGraphicsItem.cpp"
