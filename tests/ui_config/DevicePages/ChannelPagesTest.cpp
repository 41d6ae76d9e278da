// The Channels, ATM and User pages over the world beyond their round-trip rows: the reboot an analog
// switch causes, a camera's password sent on its own channel and never journaled, the full user table,
// and the login account's password that follows the device's table.
#include "support/DevcfgHarness.h"
#include "support/ModalTestSupport.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/Services/CIPCConfig.h"
#include "Pages/Config/Services/CIPCPawwsord.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Pages/Config/Services/CTransactionSet.h"
#include "Pages/Config/Services/CTriggerSet.h"
#include "Pages/Config/Services/CZeroOrder.h"
#include "Pages/Config/Services/ui_CTransactionSetClass.h"
#include "Pages/Config/Services/ui_CTriggerSetClass.h"
#include "Pages/Config/Services/ui_RemoteUser.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cstddef>
#include <cstring>
#include <functional>

namespace
{

using Row = CDeviceConfig;

// Runs the configuration window against simulated devices. A test adds a device, prepares its
// stored records, and in the callback of RunDialog shows a page, edits it and saves or closes;
// then it checks the stored records, the journal of commands, the notices and the questions asked.
// Records are prepared before their page is shown, since the page loads them then. WhenModal is
// armed before the step that opens a sub-dialog, because that step returns only once the
// sub-dialog is closed. Some tests clear the journal just before the step they examine, so that
// earlier traffic does not count.
class ChannelPages : public CDevcfgFixture
{
protected:
    // Reads the whole record, changes one byte and stores it all again, since the simulator takes
    // records as a whole. nOffset must lie inside the record. A failed assertion ends only this
    // helper, and the calling test goes on.
    static void PokeByte(int id, uint32_t nCommand, size_t nOffset, uint8_t byValue)
    {
        std::vector<uint8_t> vecBlock = Peek(id, nCommand);
        vecBlock[nOffset] = byValue;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecBlock));
    }

    // Searches the arguments of every journal entry for the text as a substring. An empty text is
    // found in any entry, so callers rule that out first.
    static bool JournalHolds(const std::string& strText)
    {
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.arguments.find(strText) != std::string::npos)
                return true;
        }
        return false;
    }
};

// Channel 40 restarts the device as channel 5 does: the save says so and asks nothing.
class AnalogSwitch : public ChannelPages, public ::testing::WithParamInterface<int>
{
};

TEST_P(AnalogSwitch, RebootsTheDevice)
{
    // The parameter is the zero-based channel.
    const int iChannel = GetParam();
    {
        int id = -1;
        const auto hDevice = AddProfileDevice(196, "192.0.2.1" + std::to_string(iChannel), &id);
        PokeByte(id, 1100, 124, 64);
        // The placeholder makes the final check for an empty list fail if the callback never
        // reaches the save.
        QStringList lstAsked{"not saved"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_CHANNEL);
                                  QListWidget* pView = Form(dialog).m_pAnalogView;
                                  // The item is found by the channel number in its user data, so
                                  // the test does not assume that row and channel agree.
                                  for (int i = 0; i < pView->count(); ++i)
                                  {
                                      if (pView->item(i)->data(Qt::UserRole).toInt() == iChannel)
                                          pView->setCurrentRow(i);
                                  }
                                  QTest::mouseClick(Form(dialog).m_pAnalogChannelBtn, Qt::LeftButton);
                                  // The button offers the opposite of the channel's present state,
                                  // so "Disable" shows that the click switched the channel on.
                                  EXPECT_EQ(Form(dialog).m_pAnalogChannelBtn->text(), "Disable");
                                  // Created before the save, so that a question would be answered
                                  // and recorded and could not hold up the test.
                                  CQuestionAnswerer answerer;
                                  Save(dialog);
                                  lstAsked = answerer.Asked();
                                  EXPECT_EQ(Notices()->LastNotice(),
                                            "Save settings successful. Device is rebooting now...");
                              }));
        EXPECT_TRUE(lstAsked.isEmpty());
        // The switches lie at byte 20 + channel of the 1062 record: channel 4 at byte 24, channel
        // 39 at byte 59.
        EXPECT_EQ(Peek(id, 1062)[20 + static_cast<size_t>(iChannel)], 1);
    }
}

// The values are zero-based: 4 is channel 5 and 39 is channel 40.
INSTANTIATE_TEST_SUITE_P(Channels, AnalogSwitch, ::testing::Values(4, 39));

