/*
 * Keeps an in-memory table of drive names tied to network shares and answers how much space a
 * drive or folder has. Calls that take a drive name bring it to one form with DriveName, then look
 * it up under the table's mutex. An entry with an empty share marks a name as held: it blocks
 * mapping, but cannot be cancelled and is not counted. Folder paths go first to the figures set by
 * tests, and to the real file system when no set prefix holds them. The two states have a mutex
 * each and are not locked together.
 */
#include <basal/Basal.h>
#include <basal/BasalControl.h>

#include <quadrel/SimWorld.h>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cctype>
#include <map>
#include <mutex>
#include <vector>

namespace
{

struct Mapping
{
    std::string host;
    std::string share; // empty: held by something outside the program
};

// Never destroyed: a drive mapper of the program cancels its mappings from a static destructor.
struct Drives
{
    std::mutex mtx;
    std::map<std::string, Mapping> map; // "D:" .. "Z:"
};

// The static is a pointer, so program exit runs no destructor on the table. Its creation on first
// use is thread-safe.
Drives& TheDrives()
{
    static Drives* drives = new Drives;
    return *drives;
}

struct PathFigures
{
    bool fail = false;
    uint64_t total = 0;
    uint64_t free = 0;
};

// Figures tests set for folder paths, by prefix; and the paths asked for.
struct PathControl
{
    std::mutex mtx;
    std::map<std::string, PathFigures> figures;
    std::vector<std::string> queries; // only while figures are set
};

PathControl& ThePathControl()
{
    static PathControl* control = new PathControl;
    return *control;
}

// Matches whole components: "/data" holds "/data" and "/data/x" but not "/database", whose next
// character is 'b'. The root needs its own case, because in "/data" the character after "/" is
// 'd', not a slash. Other prefixes must come without a trailing slash, or the folders below them
// do not match.
bool UnderPrefix(const std::string& path, const std::string& prefix)
{
    if (prefix == "/")
        return !path.empty() && path[0] == '/';
    return path.compare(0, prefix.size(), prefix) == 0 &&
           (path.size() == prefix.size() || path[prefix.size()] == '/');
}

// True with the set figures (or the failure) of the longest prefix holding the path.
bool ControlledSpace(const std::string& path, PathFigures* out)
{
    PathControl& control = ThePathControl();
    std::lock_guard<std::mutex> lock(control.mtx);
    if (control.figures.empty())
        return false;
    // Recorded before the search, so paths that no prefix holds are listed too.
    control.queries.push_back(path);
    const std::string* best = nullptr;
    for (const auto& [prefix, figures] : control.figures)
    {
        // With "/data" and "/data/rec" set, "/data/rec/a" takes the second, as 9 characters beat
        // 5. Ties cannot occur: two prefixes of equal length holding the same path would be the
        // same key.
        if (UnderPrefix(path, prefix) && (best == nullptr || prefix.size() > best->size()))
        {
            best = &prefix;
            *out = figures;
        }
    }
    return best != nullptr;
}

// Space reported for a mapped share: the world's disks have no size of their own.
constexpr uint64_t kShareTotal = 2ull << 40;
constexpr uint64_t kShareFree = 1ull << 40;

// "d:" or "D:" -> "D:"; empty for anything that is not a drive name from D to Z.
std::string DriveName(const char* text)
{
    // The tests run left to right and stop at the terminator, so a short text is not read past its
    // end. "D:/" fails on its third character.
    if (!text || !text[0] || text[1] != ':' || text[2] != 0)
        return {};
    // toupper is undefined for negative values, which a plain char may hold.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'D' || letter > 'Z')
        return {};
    return std::string(1, letter) + ":";
}

// Wider than DriveName on purpose of form only: "C:" passes here, then gets an empty name and -1
// in the drive branch.
bool LooksLikeDrive(const char* text)
{
    return text && text[0] && text[1] == ':' && text[2] == 0;
}

// statvfs of the nearest existing folder of a path.
bool FolderSpace(std::string path, uint64_t* total, uint64_t* free)
{
    // Climbs one component per pass: "/a/b/c", "/a/b", "/a", "/". A regular file is not a folder,
    // so its parent is measured.
    while (!path.empty())
    {
        struct stat st
        {
        };
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        {
            // Block counts are in units of f_frsize and are widened to 64 bits before multiplying.
            // f_bavail leaves out blocks reserved for privileged users.
            struct statvfs vfs
            {
            };
            if (::statvfs(path.c_str(), &vfs) != 0)
                return false;
            *total = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
            *free = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
            return true;
        }
        const size_t slash = path.find_last_of('/');
        if (slash == std::string::npos)
            return false;
        // A slash at 0 would cut the path to nothing and end the loop before the root was tried.
        path = slash == 0 ? std::string("/") : path.substr(0, slash);
        // Without this test an unreadable root would be cut to "/" again and again.
        if (path == "/" && ::stat("/", &st) != 0)
            return false;
    }
    return false;
}

} // namespace

