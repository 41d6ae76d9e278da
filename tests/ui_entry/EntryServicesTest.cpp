// The services the shell's entry uses: About, login dialog, user types, icons, control keyboard, login
// workers, log-file viewer and local file player.
#include "Login/CSystemOptionWidget.h"
#include "Login/CUserLoginDialog.h"
#include "Login/UserTypeName.h"
#include "MainView/CKeyboardMgr.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "Public/CBaseDialog.h"
#include "Public/CLabel.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"
#include "Public/ImageIcon.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "Shell/AboutDialog.h"
#include "Shell/LoadLogFile.h"
#include "Startup/CLoginDevice.h"
#include "ui_shell/ShellTestFixture.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Public/Utilities/Utilities.h"
#include "support/TimeLimitTestSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace
{

using Vexmira::CSingleton;
using Vexmira::CUserMgr;

// The one user manager of the process: what a test changes in it stays until the manager is
// cleared.
CUserMgr& UserMgr()
{
    return *CSingleton<CUserMgr>::GetInstance();
}

// Only levels 0 to 2 have a name; the values just outside, 3 and -1, give an empty one.
TEST(UserTypeNameTest, LevelsHaveTheirNames)
{
    const struct
    {
        int iLevel;
        const char* pszName;
    } cases[] = {{0, "Super User"}, {1, "Administrator"}, {2, "Operator"}, {3, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QString(c.pszName), GetUserTypeName(c.iLevel)) << c.iLevel;
}

// A picture is found whichever of the folders holds it. An empty name, an unknown one and the name
// of a folder itself all give a null icon.
TEST(ImageIconTest, FirstFolderThatHoldsThePictureWins)
{
    EXPECT_FALSE(GetImageIcon("StatusBk.png").isNull()); // only in Tab/
    EXPECT_FALSE(GetImageIcon("Alarm.png").isNull());    // only in AlarmEvent/
    for (const char* pszName : {"", "NoSuchPicture.png", "Tab"})
        EXPECT_TRUE(GetImageIcon(pszName).isNull()) << pszName;
}

// Ports 0 and 5 lie just outside the range, so opening is refused and Port() stays -1, the value
// for no open port.
TEST(KeyboardMgrTest, OnlyPortsOneToFourNameADevice)
{
    CKeyboardMgr& keyboard = *CSingleton<CKeyboardMgr>::GetInstance();
    for (const int iPort : {0, 5})
    {
        EXPECT_FALSE(keyboard.OpenKeyboard(iPort)) << iPort;
        EXPECT_EQ(-1, keyboard.Port());
    }
    // Closing with nothing open is allowed and leaves the port at -1.
    keyboard.CloseKeyboard();
    EXPECT_EQ(-1, keyboard.Port());
    // The device number is one below the port: port 1 is ttyS0, port 4 is ttyS3. Other ports have
    // an empty name.
    const std::pair<int, const char*> devices[] = {
        {1, "/dev/ttyS0"}, {4, "/dev/ttyS3"}, {0, ""}, {5, ""}, {-1, ""}};
    for (const auto& [iPort, pszDevice] : devices)
        EXPECT_EQ(QString(pszDevice), CKeyboardMgr::PortDevice(iPort)) << iPort;
    // Asking for a device name opens nothing.
    EXPECT_EQ(-1, keyboard.Port());
}

class AboutDialogTest : public CShellFixture
{
protected:
    // The settings list is shared by the whole process, so an edition loaded here must not reach
    // later tests.
    void TearDown() override
    {
        CSingleton<ClientConfigList>::GetInstance()->Clear();
        CShellFixture::TearDown();
    }

    // An empty body leaves the list cleared, as with no settings file at all. Otherwise the body
    // goes through a real Setup.xml, which is closed before Load reads it.
    void LoadSettings(const QByteArray& body)
    {
        CSingleton<ClientConfigList>::GetInstance()->Clear();
        if (body.isEmpty())
            return;
        const QString strPath = QString::fromStdString(m_strAppDir) + "/Setup.xml";
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        ASSERT_TRUE(CSingleton<ClientConfigList>::GetInstance()->Load(strPath));
    }
};

// Only the value 1 hides the rights line and takes 20 off the height, from 200 to 180. A missing
// value, other numbers and text that is no number keep the full dialog.
TEST_F(AboutDialogTest, EditionOneHidesTheRightsLineAndIsLower)
{
    const struct
    {
        const char* pszCase;
        QByteArray body;
        bool bRights;
        int iHeight;
    } cases[] = {
        {"no settings", "", true, 200},
        {"edition 0", "<Setup><VersionType><Value>0</Value></VersionType></Setup>", true, 200},
        {"edition 1", "<Setup><VersionType><Value>1</Value></VersionType></Setup>", false, 180},
        {"edition 2", "<Setup><VersionType><Value>2</Value></VersionType></Setup>", true, 200},
        {"not a number", "<Setup><VersionType><Value>one</Value></VersionType></Setup>", true, 200},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        LoadSettings(c.body);
        // Declared before the dialog, so it is destroyed after it. The other way round the parent
        // would delete a dialog that the unique_ptr still owns.
        QWidget title;
        std::unique_ptr<CBaseDialog> pDialog = CreateAboutDialog(&title, {});
        pDialog->show();
        EXPECT_EQ(QSize(520, c.iHeight), pDialog->size());
        auto* pRights = pDialog->findChild<QLabel*>("m_pRightsLabel");
        ASSERT_NE(nullptr, pRights);
        // A child counts as visible only while its window is shown, hence the show() above.
        EXPECT_EQ(c.bRights, pRights->isVisible());
        auto* pVersion = pDialog->findChild<QLabel*>("label_8");
        ASSERT_NE(nullptr, pVersion);
        EXPECT_EQ("v1.01.00.07 build20121226_27", pVersion->text());
        EXPECT_EQ(&title, pDialog->parentWidget());
    }
}

// The logo's receiver runs once for a whole double click, not once for each press in it.
TEST_F(AboutDialogTest, OkAcceptsAndTheLogoCallsItsReceiver)
{
    int iClicks = 0;
    std::unique_ptr<CBaseDialog> pDialog = CreateAboutDialog(nullptr, [&iClicks] { ++iClicks; });
    pDialog->show();
    auto* pLogo = pDialog->findChild<CLabel*>("label");
    ASSERT_NE(nullptr, pLogo);
    EXPECT_FALSE(pLogo->pixmap().isNull());
    QTest::mouseDClick(pLogo, Qt::LeftButton);
    EXPECT_EQ(1, iClicks);
    QTest::mouseClick(pDialog->findChild<QPushButton*>("m_pOkBtn"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, pDialog->result());
}

// The first switch gives level 3 whatever the configured level was, the second level 0.
TEST_F(AboutDialogTest, TwoDoubleClicksLeaveTheSdkFileLogOff)
{
    // The return value tells the new state: true for on, false for off. The second call also puts
    // the process-wide log back to off for later tests.
    ASSERT_TRUE(SwitchSdkFileLog());
    EXPECT_EQ(3u, QuadrelSim::SdkLog().level);
    EXPECT_EQ(Vexmira::GetExeDir() + "log/quadrel/", QuadrelSim::SdkLog().folder);
    EXPECT_FALSE(SwitchSdkFileLog());
    EXPECT_EQ(0u, QuadrelSim::SdkLog().level);
}

class LoginDialogTest : public CShellFixture
{
protected:
    // Counts the system log rows of one type and text; in these tests type 0 is a login, 1 a
    // logout, 2 a lock and 3 an unlock. Keep the release ahead of the query, as the count must
    // include entries logged just before it.
    static int64_t SystemRows(int iType, const std::string& strText)
    {
        CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        return QueryValue("SELECT COUNT(*) FROM TLog_System WHERE LogType = ? AND Content = ?;",
                          {iType, strText});
    }

    // Writes the name as typed text, without picking a row of the list, so names that are no user
    // can be tried too.
    static void Type(CUserLoginDialog& dialog, const QString& strUser, const QString& strPassword)
    {
        dialog.Form()->pUserComboBox->setEditText(strUser);
        dialog.Form()->pPassword->setText(strPassword);
    }

    // Empty when nobody is logged in, so a failed login shows up as a plain mismatch of names.
    static std::string CurrentUser()
    {
        Vexmira::USER_DATA user;
        return UserMgr().GetCurrentUser(user) ? std::string(user.Name) : std::string();
    }
};

// A fresh installation: no user yet.
class LoginRegisterTest : public CDeviceFixture
{
protected:
    // The hash limits are lowered to libsodium's minimum before a password is hashed, which keeps
    // the registration quick.
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        UserMgr().Init();
    }
    // Undoes the set-up in reverse: the log manager and the users go while the base fixture still
    // stands, and the normal hash cost is restored for later tests.
    void TearDown() override
    {
        CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        UserMgr().Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CDeviceFixture::TearDown();
    }
};

// With no user in the manager the login mode turns into registration. One dialog serves all the
// attempts, so a refused one must leave it usable.
TEST_F(LoginRegisterTest, WithoutUsersTheFirstStartRegistersTheSuperUser)
{
    ASSERT_EQ(0, UserMgr().GetUserCount());
    CUserLoginDialog dialog(CUserLoginDialog::ModeLogin);
    ASSERT_TRUE(dialog.IsRegistering());
    EXPECT_EQ("Register", dialog.Form()->pLoginBtn->text());
    // A name of blanks counts as no name, "pw" and "pW" differ by case alone, and two equal but
    // empty passwords are still refused.
    const struct
    {
        const char* pszCase;
        const char* pszName;
        const char* pszPassword;
        const char* pszVerify;
    } refused[] = {
        {"no name", "  ", "pw", "pw"},
        {"passwords differ", "admin", "pw", "pW"},
        {"empty password", "admin", "", ""},
    };
    for (const auto& c : refused)
    {
        dialog.Form()->m_pEditUserName->setText(c.pszName);
        dialog.Form()->pPassword->setText(c.pszPassword);
        dialog.Form()->pVerPassword->setText(c.pszVerify);
        dialog.OnLogin();
        EXPECT_EQ(0, UserMgr().GetUserCount()) << c.pszCase;
        // Rejected is also the result a QDialog starts with, so this shows that the dialog was not
        // accepted.
        EXPECT_EQ(QDialog::Rejected, dialog.result()) << c.pszCase;
    }
    // The blanks around the name are dropped: the user is stored as "admin".
    dialog.Form()->m_pEditUserName->setText(" admin ");
    dialog.Form()->pPassword->setText("secret");
    dialog.Form()->pVerPassword->setText("secret");
    dialog.OnLogin();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    Vexmira::USER_DATA user;
    // Registering also logs the new user in, with level 0, the Super User.
    ASSERT_TRUE(UserMgr().GetCurrentUser(user));
    EXPECT_STREQ("admin", user.Name);
    EXPECT_EQ(0, user.Type);
    CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
    EXPECT_EQ(1,
              QueryValue("SELECT COUNT(*) FROM TLog_System WHERE LogType = 0 AND Content = 'User Login';"));
}

// The fixture starts with root logged in. Clearing and loading the users again keeps the accounts
// but drops the login, which is the state at program start.
TEST_F(LoginDialogTest, LoginAtStartChecksNameAndPassword)
{
    UserMgr().Clear();
    UserMgr().Init();
    ASSERT_FALSE(UserMgr().IsLoggedIn());
    CUserLoginDialog dialog(CUserLoginDialog::ModeLogin);
    ASSERT_FALSE(dialog.IsRegistering());
    EXPECT_EQ(2, dialog.Form()->pUserComboBox->count());
    // An empty name, an unknown name, a password in the wrong case and an empty password are each
    // refused.
    const struct
    {
        const char* pszUser;
        const char* pszPassword;
    } refused[] = {{"", "pw"}, {"nobody", "pw"}, {"root", "PW"}, {"root", ""}};
    for (const auto& c : refused)
    {
        Type(dialog, c.pszUser, c.pszPassword);
        dialog.OnLogin();
        EXPECT_FALSE(UserMgr().IsLoggedIn()) << c.pszUser << "/" << c.pszPassword;
        EXPECT_EQ(QDialog::Rejected, dialog.result());
    }
    // A wrong password is not left in the field.
    Type(dialog, "root", "wrong");
    dialog.OnLogin();
    EXPECT_TRUE(dialog.Form()->pPassword->text().isEmpty());
    // The name is trimmed before it is looked up, and Return pressed in the dialog does the work
    // of the login button.
    Type(dialog, " root ", "pw");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("root", CurrentUser());
    // Exactly one row: the refused attempts above wrote no login entry.
    EXPECT_EQ(1, SystemRows(0, "User Login"));
}

// Choosing the current user again is accepted but changes nothing: neither hook runs and no logout
// is logged. Another user logs root out, calls each hook once and logs the new login.
TEST_F(LoginDialogTest, SwitchingUserLogsOutTheOldAndInTheNewOne)
{
    int iChanging = 0;
    int iChanged = 0;
    CUserLoginDialog::SetPageHooks({{}, {}, [&iChanging] { ++iChanging; }, [&iChanged] { ++iChanged; }});
    {
        CUserLoginDialog same(CUserLoginDialog::ModeSwitchUser);
        Type(same, "root", "pw");
        same.OnLogin();
        EXPECT_EQ(QDialog::Accepted, same.result());
        EXPECT_EQ(0, iChanging);
        EXPECT_EQ(0, SystemRows(1, "User Logout"));
    }
    CUserLoginDialog dialog(CUserLoginDialog::ModeSwitchUser);
    Type(dialog, "operator", "pw");
    dialog.OnLogin();
    // The hooks are shared by all login dialogs and hold references to this test's counters, so
    // they must be emptied before the counters go out of scope.
    CUserLoginDialog::SetPageHooks({});
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("operator", CurrentUser());
    EXPECT_EQ(1, iChanging);
    EXPECT_EQ(1, iChanged);
    EXPECT_EQ(1, SystemRows(1, "User Logout"));
    // The count covers both dialogs, so the switch to the same user added no login entry.
    EXPECT_EQ(1, SystemRows(0, "User Login"));
}

// Cancelling does not end the lock: the typed password is wiped, the signal reports true for still
// locked, and root remains the current user.
TEST_F(LoginDialogTest, CancelledUnlockClearsThePasswordAndLocks)
{
    CUserLoginDialog dialog(CUserLoginDialog::ModeUnlock);
    // Creating the dialog in unlock mode already writes the lock entry.
    EXPECT_EQ(1, SystemRows(2, "User Lock"));
    // Only one user is offered and no other name can be typed.
    EXPECT_FALSE(dialog.Form()->pUserComboBox->isEditable());
    EXPECT_EQ(1, dialog.Form()->pUserComboBox->count());
    QSignalSpy lock(&dialog, &CUserLoginDialog::SignalIsLock);
    dialog.Form()->pPassword->setText("typed");
    dialog.OnCancle();
    ASSERT_EQ(1, lock.count());
    EXPECT_TRUE(lock.at(0).at(0).toBool());
    EXPECT_TRUE(dialog.Form()->pPassword->text().isEmpty());
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_EQ("root", CurrentUser());
}

// The user is preset, so the password alone is enough; unlocking has its own log type and does not
// count as a new login.
TEST_F(LoginDialogTest, UnlockByTheSameUserKeepsTheUser)
{
    CUserLoginDialog dialog(CUserLoginDialog::ModeUnlock);
    dialog.Form()->pPassword->setText("pw");
    dialog.OnLogin();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("root", CurrentUser());
    EXPECT_EQ(1, SystemRows(3, "User Unlock"));
}

// A QCloseEvent starts out accepted, so the other two modes have to ignore it themselves.
// sendEvent delivers it before returning, which lets the flag be read on the next line.
TEST_F(LoginDialogTest, OnlyTheStartLoginClosesOnRequest)
{
    for (const int iMode : {0, 1, 2})
    {
        CUserLoginDialog dialog(iMode);
        QCloseEvent close;
        QApplication::sendEvent(&dialog, &close);
        EXPECT_EQ(iMode == 0, close.isAccepted()) << iMode;
    }
}

TEST_F(LoginDialogTest, SystemOptionsOpenOnTheAskedPage)
{
    CSystemOptionWidget options;
    EXPECT_EQ(QSize(800, 600), options.size());
    // Row 0 comes last because it could be the page shown anyway; after 3 and 1 it proves a real
    // change. List row and page index must stay equal.
    for (const int iRow : {3, 1, 0})
    {
        options.OnShowSystemOption(iRow);
        EXPECT_EQ(iRow, options.Form()->m_pListWidget->currentRow());
        EXPECT_EQ(iRow, options.Form()->m_pStackedWidget->currentIndex());
    }
}

class LoginWorkerTest : public CShellFixture
{
};

TEST_F(LoginWorkerTest, AWorkerLogsInWhatIsNotLoggedInAndStopsAtOnce)
{
    AddWorld(EncoderSetup("192.0.2.71"));
    Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("Gate", "192.0.2.71");
    ASSERT_FALSE(hDevice.IsEmpty());
    // The device is logged out by hand so that only a worker can bring the login back.
    hDevice->Logout();
    ASSERT_FALSE(hDevice->IsLogin());
    std::list<CLoginDevice*> workers;
    CreateLoginDevices(workers);
    // One worker for each kind, created in the order 0, 1, 2.
    ASSERT_EQ(3u, workers.size());
    std::vector<int> kinds;
    for (CLoginDevice* pWorker : workers)
        kinds.push_back(pWorker->Kind());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), kinds);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hDevice->IsLogin(); }, TimeLimit(5000)));
    // A minute's pause ends as soon as the workers are asked to stop.
    const auto start = std::chrono::steady_clock::now();
    // Also empties the list. The limit is far below the pause, so a stop that waited the pause out
    // would fail here.
    DeleteLoginDevices(workers);
    EXPECT_TRUE(workers.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, TimeLimit(std::chrono::seconds(3)));
}

