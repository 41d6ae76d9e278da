#pragma once

#include "Public/Schedule/ScheduleTimeSegment.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelChannelConfig.h>

#include <vector>

// The NVR's record-schedule record of one channel as the schedule editor's week, and back.
namespace NVRRecordSchedule
{

// The record as the page shows it: each all-day day as one segment over the whole day, of the
// all-day entry's record type (the flag stays).
QDR_RECORD_CFG Shown(const QDR_RECORD_CFG& record);
// The week the record shows. An all-day day reads as one segment over the whole day; the record
// itself is left as it is.
ScheduleWeek WeekOf(const QDR_RECORD_CFG& record);
// The week into the record's segments; all-day flags cleared. False when a day had more than eight
// items: the first eight are kept.
bool PutWeek(QDR_RECORD_CFG& record, const ScheduleWeek& week);
// The seven days of segments of one record over another's; the rest of the target stays.
void CopySegments(const QDR_RECORD_CFG& from, QDR_RECORD_CFG& to);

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
std::vector<tagChannelEntry> ChannelEntries(int iAnalog, const QDR_IPPARA_CFG& ipBlock);
// Whether the stream-source entry of IP slot i of the IP-channel block feeds a channel.
bool IsListedSource(const QDR_IPPARA_CFG& ipBlock, int iEntry);

} // namespace NVRRecordSchedule
