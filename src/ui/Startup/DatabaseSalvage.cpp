#include "DatabaseSalvage.h"

#include "Log/LogService.h"

#include <QFile>

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Named inside the unnamed one: the build joins this file with the others of the folder.
namespace
{
namespace salvage
{

struct CloseDb
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A file of unknown origin: read-only, no link followed, and nothing its schema names may run a
// function with side effects.
DbPtr OpenForeign(const QString& path)
{
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(Local(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK)
        return nullptr;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    return db;
}

StmtPtr Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    return StmtPtr(stmt);
}

std::string Quote(const std::string& name)
{
    std::string quoted = "\"";
    for (const char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Text(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? text : "";
}

// The texts of a one-column query, or false when it could not be read to its end.
bool Texts(sqlite3* db, const std::string& sql, std::vector<std::string>& texts, const char* bound = nullptr)
{
    StmtPtr stmt = Prepare(db, sql);
    if (!stmt)
        return false;
    if (bound)
        sqlite3_bind_text(stmt.get(), 1, bound, -1, SQLITE_STATIC);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        texts.push_back(Text(stmt.get(), 0));
    return rc == SQLITE_DONE;
}

std::vector<std::string> Columns(sqlite3* db, const std::string& table)
{
    std::vector<std::string> columns;
    Texts(db, "SELECT name FROM pragma_table_info(?1);", columns, table.c_str());
    return columns;
}

// Reads a table in rowid order from a first rowid, handing each row to the sink; the rowid after the
// last row read, and whether the reading ended cleanly.
template <typename Sink> bool ReadFrom(sqlite3_stmt* select, int64_t first, int64_t& next, Sink&& sink)
{
    sqlite3_reset(select);
    sqlite3_bind_int64(select, 1, first);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
    {
        const int64_t rowid = sqlite3_column_int64(select, 0);
        sink(select);
        if (rowid == std::numeric_limits<int64_t>::max())
        {
            next = rowid;
            return true;
        }
        next = rowid + 1;
    }
    return rc == SQLITE_DONE;
}

// Whether a read from this rowid gets past the damage to a first row or the end.
bool Readable(sqlite3_stmt* select, int64_t first)
{
    sqlite3_reset(select);
    sqlite3_bind_int64(select, 1, first);
    const int rc = sqlite3_step(select);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// The first rowid past a damaged span that starts at or before 'from': a doubling search for a
// readable start, then a halving one back to the span's end. Damaged pages hold whole rowid ranges,
// so readability only turns from no to yes once past them. False when nothing after is readable.
bool SkipDamage(sqlite3_stmt* select, int64_t from, int64_t& resume)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t bad = from;
    int64_t step = 1;
    int64_t good = 0;
    for (;;)
    {
        if (bad > kMax - step)
            return Readable(select, kMax) && (resume = kMax, true);
        const int64_t probe = bad + step;
        if (Readable(select, probe))
        {
            good = probe;
            break;
        }
        bad = probe;
        step *= 2;
    }
    while (good - bad > 1)
    {
        const int64_t middle = bad + (good - bad) / 2;
        (Readable(select, middle) ? good : bad) = middle;
    }
    resume = good;
    return true;
}

struct TableCount
{
    int rows = 0;
    int damaged = 0;
    int refused = 0;
};

TableCount CopyTable(sqlite3* source, sqlite3* target, const std::string& table)
{
    TableCount count;
    const std::vector<std::string> targetColumns = Columns(target, table);
    const std::vector<std::string> sourceColumns = Columns(source, table);
    const std::set<std::string> present(sourceColumns.begin(), sourceColumns.end());
    std::string list;
    std::string values;
    int n = 0;
    for (const std::string& column : targetColumns)
    {
        if (!present.count(column))
            continue;
        list += (list.empty() ? "" : ", ") + Quote(column);
        values += (values.empty() ? "?" : ", ?") + std::to_string(++n);
    }
    if (n == 0)
        return count;
    StmtPtr select = Prepare(source, "SELECT rowid, " + list + " FROM main." + Quote(table) +
                                         " WHERE rowid >= ?1 ORDER BY rowid;");
    StmtPtr insert =
        Prepare(target, "INSERT INTO main." + Quote(table) + " (" + list + ") VALUES (" + values + ");");
    if (!select || !insert)
    {
        ++count.damaged;
        return count;
    }
    const auto sink = [&](sqlite3_stmt* row)
    {
        sqlite3_reset(insert.get());
        for (int i = 1; i <= n; ++i)
            sqlite3_bind_value(insert.get(), i, sqlite3_column_value(row, i));
        if (sqlite3_step(insert.get()) == SQLITE_DONE)
            ++count.rows;
        else
            ++count.refused;
    };
    int64_t first = std::numeric_limits<int64_t>::min();
    for (;;)
    {
        int64_t next = first;
        if (ReadFrom(select.get(), first, next, sink))
            break;
        ++count.damaged;
        if (next == std::numeric_limits<int64_t>::max())
            break;
        // A read that got somewhere may start again where it stopped; one stuck at its start skips.
        if (next > first && Readable(select.get(), next))
            first = next;
        else if (!SkipDamage(select.get(), next, first))
            break;
    }
    return count;
}

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The objects a schema defines, without SQLite's own.
using SchemaRow = std::tuple<std::string, std::string, std::string, std::string>;

bool ReadSchema(sqlite3* db, std::set<SchemaRow>& schema)
{
    StmtPtr stmt = Prepare(db, "SELECT type, name, tbl_name, sql FROM main.sqlite_schema "
                               "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\';");
    if (!stmt)
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        schema.emplace(Text(stmt.get(), 0), Text(stmt.get(), 1), Text(stmt.get(), 2), Text(stmt.get(), 3));
    return rc == SQLITE_DONE;
}

bool Salvage(const QString& damaged, const QString& target)
{
    DbPtr source = OpenForeign(damaged);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(Local(target).c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    DbPtr db(raw);
    if (!source || rc != SQLITE_OK)
        return false;
    std::vector<std::string> tables;
    if (!Texts(db.get(),
               "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
               "ESCAPE '\\' ORDER BY name;",
               tables))
        return false;
    // Only what the damaged file still lists as a plain table is read; its stored definitions are
    // parsed by the library, never run.
    std::vector<std::string> found;
    Texts(source.get(), "SELECT name FROM main.sqlite_schema WHERE type = 'table';", found);
    const std::set<std::string> sourceTables(found.begin(), found.end());

    StmtPtr version =
        Prepare(db.get(), "SELECT DatabaseVersion FROM main.TCfg_SystemParam WHERE ConfigType = 0;");
    sqlite3_value* saved = nullptr;
    if (version && sqlite3_step(version.get()) == SQLITE_ROW)
        saved = sqlite3_value_dup(sqlite3_column_value(version.get(), 0));
    version.reset();
    const std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)> keep(saved, sqlite3_value_free);

    if (!Exec(db.get(), "PRAGMA foreign_keys = OFF;") || !Exec(db.get(), "BEGIN IMMEDIATE;"))
        return false;
    for (const std::string& table : tables)
    {
        // The version table belongs to the shipped file.
        if (table == "TInfo_Version")
            continue;
        if (!sourceTables.count(table))
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[qe][SalvageRows]Table [%s] not readable, shipped rows kept", table.c_str());
            continue;
        }
        Exec(db.get(), "SAVEPOINT salvage;");
        Exec(db.get(), ("DELETE FROM main." + Quote(table) + ";").c_str());
        const TableCount count = CopyTable(source.get(), db.get(), table);
        if (count.rows == 0 && count.damaged > 0)
            Exec(db.get(), "ROLLBACK TO salvage;");
        Exec(db.get(), "RELEASE salvage;");
        if (count.damaged > 0 || count.refused > 0)
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[qe][SalvageRows]Table [%s]: %d rows copied, %d damaged spans skipped, %d rows refused",
                     table.c_str(), count.rows, count.damaged, count.refused);
    }
    if (saved)
    {
        StmtPtr restore =
            Prepare(db.get(), "UPDATE main.TCfg_SystemParam SET DatabaseVersion = ?1 WHERE ConfigType = 0;");
        if (restore)
        {
            sqlite3_bind_value(restore.get(), 1, saved);
            sqlite3_step(restore.get());
        }
    }
    if (!Exec(db.get(), "COMMIT;"))
    {
        Exec(db.get(), "ROLLBACK;");
        return false;
    }
    return true;
}

bool ShippedShape(const QString& file, const QString& shipped)
{
    DbPtr db = OpenForeign(file);
    DbPtr reference = OpenForeign(shipped);
    if (!db || !reference)
        return false;
    std::vector<std::string> integrity;
    std::vector<std::string> keys;
    if (!Texts(db.get(), "PRAGMA main.integrity_check;", integrity) ||
        integrity != std::vector<std::string>{"ok"})
        return false;
    if (!Texts(db.get(), "PRAGMA main.foreign_key_check;", keys) || !keys.empty())
        return false;
    std::set<SchemaRow> schema;
    std::set<SchemaRow> expected;
    return ReadSchema(db.get(), schema) && ReadSchema(reference.get(), expected) && schema == expected;
}

} // namespace salvage
} // namespace

bool SalvageRows(const QString& damaged, const QString& target)
{
    return salvage::Salvage(damaged, target);
}

bool HasShippedShape(const QString& file, const QString& shipped)
{
    return salvage::ShippedShape(file, shipped);
}
