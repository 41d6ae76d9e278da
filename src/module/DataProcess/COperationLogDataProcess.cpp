/*
 * Stores, searches and prunes the rows of TLog_Operation. Both searches start from BuildHead,
 * which turns a category into its operation codes and writes the time, category and user
 * conditions; the search then adds its own group conditions and closes the parenthesis. ReadAll
 * runs the finished text and turns the rows into records through ReadRow. SQL text and bound
 * values grow side by side, so each placeholder must be added in the same order as its value.
 */
#include "COperationLogDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/FormatDateTime.h"

#include <new>

namespace Vexmira
{

namespace
{

// Both ends are inclusive, so equal ends mean a single code, as in category 3 with only 300.
struct CategoryCodeRange
{
    int category;
    int first;
    int last;
};

// The operation codes of each category; there is no category 7.
constexpr CategoryCodeRange kCategories[] = {
    {0, 0, 34},       {1, 100, 105},    {2, 200, 206},    {3, 300, 300},    {4, 400, 401},
    {5, 500, 500},    {6, 600, 609},    {8, 800, 806},    {9, 900, 900},    {10, 1000, 1001},
    {11, 1100, 1103}, {12, 1200, 1217}, {13, 1300, 1300}, {14, 1400, 1400}, {15, 1500, 1508},
    {16, 1600, 1601}, {17, 1700, 1718}, {18, 1800, 1800}, {19, 1900, 1902}, {20, 2000, 2000},
    {21, 2100, 2107},
};

// The codes of a category, ascending; -1 gives no codes (no filter).
std::vector<int> CategoryCodes(int category)
{
    std::vector<int> codes;
    // The empty list tells BuildHead to leave the LogType condition out altogether.
    if (category == -1)
        return codes;
    int first = 0;
    int last = 0;
    // A number that is not in kCategories, such as 7, ends the search here, before BuildHead has
    // changed the text or the values.
    if (!COperationLogDataProcess::CategoryRange(category, first, last))
        throw CError(CError::UnknownEnumValue, "未知的操作日志分类类型", 0);
    // Category 4, for example, yields 400 and 401.
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

// Time range, category and user: the part both searches share. Only constant fragments go into the
// text; every value is bound.
void BuildHead(std::string& sql, CSQLiteParams& params, int category, int userLsh, int64_t begin, int64_t end)
{
    const std::vector<int> codes = CategoryCodes(category);
    // The parenthesis opened after WHERE stays open on purpose, so that the callers can add
    // further AND conditions; each of them must close it.
    sql = std::string("SELECT * FROM TLog_Operation WHERE (") + LOG_TIME_BETWEEN;
    params.clear();
    // The time placeholders come first in the text, so their values must be the first ones in
    // params.
    AppendLogTimeBounds(params, begin, end);
    if (!codes.empty())
        AppendKeyList(sql, params, "LogType", codes);
    if (userLsh != -1)
    {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(userLsh);
    }
}

// Reads every row into out; when memory runs out the rows read so far stay and the search ends.
bool ReadAll(const std::string& sql, const CSQLiteParams& params, std::vector<tagOperationLogData>& out,
             const char* operation)
{
    try
    {
        return QueryRows(sql, params,
                         [&out](const CSQLite3Recordset& rs)
                         {
                             tagOperationLogData row;
                             COperationLogDataProcess::ReadRow(rs, row);
                             out.push_back(row);
                         });
    }
    catch (const std::bad_alloc&)
    {
        VX_LOG(LOG_ERR,
               "[qe]COperationLogDataProcess::%s, vector exceeds the maximum limit, max size: %zu, real "
               "size: %zu",
               operation, out.max_size(), out.size());
        // Running out of memory counts as success: the caller gets true with a shortened list, and
        // only the log entry tells the difference.
        return true;
    }
}

} // namespace

void COperationLogDataProcess::ReadRow(const CSQLite3Recordset& rs, tagOperationLogData& row)
{
    // The indexes are positions in the SELECT * result and follow the order of Columns(), starting
    // at 0. A change to the table's column order must be made in both places.
    row.LSH = rs.GetInt(0);
    row.DeviceLSH = rs.GetInt(1);
    row.GroupLSH = rs.GetInt(2);
    row.StreamLSH = rs.GetInt(3);
    // Index 12 is HappenUtc, the last column, which is passed along with HappenTime at index 4;
    // the record has no field of its own for it.
    row.HappenTime = rs.GetDateTime(4, 12);
    row.LogType = rs.GetInt(5);
    CopyFixedText(row.Content, rs.GetString(6));
    row.CurrentUserLSH = rs.GetInt(7);
    row.IsSnapshot = rs.GetInt(8) != 0;
    row.SnapShotFileLSH = rs.GetInt(9);
    row.IsClip = rs.GetInt(10) != 0;
    row.ClipFileLSH = rs.GetInt(11);
}

bool COperationLogDataProcess::CategoryRange(int category, int& first, int& last)
{
    for (const CategoryCodeRange& range : kCategories)
    {
        if (range.category != category)
            continue;
        first = range.first;
        last = range.last;
        return true;
    }
    // On false, first and last keep the values the caller gave them.
    return false;
}

const std::vector<std::string>& COperationLogDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH",     "DeviceLSH",   "GroupLSH",       "StreamLSH",  "HappenTime",
        "LogType", "Content",     "CurrentUserLSH", "IsSnapshot", "SnapShotFileLSH",
        "IsClip",  "ClipFileLSH", "HappenUtc"};
    return s_columns;
}

