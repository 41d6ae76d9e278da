// The calendar widget (paging, limits, range mode, marks, leave detection), the date tile and the
// date pop-up.
#include "CalendarTestSupport.h"
#include "Public/Calendar/CCalendarLabel.h"
#include "Public/Calendar/CCalendarTextNavigator.h"
#include "Public/Calendar/CCalendarTimePopup.h"
#include "support/UiTestSupport.h"

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>

namespace
{

// Paging carries the year along: a step on from December 2024 shows January 2025, and a step back
// returns. The page signal holds the year first, then the month.
TEST(CalendarWidget, PagingAcrossYearsAndMonthEnds)
{
    CCalendarWidget calendar;
    QSignalSpy pages(&calendar, &CCalendarWidget::CurrentPageChanged);
    calendar.SetSelectedDate(QDate(2024, 12, 10));
    calendar.ShowNextMonth();
    EXPECT_EQ(2025, calendar.GetShownYear());
    EXPECT_EQ(1, calendar.GetShownMonth());
    calendar.ShowPreviousMonth();
    EXPECT_EQ(2024, calendar.GetShownYear());
    EXPECT_EQ(12, calendar.GetShownMonth());
    // Guards last(), which must not be called on an empty list. The number of signals is left
    // open.
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ((QList<QVariant>{2024, 12}), pages.last());

    calendar.SetSelectedDate(QDate(2024, 1, 31));
    calendar.SetCurrentPage(2024, 2);
    // February 2024 has no 31st, so the cursor falls back to the month's last day, the 29th.
    EXPECT_EQ(QDate(2024, 2, 29), calendar.GetCursorDate());
    EXPECT_EQ(QLocale().standaloneMonthName(2, QLocale::LongFormat), calendar.MonthLabel()->text());
    EXPECT_EQ("2024", calendar.YearLabel()->text());
}

TEST(CalendarWidget, YearStepClampsToTheMinimumAndDisablesTheButtons)
{
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2024, 5, 20));
    calendar.SetMinimumDate(QDate(2024, 3, 10));
    // Enabled although a full year back is out of range, because earlier months down to the
    // minimum can still be reached.
    EXPECT_TRUE(calendar.PrevYearButton()->isEnabled());
    calendar.PrevYearButton()->click();
    EXPECT_EQ(3, calendar.GetShownMonth());
    // A year before 20 May 2024 is 20 May 2023, earlier than the minimum, so the step stops at the
    // minimum itself. From its month nothing earlier is left, hence the two disabled buttons.
    EXPECT_EQ(QDate(2024, 3, 10), calendar.GetCursorDate());
    EXPECT_FALSE(calendar.PrevYearButton()->isEnabled());
    EXPECT_FALSE(calendar.PrevMonthButton()->isEnabled());
    EXPECT_TRUE(calendar.NextMonthButton()->isEnabled());
    // A maximum of yesterday: the calendar cannot page past yesterday's month.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    // The limits follow the current date, so the buttons are tested at a real month boundary
    // whenever yesterday ended a month.
    calendar.SetDateRange(yesterday.addYears(-1), yesterday);
    calendar.SetCurrentPage(yesterday.year(), yesterday.month());
    EXPECT_FALSE(calendar.NextMonthButton()->isEnabled());
    EXPECT_FALSE(calendar.NextYearButton()->isEnabled());
}

TEST(CalendarWidget, RangeModeSelectsTheSpanOnThePage)
{
    CCalendarWidget calendar;
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy selection(&calendar, &CCalendarWidget::SelectionChanged);
    calendar.SetSelectDateRange(QDate(2024, 2, 28), QDate(2024, 3, 3));
    // The span starts in February, but the March 2024 page shows the last days of February too, so
    // all five dates have a cell to be selected in.
    calendar.SetCurrentPage(2024, 3);
    QList<QDate> dates;
    for (const QModelIndex& index : calendar.View()->selectionModel()->selectedIndexes())
        dates << calendar.Model()->GetCellDate(index.row(), index.column());
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ((QList<QDate>{QDate(2024, 2, 28), QDate(2024, 2, 29), QDate(2024, 3, 1), QDate(2024, 3, 2),
                            QDate(2024, 3, 3)}),
              dates);
    calendar.SetSelectDateRange(QDate(2024, 2, 28), QDate(2024, 3, 3));
    // The spy has been listening since before the first call, so neither setting the range nor
    // setting it again from code sends SelectionChanged.
    EXPECT_EQ(0, selection.count());
    QDate begin;
    QDate end;
    calendar.GetSelectDateRange(begin, end);
    EXPECT_EQ(QDate(2024, 3, 3), end);
}

