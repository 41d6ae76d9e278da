#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSQLite3Transaction.h"
#include "DataProcess/CSQlite3Error.h"
#include "DataProcessTestFixture.h"
#include "support/ThreadTestSupport.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Vexmira;

namespace
{

class CSQLite3WrapperTest : public CDataProcessTest
{
protected:
    void SetUp() override
    {
        CDataProcessTest::SetUp();
        m_strPath = m_strDir + "/scratch.db";
        m_db.Open(m_strPath);
        m_db.Exec(
            "CREATE TABLE T (LSH INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Value INTEGER, Ratio REAL, "
            "Stamp TEXT);");
    }

    int64_t Count()
    {
        CSQLite3Recordset rs;
        m_db.Query("SELECT COUNT(*) FROM T;", rs);
        return rs.GetInt64(0);
    }

    std::string m_strPath;
    CSQLite3Database m_db;
};

TEST_F(CSQLite3WrapperTest, OpenFailureThrowsAndLeavesTheObjectClosed)
{
    CSQLite3Database db;
    try
    {
        db.Open(m_strDir + "/no/such/folder/x.db");
        FAIL() << "open of a missing folder succeeded";
    }
    catch (const CSQlite3Error& e)
    {
        EXPECT_EQ(e.GetErrorCode() & 0xff, SQLITE_CANTOPEN);
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_FALSE(db.IsOpen());
    CSQLite3Recordset rs;
    EXPECT_FALSE(db.Exec("SELECT 1;"));
    EXPECT_FALSE(db.Exec("SELECT ?;", {1}));
    EXPECT_FALSE(db.Query("SELECT 1;", rs));
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(CSQLite3WrapperTest, NewFilesAreOwnerOnly)
{
    struct stat info
    {
    };
    ASSERT_EQ(::stat(m_strPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CSQLite3WrapperTest, ValuesAreBoundAndReadBackAsGiven)
{
    const std::string name = "O'Brien's \"cam\" 東門 -- ; DROP TABLE T;";
    ASSERT_TRUE(m_db.Exec("INSERT INTO T (Name, Value, Ratio) VALUES (?, ?, ?);",
                          {name, int64_t(1) << 40, 0.3333333}));
    ASSERT_TRUE(m_db.Exec("INSERT INTO T (Name, Value, Ratio) VALUES (?, ?, ?);", {nullptr, -1, 1.0}));

    CSQLite3Recordset rs;
    ASSERT_TRUE(m_db.Query("SELECT Name, Value, Ratio FROM T ORDER BY LSH;", rs));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetString(0), name);
    EXPECT_EQ(rs.GetInt64("Value"), int64_t(1) << 40);
    // Bound as a double: no text formatting, so nothing is rounded to six decimals.
    EXPECT_EQ(rs.GetDouble(2), 0.3333333);
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_TRUE(rs.IsNull(0));
    EXPECT_EQ(rs.GetString(0), "");
    EXPECT_EQ(rs.GetInt(1), -1);
    EXPECT_EQ(rs.GetDouble("Ratio"), 1.0);
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(Count(), 2);
}

TEST_F(CSQLite3WrapperTest, WrongValueCountsAndExtraStatementsAreRefused)
{
    EXPECT_THROW(m_db.Exec("INSERT INTO T (Name) VALUES (?);", {}), CSQlite3Error);
    EXPECT_THROW(m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"a", "b"}), CSQlite3Error);
    EXPECT_THROW(m_db.Exec("INSERT INTO T (Name) VALUES (?); DELETE FROM T;", {"a"}), CSQlite3Error);
    EXPECT_EQ(Count(), 0);
    // A trailing semicolon and blanks are one statement.
    EXPECT_TRUE(m_db.Exec("INSERT INTO T (Name) VALUES (?);  ", {"a"}));
    EXPECT_EQ(Count(), 1);
}

TEST_F(CSQLite3WrapperTest, RecordsetEdges)
{
    // No statement in the text: nothing prepared, the recordset stays as it was.
    for (const char* text : {"", "   ", "-- only a comment"})
    {
        CSQLite3Recordset rs;
        EXPECT_TRUE(m_db.Query(text, rs)) << text;
        EXPECT_FALSE(rs.IsValid());
        EXPECT_TRUE(rs.IsEOF());
    }

    CSQLite3Recordset none;
    ASSERT_TRUE(m_db.Query("SELECT * FROM T WHERE LSH = ?;", {5}, none));
    EXPECT_TRUE(none.IsValid());
    EXPECT_TRUE(none.IsEOF());
    EXPECT_EQ(none.GetColumnCount(), 5);
    none.Finalize();

    CSQLite3Recordset max;
    ASSERT_TRUE(m_db.Query("SELECT MAX(LSH) AS LSH FROM T;", max));
    ASSERT_FALSE(max.IsEOF());
    EXPECT_EQ(max.GetInt(0), 0);
    EXPECT_EQ(max.GetString(0), "");
    EXPECT_THROW(max.GetInt(-1), std::out_of_range);
    EXPECT_THROW(max.GetInt(1), std::out_of_range);
    EXPECT_THROW(max.GetInt("Missing"), std::invalid_argument);
    EXPECT_EQ(max.GetColumnIndex("LSH"), 0);
    EXPECT_EQ(max.GetColumnIndex("lsh"), -1);
    std::vector<std::string> names;
    ASSERT_TRUE(max.GetColumnNames(names));
    EXPECT_EQ(names, std::vector<std::string>{"LSH"});
}

TEST_F(CSQLite3WrapperTest, AFailingStepIsAnErrorNotTheEndOfRows)
{
    m_db.Exec("INSERT INTO T (Value) VALUES (?);", {1});
    m_db.Exec("INSERT INTO T (Value) VALUES (?);", {INT64_MIN});

    // The first row reads; stepping onto the second overflows.
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_db.Query("SELECT abs(Value) FROM T ORDER BY LSH;", rs));
    EXPECT_EQ(rs.GetInt(0), 1);
    EXPECT_THROW(rs.MoveNext(), CSQlite3Error);

    // Failing on the first row throws from Query itself and leaves nothing attached.
    CSQLite3Recordset first;
    EXPECT_THROW(m_db.Query("SELECT abs(Value) FROM T ORDER BY LSH DESC;", first), CSQlite3Error);
    EXPECT_FALSE(first.IsValid());

    EXPECT_THROW(m_db.Exec("UPDATE T SET Value = abs(Value);", {}), CSQlite3Error);
    EXPECT_THROW(m_db.Exec("SELECT * FROM Missing;"), CSQlite3Error);
}

TEST_F(CSQLite3WrapperTest, DateTimeAndTimeOfDayColumns)
{
    CPinnedTimeZone zone("CST-8");
    const int64_t march4 = 1330837567 - 8 * 3600; // 2012-03-04 05:06:07 at UTC+8
    const int64_t jan4At0830 = 3 * 86400 + (8 * 3600 + 30 * 60) - 8 * 3600;
    struct Case
    {
        const char* text;
        int64_t dateTime;
        int64_t timeOfDay;
    };
    const Case cases[] = {
        {"2012-03-04 05:06:07", march4, 0},
        {"0000-00-00 00:00:00", -1, 0},
        {"xxxxxxxxxxxxxxxxxxx", -1, 0},
        {"2012-03-04 05:06:7", 0, 0},
        {"", 0, 0},
        {"08:30:00", 0, jan4At0830},
        {"8:30:00", 0, 0},
        {"hh:mm:ss", 0, -1},
    };
    for (const Case& c : cases)
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_db.Query("SELECT ?, ?, NULL;", {std::string(c.text), std::string(c.text)}, rs));
        EXPECT_EQ(rs.GetDateTime(0), c.dateTime) << c.text;
        EXPECT_EQ(rs.GetTime(1), c.timeOfDay) << c.text;
        EXPECT_EQ(rs.GetDateTime(2), 0);
        EXPECT_EQ(rs.GetTime(2), 0);
    }
}

