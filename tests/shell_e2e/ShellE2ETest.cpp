// The program end to end, as the driver runs it in a fresh program folder under a virtual display:
// first start with its database from the benchmark copy, login, splash, control panel, SIGTERM; a
// second start refused; a start after the first was killed.
#include <csignal>

#include "ShellE2EFixture.h"

namespace
{

TEST_F(ShellE2E, StartsOnceRunsAndClosesInOrder)
{
    ASSERT_FALSE(QFile::exists(Path("NetSys.db")));
    QProcess first;
    Start(first);
    ASSERT_TRUE(WaitForLine(first, "main window shown"))
        << m_lines.join('\n').toStdString() << first.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(Path("NetSys.db"))) << "the benchmark copy became the database";
    EXPECT_TRUE(m_lines.contains("logged in"));
    // 15 pages: 6 % ... 100 %.
    QStringList steps;
    for (const QString& strLine : m_lines)
    {
        if (strLine.startsWith("splash: Init Client..."))
            steps << strLine.mid(QStringLiteral("splash: Init Client...").size());
    }
    EXPECT_EQ(QStringList({"(6%)", "(13%)", "(20%)", "(26%)", "(33%)", "(40%)", "(46%)", "(53%)", "(60%)",
                           "(66%)", "(73%)", "(80%)", "(86%)", "(93%)", "(100%)"}),
              steps);
    EXPECT_TRUE(WaitForLine(first, "page visible: 1")) << m_lines.join('\n').toStdString();

    // A second start in the same folder is refused and leaves the first alone.
    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForFinished(TimeLimit(120000)));
    const QString strSecond = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(0, second.exitCode());
    EXPECT_TRUE(strSecond.contains("Client is already running.")) << strSecond.toStdString();
    EXPECT_EQ(QProcess::Running, first.state());

    ::kill(static_cast<pid_t>(DriverPid(first)), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(TimeLimit(120000)));
    EXPECT_EQ(QProcess::NormalExit, first.exitStatus());
    EXPECT_EQ(0, first.exitCode()) << first.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(Path("ClientRestore.xml")));
    EXPECT_EQ(1, SystemLogRows(Path("NetSys.db"), "User Login"));
    EXPECT_EQ(1, SystemLogRows(Path("NetSys.db"), "User Logout"));
}

TEST_F(ShellE2E, AStartAfterAKilledOneRuns)
{
    QProcess first;
    Start(first);
    ASSERT_TRUE(WaitForLine(first, "main window shown"))
        << m_lines.join('\n').toStdString() << first.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(DriverPid(first)), SIGKILL);
    first.waitForFinished(TimeLimit(120000));

    QProcess next;
    Start(next);
    ASSERT_TRUE(WaitForLine(next, "main window shown"))
        << m_lines.join('\n').toStdString() << next.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(DriverPid(next)), SIGTERM);
    ASSERT_TRUE(next.waitForFinished(TimeLimit(120000)));
    EXPECT_EQ(0, next.exitCode());
}

// A close asked for before the event loop runs (here as the main window first shows) still ends the
// program in order.
TEST_F(ShellE2E, ACloseAtTheFirstShowEndsTheProgram)
{
    QProcess first;
    Start(first, {"--close-at-show"});
    ASSERT_TRUE(WaitForLine(first, "main window shown"))
        << m_lines.join('\n').toStdString() << first.readAllStandardError().toStdString();
    ASSERT_TRUE(first.waitForFinished(TimeLimit(120000))) << "the program did not end";
    EXPECT_EQ(0, first.exitCode()) << first.readAllStandardError().toStdString();
    EXPECT_EQ(1, SystemLogRows(Path("NetSys.db"), "User Logout"));
}

// A page asked for by name is open before the shot is taken, without waiting for it by hand.
TEST_F(ShellE2E, APageAskedForIsInTheShot)
{
    QProcess first;
    Start(first, {"--page", "logs", "--shot", Path("logs page.png")});
    ASSERT_TRUE(WaitForLine(first, "page opened: 8"))
        << m_lines.join('\n').toStdString() << first.readAllStandardError().toStdString();
    ASSERT_TRUE(WaitForLine(first, "shot: ")) << m_lines.join('\n').toStdString();
    ASSERT_TRUE(first.waitForFinished(TimeLimit(120000)));
    EXPECT_TRUE(QFile::exists(Path("logs page.png")));
}

// The demo site belongs to the world it was made for: a run on another world makes it anew rather than
// showing cameras no device answers for, and a run asking for no page shows the main view in front,
// whatever page the run before left there.
TEST_F(ShellE2E, TheDemoSiteFollowsTheWorldAndTheMainViewComesInFront)
{
    const QString strWorld = QStringLiteral(VX_SOURCE_DIR) + "/tests/fixtures/world16.xml";
    ASSERT_TRUE(QFile::exists(strWorld));
    const struct
    {
        QStringList args;
        QString strSite;
        bool bMadeAnew;
        QString strFront;
    } runs[] = {
        {{"--demo", "--page", "logs"}, "demo: 6 devices", false, "page opened: 8"},
        {{"--demo", "--world", strWorld, "--page", "logs"}, "demo: 4 devices", true, "page opened: 8"},
        {{"--demo", "--world", strWorld}, "", false, "page visible: 2"},
    };
    for (const auto& run : runs)
    {
        m_lines.clear();
        QProcess driver;
        Start(driver, run.args + QStringList{"--quit-after", "4"});
        ASSERT_TRUE(WaitForLine(driver, run.strFront))
            << m_lines.join('\n').toStdString() << driver.readAllStandardError().toStdString();
        ASSERT_TRUE(driver.waitForFinished(TimeLimit(120000)));
        while (driver.canReadLine())
            m_lines << QString::fromUtf8(driver.readLine()).trimmed();
        const QString strAll = m_lines.join('\n');
        if (!run.strSite.isEmpty())
            EXPECT_TRUE(strAll.contains(run.strSite)) << strAll.toStdString();
        EXPECT_EQ(run.bMadeAnew, strAll.contains("made anew")) << strAll.toStdString();
    }
    EXPECT_FALSE(m_lines.contains("page visible: 8")) << m_lines.join('\n').toStdString();
}

} // namespace
