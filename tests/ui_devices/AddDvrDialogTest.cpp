// The add and modify device dialog: what it refuses and where it says so, how it stores an address or
// a host name, and that its logins run off the GUI thread and can be abandoned.
#include "DevicesTestFixture.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/ClientConfigList.h"
#include "Public/Model/CTempSettings.h"
#include "Public/Model/DeviceModel.h"
#include "Shell/CBroadCastCtrl.h"
#include "Shell/CBroadCastWidget.h"
#include "Shell/DeviceBroadCastModel.h"
#include "infomgr/AcceptingErrorHandler.h"
#include "support/TimeLimitTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace
{

// The tests drive a CAddDvrDialog through its child widgets, looked up by object name, and through
// its OK button. They then compare the dialog with the device manager, the stored device data and
// the last notice. An empty device handle opens the dialog for adding, a filled one for modifying.
// Tests that need a login to succeed or fail for a known reason first put simulated devices into
// the world. A click on OK runs the whole add or change, including the wait for the login, so
// results are read right after it. Singletons are shared between tests, which is why several tests
// reset what they changed.
class AddDvrDialogTest : public CDevicesFixture
{
protected:
    // The cast gives null when the model under that key is not a DeviceModel, so a caller that
    // uses the result directly relies on the model being registered.
    static DeviceModel* Devices()
    {
        return qobject_cast<DeviceModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    }

    // Sets the text in code instead of typing it. A validator on a QLineEdit does not reject text
    // set this way, so values such as port "0" reach the dialog's own checks when OK is clicked.
    static void Fill(CAddDvrDialog& dialog, const QString& strName, const QString& strAddress,
                     const QString& strPort, const QString& strUser, const QString& strPassword)
    {
        Field(dialog, "m_pNickNameLEdit")->setText(strName);
        Field(dialog, "m_pIpLEdit")->setText(strAddress);
        Field(dialog, "m_pPortLEdit")->setText(strPort);
        Field(dialog, "m_pUserNameLEdit")->setText(strUser);
        Field(dialog, "m_pPasswordLEdit")->setText(strPassword);
    }
};

TEST_F(AddDvrDialogTest, AddModeOffersNoBuiltInPasswordAndImportOnlyWithTheRight)
{
    // The root round has to come first: SignInOperator() changes the signed-in user and nothing in
    // the loop changes it back.
    for (const bool bOperator : {false, true})
    {
        SCOPED_TRACE(bOperator ? "operator" : "root");
        if (bOperator)
            SignInOperator();
        CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
        dialog.show();
        EXPECT_EQ(dialog.size(), QSize(370, 410));
        // Holds only while no device login has been remembered. After an add, the next dialog
        // offers that login, as AddsTheDemoDeviceAndLogsItInOffTheGuiThread checks.
        EXPECT_TRUE(Field(dialog, "m_pPasswordLEdit")->text().isEmpty());
        EXPECT_EQ(Field(dialog, "m_pUserNameLEdit")->text(), "admin");
        EXPECT_EQ(Field(dialog, "m_pPortLEdit")->text(), "8000");
        EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), "IP/DDNS:");
        auto* pImport = dialog.findChild<QCheckBox*>("m_pImportCheck");
        // An operator still sees the import box, but it is disabled and unchecked, so the add
        // cannot import on behalf of a user without the right.
        EXPECT_TRUE(pImport->isVisible());
        EXPECT_EQ(pImport->isEnabled(), !bOperator);
        EXPECT_EQ(pImport->isChecked(), !bOperator);
        // Server mode, other makers and the serial number are not offered when adding.
        for (const char* pszHidden :
             {"m_pCheckDNS", "m_pCheckAddThirdIPC", "m_pDSLEdit", "m_pDevSerialLEdit", "m_pFactroyTypeCombox",
              "m_pChannelNumberLineEdit", "m_pRadioBtnEZDDNS"})
        {
            // isVisible() is false for each child of a hidden dialog as well, so this says
            // something only after show(). The import box found visible above proves that the
            // dialog is on screen.
            EXPECT_FALSE(dialog.findChild<QWidget*>(pszHidden)->isVisible()) << pszHidden;
        }
    }
}