// The camera's new password goes to its own channel (first digital + slot) when the dialog is accepted;
// neither password shows in a field or in the journal.
TEST_F(ChannelPages, CameraPasswordGoesToItsChannelAndNowhereElse)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.120", &id);
    const std::vector<uint8_t> vecBlock = Peek(id, 1062);
    // Byte 5 of the first stream slot, which starts at 19028, holds the number of the slot's
    // device. The number is one-based with 0 for none, so it must be at least 1 before iDevice - 1
    // is used as an index below.
    const int iDevice = vecBlock[19028 + 5];
    ASSERT_GE(iDevice, 1);
    // Device entries are 296 bytes long and start at 84, with the password 36 bytes into the
    // entry: for device 1 that is byte 120.
    const auto* pStored = reinterpret_cast<const char*>(vecBlock.data() + 84 + 296 * (iDevice - 1) + 36);
    // A password that fills all 16 bytes has no terminator, so the length is limited to the field.
    const std::string strOld(pStored, ::strnlen(pStored, 16));
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_CHANNEL);
                              Form(dialog).m_pDigitalView->setCurrentRow(0);
                              // Cleared after the page has loaded, so that the journal holds just
                              // what the password dialog causes.
                              QuadrelSim::ClearJournal();
                              WhenModal<CIPCPawwsord>(
                                  [&](CIPCPawwsord* pDialog)
                                  {
                                      // If the device has no stored password, an empty field would
                                      // equal it, so the comparison counts only for a password
                                      // that is not empty.
                                      for (const QLineEdit* pEdit : pDialog->findChildren<QLineEdit*>())
                                          EXPECT_TRUE(strOld.empty() ||
                                                      pEdit->text().toStdString() != strOld);
                                      pDialog->OldEdit()->setText(QString::fromStdString(strOld));
                                      pDialog->NewEdit()->setText("Fresh-Cam-77");
                                      pDialog->VerifyEdit()->setText("Fresh-Cam-77");
                                      QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
                                  });
                              dialog.OnShowIPCPasswordCfg();
                              // Collected while the configuration dialog is still open and without
                              // any save, so these writes come from accepting the password dialog.
                              vecSets = JournalSets();
                              EXPECT_FALSE(JournalHolds("Fresh-Cam-77"));
                              EXPECT_TRUE(strOld.empty() || !JournalHolds(strOld));
                          }));
    // Each entry reads command/channel. 1063/0 writes the recorder's channel record, and 6008/33
    // goes to the camera itself: first digital channel 33 + slot 0.
    EXPECT_EQ(vecSets, (std::vector<std::string>{"1063/0", "6008/33"}));
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(Peek(id, 1062).data() + 84 + 296 * (iDevice - 1) + 36)),
        "Fresh-Cam-77");
    EXPECT_FALSE(FolderHolds(m_strAppDir, "Fresh-Cam-77"));
}

// A recorder whose two network cards are bonded offers no card to choose for an IP channel, so a
// selected IP channel can be removed.
TEST_F(ChannelPages, IPChannelsOfARecorderWithBondedCardsCanBeRemoved)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.124");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_CHANNEL);
                              // Rows 0 and 1 are selected below, so both have to exist.
                              ASSERT_GE(Form(dialog).m_pDigitalView->count(), 2);
                              for (const int iRow : {0, 1})
                              {
                                  Form(dialog).m_pDigitalView->setCurrentRow(iRow);
                                  EXPECT_TRUE(Form(dialog).m_pDigitalRemBtn->isEnabled()) << iRow;
                              }
                          }));
}

// A camera's new address goes into its device entry and, as a network record, to its own channel.
TEST_F(ChannelPages, CameraAddressGoesToItsChannel)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.123", &id);
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_CHANNEL);
                              Form(dialog).m_pDigitalView->setCurrentRow(1);
                              EXPECT_TRUE(Form(dialog).m_pIPCNetCfgBtn->isEnabled());
                              // Loading the page and selecting the camera are left out of the
                              // journal; what remains comes from the address dialog.
                              QuadrelSim::ClearJournal();
                              WhenModal<CIPCConfig>(
                                  [](CIPCConfig* pDialog)
                                  {
                                      pDialog->AddressEdit()->setText("192.0.2.110");
                                      QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
                                  });
                              QTest::mouseClick(Form(dialog).m_pIPCNetCfgBtn, Qt::LeftButton);
                              vecSets = JournalSets();
                          }));
    // Row 1 is slot 1, so the camera's own channel is 33 + 1 = 34. As with the password, no save
    // is needed.
    EXPECT_EQ(vecSets, (std::vector<std::string>{"1063/0", "6012/34"}));
    const std::vector<uint8_t> vecBlock = Peek(id, 1062);
    // Slots are 496 bytes apart, so the device number of slot 1 is at 19028 + 496 + 5 = 19529. The
    // address then lies 116 bytes into that device's entry.
    const int iDevice = vecBlock[19028 + 496 + 5];
    ASSERT_GE(iDevice, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecBlock.data() + 84 + 296 * (iDevice - 1) + 116)),
              "192.0.2.110");
}

