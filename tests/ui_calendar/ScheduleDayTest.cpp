// One schedule day: time and pixel conversions, stored codes, and the mouse on a real view (drawing,
// moving, resizing, neighbours, the segment cap, the locked view).
#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/ScheduleDayScene.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Checks one day of the schedule, first the conversions on a bare scene and then the mouse on a
// shown view. A day is 576 units wide, so an hour takes 24 of them and one stands for 2.5 minutes.
// Items hold pixel positions, and their times are worked out from these, which is why times read
// back can differ from those put in. The view tests share a fixture whose Drag plays a whole mouse
// gesture and whose Geometry returns the resulting positions and widths.
TEST(ScheduleDay, TimesToPixelsAndBack)
{
    ScheduleDayScene scene(0, 0, 576, 14);
    // Times go to the nearest pixel: 08:01 is 481 / 2.5 = 192.4 and gives 192, 08:02 is 192.8 and
    // gives 193. In the same way 23:59 is 575.6 and reaches the right edge.
    const std::pair<QTime, int> toX[] = {{QTime(8, 0), 192},   {QTime(8, 1), 192},       {QTime(8, 2), 193},
                                         {QTime(23, 59), 576}, {QTime(23, 59, 59), 576}, {QTime(0, 0), 0}};
    for (const auto& [time, x] : toX)
        EXPECT_EQ(x, scene.TimeToX(time)) << time.toString().toStdString();

    ScheduleTimeItem item(&scene);
    // The way back drops the fraction of a minute: pixel 3 is 7.5 minutes and gives 00:07. Pixel
    // 576 would be 24:00, which QTime cannot hold, so it becomes 23:59:59.
    const std::pair<int, QTime> toTime[] = {{0, QTime(0, 0)},     {1, QTime(0, 2)},        {2, QTime(0, 5)},
                                            {3, QTime(0, 7)},     {4, QTime(0, 10)},       {5, QTime(0, 12)},
                                            {575, QTime(23, 57)}, {576, QTime(23, 59, 59)}};
    for (const auto& [x, time] : toTime)
        EXPECT_EQ(time, item.XToTime(x)) << x;
}

TEST(ScheduleDay, StoredCodesAndColours)
{
    // Types 1 to 8 are stored one lower, and 10 is stored as 8. There is no code for 9, which
    // falls back to 0.
    const std::pair<int, int> codes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3},  {5, 4},
                                         {6, 5}, {7, 6}, {8, 7}, {10, 8}, {9, 0}};
    for (const auto& [type, code] : codes)
        EXPECT_EQ(code, UiTypeToStoredCode(type)) << type;
    EXPECT_EQ(8, StoredCodeToUiType(7));
    EXPECT_EQ(10, StoredCodeToUiType(8));
    EXPECT_EQ(0, StoredCodeToUiType(9));
    EXPECT_EQ(QColor(245, 150, 125), ScheduleTimeItem::TypeColor(8));
    // A type outside the known ones still gets a colour.
    EXPECT_EQ(QColor(155, 190, 255), ScheduleTimeItem::TypeColor(42));
}

TEST(ScheduleDay, AddTimeItemNeedsAtLeastOnePixel)
{
    ScheduleDayScene scene(0, 0, 576, 14);
    // Both times fall on pixel 192, which would make an item of width 0, so nothing is added.
    scene.AddTimeItem(QTime(8, 0), QTime(8, 1), 1);
    EXPECT_TRUE(scene.TimeItems().isEmpty());
    scene.AddTimeItem(QTime(20, 0), QTime(23, 58), 2);
    ASSERT_EQ(1, scene.TimeItems().size());
    QTime begin;
    QTime end;
    scene.TimeItems().first()->GetTimes(begin, end);
    EXPECT_EQ(QTime(20, 0), begin);
    // 23:58 is pixel 575.2, kept as 575, and that pixel reads back as 23:57.
    EXPECT_EQ(QTime(23, 57), end);
}

class CScheduleViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a frame the viewport is as large as the view, so with the scene rectangle below
        // one viewport pixel is one scene unit.
        m_view.setFrameShape(QFrame::NoFrame);
        m_view.setFixedSize(576, 14);
        m_view.setSceneRect(0, 0, 576, 14);
        m_view.SetLocked(false);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_scene.SetSelectedDay(true);
    }

    // Row 7 is the middle of the 14 units of height.
    QPoint At(int x) const { return m_view.mapFromScene(QPointF(x, 7)); }

    // Moves in two steps because the first move can already settle what the gesture does, such as
    // which end of a narrow item is resized.
    void Drag(int iFrom, int iTo)
    {
        QWidget* pViewport = m_view.viewport();
        QTest::mousePress(pViewport, Qt::LeftButton, {}, At(iFrom));
        QTest::mouseMove(pViewport, At((iFrom + iTo) / 2));
        QTest::mouseMove(pViewport, At(iTo));
        QTest::mouseRelease(pViewport, Qt::LeftButton, {}, At(iTo));
    }

    QList<std::pair<int, int>> Geometry() const
    {
        QList<std::pair<int, int>> out;
        for (const ScheduleTimeItem* pItem : m_scene.TimeItems())
            out << std::pair{static_cast<int>(pItem->pos().x()), pItem->Width()};
        // Sorted by position, so expectations don't depend on the order in which the scene lists
        // its items.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Must stay declared before the view, which is built on its address and has to be destroyed
    // first.
    ScheduleDayScene m_scene{0, 0, 576, 14};
    CGraphicsView m_view{&m_scene};
};

TEST_F(CScheduleViewTest, DrawingRightToLeftStartsAtThePointer)
{
    Drag(300, 200);
    EXPECT_EQ((QList<std::pair<int, int>>{{200, 100}}), Geometry());
    EXPECT_TRUE(m_scene.IsModified());
    // A click without movement creates nothing.
    m_scene.clearSelection();
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, At(450));
    EXPECT_EQ(1, m_scene.TimeItems().size());
}

TEST_F(CScheduleViewTest, DrawingStopsAtANeighbourAndTheTimesTouch)
{
    m_scene.AddTimeItem(QTime(10, 0), QTime(12, 0), 1); // 240-288
    // The pointer goes on to 270, but the new item ends at 240, where the neighbour begins, and so
    // is 40 wide.
    Drag(200, 270);
    EXPECT_EQ((QList<std::pair<int, int>>{{200, 40}, {240, 48}}), Geometry());
    QTime end;
    QTime begin;
    QTime ignored;
    for (const ScheduleTimeItem* pItem : m_scene.TimeItems())
        pItem->pos().x() == 200 ? pItem->GetTimes(ignored, end) : pItem->GetTimes(begin, ignored);
    EXPECT_EQ(begin, end);
}

TEST_F(CScheduleViewTest, MovingStopsAtNeighboursAndBounds)
{
    m_scene.AddTimeItem(QTime(2, 0), QTime(4, 0), 1);   // 48-96
    m_scene.AddTimeItem(QTime(10, 0), QTime(12, 0), 2); // 240-288
    QSignalSpy changes(&m_scene, &ScheduleDayScene::TimeItemChange);
    // The pointer moves 214 to the left, which would put the item at 26, beyond its neighbour. It
    // doesn't jump over but stops at 96, the neighbour's end, which is 04:00.
    Drag(264, 50); // the body of the second, far to the left
    EXPECT_EQ((QList<std::pair<int, int>>{{48, 48}, {96, 48}}), Geometry());
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(QTime(4, 0), changes.last().at(0).toTime());
    // Grabs the item at its middle, 96 + 24; the furthest position that keeps it inside the day is
    // 576 - 48 = 528.
    Drag(120, 700); // and back past the right end of the day
    EXPECT_EQ((QList<std::pair<int, int>>{{48, 48}, {528, 48}}), Geometry());
}

