// The program database after another process died or held it: a write killed half-way leaves a hot
// journal that the next start rolls back, and a lock held during the shut-down neither aborts it nor
// loses the log rows queued at its end.
#include "CrashTestSupport.h"
#include "shell_core/AppFolderFixture.h"

#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Startup/CStartupInit.h"

#include <ctime>
#include <future>

using namespace ShellCoreTest;

namespace
{

class DatabaseCrashTest : public CAppFolderFixture
{
protected:
    void TearDown() override
    {
        Vexmira::FiniModule();
        CAppFolderFixture::TearDown();
    }

    bool Start()
    {
        m_messages.clear();
        Vexmira::ResetModule();
        QuadrelSim::ResetWorld();
        Vexmira::ReleaseDatabaseConnections();
        CStartupInit init(nullptr, nullptr, Q(m_dir.Path().string()));
        init.SetMessageSink([this](const QString& text) { m_messages.push_back(text.toStdString()); });
        return init.Init();
    }

    std::vector<std::string> m_messages;
};

TEST_F(DatabaseCrashTest, AWriteKilledHalfWayIsRolledBackAtTheNextStart)
{
    ASSERT_EQ("", Sql(Db("NetSys.db"), "CREATE TABLE KillProbe (n INTEGER, pad BLOB);"
                                       "INSERT INTO KillProbe VALUES (1, x'00'), (2, x'00');"));
    {
        CrashTest::CSqliteShell writer(Db("NetSys.db"));
        ASSERT_TRUE(writer.Started());
        // A cache of a few pages spills the uncommitted rows into the file itself: the journal is hot.
        ASSERT_TRUE(
            writer.RunAndWait("PRAGMA cache_size = 2; BEGIN;"
                              "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
                              " INSERT INTO KillProbe SELECT i, randomblob(4000) FROM n;",
                              m_dir.Path() / "written"));
        writer.Kill();
    }
    ASSERT_TRUE(Exists("NetSys.db-journal"));
    EXPECT_TRUE(Start());
    EXPECT_EQ(std::vector<std::string>{}, m_messages);
    EXPECT_EQ("2", Sql(Db("NetSys.db"), "SELECT COUNT(*) FROM KillProbe;"));
    EXPECT_EQ("ok", Sql(Db("NetSys.db"), "PRAGMA integrity_check;"));
}

TEST_F(DatabaseCrashTest, ALockHeldDuringTheShutDownLosesNoLogRow)
{
    ASSERT_TRUE(Start());
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddSystemLog(
        std::time(nullptr), Vexmira::SYSLOG_USER_LOGOUT, "User Logout", 1);
    CrashTest::CSqliteShell holder(Db("NetSys.db"));
    ASSERT_TRUE(holder.Started());
    ASSERT_TRUE(holder.RunAndWait("BEGIN EXCLUSIVE;", m_dir.Path() / "locked"));
    // The other process lets go while the shut-down is under way.
    std::future<bool> release = std::async(std::launch::async,
                                           [&holder]
                                           {
                                               std::this_thread::sleep_for(std::chrono::milliseconds(400));
                                               return holder.Send("COMMIT;\n");
                                           });
    EXPECT_NO_THROW(Vexmira::FiniModule());
    EXPECT_TRUE(release.get());
    // The run state could not be saved under the lock: the shut-down says it was not clean.
    EXPECT_FALSE(Vexmira::WasStopClean());
    EXPECT_EQ("1", Sql(Db("NetSys.db"), "SELECT COUNT(*) FROM TLog_System WHERE Content = 'User Logout';"));
}

} // namespace