TEST_F(CSQLite3WrapperTest, InsertHandsBackTheKeyOfItsOwnRow)
{
    int64_t first = -1;
    int64_t second = -1;
    ASSERT_TRUE(m_db.Insert("INSERT INTO T (Name) VALUES (?);", {"a"}, first));
    ASSERT_TRUE(m_db.Exec("DELETE FROM T;", {}));
    ASSERT_TRUE(m_db.Insert("INSERT INTO T (Name) VALUES (?);", {"b"}, second));
    EXPECT_EQ(first, 1);
    // Keys are never reused, even after the highest row was deleted.
    EXPECT_EQ(second, 2);
    int64_t none = 7;
    ASSERT_TRUE(m_db.Insert("INSERT INTO T (Name) SELECT Name FROM T WHERE 0;", {}, none));
    EXPECT_EQ(none, -1);
}

TEST_F(CSQLite3WrapperTest, UnfinishedTransactionsRollBack)
{
    m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"kept"});
    {
        CSQLite3Transaction transaction(m_db);
        m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"dropped"});
    }
    EXPECT_EQ(Count(), 1);

    // Closing the connection does not commit a batch either.
    ASSERT_TRUE(m_db.BeginTransaction());
    m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"dropped"});
    ASSERT_TRUE(m_db.Close());
    EXPECT_FALSE(m_db.Commit());
    m_db.Open(m_strPath);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(m_db.IsInTransaction());
}

