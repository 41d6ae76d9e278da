/*
 * Runs the SQL of the data classes on shared database connections and turns SQLite failures into
 * one common form of error handling. A statement goes from ExecuteSQL, the query functions or the
 * insert functions to the NetSys connection, which opens on first use. If it fails, the exception
 * is caught here and passed to the error centre: a handled failure comes back as false, an
 * unhandled one is thrown on as CError. The remaining functions build pieces of SQL text together
 * with the parameters that belong to them, and both must stay in step.
 */
#include "DataProcessHelper.h"

#include "CSQLite3Database.h"
#include "CSQLite3Recordset.h"
#include "CSQlite3Error.h"
#include "CSecretStore.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CSingleton.h"
#include "Public/FormatDateTime.h"
#include "Public/ModuleText.h"
#include <kolt/Kolt.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <locale>
#include <memory>

namespace Vexmira
{

namespace
{

// One shared connection: created once, opened on first use, kept for the whole run.
class CSharedConnection
{
public:
    explicit CSharedConnection(const char* fileName) : m_pszFileName(fileName) {}

    CSQLite3Database* Get()
    {
        // The quick path without the lock. The acquire load pairs with the release store below, so
        // a thread that sees the pointer also sees a fully opened database.
        if (CSQLite3Database* ready = m_pReady.load(std::memory_order_acquire))
            return ready;
        KOLT_Guard guard(m_mtxCreate);
        if (!m_pDatabase)
            m_pDatabase = std::make_unique<CSQLite3Database>();
        // Checked again under the lock, since another thread may have opened it in the meantime.
        // It also covers a reopening after Release, which closes the database but keeps the
        // object.
        if (!m_pDatabase->IsOpen())
        {
            const std::string path = ApplicationFilePath(m_pszFileName);
            if (path.empty())
                throw CError(CError::SQLiteFailure,
                             std::string("no application folder to open ") + m_pszFileName + " in",
                             SQLITE_CANTOPEN);
            try
            {
                m_pDatabase->Open(path);
            }
            catch (const CSQlite3Error& e)
            {
                // m_pReady is still null at this point, so the next call tries to open the file
                // again.
                throw CError(CError::SQLiteFailure, e.GetErrorMessage(), e.GetErrorCode());
            }
        }
        m_pReady.store(m_pDatabase.get(), std::memory_order_release);
        return m_pDatabase.get();
    }

