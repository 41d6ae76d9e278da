// The camera settings preview's drawing: the mouse rules of each draw type, the grid and its cell
// areas, the overlay items, and preview against device coordinates.
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "Public/Video/CVideoSurface.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Wnd = CStreamPreviewWnd;

// The right and bottom edges are set as given, so Edges(16, 16, 32, 32) is one 16 x 16 cell,
// though QRect's own width() gives 17 for it. Edges(0, 0, 0, 0) is not equal to a default QRect(),
// whose right and bottom are -1.
QRect Edges(int l, int t, int r, int b)
{
    QRect rc;
    rc.setCoords(l, t, r, b);
    return rc;
}

// Collects the slots below iEnd that are not cleared, in slot order. Gaps are dropped, so a
// comparison proves which areas exist but not their slot numbers.
std::vector<QRect> Shown(const Wnd& wnd, int iEnd)
{
    std::vector<QRect> out;
    for (int i = 0; i < iEnd; ++i)
    {
        if (wnd.Area(i) != Edges(0, 0, 0, 0))
        {
            out.push_back(wnd.Area(i));
        }
    }
    return out;
}

class PreviewDrawingTest : public ::testing::Test
{
protected:
    PreviewDrawingTest() : m_wnd(&m_parent) { m_parent.show(); }

    // Sent straight to the window: a drag may end outside it, where the mouse stays grabbed.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // The left button is named even for a move, where Qt itself reports none. sendEvent
        // delivers before it returns, so the event can live on the stack and the result can be
        // checked at once.
        QMouseEvent event(type, at, m_wnd.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_wnd, &event);
    }
    void Drag(QPoint from, QPoint to)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // Must stay declared before m_wnd: members are destroyed in reverse order, so the child is
    // gone before its parent would delete it.
    QWidget m_parent;
    Wnd m_wnd;
};

TEST_F(PreviewDrawingTest, StartsWithNothingDrawnAndTheVideoStandardSetsTheGrid)
{
    EXPECT_EQ(Wnd::DRAW_NONE, m_wnd.GetDrawType());
    EXPECT_FALSE(m_wnd.IsDrawEnabled());
    EXPECT_EQ(0, m_wnd.AreaCount());
    // Slot 395 is the last: 352 / 16 = 22 columns times 288 / 16 = 18 rows gives 396 slots.
    EXPECT_EQ(Edges(0, 0, 0, 0), m_wnd.Area(395));
    EXPECT_EQ(Edges(0, 0, 0, 0), m_wnd.Area(396)) << "past the end reads as cleared";
    EXPECT_EQ(-1, m_wnd.SelectedArea());
    EXPECT_EQ(QSize(352, 288), m_wnd.size());
    EXPECT_EQ(18, m_wnd.GridRows());
    m_wnd.SetVideoStandard(true);
    EXPECT_EQ(QSize(352, 240), m_wnd.size());
    EXPECT_EQ(QSize(352, 240), m_wnd.Surface()->size());
    EXPECT_EQ(15, m_wnd.GridRows());
}

// One drag and its outcome. The areas in before fill the slots from 0 up, and iSelected is the
// slot selected at the end, -1 for none.
struct MouseCase
{
    const char* pszName;
    int iType;
    bool bEnabled;
    std::vector<QRect> before;
    QPoint from;
    QPoint to;
    std::vector<QRect> after;
    int iSelected;
};