TEST_F(AddDvrDialogTest, RefusedFieldsSayWhyAtTheFieldAndKeepWhatWasTyped)
{
    // The registered "Gate" gives the "name taken" row something to collide with. It is also the
    // one device that the count in the loop expects to stay alone.
    AddWorldEncoder("192.0.2.10", true);
    ASSERT_FALSE(AddByAddress("Gate", "192.0.2.10").IsEmpty());
    struct Row
    {
        const char* pszCase;
        const char* pszName;
        const char* pszAddress;
        const char* pszPort;
        const char* pszUser;
        const char* pszPassword;
        const char* pszField;
        const char* pszBalloon;
    };
    const Row rows[] = {
        {"blank name", "  ", "192.0.2.20", "8000", "admin", "pw", "m_pNickNameLEdit",
         "Nick name cannot be empty."},
        {"name taken", "Gate", "192.0.2.20", "8000", "admin", "pw", "m_pNickNameLEdit",
         "This nick name already exist."},
        {"no address", "Yard", "", "8000", "admin", "pw", "m_pIpLEdit", "Address cannot be empty."},
        {"quote in address", "Yard", "192.0.2.'", "8000", "admin", "pw", "m_pIpLEdit",
         "Address cannot contain the following symbol (')."},
        {"no user", "Yard", "192.0.2.20", "8000", " ", "pw", "m_pUserNameLEdit",
         "User name cannot be empty."},
        {"quote in user", "Yard", "192.0.2.20", "8000", "ad'min", "pw", "m_pUserNameLEdit",
         "User name cannot contain the following symbol (')."},
        {"quote in password", "Yard", "192.0.2.20", "8000", "admin", "p'w", "m_pPasswordLEdit",
         "Password cannot contain the following symbol (')."},
        {"port 0", "Yard", "192.0.2.20", "0", "admin", "pw", "m_pPortLEdit",
         "Port No. ranges from 1 to 65535."},
        {"no port", "Yard", "192.0.2.20", "", "admin", "pw", "m_pPortLEdit",
         "Port No. ranges from 1 to 65535."},
    };
    // One dialog serves all the rows, so each refusal must also leave it fit for another attempt.
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.show();
    dialog.activateWindow();
    // A widget has focus only in the active window. Without this wait the hasFocus() check below
    // could fail although the dialog chose the right field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        // Removes the balloon of the row before. The two port rows expect the same text, so a
        // balloon left standing would let the second pass without a new one.
        CToolTip::HideText();
        Fill(dialog, row.pszName, row.pszAddress, row.pszPort, row.pszUser, row.pszPassword);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(Balloon(), row.pszBalloon);
        EXPECT_TRUE(dialog.findChild<QWidget*>(row.pszField)->hasFocus());
        EXPECT_TRUE(dialog.isVisible());
        // Zero is both QDialog::Rejected and the result of a dialog that has not ended, so the
        // visibility check above is needed to tell the two apart.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(Manager()->GetDeviceCount(), 1);
        // The text is compared exactly. For the blank name this means the two spaces are still
        // there: the dialog may ignore blanks when it checks, but must not write a trimmed text
        // back.
        EXPECT_EQ(Field(dialog, "m_pNickNameLEdit")->text(), row.pszName);
        EXPECT_EQ(Field(dialog, "m_pIpLEdit")->text(), row.pszAddress);
        EXPECT_EQ(Field(dialog, "m_pPasswordLEdit")->text(), row.pszPassword);
    }
}

TEST_F(AddDvrDialogTest, AddsTheDemoDeviceAndLogsItInOffTheGuiThread)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
    // Replaces the user list, so that the login below depends on the demo password being passed on
    // unchanged.
    setup.users = {{"admin", DemoPassword()}};
    AddWorld(setup);
    // Starts from an empty journal, so calls made while the world was set up are not taken for
    // calls of this add.
    QuadrelSim::ClearJournal();
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.show();
    Fill(dialog, "Lobby", "192.0.2.10", "8000", "admin", QString::fromStdString(DemoPassword()));
    // The click returns after the wait for the login has ended, which is why the login state can
    // be checked below without polling.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Field(dialog, "m_pPasswordLEdit")->text().isEmpty())
        << "no password stays in a closed dialog";
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = Manager()->GetDeviceByName("Lobby");
    ASSERT_FALSE(hDevice.IsEmpty());
    // The LSH is what a caller gets from the closed dialog to find the new device, so it must be
    // that of the device now registered.
    EXPECT_EQ(dialog.GetDeviceLSH(), hDevice->GetInfo()->LSH);
    EXPECT_EQ(hDevice->GetInfo()->LoginType, Vexmira::CDevice::LOGIN_BY_ADDRESS);
    EXPECT_EQ(hDevice->GetInfo()->Port, 8000);
    EXPECT_TRUE(hDevice->IsLogin());
    // One element means exactly one login was made, and its value true means that it ran on a
    // thread other than this one.
    EXPECT_EQ(LoginsOffThisThread(), std::vector<bool>{true});
    // Row 0 shows that the dialog itself put the device into the shared model; the test makes no
    // call to add it there.
    EXPECT_EQ(Devices()->FindDevice(hDevice), 0);
    // The next add offers the login just used, kept in memory only.
    CAddDvrDialog next(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    EXPECT_EQ(Field(next, "m_pUserNameLEdit")->text(), "admin");
    EXPECT_EQ(Field(next, "m_pPasswordLEdit")->text().toStdString(), DemoPassword());
    EXPECT_FALSE(FolderHolds(m_strAppDir, DemoPassword()));
}

