/*
 * Exercises the main window's title bar: its menu, window sizes, dragging, configuration import
 * and export, lock, user switch, file viewers and manual. Apart from the two tests of file name
 * helpers, each test opens a window, takes the title bar from Frame0() and drives it through menu
 * actions, clicks or direct calls. Results are read from signals, window state, the last notice
 * and the log rows. A modal dialog holds up the call that opens it, so a CModalAnswerer or a
 * chooser hook has to be in place before that call.
 */
#include "WindowTestSupport.h"

#include "Frame/PageTypes.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Login/CUserLoginDialog.h"
#include "Public/CFileDialog.h"
#include "Public/CPushButton.h"
#include "Public/InputLock.h"
#include "Public/Model/CTempSettings.h"
#include "support/TimeLimitTestSupport.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <filesystem>

namespace
{

using TitleBar = CWindowFixture;

// Looks entries up by identifier, so moving an entry to another menu would go unnoticed here,
// while a changed number, text or icon would not.
TEST_F(TitleBar, MenuTree)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    ASSERT_NE(pTitle->MenuBar(), nullptr);
    QStringList listMenus;
    for (QAction* pAction : pTitle->MenuBar()->actions())
        listMenus << pAction->text();
    EXPECT_EQ(listMenus, QStringList({"&File", "&System", "&View", "&Tools", "&Help"}));
    struct Row
    {
        int iId;
        const char* pszText;
        bool bIcon;
    };
    const Row rows[] = {
        {1, "Open Snapshot File", true},
        {2, "Open Video File", true},
        {3, "Open Log File", true},
        {4, "Exit", true},
        {257, "Lock", true},
        {259, "Switch User", true},
        {261, "System Option", true},
        {262, "Import Client Config File", true},
        {263, "Export Client Config File", true},
        {513, "1024*768", false},
        {514, "1280*1024", false},
        {515, "Full Screen", false},
        {516, "Control Panel", true},
        {517, "Main View", true},
        {520, "Emap View", true},
        {518, "Event Search", true},
        {519, "Playback", true},
        {778, "Camera Import", true},
        {774, "Camera Config", true},
        {769, "User Management", true},
        {770, "DVR Management", true},
        {777, "Broadcast", true},
        {779, "Device Setalarm", true},
        {1025, "Open Guide", true},
        {1028, "User Manual", true},
        {1027, "About", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iId);
        QAction* pAction = pTitle->FindMenuAction(row.iId);
        // Stops the test here, because the pointer is used on the next lines.
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->text(), QString::fromUtf8(row.pszText));
        EXPECT_EQ(!pAction->icon().isNull(), row.bIcon);
    }
    EXPECT_EQ(pTitle->FindMenuAction(1028)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(pTitle->FindMenuAction(513)->isCheckable());
    EXPECT_TRUE(pTitle->FindMenuAction(513)->isChecked());
    // The menu lookup and SizeAction must give the same object. With two actions for one size, the
    // check mark could differ between them.
    EXPECT_EQ(pTitle->FindMenuAction(513), pTitle->SizeAction(CWindowTitle::SIZE_1024));
    // Gaps between used numbers, such as 258 between Lock (257) and Switch User (259), must give
    // null and not a neighbouring entry.
    for (int iMissing : {0, 5, 258, 771, 1026})
        EXPECT_EQ(pTitle->FindMenuAction(iMissing), nullptr);
}

