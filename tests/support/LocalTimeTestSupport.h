#pragma once
// Local times for the tests that pin the time zone, the pin itself, and a clock set by hand for the
// managers that take a time source.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

inline std::atomic<int64_t> g_i64Now{0};

inline int64_t TestNow()
{
    return g_i64Now.load();
}

// Seconds of a local date and time.
inline int64_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// Sets TZ for one test; Restore puts the earlier value back, or none.
class CTimeZonePin
{
public:
    void Pin(const char* zone)
    {
        if (const char* tz = std::getenv("TZ"))
            m_strOldTZ = tz;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

    void Restore()
    {
        if (m_strOldTZ)
            ::setenv("TZ", m_strOldTZ->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> m_strOldTZ;
};