// A table of 32 accounts takes no more: a notice, and no dialog opens.
TEST_F(ChannelPages, FullUserTableRefusesAnAdd)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.121", &id);
    std::vector<uint8_t> vecUsers = Peek(id, 1006);
    // Entry 0 stays as the profile made it and the loop fills 1 to 31. Entries are 792 bytes long
    // and follow a 4-byte head: entry 1 has its name at 796 and its type at 796 + 774 = 1570.
    for (int i = 1; i < 32; ++i)
    {
        const std::string strName = "user" + std::to_string(i);
        std::memcpy(vecUsers.data() + 4 + 792 * i, strName.data(), strName.size());
        vecUsers[4 + 792 * i + 774] = 1;
    }
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1006, -1, vecUsers));
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_USER);
                              EXPECT_EQ(Form(dialog).m_pUserTreeView->GetRowCount(), 32);
                              QTest::mouseClick(Form(dialog).m_pUserAddBtn, Qt::LeftButton);
                              // The configuration dialog is itself modal, so finding it as the
                              // active modal widget shows that no account dialog was opened on top
                              // of it.
                              EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
                              EXPECT_EQ(Notices()->LastNotice(), "User number already achieved maximum.");
                              // The administrator cannot be removed; another account can.
                              CTableView* pView = Form(dialog).m_pUserTreeView;
                              // The remove button follows the selected row, so the row is selected
                              // first and the button read afterwards. Row 0 is the administrator.
                              pView->setCurrentIndex(pView->GetIndex(0, 0));
                              EXPECT_FALSE(Form(dialog).m_pUserRemoveBtn->isEnabled());
                              pView->setCurrentIndex(pView->GetIndex(3, 0));
                              EXPECT_TRUE(Form(dialog).m_pUserRemoveBtn->isEnabled());
                          }));
}

// The Warehouse recorder's administrator password changed on the User page: after the save the stored
// (sealed) password follows, the next login works, and no file holds the password.
TEST_F(ChannelPages, OwnLoginPasswordFollowsTheDevice)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.122", &id);
    // LSH is the key of the device's row in TInfo_Device and is used for both reads of the stored
    // password.
    const int iLSH = hDevice->GetInfo()->LSH;
    const std::vector<std::string> vecSealedBefore =
        StoredRows("SELECT UserPwd FROM TInfo_Device WHERE (LSH = ?);", iLSH);
    // Exactly one row is required, so that the later inequality speaks of this device's password
    // and nothing else.
    ASSERT_EQ(vecSealedBefore.size(), 1u);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_USER);
                              CTableView* pView = Form(dialog).m_pUserTreeView;
                              ASSERT_GE(pView->GetRowCount(), 1);
                              // The edit below goes to row 0, so the test first makes sure that
                              // this is the account the program logs in with.
                              ASSERT_EQ(pView->GetItemText(0, 0), "admin");
                              pView->setCurrentIndex(pView->GetIndex(0, 0));
                              WhenModal<CRemoteUser>(
                                  [](CRemoteUser* pUser)
                                  {
                                      // An administrator's entry opens in mode 2; an operator's
                                      // own entry opens in mode 3, as the tests further down show.
                                      EXPECT_EQ(pUser->m_iMode, 2);
                                      EXPECT_EQ(pUser->Form()->m_pPassword->text(), "");
                                      pUser->Form()->m_pPassword->setText("Wareh0use-New");
                                      pUser->Form()->m_pVerifyPassword->setText("Wareh0use-New");
                                      QTest::mouseClick(pUser->OkButton(), Qt::LeftButton);
                                  });
                              QTest::mouseClick(Form(dialog).m_pUserModifyBtn, Qt::LeftButton);
                              // The account dialog is closed by now, so the journal holds what the
                              // save alone sends: one 1007 write for the whole table.
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), (std::vector<std::string>{"1007/-1"}));
                              EXPECT_FALSE(JournalHolds("Wareh0use-New"));
                          }));
    // The device object keeps the password in plain form for its next login. The database column
    // holds a sealed form, so for that the test can only ask whether it changed.
    EXPECT_STREQ(hDevice->GetInfo()->UserPwd, "Wareh0use-New");
    EXPECT_NE(StoredRows("SELECT UserPwd FROM TInfo_Device WHERE (LSH = ?);", iLSH), vecSealedBefore);
    // The device's table now holds the new password, so a login after a real logout shows that the
    // program uses it too.
    hDevice->Logout();
    EXPECT_TRUE(hDevice->Login());
    EXPECT_TRUE(hDevice->IsLogin());
    EXPECT_FALSE(FolderHolds(m_strAppDir, "Wareh0use-New"));
}

