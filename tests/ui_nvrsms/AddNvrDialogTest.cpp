// The add or modify NVR dialog: what it refuses and where it says so, the private-domain form, the
// stored password that never reaches the form, and the batch of NVRs found on the LAN.
#include "NvrSmsFixture.h"

#include "Public/Table/CTableView.h"
#include "pexd/CAddDeviceThread.h"
#include "pexd/COnlineDeviceDialog.h"
#include "pexd/QtPexd.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QCheckBox>
#include <QLabel>

namespace
{

// Drives the add or modify NVR dialog by its widgets' object names, against simulated devices, the
// NVR registry and the settings that remember the last login. A test puts its devices and listed
// NVRs in place, fills the form, presses OK and then checks the dialog's result, the registry, the
// list and the notices shown. An empty handle opens the dialog to add and a listed NVR opens it to
// modify. Whatever has to act inside a modal dialog, or count notices, is set up before the click
// that sets it off.
class AddNvrDialogTest : public CNvrSmsFixture
{
protected:
    void TearDown() override
    {
        // Discovery calls may outlast the test that began them, so they are waited for before the
        // base fixture takes down what they may still use.
        QtPexd::WaitForDiscoveryCalls(5000);
        CNvrSmsFixture::TearDown();
    }

    // Leaves the private-domain box and the device identification alone. Toggling that box clears
    // the address and resets the port, so a caller that needs it must set it before calling this.
    static void Fill(CAddNvrDialog& dialog, const QString& strName, const QString& strAddress,
                     const QString& strPort, const QString& strUser, const QString& strPassword)
    {
        Field(dialog, "m_pNickNameLEdit")->setText(strName);
        Field(dialog, "m_pIpLEdit")->setText(strAddress);
        Field(dialog, "m_pPortLEdit")->setText(strPort);
        Field(dialog, "m_pUserNameLEdit")->setText(strUser);
        Field(dialog, "m_pPasswordLEdit")->setText(strPassword);
    }

    // The two world NVRs as discovery reports them, in a batch form with their login typed.
    static void PrepareBatchOfBoth(CAddNvrDialog& dialog)
    {
        // The braces zero the whole record, and second copies the port and the valid mark from
        // first, so the two differ in address only.
        PEXD_DEVICE_INFO first{};
        std::strcpy(first.szIPv4Address, "192.0.2.30");
        first.iPort = PORT;
        first.byValid = 1;
        PEXD_DEVICE_INFO second = first;
        std::strcpy(second.szIPv4Address, "192.0.2.33");
        // Batch mode and its devices are set directly, which skips the online search. The login
        // goes in last and serves both NVRs.
        dialog.SetBatchMode();
        dialog.SetBatchDevices({first, second});
        dialog.show();
        Field(dialog, "m_pUserNameLEdit")->setText("admin");
        Field(dialog, "m_pPasswordLEdit")->setText(NvrPassword);
    }

    static QCheckBox* PrivateDomain(const CAddNvrDialog& dialog)
    {
        return dialog.findChild<QCheckBox*>("m_pCheckDNS");
    }

    // Once the online-device dialog lists the expected number of devices, chooses them all.
    static void ChooseAllOnline(int iExpected)
    {
        // This only arranges the choice, so it must be called before the click that opens the
        // online-device dialog, since that click returns only once the dialog has closed.
        WhenModal<COnlineDeviceDialog>(
            [iExpected](COnlineDeviceDialog* pOnline)
            {
                auto* pTable = pOnline->Window()->findChild<CTableView*>("tableWidgetDevice");
                const QAbstractItemModel* pRows = pTable->model();
                // Devices turn up one by one, and selecting too early would miss the late ones. A
                // timeout is only an EXPECT, so the button is still pressed and the modal dialog
                // is not left waiting.
                EXPECT_TRUE(QTest::qWaitFor([pRows, iExpected] { return pRows->rowCount() == iExpected; },
                                            TimeLimit(5000)));
                pTable->selectAll();
                QTest::mouseClick(pOnline->Window()->findChild<QPushButton*>("pushButtonSelectDev"),
                                  Qt::LeftButton);
            });
    }
};

TEST_F(AddNvrDialogTest, AddModeShowsTheNVRFormWithTheRememberedLogin)
{
    // The settings object is shared, and the login has to be in it before the dialog is built, as
    // the dialog fills its user and password fields from there.
    Vexmira::CSingleton<CTempSettings>::GetInstance()->RememberNVRLogin("keeper", "remembered");
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(355, 355));
    EXPECT_FALSE(dialog.IsBatchMode());
    EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), "Address:");
    EXPECT_EQ(Field(dialog, "m_pPortLEdit")->text(), "8000");
    EXPECT_EQ(Field(dialog, "m_pUserNameLEdit")->text(), "keeper");
    EXPECT_EQ(Field(dialog, "m_pPasswordLEdit")->text(), "remembered");
    EXPECT_TRUE(PrivateDomain(dialog)->isVisible());
    EXPECT_FALSE(PrivateDomain(dialog)->isChecked());
    // The left button starts the search for online devices.
    EXPECT_TRUE(dialog.LeftButton()->isVisible());
    // These widgets exist in the form but belong to other ways of adding a device, so they are
    // looked up by name and must be hidden, not absent.
    for (const char* pszHidden :
         {"m_pImportCheck", "m_pCheckAddThirdIPC", "m_pDSLEdit", "m_pDevSerialLEdit", "m_pFactroyTypeCombox",
          "m_pChannelNumberLineEdit", "m_pRadioBtnIPServer", "m_pRadioBtnEZDDNS", "m_pProTypeLabel"})
    {
        EXPECT_FALSE(dialog.findChild<QWidget*>(pszHidden)->isVisible()) << pszHidden;
    }
}

