#pragma once

#include "QCalendarDateSectionValidator.h"

// The year section of a typed date: four digits, typed from the right.
class QCalendarYearValidator : public QCalendarDateSectionValidator
{
public:
    QCalendarYearValidator();

    SectionMove HandleKey(int iKey) override;
    QDate ApplyToDate(const QDate& date) const override;
    void SetFromDate(const QDate& date) override;
    QString FormatText(const QDate& date, int iRepeat) const override;
    QString EditText() const override;
};
