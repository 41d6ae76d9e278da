// The chart panel, its axes and series, on a panel painted into an image.
#include "Public/TimeLine/CAxisPanel.h"
#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CTagSeries.h"
#include "Public/TimeLine/CTimeRectSeries.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

// A panel on an image: the plot starts at column 24 and is 480 wide, as a view with those margins.
struct PanelOnImage
{
    CAxisPanel panel;
    // 24 columns of margin on each side of the 480-wide plot: 24 + 480 + 24 = 528.
    QImage image{528, 60, QImage::Format_ARGB32_Premultiplied};

    PanelOnImage()
    {
        panel.SetPlotRect(QRect(24, 0, 480, 60));
        // One day over 480 columns makes 180 seconds a column, the scale behind the column numbers
        // in the tests below. The axis takes it over when the panel is drawn.
        panel.TimeAxis().SetRange(0, 86400);
    }
    void Draw()
    {
        // White is the background that Painted compares with, so each draw starts without traces
        // of the last.
        image.fill(Qt::white);
        QPainter painter(&image);
        panel.Draw(&painter);
    }
    // The columns painted in row y.
    QPair<int, int> Painted(int y) const
    {
        // Stays at -1, -1 for a blank row. Otherwise the result is only the outer extent: gaps
        // between the first and last painted column do not show.
        int iFirst = -1;
        int iLast = -1;
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
            {
                iFirst = iFirst < 0 ? x : iFirst;
                iLast = x;
            }
        }
        return {iFirst, iLast};
    }
};

TEST(TimelineChart, AxisMapsValuesToColumnsAndBack)
{
    CAxisPanel panel;
    panel.SetPlotRect(QRect(24, 0, 480, 126));
    panel.TimeAxis().SetRange(0, 86400);
    // Nothing is drawn in this test, so the axes must be told by hand to take over the plot
    // rectangle and range.
    panel.TimeAxis().UpdateFromPanel();
    panel.VerticalAxis().UpdateFromPanel();
    struct Case
    {
        double v;
        int pixel;
    };
    // The column is 24 + value / 180: 43200 gives 24 + 240 = 264. The range's end gives 504, one
    // past the last plot column 503, and values outside are not clamped: -43200 gives 24 - 240 =
    // -216.
    for (const Case& c : {Case{0, 24}, Case{43200, 264}, Case{86400, 504}, Case{-43200, -216}})
    {
        EXPECT_EQ(panel.TimeAxis().ValueToPixel(c.v), c.pixel) << c.v;
    }
    // The way back: (264 - 24) * 180 = 43200.
    EXPECT_DOUBLE_EQ(panel.TimeAxis().PixelToValue(264), 43200);
    // The vertical axis keeps its defaults: 0 to 100, reversed.
    EXPECT_EQ(panel.VerticalAxis().ValueToPixel(100), 0);
    // Reversed means that the largest value sits at the top row and 0 at the plot's full height.
    EXPECT_EQ(panel.VerticalAxis().ValueToPixel(0), 126);
    // A range change waits for the next update.
    panel.TimeAxis().SetRange(0, 43200);
    // With the new range 43200 would fall on 504; 264 proves that the old mapping is still in use.
    EXPECT_EQ(panel.TimeAxis().ValueToPixel(43200), 264);
}

TEST(TimelineChart, AxisWithoutSpanOrLengthStaysFinite)
{
    CAxisPanel panel;
    // Neither a width nor, with 500 to 500, a span: both directions would divide by zero. Values
    // then map to the plot's left edge.
    panel.SetPlotRect(QRect(24, 0, 0, 126));
    panel.TimeAxis().SetRange(500, 500);
    panel.TimeAxis().UpdateFromPanel();
    EXPECT_EQ(panel.TimeAxis().ValueToPixel(9999), 24);
    // No pixels to divide by: the range's start.
    EXPECT_DOUBLE_EQ(panel.TimeAxis().PixelToValue(100), 500);
}

