/*
 * Exercises the SQL helpers under the record classes: running statements, reading rows, batches,
 * the shared connection, long key lists and text in fixed-size fields. Errors take one of two
 * ways, thrown as CError or offered to a recording handler, and many tests check the result
 * together with what the handler saw. Locking is tested with a second SQLite connection that
 * blocks the file, and with threads that share the program's own connection. Batches live in inner
 * blocks, because the end of the block is what ends an uncommitted batch. The last tests need no
 * database and cover replacing text and cutting it on character boundaries.
 */
#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/CClipFileDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "DataProcess/FixedText.h"
#include "DataProcessTestFixture.h"
#include "support/FileSafetyTestSupport.h"
#include "support/ThreadTestSupport.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

using namespace Vexmira;

namespace
{

constexpr const char* kInsertGroup = "INSERT INTO TInfo_Group (Name, GroupIndex) VALUES (?, ?);";

// A failed QueryInt leaves the count untouched, so -1 means the query failed and 0 means an empty
// table.
int64_t CountGroups()
{
    int64_t count = -1;
    QueryInt("SELECT COUNT(*) FROM TInfo_Group;", {}, count);
    return count;
}

// A second connection of the test's own that holds a lock on the file.
class CForeignLock
{
public:
    // The begin statement picks the strength of the lock. With "BEGIN EXCLUSIVE;" nobody else can
    // write, or even start a batch. With "BEGIN;" the read below leaves a shared lock, under which
    // another connection may start writing but cannot finish its commit.
    CForeignLock(const std::string& path, const char* begin)
    {
        sqlite3_open(path.c_str(), &m_pDb);
        EXPECT_EQ(sqlite3_exec(m_pDb, begin, nullptr, nullptr, nullptr), SQLITE_OK);
        // A read takes the shared lock that a plain BEGIN defers.
        sqlite3_exec(m_pDb, "SELECT COUNT(*) FROM TInfo_Group;", nullptr, nullptr, nullptr);
    }
    ~CForeignLock() { Release(); }
    // Runs early from another thread in some tests and again from the destructor, where the
    // cleared pointer makes it do nothing. The pointer has no lock of its own, so that thread must
    // be joined before the object goes out of scope.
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

class CDataProcessHelperTest : public CDataProcessTest
{
};

TEST_F(CDataProcessHelperTest, FailingStatementsGoToTheErrorCentre)
{
    const std::string bad = "INSERT INTO NoSuchTable (Name) VALUES (?);";

    // No handler: the CError of kind 3 reaches the caller.
    try
    {
        ExecuteSQL(bad, {"x"});
        FAIL() << "no error thrown";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(e.GetErrorCodeLevel1(), 3);
        EXPECT_EQ(e.GetErrorCodeLevel2(), SQLITE_ERROR);
        EXPECT_STREQ(e.GetErrorMessage(), "no such table: NoSuchTable");
    }

    // A handler that takes it: false, nothing thrown, offered exactly once.
    CRecordingErrorHandler& handler = HandleErrors(true);
    CSQLite3Recordset rs;
    // The 42s are there to show that a failed call leaves its output arguments as they were.
    int64_t value = 42;
    int key = 42;
    EXPECT_FALSE(ExecuteSQL(bad, {"x"}));
    EXPECT_FALSE(QuerySQL("SELECT * FROM NoSuchTable;", rs));
    EXPECT_FALSE(rs.IsValid());
    EXPECT_FALSE(QueryInt("SELECT COUNT(*) FROM NoSuchTable;", {}, value));
    EXPECT_FALSE(InsertSQL(bad, {"x"}, key));
    EXPECT_FALSE(QueryRows("SELECT * FROM NoSuchTable;", {}, [](const CSQLite3Recordset&) {}));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(key, 42);
    // Five failing calls and five entries: one offer to the handler for each call.
    ASSERT_EQ(handler.m_vEntries.size(), 5u);
    for (const auto& entry : handler.m_vEntries)
    {
        EXPECT_EQ(entry.level1, 3);
        EXPECT_EQ(entry.level2, SQLITE_ERROR);
    }

    // A handler that declines: thrown again.
    handler.m_bAnswer = false;
    EXPECT_THROW(ExecuteSQL(bad, {"x"}), CError);
}

TEST_F(CDataProcessHelperTest, AStepFailureEndsTheRowsWithAnError)
{
    CRecordingErrorHandler& handler = HandleErrors(true);
    ASSERT_TRUE(ExecuteSQL("INSERT INTO TInfo_Channel (Name, DeviceLSH) VALUES ('one', ?);", {1}));
    // INT64_MIN has no positive counterpart in 64 bits, so abs() fails on this row. The error thus
    // comes while stepping, after the first row was already delivered, and not when the statement
    // is prepared.
    ASSERT_TRUE(ExecuteSQL("INSERT INTO TInfo_Channel (Name, DeviceLSH) VALUES ('two', ?);", {INT64_MIN}));

    std::vector<int> seen;
    EXPECT_FALSE(QueryRows("SELECT abs(DeviceLSH) FROM TInfo_Channel ORDER BY LSH;", {},
                           [&seen](const CSQLite3Recordset& rs) { seen.push_back(rs.GetInt(0)); }));
    // Rows handed out before the failure are not taken back. A caller must look at the return
    // value before trusting what it has collected.
    EXPECT_EQ(seen, std::vector<int>{1});
    ASSERT_EQ(handler.m_vEntries.size(), 1u);
    EXPECT_EQ(handler.m_vEntries[0].level1, 3);
    EXPECT_EQ(handler.m_vEntries[0].level2, SQLITE_ERROR);
    EXPECT_EQ(handler.m_vEntries[0].message, "integer overflow");
    // The connection is free again.
    EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"after", ""}));
    EXPECT_EQ(CountGroups(), 1);
}