TEST_F(AddNvrDialogTest, RefusedFieldsSayWhyAtTheFieldAndNothingIsStored)
{
    // One NVR is listed first so that the rows have a name and an address with port to collide
    // with. The count must still be 1 after every refusal.
    ASSERT_FALSE(ListNVR("Main NVR", "192.0.2.30").IsEmpty());
    // Apart from the first, each row has a single fault, so its message can come from one check
    // only. The first row leaves all the rest empty as well, which shows that the name is checked
    // before the other fields.
    struct Row
    {
        const char* pszCase;
        bool bServer;
        QString strName, strAddress, strPort, strUser, strPassword, strDeviceID;
        const char* pszField;
        QString strText;
    } rows[] = {
        {"name taken, all else empty", false, "Main NVR", "", "", "", "", "", "m_pNickNameLEdit",
         "This nick name already exist."},
        {"empty name", false, "  ", "192.0.2.31", "8000", "admin", "pw", "", "m_pNickNameLEdit",
         "Nick name cannot be empty."},
        {"empty address", false, "Annex", "", "8000", "admin", "pw", "", "m_pIpLEdit",
         "Address cannot be empty."},
        {"quote in address", false, "Annex", "192.0.2.'", "8000", "admin", "pw", "", "m_pIpLEdit",
         "Address cannot contain the following symbol (')."},
        {"address and port taken", false, "Annex", "192.0.2.30", "8000", "admin", "pw", "", "m_pIpLEdit",
         "This NVR already exist."},
        {"no device id", true, "Annex", "192.0.2.90", "8000", "admin", "pw", "", "m_pDSLEdit",
         "Device identification cannot be empty."},
        {"empty user", false, "Annex", "192.0.2.31", "8000", " ", "pw", "", "m_pUserNameLEdit",
         "User name cannot be empty."},
        {"quote in user", false, "Annex", "192.0.2.31", "8000", "o'neil", "pw", "", "m_pUserNameLEdit",
         "User name cannot contain the following symbol (')."},
        {"empty password", false, "Annex", "192.0.2.31", "8000", "admin", "", "", "m_pPasswordLEdit",
         "Password cannot be empty."},
        {"quote in password", false, "Annex", "192.0.2.31", "8000", "admin", "p'w", "", "m_pPasswordLEdit",
         "Password cannot contain the following symbol (')."},
        {"port 0", false, "Annex", "192.0.2.31", "0", "admin", "pw", "", "m_pPortLEdit",
         "Port No. ranges from 1 to 65535."},
        {"port empty", false, "Annex", "192.0.2.31", "", "admin", "pw", "", "m_pPortLEdit",
         "Port No. ranges from 1 to 65535."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
        dialog.show();
        // QApplication::focusWidget() is null unless a window of the program is active, so the
        // focus check below needs this wait.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        PrivateDomain(dialog)->setChecked(row.bServer);
        Fill(dialog, row.strName, row.strAddress, row.strPort, row.strUser, row.strPassword);
        Field(dialog, "m_pDSLEdit")->setText(row.strDeviceID);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Balloon(), row.strText);
        // The field at fault takes the focus, so the user can correct it at once.
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>(row.pszField));
        EXPECT_EQ(NVRs()->GetNVRCount(), 1);
        // Hides the balloon so that the next row cannot pass on the text of this one.
        CToolTip::HideText();
    }
    // Above 65535 cannot be typed.
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    QLineEdit* pPort = Field(dialog, "m_pPortLEdit");
    pPort->clear();
    // Typed key by key because setText() does not consult a validator. 6553 is accepted, and the
    // last 6 is dropped because it would make 65536.
    QTest::keyClicks(pPort, "65536");
    EXPECT_EQ(pPort->text(), "6553");
}

