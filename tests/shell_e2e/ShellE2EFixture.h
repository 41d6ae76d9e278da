#pragma once
// The driver in a fresh program folder under a virtual display (offscreen when there is none).

#include "DriverFolder.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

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
        ASSERT_TRUE(process.waitForStarted(TimeLimit(30000)));
    }

    // Reads standard output until a line starts with the text; everything read is kept. The limit is a
    // hang guard: a program starting on a busy machine may take most of it.
    bool WaitForLine(QProcess& process, const QString& strStart, int iMs = 120000)
    {
        const int iLimitMs = TimeLimit(iMs);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < iLimitMs)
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