TEST_F(TitleBar, PageEntriesAskForTheirPagesAndUnknownIdentifiersDoNothing)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    QSignalSpy spy(pTitle, &CWindowTitle::ShowPage);
    struct Row
    {
        int iId;
        int iType;
    };
    const Row rows[] = {{516, 1}, {517, 2},  {520, 3}, {518, 4}, {519, 5},
                        {778, 7}, {774, 14}, {769, 9}, {770, 10}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iId);
        // Drops the signals of the row before, so that the count of 1 below belongs to this entry
        // alone.
        spy.clear();
        pTitle->SelectMenu(pTitle->FindMenuAction(row.iId));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.front().front().toInt(), row.iType);
    }
    spy.clear();
    QAction stray;
    // A number no entry has, a variant without a value and a text that is no number: none of them
    // may be taken for a page.
    for (const QVariant& varId : {QVariant(9999), QVariant(), QVariant("text")})
    {
        stray.setData(varId);
        pTitle->SelectMenu(&stray);
    }
    pTitle->SelectMenu(nullptr);
    EXPECT_EQ(spy.count(), 0);
    // The entries reached the pages through the frame: each opened behind the control panel.
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 10, 9, 14, 7, 5, 4, 3, 2}));
}

// The View menu reaches the pages the control panel offers beyond the first rows: the server pages always,
// the TV-wall library's pages while the library is there, each under its tab's name and picture.
TEST_F(TitleBar, ViewMenuOpensTheServerPagesAndTheLibraryPagesWhileTheLibraryIsThere)
{
    struct Row
    {
        int iId;
        int iType;
        const char* pszText;
        bool bLibrary;
    };
    const Row rows[] = {
        {611, PageType::NVRManagement, "NVR Management", false},
        {612, PageType::SMSManagement, "Stream Media Server Management", false},
        {606, PageType::TVWall, "TV Wall", true},
        {613, PageType::DecoderManagement, "Decoder Management", true},
        {617, PageType::ScreenManagement, "Screen Management", true},
    };
    for (bool bLibrary : {false, true})
    {
        SCOPED_TRACE(bLibrary);
        // Set before the window is opened, so that the menu is built with the library already in
        // the wanted state.
        Vexmira::CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(bLibrary ? VX_FAKE_WALLUX : "");
        OpenWindow();
        CWindowTitle* pTitle = Frame0()->GetTitle();
        QSignalSpy spy(pTitle, &CWindowTitle::ShowPage);
        for (const Row& row : rows)
        {
            SCOPED_TRACE(row.iId);
            QAction* pAction = pTitle->FindMenuAction(row.iId);
            // Without the library the entry is missing altogether, not just disabled, so there is
            // nothing to select and the row ends here.
            if (row.bLibrary && !bLibrary)
            {
                EXPECT_EQ(pAction, nullptr);
                continue;
            }
            ASSERT_NE(pAction, nullptr);
            EXPECT_EQ(pAction->text(), QString::fromUtf8(row.pszText));
            EXPECT_FALSE(pAction->icon().isNull());
            spy.clear();
            pTitle->SelectMenu(pAction);
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.front().front().toInt(), row.iType);
            EXPECT_TRUE(Frame0()->TabTypes().contains(row.iType));
        }
        // OpenWindow overwrites the stored pointer. Without this call the first window would live
        // on beside the second, and TearDown would delete just the later one.
        DeleteWindow();
    }
}

