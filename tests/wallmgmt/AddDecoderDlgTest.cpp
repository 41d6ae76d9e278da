// The add and modify decoder dialog over the simulated world: the login types it stores, its checks in
// order, the trial login, the limit and right of the decoder manager, and the stored password that
// never reaches a field.
#include "DecoderMgmtFixture.h"

#include "support/TimeLimitTestSupport.h"
#include "ui/TvWall/CAddDecoderDlg.h"
#include "ui/TvWall/QtPexd.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

#include <map>

namespace
{

using namespace wallmgmt;
using Wallux::CAddDecoderDlg;

// Drives the dialog through its widgets, found by object name, and its own OK button. Renaming a
// widget in the dialog therefore breaks these tests at run time, not when they are built.
class AddDecoderDlg : public DecoderMgmtWorld
{
protected:
    // F fills this by position, so the order of the members must match the list it returns.
    struct tagFields
    {
        std::string Name = "hall";
        std::string Address;
        std::string Port = "8000";
        std::string User = kUser;
        std::string Password = kPassword;
        bool Ticked = false;
        std::string DeviceId;
    };
    static tagFields F(const std::string& strName, const std::string& strAddress,
                       const std::string& strPort = "8000", const std::string& strUser = kUser,
                       const std::string& strPassword = kPassword, bool bTicked = false,
                       const std::string& strDeviceId = "")
    {
        return {strName, strAddress, strPort, strUser, strPassword, bTicked, strDeviceId};
    }
    // The box is set first because toggling it rewrites the port: ticking empties the field and
    // unticking puts 8000 back. A port written earlier would be lost.
    static void Fill(CAddDecoderDlg& dialog, const tagFields& fields)
    {
        dialog.findChild<QCheckBox*>("m_pCheckDNS")->setChecked(fields.Ticked);
        dialog.Field("m_pEditName")->setText(QString::fromStdString(fields.Name));
        dialog.Field("m_pEditIP_DNS")->setText(QString::fromStdString(fields.Address));
        dialog.Field("m_pEditPort")->setText(QString::fromStdString(fields.Port));
        dialog.Field("m_pEditUserName")->setText(QString::fromStdString(fields.User));
        dialog.Field("m_pEditPsw")->setText(QString::fromStdString(fields.Password));
        dialog.Field("m_pEditSerial")->setText(QString::fromStdString(fields.DeviceId));
    }
    // Add through the dialog: true when it was accepted.
    bool AddThroughDialog(const tagFields& fields, QString* pTip = nullptr)
    {
        // An empty handle opens the dialog for adding; the modify tests pass the handle of a
        // listed decoder instead.
        CAddDecoderDlg dialog(Wallux::HDecoder(), nullptr);
        Fill(dialog, fields);
        // The click runs the handler directly, without exec(). A dialog that has not been accepted
        // reports Rejected, so a refused form and a failed login both end as false.
        dialog.OkButton()->click();
        if (pTip != nullptr)
            *pTip = dialog.LastTip();
        return dialog.result() == QDialog::Accepted;
    }
    // Counts what the simulated library has recorded. Tests clear the journal after their setup,
    // so logins made while preparing are not counted.
    static int Calls(const char* pszFunction) { return QuadrelSim::CountCalls(pszFunction); }
};

TEST_F(AddDecoderDlg, StoresTheLoginTypeTheAddressCalls)
{
    Wallux::DecoderListModel();
    QuadrelSim::DeviceSetup server;
    server.kind = QuadrelSim::DeviceKind::IPServer;
    server.address = "10.3.0.250";
    server.port = 7071;
    AddWorld(server);
    QuadrelSim::DeviceSetup remote = DecoderSetup("10.3.0.45", 706, "SIM706-REMOTE");
    remote.registrations = {{"10.3.0.250", 7071, "wall-remote"}};
    AddWorld(remote);
    WorldDecoder("10.3.0.28", 28);
    WorldDecoder("10.0.0.0", 701);

    struct Case
    {
        tagFields Fields;
        int LoginType;
    };
    const Case cases[] = {
        {F("by address", "10.3.0.28"), 0},
        // The last part 0 makes it no IPv4 address here: it is kept as a host name.
        {F("by host name", "10.0.0.0"), 1},
        {F("by ip server", "10.3.0.250", "7071", kUser, kPassword, true, "wall-remote"), 2},
    };
    for (const Case& c : cases)
    {
        // ASSERT stops at the first refused form, because the lookups after it need the decoder to
        // exist.
        ASSERT_TRUE(AddThroughDialog(c.Fields)) << c.Fields.Name;
        const auto hAdded = Mgr().FindDecoderByName(c.Fields.Name);
        ASSERT_FALSE(hAdded.IsEmpty()) << c.Fields.Name;
        EXPECT_EQ(c.LoginType, Data(hAdded).LoginType) << c.Fields.Name;
        EXPECT_EQ(1, Data(hAdded).GuardState);
        EXPECT_TRUE(hAdded->IsLoggedIn());
        EXPECT_EQ("1", Rows("Name = '" + c.Fields.Name + "'"));
    }
    EXPECT_EQ(3, Wallux::DecoderListModel()->rowCount());
    // The form held the registered id "wall-remote", yet the stored identifier is the serial
    // number that the device itself reported.
    EXPECT_EQ("SIM706-REMOTE", Vexmira::FixedText(Data(Mgr().FindDecoderByName("by ip server")).Identifier));
}

TEST_F(AddDecoderDlg, ChecksTheFormInOrderAndKeepsItOpen)
{
    // This one decoder serves two cases below: its name clashes with the third and its address
    // with the sixth.
    Listed("taken", "10.3.1.28");
    struct Case
    {
        tagFields Fields;
        const char* Tip;
        const char* Focus;
    };
    // Each row has a single fault in an otherwise complete form, so the tip and the focused field
    // can be tied to one check. The port has two rows because both 0 and an empty text must be
    // refused.
    const Case cases[] = {
        {F("", "10.3.1.30"), "Nick name cannot be empty.", "m_pEditName"},
        {F("o'clock", "10.3.1.30"), "Nick name cannot contain the following symbol (').", "m_pEditName"},
        {F("taken", "10.3.1.30"), "This nick name already exist.", "m_pEditName"},
        {F("new", ""), "IP address cannot be empty.", "m_pEditIP_DNS"},
        {F("new", "10.3.1.3'0"), "IP address cannot contain the following symbol (').", "m_pEditIP_DNS"},
        {F("new", "10.3.1.28"), "This device already exist.", "m_pEditIP_DNS"},
        {F("new", "10.3.1.30", "8000", ""), "User name cannot be empty.", "m_pEditUserName"},
        {F("new", "10.3.1.30", "8000", "ad'min"), "User name cannot contain the following symbol (').",
         "m_pEditUserName"},
        {F("new", "10.3.1.30", "8000", kUser, ""), "Password cannot be empty.", "m_pEditPsw"},
        {F("new", "10.3.1.30", "8000", kUser, "pa'ss"), "Password cannot contain the following symbol (').",
         "m_pEditPsw"},
        {F("new", "10.3.1.30", "0"), "Port No. ranges from 1 to 65535.", "m_pEditPort"},
        {F("new", "10.3.1.30", ""), "Port No. ranges from 1 to 65535.", "m_pEditPort"},
        {F("new", "server", "7071", kUser, kPassword, true, "dev'ice"),
         "device serial cannot contain the following symbol (').", "m_pEditSerial"},
    };
    QuadrelSim::ClearJournal();
    for (const Case& c : cases)
    {
        CAddDecoderDlg dialog(Wallux::HDecoder(), nullptr);
        dialog.show();
        Fill(dialog, c.Fields);
        dialog.OkButton()->click();
        EXPECT_EQ(c.Tip, dialog.LastTip().toStdString()) << c.Fields.Name << "/" << c.Fields.Address;
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        // Without a focused widget the comparison gets an empty string, so the test reports a
        // mismatch instead of reading through a null pointer.
        EXPECT_EQ(c.Focus,
                  dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName().toStdString() : "")
            << c.Tip;
        // A refused form keeps what was typed, so the user corrects one field and not the whole
        // form.
        EXPECT_EQ(QString::fromStdString(c.Fields.Name), dialog.Field("m_pEditName")->text());
    }
    // No row got as far as a trial login, and the table still holds just the decoder listed at the
    // start.
    EXPECT_EQ(0, Calls("QDR_Login_V30"));
    EXPECT_EQ("1", Rows());

    // Return in a field runs the same checks as OK.
    CAddDecoderDlg dialog(Wallux::HDecoder(), nullptr);
    dialog.show();
    // Nothing was filled in and the key is pressed in the address field, yet the tip is about the
    // name: the checks begin at the first field, not at the one with the focus.
    QTest::keyClick(dialog.Field("m_pEditIP_DNS"), Qt::Key_Return);
    EXPECT_EQ("Nick name cannot be empty.", dialog.LastTip());
}

TEST_F(AddDecoderDlg, TickingEmptiesThePortAndUntickingPutsItBack)
{
    CAddDecoderDlg dialog(Wallux::HDecoder(), nullptr);
    auto* pBox = dialog.findChild<QCheckBox*>("m_pCheckDNS");
    pBox->setChecked(true);
    EXPECT_TRUE(dialog.Field("m_pEditPort")->text().isEmpty());
    // isHidden is asked because the dialog is not shown here. isVisible would be false for each
    // field whatever the box says.
    EXPECT_FALSE(dialog.Field("m_pEditSerial")->isHidden());
    pBox->setChecked(false);
    EXPECT_EQ("8000", dialog.Field("m_pEditPort")->text());
    EXPECT_TRUE(dialog.Field("m_pEditSerial")->isHidden());
    EXPECT_TRUE(dialog.Field("m_pDevSerialLEdit")->isHidden());
}

TEST_F(AddDecoderDlg, RefusesWhatIsNoDecoderAndASerialNumberAlreadyListed)
{
    QuadrelSim::DeviceSetup camera;
    camera.kind = QuadrelSim::DeviceKind::Camera;
    camera.address = "10.3.2.31";
    camera.deviceType = 31;
    // The camera accepts the same user and password as the decoders, so its login succeeds and it
    // is turned down for its type alone.
    camera.users = {{kUser, kPassword}};
    AddWorld(camera);
    const auto hListed = Listed("listed", "10.3.2.28");
    ASSERT_TRUE(hListed->Login());
    // The same device under a second address: its serial number gives it away after the trial login.
    WorldDecoder("10.3.2.29", 28, Vexmira::FixedText(Data(hListed).Identifier));

    EXPECT_FALSE(AddThroughDialog(F("camera", "10.3.2.31")));
    EXPECT_FALSE(AddThroughDialog(F("again", "10.3.2.29")));
    // No device was set up at this address, so the trial login itself fails.
    EXPECT_FALSE(AddThroughDialog(F("nobody", "10.3.2.99")));
    // These refusals arrive as popups, in the order of the three attempts, while the form checks
    // leave their text in the dialog's tip.
    EXPECT_EQ((std::vector<QString>{"The device you added is not a decoder device!",
                                    "This device already exist.", "Add failed(Login failed)!"}),
              m_vecPopups);
    // The failed attempts leave nothing behind, neither a table row nor an entry in the manager.
    EXPECT_EQ("1", Rows());
    EXPECT_EQ(1, Mgr().GetDecoderCount());
}

TEST_F(AddDecoderDlg, TheDecoderManagerRefusesThe65thDecoderAndAUserWithoutTheRight)
{
    WorldDecoder("10.3.3.28", 28);
    // 63 records leave room for exactly one more below the limit of 64. Passing false keeps them
    // out of the table, which is why a single row, that of the 64th, is expected at the end.
    for (int i = 0; i < 63; ++i)
    {
        Wallux::tagDecoderData rec = Record("kept " + std::to_string(i), "10.3.4." + std::to_string(i + 1));
        ASSERT_FALSE(Mgr().AddDecoder(rec, false).IsEmpty());
    }
    // Boards of a matrix are not counted.
    Wallux::tagDecoderData board = Record("board", "10.3.5.1");
    board.Lsh_Matrix = 2;
    Mgr().AddDecoder(board, false);

    // The same form is sent twice, first without the right and then with it. As the second try
    // succeeds, the first can only have failed for the missing right, and it did so before any
    // login.
    Rights().SetDecoderManageRight(false);
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(AddThroughDialog(F("64th", "10.3.3.28")));
    EXPECT_EQ(0, Calls("QDR_Login_V30"));
    Rights().SetDecoderManageRight(true);
    EXPECT_TRUE(AddThroughDialog(F("64th", "10.3.3.28")));

    WorldDecoder("10.3.3.29", 28);
    // The accepted 64th decoder logged in, so the journal is cleared again before counting for the
    // 65th.
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(AddThroughDialog(F("65th", "10.3.3.29")));
    EXPECT_EQ(0, Calls("QDR_Login_V30"));
    EXPECT_EQ((std::vector<QString>{"No permission to manage decoders.",
                                    "Decoder number already achieved maximum."}),
              m_vecPopups);
    EXPECT_EQ("1", Rows());
}

TEST_F(AddDecoderDlg, ModifyShowsNoStoredPasswordAndChangesNothingWithoutAChange)
{
    const auto hDecoder = Listed("hall", "10.3.6.28");
    ASSERT_TRUE(hDecoder->Login());
    // Attached after the login, so that it records just the events that the two dialogs might
    // cause.
    CEventRecorder<Wallux::CDecoder> events(hDecoder);
    QuadrelSim::ClearJournal();
    CAddDecoderDlg dialog(hDecoder, nullptr);
    // Goes through all line edits, hidden ones included, because a password in a hidden field
    // could still be read from the widget.
    for (const QLineEdit* pField : dialog.findChildren<QLineEdit*>())
        EXPECT_FALSE(pField->text().contains(kPassword)) << pField->objectName().toStdString();
    EXPECT_TRUE(dialog.Field("m_pEditPsw")->text().isEmpty());
    EXPECT_EQ("unchanged", dialog.Field("m_pEditPsw")->placeholderText());
    EXPECT_EQ(QString::fromStdString(Vexmira::FixedText(Data(hDecoder).Identifier)),
              dialog.Field("m_pDevSerialLEdit")->text());
    // The password field is empty here, and on modifying that means keeping the stored one. When
    // adding, the same empty field is refused.
    dialog.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, dialog.result());

