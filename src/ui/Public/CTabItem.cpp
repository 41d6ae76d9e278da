/*
 * Draws one tab and turns mouse, hover and drag events on it into signals, leaving changes to the
 * tab list to the scene. The width is measured once from the text, and painting, the close area
 * and the front or back half for drops all derive from it. During a tab drag the enter, move and
 * leave events keep the mark up to date, and the drop reports the side last shown. CTabScene
 * decides which drags count as tab drags and whether a drop is taken.
 */
#include "CTabItem.h"

#include "CTabScene.h"
#include "UiUtilities.h"

#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

CTabItem::CTabItem(const QIcon& icon, const QString& strText, QGraphicsItem* pParent)
    : QGraphicsObject(pParent), m_strText(strText), m_icon(icon), m_dWidth(WidthFor(strText))
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    m_rectClose = QRectF(m_dWidth - 25, 2, 20, 20);
}

QFont CTabItem::TabFont()
{
    QFont font("Arial", 9);
    font.setBold(false);
    return font;
}

qreal CTabItem::WidthFor(const QString& strText)
{
    // A text 60 wide gives a tab of 140: the text runs from 45 to 105 and the close mark from 115
    // to 135.
    return QFontMetrics(TabFont()).horizontalAdvance(strText) + 80;
}

QRectF CTabItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, 39);
}

void CTabItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    pPainter->save();
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(
        QBrush(GetCachedPixmap(m_bSelected ? ":/images/Tab/TabSelect.png" : ":/images/Tab/TabUnselect.png")));
    // Leaving out 1.5 on each side makes a gap of 3 between adjacent tabs, though their bounding
    // rectangles touch.
    pPainter->drawRect(boundingRect().adjusted(1.5, 0, -1.5, 0));
    if (m_bDragOver)
    {
        // The bar is 3 wide and centred on the tab's left or right edge, so half of it lies
        // outside the bounding rectangle.
        pPainter->fillRect(QRectF(m_bPutFront ? -1.5 : m_dWidth - 1.5, -6, 3, 45), QColor(0, 0, 255));
    }
    pPainter->drawPixmap(5, 2, m_icon.pixmap(32, 32));
    pPainter->setFont(TabFont());
    pPainter->setPen(Qt::white);
    pPainter->drawText(QPointF(45, 25), m_strText);
    const QRect close(static_cast<int>(m_dWidth) - 25, 2, 20, 20);
    if (m_bSelected)
    {
        pPainter->setRenderHint(QPainter::SmoothPixmapTransform);
        pPainter->drawPixmap(close, GetCachedPixmap(":/images/Tab/TabClose.png")
                                        .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Drawn on any tab whose close area is under the pointer, since a press there asks to close an
    // unselected tab too.
    if (m_bCloseHover)
    {
        pPainter->drawPixmap(close, GetCachedPixmap(":/images/Tab/TabCloseHover.png"));
    }
    pPainter->restore();
}

void CTabItem::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    update();
}

void CTabItem::SetDragOver(bool bDragOver)
{
    m_bDragOver = bDragOver;
    m_bPutFront = false;
    // The mark reaches beyond the tab.
    if (scene() != nullptr)
    {
        // The item's own update covers only its bounding rectangle. This area adds 3 on each side
        // and 6 above, so no remains of the mark stay on neighbouring tabs or the background.
        scene()->update(mapRectToScene(QRectF(-3, -6, m_dWidth + 6, 45)));
    }
    update();
}

void CTabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (!CTabScene::IsTabDrag(pEvent))
    {
        pEvent->ignore();
        return;
    }
    m_bDragOver = true;
    update();
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CTabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (!CTabScene::IsTabDrag(pEvent))
    {
        pEvent->ignore();
        return;
    }
    SetDragOver(false);
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CTabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (!CTabScene::IsTabDrag(pEvent))
    {
        pEvent->ignore();
        return;
    }
    // Nothing goes in front of a fixed tab.
    const bool bPutFront = !m_bFixed && pEvent->pos().x() < m_dWidth / 2;
    // Move events come in quick succession; repainting only when the side changes keeps them
    // cheap. On a tab 140 wide, 69 is the front half and 70 already the back.
    if (bPutFront != m_bPutFront)
    {
        m_bPutFront = bPutFront;
        update();
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CTabItem::dropEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    m_bDragOver = false;
    int iIndex = -1;
    // TakeTabDrop also accepts or refuses the event, so nothing more is set on it here. The index
    // sent is the tab's place in the bar it came from.
    if (CTabScene::TakeTabDrop(this, pEvent, iIndex))
    {
        emit SignalDragDropItem(iIndex, m_bPutFront);
    }
    update();
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* pEvent)
{
    const bool bHover = m_rectClose.contains(pEvent->pos());
    if (bHover != m_bCloseHover)
    {
        m_bCloseHover = bHover;
        update();
    }
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* /*pEvent*/)
{
    if (m_bCloseHover)
    {
        m_bCloseHover = false;
        update();
    }
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (m_rectClose.contains(pEvent->pos()))
    {
        emit SignalCloseTabItem();
        // Leaves before the selection below, so asking to close a tab does not first make it
        // current.
        return;
    }
    // Marks only this tab; the scene answers the signal with SelectTab, which takes the mark off
    // the others.
    m_bSelected = true;
    update();
    emit SignalItemSelected();
}

#include "moc_CTabItem.cpp"
