/*
 * Changes and checks one local account: its name, password hash, level, last login and rights.
 * Account edits compare the logged-in user's level with the target's, alter m_struData under the
 * manager's mutex, and pass the record to the database once the mutex is released. Rights are kept
 * in the permission tables alone, so a check consults the user's level first and then reads the
 * table. SetLastLoginTime and UpgradeStoredPassword ask for no permission, because they serve the
 * login itself.
 */
#include "CUser.h"

#include "CPasswordHash.h"
#include "CUserMgr.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/InfoMgrText.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "UserRights.h"

#include <array>

namespace Vexmira
{

namespace
{

// Rights an operator may not hold; they go when a user becomes an operator. Kind 300 stays: the
// level check keeps an operator from using it.
constexpr std::array<RightKind, 5> kRightsDroppedForOperator = {RIGHT_GROUP_MANAGEMENT, RIGHT_CLOSE_SOFTWARE,
                                                                RIGHT_LOCAL_PARAMETERS,
                                                                RIGHT_EMAP_CONFIGURATION, RIGHT_CONFIG_FILE};

// Fills in a copy taken under the manager's lock, so the level checks below need no lock of their
// own. With nobody logged in it returns false, and the callers then refuse the change.
bool GetActor(USER_DATA& actor)
{
    return CSingleton<CUserMgr>::GetInstance()->GetCurrentUser(actor);
}

// Name and password: the super user changes anyone's, everybody his own, an administrator those of
// operators.
bool MayEditAccount(const USER_DATA& target)
{
    USER_DATA actor;
    if (!GetActor(actor))
        return false;
    return actor.Type == USER_LEVEL_SUPER || actor.LSH == target.LSH ||
           (actor.Type == USER_LEVEL_ADMINISTRATOR && target.Type == USER_LEVEL_OPERATOR);
}

// Rights: the super user for anyone, an administrator for operators; nobody for himself otherwise.
bool MayEditRights(const USER_DATA& target)
{
    USER_DATA actor;
    if (!GetActor(actor))
        return false;
    // There is no LSH comparison as in MayEditAccount, so an administrator asking about his own
    // record fails here: his Type is not operator.
    return actor.Type == USER_LEVEL_SUPER ||
           (actor.Type == USER_LEVEL_ADMINISTRATOR && target.Type == USER_LEVEL_OPERATOR);
}

bool MayChangeLevel()
{
    USER_DATA actor;
    return GetActor(actor) && actor.Type == USER_LEVEL_SUPER;
}

} // namespace

CUser::CUser(const USER_DATA& data) : m_struData(data) {}

std::mutex& CUser::RecordMutex()
{
    // GetCurrentUser locks this same non-recursive mutex, so a permission check or a setter must
    // not be called by a thread that already holds it.
    return CSingleton<CUserMgr>::GetInstance()->m_mutex;
}

bool CUser::SetName(const std::string& name)
{
    if (KeepsNothing(m_struData.Name, name) || SameFixedText(m_struData.Name, name))
        return false;
    if (CSingleton<CUserMgr>::GetInstance()->GetUserByName(name))
        return false;
    if (!MayEditAccount(m_struData))
        return false;
    {
        std::lock_guard lock(RecordMutex());
        CopyFixedText(m_struData.Name, name);
    }
    CUserDataProcess::Update(m_struData);
    return true;
}

bool CUser::SetPassword(const std::string& password)
{
    // CheckPassword computes a full password hash, so it stands last and is reached only by a
    // caller who may make the change.
    if (password.empty() || !MayEditAccount(m_struData) || CheckPassword(password))
        return false;
    std::string hash;
    // The hash is finished before the record is touched: if it fails, the old password still
    // holds, and the slow work is not done under the lock.
    if (!CPasswordHash::Make(password, hash))
        return false;
    {
        std::lock_guard lock(RecordMutex());
        CopyFixedText(m_struData.Password, hash);
    }
    CUserDataProcess::Update(m_struData);
    return true;
}

bool CUser::CheckPassword(const std::string& password) const
{
    return CPasswordHash::Matches(m_struData.Password, password);
}

// VerifyLogin calls this right after the typed password matched, when there may be no logged-in
// user for a permission check to accept. The caller must have verified the password, since
// whatever is passed becomes the stored one. If hashing fails, the clear text stays and the next
// login tries again.
void CUser::UpgradeStoredPassword(const std::string& password)
{
    if (CPasswordHash::IsHash(m_struData.Password))
        return;
    std::string hash;
    if (!CPasswordHash::Make(password, hash))
        return;
    {
        std::lock_guard lock(RecordMutex());
        CopyFixedText(m_struData.Password, hash);
    }
    CUserDataProcess::Update(m_struData);
}

bool CUser::SetLevel(int level)
{
    if (m_struData.Type == USER_DATA::SuperAdmin || level == USER_DATA::SuperAdmin)
        return false;
    // Only levels the rights tables know: any other would make every later check of the user fail.
    if (level != USER_LEVEL_ADMINISTRATOR && level != USER_LEVEL_OPERATOR)
        return false;
    if (!MayChangeLevel())
        return false;
    if (level == m_struData.Type)
        return true;
    {
        std::lock_guard lock(RecordMutex());
        m_struData.Type = level;
    }
    CUserDataProcess::Update(m_struData);
    if (level == USER_LEVEL_OPERATOR)
    {
        for (RightKind kind : kRightsDroppedForOperator)
            CUserPermissionDataProcess::Delete(m_struData.LSH, RightNumber(kind));
    }
    return true;
}

void CUser::SetLastLoginTime(int64_t time, bool countLogin)
{
    // An equal time passes: with 1000 stored, 1000 is accepted and 999 is refused. A refused time
    // leaves LoginTimes uncounted too.
    if (time < m_struData.LastLoginTime)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[qe][CUser::SetLastLoginTime]Login time error, current time is earlier than the last login "
                 "time! "
                 "[%lld] [%lld]",
                 static_cast<long long>(time), static_cast<long long>(m_struData.LastLoginTime));
        return;
    }
    {
        std::lock_guard lock(RecordMutex());
        m_struData.LastLoginTime = time;
        if (countLogin)
            ++m_struData.LoginTimes;
    }
    CUserDataProcess::Update(m_struData);
}

