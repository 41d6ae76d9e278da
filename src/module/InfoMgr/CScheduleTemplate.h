#pragma once

#include "DataProcess/CRecordScheduleDataProcess.h"
#include "DataProcess/CRecordingTimeDataProcess.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vexmira
{

// One recording segment as the schedule editor exchanges it. Only the local time of day of the two
// times counts.
struct RecordTimeSegment
{
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int32_t RecordType = 0;
};

// A week of segments: 7 weekdays, or 7 weekdays and the holiday.
using RecordScheduleWeek = std::vector<std::vector<RecordTimeSegment>>;

// One stored weekly schedule template: an ID from 1 to 66, a name and eight days of segments.
class CScheduleTemplate
{
public:
    // Seven weekdays and the holiday.
    static constexpr int DaysOfWeek = 8;

    // Reads the template's days and segments; throws CError kind 4 unless it has eight days.
    CScheduleTemplate(int id, const std::string& name);

    int GetID() const { return m_iID; }
    const std::string& GetName() const { return m_strName; }

    // Day 0 to 7; any other day gives an empty list.
    void GetDaySegments(int day, std::vector<RecordTimeSegment>& out) const;
    // Replaces the day's segments in the database and in memory; any other day than 0 to 7 changes
    // nothing. Written like SetDays.
    bool SetDaySegments(const std::vector<RecordTimeSegment>& segments, int day);
    // Replaces the segments of the given days (0 to 7; others are skipped) in one transaction: either
    // every day is written, or the rows and the days in memory stay as they were and false comes back
    // (a database failure no handler takes is thrown as its CError).
    bool SetDays(const std::map<int, std::vector<RecordTimeSegment>>& days);
    bool SetName(const std::string& name);

    // Every day of the week holds exactly the template's segments (a 7-day week ignores the holiday).
    bool MatchesWeek(const RecordScheduleWeek& week) const;
    // Only the first min(limit, template segments) segments of each day must agree; a template day
    // with fewer than limit segments matches no week day with more segments than it.
    bool MatchesWeekPrefix(const RecordScheduleWeek& week, int limit) const;

private:
    int m_iID;
    std::string m_strName;
    std::vector<tagRecordScheduleData> m_vsSchduleDays;
    std::vector<std::vector<tagRecordingTimeData>> m_vecSegments;
};

} // namespace Vexmira
