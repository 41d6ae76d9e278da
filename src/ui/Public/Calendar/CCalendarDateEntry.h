#pragma once

#include "QCalendarDateSectionValidator.h"

#include <QDate>
#include <QList>
#include <QStringList>

class QCalendarDayValidator;
class QCalendarMonthValidator;
class QCalendarYearValidator;
class QKeyEvent;

// One section of the date format: the validator it stands for and how many letters named it.
struct DateFormatToken
{
    QCalendarDateSectionValidator* pValidator = nullptr;
    int iRepeat = 1;
};

// A typed date: the short date format split into sections and separators, each key routed to the
// section being edited.
class CCalendarDateEntry
{
public:
    CCalendarDateEntry();
    ~CCalendarDateEntry();
    CCalendarDateEntry(const CCalendarDateEntry&) = delete;
    CCalendarDateEntry& operator=(const CCalendarDateEntry&) = delete;

    void SetLocale(const QLocale& locale);
    void SetFormat(const QString& strFormat);
    void ResetToDate(const QDate& date);
    void HandleKeyEvent(QKeyEvent* pEvent);
    // Rich text: separators and names escaped, the edited section's typed digits in bold.
    QString GetText() const;
    QDate GetCurrentDate() const { return m_currentDate; }

    int TokenCount() const { return static_cast<int>(m_tokens.size()); }
    const QStringList& Separators() const { return m_separators; }

private:
    void ClearTokens();
    void NextToken();
    void PrevToken();
    void ApplySections();
    static int CountRepeat(const QString& strFormat, int iPos);

    QStringList m_separators;
    QList<DateFormatToken*> m_tokens;
    QCalendarYearValidator* m_pYearValidator;
    QCalendarMonthValidator* m_pMonthValidator;
    QCalendarDayValidator* m_pDayValidator;
    DateFormatToken* m_pCurrentToken = nullptr;
    QDate m_initialDate;
    QDate m_currentDate;
    QCalendarDateSectionValidator::SectionMove m_lastMove = QCalendarDateSectionValidator::Stay;
};
