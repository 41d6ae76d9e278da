#pragma once

#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CSQLiteValue.h"
#include "DataProcess/CSystemLogDataProcess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// What the local log search looks for; -1 means any.
struct LocalLogCondition
{
    // 0 alarm log, 1 operation log, 2 system log.
    int32_t iLogType = -1;
    // The alarm type, the operation category or the system log type.
    int32_t iMinorType = -1;
    int32_t iUserLSH = -1;
    int32_t iGroupLSH = -1;
    // Only together with a group.
    int32_t iStreamLSH = -1;
    // Seconds since 1970, both ends included.
    int64_t i64Start = 0;
    int64_t i64End = 0;
};

// One search of a local log, read page by page in time order: a large result is never held whole, and
// each page is a short read of its own, so the log writer is never held up for long.
// Alarm entries are those of the devices and channels of the cameras in scope, with the decoder alarms
// OR-ed in for the minor types -1 and 8; with a group, the operation entries logged without a group
// come too.
class CLocalLogSearch
{
public:
    // More rows are never read.
    static constexpr int64_t kMaxRows = 100000;
    static constexpr int kPageRows = 500;

    // Resolves the cameras in scope once; a group or camera that does not exist finds no device rows.
    // An operation category without codes throws CError kind 2.
    explicit CLocalLogSearch(const LocalLogCondition& condition);

    // The matching entries, counted up to kMaxRows + 1; a count above kMaxRows is logged as an
    // overflow. -1 when the read failed.
    int64_t CountRows();
    // The next page into out, which is cleared: kPageRows rows, and when the last one falls in an hour
    // of local time the clocks go back over, the rest of that hour (never beyond kMaxRows in all); in
    // time order. False when no row followed or the read
    // failed. The vector must be that of the log type.
    bool NextPage(std::vector<ALARM_LOG_DATA>& out);
    bool NextPage(std::vector<tagOperationLogData>& out);
    bool NextPage(std::vector<tagSystemLogData>& out);

    const LocalLogCondition& GetCondition() const { return m_condition; }

private:
    template <typename Row> bool ReadPage(std::vector<Row>& out, int iLogType, int iTimeColumn);
    const std::string& Where() const;
    CSQLiteParams WhereParams() const;

    LocalLogCondition m_condition;
    bool m_bScope = false;
    std::string m_strDevices;
    std::string m_strChannels;
    int m_iFirstCode = 0;
    int m_iLastCode = 0;
    // The key of the last row read: pages go on after it in (HappenTime, LSH) order.
    std::string m_strLastTime;
    int64_t m_i64LastLSH = -1;
    int64_t m_i64Read = 0;
};

} // namespace Vexmira