    // The stored password typed again is no change either.
    CAddDecoderDlg same(hDecoder, nullptr);
    same.Field("m_pEditPsw")->setText(kPassword);
    same.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, same.result());
    // Covers both dialogs: neither opening them nor pressing OK called the library, although the
    // decoder was logged in throughout.
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(AddDecoderDlg, ANewNameAloneNeedsNoLoginAndAWrongPasswordPutsTheOldSettingsBack)
{
    const auto hDecoder = Listed("hall", "10.3.7.28");
    ASSERT_TRUE(hDecoder->Login());
    const auto pModel = Wallux::DecoderListModel();
    QuadrelSim::ClearJournal();
    CAddDecoderDlg renaming(hDecoder, nullptr);
    renaming.Field("m_pEditName")->setText("lobby");
    renaming.OkButton()->click();
    EXPECT_EQ(QDialog::Accepted, renaming.result());
    // A name does not concern the device, so the running login is neither repeated nor dropped.
    EXPECT_EQ(0, Calls("QDR_Login_V30"));
    EXPECT_EQ(0, Calls("QDR_Logout_V30"));
    EXPECT_EQ("lobby", Vexmira::FixedText(Data(hDecoder).Name));
    EXPECT_EQ("1", Rows("Name = 'lobby'"));
    // The row is awaited rather than read at once, since qWaitFor runs the event loop that can
    // deliver the change to the model.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pModel->index(0, 0).data().toString() == "lobby"; }, TimeLimit(5000)));

    CAddDecoderDlg wrong(hDecoder, nullptr);
    wrong.Field("m_pEditPsw")->setText("not-the-password");
    wrong.OkButton()->click();
    EXPECT_EQ(QDialog::Rejected, wrong.result());
    EXPECT_EQ(std::vector<QString>{"Modify failed(Login failed)!"}, m_vecPopups);
    // The rejected password must not stay in the record, or the next login would use it. The
    // session that was open before the attempt is still there.
    EXPECT_EQ(kPassword, Vexmira::FixedText(hDecoder->CopyDecoderData().UserPwd));
    EXPECT_TRUE(hDecoder->IsLoggedIn());
}