TEST_F(AddDvrDialogTest, AHostNameIsStoredAsADomainDeviceABareOneWithTheServiceSuffix)
{
    struct Row
    {
        const char* pszTyped;
        const char* pszStored;
        int iLoginType;
    };
    // The rows fix how the typed text is sorted. "camera-7" has no dot and gets the service
    // suffix, "gate.example.org" is a full name and stays as typed, and IPv4 and IPv6 literals are
    // stored unchanged as addresses. The colons of 2001:db8::7 must not make it a host name.
    const Row rows[] = {
        {"camera-7", "camera-7.vexmira-ddns.example", Vexmira::CDevice::LOGIN_BY_HOST_NAME},
        {"gate.example.org", "gate.example.org", Vexmira::CDevice::LOGIN_BY_HOST_NAME},
        {"2001:db8::7", "2001:db8::7", Vexmira::CDevice::LOGIN_BY_ADDRESS},
        {"192.0.2.77", "192.0.2.77", Vexmira::CDevice::LOGIN_BY_ADDRESS},
    };
    int iRow = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszTyped);
        CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
        dialog.show();
        // Devices stay registered from row to row and a name may be used once, so the counter
        // gives "site 1" to "site 4".
        const QString strName = QStringLiteral("site %1").arg(++iRow);
        // 65535 is the highest port the dialog takes. The empty password is deliberate too: unlike
        // an empty user name, it is not refused.
        Fill(dialog, strName, row.pszTyped, "65535", "admin", "");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // Nobody answers there: the device is registered all the same, and the failed login says so.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // Only the beginning is compared. It proves that the notice belongs to this row's device
        // and reports an error, and leaves the code itself open.
        EXPECT_TRUE(Notices()->LastNotice().startsWith(strName + " Error code is "))
            << Notices()->LastNotice().toStdString();
        const Vexmira::CHandle<Vexmira::CDevice> hDevice = Manager()->GetDeviceByName(strName.toStdString());
        ASSERT_FALSE(hDevice.IsEmpty());
        EXPECT_STREQ(hDevice->GetInfo()->Address, row.pszStored);
        EXPECT_EQ(hDevice->GetInfo()->LoginType, row.iLoginType);
        EXPECT_EQ(hDevice->GetInfo()->Port, 65535);
        EXPECT_FALSE(hDevice->IsLogin());
    }
}

