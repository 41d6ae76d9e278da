// The date-time pop-up with its quick-select list and time tables, the date and date-time edits and
// where their pop-ups open on the two-screen fixture.
#include "CalendarTestSupport.h"
#include "Public/CDateTimeEdit.h"
#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/Calendar/CComplexCalendarTimePopup.h"
#include "Public/Calendar/CTimeEdit.h"
#include "Public/Calendar/CTimeEditPopup.h"
#include "Public/Calendar/PopupPlacement.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>

namespace
{

// Exercises the date-time pop-up, the two edits that open pop-ups, and the function that places a
// pop-up next to its anchor. The pop-up tests set a value with SetDateTime, change it through the
// child widgets found by object name and read the result from the time edit or the signal. The
// placement tests first check the bare calculation and then real edits on the second screen.
// ListTimes turns the quick-select model into plain strings, so a whole list can be compared at
// once.
QStringList ListTimes(const CComplexCalendarTimePopup& popup)
{
    QStringList times;
    for (int i = 0; i < popup.TimeModel()->rowCount(); ++i)
        times << popup.TimeModel()->item(i)->text();
    return times;
}

TEST(DateTimePopup, QuickSelectListsAroundTheHalfHour)
{
    // The list centres on the nearest half hour, with three entries on either side: 10:07 gives
    // 10:00 and so 08:30 to 11:30, and 01:45 goes up to 02:00. It may run past midnight, as 22:50
    // shows. When the rounding itself reaches midnight, as for 23:50, the list starts at 00:00
    // instead.
    const struct
    {
        QTime time;
        QStringList list;
    } cases[] = {
        {QTime(10, 7, 42), {"08:30", "09:00", "09:30", "10:00", "10:30", "11:00", "11:30"}},
        {QTime(23, 50), {"00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "03:00"}},
        {QTime(1, 30), {"00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "03:00"}},
        {QTime(1, 45), {"00:30", "01:00", "01:30", "02:00", "02:30", "03:00", "03:30"}},
        {QTime(22, 50), {"21:30", "22:00", "22:30", "23:00", "23:30", "00:00", "00:30"}},
    };
    CComplexCalendarTimePopup popup;
    for (const auto& c : cases)
    {
        popup.SetDateTime(QDateTime(QDate(2020, 6, 1), c.time));
        EXPECT_EQ(c.list, ListTimes(popup)) << c.time.toString().toStdString();
        // Only the list is rounded; the time edit keeps the exact time with its seconds.
        EXPECT_EQ(c.time, Child<CTimeEdit>(popup, "m_pTimeEdit")->time());
    }
}

TEST(DateTimePopup, ListChoiceKeepsTheSecondsAndConfirmReportsChangesOnly)
{
    CComplexCalendarTimePopup popup;
    QSignalSpy chosen(&popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    popup.SetDateTime(QDateTime(QDate(2020, 6, 1), QTime(10, 7, 42)));
    popup.show();
    // Confirming an unchanged value closes the pop-up without a signal.
    Child<QPushButton>(popup, "m_pConfirmBtn")->click();
    EXPECT_EQ(0, chosen.count());
    EXPECT_FALSE(popup.isVisible());

    popup.SetDateTime(QDateTime(QDate(2020, 6, 1), QTime(10, 7, 42)));
    popup.show();
    // Making a row current is enough to take its time; the 42 seconds stay because the list sets
    // hours and minutes only.
    Child<QListView>(popup, "m_pListView")->setCurrentIndex(popup.TimeModel()->index(2, 0)); // 09:30
    EXPECT_EQ(QTime(9, 30, 42), Child<CTimeEdit>(popup, "m_pTimeEdit")->time());
    Child<QPushButton>(popup, "m_pConfirmBtn")->click();
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(QDateTime(QDate(2020, 6, 1), QTime(9, 30, 42)), chosen.at(0).at(0).toDateTime());
}

TEST(DateTimePopup, HourAndMinuteTablesFollowTheEditedSection)
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2020, 6, 1), QTime(10, 7, 42)));
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    CTimeEdit* pEdit = Child<CTimeEdit>(popup, "m_pTimeEdit");

    // The seconds section: the minute table; "35" goes into the seconds.
    pEdit->setCurrentSection(QDateTimeEdit::SecondSection);
    popup.OnClickedTimeEdit();
    ASSERT_NE(nullptr, popup.MinuteTable());
    EXPECT_TRUE(popup.MinuteTable()->isVisible());
    QTableWidget* pMinutes = popup.MinuteTable()->Table();
    EXPECT_EQ(QSize(130, 49), pMinutes->size());
    QTableWidgetItem* p35 = pMinutes->item(1, 1);
    // Stops here if the table's layout changes, before the press below lands on another number.
    ASSERT_EQ("35", p35->text());
    // Item views take mouse events on the viewport, and visualItemRect is in the viewport's
    // coordinates. The press alone chooses the value; no release is needed.
    QTest::mousePress(pMinutes->viewport(), Qt::LeftButton, {}, pMinutes->visualItemRect(p35).center());
    EXPECT_EQ(QTime(10, 7, 35), pEdit->time());
    EXPECT_FALSE(popup.MinuteTable()->isVisible());

    // The hour: the hour table shows, above the time edit, and the minute table hides.
    popup.OnClickedTimeEdit();
    pEdit->setCurrentSection(QDateTimeEdit::HourSection);
    popup.OnClickedTimeEdit();
    ASSERT_NE(nullptr, popup.HourTable());
    EXPECT_TRUE(popup.HourTable()->isVisible());
    EXPECT_FALSE(popup.MinuteTable()->isVisible());
    // QRect::bottom() is the last row inside the rectangle, so bottom plus one equal to the edit's
    // top means that the two touch without a gap.
    EXPECT_EQ(pEdit->geometry().top(), popup.HourTable()->geometry().bottom() + 1);
    QTableWidget* pHours = popup.HourTable()->Table();
    // The hours run in rows of six: row 3, column 5 is 3 * 6 + 5 = 23, and the press below on row
    // 2, column 3 chooses 15.
    EXPECT_EQ("23", pHours->item(3, 5)->text());
    QTest::mousePress(pHours->viewport(), Qt::LeftButton, {},
                      pHours->visualItemRect(pHours->item(2, 3)).center());
    EXPECT_EQ(QTime(15, 7, 35), pEdit->time());
}

TEST(DateTimeEdit, StartsTodayAndOpensItsPopupWithoutChangingTheValue)
{
    CDateTimeEdit edit;
    EXPECT_EQ(QDateTime(QDate::currentDate(), QTime(0, 0)), edit.dateTime());
    EXPECT_EQ("yyyy-MM-dd hh:mm:ss", edit.displayFormat());
    // Switching the pop-up off has no effect on this edit.
    edit.setCalendarPopup(false);
    EXPECT_TRUE(edit.calendarPopup());
    edit.resize(180, 24);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // Taken before the pop-up opens; neither opening it nor confirming it unchanged may alter this
    // value.
    const QDateTime before = edit.dateTime();
    QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
    ASSERT_NE(nullptr, edit.Popup());
    EXPECT_TRUE(edit.Popup()->isVisible());
    EXPECT_EQ(0, edit.findChild<QLineEdit*>()->cursorPosition());
    EXPECT_EQ(before, edit.dateTime());
    Child<QPushButton>(edit.Popup(), "m_pConfirmBtn")->click();
    EXPECT_EQ(before, edit.dateTime());
}

TEST(DateEdit, ResetSlotIsConnectedByNameAndEscapeRestores)
{
    // A connection by name is resolved at run time, so a renamed slot would still compile.
    // indexOfSlot returns -1 when the signature is not found.
    EXPECT_GE(CDateEdit::staticMetaObject.indexOfSlot("_q_resetButton()"), 0);
    CDateEdit edit(QDate(2014, 5, 7));
    edit.resize(140, 24);
    edit.move(200, 200);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(nullptr, edit.Popup());
    CCalendarWidget* pCalendar = edit.Popup()->GetCalendar();
    // Browsing sets the edit; Escape puts the opening date back.
    QTest::mouseClick(pCalendar->View()->viewport(), Qt::LeftButton, {},
                      CellCenter(*pCalendar, QDate(2014, 5, 20)));
    EXPECT_EQ(QDate(2014, 5, 20), edit.date());
    QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(edit.Popup(), Qt::Key_Escape);
    EXPECT_EQ(QDate(2014, 5, 20), edit.date());
}

// The anchor and the expected top left corner are in global coordinates that span both screens.
struct PlacementCase
{
    const char* pszName;
    QRect anchor;
    QSize size;
    QPoint expected;
};

TEST(PopupPlacement, BottomAndRightEdgesOfTwoScreens)
{
    // The numbers in the table are fixed to the two-screen fixture, so any other screen setup ends
    // the test here.
    ASSERT_EQ(2, QGuiApplication::screens().size());
    const QSize popup(237, 218);
    // Below, the pop-up starts on the anchor's last row: 100 + 24 - 1 = 123. Above, its top is the
    // anchor's top minus its height, 1050 - 218 = 832. At the right edge x is the screen's last
    // column minus the width, 1919 - 237 = 1682. In the last row 100 - 150 would be negative, so
    // the pop-up stays below.
    const PlacementCase cases[] = {
        {"room below", QRect(100, 100, 180, 24), popup, QPoint(100, 123)},
        {"bottom of screen 1: above", QRect(100, 1050, 180, 24), popup, QPoint(100, 1050 - 218)},
        {"right edge of screen 1: shifted left", QRect(1800, 100, 110, 24), popup, QPoint(1919 - 237, 123)},
        {"right edge of screen 2", QRect(3700, 100, 110, 24), popup, QPoint(3839 - 237, 123)},
        {"bottom right of screen 2", QRect(3700, 1050, 110, 24), popup, QPoint(3839 - 237, 1050 - 218)},
        {"no room above either: stays below", QRect(100, 100, 180, 900), QSize(237, 150), QPoint(100, 999)},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(c.expected, PlacePopupAtAnchor(c.anchor, c.size)) << c.pszName;
}

TEST(PopupPlacement, EditsAtTheScreenBottomOpenAbove)
{
    QScreen* pSecond = QGuiApplication::screens().at(1);
    const QRect screen = pSecond->geometry();
    CDateTimeEdit dateTime;
    CDateEdit date;
    // The list needs its element type spelled out because the two pointers have different types
    // and share only a base class.
    for (QAbstractSpinBox* pEdit : std::initializer_list<QAbstractSpinBox*>{&dateTime, &date})
    {
        pEdit->resize(180, 24);
        // The edit is 180 wide but starts 100 before the right edge, so its pop-up has to be
        // shifted left as well as opened above.
        pEdit->move(screen.right() - 100, screen.bottom() - 30);
        pEdit->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pEdit));
        QTest::mousePress(pEdit, Qt::LeftButton, {}, QPoint(10, 10));
    }
    QWidget* pPopups[] = {dateTime.Popup(), date.Popup()};
    for (QWidget* pPopup : pPopups)
    {
        ASSERT_NE(nullptr, pPopup);
        EXPECT_LE(pPopup->geometry().bottom(), screen.bottom() - 30);
        // Same rule as in the table: x is the last column minus the width, which leaves the
        // pop-up's right() one short of the screen's.
        EXPECT_EQ(screen.right(), pPopup->geometry().right() + 1);
    }
}

} // namespace
