// The live view after a SIGKILL. The test starts this program twice: the first child builds the views
// and runs until the state they write as they change is in its database, and is killed; the second starts
// over that database and restores. Both children skip unless VX_LIVE_KILL_STAGE names their part.
#include "MainViewFixture.h"

#include "BusinessRelated/StreamQueries.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Startup/CLoginDevice.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

const char* const SHOWN_ADDRESS = "192.0.2.180";
const char* const CYCLED_ADDRESS = "192.0.2.181";
constexpr int SHOWN_CAMERAS = 3;
constexpr int CYCLED_CAMERAS = 2;
// View 1's fourth window.
constexpr int CYCLE_POSITION = 1003;
constexpr int CYCLE_DWELL = 40;

bool IsStage(const char* pszStage)
{
    const char* pszValue = std::getenv("VX_LIVE_KILL_STAGE");
    return pszValue != nullptr && std::string(pszValue) == pszStage;
}

void Say(const std::string& strLine)
{
    std::printf("%s\n", strLine.c_str());
    std::fflush(stdout);
}

int64_t Rows(const std::string& strSql)
{
    int64_t iValue = -1;
    Vexmira::QueryInt(strSql, {}, iValue);
    return iValue;
}

std::string LayoutRow()
{
    std::string strText;
    Vexmira::QueryRows("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;", {},
                       [&](const Vexmira::CSQLite3Recordset& rs) { strText = rs.GetString(0); });
    return strText;
}

std::string CycleRow()
{
    std::string strText;
    Vexmira::QueryRows("SELECT Param2 FROM TState_Group WHERE ModuleNo = 1;", {},
                       [&](const Vexmira::CSQLite3Recordset& rs) { strText = rs.GetString(0); });
    return strText;
}

class LiveViewKillRun : public MainViewTest
{
protected:
    // Only a child of LiveViewKill builds the world.
    void SetUp() override
    {
        if (std::getenv("VX_LIVE_KILL_STAGE") == nullptr)
            GTEST_SKIP() << "run by LiveViewKill";
        m_bChild = true;
        MainViewTest::SetUp();
    }
    void TearDown() override
    {
        if (m_bChild)
            MainViewTest::TearDown();
    }

    static std::vector<Vexmira::CHandle<Vexmira::CStream>> GroupCameras(const std::string& strAddress)
    {
        std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras;
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->GetGroupByName("Group " + strAddress);
        if (!hGroup.IsEmpty())
            hGroup->GetStreams(cameras);
        return cameras;
    }

    bool m_bChild = false;
};

// View 0 in "4x4-16" shows a group, view 1 cycles another group in its fourth window; once the database
// holds all of it, the process waits for its end.
TEST_F(LiveViewKillRun, RunUntilKilled)
{
    if (!IsStage("run"))
        GTEST_SKIP() << "run by LiveViewKill";
    Say("folder " + m_strAppDir);
    // As the options save it.
    Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    ASSERT_TRUE(pParam->SetResumePreview(true));
    ASSERT_TRUE(pParam->Save());
    const auto shown = Cameras(SHOWN_ADDRESS, SHOWN_CAMERAS);
    const auto cycled = Cameras(CYCLED_ADDRESS, CYCLED_CAMERAS);
    ASSERT_EQ(static_cast<int>(shown.size()), SHOWN_CAMERAS);
    ASSERT_EQ(static_cast<int>(cycled.size()), CYCLED_CAMERAS);
    CMainViewMulit* pFirst = Views()->OpenMainView(PageType(0));
    CMainViewMulit* pSecond = Views()->OpenMainView(PageType(1));
    pFirst->SetCutMode(8);
    pSecond->SetCutMode(5);
    ASSERT_TRUE(pFirst->PreviewGroup(g_GetStreamGroup(shown[0]), false));
    ASSERT_TRUE(Views()
                    ->GetPlayWnd(Views()->GetWindowOfPosition(CYCLE_POSITION))
                    ->StartGroupCycle(g_GetStreamGroup(cycled[0]), CYCLE_DWELL));
    const std::string strCycle = std::to_string(CYCLE_DWELL) + "," + std::to_string(CYCLE_POSITION);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return LayoutRow() == "0-8_1-5_2-0_3-0_" &&
                   Rows("SELECT COUNT(*) FROM TState_Stream WHERE ModuleNo = 1 AND Param1 IN (0, 1, 2);") ==
                       SHOWN_CAMERAS &&
                   Rows("SELECT COUNT(*) FROM TState_Group WHERE ModuleNo = 1;") == 1 &&
                   CycleRow() == strCycle;
        },
        TimeLimit(20000)))
        << "layout \"" << LayoutRow() << "\", cycle \"" << CycleRow() << "\"";
    Say("saved");
    // The parent kills the process here; a run it forgot ends by itself.
    QEventLoop loop;
    QTimer::singleShot(TimeLimit(60000), &loop, &QEventLoop::quit);
    loop.exec();
    FAIL() << "not killed";
}

