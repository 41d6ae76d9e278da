#include "FormatDateTime.h"

#include <ctime>

namespace Vexmira
{

std::string FormatDateTime(int64_t time)
{
    static const char* const kNoTime = "0000-00-00 00:00:00";
    if (time < 0)
        return kNoTime;
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return kNoTime;
    char buffer[20] = {};
    if (std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &local) == 0)
        return kNoTime;
    return buffer;
}

} // namespace Vexmira
