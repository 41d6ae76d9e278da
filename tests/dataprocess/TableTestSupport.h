#pragma once

// Texts and failure makers shared by the tests of the table classes.

#include "DataProcess/FixedText.h"
#include "DataProcessTestFixture.h"
#include "support/LocalTimeTestSupport.h"

#include <sqlite3.h>

#include <ctime>
#include <functional>
#include <string>

namespace TableTest
{

// Seconds of a local date and time (the tests pin the time zone).
using ::LocalTime;

// Quotes of both kinds, a pair that a doubling bug would turn into four, and a multi-byte text.
inline const std::string kQuoted = "O'Brien's \"cam\" ''x'' 南门";

// Exactly the bytes a field of width N keeps, ending in a whole three-byte character.
inline std::string FullWidthText(size_t width)
{
    std::string text(width - 4, 'a');
    text.append("南");
    return text;
}

// One byte too long for a field of width N, with a three-byte character across the limit: the kept
// text must stop before that character.
inline std::string OverWidthText(size_t width)
{
    std::string text(width - 3, 'b');
    text.append("门");
    return text;
}

inline std::string OverWidthKept(size_t width)
{
    return std::string(width - 3, 'b');
}

template <size_t N> std::string Text(const char (&field)[N])
{
    return Vexmira::FixedText(field);
}

template <size_t N> void Set(char (&field)[N], const std::string& text)
{
    Vexmira::CopyFixedText(field, text);
}

// Makes every later INSERT, UPDATE and DELETE on the table fail as a constraint does.
inline void RefuseWrites(const std::string& table)
{
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
    {
        const std::string sql = std::string("CREATE TRIGGER IF NOT EXISTS vx_refuse_") + event + "_" + table +
                                " BEFORE " + event + " ON " + table +
                                " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;";
        ASSERT_TRUE(Vexmira::ExecuteSQL(sql));
    }
}

// A second connection of the test's own that holds the file's exclusive lock until released.
class CExclusiveLock
{
public:
    explicit CExclusiveLock(const std::string& path)
    {
        sqlite3_open(path.c_str(), &m_pDb);
        EXPECT_EQ(sqlite3_exec(m_pDb, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~CExclusiveLock() { Release(); }
    CExclusiveLock(const CExclusiveLock&) = delete;
    CExclusiveLock& operator=(const CExclusiveLock&) = delete;

    void Release()
    {
        if (!m_pDb)
            return;
        sqlite3_exec(m_pDb, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(m_pDb);
        m_pDb = nullptr;
    }

private:
    sqlite3* m_pDb = nullptr;
};

// One write of a table class, checked against a locked file and against a refusing table: each
// failure reaches the error-handling centre as kind 3 with SQLite's code, the write answers false,
// and what was stored before stays as it was.
struct WriteCase
{
    const char* name;
    const char* table;
    std::function<bool()> write;
};

// Every row of a table as one text, read on a connection of the test's own.
inline std::string DumpTable(const std::string& path, const std::string& table)
{
    sqlite3* db = nullptr;
    std::string dump;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " ORDER BY rowid;").c_str(), -1, &stmt,
                               nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(stmt) == SQLITE_ROW)
            {
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                {
                    const unsigned char* text = sqlite3_column_text(stmt, i);
                    dump += text ? reinterpret_cast<const char*>(text) : "<null>";
                    dump += '|';
                }
                dump += '\n';
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return dump;
}

inline void ExpectFailuresAreReportedAndLoseNothing(CRecordingErrorHandler& handler,
                                                    const std::string& netSysPath, const WriteCase& c)
{
    SCOPED_TRACE(c.name);
    const std::string before = DumpTable(netSysPath, c.table);
    ASSERT_FALSE(before.empty()) << "the case needs stored rows to guard";

    {
        CExclusiveLock lock(netSysPath);
        handler.m_vEntries.clear();
        EXPECT_FALSE(c.write());
        ASSERT_EQ(handler.m_vEntries.size(), 1u);
        EXPECT_EQ(handler.m_vEntries[0].level1, 3);
        EXPECT_EQ(handler.m_vEntries[0].level2 & 0xff, SQLITE_BUSY);
        EXPECT_FALSE(handler.m_vEntries[0].message.empty());
    }
    EXPECT_EQ(DumpTable(netSysPath, c.table), before);

    RefuseWrites(c.table);
    handler.m_vEntries.clear();
    EXPECT_FALSE(c.write());
    ASSERT_EQ(handler.m_vEntries.size(), 1u);
    EXPECT_EQ(handler.m_vEntries[0].level1, 3);
    EXPECT_EQ(handler.m_vEntries[0].level2, SQLITE_CONSTRAINT_TRIGGER);
    EXPECT_EQ(handler.m_vEntries[0].message, "refused by the test");
    EXPECT_EQ(DumpTable(netSysPath, c.table), before);
}

} // namespace TableTest
