#pragma once

namespace Vexmira
{

class CSQLite3Database;

// A batch on the shared NetSys.db connection, rolled back unless committed (also when the
// connection closes first). While it runs, statements of other threads wait, so the batch neither
// takes them in nor loses them. A statement of the batch that fails dooms the batch: Commit then
// rolls back and answers false. SQLite failures of the begin and the commit themselves reach the
// error-handling centre as CError kind 3, exactly like failing statements: false when a handler
// took the error, thrown when none did.
class CNetSysTransaction
{
public:
    CNetSysTransaction();
    ~CNetSysTransaction();
    CNetSysTransaction(const CNetSysTransaction&) = delete;
    CNetSysTransaction& operator=(const CNetSysTransaction&) = delete;

    // False when the batch could not begin (the failure was handled); its statements would then run
    // one by one, so callers skip the batch.
    bool IsActive() const { return m_bActive; }
    bool Commit();

private:
    CSQLite3Database* m_pDatabase;
    bool m_bActive;
};

} // namespace Vexmira
