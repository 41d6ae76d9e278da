/*
 * Maps a mouse position on the video to a cell of a 3 × 3 grid and reads the PTZ command or cursor
 * picture from a table indexed by row, then column. Both tables share Band, so command and cursor
 * agree within the area.
 */
#include "CEMapMouseZones.h"

#include <cstring>

#include <quadrel/Quadrel.h>

namespace
{

// 0, 1, 2 for the left (top), middle and right (bottom) band of one side.
int Band(int iValue, int iSize)
{
    // For a side of 100 the third is 33: 0 to 33 is band 0, 34 to 65 band 1, and 66 onward band 2.
    const int iThird = iSize / 3;
    if (iValue <= iThird)
    {
        return 0;
    }
    return iValue < 2 * iThird ? 1 : 2;
}

} // namespace

int CEMapMouseZones::CommandAt(const QPoint& at, const QSize& area, int iBarHeight)
{
    static const int kCommands[3][3] = {{QDR_PTZ_UP_LEFT, QDR_PTZ_TILT_UP, QDR_PTZ_UP_RIGHT},
                                        {QDR_PTZ_PAN_LEFT, QDR_PTZ_AUTO_PAN, QDR_PTZ_PAN_RIGHT},
                                        {QDR_PTZ_DOWN_LEFT, QDR_PTZ_TILT_DOWN, QDR_PTZ_DOWN_RIGHT}};
    // The tool bar strip only cuts off the bottom; the bands are still measured over the full
    // height.
    if (area.isEmpty() || at.x() < 0 || at.y() < 0 || at.x() >= area.width() ||
        at.y() >= area.height() - iBarHeight)
    {
        return kNoCommand;
    }
    return kCommands[Band(at.y(), area.height())][Band(at.x(), area.width())];
}

QString CEMapMouseZones::CursorAt(const QPoint& at, const QSize& area)
{
    static const char* const kCursors[3][3] = {
        {"Ptz_UpLeft.png", "PTZ_Up.png", "Ptz_UpRight.png"},
        {"Ptz_Left.png", "Ptz_Auto.png", "Ptz_Right.png"},
        {"Ptz_DownLeft.png", "Ptz_Down.png", "Ptz_DownRight.png"},
    };
    if (area.isEmpty() || at.y() >= area.height())
    {
        return QString();
    }
    return QStringLiteral(":/images/cursor/") +
           QLatin1String(kCursors[Band(at.y(), area.height())][Band(at.x(), area.width())]);
}

bool CEMapMouseZones::StopsAt(const QPoint& at, const QSize& area)
{
    return Band(at.x(), area.width()) != 1 || Band(at.y(), area.height()) != 1;
}

bool CEMapMouseZones::SelZoomFrame(const QPoint& start, const QPoint& end, const QSize& area,
                                   QDR_POINT_FRAME& frame)
{
    std::memset(&frame, 0, sizeof(frame));
    if (area.width() <= 0 || area.height() <= 0)
    {
        return false;
    }
    // On an area 400 wide, x = 100 becomes 100 * 255 / 400 = 63. The corners are not sorted, so
    // the direction of the drag is kept.
    frame.xTop = start.x() * 255 / area.width();
    frame.yTop = start.y() * 255 / area.height();
    frame.xBottom = end.x() * 255 / area.width();
    frame.yBottom = end.y() * 255 / area.height();
    return true;
}
