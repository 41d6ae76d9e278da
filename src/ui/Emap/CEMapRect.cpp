/*
 * Draws the half-transparent yellow marker and turns its position into a map position. Each
 * position change goes through itemChange, which keeps the marker within its parent item and
 * passes the result to the page as ratios. SetRectPos can silence that call.
 */
#include "CEMapRect.h"

#include "IEMapPage.h"

#include <QBrush>
#include <QPen>

CEMapRect::CEMapRect(QGraphicsItem* pParent) : QGraphicsRectItem(pParent)
{
    setFlag(ItemIsMovable);
    setFlag(ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    QPen pen;
    pen.setWidth(static_cast<int>(m_fPenWidth));
    setPen(pen);
    setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    setOpacity(0.5);
}

CEMapRect::~CEMapRect() = default;

bool CEMapRect::SetPage(IEMapPage* pPage)
{
    m_pPage = pPage;
    return true;
}

bool CEMapRect::SetMoveRange(int iLeft, int iTop, int iRight, int iBottom)
{
    if (iRight < iLeft || iBottom < iTop)
    {
        return false;
    }
    m_bRangeEnabled = true;
    return true;
}

// Clearing m_bNotify for the one setPos lets the page place the marker without being asked to move
// the map in return.
void CEMapRect::SetRectPos(bool bNotify, double x, double y)
{
    m_bNotify = bNotify;
    setPos(x, y);
    m_bNotify = true;
}

void CEMapRect::SetViewRect(double x, double y, double w, double h)
{
    const double p = m_fPenWidth;
    setRect(x + p / 2, y + p / 2, p < w ? w - p : p, p < h ? h - p : p);
}

QVariant CEMapRect::itemChange(GraphicsItemChange change, const QVariant& value)
{
    QGraphicsItem* pParent = parentItem();
    if (change == ItemPositionChange && m_bRangeEnabled && pParent != nullptr)
    {
        const QRectF parentRect = pParent->boundingRect();
        const QRectF ownRect = boundingRect();
        QPointF at = value.toPointF();
        // The upper limit is applied last, so a marker 240 wide on a parent 200 wide goes to -40,
        // not 0.
        at.setX(qMin(qMax(0.0, at.x()), parentRect.width() - ownRect.width()));
        at.setY(qMin(qMax(0.0, at.y()), parentRect.height() - ownRect.height()));
        if (m_bNotify && m_pPage != nullptr && parentRect.width() > 0 && parentRect.height() > 0)
        {
            m_pPage->MoveMapToRatio(false, at.x() / parentRect.width(), at.y() / parentRect.height());
        }
        return at;
    }
    return QGraphicsRectItem::itemChange(change, value);
}
