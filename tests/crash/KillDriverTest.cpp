// The two halves of scripts/check-kills.sh, run only when it names a program folder in
// VX_KILL_FOLDER: a start followed by a burst of log rows, each reported on the standard output once
// committed (the script kills it at a random moment), and a start that checks what the kill left.
#include "shell_core/ShellCoreTestSupport.h"

#include "DataProcess/CSystemLogDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "ModuleCore/InitModule.h"
#include "Public/CSingleton.h"
#include "Public/ClientConfigList.h"
#include "Startup/CStartupInit.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{

QString KillFolder()
{
    const char* folder = std::getenv("VX_KILL_FOLDER");
    return folder ? QString::fromLocal8Bit(folder) : QString();
}

// The rows of one run are told apart by its number.
int KillRun()
{
    const char* run = std::getenv("VX_KILL_RUN");
    return run ? std::atoi(run) : 0;
}

bool Start(const QString& folder)
{
    Vexmira::CSingleton<ClientConfigList>::GetInstance()->Load(folder + "/Setup.xml");
    CStartupInit init(nullptr, nullptr, folder);
    init.SetMessageSink([](const QString& text) { std::printf("message: %s\n", text.toUtf8().constData()); });
    return init.Init();
}

} // namespace

TEST(KillDriver, StartThenWriteUntilKilled)
{
    const QString folder = KillFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "run by scripts/check-kills.sh";
    ASSERT_TRUE(Start(folder));
    for (int i = 1;; ++i)
    {
        Vexmira::tagSystemLogData row;
        row.HappenTime = std::time(nullptr);
        row.LogType = 1;
        std::snprintf(row.Content, sizeof(row.Content), "burst %d %d", KillRun(), i);
        row.CurrentUserLSH = 1;
        ASSERT_TRUE(Vexmira::CSystemLogDataProcess::Insert(row));
        std::printf("saved %d\n", i);
        std::fflush(stdout);
    }
}

TEST(KillDriver, StartAfterTheKill)
{
    const QString folder = KillFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "run by scripts/check-kills.sh";
    ASSERT_TRUE(Start(folder));
    const std::string db = (folder + "/NetSys.db").toStdString();
    Vexmira::FiniModule();
    Vexmira::ReleaseDatabaseConnections();
    EXPECT_EQ("ok", ShellCoreTest::Sql(db, "PRAGMA integrity_check;"));
    const std::string run = "'burst " + std::to_string(KillRun()) + " %'";
    std::printf(
        "stored %s\n",
        ShellCoreTest::Sql(db, "SELECT COUNT(*) FROM TLog_System WHERE Content LIKE " + run + ";").c_str());
}
