// The month grid: cell dates, limits, header switches, and the day view's keys, wheel and mouse.
#include "CalendarTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QWheelEvent>

namespace
{

// A model over a view, as the calendar wires them; Sunday first, no week numbers, header row shown.
struct CGrid
{
    // The model is told its view before the view gets the model. Week numbers are switched off so
    // that column 0 is a day, as the expected cells assume.
    CGrid(int iYear, int iMonth)
    {
        model.SetView(&view);
        view.setModel(&model);
        model.SetWeekNumbersShown(false);
        model.SetShownPage(iYear, iMonth);
    }
    // Declared ahead of the model, so it is destroyed after it and the pointer given to SetView
    // stays valid for the model's whole life.
    QTableView view;
    CCalendarModel model;
};

struct CellCase
{
    int iYear;
    int iMonth;
    int iRow;
    int iColumn;
    // An invalid date stands for a cell that holds none.
    QDate expected;
};

// With the header in row 0, the days fill rows 1 to 6, and a cell's date is the first cell's plus
// 7 * (row - 1) + column. For March 2020 cell 6,6 gives 23 February + 35 + 6 = 4 April.
TEST(CalendarGrid, CellDatesOfMarchAndFebruary2020)
{
    const CellCase cases[] = {
        // March 2020 starts on the first weekday: the row before it shows 23 to 29 February.
        {2020, 3, 1, 0, QDate(2020, 2, 23)},
        {2020, 3, 1, 6, QDate(2020, 2, 29)},
        {2020, 3, 2, 0, QDate(2020, 3, 1)},
        {2020, 3, 6, 6, QDate(2020, 4, 4)},
        // February 2020: 26 to 31 January, then the 1st in the last column; the 29th ends row 5.
        {2020, 2, 1, 0, QDate(2020, 1, 26)},
        {2020, 2, 1, 6, QDate(2020, 2, 1)},
        {2020, 2, 5, 6, QDate(2020, 2, 29)},
        {2020, 2, 6, 0, QDate(2020, 3, 1)},
        {2020, 2, 6, 6, QDate(2020, 3, 7)},
        // The header row and cells past the grid hold no date.
        {2020, 2, 0, 3, QDate()},
        {2020, 2, 7, 3, QDate()},
        {2020, 2, 3, 7, QDate()},
    };
    for (const CellCase& c : cases)
    {
        CGrid grid(c.iYear, c.iMonth);
        EXPECT_EQ(c.expected, grid.model.GetCellDate(c.iRow, c.iColumn))
            << c.iYear << "-" << c.iMonth << " cell " << c.iRow << "," << c.iColumn;
        // A cell without a date has no way back, so the reverse lookup below is left out for it.
        if (!c.expected.isValid())
            continue;
        // Starting from -1 makes a lookup that writes nothing show up as a mismatch.
        int iRow = -1;
        int iColumn = -1;
        grid.model.GetDateCell(c.expected, iRow, iColumn);
        EXPECT_EQ(c.iRow, iRow);
        EXPECT_EQ(c.iColumn, iColumn);
    }
}

// Hiding the other months' days blanks their date and text, but GetDateCell still places them: 26
// January keeps row 1, column 0. Callers therefore cannot take a found cell as proof that it shows
// a date.
TEST(CalendarGrid, HiddenOtherMonthDaysAreBlankButStillPlaced)
{
    CGrid grid(2020, 2);
    grid.model.SetOtherMonthDaysShown(false);
    EXPECT_FALSE(grid.model.GetCellDate(1, 0).isValid());
    EXPECT_EQ(QDate(2020, 2, 1), grid.model.GetCellDate(1, 6));
    EXPECT_EQ(QString(), grid.model.data(grid.model.index(1, 0), Qt::DisplayRole).toString());
    int iRow = -1;
    int iColumn = -1;
    grid.model.GetDateCell(QDate(2020, 1, 26), iRow, iColumn);
    EXPECT_EQ(1, iRow);
    EXPECT_EQ(0, iColumn);
    // The February 2020 grid ends on 7 March, so May has no cell. iRow still holds 1 from the
    // lookup above, which shows that the call itself writes the -1.
    grid.model.GetDateCell(QDate(2020, 5, 1), iRow, iColumn);
    EXPECT_EQ(-1, iRow);
}

TEST(CalendarGrid, SelectedDateAndLimits)
{
    CGrid grid(2020, 3);
    QSignalSpy changed(&grid.model, &CCalendarModel::SignalDateChanged);
    // The limits are passed in the wrong order on purpose; the model sorts them.
    grid.model.SetDateLimits(QDate(2020, 3, 20), QDate(2020, 3, 5));
    EXPECT_EQ(QDate(2020, 3, 5), grid.model.GetMinDate());
    EXPECT_EQ(QDate(2020, 3, 20), grid.model.GetMaxDate());
    EXPECT_EQ(0, changed.count());

    // 30 April lies past the maximum, so the date is clamped and the signal carries 20 March, not
    // the date asked for.
    grid.model.SetDate(QDate(2020, 4, 30));
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(QDate(2020, 3, 20), changed.at(0).at(0).toDate());
    // The selected date again signals nothing.
    grid.model.SetDate(QDate(2020, 3, 20));
    EXPECT_EQ(1, changed.count());

    // Outside the limits: the Window background and no flags.
    const QModelIndex before = grid.model.index(2, 0); // 1 March
    EXPECT_EQ(Qt::NoItemFlags, grid.model.flags(before));
    EXPECT_EQ(grid.view.palette().brush(QPalette::Active, QPalette::Window).color(),
              grid.model.data(before, Qt::BackgroundRole).value<QColor>());
    EXPECT_NE(Qt::NoItemFlags, grid.model.flags(grid.model.index(3, 4))); // 12 March
    // Invalid limits are ignored; a minimum past the maximum raises it.
    grid.model.SetMinDate(QDate());
    EXPECT_EQ(QDate(2020, 3, 5), grid.model.GetMinDate());
    // The maximum of 20 March is raised to 25 March along with the minimum, and the selected 20
    // March, now too early, moves up to 25 March.
    grid.model.SetMinDate(QDate(2020, 3, 25));
    EXPECT_EQ(QDate(2020, 3, 25), grid.model.GetMaxDate());
    EXPECT_EQ(QDate(2020, 3, 25), grid.model.GetDate());
}

TEST(CalendarGrid, HeaderAndWeekNumberSwitchesKeepTheModelConsistent)
{
    CGrid grid(2020, 3);
    // The tester listens to the model's signals and aborts on an inconsistency, so rows and
    // columns that come or go must be announced properly by the switches below.
    QAbstractItemModelTester tester(&grid.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Format 0 removes the header row: 7 rows become 6 and the first week moves from row 1 to row
    // 0. Code that turns a row into a week must allow for this.
    grid.model.SetHeaderFormat(0);
    EXPECT_EQ(6, grid.model.rowCount());
    EXPECT_EQ(QDate(2020, 2, 23), grid.model.GetCellDate(0, 0));
    grid.model.SetHeaderFormat(2);
    EXPECT_EQ(7, grid.model.rowCount());
    EXPECT_EQ(QDate(2020, 2, 23), grid.model.GetCellDate(1, 0));
    // The expected name is taken from QLocale, so the test holds in any language.
    EXPECT_EQ(QLocale().dayName(Qt::Sunday, QLocale::ShortFormat),
              grid.model.data(grid.model.index(0, 0), Qt::DisplayRole).toString());
    grid.model.SetHeaderFormat(3);
    EXPECT_EQ(7, grid.model.rowCount());
    EXPECT_EQ(QLocale().dayName(Qt::Sunday, QLocale::LongFormat),
              grid.model.data(grid.model.index(0, 0), Qt::DisplayRole).toString());

    grid.model.SetWeekNumbersShown(true);
    // The week numbers take column 0, which pushes the days one column to the right.
    EXPECT_EQ(8, grid.model.columnCount());
    // Week column: the ISO week of the row's Monday (2 March 2020 is in week 10).
    EXPECT_EQ(10, grid.model.data(grid.model.index(2, 0), Qt::DisplayRole).toInt());
    grid.model.SetWeekNumbersShown(false);
    EXPECT_EQ(7, grid.model.columnCount());
}

// Each test starts with the calendar on screen and Thursday, 12 March 2020 selected; the dates
// expected below are counted from there.
class CCalendarViewTest : public ::testing::Test
{
protected:
    void SetUp() override { ShowOnPage(m_calendar, QDate(2020, 3, 12)); }

    CCalendarWidget m_calendar;
};

TEST_F(CCalendarViewTest, WheelStepsWholeNotchesOnly)
{
    QSignalSpy shown(m_calendar.View(), &CCalendarView::showDate);
    // A notch is 120: one upwards goes back a month, two downwards go forward two. The 60 is half
    // a notch and moves nothing, nor is it kept: added to the -240 it would leave -180, a single
    // whole notch, and the page would stop at April.
    for (const auto& [iDelta, expected] :
         {std::pair{120, QDate(2020, 2, 12)}, std::pair{60, QDate(2020, 3, 12)},
          std::pair{-240, QDate(2020, 5, 12)}})
    {
        // Worked out anew in each round, after the page has been put back to March.
        const QPoint pos = CellCenter(m_calendar, QDate(2020, 3, 12));
        QWheelEvent wheel(pos, m_calendar.View()->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, iDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_calendar.View()->viewport(), &wheel);
        ASSERT_FALSE(shown.isEmpty());
        // Takes the last signal, so the check does not depend on how many were sent on the way.
        EXPECT_EQ(expected, shown.takeLast().at(0).toDate()) << iDelta;
        // The wheel moves the page; the cursor goes back for the next case.
        m_calendar.SetCurrentPage(2020, 3);
    }
}

TEST_F(CCalendarViewTest, DragUpwardsSelectsTheRunAndReportsTheSpan)
{
    // Runs of days are picked in range mode, as on the playback page.
    m_calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy spans(m_calendar.View(), &CCalendarView::SignalSelectDate);
    QWidget* pViewport = m_calendar.View()->viewport();
    QTest::mousePress(pViewport, Qt::LeftButton, {}, CellCenter(m_calendar, QDate(2020, 3, 10)));
    QTest::mouseMove(pViewport, CellCenter(m_calendar, QDate(2020, 3, 3)));
    // Read before the release, so the run must already be selected while the mouse is being
    // dragged.
    const QModelIndexList selected = m_calendar.View()->selectionModel()->selectedIndexes();
    QList<QDate> dates;
    for (const QModelIndex& index : selected)
        dates << m_calendar.Model()->GetCellDate(index.row(), index.column());
    // The selection model promises no order for its indexes, so the dates are sorted before the
    // ends are compared.
    std::sort(dates.begin(), dates.end());
    // Both ends count: the 3rd to the 10th are 8 days.
    ASSERT_EQ(8, dates.size());
    EXPECT_EQ(QDate(2020, 3, 3), dates.first());
    EXPECT_EQ(QDate(2020, 3, 10), dates.last());
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, CellCenter(m_calendar, QDate(2020, 3, 3)));
    ASSERT_EQ(1, spans.count());
    // The drag went backwards, from the 10th to the 3rd, yet the span is reported with the earlier
    // day first.
    EXPECT_EQ(QDate(2020, 3, 3), spans.at(0).at(0).toDate());
    EXPECT_EQ(QDate(2020, 3, 10), spans.at(0).at(1).toDate());
}

TEST_F(CCalendarViewTest, ClickSignalsInOrderAndOutOfLimitDaysIgnorePresses)
{
    // The three signals write into one list, which captures their order relative to each other;
    // separate spies would not show it.
    QStringList order;
    CCalendarView* pView = m_calendar.View();
    QObject::connect(pView, &CCalendarView::changeDate,
                     [&order](QDate date, bool bMonth, bool bMulti)
                     { order << QStringLiteral("change %1 %2 %3").arg(date.day()).arg(bMonth).arg(bMulti); });
    QObject::connect(pView, &CCalendarView::SignalSelectDate,
                     [&order](QDate a, QDate b)
                     { order << QStringLiteral("span %1 %2").arg(a.day()).arg(b.day()); });
    QObject::connect(pView, &CCalendarView::clicked,
                     [&order](QDate date) { order << QStringLiteral("clicked %1").arg(date.day()); });
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, CellCenter(m_calendar, QDate(2020, 3, 18)));
    // "change 18 1 0" is the 18th with bMonth true and bMulti false. A plain click also reports a
    // span, one whose two ends are the same day.
    EXPECT_EQ((QStringList{"change 18 1 0", "span 18 18", "clicked 18"}), order);
    EXPECT_EQ(QDate(2020, 3, 18), m_calendar.GetSelectedDate());

