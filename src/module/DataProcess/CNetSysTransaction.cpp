/*
 * Ties one batch on the shared connection to an object's lifetime: construction begins it, Commit
 * ends it, and destruction rolls back a batch that is still active.
 */
#include "CNetSysTransaction.h"

#include "CSQLite3Database.h"
#include "CSQlite3Error.h"
#include "DataProcessHelper.h"

namespace Vexmira
{

CNetSysTransaction::CNetSysTransaction() : m_pDatabase(GetNetSysDB()), m_bActive(false)
{
    try
    {
        m_pDatabase->BeginTransactionOrThrow();
        m_bActive = true;
    }
    catch (const CSQlite3Error& e)
    {
        ReportSQLiteFailure(e.GetErrorCode(), e.GetErrorMessage());
    }
}

CNetSysTransaction::~CNetSysTransaction()
{
    if (m_bActive)
        m_pDatabase->Rollback();
}

bool CNetSysTransaction::Commit()
{
    if (!m_bActive)
        return false;
    // Cleared before the attempt because CommitOrThrow ends this level even when it fails or
    // throws, so the destructor must not roll back again.
    m_bActive = false;
    try
    {
        return m_pDatabase->CommitOrThrow();
    }
    catch (const CSQlite3Error& e)
    {
        return ReportSQLiteFailure(e.GetErrorCode(), e.GetErrorMessage());
    }
}

} // namespace Vexmira
