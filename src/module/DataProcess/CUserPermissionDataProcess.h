#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One kind of right a user holds, with its targets: camera (stream) keys for camera kinds, device
// keys for device kinds, none for global kinds.
struct USER_PERMISSION_DATA
{
    int32_t PermissionType = 0;
    std::vector<int32_t> Targets;
};

// TInfo_UserPermission: one row per right granted to a user, globally, on a device or on a camera.
class CUserPermissionDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The user's rights grouped by kind (ascending), targets ordered by key. False when a failure was
    // reported and handled.
    static bool SelectByUser(std::vector<USER_PERMISSION_DATA>& out, int userLsh);
    // Whether the user holds the kind at all / on that camera / on that device. False also when the
    // check itself failed (the failure was reported and handled).
    static bool HasPermission(int userLsh, int kind);
    static bool HasStreamPermission(int userLsh, int kind, int streamLsh);
    static bool HasDevicePermission(int userLsh, int kind, int deviceLsh);
    // Grants a global right: false when the user holds it already or when the row could not be
    // written.
    static bool Insert(int userLsh, int kind);
    // Grants a camera right; an existing identical row is not looked for.
    static bool InsertStream(int userLsh, int kind, int streamLsh);
    // Grants a device right: false when the user holds it already or when the row could not be
    // written.
    static bool InsertDevice(int userLsh, int kind, int deviceLsh);
    // Removes every row of the kind for the user.
    static bool Delete(int userLsh, int kind);
    static bool DeleteByUser(int userLsh);
    // Removes every user's rights on that device.
    static bool DeleteByDevice(int deviceLsh);
};

} // namespace Vexmira
