#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <quadrel/Quadrel.h>

// Where the mouse lies on a popup's video: the 3 × 3 grid of PTZ directions, their cursors, and the
// dragged rectangle as the camera's 3D positioning takes it.
class CEMapMouseZones
{
public:
    static constexpr int kNoCommand = -1;
    // The stop sent when no press started a move.
    static constexpr int kDefaultStop = 28;

    // The move a press starts; kNoCommand on the strip the tool bar covers or outside the area.
    static int CommandAt(const QPoint& at, const QSize& area, int iBarHeight);
    // The cursor picture of a direction; empty (the arrow) below the area.
    static QString CursorAt(const QPoint& at, const QSize& area);
    // Whether a release here ends a move: anywhere but the centre cell.
    static bool StopsAt(const QPoint& at, const QSize& area);
    // Corners scaled to 0..255 of the area; false (nothing to send) for an empty area.
    static bool SelZoomFrame(const QPoint& start, const QPoint& end, const QSize& area,
                             QDR_POINT_FRAME& frame);
};
