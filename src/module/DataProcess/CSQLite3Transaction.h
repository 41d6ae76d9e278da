#pragma once

namespace Vexmira
{

class CSQLite3Database;

// A transaction on one connection, rolled back unless committed. The connection stays with the
// calling thread until the transaction ends. SQLite failures are thrown as CSQlite3Error; for the
// shared program database use CNetSysTransaction, which reports them like every other statement.
class CSQLite3Transaction
{
public:
    explicit CSQLite3Transaction(CSQLite3Database& database);
    ~CSQLite3Transaction();
    CSQLite3Transaction(const CSQLite3Transaction&) = delete;
    CSQLite3Transaction& operator=(const CSQLite3Transaction&) = delete;

    // False (everything rolled back) when a statement of the batch failed.
    bool Commit();
    bool IsActive() const { return m_bActive; }

private:
    CSQLite3Database& m_database;
    bool m_bActive;
};

} // namespace Vexmira