// The super user passes without a table lookup, and a kind the user's level may not hold is
// refused even if a row for it exists. Only then does the kind select the table to ask; target is
// ignored for a global kind.
bool CUser::HasRight(RightKind kind, int target) const
{
    if (m_struData.Type == USER_DATA::SuperAdmin)
        return true;
    if (!IsRightOfLevel(m_struData.Type, kind))
        return false;
    if (IsCameraRight(kind))
        return CUserPermissionDataProcess::HasStreamPermission(m_struData.LSH, RightNumber(kind), target);
    if (IsDeviceRight(kind))
        return CUserPermissionDataProcess::HasDevicePermission(m_struData.LSH, RightNumber(kind), target);
    if (IsGlobalRight(kind))
        return CUserPermissionDataProcess::HasPermission(m_struData.LSH, RightNumber(kind));
    return false;
}

void CUser::GetRights(std::vector<USER_PERMISSION_DATA>& out) const
{
    // An empty list does not mean "no rights" here: GrantRightUnchecked stores none for the super
    // user, while HasRight always answers yes for him.
    if (m_struData.Type == USER_DATA::SuperAdmin)
    {
        out.clear();
        return;
    }
    CUserPermissionDataProcess::SelectByUser(out, m_struData.LSH);
}

void CUser::SetRights(const std::vector<USER_PERMISSION_DATA>& rights)
{
    if (!MayEditRights(m_struData))
        return;
    CNetSysTransaction transaction;
    CUserPermissionDataProcess::DeleteByUser(m_struData.LSH);
    for (const USER_PERMISSION_DATA& right : rights)
    {
        // A right without targets still needs one call, made with -1; targets 3 and 7 make two
        // calls. A kind the level may not hold is dropped without stopping the rest.
        if (right.Targets.empty())
            GrantRightUnchecked(RightOfNumber(right.PermissionType), -1);
        for (int target : right.Targets)
            GrantRightUnchecked(RightOfNumber(right.PermissionType), target);
    }
    if (transaction.IsActive())
        transaction.Commit();
}

bool CUser::GrantRight(RightKind kind, int target)
{
    return MayEditRights(m_struData) && GrantRightUnchecked(kind, target);
}

bool CUser::GrantRightUnchecked(RightKind kind, int target)
{
    if (m_struData.Type == USER_DATA::SuperAdmin || !IsRightOfLevel(m_struData.Type, kind))
        return false;
    if (IsCameraRight(kind))
        CUserPermissionDataProcess::InsertStream(m_struData.LSH, RightNumber(kind), target);
    else if (IsDeviceRight(kind))
        CUserPermissionDataProcess::InsertDevice(m_struData.LSH, RightNumber(kind), target);
    else
        CUserPermissionDataProcess::Insert(m_struData.LSH, RightNumber(kind));
    return true;
}

void CUser::DeleteAllRights()
{
    if (MayEditRights(m_struData))
        CUserPermissionDataProcess::DeleteByUser(m_struData.LSH);
}

} // namespace Vexmira