// An operator changes its own password on the device. When the administrator took one of its rights
// meanwhile, the table the operator saves would give that right back: the device refuses it and the save
// report gives the device's reason, not success.
TEST_F(ChannelPages, TheDevicesRefusalOfAUserTableIsReportedWithItsReason)
{
    QuadrelSim::DeviceSetup setup = ProfileSetup(196, "192.0.2.123");
    // An operator of type 1 with the rights 3 and 4. The device is then added under this account,
    // so the program's own session has an operator's privileges.
    setup.users.push_back({"operator", "Op-pass-1", 1, {3, 4}});
    const int id = AddWorld(setup);
    const auto hDevice =
        Manager()->AddDeviceByAddress("devcfg operator", "192.0.2.123", PORT, "operator", "Op-pass-1", "");
    ASSERT_FALSE(hDevice.IsEmpty());
    // Changes the password in the page's copy of the table only; the caller decides when to save.
    // An operator's page lists one account, its own, so row 0 is the right one. The modal handler
    // is set before the click that opens the dialog and holds its own copy of the password.
    const auto changeOwnPassword = [](CDeviceConfig& dialog, const QString& strPassword)
    {
        ShowPage(dialog, Row::ROW_USER);
        CTableView* pView = Form(dialog).m_pUserTreeView;
        ASSERT_EQ(pView->GetRowCount(), 1);
        pView->setCurrentIndex(pView->GetIndex(0, 0));
        WhenModal<CRemoteUser>(
            [strPassword](CRemoteUser* pUser)
            {
                EXPECT_EQ(pUser->m_iMode, 3);
                pUser->Form()->m_pPassword->setText(strPassword);
                pUser->Form()->m_pVerifyPassword->setText(strPassword);
                QTest::mouseClick(pUser->OkButton(), Qt::LeftButton);
            });
        QTest::mouseClick(Form(dialog).m_pUserModifyBtn, Qt::LeftButton);
    };
    // The operator is the second account, behind the 4-byte head and one entry of 792 bytes, so
    // its entry starts at byte 796.
    const size_t nOperator = 4 + 792;
    // The first run is the counterpart: with the rights untouched the same change is saved, so the
    // refusal in the second run comes from the withdrawn right.
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              changeOwnPassword(dialog, "Op-pass-2");
                              Save(dialog);
                              EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
                          }));
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      // The order matters: the page has loaded its table with the right still
                      // granted before the administrator withdraws it, so the table it saves
                      // afterwards would grant it again.
                      changeOwnPassword(dialog, "Op-pass-3");
                      QDR_DEVICEINFO_V30 info{};
                      // A second session opened directly through the SDK, beside the operator's
                      // own, so the change happens behind the back of the open dialog.
                      const int32_t iAdmin = QDR_Login_V30("192.0.2.123", PORT, "admin", "12345", &info);
                      ASSERT_GE(iAdmin, 0);
                      std::vector<uint8_t> vecUsers = Peek(id, 1006);
                      // The rights begin 80 bytes into the entry, so right 4 of the operator is
                      // byte 796 + 84 = 880 of the table.
                      vecUsers[nOperator + 80 + 4] = 0; // the log right
                      ASSERT_TRUE(QDR_SetDVRConfig(iAdmin, 1007, -1, vecUsers.data(),
                                                   static_cast<uint32_t>(vecUsers.size())));
                      QDR_Logout_V30(iAdmin);
                      Save(dialog);
                      EXPECT_TRUE(Notices()->LastNotice().endsWith(
                          "Save failed! Error item:User (Error code is 2.No privilege. The registered "
                          "user has no permission to perform the current operation of the device.)"))
                          << Notices()->LastNotice().toStdString();
                  }));
    // A refused table is not stored in part: the right stays withdrawn, and the password is still
    // the one of the first run and not "Op-pass-3".
    const std::vector<uint8_t> vecUsers = Peek(id, 1006);
    EXPECT_EQ(vecUsers[nOperator + 80 + 4], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecUsers.data() + nOperator + 32)), "Op-pass-2");
}

