#include "AcceptingErrorHandler.h"
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSQlite3Error.h"
#include "DataProcess/FixedText.h"
#include "GroupTestFixture.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CStowenWrapper.h"
#include "InfoMgr/LocalLogMgr/CLocalLogCmd.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"
#include "Public/FormatDateTime.h"
#include "SignedInTestFixture.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <sqlite3.h>
#include <stowen/Stowen.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// A row the writer cannot write: thrown past every handler, or a failing statement that a handler
// takes (which dooms the running batch).
class CFailingCmd : public CLocalLogCmd
{
public:
    explicit CFailingCmd(bool bThrow) : m_bThrow(bThrow) {}
    void Execute() override
    {
        if (m_bThrow)
            throw CError(CError::SQLiteFailure, "disk I/O error", 10);
        ExecuteSQL("INSERT INTO TLog_NoSuchTable (Content) VALUES (?);", {std::string("lost")});
    }

private:
    bool m_bThrow;
};

// Fresh application folder, TZ pinned, the super user logged in, the parameters loaded and the
// manager's clock injected.
class CLocalLogMgrTest : public CSignedInFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CSignedInFixture::SetUp());
        ASSERT_NE(nullptr, Params().GetSystemParam());
        g_i64Now.store(static_cast<int64_t>(std::time(nullptr)));
        CLocalLogMgr::SetTimeSource(&TestNow);
    }

    void TearDown() override
    {
        Mgr().Release();
        CLocalLogMgr::SetTimeSource(nullptr);
        if (m_pHandler)
            CSingleton<CErrorHandleCenter>::GetInstance()->Unregister(m_pHandler.get());
        CSingleton<CStowenWrapper>::GetInstance()->Release();
        CSignedInFixture::TearDown();
    }

    static CLocalLogMgr& Mgr() { return *CSingleton<CLocalLogMgr>::GetInstance(); }

    static int64_t Count(const char* table)
    {
        return QueryValue(std::string("SELECT COUNT(*) FROM ") + table + ";");
    }

    // One row in each log table at the time, written directly.
    static void SeedRows(int64_t time, const std::string& text)
    {
        ALARM_LOG_DATA alarm;
        alarm.HappenTime = time;
        alarm.LogType = 3;
        CopyFixedText(alarm.Content, text);
        ASSERT_TRUE(CAlarmLogDataProcess::Insert(alarm));
        tagOperationLogData operation;
        operation.HappenTime = time;
        operation.LogType = 200;
        CopyFixedText(operation.Content, text);
        ASSERT_TRUE(COperationLogDataProcess::Insert(operation));
        tagSystemLogData system;
        system.HappenTime = time;
        system.LogType = 0;
        CopyFixedText(system.Content, text);
        ASSERT_TRUE(CSystemLogDataProcess::Insert(system));
    }

    // The contents left in one table, oldest first.
    static std::vector<std::string> Contents(const char* table)
    {
        std::vector<std::string> contents;
        QueryRows(std::string("SELECT Content FROM ") + table + " ORDER BY HappenTime, LSH;", {},
                  [&](const CSQLite3Recordset& rs) { contents.push_back(rs.GetString(0)); });
        return contents;
    }

    std::unique_ptr<CAcceptingHandler> m_pHandler;
};

TEST_F(CLocalLogMgrTest, WriterCommitsRowsOfEveryThreadInTheirOrder)
{
    Mgr().Init();
    constexpr int kThreads = 4;
    constexpr int kRows = 25;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
    {
        writers.emplace_back(
            [t]
            {
                for (int i = 0; i < kRows; ++i)
                {
                    const std::string text = std::to_string(t) + ":" + std::to_string(i);
                    switch (i % 3)
                    {
                    case 0:
                        Mgr().AddAlarmLog(5, 7, -1, -1, g_i64Now.load(), 3, text, "Camera 01", 1, false, -1);
                        break;
                    case 1:
                        Mgr().AddOperationLog(-1, 2, 9, g_i64Now.load(), OPLOG_START_PREVIEW, text, 1, false,
                                              -1, false, -1);
                        break;
                    default:
                        Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGIN, text, 1);
                        break;
                    }
                }
            });
    }
    for (std::thread& writer : writers)
        writer.join();

    // The worker writes the queue on its own, without Release.
    ASSERT_TRUE(PollUntil(
        [] {
            return Count("TLog_Alarm") + Count("TLog_Operation") + Count("TLog_System") == kThreads * kRows;
        }));
    for (const char* table : {"TLog_Alarm", "TLog_Operation", "TLog_System"})
    {
        std::vector<int> lastIndex(kThreads, -1);
        QueryRows(std::string("SELECT Content FROM ") + table + " ORDER BY LSH;", {},
                  [&](const CSQLite3Recordset& rs)
                  {
                      const std::string text = rs.GetString(0);
                      const int t = std::stoi(text.substr(0, text.find(':')));
                      const int i = std::stoi(text.substr(text.find(':') + 1));
                      EXPECT_LT(lastIndex[t], i) << table << " " << text;
                      lastIndex[t] = i;
                  });
    }
    std::vector<ALARM_LOG_DATA> alarms;
    ASSERT_TRUE(CAlarmLogDataProcess::Select(alarms, 3, 1, {5}, {7}, g_i64Now.load(), g_i64Now.load()));
    ASSERT_FALSE(alarms.empty());
    EXPECT_STREQ("Camera 01", alarms[0].Details);
    EXPECT_EQ(-1, alarms[0].NVRLSH);
    EXPECT_EQ(-1, alarms[0].SnapShotFileLSH);
}

