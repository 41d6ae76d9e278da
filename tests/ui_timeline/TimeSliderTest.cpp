// The single-row time slider and its tag variant, driven with mouse events as the view passes them on.
#include "TimelineTestSupport.h"

#include "Public/CBaseDialog.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CTagSeries.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// An 800-pixel slider: its plot runs from column 24 over 768 columns, 112.5 seconds each at a whole day.
template <class Slider> class SliderFixture : public ::testing::Test
{
protected:
    // Runs before each test on a new slider. After SetDate the window starts at second 0 and is
    // 86400 wide, and most expected numbers below count from there.
    void SetUp() override
    {
        slider.resize(800, 60);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
        slider.SetDate(Day);
        Flush(slider.View());
        // The mouse is over the strip, as when the operator presses it.
        slider.View()->setAttribute(Qt::WA_UnderMouse);
    }
    time_t At(int h, int m = 0) const { return Local(Day, h, m).toSecsSinceEpoch(); }

    Slider slider;
};

using TimelineSlider = SliderFixture<CTimeSlider>;

TEST_F(TimelineSlider, ZoomLevelsAndWheel)
{
    // The steps run on one slider, so each expected level builds on the step before it, and
    // inserting a step shifts the rest.
    struct Step
    {
        std::function<void(CTimeSlider&)> act;
        int iLevel;
        double dWidth;
    };
    const auto zoomIn = [](CTimeSlider& s) { s.OnSlotZoomIn(); };
    const auto zoomOut = [](CTimeSlider& s) { s.OnSlotZoomOut(); };
    const auto wheelForward = [](CTimeSlider& s) { SendWheel(&s, 120); };
    const auto wheelBack = [](CTimeSlider& s) { SendWheel(&s, -120); };
    // Levels 7, 8 and 9 all show the whole day. Zooming in at 8 or 9 changes nothing, while
    // OnSlotZoomOut climbs one level at a time and narrows the window from level 10 on. Level 13,
    // one hour, is the top. A forward wheel lowers the level and a backward one raises it.
    const Step steps[] = {
        {zoomIn, 7, 86400},     {zoomOut, 8, 86400},      {zoomIn, 8, 86400},     {zoomOut, 9, 86400},
        {zoomIn, 9, 86400},     {zoomOut, 10, 43200},     {wheelBack, 11, 21600}, {wheelForward, 10, 43200},
        {wheelBack, 11, 21600}, {zoomOut, 12, 7200},      {zoomOut, 13, 3600},    {zoomOut, 13, 3600},
        {wheelBack, 13, 3600},  {wheelForward, 12, 7200},
    };
    int i = 0;
    for (const Step& step : steps)
    {
        step.act(slider);
        EXPECT_EQ(slider.ZoomLevel(), step.iLevel) << "step " << i;
        EXPECT_EQ(WindowWidth(slider.View()), step.dWidth) << "step " << i;
        ++i;
    }
}

TEST_F(TimelineSlider, LargeAndNormalDisplayKeepTheStoredLevel)
{
    slider.ShowMaxsize();
    EXPECT_EQ(slider.ZoomLevel(), 9);
    // From level 9 these steps reach level 12, two hours wide.
    for (int i = 0; i < 3; ++i)
    {
        slider.OnSlotZoomOut();
    }
    slider.ShowNormalSize();
    // The normal display shows the whole day whatever the stored level, with a scale interval of
    // half a day. Level 12 is still kept beneath it, so the wheel steps from there to 11 and a
    // width of 21600, and the large display finds level 11 again.
    EXPECT_EQ(WindowWidth(slider.View()), 86400);
    EXPECT_EQ(slider.ScaleSeries()->Interval(), 43200);
    SendWheel(&slider, 120);
    EXPECT_EQ(WindowWidth(slider.View()), 21600);
    slider.ShowMaxsize();
    EXPECT_EQ(slider.ZoomLevel(), 11);
    EXPECT_EQ(WindowWidth(slider.View()), 21600);
}