TEST_F(CDataProcessHelperTest, TextIsStoredAsGiven)
{
    // Single quotes, a doubled quote, double quotes and multi-byte characters in one name. The
    // text is bound and not pasted into the SQL, so the doubled quote must stay doubled.
    const std::string name = "O'Brien '' \"x\" 南门";
    int key = -1;
    ASSERT_TRUE(InsertSQL(kInsertGroup, {name, "1-2"}, key));
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_Group WHERE LSH = " + std::to_string(key)), name);
}

TEST_F(CDataProcessHelperTest, ConcurrentInsertsEachGetTheirOwnKey)
{
    constexpr int kThreads = 8;
    constexpr int kRows = 40;
    // Sized before the threads start and never resized after that. Each thread fills only its own
    // map, so no mutex is needed.
    std::vector<std::map<int, std::string>> keys(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [t, &keys]
            {
                for (int i = 0; i < kRows; ++i)
                {
                    const std::string name = "t" + std::to_string(t) + "-" + std::to_string(i);
                    int key = -1;
                    // A failed insert is simply not recorded here. It shows after the join, when
                    // that thread's map has fewer than 40 entries.
                    if (InsertSQL(kInsertGroup, {name, ""}, key))
                        keys[static_cast<size_t>(t)][key] = name;
                }
            });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::set<int> all;
    for (const auto& perThread : keys)
    {
        ASSERT_EQ(perThread.size(), static_cast<size_t>(kRows));
        for (const auto& [key, name] : perThread)
        {
            all.insert(key);
            // Looks up the name under the key that was returned. If a thread were given the key of
            // another thread's insert, the names would differ here.
            std::string stored;
            QueryRows("SELECT Name FROM TInfo_Group WHERE LSH = ?;", {key},
                      [&stored](const CSQLite3Recordset& rs) { stored = rs.GetString(0); });
            EXPECT_EQ(stored, name) << "key " << key;
        }
    }
    // 8 threads with 40 rows give 320 keys. The set would be smaller if two threads had been given
    // the same key.
    EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kRows));
    EXPECT_EQ(CountGroups(), kThreads * kRows);
}

