/*
 * Stores the rights of users as single rows of TInfo_UserPermission and answers whether a right is
 * held. A row's PermissionType decides which of its key columns matters: StreamLSH for camera
 * kinds, DeviceLSH for device kinds, neither for the rest. The checks and two of the three inserts
 * go through the same counting helper, while SelectByUser folds the rows into one record per kind.
 */
#include "CUserPermissionDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"

namespace Vexmira
{

namespace
{

// The ranges leave gaps on purpose of the grouping below: kinds 6 and 11 are not camera kinds, so
// SelectByUser lists them without targets. A new camera kind has to be added here, or its stream
// keys are dropped on reading.
bool IsCameraKind(int kind)
{
    return (kind >= 1 && kind <= 5) || (kind >= 7 && kind <= 10) || (kind >= 12 && kind <= 14);
}

bool IsDeviceKind(int kind)
{
    return kind == 100 || kind == 101;
}

// Runs a counting query: false when it failed (reported and handled), else exists tells whether the
// count is non-zero.
bool Exists(const char* sql, const CSQLiteParams& params, bool& exists)
{
    int64_t count = 0;
    if (!QueryInt(sql, params, count))
        return false;
    exists = count != 0;
    return true;
}

// This count ignores the target columns, so it is non-zero as soon as the user holds the kind on a
// single camera or device.
constexpr const char* kCountKind =
    "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);";
constexpr const char* kCountStream =
    "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND StreamLSH = ?);";
constexpr const char* kCountDevice =
    "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?);";

} // namespace

const std::vector<std::string>& CUserPermissionDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"UserLSH", "DeviceLSH", "StreamLSH", "PermissionType"};
    return s_columns;
}

bool CUserPermissionDataProcess::SelectByUser(std::vector<USER_PERMISSION_DATA>& out, int userLsh)
{
    out.clear();
    // Collects the group being read. PermissionType 0 means that no group is open yet, so a row of
    // kind 0 would never be returned.
    USER_PERMISSION_DATA current;
    const bool ok =
        QueryRows("SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM TInfo_UserPermission "
                  "WHERE (UserLSH = ?) ORDER BY PermissionType, DeviceLSH, StreamLSH;",
                  {userLsh},
                  [&out, &current](const CSQLite3Recordset& rs)
                  {
                      const int kind = rs.GetInt(3);
                      // A change of kind closes the group, which works only because the query
                      // sorts by PermissionType first. Rows (2, stream 7), (2, stream 9) and (100,
                      // device 3) give two records: kind 2 with targets 7 and 9, and kind 100 with
                      // target 3.
                      if (kind != current.PermissionType)
                      {
                          if (current.PermissionType != 0)
                              out.push_back(std::move(current));
                          // The targets have just been moved out, so the record is built anew
                          // before it is used for the next kind.
                          current = USER_PERMISSION_DATA();
                          current.PermissionType = kind;
                      }
                      if (IsCameraKind(kind))
                          current.Targets.push_back(rs.GetInt(2));
                      else if (IsDeviceKind(kind))
                          current.Targets.push_back(rs.GetInt(1));
                  });
    // No further row follows to close the last group, so it is added here. This also happens after
    // a failed read, which leaves the groups read so far in out.
    if (current.PermissionType != 0)
        out.push_back(std::move(current));
    return ok;
}

bool CUserPermissionDataProcess::HasPermission(int userLsh, int kind)
{
    bool exists = false;
    return Exists(kCountKind, {userLsh, kind}, exists) && exists;
}

bool CUserPermissionDataProcess::HasStreamPermission(int userLsh, int kind, int streamLsh)
{
    bool exists = false;
    return Exists(kCountStream, {userLsh, kind, streamLsh}, exists) && exists;
}

bool CUserPermissionDataProcess::HasDevicePermission(int userLsh, int kind, int deviceLsh)
{
    bool exists = false;
    return Exists(kCountDevice, {userLsh, kind, deviceLsh}, exists) && exists;
}

bool CUserPermissionDataProcess::Insert(int userLsh, int kind)
{
    bool exists = false;
    // A failed check stops the insert as well, because it cannot tell whether the row is already
    // there.
    if (!Exists(kCountKind, {userLsh, kind}, exists) || exists)
        return false;
    return ExecuteSQL("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (?, ?);",
                      {userLsh, kind});
}

bool CUserPermissionDataProcess::InsertStream(int userLsh, int kind, int streamLsh)
{
    return ExecuteSQL(
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (?, ?, ?);",
        {userLsh, kind, streamLsh});
}

bool CUserPermissionDataProcess::InsertDevice(int userLsh, int kind, int deviceLsh)
{
    bool exists = false;
    if (!Exists(kCountDevice, {userLsh, kind, deviceLsh}, exists) || exists)
        return false;
    return ExecuteSQL(
        "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH) VALUES (?, ?, ?);",
        {userLsh, kind, deviceLsh});
}

bool CUserPermissionDataProcess::Delete(int userLsh, int kind)
{
    return ExecuteSQL("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);",
                      {userLsh, kind});
}

bool CUserPermissionDataProcess::DeleteByUser(int userLsh)
{
    return ExecuteSQL("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ?);", {userLsh});
}

bool CUserPermissionDataProcess::DeleteByDevice(int deviceLsh)
{
    // Matches on DeviceLSH, a column that InsertStream does not fill; camera rights are not looked
    // up through their device.
    return ExecuteSQL("DELETE FROM TInfo_UserPermission WHERE (DeviceLSH = ?);", {deviceLsh});
}

} // namespace Vexmira