// Rows come faster than they can be written: the writer takes the shared connection one short
// transaction at a time and lets a login that waits for it in before the next one, so a login waits for
// one transaction at most, and every row is stored in its thread's order. The wait is told in rows the
// writer stores meanwhile, not in milliseconds, which a busy machine stretches.
TEST_F(CLocalLogMgrTest, AFloodOfRowsLeavesTheConnectionToALoginBetweenShortTransactions)
{
    Mgr().Init();
    constexpr int kThreads = 4;
    constexpr int kRows = 40000;
    std::atomic<int> finished{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
    {
        writers.emplace_back(
            [t, &finished]
            {
                for (int i = 0; i < kRows; ++i)
                    Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGIN,
                                       std::to_string(t) + ":" + std::to_string(i), 1);
                ++finished;
            });
    }
    // Logins while the backlog is written.
    constexpr int kTransactionRows = 2048; // the most rows one of the writer's transactions holds
    sqlite3* pDb = GetNetSysDB()->GetHandle();
    int mostRowsMeanwhile = 0;
    int logins = 0;
    while (logins < 5 || Count("TLog_System") < kThreads * kRows / 2)
    {
        // The writer moves on between two logins.
        const int iSeen = Count("TLog_System");
        PollUntil([&] { return Count("TLog_System") != iSeen || iSeen >= kThreads * kRows; },
                  std::chrono::seconds(2), std::chrono::milliseconds(20));
        const int before = sqlite3_total_changes(pDb);
        EXPECT_TRUE(Users().Login("root", "pw"));
        // Less the login's own row.
        mostRowsMeanwhile = std::max(mostRowsMeanwhile, sqlite3_total_changes(pDb) - before - 1);
        ++logins;
        if (logins > 500)
            break;
    }
    for (std::thread& writer : writers)
        writer.join();
    // The transaction running when the login asked, and the few begun while a busy machine kept the
    // login's thread from running at all; the whole backlog in one would be many times more.
    std::printf("most rows stored during one of %d logins: %d\n", logins, mostRowsMeanwhile);
    EXPECT_LE(mostRowsMeanwhile, 3 * kTransactionRows);
    // However long a busy machine takes for the rest, the writer goes on storing rows.
    for (int64_t rows = 0; (rows = Count("TLog_System")) < kThreads * kRows;)
        ASSERT_TRUE(PollUntil([rows] { return Count("TLog_System") > rows; })) << rows << " rows stored";
    std::vector<int> lastIndex(kThreads, -1);
    int disordered = 0;
    QueryRows("SELECT Content FROM TLog_System ORDER BY LSH;", {},
              [&](const CSQLite3Recordset& rs)
              {
                  const std::string text = rs.GetString(0);
                  const int t = std::stoi(text.substr(0, text.find(':')));
                  const int i = std::stoi(text.substr(text.find(':') + 1));
                  disordered += lastIndex[t] + 1 == i ? 0 : 1;
                  lastIndex[t] = i;
              });
    EXPECT_EQ(0, disordered);
}

