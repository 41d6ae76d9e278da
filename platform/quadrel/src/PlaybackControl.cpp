// SimControl of the playback streams (thin calls into the hub) and the time fields the playback
// entries of both libraries share.

#include "CPlaybackHub.h"
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

#include <cstdio>
#include <ctime>

namespace QuadrelSim
{

void SetPlaybackRate(double rate)
{
    CPlaybackHub::Instance().SetRate(rate);
}

void StallPlayback(int64_t afterBytes)
{
    CPlaybackHub::Instance().Stall(afterBytes);
}

int PlaybackStreamCount()
{
    return CPlaybackHub::Instance().Streams();
}

int64_t LocalFieldsToSeconds(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1970 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return -1;
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const time_t t = mktime(&tm);
    return t == static_cast<time_t>(-1) ? -1 : static_cast<int64_t>(t);
}

std::string LocalFieldsText(int year, int month, int day, int hour, int minute, int second)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return text;
}

} // namespace QuadrelSim
