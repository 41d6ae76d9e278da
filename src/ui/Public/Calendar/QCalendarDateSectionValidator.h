#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// One section (day, month or year) of a typed date: turns keys into the section's value and formats it.
class QCalendarDateSectionValidator
{
public:
    enum SectionMove
    {
        ToNext = 0,
        Stay = 1,
        ToPrevious = 2
    };

    virtual ~QCalendarDateSectionValidator() = default;
    virtual SectionMove HandleKey(int iKey) = 0;
    virtual QDate ApplyToDate(const QDate& date) const = 0;
    virtual void SetFromDate(const QDate& date) = 0;
    virtual QString FormatText(const QDate& date, int iRepeat) const = 0;
    virtual QString EditText() const = 0;

    void SetLocale(const QLocale& locale) { m_locale = locale; }
    static QString HighlightText(const QString& strText, int iTypedCount);

protected:
    // The key handling that day and month share; iMaximum is 31 or 12.
    SectionMove HandleTwoDigitKey(int iKey, int iMaximum);
    // Left and Right end the typing; Up and Down step the value, wrapping at 1 and iMaximum unless
    // iMaximum is 0 (no bound). Other keys change nothing.
    void HandleArrowKey(int iKey, int iMaximum);

    QLocale m_locale;
    int m_iTypedCount = 0;
    int m_iValue = 1;
    int m_iOldValue = 1;
};
