/*
 * Ties the tab scene to its view: each resize gives the scene a rectangle from 0,0 with the new
 * size.
 */
#include "CTabView.h"

#include "CTabScene.h"

#include <QResizeEvent>

CTabView::CTabView(CTabScene* pScene, QWidget* pParent) : QGraphicsView(pScene, pParent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The drop mark reaches above and below its tab.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}

void CTabView::resizeEvent(QResizeEvent* pEvent)
{
    if (scene() != nullptr)
    {
        // A scene rectangle set explicitly no longer grows with the items.
        scene()->setSceneRect(0, 0, pEvent->size().width(), pEvent->size().height());
    }
    QGraphicsView::resizeEvent(pEvent);
}

#include "moc_CTabView.cpp"
