/*
 * Deletes and moves the database rows of cameras and camera groups together with the rows that
 * refer to them. Each change runs its statements inside one CNetSysTransaction and ends in a
 * commit. The deletions carry on when no transaction could be opened, while a move refuses to
 * start without one. A separate check counts rows to tell whether a channel still has its device.
 */
#include "CGroupRows.h"

#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CStreamDataProcess.h"
#include "DataProcess/DataProcessHelper.h"

namespace Vexmira
{

void CGroupRows::DeleteStreams(const std::vector<int32_t>& vecStreamLSH)
{
    bool bAny = false;
    // A list that is empty or holds only -1 must not open a transaction, so the keys are scanned
    // first.
    for (const int32_t iLSH : vecStreamLSH)
    {
        bAny = bAny || iLSH != -1;
    }
    if (!bAny)
    {
        return;
    }
    CNetSysTransaction transaction;
    for (const int32_t iLSH : vecStreamLSH)
    {
        if (iLSH == -1)
        {
            continue;
        }
        CStreamDataProcess::Delete(iLSH);
        ExecuteSQL("DELETE FROM TInfo_UserPermission WHERE StreamLSH = ?;", {iLSH});
        ExecuteSQL("DELETE FROM TInfo_HotSpot WHERE StreamLSH = ?;", {iLSH});
    }
    if (transaction.IsActive())
    {
        transaction.Commit();
    }
}

// Order matters: rights and marks are found through subqueries on the camera and e-map rows, so
// those rows may go only afterwards. Deleted earlier, they would make the subqueries match nothing
// and the dependent rows would stay.
void CGroupRows::DeleteGroup(int32_t iGroupLSH)
{
    CNetSysTransaction transaction;
    ExecuteSQL("DELETE FROM TInfo_UserPermission WHERE StreamLSH IN "
               "(SELECT LSH FROM TInfo_Stream WHERE GroupLSH = ?);",
               {iGroupLSH});
    ExecuteSQL(
        "DELETE FROM TInfo_HotSpot WHERE StreamLSH IN (SELECT LSH FROM TInfo_Stream WHERE GroupLSH = ?) "
        "OR EmapLSH IN (SELECT LSH FROM TInfo_Emap WHERE GroupLSH = ?);",
        {iGroupLSH, iGroupLSH});
    ExecuteSQL(
        "DELETE FROM TInfo_HotZone WHERE LocationEMapLSH IN (SELECT LSH FROM TInfo_Emap WHERE GroupLSH = ?);",
        {iGroupLSH});
    ExecuteSQL("DELETE FROM TInfo_Emap WHERE GroupLSH = ?;", {iGroupLSH});
    ExecuteSQL("DELETE FROM TInfo_Stream WHERE GroupLSH = ?;", {iGroupLSH});
    CGroupDataProcess::Delete(iGroupLSH);
    if (transaction.IsActive())
    {
        transaction.Commit();
    }
}

bool CGroupRows::MoveStream(int32_t iStreamLSH, int32_t iGroupLSH, int32_t iSequence)
{
    CNetSysTransaction transaction;
    // One by one, a failure between the two would leave a mark on a map the camera is not in.
    if (!transaction.IsActive())
    {
        return false;
    }
    ExecuteSQL("UPDATE TInfo_Stream SET GroupLSH = ?, Sequence = ? WHERE LSH = ?;",
               {iGroupLSH, iSequence, iStreamLSH});
    ExecuteSQL("DELETE FROM TInfo_HotSpot WHERE StreamLSH = ?;", {iStreamLSH});
    return transaction.Commit();
}

// The inner join counts a channel only if its device row exists too: a channel whose device is
// gone gives 0, hence false.
bool CGroupRows::IsChannelStored(int32_t iChannelLSH)
{
    // Starts at 1 so that a query that fails without setting it reads as stored.
    int64_t iCount = 1;
    QueryInt(
        "SELECT COUNT(*) FROM TInfo_Channel JOIN TInfo_Device ON TInfo_Device.LSH = TInfo_Channel.DeviceLSH "
        "WHERE TInfo_Channel.LSH = ?;",
        {iChannelLSH}, iCount);
    return iCount != 0;
}

} // namespace Vexmira
