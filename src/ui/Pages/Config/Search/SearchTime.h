#pragma once

#include <quadrel/Quadrel.h>

#include <QDateTime>
#include <QDateTimeEdit>

// The time of a device search condition (record files, device log) from a date-time edit's value.
inline QDR_TIME SearchTimeOf(const QDateTime& time)
{
    QDR_TIME record{};
    record.year = static_cast<uint32_t>(time.date().year());
    record.month = static_cast<uint32_t>(time.date().month());
    record.day = static_cast<uint32_t>(time.date().day());
    record.hour = static_cast<uint32_t>(time.time().hour());
    record.minute = static_cast<uint32_t>(time.time().minute());
    record.second = static_cast<uint32_t>(time.time().second());
    return record;
}

// A search's start and stop edits on the whole of today, as the search pages open.
inline void SetSearchToday(QDateTimeEdit* pStart, QDateTimeEdit* pStop)
{
    const QDate today = QDate::currentDate();
    pStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    pStop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}