TEST_F(TitleBar, WindowSizes)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    EXPECT_EQ(pTitle->GetSizeCode(), CWindowTitle::SIZE_1024);
    struct Step
    {
        const char* pszStep;
        std::function<void()> act;
        QSize size; // empty: full screen
        int iCode;
        const char* pszMaxButton;
    };
    // The order matters, as each step starts from the state the last one left. Full screen does
    // not change the size code, which remembers the size to go back to: 514 is set, full screen
    // keeps 514, and restoring gives 1280 x 1024 again. The unknown code 512 must leave size, code
    // and button as they were.
    const Step steps[] = {
        {"1280*1024", [&] { pTitle->SizeAction(514)->trigger(); }, QSize(1280, 1024), 514, "m_pFullSizeBtn"},
        {"full screen", [&] { pTitle->SizeAction(515)->trigger(); }, QSize(), 514, "m_pNormalSizeBtn"},
        {"restore returns to 1280*1024", [&] { pTitle->MaxButton()->click(); }, QSize(1280, 1024), 514,
         "m_pFullSizeBtn"},
        {"maximise", [&] { pTitle->ChaneMaxSizeOrRestore(); }, QSize(), 514, "m_pNormalSizeBtn"},
        {"1024*768 from full screen", [&] { pTitle->OnShowSize(513); }, QSize(1024, 768), 513,
         "m_pFullSizeBtn"},
        {"double-click maximises", [&] { QTest::mouseDClick(pTitle, Qt::LeftButton, {}, QPoint(600, 10)); },
         QSize(), 513, "m_pNormalSizeBtn"},
        {"double-click restores 1024*768",
         [&] { QTest::mouseDClick(pTitle, Qt::LeftButton, {}, QPoint(600, 10)); }, QSize(1024, 768), 513,
         "m_pFullSizeBtn"},
        {"an unknown code", [&] { pTitle->OnShowSize(512); }, QSize(1024, 768), 513, "m_pFullSizeBtn"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pszStep);
        step.act();
        QCoreApplication::processEvents();
        // A default QSize counts as empty, which is how a row says that it expects full screen.
        if (step.size.isEmpty())
            EXPECT_TRUE(m_pWindow->isFullScreen());
        else
        {
            EXPECT_FALSE(m_pWindow->isFullScreen());
            EXPECT_EQ(m_pWindow->size(), step.size);
            // Minimum and maximum equal to the size keep the window from being resized by hand.
            // Both have to change with every new size, or the old limits would hold the window
            // back.
            EXPECT_EQ(m_pWindow->minimumSize(), step.size);
            EXPECT_EQ(m_pWindow->maximumSize(), step.size);
        }
        EXPECT_EQ(pTitle->GetSizeCode(), step.iCode);
        // The object name tells which face the button shows: m_pNormalSizeBtn in full screen,
        // where it restores, and m_pFullSizeBtn otherwise.
        EXPECT_EQ(pTitle->MaxButton()->objectName(), step.pszMaxButton);
    }
}

TEST_F(TitleBar, DraggingMovesTheWindowButNotInFullScreen)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    const QPoint ptStart = m_pWindow->pos();
    // The point has to lie on a free part of the bar, since a press on a button or menu would not
    // reach the title bar itself.
    QTest::mousePress(pTitle, Qt::LeftButton, {}, QPoint(600, 10));
    EXPECT_TRUE(pTitle->IsDragging());
    // Built by hand so that the event states the left button as held and its global point matches
    // the local one. From (600, 10) to (650, 30) the pointer travels (50, 20), which is how far
    // the window must move.
    QMouseEvent move(QEvent::MouseMove, QPointF(650, 30), QPointF(pTitle->mapToGlobal(QPoint(650, 30))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTitle, &move);
    QTest::mouseRelease(pTitle, Qt::LeftButton, {}, QPoint(650, 30));
    EXPECT_FALSE(pTitle->IsDragging());
    EXPECT_EQ(m_pWindow->pos(), ptStart + QPoint(50, 20));

    pTitle->ChangSizeToFull();
    ASSERT_TRUE(m_pWindow->isFullScreen());
    // The same press that began a drag above must not begin one in full screen, where the window
    // has to stay put.
    QTest::mousePress(pTitle, Qt::LeftButton, {}, QPoint(600, 10));
    EXPECT_FALSE(pTitle->IsDragging());
    QTest::mouseRelease(pTitle, Qt::LeftButton, {}, QPoint(600, 10));
}

// The ending is compared with its case and at the very end of the name: config.ZIP gets a second
// ending, and so does config.zip.bak, although it contains .zip.
TEST_F(TitleBar, ExportNamesEndInZip)
{
    struct Row
    {
        const char* pszChosen;
        const char* pszWritten;
    };
    const Row rows[] = {
        {"config", "config.zip"},
        {"config.zip", "config.zip"},
        {"config.ZIP", "config.ZIP.zip"},
        {"config.zip.bak", "config.zip.bak.zip"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszChosen);
        EXPECT_EQ(CWindowTitle::ExportFileName(QString::fromUtf8(row.pszChosen)),
                  QString::fromUtf8(row.pszWritten));
    }
}

