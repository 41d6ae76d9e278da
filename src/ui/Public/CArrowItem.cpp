/*
 * Draws a narrow tab with an arrow image and turns a press and release on it into
 * SignalArrowClicked. Flags record whether the menu was asked for and whether it has hidden since,
 * so OnMenuHide must be called when the menu closes.
 */
#include "CArrowItem.h"

#include "UiUtilities.h"

#include <QPainter>

CArrowItem::CArrowItem(QGraphicsItem* pParent) : QGraphicsObject(pParent)
{
    setAcceptHoverEvents(true);
}

QRectF CArrowItem::boundingRect() const
{
    return QRectF(0, 0, 17, 39);
}

void CArrowItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/, QWidget* /*pWidget*/)
{
    pPainter->save();
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(
        QBrush(GetCachedPixmap(m_bHover ? ":/images/Tab/TabSelect.png" : ":/images/Tab/TabUnselect.png")));
    pPainter->drawRect(boundingRect());
    pPainter->drawPixmap(QRect(2, 15, 13, 13),
                         GetCachedPixmap(":/images/Tab/DetailBtn.png")
                             .scaled(13, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pPainter->restore();
}

void CArrowItem::OnMenuHide()
{
    // Only noted here; the next release clears it together with m_bMenuShown.
    m_bMenuHidden = true;
    m_bHover = false;
    update();
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent* /*pEvent*/)
{
    m_bHover = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* /*pEvent*/)
{
    m_bHover = false;
    update();
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* /*pEvent*/)
{
    // The base handler is not called, since it would ignore the press and the release would then
    // not arrive.
    m_bArrowPressed = true;
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* /*pEvent*/)
{
    // The click that closed the open menu must not open it again.
    if (m_bMenuHidden && m_bMenuShown)
    {
        m_bMenuHidden = false;
        m_bMenuShown = false;
        m_bArrowPressed = false;
        return;
    }
    if (!m_bMenuShown && m_bArrowPressed)
    {
        emit SignalArrowClicked();
        // Blocks further signals until OnMenuHide and one swallowed release have reset the flags.
        m_bMenuShown = true;
    }
    m_bArrowPressed = false;
}

#include "moc_CArrowItem.cpp"
