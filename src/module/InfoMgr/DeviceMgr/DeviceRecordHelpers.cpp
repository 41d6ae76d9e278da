/*
 * Supplies default values and time conversion for device records.
 */
#include "DeviceRecordHelpers.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace Vexmira
{

tagNetAdvanceParam::tagNetAdvanceParam()
{
    // Zero bytes make each text empty; the port is set afterwards because this would wipe it.
    std::memset(this, 0, sizeof(*this));
    wAlarmHostPort = 7200;
}

QDR_TIME TimeToNetTime(int64_t i64Time)
{
    QDR_TIME struTime{};
    // The upper bound keeps the cast from cutting the value where time_t is narrower.
    if (i64Time < 0 || i64Time > std::numeric_limits<time_t>::max())
        return struTime;
    // The reentrant form: the shared buffer of localtime is overwritten by any other thread.
    const time_t tTime = static_cast<time_t>(i64Time);
    std::tm tmLocal{};
    if (localtime_r(&tTime, &tmLocal) == nullptr)
        return struTime;
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    struTime.year = tmLocal.tm_year + 1900;
    struTime.month = tmLocal.tm_mon + 1;
    struTime.day = tmLocal.tm_mday;
    struTime.hour = tmLocal.tm_hour;
    struTime.minute = tmLocal.tm_min;
    struTime.second = tmLocal.tm_sec;
    return struTime;
}

std::string MakeAlarmInName(int iNumber)
{
    char szName[32] = {};
    std::snprintf(szName, sizeof(szName), "A<-%d", iNumber);
    return szName;
}

} // namespace Vexmira