// The digital list stops at a type 2 slot whose server is "0.0.0.0" and at an unknown type; a type 0 slot
// without a device is only skipped; a type 5 slot with a server is listed.
TEST_F(ChannelPages, DigitalListFollowsTheAcquisitionTypes)
{
    struct Case
    {
        const char* pszWhat;
        std::vector<std::pair<size_t, std::string>> vecPokes; // offset in the block, bytes
        QStringList lstShown;
    };
    // Slot s starts at STREAMS + SLOT * s. The pokes write the type to byte 0 of a slot, the
    // device number to byte 5 and the server's text from byte 8 on.
    const size_t SLOT = 496;
    const size_t STREAMS = 19028;
    // In the second case slot 0 ends the list, so the camera of slot 1 is missing too. In the
    // third, slot 2 appears as "IP Camera 03" and slot 3 ends the list, so slot 4 stays hidden
    // although it names device 1. The zero byte is built with std::string(1, '\0'), since a plain
    // literal would give an empty string and nothing would be copied.
    const Case cases[] = {
        {"type 0 without device skipped", {{STREAMS + SLOT + 5, std::string(1, '\0')}}, {"IP Camera 01"}},
        {"type 2 at 0.0.0.0 ends the list", {{STREAMS, std::string(1, '\2')}, {STREAMS + 8, "0.0.0.0"}}, {}},
        {"type 5 with a server listed, type 7 ends",
         {{STREAMS + 2 * SLOT, std::string(1, '\5')},
          {STREAMS + 2 * SLOT + 8, "ddns.example"},
          {STREAMS + 3 * SLOT, std::string(1, '\7')},
          {STREAMS + 4 * SLOT + 5, std::string(1, '\1')}},
         {"IP Camera 01", "IP Camera 02", "IP Camera 03"}},
    };
    // Each case gets a device at an address of its own, counting up from 130.
    int iAddress = 130;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        int id = -1;
        const auto hDevice = AddProfileDevice(196, "192.0.2." + std::to_string(iAddress++), &id);
        std::vector<uint8_t> vecBlock = Peek(id, 1062);
        for (const auto& [nOffset, strBytes] : c.vecPokes)
            std::memcpy(vecBlock.data() + nOffset, strBytes.data(), strBytes.size());
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, -1, vecBlock));
        // The second case expects an empty list, so the list starts with a placeholder; otherwise
        // a page that was never shown would pass.
        QStringList lstShown{"not shown"};
        QStringList lstAsked{"not closed"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_CHANNEL);
                                  // The placeholder goes only once the page is shown, and the
                                  // names are collected before the refresh reads the record again.
                                  lstShown.clear();
                                  for (int i = 0; i < Form(dialog).m_pDigitalView->count(); ++i)
                                      lstShown << Form(dialog).m_pDigitalView->item(i)->text();
                                  // Refresh re-reads the block: the close check sees nothing changed.
                                  QuadrelSim::ClearJournal();
                                  dialog.OnRefreshCamera();
                                  // The refresh must cause exactly one read, that of the channel
                                  // record.
                                  EXPECT_EQ(JournalGets(), (std::vector<std::string>{"1062/0"}));
                                  lstAsked = Close(dialog);
                              }));
        EXPECT_EQ(lstShown, c.lstShown);
        EXPECT_TRUE(lstAsked.isEmpty());
        Manager()->DeleteDevice(hDevice);
    }
}