TEST_F(AddDvrDialogTest, ARefusedAddIsExplainedAndTheDialogKeepsWhatWasTyped)
{
    // The database refuses the row; the module reports it instead of ending the program.
    CAcceptingHandler handler;
    // The centre is given the address of a local object, so the handler has to be taken out again
    // before this function ends.
    Vexmira::CSingleton<Vexmira::CErrorHandleCenter>::GetInstance()->Register(&handler);
    // RAISE(ABORT) makes SQLite fail the insert and undo the statement, so no row is left behind.
    // What was typed passes the dialog's field checks, and the refusal therefore comes from below
    // the dialog.
    ASSERT_TRUE(Vexmira::ExecuteSQL("CREATE TRIGGER refuse_device BEFORE INSERT ON TInfo_Device "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.show();
    Fill(dialog, "Second gate", "192.0.2.10", "8000", "admin", "12345");
    // Taken before the click, so the comparison after it proves that a new notice came and not one
    // that was already there.
    const QString strBefore = Notices()->LastNotice();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(Notices()->LastNotice(), strBefore);
    // The text starts with the error itself. A login that fails after a successful add puts the
    // device name in front, as in "Wall Error code is 65802.", while here there is no device to
    // name.
    EXPECT_TRUE(Notices()->LastNotice().startsWith("Error code is")) << Notices()->LastNotice().toStdString();
    EXPECT_EQ(Manager()->GetDeviceCount(), 0);
    EXPECT_EQ(Field(dialog, "m_pNickNameLEdit")->text(), "Second gate");
    EXPECT_EQ(Field(dialog, "m_pPasswordLEdit")->text(), "12345");
    // Done while the handler still exists; it is destroyed when the function returns.
    Vexmira::CSingleton<Vexmira::CErrorHandleCenter>::GetInstance()->Unregister(&handler);
}

TEST_F(AddDvrDialogTest, ADeviceAlreadyRegisteredAtTheAddressAndPortIsRefused)
{
    AddWorldEncoder("192.0.2.10", true);
    ASSERT_FALSE(AddByAddress("Gate", "192.0.2.10").IsEmpty());
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.show();
    // The name is new on purpose, so that only address and port repeat those of "Gate". A repeated
    // name would already be stopped at the field with a balloon.
    Fill(dialog, "Gate again", "192.0.2.10", "8000", "admin", "12345");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // The same sentence covers a repeated name and a repeated address with port, so the test
    // compares the end of the notice and leaves open what stands before it.
    EXPECT_TRUE(Notices()->LastNotice().endsWith(
        "Device name can not be repeated, or Device address and port number can not be repeated."))
        << Notices()->LastNotice().toStdString();
    EXPECT_EQ(Manager()->GetDeviceCount(), 1);
    EXPECT_EQ(Field(dialog, "m_pNickNameLEdit")->text(), "Gate again");
    // Another port of the same address is another device.
    Field(dialog, "m_pPortLEdit")->setText("8001");
    Field(dialog, "m_pPasswordLEdit")->setText("12345");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // Accepted means that the device was registered. Whether a login on port 8001 succeeds does
    // not matter here and is not checked.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Manager()->GetDeviceCount(), 2);
}

// The login remembered from the last add is offered, but what the operator types for the next device
// replaces it: joined to it, the password would be wrong and the add's login would fail.
TEST_F(AddDvrDialogTest, TheOfferedPasswordIsReplacedByTypingNotExtended)
{
    // Sets the remembered login directly, so the test needs neither a device nor a first add.
    Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberDeviceLogin("admin", "Lobby-Demo-2024");
    // The two ways differ in Qt: a QLineEdit selects its text when focus arrives by the tab key,
    // while a click only places the cursor. The click round therefore needs the dialog to do the
    // selecting.
    for (const bool bByClick : {true, false})
    {
        SCOPED_TRACE(bByClick ? "focus by a click" : "focus by the tab key");
        CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* pPassword = Field(dialog, "m_pPasswordLEdit");
        EXPECT_EQ(pPassword->text(), "Lobby-Demo-2024");
        // The click goes 4 pixels from the left edge at mid height, close to the front of the
        // text, where typing without a selection would put the new password before the offered
        // one. The tab round starts from the user name field and so also requires the password to
        // be next in the tab order.
        if (bByClick)
            QTest::mouseClick(pPassword, Qt::LeftButton, {}, QPoint(4, pPassword->height() / 2));
        else
        {
            Field(dialog, "m_pUserNameLEdit")->setFocus();
            QTest::keyClick(Field(dialog, "m_pUserNameLEdit"), Qt::Key_Tab);
        }
        // Polls for focus and a complete selection, since the selection may be made only after the
        // click or key event has been handled.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return pPassword->hasFocus() && pPassword->selectedText() == pPassword->text(); },
            TimeLimit(5000)))
            << "the offered password is shown selected";
        QTest::keyClicks(pPassword, "Yard-Demo-2024");
        EXPECT_EQ(pPassword->text(), "Yard-Demo-2024");
        // The selecting must happen once and not again while the operator types. With the whole
        // text selected, Backspace would empty the field instead of removing the last 4.
        QTest::keyClick(pPassword, Qt::Key_Backspace);
        EXPECT_EQ(pPassword->text(), "Yard-Demo-202") << "the operator's own text is edited as usual";
    }
}