// Each thread queues into a queue of its own; a row queued after another thread's row was queued is
// still stored after it, also when the writer takes the queues while the threads go on.
TEST_F(CLocalLogMgrTest, RowsOfThreadsTakingTurnsAreStoredInTheOrderOfTheTurns)
{
    Mgr().Init();
    constexpr int kThreads = 4;
    constexpr int kRowsPerTurn = 8;
    constexpr int kTurns = 512; // more rows than the backlog that wakes the writer mid-way
    std::mutex mtx;
    std::condition_variable cv;
    int turn = 0;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
    {
        writers.emplace_back(
            [&, t]
            {
                for (;;)
                {
                    std::unique_lock<std::mutex> lock(mtx);
                    cv.wait(lock, [&] { return turn >= kTurns || turn % kThreads == t; });
                    if (turn >= kTurns)
                        return;
                    const int first = turn * kRowsPerTurn;
                    lock.unlock();
                    for (int i = first; i < first + kRowsPerTurn; ++i)
                        Mgr().AddAlarmLog(5, 7, -1, -1, g_i64Now.load(), 3, std::to_string(i), "", 1, false,
                                          -1);
                    lock.lock();
                    ++turn;
                    cv.notify_all();
                }
            });
    }
    for (std::thread& writer : writers)
        writer.join();

    constexpr int kRows = kTurns * kRowsPerTurn;
    ASSERT_TRUE(PollUntil([] { return Count("TLog_Alarm") == kRows; }));
    int expected = 0;
    QueryRows("SELECT Content FROM TLog_Alarm ORDER BY LSH;", {},
              [&](const CSQLite3Recordset& rs)
              {
                  if (rs.GetString(0) == std::to_string(expected))
                      ++expected;
                  else
                      ADD_FAILURE() << "row " << expected << " is " << rs.GetString(0);
              });
    EXPECT_EQ(kRows, expected);
}

TEST_F(CLocalLogMgrTest, ReleaseWritesWhatIsStillQueuedAndTextsAreCut)
{
    const std::string longContent(300, 'c');
    const std::string longComment = std::string(300, 'x') + "'s note";
    Mgr().AddAlarmLog(5, -1, -1, -1, g_i64Now.load(), 3, longContent, "d'tail", 1, true, 17);
    Mgr().Release();
    ASSERT_EQ(1, Count("TLog_Alarm"));
    const int64_t lsh = QueryValue("SELECT LSH FROM TLog_Alarm;");
    EXPECT_EQ(256, QueryValue("SELECT LENGTH(Content) FROM TLog_Alarm;"));
    EXPECT_EQ(17, QueryValue("SELECT SnapShotFileLSH FROM TLog_Alarm WHERE IsSnapshot = 1;"));

    // The comment goes to the row with that key and is stored whole.
    Mgr().UpdateAlarmLogComment(longComment, static_cast<int32_t>(lsh));
    Mgr().UpdateAlarmLogComment("other", static_cast<int32_t>(lsh + 100));
    Mgr().Release();
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TLog_Alarm WHERE Comment = ? AND Details = ?;",
                            {longComment, std::string("d'tail")}));
}

// The shut-down waits for a database another connection holds, on the file's own lock: what was
// queued is written as soon as the other connection lets go.
TEST_F(CLocalLogMgrTest, ReleaseWaitsForADatabaseAnotherConnectionHolds)
{
    m_pHandler = std::make_unique<CAcceptingHandler>();
    CSingleton<CErrorHandleCenter>::GetInstance()->Register(m_pHandler.get());
    sqlite3* pOther = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(GetNetSysDB()->GetPath().c_str(), &pOther));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(pOther, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGIN, "held", 1);
    std::thread releasing([] { Mgr().Release(); });
    // The first batch was refused once the connection's own busy wait ran out.
    EXPECT_TRUE(PollUntil([this] { return m_pHandler->m_iCount.load() > 0; },
                          TimeLimit(std::chrono::milliseconds(10000))));
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(pOther, "ROLLBACK;", nullptr, nullptr, nullptr));
    sqlite3_close(pOther);
    releasing.join();
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TLog_System WHERE Content = ?;", {std::string("held")}));
}

