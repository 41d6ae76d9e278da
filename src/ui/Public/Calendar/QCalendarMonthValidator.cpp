/*
 * Applies the month section to a date and formats it as a number or month name.
 */
#include "QCalendarMonthValidator.h"

#include <algorithm>

QDate QCalendarMonthValidator::ApplyToDate(const QDate& date) const
{
    const int iMonth = std::clamp(m_iValue, 1, 12);
    // Shortens the day to fit the new month, since QDate would be invalid otherwise: 31 March 2023
    // with month 2 becomes 28 February.
    const int iDay = std::min(date.day(), QDate(date.year(), iMonth, 1).daysInMonth());
    return QDate(date.year(), iMonth, iDay);
}

void QCalendarMonthValidator::SetFromDate(const QDate& date)
{
    // Starts a fresh entry, with this month as the one Backspace restores.
    m_iValue = m_iOldValue = date.month();
    m_iTypedCount = 0;
}

QString QCalendarMonthValidator::FormatText(const QDate& date, int iRepeat) const
{
    switch (iRepeat)
    {
    case 1:
        return QString::number(date.month());
    case 2:
        return QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
    case 3:
        return m_locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
    default:
        return m_locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    }
}

QString QCalendarMonthValidator::EditText() const
{
    return HighlightText(QStringLiteral("%1").arg(m_iValue, 2, 10, QLatin1Char('0')), m_iTypedCount);
}