TEST_F(AddNvrDialogTest, AddsLogsInListsAndRemembersTheLogin)
{
    ASSERT_FALSE(ListNVR("Main NVR", "192.0.2.30").IsEmpty());
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    dialog.show();
    // The same address at another port is another NVR; the user name is trimmed, the password not.
    AddWorld(DiscoverableSetup("192.0.2.30", 8001, "SIM202-NVR0002", " nvr-pw", "rc", 0x9F00,
                               QuadrelSim::DeviceKind::NVR));
    Fill(dialog, " Annex NVR ", "192.0.2.30", "8001", " admin ", " nvr-pw");
    // OK logs in with the values just filled in, so the simulated NVR on port 8001 had to be added
    // to the world before this click.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto hNVR = NVRs()->GetNVRByName("Annex NVR");
    ASSERT_FALSE(hNVR.IsEmpty());
    EXPECT_STREQ(hNVR->GetInfo()->UserName, "admin");
    EXPECT_STREQ(hNVR->GetInfo()->UserPwd, " nvr-pw");
    EXPECT_EQ(hNVR->GetInfo()->Port, 8001);
    EXPECT_TRUE(hNVR->IsLogin());
    // "Main NVR" holds row 0, so the new NVR is the second row.
    EXPECT_EQ(NVRList()->FindNVR(hNVR), 1);
    CTempSettings* pRemembered = Vexmira::CSingleton<CTempSettings>::GetInstance();
    EXPECT_EQ(pRemembered->GetValue(CTempSettings::KeyNVRUser).toString(), "admin");
    EXPECT_EQ(pRemembered->GetValue(CTempSettings::KeyNVRPassword).toString(), " nvr-pw");
    // The password is remembered for the next dialog, yet its text must not turn up in the files
    // of the application folder.
    EXPECT_FALSE(FolderHolds(m_strAppDir, " nvr-pw"));
}

TEST_F(AddNvrDialogTest, AnAddressThatReachesNoNVRStillRegistersAndSaysSo)
{
    QuadrelSim::DeviceSetup lobby = EncoderSetup("192.0.2.10");
    // The encoder accepts the very login that is typed, so the refusal comes from the kind of
    // device and not from a wrong password.
    lobby.users = {{"admin", NvrPassword}};
    AddWorld(lobby);
    // The spy must be connected before the click, because it records only the signals sent after
    // that.
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    dialog.show();
    Fill(dialog, "Lobby", "192.0.2.10", "8000", "admin", NvrPassword);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The notice may come after the dialog has closed, so it is waited for and not read at once.
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    const std::string strShown = Shown(notices).first().toStdString();
    // rfind with position 0 can match only at the start, so this tests that the notice begins with
    // the NVR's name.
    EXPECT_EQ(strShown.rfind("Lobby ", 0), 0u) << strShown;
    EXPECT_NE(strShown.find("The device is not NVR."), std::string::npos) << strShown;
    const auto hNVR = NVRs()->GetNVRByName("Lobby");
    // The failed login does not undo the registration: the NVR is in the registry, only not logged
    // in.
    ASSERT_FALSE(hNVR.IsEmpty());
    EXPECT_FALSE(hNVR->IsLogin());
}

