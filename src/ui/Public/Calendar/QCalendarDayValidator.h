/*
 * Binds the shared two-digit key handling to a day's upper bound and leaves applying and
 * formatting the value to its own overrides.
 */
#pragma once

#include "QCalendarDateSectionValidator.h"

// The day section of a typed date, 1 to 31.
class QCalendarDayValidator : public QCalendarDateSectionValidator
{
public:
    SectionMove HandleKey(int iKey) override { return HandleTwoDigitKey(iKey, 31); }
    QDate ApplyToDate(const QDate& date) const override;
    void SetFromDate(const QDate& date) override;
    QString FormatText(const QDate& date, int iRepeat) const override;
    QString EditText() const override;
};
