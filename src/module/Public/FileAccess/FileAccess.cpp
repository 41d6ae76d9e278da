/*
 * Creates and narrows folders and files to their owner, opens regular files for reading, and
 * decides which folders may hold or lose files. The narrowing and opening functions check an open
 * descriptor instead of the path, so what was checked is also what is changed or returned.
 * CheckStorageFolder resolves a path first and then relies on IsProtectedFolder, which answers
 * true when it cannot resolve one.
 */
#include "FileAccess.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vexmira
{

namespace
{

constexpr mode_t kPrivateDirMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

bool IsOwnedByUser(const struct stat& info)
{
    return info.st_uid == ::geteuid();
}

// The folder named by the path, not by a link at its last part.
void NarrowDir(const std::string& strPath)
{
    // O_NOFOLLOW makes the open fail on a link and O_DIRECTORY on anything but a folder; both
    // cases are left as they are.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info
    {
    };
    // Any group or other bit triggers the change: 0755 & 077 is 055, so the mode becomes 0700,
    // while 0700 gives 0 and stays.
    if (::fstat(fd, &info) == 0 && IsOwnedByUser(info) && (info.st_mode & 077) != 0)
        ::fchmod(fd, kPrivateDirMode);
    ::close(fd);
}

} // namespace

bool MakePrivateDir(const std::string& strPath)
{
    if (strPath.empty())
        return false;
    std::string strFolder = strPath;
    // With a trailing separator the last part would be resolved through a link.
    while (strFolder.size() > 1 && strFolder.back() == '/')
        strFolder.pop_back();
    // Starts at 1 to skip a leading slash. "/a/b/c" makes "/a" and "/a/b" here and the full path
    // after the loop. The mkdir results are ignored because a part may exist already; the stat at
    // the end decides.
    for (size_t i = 1; i < strFolder.size(); ++i)
    {
        if (strFolder[i] == '/' && strFolder[i - 1] != '/')
            ::mkdir(strFolder.substr(0, i).c_str(), kPrivateDirMode);
    }
    ::mkdir(strFolder.c_str(), kPrivateDirMode);
    NarrowDir(strFolder);
    struct stat info
    {
    };
    // Unlike NarrowDir, stat follows a link, so a link to an existing folder answers true although
    // its mode was not touched.
    return ::stat(strFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int OpenRegularFile(const std::string& strPath, bool bNoFollow)
{
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer before fstat could
    // refuse it.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (bNoFollow ? O_NOFOLLOW : 0));
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool NarrowFileToOwner(const std::string& strPath)
{
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // A missing file or a link leaves nothing to narrow, so both count as success.
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP;
    struct stat info
    {
    };
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && S_ISREG(info.st_mode) && IsOwnedByUser(info) && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, kPrivateFileMode) == 0;
    ::close(fd);
    return ok;
}

bool IsProtectedFolder(const std::string& strPath)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Resolves links in the part that exists and keeps the rest, so a folder still to be made can
    // be checked too.
    fs::path folder = fs::weakly_canonical(fs::absolute(strPath, error), error);
    if (error || folder.empty())
        return true;
    folder = folder.lexically_normal();
    // A trailing separator leaves an empty last part: "/home/" becomes "/home", which the
    // comparisons below need.
    if (folder.has_filename() == false && folder != folder.root_path())
        folder = folder.parent_path();
    if (folder == folder.root_path())
        return true;
    const char* pszHome = std::getenv("HOME");
    const passwd* pUser = ::getpwuid(::geteuid());
    // HOME can differ from the user database or be unset, so both homes are compared.
    const char* const aszHomes[] = {pszHome, pUser ? pUser->pw_dir : nullptr};
    for (const char* pszOwnHome : aszHomes)
    {
        // Compares the folders themselves, not their spelling; a home that does not exist gives an
        // error and no match.
        if (pszOwnHome && *pszOwnHome && fs::equivalent(folder, pszOwnHome, error))
            return true;
    }
    static const char* const s_aszTopLevel[] = {"/home", "/media", "/mnt", "/opt", "/root",
                                                "/srv",  "/tmp",   "/var", "/run", "/lost+found"};
    // Exact matches only: "/var" is protected by this list, "/var/data" is not.
    for (const char* pszTop : s_aszTopLevel)
    {
        if (folder == pszTop)
            return true;
    }
    // The system's own trees, with everything in them.
    static const char* const s_aszSystem[] = {"/bin",   "/boot",   "/dev",  "/etc",  "/lib", "/lib32",
                                              "/lib64", "/libx32", "/proc", "/sbin", "/sys", "/usr"};
    for (const char* pszSystem : s_aszSystem)
    {
        const fs::path system(pszSystem);
        auto itFolder = folder.begin();
        bool bBelow = true;
        // Compares whole path parts, so "/usr/share" is below "/usr" while "/usrdata" is not, as a
        // plain prefix test would claim.
        for (const fs::path& part : system)
        {
            if (itFolder == folder.end() || *itFolder != part)
            {
                bBelow = false;
                break;
            }
            ++itFolder;
        }
        if (bBelow)
            return true;
    }
    return false;
}

int CheckStorageFolder(const std::string& strPath, std::string& strCanonical)
{
    namespace fs = std::filesystem;
    const fs::path path(strPath);
    if (strPath.empty() || !path.is_absolute())
        return FOLDER_NOT_ABSOLUTE;
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    if (error)
        return FOLDER_NOT_A_FOLDER;
    canonical = canonical.lexically_normal();
    if (!canonical.has_filename() && canonical != canonical.root_path())
        canonical = canonical.parent_path();
    if (IsProtectedFolder(canonical.string()))
        return FOLDER_PROTECTED;
    // The folder itself, or the part of it that exists and would hold what is made below.
    fs::path existing = canonical;
    // With only "/data" existing, "/data/a/b" climbs to "/data", whose type and permissions then
    // decide.
    while (!fs::exists(existing, error) && existing.has_parent_path() && existing != existing.root_path())
        existing = existing.parent_path();
    if (!fs::is_directory(existing, error))
        return FOLDER_NOT_A_FOLDER;
    // Creating an entry in a folder needs both write and search permission.
    if (::access(existing.c_str(), W_OK | X_OK) != 0)
        return FOLDER_NOT_WRITABLE;
    strCanonical = canonical.string();
    return FOLDER_USABLE;
}

void DisableCoreDumps()
{
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace Vexmira
