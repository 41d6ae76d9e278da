#include "CSQLite3Database.h"

#include "CSQLite3Recordset.h"
#include "CSQlite3Error.h"
#include "Public/FileAccess/FileAccess.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace Vexmira
{

namespace
{

// Takes one level of the lock; a thread that has to wait for it is counted meanwhile.
void LockCounted(KOLT_Mutex& mutex, CSQLite3Database::CWaiters& waiters)
{
    if (mutex.TryLock())
        return;
    waiters.Enter();
    mutex.Lock();
    waiters.Leave();
}

// Holds one level of the connection lock for a scope.
class CConnectionLock
{
public:
    CConnectionLock(KOLT_Mutex& mutex, CSQLite3Database::CWaiters& waiters) : m_mutex(mutex)
    {
        LockCounted(mutex, waiters);
    }
    ~CConnectionLock()
    {
        if (m_bHeld)
            m_mutex.Unlock();
    }
    CConnectionLock(const CConnectionLock&) = delete;
    CConnectionLock& operator=(const CConnectionLock&) = delete;
    // The level now belongs to someone else (a recordset or a transaction).
    void Hand() { m_bHeld = false; }

private:
    KOLT_Mutex& m_mutex;
    bool m_bHeld = true;
};

// A file SQLite would create is created first with owner-only rights; SQLite then opens it as an
// empty database, and its journal files take the same rights. A database an earlier version left
// readable by others is narrowed, with the journals beside it.
void CreateOwnerOnly(const std::string& path)
{
    if (path.empty() || path == ":memory:" || path.compare(0, 5, "file:") == 0)
        return;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        NarrowFileToOwner(path + suffix);
}

// Kept statements per connection, and the longest text kept.
constexpr size_t kMaxKeptStatements = 256;
constexpr size_t kMaxKeptText = 2048;

bool OnlyBlanksLeft(const char* tail)
{
    if (!tail)
        return true;
    for (; *tail; ++tail)
    {
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
            return false;
    }
    return true;
}

// A reader in another process (a backup, the database tool) holds the file only while it reads: every
// statement that writes, a commit included, waits that long for it, not longer.
constexpr int kBusyTimeoutMs = 1000;

// The message of a failed sqlite3_exec; frees SQLite's copy.
std::string TakeExecError(char* error, int rc)
{
    std::string message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return message;
}

} // namespace

CSQLite3Database::CSQLite3Database() : m_pDb(nullptr), m_iTransactionDepth(0), m_bTransactionFailed(false) {}

CSQLite3Database::~CSQLite3Database()
{
    if (!Close() && m_pDb)
    {
        // Statements still open: the handle closes itself once they are finalized.
        sqlite3_close_v2(m_pDb);
        m_pDb = nullptr;
    }
}

void CSQLite3Database::Open(const std::string& path)
{
    Close();
    CreateOwnerOnly(path);
    OpenWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void CSQLite3Database::OpenExisting(const std::string& path)
{
    Close();
    OpenWithFlags(path, SQLITE_OPEN_READWRITE);
}

void CSQLite3Database::OpenReadOnly(const std::string& path)
{
    Close();
    OpenWithFlags(path, SQLITE_OPEN_READONLY);
}

void CSQLite3Database::OpenWithFlags(const std::string& path, int flags)
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK)
    {
        int code = db ? sqlite3_extended_errcode(db) : rc;
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw CSQlite3Error(code, message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    m_pDb = db;
    m_strPath = path;
    m_iTransactionDepth = 0;
    m_bTransactionFailed = false;
}

void CSQLite3Database::SetBusyTimeout(int iMilliseconds)
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (m_pDb)
        sqlite3_busy_timeout(m_pDb, iMilliseconds);
}

bool CSQLite3Database::Close()
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (!m_pDb)
        return true;
    if (!sqlite3_get_autocommit(m_pDb))
        sqlite3_exec(m_pDb, "ROLLBACK;", nullptr, nullptr, nullptr);
    // The levels taken by this thread's own open transaction are given back here; the transaction
    // object then finds nothing left to end.
    while (m_iTransactionDepth > 0)
    {
        --m_iTransactionDepth;
        Unlock();
    }
    m_bTransactionFailed = false;
    FinalizeIdleStatements();
    if (sqlite3_close(m_pDb) != SQLITE_OK)
        return false;
    m_pDb = nullptr;
    return true;
}