TEST_F(AddDvrDialogTest, EveryFailedLoginAfterAnAddIsReportedWithItsCause)
{
    // The two devices fail at different points: the decoder answers but is of the wrong kind, and
    // the encoder answers but is given a wrong password.
    AddWorldDevice(QuadrelSim::DeviceKind::Decoder, "192.0.2.30", PORT);
    AddWorldEncoder("192.0.2.31", true);
    struct Row
    {
        const char* pszName;
        const char* pszAddress;
        const char* pszPassword;
        const char* pszNotice;
    };
    // The expected notice is the device name, " Error code is ", the code, a full stop and the
    // explanation, with no space after the stop. The whole text is compared, so a change to any of
    // these parts shows up here.
    const Row rows[] = {
        {"Wall", "192.0.2.30", "12345", "Wall Error code is 65802.The device is not encoding equipment."},
        {"Hall", "192.0.2.31", "wrong",
         "Hall Error code is 1.Username and password error. Please check the username or password."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
        dialog.show();
        Fill(dialog, row.pszName, row.pszAddress, "8000", "admin", row.pszPassword);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The failed login does not undo the add: the dialog is accepted and the device stays
        // registered under its name.
        EXPECT_FALSE(Manager()->GetDeviceByName(row.pszName).IsEmpty());
        EXPECT_EQ(Notices()->LastNotice(), QString(row.pszNotice));
    }
}

TEST_F(AddDvrDialogTest, CancellingTheLoginWaitDropsItsResultAndKeepsTheDevice)
{
    // A decoder is used because its login is refused, as the "Wall" row of the test above shows.
    // If the dropped result were still handled, it would leave a notice to be noticed at the end.
    AddWorldDevice(QuadrelSim::DeviceKind::Decoder, "192.0.2.30", PORT);
    QuadrelSim::Fault hang;
    hang.function = "QDR_Login_V30";
    // A delay of -1 holds the login call until ReleaseHangs(), so the wait cannot end by itself
    // before the test cancels it.
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.show();
    Fill(dialog, "Wall", "192.0.2.30", "8000", "admin", "12345");
    bool bWaitShown = false;
    // Must be set up before the click on OK: that click does not return until the wait dialog
    // closes, so the cancel has to come from within it.
    WhenModal(
        [&bWaitShown](QWidget* pWait)
        {
            // Cancels only after the login call is really hanging in the simulator, so the test
            // covers a running login and not one that had yet to start. The flag stays false if
            // another dialog appears or the call never begins.
            bWaitShown = pWait->inherits("ChaseDialog") &&
                         QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000));
            QTest::mouseClick(static_cast<CBaseDialog*>(pWait)->CancelButton(), Qt::LeftButton);
        });
    const QString strBefore = Notices()->LastNotice();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(bWaitShown);
    // Cancel ends only the wait. The device was registered before the login began, so the dialog
    // still counts as accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Manager()->GetDeviceByName("Wall").IsEmpty());
    // The login ends after the wait did; its refusal is not shown.
    QuadrelSim::ReleaseHangs();
    // Has to follow the release above: the dropped job cannot finish while its login call hangs,
    // and this wait would not end.
    CDeviceLoginJob::WaitForDropped();
    // Delivers what the finished job may have queued for the GUI thread. Without it the comparison
    // below could pass simply because a late notice had not been handled yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(Notices()->LastNotice(), strBefore);
}