TEST_F(TimelineSlider, CurrentTimeIsClampedAndIgnoredWhileMoving)
{
    // A time before the range is taken as its start. With midnight in the centre of a day-wide
    // window, the window begins at -43200.
    slider.SetCurrentTime(At(0) - 60);
    EXPECT_EQ(WindowFirst(slider.View()), -43200);
    // 25 hours is past the end of the day, yet the window is still centred on the start and not on
    // the end.
    slider.SetCurrentTime(At(0) + 90000);
    EXPECT_EQ(WindowFirst(slider.View()), -43200);
    // Given as a date and time, a later day stops the window at the end of the range instead, with
    // 24:00 in the centre. The text still shows the date and time that were asked for.
    slider.SetCurrentDateTime(Local(Day.addDays(3), 8));
    EXPECT_EQ(WindowFirst(slider.View()), 43200);
    EXPECT_EQ(slider.View()->CentreText(), Local(Day.addDays(3), 8).toString("yyyy-MM-dd hh:mm:ss"));
    slider.SetCurrentTime(At(6));
    EXPECT_EQ(WindowFirst(slider.View()), 21600 - 43200);
    EXPECT_EQ(slider.View()->CentreText(), "2024-05-14 06:00:00");
    // A move button holds the strip until its delayed release.
    slider.MoveLeft();
    const double dFirst = WindowFirst(slider.View());
    slider.SetCurrentTime(At(12));
    EXPECT_EQ(WindowFirst(slider.View()), dFirst);
    slider.OnSlotReleaseMove();
    slider.SetCurrentTime(At(12));
    EXPECT_EQ(WindowFirst(slider.View()), 0);
    // The range already shown: the window stays.
    slider.SetDate(Day);
    EXPECT_EQ(WindowFirst(slider.View()), 0);
    // Days given the wrong way round are taken the right way round.
    slider.SetDateRange(Day.addDays(2), Day);
    EXPECT_EQ(slider.Window().RangeStart(), At(0));
    // The range ends at midnight after its last day, so three days are shown. Scrolling may go
    // half a day further, which lets the end of the range reach the centre.
    EXPECT_EQ(slider.Window().RangeEnd(), Local(Day.addDays(3), 0).toSecsSinceEpoch());
    EXPECT_EQ(slider.Window().ScrollMax(), 3 * 86400 + 43200);
}

TEST_F(TimelineSlider, SegmentsAreClippedToTheShownDays)
{
    Flush(slider.View());
    const int iRenders = slider.View()->RenderCount();
    // Handing an empty list to an empty row must not cost a render.
    slider.SetRecordSegments({});
    Flush(slider.View());
    EXPECT_EQ(slider.View()->RenderCount(), iRenders);
    // An end without a valid time makes the whole segment unusable, so it must leave no bar.
    CDateTimePair invalid(Local(Day, 5), QDateTime());
    CDateTimePair coloured = Segment(Local(Day, 2), Local(Day, 3), 4);
    coloured.SetRoleData(TIMELINE_ROLE_BRUSH, QBrush(Qt::green));
    slider.SetRecordSegments({Segment(Local(Day.addDays(-1), 23), Local(Day, 1), 1),
                              Segment(Local(Day.addDays(-1), 23), Local(Day.addDays(1), 1)), invalid,
                              coloured});
    const auto& table = slider.RecordSeries()->Table();
    // Of the four segments two remain: the one cut at midnight and the coloured one. The invalid
    // one and the one that runs past both ends of the day leave no bar.
    ASSERT_EQ(slider.RecordSeries()->RectCount(), 2);
    const CTimeRectSeries::TimeRect& night = table.at(1).first();
    // The hour before midnight is cut off, which leaves seconds 0 to 3600. The bar has no brush of
    // its own and so gets the default grey, while the type 4 bar keeps its green.
    EXPECT_EQ(night.start, QPoint(0, 29));
    EXPECT_EQ(night.end, QPoint(3600, 36));
    EXPECT_EQ(night.brush.color(), QColor(131, 131, 131));
    EXPECT_EQ(table.at(4).first().brush.color(), QColor(Qt::green));
    slider.Reset();
    EXPECT_EQ(slider.RecordSeries()->RectCount(), 0);
}

