/*
 * Shows a map picture at a settable size and turns its moves, zooms and camera drops into signals.
 * Position changes pass through itemChange, which clamps them to the range of SetMoveRange,
 * reports them with PosChanged and restarts a one-shot timer. Once the moves have paused for
 * kEmapSaveDelayMs, SavePos emits the position for storing, if saving is enabled.
 */
#include "CEMapNode.h"

#include "Public/DragData.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

namespace
{

const QString kStreamMapFormat = QStringLiteral("Group/StreamMap");

} // namespace

CEMapNode::CEMapNode(const QPixmap& pixmap, QGraphicsItem* pParent)
    : QGraphicsPixmapItem(pixmap, pParent), m_iWidth(pixmap.width()), m_iHeight(pixmap.height()),
      m_pSaveTimer(new QTimer(this))
{
    m_pSaveTimer->setSingleShot(true);
    connect(m_pSaveTimer, &QTimer::timeout, this, &CEMapNode::SavePos);
    setFlag(ItemIsMovable);
    setFlag(ItemSendsGeometryChanges);
    // A device cache of a large picture at a high zoom costs seconds a frame; the picture draws directly.
    setCacheMode(NoCache);
    setAcceptDrops(true);
}

CEMapNode::~CEMapNode() = default;

void CEMapNode::SetMapSize(int iWidth, int iHeight)
{
    prepareGeometryChange();
    m_iWidth = iWidth;
    m_iHeight = iHeight;
}

bool CEMapNode::SetMoveRange(int iLeft, int iTop, int iRight, int iBottom)
{
    // A reversed range is refused and the earlier one stays in force. A new range applies from the
    // next move on; the current position is not corrected here.
    if (iRight < iLeft || iBottom < iTop)
    {
        return false;
    }
    m_iLeft = iLeft;
    m_iTop = iTop;
    m_iRight = iRight;
    m_iBottom = iBottom;
    m_bRangeEnabled = true;
    return true;
}

void CEMapNode::SetMapPos(bool bEmitPosChanged, double x, double y)
{
    // setPos calls itemChange before it returns, so the flag holds back PosChanged for just this
    // move. The save timer starts all the same.
    m_bEmitPosChanged = bEmitPosChanged;
    setPos(x, y);
    m_bEmitPosChanged = true;
}

bool CEMapNode::SetZoom(double dScale)
{
    if (!(dScale > 0))
    {
        return false;
    }
    // The scale must be set before the signal: CEMapMarker clamps with its parent's scale() when
    // it is repositioned for the new zoom.
    setScale(dScale);
    emit SizeChanged(dScale);
    return true;
}

void CEMapNode::SetPosSaveEnabled(bool bEnabled)
{
    m_bSaveEnabled = bEnabled;
}

void CEMapNode::SetDropGroupRow(int iGroupRow)
{
    m_iDropGroupRow = iGroupRow;
}

QRectF CEMapNode::boundingRect() const
{
    return QRectF(0, 0, m_iWidth, m_iHeight);
}

QPainterPath CEMapNode::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CEMapNode::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The picture is stretched to the size from SetMapSize, which may differ from the pixmap's
    // own.
    pPainter->drawPixmap(boundingRect().toRect(), pixmap());
}

void CEMapNode::SavePos()
{
    m_pSaveTimer->stop();
    if (m_bSaveEnabled)
    {
        emit WriteMapPosToDB(pos().x(), pos().y());
    }
}

void CEMapNode::dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (pEvent->mimeData()->hasFormat(kStreamMapFormat))
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
    else
    {
        pEvent->ignore();
    }
}

void CEMapNode::dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (pEvent->mimeData()->hasFormat(kStreamMapFormat))
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
}

void CEMapNode::dropEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    // A null source means that the drag came from another application.
    if (pEvent->source() == nullptr)
    {
        pEvent->ignore();
        return;
    }
    if (pEvent->mimeData()->hasFormat(kStreamMapFormat))
    {
        int iGroupRow = -1;
        int iCameraRow = -1;
        g_DecodeDragData(pEvent->mimeData()->data(kStreamMapFormat), iGroupRow, iCameraRow);
        // A camera of another group would get its hot spot on its own group's map at this map's place.
        if (iGroupRow < 0 || iGroupRow != m_iDropGroupRow)
        {
            pEvent->ignore();
            return;
        }
        // The event position is in the item's own coordinates, so the drop point does not depend
        // on the zoom.
        const QPointF at = pEvent->pos();
        emit DropSig(iGroupRow, iCameraRow, static_cast<int>(at.x()), static_cast<int>(at.y()));
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

QVariant CEMapNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && m_bRangeEnabled)
    {
        const QPointF proposed = value.toPointF();
        // With a range of -300 to 0, a proposed x of 20 becomes 0 and -350 becomes -300.
        const double x = qMin<double>(qMax<double>(m_iLeft, proposed.x()), m_iRight);
        const double y = qMin<double>(qMax<double>(m_iTop, proposed.y()), m_iBottom);
        return QPointF(x, y);
    }
    if (change == ItemPositionHasChanged)
    {
        if (m_bEmitPosChanged)
        {
            const QPointF at = value.toPointF();
            emit PosChanged(at.x(), at.y());
        }
        m_pSaveTimer->start(kEmapSaveDelayMs);
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}
