// The multi-row time slider: rows, filters, clicks into bars, moves and its narrow-view guard.
#include "TimelineTestSupport.h"

#include "Public/TimeLine/CImageSeries.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// 933 pixels wide: the plot runs from column 112 over 720 columns, 120 seconds each at a whole day.
class TimelineMulti : public ::testing::Test
{
protected:
    // The window must be shown and exposed before events are sent to it. SetDate puts the whole of
    // Day in view, so the tests start at second 0 with a width of 86400 and 12:00 in the centre.
    void SetUp() override
    {
        slider.resize(933, 126);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
        slider.SetDate(Day);
        slider.SetRowCount(16);
        Flush(slider.View());
        // Sent events do not move the real pointer, so the attribute that underMouse() reads is
        // set by hand.
        slider.View()->setAttribute(Qt::WA_UnderMouse);
    }
    time_t At(int h, int m = 0) const { return Local(Day, h, m).toSecsSinceEpoch(); }
    void Click(const QPoint& pt)
    {
        SendMouse(&slider, QEvent::MouseButtonPress, pt);
        SendMouse(&slider, QEvent::MouseButtonRelease, pt);
    }

    CMultiTimeSlider slider;
};

TEST(TimelineMultiNew, ShowsTodayAtNoonOnAWholeDay)
{
    CMultiTimeSlider slider;
    EXPECT_EQ(slider.ZoomLevel(), 9);
    EXPECT_EQ(WindowFirst(slider.View()), 0);
    EXPECT_EQ(WindowWidth(slider.View()), 86400);
    EXPECT_EQ(slider.View()->CentreText(), QDate::currentDate().toString("yyyy-MM-dd") + " 12:00:00");
    // The first row is series 3 of the view, and row numbers run from 0 to 15, so asking for row
    // 16 gives null.
    EXPECT_EQ(slider.View()->FindSeries(3), slider.Row(0));
    EXPECT_EQ(slider.Row(16), nullptr);
}

TEST_F(TimelineMulti, ZoomStaysBetweenNineAndThirteen)
{
    // One width for each step from level 10 to 13. The last value repeats because a fifth step
    // stays at level 13. OnSlotZoomOut raises the level and narrows the shown time; OnSlotZoomIn
    // and a forward wheel go the other way.
    const double widths[] = {43200, 21600, 7200, 3600, 3600};
    slider.OnSlotZoomIn();
    EXPECT_EQ(slider.ZoomLevel(), 9);
    for (double dWidth : widths)
    {
        slider.OnSlotZoomOut();
        EXPECT_EQ(WindowWidth(slider.View()), dWidth);
    }
    EXPECT_EQ(slider.ZoomLevel(), 13);
    SendWheel(&slider, 120);
    EXPECT_EQ(WindowWidth(slider.View()), 7200);
}

TEST_F(TimelineMulti, SegmentsGoToTheirRowBand)
{
    // Both segments begin an hour before the day. The first ends at 01:00 and is cut to seconds 0
    // to 3600; the second also runs past the end of the day and leaves no bar, hence a count of
    // one.
    slider.SetRowSegments({Segment(Local(Day.addDays(-1), 23), Local(Day, 1), 2),
                           Segment(Local(Day.addDays(-1), 23), Local(Day.addDays(1), 1), 2)},
                          2);
    // Row 16 is one past the last row, so this call must do no harm.
    slider.SetRowSegments({Segment(Local(Day, 1), Local(Day, 2))}, 16);
    ASSERT_EQ(slider.Row(2)->RectCount(), 1);
    const CTimeRectSeries::TimeRect& rect = slider.Row(2)->Table().at(2).first();
    // Bars hold seconds from the start of the range in x and pixels in y. Rows are 24 pixels high
    // and the bar of row 0 spans 34 to 46, so row 2 adds 48.
    EXPECT_EQ(rect.start, QPoint(0, 34 + 48));
    EXPECT_EQ(rect.end, QPoint(3600, 46 + 48));
    EXPECT_EQ(rect.brush.color(), QColor(113, 160, 250));
    slider.RemoveRowType(2, 2);
    EXPECT_EQ(slider.Row(2)->RectCount(), 0);
}