bool CSQLite3Database::IsOpen() const
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    return m_pDb != nullptr;
}

void CSQLite3Database::MarkFailed()
{
    if (m_iTransactionDepth > 0)
        m_bTransactionFailed = true;
}

void CSQLite3Database::FailStatement(const StatementUse& use, int code, const std::string& message)
{
    ReleaseStatement(use);
    MarkFailed();
    throw CSQlite3Error(code, message);
}

void CSQLite3Database::StepToEnd(const StatementUse& use)
{
    int rc;
    while ((rc = sqlite3_step(use.pStatement)) == SQLITE_ROW)
    {
    }
    if (rc != SQLITE_DONE)
    {
        // Both are read before the statement is reset, which may change them.
        const int code = sqlite3_extended_errcode(m_pDb);
        const std::string message = sqlite3_errmsg(m_pDb);
        FailStatement(use, code, message);
    }
}

void CSQLite3Database::ThrowLastError()
{
    MarkFailed();
    throw CSQlite3Error(sqlite3_extended_errcode(m_pDb), sqlite3_errmsg(m_pDb));
}

bool CSQLite3Database::Exec(const std::string& sql)
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (!m_pDb)
        return false;
    char* error = nullptr;
    int rc = sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
        return true;
    std::string message = TakeExecError(error, rc);
    MarkFailed();
    throw CSQlite3Error(rc, message);
}

CSQLite3Database::StatementUse CSQLite3Database::Prepare(const std::string& sql,
                                                         std::span<const CSQLiteValue> params,
                                                         bool copyValues)
{
    StatementUse use;
    auto found = m_mapStatements.find(sql);
    if (found != m_mapStatements.end() && !found->second.bInUse)
    {
        use.pStatement = found->second.pStatement;
        use.pEntry = &found->second;
    }
    else
    {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_pDb, sql.c_str(), static_cast<int>(sql.size()), &stmt, &tail) != SQLITE_OK)
            ThrowLastError();
        if (!stmt)
        {
            if (!params.empty())
            {
                MarkFailed();
                throw CSQlite3Error(SQLITE_RANGE, "values given for a text without a statement");
            }
            return use;
        }
        use.pStatement = stmt;
        if (!OnlyBlanksLeft(tail))
            FailStatement(use, SQLITE_MISUSE, "only one statement may run at a time");
        // Texts built with a key list vary with its length; they are used once and not kept.
        if (found == m_mapStatements.end() && sql.size() <= kMaxKeptText)
        {
            if (m_mapStatements.size() >= kMaxKeptStatements)
                DropLeastRecentStatement();
            use.pEntry = &m_mapStatements.emplace(sql, CSQLiteKeptStatement{stmt, false, 0}).first->second;
        }
    }
    if (use.pEntry)
    {
        use.pEntry->bInUse = true;
        use.pEntry->u64LastUse = ++m_u64StatementUses;
    }
    sqlite3_stmt* stmt = use.pStatement;
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != static_cast<int>(params.size()))
    {
        FailStatement(use, SQLITE_RANGE,
                      "statement takes " + std::to_string(expected) + " values, " +
                          std::to_string(params.size()) + " given");
    }
    const sqlite3_destructor_type keep = copyValues ? SQLITE_TRANSIENT : SQLITE_STATIC;
    for (int i = 0; i < expected; ++i)
    {
        const CSQLiteValue::Storage& value = params[static_cast<size_t>(i)].Get();
        int rc = SQLITE_OK;
        if (const int64_t* integer = std::get_if<int64_t>(&value))
            rc = sqlite3_bind_int64(stmt, i + 1, *integer);
        else if (const double* real = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt, i + 1, *real);
        else if (const std::string* text = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text64(stmt, i + 1, text->data(), text->size(), keep, SQLITE_UTF8);
        else if (const std::string_view* view = std::get_if<std::string_view>(&value))
            rc = sqlite3_bind_text64(stmt, i + 1, view->data(), view->size(), keep, SQLITE_UTF8);
        else
            rc = sqlite3_bind_null(stmt, i + 1);
        if (rc != SQLITE_OK)
            FailStatement(use, rc, sqlite3_errstr(rc));
    }
    return use;
}

