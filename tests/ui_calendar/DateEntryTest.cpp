// Typed dates: the section validators, the date entry's sections and label text, and the navigator on
// a calendar (Escape, Return, the accept delay).
#include "CalendarTestSupport.h"
#include "Public/Calendar/CCalendarDateEntry.h"
#include "Public/Calendar/CCalendarTextNavigator.h"
#include "support/TimeLimitTestSupport.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>

namespace
{

// Checks typed dates at two levels. The plain tests send key events straight to a
// CCalendarDateEntry and compare its label text and its date, so no window takes part. The
// CTypedDateTest fixture clicks keys on the view of a shown calendar and watches both the
// navigator's label frame and the calendar's selected date. EntryOn prepares an entry, since
// locale, format and start date have to be set before Key delivers the first key press.
void Key(CCalendarDateEntry& entry, int iKey)
{
    QKeyEvent event(QEvent::KeyPress, iKey, Qt::NoModifier);
    entry.HandleKeyEvent(&event);
}

// Works on an entry that is already in use as well: the format test calls it three times on one
// object and expects the sections of the latest format only.
CCalendarDateEntry& EntryOn(CCalendarDateEntry& entry, const QString& strFormat, const QDate& date)
{
    // The fixed locale keeps month and day names independent of the machine's settings.
    entry.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    entry.SetFormat(strFormat);
    entry.ResetToDate(date);
    return entry;
}

// One row of the typing table. Label and date are compared after the last key only, so an
// intermediate state that matters has a row of its own.
struct TypingCase
{
    const char* pszName;
    QString strFormat;
    QDate start;
    QList<int> keys;
    // Rich text as the label shows it. The bold part is what is being edited: a half-typed day 2
    // reads 0<b>2</b>, while a section just entered is bold as a whole.
    QString strLabel;
    QDate date;
};

TEST(CalendarDateEntry, TypingTable)
{
    const QDate may7(2014, 5, 7);
    // Typed digits fill a section from the right. With d/M/yy, 2 gives day 02; a following 5 gives
    // 25, which completes the day and makes the month bold. For the year 2000, typing 1 gives
    // 2001, 19 gives 2019 and all four digits give 1957. A day too large for the month is lowered,
    // so 31 in February 2016 becomes 29. A two-letter year shows four digits while it is edited.
    const TypingCase cases[] = {
        {"one day digit", "d/M/yy", may7, {Qt::Key_2}, "0<b>2</b>/5/14", QDate(2014, 5, 2)},
        {"day complete, month next",
         "d/M/yy",
         may7,
         {Qt::Key_2, Qt::Key_5},
         "25/<b>05</b>/14",
         QDate(2014, 5, 25)},
        {"45 clamps to 31", "d/M/yy", may7, {Qt::Key_4, Qt::Key_5}, "31/<b>05</b>/14", QDate(2014, 5, 31)},
        {"backspace returns to the completed day",
         "d/M/yy",
         may7,
         {Qt::Key_2, Qt::Key_5, Qt::Key_Backspace},
         "0<b>2</b>/5/14",
         QDate(2014, 5, 2)},
        {"backspace with nothing typed drops a digit",
         "d/M/yy",
         QDate(2014, 5, 17),
         {Qt::Key_Backspace},
         "0<b>1</b>/5/14",
         QDate(2014, 5, 1)},
        {"second backspace restores and moves back",
         "d/M/yy",
         QDate(2014, 5, 17),
         {Qt::Key_Backspace, Qt::Key_Backspace},
         "17/5/<b>2014</b>",
         QDate(2014, 5, 17)},
        {"up wraps day 31 to 1",
         "d/M/yy",
         QDate(2014, 5, 31),
         {Qt::Key_Up},
         "<b>01</b>/5/14",
         QDate(2014, 5, 1)},
        {"down wraps month 1 to 12",
         "d/M/yy",
         QDate(2014, 1, 7),
         {Qt::Key_Right, Qt::Key_Down},
         "7/<b>12</b>/14",
         QDate(2014, 12, 7)},
        {"right on the last section wraps",
         "d/M/yy",
         may7,
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
         "<b>07</b>/5/14",
         may7},
        {"year of four digits",
         "yyyy-MM-dd",
         QDate(2000, 6, 15),
         {Qt::Key_1, Qt::Key_9, Qt::Key_5, Qt::Key_7},
         "1957-<b>06</b>-15",
         QDate(1957, 6, 15)},
        {"year part typed",
         "yyyy-MM-dd",
         QDate(2000, 6, 15),
         {Qt::Key_1, Qt::Key_9},
         "20<b>19</b>-06-15",
         QDate(2019, 6, 15)},
        {"year backspace",
         "yyyy-MM-dd",
         QDate(2000, 6, 15),
         {Qt::Key_1, Qt::Key_9, Qt::Key_Backspace},
         "200<b>1</b>-06-15",
         QDate(2001, 6, 15)},
        {"month 0 reads 00, date in January",
         "yyyy-MM-dd",
         QDate(2000, 6, 15),
         {Qt::Key_Right, Qt::Key_0},
         "2000-0<b>0</b>-15",
         QDate(2000, 1, 15)},
        {"31 in February",
         "d/M/yy",
         QDate(2016, 2, 10),
         {Qt::Key_3, Qt::Key_1},
         "29/<b>02</b>/16",
         QDate(2016, 2, 29)},
        {"two-letter year edits four digits",
         "d/M/yy",
         may7,
         {Qt::Key_Left, Qt::Key_1},
         "7/5/201<b>1</b>",
         QDate(2011, 5, 7)},
        {"quotes only toggle quoting",
         "d''M'x<'yy",
         may7,
         {Qt::Key_Up},
         "<b>08</b>5x&lt;14",
         QDate(2014, 5, 8)},
        {"no sections: keys ignored", "'text'", may7, {Qt::Key_3}, "text", may7},
    };
    for (const TypingCase& c : cases)
    {
        // A new entry for each row, so that no typed digits or current section carry over from the
        // row before.
        CCalendarDateEntry entry;
        EntryOn(entry, c.strFormat, c.start);
        for (int iKey : c.keys)
            Key(entry, iKey);
        EXPECT_EQ(c.strLabel, entry.GetText()) << c.pszName;
        // The date needs its own check because it can differ from the label: month 0 reads 00
        // while the date is already in January.
        EXPECT_EQ(c.date, entry.GetCurrentDate()) << c.pszName;
    }
}

TEST(CalendarDateEntry, FormatSplitsIntoSectionsAndSeparators)
{
    CCalendarDateEntry entry;
    EntryOn(entry, "yyyy-MM-dd", QDate(2014, 5, 7));
    EXPECT_EQ(3, entry.TokenCount());
    // There is one separator more than there are sections: the text before the first, between each
    // pair and after the last. The outer ones are empty here but still present.
    EXPECT_EQ((QStringList{"", "-", "-", ""}), entry.Separators());
    EntryOn(entry, "ddddd", QDate(2014, 5, 7));
    // A run of the same letter is not always one section: five letters d are split in two.
    EXPECT_EQ(2, entry.TokenCount());
    // Names come from the locale and are escaped; the edited section stays digits.
    EntryOn(entry, "dddd d MMM", QDate(2014, 5, 7));
    // The first section is the edited one after a reset, so dddd shows 07 and not the day's name.
    EXPECT_EQ("<b>07</b> 7 May", entry.GetText());
}

class CTypedDateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ShowOnPage(m_calendar, QDate(2014, 5, 7));
        m_calendar.View()->setFocus();
    }

    CCalendarTextNavigator* Navigator() const { return m_calendar.Navigator(); }

    CCalendarWidget m_calendar;
};