TEST_F(CDataProcessHelperTest, AFailingStatementLeavesNoPartialBatch)
{
    CRecordingErrorHandler& handler = HandleErrors(true);
    ASSERT_TRUE(ExecuteSQL(kInsertGroup, {"before", ""}));
    {
        CNetSysTransaction batch;
        ASSERT_TRUE(batch.IsActive());
        EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"a", ""}));
        EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"b", ""}));
        // The failure marks the whole batch. The next statement still returns true, but Commit
        // refuses, and "a", "b" and "c" are all dropped.
        EXPECT_FALSE(ExecuteSQL("INSERT INTO TInfo_Group (NoSuchColumn) VALUES (?);", {1}));
        EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"c", ""}));
        EXPECT_FALSE(batch.Commit());
    }
    // Only the bad statement is reported; the refused commit adds no second entry.
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
    EXPECT_EQ(CountGroups(), 1);
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_Group;"), "before");

    // A batch that is never committed leaves nothing either; one that is committed stays.
    {
        CNetSysTransaction batch;
        ExecuteSQL(kInsertGroup, {"dropped", ""});
    }
    {
        CNetSysTransaction batch;
        ExecuteSQL(kInsertGroup, {"kept", ""});
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(CountGroups(), 2);
    // A transaction left open would swallow later statements on the shared connection, so this
    // checks that all three batches ended theirs.
    EXPECT_FALSE(GetNetSysDB()->IsInTransaction());
}

TEST_F(CDataProcessHelperTest, ABatchNeitherTakesInNorLosesAnotherThreadsStatements)
{
    HandleErrors(true);
    std::atomic<bool> started{false};
    std::atomic<bool> otherDone{false};
    // Declared outside the block so that it can be joined after the batch has ended. A join inside
    // the block would hang, because the thread waits for the batch and the batch would wait for
    // the thread.
    std::thread other;
    {
        CNetSysTransaction batch;
        ExecuteSQL(kInsertGroup, {"batch", ""});
        other = std::thread(
            [&]
            {
                // Set before the statement, because the statement itself blocks while the batch is
                // open. The main thread then knows that the other one is running.
                started = true;
                ExecuteSQL(kInsertGroup, {"other", ""});
                otherDone = true;
            });
        while (!started)
            std::this_thread::yield();
        // The other thread's statement waits for the batch to end.
        EXPECT_TRUE(StaysFalseWithin([&] { return otherDone.load(); }, std::chrono::milliseconds(50)));
        // Fails on purpose so that the batch is dropped. If the other thread's row had been taken
        // into the batch, it would vanish too; instead it is the one row left.
        ExecuteSQL("INSERT INTO TInfo_Group (NoSuchColumn) VALUES (?);", {1});
        EXPECT_FALSE(batch.Commit());
    }
    other.join();
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(CountGroups(), 1);
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_Group;"), "other");
}

TEST_F(CDataProcessHelperTest, ALockedDatabaseGivesAClearErrorAndLosesNothing)
{
    ASSERT_TRUE(ExecuteSQL(kInsertGroup, {"earlier", ""}));
    {
        CForeignLock lock(NetSysPath(), "BEGIN EXCLUSIVE;");
        try
        {
            ExecuteSQL(kInsertGroup, {"blocked", ""});
            FAIL() << "write into a locked file succeeded";
        }
        catch (const CError& e)
        {
            EXPECT_EQ(e.GetErrorCodeLevel1(), 3);
            // SQLite may return an extended code whose low byte is the basic one. For example 517
            // & 0xff is 5, which is SQLITE_BUSY.
            EXPECT_EQ(e.GetErrorCodeLevel2() & 0xff, SQLITE_BUSY);
            EXPECT_STREQ(e.GetErrorMessage(), "database is locked");
        }
        CRecordingErrorHandler& handler = HandleErrors(true);
        CNetSysTransaction batch;
        // The batch cannot begin while the file is locked exclusively. That is reported once, and
        // the Commit of an inactive batch returns false without a second report.
        EXPECT_FALSE(batch.IsActive());
        EXPECT_FALSE(batch.Commit());
        ASSERT_EQ(handler.m_vEntries.size(), 1u);
        EXPECT_EQ(handler.m_vEntries[0].level2 & 0xff, SQLITE_BUSY);
    }
    {
        // A reader elsewhere lets the batch begin but not commit: the batch is dropped whole.
        CForeignLock reader(NetSysPath(), "BEGIN;");
        // Declared after the reader, so it is destroyed first and the batch is ended while the
        // other connection still holds its lock.
        CNetSysTransaction batch;
        ASSERT_TRUE(batch.IsActive());
        EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"late", ""}));
        EXPECT_FALSE(batch.Commit());
        // Looks at the last entry because the handler still holds the one from the exclusive lock
        // above.
        EXPECT_EQ(m_handler.m_vEntries.back().level2 & 0xff, SQLITE_BUSY);
    }
    EXPECT_EQ(CountGroups(), 1);
    EXPECT_EQ(Scalar("SELECT Name FROM TInfo_Group;"), "earlier");
    // Once the file is free again, writing works.
    EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"after", ""}));
    EXPECT_EQ(CountGroups(), 2);
    {
        // A reader elsewhere that is done within a moment: the commit waits for it and keeps the batch
        // (the log writer lost rows to every glance of another process at the file).
        CForeignLock reader(NetSysPath(), "BEGIN;");
        CNetSysTransaction batch;
        ASSERT_TRUE(batch.IsActive());
        EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"kept", ""}));
        std::atomic<bool> committing{false};
        std::thread done(
            [&reader, &committing]
            {
                EXPECT_TRUE(PollUntil([&committing] { return committing.load(); }));
                reader.Release();
            });
        // Set just before Commit, so the reader lets go at about the time the commit starts. The
        // commit must succeed whichever of the two comes first.
        committing = true;
        EXPECT_TRUE(batch.Commit());
        // The thread uses the reader and the flag by reference, so it has to finish before the
        // block ends.
        done.join();
    }
    EXPECT_EQ(CountGroups(), 3);
}