void CSQLite3Database::ReleaseStatement(const StatementUse& use)
{
    if (!use.pStatement)
        return;
    if (!use.pEntry)
    {
        sqlite3_finalize(use.pStatement);
        return;
    }
    // Reset also ends the read a statement left unfinished, so no lock on the file outlives the use.
    sqlite3_reset(use.pStatement);
    sqlite3_clear_bindings(use.pStatement);
    use.pEntry->bInUse = false;
}

void CSQLite3Database::DropLeastRecentStatement()
{
    auto oldest = m_mapStatements.end();
    for (auto it = m_mapStatements.begin(); it != m_mapStatements.end(); ++it)
    {
        if (!it->second.bInUse &&
            (oldest == m_mapStatements.end() || it->second.u64LastUse < oldest->second.u64LastUse))
            oldest = it;
    }
    if (oldest == m_mapStatements.end())
        return;
    sqlite3_finalize(oldest->second.pStatement);
    m_mapStatements.erase(oldest);
}

void CSQLite3Database::FinalizeIdleStatements()
{
    for (auto it = m_mapStatements.begin(); it != m_mapStatements.end();)
    {
        if (it->second.bInUse)
        {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.pStatement);
        it = m_mapStatements.erase(it);
    }
}

bool CSQLite3Database::Exec(const std::string& sql, const CSQLiteParams& params)
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (!m_pDb)
        return false;
    const StatementUse use = Prepare(sql, params, false);
    if (!use.pStatement)
        return true;
    StepToEnd(use);
    ReleaseStatement(use);
    return true;
}

bool CSQLite3Database::Query(const std::string& sql, CSQLite3Recordset& recordset)
{
    return Query(sql, CSQLiteParams(), recordset);
}

bool CSQLite3Database::Query(const std::string& sql, const CSQLiteParams& params,
                             CSQLite3Recordset& recordset)
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (!m_pDb)
        return false;
    const StatementUse use = Prepare(sql, params, true);
    if (!use.pStatement)
        return true;
    lock.Hand();
    recordset.AttachLocked(this, use.pStatement, use.pEntry);
    return true;
}

bool CSQLite3Database::Insert(const std::string& sql, const CSQLiteParams& params, int64_t& newKey)
{
    return InsertValues(sql, params, newKey);
}

bool CSQLite3Database::InsertValues(const std::string& sql, std::span<const CSQLiteValue> params,
                                    int64_t& newKey)
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (!m_pDb)
        return false;
    const StatementUse use = Prepare(sql, params, false);
    if (!use.pStatement)
        return true;
    StepToEnd(use);
    newKey = sqlite3_changes(m_pDb) > 0 ? sqlite3_last_insert_rowid(m_pDb) : -1;
    ReleaseStatement(use);
    return true;
}

