// The module start-up and shut-down around the device SDK: what it starts in which order (what the login
// window needs first), the SDK's connect time-out from the system option, and a start-up that fails
// stopping everything it started, its threads included.

#include "AppFolderFixture.h"

#include "ExceptionMgr/CExceptionMgr.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CError.h"

#include <ostrum/Ostrum.h>
#include <quadrel/Quadrel.h>

#include <stdexcept>

using namespace ShellCoreTest;
using namespace Vexmira;

namespace
{

// Threads of this process now.
int ThreadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

std::vector<std::string> CallsOf(const std::vector<std::string>& functions)
{
    std::vector<std::string> calls;
    for (const auto& entry : QuadrelSim::Journal())
        if (std::find(functions.begin(), functions.end(), entry.function) != functions.end())
            calls.push_back(entry.function);
    return calls;
}

class ModuleStartTest : public CAppFolderFixture
{
protected:
    void TearDown() override
    {
        FiniModule();
        CAppFolderFixture::TearDown();
    }
};

} // namespace

// The SDK, the stream-media client and the SDK log come first, the SDK log below the program folder
// at the level given; a second start-up does nothing; the shut-down finishes the client and then the
// SDK, whose result it returns.
TEST_F(ModuleStartTest, StartsTheSdkFirstAndFinishesItLast)
{
    ASSERT_NO_THROW(InitModule(3));
    EXPECT_EQ(1, QuadrelSim::InitCount());
    const QuadrelSim::SdkLogSetting log = QuadrelSim::SdkLog();
    EXPECT_EQ(3u, log.level);
    EXPECT_EQ(m_dir / "log/quadrel/", log.folder);
    EXPECT_TRUE(log.autoDelete);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "log/quadrel"));
    EXPECT_TRUE(CSingleton<CExceptionMgr>::GetInstance()->IsRunning());
    EXPECT_EQ(
        (std::vector<std::string>{"QDR_Init", "InitStreamClientLib", "QDR_SetLogToFile",
                                  "QDR_SetExceptionCallBack_V30"}),
        CallsOf({"QDR_Init", "InitStreamClientLib", "QDR_SetLogToFile", "QDR_SetExceptionCallBack_V30"}));

    ASSERT_NO_THROW(InitModule(3));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Init"));

    QuadrelSim::ClearJournal();
    EXPECT_EQ(1, FiniModule());
    EXPECT_FALSE(CSingleton<CExceptionMgr>::GetInstance()->IsRunning());
    EXPECT_FALSE(CSingleton<CLocalLogMgr>::GetInstance()->IsRunning());
    EXPECT_EQ(0, QuadrelSim::InitCount());
    EXPECT_EQ(
        (std::vector<std::string>{"QDR_SetExceptionCallBack_V30", "FiniStreamClientLib", "QDR_Cleanup"}),
        CallsOf({"QDR_SetExceptionCallBack_V30", "FiniStreamClientLib", "QDR_Cleanup"}));
    // Done once: a second shut-down calls nothing.
    QuadrelSim::ClearJournal();
    EXPECT_EQ(0, FiniModule());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_Cleanup"));
}

// The connect time-out by the system option; other values leave the SDK's own.
TEST_F(ModuleStartTest, ConnectTimeOutByNetworkPerformance)
{
    const std::vector<std::pair<int, int>> cases = {{0, 3000}, {1, 15000}, {2, 30000}, {3, -1}, {-1, -1}};
    for (const auto& [performance, timeout] : cases)
    {
        SCOPED_TRACE(performance);
        ASSERT_EQ("", Sql(Db("NetSys.db"), "UPDATE TCfg_SystemParam SET NetworkPerformance = " +
                                               std::to_string(performance) + ";"));
        ASSERT_NO_THROW(InitModule(0));
        EXPECT_EQ(timeout < 0 ? 0 : 1, QuadrelSim::CountCalls("QDR_SetConnectTime"));
        if (timeout > 0)
        {
            EXPECT_EQ(static_cast<uint32_t>(timeout), QuadrelSim::ConnectTimeout());
        }
        FiniModule();
        ResetModule();
        QuadrelSim::ResetWorld();
        ReleaseDatabaseConnections();
    }
}

