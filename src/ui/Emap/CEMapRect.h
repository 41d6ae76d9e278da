#pragma once

#include "EmapItemTypes.h"

#include <QGraphicsRectItem>

class IEMapPage;

// The rectangle on the thumbnail that marks the part of the map the main view shows; dragging it
// moves the main map.
class CEMapRect : public QGraphicsRectItem
{
public:
    enum
    {
        Type = EmapItemTypeRect
    };

    explicit CEMapRect(QGraphicsItem* pParent = nullptr);
    ~CEMapRect() override;

    int type() const override { return Type; }

    bool SetPage(IEMapPage* pPage);
    bool SetMoveRange(int iLeft, int iTop, int iRight, int iBottom);
    void SetRectPos(bool bNotify, double x, double y);
    // The frame's outer edge lies on the given rectangle; no side shrinks below the pen width.
    void SetViewRect(double x, double y, double w, double h);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    float m_fPenWidth = 4.0F;
    bool m_bRangeEnabled = true;
    bool m_bNotify = true;
    IEMapPage* m_pPage = nullptr;
};