void CSQLite3Database::BeginTransactionOrThrow()
{
    CConnectionLock lock(m_mtxConnection, m_waiters);
    if (m_iTransactionDepth > 0)
    {
        ++m_iTransactionDepth;
        lock.Hand();
        return;
    }
    if (!m_pDb)
        throw CSQlite3Error(SQLITE_MISUSE, "database is not open");
    char* error = nullptr;
    int rc = sqlite3_exec(m_pDb, "BEGIN IMMEDIATE;", nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
    {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw CSQlite3Error(rc, message);
    }
    m_iTransactionDepth = 1;
    m_bTransactionFailed = false;
    lock.Hand();
}

void CSQLite3Database::EndTransaction()
{
    // Gives back the level this call took and the one its BeginTransaction took.
    --m_iTransactionDepth;
    Unlock();
    Unlock();
}

bool CSQLite3Database::LockOpenTransaction()
{
    Lock();
    if (m_iTransactionDepth > 0)
        return true;
    Unlock();
    return false;
}

void CSQLite3Database::RollbackOutermost()
{
    if (m_pDb && !sqlite3_get_autocommit(m_pDb))
        sqlite3_exec(m_pDb, "ROLLBACK;", nullptr, nullptr, nullptr);
    m_bTransactionFailed = false;
    EndTransaction();
}

bool CSQLite3Database::CommitOrThrow()
{
    if (!LockOpenTransaction())
        return false;
    if (m_iTransactionDepth > 1)
    {
        bool ok = !m_bTransactionFailed;
        EndTransaction();
        return ok;
    }
    if (m_bTransactionFailed || !m_pDb)
    {
        RollbackOutermost();
        return false;
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(m_pDb, "COMMIT;", nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
    {
        EndTransaction();
        return true;
    }
    std::string message = TakeExecError(error, rc);
    // A commit that could not take the file (another process still reads it) leaves the batch open; it
    // is dropped as a whole so that the connection is usable again and nothing half-written remains.
    RollbackOutermost();
    throw CSQlite3Error(rc, message);
}

bool CSQLite3Database::BeginTransaction()
{
    try
    {
        BeginTransactionOrThrow();
        return true;
    }
    catch (const CSQlite3Error&)
    {
        return false;
    }
}

bool CSQLite3Database::Commit()
{
    try
    {
        return CommitOrThrow();
    }
    catch (const CSQlite3Error&)
    {
        return false;
    }
}

bool CSQLite3Database::Rollback()
{
    if (!LockOpenTransaction())
        return false;
    if (m_iTransactionDepth > 1)
    {
        // An inner level given up dooms the whole batch.
        m_bTransactionFailed = true;
        EndTransaction();
        return true;
    }
    RollbackOutermost();
    return true;
}

void CSQLite3Database::Lock() const
{
    LockCounted(m_mtxConnection, m_waiters);
}

void CSQLite3Database::CWaiters::Leave()
{
    // Sequentially consistent with WaitUntilNone's count and check: either the watcher sees no waiter
    // left, or this sees the watcher and wakes it under the mutex, after its check.
    if (--m_iWaiting == 0 && m_iWatching.load() > 0)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mtx);
        }
        m_cv.notify_all();
    }
}

void CSQLite3Database::CWaiters::WaitUntilNone(std::chrono::steady_clock::time_point deadline)
{
    ++m_iWatching;
    {
        std::unique_lock<std::mutex> lock(m_mtx);
        m_cv.wait_until(lock, deadline, [this] { return m_iWaiting.load() == 0; });
    }
    --m_iWatching;
}

void CSQLite3Database::LetWaitersIn(std::chrono::milliseconds limit) const
{
    m_waiters.WaitUntilNone(std::chrono::steady_clock::now() + limit);
}

bool CSQLite3Database::WaitUntilWritable(std::chrono::steady_clock::time_point deadline) const
{
    std::string path;
    {
        CConnectionLock lock(m_mtxConnection, m_waiters);
        if (!m_pDb)
            return false;
        path = m_strPath;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    // SQLite's own wait for the file lock, on a connection that keeps the shared one free meanwhile.
    sqlite3* probe = nullptr;
    bool writable = false;
    if (sqlite3_open_v2(path.c_str(), &probe, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK)
    {
        sqlite3_busy_timeout(probe, static_cast<int>(std::min<int64_t>(left.count(), INT_MAX)));
        writable = sqlite3_exec(probe, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (writable)
            sqlite3_exec(probe, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    sqlite3_close(probe);
    return writable;
}

bool CSQLite3Database::IsInTransaction() const
{
    if (!m_mtxConnection.TryLock())
        return false;
    bool inTransaction = m_iTransactionDepth > 0;
    m_mtxConnection.Unlock();
    return inTransaction;
}

} // namespace Vexmira
