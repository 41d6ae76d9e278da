/*
 * Draws one segment of a schedule day as a coloured bar in a graphics scene and turns mouse drags
 * into moves and resizes of whole pixels. A press runs HitTest, which picks between moving and
 * resizing and notes the end that was grabbed; each move event then clamps the wanted step against
 * the day and the neighbouring bars before applying it. Position and width are the real state, and
 * times are derived from them through XToTime whenever they are reported. The type table at the
 * top also serves the conversion between item types and the codes kept in templates.
 */
#include "ScheduleTimeItem.h"

#include "ScheduleDayScene.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

namespace
{
// Ties an item type to its looks and its stored code. Both lookups below take the first match, so
// a type or a code must not occur in two rows.
struct TypeRow
{
    int iType;
    QRgb rgb;
    const char* pszCursor;
    int iCode;
};

// Type and code are not a fixed step apart: 1 to 8 map to 0 to 7, but IPCOtherEvent is type 10 and
// code 8. Convert through the table, not by arithmetic.
constexpr TypeRow s_TypeRows[] = {
    {ScheduleTimeItem::Continuous, qRgb(103, 121, 254), ":images/public/Schedule/Continuous.png", 0},
    {ScheduleTimeItem::Event, qRgb(255, 0, 0), ":images/public/Schedule/Event.png", 1},
    {ScheduleTimeItem::Command, qRgb(141, 239, 41), ":images/public/Schedule/Command.png", 2},
    {ScheduleTimeItem::Motion, qRgb(243, 186, 112), ":images/public/Schedule/Motion.png", 3},
    {ScheduleTimeItem::TamperArming, qRgb(155, 190, 255), ":images/public/Schedule/OtherEvent.png", 4},
    {ScheduleTimeItem::VideoLossArming, qRgb(155, 190, 255), ":images/public/Schedule/OtherEvent.png", 5},
    {ScheduleTimeItem::Alarm, qRgb(187, 63, 72), ":images/public/Schedule/Alarm.png", 6},
    {ScheduleTimeItem::EventOrCommand, qRgb(245, 150, 125), ":images/public/Schedule/EventCommand.png", 7},
    {ScheduleTimeItem::IPCOtherEvent, qRgb(170, 111, 254), ":images/public/Schedule/IPCOtherEvent.png", 8},
};
// Stands in for types without a row. Its code 0 is also that of Continuous, so type 9 would be
// stored as 0 and read back as type 1.
constexpr TypeRow s_FallbackRow = {0, qRgb(155, 190, 255), ":images/public/Schedule/OtherEvent.png", 0};

const TypeRow& RowOfType(int iType)
{
    for (const TypeRow& row : s_TypeRows)
    {
        if (row.iType == iType)
            return row;
    }
    return s_FallbackRow;
}
} // namespace

int UiTypeToStoredCode(int iType)
{
    return RowOfType(iType).iCode;
}

int StoredCodeToUiType(int iCode)
{
    for (const TypeRow& row : s_TypeRows)
    {
        if (row.iCode == iCode)
            return row.iType;
    }
    return 0;
}

QColor ScheduleTimeItem::TypeColor(int iType)
{
    return QColor(RowOfType(iType).rgb);
}

QString ScheduleTimeItem::TypeCursorPicture(int iType)
{
    return QString::fromLatin1(RowOfType(iType).pszCursor);
}

// The scene's rectangle is copied once, so it must have its final size before items are made. The
// item keeps the scene pointer but does not add itself to the scene.
ScheduleTimeItem::ScheduleTimeItem(ScheduleDayScene* pScene) : m_bounds(pScene->sceneRect()), m_pScene(pScene)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF ScheduleTimeItem::LocalRect() const
{
    return QRectF(0, 0, m_iWidth, m_bounds.height());
}

// One pixel wider than the bar, so repaints also cover the column just past its right edge.
QRectF ScheduleTimeItem::boundingRect() const
{
    return LocalRect().adjusted(0, 0, 1, 0);
}

void ScheduleTimeItem::SetGeometry(int x, int iWidth)
{
    // Has to come before the width changes, because the scene still needs the old bounding
    // rectangle for its index and repaint.
    prepareGeometryChange();
    m_iWidth = iWidth;
    // Through x - 1, so that a change is reported even when x stays.
    setPos(x - 1, m_bounds.top());
    setPos(x, m_bounds.top());
}

QTime ScheduleTimeItem::XToTime(int x) const
{
    const int w = static_cast<int>(m_bounds.width());
    if (w <= 0)
        return QTime(0, 0);
    const int s = static_cast<int>(86400LL * x / w);
    if (s >= 86400)
        return QTime(23, 59, 59);
    return QTime(0, 0).addSecs(s - s % 60);
}

void ScheduleTimeItem::GetTimes(QTime& begin, QTime& end) const
{
    const int x = static_cast<int>(pos().x());
    begin = XToTime(x);
    end = XToTime(x + m_iWidth);
}