TEST_F(AddDvrDialogTest, DdnsServerHostFollowsTheVersionSetting)
{
    AddWorldEncoder("192.0.2.10", true);
    // The dialog is opened on an existing device because an add does not offer the server mode
    // that this test switches on.
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("Gate", "192.0.2.10");
    ASSERT_FALSE(hDevice.IsEmpty());
    struct Row
    {
        int iVersion; // -1: not set
        const char* pszHost;
    };
    // An absent setting must act like 1 and lead to ddns1; only 0 leads to ddns2.
    for (const Row& row :
         {Row{-1, "ddns1.vexmira.example"}, Row{1, "ddns1.vexmira.example"}, Row{0, "ddns2.vexmira.example"}})
    {
        SCOPED_TRACE(row.iVersion);
        ClientConfigList* pConfig = Vexmira::CSingleton<ClientConfigList>::GetInstance();
        // The list is a singleton and keeps its values, so each round starts empty. The unset case
        // would otherwise depend on what ran before.
        pConfig->Clear();
        if (row.iVersion >= 0)
        {
            const std::string strFile = m_strAppDir + "/Setup.xml";
            // The stream is a temporary, destroyed at the end of this statement. The file is
            // therefore flushed and closed before Load() reads it.
            std::ofstream(strFile) << "<Setup><VersionType><Value>" << row.iVersion
                                   << "</Value></VersionType></Setup>";
            ASSERT_TRUE(pConfig->Load(QString::fromStdString(strFile)));
        }
        CAddDvrDialog dialog(hDevice, nullptr);
        dialog.show();
        // Calls the handler of the check box directly, as if the box had just been ticked. It must
        // replace the device's own address and port with the server's.
        dialog.DomainStateChanged(Qt::Checked);
        EXPECT_EQ(Field(dialog, "m_pIpLEdit")->text(), row.pszHost);
        EXPECT_EQ(Field(dialog, "m_pPortLEdit")->text(), "80");
        EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelDevName")->text(), "Device Domain Name:");
        EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), "Server Address:");
        // Changing to an IP server must clear the address, since the DDNS host filled in a moment
        // ago does not belong to that kind of server.
        dialog.findChild<QRadioButton*>("m_pRadioBtnIPServer")->click();
        EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelDevName")->text(), "Device ID:");
        EXPECT_TRUE(Field(dialog, "m_pIpLEdit")->text().isEmpty());
    }
    // The last round loaded the value 0, which would otherwise remain in the singleton for later
    // tests.
    Vexmira::CSingleton<ClientConfigList>::GetInstance()->Clear();
}

// A change that cannot go ahead says why and leaves the device as it was and logged in: nothing is
// taken offline before the checks, and a refusal of the module logs the device back in.
TEST_F(AddDvrDialogTest, ARefusedModifySaysWhyAndLeavesTheDeviceLoggedIn)
{
    AddWorldEncoder("192.0.2.10", true);
    AddWorldEncoder("192.0.2.12", true);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("Gate", "192.0.2.10");
    ASSERT_FALSE(AddByAddress("Yard", "192.0.2.12").IsEmpty());
    // The device has to be logged in before the loop: the rows check that it still is, and the
    // first row needs its online channels.
    ASSERT_TRUE(hDevice->Login());
    BuildModels();
    std::unique_ptr<CBroadCastWidget> pBroadcast;
    // Creates the broadcast widget on first use, which is in the second row, and keeps it for the
    // matching uncheck. Only the item named "Gate" is touched, so "Yard" stays out of the
    // broadcast.
    const auto broadcastGate = [&pBroadcast](Qt::CheckState state)
    {
        if (pBroadcast == nullptr)
            pBroadcast = std::make_unique<CBroadCastWidget>();
        DeviceBroadCastModel* pModel = pBroadcast->Model();
        for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
            if (pModel->item(iRow)->text() == "Gate")
                pModel->item(iRow)->setCheckState(state);
    };
    // Declared outside the table, so the handle lives on after the step that fills it and the
    // stream is still held while the dialog is tried.
    Vexmira::CHandle<Vexmira::CStream> hStream;
    struct Row
    {
        const char* pszCase;
        std::function<void()> fnBefore;
        const char* pszAddress;
        const char* pszNoticeEnd;
        std::function<void()> fnAfter;
    };
    const Row rows[] = {
        {"a camera in a live window",
         [&hStream, &hDevice]
         {
             const Vexmira::CHandle<Vexmira::CGroup> hGroup =
                 Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("watch");
             std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
             hDevice->GetOnlineChannels(vecChannels);
             ASSERT_FALSE(vecChannels.empty());
             hStream = hGroup->AddStream(vecChannels.front(), 0);
             ASSERT_TRUE(
                 Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->AddWindowStream(hStream, 0));
         },
         "192.0.2.10",
         "There is some channel at preview or recording in this device, please stop it before proceeding!",
         [] { Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->Clear(); }},
        {"in a voice broadcast", [&broadcastGate] { broadcastGate(Qt::Checked); }, "192.0.2.10",
         "The device is proceeding voice talk broadcast, please stop first.",
         [&broadcastGate] { broadcastGate(Qt::Unchecked); }},
        {"without the right", [] { SignInOperator(); }, "192.0.2.10",
         "Without the permission of the user-level.",
         [] { ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("root", "pw")); }},
        {"at another device's address", [] {}, "192.0.2.12",
         "Device name can not be repeated, or Device address and port number can not be repeated.", [] {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        // An ASSERT that fails inside such a step returns from the step alone; the row still runs
        // and its own checks follow.
        row.fnBefore();
        CAddDvrDialog dialog(hDevice, nullptr);
        dialog.show();
        // The name is changed in each row, so finding "Gate" afterwards proves that nothing of the
        // change was stored, not even the part that was acceptable.
        Field(dialog, "m_pNickNameLEdit")->setText("Gate 2");
        Field(dialog, "m_pIpLEdit")->setText(row.pszAddress);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Notices()->LastNotice().endsWith(row.pszNoticeEnd))
            << Notices()->LastNotice().toStdString();
        EXPECT_STREQ(hDevice->GetInfo()->Name, "Gate");
        EXPECT_STREQ(hDevice->GetInfo()->Address, "192.0.2.10");
        EXPECT_TRUE(hDevice->IsLogin());
        // The refused dialog is still open, so it is closed before fnAfter changes the user or the
        // window state behind it.
        dialog.reject();
        row.fnAfter();
    }
    // The control stopped in the next line is a singleton and would carry its state beyond this
    // test, whereas the widget belongs to this function.
    pBroadcast.reset();
    Vexmira::CSingleton<CBroadCastCtrl>::GetInstance()->Stop();
}