// The ATM page: the fields follow the record's values, "Customize" only for the interception modes, the
// settings buttons only for it, and a type code the device's lists lack stays as it is.
TEST_F(ChannelPages, AtmPageFollowsTheRecord)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(118, "192.0.2.140", &id);
    Vexmira::CRemoteConfigApp app;
    Vexmira::tagCfgBlock<2084> record;
    Vexmira::tagCfgBlock<2084> saved;
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            // Capture on, network interception of 192.0.2.200, a type no list has.
            const int32_t iUserID = hDevice->GetUserID();
            // The record is prepared through the program's own session and before the page is
            // shown, since the page reads it at that moment.
            ASSERT_EQ(app.GetAtmFrameFormat(iUserID, &record), 0);
            record.bytes[4] = 1;
            record.bytes[5] = 0;
            std::memcpy(record.data() + 40, "192.0.2.200", 11);
            // The code must match no entry of the type list, so that the page has a value it
            // cannot show.
            const uint32_t nUnknown = 0x00C0FFEE;
            std::memcpy(record.data() + 188, &nUnknown, 4);
            ASSERT_EQ(app.SetAtmFrameFormat(iUserID, &record), 0);
            Ui::DeviceWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_ATM);
            EXPECT_EQ(ui.m_pcomboBox_ATM_Num->count(), 1);
            EXPECT_FALSE(ui.m_pcomboBox_ATM_Num->isEnabled());
            EXPECT_EQ(ui.m_plineEdit_IP->text(), "192.0.2.200");
            // An unknown code selects nothing. Falling back to the first item would swap the code
            // at the next save.
            EXPECT_EQ(ui.m_pcomboBox_ATM_Type->currentIndex(), -1);
            const auto customized = [&ui] { return ui.m_pcomboBox_ATM_Type->findText("Customize") >= 0; };
            EXPECT_TRUE(customized());
            // Typed over the record's address so that the return to mode 0 has something to undo.
            ui.m_plineEdit_IP->setText("192.0.2.201");
            // Modes 1 and 3 must take "Customize" out of the list; the starting mode 0 and mode 2
            // offer it.
            for (const int iMode : {1, 3})
            {
                ui.m_pcomboBox_InputMode->setCurrentIndex(iMode);
                EXPECT_FALSE(customized());
            }
            ui.m_pcomboBox_InputMode->setCurrentIndex(2);
            ASSERT_TRUE(customized());
            ui.m_pcomboBox_ATM_Type->setCurrentIndex(ui.m_pcomboBox_ATM_Type->findText("Customize"));
            EXPECT_TRUE(ui.m_pButton_Packet_Set->isEnabled());
            // Another type than "Customize" must switch the settings buttons off again.
            ui.m_pcomboBox_ATM_Type->setCurrentIndex(0);
            EXPECT_FALSE(ui.m_pButton_Channel_Set->isEnabled());
            // Back in mode 0 the record's address and its unknown type again.
            ui.m_pcomboBox_InputMode->setCurrentIndex(0);
            EXPECT_EQ(ui.m_plineEdit_IP->text(), "192.0.2.200");
            EXPECT_EQ(ui.m_pcomboBox_ATM_Type->currentIndex(), -1);
            // Capture off: only byte 4 changes; the reboot it asks for is declined.
            ui.m_pcheckBox_EnableATM->setChecked(false);
            EXPECT_FALSE(ui.m_pcomboBox_InputMode->isEnabled());
            // Answers the reboot question with 0, which declines it. It has to exist before the
            // save that asks.
            CQuestionAnswerer answerer(0);
            Save(dialog);
            EXPECT_EQ(answerer.Asked().size(), 1);
            ASSERT_EQ(app.GetAtmFrameFormat(iUserID, &saved), 0);
        }));
    // The expected record is the prepared one with byte 4 cleared. Comparing every byte also shows
    // that the typed address, the mode changes and the types chosen on the way left no trace, and
    // that the unknown code survived.
    record.bytes[4] = 0;
    EXPECT_EQ(saved.bytes, record.bytes);
}