    order.clear();
    // Puts the 11th outside the limits while the selected 18th stays inside. The list was cleared
    // before this call, so the empty check below also covers signals from setting the limit.
    m_calendar.SetMinimumDate(QDate(2020, 3, 15));
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, CellCenter(m_calendar, QDate(2020, 3, 11)));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(QDate(2020, 3, 18), m_calendar.GetSelectedDate());
}

TEST_F(CCalendarViewTest, ReleaseInTheNextMonthAfterAnUpwardDragActsOnThePressedDay)
{
    QSignalSpy clicks(m_calendar.View(), &CCalendarView::clicked);
    QWidget* pViewport = m_calendar.View()->viewport();
    QTest::mousePress(pViewport, Qt::LeftButton, {}, CellCenter(m_calendar, QDate(2020, 3, 20)));
    QTest::mouseMove(pViewport, CellCenter(m_calendar, QDate(2020, 3, 13)));
    // 2 April has a cell on the March page, in the last row with 29 March to 4 April, so the
    // release lands on a real day of another month.
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, CellCenter(m_calendar, QDate(2020, 4, 2)));
    ASSERT_EQ(1, clicks.count());
    // The run ends where the drag began, so the release is a click on the pressed day.
    EXPECT_EQ(QDate(2020, 3, 20), clicks.at(0).at(0).toDate());
}