void ScheduleTimeItem::SetType(int iType)
{
    m_iType = iType;
    update();
}

void ScheduleTimeItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QBrush brush(TypeColor(m_iType), Qt::SolidPattern);
    if (isSelected() && m_pScene->IsSelectedDay())
    {
        // One pixel smaller, because a one-pixel outline is drawn on the right and bottom edges of
        // its rectangle and would otherwise stick out of the bar.
        const QRectF inner = LocalRect().adjusted(0, 0, -1, -1);
        pPainter->fillRect(inner, brush);
        pPainter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        pPainter->setBrush(Qt::NoBrush);
        pPainter->drawRect(inner);
        return;
    }
    pPainter->fillRect(LocalRect(), brush);
}

// Besides choosing the cursor, this records the grabbed end in m_iEdge: -1 left, 1 right, 0 when
// the point lies in both zones. The press handler relies on that side effect. A bar that isn't
// editable yields the arrow, which starts neither a move nor a resize.
Qt::CursorShape ScheduleTimeItem::HitTest(const QPointF& point)
{
    if (!m_bEditable)
        return Qt::ArrowCursor;
    int iLeftWidth = 2;
    int iRightWidth = 2;
    // At width 1 both zones cover the whole bar, so the end stays undecided until the first move.
    // At either extreme of the line the outward zone is dropped, leaving just the end that still
    // has room to grow.
    if (m_iWidth == 1)
    {
        const int x = static_cast<int>(pos().x());
        iLeftWidth = x == 0 ? 0 : 1;
        iRightWidth = x == 575 ? 0 : 1;
    }
    const qreal h = m_bounds.height();
    const bool bLeft =
        iLeftWidth > 0 && QRectF(0, 0, iLeftWidth, h).adjusted(0, 0, 0.001, 0.001).contains(point);
    const bool bRight =
        iRightWidth > 0 &&
        QRectF(m_iWidth - iRightWidth, 0, iRightWidth, h).adjusted(0, 0, 0.001, 0.001).contains(point);
    if (bLeft && bRight)
        m_iEdge = 0;
    else if (bLeft)
        m_iEdge = -1;
    else if (bRight)
        m_iEdge = 1;
    else
        return Qt::OpenHandCursor;
    return Qt::SizeHorCursor;
}

// The cursor is set on the viewport of the view under the mouse rather than on the item; null
// restores the viewport's default.
void ScheduleTimeItem::SetCursorOnViewsUnderMouse(const QCursor* pCursor)
{
    for (QGraphicsView* pView : m_pScene->views())
    {
        if (!pView->underMouse())
            continue;
        if (pCursor != nullptr)
            pView->viewport()->setCursor(*pCursor);
        else
            pView->viewport()->unsetCursor();
    }
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* pEvent)
{
    const QCursor cursor(HitTest(pEvent->pos()));
    SetCursorOnViewsUnderMouse(&cursor);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* pEvent)
{
    const QCursor cursor(HitTest(pEvent->pos()));
    SetCursorOnViewsUnderMouse(&cursor);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    SetCursorOnViewsUnderMouse(nullptr);
}

void ScheduleTimeItem::ReportTimes(const QPoint& ptMouse)
{
    GetTimes(m_begin, m_end);
    emit TimeItemChange(m_begin, m_end, ptMouse);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    const Qt::CursorShape shape = HitTest(pEvent->pos());
    if (shape == Qt::OpenHandCursor)
    {
        m_bMoving = true;
        // Drags are measured from the press point in scene coordinates, since item coordinates
        // shift along with the bar.
        m_movePress = pEvent->scenePos();
        m_iMoveApplied = 0;
        const QCursor closed(Qt::ClosedHandCursor);
        SetCursorOnViewsUnderMouse(&closed);
    }
    else if (shape == Qt::SizeHorCursor)
    {
        m_bResizing = true;
        m_resizePress = pEvent->scenePos();
        m_iResizeApplied = 0;
    }
    // Runs for locked bars too, so a click shows the times even when nothing can be dragged.
    ReportTimes(pEvent->screenPos());
    QGraphicsObject::mousePressEvent(pEvent);
}

void ScheduleTimeItem::Neighbours(const ScheduleTimeItem*& pLeft, const ScheduleTimeItem*& pRight) const
{
    m_pScene->FindNeighbours(this, pLeft, pRight);
}

