/*
 * Builds and runs the SQL for one search over one of the three log tables, with the log type
 * number choosing the table, the WHERE text and the values bound to it. The constructor settles
 * what needs looking up, camera lists or a range of codes, and counting and paging then bind those
 * same members, so both apply the same condition. Paging keeps a cursor, the time text and key of
 * the last row read, so successive NextPage calls on one object go on from each other. Rows arrive
 * in order of local time text and are put right afterwards where an hour occurs twice.
 */
#include "CLocalLogSearch.h"

#include "CLocalLogMgr.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/FormatDateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <new>

namespace Vexmira
{

namespace
{

// The statements are constants; every value is bound, lists as JSON arrays.
const std::string kAlarmWhere =
    std::string(" WHERE ") + LOG_TIME_BETWEEN +
    " AND (? OR CurrentUserLSH = ?)"
    " AND ((? AND (? OR LogType = ?) AND DeviceLSH IN (SELECT value FROM json_each(?))"
    " AND (ChannelLSH = -1 OR ChannelLSH IN (SELECT value FROM json_each(?)))) OR (? AND DecoderLSH <> -1))";
// Each "? OR" takes a flag that switches its filter off, so the text stays constant whatever is
// searched. The placeholders must keep the order in which WhereParams appends its values.
const std::string kOperationWhere =
    std::string(" WHERE ") + LOG_TIME_BETWEEN +
    " AND (? OR LogType BETWEEN ? AND ?)"
    " AND (? OR CurrentUserLSH = ?) AND (? OR GroupLSH = -1 OR (GroupLSH = ? AND (? OR StreamLSH = ?)))";
const std::string kSystemWhere =
    std::string(" WHERE ") + LOG_TIME_BETWEEN + " AND (? OR LogType = ?) AND (? OR CurrentUserLSH = ?)";

// Indexed by the log type, as is kProcesses; the type must be known to lie in 0 to 2 before either
// is used.
const char* const kTables[] = {"TLog_Alarm", "TLog_Operation", "TLog_System"};
// The names the overflow is logged under.
const char* const kProcesses[] = {"CAlarmLogDataProcess", "COperationLogDataProcess",
                                  "CSystemLogDataProcess"};

// Keys 3 and 7 give "[3,7]". No keys give "[]", which json_each expands to no rows, so the IN test
// matches nothing.
std::string JsonList(const std::vector<int32_t>& vecKeys)
{
    std::string strList = "[";
    for (size_t i = 0; i < vecKeys.size(); ++i)
    {
        if (i != 0)
            strList += ',';
        strList += ToString(vecKeys[i]);
    }
    return strList + "]";
}

// Whether some local time of the hour "%Y-%m-%d %H" is shown twice, as when the clocks go back.
bool IsRepeatedHour(const std::string& strHour)
{
    std::tm hour{};
    if (std::sscanf(strHour.c_str(), "%d-%d-%d %d", &hour.tm_year, &hour.tm_mon, &hour.tm_mday,
                    &hour.tm_hour) != 4)
        return false;
    // std::tm counts years from 1900 and months from 0: "2024-10-27 02" becomes 124, 9, 27 and 2.
    hour.tm_year -= 1900;
    hour.tm_mon -= 1;
    // Both ends of each half hour are tried, because a clock change of 30 minutes repeats only
    // half of the hour: 01:00 may be unique while 01:30 occurs twice.
    for (const int iSecond : {0, 1799, 1800, 3599})
    {
        int64_t i64Found[2] = {-1, -1};
        for (const int iDst : {0, 1})
        {
            // mktime normalizes its argument in place, so each try starts from a fresh copy.
            std::tm broken = hour;
            broken.tm_min = iSecond / 60;
            broken.tm_sec = iSecond % 60;
            broken.tm_isdst = iDst;
            const std::time_t t = std::mktime(&broken);
            // A repeated time gives a different instant for each daylight saving flag. Elsewhere
            // the flag that does not apply may shift the result to another hour, and comparing the
            // text, minute and second with what was asked drops it.
            if (t != static_cast<std::time_t>(-1) &&
                FormatDateTime(static_cast<int64_t>(t)).compare(0, 13, strHour) == 0 &&
                broken.tm_min == iSecond / 60 && broken.tm_sec == iSecond % 60)
                i64Found[iDst] = static_cast<int64_t>(t);
        }
        if (i64Found[0] != -1 && i64Found[1] != -1 && i64Found[0] != i64Found[1])
            return true;
    }
    return false;
}

// Rows read in the order of their text, each with its hour of text: those of a repeated hour in the
// order of their times.
template <typename Row> void PutInTimeOrder(std::vector<Row>& rows, const std::vector<std::string>& vecHours)
{
    // Walks over runs of equal hour text; vecHours must match rows index for index. The sort is
    // stable, so rows of the same second stay in key order.
    size_t uFirst = 0;
    while (uFirst < rows.size())
    {
        size_t uEnd = uFirst + 1;
        while (uEnd < rows.size() && vecHours[uEnd] == vecHours[uFirst])
            ++uEnd;
        if (uEnd - uFirst > 1 && IsRepeatedHour(vecHours[uFirst]))
            std::stable_sort(rows.begin() + static_cast<std::ptrdiff_t>(uFirst),
                             rows.begin() + static_cast<std::ptrdiff_t>(uEnd),
                             [](const Row& a, const Row& b) { return a.HappenTime < b.HappenTime; });
        uFirst = uEnd;
    }
}

// The overloads let the ReadPage template pick the table's reader by the row type.
void ReadInto(const CSQLite3Recordset& rs, ALARM_LOG_DATA& row)
{
    CAlarmLogDataProcess::ReadRow(rs, row);
}

void ReadInto(const CSQLite3Recordset& rs, tagOperationLogData& row)
{
    COperationLogDataProcess::ReadRow(rs, row);
}

void ReadInto(const CSQLite3Recordset& rs, tagSystemLogData& row)
{
    CSystemLogDataProcess::ReadRow(rs, row);
}

} // namespace

CLocalLogSearch::CLocalLogSearch(const LocalLogCondition& condition) : m_condition(condition)
{
    if (condition.iLogType == 0)
    {
        std::vector<int32_t> vecDevices;
        std::vector<int32_t> vecChannels;
        // Both lists must hold something. Otherwise the flag binds 0 and switches off the device
        // branch of the alarm condition, leaving only the decoder branch able to match.
        m_bScope = CLocalLogMgr::CollectAlarmScope(condition.iGroupLSH, condition.iStreamLSH, vecDevices,
                                                   vecChannels) &&
                   !vecDevices.empty() && !vecChannels.empty();
        m_strDevices = JsonList(vecDevices);
        m_strChannels = JsonList(vecChannels);
    }
    else if (condition.iLogType == 1 && condition.iMinorType != -1 &&
             !COperationLogDataProcess::CategoryRange(condition.iMinorType, m_iFirstCode, m_iLastCode))
    {
        throw CError(CError::UnknownEnumValue, "未知的操作日志分类类型", 0);
    }
}

const std::string& CLocalLogSearch::Where() const
{
    static const std::string kNone;
    switch (m_condition.iLogType)
    {
    case 0:
        return kAlarmWhere;
    case 1:
        return kOperationWhere;
    case 2:
        return kSystemWhere;
    default:
        return kNone;
    }
}

// The time bounds go first because each WHERE text begins with them; after that the values follow
// the placeholders one for one, a flag of 1 meaning that the filter is off.
CSQLiteParams CLocalLogSearch::WhereParams() const
{
    const LocalLogCondition& c = m_condition;
    CSQLiteParams params;
    AppendLogTimeBounds(params, c.i64Start, c.i64End);
    const bool bAnyMinor = c.iMinorType == -1;
    const bool bAnyUser = c.iUserLSH == -1;
    switch (c.iLogType)
    {
    case 0:
        // The last flag admits decoder alarms: minor type 8 binds 1 and -1 binds 1, while type 3
        // binds 0 and leaves only the device branch.
        params.insert(params.end(),
                      {bAnyUser ? 1 : 0, c.iUserLSH, m_bScope ? 1 : 0, bAnyMinor ? 1 : 0, c.iMinorType,
                       m_strDevices, m_strChannels, bAnyMinor || c.iMinorType == 8 ? 1 : 0});
        break;
    case 1:
        // Any category in group 4 with any stream binds 1, 0, 0 for the codes and 0, 4, 1, -1 for
        // the group and stream.
        params.insert(params.end(),
                      {bAnyMinor ? 1 : 0, m_iFirstCode, m_iLastCode, bAnyUser ? 1 : 0, c.iUserLSH,
                       c.iGroupLSH == -1 ? 1 : 0, c.iGroupLSH, c.iStreamLSH == -1 ? 1 : 0, c.iStreamLSH});
        break;
    default:
        params.insert(params.end(), {bAnyMinor ? 1 : 0, c.iMinorType, bAnyUser ? 1 : 0, c.iUserLSH});
        break;
    }
    return params;
}

int64_t CLocalLogSearch::CountRows()
{
    const int iLogType = m_condition.iLogType;
    if (iLogType < 0 || iLogType > 2)
        return 0;
    // The inner LIMIT ends the scan after 100001 matches, so a huge table costs no more than that;
    // the logged real size is therefore 100001 for any larger result.
    const std::string sql =
        std::string("SELECT COUNT(*) FROM (SELECT 1 FROM ") + kTables[iLogType] + Where() + " LIMIT ?);";
    CSQLiteParams params = WhereParams();
    params.emplace_back(kMaxRows + 1);
    int64_t i64Count = 0;
    if (!QueryInt(sql, params, i64Count))
        return -1;
    if (i64Count > kMaxRows)
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe]%s::Select, vector exceeds the maximum limit, max size: %d, real size: %d",
                 kProcesses[iLogType], static_cast<int>(kMaxRows), static_cast<int>(i64Count));
    return i64Count;
}