bool COperationLogDataProcess::Insert(const tagOperationLogData& entry)
{
    // The bound values only borrow this buffer and entry.Content, so both must stay in place and
    // unchanged until ExecuteSQL returns.
    char happenTime[20];
    FormatDateTime(entry.HappenTime, happenTime);
    // Made once: the log writer inserts many rows a pass.
    static const std::string kInsert =
        "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, "
        "CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH, HappenUtc) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";
    // Twelve values in the order of the column list above. LSH is not among them, so the database
    // assigns the key.
    return ExecuteSQL(kInsert,
                      {entry.DeviceLSH, entry.GroupLSH, entry.StreamLSH, CSQLiteValue::Borrow(happenTime),
                       entry.LogType, CSQLiteValue::Borrow(entry.Content), entry.CurrentUserLSH,
                       entry.IsSnapshot, entry.SnapShotFileLSH, entry.IsClip, entry.ClipFileLSH,
                       LogUtcValue(entry.HappenTime, happenTime)});
}

bool COperationLogDataProcess::Select(std::vector<tagOperationLogData>& out, int category, int userLsh,
                                      int groupLsh, int streamLsh, int64_t begin, int64_t end)
{
    out.clear();
    std::string sql;
    CSQLiteParams params;
    BuildHead(sql, params, category, userLsh, begin, end);
    if (groupLsh != -1)
    {
        sql += " AND GroupLSH = ?";
        params.emplace_back(groupLsh);
        // Nested on purpose: with groupLsh -1 and streamLsh 5, neither condition is added and
        // entries of every group and stream match.
        if (streamLsh != -1)
        {
            sql += " AND StreamLSH = ?";
            params.emplace_back(streamLsh);
        }
    }
    sql += ");";
    return ReadAll(sql, params, out, "Select");
}

bool COperationLogDataProcess::SelectWithoutGroup(std::vector<tagOperationLogData>& out, int category,
                                                  int userLsh, int64_t begin, int64_t end)
{
    out.clear();
    std::string sql;
    CSQLiteParams params;
    BuildHead(sql, params, category, userLsh, begin, end);
    // -1 is the default GroupLSH of an entry, and Insert stores it as it stands, so it is compared
    // as a number and not as NULL.
    sql += " AND GroupLSH = -1);";
    return ReadAll(sql, params, out, "SelectWithoutGroup");
}

bool COperationLogDataProcess::DeleteBefore(int64_t time)
{
    // The comparison is strict, so an entry logged exactly at the given time stays.
    return ExecuteSQL("DELETE FROM TLog_Operation WHERE (HappenTime < ?);", {FormatDateTime(time)});
}

} // namespace Vexmira