// The lock is not fair: a writer of many short transactions lets a thread that waits for the
// connection in before its next one, however soon it asks again.
TEST_F(CSQLite3WrapperTest, AThreadWaitingForTheConnectionGoesBeforeTheNextTransaction)
{
    ASSERT_TRUE(m_db.BeginTransaction());
    m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"first batch"});
    std::thread waiting([this] { m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"waiting"}); });
    EXPECT_TRUE(PollUntil([this] { return m_db.HasWaiters(); }));
    ASSERT_TRUE(m_db.Commit());
    m_db.LetWaitersIn(std::chrono::seconds(5));
    ASSERT_TRUE(m_db.BeginTransaction());
    m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"next batch"});
    ASSERT_TRUE(m_db.Commit());
    waiting.join();
    EXPECT_FALSE(m_db.HasWaiters());
    std::vector<std::string> names;
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_db.Query("SELECT Name FROM T ORDER BY LSH;", rs));
    for (; !rs.IsEOF(); rs.MoveNext())
        names.push_back(rs.GetString(0));
    EXPECT_EQ((std::vector<std::string>{"first batch", "waiting", "next batch"}), names);
}

// LetWaitersIn returns as soon as the waiting thread has the connection, while that thread still holds
// it; a waiter that cannot get in is waited for until the limit only.
TEST_F(CSQLite3WrapperTest, LetWaitersInReturnsOnceTheWaiterHasTheConnection)
{
    std::mutex mtx;
    std::condition_variable cv;
    bool bRelease = false;
    auto holdUntilReleased = [&]
    {
        ASSERT_TRUE(m_db.BeginTransaction());
        std::unique_lock<std::mutex> lock(mtx);
        cv.wait(lock, [&] { return bRelease; });
        lock.unlock();
        EXPECT_TRUE(m_db.Commit());
    };
    auto release = [&]
    {
        {
            const std::lock_guard<std::mutex> lock(mtx);
            bRelease = true;
        }
        cv.notify_all();
    };

    ASSERT_TRUE(m_db.BeginTransaction());
    std::thread waiting(holdUntilReleased);
    ASSERT_TRUE(PollUntil([this] { return m_db.HasWaiters(); }));
    ASSERT_TRUE(m_db.Commit());
    // Returns with the waiter inside its transaction, which it leaves only once released below.
    m_db.LetWaitersIn(std::chrono::hours(1));
    EXPECT_FALSE(m_db.HasWaiters());
    release();
    waiting.join();

    // A holder that does not let go: the waiter behind it stays out, and the wait ends at the limit.
    bRelease = false;
    std::atomic<bool> bHolding{false};
    std::thread holder(
        [&]
        {
            ASSERT_TRUE(m_db.BeginTransaction());
            bHolding = true;
            std::unique_lock<std::mutex> lock(mtx);
            cv.wait(lock, [&] { return bRelease; });
            lock.unlock();
            EXPECT_TRUE(m_db.Commit());
        });
    ASSERT_TRUE(PollUntil([&] { return bHolding.load(); }));
    std::thread blocked([this] { m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"late"}); });
    ASSERT_TRUE(PollUntil([this] { return m_db.HasWaiters(); }));
    constexpr auto kLimit = std::chrono::milliseconds(20);
    const auto start = std::chrono::steady_clock::now();
    m_db.LetWaitersIn(kLimit);
    EXPECT_GE(std::chrono::steady_clock::now() - start, kLimit);
    EXPECT_TRUE(m_db.HasWaiters());
    release();
    holder.join();
    blocked.join();
    EXPECT_FALSE(m_db.HasWaiters());
    EXPECT_EQ(Count(), 1);
}

