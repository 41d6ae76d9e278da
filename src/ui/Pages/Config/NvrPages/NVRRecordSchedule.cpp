/*
 * Converts recording schedules between the NVR's record block and the week the schedule editor
 * works on, and lists the channels that have such a record. WeekOf reads through Shown, which
 * spells out all-day flags as segments, and PutWeek writes the edited week back as plain segments.
 * ItemTypeOf and RecordTypeOf translate the recording types in the two directions.
 */
#include "NVRRecordSchedule.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace NVRRecordSchedule
{

namespace
{

constexpr int DAYS = static_cast<int>(std::extent_v<decltype(QDR_RECORD_CFG::segments), 0>);
constexpr int SEGMENTS_PER_DAY = static_cast<int>(std::extent_v<decltype(QDR_RECORD_CFG::segments), 1>);
constexpr int CHANNELS = static_cast<int>(std::extent_v<decltype(QDR_IPPARA_CFG::streams)>);

ScheduleTimeSegment SegmentOf(const QDR_RECORD_SEGMENT& segment)
{
    const QDR_SCHED_TIME& t = segment.time;
    // Hours and minutes are clamped because QTime is invalid outside its range. It has no 24:00
    // either, so a stop at hour 24 becomes 23:59:59, which PutWeek turns back.
    const QTime begin(std::min<int>(t.startHour, 23), std::min<int>(t.startMinute, 59), 0);
    const QTime end =
        t.stopHour >= 24 ? QTime(23, 59, 59) : QTime(t.stopHour, std::min<int>(t.stopMinute, 59), 0);
    return ScheduleTimeSegment(begin, end, ItemTypeOf(segment.recordType));
}

} // namespace

int ItemTypeOf(int iRecordType)
{
    // Four record types share one item type, so the way back is not exact: record type 1 becomes
    // item 2, and RecordTypeOf returns 3 for it.
    if (iRecordType >= 1 && iRecordType <= 4)
        return 2;
    if (iRecordType == 5)
        return 3;
    return 1;
}

int RecordTypeOf(int iItemType)
{
    if (iItemType == 1)
        return 0;
    if (iItemType == 2)
        return 3;
    return 5;
}

QDR_RECORD_CFG Shown(const QDR_RECORD_CFG& record)
{
    QDR_RECORD_CFG shown = record;
    for (int d = 0; d < DAYS; ++d)
    {
        const QDR_RECORD_ALLDAY& allDay = shown.allDay[d];
        if (allDay.allDay == 0)
            continue;
        // A reference to the whole day's array, so sizeof(day) covers all its segments. The day
        // becomes one segment from 0:00 to 24:00 with the all-day type; only the returned copy
        // changes.
        QDR_RECORD_SEGMENT(&day)[SEGMENTS_PER_DAY] = shown.segments[d];
        std::memset(day, 0, sizeof(day));
        day[0].time.stopHour = 24;
        day[0].recordType = allDay.recordType;
    }
    return shown;
}

ScheduleWeek WeekOf(const QDR_RECORD_CFG& record)
{
    ScheduleWeek week;
    const QDR_RECORD_CFG shown = Shown(record);
    for (int d = 0; d < DAYS; ++d)
    {
        std::vector<ScheduleTimeSegment> vecDay;
        // Unused segments are passed on too, as 0:00 to 0:00, so each day has SEGMENTS_PER_DAY
        // items.
        for (int s = 0; s < SEGMENTS_PER_DAY; ++s)
            vecDay.push_back(SegmentOf(shown.segments[d][s]));
        week[d] = vecDay;
    }
    return week;
}

bool PutWeek(QDR_RECORD_CFG& record, const ScheduleWeek& week)
{
    std::memset(record.segments, 0, sizeof(record.segments));
    bool bAllKept = true;
    for (int d = 0; d < DAYS; ++d)
    {
        // The segments now describe the day by themselves; with the flag left set, Shown would
        // replace them by a full-day one.
        record.allDay[d].allDay = 0;
        const std::vector<ScheduleTimeSegment> vecDay = week.value(d);
        // Segments past the limit are dropped and the result turns false, but the rest of the week
        // is still written.
        if (vecDay.size() > static_cast<size_t>(SEGMENTS_PER_DAY))
            bAllKept = false;
        const int iCount = std::min<int>(static_cast<int>(vecDay.size()), SEGMENTS_PER_DAY);
        for (int s = 0; s < iCount; ++s)
        {
            const ScheduleTimeSegment& item = vecDay[static_cast<size_t>(s)];
            QDR_RECORD_SEGMENT& segment = record.segments[d][s];
            const QTime begin = item.GetBeginTime();
            const QTime end = item.GetEndTime();
            segment.time.startHour = static_cast<uint8_t>(begin.hour());
            segment.time.startMinute = static_cast<uint8_t>(begin.minute());
            // Only the exact end 23:59:59 means the end of the day and is stored as 24:00; an end
            // of 23:59:00 stays 23:59.
            const bool bDayEnd = end == QTime(23, 59, 59);
            segment.time.stopHour = static_cast<uint8_t>(bDayEnd ? 24 : end.hour());
            segment.time.stopMinute = static_cast<uint8_t>(bDayEnd ? 0 : end.minute());
            segment.recordType = static_cast<uint8_t>(RecordTypeOf(item.GetType()));
        }
    }
    return bAllKept;
}

void CopySegments(const QDR_RECORD_CFG& from, QDR_RECORD_CFG& to)
{
    // The all-day flags and the other fields of the target stay as they were.
    std::memcpy(to.segments, from.segments, sizeof(to.segments));
}

bool IsListedSource(const QDR_IPPARA_CFG& ipBlock, int iEntry)
{
    if (iEntry < 0 || iEntry >= CHANNELS)
        return false;
    const QDR_STREAM_MODE& stream = ipBlock.streams[iEntry];
    const uint8_t nKind = stream.sourceType;
    if (nKind == 1 || nKind == 2 || nKind == 5)
        return true;
    // Source type 0 refers to a device by number, and 0 there means that none is assigned.
    return nKind == 0 && stream.ipDevice != 0;
}

// Each entry holds whether it is an IP channel, its number from 1 and its record index. With 4
// analog channels and a first IP channel of 33, analog channels use records 0 to 3 and IP channel
// 1 uses record 32. Unlisted IP channels still take up their index, so later ones do not move up.
// A first channel above 64 is cut to 65, which lists no IP channel.
std::vector<tagChannelEntry> ChannelEntries(int iAnalog, const QDR_IPPARA_CFG& ipBlock)
{
    std::vector<tagChannelEntry> vecEntries;
    const int iAnalogCount = std::clamp(iAnalog, 0, CHANNELS);
    for (int i = 0; i < iAnalogCount; ++i)
        vecEntries.push_back({false, i + 1, i});
    // A first channel of 0 would put the first IP channel before the records.
    const int iFirst = std::max<int>(1, static_cast<int>(std::min<uint32_t>(ipBlock.firstIpChannel, 65)));
    const int iCount = static_cast<int>(std::min<uint32_t>(ipBlock.ipChannels, CHANNELS));
    for (int p = 0; p < iCount; ++p)
    {
        // The records hold 64 channels: an IP channel numbered past them is not listed.
        const int iData = iFirst - 1 + p;
        if (iData >= CHANNELS)
            break;
        if (IsListedSource(ipBlock, p))
            vecEntries.push_back({true, p + 1, iData});
    }
    return vecEntries;
}

} // namespace NVRRecordSchedule