TEST_F(CCalendarViewTest, CursorKeysMoveTheSelectionAndNoSelectionIsReadOnly)
{
    m_calendar.View()->setFocus();
    // One row down is a week: 12 + 7 = 19. Page Up then keeps the day and goes back a month, and
    // End goes to the month's last day, the 29th in the leap year 2020.
    QTest::keyClick(m_calendar.View(), Qt::Key_Down);
    EXPECT_EQ(QDate(2020, 3, 19), m_calendar.GetSelectedDate());
    QTest::keyClick(m_calendar.View(), Qt::Key_PageUp);
    EXPECT_EQ(QDate(2020, 2, 19), m_calendar.GetSelectedDate());
    QTest::keyClick(m_calendar.View(), Qt::Key_End);
    EXPECT_EQ(QDate(2020, 2, 29), m_calendar.GetSelectedDate());

    m_calendar.SetSelectionMode(CCalendarWidget::NoSelection);
    QTest::keyClick(m_calendar.View(), Qt::Key_Right);
    // 3 February is on the page now shown, so the click does hit a day and is ignored because of
    // the mode.
    QTest::mouseClick(m_calendar.View()->viewport(), Qt::LeftButton, {},
                      CellCenter(m_calendar, QDate(2020, 2, 3)));
    EXPECT_EQ(QDate(2020, 2, 29), m_calendar.GetSelectedDate());
}

TEST_F(CCalendarViewTest, CursorKeyOnABlankCellLeavesTheDateAlone)
{
    m_calendar.SetOtherMonthDaysShown(false);
    QSignalSpy selection(&m_calendar, &CCalendarWidget::SelectionChanged);
    // The cursor on a blank cell of March's trailing row (an April date, hidden).
    m_calendar.View()->selectionModel()->setCurrentIndex(m_calendar.Model()->index(6, 6),
                                                         QItemSelectionModel::NoUpdate);
    m_calendar.View()->setFocus();
    // The cursor stands on the hidden 4 April and the cell to its left belongs to 3 April, which
    // is hidden too, so the key finds no date to select.
    QTest::keyClick(m_calendar.View(), Qt::Key_Left);
    EXPECT_EQ(QDate(2020, 3, 12), m_calendar.GetSelectedDate());
    EXPECT_EQ(0, selection.count());
}

} // namespace