TEST(TimelineChart, EmptyPanelAndSeriesList)
{
    PanelOnImage p;
    p.Draw();
    EXPECT_EQ(p.Painted(30).first, -1);
    EXPECT_EQ(p.panel.FindSeries(3), nullptr);
    // Seeded with one entry, so a size of 1 shows both that nothing was found and that the list
    // was not emptied.
    QList<CChartSeries*> found{nullptr};
    p.panel.FindAllSeries(3, found);
    EXPECT_EQ(found.size(), 1);
    auto* pFirst = new CTimeRectSeries;
    auto* pSecond = new CTimeRectSeries;
    p.panel.AddSeries(pFirst);
    // Inserted at 0, it moves the first series to index 1; a search that both match returns the
    // one at the lower index.
    p.panel.InsertSeries(0, pSecond);
    EXPECT_EQ(p.panel.SeriesAt(0), pSecond);
    EXPECT_EQ(p.panel.SeriesAt(2), nullptr);
    EXPECT_EQ(p.panel.SeriesAt(-1), nullptr);
    EXPECT_EQ(p.panel.FindSeries(3), pSecond);
    // Index 5 does not exist and removes nothing, so only the next call brings the count from 2 to
    // 1.
    p.panel.RemoveSeries(5);
    p.panel.RemoveSeries(0);
    EXPECT_EQ(p.panel.SeriesCount(), 1);
    EXPECT_EQ(p.panel.SeriesAt(0), pFirst);
}

TEST(TimelineChart, EmptySeriesExtremesGiveZero)
{
    CTimeRectSeries series;
    EXPECT_EQ(series.MaxX(), 0.0);
    EXPECT_EQ(series.MinY(), 0.0);
    // A value added without an x takes its index as x: the two get 0 and 1, hence MaxX 1.
    series.AddValue(7);
    series.AddValue(-2);
    EXPECT_EQ(series.MaxX(), 1.0);
    EXPECT_EQ(series.MinY(), -2.0);
    // Setting a point at an index that does not exist neither grows the series nor fails.
    series.SetPoint(9, 1, 1);
    EXPECT_EQ(series.Count(), 2);
}

TEST(TimelineChart, TimeRectanglesFollowTheVisibilityRule)
{
    // Start and end in seconds, then the first and last painted columns; -1 means nothing is
    // painted.
    struct Case
    {
        int s;
        int e;
        int first;
        int last;
    };
    // Across the whole plot; one pixel wide; half the day; outside: nothing.
    for (const Case& c : {Case{-3600, 90000, 24, 503}, Case{100, 100, 25, 25}, Case{43200, 90000, 264, 503},
                          Case{-7200, -3600, -1, -1}})
    {
        PanelOnImage p;
        auto* pRects = new CTimeRectSeries;
        p.panel.AddSeries(pRects);
        // x is a time and y a row. The first case would reach from column 4 to 524 and is clipped
        // to 24 to 503; 100 seconds are about half a column, and the empty span still gets one
        // column, 25.
        pRects->AddRect(QPoint(c.s, 10), QPoint(c.e, 20), QBrush(Qt::blue), 1);
        p.Draw();
        EXPECT_EQ(p.Painted(15), qMakePair(c.first, c.last)) << c.s << "-" << c.e;
        // Column 0 lies left of the plot, yet a hit is expected whenever something was drawn: the
        // answer depends on the row, not on x.
        EXPECT_EQ(pRects->HitTest(QPoint(0, 15)), c.first >= 0);
    }
}

TEST(TimelineChart, TypeFilterHidesOtherTypesUntilCleared)
{
    PanelOnImage p;
    auto* pRects = new CTimeRectSeries;
    p.panel.AddSeries(pRects);
    pRects->AddRect(QPoint(0, 10), QPoint(3600, 20), QBrush(Qt::blue), 1);
    pRects->AddRect(QPoint(43200, 10), QPoint(46800, 20), QBrush(Qt::red), 100);
    pRects->SetTypeFilter({100});
    p.Draw();
    // Only the second rectangle remains: 43200 / 180 + 24 = 264, and its end at 284 is exclusive,
    // so 283 is the last column.
    EXPECT_EQ(p.Painted(15), qMakePair(264, 283));
    pRects->Clear();
    // Clearing drops the filter along with the rectangles; -1 stands for no filtering.
    EXPECT_EQ(pRects->TypeFilter(), QList<int>{-1});
    EXPECT_EQ(pRects->RectCount(), 0);
    p.Draw();
    EXPECT_FALSE(pRects->HitTest(QPoint(0, 15)));
}

