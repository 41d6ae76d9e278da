#pragma once

#include "EmapItemTypes.h"

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QTimer>

// The map picture (and, a second time, its thumbnail): a movable pixmap item that clamps its position,
// reports moves, writes its position back after the moves settle and takes cameras dropped on it.
class CEMapNode : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    enum
    {
        Type = EmapItemTypeMap
    };

    explicit CEMapNode(const QPixmap& pixmap = QPixmap(), QGraphicsItem* pParent = nullptr);
    ~CEMapNode() override;

    int type() const override { return Type; }

    void SetMapSize(int iWidth, int iHeight);
    bool SetMoveRange(int iLeft, int iTop, int iRight, int iBottom);
    void SetMapPos(bool bEmitPosChanged, double x, double y);
    bool SetZoom(double dScale);
    void SetPosSaveEnabled(bool bEnabled);
    // Only cameras of the group shown on this map may be dropped on it; -1 while no map is shown.
    void SetDropGroupRow(int iGroupRow);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

signals:
    void PosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void SizeChanged(double dScale);
    void DropSig(int iGroupRow, int iCameraRow, int x, int y);

public slots:
    void SavePos();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_iLeft = 0;
    int m_iRight = 0;
    int m_iTop = 0;
    int m_iBottom = 0;
    bool m_bEmitPosChanged = true;
    bool m_bRangeEnabled = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    QTimer* m_pSaveTimer = nullptr;
    bool m_bSaveEnabled = false;
    int m_iDropGroupRow = -1;
};