TEST_F(TimelineMulti, HandOverStopsAtTheFirstRowPastTheLast)
{
    // QMap hands out its keys in rising order, so row 3 is stored before the bad key 16 ends the
    // hand-over. Ending there also skips the repaint, which is why the render count stays. Without
    // key 16 the same call renders once.
    const int iRenders = slider.View()->RenderCount();
    QMap<int, QList<CDateTimePair>> rows;
    rows[3] = {Segment(Local(Day, 1), Local(Day, 2))};
    rows[16] = {Segment(Local(Day, 1), Local(Day, 2))};
    slider.SetAllRowSegments(rows);
    Flush(slider.View());
    EXPECT_EQ(slider.Row(3)->RectCount(), 1);
    EXPECT_EQ(slider.View()->RenderCount(), iRenders);
    rows.remove(16);
    slider.SetAllRowSegments(rows);
    Flush(slider.View());
    EXPECT_EQ(slider.View()->RenderCount(), iRenders + 1);
}

TEST_F(TimelineMulti, ClickReportsTheRowAndTimeInItsBand)
{
    QSignalSpy clicks(&slider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    slider.SetRowSegments({Segment(Local(Day, 0), Local(Day, 1)), Segment(Local(Day, 3), Local(Day, 4))}, 0);
    slider.SetRowSegments({Segment(Local(Day, 20), Local(Day, 21))}, 1);
    // Two steps reach level 11, a width of 21600 seconds. Over 720 columns that is 30 seconds a
    // column, so column 360 of the plot is 03:00 and column 180 is 01:30.
    slider.OnSlotZoomOut();
    slider.OnSlotZoomOut();
    slider.SetCurrentDateTime(Local(Day, 3));
    Flush(slider.View());
    // 00:00 to 06:00 shown: row 1's bar is outside, row 0 answers on the band of its bars.
    Click(QPoint(112 + 360, 40));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_EQ(clicks.at(0).at(1).value<time_t>(), At(3));
    clicks.clear();
    // 01:30 lies in the gap between the two bars of row 0. The click still counts, as the row
    // answers along its whole band once it has a bar in view.
    Click(QPoint(112 + 180, 40));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(1).value<time_t>(), At(1, 30));
    clicks.clear();
    // Height 64 is in the band of row 1, whose only bar is at 20:00 and out of view; height 20 is
    // above the rows.
    Click(QPoint(112 + 360, 64));
    Click(QPoint(112 + 360, 20));
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(TimelineMulti, DragAndMoveStopAtTheScrollLimits)
{
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(150, 60));
    // 650 columns of 120 seconds would move the window back by 78000 seconds. It stops at -43200,
    // where the start of the day is in the centre.
    SendMove(&slider, QPoint(800, 60), Qt::LeftButton);
    EXPECT_EQ(WindowFirst(slider.View()), -43200);
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(800, 60));
    for (int i = 0; i < 20; ++i)
    {
        slider.MoveRight();
    }
    EXPECT_EQ(WindowFirst(slider.View()) + WindowWidth(slider.View()), 129600);
    // The move buttons hold the strip, so this time is ignored until OnSlotReleaseMove. The same
    // call then centres on midnight.
    slider.SetCurrentDateTime(Local(Day, 0));
    EXPECT_EQ(WindowFirst(slider.View()), 43200);
    slider.OnSlotReleaseMove();
    slider.SetCurrentDateTime(Local(Day, 0));
    EXPECT_EQ(WindowFirst(slider.View()), -43200);
}

TEST_F(TimelineMulti, HoverAtThePlotsLeftEdge)
{
    slider.OnSlotZoomOut();
    slider.SetCurrentDateTime(Local(Day, 5));
    // A width of 43200 centred on 05:00 begins at 18000 - 21600 = -3600, which is 23:00 of the day
    // before. The hover text must cope with that negative offset.
    EXPECT_EQ(WindowFirst(slider.View()), -3600);
    SendMove(&slider, QPoint(112, 60));
    EXPECT_EQ(slider.HoverSeries()->Text(), "23:00:00");
}