// Two alarms alike in one second: each row is named by the key its alarm was handed, a row queued
// without a key takes the next one and never one an alarm holds, and no key the table held comes back.
TEST_F(CLocalLogMgrTest, AlarmRowsTakeTheKeysHandedOutAheadAndACommentFindsOnlyItsRow)
{
    SeedRows(g_i64Now.load(), "before");
    const int64_t i64Held = QueryValue("SELECT MAX(LSH) FROM TLog_Alarm;");
    ExecuteSQL("DELETE FROM TLog_Alarm;");
    EXPECT_EQ(-1, CAlarmLogDataProcess::ReserveKey());
    Mgr().Init();
    const int32_t iFirst = CAlarmLogDataProcess::ReserveKey();
    const int32_t iSecond = CAlarmLogDataProcess::ReserveKey();
    EXPECT_EQ(i64Held + 1, iFirst);
    EXPECT_EQ(iFirst + 1, iSecond);

    const int64_t i64Second = g_i64Now.load();
    Mgr().AddAlarmLog(5, 7, -1, -1, i64Second, 903, "Loitering", "DVR C2", 1, false, -1);
    Mgr().AddAlarmLog(5, 7, -1, -1, i64Second, 903, "Loitering", "DVR C2", 1, false, -1, iSecond);
    Mgr().AddAlarmLog(5, 7, -1, -1, i64Second, 903, "Loitering", "DVR C2", 1, false, -1, iFirst);
    Mgr().UpdateAlarmLogComment("first's note", iFirst);
    Mgr().UpdateAlarmLogComment("second's note", iSecond);
    Mgr().Release();

    ASSERT_EQ(3, Count("TLog_Alarm"));
    const auto comment = [](int64_t i64LSH)
    {
        std::string strComment = "(none)";
        QueryRows("SELECT IFNULL(Comment, '') FROM TLog_Alarm WHERE LSH = ?;", {i64LSH},
                  [&strComment](const CSQLite3Recordset& rs) { strComment = rs.GetString(0); });
        return strComment;
    };
    EXPECT_EQ("first's note", comment(iFirst));
    EXPECT_EQ("second's note", comment(iSecond));
    EXPECT_EQ("", comment(iSecond + 1));
    // Released: no more keys; a row then takes the table's own, after every key it held.
    EXPECT_EQ(-1, CAlarmLogDataProcess::ReserveKey());
    Mgr().AddAlarmLog(5, 7, -1, -1, i64Second, 903, "Loitering", "DVR C2", 1, false, -1);
    Mgr().Release();
    EXPECT_EQ(iSecond + 2, QueryValue("SELECT MAX(LSH) FROM TLog_Alarm;"));
}

TEST_F(CLocalLogMgrTest, QueuedRowsKeepEveryFieldAndTheirTextsAsTheTablesCutThem)
{
    // Texts as the table's 257-byte fields keep them: cut at 256 bytes on a character boundary,
    // up to a zero byte.
    const std::string twoByte = "\xC3\xA9"; // one character of two bytes
    const struct
    {
        std::string given;
        std::string kept;
    } texts[] = {
        {std::string(300, 'c'), std::string(256, 'c')},
        {std::string(255, 'a') + twoByte, std::string(255, 'a')},
        {std::string(254, 'a') + twoByte + "z", std::string(254, 'a') + twoByte},
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
    };
    const int64_t firstLSH =
        QueryValue("SELECT COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'TLog_Alarm'), 0) + 1;");
    // Enough rows for many of the queue's blocks, a comment command among them.
    constexpr int kRounds = 400;
    for (int round = 0; round < kRounds; ++round)
        for (const auto& text : texts)
        {
            Mgr().AddAlarmLog(5, 7, 8, 9, g_i64Now.load() + round, 3, text.given, text.given + "d", 11, true,
                              round);
            Mgr().AddOperationLog(4, 2, 6, g_i64Now.load(), static_cast<OperationLogCode>(200 + round),
                                  text.given, 12, true, 13, true, 14);
            Mgr().AddSystemLog(g_i64Now.load(), static_cast<SystemLogType>(round), text.given, 15);
        }
    Mgr().UpdateAlarmLogComment("seen", static_cast<int32_t>(firstLSH)); // after its row, in one batch
    Mgr().Release();

    const int kRows = kRounds * static_cast<int>(std::size(texts));
    ASSERT_EQ(kRows, Count("TLog_Alarm"));
    ASSERT_EQ(kRows, Count("TLog_Operation"));
    ASSERT_EQ(kRows, Count("TLog_System"));
    int row = 0;
    QueryRows("SELECT Content, Details, SnapShotFileLSH, Comment FROM TLog_Alarm ORDER BY LSH;", {},
              [&](const CSQLite3Recordset& rs)
              {
                  const auto& text = texts[row % std::size(texts)];
                  EXPECT_EQ(text.kept, rs.GetString(0)) << row;
                  EXPECT_EQ(KeptText<257>(text.given + "d"), rs.GetString(1)) << row;
                  EXPECT_EQ(row / static_cast<int>(std::size(texts)), rs.GetInt(2));
                  EXPECT_EQ(row == 0 ? "seen" : "", rs.GetString(3));
                  ++row;
              });
    row = 0;
    QueryRows("SELECT Content, LogType FROM TLog_Operation ORDER BY LSH;", {},
              [&](const CSQLite3Recordset& rs)
              {
                  EXPECT_EQ(texts[row % std::size(texts)].kept, rs.GetString(0)) << row;
                  EXPECT_EQ(200 + row / static_cast<int>(std::size(texts)), rs.GetInt(1));
                  ++row;
              });
    row = 0;
    QueryRows("SELECT Content FROM TLog_System ORDER BY LSH;", {},
              [&](const CSQLite3Recordset& rs)
              {
                  EXPECT_EQ(texts[row % std::size(texts)].kept, rs.GetString(0)) << row;
                  ++row;
              });
    EXPECT_EQ(1, QueryValue("SELECT COUNT(*) FROM TLog_Alarm WHERE DeviceLSH = 5 AND ChannelLSH = 7 AND "
                            "NVRLSH = 8 AND DecoderLSH = 9 AND LogType = 3 AND CurrentUserLSH = 11 AND "
                            "IsSnapshot = 1 AND SnapShotFileLSH = 0 AND Content = ?;",
                            {std::string(256, 'c')}));
    EXPECT_EQ(kRows,
              QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE DeviceLSH = 4 AND GroupLSH = 2 AND "
                         "StreamLSH = 6 AND CurrentUserLSH = 12 AND IsSnapshot = 1 AND "
                         "SnapShotFileLSH = 13 AND IsClip = 1 AND ClipFileLSH = 14;"));
    EXPECT_EQ(kRows, QueryValue("SELECT COUNT(*) FROM TLog_System WHERE CurrentUserLSH = 15;"));
}

