/*
 * Checks the functions that turn a mouse point and the size of the video area into a PTZ command,
 * a cursor, a stop decision or a rectangle scaled to 255. They take their whole input as
 * arguments, so tables of points suffice and no window is needed.
 */
#include "Emap/CEMapMouseZones.h"

#include <gtest/gtest.h>

namespace
{

TEST(EmapMouseZones, TheGridMapsPressesToDirectionsAndCursors)
{
    const QSize area(300, 300);
    struct Cell
    {
        QPoint at;
        int iCommand;
        const char* cursor;
    };
    // Thirds of 300 are 100: a band's edge belongs to the outer band.
    const Cell cells[] = {
        {{10, 10}, 25, "Ptz_UpLeft.png"},      {{150, 100}, 21, "PTZ_Up.png"},
        {{200, 10}, 26, "Ptz_UpRight.png"},    {{100, 150}, 23, "Ptz_Left.png"},
        {{150, 150}, 29, "Ptz_Auto.png"},      {{200, 150}, 24, "Ptz_Right.png"},
        {{10, 250}, 27, "Ptz_DownLeft.png"},   {{150, 200}, 22, "Ptz_Down.png"},
        {{299, 271}, 28, "Ptz_DownRight.png"},
    };
    for (const Cell& c : cells)
    {
        // The last argument is the tool bar's height, not a command. With 28 the strip begins at y
        // 272, so y 271 is the last row that gives a command.
        EXPECT_EQ(CEMapMouseZones::CommandAt(c.at, area, 28), c.iCommand) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(CEMapMouseZones::CursorAt(c.at, area), QStringLiteral(":/images/cursor/") + c.cursor);
        EXPECT_EQ(CEMapMouseZones::StopsAt(c.at, area), c.iCommand != 29);
    }
    // The strip under the tool bar sends nothing, whether the bar shows or not; its release still stops.
    EXPECT_EQ(CEMapMouseZones::CommandAt({150, 272}, area, 28), CEMapMouseZones::kNoCommand);
    EXPECT_TRUE(CEMapMouseZones::StopsAt({150, 272}, area));
    EXPECT_EQ(CEMapMouseZones::CursorAt({150, 272}, area), ":/images/cursor/Ptz_Down.png");
    // In an area 300 high the rows end at y 299, so 300 is already outside.
    EXPECT_TRUE(CEMapMouseZones::CursorAt({150, 300}, area).isEmpty());
    EXPECT_EQ(CEMapMouseZones::CommandAt({150, 150}, QSize(), 28), CEMapMouseZones::kNoCommand);
}

TEST(EmapMouseZones, TheDraggedRectangleIsScaledTo255AndAnEmptyAreaSendsNothing)
{
    QDR_POINT_FRAME frame{};
    ASSERT_TRUE(CEMapMouseZones::SelZoomFrame({40, 30}, {200, 150}, QSize(400, 300), frame));
    // 40 * 255 / 400 is 25.5, cut to 25; 200 * 255 / 400 is 127.5, cut to 127.
    EXPECT_EQ(frame.xTop, 25);
    EXPECT_EQ(frame.yTop, 25);
    EXPECT_EQ(frame.xBottom, 127);
    EXPECT_EQ(frame.yBottom, 127);
    EXPECT_EQ(frame.counter, 0);
    EXPECT_FALSE(CEMapMouseZones::SelZoomFrame({40, 30}, {200, 150}, QSize(0, 300), frame));
    // The refused call also clears the frame, so the 25 of the first call does not linger.
    EXPECT_EQ(frame.xTop, 0);
}

} // namespace