// A new process over the killed one's folder: its devices, groups, users, settings and run state, with
// the same world answering.
TEST_F(LiveViewKillRun, StartAfterTheKill)
{
    if (!IsStage("start"))
        GTEST_SKIP() << "run by LiveViewKill";
    const char* pszFolder = std::getenv("VX_LIVE_KILL_FOLDER");
    ASSERT_NE(pszFolder, nullptr);
    AddWorld(CameraEncoderSetup(SHOWN_ADDRESS, SHOWN_CAMERAS));
    AddWorld(CameraEncoderSetup(CYCLED_ADDRESS, CYCLED_CAMERAS));
    // This process's own settings go (saved into its own folder) before the killed run's are read.
    auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    params.Release();
    auto& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    users.Clear();
    Vexmira::ReleaseDatabaseConnections();
    Vexmira::ApplicationDirectory = std::string(pszFolder) + "/";
    Restart();
    users.Init();
    ASSERT_TRUE(users.Login("root", "pw"));
    params.Init();
    ASSERT_TRUE(params.GetSystemParam()->GetData().IsResumePreview) << "the killed run's setting";
    Keeper()->Reset();
    Keeper()->Start();

    const auto shown = GroupCameras(SHOWN_ADDRESS);
    const auto cycled = GroupCameras(CYCLED_ADDRESS);
    ASSERT_EQ(static_cast<int>(shown.size()), SHOWN_CAMERAS);
    ASSERT_EQ(static_cast<int>(cycled.size()), CYCLED_CAMERAS);
    // As the program starts: the device login workers run, the main window opens the pages it restored,
    // then restores the live view.
    std::list<CLoginDevice*> logins;
    CreateLoginDevices(logins);
    CMainViewMulit* pFirst = Views()->OpenMainView(PageType(0));
    CMainViewMulit* pSecond = Views()->OpenMainView(PageType(1));
    Views()->RestorePreviewState();
    EXPECT_EQ(pFirst->GetCutMode(), 8);
    EXPECT_EQ(pSecond->GetCutMode(), 5);
    for (int iPosition = 0; iPosition < SHOWN_CAMERAS; ++iPosition)
    {
        const CPreviewPlayWnd* pWnd = Views()->GetPlayWnd(Views()->GetWindowOfPosition(iPosition));
        EXPECT_TRUE(pWnd->IsPreviewing()) << "position " << iPosition;
        EXPECT_TRUE(pWnd->GetCurrentStream() == shown[iPosition]) << "position " << iPosition;
    }
    EXPECT_FALSE(pFirst->GetPlayWndList().at(SHOWN_CAMERAS)->IsPreviewing());
    const CPreviewPlayWnd* pCycled = Views()->GetPlayWnd(Views()->GetWindowOfPosition(CYCLE_POSITION));
    EXPECT_TRUE(pCycled->IsCycling());
    EXPECT_EQ(pCycled->Cycle()->GetIntervalSeconds(), CYCLE_DWELL);
    EXPECT_EQ(pCycled->GetCycleGroupLsh(), g_GetStreamGroup(cycled[0])->GetInfo()->LSH);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pCycled->IsStartedLook(); }, TimeLimit(10000)))
        << "the cycle plays";
    DeleteLoginDevices(logins);
}

// Reads the child's lines until one starts with the text or the child ends; all lines are kept.
bool WaitForLine(QProcess& child, const QString& strStart, QStringList& lines, QString* pRest = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TimeLimit(20000))
    {
        while (child.canReadLine())
        {
            const QString strLine = QString::fromUtf8(child.readLine()).trimmed();
            lines << strLine;
            if (strLine.startsWith(strStart))
            {
                if (pRest != nullptr)
                    *pRest = strLine.mid(strStart.size());
                return true;
            }
        }
        if (child.state() == QProcess::NotRunning)
            return false;
        child.waitForReadyRead(500);
    }
    return false;
}

void StartChild(QProcess& child, const QString& strTemp, const char* pszStage, const char* pszTest,
                const QString& strFolder = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The children's application folders go under a folder whose name has a space.
    env.insert("TMPDIR", strTemp);
    env.insert("VX_LIVE_KILL_STAGE", pszStage);
    if (!strFolder.isEmpty())
        env.insert("VX_LIVE_KILL_FOLDER", strFolder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LiveViewKillRun.") + pszTest});
}

TEST(LiveViewKill, ModesPreviewsAndCycleComeBackAfterSigkill)
{
    if (std::getenv("VX_LIVE_KILL_STAGE") != nullptr)
        GTEST_SKIP() << "a child";
    QTemporaryDir temp(QDir::tempPath() + "/live view kill XXXXXX");
    ASSERT_TRUE(temp.isValid());
    QProcess running;
    StartChild(running, temp.path(), "run", "RunUntilKilled");
    QStringList lines;
    QString strFolder;
    ASSERT_TRUE(WaitForLine(running, "folder ", lines, &strFolder)) << lines.join('\n').toStdString();
    EXPECT_TRUE(strFolder.startsWith(temp.path()));
    ASSERT_TRUE(WaitForLine(running, "saved", lines)) << lines.join('\n').toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(running.processId()), SIGKILL), 0);
    ASSERT_TRUE(running.waitForFinished(TimeLimit(10000)));
    EXPECT_EQ(running.exitStatus(), QProcess::CrashExit);

    QProcess starting;
    StartChild(starting, temp.path(), "start", "StartAfterTheKill", strFolder);
    ASSERT_TRUE(starting.waitForFinished(TimeLimit(30000)));
    const QString strOutput = QString::fromUtf8(starting.readAll());
    EXPECT_EQ(starting.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(starting.exitCode(), 0) << strOutput.toStdString();
    EXPECT_TRUE(strOutput.contains("[  PASSED  ] 1 test")) << strOutput.toStdString();
}

} // namespace