TEST_F(CLocalLogMgrTest, PurgeAfterLocalMidnightDeletesExactlyTheRowsBeforeTheCutOff)
{
    ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture"));
    Params().GetSystemParam()->SetLogRetentionTime(2);
    CSingleton<CStowenWrapper>::GetInstance()->Init(&CAlarmFactoryV30::StorageCallback);

    SeedRows(LocalTime(2024, 3, 7, 23, 59, 59), "old");
    SeedRows(LocalTime(2024, 3, 8, 0, 0, 0), "day-8");
    SeedRows(LocalTime(2024, 3, 8, 23, 59, 59), "day-8-late");
    SeedRows(LocalTime(2024, 3, 9, 0, 0, 0), "day-9");

    // Start-up on 10 March keeps that day and the two before it.
    g_i64Now.store(LocalTime(2024, 3, 10, 10, 0, 0));
    Mgr().Init();
    Mgr().Release();
    for (const char* table : {"TLog_Alarm", "TLog_Operation", "TLog_System"})
        EXPECT_EQ((std::vector<std::string>{"day-8", "day-8-late", "day-9"}), Contents(table)) << table;

    // A stored alarm picture stays one day longer than the rows.
    char path[STOWEN_STORED_PATH_SIZE] = {};
    ASSERT_TRUE(CSingleton<CStowenWrapper>::GetInstance()->Store("192.0.2.1_8000_1", "JPEG", 4, path));
    utimbuf times;
    times.actime = times.modtime = static_cast<time_t>(LocalTime(2024, 3, 7, 23, 0, 0));
    ASSERT_EQ(0, ::utime(path, &times));

    // Rows written before midnight run no purge.
    g_i64Now.store(LocalTime(2024, 3, 10, 23, 59, 59));
    Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGIN, "late", 1);
    Mgr().Release();
    EXPECT_EQ((std::vector<std::string>{"day-8", "day-8-late", "day-9"}), Contents("TLog_Alarm"));
    EXPECT_TRUE(std::filesystem::exists(path));

    // The first batch after midnight moves the cut-off to 9 March.
    g_i64Now.store(LocalTime(2024, 3, 11, 0, 0, 1));
    Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGOUT, "after", 1);
    Mgr().Release();
    EXPECT_EQ((std::vector<std::string>{"day-9"}), Contents("TLog_Alarm"));
    EXPECT_EQ((std::vector<std::string>{"day-9"}), Contents("TLog_Operation"));
    EXPECT_EQ((std::vector<std::string>{"day-9", "late", "after"}), Contents("TLog_System"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CLocalLogMgrTest, EveryDayPurgesOnceAlsoWhenDaylightSavingChanges)
{
    // Central Europe: the last Sunday of March lasts 23 hours, the last Sunday of October 25.
    CTimeZonePin zone;
    zone.Pin("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Day
    {
        const char* label;
        int month;
        int day;
        int hours;
    };
    const std::vector<Day> days = {
        {"ordinary", 6, 10, 24}, {"23 hours", 3, 29, 23}, {"25 hours", 10, 25, 25}};
    Params().GetSystemParam()->SetLogRetentionTime(1);
    for (const Day& d : days)
    {
        SCOPED_TRACE(d.label);
        const int64_t i64Start = LocalTime(2026, d.month, d.day, 0, 0, 0);
        const int64_t i64Next = LocalTime(2026, d.month, d.day + 1, 0, 0, 0);
        ASSERT_EQ(d.hours * 3600, i64Next - i64Start);

        // Rows a second either side of a cut-off; after a batch, whether the purge ran (and cut there).
        const auto seed = [](int64_t i64Cutoff)
        {
            CNetSysTransaction transaction;
            for (const char* table : {"TLog_Alarm", "TLog_Operation", "TLog_System"})
                ExecuteSQL(std::string("DELETE FROM ") + table + ";");
            SeedRows(i64Cutoff - 1, "before");
            SeedRows(i64Cutoff, "kept");
            EXPECT_TRUE(transaction.Commit());
        };
        const auto purged = []
        {
            const std::vector<std::string> left = Contents("TLog_Alarm");
            EXPECT_TRUE(left == std::vector<std::string>{"kept"} ||
                        left == (std::vector<std::string>{"before", "kept"}));
            return left.size() == 1;
        };
        const auto batch = [&](int64_t i64Now, int64_t i64Cutoff)
        {
            seed(i64Cutoff);
            g_i64Now.store(i64Now);
            Mgr().AddSystemLog(i64Now, SYSLOG_USER_LOGIN, "tick", 1);
            Mgr().Release();
            return purged();
        };

        // Start-up at half past midnight purges, cutting at yesterday's midnight.
        const int64_t i64Yesterday = LocalTime(2026, d.month, d.day - 1, 0, 0, 0);
        seed(i64Yesterday);
        g_i64Now.store(i64Start + 1800);
        Mgr().Init();
        Mgr().Release();
        EXPECT_TRUE(purged());

        // Batches through the rest of the day, up to its last second, purge nothing.
        int iPurges = 0;
        for (int64_t t = i64Start + 3600; t < i64Next; t += 6 * 3600)
            iPurges += batch(t, i64Yesterday) ? 1 : 0;
        iPurges += batch(i64Next - 1, i64Yesterday) ? 1 : 0;
        EXPECT_EQ(0, iPurges);

        // The first batch after the coming midnight purges once, cutting at this day's midnight.
        EXPECT_TRUE(batch(i64Next + 1, i64Start));
        EXPECT_FALSE(batch(i64Next + 3600, i64Start));
    }
    zone.Restore();
}

TEST_F(CLocalLogMgrTest, InvalidRetentionSkipsThePurge)
{
    for (int retention : {0, -1})
    {
        SCOPED_TRACE(retention);
        Params().GetSystemParam()->SetLogRetentionTime(retention);
        SeedRows(LocalTime(2020, 1, 1, 0, 0, 0), "old");
        SeedRows(g_i64Now.load(), "today");
        Mgr().Init();
        Mgr().Release();
        EXPECT_EQ(2, Count("TLog_Alarm"));
        EXPECT_EQ(2, Count("TLog_Operation"));
        EXPECT_EQ(2, Count("TLog_System"));
        ExecuteSQL("DELETE FROM TLog_Alarm;");
        ExecuteSQL("DELETE FROM TLog_Operation;");
        ExecuteSQL("DELETE FROM TLog_System;");
    }
}

TEST_F(CLocalLogMgrTest, FailedRowCostsOnlyItselfAndLeavesNoTransactionOpen)
{
    m_pHandler = std::make_unique<CAcceptingHandler>();
    for (bool bThrow : {true, false})
    {
        SCOPED_TRACE(bThrow ? "thrown" : "handled");
        if (!bThrow)
            CSingleton<CErrorHandleCenter>::GetInstance()->Register(m_pHandler.get());
        ExecuteSQL("DELETE FROM TLog_System;");
        Mgr().Init();
        Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGIN, "before", 1);
        Mgr().AddLocalLogCmd(new CFailingCmd(bThrow));
        Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOGOUT, "after", 1);
        ASSERT_TRUE(PollUntil([] { return Count("TLog_System") == 2; }));
        EXPECT_NE(0, sqlite3_get_autocommit(GetNetSysDB()->GetHandle()));

        // The worker keeps writing.
        Mgr().AddSystemLog(g_i64Now.load(), SYSLOG_USER_LOCK, "later", 1);
        ASSERT_TRUE(PollUntil([] { return Count("TLog_System") == 3; }));
        EXPECT_EQ((std::vector<std::string>{"before", "after", "later"}), Contents("TLog_System"));
        Mgr().Release();
    }
    EXPECT_GT(m_pHandler->m_iCount.load(), 0);
}