TEST_F(PreviewDrawingTest, MouseRulesOfEachAreaMode)
{
    const QRect p1 = Edges(10, 10, 30, 30), p2 = Edges(40, 10, 60, 30), p3 = Edges(70, 10, 90, 30),
                p4 = Edges(100, 10, 120, 30);
    // Types 1 and 2 round edges down to multiples of 16: a drag from (20, 20) to (40, 35) gives 16
    // and 32. One that ends at (500, 400) is held at 352 x 288. A move keeps the size: going from
    // 20 to 100 shifts the area by 80, so 16..48 becomes 96..128. Type 3 keeps the points as they
    // are.
    const MouseCase cases[] = {
        {"motion snaps down to cells", 1, true, {}, {20, 20}, {40, 35}, {Edges(16, 16, 32, 32)}, 0},
        {"motion drag backwards", 1, true, {}, {40, 35}, {20, 20}, {Edges(16, 16, 32, 32)}, 0},
        {"motion keeps inside the picture",
         1,
         true,
         {},
         {340, 280},
         {500, 400},
         {Edges(336, 272, 352, 288)},
         0},
        {"a motion click draws nothing", 1, true, {}, {50, 50}, {50, 50}, {}, -1},
        {"a privacy click draws nothing", 3, true, {}, {50, 50}, {50, 50}, {}, -1},
        {"a click in an area selects it",
         1,
         true,
         {Edges(16, 16, 48, 48)},
         {20, 20},
         {20, 20},
         {Edges(16, 16, 48, 48)},
         0},
        {"a press in an area moves it on the grid",
         1,
         true,
         {Edges(16, 16, 48, 48)},
         {20, 20},
         {100, 100},
         {Edges(96, 96, 128, 128)},
         0},
        {"disabled draws and selects nothing",
         1,
         false,
         {Edges(16, 16, 48, 48)},
         {20, 20},
         {100, 100},
         {Edges(16, 16, 48, 48)},
         -1},
        {"tampering snaps", 2, true, {}, {5, 5}, {100, 70}, {Edges(0, 0, 96, 64)}, 0},
        {"one tampering rectangle",
         2,
         true,
         {Edges(0, 0, 32, 32)},
         {100, 100},
         {150, 150},
         {Edges(0, 0, 32, 32)},
         -1},
        {"privacy is not snapped", 3, true, {}, {5, 7}, {101, 73}, {Edges(5, 7, 101, 73)}, 0},
        {"a fourth privacy zone",
         3,
         true,
         {p1, p2, p3},
         {130, 100},
         {170, 140},
         {p1, p2, p3, Edges(130, 100, 170, 140)},
         3},
        {"a fifth privacy zone is refused",
         3,
         true,
         {p1, p2, p3, p4},
         {130, 100},
         {170, 140},
         {p1, p2, p3, p4},
         -1},
        {"a press on a privacy zone selects it", 3, true, {p1, p2}, {45, 15}, {45, 15}, {p1, p2}, 1},
        {"no draw type draws nothing", 0, true, {}, {20, 20}, {80, 80}, {}, -1},
    };
    for (const MouseCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // One window serves all rows, so each row must undo the last one. The disabled row expects
        // no selection straight after a row that ended with area 0 selected.
        m_wnd.ClearAreas();
        for (size_t i = 0; i < c.before.size(); ++i)
        {
            m_wnd.SetArea(static_cast<int>(i), c.before[i]);
        }
        m_wnd.SetDrawType(c.iType);
        m_wnd.SetDrawEnabled(c.bEnabled);
        Drag(c.from, c.to);
        EXPECT_EQ(c.after, Shown(m_wnd, Wnd::MAX_AREAS));
        EXPECT_EQ(c.iSelected, m_wnd.SelectedArea());
    }
}

TEST_F(PreviewDrawingTest, GridAndCellAreasFollowEachOther)
{
    m_wnd.SetArea(0, Edges(16, 32, 48, 48));     // cells (1,2) and (2,2)
    m_wnd.SetArea(1, Edges(336, 272, 352, 288)); // the last cell of row 17
    m_wnd.SetGridCell(40, 90, 1);
    m_wnd.GridFromAreas();
    EXPECT_EQ(0, m_wnd.GridCell(40, 90)) << "the grid is cleared first";
    // GridCell takes the row first, then the column. The area from (16, 32) to (48, 48) covers row
    // 2, columns 1 and 2; its right edge 48 is where column 3 starts, so that cell stays 0.
    EXPECT_EQ(1, m_wnd.GridCell(2, 1));
    EXPECT_EQ(1, m_wnd.GridCell(2, 2));
    EXPECT_EQ(0, m_wnd.GridCell(2, 3));
    EXPECT_EQ(0, m_wnd.GridCell(1, 1));
    EXPECT_EQ(1, m_wnd.GridCell(17, 21));
    EXPECT_EQ(0, m_wnd.GridCell(0, 0));

    m_wnd.SetGridCell(0, 30, 1); // beyond the 22 columns used
    m_wnd.SetGridCell(20, 0, 1); // beyond the 18 rows
    m_wnd.AreasFromGrid();
    // The area two cells wide comes back as two areas, numbered row by row from slot 0. The two
    // cells set outside the used part add none.
    EXPECT_EQ((std::vector<QRect>{Edges(16, 32, 32, 48), Edges(32, 32, 48, 48), Edges(336, 272, 352, 288)}),
              Shown(m_wnd, Wnd::MAX_AREAS));
    EXPECT_EQ(Edges(16, 32, 32, 48), m_wnd.Area(0));

    // Under NTSC the grid has 15 rows, and only 15 x 22 areas count.
    m_wnd.SetVideoStandard(true);
    m_wnd.ClearGrid();
    m_wnd.SetGridCell(14, 0, 1);
    m_wnd.SetGridCell(15, 0, 1);
    m_wnd.AreasFromGrid();
    EXPECT_EQ((std::vector<QRect>{Edges(0, 224, 16, 240)}), Shown(m_wnd, Wnd::MAX_AREAS));
    m_wnd.ClearAreas();
    // Slot 330 is the first one past the NTSC count. Were it read, cell (0, 0) would be set.
    m_wnd.SetArea(15 * 22, Edges(0, 0, 16, 16));
    m_wnd.GridFromAreas();
    EXPECT_EQ(0, m_wnd.GridCell(0, 0));

    // Every cell of a full grid is one area: all 396 of them.
    m_wnd.SetVideoStandard(false);
    for (int r = 0; r < 18; ++r)
    {
        for (int c = 0; c < 22; ++c)
        {
            m_wnd.SetGridCell(r, c, 1);
        }
    }
    m_wnd.AreasFromGrid();
    EXPECT_EQ(396, m_wnd.AreaCount());
    EXPECT_EQ(Edges(336, 272, 352, 288), m_wnd.Area(395));
}

