#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One recording segment of a schedule day row (TCfg_RecordingTime), fields in column order. Only the
// local time of day of the two times is stored; it reads back as that time on 4 January 1970.
struct tagRecordingTimeData
{
    int32_t LSH = -1;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int32_t RecordType = 0;
    int32_t RecordScheduleLSH = -1;
};

// TCfg_RecordingTime: the segments of each day row; a day is rewritten as a whole.
class CRecordingTimeDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The day row's segments by ascending begin time. False when a failure was reported and handled.
    static bool SelectBySchedule(std::vector<tagRecordingTimeData>& out, int scheduleLsh);
    // Sets row.LSH to the key of the new row; -1 (and false) when the row could not be written.
    static bool Insert(tagRecordingTimeData& row);
    static bool DeleteBySchedule(int scheduleLsh);
    // Local time of day "%H:%M:%S"; "00:00:00" for a negative time.
    static std::string FormatTime(int64_t time);
};

} // namespace Vexmira