// Returns the largest whole-pixel step towards the wanted one that keeps the bar inside the day
// and off its neighbours; touching is allowed. A bar from 100 to 150 with a neighbour starting at
// 160, asked to move 30, gets 10.
int ScheduleTimeItem::ClampMove(qreal wanted) const
{
    int dx = static_cast<int>(wanted);
    const int iLeft = static_cast<int>(pos().x());
    const int iRight = iLeft + m_iWidth;
    if (iLeft + dx < m_bounds.left())
        dx = static_cast<int>(m_bounds.left()) - iLeft;
    if (iRight + dx > m_bounds.right())
        dx = static_cast<int>(m_bounds.right()) - iRight;
    const ScheduleTimeItem* pLeftItem = nullptr;
    const ScheduleTimeItem* pRightItem = nullptr;
    Neighbours(pLeftItem, pRightItem);
    if (dx < 0 && pLeftItem != nullptr)
    {
        const int iNeighbourEnd = static_cast<int>(pLeftItem->pos().x()) + pLeftItem->Width();
        if (iNeighbourEnd > iLeft + dx)
            dx = iNeighbourEnd - iLeft;
    }
    if (dx > 0 && pRightItem != nullptr)
    {
        const int iNeighbourBegin = static_cast<int>(pRightItem->pos().x());
        if (iNeighbourBegin < iRight + dx)
            dx = iNeighbourBegin - iRight;
    }
    return dx;
}

int ScheduleTimeItem::ClampResize(qreal wanted)
{
    int dx = static_cast<int>(wanted);
    const int iLeft = static_cast<int>(pos().x());
    const int iRight = iLeft + m_iWidth;
    if (m_iEdge == 0)
    {
        // Inside both zones the first move decides which end is dragged.
        m_iEdge = dx < 0 ? -1 : 1;
        // Nothing is applied yet, so the travel so far stays outstanding and the next move event
        // applies it to the chosen end.
        return 0;
    }
    const ScheduleTimeItem* pLeftItem = nullptr;
    const ScheduleTimeItem* pRightItem = nullptr;
    Neighbours(pLeftItem, pRightItem);
    if (m_iEdge < 0)
    {
        if (iLeft + dx < m_bounds.left())
            dx = static_cast<int>(m_bounds.left()) - iLeft;
        if (dx < 0 && pLeftItem != nullptr)
        {
            const int iNeighbourEnd = static_cast<int>(pLeftItem->pos().x()) + pLeftItem->Width();
            if (iNeighbourEnd > iLeft + dx)
                dx = iNeighbourEnd - iLeft;
        }
        // Keeps at least one pixel: with width 10 and a step of 15 the result is 9, leaving width
        // 1.
        return m_iWidth - dx > 1 ? dx : m_iWidth - 1;
    }
    if (iRight + dx > m_bounds.right())
        dx = static_cast<int>(m_bounds.right()) - iRight;
    if (dx > 0 && pRightItem != nullptr)
    {
        const int iNeighbourBegin = static_cast<int>(pRightItem->pos().x());
        if (iNeighbourBegin < iRight + dx)
            dx = iNeighbourBegin - iRight;
    }
    // The same minimum from the right: width 10 and a step of -15 give -9.
    return m_iWidth + dx > 1 ? dx : 1 - m_iWidth;
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!m_bEditable)
        return;
    const qreal oldX = pos().x();
    const int iOldWidth = m_iWidth;
    if (m_bMoving)
    {
        // Takes the total travel less what was already applied. If the mouse went 30 but a
        // neighbour allowed 20, moving back to 25 still leaves the bar blocked, and at 15 it steps
        // back by 5, so it stays under the grab point.
        const int dx = ClampMove((pEvent->scenePos().x() - m_movePress.x()) - m_iMoveApplied);
        moveBy(dx, 0);
        m_iMoveApplied += dx;
    }
    else if (m_bResizing)
    {
        prepareGeometryChange();
        const int dx = ClampResize((pEvent->scenePos().x() - m_resizePress.x()) - m_iResizeApplied);
        if (m_iEdge < 0)
        {
            moveBy(dx, 0);
            // The left end moved by dx, so the width gives up the same amount and the right end
            // stays put.
            m_iWidth -= dx;
        }
        else
        {
            m_iWidth += dx;
            // Growing to the right leaves the position alone, so it is nudged out and back to
            // raise a position change, as in SetGeometry.
            moveBy(1, 0);
            moveBy(-1, 0);
        }
        m_iResizeApplied += dx;
    }
    // A blocked or sub-pixel drag changes nothing and must not count as a modification. The base
    // handler isn't called here, so Qt's own dragging can't bypass the clamps.
    if (pos().x() == oldX && m_iWidth == iOldWidth)
        return;
    ReportTimes(pEvent->screenPos());
    emit TimeItemModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (m_bMoving)
    {
        const QCursor open(Qt::OpenHandCursor);
        SetCursorOnViewsUnderMouse(&open);
        m_bMoving = false;
        m_iMoveApplied = 0;
    }
    if (m_bResizing)
    {
        m_bResizing = false;
        m_iResizeApplied = 0;
        m_iEdge = 0;
    }
    QGraphicsObject::mouseReleaseEvent(pEvent);
}

#include "moc_ScheduleTimeItem.cpp"
