/*
 * Translates between the raw bytes of a recording schedule and the typed week the editor works on,
 * and works out which channels have such a record. Reading goes through Shown, which expands
 * all-day days into ordinary segments, so WeekOf needs only one way to decode a day. PutWeek goes
 * the other way and writes plain segments only. The functions keep no state and work on the
 * caller's buffers, checking sizes before they address a full record.
 */
#include "NVRRecordSchedule.h"

#include "Public/RecordFields.h"

#include <algorithm>
#include <cstring>

namespace NVRRecordSchedule
{

namespace
{

constexpr size_t IP_CHANNEL_COUNT = 12;
constexpr size_t IP_FIRST_CHANNEL = 16;
constexpr size_t STREAM_SOURCES = 19028;
constexpr size_t STREAM_SOURCE_BYTES = 496;
constexpr int CHANNELS = 64;

// Days and segments count from 0: day 1, segment 2 lies at 36 + 8 * (8 * 1 + 2) = 116.
size_t Segment(int iDay, int iSegment)
{
    return SEGMENTS + SEGMENT_BYTES * static_cast<size_t>(SEGMENTS_PER_DAY * iDay + iSegment);
}

ScheduleTimeSegment SegmentOf(const uint8_t* p)
{
    // Hours and minutes are clamped because QTime turns invalid on out-of-range parts. An end hour
    // of 24 has no QTime either, so it becomes 23:59:59, which PutWeek turns back into 24:00.
    const QTime begin(std::min<int>(p[0], 23), std::min<int>(p[1], 59), 0);
    const QTime end = p[2] >= 24 ? QTime(23, 59, 59) : QTime(p[2], std::min<int>(p[3], 59), 0);
    return ScheduleTimeSegment(begin, end, ItemTypeOf(p[4]));
}

} // namespace

int ItemTypeOf(int iRecordType)
{
    if (iRecordType >= 1 && iRecordType <= 4)
        return 2;
    if (iRecordType == 5)
        return 3;
    return 1;
}

// Not an exact inverse of ItemTypeOf: record types 1 to 4 all read as item type 2, which is
// written back as 3.
int RecordTypeOf(int iItemType)
{
    if (iItemType == 1)
        return 0;
    if (iItemType == 2)
        return 3;
    return 5;
}

std::array<uint8_t, RECORD_BYTES> Shown(std::span<const uint8_t> record)
{
    std::array<uint8_t, RECORD_BYTES> aShown{};
    // A shorter record is copied as far as it goes and the rest stays zero.
    std::copy_n(record.begin(), std::min(record.size(), RECORD_BYTES), aShown.begin());
    for (int d = 0; d < DAYS; ++d)
    {
        const size_t nAllDay = ALL_DAY + 4 * static_cast<size_t>(d);
        if (ReadU16(aShown, nAllDay) == 0)
            continue;
        uint8_t* pDay = aShown.data() + Segment(d, 0);
        // The whole day is cleared first so that old segments don't show beside the all-day one,
        // which then runs from 0:00 to 24:00.
        std::fill_n(pDay, SEGMENTS_PER_DAY * SEGMENT_BYTES, uint8_t{0});
        pDay[2] = 24;
        pDay[4] = aShown[nAllDay + 2];
    }
    return aShown;
}

ScheduleWeek WeekOf(std::span<const uint8_t> record)
{
    ScheduleWeek week;
    if (record.size() < RECORD_BYTES)
        return week;
    const std::array<uint8_t, RECORD_BYTES> aShown = Shown(record);
    for (int d = 0; d < DAYS; ++d)
    {
        std::vector<ScheduleTimeSegment> vecDay;
        for (int s = 0; s < SEGMENTS_PER_DAY; ++s)
            vecDay.push_back(SegmentOf(aShown.data() + Segment(d, s)));
        week[d] = vecDay;
    }
    return week;
}

bool PutWeek(std::span<uint8_t> record, const ScheduleWeek& week)
{
    // Too short a record is left untouched and still reports true, since false is kept for dropped
    // items.
    if (record.size() < RECORD_BYTES)
        return true;
    std::fill_n(record.begin() + SEGMENTS, SEGMENTS_BYTES, uint8_t{0});
    bool bAllKept = true;
    for (int d = 0; d < DAYS; ++d)
    {
        WriteRecordField(record, ALL_DAY + 4 * static_cast<size_t>(d), 2, 0);
        const std::vector<ScheduleTimeSegment> vecDay = week.value(d);
        if (vecDay.size() > SEGMENTS_PER_DAY)
            bAllKept = false;
        const int iCount = std::min<int>(static_cast<int>(vecDay.size()), SEGMENTS_PER_DAY);
        for (int s = 0; s < iCount; ++s)
        {
            const ScheduleTimeSegment& item = vecDay[static_cast<size_t>(s)];
            uint8_t* p = record.data() + Segment(d, s);
            const QTime begin = item.GetBeginTime();
            const QTime end = item.GetEndTime();
            p[0] = static_cast<uint8_t>(begin.hour());
            p[1] = static_cast<uint8_t>(begin.minute());
            // Only exactly 23:59:59 means the end of the day; an end of 23:59:00 is stored as
            // 23:59.
            const bool bDayEnd = end == QTime(23, 59, 59);
            p[2] = static_cast<uint8_t>(bDayEnd ? 24 : end.hour());
            p[3] = static_cast<uint8_t>(bDayEnd ? 0 : end.minute());
            p[4] = static_cast<uint8_t>(RecordTypeOf(item.GetType()));
        }
    }
    return bAllKept;
}

void CopySegments(std::span<const uint8_t> from, std::span<uint8_t> to)
{
    if (from.size() < RECORD_BYTES || to.size() < RECORD_BYTES)
        return;
    std::copy_n(from.begin() + SEGMENTS, SEGMENTS_BYTES, to.begin() + SEGMENTS);
}

bool IsListedSource(std::span<const uint8_t> ipBlock, int iEntry)
{
    if (iEntry < 0 || iEntry >= CHANNELS)
        return false;
    const size_t nEntry = STREAM_SOURCES + STREAM_SOURCE_BYTES * static_cast<size_t>(iEntry);
    const uint8_t nKind = ReadU8(ipBlock, nEntry);
    if (nKind == 1 || nKind == 2 || nKind == 5)
        return true;
    // Kind 0 counts only when the byte at offset 5 of the entry is set.
    return nKind == 0 && ReadU8(ipBlock, nEntry + 5) != 0;
}

std::vector<tagChannelEntry> ChannelEntries(int iAnalog, std::span<const uint8_t> ipBlock)
{
    std::vector<tagChannelEntry> vecEntries;
    const int iAnalogCount = std::clamp(iAnalog, 0, CHANNELS);
    for (int i = 0; i < iAnalogCount; ++i)
        vecEntries.push_back({false, i + 1, i});
    // A first channel of 0 would put the first IP channel before the records.
    const int iFirst =
        std::max<int>(1, static_cast<int>(std::min<uint32_t>(ReadU32(ipBlock, IP_FIRST_CHANNEL), 65)));
    const int iCount = static_cast<int>(std::min<uint32_t>(ReadU32(ipBlock, IP_CHANNEL_COUNT), CHANNELS));
    for (int p = 0; p < iCount; ++p)
    {
        // The records hold 64 channels: an IP channel numbered past them is not listed.
        const int iData = iFirst - 1 + p;
        // With a first channel of 60, slot 4 gives data 63 and is the last one considered; slot 5
        // gives 64 and ends the loop.
        if (iData >= CHANNELS)
            break;
        if (IsListedSource(ipBlock, p))
            vecEntries.push_back({true, p + 1, iData});
    }
    return vecEntries;
}

} // namespace NVRRecordSchedule
