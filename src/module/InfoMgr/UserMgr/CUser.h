#pragma once

#include "DataProcess/CUserDataProcess.h"
#include "DataProcess/CUserPermissionDataProcess.h"
#include "Public/CErrorCode.h"
#include "RightKind.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{

// One local user account with its rights. Rights are not cached: every check reads the table.
// Changes to an account are refused unless the logged-in user may make them: the super user manages
// everybody, an administrator manages operators (and his own name and password), an operator only his
// own name and password.
class CUser : public CBaseErrorCode
{
public:
    explicit CUser(const USER_DATA& data);

    const USER_DATA* GetUserData() const { return &m_struData; }

    // False for an empty name, the current name, a name another user has, or a caller not allowed.
    bool SetName(const std::string& name);
    // False for an empty password, the current one, a caller not allowed, or when the password could
    // not be hashed. The row keeps a salted hash of the whole text.
    bool SetPassword(const std::string& password);
    // Constant-time check of a typed password against the stored one.
    bool CheckPassword(const std::string& password) const;
    // Only the super user changes levels; the super user's own level and level 0 are refused.
    bool SetLevel(int level);
    // An earlier time than the stored one is logged and ignored.
    void SetLastLoginTime(int64_t time, bool countLogin);

    bool HasRight(RightKind kind, int target) const;
    void GetRights(std::vector<USER_PERMISSION_DATA>& out) const;
    void SetRights(const std::vector<USER_PERMISSION_DATA>& rights);
    bool GrantRight(RightKind kind, int target);
    void DeleteAllRights();

private:
    friend class CUserMgr;

    // Replaces a clear password left by an older version with its hash.
    void UpgradeStoredPassword(const std::string& password);
    bool GrantRightUnchecked(RightKind kind, int target);
    // Other threads read the logged-in user's record through the manager, so every change of a
    // record is made under the manager's lock.
    static std::mutex& RecordMutex();

    USER_DATA m_struData;
};

} // namespace Vexmira
