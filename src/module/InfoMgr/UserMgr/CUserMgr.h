#pragma once

#include "CUser.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"
#include "RightKind.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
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

    enum class LoginCheck
    {
        Accepted,
        EmptyName,
        EmptyPassword,
        UnknownUser,
        WrongPassword,
        // Too many failures for the name: refused without looking at the password, not counted.
        LockedOut,
    };
    // Five failures in a row for a name, whether or not a user has it, lock it for 30 s; each failure
    // after a lock, before a success, locks it twice as long as the last time, up to 15 min. A success
    // resets the name. A failure is written to the system log (type 4) with the name only.
    static constexpr int LockAfterFailures = 5;
    static constexpr std::chrono::seconds FirstLock{30};
    static constexpr std::chrono::seconds LongestLock{15 * 60};
    static constexpr SystemLogType LoginFailedLogType = SYSLOG_LOGIN_FAILED;
    // Checks the lock, the name and the password once. Accepted gives a ticket for Login(ticket); only
    // the latest ticket is good, and only once. LockedOut gives the seconds left in *pSecondsLeft.
    LoginCheck VerifyLogin(const std::string& name, const std::string& password, uint64_t& ticket,
                           int* pSecondsLeft = nullptr);
    // Makes the user of a ticket from VerifyLogin current without hashing again. False for a used,
    // replaced or unknown ticket, or when its user is gone.
    bool Login(uint64_t ticket);
    // VerifyLogin and Login(ticket) at once; the previous user stays logged in on failure.
    bool Login(const std::string& name, const std::string& password);
    // Seconds until the name may try again; 0 while it is not locked.
    int LockSecondsLeft(const std::string& name) const;
    // A monotonic clock for the lock-out (tests); null restores the steady clock.
    using MonotonicClock = std::function<std::chrono::milliseconds()>;
    void SetClock(MonotonicClock clock);

    // Automatic login by a sealed token instead of a stored password: the user's key and a digest of
    // its stored hash, so that a new password voids it. The token is the user's alone (0600).
    static constexpr const char* AutoLoginFileName = "AutoLogin.dat";
    // Writes the token for the logged-in user, who must hold right 401. False when it was not written.
    bool IssueAutoLogin();
    // Deletes the token (the automatic-login box was unchecked).
    void RevokeAutoLogin();
    // At start: logs the token's user in when automatic login is on, the token opens, its user exists,
    // still holds 401 and its password is unchanged. A token found void is deleted.
    bool AutoLogin();
    // Only while there is no user: the first user, level 0, logged in at once. Never with an empty
    // password.
    CUser* RegisterSuperUser(const std::string& name, const std::string& password);
    // Levels 1 and 2, never with an empty password; an administrator may add operators only, an
    // operator nobody.
    CUser* AddUser(const std::string& name, const std::string& password, int level);
    // Never the super user or the logged-in user; an administrator may delete operators only. The
    // user's rights go with it.
    bool DeleteUser(const std::string& name);

    bool HasRight(RightKind kind, int target) const;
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

    std::chrono::milliseconds Now() const;
    // Counts a failure of the name and writes the system-log row.
    void CountFailure(const std::string& name, int32_t iUserLSH);

    struct FailureState
    {
        int iFailures = 0;
        std::chrono::milliseconds lockedUntil{0};
        std::chrono::milliseconds lastLock{0};
    };

    // Never held while calling out: the database or another lock.
    mutable std::mutex m_mutex;
    int32_t m_iCurrentIndex = -1;
    std::vector<CUser> m_vecUsers;
    // By the name as a record keeps it. In memory only.
    std::map<std::string, FailureState> m_mapFailures;
    uint64_t m_u64Ticket = 0;
    int32_t m_iTicketLSH = -1;
    MonotonicClock m_clock;
};

} // namespace Vexmira