TEST_F(TimelineSlider, ClickCountsOnTheGrooveRowsOnly)
{
    QSignalSpy clicks(&slider, qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy pairs(&slider, qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    struct Case
    {
        int y;
        bool bClick;
    };
    // The rows just inside and just outside both edges: 27 to 35 count, 26 and 36 do not.
    for (const Case& c : {Case{26, false}, Case{27, true}, Case{35, true}, Case{36, false}})
    {
        clicks.clear();
        pairs.clear();
        SendMouse(&slider, QEvent::MouseButtonPress, QPoint(408, c.y));
        SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(408, c.y));
        ASSERT_EQ(clicks.size(), c.bClick ? 1 : 0) << c.y;
        if (c.bClick)
        {
            // Column 408 is 384 columns into the plot, and 384 * 112.5 = 43200 seconds, which is
            // 12:00.
            EXPECT_EQ(clicks.at(0).at(0).value<time_t>(), At(12));
            // The second value of the pair is one column later: 112.5 seconds, cut to 112.
            EXPECT_EQ(pairs.at(0).at(1).value<time_t>(), At(12) + 112);
        }
    }
}

TEST_F(TimelineSlider, DragStopsAtTheScrollLimitsAndReportsTheCentre)
{
    QSignalSpy clicks(&slider, qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy pairs(&slider, qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(100, 30));
    EXPECT_EQ(slider.View()->cursor().shape(), Qt::OpenHandCursor);
    // 600 columns of 112.5 seconds are 67500, more than the strip can move, so it stops at -43200.
    SendMove(&slider, QPoint(700, 30), Qt::LeftButton);
    EXPECT_EQ(WindowFirst(slider.View()), -43200);
    // Playback goes on sending times during a drag; they must not pull the strip from under the
    // mouse.
    slider.SetCurrentTime(At(12));
    EXPECT_EQ(WindowFirst(slider.View()), -43200);
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(700, 30));
    ASSERT_EQ(clicks.size(), 1);
    // A drag reports the time now in the centre and not the one under the mouse. The signal with
    // two times belongs to plain clicks and stays silent.
    EXPECT_EQ(clicks.at(0).at(0).value<time_t>(), At(0));
    EXPECT_EQ(pairs.size(), 0);
    EXPECT_FALSE(slider.IsMoving());

    // The move buttons stop at the scroll maximum.
    for (int i = 0; i < 3; ++i)
    {
        slider.MoveRight();
    }
    // The scroll maximum is 129600 and the window is 86400 wide, so its first second can be 43200
    // at most.
    EXPECT_EQ(WindowFirst(slider.View()), 43200);
    // The move buttons still hold the strip here, and without the release the next time would be
    // ignored and the drag would start at the limit.
    slider.OnSlotReleaseMove();
    slider.SetCurrentTime(At(12));
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(700, 30));
    SendMove(&slider, QPoint(44, 30), Qt::LeftButton);
    EXPECT_EQ(WindowFirst(slider.View()) + WindowWidth(slider.View()), 129600);
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(44, 30));
}

TEST_F(TimelineSlider, ReturningWithinTheLeaveDelayIsNotReported)
{
    QSignalSpy enters(&slider, &CTimeSlider::MouseEnter);
    QSignalSpy leaves(&slider, &CTimeSlider::MouseLeave);
    // sendEvent does not take ownership, so the same two events on the stack can be sent again and
    // again.
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(slider.View(), &enter);
    EXPECT_EQ(enters.size(), 1);
    QApplication::sendEvent(slider.View(), &leave);
    // Leaving only starts a delay. Coming back before it runs out cancels the leave and sends no
    // second enter, so a listener sees one unbroken stay.
    EXPECT_TRUE(slider.IsLeavePending());
    QApplication::sendEvent(slider.View(), &enter);
    EXPECT_FALSE(slider.IsLeavePending());
    EXPECT_EQ(enters.size(), 1);
    EXPECT_EQ(leaves.size(), 0);
    QApplication::sendEvent(slider.View(), &leave);
    // This time nobody returns. The wait ends as soon as the signal comes, and 3000 ms is the
    // longest it may take.
    EXPECT_TRUE(leaves.wait(3000));
    EXPECT_EQ(leaves.size(), 1);
}

TEST_F(TimelineSlider, HoverReadsTheTimeUnderTheMouse)
{
    // The window now runs from 12:00 of the day before to 12:00, so its first column, 24, reads
    // 12:00:00 and its middle, 408, reads midnight. Column 10 is left of the plot and gives a
    // blank.
    slider.SetCurrentDateTime(Local(Day, 0));
    SendMove(&slider, QPoint(24, 30));
    EXPECT_EQ(slider.HoverSeries()->Text(), "12:00:00");
    SendMove(&slider, QPoint(408, 30));
    EXPECT_EQ(slider.HoverSeries()->Text(), "00:00:00");
    SendMove(&slider, QPoint(10, 30));
    EXPECT_EQ(slider.HoverSeries()->Text(), " ");
}