// The ATM page's trigger and transaction dialogs over a seeded record: OK without an edit leaves every
// byte as it was, and one edited field changes its own bytes alone.
TEST_F(ChannelPages, AtmSubDialogsWriteOnlyTheirEditedField)
{
    using App = Vexmira::CRemoteConfigApp;
    // An empty fnEdit stands for OK without an edit; its range [0, 0) then allows no byte to
    // change.
    struct Case
    {
        const char* pName;
        bool bTrigger; // the trigger dialog, else the transaction dialog
        std::function<void(QWidget*)> fnEdit;
        size_t nFrom; // the bytes the edit may change: [nFrom, nTo)
        size_t nTo;
    };
    const auto triggerForm = [](QWidget* pModal) { return qobject_cast<CTriggerSet*>(pModal)->Form(); };
    const auto transactionForm = [](QWidget* pModal)
    { return qobject_cast<CTransactionSet*>(pModal)->Form(); };
    // The offset of the nested record plus that of the field inside it. Both edited fields are
    // four bytes long, and the trigger and the field layout are the first of their kind in the
    // record.
    const size_t nDelay = offsetof(QDR_ATM_FRAME_FORMAT, triggerChannels) + offsetof(QDR_ATM_TRIGGER, delay);
    const size_t nCardX = offsetof(QDR_ATM_FRAME_FORMAT, layout1) + offsetof(QDR_ATM_FIELD, x);
    const Case cases[] = {
        {"trigger, no edit", true, {}, 0, 0},
        {"trigger delay", true, [&](QWidget* p) { triggerForm(p)->m_plineEdit_TimeDelay->setText("42"); },
         nDelay, nDelay + 4},
        {"transaction, no edit", false, {}, 0, 0},
        {"card number's x", false, [&](QWidget* p) { transactionForm(p)->m_plineEditX->setText("321"); },
         nCardX, nCardX + 4},
    };
    int id = -1;
    const auto hDevice = AddProfileDevice(118, "192.0.2.142", &id);
    App app;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // Declared per case and outside the callback, because the comparison runs after the dialog
        // has closed.
        QDR_ATM_FRAME_FORMAT seeded{};
        QDR_ATM_FRAME_FORMAT saved{};
        ASSERT_TRUE(RunDialog(
            hDevice,
            [&](CDeviceConfig& dialog)
            {
                const int32_t iUserID = hDevice->GetUserID();
                // The read brings back what the previous case saved. The trigger and the card
                // field are then overwritten whole, so each case starts with delay 300 and x 100
                // whatever the one before had edited.
                ASSERT_EQ(
                    app.GetAtmFrameFormat(iUserID, Vexmira::ServiceBlock(&App::GetAtmFrameFormat, seeded)),
                    0);
                // Values each dialog shows and writes back, and bytes no dialog names.
                seeded.triggerChannels[0] = 1;
                // The record holds the trigger as raw bytes, so it is copied out, changed and
                // copied back as a whole and not accessed through a cast pointer.
                QDR_ATM_TRIGGER trigger{};
                std::memcpy(&trigger, seeded.triggerChannels, sizeof(trigger));
                trigger.delayOn = 1;
                trigger.delay = 300;
                // This byte and the two set below in reserved7 and layout2 are markers. A dialog
                // that rebuilt its record from its widgets would lose them.
                trigger.reserved[10] = 0x5A;
                std::memcpy(seeded.triggerChannels, &trigger, sizeof(trigger));
                QDR_ATM_FIELD card{};
                card.where.location = 1;
                card.where.fixedOffset = 12;
                card.lengthMode = 1;
                card.fixedLength = 8;
                card.overlay = 1;
                card.x = 100;
                card.y = 200;
                std::memcpy(card.prefix, "Card", 4);
                card.reserved7[7] = 0xA5;
                std::memcpy(seeded.layout1, &card, sizeof(card));
                seeded.layout2[1007] = 0x3C;
                // Written to the device before the page is shown, so the page and its sub-dialogs
                // load the seeded values.
                ASSERT_EQ(
                    app.SetAtmFrameFormat(iUserID, Vexmira::ServiceBlock(&App::SetAtmFrameFormat, seeded)),
                    0);
                ShowPage(dialog, Row::ROW_ATM);
                // Armed before the handler call below, which opens the dialog and comes back only
                // after OK was clicked.
                WhenModal(
                    [&c](QWidget* pModal)
                    {
                        if (c.fnEdit)
                            c.fnEdit(pModal);
                        QTest::mouseClick(qobject_cast<CBaseDialog*>(pModal)->OkButton(), Qt::LeftButton);
                    });
                if (c.bTrigger)
                    dialog.OnClickChannelSet();
                else
                    dialog.OnClickTransactionSet();
                // Declines with 0 whatever the save may ask; the test does not count the questions
                // here.
                CQuestionAnswerer answerer(0);
                Save(dialog);
                ASSERT_EQ(
                    app.GetAtmFrameFormat(iUserID, Vexmira::ServiceBlock(&App::GetAtmFrameFormat, saved)), 0);
            }));
        const auto before = Vexmira::RecordBytes(seeded);
        const auto after = Vexmira::RecordBytes(saved);
        // Outside the edited range each byte must be the seeded one. For the cases without an edit
        // the range is empty, so this covers the whole record.
        for (size_t n = 0; n < before.size(); ++n)
            if (n < c.nFrom || n >= c.nTo)
                EXPECT_EQ(before[n], after[n]) << "byte " << n;
        // Inside the range the bytes must differ exactly when there was an edit. With an empty
        // range memcmp compares nothing and returns 0, which fits the cases without one.
        EXPECT_EQ(std::memcmp(before.data() + c.nFrom, after.data() + c.nFrom, c.nTo - c.nFrom) != 0,
                  c.fnEdit != nullptr);
    }
}