TEST_F(TitleBar, ConfigurationImportAndExportNeedTheRight)
{
    OpenWindow();
    SignInOperator();
    // No dialog is expected. The answerer would close one that opened anyway, so a mistake shows
    // up as a count other than 0 and does not hang the test.
    CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
    Frame0()->GetTitle()->OnImportConfigFile();
    EXPECT_EQ(Notices()->LastNotice(), "No import Configuration File privilege.");
    Frame0()->GetTitle()->OnExportConfigFile();
    EXPECT_EQ(Notices()->LastNotice(), "No Export Configuration File privilege.");
    EXPECT_EQ(answer.Count(), 0);
    // A refused action must not be logged as if it had been carried out.
    EXPECT_EQ(LoggedRows(1103, "Import Client Config File"), 0);
    EXPECT_EQ(LoggedRows(1102, "Export Client Config File"), 0);
}

TEST_F(TitleBar, TheLiveDatabaseIsRecognisedByItsCanonicalPath)
{
    const QString strApp = GetAppDirPath();
    QTemporaryDir dir;
    // The files have to exist, because a path to a missing file has no canonical form. The
    // lower-case netsys.db is a separate file, which needs a file system that tells case apart.
    for (const char* pszName : {"NetSys.db", "ResourceSys.db", "netsys.db"})
    {
        QFile file(strApp + pszName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The same name and content in another folder is a different file, whereas the link leads back
    // to the live one. Comparing names alone would get both wrong.
    ASSERT_TRUE(QFile::copy(strApp + "NetSys.db", dir.filePath("NetSys.db")));
    ASSERT_TRUE(QFile::link(strApp + "NetSys.db", dir.filePath("link.db")));
    struct Row
    {
        QString strFile;
        bool bLive;
    };
    const Row rows[] = {
        {strApp + "NetSys.db", true},
        {strApp + "ResourceSys.db", true},
        {strApp + "./NetSys.db", true},
        {strApp + "../" + QDir(strApp).dirName() + "/ResourceSys.db", true},
        {dir.filePath("link.db"), true},
        // Another file on this system, whatever its name looks like.
        {strApp + "netsys.db", false},
        {strApp + "NETSYS.DB", false},
        {dir.filePath("NetSys.db"), false},
        {QString(), false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.strFile.toStdString());
        EXPECT_EQ(CWindowTitle::IsProgramDatabase(row.strFile), row.bLive);
    }
    // The application folder is the test program's own and outlasts this test, so the files are
    // taken out again.
    for (const char* pszName : {"NetSys.db", "ResourceSys.db", "netsys.db"})
        QFile::remove(strApp + pszName);
}

TEST_F(TitleBar, ImportingTheLiveDatabaseIsRefusedWithoutALogEntry)
{
    OpenWindow();
    const QString strLive = GetAppDirPath() + "NetSys.db";
    {
        // The inner block closes the file, so its content is on disk before the import looks at
        // it.
        QFile file(strLive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    CFileDialog::SetChooserHook(
        [](CFileDialog* pDialog, QFileDialog* pFileDialog)
        {
            // The zero timer fires from the event loop, so the name is filled in once the dialog
            // is running and not while the hook is still being called.
            QTimer::singleShot(0, pDialog,
                               [pFileDialog]
                               {
                                   pFileDialog->setDirectory(GetAppDirPath());
                                   pFileDialog->findChild<QLineEdit*>("fileNameEdit")->setText("NetSys.db");
                                   // accept is protected in QFileDialog, so it is called by name
                                   // through the meta-object.
                                   QMetaObject::invokeMethod(pFileDialog, "accept");
                               });
            // Closes the dialog if accepting the name did not, so that a failure ends the test and
            // does not block it. With pDialog as context, the timer lapses if the dialog is gone
            // first.
            QTimer::singleShot(TimeLimit(3000), pDialog, &QDialog::reject);
        });
    Frame0()->GetTitle()->OnImportConfigFile();
    // The hook is shared by all file dialogs, and left in place it would answer those of later
    // tests.
    CFileDialog::SetChooserHook(nullptr);
    EXPECT_TRUE(Notices()->LastNotice().startsWith(
        "Failed to import the database, not allowed to import this file. "));
    // The folder in the middle of the notice depends on where the test runs, so just its start and
    // its end are compared.
    EXPECT_TRUE(Notices()->LastNotice().endsWith("/NetSys.db"));
    EXPECT_EQ(LoggedRows(1103, "Import Client Config File"), 0);
    QFile::remove(strLive);
}

TEST_F(TitleBar, LockCancelledStaysLockedAndAcceptedUnlocks)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    QSignalSpy spy(pTitle, &CWindowTitle::SetIsLock);
    {
        CModalAnswerer answer([](QWidget* pModal) { QMetaObject::invokeMethod(pModal, "OnCancle"); });
        pTitle->LockButton()->click();
        EXPECT_EQ(answer.Classes(), QStringList({"CUserLoginDialog"}));
    }
    // One cancelled lock sends two signals, false and then true. Receivers go by the last one, so
    // the order decides whether the client ends up locked.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(0).front().toBool());
    EXPECT_TRUE(spy.at(1).front().toBool());
    EXPECT_TRUE(pTitle->LockButton()->property("locked").toBool());
    // A disabled button ignores click(), so the second attempt below needs it enabled.
    EXPECT_TRUE(pTitle->LockButton()->isEnabled());
    {
        // Accepting the dialog directly skips the password check; the test with CLockedInput goes
        // through it.
        CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->accept(); });
        pTitle->LockButton()->click();
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_FALSE(pTitle->LockButton()->property("locked").toBool());
}

// The application's input lock, applied as its notify applies it: to every receiver on the way.
class CLockedInput : public QObject
{
public:
    explicit CLockedInput(const QWidget* pLockWidget) : m_pLockWidget(pLockWidget)
    {
        // A filter on the application sees an event before its receiver does, for the window as
        // well as for the widgets inside it. QObject removes the filter when this object is
        // destroyed.
        qApp->installEventFilter(this);
    }
    void SetLocked(bool bLocked) { m_bLocked = bLocked; }
    bool IsLocked() const { return m_bLocked; }
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        // Returning true ends the delivery of the event. While unlocked, everything passes and
        // DropsWhileLocked is not asked.
        return m_bLocked && DropsWhileLocked(pObject, pEvent, m_pLockWidget);
    }

private:
    // Not owned; the widget must outlive the locked phase in which it is handed on.
    const QWidget* m_pLockWidget;
    bool m_bLocked = false;
};

// Clicks go through the window, as a real pointer's do, not straight to the widget.
TEST_F(TitleBar, AfterACancelledUnlockTheLockButtonStillUnlocksWithThePassword)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    CLockedInput input(pTitle->LockButton());
    // Taken from the main window and not from the title bar, so the test also covers the way the
    // lock state is passed on between them.
    QObject::connect(m_pWindow, &CMainWindow::SignalIsLock, &input, &CLockedInput::SetLocked);
    const auto click = [this](QWidget* pWidget)
    {
        QTest::mouseClick(m_pWindow->windowHandle(), Qt::LeftButton, {},
                          pWidget->mapTo(m_pWindow, pWidget->rect().center()));
    };
    {
        CModalAnswerer answer([](QWidget* pModal) { QMetaObject::invokeMethod(pModal, "OnCancle"); });
        click(pTitle->LockButton());
        // The answerer has to be alive until the dialog has been answered, so the block does not
        // end before the count is reached.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Count() == 1; }, TimeLimit(5000)));
    }
    ASSERT_TRUE(input.IsLocked());
    auto* pMaxBtn = pTitle->findChild<QAbstractButton*>("m_pFullSizeBtn");
    ASSERT_NE(pMaxBtn, nullptr);
    // Proves that the lock swallows clicks at all. Without this check, a filter that dropped
    // nothing would let the unlock below pass as well.
    QSignalSpy maxClicks(pMaxBtn, &QAbstractButton::clicked);
    click(pMaxBtn);
    EXPECT_EQ(maxClicks.count(), 0) << "a locked client ignores every other button";
    {
        CModalAnswerer answer(
            [](QWidget* pModal)
            {
                auto* pLogin = qobject_cast<CUserLoginDialog*>(pModal);
                ASSERT_NE(pLogin, nullptr);
                // Types the password and logs in by the dialog's own route, where a bare accept()
                // would unlock without one.
                QTest::keyClicks(pLogin->Form()->pPassword, "pw");
                pLogin->OnLogin();
            });
        click(pTitle->LockButton());
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Count() == 1; }, TimeLimit(5000)));
    }
    // Both halves must agree: the lock on the input and the state the button shows.
    EXPECT_FALSE(input.IsLocked());
    EXPECT_FALSE(pTitle->LockButton()->property("locked").toBool());
}