TEST(TimelineSliderNarrow, APlotNarrowerThanItsMarginsIgnoresTheMouse)
{
    CTimeSlider slider;
    // The plot leaves 24 columns on the left and 8 on the right, so a width of 30 has no room for
    // it. Mouse handling must stop before it divides time over such a width.
    slider.resize(30, 60);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy clicks(&slider, qOverload<time_t>(&CTimeSlider::MouseClick));
    slider.View()->setAttribute(Qt::WA_UnderMouse);
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(25, 30));
    EXPECT_FALSE(slider.IsMoving());
    SendMove(&slider, QPoint(25, 30));
    EXPECT_EQ(slider.HoverSeries()->Text(), " ");
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(25, 30));
    EXPECT_EQ(clicks.size(), 0);
}

// The tag slider with two tags at 06:00 and one at 18:00.
class TimelineTagSlider : public SliderFixture<CTagTimeSlider>
{
protected:
    // The base set-up comes first, as it shows the slider and sets the day that the tags belong
    // to.
    void SetUp() override
    {
        SliderFixture<CTagTimeSlider>::SetUp();
        CDateTimePair first = Segment(Local(Day, 6), Local(Day, 6, 30));
        first.SetRoleData(TIMELINE_ROLE_TAG_NAME, "Gate A");
        // A copy with the same begin and end, so the two tags at 06:00 differ by name alone. The
        // delete test depends on their order in the list.
        CDateTimePair twin = first;
        twin.SetRoleData(TIMELINE_ROLE_TAG_NAME, "Gate twin");
        CDateTimePair evening = Segment(Local(Day, 18), Local(Day, 18, 5));
        evening.SetRoleData(TIMELINE_ROLE_TAG_NAME, "Yard");
        CDateTimePair broken(Local(Day, 9), QDateTime());
        slider.SetTags({first, twin, evening, broken});
        Flush(slider.View());
    }
    // The icon of the 06:00 tag.
    QPoint Icon() const { return QPoint(24 + 192 + 4, 12); }
    // Runs the tag menu at the icon and acts inside it once it is open.
    void WithMenu(const std::function<void()>& inMenu)
    {
        // The timer is set before the menu opens, because RightMouseResponse does not return while
        // the menu is up. The timer then fires inside the menu's own event loop. If no menu
        // appears, inMenu is not run and the expectations of the calling test fail.
        QTimer::singleShot(0,
                           [inMenu]
                           {
                               if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               {
                                   // The menu is hidden first so that it no longer holds the input
                                   // when inMenu opens a dialog.
                                   pMenu->hide();
                                   inMenu();
                               }
                           });
        slider.RightMouseResponse(Icon());
    }
    // Acts on the next modal dialog once it is up.
    static void OnDialog(const std::function<void(CBaseDialog*)>& act)
    {
        // Must be called before the action that opens the dialog, since that action blocks until
        // the dialog closes. The copy of act lives in the timer, but what act refers to must
        // outlive the dialog.
        QTimer::singleShot(0,
                           [act]
                           {
                               QWidget* pModal = QApplication::activeModalWidget();
                               // A failed ASSERT leaves just this lambda, and the test goes on
                               // after it.
                               ASSERT_NE(pModal, nullptr);
                               act(qobject_cast<CBaseDialog*>(pModal));
                           });
    }
};