TEST_F(AddDecoderDlg, ARefusedUpdateSaysModifyFailedAndLogsNothingIn)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("10.3.8.28", 28, "");
    // The device knows both users, so the trial login of the second case succeeds and the table is
    // what refuses the change.
    setup.users = {{kUser, kPassword}, {"operator", "Op-pw-2"}};
    AddWorld(setup);
    const auto hDecoder = Add(Record("hall", "10.3.8.28"));
    ASSERT_TRUE(hDecoder->Login());
    // From here on SQLite aborts each UPDATE on this table, while reading and inserting still
    // work.
    Exec("CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    QuadrelSim::ClearJournal();
    struct Case
    {
        const char* User;
        const char* Password;
    };
    // A new name alone; another user, tried by a trial login first.
    for (const Case& c : {Case{kUser, ""}, Case{"operator", "Op-pw-2"}})
    {
        CAddDecoderDlg dialog(hDecoder, nullptr);
        dialog.Field("m_pEditName")->setText("lobby");
        dialog.Field("m_pEditUserName")->setText(c.User);
        dialog.Field("m_pEditPsw")->setText(c.Password);
        dialog.OkButton()->click();
        EXPECT_EQ(QDialog::Rejected, dialog.result()) << c.User;
        // The table is written before the change may stand in memory: after the refusal name and
        // user read as before, so record and row agree.
        EXPECT_EQ("hall", Vexmira::FixedText(Data(hDecoder).Name)) << c.User;
        EXPECT_EQ(kUser, Vexmira::FixedText(Data(hDecoder).UserName)) << c.User;
        EXPECT_TRUE(hDecoder->IsLoggedIn());
    }
    // The text lacks the "(Login failed)" part, which tells a refused update from a refused
    // password.
    EXPECT_EQ((std::vector<QString>{"Modify failed!", "Modify failed!"}), m_vecPopups);
    // The trial login and its logout only: the decoder's own login stays.
    EXPECT_EQ(1, Calls("QDR_Login_V30"));
    EXPECT_EQ(1, Calls("QDR_Logout_V30"));
}

