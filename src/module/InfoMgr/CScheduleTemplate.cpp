/*
 * Loads one weekly recording template, replaces the segments of its days and compares it with a
 * week from the schedule editor. The constructor fills two lists that share the index 0 to 7:
 * m_vsSchduleDays holds the day rows and m_vecSegments the segments stored under each day row's
 * key. SetDays writes the database in one transaction and swaps the new days into memory after the
 * commit. The two comparisons go position by position, so they depend on the segments of a day
 * being kept in order of begin time.
 */
#include "CScheduleTemplate.h"

#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CRecordScheduleTemplateDataProcess.h"
#include "Public/CError.h"

#include <algorithm>

namespace Vexmira
{

namespace
{

bool IsWeek(const RecordScheduleWeek& week)
{
    // The comparisons index m_vecSegments by the position in the week, so a week longer than the
    // eight stored days must not get through.
    return week.size() == 7 || week.size() == 8;
}

bool IsDay(int day)
{
    return day >= 0 && day < CScheduleTemplate::DaysOfWeek;
}

// Same local times of day and the same record type; the dates do not count.
bool SameSegment(const tagRecordingTimeData& stored, const RecordTimeSegment& given)
{
    return stored.RecordType == given.RecordType &&
           CRecordingTimeDataProcess::FormatTime(stored.BeginTime) ==
               CRecordingTimeDataProcess::FormatTime(given.BeginTime) &&
           CRecordingTimeDataProcess::FormatTime(stored.EndTime) ==
               CRecordingTimeDataProcess::FormatTime(given.EndTime);
}

} // namespace

CScheduleTemplate::CScheduleTemplate(int id, const std::string& name) : m_iID(id), m_strName(name)
{
    CRecordScheduleDataProcess::SelectByTemplate(m_vsSchduleDays, m_iID);
    // Later code indexes both lists with any day from 0 to 7 without looking at their size, so a
    // template with fewer days must not come into being.
    if (m_vsSchduleDays.size() != static_cast<size_t>(DaysOfWeek))
        throw CError(CError::InconsistentDatabase, "数据库数据异常，m_vsSchduleDays.size() == DaysOfWeek", 0);
    m_vecSegments.resize(DaysOfWeek);
    for (int day = 0; day < DaysOfWeek; ++day)
        CRecordingTimeDataProcess::SelectBySchedule(m_vecSegments[day], m_vsSchduleDays[day].LSH);
}

void CScheduleTemplate::GetDaySegments(int day, std::vector<RecordTimeSegment>& out) const
{
    out.clear();
    if (!IsDay(day))
        return;
    for (const tagRecordingTimeData& row : m_vecSegments[day])
        out.push_back({row.BeginTime, row.EndTime, row.RecordType});
}

bool CScheduleTemplate::SetDaySegments(const std::vector<RecordTimeSegment>& segments, int day)
{
    // A day out of range is skipped there, so the call still returns true once the empty
    // transaction is committed.
    return SetDays({{day, segments}});
}

bool CScheduleTemplate::SetDays(const std::map<int, std::vector<RecordTimeSegment>>& days)
{
    // The new days are built aside and take the place of the old ones only after the commit.
    std::vector<std::pair<int, std::vector<tagRecordingTimeData>>> written;
    CNetSysTransaction transaction;
    // Without a transaction the rows deleted below could not be brought back, so nothing is
    // started.
    if (!transaction.IsActive())
        return false;
    for (const auto& [day, segments] : days)
    {
        if (!IsDay(day))
            continue;
        const int dayLsh = m_vsSchduleDays[day].LSH;
        // Leaving before Commit, here or after a failed insert, abandons the days already written
        // in this call, and m_vecSegments has not been touched yet.
        if (!CRecordingTimeDataProcess::DeleteBySchedule(dayLsh))
            return false;
        std::vector<tagRecordingTimeData> rows;
        for (const RecordTimeSegment& segment : segments)
        {
            tagRecordingTimeData row;
            row.BeginTime = segment.BeginTime;
            row.EndTime = segment.EndTime;
            row.RecordType = segment.RecordType;
            row.RecordScheduleLSH = dayLsh;
            if (!CRecordingTimeDataProcess::Insert(row))
                return false;
            rows.push_back(row);
        }
        // In memory as a reload would give them: by begin time of day.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const tagRecordingTimeData& a, const tagRecordingTimeData& b)
                         {
                             // Segments given as 14:00 and 08:00 end up as 08:00 and 14:00; two
                             // with the same begin time keep the order they were given in.
                             return CRecordingTimeDataProcess::FormatTime(a.BeginTime) <
                                    CRecordingTimeDataProcess::FormatTime(b.BeginTime);
                         });
        written.emplace_back(day, std::move(rows));
    }
    if (!transaction.Commit())
        return false;
    // Moving a vector allocates nothing, so memory follows the committed rows without stopping
    // halfway.
    for (auto& [day, rows] : written)
        m_vecSegments[day] = std::move(rows);
    return true;
}

bool CScheduleTemplate::SetName(const std::string& name)
{
    if (name != m_strName)
    {
        m_strName = name;
        CRecordScheduleTemplateDataProcess::Rename(name, m_iID);
    }
    return true;
}

bool CScheduleTemplate::MatchesWeek(const RecordScheduleWeek& week) const
{
    if (!IsWeek(week))
        return false;
    for (size_t day = 0; day < week.size(); ++day)
    {
        const std::vector<tagRecordingTimeData>& stored = m_vecSegments[day];
        const std::vector<RecordTimeSegment>& given = week[day];
        // Equal counts make the index j valid in both lists. The given day must also be in order
        // of begin time: the same segments in another order do not match.
        if (stored.size() != given.size())
            return false;
        for (size_t j = 0; j < stored.size(); ++j)
        {
            if (!SameSegment(stored[j], given[j]))
                return false;
        }
    }
    return true;
}

bool CScheduleTemplate::MatchesWeekPrefix(const RecordScheduleWeek& week, int limit) const
{
    if (!IsWeek(week))
        return false;
    // A limit of 0 or less compares nothing, so any week of 7 or 8 days matches.
    const size_t n = limit > 0 ? static_cast<size_t>(limit) : 0;
    for (size_t day = 0; day < week.size(); ++day)
    {
        const std::vector<tagRecordingTimeData>& stored = m_vecSegments[day];
        const std::vector<RecordTimeSegment>& given = week[day];
        for (size_t j = 0; j < stored.size() && j < n; ++j)
        {
            // With limit 2, a template day of three segments and a given day of five match as soon
            // as the first two agree.
            if (j >= given.size() || !SameSegment(stored[j], given[j]))
                return false;
        }
        // Here the whole template day was compared and the given day goes on. With limit 4, two
        // stored segments against three given ones do not match, even if the first two agree.
        if (stored.size() < n && stored.size() < given.size())
            return false;
    }
    return true;
}

} // namespace Vexmira