TEST_F(AddNvrDialogTest, PrivateDomainTogglesClearTheAddressAndResetThePort)
{
    const auto hNVR = ListNVR("Main NVR", "192.0.2.30");
    ASSERT_FALSE(hNVR.IsEmpty());
    for (const bool bModify : {false, true})
    {
        SCOPED_TRACE(bModify ? "modify" : "add");
        CAddNvrDialog dialog(bModify ? hNVR : Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
        dialog.show();
        // The address and the port 9000 both differ from what a toggle leaves behind, so the
        // clearing and the return to 8000 can be seen.
        Field(dialog, "m_pIpLEdit")->setText("192.0.2.99");
        Field(dialog, "m_pPortLEdit")->setText("9000");
        PrivateDomain(dialog)->click();
        EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), "DNS Address:");
        EXPECT_TRUE(Field(dialog, "m_pDSLEdit")->isVisible());
        EXPECT_TRUE(Field(dialog, "m_pIpLEdit")->text().isEmpty());
        EXPECT_EQ(Field(dialog, "m_pPortLEdit")->text(), "8000");
        // Typed again so that switching back has an address to clear. Both directions of the
        // toggle must empty it.
        Field(dialog, "m_pIpLEdit")->setText("192.0.2.98");
        PrivateDomain(dialog)->click();
        EXPECT_EQ(dialog.findChild<QLabel*>("labelIP_DNS")->text(), "Address:");
        EXPECT_FALSE(Field(dialog, "m_pDSLEdit")->isVisible());
        EXPECT_TRUE(Field(dialog, "m_pIpLEdit")->text().isEmpty());
        EXPECT_EQ(Field(dialog, "m_pPortLEdit")->text(), "8000");
    }
}

TEST_F(AddNvrDialogTest, ModifyNeverShowsTheStoredPasswordAndAnEmptyFieldKeepsIt)
{
    const auto hNVR = ListNVR("Main NVR", "192.0.2.30");
    ASSERT_FALSE(hNVR.IsEmpty());
    // Copied into a string because the NVR's own record may be rewritten by OK, and a pointer into
    // it would then be compared with itself.
    const std::string strStored = hNVR->GetInfo()->UserPwd;
    {
        CAddNvrDialog dialog(hNVR, nullptr);
        dialog.show();
        EXPECT_EQ(Field(dialog, "m_pNickNameLEdit")->text(), "Main NVR");
        EXPECT_EQ(Field(dialog, "m_pIpLEdit")->text(), "192.0.2.30");
        EXPECT_TRUE(Field(dialog, "m_pDevSerialLEdit")->isVisible());
        EXPECT_TRUE(Field(dialog, "m_pPasswordLEdit")->text().isEmpty());
        // The empty field is explained by its placeholder, which tells the user that leaving it so
        // keeps the stored password.
        EXPECT_EQ(Field(dialog, "m_pPasswordLEdit")->placeholderText(), "unchanged");
        // Its own name and address pass the duplicate tests.
        Field(dialog, "m_pPortLEdit")->setText("8000");
        // OK with an empty password is accepted here, whereas the same empty field is refused when
        // adding.
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(std::string(hNVR->GetInfo()->UserPwd), strStored);
        // The kept password logs in again.
        EXPECT_TRUE(hNVR->IsLogin());
        // The kept password is not offered to the next dialog.
        EXPECT_TRUE(Vexmira::CSingleton<CTempSettings>::GetInstance()
                        ->GetValue(CTempSettings::KeyNVRPassword)
                        .toString()
                        .isEmpty());
    }
    CAddNvrDialog dialog(hNVR, nullptr);
    dialog.show();
    Field(dialog, "m_pNickNameLEdit")->setText("Main recorder");
    // The simulated NVR does not know this password. The change is stored all the same and the
    // dialog accepts, but the NVR ends up logged out.
    Field(dialog, "m_pPasswordLEdit")->setText("typed-anew");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_STREQ(hNVR->GetInfo()->Name, "Main recorder");
    EXPECT_STREQ(hNVR->GetInfo()->UserPwd, "typed-anew");
    EXPECT_FALSE(hNVR->IsLogin());
    // The list has to show the new name without being rebuilt by the test.
    EXPECT_EQ(NVRList()->index(0, 0).data().toString(), "Main recorder");
}

