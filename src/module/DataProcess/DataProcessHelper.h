#pragma once

#include "CSQLiteValue.h"

#include <cstdint>
#include <functional>
#include <locale>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace Vexmira
{

class CSQLite3Database;
class CSQLite3Recordset;

// The shared connections, opened on first use from the application directory. An open failure is
// thrown as CError kind 3 (not offered to the error-handling centre); the next call tries again.
CSQLite3Database* GetNetSysDB();
CSQLite3Database* GetResourceSysDB();
// Closes both shared connections (an unfinished batch is rolled back); the next accessor call opens
// them again from the application directory. Only while no other thread uses them: at module
// shut-down, and between tests.
void ReleaseDatabaseConnections();

// The path of a file of the application folder; empty while that folder is not set or not absolute,
// for a file would otherwise land in whatever folder the process happens to run in.
std::string ApplicationFilePath(const char* pszFileName);

// Offers an SQLite failure to the error-handling centre as CError kind 3 (level-2 code: the SQLite
// result code): false when a handler took it, thrown when none did.
bool ReportSQLiteFailure(int code, const std::string& message);

// Statements on NetSys.db. The text is a constant with one '?' per value; values are always bound.
// A failure becomes CError kind 3 (SQLite's result code and message) offered to the
// error-handling centre: false when a handler took it, thrown when none did. A failure inside a
// CNetSysTransaction also dooms that batch.
bool ExecuteSQL(const std::string& sql, const CSQLiteParams& params = {});
// Cursor on the first row of the result. Finalize (or drop) the recordset soon: until then the
// connection stays with the calling thread.
bool QuerySQL(const std::string& sql, CSQLite3Recordset& recordset);
bool QuerySQL(const std::string& sql, const CSQLiteParams& params, CSQLite3Recordset& recordset);
// Calls onRow once per result row. A failure while stepping is reported like any other: the rows
// already handed over stay with the caller and the answer is false.
bool QueryRows(const std::string& sql, const CSQLiteParams& params,
               const std::function<void(const CSQLite3Recordset&)>& onRow);
// Column 0 of the first row (counts, existence checks). False when there is no row or the failure
// was handled; value is left unchanged then.
bool QueryInt(const std::string& sql, const CSQLiteParams& params, int64_t& value);
// Runs one INSERT and reads back the key SQLite gave its row. False, with newKey left unchanged,
// when the failure was handled.
bool InsertSQL(const std::string& sql, const CSQLiteParams& params, int& newKey);
// The same for values kept by the caller (an array on the stack: no vector per row).
bool InsertValues(const std::string& sql, std::span<const CSQLiteValue> values, int& newKey);

// Appends "(<column> IN (?, ...) OR <column> IN (?, ...))" and binds the keys, at most
// KEY_LIST_CHUNK to one list, so that a long list stays a shallow expression; "(1 = 0)" for an empty
// list. column must be a constant of the caller. With bUnsigned the keys are bound as unsigned 32-bit
// numbers, so that a -1 in the list names no row.
constexpr size_t KEY_LIST_CHUNK = 500;
void AppendInList(std::string& sql, CSQLiteParams& params, const char* column, const std::vector<int>& keys,
                  bool bUnsigned = false);
// " AND " followed by the list above.
void AppendKeyList(std::string& sql, CSQLiteParams& params, const char* column, const std::vector<int>& keys);
// The time condition of the log tables, with the values AppendLogTimeBounds binds. Rows keep their
// time in seconds since 1970 in HappenUtc beside the local text, and are bounded by it: the text of
// the repeated autumn hour names two hours. Rows written without it are bounded by their text as
// before. The outer text bounds, widened by more than any clock change, keep the time index in use.
constexpr const char* LOG_TIME_BETWEEN =
    "HappenTime >= ? AND HappenTime <= ? AND (CASE WHEN HappenUtc IS NULL THEN HappenTime >= ? AND "
    "HappenTime <= ? ELSE HappenUtc >= ? AND HappenUtc <= ? END)";
void AppendLogTimeBounds(CSQLiteParams& params, int64_t begin, int64_t end);
// What a log writer keeps in HappenUtc for a time written as text: null when the text holds none.
CSQLiteValue LogUtcValue(int64_t time, const char (&text)[20]);
// "?, ?, ?" for count values, for IN lists and VALUES rows.
std::string MakePlaceholders(size_t count);

// Every occurrence of search in text replaced; the search goes on after each inserted replacement.
std::string ReplaceAll(const char* text, const std::string& search, const std::string& replacement);

template <typename T> std::string ToString(T value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

} // namespace Vexmira