    bool Release()
    {
        KOLT_Guard guard(m_mtxCreate);
        // Cleared before closing, so that later callers take the locked path in Get and do not
        // pick up the closed database. A connection that was never created counts as closed.
        m_pReady.store(nullptr, std::memory_order_release);
        return !m_pDatabase || m_pDatabase->Close();
    }

private:
    const char* m_pszFileName;
    KOLT_Mutex m_mtxCreate;
    std::unique_ptr<CSQLite3Database> m_pDatabase;
    std::atomic<CSQLite3Database*> m_pReady{nullptr};
};

// Never destroyed: objects that are destroyed at exit may still write through them. Module shut-down
// closes them with ReleaseDatabaseConnections.
CSharedConnection& NetSysConnection()
{
    static CSharedConnection* s_pConnection = new CSharedConnection("NetSys.db");
    return *s_pConnection;
}

CSharedConnection& ResourceSysConnection()
{
    static CSharedConnection* s_pConnection = new CSharedConnection("ResourceSys.db");
    return *s_pConnection;
}

// Returns false or throws, never true, so callers can return its result directly as their own.
bool Report(const CSQlite3Error& failure)
{
    return ReportSQLiteFailure(failure.GetErrorCode(), failure.GetErrorMessage());
}

} // namespace

std::string ApplicationFilePath(const char* pszFileName)
{
    // Only an absolute folder is accepted; an empty result tells the caller there is no usable
    // path. With "/opt/app" and "NetSys.db" the result is "/opt/app/NetSys.db", and a slash
    // already at the end is not doubled.
    if (ApplicationDirectory.empty() || ApplicationDirectory.front() != '/')
        return std::string();
    std::string path = ApplicationDirectory;
    if (path.back() != '/')
        path += '/';
    return path + pszFileName;
}

bool ReportSQLiteFailure(int code, const std::string& message)
{
    CError error(CError::SQLiteFailure, message, code);
    if (CSingleton<CErrorHandleCenter>::GetInstance()->HandleError(error))
        return false;
    throw error;
}

CSQLite3Database* GetNetSysDB()
{
    return NetSysConnection().Get();
}

CSQLite3Database* GetResourceSysDB()
{
    return ResourceSysConnection().Get();
}

void ReleaseDatabaseConnections()
{
    NetSysConnection().Release();
    ResourceSysConnection().Release();
    // Marks of rows whose password could not be opened belong to the database just closed.
    CSecretStore::ForgetUnopened();
}

bool ExecuteSQL(const std::string& sql, const CSQLiteParams& params)
{
    // Fetched outside the try block: a failure to open the database leaves as CError and does not
    // go through Report. The other statement functions do the same.
    CSQLite3Database* db = GetNetSysDB();
    try
    {
        return db->Exec(sql, params);
    }
    catch (const CSQlite3Error& e)
    {
        return Report(e);
    }
}

bool QuerySQL(const std::string& sql, CSQLite3Recordset& recordset)
{
    return QuerySQL(sql, CSQLiteParams(), recordset);
}

bool QuerySQL(const std::string& sql, const CSQLiteParams& params, CSQLite3Recordset& recordset)
{
    CSQLite3Database* db = GetNetSysDB();
    try
    {
        return db->Query(sql, params, recordset);
    }
    catch (const CSQlite3Error& e)
    {
        // Ends the statement before the failure is reported, so that no handler runs while the
        // caller's recordset still holds the connection.
        recordset.Finalize();
        return Report(e);
    }
}

bool QueryRows(const std::string& sql, const CSQLiteParams& params,
               const std::function<void(const CSQLite3Recordset&)>& onRow)
{
    CSQLite3Database* db = GetNetSysDB();
    try
    {
        // The recordset ends before a failure is reported, so no handler runs while it holds the
        // connection.
        CSQLite3Recordset recordset;
        if (!db->Query(sql, params, recordset))
            return false;
        while (!recordset.IsEOF())
        {
            // Rows handed over before a later failure are not taken back. Exceptions of other
            // types thrown by the callback pass through to the caller, which is how the system
            // log's Select gets to see std::bad_alloc.
            onRow(recordset);
            recordset.MoveNext();
        }
        return true;
    }
    catch (const CSQlite3Error& e)
    {
        return Report(e);
    }
}

bool QueryInt(const std::string& sql, const CSQLiteParams& params, int64_t& value)
{
    CSQLite3Database* db = GetNetSysDB();
    try
    {
        CSQLite3Recordset recordset;
        // A result without rows also gives false, with nothing reported. The caller's value is
        // untouched whenever false is returned.
        if (!db->Query(sql, params, recordset) || recordset.IsEOF() || recordset.GetColumnCount() < 1)
            return false;
        value = recordset.GetInt64(0);
        return true;
    }
    catch (const CSQlite3Error& e)
    {
        return Report(e);
    }
}

bool InsertSQL(const std::string& sql, const CSQLiteParams& params, int& newKey)
{
    return InsertValues(sql, params, newKey);
}

bool InsertValues(const std::string& sql, std::span<const CSQLiteValue> values, int& newKey)
{
    CSQLite3Database* db = GetNetSysDB();
    try
    {
        // newKey is set only on success, so callers give it a starting value of their own, such as
        // -1.
        int64_t key = -1;
        if (!db->InsertValues(sql, values, key))
            return false;
        newKey = static_cast<int>(key);
        return true;
    }
    catch (const CSQlite3Error& e)
    {
        return Report(e);
    }
}

void AppendInList(std::string& sql, CSQLiteParams& params, const char* column, const std::vector<int>& keys,
                  bool bUnsigned)
{
    if (keys.empty())
    {
        // An empty list must match no row, and this condition is false for every row while keeping
        // the statement valid.
        sql += "(1 = 0)";
        return;
    }
    sql += "(";
    // The keys are split into lists of at most KEY_LIST_CHUNK entries joined by OR. If the chunk
    // were 500, then 1200 keys would give three lists of 500, 500 and 200. The outer brackets keep
    // these ORs together when the text is combined with AND.
    for (size_t first = 0; first < keys.size(); first += KEY_LIST_CHUNK)
    {
        const size_t count = std::min(KEY_LIST_CHUNK, keys.size() - first);
        if (first > 0)
            sql += " OR ";
        sql += column;
        sql += " IN (";
        sql += MakePlaceholders(count);
        sql += ")";
        for (size_t i = first; i < first + count; ++i)
        {
            // Binds the same 32 bits as an unsigned number: key -1 becomes 4294967295, for columns
            // that hold their keys in that form.
            if (bUnsigned)
                params.emplace_back(static_cast<uint32_t>(keys[i]));
            else
                params.emplace_back(keys[i]);
        }
    }
    sql += ")";
}

void AppendKeyList(std::string& sql, CSQLiteParams& params, const char* column, const std::vector<int>& keys)
{
    // Expects sql to end in a condition already, since the text starts with AND.
    sql += " AND ";
    AppendInList(sql, params, column, keys);
}

void AppendLogTimeBounds(CSQLiteParams& params, int64_t begin, int64_t end)
{
    // More than any change of a zone's offset.
    constexpr int64_t kWidening = 3 * 3600;
    // Near the limits of the type the bound is left as it is, because widening it would overflow.
    // Otherwise begin 100000 becomes 89200 and end 200000 becomes 210800.
    const int64_t wideBegin =
        begin < std::numeric_limits<int64_t>::min() + kWidening ? begin : begin - kWidening;
    const int64_t wideEnd = end > std::numeric_limits<int64_t>::max() - kWidening ? end : end + kWidening;
    // Six values in the order of the placeholders in LOG_TIME_BETWEEN: the widened bounds as text,
    // the exact bounds as text, then the exact bounds as numbers. The order here and in that text
    // can only change together.
    params.insert(params.end(), {FormatDateTimeBound(wideBegin), FormatDateTimeBound(wideEnd),
                                 FormatDateTimeBound(begin), FormatDateTimeBound(end), begin, end});
}

CSQLiteValue LogUtcValue(int64_t time, const char (&text)[20])
{
    // A negative time, or one whose text is all zeros, is stored as NULL in place of a number.
    if (time < 0 || std::strcmp(text, "0000-00-00 00:00:00") == 0)
        return nullptr;
    return time;
}

std::string MakePlaceholders(size_t count)
{
    std::string text;
    // The text needs 3 * count - 2 characters, so one allocation is enough: three placeholders
    // give "?, ?, ?", which is 7 characters. A count of 0 gives an empty text.
    text.reserve(count * 3);
    for (size_t i = 0; i < count; ++i)
        text += i == 0 ? "?" : ", ?";
    return text;
}

std::string ReplaceAll(const char* text, const std::string& search, const std::string& replacement)
{
    std::string result = text ? text : "";
    // An empty search text is found at every position, so the loop below would not end.
    if (search.empty())
        return result;
    size_t position = 0;
    while ((position = result.find(search, position)) != std::string::npos)
    {
        result.replace(position, search.size(), replacement);
        // Continues after the inserted text, so a replacement that contains the search text is not
        // replaced again: "a" to "aa" turns "aba" into "aabaa".
        position += replacement.size();
    }
    return result;
}

} // namespace Vexmira
