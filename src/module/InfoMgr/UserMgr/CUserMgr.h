#pragma once

#include "CUser.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{

// All local users and the logged-in one. Changed on the GUI thread only; the alarm log asks for the
// current user on the alarm centre's thread, so every change of the list, the index or a record takes
// the lock, and so do the reads other threads make. Pointers it hands out are for the GUI thread and
// stay valid until the next addition, deletion or Clear.
class CUserMgr : private CNoncopyable
{
    friend class CSingleton<CUserMgr>;

public:
    // Loads every user; throws CError kind 4 when the first one is not the super user.
    void Init();
    void Clear();

    bool IsLoggedIn() const;
    // False for an empty or unknown name or a wrong password; the previous user stays logged in then.
    bool Login(const std::string& name, const std::string& password);
    // Only while there is no user: the first user, level 0, logged in at once. Never with an empty
    // password.
    CUser* RegisterSuperUser(const std::string& name, const std::string& password);
    // Levels 1 and 2, never with an empty password; an administrator may add operators only, an
    // operator nobody.
    CUser* AddUser(const std::string& name, const std::string& password, int level);
    // Never the super user or the logged-in user; an administrator may delete operators only. The
    // user's rights go with it.
    bool DeleteUser(const std::string& name);

    bool HasRight(int kind, int target) const;
    bool GetCurrentUser(USER_DATA& out) const;
    void GetAllUsers(std::vector<CUser*>& out);
    int GetUserCount() const;
    CUser* GetUserByName(const std::string& name);
    CUser* GetUserByLSH(int lsh);
    // The user with the latest login (the first of equal ones); null only without users.
    CUser* GetLastLoginUser();

private:
    // A user changes its own record under the manager's lock.
    friend class CUser;

    CUserMgr() = default;
    ~CUserMgr() = default;

    // Stamps the login of the user at index as the logged-in user.
    void LogIn(size_t index);
    // A fresh record with the name and the password's hash; false when the password could not be
    // hashed.
    static bool MakeUserData(const std::string& name, const std::string& password, int level, USER_DATA& out);

    // Never held while calling out: the database or another lock.
    mutable std::mutex m_mutex;
    int32_t m_iCurrentIndex = -1;
    std::vector<CUser> m_vecUsers;
};

} // namespace Vexmira
