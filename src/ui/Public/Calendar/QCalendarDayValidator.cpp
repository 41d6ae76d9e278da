/*
 * Applies the day section to a date and formats it as a number or weekday name.
 */
#include "QCalendarDayValidator.h"

#include <algorithm>

QDate QCalendarDayValidator::ApplyToDate(const QDate& date) const
{
    // The typed value can be 0 or too large for the month: 0 gives day 1, and 31 in April gives
    // 30. m_iValue itself stays as typed.
    const int iDay = std::min(std::clamp(m_iValue, 1, 31), date.daysInMonth());
    return QDate(date.year(), date.month(), iDay);
}

void QCalendarDayValidator::SetFromDate(const QDate& date)
{
    // Also sets the value that Backspace restores.
    m_iValue = m_iOldValue = date.day();
    m_iTypedCount = 0;
}

QString QCalendarDayValidator::FormatText(const QDate& date, int iRepeat) const
{
    switch (iRepeat)
    {
    case 1:
        return QString::number(date.day());
    case 2:
        return QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
    case 3:
        return m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    default:
        return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    }
}

QString QCalendarDayValidator::EditText() const
{
    return HighlightText(QStringLiteral("%1").arg(m_iValue, 2, 10, QLatin1Char('0')), m_iTypedCount);
}
