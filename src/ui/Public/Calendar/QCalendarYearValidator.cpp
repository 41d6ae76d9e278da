/*
 * Edits a year whose typed digits push in from the right while the untyped leading digits stay
 * visible.
 */
#include "QCalendarYearValidator.h"

#include <algorithm>

namespace
{
int PowerOfTen(int iExponent)
{
    int iResult = 1;
    for (int i = 0; i < iExponent; ++i)
        iResult *= 10;
    return iResult;
}
} // namespace

QCalendarYearValidator::QCalendarYearValidator()
{
    m_iValue = m_iOldValue = 2000;
}

QCalendarDateSectionValidator::SectionMove QCalendarYearValidator::HandleKey(int iKey)
{
    if (iKey >= Qt::Key_0 && iKey <= Qt::Key_9)
    {
        const int p = PowerOfTen(m_iTypedCount);
        // Keeps the digits left of the entry, shifts the typed ones and appends the new one. From
        // 2000, typing 1987 gives 2001, 2019, 2198 and 1987; the fourth digit moves on.
        m_iValue = (m_iValue / (10 * p)) * (10 * p) + (m_iValue % p) * 10 + (iKey - Qt::Key_0);
        if (++m_iTypedCount > 3)
        {
            m_iTypedCount = 0;
            return ToNext;
        }
        return Stay;
    }
    if (iKey == Qt::Key_Backspace || iKey == Qt::Key_Back)
    {
        if (--m_iTypedCount < 0)
            m_iTypedCount = 3;
        const int p = PowerOfTen(m_iTypedCount);
        // Drops the last typed digit and refills from the old year: 2019 after two digits over
        // 2000 goes back to 2001, then to 2000 with ToPrevious.
        m_iValue = (m_iOldValue / p) * p + (m_iValue % (10 * p)) / 10;
        return m_iTypedCount == 0 ? ToPrevious : Stay;
    }
    // A maximum of 0 means no wrapping for years.
    HandleArrowKey(iKey, 0);
    return Stay;
}

QDate QCalendarYearValidator::ApplyToDate(const QDate& date) const
{
    // QDate has no year 0. The day is cut as well, so 29 February 2024 moved to 2023 becomes the
    // 28th.
    const int iYear = std::max(m_iValue, 1);
    const int iDay = std::min(date.day(), QDate(iYear, date.month(), 1).daysInMonth());
    return QDate(iYear, date.month(), iDay);
}

void QCalendarYearValidator::SetFromDate(const QDate& date)
{
    m_iValue = m_iOldValue = date.year();
    m_iTypedCount = 0;
}

QString QCalendarYearValidator::FormatText(const QDate& date, int iRepeat) const
{
    if (iRepeat == 4)
        return QString::number(date.year());
    return QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString QCalendarYearValidator::EditText() const
{
    return HighlightText(QStringLiteral("%1").arg(m_iValue, 4, 10, QLatin1Char('0')), m_iTypedCount);
}