// WaitUntilWritable waits on the lock another connection holds on the file, up to the deadline, and
// answers once the file is free; a closed connection has nothing to wait for.
TEST_F(CSQLite3WrapperTest, WaitUntilWritableWaitsForAnotherConnectionsLock)
{
    using Clock = std::chrono::steady_clock;
    EXPECT_TRUE(m_db.WaitUntilWritable(Clock::now() + std::chrono::hours(1)));
    sqlite3* pOther = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_strPath.c_str(), &pOther));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(pOther, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    constexpr auto kLimit = std::chrono::milliseconds(20);
    const auto start = Clock::now();
    EXPECT_FALSE(m_db.WaitUntilWritable(start + kLimit));
    EXPECT_GE(Clock::now() - start, kLimit);
    std::atomic<bool> bWritable{false};
    std::thread waiting([&] { bWritable = m_db.WaitUntilWritable(Clock::now() + std::chrono::hours(1)); });
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(pOther, "COMMIT;", nullptr, nullptr, nullptr));
    waiting.join();
    EXPECT_TRUE(bWritable);
    sqlite3_close(pOther);
    ASSERT_TRUE(m_db.Close());
    EXPECT_FALSE(m_db.WaitUntilWritable(Clock::now() + std::chrono::hours(1)));
    m_db.Open(m_strPath);
}

TEST_F(CSQLite3WrapperTest, NestedLevelsCommitOnceAndAnInnerRollbackDoomsTheBatch)
{
    {
        CSQLite3Transaction outer(m_db);
        {
            CSQLite3Transaction inner(m_db);
            m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"a"});
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(m_db.IsInTransaction());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(Count(), 1);
    {
        CSQLite3Transaction outer(m_db);
        m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"b"});
        {
            CSQLite3Transaction inner(m_db);
            m_db.Exec("INSERT INTO T (Name) VALUES (?);", {"c"});
        }
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(m_db.IsInTransaction());
}