TEST_F(PreviewDrawingTest, OverlayItemsArePickedAndDraggedInsideThePicture)
{
    m_wnd.SetDisplayText(0, "Gate");
    m_wnd.SetDisplayItemPos(0, {20, 20});
    m_wnd.SetDisplayText(Wnd::ITEM_NAME, "Yard camera");
    m_wnd.SetDisplayItemPos(Wnd::ITEM_NAME, {100, 200});
    m_wnd.SetDisplayItemPos(3, {150, 150}); // no text: not shown, not picked
    m_wnd.SetDisplayItemPos(Wnd::ITEM_TIME, {10, 100});
    m_wnd.SetDrawType(Wnd::DRAW_OVERLAY);
    m_wnd.SetDrawEnabled(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    // repaint() draws at once, so the item's size can be read on the next lines.
    m_wnd.Surface()->repaint();
    EXPECT_EQ(QPoint(20, 20), m_wnd.DisplayItem(0).topLeft());
    EXPECT_GT(m_wnd.DisplayItem(0).right(), 20) << "painting sizes the item to its text";

    QTest::mouseClick(&m_wnd, Qt::LeftButton, {}, {152, 152});
    EXPECT_EQ(-1, m_wnd.SelectedItem());
    QTest::mouseClick(&m_wnd, Qt::LeftButton, {}, {12, 102});
    EXPECT_EQ(-1, m_wnd.SelectedItem()) << "the time is hidden while its slot starts with zero";
    // The first byte of this slot works as a switch: with 1 in it, the same click now finds the
    // item.
    m_wnd.SetDisplayText(Wnd::ITEM_TIME, QByteArray(1, '\1'));
    QTest::mouseClick(&m_wnd, Qt::LeftButton, {}, {12, 102});
    EXPECT_EQ(Wnd::ITEM_TIME, m_wnd.SelectedItem());

    // The press lands 4 pixels inside the item and the drag goes 50 left and 50 up, so (100, 200)
    // becomes (50, 150): the grip point is kept and nothing snaps to 16.
    Drag({104, 204}, {54, 154});
    EXPECT_EQ(Wnd::ITEM_NAME, m_wnd.SelectedItem());
    EXPECT_EQ(QPoint(50, 150), m_wnd.DisplayItem(Wnd::ITEM_NAME).topLeft());
    Drag({52, 152}, {400, 400});
    const QRect moved = m_wnd.DisplayItem(Wnd::ITEM_NAME);
    EXPECT_LE(moved.right(), 352);
    EXPECT_LE(moved.bottom(), 288);
    // Without a limit the left edge would be 50 + 348 = 398. A value over 200 also rules out that
    // the move was simply refused.
    EXPECT_GT(moved.left(), 200);
    EXPECT_EQ(0, m_wnd.AreaCount()) << "items are not areas";

    m_wnd.SetDrawEnabled(false);
    Drag({22, 22}, {200, 30});
    EXPECT_EQ(QPoint(20, 20), m_wnd.DisplayItem(0).topLeft());
}

TEST_F(PreviewDrawingTest, TextSlotsAndTheTimeText)
{
    m_wnd.SetDisplayText(2, QByteArray(60, 'x'));
    EXPECT_EQ(QByteArray(44, 'x'), m_wnd.DisplayText(2)) << "a slot holds 44 bytes";
    m_wnd.SetDisplayText(2, "Dock");
    EXPECT_EQ("Dock", m_wnd.DisplayText(2));
    EXPECT_EQ("2026-03-07 04:05:09",
              Wnd::TimeText(QDateTime(QDate(2026, 3, 7), QTime(4, 5, 9))).toStdString());
}

TEST(PreviewCoordinates, DeviceCoordinatesAreTwiceThePreviews)
{
    const std::pair<QRect, QRect> rows[] = {
        {Edges(0, 0, 0, 0), Edges(0, 0, 0, 0)},
        {Edges(16, 32, 48, 48), Edges(32, 64, 96, 96)},
        {Edges(0, 0, 352, 288), Edges(0, 0, 704, 576)},
        {Edges(5, 7, 101, 73), Edges(10, 14, 202, 146)},
    };
    for (const auto& [preview, device] : rows)
    {
        EXPECT_EQ(device, Wnd::PreviewToDevice(preview));
        EXPECT_EQ(preview, Wnd::DeviceToPreview(device));
    }
    // 11 / 2 = 5 and 15 / 2 = 7. Going back would give 10 and 14, so only even device values
    // survive the round trip.
    EXPECT_EQ(Edges(5, 7, 50, 36), Wnd::DeviceToPreview(Edges(11, 15, 101, 73)))
        << "odd device values round down";
}

} // namespace