TEST_F(TimelineTagSlider, TagsAreDrawnAndClickedAtTheirTime)
{
    // The tag without a valid end is not taken in, so three of the four remain.
    EXPECT_EQ(slider.TagSeries()->TagCount(), 3);
    QSignalSpy clicks(&slider, qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy pairs(&slider, qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    SendMouse(&slider, QEvent::MouseButtonPress, Icon());
    // A press on a tag must not start a drag, or the release would report the centre time.
    EXPECT_FALSE(slider.IsMoving());
    SendMouse(&slider, QEvent::MouseButtonRelease, Icon());
    ASSERT_EQ(clicks.size(), 1);
    // The icon is hit at column 196 of the plot, which would read 06:07:30. The tag's own begin is
    // reported, and the signal with two times stays silent.
    EXPECT_EQ(clicks.at(0).at(0).value<time_t>(), At(6));
    EXPECT_EQ(pairs.size(), 0);
}

TEST_F(TimelineTagSlider, DragEndingOnATagEndsTheDrag)
{
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(500, 30));
    SendMove(&slider, QPoint(450, 30), Qt::LeftButton);
    // The release lands on a tag, where a plain click would be taken as a click on the tag. The
    // drag must still end there, or the strip would go on ignoring new times.
    SendMouse(&slider, QEvent::MouseButtonRelease, Icon());
    EXPECT_FALSE(slider.IsMoving());
    slider.SetCurrentTime(At(12));
    // The drag had moved the window on by 50 columns, 5625 seconds, so a start of 0 shows that the
    // new time was taken.
    EXPECT_EQ(WindowFirst(slider.View()), 0);
}

TEST_F(TimelineTagSlider, RightClickBesideTheTagsOpensNoMenu)
{
    slider.RightMouseResponse(QPoint(600, 45));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // -1 means that no tag is selected.
    EXPECT_EQ(slider.SelectedTag(), -1);
}

TEST_F(TimelineTagSlider, RenameReportsOnlyAChangedName)
{
    struct Case
    {
        QString strTyped;
        bool bReported;
    };
    // The second case still finds "Gate A" unchanged after the first reported "Gate B": the slider
    // sends the new name out but does not rename its own tag.
    for (const Case& c : {Case{"Gate B", true}, Case{"  Gate A  ", false}, Case{"   ", false}})
    {
        QSignalSpy begins(&slider, &CTagTimeSlider::SignalBeginEditTag);
        QSignalSpy ends(&slider, &CTagTimeSlider::SignalEndEditTag);
        QSignalSpy labels(&slider, &CTagTimeSlider::SignalSetTagLable);
        QString strShownTime;
        WithMenu(
            [&]
            {
                // Prepared before trigger(), which blocks until the dialog is closed. Capturing by
                // reference is fine because WithMenu returns after everything inside it has run.
                OnDialog(
                    [&](CBaseDialog* pDialog)
                    {
                        auto* pEdit = static_cast<CLineEditDialog*>(pDialog);
                        strShownTime = pEdit->TagTimeEdit()->text();
                        pEdit->TagNameEdit()->setText(c.strTyped);
                        pEdit->OkButton()->click();
                        // A blank name keeps the dialog open.
                        if (pEdit->isVisible())
                        {
                            pEdit->reject();
                        }
                    });
                slider.EditAction()->trigger();
            });
        EXPECT_EQ(strShownTime, "2024-05-14 06:00:00") << c.strTyped.toStdString();
        // Begin and end are sent once each, also when the name is unchanged or the dialog is left
        // without one.
        EXPECT_EQ(begins.size(), 1);
        EXPECT_EQ(ends.size(), 1);
        ASSERT_EQ(labels.size(), c.bReported ? 1 : 0) << c.strTyped.toStdString();
        if (c.bReported)
        {
            EXPECT_EQ(labels.at(0).at(0).toString(), "Gate B");
            EXPECT_EQ(labels.at(0).at(1).value<time_t>(), At(6));
        }
        // The selection must be dropped after each run, whichever way the dialog closed.
        EXPECT_EQ(slider.SelectedTag(), -1);
    }
}

TEST_F(TimelineTagSlider, DeleteAsksFirstAndRemovesTheFirstTagOnly)
{
    QSignalSpy deletes(&slider, &CTagTimeSlider::SignalDelTag);
    // First a refusal, then a consent on the same tags. The single signal counted below shows that
    // Cancel deletes nothing.
    for (bool bConfirm : {false, true})
    {
        WithMenu(
            [&]
            {
                OnDialog([bConfirm](CBaseDialog* pBox)
                         { (bConfirm ? pBox->OkButton() : pBox->CancelButton())->click(); });
                slider.DeleteAction()->trigger();
            });
    }
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).at(0).value<time_t>(), At(6));
    EXPECT_EQ(slider.TagSeries()->TagCount(), 2);
    // TagName is asked by seconds from the start of the day, 21600 for 06:00. With "Gate A" gone,
    // the twin is now the first tag at that time.
    EXPECT_EQ(slider.TagSeries()->TagName(21600), "Gate twin");
}

} // namespace