// The camera order dialog takes the split mode the page shows, saved or not; Cancel keeps the record.
TEST_F(ChannelPages, ZeroOrderFollowsTheShownModeAndCancelKeeps)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.141", &id);
    // The placeholder fails the last check if the callback stops before the close.
    QStringList lstAsked{"not closed"};
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_ZERO);
                              QComboBox* pMode = Form(dialog).m_pcomboBox_zero_mode;
                              // The mode is chosen but not saved, so the order dialog can know it
                              // only from the page.
                              pMode->setCurrentIndex(pMode->findText("3*3"));
                              int iShownMode = -1;
                              WhenModal<CZeroOrder>(
                                  [&](CZeroOrder* pOrder)
                                  {
                                      iShownMode = pOrder->m_struZeroZoomCfg.splitMode;
                                      // The default button changes the order inside the dialog
                                      // before Cancel, so there is something that Cancel has to
                                      // discard.
                                      QTest::mouseClick(pOrder->Form()->m_pDefaultBtn, Qt::LeftButton);
                                      QTest::mouseClick(pOrder->CancelButton(), Qt::LeftButton);
                                  });
                              QTest::mouseClick(Form(dialog).m_ppushButton_zero_settings, Qt::LeftButton);
                              // "3*3" is split mode 2. The starting value -1 would remain if the
                              // order dialog had never opened.
                              EXPECT_EQ(iShownMode, 2);
                              pMode->setCurrentIndex(pMode->findText("1*1"));
                              const std::vector<uint8_t> vecStored = Peek(id, 1104);
                              // The mode goes back to the stored one, byte 4 of the record, so
                              // that the page has no change of its own left. A question at the
                              // close could then only come from the cancelled order.
                              pMode->setCurrentIndex(pMode->findData(vecStored[4]));
                              lstAsked = Close(dialog);
                          }));
    EXPECT_TRUE(lstAsked.isEmpty());
}

// A login account that is not an administrator sees only itself and may only modify itself.
TEST_F(ChannelPages, OperatorLoginSeesOnlyItself)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.142", &id);
    std::vector<uint8_t> vecUsers = Peek(id, 1006);
    // The login account in entry 0 becomes an operator: its type byte is at 4 + 774 = 778. The
    // next lines add a second account, so there is one that the page has to hide.
    vecUsers[4 + 774] = 1;
    std::memcpy(vecUsers.data() + 4 + 792, "boss", 4);
    vecUsers[4 + 792 + 774] = 2;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1006, -1, vecUsers));
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_USER);
                              // The table holds two accounts by now, but only the login account's
                              // own row is shown.
                              ASSERT_EQ(ui.m_pUserTreeView->GetRowCount(), 1);
                              EXPECT_EQ(ui.m_pUserTreeView->GetItemText(0, 1), "Operator");
                              EXPECT_FALSE(ui.m_pUserAddBtn->isEnabled());
                              // The buttons follow the selection, so the row is selected before
                              // they are checked.
                              ui.m_pUserTreeView->setCurrentIndex(ui.m_pUserTreeView->GetIndex(0, 0));
                              EXPECT_TRUE(ui.m_pUserModifyBtn->isEnabled());
                              EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
                              int iMode = -1;
                              // Cancel is enough here, because only the mode in which the dialog
                              // opened matters.
                              WhenModal<CRemoteUser>(
                                  [&](CRemoteUser* pUser)
                                  {
                                      iMode = pUser->m_iMode;
                                      QTest::mouseClick(pUser->CancelButton(), Qt::LeftButton);
                                  });
                              // A double click opens the same dialog as the modify button, and
                              // again in mode 3, so this way in gives an operator no more than the
                              // button does.
                              dialog.OnDoubleClicked(ui.m_pUserTreeView->GetIndex(0, 0));
                              EXPECT_EQ(iMode, 3);
                          }));
}

} // namespace