TEST(CalendarWidget, MarksStackPerKindAndPaintATriangle)
{
    CCalendarWidget calendar;
    const QDate day(2024, 6, 12);
    calendar.AddDateMark(day, 0);
    calendar.AddDateMark(day, 0);
    calendar.AddDateMark(day, 5);
    // Kind 0 was added twice, and one removal leaves it in place: marks of a kind are counted, not
    // just switched on.
    calendar.RemoveDateMark(day);
    EXPECT_TRUE(calendar.HasDateMark(day));
    // With kinds 0 and 5 both on the day, 0 is the one reported; 5 appears once 0 has been
    // cleared.
    EXPECT_EQ(0, calendar.GetDateMarkType(day));
    // Kinds past 3 are drawn like the named ones, not invisibly.
    EXPECT_EQ(calendar.GetDateMarkColor(0), calendar.GetDateMarkColor(5));
    calendar.ClearDateMarks(0);
    EXPECT_EQ(5, calendar.GetDateMarkType(day));
    // -1 means that the day has no mark, since 0 is a valid kind.
    EXPECT_EQ(-1, calendar.GetDateMarkType(day.addDays(1)));
    {
        CWarningCollector warnings;
        calendar.AddDateMark(QDate(), 0);
        // An invalid date is turned down with exactly one warning and no crash.
        EXPECT_EQ((QStringList{"CCalendarWidget::updateCell: Invalid date"}), warnings.Take());
    }

    // A 25 x 24 cell: legs of 8 pixels in the bottom-right corner.
    calendar.SetSelectedDate(day);
    // Painting into an image gives exact pixels without a window on screen.
    QImage image(25, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        calendar.PaintCell(&painter, QRect(0, 0, 25, 24), day);
    }
    const QColor mark(250, 90, 55);
    EXPECT_EQ(mark, image.pixelColor(23, 22));
    EXPECT_EQ(mark, image.pixelColor(22, 21));
    // The slanted edge runs where x + y is constant, so the sums tell the sides apart: 23 + 16 =
    // 39 is still inside the triangle, while 23 + 14 = 37 and 18 + 18 = 36 below are outside.
    EXPECT_EQ(mark, image.pixelColor(23, 16));
    EXPECT_NE(mark, image.pixelColor(23, 14));
    EXPECT_NE(mark, image.pixelColor(18, 18));
}

TEST(CalendarWidget, NoSelectionSwitchesTypedDatesOff)
{
    CCalendarWidget calendar;
    EXPECT_NE(nullptr, calendar.Navigator()->GetWidget());
    calendar.SetSelectionMode(CCalendarWidget::NoSelection);
    // The navigator is detached from the calendar, but the date edit setting stays on; that is how
    // returning to single selection can attach it again without another call.
    EXPECT_EQ(nullptr, calendar.Navigator()->GetWidget());
    EXPECT_TRUE(calendar.IsDateEditEnabled());
    calendar.SetSelectionMode(CCalendarWidget::SingleSelection);
    EXPECT_EQ(&calendar, calendar.Navigator()->GetWidget());
    EXPECT_EQ(QSize(183, 200), calendar.size());
}

TEST(CalendarWidget, LeaveIsReportedOnlyWhenThePointerIsOutside)
{
    CCalendarWidget calendar;
    calendar.move(300, 300);
    // The pointer is placed 50 pixels inside the calendar's top left corner, so showing it there
    // must not count as leaving.
    QCursor::setPos(QPoint(350, 350));
    QSignalSpy left(&calendar, &CCalendarWidget::LeaveCalendar);
    calendar.show();
    EXPECT_FALSE(left.wait(300));
    calendar.hide();
    // Moved while the calendar is hidden, so on the next show the pointer is outside from the
    // start and no leave event can be relied on.
    QCursor::setPos(QPoint(50, 50));
    calendar.show();
    EXPECT_TRUE(left.wait(1000));
    EXPECT_EQ(1, left.count());
}

