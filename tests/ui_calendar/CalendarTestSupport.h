#pragma once
// Shared pieces of the calendar and schedule tests: a shown calendar, the date of a cell and the point
// of a date in the day view.

#include "Public/Calendar/CCalendarModel.h"
#include "Public/Calendar/CCalendarView.h"
#include "Public/Calendar/CCalendarWidget.h"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

// Prints dates in failure messages.
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << date.toString(Qt::ISODate).toStdString();
}

inline QPoint CellCenter(CCalendarWidget& calendar, const QDate& date)
{
    int iRow = -1;
    int iColumn = -1;
    calendar.Model()->GetDateCell(date, iRow, iColumn);
    EXPECT_GE(iRow, 0) << date.toString(Qt::ISODate).toStdString();
    return calendar.View()->visualRect(calendar.Model()->index(iRow, iColumn)).center();
}

// A calendar on the shown page of the date, shown so that mouse events reach its cells.
inline void ShowOnPage(CCalendarWidget& calendar, const QDate& date)
{
    calendar.SetSelectedDate(date);
    calendar.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&calendar));
}

// A child of a form by its object name; the test fails when it is missing.
template <typename T> T* Child(const QObject& parent, const char* pszName)
{
    T* pChild = parent.findChild<T*>(QString::fromLatin1(pszName));
    EXPECT_NE(nullptr, pChild) << pszName;
    return pChild;
}
template <typename T> T* Child(const QObject* pParent, const char* pszName)
{
    return Child<T>(*pParent, pszName);
}
template <typename T, typename P> T* Child(const std::unique_ptr<P>& pParent, const char* pszName)
{
    return Child<T>(*pParent, pszName);
}
