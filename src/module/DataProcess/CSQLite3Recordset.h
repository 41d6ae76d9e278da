#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vexmira
{

class CSQLite3Database;
struct CSQLiteKeptStatement;

// Walks the rows of one prepared statement. The cursor is on the first row as soon as a statement
// is attached, so readers test IsEOF before the first read. A step that fails throws CSQlite3Error:
// a failure never reads as the end of the rows.
//
// A recordset filled by CSQLite3Database::Query keeps that connection to its thread until it is
// finalized, so no other thread's statement runs in between; use it on the thread that filled it.
class CSQLite3Recordset
{
public:
    CSQLite3Recordset();
    ~CSQLite3Recordset();
    CSQLite3Recordset(const CSQLite3Recordset&) = delete;
    CSQLite3Recordset& operator=(const CSQLite3Recordset&) = delete;

    bool Attach(sqlite3* connection, sqlite3_stmt* statement);
    void Finalize();
    bool Reset();
    bool MoveNext();

    bool IsEOF() const { return m_bEOF; }
    bool IsValid() const { return m_pConnection != nullptr && m_pStatement != nullptr; }
    bool IsValidIndex(int index) const { return index >= 0 && index < m_iColumnCount; }
    int GetColumnCount() const { return m_iColumnCount; }

    bool GetColumnNames(std::vector<std::string>& names) const;
    std::string GetColumnName(int index) const;
    int GetColumnIndex(const std::string& name) const;
    int GetColumnType(int index) const;

    bool IsNull(int index) const;
    std::string GetString(int index) const;
    std::string GetString(const std::string& name) const;
    int32_t GetInt(int index) const;
    int32_t GetInt(const std::string& name) const;
    int64_t GetInt64(int index) const;
    int64_t GetInt64(const std::string& name) const;
    double GetDouble(int index) const;
    double GetDouble(const std::string& name) const;
    // "%Y-%m-%d %H:%M:%S" local time: 0 unless the text is exactly 19 bytes, -1 when nothing converts
    // or the time lies outside 1970..3000.
    int64_t GetDateTime(int index) const;
    int64_t GetDateTime(const std::string& name) const;
    // The time kept in seconds since 1970 at utcIndex where the row has one (the repeated autumn hour
    // reads twice the same in local text), else the local text at index as above.
    int64_t GetDateTime(int index, int utcIndex) const;
    // "%H:%M:%S" as that time of day on 4 January 1970, local time: 0 unless exactly 8 bytes.
    int64_t GetTime(int index) const;
    int64_t GetTime(const std::string& name) const;

private:
    friend class CSQLite3Database;

    // Attach a statement of a connection whose lock this thread already holds; the recordset takes
    // over one level of that lock and releases it when finalized. A kept statement (entry set) goes
    // back to the connection then instead of being finalized.
    bool AttachLocked(CSQLite3Database* owner, sqlite3_stmt* statement, CSQLiteKeptStatement* keptEntry);
    bool Step();
    void CheckIndex(int index) const;
    int IndexOf(const std::string& name) const;
    bool OnRow() const { return IsValid() && !m_bEOF; }

    sqlite3* m_pConnection;
    sqlite3_stmt* m_pStatement;
    int m_iColumnCount;
    bool m_bEOF;
    CSQLite3Database* m_pOwner;
    CSQLiteKeptStatement* m_pKeptEntry;
};

} // namespace Vexmira
