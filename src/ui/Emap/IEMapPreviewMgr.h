#pragma once

class QGraphicsItem;
class QPoint;

// The popup preview of map cameras, as the camera markers ask for it.
class IEMapPreviewMgr
{
public:
    virtual ~IEMapPreviewMgr() = default;

    // Opens the popup of the camera the item shows, next to the screen point.
    virtual void StartToPreview(QGraphicsItem* pItem, const QPoint& anchor) = 0;
};
