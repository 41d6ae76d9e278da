#include "CUserMgr.h"

#include "CPasswordHash.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/InfoMgrText.h"
#include "Public/CError.h"
#include "UserRights.h"

#include <ctime>

namespace Vexmira
{

void CUserMgr::Init()
{
    std::vector<USER_DATA> rows;
    CUserDataProcess::SelectAll(rows);
    {
        std::lock_guard lock(m_mutex);
        for (const USER_DATA& row : rows)
            m_vecUsers.emplace_back(row);
    }
    if (!m_vecUsers.empty() && m_vecUsers.front().GetUserData()->Type != USER_DATA::SuperAdmin)
        throw CError(CError::InconsistentDatabase, "数据库数据异常，enumLevel == USER_DATA::SuperAdmin", 0);
}

void CUserMgr::Clear()
{
    std::lock_guard lock(m_mutex);
    m_iCurrentIndex = -1;
    m_vecUsers.clear();
}

bool CUserMgr::IsLoggedIn() const
{
    std::lock_guard lock(m_mutex);
    return m_iCurrentIndex != -1;
}

int CUserMgr::GetUserCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_vecUsers.size());
}

bool CUserMgr::Login(const std::string& name, const std::string& password)
{
    if (name.empty())
        return false;
    for (size_t i = 0; i < m_vecUsers.size(); ++i)
    {
        CUser& user = m_vecUsers[i];
        if (!SameFixedText(user.m_struData.Name, name))
            continue;
        if (!user.CheckPassword(password))
            return false;
        user.UpgradeStoredPassword(password);
        LogIn(i);
        return true;
    }
    // As long as a wrong password: the answer's time does not tell whether the name exists.
    CPasswordHash::Matches(nullptr, password);
    return false;
}

void CUserMgr::LogIn(size_t index)
{
    {
        std::lock_guard lock(m_mutex);
        m_iCurrentIndex = static_cast<int32_t>(index);
    }
    // Takes the lock itself for the record.
    m_vecUsers[index].SetLastLoginTime(static_cast<int64_t>(std::time(nullptr)), true);
}

bool CUserMgr::MakeUserData(const std::string& name, const std::string& password, int level, USER_DATA& out)
{
    std::string hash;
    if (!CPasswordHash::Make(password, hash))
        return false;
    out = USER_DATA();
    CopyFixedText(out.Name, name);
    CopyFixedText(out.Password, hash);
    out.Type = level;
    return true;
}

CUser* CUserMgr::RegisterSuperUser(const std::string& name, const std::string& password)
{
    if (!m_vecUsers.empty() || KeptText<sizeof(USER_DATA::Name)>(name).empty() || password.empty())
        return nullptr;
    USER_DATA data;
    if (!MakeUserData(name, password, USER_DATA::SuperAdmin, data))
        return nullptr;
    if (!CUserDataProcess::Insert(data))
        return nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_vecUsers.emplace_back(data);
    }
    LogIn(0);
    return &m_vecUsers.back();
}

CUser* CUserMgr::AddUser(const std::string& name, const std::string& password, int level)
{
    if (level != USER_LEVEL_ADMINISTRATOR && level != USER_LEVEL_OPERATOR)
        return nullptr;
    USER_DATA actor;
    if (!GetCurrentUser(actor))
        return nullptr;
    if (actor.Type != USER_LEVEL_SUPER &&
        !(actor.Type == USER_LEVEL_ADMINISTRATOR && level == USER_LEVEL_OPERATOR))
        return nullptr;
    if (KeptText<sizeof(USER_DATA::Name)>(name).empty() || password.empty() || GetUserByName(name))
        return nullptr;
    USER_DATA data;
    if (!MakeUserData(name, password, level, data))
        return nullptr;
    // A row that could not be written makes no user: its rights would be stored under key -1.
    if (!CUserDataProcess::Insert(data))
        return nullptr;
    std::lock_guard lock(m_mutex);
    m_vecUsers.emplace_back(data);
    return &m_vecUsers.back();
}

bool CUserMgr::DeleteUser(const std::string& name)
{
    if (!IsLoggedIn())
        return false;
    const USER_DATA& actor = m_vecUsers[m_iCurrentIndex].m_struData;
    if (SameFixedText(actor.Name, name))
        return false;
    for (size_t i = 0; i < m_vecUsers.size(); ++i)
    {
        const USER_DATA& target = m_vecUsers[i].m_struData;
        if (!SameFixedText(target.Name, name))
            continue;
        if (target.Type == USER_DATA::SuperAdmin)
            return false;
        if (actor.Type != USER_LEVEL_SUPER &&
            !(actor.Type == USER_LEVEL_ADMINISTRATOR && target.Type == USER_LEVEL_OPERATOR))
            return false;
        const int lsh = target.LSH;
        // The list and the index change together, before any statement can throw.
        {
            std::lock_guard lock(m_mutex);
            if (static_cast<int32_t>(i) < m_iCurrentIndex)
                --m_iCurrentIndex;
            m_vecUsers.erase(m_vecUsers.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Its rights go with it, so that nothing refers to a user that no longer exists.
        CNetSysTransaction transaction;
        CUserPermissionDataProcess::DeleteByUser(lsh);
        CUserDataProcess::Delete(lsh);
        if (transaction.IsActive())
            transaction.Commit();
        return true;
    }
    return false;
}

bool CUserMgr::HasRight(int kind, int target) const
{
    // A copy of the record, so that the rights tables are read without the lock.
    USER_DATA current;
    return GetCurrentUser(current) && CUser(current).HasRight(kind, target);
}

bool CUserMgr::GetCurrentUser(USER_DATA& out) const
{
    std::lock_guard lock(m_mutex);
    if (m_iCurrentIndex == -1)
        return false;
    out = m_vecUsers[m_iCurrentIndex].m_struData;
    return true;
}

void CUserMgr::GetAllUsers(std::vector<CUser*>& out)
{
    out.resize(m_vecUsers.size());
    for (size_t i = 0; i < m_vecUsers.size(); ++i)
        out[i] = &m_vecUsers[i];
}

CUser* CUserMgr::GetUserByName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (CUser& user : m_vecUsers)
    {
        if (SameFixedText(user.m_struData.Name, name))
            return &user;
    }
    return nullptr;
}

CUser* CUserMgr::GetUserByLSH(int lsh)
{
    for (CUser& user : m_vecUsers)
    {
        if (user.m_struData.LSH == lsh)
            return &user;
    }
    return nullptr;
}

CUser* CUserMgr::GetLastLoginUser()
{
    CUser* pLatest = nullptr;
    for (CUser& user : m_vecUsers)
    {
        if (!pLatest || user.m_struData.LastLoginTime > pLatest->m_struData.LastLoginTime)
            pLatest = &user;
    }
    return pLatest;
}

} // namespace Vexmira
