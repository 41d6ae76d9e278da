/*
 * Keeps the local users in memory beside their database rows and decides who is logged in. A login
 * has two stages: VerifyLogin checks name, lockout and password and hands out a one-time ticket,
 * and Login trades that ticket for the session. AutoLogin reaches the same LogIn through a sealed
 * token file bound to the stored password hash. m_iCurrentIndex points into m_vecUsers, with -1
 * for nobody, so a removal must adjust both together under m_mutex. Init fills the list before any
 * of this can work, and Clear drops the list, the session, the failure counts and any pending
 * ticket.
 */
#include "CUserMgr.h"

#include "CPasswordHash.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/InfoMgrText.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/FileAccess/FileAccess.h"
#include "UserRights.h"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The super user must be the first row, which RegisterSuperUser brings about by accepting only
    // an empty list. An empty table passes, so that the first account can still be registered.
    if (!m_vecUsers.empty() && m_vecUsers.front().GetUserData()->Type != USER_DATA::SuperAdmin)
        throw CError(CError::InconsistentDatabase, "数据库数据异常，enumLevel == USER_DATA::SuperAdmin", 0);
}

void CUserMgr::Clear()
{
    std::lock_guard lock(m_mutex);
    m_iCurrentIndex = -1;
    m_vecUsers.clear();
    m_mapFailures.clear();
    m_u64Ticket = 0;
    m_iTicketLSH = -1;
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

namespace
{

// The automatic-login token: "<user LSH> <hex BLAKE2b of the user's stored hash>", sealed.
constexpr size_t kDigestBytes = crypto_generichash_BYTES;
// A token file is a few hundred bytes; anything larger is not one.
constexpr off_t kLargestToken = 4096;

// Binds the token to the stored hash: a password change replaces that text, the digest differs,
// and tokens issued earlier stop matching. The hex form takes two characters a byte plus the
// terminator, so 32 bytes need 65.
std::string StoredHashDigest(const USER_DATA& user)
{
    unsigned char digest[kDigestBytes];
    const std::string stored = FixedText(user.Password);
    crypto_generichash(digest, sizeof(digest), reinterpret_cast<const unsigned char*>(stored.data()),
                       stored.size(), nullptr, 0);
    char hex[kDigestBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof(hex), digest, sizeof(digest));
    return hex;
}

// Writes a temporary file in the target's own directory and renames it over the target, so a
// reader finds the old token or the whole new one, not a part. The mode is set before the first
// byte is written, and fsync precedes the rename so that the new name does not appear ahead of its
// contents.
bool WriteTokenFile(const std::string& path, const std::string& text)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after an earlier failure; with the operands
    // swapped, a failed write would leak the descriptor.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

bool ReadTokenFile(const std::string& path, std::string& text)
{
    const int fd = OpenRegularFile(path, true);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    // The checks use the open descriptor, so they describe the very file that is read. The file
    // must belong to this process's user and give group and others nothing: mode 0600 & 077 is 0
    // and passes, 0640 & 077 is 040 and fails.
    bool ok = ::fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= kLargestToken &&
              info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
    if (ok)
    {
        text.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < text.size())
        {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // A read of 0 means the file became shorter than fstat reported, which counts as
            // failure rather than as a short token.
            ok = n > 0;
            if (ok)
                done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

int SecondsLeft(std::chrono::milliseconds left)
{
    // Rounds up, so a lock still running is not shown as 0 seconds: 1 ms gives 1, 1000 ms gives 1,
    // 1001 ms gives 2.
    return static_cast<int>((left.count() + 999) / 1000);
}

} // namespace

std::chrono::milliseconds CUserMgr::Now() const
{
    // LockSecondsLeft and CountFailure call this with m_mutex held, so a clock set through
    // SetClock must not call back into a method that locks it. The default is the steady clock,
    // which a change of the system time does not move; a lock thus neither ends early nor lasts
    // longer.
    return m_clock ? m_clock() : SteadyNow();
}

void CUserMgr::SetClock(MonotonicClock clock)
{
    std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

int CUserMgr::LockSecondsLeft(const std::string& name) const
{
    std::lock_guard lock(m_mutex);
    // Looks up the name as the record would keep it, the form under which VerifyLogin has failures
    // counted, so spellings that are stored alike share one lock.
    const auto it = m_mapFailures.find(KeptText<sizeof(USER_DATA::Name)>(name));
    if (it == m_mapFailures.end())
        return 0;
    const std::chrono::milliseconds left = it->second.lockedUntil - Now();
    return left.count() > 0 ? SecondsLeft(left) : 0;
}

void CUserMgr::CountFailure(const std::string& name, int32_t iUserLSH)
{
    {
        std::lock_guard lock(m_mutex);
        FailureState& state = m_mapFailures[name];
        ++state.iFailures;
        // With a first lock of F, the failures from the threshold on lock for F, 2F, 4F and so on
        // up to LongestLock. Attempts during a lock do not get here, as VerifyLogin turns them
        // away first, so they do not lengthen it.
        if (state.iFailures >= LockAfterFailures)
        {
            // The fifth failure locks for the first time; every later one doubles the last lock.
            const std::chrono::milliseconds lockFor =
                state.lastLock.count() == 0
                    ? std::chrono::milliseconds(FirstLock)
                    : std::min<std::chrono::milliseconds>(state.lastLock * 2, LongestLock);
            state.lastLock = lockFor;
            state.lockedUntil = Now() + lockFor;
        }
    }
    // The name only: nothing of the password.
    VX_LOG(LOG_ERR, "[CUserMgr]Login failed for user name \"%s\".", name.c_str());
    CSingleton<CLocalLogMgr>::GetInstance()->AddSystemLog(static_cast<int64_t>(std::time(nullptr)),
                                                          LoginFailedLogType, "User Login Failed", iUserLSH);
}

// Checks the credentials without changing who is logged in. ticket is 0 unless the result is
// Accepted, and pSecondsLeft is written only for LockedOut. Unknown names are counted and locked
// like existing ones, so a lock does not reveal which names exist.
CUserMgr::LoginCheck CUserMgr::VerifyLogin(const std::string& name, const std::string& password,
                                           uint64_t& ticket, int* pSecondsLeft)
{
    ticket = 0;
    const std::string kept = KeptText<sizeof(USER_DATA::Name)>(name);
    if (kept.empty())
        return LoginCheck::EmptyName;
    if (password.empty())
        return LoginCheck::EmptyPassword;
    // Comes before the password check, so even the right password is refused while the lock runs.
    if (const int left = LockSecondsLeft(kept); left > 0)
    {
        if (pSecondsLeft != nullptr)
            *pSecondsLeft = left;
        return LoginCheck::LockedOut;
    }
    CUser* pUser = GetUserByName(kept);
    if (pUser == nullptr)
    {
        // As long as a wrong password: the answer's time does not tell whether the name exists.
        CPasswordHash::Matches(nullptr, password);
        CountFailure(kept, -1);
        return LoginCheck::UnknownUser;
    }
    if (!pUser->CheckPassword(password))
    {
        CountFailure(kept, pUser->m_struData.LSH);
        return LoginCheck::WrongPassword;
    }
    // Must stay ahead of the lock_guard below: the upgrade locks the same non-recursive mutex
    // itself.
    pUser->UpgradeStoredPassword(password);
    std::lock_guard lock(m_mutex);
    // Success forgets the failures and the last lock, so a later series starts again from the
    // first lock.
    m_mapFailures.erase(kept);
    // Zero stands for "no ticket", so a random zero is drawn again. There is room for one ticket
    // only: a new verification voids the one before it.
    do
        randombytes_buf(&m_u64Ticket, sizeof(m_u64Ticket));
    while (m_u64Ticket == 0);
    m_iTicketLSH = pUser->m_struData.LSH;
    ticket = m_u64Ticket;
    return LoginCheck::Accepted;
}

bool CUserMgr::Login(uint64_t ticket)
{
    int32_t lsh = -1;
    {
        std::lock_guard lock(m_mutex);
        // A wrong ticket leaves the pending one valid; the right one is cleared before the lock is
        // released, so it works once. The user is then sought by LSH, because positions may have
        // shifted since the ticket was issued.
        if (ticket == 0 || ticket != m_u64Ticket)
            return false;
        lsh = m_iTicketLSH;
        m_u64Ticket = 0;
        m_iTicketLSH = -1;
    }
    for (size_t i = 0; i < m_vecUsers.size(); ++i)
    {
        if (m_vecUsers[i].m_struData.LSH == lsh)
        {
            LogIn(i);
            return true;
        }
    }
    return false;
}

bool CUserMgr::Login(const std::string& name, const std::string& password)
{
    uint64_t ticket = 0;
    return VerifyLogin(name, password, ticket) == LoginCheck::Accepted && Login(ticket);
}

bool CUserMgr::IssueAutoLogin()
{
    USER_DATA current;
    if (!GetCurrentUser(current) || !CUser(current).HasRight(RIGHT_LOCAL_PARAMETERS, -1))
        return false;
    const std::string path = ApplicationFilePath(AutoLoginFileName);
    if (path.empty())
        return false;
    std::string clear = std::to_string(current.LSH) + " " + StoredHashDigest(current);
    std::string sealed;
    // If sealing fails, WriteTokenFile is not called and an existing token file stays as it was.
    const bool ok = CSecretStore::Encrypt(clear, sealed) && WriteTokenFile(path, sealed);
    CSecretStore::Wipe(clear);
    CSecretStore::Wipe(current.Password);
    return ok;
}

void CUserMgr::RevokeAutoLogin()
{
    const std::string path = ApplicationFilePath(AutoLoginFileName);
    if (!path.empty())
        ::unlink(path.c_str());
}

bool CUserMgr::AutoLogin()
{
    CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    if (pParam == nullptr || !pParam->GetData().IsAutoLogin)
        return false;
    const std::string path = ApplicationFilePath(AutoLoginFileName);
    std::string sealed;
    if (path.empty() || !ReadTokenFile(path, sealed))
        return false;
    std::string clear;
    // Only a sealed token counts: Decrypt takes any other text as clear.
    bool ok = CSecretStore::IsCurrentForm(sealed) && CSecretStore::Decrypt(sealed, clear);
    const size_t space = clear.find(' ');
    // The list size stands for "no match"; index takes a real position only when the token passes
    // every test below.
    size_t index = m_vecUsers.size();
    if (ok && space != std::string::npos)
    {
        const std::string lshText = clear.substr(0, space);
        for (size_t i = 0; i < m_vecUsers.size(); ++i)
        {
            const USER_DATA& user = m_vecUsers[i].m_struData;
            // The LSH is compared as text, so nothing from the file has to be parsed: "07" does
            // not match user 7.
            if (std::to_string(user.LSH) != lshText)
                continue;
            const std::string digest = StoredHashDigest(user);
            const std::string given = clear.substr(space + 1);
            // sodium_memcmp reads the same number of bytes from both sides, so the lengths must be
            // equal first. The right is tested again because it may have been withdrawn since the
            // token was issued.
            if (given.size() == digest.size() &&
                sodium_memcmp(given.data(), digest.data(), digest.size()) == 0 &&
                m_vecUsers[i].HasRight(RIGHT_LOCAL_PARAMETERS, -1))
                index = i;
            break;
        }
    }
    CSecretStore::Wipe(clear);
    if (index == m_vecUsers.size())
    {
        VX_LOG(LOG_ERR, "[CUserMgr]The automatic-login token is void and was deleted.");
        ::unlink(path.c_str());
        return false;
    }
    LogIn(index);
    return true;
}

// index must be a valid position in m_vecUsers, and the caller must not hold m_mutex. The inner
// block releases the lock before the login time is stored, since SetLastLoginTime locks again.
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
    // Starts from a fresh record, so nothing the caller had in out survives; if hashing failed
    // above, out is unchanged.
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
    // The list was empty, so the new user is at position 0. The call stands outside the block
    // above because LogIn takes the lock itself.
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
    // A super user may add both levels; an administrator may add operators but no second
    // administrator.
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
    // Nobody can delete his own account, so the current index cannot be left pointing at a removed
    // user.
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
        // target refers into the list, so the key is copied before the erase makes that reference
        // invalid.
        const int lsh = target.LSH;
        // The list and the index change together, before any statement can throw.
        {
            std::lock_guard lock(m_mutex);
            // Erasing an earlier element moves the current user down one place: with current 3,
            // deleting 1 makes it 2, while deleting 5 leaves it at 3.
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

bool CUserMgr::HasRight(RightKind kind, int target) const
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
    // Hands out a copy, so the caller can go on using the record after the lock is gone, even if
    // the user is changed meanwhile.
    out = m_vecUsers[m_iCurrentIndex].m_struData;
    return true;
}

void CUserMgr::GetAllUsers(std::vector<CUser*>& out)
{
    // Replaces whatever out held. The pointers lead into the manager's own list, so they must not
    // be kept across a deletion.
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
        // The comparison is strict, so on a tie the earlier user wins: times 50, 80, 80 give the
        // second. An empty list gives null.
        if (!pLatest || user.m_struData.LastLoginTime > pLatest->m_struData.LastLoginTime)
            pLatest = &user;
    }
    return pLatest;
}

} // namespace Vexmira
