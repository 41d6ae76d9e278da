#pragma once

#include "Public/Schedule/ScheduleTimeSegment.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The NVR's record-schedule record of one channel (508 bytes) as the schedule editor's week, and back.
namespace NVRRecordSchedule
{

constexpr size_t RECORD_BYTES = 508;
constexpr size_t ENABLED = 4;
constexpr size_t ALL_DAY = 8;   // 7 entries of 4 bytes: 16-bit flag, 8-bit record type
constexpr size_t SEGMENTS = 36; // 7 days of 8 segments of 8 bytes
constexpr size_t SEGMENT_BYTES = 8;
constexpr int DAYS = 7;
constexpr int SEGMENTS_PER_DAY = 8;
constexpr size_t SEGMENTS_BYTES = DAYS * SEGMENTS_PER_DAY * SEGMENT_BYTES;

// The record as the page shows it: each all-day day as one segment over the whole day, of the
// all-day entry's record type (the flag stays).
std::array<uint8_t, RECORD_BYTES> Shown(std::span<const uint8_t> record);
// The week the record shows. An all-day day reads as one segment over the whole day; the record
// itself is left as it is.
ScheduleWeek WeekOf(std::span<const uint8_t> record);
// The week into the record's segments; all-day flags cleared. False when a day had more than eight
// items: the first eight are kept.
bool PutWeek(std::span<uint8_t> record, const ScheduleWeek& week);
// The seven days of segments of one record over another's; the rest of the target stays.
void CopySegments(std::span<const uint8_t> from, std::span<uint8_t> to);

int ItemTypeOf(int iRecordType);
int RecordTypeOf(int iItemType);

// An entry of the NVR's channel lists: analog cameras first, then the listed IP channels. The data is
// the channel number less one, so an analog and an IP channel never share it and it addresses the
// channel's record directly.
struct tagChannelEntry
{
    bool bIP = false;
    int iNumber = 0; // shown: analog channel 1.., IP channel's place among the digital ones 1..
    int iData = 0;
};
// iAnalog cameras and the listed IP channels of the 64-slot IP-channel block (slot p is channel number
// first IP channel + p); nothing past the 64th channel.
std::vector<tagChannelEntry> ChannelEntries(int iAnalog, std::span<const uint8_t> ipBlock);
// Whether the stream-source entry of IP slot i of the IP-channel block feeds a channel.
bool IsListedSource(std::span<const uint8_t> ipBlock, int iEntry);

} // namespace NVRRecordSchedule