extern "C"
{

    int32_t GetLocalDriveSpace(const char* drive, uint64_t* totalBytes, uint64_t* freeBytes)
    {
        // Worked out in locals, so a return of -1 leaves the caller's figures untouched.
        uint64_t total = 0, free = 0;
        if (!drive || !drive[0])
            return -1;
        if (LooksLikeDrive(drive))
        {
            const std::string name = DriveName(drive);
            std::lock_guard<std::mutex> lock(TheDrives().mtx);
            auto it = TheDrives().map.find(name);
            if (name.empty() || it == TheDrives().map.end())
                return -1;
            const bool share = !it->second.share.empty(); // a name taken from outside has no figures
            total = share ? kShareTotal : 0;
            free = share ? kShareFree : 0;
        }
        else if (drive[0] != '/')
        {
            return -1;
        }
        else if (PathFigures set; ControlledSpace(drive, &set))
        {
            // A set failure is final; the real file system is not asked instead.
            if (set.fail)
                return -1;
            total = set.total;
            free = set.free;
        }
        else if (!FolderSpace(drive, &total, &free))
        {
            return -1;
        }
        if (totalBytes)
            *totalBytes = total;
        if (freeBytes)
            *freeBytes = free;
        return 0;
    }

    int32_t MapNetworkDriveToLocal(int32_t type, const char* host, const char* share, const char* drive,
                                   const char*, const char*)
    {
        const std::string name = DriveName(drive);
        if (type != 0 || !host || !host[0] || !share || !share[0] || name.empty())
            return BASAL_ERR_PARAMETER;
        std::lock_guard<std::mutex> lock(TheDrives().mtx);
        // Tested before the share, so a taken name answers BASAL_ERR_IN_USE even when the share
        // does not exist. Held names count as taken.
        if (TheDrives().map.count(name))
            return BASAL_ERR_IN_USE;
        // World shares are guest-readable: the credentials are not needed, looked at or kept.
        if (!QuadrelSim::NasShareExists(host, share))
            return BASAL_ERR_NO_SHARE;
        // The share is known to be non-empty here, so a real mapping cannot be mistaken for a held
        // name.
        TheDrives().map[name] = Mapping{host, share};
        return 0;
    }

    int32_t MapCancelLocalTarget(const char* target, int32_t)
    {
        const std::string name = DriveName(target);
        std::lock_guard<std::mutex> lock(TheDrives().mtx);
        auto it = TheDrives().map.find(name);
        // A held name answers as not mapped and stays in the table; ResetDrives is what frees it.
        if (name.empty() || it == TheDrives().map.end() || it->second.share.empty())
            return BASAL_ERR_NOT_MAPPED;
        TheDrives().map.erase(it);
        return 0;
    }

} // extern "C"

namespace Basal
{

// Copies are made under the lock. Either output may be null, and both stay untouched on false.
bool MappedShare(const std::string& drive, std::string* host, std::string* share)
{
    const std::string name = DriveName(drive.c_str());
    std::lock_guard<std::mutex> lock(TheDrives().mtx);
    auto it = TheDrives().map.find(name);
    if (name.empty() || it == TheDrives().map.end() || it->second.share.empty())
        return false;
    if (host)
        *host = it->second.host;
    if (share)
        *share = it->second.share;
    return true;
}

void ResetDrives()
{
    std::lock_guard<std::mutex> lock(TheDrives().mtx);
    TheDrives().map.clear();
}

bool OccupyDrive(const std::string& drive)
{
    const std::string name = DriveName(drive.c_str());
    std::lock_guard<std::mutex> lock(TheDrives().mtx);
    if (name.empty() || TheDrives().map.count(name))
        return false;
    // The empty share is what marks the name as held.
    TheDrives().map[name] = Mapping{};
    return true;
}

int MappedDriveCount()
{
    std::lock_guard<std::mutex> lock(TheDrives().mtx);
    int n = 0;
    // With "D:" mapped and "E:" held, the count is 1.
    for (const auto& [name, m] : TheDrives().map)
        n += m.share.empty() ? 0 : 1;
    return n;
}

} // namespace Basal

namespace Basal
{

void SetPathSpace(const std::string& prefix, uint64_t totalBytes, uint64_t freeBytes)
{
    std::lock_guard<std::mutex> lock(ThePathControl().mtx);
    ThePathControl().figures[prefix] = PathFigures{false, totalBytes, freeBytes};
}

void FailPathQuery(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(ThePathControl().mtx);
    // Shares its key with SetPathSpace, so the later call for a prefix replaces the earlier one.
    ThePathControl().figures[prefix] = PathFigures{true, 0, 0};
}

void ResetPathSpace()
{
    std::lock_guard<std::mutex> lock(ThePathControl().mtx);
    // With no figures left, folder queries go back to the real file system and are no longer
    // recorded.
    ThePathControl().figures.clear();
    ThePathControl().queries.clear();
}

std::vector<std::string> PathQueries()
{
    std::lock_guard<std::mutex> lock(ThePathControl().mtx);
    return ThePathControl().queries;
}

} // namespace Basal
