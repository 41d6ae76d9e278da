#include "CLocalLogSearch.h"

#include "CLocalLogMgr.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/FormatDateTime.h"

#include <algorithm>
#include <new>

namespace Vexmira
{

namespace
{

// The statements are constants; every value is bound, lists as JSON arrays.
const std::string kAlarmWhere =
    " WHERE HappenTime >= ? AND HappenTime <= ? AND (? OR CurrentUserLSH = ?)"
    " AND ((? AND (? OR LogType = ?) AND DeviceLSH IN (SELECT value FROM json_each(?))"
    " AND (ChannelLSH = -1 OR ChannelLSH IN (SELECT value FROM json_each(?)))) OR (? AND DecoderLSH <> -1))";
const std::string kOperationWhere =
    " WHERE HappenTime >= ? AND HappenTime <= ? AND (? OR LogType BETWEEN ? AND ?)"
    " AND (? OR CurrentUserLSH = ?) AND (? OR GroupLSH = -1 OR (GroupLSH = ? AND (? OR StreamLSH = ?)))";
const std::string kSystemWhere =
    " WHERE HappenTime >= ? AND HappenTime <= ? AND (? OR LogType = ?) AND (? OR CurrentUserLSH = ?)";

const char* const kTables[] = {"TLog_Alarm", "TLog_Operation", "TLog_System"};
// The names the overflow is logged under.
const char* const kProcesses[] = {"CAlarmLogDataProcess", "COperationLogDataProcess",
                                  "CSystemLogDataProcess"};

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

CSQLiteParams CLocalLogSearch::WhereParams() const
{
    const LocalLogCondition& c = m_condition;
    CSQLiteParams params{FormatDateTimeBound(c.i64Start), FormatDateTimeBound(c.i64End)};
    const bool bAnyMinor = c.iMinorType == -1;
    const bool bAnyUser = c.iUserLSH == -1;
    switch (c.iLogType)
    {
    case 0:
        params.insert(params.end(),
                      {bAnyUser ? 1 : 0, c.iUserLSH, m_bScope ? 1 : 0, bAnyMinor ? 1 : 0, c.iMinorType,
                       m_strDevices, m_strChannels, bAnyMinor || c.iMinorType == 8 ? 1 : 0});
        break;
    case 1:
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
    const int64_t i64Limit = std::min<int64_t>(kPageRows, kMaxRows - m_i64Read);
    if (i64Limit <= 0)
        return false;
    const std::string sql = std::string("SELECT * FROM ") + kTables[iLogType] + Where() +
                            " AND (HappenTime, LSH) > (?, ?) ORDER BY HappenTime, LSH LIMIT ?;";
    CSQLiteParams params = WhereParams();
    params.insert(params.end(), {m_strLastTime, m_i64LastLSH, i64Limit});
    bool bRead = false;
    try
    {
        out.reserve(static_cast<size_t>(i64Limit));
        bRead = QueryRows(sql, params,
                          [&](const CSQLite3Recordset& rs)
                          {
                              Row row;
                              ReadInto(rs, row);
                              m_strLastTime = rs.GetString(iTimeColumn);
                              m_i64LastLSH = row.LSH;
                              out.push_back(row);
                          });
    }
    catch (const std::bad_alloc&)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe]%s::Select, vector exceeds the maximum limit, max size: %d, real size: %d",
                 kProcesses[iLogType], static_cast<int>(kPageRows), static_cast<int>(out.size()));
    }
    m_i64Read += static_cast<int64_t>(out.size());
    return bRead && !out.empty();
}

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
