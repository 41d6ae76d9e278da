/*
 * Turns seconds since 1970 into local time texts of fixed length, with a fixed text where no date
 * can be shown; the string forms build on the buffer form.
 */
#include "FormatDateTime.h"

#include <cstring>
#include <ctime>

namespace Vexmira
{

void FormatDateTime(int64_t time, char (&buffer)[20])
{
    static const char kNoTime[20] = "0000-00-00 00:00:00";
    std::memcpy(buffer, kNoTime, sizeof(buffer));
    if (time < 0)
        return;
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return;
    // A year of five digits needs 21 bytes with the zero byte; strftime then returns 0 and leaves
    // the buffer's content undefined, so the fallback is written again.
    if (std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &local) == 0)
        std::memcpy(buffer, kNoTime, sizeof(buffer));
}

std::string FormatDateTimeCompact(int64_t time)
{
    const std::string kNoTime(14, '0');
    if (time < 0)
        return kNoTime;
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    char buffer[15];
    if (!localtime_r(&t, &local) || std::strftime(buffer, sizeof(buffer), "%Y%m%d%H%M%S", &local) != 14)
        return kNoTime;
    return buffer;
}

std::string FormatDateTimeBound(int64_t time)
{
    const std::string text = FormatDateTime(time);
    if (time >= 0 && text == "0000-00-00 00:00:00")
        return "9999-12-31 23:59:59";
    return text;
}

std::string FormatDateTime(int64_t time)
{
    char buffer[20];
    FormatDateTime(time, buffer);
    return buffer;
}

} // namespace Vexmira