// A writer killed outright loses at most the rows not yet committed: every row committed before the
// kill is in the file, in order, and the file is sound. The child process appends rows, waits until
// they are committed, then keeps appending while batches are written and dies by SIGKILL.
constexpr const char* kKillFolderVariable = "VX_LOGWRITER_KILL_FOLDER";
constexpr int kSettledRows = 300;

// -1 while the writer holds the file.
int64_t CountSystemRows(CSQLite3Database& db)
{
    try
    {
        CSQLite3Recordset rs;
        db.Query("SELECT COUNT(*) FROM TLog_System;", rs);
        return rs.IsEOF() ? -1 : rs.GetInt64(0);
    }
    catch (const CSQlite3Error&)
    {
        return -1;
    }
}

[[noreturn]] void AppendThenDie(const std::string& strFolder)
{
    ReleaseDatabaseConnections();
    ApplicationDirectory = strFolder + "/";
    CLocalLogMgr& writer = *CSingleton<CLocalLogMgr>::GetInstance();
    writer.Init();
    const int64_t i64Now = static_cast<int64_t>(std::time(nullptr));
    int iNext = 0;
    for (; iNext < kSettledRows; ++iNext)
        writer.AddSystemLog(i64Now, SYSLOG_USER_LOGIN, std::to_string(iNext), 1);
    CSQLite3Database reader;
    reader.OpenReadOnly(strFolder + "/NetSys.db");
    // Polled slowly: each look takes a read lock, and a busy machine must not starve the writer's commits.
    if (!PollUntil([&reader] { return CountSystemRows(reader) >= kSettledRows; }, std::chrono::seconds(60),
                   std::chrono::milliseconds(50)))
        std::_Exit(3);
    reader.Close();
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(350);
    while (std::chrono::steady_clock::now() < killAt)
        writer.AddSystemLog(i64Now, SYSLOG_USER_LOGIN, std::to_string(iNext++), 1);
    std::raise(SIGKILL);
    std::_Exit(4);
}

