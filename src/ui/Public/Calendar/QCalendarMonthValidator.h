/*
 * Binds the shared two-digit key handling to a year's twelve months and leaves applying and
 * formatting the value to its own overrides.
 */
#pragma once

#include "QCalendarDateSectionValidator.h"

// The month section of a typed date, 1 to 12.
class QCalendarMonthValidator : public QCalendarDateSectionValidator
{
public:
    SectionMove HandleKey(int iKey) override { return HandleTwoDigitKey(iKey, 12); }
    QDate ApplyToDate(const QDate& date) const override;
    void SetFromDate(const QDate& date) override;
    QString FormatText(const QDate& date, int iRepeat) const override;
    QString EditText() const override;
};