TEST_F(AddDecoderDlg, TheOnlineDeviceListFillsTheAddressOrTheDeviceId)
{
    PEXD_DEVICE_INFO found{};
    std::snprintf(found.szSerialNO, sizeof(found.szSerialNO), "SIM28-LAN");
    std::snprintf(found.szIPv4Address, sizeof(found.szIPv4Address), "10.3.9.28");
    found.iPort = 8010;
    found.iDevType = 0x4901;
    for (const bool bTicked : {false, true})
    {
        CAddDecoderDlg dialog(Wallux::HDecoder(), nullptr);
        dialog.findChild<QCheckBox*>("m_pCheckDNS")->setChecked(bTicked);
        // Has to be set before the click, because the click opens the online window as a modal
        // dialog and the callback must already be waiting for it.
        OnNextModal(
            [&found](QDialog* pOnline)
            {
                auto* pPexd = pOnline->findChild<Wallux::QtPexd*>();
                ASSERT_NE(pPexd, nullptr);
                // The choice is stored first and the signal follows, because the dialog reacts to
                // the signal by taking the chosen device.
                pPexd->m_selDeviList = {found};
                emit pPexd->SelectDevBtn_Clicked();
            });
        dialog.LeftButton()->click();
        if (bTicked)
        {
            EXPECT_EQ("", dialog.Field("m_pEditIP_DNS")->text());
            // Ticking had emptied the port, so 8000 was written by the choice and is not a
            // leftover. The device's own 8010 is not taken, because with the box ticked address
            // and port belong to the server.
            EXPECT_EQ("8000", dialog.Field("m_pEditPort")->text());
            EXPECT_EQ("SIM28-LAN", dialog.Field("m_pEditSerial")->text());
        }
        else
        {
            EXPECT_EQ("10.3.9.28", dialog.Field("m_pEditIP_DNS")->text());
            EXPECT_EQ("8010", dialog.Field("m_pEditPort")->text());
        }
    }
}

