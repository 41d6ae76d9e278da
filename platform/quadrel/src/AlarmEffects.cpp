// What a device does on an alarm input or an exception, by its stored configuration: the input's record
// (armed, its weekly schedule or, on a date of the holiday table, its holiday day) records its linked
// channels and sets its linked outputs for their hold time; an exception's handler sets its outputs.
#include "CRecordIndex.h"
#include "CSimWorld.h"

#include <quadrel/SimControl.h>

#include <array>
#include <cstring>
#include <ctime>

namespace QuadrelSim
{

namespace
{

constexpr uint32_t ALARM_IN_GET = 1024;
constexpr uint32_t ALARM_IN_HOLIDAY_GET = 1248;
constexpr uint32_t ALARM_OUT_GET = 1026;
constexpr uint32_t HOLIDAY_GET = 1240;
constexpr uint32_t EXCEPTION_GET = 1034;
constexpr size_t IN_ARMED = 37;
constexpr size_t IN_OUTPUTS = 44;
constexpr size_t IN_SCHEDULE = 140;
constexpr size_t IN_RECORD = 364;
constexpr size_t OUT_DELAY = 36;
constexpr int64_t HOLD_MS[] = {5000, 10000, 30000, 60000, 120000, 300000, 600000};
constexpr int64_t ALARM_FILE_SECONDS = 30;

// The segment of a day that holds the minute, or none.
bool InSegments(const uint8_t* segments, int minute)
{
    for (int s = 0; s < 8; ++s)
    {
        const uint8_t* p = segments + 4 * s;
        const int from = p[0] * 60 + p[1];
        const int to = p[2] * 60 + p[3];
        if (to > from && minute >= from && minute < to)
            return true;
    }
    return false;
}

// Whether the local date is one of the enabled holidays of the device's table.
bool IsHoliday(const std::vector<uint8_t>& table, int year, int month, int day, int weekday)
{
    for (int i = 0; i < 32 && table.size() >= static_cast<size_t>(4 + 68 * (i + 1)); ++i)
    {
        const uint8_t* h = table.data() + 4 + 68 * i;
        if (h[0] == 0)
            continue;
        const uint8_t* d = h + 4;
        const int date = month * 100 + day;
        if (h[1] == 0 && date >= d[0] * 100 + d[1] && date <= d[2] * 100 + d[3])
            return true;
        if (h[1] == 2)
        {
            const int full = year * 10000 + date;
            if (full >= (d[0] | d[1] << 8) * 10000 + d[2] * 100 + d[3] &&
                full <= (d[4] | d[5] << 8) * 10000 + d[6] * 100 + d[7])
                return true;
        }
        if (h[1] == 1)
        {
            const int week = (day - 1) / 7 + 1; // the last week is taken as the fifth
            if ((month == d[0] && week == d[1] && weekday == d[2]) ||
                (month == d[3] && week == d[4] && weekday == d[5]))
                return true;
        }
    }
    return false;
}

// Sets an output for its stored hold time; "by hand" holds until it is reset.
void SetOutput(int id, int output)
{
    std::vector<uint8_t> record;
    if (!PeekConfig(id, ALARM_OUT_GET, output, &record) || record.size() < OUT_DELAY + 4)
        return;
    uint32_t delay = 0;
    std::memcpy(&delay, record.data() + OUT_DELAY, 4);
    SetAlarmOutputState(id, output, 1);
    if (delay >= 7)
        return;
    CSimWorld& world = CSimWorld::Instance();
    world.Schedule(world.Clock().Now() + HOLD_MS[delay],
                   [id, output] { SetAlarmOutputState(id, output, 0); });
}

} // namespace

bool TriggerAlarmInput(int id, int input)
{
    std::vector<uint8_t> record;
    if (!PeekConfig(id, ALARM_IN_GET, input, &record) || record.size() < 1020 || record[IN_ARMED] == 0)
        return false;
    const int64_t now = CSimWorld::Instance().Clock().Now() / 1000;
    int f[6];
    CRecordIndex::LocalFields(now, f);
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int weekday = local.tm_wday == 0 ? 7 : local.tm_wday; // 1 Monday .. 7 Sunday
    const int minute = f[3] * 60 + f[4];
    std::vector<uint8_t> holidays;
    PeekConfig(id, HOLIDAY_GET, -1, &holidays);
    bool inside = false;
    if (IsHoliday(holidays, f[0], f[1], f[2], weekday))
    {
        std::vector<uint8_t> holiday;
        inside = PeekConfig(id, ALARM_IN_HOLIDAY_GET, input, &holiday) && holiday.size() >= 36 &&
                 InSegments(holiday.data() + 4, minute);
    }
    else
    {
        inside = InSegments(record.data() + IN_SCHEDULE + 32 * (weekday - 1), minute);
    }
    if (!inside)
        return false;
    DeviceSetup setup;
    GetDevice(id, &setup);
    for (int i = 0; i < 64; ++i)
    {
        if (record[IN_RECORD + i] == 0)
            continue;
        RecordingSetup recording;
        recording.channel = setup.startChannel + i;
        recording.start = now;
        recording.end = now + ALARM_FILE_SECONDS;
        recording.fileType = 2;
        AddRecording(id, recording);
    }
    for (int o = 0; o < 96; ++o)
    {
        if (record[IN_OUTPUTS + o] != 0)
            SetOutput(id, o);
    }
    return true;
}

bool RaiseDeviceException(int id, int type)
{
    std::vector<uint8_t> block;
    if (type < 0 || type >= 32 || !PeekConfig(id, EXCEPTION_GET, -1, &block) || block.size() < 3204)
        return false;
    const uint8_t* handler = block.data() + 4 + 100 * type;
    uint32_t bits = 0;
    std::memcpy(&bits, handler, 4);
    if ((bits & 0x08) == 0)
        return false;
    for (int o = 0; o < 96; ++o)
    {
        if (handler[4 + o] != 0)
            SetOutput(id, o);
    }
    return true;
}

} // namespace QuadrelSim
