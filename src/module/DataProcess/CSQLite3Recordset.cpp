/*
 * Walks the rows of one prepared SQLite statement and reads their columns by index or by name.
 * Attaching steps at once, so the cursor already stands on the first row or at the end, and
 * MoveNext and Reset go on through the same Step. A statement handed over by a CSQLite3Database
 * carries one level of its connection lock; Finalize gives both back, and a new attach and the
 * destructor go through Finalize. Without a current row the getters answer zero, an empty text or
 * SQLITE_NULL.
 */
#include "CSQLite3Recordset.h"

#include "CSQLite3Database.h"
#include "CSQlite3Error.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Vexmira
{

namespace
{

// 31 December 3000 23:59:59 UTC, the end of the range the stored times may take.
constexpr int64_t kLatestTime = 32535215999LL;

// mktime reads the fields as local time and carries values beyond their range into the next field.
// Its error value, times before 1970 and times past kLatestTime become -1.
int64_t ToLocalTime(std::tm& broken)
{
    // A negative flag lets mktime decide whether summer time applies; the zero left in the
    // caller's empty tm would claim standard time.
    broken.tm_isdst = -1;
    std::time_t t = std::mktime(&broken);
    if (t == static_cast<std::time_t>(-1) || t < 0 || static_cast<int64_t>(t) > kLatestTime)
        return -1;
    return static_cast<int64_t>(t);
}

} // namespace

CSQLite3Recordset::CSQLite3Recordset()
    : m_pConnection(nullptr), m_pStatement(nullptr), m_iColumnCount(0), m_bEOF(true), m_pOwner(nullptr),
      m_pKeptEntry(nullptr)
{
}

CSQLite3Recordset::~CSQLite3Recordset()
{
    Finalize();
}

// No owner is set, so Finalize destroys the statement itself and releases no lock. True means
// attached, even when there are no rows; a null argument leaves the current statement in place.
bool CSQLite3Recordset::Attach(sqlite3* connection, sqlite3_stmt* statement)
{
    if (!connection || !statement)
        return false;
    Finalize();
    m_pConnection = connection;
    m_pStatement = statement;
    m_iColumnCount = sqlite3_column_count(statement);
    Step();
    return true;
}

bool CSQLite3Recordset::AttachLocked(CSQLite3Database* owner, sqlite3_stmt* statement,
                                     CSQLiteKeptStatement* keptEntry)
{
    // Gives back the earlier statement with its own lock level; the level the caller took for the
    // new one stays held.
    Finalize();
    m_pOwner = owner;
    m_pKeptEntry = keptEntry;
    m_pConnection = owner->GetHandle();
    m_pStatement = statement;
    m_iColumnCount = sqlite3_column_count(statement);
    try
    {
        Step();
    }
    catch (const CSQlite3Error&)
    {
        // Gives the statement and the lock level back before the error leaves; the exception
        // already holds copies of the code and message.
        Finalize();
        throw;
    }
    return true;
}

void CSQLite3Recordset::Finalize()
{
    if (m_pStatement)
    {
        if (m_pOwner)
            m_pOwner->ReleaseStatement({m_pStatement, m_pKeptEntry});
        else
            sqlite3_finalize(m_pStatement);
    }
    m_pKeptEntry = nullptr;
    m_pConnection = nullptr;
    m_pStatement = nullptr;
    m_iColumnCount = 0;
    m_bEOF = true;
    // The lock goes last, because ReleaseStatement needs it held. With all members cleared, a
    // second call does nothing.
    if (m_pOwner)
    {
        CSQLite3Database* owner = m_pOwner;
        m_pOwner = nullptr;
        owner->Unlock();
    }
}

bool CSQLite3Recordset::Step()
{
    int rc = sqlite3_step(m_pStatement);
    if (rc == SQLITE_ROW)
    {
        m_bEOF = false;
        return true;
    }
    m_bEOF = true;
    if (rc == SQLITE_DONE)
        return false;
    // Read before any further call on the connection, which could replace the error details.
    int code = sqlite3_extended_errcode(m_pConnection);
    std::string message = sqlite3_errmsg(m_pConnection);
    if (m_pOwner)
        m_pOwner->MarkFailed();
    throw CSQlite3Error(code, message);
}

bool CSQLite3Recordset::Reset()
{
    if (!IsValid())
        return false;
    // Bound values survive a reset, so the statement runs again with the same ones. False then
    // means no rows as well as nothing attached.
    sqlite3_reset(m_pStatement);
    return Step();
}

// False at the end of the rows. Stop there: SQLite starts a finished statement afresh on its next
// step.
bool CSQLite3Recordset::MoveNext()
{
    if (!IsValid())
        return false;
    return Step();
}

bool CSQLite3Recordset::GetColumnNames(std::vector<std::string>& names) const
{
    if (!IsValid())
        return false;
    names.resize(static_cast<size_t>(m_iColumnCount));
    for (int i = 0; i < m_iColumnCount; ++i)
        names[static_cast<size_t>(i)] = sqlite3_column_name(m_pStatement, i);
    return true;
}

std::string CSQLite3Recordset::GetColumnName(int index) const
{
    CheckIndex(index);
    const char* name = sqlite3_column_name(m_pStatement, index);
    return name ? name : std::string();
}

// Compares exactly, case included, and answers the first match when two columns share a name.
int CSQLite3Recordset::GetColumnIndex(const std::string& name) const
{
    if (!IsValid() || name.empty())
        return -1;
    for (int i = 0; i < m_iColumnCount; ++i)
    {
        const char* columnName = sqlite3_column_name(m_pStatement, i);
        if (columnName && name == columnName)
            return i;
    }
    return -1;
}

void CSQLite3Recordset::CheckIndex(int index) const
{
    if (!IsValidIndex(index))
        throw std::out_of_range("CSQLite3Recordset, iIndex out of range");
}

int CSQLite3Recordset::IndexOf(const std::string& name) const
{
    int index = GetColumnIndex(name);
    if (index < 0)
        throw std::invalid_argument("Invalid filed name");
    return index;
}

int CSQLite3Recordset::GetColumnType(int index) const
{
    CheckIndex(index);
    return OnRow() ? sqlite3_column_type(m_pStatement, index) : SQLITE_NULL;
}

bool CSQLite3Recordset::IsNull(int index) const
{
    return GetColumnType(index) == SQLITE_NULL;
}

std::string CSQLite3Recordset::GetString(int index) const
{
    CheckIndex(index);
    if (!OnRow())
        return std::string();
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    if (!text)
        return std::string();
    // The length is asked after the text, so it counts the bytes of the converted text, and zero
    // bytes inside it are kept.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(m_pStatement, index)));
}

int32_t CSQLite3Recordset::GetInt(int index) const
{
    CheckIndex(index);
    return OnRow() ? sqlite3_column_int(m_pStatement, index) : 0;
}

int64_t CSQLite3Recordset::GetInt64(int index) const
{
    CheckIndex(index);
    return OnRow() ? sqlite3_column_int64(m_pStatement, index) : 0;
}

double CSQLite3Recordset::GetDouble(int index) const
{
    CheckIndex(index);
    return OnRow() ? sqlite3_column_double(m_pStatement, index) : 0.0;
}

int64_t CSQLite3Recordset::GetDateTime(int index) const
{
    CheckIndex(index);
    if (!OnRow())
        return 0;
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    if (!text || sqlite3_column_bytes(m_pStatement, index) != 19)
        return 0;
    std::tm broken{};
    int fields =
        std::sscanf(reinterpret_cast<const char*>(text), "%d-%d-%d %d:%d:%d", &broken.tm_year, &broken.tm_mon,
                    &broken.tm_mday, &broken.tm_hour, &broken.tm_min, &broken.tm_sec);
    if (fields <= 0)
        return -1;
    // tm counts years from 1900 and months from 0: "2024-03-05 07:08:09" gives year 124 and month
    // 2.
    broken.tm_year -= 1900;
    broken.tm_mon -= 1;
    return ToLocalTime(broken);
}

int64_t CSQLite3Recordset::GetDateTime(int index, int utcIndex) const
{
    // An out-of-range utcIndex is no error; the local text is read instead.
    if (IsValidIndex(utcIndex) && OnRow() && !IsNull(utcIndex))
        return GetInt64(utcIndex);
    return GetDateTime(index);
}

int64_t CSQLite3Recordset::GetTime(int index) const
{
    CheckIndex(index);
    if (!OnRow())
        return 0;
    const unsigned char* text = sqlite3_column_text(m_pStatement, index);
    if (!text || sqlite3_column_bytes(m_pStatement, index) != 8)
        return 0;
    std::tm broken{};
    int fields = std::sscanf(reinterpret_cast<const char*>(text), "%02d:%02d:%02d", &broken.tm_hour,
                             &broken.tm_min, &broken.tm_sec);
    if (fields <= 0)
        return -1;
    // At 00:00:00 in a zone eight hours ahead of UTC, 4 January gives 259200 - 28800 = 230400; 1
    // January would give -28800, which ToLocalTime refuses.
    broken.tm_year = 70;
    broken.tm_mon = 0;
    broken.tm_mday = 4;
    return ToLocalTime(broken);
}

// The overloads by name search the columns on each call and throw std::invalid_argument for an
// unknown name.
std::string CSQLite3Recordset::GetString(const std::string& name) const
{
    return GetString(IndexOf(name));
}

int32_t CSQLite3Recordset::GetInt(const std::string& name) const
{
    return GetInt(IndexOf(name));
}

int64_t CSQLite3Recordset::GetInt64(const std::string& name) const
{
    return GetInt64(IndexOf(name));
}

double CSQLite3Recordset::GetDouble(const std::string& name) const
{
    return GetDouble(IndexOf(name));
}

int64_t CSQLite3Recordset::GetDateTime(const std::string& name) const
{
    return GetDateTime(IndexOf(name));
}

int64_t CSQLite3Recordset::GetTime(const std::string& name) const
{
    return GetTime(IndexOf(name));
}

} // namespace Vexmira