TEST_F(LoginWorkerTest, TheSweepComesBackAfterItsPause)
{
    AddWorld(EncoderSetup("192.0.2.72"));
    Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("Yard", "192.0.2.72");
    ASSERT_FALSE(hDevice.IsEmpty());
    // The second argument is the pause between sweeps, kept short so the test need not wait long
    // for the next one.
    CLoginDevice worker(CLoginDevice::KindDVR, 20);
    ASSERT_TRUE(worker.LoginAll());
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.SweepCount() >= 1; }, TimeLimit(5000)));
    // Logged out only after a sweep has ended, so the login seen next comes from a later sweep.
    hDevice->Logout();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hDevice->IsLogin(); }, TimeLimit(5000)));
    EXPECT_EQ(0, worker.Stop());
}

// The hook is a plain function pointer and cannot capture, so the last text is kept outside the
// test.
QString g_strLastBox;

// Stands in for a message box: it records the text and returns at once, so nothing waits for a
// user.
int RecordBox(const QString&, const QString& strText, bool)
{
    g_strLastBox = strText;
    return 0;
}

// One viewer loads several files in turn, and each load must replace the rows, the shown table and
// the type of the one before.
TEST(LoadLogFileTest, ShowsEntriesOfBothKindsAndRefusesOtherFiles)
{
    QTemporaryDir dir;
    // The file is closed when the helper returns, so the viewer reads the full text. ASSERT cannot
    // be used here because the helper returns a value.
    const auto write = [&dir](const QString& strName, const QByteArray& body)
    {
        QFile file(dir.filePath(strName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        return dir.filePath(strName);
    };
    const MessageBoxHook pfnOld = SetMessageBoxHook(&RecordBox);
    // Not deleted by the test: the viewer deletes itself when it is closed at the end.
    auto* pViewer = new LoadLogFile;
    EXPECT_TRUE(pViewer->testAttribute(Qt::WA_DeleteOnClose));
    pViewer->show();
    // An operation log: no notation column; an entry without a picture is no button even with keys.
    pViewer->OnComboBoxChanged(write(
        "local.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes><AlarmLog/><OperationLog><Logs>"
                     "<Log><ID>1</ID><OperationTime>2026-12-14 08:00:00</OperationTime><Contents>Start "
                     "Broadcast</Contents><Action ClipFileLsh=\"3\" CaptureLsh=\"4\" Pixmap=\"\"/></Log>"
                     "<Log><ID>2</ID><Contents>Stop Broadcast</Contents><Action/></Log>"
                     "</Logs></OperationLog><SystemLog/></LogTypes>"));
    CTableView* pLocal = pViewer->LocalTable();
    ASSERT_EQ(2, pLocal->GetRowCount());
    EXPECT_EQ("Stop Broadcast", pLocal->GetItemText(1, 2));
    EXPECT_EQ("Local Log", pViewer->LogTypeText());
    EXPECT_TRUE(pLocal->isColumnHidden(7));
    // The first entry has keys 3 and 4 but an empty Pixmap, and the picture decides.
    EXPECT_FALSE(pLocal->GetItemData(0, 6, VxRole::ButtonRole).toBool());
    pViewer->OnComboBoxChanged(
        write("alarm.xml",
              "<LogTypes><AlarmLog><Logs><Log><ID>1</ID><Notation>seen</Notation><Action ClipFileLsh="
              "\"4294967295\" CaptureLsh=\"12\" Pixmap=\":images/MainView/Preview/snapshot.png\"/></Log>"
              "</Logs></AlarmLog><OperationLog/><SystemLog/></LogTypes>"));
    // One row, not three: the two operation entries were replaced.
    ASSERT_EQ(1, pLocal->GetRowCount());
    EXPECT_FALSE(pLocal->isColumnHidden(7));
    EXPECT_EQ("seen", pLocal->GetItemText(0, 7));
    EXPECT_TRUE(pLocal->GetItemData(0, 6, VxRole::ButtonRole).toBool());
    EXPECT_EQ(12u, pLocal->GetItemData(0, 6, VxRole::CaptureKeyRole).toUInt());

    pViewer->OnComboBoxChanged(write(
        "device.xml", "<LogTypes><RemoteLog><Logs><Log><ID>1</ID><MajorType>Alarm</MajorType></Log></Logs>"
                      "</RemoteLog></LogTypes>"));
    EXPECT_EQ("Remote Log", pViewer->LogTypeText());
    EXPECT_TRUE(pViewer->RemoteTable()->isVisible());
    EXPECT_FALSE(pLocal->isVisible());
    ASSERT_EQ(1, pViewer->RemoteTable()->GetRowCount());
    EXPECT_EQ("Alarm", pViewer->RemoteTable()->GetItemText(0, 2));

    pViewer->OnComboBoxChanged(write("other.xml", "<Setup/>"));
    // A file of another kind raises the box and also empties both tables.
    EXPECT_EQ("Log File is not match!", g_strLastBox);
    EXPECT_EQ(0, pViewer->RemoteTable()->GetRowCount());
    EXPECT_EQ(0, pLocal->GetRowCount());
    // Cleared first, so that the old text cannot be taken for a box raised by the missing file,
    // which is passed over silently.
    g_strLastBox.clear();
    pViewer->OnComboBoxChanged(dir.filePath("missing.xml"));
    EXPECT_TRUE(g_strLastBox.isEmpty());

    // Two dropped files are loaded in turn; the second stays.
    QMimeData mime;
    mime.setUrls(
        {QUrl::fromLocalFile(dir.filePath("device.xml")), QUrl::fromLocalFile(dir.filePath("local.xml"))});
    pViewer->DropFiles(&mime);
    EXPECT_EQ(2, pLocal->GetRowCount());
    EXPECT_EQ("Local Log", pViewer->LogTypeText());
    EXPECT_EQ(dir.filePath("local.xml"), pViewer->findChild<QComboBox*>("pCBox")->currentText());
    // The hook is global, so the one found at the start is put back.
    SetMessageBoxHook(pfnOld);

    QPointer<LoadLogFile> guard(pViewer);
    pViewer->close();
    // Deletion on close is deferred to the event loop, so the test has to keep it running until
    // the pointer turns null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, TimeLimit(2000)));
}

// Both windows are shown, since a button in a hidden window would never be visible. The refusal
// names the file without its folder.
TEST(BasePlayWndTest, OpenButtonOnlyWhenAskedAndAMissingFileIsRefused)
{
    CBasePlayWnd withButton(nullptr, true);
    CBasePlayWnd without(nullptr, false);
    withButton.show();
    without.show();
    EXPECT_TRUE(withButton.OpenButton()->isVisible());
    EXPECT_FALSE(without.OpenButton()->isVisible());
    EXPECT_FALSE(withButton.isModal());
    EXPECT_FALSE(withButton.PlayFile("/nonexistent/clip.mp4"));
    EXPECT_FALSE(withButton.IsPlaying());
    EXPECT_EQ("Cannot play clip.mp4.", withButton.StatusText());
}

} // namespace