template <typename Row> bool CLocalLogSearch::ReadPage(std::vector<Row>& out, int iLogType, int iTimeColumn)
{
    out.clear();
    if (m_condition.iLogType != iLogType)
        return false;
    // The page shrinks near the cap: after 99800 rows only 200 more are asked for, and after
    // 100000 no query runs.
    const int64_t i64Limit = std::min<int64_t>(kPageRows, kMaxRows - m_i64Read);
    if (i64Limit <= 0)
        return false;
    // Read in the order of the text, which the index holds; only the rows of an hour the clocks go
    // back over stand in another order in time, so a page ending in such an hour takes the rest of it,
    // and a page is put in time order within each hour.
    const std::string sql = std::string("SELECT * FROM ") + kTables[iLogType] + Where() +
                            " AND (HappenTime, LSH) > (?, ?) ORDER BY HappenTime, LSH LIMIT ?;";
    const std::string sqlRestOfHour = std::string("SELECT * FROM ") + kTables[iLogType] + Where() +
                                      " AND (HappenTime, LSH) > (?, ?) AND HappenTime <= ?"
                                      " ORDER BY HappenTime, LSH LIMIT ?;";
    std::vector<std::string> vecHours;
    bool bRead = false;
    try
    {
        out.reserve(static_cast<size_t>(i64Limit));
        const auto onRow = [&](const CSQLite3Recordset& rs)
        {
            Row row;
            ReadInto(rs, row);
            // The cursor keeps the stored text and not row.HappenTime, since the SQL compares text
            // and two instants of a repeated hour share one text.
            m_strLastTime = rs.GetString(iTimeColumn);
            m_i64LastLSH = row.LSH;
            out.push_back(row);
            vecHours.push_back(m_strLastTime.substr(0, 13));
        };
        CSQLiteParams params = WhereParams();
        params.insert(params.end(), {m_strLastTime, m_i64LastLSH, i64Limit});
        bRead = QueryRows(sql, params, onRow);
        // What the cap still allows after this page: with 99000 rows read before and 500 now, 500
        // more.
        const int64_t i64Rest = kMaxRows - m_i64Read - static_cast<int64_t>(out.size());
        // A page that did not fill already reached the end of the result, so only a full one can
        // have cut an hour in two.
        if (bRead && static_cast<int64_t>(out.size()) == i64Limit && i64Rest > 0 &&
            m_strLastTime.size() == 19 && IsRepeatedHour(vecHours.back()))
        {
            CSQLiteParams rest = WhereParams();
            // Reads on from the row just stored up to, say, "2024-10-27 02:59:59", so no row comes
            // twice and the next page starts in a later hour unless the cap cuts in.
            rest.insert(rest.end(), {m_strLastTime, m_i64LastLSH, vecHours.back() + ":59:59", i64Rest});
            bRead = QueryRows(sqlRestOfHour, rest, onRow);
        }
    }
    catch (const std::bad_alloc&)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe]%s::Select, vector exceeds the maximum limit, max size: %d, real size: %d",
                 kProcesses[iLogType], static_cast<int>(kPageRows), static_cast<int>(out.size()));
        // Memory may run out between the two push_back calls, leaving one hour fewer than rows;
        // PutInTimeOrder needs equal lengths.
        vecHours.resize(out.size());
    }
    PutInTimeOrder(out, vecHours);
    m_i64Read += static_cast<int64_t>(out.size());
    return bRead && !out.empty();
}

// The numbers are the log type and the position of the time text among the table's columns. On a
// search of another log type, ReadPage clears the vector and returns false.
bool CLocalLogSearch::NextPage(std::vector<ALARM_LOG_DATA>& out)
{
    return ReadPage(out, 0, 5);
}

bool CLocalLogSearch::NextPage(std::vector<tagOperationLogData>& out)
{
    return ReadPage(out, 1, 4);
}

bool CLocalLogSearch::NextPage(std::vector<tagSystemLogData>& out)
{
    return ReadPage(out, 2, 1);
}

} // namespace Vexmira