TEST_F(CTypedDateTest, EscapeThrowsTheTypedDateAwayAndReturnTakesIt)
{
    QTest::keyClick(m_calendar.View(), Qt::Key_2);
    ASSERT_NE(nullptr, Navigator()->DateLabel());
    EXPECT_TRUE(Navigator()->DateFrame()->isVisible());
    QTest::keyClick(m_calendar.View(), Qt::Key_Escape);
    // The frame is gone after Escape, not just hidden, so the pointer itself is null.
    EXPECT_EQ(nullptr, Navigator()->DateFrame());
    EXPECT_EQ(QDate(2014, 5, 7), m_calendar.GetSelectedDate());

    QSignalSpy activated(&m_calendar, &CCalendarWidget::activated);
    // The 2 typed before Escape must not count any more; these two digits start a new entry and
    // make day 25.
    QTest::keyClicks(m_calendar.View(), "25");
    QTest::keyClick(m_calendar.View(), Qt::Key_Return);
    EXPECT_EQ(QDate(2014, 5, 25), m_calendar.GetSelectedDate());
    EXPECT_EQ(1, activated.count());
    EXPECT_EQ(nullptr, Navigator()->DateFrame());
}

TEST_F(CTypedDateTest, ArrowsWithoutALabelMoveTheDayView)
{
    // No digit was typed before, so the arrow belongs to the day view and moves the selection from
    // 7 to 8 instead of changing the edited section.
    QTest::keyClick(m_calendar.View(), Qt::Key_Right);
    EXPECT_EQ(nullptr, Navigator()->DateFrame());
    EXPECT_EQ(QDate(2014, 5, 8), m_calendar.GetSelectedDate());
}

TEST_F(CTypedDateTest, AcceptDelayCommitsTheTypedDate)
{
    // The one real wait: the 1500-ms accept delay of a calendar as shipped.
    EXPECT_EQ(1500, m_calendar.GetDateEditAcceptDelay());
    QTest::keyClick(m_calendar.View(), Qt::Key_9);
    // Until the delay runs out the typed 9 is only in the label, and the calendar keeps its old
    // date.
    EXPECT_EQ(QDate(2014, 5, 7), m_calendar.GetSelectedDate());
    // Polls for the date instead of sleeping, so the test goes on as soon as the delay has
    // committed it; 4000 leaves room above the 1500 ms for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_calendar.GetSelectedDate() == QDate(2014, 5, 9); },
                                TimeLimit(4000)));
    EXPECT_EQ(nullptr, Navigator()->DateFrame());
}

} // namespace