TEST_F(AddDecoderDlg, TheDiscoveryWindowListsDecodersOnlyAndMarksThoseAdded)
{
    Wallux::QtPexd window({"SIM28-ADDED"}, 3);
    PEXD_DEVICE_INFO added{};
    std::snprintf(added.szSerialNO, sizeof(added.szSerialNO), "SIM28-ADDED");
    added.iDevType = 0x4901;
    // The camera is a copy that differs in serial number and iDevType, so the single row below
    // shows that it was left out by its type.
    PEXD_DEVICE_INFO camera = added;
    std::snprintf(camera.szSerialNO, sizeof(camera.szSerialNO), "CAM-1");
    camera.iDevType = 0x1F01;
    window.OnDeviceOnline(added);
    window.OnDeviceOnline(camera);
    ASSERT_EQ(1, window.DeviceTable()->rowCount());
    EXPECT_TRUE(window.IsAdded(added));
    window.DeviceTable()->selectRow(0);
    // Choosing a device that is already added gives a message and leaves the selection empty, so
    // nothing is handed on to the add dialog.
    window.OnSelectDev();
    EXPECT_TRUE(window.m_selDeviList.isEmpty());
    EXPECT_EQ(std::vector<QString>{"This device already exist."}, m_vecPopups);
}

TEST_F(AddDecoderDlg, TheDiscoveryWindowHearsTheWorldsDecodersOnly)
{
    for (const auto& [strAddress, iType] :
         {std::pair<std::string, int>{"10.3.10.28", 28}, {"10.3.10.29", 701}})
    {
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, iType, "");
        setup.discovery.discoverable = true;
        AddWorld(setup);
    }
    // One of the two decoders is listed, and its serial number is what the window is given. That
    // alone should turn its row to "Yes".
    const auto hListed = Add(Record("listed", "10.3.10.28"));
    ASSERT_TRUE(hListed->Login());
    QuadrelSim::DeviceSetup camera;
    camera.kind = QuadrelSim::DeviceKind::Camera;
    camera.address = "10.3.10.31";
    camera.deviceType = 31;
    camera.discovery.discoverable = true;
    AddWorld(camera);
    Wallux::QtPexd window({Vexmira::FixedText(Data(hListed).Identifier)}, 3);
    QTableWidget* pTable = window.DeviceTable();
    // Waits for two rows or more, so a camera listed by mistake does not cause a timeout but shows
    // up in the comparison below.
    EXPECT_TRUE(QTest::qWaitFor([pTable] { return pTable->rowCount() >= 2; }, TimeLimit(5000)));
    QCoreApplication::processEvents();
    // Keyed by address, because the devices may answer in any order.
    std::map<std::string, std::string> mapAdded;
    for (int iRow = 0; iRow < pTable->rowCount(); ++iRow)
        mapAdded[pTable->item(iRow, Wallux::QtPexd::COLUMN_ADDRESS)->text().toStdString()] =
            pTable->item(iRow, Wallux::QtPexd::COLUMN_ADDED)->text().toStdString();
    EXPECT_EQ((std::map<std::string, std::string>{{"10.3.10.28", "Yes"}, {"10.3.10.29", "No"}}), mapAdded);
}

} // namespace
