#pragma once

#include <QGraphicsObject>

// The invisible drop area behind the tabs: a tab dropped on empty bar space lands at the end.
class CGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    CGraphicsItem(qreal dWidth, qreal dHeight, QGraphicsItem* pParent = nullptr);

    QRectF boundingRect() const override { return QRectF(0, 0, m_dWidth, m_dHeight); }
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;
    void SetWidth(qreal dWidth);

signals:
    void SignalDragEnter();
    void SignalDrop(int iDragItemIndex);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent* pEvent) override;

private:
    qreal m_dWidth = 0;
    qreal m_dHeight = 0;
};
