/*
 * Owns the two SQLite connections and the folder their files lie in. SetAppPath has to run first;
 * after that each getter opens its file on the first request and returns the same database object
 * from then on. Each connection sits in its own holder, which serialises opening and closing.
 * Failures leave here as CError, whether from opening a file or, through ThrowTableError, from a
 * table operation.
 */
#include "WalluxDatabase.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSecretStore.h"
#include "Public/ModuleText.h"
#include <kolt/Kolt.h>

#include <sqlite3.h>

#include <atomic>
#include <memory>

namespace Wallux
{

std::string g_szAppPath;

namespace
{

constexpr int kBusyTimeoutMs = 2000;

class CConnectionHolder
{
public:
    explicit CConnectionHolder(const char* pszFile) : m_pszFile(pszFile) {}

    Vexmira::CSQLite3Database* Get()
    {
        // Fast path without the lock: the acquire load pairs with the release store below, so a
        // thread that sees the pointer also sees the opened database.
        if (Vexmira::CSQLite3Database* pReady = m_pReady.load(std::memory_order_acquire))
            return pReady;
        KOLT_Guard guard(m_mtxCreate);
        if (!m_pDatabase)
            m_pDatabase = std::make_unique<Vexmira::CSQLite3Database>();
        // Checked again under the lock, because another thread may have opened the file while this
        // one waited.
        if (!m_pDatabase->IsOpen())
        {
            if (g_szAppPath.empty())
                throw Vexmira::CError(Vexmira::CError::SQLiteFailure,
                                      std::string("no application folder to open ") + m_pszFile + " in",
                                      SQLITE_CANTOPEN);
            const std::string strPath = g_szAppPath + m_pszFile;
            try
            {
                // The file ships with the program: a missing one is an error, not an empty database.
                m_pDatabase->OpenExisting(strPath);
                // The host holds its own connection to NetSys.db: a write of one side waits for the other.
                m_pDatabase->SetBusyTimeout(kBusyTimeoutMs);
            }
            catch (const Vexmira::CSQlite3Error& error)
            {
                throw Vexmira::CError(Vexmira::CError::SQLiteFailure,
                                      strPath + ": " + error.GetErrorMessage(), error.GetErrorCode());
            }
        }
        // Published only after a successful open; a throw above leaves it null, so the next call
        // tries again.
        m_pReady.store(m_pDatabase.get(), std::memory_order_release);
        return m_pDatabase.get();
    }

    void Close()
    {
        KOLT_Guard guard(m_mtxCreate);
        // Withdrawn before closing, so later calls go through the lock and reopen. The object
        // itself is kept, so pointers handed out earlier refer to a closed database, not to freed
        // memory.
        m_pReady.store(nullptr, std::memory_order_release);
        if (m_pDatabase)
            m_pDatabase->Close();
    }

private:
    const char* m_pszFile;
    KOLT_Mutex m_mtxCreate;
    std::unique_ptr<Vexmira::CSQLite3Database> m_pDatabase;
    std::atomic<Vexmira::CSQLite3Database*> m_pReady{nullptr};
};

CConnectionHolder& ResourceSysHolder()
{
    static CConnectionHolder s_holder("ResourceSys.db");
    return s_holder;
}

CConnectionHolder& NetSysHolder()
{
    static CConnectionHolder s_holder("NetSys.db");
    return s_holder;
}

} // namespace

void SetAppPath(const std::string& strFolder)
{
    // "/opt/wall" becomes "/opt/wall/", giving "/opt/wall/ResourceSys.db" on opening. An empty
    // folder stays empty, which Get reports as an error instead of looking in the root.
    std::string strPath = strFolder;
    if (!strPath.empty() && strPath.back() != '/')
        strPath += '/';
    // Read only while a file is being opened: a connection already open stays on its old file
    // until CloseWalluxDatabases.
    g_szAppPath = strPath;
    // The library's copy of the secret store finds the host's key there; it never makes one.
    Vexmira::ApplicationDirectory = strPath;
    Vexmira::CSecretStore::SetKeyReadOnly(true);
    Vexmira::CSecretStore::Forget();
}

Vexmira::CSQLite3Database* GetResourceSysDatabase()
{
    return ResourceSysHolder().Get();
}

Vexmira::CSQLite3Database* GetNetSysDatabase()
{
    return NetSysHolder().Get();
}

void CloseWalluxDatabases()
{
    ResourceSysHolder().Close();
    NetSysHolder().Close();
}

void ThrowTableError(int iCode, const std::string& strMessage)
{
    throw Vexmira::CError(Vexmira::CError::SQLiteFailure, strMessage, iCode);
}

} // namespace Wallux