// Statements are kept prepared by their text. What a kept statement must never do: carry values or
// a cursor from one use into the next, hold the file after its use, or follow a changed table badly.
TEST_F(CSQLite3WrapperTest, KeptStatementsStartEveryUseAfresh)
{
    const char* insert = "INSERT INTO T (Name, Value) VALUES (?, ?);";
    const char* select = "SELECT Name FROM T WHERE Value >= ? ORDER BY LSH;";
    ASSERT_TRUE(m_db.Exec(insert, {"a", 1}));
    ASSERT_TRUE(m_db.Exec(insert, {nullptr, 2}));
    ASSERT_TRUE(m_db.Exec(insert, {"c", 3}));

    // The same text nested inside a use of itself runs on its own cursor.
    std::vector<std::string> pairs;
    {
        CSQLite3Recordset outer;
        ASSERT_TRUE(m_db.Query(select, {2}, outer));
        for (; !outer.IsEOF(); outer.MoveNext())
        {
            CSQLite3Recordset inner;
            ASSERT_TRUE(m_db.Query(select, {3}, inner));
            pairs.push_back(outer.GetString(0) + "/" + inner.GetString(0));
        }
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"/c", "c/c"}));

    // A recordset dropped on its first row starts from the first row the next time.
    for (int round = 0; round < 2; ++round)
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_db.Query(select, {1}, rs));
        EXPECT_EQ(rs.GetString(0), "a") << round;
    }

    // ... and leaves no read on the file: another connection can write at once.
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_db.Query(select, {1}, rs));
    }
    {
        CSQLite3Database other;
        other.Open(m_strPath);
        EXPECT_TRUE(other.Exec("INSERT INTO T (Name, Value) VALUES (?, ?);", {"other", 4}));
        EXPECT_TRUE(other.Close());
    }

    // A failed use (a refused value count, a failing step) leaves the text usable.
    EXPECT_THROW(m_db.Exec(insert, {"x"}), CSQlite3Error);
    ASSERT_TRUE(m_db.Exec("CREATE UNIQUE INDEX T_Name ON T (Name);"));
    EXPECT_THROW(m_db.Exec(insert, {"a", 5}), CSQlite3Error);
    EXPECT_TRUE(m_db.Exec(insert, {"e", 5}));
    EXPECT_EQ(Count(), 5);

    // A table changed under a kept statement: the statement follows the new table.
    ASSERT_TRUE(m_db.Exec("DROP TABLE T; CREATE TABLE T (Value INTEGER, Name TEXT, LSH INTEGER);"));
    ASSERT_TRUE(m_db.Exec(insert, {"f", 6}));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_db.Query(select, {0}, rs));
    EXPECT_EQ(rs.GetString(0), "f");
    rs.Finalize();

    // Kept statements do not keep the connection from closing, and a reopened file prepares anew.
    ASSERT_TRUE(m_db.Close());
    m_db.Open(m_strDir + "/other.db");
    EXPECT_THROW(m_db.Exec(insert, {"g", 7}), CSQlite3Error);
}

TEST_F(CSQLite3WrapperTest, BorrowedTextsAndManyDistinctTexts)
{
    // A borrowed field is bound up to its zero byte and never past its end.
    char name[8] = "abc";
    char full[4] = {'w', 'x', 'y', 'z'};
    ASSERT_TRUE(m_db.Exec("INSERT INTO T (Name, Stamp) VALUES (?, ?);",
                          {CSQLiteValue::Borrow(name), CSQLiteValue::Borrow(full)}));
    // Borrowed values given to a query are copied: the cursor outlives the call.
    CSQLite3Recordset rs;
    {
        char key[8] = "abc";
        ASSERT_TRUE(m_db.Query("SELECT Stamp FROM T WHERE Name = ?;", {CSQLiteValue::Borrow(key)}, rs));
        std::memset(key, 'q', sizeof(key) - 1);
    }
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetString(0), "wxyz");
    rs.Finalize();

    // More distinct texts than the connection keeps: every one still answers, the first again too.
    for (int i = 0; i < 600; ++i)
    {
        CSQLite3Recordset one;
        ASSERT_TRUE(m_db.Query("SELECT ? + " + std::to_string(i) + ";", {1}, one));
        ASSERT_EQ(one.GetInt(0), i + 1);
    }
    CSQLite3Recordset again;
    ASSERT_TRUE(m_db.Query("SELECT ? + 0;", {5}, again));
    EXPECT_EQ(again.GetInt(0), 5);
}

} // namespace
