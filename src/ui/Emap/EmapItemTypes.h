#pragma once

#include <QGraphicsItem>

// Item types of the map scene, for qgraphicsitem_cast.
enum EmapItemType
{
    EmapItemTypeMap = QGraphicsItem::UserType + 1700,
    EmapItemTypeRect,
    EmapItemTypeCamera,
    EmapItemTypeHotRegion,
};

// Items write their position back this long after the last move.
constexpr int kEmapSaveDelayMs = 500;
