// What a new operator meets first, checked on the real program through its driver in a fresh program folder
// at a path with a space: the account the README names after the demo's start, and dialogs that show on a
// plain X server (no compositing manager), with and without a window manager, photographed from the X
// server itself.
#include "DriverFolder.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sqlite3.h>

namespace
{

// A virtual X server of its own, optionally with a window manager that composites nothing.
class CXServer
{
public:
    ~CXServer()
    {
        for (QProcess* pProcess : {&m_manager, &m_server})
        {
            if (pProcess->state() != QProcess::NotRunning)
            {
                pProcess->kill();
                pProcess->waitForFinished(5000);
            }
        }
    }

    // The display's name (":N"), empty when the server did not start.
    QString Start(bool bWindowManager)
    {
        // The server writes its display number once it accepts clients.
        m_server.start(QStringLiteral("/usr/bin/Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(TimeLimit(10000)))
            return QString();
        QElapsedTimer timer;
        timer.start();
        while (!m_server.canReadLine() && timer.elapsed() < 20000 && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(200);
        const QString strNumber = QString::fromLatin1(m_server.readLine()).trimmed();
        if (strNumber.isEmpty())
            return QString();
        m_strDisplay = ":" + strNumber;
        if (bWindowManager)
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", m_strDisplay);
            m_manager.setProcessEnvironment(env);
            m_manager.start(QStringLiteral("/usr/bin/openbox"), {"--sm-disable"});
            if (!m_manager.waitForStarted(TimeLimit(10000)))
                return QString();
        }
        return m_strDisplay;
    }

private:
    QProcess m_server;
    QProcess m_manager;
    QString m_strDisplay;
};

class NewOperatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CopyDriverFolder(m_dir.path());
        ASSERT_TRUE(QFile::exists(Path("vx_shell_driver")));
    }

    QString Path(const QString& strName) const { return m_dir.filePath(strName); }