TEST_F(CDataProcessHelperTest, AWriteOutsideABatchWaitsForAReaderElsewhere)
{
    // Another process's glance at the file (a backup, a monitor counting rows) once failed a plain write
    // at once, and the program asked to be restarted.
    CRecordingErrorHandler& handler = HandleErrors(true);
    CForeignLock reader(NetSysPath(), "BEGIN;");
    const std::string strPath = NetSysPath();
    std::thread done(
        [&reader, &strPath]
        {
            // The reader lets go only once the write holds its claim on the file and waits for it: then a
            // third connection cannot claim the file either.
            sqlite3* pProbe = nullptr;
            sqlite3_open(strPath.c_str(), &pProbe);
            EXPECT_TRUE(PollUntil(
                [pProbe]
                {
                    // While there is just the reader, this claim succeeds, since a reserved lock
                    // can stand beside a shared one. It turns busy once the write below has its
                    // own claim. The probe sets no busy timeout, so the answer comes at once.
                    const int rc = sqlite3_exec(pProbe, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
                    // Gives a successful claim back immediately; otherwise the probe itself would
                    // keep the write out. After a busy answer there is nothing to roll back, and
                    // the result is ignored.
                    sqlite3_exec(pProbe, "ROLLBACK;", nullptr, nullptr, nullptr);
                    return rc == SQLITE_BUSY;
                }));
            sqlite3_close(pProbe);
            reader.Release();
        });
    // Blocks on this thread until the other one has released the reader. The write and the probing
    // therefore have to run on different threads.
    EXPECT_TRUE(ExecuteSQL(kInsertGroup, {"written", ""}));
    done.join();
    EXPECT_TRUE(handler.m_vEntries.empty());
    EXPECT_EQ(CountGroups(), 1);
}

TEST_F(CDataProcessHelperTest, SharedConnectionOpensOnceAndRetriesAfterAFailedOpen)
{
    // One slot per thread, sized in advance, so the threads write without sharing an element.
    std::vector<CSQLite3Database*> seen(6, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([i, &seen] { seen[i] = GetNetSysDB(); });
    for (std::thread& thread : threads)
        thread.join();
    for (CSQLite3Database* db : seen)
        EXPECT_EQ(db, seen[0]);
    EXPECT_EQ(seen[0]->GetPath(), NetSysPath());

    // An open failure is thrown at once, without the error centre.
    CRecordingErrorHandler& handler = HandleErrors(true);
    // Comes before the folder is changed: a connection that is still open would be returned again,
    // and the new path would never be tried.
    ReleaseDatabaseConnections();
    ApplicationDirectory = m_strDir + "/missing/";
    try
    {
        GetNetSysDB();
        FAIL() << "opened a database in a missing folder";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(e.GetErrorCodeLevel1(), 3);
        EXPECT_EQ(e.GetErrorCodeLevel2() & 0xff, SQLITE_CANTOPEN);
    }
    EXPECT_TRUE(handler.m_vEntries.empty());
    ApplicationDirectory = m_strDir + "/";
    // The pointer is the same as before the release, so the database object is kept and opened
    // again, and the failed attempt does not stand in the way.
    EXPECT_EQ(GetNetSysDB(), seen[0]);
    EXPECT_TRUE(GetNetSysDB()->IsOpen());
    EXPECT_EQ(GetResourceSysDB()->GetPath(), ResourceSysPath());
}

TEST_F(CDataProcessHelperTest, KeyListsBindOnePlaceholderPerKey)
{
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(ExecuteSQL(kInsertGroup, {"g" + std::to_string(i), ""}));
    struct Case
    {
        std::vector<int> keys;
        std::vector<int> expected;
    };
    // An empty list must match nothing, not drop the filter. In the last case key 42 has no row,
    // and the order comes from ORDER BY, so 9, 4, 42 gives 4, 9.
    const Case cases[] = {{{}, {}}, {{4, 9}, {4, 9}}, {{9, 4, 42}, {4, 9}}};
    for (const Case& c : cases)
    {
        // The parenthesis stays open for AppendKeyList. For keys 4 and 9 the text becomes WHERE
        // (LSH > ? AND (LSH IN (?, ?))) ORDER BY LSH;
        std::string sql = "SELECT LSH FROM TInfo_Group WHERE (LSH > ?";
        // The 0 belongs to the first placeholder. Keys are added behind it, so the parameters stay
        // in the order of the question marks: 0, 4, 9.
        CSQLiteParams params{0};
        AppendKeyList(sql, params, "LSH", c.keys);
        sql += ") ORDER BY LSH;";
        std::vector<int> found;
        ASSERT_TRUE(
            QueryRows(sql, params, [&found](const CSQLite3Recordset& rs) { found.push_back(rs.GetInt(0)); }));
        EXPECT_EQ(found, c.expected);
    }
    std::string sql;
    CSQLiteParams params;
    AppendKeyList(sql, params, "StreamLSH", {4, 9});
    EXPECT_EQ(sql, " AND (StreamLSH IN (?, ?))");
    EXPECT_EQ(params.size(), 2u);
    sql.clear();
    AppendKeyList(sql, params, "StreamLSH", {});
    EXPECT_EQ(sql, " AND (1 = 0)");
    EXPECT_EQ(MakePlaceholders(3), "?, ?, ?");
    EXPECT_EQ(MakePlaceholders(0), "");
}

TEST_F(CDataProcessHelperTest, LongKeyListsAreBoundInChunks)
{
    CPinnedTimeZone zone("UTC0");
    // A camera, device or channel key each, with one row to find for the first and the last key.
    for (const size_t count : {size_t(1200), size_t(20000)})
    {
        SCOPED_TRACE(count);
        ASSERT_TRUE(ExecuteSQL("DELETE FROM TInfo_SnapshotFile;"));
        ASSERT_TRUE(ExecuteSQL("DELETE FROM TInfo_ClipFile;"));
        ASSERT_TRUE(ExecuteSQL("DELETE FROM TLog_Alarm;"));
        std::vector<int> keys;
        // Keys run from 1000 to 2199 in the first round and to 20999 in the second. SQLite limits
        // the number of placeholders in a statement, which is why lists of this length are split.
        for (size_t i = 0; i < count; ++i)
            keys.push_back(static_cast<int>(1000 + i));
        // The first and last keys catch a chunk that is lost or cut short at either end. The row
        // with -5 is in no list, so each search must find two of the three.
        for (const int key : {keys.front(), keys.back(), -5})
        {
            SnapshotFileInfo snapshot;
            snapshot.StreamLSH = key;
            snapshot.CreateTime = 100;
            ASSERT_TRUE(CSnapshotFileDataProcess::Insert(snapshot));
            CLIPFILE_DATA clip;
            clip.StreamLSH = key;
            clip.CreateTime = 100;
            ASSERT_TRUE(CClipFileDataProcess::Insert(clip));
            ALARM_LOG_DATA alarm;
            alarm.DeviceLSH = key;
            alarm.ChannelLSH = key;
            alarm.HappenTime = 100;
            ASSERT_TRUE(CAlarmLogDataProcess::Insert(alarm));
        }
        std::vector<SnapshotFileInfo> snapshots;
        EXPECT_TRUE(CSnapshotFileDataProcess::SelectByStreams(snapshots, 0, 200, keys));
        EXPECT_EQ(snapshots.size(), 2u);
        std::vector<CLIPFILE_DATA> clips;
        EXPECT_TRUE(CClipFileDataProcess::SelectByCreateTime(clips, 0, 200, keys));
        EXPECT_EQ(clips.size(), 2u);
        std::vector<ALARM_LOG_DATA> alarms;
        // Both the device and the channel list are long here. The count of 2 also shows that a row
        // is not returned more than once when the lists are split.
        EXPECT_TRUE(CAlarmLogDataProcess::Select(alarms, -1, -1, keys, keys, 0, 200));
        EXPECT_EQ(alarms.size(), 2u);
    }
}

TEST_F(CDataProcessHelperTest, DatabaseFilesAreNarrowedToTheUserWhenOpened)
{
    // With a umask of 0 the system removes no permission bits, so a mode of 0600 must come from
    // the code that opens the database.
    const VxTest::CUmask noMask(0);
    ReleaseDatabaseConnections();
    namespace fs = std::filesystem;
    fs::permissions(NetSysPath(), fs::perms(0644));
    ASSERT_TRUE(GetNetSysDB()->IsOpen());
    EXPECT_EQ(VxTest::Mode(NetSysPath()), 0600);

    // A database made anew is the user's alone too, with its journal.
    ReleaseDatabaseConnections();
    // The connection is released first, so the next statement opens and creates a new file instead
    // of using the removed one.
    fs::remove(NetSysPath());
    ASSERT_TRUE(ExecuteSQL("CREATE TABLE T (A INTEGER);"));
    EXPECT_EQ(VxTest::Mode(NetSysPath()), 0600);
    CNetSysTransaction transaction;
    ASSERT_TRUE(ExecuteSQL("INSERT INTO T VALUES (1);"));
    // The uncommitted insert may have put a journal beside the database. Whether it exists at this
    // point is left to SQLite, so its mode is checked only if it does.
    if (fs::exists(NetSysPath() + "-journal"))
    {
        EXPECT_EQ(VxTest::Mode(NetSysPath() + "-journal"), 0600);
    }
    EXPECT_TRUE(transaction.Commit());
}

TEST(DataProcessText, ReplaceAllAndToString)
{
    struct Case
    {
        const char* text;
        const char* search;
        const char* replacement;
        const char* expected;
    };
    // Replaced text is not searched again: in the second case each of the two quotes becomes two,
    // giving four, and the search still ends. Matches are taken from the left without overlapping,
    // so "aaa" loses one "aa" and keeps "a". An empty search text changes nothing.
    const Case cases[] = {
        {"O'Brien", "'", "''", "O''Brien"},
        {"''", "'", "''", "''''"},
        {"a:b:c", ":", "#", "a#b#c"},
        {"aaa", "aa", "", "a"},
        {"abc", "", "x", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.expected) << c.text;
    EXPECT_EQ(ReplaceAll(nullptr, "'", "''"), "");
    EXPECT_EQ(ToString<int>(-12), "-12");
    EXPECT_EQ(ToString<unsigned int>(4000000000u), "4000000000");
}

TEST(DataProcessText, FixedFieldsAreCutOnCharacterBoundaries)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    const std::string sixtyFour(64, 'a');
    // The field below holds 64 bytes and a terminator. 62 letters and a 2-byte character make 64
    // and fit; 63 + 2, 62 + 3 and 61 + 4 all make 65, so the whole character is dropped, not just
    // its last byte.
    const Case cases[] = {
        {sixtyFour, sixtyFour},
        {sixtyFour + "b", sixtyFour},
        {std::string(63, 'a') + "é", std::string(63, 'a')},       // 2-byte character across the end
        {std::string(62, 'a') + "é", std::string(62, 'a') + "é"}, // ends exactly at the end
        {std::string(62, 'a') + "東", std::string(62, 'a')},      // 3-byte character
        {std::string(61, 'a') + "😀", std::string(61, 'a')},       // 4-byte character
        {"", ""},
    };
    for (const Case& c : cases)
    {
        char field[65];
        // Filled with a visible letter so that a missing terminator shows. A zeroed buffer would
        // hide it.
        std::memset(field, 'z', sizeof(field));
        CopyFixedText(field, c.text);
        EXPECT_EQ(FixedText(field), c.expected) << c.text;
        EXPECT_EQ(field[64], '\0');
    }
}

} // namespace