TEST_F(TimelineMulti, MenuIconOpensTheRowsFilterOnlyWhenItHasTypes)
{
    const QRect icon = slider.MenuIcons()->ImageRect(1);
    // A press on the icon of a row without types opens nothing, and it must not start a drag of
    // the strip either.
    SendMouse(&slider, QEvent::MouseButtonPress, icon.center());
    EXPECT_FALSE(slider.Popup(1)->isVisible());
    EXPECT_FALSE(slider.IsMoving());
    slider.AddFilterItem(1, QIcon(), "Continuous", 1);
    slider.AddFilterItem(1, QIcon(), "Tag", 101);
    // There is no row 40, so the item must be dropped quietly.
    slider.AddFilterItem(40, QIcon(), "Nowhere", 1);
    slider.SetRowSegments({Segment(Local(Day, 1), Local(Day, 2), 1)}, 1);
    SendMouse(&slider, QEvent::MouseButtonPress, icon.center());
    ASSERT_TRUE(slider.Popup(1)->isVisible());
    slider.Popup(1)->TypeBox(1)->setChecked(false);
    slider.Popup(1)->OnClickOkBtn();
    // OK on the popup of row 1 sets the filter of that row alone. A filter of -1 lets every type
    // through, as row 0 still shows.
    EXPECT_EQ(slider.Row(1)->TypeFilter(), QList<int>{101});
    EXPECT_EQ(slider.Row(0)->TypeFilter(), QList<int>{-1});

    slider.AddRowLabel("Gate");
    // Reset empties the rows, lifts their filters and returns to today and level 9, but the popup
    // keeps the types it last accepted. The filter of a row and the ticks of its popup can
    // therefore differ after a reset.
    slider.Reset();
    EXPECT_EQ(slider.Row(1)->RectCount(), 0);
    EXPECT_EQ(slider.Row(1)->TypeFilter(), QList<int>{-1});
    EXPECT_EQ(slider.ZoomLevel(), 9);
    EXPECT_EQ(slider.Popup(1)->AcceptedTypes(), QList<int>{101});
    EXPECT_EQ(slider.View()->CentreText(), QDate::currentDate().toString("yyyy-MM-dd") + " 12:00:00");
}

TEST_F(TimelineMulti, ScrolledRowsAnswerWhereTheyAreShown)
{
    QSignalSpy clicks(&slider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    slider.SetRowSegments({Segment(Local(Day, 0), Local(Day, 23))}, 4);
    // One row height, so everything moves up by one row. Hit tests must use the scrolled place:
    // height 112 belongs to row 3 before the scroll and to row 4 after it.
    slider.View()->RowScrollBar()->setValue(24);
    // Row 4 now lies where row 3 was.
    Click(QPoint(500, 28 + 24 * 3 + 12));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 4);
}

TEST(TimelineMultiNarrow, APlotNarrowerThanItsMarginsIgnoresTheMouse)
{
    CMultiTimeSlider slider;
    // At 933 pixels the plot leaves 112 columns on the left and 101 on the right, 213 in all. A
    // width of 200 therefore gives a plot of less than nothing, and turning a column into a time
    // would have no sensible result. Presses, hover and clicks must be ignored there, while the
    // view still renders.
    slider.resize(200, 126);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.SetRowSegments({Segment(Local(QDate::currentDate(), 1), Local(QDate::currentDate(), 2))}, 0);
    Flush(slider.View());
    QSignalSpy clicks(&slider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    slider.View()->setAttribute(Qt::WA_UnderMouse);
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(110, 40));
    EXPECT_FALSE(slider.IsMoving());
    SendMove(&slider, QPoint(112, 40));
    EXPECT_EQ(slider.HoverSeries()->Text(), " ");
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(112, 40));
    EXPECT_EQ(clicks.size(), 0);
    Flush(slider.View());
    EXPECT_FALSE(slider.View()->BackBuffer().isNull());
}

} // namespace
