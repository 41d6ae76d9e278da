/*
 * Writes, reads and prunes rows of TLog_System through the shared SQL helpers. Each entry is
 * stored with its time twice, as text in HappenTime and as a number in HappenUtc, so Insert and
 * ReadRow must agree on both columns. Select joins the shared time condition with optional filters
 * and turns each row into a record by way of ReadRow.
 */
#include "CSystemLogDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Log/LogService.h"
#include "Public/FormatDateTime.h"

#include <new>

namespace Vexmira
{

const std::vector<std::string>& CSystemLogDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",     "HappenTime",     "LogType",
                                                       "Content", "CurrentUserLSH", "HappenUtc"};
    return s_columns;
}

void CSystemLogDataProcess::ReadRow(const CSQLite3Recordset& rs, tagSystemLogData& row)
{
    row.LSH = rs.GetInt(0);
    // Takes both time columns: index 1 is the HappenTime text and index 5 is HappenUtc, which is
    // NULL where LogUtcValue gave no number.
    row.HappenTime = rs.GetDateTime(1, 5);
    row.LogType = rs.GetInt(2);
    CopyFixedText(row.Content, rs.GetString(3));
    row.CurrentUserLSH = rs.GetInt(4);
}

bool CSystemLogDataProcess::Insert(const tagSystemLogData& entry)
{
    char happenTime[20];
    FormatDateTime(entry.HappenTime, happenTime);
    // Made once: the log writer inserts many rows a pass.
    static const std::string kInsert =
        "INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH, HappenUtc) "
        "VALUES (?, ?, ?, ?, ?);";
    return ExecuteSQL(kInsert,
                      {CSQLiteValue::Borrow(happenTime), entry.LogType, CSQLiteValue::Borrow(entry.Content),
                       entry.CurrentUserLSH, LogUtcValue(entry.HappenTime, happenTime)});
}

bool CSystemLogDataProcess::Select(std::vector<tagSystemLogData>& out, int logType, int userLsh,
                                   int64_t begin, int64_t end)
{
    out.clear();
    // The bracket opened here is closed after the optional filters. The six time bounds must be
    // appended first, because their placeholders come first in the text. With logType 3 and
    // userLsh -1, the statement ends in " AND LogType = ?);" and carries seven parameters.
    std::string sql = std::string("SELECT * FROM TLog_System WHERE (") + LOG_TIME_BETWEEN;
    CSQLiteParams params;
    AppendLogTimeBounds(params, begin, end);
    if (logType != -1)
    {
        sql += " AND LogType = ?";
        params.emplace_back(logType);
    }
    if (userLsh != -1)
    {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(userLsh);
    }
    sql += ");";
    try
    {
        return QueryRows(sql, params,
                         [&out](const CSQLite3Recordset& rs)
                         {
                             tagSystemLogData row;
                             ReadRow(rs, row);
                             out.push_back(row);
                         });
    }
    catch (const std::bad_alloc&)
    {
        // The rows read so far stay with the caller.
        VX_LOG(LOG_ERR,
               "[qe]CSystemLogDataProcess::Select, vector exceeds the maximum limit, max size: %zu, real "
               "size: %zu",
               out.max_size(), out.size());
        return true;
    }
}

bool CSystemLogDataProcess::DeleteBefore(int64_t time)
{
    // The bound is compared as text, so it has to be formatted like the stored HappenTime. An
    // entry exactly at the given time stays.
    return ExecuteSQL("DELETE FROM TLog_System WHERE (HappenTime < ?);", {FormatDateTime(time)});
}

} // namespace Vexmira