// A device reached through a server, or a camera of another maker, shows what is stored (the
// camera's address and port too) and keeps its kind when it is changed.
TEST_F(AddDvrDialogTest, ServerAndOtherMakerDevicesShowWhatIsStoredAndKeepTheirKind)
{
    const Vexmira::CHandle<Vexmira::CDevice> hServer = Manager()->AddDeviceByIPServer(
        "Remote", "admin", "pw", "192.0.2.250", 7071, "warehouse", Vexmira::CDevice::LOGIN_BY_IP_SERVER, "");
    // The 3 must come back as CompanyType at the end of the test, which shows that a change of
    // port leaves the maker alone.
    const Vexmira::CHandle<Vexmira::CDevice> hOther =
        Manager()->AddCompanyDevice("Door camera", "192.0.2.50", PORT, "admin", "pw", 3, 2);
    ASSERT_FALSE(hServer.IsEmpty());
    ASSERT_FALSE(hOther.IsEmpty());
    BuildModels();
    struct Row
    {
        const char* pszCase;
        Vexmira::CHandle<Vexmira::CDevice> hDevice;
        const char* pszAddressLabel;
        QStringList lstShown; // address, port, device field
        const char* pszField;
        const char* pszTyped;
    };
    // Each row changes a single field, the device ID from "warehouse" to "warehouse-2" or the port
    // from 8000 to 8010. All other stored values must survive the trip through the dialog.
    const Row rows[] = {
        {"through an IP server",
         hServer,
         "Server Address:",
         {"192.0.2.250", "7071", "warehouse"},
         "m_pDSLEdit",
         "warehouse-2"},
        {"another maker's camera", hOther, "IP/DDNS:", {"192.0.2.50", "8000", ""}, "m_pPortLEdit", "8010"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        CAddDvrDialog dialog(row.hDevice, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), row.pszAddressLabel);
        EXPECT_EQ((QStringList{Field(dialog, "m_pIpLEdit")->text(), Field(dialog, "m_pPortLEdit")->text(),
                               Field(dialog, "m_pDSLEdit")->text()}),
                  row.lstShown);
        Field(dialog, row.pszField)->setText(row.pszTyped);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        // This test puts no device into the simulated world, so the change has to be accepted
        // without a device answering.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Fetches the data again by LSH, so the comparison is with what was stored and not with the
    // dialog's fields.
    const Vexmira::tagDeviceData server = DeviceRow(hServer->GetInfo()->LSH);
    EXPECT_EQ(server.LoginType, Vexmira::CDevice::LOGIN_BY_IP_SERVER);
    EXPECT_STREQ(server.IPServerAddr, "192.0.2.250");
    EXPECT_EQ(server.ServerPort, 7071);
    EXPECT_STREQ(server.IDForLoginIPServer, "warehouse-2");
    const Vexmira::tagDeviceData other = DeviceRow(hOther->GetInfo()->LSH);
    EXPECT_EQ(other.LoginType, Vexmira::CDevice::LOGIN_BY_ADDRESS);
    EXPECT_EQ(other.CompanyType, 3);
    EXPECT_STREQ(other.Address, "192.0.2.50");
    EXPECT_EQ(other.Port, 8010);
}

} // namespace