    // Runs the driver to its end; its standard output. On the offscreen platform without a display.
    QString RunDriver(const QStringList& args, const QString& strDisplay = QString(),
                      const QString& strHome = QString())
    {
        QProcess driver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!strHome.isEmpty())
            env.insert("HOME", strHome);
        if (strDisplay.isEmpty())
            env.insert("QT_QPA_PLATFORM", "offscreen");
        else
        {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", strDisplay);
        }
        driver.setProcessEnvironment(env);
        driver.setWorkingDirectory(m_dir.path());
        driver.start(Path("vx_shell_driver"), args);
        EXPECT_TRUE(driver.waitForStarted(TimeLimit(10000)));
        if (!driver.waitForFinished(TimeLimit(120000)))
        {
            driver.kill();
            driver.waitForFinished(5000);
        }
        return QString::fromUtf8(driver.readAllStandardOutput()) +
               QString::fromUtf8(driver.readAllStandardError());
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/ux2 new operator-XXXXXX"};
};

// The README names the account the demo's own start registers, and that account logs in.
TEST_F(NewOperatorTest, TheReadmeNamesTheAccountTheDemoStartRegisters)
{
    QFile readme(QStringLiteral(VX_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString strReadme = QString::fromUtf8(readme.readAll()).simplified();
    const QRegularExpressionMatch account =
        QRegularExpression("log in as `([^`]+)` with the password `([^`]+)`").match(strReadme);
    ASSERT_TRUE(account.hasMatch()) << "the README names no account to log in with after the demo's start";

    // As run-demo.sh --quit-after starts it: the driver's own account.
    const QString strDemo = RunDriver({"--demo", "--quit-after", "1"});
    ASSERT_TRUE(strDemo.contains("main window shown")) << strDemo.toStdString();

    // A later start, logging in with what the README says.
    const QString strLater =
        RunDriver({"--user", account.captured(1), "--password", account.captured(2), "--quit-after", "0"});
    EXPECT_TRUE(strLater.contains("logged in")) << strLater.toStdString();
    EXPECT_FALSE(strLater.contains("login refused")) << strLater.toStdString();
}

// A fresh install's first snapshot from the live view lands in the user's home.
TEST_F(NewOperatorTest, AFreshInstallTakesASnapshotFromTheLiveView)
{
    const QString strHome = Path("home of the operator");
    ASSERT_TRUE(QDir().mkpath(strHome));
    const QString strOut = RunDriver(
        {"--demo", "--snapshot", "--quit-after", "7", "--user", "admin", "--password", "Ux2-Pass-1"},
        QString(), strHome);
    ASSERT_TRUE(strOut.contains("snapshot: ")) << strOut.toStdString();
    QStringList pictures;
    QDirIterator it(strHome + "/Vexmira/Capture", {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pictures << it.next();
    EXPECT_EQ(pictures.size(), 1) << strOut.toStdString();
    EXPECT_FALSE(strOut.contains("Get hard device information failed.")) << strOut.toStdString();
}

QStringList LinesStarting(const QString& strOut, const QString& strStart)
{
    QStringList lines;
    for (const QString& strLine : strOut.split('\n'))
        if (strLine.startsWith(strStart))
            lines << strLine;
    return lines;
}

// A restart brings back the page left in front and each live window's camera.
TEST_F(NewOperatorTest, ARestartBringsBackTheViewAsItWasLeft)
{
    const QStringList login = {"--user", "admin", "--password", "Ux2-Pass-1"};
    const QString strFirst = RunDriver(QStringList{"--demo", "--quit-after", "6"} + login);
    const QStringList live = LinesStarting(strFirst, "live: ");
    ASSERT_EQ(live.size(), 9) << strFirst.toStdString();
    EXPECT_TRUE(live.contains("live: 7 Warehouse recorder_Yard camera")) << live.join('\n').toStdString();

    const QString strAgain = RunDriver(QStringList{"--quit-after", "6"} + login);
    EXPECT_EQ(LinesStarting(strAgain, "live: "), live) << strAgain.toStdString();
    // Page 16 is the alarm panel at the foot, always shown.
    EXPECT_EQ(LinesStarting(strAgain, "page visible: "), QStringList({"page visible: 2", "page visible: 16"}))
        << strAgain.toStdString();

    // The e-map left in front comes back in front, on its map.
    const QString strMap = RunDriver(QStringList{"--demo", "--page", "emap", "--quit-after", "8"} + login);
    ASSERT_TRUE(strMap.contains("emap: Ground floor")) << strMap.toStdString();
    const QString strLast = RunDriver(QStringList{"--quit-after", "3"} + login);
    EXPECT_EQ(LinesStarting(strLast, "page visible: "), QStringList({"page visible: 3", "page visible: 16"}))
        << strLast.toStdString();
}

// The share of the rectangle's pixels that are not black.
double LitShare(const QImage& image, const QRect& rect)
{
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return 0.0;
    qint64 iLit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            iLit += (image.pixel(x, y) & 0xFFFFFF) > 0x101010 ? 1 : 0;
    return static_cast<double>(iLit) / (static_cast<qint64>(area.width()) * area.height());
}

// The Add Group and Add DVR dialogs, with and without a window manager, as the X server shows them.
TEST_F(NewOperatorTest, DialogsShowOnAPlainXServer)
{
    for (const char* pszTool : {"/usr/bin/Xvfb", "/usr/bin/xwd", "/usr/bin/convert", "/usr/bin/openbox"})
        ASSERT_TRUE(QFile::exists(pszTool)) << pszTool << " is missing: scripts/install-deps.sh installs it";
    struct Case
    {
        const char* pszDialog;
        const char* pszPage;
        bool bWindowManager;
    };
    for (const Case& c : {Case{"addgroup", "import", true}, Case{"addgroup", "import", false},
                          Case{"adddvr", "devices", false}, Case{"adddvr", "devices", true}})
    {
        SCOPED_TRACE(std::string(c.pszDialog) + (c.bWindowManager ? " with" : " without") +
                     " a window manager");
        CXServer server;
        const QString strDisplay = server.Start(c.bWindowManager);
        ASSERT_FALSE(strDisplay.isEmpty());
        const QString strShot = Path(QStringLiteral("%1-%2.png").arg(c.pszDialog).arg(c.bWindowManager));
        const QString strOut = RunDriver({"--demo", "--page", c.pszPage, "--dialog", c.pszDialog, "--xwd",
                                          "--shot", strShot, "--user", "admin", "--password", "Ux2-Pass-1"},
                                         strDisplay);
        const QRegularExpressionMatch shown =
            QRegularExpression("dialog shown: .* (-?\\d+) (-?\\d+) (\\d+) (\\d+)\\n").match(strOut);
        ASSERT_TRUE(shown.hasMatch()) << strOut.toStdString();
        const QImage image(strShot);
        ASSERT_FALSE(image.isNull()) << strOut.toStdString();
        const QRect frame(shown.captured(1).toInt(), shown.captured(2).toInt(), shown.captured(3).toInt(),
                          shown.captured(4).toInt());
        EXPECT_GT(LitShare(image, frame), 0.5)
            << "the dialog is black on the screen: " << strShot.toStdString();
    }
}

// Under a window manager that places a window where the mouse is, the main window still opens wholly on
// the screen, where the restore file says.
TEST_F(NewOperatorTest, TheMainWindowOpensOnTheScreenUnderAWindowManager)
{
    CXServer server;
    const QString strDisplay = server.Start(true);
    ASSERT_FALSE(strDisplay.isEmpty());
    const QString strOut =
        RunDriver({"--demo", "--quit-after", "4", "--user", "admin", "--password", "Ux2-Pass-1"}, strDisplay);
    ASSERT_TRUE(strOut.contains("main window shown")) << strOut.toStdString();
    QFile restore(Path("ClientRestore.xml"));
    ASSERT_TRUE(restore.open(QIODevice::ReadOnly));
    const QString strViews = QString::fromUtf8(restore.readAll());
    const auto value = [&](const char* pszName)
    {
        return QRegularExpression(QStringLiteral(" %1=\"(-?\\d+)\"").arg(pszName))
            .match(strViews)
            .captured(1)
            .toInt();
    };
    const QRect window(value("X"), value("Y"), value("Width"), value("Height"));
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(window)) << strViews.toStdString();
}

// The rows of a query's first column in the database, -1 when it cannot be read.
int CountRows(const QString& strDatabase, const char* pszSql)
{
    sqlite3* pDb = nullptr;
    int iCount = -1;
    if (sqlite3_open_v2(strDatabase.toUtf8().constData(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* pStatement = nullptr;
        if (sqlite3_prepare_v2(pDb, pszSql, -1, &pStatement, nullptr) == SQLITE_OK &&
            sqlite3_step(pStatement) == SQLITE_ROW)
            iCount = sqlite3_column_int(pStatement, 0);
        sqlite3_finalize(pStatement);
    }
    sqlite3_close(pDb);
    return iCount;
}

// The demo's devices are armed as it adds them, so that their scripted alarms reach the alarm bar; the arming
// is kept for the next start.
TEST_F(NewOperatorTest, TheDemoArmsTheDevicesItAdds)
{
    const QString strOut = RunDriver({"--demo", "--quit-after", "1"});
    const QRegularExpressionMatch armed = QRegularExpression("demo: (\\d+) devices armed").match(strOut);
    ASSERT_TRUE(armed.hasMatch()) << strOut.toStdString();
    const int iDevices = CountRows(Path("NetSys.db"), "SELECT COUNT(*) FROM TInfo_Device;");
    EXPECT_GT(iDevices, 0);
    EXPECT_EQ(armed.captured(1).toInt(), iDevices);
    EXPECT_EQ(CountRows(Path("NetSys.db"), "SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE DeviceLSH > 0;"),
              iDevices);
}

// In the device configuration dialog a combo box's list opens at its field and a dialog it opens sits over
// it, as the X server shows them, with a window manager and without.
TEST_F(NewOperatorTest, PopupsOpenAtTheirFieldsAndSubDialogsOverTheirParent)
{
    ASSERT_TRUE(QFile::exists("/usr/bin/xwininfo")) << "the driver reads the windows' places with xwininfo";
    for (bool bWindowManager : {true, false})
    {
        SCOPED_TRACE(bWindowManager ? "with a window manager" : "without a window manager");
        CXServer server;
        const QString strDisplay = server.Start(bWindowManager);
        ASSERT_FALSE(strDisplay.isEmpty());
        const QStringList common = {"--demo", "--page", "devices", "--device-config", "Lobby DVR",
                                    "--xwd",  "--user", "admin",   "--password",      "Ux2-Pass-1"};
        const QString strPopup = RunDriver(
            common + QStringList{"--config-page", "General", "--popup", "m_pcomboBox_RecordReplace", "--shot",
                                 Path(QStringLiteral("popup-%1.png").arg(bWindowManager))},
            strDisplay);
        const QRegularExpressionMatch popup =
            QRegularExpression(
                "popup: \\S+ field (-?\\d+) (-?\\d+) (\\d+) (\\d+) popup (-?\\d+) (-?\\d+) (\\d+) (\\d+)")
                .match(strPopup);
        ASSERT_TRUE(popup.hasMatch()) << strPopup.toStdString();
        const auto rect = [](const QRegularExpressionMatch& match, int iFirst)
        {
            return QRect(match.captured(iFirst).toInt(), match.captured(iFirst + 1).toInt(),
                         match.captured(iFirst + 2).toInt(), match.captured(iFirst + 3).toInt());
        };
        const QRect field = rect(popup, 1);
        const QRect list = rect(popup, 5);
        // The list starts at the field's left and touches or covers the field.
        EXPECT_LE(std::abs(list.left() - field.left()), 8)
            << "field " << field.x() << "," << field.y() << " list " << list.x() << "," << list.y();
        EXPECT_TRUE(list.adjusted(0, -8, 0, 8).intersects(field))
            << "field " << field.x() << "," << field.y() << " list " << list.x() << "," << list.y();

        const QString strSub =
            RunDriver(common + QStringList{"--config-page", "Network", "--popup", "pEmailBtn", "--shot",
                                           Path(QStringLiteral("subdialog-%1.png").arg(bWindowManager))},
                      strDisplay);
        const QRegularExpressionMatch sub =
            QRegularExpression(
                "subdialog: .* dialog (-?\\d+) (-?\\d+) (\\d+) (\\d+) parent (-?\\d+) (-?\\d+) (\\d+) (\\d+)")
                .match(strSub);
        ASSERT_TRUE(sub.hasMatch()) << strSub.toStdString();
        const QRect dialog = rect(sub, 1);
        const QRect parent = rect(sub, 5);
        // Centred on its parent, give or take a window manager's frame.
        EXPECT_LE((dialog.center() - parent.center()).manhattanLength(), 40)
            << "dialog " << dialog.x() << "," << dialog.y() << " parent " << parent.x() << "," << parent.y();
    }
}

} // namespace
