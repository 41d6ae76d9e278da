#include "DatabaseFiles.h"

#include "DatabaseSalvage.h"

#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/ClientConfigList.h"
#include "Public/ConstantTables.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/Utilities.h"

#include <QFile>
#include <QObject>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using Vexmira::CDatabaseVersion;

namespace
{

constexpr int kDefaultToolTimeoutMs = 30000;
std::atomic<int> g_iToolTimeoutMs{kDefaultToolTimeoutMs};

const char* const kNetSys = "NetSys.db";
const char* const kResourceSys = "ResourceSys.db";
const char* const kDefaultTool = "NetSysApp";
const char* const kResourceTool = "ResourceSysApp";

std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString MaintainFolder()
{
    return DatabaseFolder() + QString::fromStdString(Vexmira::g_strMaintainDir);
}

// The files one kind of database works on.
struct DatabaseKind
{
    QString database;
    QString staged;
    QString benchmark;
    QString tool;
    bool bNetSys;
};

DatabaseKind NetSysKind()
{
    return {DatabaseFolder() + kNetSys, MaintainFolder() + kNetSys,
            MaintainFolder() + QString::fromStdString(Vexmira::g_strNetSysBenchmark), DatabaseToolPath(),
            true};
}

DatabaseKind ResourceSysKind()
{
    return {DatabaseFolder() + kResourceSys, MaintainFolder() + kResourceSys,
            MaintainFolder() + QString::fromStdString(Vexmira::g_strResourceSysBenchmark),
            DatabaseFolder() + kResourceTool, false};
}

bool Exists(const QString& path)
{
    struct stat info = {};
    return ::lstat(Local(path).c_str(), &info) == 0;
}

void Remove(const QString& path)
{
    ::unlink(Local(path).c_str());
}

DatabaseFileState StateOfError(int rc)
{
    switch (rc & 0xFF)
    {
    case SQLITE_CORRUPT:
        return DatabaseFileState::Malformed;
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // no such table or column
    case SQLITE_MISMATCH:
        return DatabaseFileState::Invalid;
    default:
        return DatabaseFileState::Unreadable;
    }
}

// A journal left by a write that was killed is hot: a read-only connection cannot roll it back and
// refuses the file (776). Opening it for writing and reading once rolls it back, as after any crash.
void RollBackHotJournal(const QString& path)
{
    if (!Exists(path + "-journal") || ::access(Local(path).c_str(), W_OK) != 0)
        return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) == SQLITE_OK)
    {
        sqlite3_busy_timeout(db, 2000);
        const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][DatabaseFiles]Journal of [%s] not rolled back: %d",
                     Local(path).c_str(), sqlite3_extended_errcode(db));
    }
    sqlite3_close_v2(db);
}