TEST(CalendarLabel, LayoutAndEnter)
{
    CCalendarLabel label;
    label.setDate(QDate(2014, 5, 7));
    label.resize(100, 50);
    label.show();
    // The boxes stack without gaps in two columns: the weekday starts at 12 + 18 = 30 under the
    // month, the year at 9 + 24 = 33 under the day.
    EXPECT_EQ(QRect(5, 12, 56, 18), label.MonthRect());
    EXPECT_EQ(QRect(5, 30, 56, 18), label.WeekdayRect());
    EXPECT_EQ(QRect(66, 9, 28, 24), label.DayRect());
    EXPECT_EQ(QRect(66, 33, 28, 12), label.YearRect());
    // Setting a date by hand leaves the timer off, unlike updateDate, which starts it.
    EXPECT_FALSE(label.Timer()->isActive());

    // With the calendar on enter off (the live view's choice) entering does nothing.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), label.mapToGlobal(QPointF(10, 10)));
    // The event is sent by hand, so the result does not depend on where the pointer really is.
    QApplication::sendEvent(&label, &enter);
    EXPECT_FALSE(label.GetCalendar()->isVisible());
    label.SetCalendarOnEnter(true);
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.GetCalendar()->isVisible());
    const QPoint labelBottomLeft = label.mapToGlobal(label.rect().bottomLeft());
    EXPECT_EQ(labelBottomLeft.x() - 1, label.GetCalendar()->geometry().left());
    // The calendar opens upwards: its bottom row of pixels is the label's own, and its left edge
    // lies one pixel further left.
    EXPECT_EQ(labelBottomLeft.y(), label.GetCalendar()->geometry().bottom());
}

class CDatePopupTest : public ::testing::Test
{
protected:
    // Sets the limits before the date, so that the date is judged against the right range. It
    // returns void because ASSERT_TRUE needs that.
    void Open(const QDate& date)
    {
        m_popup.SetCalendarLimits(QDate(2000, 1, 1), QDate(2030, 12, 31));
        m_popup.SetDate(date);
        m_popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_popup));
    }

    CCalendarTimePopup m_popup;
};

TEST_F(CDatePopupTest, ChoosingADayActivatesAndCloses)
{
    // The spies are connected before Open so that signals sent while opening are counted too.
    QSignalSpy activated(&m_popup, &CCalendarTimePopup::activated);
    QSignalSpy hiding(&m_popup, &CCalendarTimePopup::hidingCalendar);
    QSignalSpy reset(&m_popup, &CCalendarTimePopup::resetButton);
    Open(QDate(2014, 5, 7));
    CCalendarWidget* pCalendar = m_popup.GetCalendar();
    QTest::mouseClick(pCalendar->View()->viewport(), Qt::LeftButton, {},
                      CellCenter(*pCalendar, QDate(2014, 5, 20)));
    ASSERT_EQ(1, activated.count());
    EXPECT_EQ(QDate(2014, 5, 20), activated.at(0).at(0).toDate());
    EXPECT_FALSE(m_popup.isVisible());
    // A chosen day is announced by activated alone; hidingCalendar belongs to closing without a
    // choice, as the Escape test shows.
    EXPECT_EQ(0, hiding.count());
    EXPECT_GE(reset.count(), 1);
}

TEST_F(CDatePopupTest, EscapeRestoresTheOpeningDate)
{
    QSignalSpy hiding(&m_popup, &CCalendarTimePopup::hidingCalendar);
    Open(QDate(2014, 5, 7));
    QTest::keyClick(&m_popup, Qt::Key_Escape);
    EXPECT_FALSE(m_popup.isVisible());
    ASSERT_EQ(1, hiding.count());
    // The signal hands back the date the pop-up was opened with, so a listener can restore it.
    EXPECT_EQ(QDate(2014, 5, 7), hiding.at(0).at(0).toDate());
}

} // namespace