TEST(TimelineChart, ScaleTicksAndLabels)
{
    struct Case
    {
        double dMin;
        double dMax;
        int iInterval;
        QStringList labels;
    };
    // A day in half-day steps is labelled in bare hours, finer steps as hours and minutes.
    // Negative seconds count back from midnight, so -43200 reads 12:00. Both ends get a label:
    // 86400 / 21600 + 1 = 5.
    const Case cases[] = {
        {0, 86400, 43200, {"0", "12", "24"}},
        {-43200, 43200, 21600, {"12:00", "18:00", "00:00", "06:00", "12:00"}},
        {-43200, 0, 7200, {"12:00", "14:00", "16:00", "18:00", "20:00", "22:00", "00:00"}},
        {0, 86400, -1, {}},
        // An interval that would never advance draws no scale.
        {0, 86400, 0, {}},
    };
    for (const Case& c : cases)
    {
        PanelOnImage p;
        auto* pScale = new CAxisSeries;
        p.panel.AddSeries(pScale);
        p.panel.TimeAxis().SetRange(c.dMin, c.dMax);
        pScale->SetInterval(c.iInterval);
        p.Draw();
        QStringList labels;
        for (const CAxisSeries::Tick& tick : pScale->Ticks())
        {
            labels << tick.strText;
        }
        EXPECT_EQ(labels, c.labels) << c.dMin << " " << c.iInterval;
    }
    // The last label of a day at two-hour steps, and the end ticks kept inside the plot.
    PanelOnImage p;
    auto* pScale = new CAxisSeries;
    p.panel.AddSeries(pScale);
    // The range is still the whole day set by PanelOnImage, so the last tick is at 86400 and reads
    // 00:00, not 24:00.
    pScale->SetInterval(7200);
    p.Draw();
    const QVector<CAxisSeries::Tick> ticks = pScale->Ticks();
    EXPECT_EQ(ticks.last().strText, "00:00");
    // 0 and 86400 map to columns 24 and 504; the end ticks are moved inward to 25 and 503.
    EXPECT_EQ(ticks.first().x, 25);
    EXPECT_EQ(ticks.last().x, 503);
}

TEST(TimelineChart, TagsCloserThanAnIconShareTheFirstIcon)
{
    PanelOnImage p;
    QPixmap icon(16, 16);
    icon.fill(Qt::black);
    auto* pTags = new CTagSeries(icon);
    p.panel.AddSeries(pTags);
    // 180 seconds a pixel: 1800 seconds are 10 pixels.
    pTags->AddTag(QPoint(36000, 30), QPoint(37000, 37), "first");
    // The tags start at columns 224 and 234, closer than the 16-pixel icon is wide, so only the
    // first gets one.
    pTags->AddTag(QPoint(37800, 30), QPoint(39000, 37), "second");
    p.Draw();
    // Row 33 crosses the tags' own bars, not the icon: from 224 to the second tag's end at 24 +
    // 39000 / 180, about 240.
    EXPECT_EQ(p.Painted(33), qMakePair(224, 240));
    EXPECT_EQ(pTags->IconRects().size(), 1);
    int iTime = 0;
    ASSERT_TRUE(pTags->HitTest(QPoint(236, 12), iTime));
    // A hit on the shared icon answers with the first tag's time; the second tag still exists and
    // is found by its start time.
    EXPECT_EQ(iTime, 36000);
    EXPECT_EQ(pTags->TagName(37800), "second");
    pTags->RemoveTag(36000);
    EXPECT_EQ(pTags->TagCount(), 1);
    // Icons are laid out while drawing, so the second tag gets its own only after this redraw.
    p.Draw();
    ASSERT_TRUE(pTags->HitTest(QPoint(236, 12), iTime));
    EXPECT_EQ(iTime, 37800);
}

TEST(TimelineChart, ClearedHoverTextIsABlankStillInRange)
{
    PanelOnImage p;
    auto* pHover = new CMouseTextSeries;
    p.panel.AddSeries(pHover);
    pHover->SetText(600, "00:10:00");
    pHover->Clear();
    // The text becomes one space rather than empty, and the position stays at 600 seconds.
    EXPECT_EQ(pHover->Text(), " ");
    EXPECT_EQ(pHover->Position(), 600);
}

} // namespace
