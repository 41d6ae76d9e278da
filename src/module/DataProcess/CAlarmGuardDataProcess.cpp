/*
 * Reads, adds and deletes the arming rows in TInfo_AlarmGuard, each a triple of device, NVR and
 * decoder keys. Values travel separately from the SQL text, and each call returns the result of
 * the helper that ran it.
 */
#include "CAlarmGuardDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"

namespace Vexmira
{

const std::vector<std::string>& CAlarmGuardDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"DeviceLSH", "NVRLSH", "DecoderLSH"};
    return s_columns;
}

bool CAlarmGuardDataProcess::SelectAll(std::vector<ALARM_GUARD_DATA>& out)
{
    // Cleared before the query, so no earlier rows remain in it if the query fails.
    out.clear();
    return QueryRows("SELECT * FROM TInfo_AlarmGuard;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         ALARM_GUARD_DATA row;
                         // Fields are read by position from SELECT *, so the table must keep its
                         // columns in the order that Columns lists.
                         row.DeviceLSH = rs.GetInt(0);
                         row.NVRLSH = rs.GetInt(1);
                         row.DecoderLSH = rs.GetInt(2);
                         out.push_back(row);
                     });
}

bool CAlarmGuardDataProcess::Insert(const ALARM_GUARD_DATA& row)
{
    return ExecuteSQL("INSERT INTO TInfo_AlarmGuard (DeviceLSH, NVRLSH, DecoderLSH) VALUES (?, ?, ?);",
                      {row.DeviceLSH, row.NVRLSH, row.DecoderLSH});
}

bool CAlarmGuardDataProcess::Delete(const ALARM_GUARD_DATA& row)
{
    // All three keys must match, so the caller passes the same triple that was inserted; equal
    // rows are deleted together.
    return ExecuteSQL("DELETE FROM TInfo_AlarmGuard WHERE (DeviceLSH = ? AND NVRLSH = ? AND DecoderLSH = ?);",
                      {row.DeviceLSH, row.NVRLSH, row.DecoderLSH});
}

} // namespace Vexmira
