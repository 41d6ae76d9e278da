// SimControl of the playback streams (thin calls into the hub) and the time fields the playback
// entries of both libraries share.

#include "CPlaybackHub.h"
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

#include <quadrel/Quadrel.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

namespace QuadrelSim
{

// Sets the rate and stalls of the playback hub, counts its streams and converts between local
// calendar fields and seconds. PlaybackBytes plays a whole stretch through the SDK's own calls,
// gathering the data under a lock while it polls the position.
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

namespace
{
// std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
QDR_TIME LocalTimeFields(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return QDR_TIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
} // namespace

std::vector<uint8_t> PlaybackBytes(int32_t userId, int channel, int64_t start, int64_t end, int64_t waitMs,
                                   bool* complete)
{
    struct Sink
    {
        // Lets Take append from another thread while the caller polls.
        std::mutex mtx;
        std::vector<uint8_t> bytes;
        static void Take(int32_t, uint32_t, uint8_t* buffer, uint32_t size, void* user)
        {
            auto* sink = static_cast<Sink*>(user);
            std::lock_guard<std::mutex> lock(sink->mtx);
            sink->bytes.insert(sink->bytes.end(), buffer, buffer + size);
        }
    } sink;
    if (complete != nullptr)
        *complete = false;
    const QDR_TIME from = LocalTimeFields(start);
    const QDR_TIME to = LocalTimeFields(end);
    const int32_t handle = QDR_PlayBackByTime(userId, channel, &from, &to, 0);
    if (handle < 0)
        return {};
    // Set before the start, so that the first data already finds the sink.
    QDR_SetPlayDataCallBack(handle, &Sink::Take, &sink);
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    // A playback tells its end only by its position (no end mark reaches the data callback): polled.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    uint32_t position = 0;
    // Ends at position 100, at a failed poll or at the deadline. position keeps the last value
    // read, so stopping at 60 returns the bytes so far with complete false.
    while (QDR_PlayBackControl_V40(handle, QDR_PLAYGETPOS, nullptr, 0, &position, nullptr) &&
           position < 100 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Must come before the return, as the callback was given the address of sink, a local.
    QDR_StopPlayBack(handle);
    if (complete != nullptr)
        *complete = position == 100;
    std::lock_guard<std::mutex> lock(sink.mtx);
    return sink.bytes;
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
    // Leaves it to mktime to work out whether daylight saving time applies on that date.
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
