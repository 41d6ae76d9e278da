// The program database after another process died or held it: a write killed half-way leaves a hot
// journal that the next start rolls back, and a lock held during the shut-down neither aborts it nor
// loses the log rows queued at its end.
#include "CrashTestSupport.h"
#include "shell_core/AppFolderFixture.h"

#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Log/LogService.h"
#include "Startup/CStartupInit.h"
#include "support/TimeLimitTestSupport.h"

#include <ctime>
#include <fstream>
#include <future>
#include <iterator>

using namespace ShellCoreTest;

namespace
{

// Whether a file of the folder holds the text.
bool FolderHas(const std::filesystem::path& folder, const std::string& text)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        if (!it->is_regular_file(ec))
            continue;
        std::ifstream in(it->path());
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(text) != std::string::npos)
            return true;
    }
    return false;
}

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
    // The shut-down's own log says when it has met the lock.
    const std::filesystem::path logDir = m_dir.Path() / "shut-down log";
    std::filesystem::create_directories(logDir);
    EnableLogTarget(LOG_TARGET_FILE, (logDir.string() + "/").c_str(), 0, 0);
    CrashTest::CSqliteShell holder(Db("NetSys.db"));
    ASSERT_TRUE(holder.Started());
    ASSERT_TRUE(holder.RunAndWait("BEGIN EXCLUSIVE;", m_dir.Path() / "locked"));
    // Queued under the lock: only the shut-down can store it, once the other process lets go.
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddSystemLog(
        std::time(nullptr), Vexmira::SYSLOG_USER_LOGOUT, "User Logout", 1);
    // The other process lets go while the shut-down is under way: after the run state has failed to be
    // saved, while the log rows wait.
    std::future<bool> release =
        std::async(std::launch::async,
                   [&]
                   {
                       return PollUntil([&] { return FolderHas(logDir, "Stopping the run state failed"); },
                                        TimeLimit(std::chrono::milliseconds(30000))) &&
                              holder.RunAndWait("COMMIT;", m_dir.Path() / "released");
                   });
    EXPECT_NO_THROW(Vexmira::FiniModule());
    EXPECT_TRUE(release.get());
    DisableLogTarget(LOG_TARGET_FILE);
    // The run state could not be saved under the lock: the shut-down says it was not clean.
    EXPECT_FALSE(Vexmira::WasStopClean());
    EXPECT_EQ("1", Sql(Db("NetSys.db"), "SELECT COUNT(*) FROM TLog_System WHERE Content = 'User Logout';"));
}

} // namespace
