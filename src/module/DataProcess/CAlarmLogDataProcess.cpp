/*
 * Writes, searches, annotates and purges the rows of the local alarm log. Keys can be given out
 * before their rows exist: SeedKeys loads an atomic counter from the table, ReserveKey takes
 * numbers from it, and Insert uses the record's own key or reserves one. Without a seeded counter
 * the table assigns the key itself. Both searches extend the same SQL head and pass text and
 * parameters to ReadRows, which builds each record through ReadRow.
 */
#include "CAlarmLogDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Log/LogService.h"
#include "Public/FormatDateTime.h"

#include <array>
#include <atomic>
#include <limits>
#include <new>

namespace Vexmira
{

namespace
{

// The bracket opened here is closed by the search that uses the head. The time condition stands
// first in the text, so AppendLogTimeBounds has to add its parameters before others are appended.
const std::string kSelectHead = std::string("SELECT * FROM TLog_Alarm WHERE (") + LOG_TIME_BETWEEN;

// The next key to hand out; -1 while not seeded.
std::atomic<int64_t> s_i64NextKey{-1};

} // namespace

void CAlarmLogDataProcess::ReadRow(const CSQLite3Recordset& rs, ALARM_LOG_DATA& row)
{
    // Fields are read by position and must follow the order of Columns(). HappenTime is read from
    // column 5 together with column 13, HappenUtc, which has no field of its own in the record.
    row.LSH = rs.GetInt(0);
    row.DeviceLSH = rs.GetInt(1);
    row.ChannelLSH = rs.GetInt(2);
    row.NVRLSH = rs.GetInt(3);
    row.DecoderLSH = rs.GetInt(4);
    row.HappenTime = rs.GetDateTime(5, 13);
    row.LogType = rs.GetInt(6);
    CopyFixedText(row.Content, rs.GetString(7));
    CopyFixedText(row.Details, rs.GetString(8));
    row.CurrentUserLSH = rs.GetInt(9);
    CopyFixedText(row.Comment, rs.GetString(10));
    row.IsSnapshot = rs.GetInt(11) != 0;
    row.SnapShotFileLSH = rs.GetInt(12);
}

namespace
{

// Appends every row; when memory runs out the rows read so far stay and the shortage is logged.
bool ReadRows(const std::string& sql, const CSQLiteParams& params, std::vector<ALARM_LOG_DATA>& out)
{
    // A push_back that runs out of memory leaves the vector as it was, so the rows before it stay
    // usable. Other exceptions pass on to the caller.
    try
    {
        return QueryRows(sql, params,
                         [&out](const CSQLite3Recordset& rs)
                         {
                             ALARM_LOG_DATA row;
                             CAlarmLogDataProcess::ReadRow(rs, row);
                             out.push_back(row);
                         });
    }
    catch (const std::bad_alloc&)
    {
        WriteLog(
            LOG_ERR, __FILE__, __LINE__,
            "[qe]CAlarmLogDataProcess::Select, vector exceeds the maximum limit, max size: %d, real size: %d",
            static_cast<int>(out.max_size()), static_cast<int>(out.size()));
        return false;
    }
}

} // namespace

const std::vector<std::string>& CAlarmLogDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH",     "DeviceLSH", "ChannelLSH",     "NVRLSH",  "DecoderLSH", "HappenTime",      "LogType",
        "Content", "Details",   "CurrentUserLSH", "Comment", "IsSnapshot", "SnapShotFileLSH", "HappenUtc"};
    return s_columns;
}

bool CAlarmLogDataProcess::Insert(ALARM_LOG_DATA& row)
{
    // The writer inserts many rows a pass: the texts are bound from the record, not copied, the values
    // stay on the stack and the statement's text is made once.
    char happenTime[20];
    // The text is borrowed by the values below, so this buffer has to live until InsertValues has
    // returned.
    FormatDateTime(row.HappenTime, happenTime);
    static const std::string kInsert =
        "INSERT INTO TLog_Alarm (LSH, DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, "
        "Content, Details, CurrentUserLSH, Comment, IsSnapshot, SnapShotFileLSH, HappenUtc) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";
    // While keys are handed out every row takes one, so that no row takes a key an alarm holds.
    const int32_t iKey = row.LSH >= 0 ? row.LSH : ReserveKey();
    // The values follow the column list of the statement one by one. A record with LSH 7 keeps 7;
    // one with -1 takes the counter's number, and when that is -1 too, a null is bound and the
    // table picks the key.
    const std::array<CSQLiteValue, 14> values{iKey >= 0 ? CSQLiteValue(iKey) : CSQLiteValue(nullptr),
                                              row.DeviceLSH,
                                              row.ChannelLSH,
                                              row.NVRLSH,
                                              row.DecoderLSH,
                                              CSQLiteValue::Borrow(happenTime),
                                              row.LogType,
                                              CSQLiteValue::Borrow(row.Content),
                                              CSQLiteValue::Borrow(row.Details),
                                              row.CurrentUserLSH,
                                              CSQLiteValue::Borrow(row.Comment),
                                              row.IsSnapshot ? 1 : 0,
                                              row.SnapShotFileLSH,
                                              LogUtcValue(row.HappenTime, happenTime)};
    // The reserved key is not put into the record beforehand, so a failed insert does not leave a
    // key there that no row has. That key is not handed out again by the same counter, which
    // leaves a gap.
    return InsertValues(kInsert, values, row.LSH);
}

