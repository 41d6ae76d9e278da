// The chart views: renders on demand, margins and buttons, the row scroll bar.
#include "TimelineTestSupport.h"

#include "Public/CDelayButton.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CUpdateEvent.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

TEST(TimelineView, RendersOnlyWithASizeAndOncePerBurst)
{
    CChartView view;
    // Without an area there is nothing to render into, so the posted update must leave the counter
    // at 0.
    view.resize(0, 0);
    view.PostUpdate();
    Flush(&view);
    EXPECT_EQ(view.RenderCount(), 0);
    view.resize(600, 60);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Showing a window may render more than once, so the later checks count from here instead of
    // expecting a fixed number.
    const int iAfterShow = view.RenderCount();
    EXPECT_GE(iAfterShow, 1);
    view.PostUpdate();
    view.PostUpdate(2000);
    view.PostUpdate();
    Flush(&view);
    // Three requests, whatever their argument, end in a single render.
    EXPECT_EQ(view.RenderCount(), iAfterShow + 1);
    // An update posted by someone else renders as well.
    QCoreApplication::postEvent(&view, new Vexmira::CUpdateEvent(100));
    Flush(&view);
    EXPECT_EQ(view.RenderCount(), iAfterShow + 2);
    // The buffer is measured in device-independent pixels, so the comparison also holds on a
    // scaled screen.
    EXPECT_EQ(view.BackBuffer().deviceIndependentSize().toSize(), view.size());
}

TEST(TimelineView, AHiddenViewRendersWhenShown)
{
    // The pages made at start are hidden: their charts hold no buffer and draw nothing until shown,
    // then draw what was asked for meanwhile, once.
    CChartView view;
    view.resize(600, 60);
    view.PostUpdate();
    // A direct call is refused as well while the view is hidden, not just the posted update.
    view.Render();
    Flush(&view);
    EXPECT_EQ(view.RenderCount(), 0);
    EXPECT_TRUE(view.BackBuffer().isNull());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_GE(view.RenderCount(), 1);
    EXPECT_EQ(view.BackBuffer().deviceIndependentSize().toSize(), view.size());
    view.hide();
    const int iShown = view.RenderCount();
    view.PostUpdate();
    Flush(&view);
    EXPECT_EQ(view.RenderCount(), iShown);
}

TEST(TimelineView, ButtonsWidenTheRightMargin)
{
    CChartView view;
    view.resize(600, 60);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // 24 columns on the left and 8 on the right: 600 - 24 - 8 = 568.
    EXPECT_EQ(view.CurrentPlotRect(), QRect(24, 0, 568, 60));
    EXPECT_FALSE(view.ZoomInButton()->isVisible());
    const int iCentre = view.CurrentPlotRect().center().x();
    view.ShowButtons();
    // QRect::right() is the last column inside, so one is added to get the edge. The right margin
    // grows from 8 to 100, and the centre moves by half of the 92 added: 46.
    EXPECT_EQ(view.CurrentPlotRect().right() + 1, 500);
    EXPECT_EQ(iCentre - view.CurrentPlotRect().center().x(), 46);
    EXPECT_TRUE(view.ZoomInButton()->isVisible());
    // The buttons are placed from the right edge, at 502, 524 and 559, all inside the margin that
    // starts at 500.
    EXPECT_EQ(view.MoveRightButton()->x(), 600 - 98);
    EXPECT_EQ(view.ZoomOutButton()->x(), 600 - 76);
    EXPECT_EQ(view.ZoomInButton()->x(), 600 - 41);
    view.HideButtons();
    EXPECT_EQ(view.CurrentPlotRect().width(), 568);
}

TEST(TimelineView, RowScrollBarShowsFromTheFifthRow)
{
    CMultiChartView view;
    view.resize(900, 126);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.SetRowCount(4);
    EXPECT_FALSE(view.RowScrollBar()->isVisible());
    view.SetRowCount(5);
    EXPECT_TRUE(view.RowScrollBar()->isVisible());
    // The axis shows 124 units at a time and five rows need 148, which leaves 148 - 124 = 24 to
    // scroll.
    EXPECT_EQ(view.RowScrollBar()->maximum(), 24);
    const int iRenders = view.RenderCount();
    view.RowScrollBar()->setValue(24);
    // No Flush in between: scrolling renders at once, and exactly once.
    EXPECT_EQ(view.RenderCount(), iRenders + 1);
    double dMin = 0;
    double dMax = 0;
    view.VerticalAxis().GetRange(dMin, dMax);
    // The scroll value becomes the start of the vertical range, and the span stays at 124.
    EXPECT_EQ(dMin, 24);
    EXPECT_EQ(dMax, 148);
}

TEST(TimelineView, MultiMoveButtonAlsoReportsItsRelease)
{
    CMultiChartView view;
    view.resize(900, 126);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy moves(&view, &CMultiChartView::SignalMoveLeft);
    QSignalSpy releases(&view, &CMultiChartView::SignalDelayRelease);
    QTest::mouseClick(view.MoveLeftButton(), Qt::LeftButton);
    // A click is one press and one release, so each signal must come exactly once.
    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(releases.size(), 1);
}

TEST(TimelineView, PlotNarrowerThanItsMarginsDrawsTheChromeOnly)
{
    CMultiChartView view;
    view.resize(200, 126);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // At a width of 200 the margins leave no plot; the render below must still happen.
    EXPECT_LE(view.CurrentPlotRect().width(), 0);
    const int iRenders = view.RenderCount();
    view.Render();
    EXPECT_EQ(view.RenderCount(), iRenders + 1);
    // The background colour inside the buffer shows that the view was painted although it has no
    // plot.
    EXPECT_EQ(view.BackBuffer().toImage().pixel(150, 60), qRgb(31, 29, 30));
}

} // namespace
