// The program end to end, as the driver runs it in a fresh program folder under a virtual display:
// first start with its database from the benchmark copy, login, splash, control panel, SIGTERM; a
// second start refused; a start after the first was killed.
#include "DriverFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>

namespace
{

class ShellE2E : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CopyDriverFolder(m_dir.path());
        ASSERT_TRUE(QFile::exists(Path("vx_shell_driver")));
        m_strXvfb = QStandardPaths::findExecutable("xvfb-run");
    }

    // A failed test leaves no driver behind: under xvfb-run it is not the child QProcess ends.
    void TearDown() override { QProcess::execute("pkill", {"-KILL", "-f", Path("vx_shell_driver")}); }

    QString Path(const QString& strName) const { return m_dir.filePath(strName); }

    // The driver under a virtual X display when there is one, else on the offscreen platform.
    void Start(QProcess& process, const QStringList& args = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setWorkingDirectory(m_dir.path());
        QStringList all = args;
        all << "--user"
            << "admin"
            << "--password"
            << "E2e-Pass-1";
        if (m_strXvfb.isEmpty())
        {
            env.insert("QT_QPA_PLATFORM", "offscreen");
            process.setProcessEnvironment(env);
            process.start(Path("vx_shell_driver"), all);
        }
        else
        {
            env.insert("QT_QPA_PLATFORM", "xcb");
            process.setProcessEnvironment(env);
            // exec: the signal reaches the driver, not the wrapper's shell.
            process.start(m_strXvfb,
                          QStringList{"-a", "-s", "-screen 0 1280x1024x24", Path("vx_shell_driver")} + all);
        }
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // Reads standard output until a line starts with the text; everything read is kept.
    bool WaitForLine(QProcess& process, const QString& strStart, int iMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < iMs)
        {
            while (process.canReadLine())
            {
                const QString strLine = QString::fromUtf8(process.readLine()).trimmed();
                m_lines << strLine;
                if (strLine.startsWith(strStart))
                    return true;
            }
            if (process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(200);
        }
        return false;
    }

    // The driver's own process id: under xvfb-run it is a child of the wrapper.
    qint64 DriverPid(const QProcess& process) const
    {
        if (m_strXvfb.isEmpty())
            return process.processId();
        QProcess pgrep;
        pgrep.start("pgrep", {"-n", "-f", Path("vx_shell_driver")});
        pgrep.waitForFinished(5000);
        return QString::fromUtf8(pgrep.readAllStandardOutput()).trimmed().toLongLong();
    }

    static int64_t SystemLogRows(const QString& strDb, const char* pszText)
    {
        sqlite3* pDb = nullptr;
        int64_t rows = -1;
        if (sqlite3_open_v2(strDb.toUtf8().constData(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        {
            sqlite3_stmt* pStmt = nullptr;
            sqlite3_prepare_v2(pDb, "SELECT COUNT(*) FROM TLog_System WHERE Content = ?;", -1, &pStmt,
                               nullptr);
            sqlite3_bind_text(pStmt, 1, pszText, -1, SQLITE_STATIC);
            if (sqlite3_step(pStmt) == SQLITE_ROW)
                rows = sqlite3_column_int64(pStmt, 0);
            sqlite3_finalize(pStmt);
        }
        sqlite3_close(pDb);
        return rows;
    }

    QTemporaryDir m_dir;
    QString m_strXvfb;
    QStringList m_lines;
};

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
    EXPECT_TRUE(WaitForLine(first, "page visible: 1", 10000)) << m_lines.join('\n').toStdString();

    // A second start in the same folder is refused and leaves the first alone.
    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForFinished(60000));
    const QString strSecond = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_EQ(0, second.exitCode());
    EXPECT_TRUE(strSecond.contains("Client is already running.")) << strSecond.toStdString();
    EXPECT_EQ(QProcess::Running, first.state());

    ::kill(static_cast<pid_t>(DriverPid(first)), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(60000));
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
    first.waitForFinished(30000);

    QProcess next;
    Start(next);
    ASSERT_TRUE(WaitForLine(next, "main window shown"))
        << m_lines.join('\n').toStdString() << next.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(DriverPid(next)), SIGTERM);
    ASSERT_TRUE(next.waitForFinished(60000));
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
    ASSERT_TRUE(first.waitForFinished(60000)) << "the program did not end";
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
    ASSERT_TRUE(WaitForLine(first, "shot: ", 30000)) << m_lines.join('\n').toStdString();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_TRUE(QFile::exists(Path("logs page.png")));
}

} // namespace
