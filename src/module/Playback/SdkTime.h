#pragma once
// Recording times (seconds since 1970, calendar in local time) to and from the device SDK's six
// 32-bit fields.

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <ctime>

namespace Vexmira
{

// A time before 1970 is its first second, one past the calendar's year 9999 the last second of that
// year: never the all-zero time, which a device takes for no bound at all.
inline QDR_TIME ToSdkTime(int64_t i64Seconds)
{
    const time_t t = static_cast<time_t>(i64Seconds < 0 ? 0 : i64Seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm) || tm.tm_year > 9999 - 1900)
        return QDR_TIME{9999, 12, 31, 23, 59, 59};
    return QDR_TIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// -1 for all zero or a date that does not exist.
inline int64_t FromSdkTime(const QDR_TIME& t)
{
    if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31)
        return -1;
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    const time_t s = std::mktime(&tm);
    return s == static_cast<time_t>(-1) ? -1 : static_cast<int64_t>(s);
}

// Local midnight of the day of a time, moved by whole days.
inline int64_t LocalMidnight(int64_t i64Seconds, int iDays = 0)
{
    const time_t t = static_cast<time_t>(i64Seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday += iDays;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

} // namespace Vexmira
