#pragma once

#include "CSQLiteValue.h"
#include <kolt/Kolt.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Vexmira
{

class CSQLite3Recordset;

// A statement a connection keeps prepared for the next use of its text; its entry lives as long as
// the statement is kept.
struct CSQLiteKeptStatement
{
    sqlite3_stmt* pStatement = nullptr;
    bool bInUse = false;
    uint64_t u64LastUse = 0;
};

// One SQLite connection in serialized mode, shared by many threads.
//
// Every statement runs under the connection's own re-entrant lock, and a transaction keeps that lock
// from BeginTransaction to Commit or Rollback: the batch of one thread never takes in, nor loses,
// the statements of another thread. A statement that fails inside a transaction marks the batch,
// and its Commit then rolls the whole batch back.
//
// Statements stay prepared between calls, kept by their text: a text seen before is reset and bound
// again instead of being compiled again. A text still in use by a recordset of the same thread is
// prepared once more for the nested use.
class CSQLite3Database
{
public:
    CSQLite3Database();
    ~CSQLite3Database();
    CSQLite3Database(const CSQLite3Database&) = delete;
    CSQLite3Database& operator=(const CSQLite3Database&) = delete;

    // Read and write; a missing file is created readable and writable by the owner only.
    // Throws CSQlite3Error and leaves the object closed on failure.
    void Open(const std::string& path);
    // Read and write, but never creates the file; throws CSQlite3Error when it is missing.
    void OpenExisting(const std::string& path);
    // Never creates or changes a file; throws CSQlite3Error when the file cannot be opened.
    void OpenReadOnly(const std::string& path);
    // An unfinished transaction is rolled back, never committed. False (handle kept) when SQLite
    // refuses to close, e.g. while a recordset still holds a statement.
    bool Close();
    bool IsOpen() const;
    // How long a statement waits for a lock another connection holds before it fails as busy (0: not at
    // all; a connection opens with a short wait).
    void SetBusyTimeout(int iMilliseconds);

    // A script of constant statements without values (several statements allowed).
    // False when closed; throws CSQlite3Error on failure.
    bool Exec(const std::string& sql);
    // One statement with '?' placeholders, one value per placeholder.
    bool Exec(const std::string& sql, const CSQLiteParams& params);
    // Prepares the first statement and attaches it to the recordset (cursor on the first row).
    // A text without a statement leaves the recordset as it was and answers true.
    bool Query(const std::string& sql, CSQLite3Recordset& recordset);
    bool Query(const std::string& sql, const CSQLiteParams& params, CSQLite3Recordset& recordset);
    // Runs one INSERT and hands back the key of the row it inserted (sqlite3_last_insert_rowid,
    // read under the connection lock), -1 when the statement inserted no row.
    bool Insert(const std::string& sql, const CSQLiteParams& params, int64_t& newKey);
    // The same for values kept by the caller (an array on the stack: no vector per row).
    bool InsertValues(const std::string& sql, std::span<const CSQLiteValue> values, int64_t& newKey);

    // Never throw. Nested calls of the thread that holds the transaction only count levels.
    bool BeginTransaction();
    bool Commit();
    bool Rollback();
    // The same, reporting SQLite's failure as CSQlite3Error. CommitOrThrow answers false (after
    // rolling back) when a statement of the batch failed; that failure was reported already.
    void BeginTransactionOrThrow();
    bool CommitOrThrow();
    // True when the calling thread holds an open transaction of this connection.
    bool IsInTransaction() const;
    // For a thread that holds no level of the lock and writes a long run of short transactions: returns
    // once every thread that waits for the connection has had it, or after the limit. The lock is not
    // fair, so a writer that takes it straight back could keep a waiting login out for many turns.
    void LetWaitersIn(std::chrono::milliseconds limit) const;
    // True while some thread is blocked waiting for the connection.
    bool HasWaiters() const { return m_waiters.Any(); }
    // For a thread that holds no level of the lock: waits, on a connection of its own, until no other
    // connection holds the file against a write, or until the deadline. False at the deadline, when the
    // connection is closed, or when the file cannot be written for another cause.
    bool WaitUntilWritable(std::chrono::steady_clock::time_point deadline) const;

    sqlite3* GetHandle() const { return m_pDb; }
    const std::string& GetPath() const { return m_strPath; }

    // Threads blocked on the connection lock, and a wait for the last of them to get in.
    class CWaiters
    {
    public:
        void Enter() { ++m_iWaiting; }
        void Leave();
        bool Any() const { return m_iWaiting.load() > 0; }
        void WaitUntilNone(std::chrono::steady_clock::time_point deadline);

    private:
        std::atomic<int> m_iWaiting{0};
        // Threads in WaitUntilNone: only then does the last waiter to get in take the mutex.
        std::atomic<int> m_iWatching{0};
        std::mutex m_mtx;
        std::condition_variable m_cv;
    };

private:
    friend class CSQLite3Recordset;

    // A statement handed out for one use: given back through ReleaseStatement.
    struct StatementUse
    {
        sqlite3_stmt* pStatement = nullptr;
        CSQLiteKeptStatement* pEntry = nullptr;
    };

    void OpenWithFlags(const std::string& path, int flags);
    void Lock() const;
    void Unlock() const { m_mtxConnection.Unlock(); }
    // Called with the lock held: a statement failed; a running batch must not be committed.
    void MarkFailed();
    // Called with the lock held: a kept (or newly prepared) statement with the values bound. Values
    // bound by reference must outlive the use, which Exec and Insert finish before they return; a
    // recordset steps later and has its values copied.
    StatementUse Prepare(const std::string& sql, std::span<const CSQLiteValue> params, bool copyValues);
    // Called with the lock held: resets the statement and clears its values, and keeps it for the
    // next use of its text (or finalizes it when it is not kept).
    void ReleaseStatement(const StatementUse& use);
    // Called with the lock held: gives the statement back, marks the failure and throws it.
    [[noreturn]] void FailStatement(const StatementUse& use, int code, const std::string& message);
    // Steps the statement through all its rows; a failure gives it back and is thrown.
    void StepToEnd(const StatementUse& use);
    // Called with the lock held: finalizes every kept statement no recordset holds.
    void FinalizeIdleStatements();
    void DropLeastRecentStatement();
    [[noreturn]] void ThrowLastError();
    void EndTransaction();
    // Takes one level of the lock; false, with nothing held, when the calling thread has no open
    // transaction.
    bool LockOpenTransaction();
    // Called with the lock held at the outermost level: drops the batch and ends the transaction.
    void RollbackOutermost();

    mutable KOLT_Mutex m_mtxConnection;
    // Threads blocked on m_mtxConnection right now.
    mutable CWaiters m_waiters;
    sqlite3* m_pDb;
    std::string m_strPath;
    int m_iTransactionDepth;
    bool m_bTransactionFailed;
    std::unordered_map<std::string, CSQLiteKeptStatement> m_mapStatements;
    uint64_t m_u64StatementUses = 0;
};

} // namespace Vexmira