TEST_F(CScheduleViewTest, ResizingWaitsForADirectionAndKeepsOnePixel)
{
    m_scene.AddTimeItem(QTime(10, 0), QTime(12, 0), 1); // 240-288
    // Pointer and end move by the same 13: 288 becomes 301, so the width is 61.
    Drag(287, 300);                                     // right end outwards
    EXPECT_EQ((QList<std::pair<int, int>>{{240, 61}}), Geometry());
    // The right end stays at 301, so the left end can go no further than 300.
    Drag(240, 400); // left end past the right end: one pixel stays
    EXPECT_EQ((QList<std::pair<int, int>>{{300, 1}}), Geometry());

    // Width 3: a press inside both zones decides on the first move.
    m_scene.AddTimeItem(QTime(1, 0), QTime(1, 8), 1); // 24-27
    // The first move goes left, so the left end is taken and the right end stays at 27.
    Drag(25, 20);
    const auto geometry = Geometry();
    ASSERT_EQ(2, geometry.size());
    EXPECT_LT(geometry.first().first, 24);
    EXPECT_EQ(27, geometry.first().first + geometry.first().second);
}

TEST_F(CScheduleViewTest, SegmentCapStopsDrawing)
{
    m_scene.SetMaxSegmentCount(4);
    // The items end at 07:00, pixel 168, so the drag from 400 to 450 is over free space and only
    // the cap can stop it.
    for (int i = 0; i < 4; ++i)
        m_scene.AddTimeItem(QTime(i * 2, 0), QTime(i * 2 + 1, 0), 1);
    m_scene.SetMaxSegmentCount(9); // ignored
    EXPECT_EQ(4, m_scene.GetMaxSegmentCount());
    Drag(400, 450);
    EXPECT_EQ(4, m_scene.TimeItems().size());
}

TEST_F(CScheduleViewTest, LockedViewOnlySelectsAndReports)
{
    m_scene.AddTimeItem(QTime(10, 0), QTime(12, 0), 1);
    m_view.SetLocked(true);
    QSignalSpy changes(&m_scene, &ScheduleDayScene::TimeItemChange);
    // The press on the item reports its times once. The second drag starts on free space and
    // reports nothing, so one change is expected in all.
    Drag(264, 400);
    Drag(400, 500);
    EXPECT_EQ((QList<std::pair<int, int>>{{240, 48}}), Geometry());
    ASSERT_EQ(1, changes.count());
    EXPECT_EQ(QTime(10, 0), changes.at(0).at(0).toTime());
    EXPECT_EQ(QTime(12, 0), changes.at(0).at(1).toTime());
    EXPECT_FALSE(m_scene.IsModified());

    // No type cursor while locked; unlocked, entering shows the picture of the drawn type.
    QEvent enter(QEvent::Enter);
    // Cleared first, so that a set cursor can only come from the enter events sent below.
    m_view.viewport()->unsetCursor();
    QApplication::sendEvent(&m_view, &enter);
    EXPECT_FALSE(m_view.viewport()->testAttribute(Qt::WA_SetCursor));
    m_view.SetLocked(false);
    QApplication::sendEvent(&m_view, &enter);
    EXPECT_TRUE(m_view.viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(CScheduleViewTest, DeleteOnlyInTheSelectedDay)
{
    m_scene.AddTimeItem(QTime(10, 0), QTime(12, 0), 1);
    m_scene.TimeItems().first()->setSelected(true);
    m_scene.SetSelectedDay(false);
    m_scene.DeleteSelectItem();
    EXPECT_EQ(1, m_scene.TimeItems().size());
    EXPECT_FALSE(m_scene.IsModified());
    m_scene.SetSelectedDay(true);
    m_scene.DeleteSelectItem();
    EXPECT_TRUE(m_scene.TimeItems().isEmpty());
    m_scene.SetModified(false);
    // Nothing is left to delete, yet the call still marks the selected day as modified.
    m_scene.DeleteSelectItem();
    EXPECT_TRUE(m_scene.IsModified());
}

} // namespace