// The SDK or the stream-media client failing to start stops the start-up with its logic error, and
// what started is finished again: the SDK is cleaned up once, the shut-down does nothing.
TEST_F(ModuleStartTest, TheSdkOrTheStreamClientFailing)
{
    QuadrelSim::FailNext("QDR_Init", QDR_ERR_OPERATION);
    try
    {
        InitModule(0);
        ADD_FAILURE() << "the start-up must fail";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ("Inital netsdk failed!", error.what());
    }
    EXPECT_EQ(0, QuadrelSim::CountCalls("InitStreamClientLib"));

    QuadrelSim::FailNext("InitStreamClientLib", 1);
    try
    {
        InitModule(0);
        ADD_FAILURE() << "the start-up must fail";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ("Initial stream clinet failed!", error.what());
    }
    EXPECT_EQ(0, QuadrelSim::InitCount());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Cleanup"));
    EXPECT_EQ(0, QuadrelSim::CountCalls("FiniStreamClientLib"));
    QuadrelSim::ClearJournal();
    EXPECT_EQ(0, FiniModule());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_Cleanup"));
}

// A step that throws, arming's load among them, stops every thread the start-up started and the SDK
// it initialised; the error passes on unchanged and, once mended, the next start-up runs whole.
TEST_F(ModuleStartTest, AFailedStepStopsItsThreads)
{
    struct Case
    {
        const char* name;
        const char* breakSql;
        const char* mendSql;
    };
    const std::vector<Case> cases = {
        {"the arming table", "ALTER TABLE TInfo_AlarmGuard RENAME TO TInfo_AlarmGuard_Away;",
         "ALTER TABLE TInfo_AlarmGuard_Away RENAME TO TInfo_AlarmGuard;"},
        {"the run state after the threads", "ALTER TABLE TState_Module RENAME TO TState_Module_Away;",
         "ALTER TABLE TState_Module_Away RENAME TO TState_Module;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int threadsBefore = ThreadCount();
        ASSERT_EQ("", Sql(Db("NetSys.db"), c.breakSql));
        ReleaseDatabaseConnections();
        try
        {
            InitModule(0);
            ADD_FAILURE() << "the start-up must fail";
        }
        catch (const CError& error)
        {
            EXPECT_EQ(CError::SQLiteFailure, error.GetErrorCodeLevel1());
        }
        EXPECT_FALSE(CSingleton<CLocalLogMgr>::GetInstance()->IsRunning());
        EXPECT_FALSE(CSingleton<CExceptionMgr>::GetInstance()->IsRunning());
        EXPECT_EQ(0, QuadrelSim::InitCount());
        EXPECT_EQ(threadsBefore, ThreadCount());
        EXPECT_EQ(0, FiniModule());

        ASSERT_EQ("", Sql(Db("NetSys.db"), c.mendSql));
        ReleaseDatabaseConnections();
        ASSERT_NO_THROW(InitModule(0));
        EXPECT_TRUE(CSingleton<CExceptionMgr>::GetInstance()->IsRunning());
        EXPECT_EQ(1, FiniModule());
        ResetModule();
        QuadrelSim::ResetWorld();
    }
}

// What the login window needs starts alone: the system parameters and the users, neither the SDK nor a
// thread. The rest follows it; a rest that fails stops the first part too, and the next start runs whole.
TEST_F(ModuleStartTest, TheLoginPartStartsAloneAndAFailedRestStopsItToo)
{
    const int threadsBefore = ThreadCount();
    ASSERT_NO_THROW(InitModuleForLogin());
    EXPECT_NE(nullptr, CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam());
    EXPECT_EQ(0, QuadrelSim::InitCount());
    EXPECT_FALSE(CSingleton<CLocalLogMgr>::GetInstance()->IsRunning());
    EXPECT_EQ(threadsBefore, ThreadCount());

    QuadrelSim::FailNext("QDR_Init", QDR_ERR_OPERATION);
    EXPECT_THROW(InitModule(0), std::logic_error);
    EXPECT_EQ(nullptr, CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam());
    EXPECT_EQ(0, FiniModule());

    ASSERT_NO_THROW(InitModule(0));
    EXPECT_NE(nullptr, CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam());
    EXPECT_TRUE(CSingleton<CExceptionMgr>::GetInstance()->IsRunning());
    EXPECT_EQ(1, FiniModule());
}
