// What a device does on an alarm input or an exception, by its stored configuration: the input's record
// (armed, its weekly schedule or, on a date of the holiday table, its holiday day) records its linked
// channels and sets its linked outputs for their hold time; an exception's handler sets its outputs.
#include "CRecordIndex.h"
#include "CSimWorld.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <array>
#include <cstring>
#include <ctime>
#include <iterator>

namespace QuadrelSim
{

namespace
{

constexpr uint32_t ALARM_IN_GET = 1024;
constexpr uint32_t ALARM_IN_HOLIDAY_GET = 1248;
constexpr uint32_t ALARM_OUT_GET = 1026;
constexpr uint32_t HOLIDAY_GET = 1240;
constexpr uint32_t EXCEPTION_GET = 1034;
constexpr int64_t HOLD_MS[] = {5000, 10000, 30000, 60000, 120000, 300000, 600000};
constexpr int64_t ALARM_FILE_SECONDS = 30;

// The segment of a day that holds the minute, or none.
bool InSegments(const QDR_SCHED_TIME (&segments)[8], int minute)
{
    for (const QDR_SCHED_TIME& t : segments)
    {
        const int from = t.startHour * 60 + t.startMinute;
        const int to = t.stopHour * 60 + t.stopMinute;
        if (to > from && minute >= from && minute < to)
            return true;
    }
    return false;
}

// A stored record as its struct; false when the device keeps none.
template <class T> bool PeekRecord(int id, uint32_t command, int32_t index, T* record)
{
    std::vector<uint8_t> bytes;
    if (!PeekConfig(id, command, index, &bytes) || bytes.size() < sizeof(T))
        return false;
    std::memcpy(record, bytes.data(), sizeof(T));
    return true;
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
    QDR_ALARMOUT_CFG record;
    if (!PeekRecord(id, ALARM_OUT_GET, output, &record))
        return;
    const uint32_t delay = record.holdDelay;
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
    QDR_ALARMIN_CFG record;
    if (!PeekRecord(id, ALARM_IN_GET, input, &record) || record.handleAlarm == 0)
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
        QDR_HOLIDAY_SCHED_CFG holiday;
        inside =
            PeekRecord(id, ALARM_IN_HOLIDAY_GET, input, &holiday) && InSegments(holiday.segments, minute);
    }
    else
    {
        inside = InSegments(record.schedule[weekday - 1], minute);
    }
    if (!inside)
        return false;
    DeviceSetup setup;
    GetDevice(id, &setup);
    for (int i = 0; i < static_cast<int>(std::size(record.recordChannels)); ++i)
    {
        if (record.recordChannels[i] == 0)
            continue;
        RecordingSetup recording;
        recording.channel = setup.startChannel + i;
        recording.start = now;
        recording.end = now + ALARM_FILE_SECONDS;
        recording.fileType = 2;
        AddRecording(id, recording);
    }
    for (int o = 0; o < static_cast<int>(std::size(record.alarmOutputs)); ++o)
    {
        if (record.alarmOutputs[o] != 0)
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