TEST_F(TitleBar, SwitchUserClosesTheViewers)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    // The three viewers are not modal: the calls return while they stay open, as children of the
    // title bar.
    pTitle->OnOpenLogFile();
    pTitle->OnOpenVideoFile();
    pTitle->OnOpenSnapshotFile();
    const QList<QDialog*> listViewers = pTitle->findChildren<QDialog*>();
    ASSERT_EQ(listViewers.size(), 3);
    for (QDialog* pViewer : listViewers)
        EXPECT_TRUE(pViewer->isVisible());
    {
        CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->accept(); });
        pTitle->OnSwitchUser();
        EXPECT_EQ(answer.Classes(), QStringList({"CUserLoginDialog"}));
    }
    // Searches again and does not reuse listViewers, since the switch may have deleted the viewers
    // and left those pointers dangling. No viewers left is as good as hidden ones.
    for (QDialog* pViewer : pTitle->findChildren<QDialog*>())
        EXPECT_FALSE(pViewer->isVisible());
}

// The logins remembered for adding devices belong to the user who typed them.
TEST_F(TitleBar, LockAndUserSwitchWipeTheRememberedLogins)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    // A single object for the whole program, so what is remembered here would stay for later tests
    // if it were not wiped.
    CTempSettings& remembered = *Vexmira::CSingleton<CTempSettings>::GetInstance();
    const auto accept = [](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->accept(); };

    remembered.RememberDeviceLogin("admin", "Remembered-Pw-1");
    {
        CModalAnswerer answer(accept);
        pTitle->LockButton()->click();
        EXPECT_EQ(answer.Count(), 1);
    }
    // The wipe comes with the lock itself: the logins are gone although the dialog was accepted at
    // once.
    EXPECT_TRUE(remembered.IsEmpty()) << "after a lock";

    // Uses the other kind of login this time, so that IsEmpty and the wipe are tried with both.
    remembered.RememberNVRLogin("admin", "nvr-pw");
    {
        CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
        pTitle->OnSwitchUser();
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_FALSE(remembered.IsEmpty()) << "a switch given up leaves the same user";
    {
        CModalAnswerer answer(accept);
        pTitle->OnSwitchUser();
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_TRUE(remembered.IsEmpty()) << "after a user switch";
}

TEST_F(TitleBar, MissingManualShowsTheNotice)
{
    OpenWindow();
    // The result is not checked, because a manual that was not there to begin with suits the test
    // just as well.
    QFile::remove(ToAbsolutePath("Vexmira User Manual.pdf"));
    Frame0()->GetTitle()->OnOpenUserManual();
    EXPECT_EQ(Notices()->LastNotice(), "Cannot find the user manual.");
}

} // namespace