TEST(CLocalLogWriterKillTest, RowsCommittedBeforeAKillStayInOrder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test again from the start and finds the folder in its environment.
    std::string strFolder;
    if (const char* pszFolder = std::getenv(kKillFolderVariable))
    {
        strFolder = pszFolder;
    }
    else
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vx-logkill-XXXXXX").string();
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        strFolder = pattern;
        std::filesystem::copy_file(FactoryDatabase("NetSys.db"),
                                   std::filesystem::path(strFolder) / "NetSys.db");
        ::setenv(kKillFolderVariable, strFolder.c_str(), 1);
    }
    EXPECT_EXIT(AppendThenDie(strFolder), ::testing::KilledBySignal(SIGKILL), "");
    ::unsetenv(kKillFolderVariable);

    std::vector<std::string> vecContents;
    std::string strIntegrity;
    {
        // Opened for writing, as the next start would: a kill inside a batch leaves a journal to roll back.
        CSQLite3Database db;
        db.Open(strFolder + "/NetSys.db");
        {
            CSQLite3Recordset rs;
            db.Query("PRAGMA integrity_check;", rs);
            strIntegrity = rs.IsEOF() ? std::string() : rs.GetString(0);
        }
        CSQLite3Recordset rs;
        db.Query("SELECT Content FROM TLog_System ORDER BY LSH;", rs);
        for (; !rs.IsEOF(); rs.MoveNext())
            vecContents.push_back(rs.GetString(0));
    }
    std::error_code ignored;
    std::filesystem::remove_all(strFolder, ignored);

    EXPECT_EQ("ok", strIntegrity);
    ASSERT_GE(vecContents.size(), static_cast<size_t>(kSettledRows));
    // No gap: what reached the file is the rows in the order they were queued, up to some row.
    for (size_t i = 0; i < vecContents.size(); ++i)
        ASSERT_EQ(std::to_string(i), vecContents[i]) << "row " << i << " of " << vecContents.size();
}

// Groups of cameras over devices added by hand, and alarm rows of their channels written directly.
class CLocalLogSearchTest : public CRootGroupFixture
{
protected:
    static int32_t DeviceKey(const CHandle<CDevice>& hDevice) { return hDevice->GetInfo()->LSH; }
    static int32_t ChannelKey(const CHandle<CChannel>& hChannel) { return hChannel->GetInfo()->LSH; }

    static void AddAlarm(int32_t iDevice, int32_t iChannel, int32_t iDecoder = -1, int32_t iType = 3)
    {
        ALARM_LOG_DATA row;
        row.DeviceLSH = iDevice;
        row.ChannelLSH = iChannel;
        row.DecoderLSH = iDecoder;
        row.HappenTime = 5000;
        row.LogType = iType;
        row.CurrentUserLSH = 1;
        ASSERT_TRUE(CAlarmLogDataProcess::Insert(row));
    }

