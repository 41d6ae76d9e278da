/*
 * Keeps the recording segments of a schedule day row. Insert reduces both times to local clock
 * text through FormatTime, and SelectBySchedule turns that text back into times.
 */
#include "CRecordingTimeDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"

#include <ctime>

namespace Vexmira
{

const std::vector<std::string>& CRecordingTimeDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH", "BeginTime", "EndTime", "RecordType",
                                                       "RecordScheduleLSH"};
    return s_columns;
}

bool CRecordingTimeDataProcess::SelectBySchedule(std::vector<tagRecordingTimeData>& out, int scheduleLsh)
{
    out.clear();
    // The stored text is zero-padded, so sorting it as text also sorts it by time: "08:30:00"
    // comes before "17:00:00".
    return QueryRows("SELECT * FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ? ORDER BY BeginTime;",
                     {scheduleLsh},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagRecordingTimeData row;
                         row.LSH = rs.GetInt(0);
                         row.BeginTime = rs.GetTime(1);
                         row.EndTime = rs.GetTime(2);
                         row.RecordType = rs.GetInt(3);
                         row.RecordScheduleLSH = rs.GetInt(4);
                         out.push_back(row);
                     });
}

bool CRecordingTimeDataProcess::Insert(tagRecordingTimeData& row)
{
    int key = -1;
    const bool ok = InsertSQL(
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES (?, ?, ?, "
        "?);",
        {FormatTime(row.BeginTime), FormatTime(row.EndTime), row.RecordType, row.RecordScheduleLSH}, key);
    row.LSH = ok ? key : -1;
    // A key of -1 means that no row was added even if the statement itself ran, so that counts as
    // a failure too.
    return ok && key != -1;
}

bool CRecordingTimeDataProcess::DeleteBySchedule(int scheduleLsh)
{
    return ExecuteSQL("DELETE FROM TCfg_RecordingTime WHERE (RecordScheduleLSH = ?);", {scheduleLsh});
}

std::string CRecordingTimeDataProcess::FormatTime(int64_t time)
{
    std::tm local{};
    const std::time_t value = static_cast<std::time_t>(time);
    // localtime_r returns null when the time cannot be expressed as a calendar date; such a time
    // is stored as midnight, like a negative one.
    if (time < 0 || !::localtime_r(&value, &local))
        return "00:00:00";
    // The text takes 8 characters and a terminating null, so 16 bytes are enough.
    char text[16] = {};
    std::strftime(text, sizeof(text), "%H:%M:%S", &local);
    return text;
}

} // namespace Vexmira