bool CAlarmLogDataProcess::SeedKeys()
{
    // AUTOINCREMENT keeps the highest key ever used, so the keys of purged rows come back neither.
    int64_t i64Highest = 0;
    // The two-argument MAX of SQLite gives null when either side is null, hence the IFNULL around
    // both. With a highest row of 120 and a sequence of 150 the result is 150 and the next key
    // 151; a table never used starts at 1.
    if (!QueryInt("SELECT MAX(IFNULL((SELECT MAX(LSH) FROM TLog_Alarm), 0), IFNULL((SELECT seq FROM "
                  "sqlite_sequence WHERE name = 'TLog_Alarm'), 0));",
                  {}, i64Highest))
    {
        // A failed read also drops an earlier seed, so that no numbers are given out from an
        // outdated counter.
        ForgetKeys();
        return false;
    }
    s_i64NextKey.store(i64Highest + 1);
    return true;
}

void CAlarmLogDataProcess::ForgetKeys()
{
    s_i64NextKey.store(-1);
}

int32_t CAlarmLogDataProcess::ReserveKey()
{
    int64_t i64Key = s_i64NextKey.load();
    // A failed exchange loads the current counter into i64Key, so both limits are tested again on
    // the fresh value. Two threads therefore cannot take the same number, and a ForgetKeys in
    // between ends the loop with -1.
    while (i64Key >= 0 && i64Key < std::numeric_limits<int32_t>::max() &&
           !s_i64NextKey.compare_exchange_weak(i64Key, i64Key + 1))
    {
    }
    // The loop also ends without a key when the counter is unseeded or used up, so the limits are
    // tested once more. The highest key given out is 2147483646.
    return i64Key >= 0 && i64Key < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(i64Key) : -1;
}

bool CAlarmLogDataProcess::UpdateComment(const std::string& comment, int32_t lsh)
{
    return ExecuteSQL("UPDATE TLog_Alarm SET Comment = ? WHERE (LSH = ?);", {comment, lsh});
}

bool CAlarmLogDataProcess::UpdateComment(const std::string& comment, const ALARM_LOG_KEY& key)
{
    // Details is shortened to the size of the record's field before it is compared, since a longer
    // source text would not equal the one Insert stored. The time is compared in its formatted
    // form, as Insert writes it.
    return ExecuteSQL(
        "UPDATE TLog_Alarm SET Comment = ? WHERE (DeviceLSH = ? AND ChannelLSH = ? AND NVRLSH = ? "
        "AND DecoderLSH = ? AND HappenTime = ? AND LogType = ? AND Details = ?);",
        {KeptText<sizeof(ALARM_LOG_DATA::Comment)>(comment), key.DeviceLSH, key.ChannelLSH, key.NVRLSH,
         key.DecoderLSH, FormatDateTime(key.HappenTime), key.LogType,
         KeptText<sizeof(ALARM_LOG_DATA::Details)>(key.Details)});
}

bool CAlarmLogDataProcess::DeleteBefore(int64_t time)
{
    // The comparison works on formatted text and so relies on a format that sorts in time order.
    return ExecuteSQL("DELETE FROM TLog_Alarm WHERE (HappenTime < ?);", {FormatDateTime(time)});
}

bool CAlarmLogDataProcess::Select(std::vector<ALARM_LOG_DATA>& out, int32_t logType, int32_t currentUserLSH,
                                  const std::vector<int32_t>& deviceLSHs,
                                  const std::vector<int32_t>& channelLSHs, int64_t beginTime, int64_t endTime)
{
    out.clear();
    // An empty channel list ends here as well, although the query below would accept rows whose
    // ChannelLSH is -1.
    if (deviceLSHs.empty() || channelLSHs.empty())
        return true;

    std::string sql = kSelectHead;
    CSQLiteParams params;
    AppendLogTimeBounds(params, beginTime, endTime);
    // Each optional condition adds its text and its parameter together; the parameters are matched
    // to the question marks by order alone.
    if (logType != -1)
    {
        sql += " AND LogType = ?";
        params.emplace_back(logType);
    }
    if (currentUserLSH != -1)
    {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(static_cast<uint32_t>(currentUserLSH));
    }
    // Keys of the lists are compared as unsigned 32-bit numbers, so that a -1 in a list names no row
    // (NVR and decoder alarms carry DeviceLSH -1 and are never found through a device list).
    sql += " AND ";
    AppendInList(sql, params, "DeviceLSH", deviceLSHs, true);
    // The list compares unsigned numbers and cannot match -1, so that channel is tested
    // separately. The inner bracket keeps the OR from bypassing the time and device conditions.
    sql += " AND (ChannelLSH = -1 OR ";
    AppendInList(sql, params, "ChannelLSH", channelLSHs, true);
    // Closes the channel group and the bracket opened in kSelectHead.
    sql += "));";
    return ReadRows(sql, params, out);
}

bool CAlarmLogDataProcess::Select(std::vector<ALARM_LOG_DATA>& out, int32_t logType, int32_t currentUserLSH,
                                  int64_t beginTime, int64_t endTime)
{
    // Leaves the rows already in out alone, so this search can follow the other one on the same
    // vector.
    if (logType != -1 && logType != 8)
        return true;

    std::string sql = kSelectHead;
    CSQLiteParams params;
    AppendLogTimeBounds(params, beginTime, endTime);
    sql += " AND DecoderLSH <> -1";
    if (currentUserLSH != -1)
    {
        sql += " AND CurrentUserLSH = ?";
        params.emplace_back(static_cast<uint32_t>(currentUserLSH));
    }
    sql += ");";
    return ReadRows(sql, params, out);
}

} // namespace Vexmira