TEST_F(AddNvrDialogTest, DiscoveryOfBothNVRsAddsThemInOneBatch)
{
    AddWorldNVR("192.0.2.30", "SIM202-NVR0001");
    AddWorldNVR("192.0.2.33", "SIM202-NVR0002");
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    dialog.show();
    CQuestionAnswerer answerer;
    // Arranged before the left button is pressed, as that click opens the online-device dialog and
    // waits for it.
    ChooseAllOnline(2);
    QTest::mouseClick(dialog.LeftButton(), Qt::LeftButton);
    // Choosing more than one device while adding turns the form into a batch form, which shrinks
    // from 355 by 355 to 320 by 200 and keeps the login as the part to fill in.
    ASSERT_TRUE(dialog.IsBatchMode());
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    for (const char* pszHidden : {"m_pNickNameLEdit", "m_pIpLEdit", "m_pPortLEdit", "m_pCheckDNS"})
        EXPECT_FALSE(dialog.findChild<QWidget*>(pszHidden)->isVisible()) << pszHidden;
    EXPECT_FALSE(dialog.LeftButton()->isVisible());
    Field(dialog, "m_pUserNameLEdit")->setText("admin");
    Field(dialog, "m_pPasswordLEdit")->setText(NvrPassword);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(LoggedIn("192.0.2.30"));
    EXPECT_TRUE(LoggedIn("192.0.2.33"));
    EXPECT_EQ(NVRList()->rowCount(), 2);
    // The batch reports once for both NVRs and not once for each.
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(Shown(notices), QStringList{"Add succeed!"});
    // Both rows show their NVR once the logins' news has arrived.
    QCoreApplication::processEvents();
    // A batch has no name field, so each NVR goes by its address, and columns 0 and 1 of its row
    // must read the same.
    for (int iRow = 0; iRow < 2; ++iRow)
        EXPECT_EQ(NVRList()->index(iRow, 0).data().toString().toStdString(),
                  NVRList()->index(iRow, 1).data().toString().toStdString())
            << iRow;
}

TEST_F(AddNvrDialogTest, ModifyTakesTheFirstOfSeveralDiscoveredNVRs)
{
    AddWorldNVR("192.0.2.30", "SIM202-NVR0001");
    AddWorldNVR("192.0.2.33", "SIM202-NVR0002");
    const auto hNVR = ListNVR("Main NVR", "192.0.2.77");
    ASSERT_FALSE(hNVR.IsEmpty());
    CAddNvrDialog dialog(hNVR, nullptr);
    dialog.show();
    CQuestionAnswerer answerer;
    ChooseAllOnline(2);
    QTest::mouseClick(dialog.LeftButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsBatchMode());
    EXPECT_TRUE(Field(dialog, "m_pIpLEdit")->isVisible());
    EXPECT_TRUE(Field(dialog, "m_pIpLEdit")->text().startsWith("192.0.2.3"));
}

TEST_F(AddNvrDialogTest, ALimitThatStopsABatchIsAFailureEvenWithNothingRefused)
{
    // Fills the registry up to one below the limit, so the first NVR of the batch still fits and
    // the second runs into the limit.
    for (int i = 0; i < Vexmira::CNVRMgr::MAX_NVRS - 1; ++i)
        ASSERT_FALSE(ListNVR("NVR " + std::to_string(i), "198.51.100." + std::to_string(i + 1)).IsEmpty());
    AddWorldNVR("192.0.2.30", "SIM202-NVR0001");
    AddWorldNVR("192.0.2.33", "SIM202-NVR0002");
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    PrepareBatchOfBoth(dialog);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(Shown(notices), QStringList{"Add failed! Devices number already achieved maximum."});
    // The failure does not take back the NVR that did fit: MAX_NVRS - 1 plus one makes the
    // registry exactly full.
    EXPECT_EQ(NVRs()->GetNVRCount(), Vexmira::CNVRMgr::MAX_NVRS);
}

TEST_F(AddNvrDialogTest, CancelMidBatchReportsNothing)
{
    AddWorldNVR("192.0.2.30", "SIM202-NVR0001");
    AddWorldNVR("192.0.2.33", "SIM202-NVR0002");
    // The first login hangs until the wait is cancelled.
    QuadrelSim::Fault hang;
    hang.function = "QDR_Login_V30";
    // A delay of -1 holds the call until ReleaseHangs(), so the batch is sure to be still waiting
    // when it is cancelled.
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CAddNvrDialog dialog(Vexmira::CHandle<Vexmira::CNVR>(), nullptr);
    PrepareBatchOfBoth(dialog);
    // Stands in for the user who closes the wait dialog, and is arranged before OK because that
    // click stays inside the wait.
    WhenModal<QDialog>([](QDialog* pWait) { pWait->reject(); });
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // The order matters. The hung login must be released first, or the dropped thread could not
    // end and the wait for it would have nothing to wait for. Then the events it left behind are
    // delivered, and only after that does silence show that a cancelled batch reports nothing.
    QuadrelSim::ReleaseHangs();
    CAddDeviceThread::WaitForDropped();
    QCoreApplication::processEvents();
    EXPECT_TRUE(StaysFalseFor([&notices] { return !notices.isEmpty(); }, 100));
    // The NVR in hand when the wait was left may stay; the next is never tried.
    EXPECT_TRUE(NVRs()->GetNVRByName("192.0.2.33").IsEmpty());
}

} // namespace