// Reads a file's version without changing its content (a hot journal is rolled back first).
DatabaseFileState ReadState(const QString& path, bool bNetSys, CDatabaseVersion* pVersion)
{
    if (pVersion)
        *pVersion = CDatabaseVersion();
    struct stat info = {};
    if (::lstat(Local(path).c_str(), &info) != 0)
        return errno == ENOENT ? DatabaseFileState::Missing : DatabaseFileState::Unreadable;
    if (!S_ISREG(info.st_mode))
        return DatabaseFileState::Unreadable;
    RollBackHotJournal(path);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK)
    {
        sqlite3_close_v2(db);
        return DatabaseFileState::Unreadable;
    }
    const char* sql = bNetSys ? "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0;"
                              : "SELECT DatabaseVersion FROM TInfo_Version;";
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    CDatabaseVersion version;
    if (rc == SQLITE_OK)
    {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            const bool isInteger = sqlite3_column_type(stmt, 0) == SQLITE_INTEGER;
            version = text ? CDatabaseVersion::FromValue(text, isInteger) : CDatabaseVersion();
            rc = SQLITE_OK;
        }
        else if (rc == SQLITE_DONE)
        {
            // An empty version table is the resource database's first version.
            version = bNetSys ? CDatabaseVersion() : CDatabaseVersion(100000000);
            rc = SQLITE_OK;
        }
    }
    else
    {
        rc = sqlite3_extended_errcode(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        return StateOfError(rc);
    if (!version.IsValid())
        return DatabaseFileState::Invalid;
    if (pVersion)
        *pVersion = version;
    return DatabaseFileState::Valid;
}

// A file found without a valid version is set aside as "<name>.invalid" (one older such file is
// replaced); one that cannot be read now is left alone. The version when valid, else the zero one.
CDatabaseVersion CheckedVersion(const QString& path, bool bNetSys)
{
    CDatabaseVersion version;
    if (ReadState(path, bNetSys, &version) == DatabaseFileState::Invalid)
    {
        const QString aside = path + ".invalid";
        if (::rename(Local(path).c_str(), Local(aside).c_str()) == 0)
            WriteLog(LOG_INF, __FILE__, __LINE__,
                     "[qe][DatabaseFiles]Without a valid version, set aside: [%s]", Local(aside).c_str());
    }
    return version;
}

// Copies under a temporary name beside the target, owner-only, and renames it over the target, so
// that the target is either the old file or the whole copy.
bool CopyInPlace(const QString& source, const QString& target)
{
    const std::string from = Local(source);
    const std::string to = Local(target);
    const std::string temporary = to + ".new";
    const std::string folder = to.substr(0, to.rfind('/') + 1);
    if (!folder.empty())
        ::mkdir(folder.c_str(), 0700);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    ::unlink(temporary.c_str());
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0)
    {
        ::close(in);
        return false;
    }
    bool bDone = true;
    std::vector<char> buffer(1 << 16);
    for (;;)
    {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0 || ::write(out, buffer.data(), static_cast<size_t>(n)) != n)
        {
            bDone = false;
            break;
        }
    }
    ::close(in);
    bDone = ::fsync(out) == 0 && bDone;
    bDone = ::close(out) == 0 && bDone;
    if (!bDone || ::rename(temporary.c_str(), to.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

QString CodeText(const char* text, int code)
{
    return QObject::tr(text) + QString(" %1").arg(code);
}

// A staged file is built under "<staged>.part", synced and renamed, and only then marked complete by
// "<staged>.complete": a kill or power cut at any point before leaves no mark, and the next start
// keeps the database it has instead of an empty or half-filled copy.
QString BuildingFile(const DatabaseKind& kind)
{
    return kind.staged + ".part";
}

QString CompleteMark(const DatabaseKind& kind)
{
    return kind.staged + ".complete";
}

bool SyncFolderOf(const QString& path)
{
    const std::string file = Local(path);
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bDone = ::fsync(fd) == 0;
    ::close(fd);
    return bDone;
}

// The mark goes first, so that no moment leaves a mark beside a file that is not the whole one.
void DropStaged(const DatabaseKind& kind)
{
    Remove(CompleteMark(kind));
    SyncFolderOf(kind.staged);
    Remove(kind.staged);
    Remove(BuildingFile(kind));
    Remove(BuildingFile(kind) + "-journal");
}

// The building file, whole and synced, becomes the staged file and is marked complete.
bool PublishStaged(const DatabaseKind& kind)
{
    const std::string building = Local(BuildingFile(kind));
    const int fd = ::open(building.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool bDone = ::fsync(fd) == 0;
    bDone = ::close(fd) == 0 && bDone;
    if (!bDone || ::rename(building.c_str(), Local(kind.staged).c_str()) != 0 || !SyncFolderOf(kind.staged))
        return false;
    const int mark = ::open(Local(CompleteMark(kind)).c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0)
        return false;
    bDone = ::fsync(mark) == 0;
    bDone = ::close(mark) == 0 && bDone;
    return bDone && SyncFolderOf(kind.staged);
}

bool IsStagedComplete(const DatabaseKind& kind)
{
    return Exists(CompleteMark(kind)) && Exists(kind.staged);
}

bool StagedReady(const DatabaseKind& kind)
{
    if (!IsStagedComplete(kind))
        return false;
    const CDatabaseVersion benchmark = CheckedVersion(kind.benchmark, kind.bNetSys);
    const CDatabaseVersion staged = CheckedVersion(kind.staged, kind.bNetSys);
    return benchmark.IsValid() && staged.IsValid() && staged == benchmark &&
           HasShippedShape(kind.staged, kind.benchmark);
}

bool ReplaceWithStaged(const DatabaseKind& kind, QString& strError)
{
    if (!IsStagedComplete(kind) || !CopyInPlace(kind.staged, kind.database))
    {
        strError = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    DropStaged(kind);
    return true;
}

// Older than the benchmark, or without a version (missing, or set aside just now); never for a file
// that cannot be read now or is damaged.
bool UpgradeNeeded(const DatabaseKind& kind)
{
    const CDatabaseVersion benchmark = CheckedVersion(kind.benchmark, kind.bNetSys);
    const DatabaseFileState state = ReadState(kind.database, kind.bNetSys, nullptr);
    if (state == DatabaseFileState::Unreadable || state == DatabaseFileState::Malformed)
        return false;
    const CDatabaseVersion database = CheckedVersion(kind.database, kind.bNetSys);
    return benchmark.IsValid() && database < benchmark;
}

// A fresh copy of the benchmark as the building file; whatever was staged before goes.
bool StageBenchmark(const DatabaseKind& kind)
{
    DropStaged(kind);
    return CopyInPlace(kind.benchmark, BuildingFile(kind));
}

bool Upgrade(const DatabaseKind& kind, QString& strError)
{
    if (!StageBenchmark(kind))
    {
        strError = QObject::tr("Failed to upgrade database, unable to copy database.");
        return false;
    }
    CDatabaseVersion benchmark;
    CDatabaseVersion database;
    ReadState(kind.benchmark, kind.bNetSys, &benchmark);
    const DatabaseFileState state = ReadState(kind.database, kind.bNetSys, &database);
    if (!benchmark.IsValid() || (state != DatabaseFileState::Missing && !(database < benchmark)))
    {
        DropStaged(kind);
        strError.clear();
        return false;
    }
    // Without a file to upgrade the staged benchmark itself goes in place.
    if (state != DatabaseFileState::Missing)
    {
        const int code =
            RunDatabaseTool(kind.tool, {"-update", "-level=1", kind.database, BuildingFile(kind)});
        if (code != 1)
        {
            DropStaged(kind);
            strError =
                CodeText(QT_TRANSLATE_NOOP("QObject", "Failed to upgrade database, error code:"), code);
            return false;
        }
    }
    if (!PublishStaged(kind))
    {
        DropStaged(kind);
        strError = QObject::tr("Failed to upgrade database, unable to copy database.");
        return false;
    }
    if (!CopyInPlace(kind.staged, kind.database))
    {
        // The staged file stays: the next start puts it in place.
        strError = QObject::tr("Failed to upgrade database, unable to copy database.");
        return false;
    }
    DropStaged(kind);
    return true;
}

bool Import(const DatabaseKind& kind, QString& strError, const QString& strFile)
{
    CDatabaseVersion benchmark;
    CDatabaseVersion file;
    ReadState(kind.benchmark, kind.bNetSys, &benchmark);
    ReadState(strFile, kind.bNetSys, &file);
    const QString invalid =
        QObject::tr("Failed to import database, the database version is NOT valid. The database path: ") +
        strFile + ".";
    if (!file.IsValid())
    {
        strError = invalid;
        return false;
    }
    if (file > benchmark)
    {
        strError = QObject::tr("Failed to import database, the database version is higher than the benchmark "
                               "database.");
        return false;
    }
    if (file == benchmark)
    {
        // Staged byte for byte, so it must be the shipped database with other rows and nothing else.
        if (!HasShippedShape(strFile, kind.benchmark))
        {
            strError = invalid;
            return false;
        }
        DropStaged(kind);
        if (CopyInPlace(strFile, BuildingFile(kind)) && HasShippedShape(BuildingFile(kind), kind.benchmark) &&
            PublishStaged(kind))
            return true;
        DropStaged(kind);
        strError = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    if (!StageBenchmark(kind))
    {
        strError = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    const int code = RunDatabaseTool(kind.tool, {"-update", "-level=1", strFile, BuildingFile(kind)});
    if (code != 1)
    {
        DropStaged(kind);
        strError = CodeText(QT_TRANSLATE_NOOP("QObject", "Failed to import database, error code:"), code);
        return false;
    }
    if (!HasShippedShape(BuildingFile(kind), kind.benchmark))
    {
        DropStaged(kind);
        strError = invalid;
        return false;
    }
    if (!PublishStaged(kind))
    {
        DropStaged(kind);
        strError = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    return true;
}

// Removes a file on every way out of a scope.
class CRemoveOnExit
{
public:
    explicit CRemoveOnExit(QString path) : m_path(std::move(path)) {}
    ~CRemoveOnExit() { Remove(m_path); }
    CRemoveOnExit(const CRemoveOnExit&) = delete;
    CRemoveOnExit& operator=(const CRemoveOnExit&) = delete;

private:
    QString m_path;
};

constexpr int kNotStarted = -1000;
constexpr int kTimedOut = -1001;
constexpr int kAbnormalEnd = -1002;

using Clock = std::chrono::steady_clock;

// How the wait for a child ended. The child is never reaped by the wait, so its id cannot pass to
// another process before it is killed or reaped.
enum class ChildEnd
{
    Ended,
    TimedOut,
    NoWait, // the wait could not be set up: the child is ended
    Lost,   // the child is not ours to wait for any more
};

// The child's pidfd becomes readable when the child ends.
ChildEnd PollChildEnd(int iPidFd, Clock::time_point deadline)
{
    for (;;)
    {
        const int64_t i64LeftMs =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (i64LeftMs <= 0)
            return ChildEnd::TimedOut;
        pollfd entry{iPidFd, POLLIN, 0};
        const int rc = ::poll(&entry, 1, static_cast<int>(std::min<int64_t>(i64LeftMs, INT_MAX)));
        if (rc > 0)
            return ChildEnd::Ended;
        if (rc < 0 && errno != EINTR)
            return ChildEnd::NoWait;
    }
}

// Without a pidfd (an older kernel, no descriptor free) a thread of its own blocks until the child
// ends; a child still running at the deadline is killed here, so that the thread can be joined.
ChildEnd WaitChildEnd(pid_t pid, Clock::time_point deadline)
{
    struct Shared
    {
        std::mutex mtx;
        std::condition_variable cv;
        bool bDone = false;
        bool bEnded = false;
    };
    const auto pShared = std::make_shared<Shared>();
    std::thread waiter;
    try
    {
        waiter = std::thread(
            [pid, pShared]
            {
                siginfo_t info{};
                int rc = 0;
                while ((rc = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT)) < 0 &&
                       errno == EINTR)
                {
                }
                const std::lock_guard<std::mutex> lock(pShared->mtx);
                pShared->bDone = true;
                pShared->bEnded = rc == 0;
                pShared->cv.notify_all();
            });
    }
    catch (const std::system_error&)
    {
        return ChildEnd::NoWait;
    }
    std::unique_lock<std::mutex> lock(pShared->mtx);
    const bool bDone = pShared->cv.wait_until(lock, deadline, [&pShared] { return pShared->bDone; });
    const bool bEnded = pShared->bEnded;
    lock.unlock();
    if (!bDone)
        ::kill(pid, SIGKILL);
    waiter.join();
    if (!bDone)
        return ChildEnd::TimedOut;
    return bEnded ? ChildEnd::Ended : ChildEnd::Lost;
}

// Runs a program with its standard input and output from and to files (/dev/null when empty; a new
// output file is owner-only), standard error discarded, and waits for it. posix_spawn rather than a
// QProcess: no event loop is needed, and the thread checker sees the child start.
int Spawn(const QString& program, const QStringList& args, const QString& input, const QString& output,
          int iTimeoutMs)
{
    std::vector<std::string> strings{Local(program)};
    for (const QString& arg : args)
        strings.push_back(Local(arg));
    std::vector<char*> argv;
    for (std::string& string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    const std::string in = input.isEmpty() ? std::string("/dev/null") : Local(input);
    const std::string out = output.isEmpty() ? std::string("/dev/null") : Local(output);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     output.isEmpty() ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return kNotStarted;

    const auto deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    ChildEnd end = ChildEnd::NoWait;
    // The system call itself: the C library's declaration of its wrapper is not usable from C++ here.
    const int iPidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (iPidFd >= 0)
    {
        end = PollChildEnd(iPidFd, deadline);
        ::close(iPidFd);
    }
    if (end == ChildEnd::NoWait)
        end = WaitChildEnd(pid, deadline);
    if (end == ChildEnd::Lost)
        return kAbnormalEnd;
    // Not reaped yet, so the id is still the child's.
    if (end != ChildEnd::Ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR)
    {
    }
    if (reaped != pid || end == ChildEnd::NoWait)
        return kAbnormalEnd;
    if (end == ChildEnd::TimedOut)
        return kTimedOut;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kAbnormalEnd;
}

bool IsSoundDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    bool bOk = false;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            bOk = text && std::string(text) == "ok";
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return bOk && ReadState(path, true, nullptr) == DatabaseFileState::Valid;
}

} // namespace

QString DatabaseFolder()
{
    QString folder = QString::fromStdString(
        Vexmira::ApplicationDirectory.empty() ? Vexmira::GetExeDir() : Vexmira::ApplicationDirectory);
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

DatabaseFileState ReadNetSysState(CDatabaseVersion* pVersion)
{
    return ReadState(NetSysKind().database, true, pVersion);
}

bool IsNetSysDbUsable()
{
    const QString path = NetSysKind().database;
    return CheckedVersion(path, true).IsValid();
}

bool IsNetSysDbWritable()
{
    return ::access(Local(NetSysKind().database).c_str(), W_OK) == 0;
}

bool CopyNetSysBenchmark(QString& strError)
{
    const DatabaseKind kind = NetSysKind();
    if (!CheckedVersion(kind.benchmark, true).IsValid())
    {
        strError = QObject::tr("Failed to copy benchmark database, benchmark database is not existed.");
        return false;
    }
    if (!CopyInPlace(kind.benchmark, kind.database))
    {
        strError = QObject::tr("Failed to copy benchmark database, unable to copy database.");
        return false;
    }
    return true;
}

bool IsStagedNetSysReady()
{
    return StagedReady(NetSysKind());
}

bool ReplaceNetSysWithStaged(QString& strError)
{
    return ReplaceWithStaged(NetSysKind(), strError);
}

bool IsNetSysUpgradeNeeded()
{
    return UpgradeNeeded(NetSysKind());
}

bool UpgradeNetSysDb(QString& strError)
{
    return Upgrade(NetSysKind(), strError);
}

bool ImportNetSysDb(QString& strError, const QString& strFile)
{
    return Import(NetSysKind(), strError, strFile);
}

bool ImportLegacyMdb(QString& strError, const QString& strFile)
{
    const DatabaseKind kind = NetSysKind();
    if (!StageBenchmark(kind))
    {
        strError = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    const int code = RunDatabaseTool(kind.tool, {"-from4k", strFile, BuildingFile(kind)});
    if (code != 1)
    {
        DropStaged(kind);
        strError = CodeText(QT_TRANSLATE_NOOP("QObject", "Failed to import database, error code:"), code);
        return false;
    }
    if (!PublishStaged(kind))
    {
        DropStaged(kind);
        strError = QObject::tr("Failed to import database, unable to copy database.");
        return false;
    }
    return true;
}

bool IsNetSysDbFile(const QString& strFile)
{
    return ReadState(strFile, true, nullptr) == DatabaseFileState::Valid;
}

bool RepairNetSysDb(QString& strError)
{
    const QString folder = DatabaseFolder();
    const QString database = folder + kNetSys;
    const QString rebuilt = folder + QString::fromStdString(Vexmira::g_strNetSysRepairBak);
    const QString building = rebuilt + ".new";
    strError = QObject::tr("Requires the application to repair a database.");
    // The rebuilt file is the shipped one with the damaged file's rows: nothing of the damaged
    // file's own schema text is ever run.
    Remove(building);
    const CRemoveOnExit dropBuilding(building);
    if (!CopyInPlace(NetSysKind().benchmark, building) || !SalvageRows(database, building) ||
        !IsSoundDatabase(building))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][RepairNetSysDb]The rebuilt database is not sound");
        return false;
    }
    if (::chmod(Local(building).c_str(), 0600) != 0 ||
        ::rename(Local(building).c_str(), Local(rebuilt).c_str()) != 0)
        return false;
    strError.clear();
    return true;
}

bool SwapInRepairedNetSys(QString& strError)
{
    const QString folder = DatabaseFolder();
    const QString rebuilt = folder + QString::fromStdString(Vexmira::g_strNetSysRepairBak);
    if (!Exists(rebuilt))
        return true;
    if (!IsSoundDatabase(rebuilt))
    {
        const QString aside = rebuilt + ".invalid";
        ::rename(Local(rebuilt).c_str(), Local(aside).c_str());
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][SwapInRepairedNetSys]Repaired file not sound, set aside");
        return true;
    }
    const QString database = folder + kNetSys;
    const QString damaged = database + ".damaged";
    if (Exists(database) && ::rename(Local(database).c_str(), Local(damaged).c_str()) != 0)
    {
        strError = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    if (::rename(Local(rebuilt).c_str(), Local(database).c_str()) != 0)
    {
        // Put the old one back rather than start without a database.
        ::rename(Local(damaged).c_str(), Local(database).c_str());
        strError = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    Remove(database + "-journal");
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][SwapInRepairedNetSys]The repaired database is in place");
    return true;
}

bool IsStagedResourceSysReady()
{
    return StagedReady(ResourceSysKind());
}

bool ReplaceResourceSysWithStaged(QString& strError)
{
    return ReplaceWithStaged(ResourceSysKind(), strError);
}

bool IsResourceSysUpgradeNeeded()
{
    return UpgradeNeeded(ResourceSysKind());
}

bool UpgradeResourceSysDb(QString& strError)
{
    return Upgrade(ResourceSysKind(), strError);
}

bool ImportResourceSysDb(QString& strError, const QString& strFile)
{
    return Import(ResourceSysKind(), strError, strFile);
}

bool IsResourceSysDbFile(const QString& strFile)
{
    sqlite3* db = nullptr;
    bool bFound = false;
    if (sqlite3_open_v2(strFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW,
                        nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master;", -1, &stmt, nullptr) == SQLITE_OK)
        {
            while (!bFound && sqlite3_step(stmt) == SQLITE_ROW)
            {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                bFound = name && std::string(name) == "TMatrix";
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return bFound;
}

QString ValidatedToolName(const QString& strName)
{
    static const QRegularExpression kPlain(QStringLiteral("\\A[A-Za-z0-9._-]+\\z"));
    QString name = strName;
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    if (!kPlain.match(name).hasMatch() || name.count('.') == name.size())
        return QString::fromLatin1(kDefaultTool);
    return name;
}

QString DatabaseToolPath()
{
    return DatabaseFolder() +
           ValidatedToolName(Vexmira::CSingleton<ClientConfigList>::GetInstance()->GetDBToolName());
}

int RunDatabaseTool(const QString& strProgram, const QStringList& args)
{
    const int code = Spawn(strProgram, args, QString(), QString(), g_iToolTimeoutMs.load());
    if (code == kNotStarted)
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][RunDatabaseTool]Cannot start [%s]",
                 Local(strProgram).c_str());
    else if (code == kTimedOut)
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][RunDatabaseTool]Ended after the time-out: [%s]",
                 Local(strProgram).c_str());
    return code < 0 ? 0 : code;
}

void SetDatabaseToolTimeout(int iMilliseconds)
{
    g_iToolTimeoutMs.store(iMilliseconds > 0 ? iMilliseconds : kDefaultToolTimeoutMs);
}
