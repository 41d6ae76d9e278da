/*
 * Ties one level of a database transaction to an object's lifetime: the constructor begins it, and
 * the destructor rolls it back unless Commit was called.
 */
#include "CSQLite3Transaction.h"

#include "CSQLite3Database.h"

namespace Vexmira
{

CSQLite3Transaction::CSQLite3Transaction(CSQLite3Database& database) : m_database(database), m_bActive(false)
{
    m_database.BeginTransactionOrThrow();
    m_bActive = true;
}

CSQLite3Transaction::~CSQLite3Transaction()
{
    if (m_bActive)
        m_database.Rollback();
}

bool CSQLite3Transaction::Commit()
{
    if (!m_bActive)
        return false;
    // Cleared first, so the destructor adds no Rollback when the commit fails or throws.
    m_bActive = false;
    return m_database.CommitOrThrow();
}

} // namespace Vexmira