    // "device/channel" of every row found, sorted.
    static std::vector<std::string> Found(const std::vector<ALARM_LOG_DATA>& rows)
    {
        std::vector<std::string> found;
        for (const ALARM_LOG_DATA& row : rows)
            found.push_back(std::to_string(row.DeviceLSH) + "/" + std::to_string(row.ChannelLSH));
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(CLocalLogSearchTest, AlarmSearchFollowsTheGroupsAndTheirCameras)
{
    const CHandle<CDevice> hFirst =
        Manager()->AddCompanyDevice("first", "192.0.2.1", PORT, "admin", "pw", 3, 3);
    const CHandle<CDevice> hSecond =
        Manager()->AddCompanyDevice("second", "192.0.2.2", PORT, "admin", "pw", 3, 1);
    const CHandle<CDevice> hLoose =
        Manager()->AddCompanyDevice("loose", "192.0.2.3", PORT, "admin", "pw", 3, 1);
    const auto vecFirst = ChannelsOf(hFirst);
    const auto vecSecond = ChannelsOf(hSecond);
    const CHandle<CGroup> hLobby = Groups()->AddGroup("lobby");
    const CHandle<CGroup> hYard = Groups()->AddGroup("yard");
    hLobby->AddStream(vecFirst[0], -1);
    const int32_t iCamera = Info(hLobby->AddStream(vecFirst[1], -1)).LSH;
    const int32_t iYardCamera = Info(hYard->AddStream(vecSecond[0], -1)).LSH;

    const int32_t a = DeviceKey(hFirst);
    const int32_t b = DeviceKey(hSecond);
    const std::string a0 = std::to_string(a) + "/" + std::to_string(ChannelKey(vecFirst[0]));
    const std::string a1 = std::to_string(a) + "/" + std::to_string(ChannelKey(vecFirst[1]));
    const std::string aWhole = std::to_string(a) + "/-1";
    const std::string b0 = std::to_string(b) + "/" + std::to_string(ChannelKey(vecSecond[0]));
    const std::string bWhole = std::to_string(b) + "/-1";
    AddAlarm(a, ChannelKey(vecFirst[0]));
    AddAlarm(a, ChannelKey(vecFirst[1]));
    AddAlarm(a, -1);
    AddAlarm(a, ChannelKey(vecFirst[2]));
    AddAlarm(b, ChannelKey(vecSecond[0]));
    AddAlarm(b, -1);
    AddAlarm(DeviceKey(hLoose), -1);
    AddAlarm(-1, -1, 4, 5);

    CLocalLogMgr& mgr = *CSingleton<CLocalLogMgr>::GetInstance();
    std::vector<ALARM_LOG_DATA> rows(1);
    const int32_t iLobby = hLobby->GetInfo()->LSH;
    struct Case
    {
        int32_t group, stream;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {-1, -1, {a0, a1, aWhole, b0, bWhole}},
        {iLobby, -1, {a0, a1, aWhole}},
        {iLobby, iCamera, {a1, aWhole}},
        {iLobby, iYardCamera, {}},
        {iLobby + 1000, -1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.stream));
        mgr.SearchAlarmLog(rows, -1, -1, c.group, c.stream, 0, 10000);
        std::vector<std::string> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, Found(rows));
    }

    // The decoder rows are appended by their own search, for any type or type 8 only.
    mgr.SearchAlarmLog(rows, 3, 1, iLobby, iCamera, 0, 10000);
    mgr.SearchDecoderAlarmLog(rows, 3, 1, 0, 10000);
    EXPECT_EQ(2u, rows.size());
    mgr.SearchDecoderAlarmLog(rows, -1, 1, 0, 10000);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(4, rows[2].DecoderLSH);
}

TEST_F(CLocalLogSearchTest, OperationSearchOfAGroupAddsTheEntriesWithoutAGroup)
{
    for (int32_t iGroup : {7, 8, -1})
    {
        tagOperationLogData row;
        row.GroupLSH = iGroup;
        row.HappenTime = 5000;
        row.LogType = 200;
        row.CurrentUserLSH = 1;
        CopyFixedText(row.Content, std::to_string(iGroup));
        ASSERT_TRUE(COperationLogDataProcess::Insert(row));
    }
    CLocalLogMgr& mgr = *CSingleton<CLocalLogMgr>::GetInstance();
    std::vector<tagOperationLogData> rows;
    mgr.SearchOperationLog(rows, -1, 1, 7, -1, 0, 10000);
    ASSERT_EQ(2u, rows.size());
    EXPECT_STREQ("7", rows[0].Content);
    EXPECT_STREQ("-1", rows[1].Content);
    mgr.SearchOperationLog(rows, -1, 1, -1, -1, 0, 10000);
    EXPECT_EQ(3u, rows.size());
}

} // namespace
