// Days with a clock change: the bar of 10:00 to 11:00 lies under the "10:00" label, the hover at its
// left edge reads 10:00:00 and a click there reports 10:00 local time, on both sliders.
#include "TimelineTestSupport.h"

#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeSlider.h"
#include "support/LocalTimeTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Each parameter is a local day with a clock change. Check drives either slider through the same
// steps and tests axis, tick label and hover itself; the click is left to the caller, whose signal
// spy must exist before Check runs.
class TimelineDst : public ::testing::TestWithParam<QDate>
{
protected:
    // The rule string puts the change on the last Sunday of March and of October. Without the pin
    // the result would depend on the zone of the machine, which may have no change on these days.
    void SetUp() override { m_pin.Pin("CET-1CEST,M3.5.0,M10.5.0/3"); }
    void TearDown() override { m_pin.Restore(); }

    // At the finest level centred on 10:00 a column is 5 seconds; the bar's left edge is the plot centre.
    template <class Slider> void Check(Slider& slider, int iClickY, int iPlotLeft)
    {
        const QDate day = GetParam();
        const QDateTime ten(day, QTime(10, 0));
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
        slider.SetDate(day);
        // Despite its name this slot shortens the stretch of time shown; six steps reach the
        // finest level.
        for (int i = 0; i < 6; ++i)
        {
            slider.OnSlotZoomOut();
        }
        slider.SetCurrentDateTime(ten);
        // The ticks and the axis are read next, so the posted update has to run first.
        Flush(slider.View());
        const int iEdge = iPlotLeft + 360;
        // The axis counts elapsed seconds from local midnight, not clock time. On the 25-hour
        // October day 10:00 lies at 39600, on the 23-hour March day at 32400, where an ordinary
        // day gives 36000.
        const qint64 i64Position = ten.toSecsSinceEpoch() - day.startOfDay().toSecsSinceEpoch();
        EXPECT_EQ(slider.View()->TimeAxis().ValueToPixel(i64Position), iEdge);
        // Without this flag a missing tick would pass unnoticed, because the loop would then
        // compare nothing.
        bool bLabelled = false;
        for (const CAxisSeries::Tick& tick : slider.ScaleSeries()->Ticks())
        {
            if (tick.t == i64Position)
            {
                EXPECT_EQ(tick.strText, "10:00");
                EXPECT_EQ(tick.x, iEdge);
                bLabelled = true;
            }
        }
        EXPECT_TRUE(bLabelled);
        SendMove(&slider, QPoint(iEdge, iClickY));
        EXPECT_EQ(slider.HoverSeries()->Text(), "10:00:00");
        SendMouse(&slider, QEvent::MouseButtonPress, QPoint(iEdge, iClickY));
        SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(iEdge, iClickY));
    }

private:
    CTimeZonePin m_pin;
};

TEST_P(TimelineDst, MultiRowBarLabelHoverAndClickAgree)
{
    const QDate day = GetParam();
    CMultiTimeSlider slider;
    slider.resize(933, 126);
    slider.SetDate(day);
    slider.SetRowSegments({Segment(QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(11, 0)))}, 0);
    QSignalSpy clicks(&slider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    Check(slider, 40, 112);
    const QImage buffer = slider.View()->BackBuffer().toImage();
    // The plot starts at 112, so the bar's first column is 112 + 360 = 472, and 471 must still be
    // free of its colour.
    EXPECT_EQ(buffer.pixel(472, 40), QColor(113, 160, 250).rgb());
    EXPECT_NE(buffer.pixel(471, 40), QColor(113, 160, 250).rgb());
    ASSERT_EQ(clicks.size(), 1);
    const QDateTime clicked = QDateTime::fromSecsSinceEpoch(clicks.at(0).at(1).value<time_t>());
    EXPECT_EQ(clicked, QDateTime(day, QTime(10, 0)));
    EXPECT_EQ(clicked.toString("hh:mm:ss"), "10:00:00");
}

TEST_P(TimelineDst, SingleRowClickAgrees)
{
    const QDate day = GetParam();
    CTimeSlider slider;
    slider.resize(752, 60);
    slider.SetDate(day);
    slider.ShowMaxsize();
    slider.resize(844, 60);
    QSignalSpy clicks(&slider, qOverload<time_t>(&CTimeSlider::MouseClick));
    // With the plot starting at 24, the edge lies at column 384.
    Check(slider, 30, 24);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(clicks.at(0).at(0).value<time_t>()),
              QDateTime(day, QTime(10, 0)));
}

// One day of 25 hours and one of 23, so that an error in either direction shows. Both changes
// happen before 10:00.
INSTANTIATE_TEST_SUITE_P(ClockChangeDays, TimelineDst,
                         ::testing::Values(QDate(2024, 10, 27), QDate(2024, 3, 31)));

} // namespace
