// The Channels, ATM and User pages over the world beyond their round-trip rows: the reboot an analog
// switch causes, a camera's password sent on its own channel and never journaled, the full user table,
// and the login account's password that follows the device's table.
#include "support/DevcfgHarness.h"
#include "support/ModalTestSupport.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/CIPCPawwsord.h"
#include "Pages/Config/CRemoteUser.h"
#include "Pages/Config/ui_RemoteUser.h"

#include <QLineEdit>
#include <QListWidget>

#include <cstring>

namespace
{

using Row = CDeviceConfig;

class ChannelPages : public CDevcfgFixture
{
protected:
    // A block can only be poked whole, so it is read, changed in one byte and put back, and the
    // rest keeps what the world gave it. It has to run before the dialog opens if the page is to
    // show the change.
    static void PokeByte(int id, uint32_t nCommand, size_t nOffset, uint8_t byValue)
    {
        std::vector<uint8_t> vecBlock = Peek(id, nCommand);
        vecBlock[nOffset] = byValue;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, -1, vecBlock));
    }

    // Looks for the text anywhere in the arguments of the recorded calls. An empty text is found
    // in any entry, so callers have to rule it out first, as the camera test does with
    // strOld.empty().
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
    const int iChannel = GetParam();
    {
        int id = -1;
        const auto hDevice = AddProfileDevice(196, "192.0.2.1" + std::to_string(iChannel), &id);
        PokeByte(id, 1100, 124, 64);
        // Starts with a text that is no question, so the check for an empty list passes only if
        // the steps got as far as the save and replaced it.
        QStringList lstAsked{"not saved"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_CHANNEL);
                                  QListWidget* pView = Form(dialog).m_pAnalogView;
                                  // The row is found by the channel number stored with the item,
                                  // because the position in the view need not equal the channel.
                                  for (int i = 0; i < pView->count(); ++i)
                                  {
                                      if (pView->item(i)->data(Qt::UserRole).toInt() == iChannel)
                                          pView->setCurrentRow(i);
                                  }
                                  QTest::mouseClick(Form(dialog).m_pAnalogChannelBtn, Qt::LeftButton);
                                  // The button names what the next click would do, so "Disable"
                                  // means the channel has just been switched on.
                                  EXPECT_EQ(Form(dialog).m_pAnalogChannelBtn->text(), "Disable");
                                  // Placed before the save to catch any question it might ask; the
                                  // test expects none, only the notice.
                                  CQuestionAnswerer answerer;
                                  Save(dialog);
                                  lstAsked = answerer.Asked();
                                  EXPECT_EQ(Notices()->LastNotice(),
                                            "Save settings successful. Device is rebooting now...");
                              }));
        EXPECT_TRUE(lstAsked.isEmpty());
        // One byte per channel from 20 on, counted from zero: parameter 4 is byte 24 and parameter
        // 39 is byte 59, with 1 for a channel in use.
        EXPECT_EQ(Peek(id, 1062)[20 + static_cast<size_t>(iChannel)], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, AnalogSwitch, ::testing::Values(4, 39));

// The camera's new password goes to its own channel (first digital + slot) when the dialog is accepted;
// neither password shows in a field or in the journal.
TEST_F(ChannelPages, CameraPasswordGoesToItsChannelAndNowhereElse)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.120", &id);
    const std::vector<uint8_t> vecBlock = Peek(id, 1062);
    // The slot's byte holds a device number counted from 1. Zero would put the offset below one
    // entry before the table, so it is ruled out first. The password is at 84 + 296 * (n - 1) +
    // 36: 120 for device 1, 416 for device 2.
    const int iDevice = vecBlock[19028 + 5];
    ASSERT_GE(iDevice, 1);
    const auto* pStored = reinterpret_cast<const char*>(vecBlock.data() + 84 + 296 * (iDevice - 1) + 36);
    // A password that fills all 16 bytes has no terminating zero, so the length is capped at the
    // field's size.
    const std::string strOld(pStored, ::strnlen(pStored, 16));
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_CHANNEL);
                              Form(dialog).m_pDigitalView->setCurrentRow(0);
                              QuadrelSim::ClearJournal();
                              // Arranged before the call below, which stays inside the modal
                              // dialog until these steps have closed it.
                              WhenModal<CIPCPawwsord>(
                                  [&](CIPCPawwsord* pDialog)
                                  {
                                      // No field may open with the stored password in it. A camera
                                      // without one has nothing to reveal, so an empty old
                                      // password passes.
                                      for (const QLineEdit* pEdit : pDialog->findChildren<QLineEdit*>())
                                          EXPECT_TRUE(strOld.empty() ||
                                                      pEdit->text().toStdString() != strOld);
                                      pDialog->OldEdit()->setText(QString::fromStdString(strOld));
                                      pDialog->NewEdit()->setText("Fresh-Cam-77");
                                      pDialog->VerifyEdit()->setText("Fresh-Cam-77");
                                      QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
                                  });
                              dialog.OnShowIPCPasswordCfg();
                              // Taken without any Save: both writes have to come from accepting
                              // the password dialog itself.
                              vecSets = JournalSets();
                              EXPECT_FALSE(JournalHolds("Fresh-Cam-77"));
                              EXPECT_TRUE(strOld.empty() || !JournalHolds(strOld));
                          }));
    // The order counts too: first the block with the new password, then the command to the camera
    // on channel 33, its own channel and not its slot number 0.
    EXPECT_EQ(vecSets, (std::vector<std::string>{"1063/0", "6008/33"}));
    // The temporary block from Peek lives until the end of the full expression, long enough for
    // the string to be copied out of it.
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(Peek(id, 1062).data() + 84 + 296 * (iDevice - 1) + 36)),
        "Fresh-Cam-77");
    EXPECT_FALSE(FolderHolds(m_strAppDir, "Fresh-Cam-77"));
}

// A table of 32 accounts takes no more: a notice, and no dialog opens.
TEST_F(ChannelPages, FullUserTableRefusesAnAdd)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.121", &id);
    std::vector<uint8_t> vecUsers = Peek(id, 1006);
    // Starts at 1 to leave account 0, the administrator, as the device has it. The 31 added
    // accounts make 32, in entries of 792 bytes behind the first four.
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
                              // The config dialog itself is still the top modal widget, which
                              // shows that the click opened nothing above it.
                              EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
                              EXPECT_EQ(Notices()->LastNotice(), "User number already achieved maximum.");
                              // The administrator cannot be removed; another account can.
                              CTableView* pView = Form(dialog).m_pUserTreeView;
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
    const int iLSH = hDevice->GetInfo()->LSH;
    // The sealed text is read before the change and only compared with the later one, so the test
    // does not need to know how the sealing works. Exactly one row must match the key.
    const std::vector<std::string> vecSealedBefore =
        StoredRows("SELECT UserPwd FROM TInfo_Device WHERE (LSH = ?);", iLSH);
    ASSERT_EQ(vecSealedBefore.size(), 1u);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_USER);
                              CTableView* pView = Form(dialog).m_pUserTreeView;
                              // The later steps act on row 0, so it has to be the administrator's
                              // row before its password is changed.
                              ASSERT_GE(pView->GetRowCount(), 1);
                              ASSERT_EQ(pView->GetItemText(0, 0), "admin");
                              pView->setCurrentIndex(pView->GetIndex(0, 0));
                              WhenModal<CRemoteUser>(
                                  [](CRemoteUser* pUser)
                                  {
                                      EXPECT_EQ(pUser->m_iMode, 2);
                                      // The field opens empty, so the old password is not shown to
                                      // whoever opens the dialog.
                                      EXPECT_EQ(pUser->Form()->m_pPassword->text(), "");
                                      pUser->Form()->m_pPassword->setText("Wareh0use-New");
                                      pUser->Form()->m_pVerifyPassword->setText("Wareh0use-New");
                                      QTest::mouseClick(pUser->OkButton(), Qt::LeftButton);
                                  });
                              QTest::mouseClick(Form(dialog).m_pUserModifyBtn, Qt::LeftButton);
                              // The user dialog is closed by now and has changed only the page's
                              // table; the one write expected below must come from the save and
                              // carries the whole table.
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), (std::vector<std::string>{"1007/-1"}));
                              EXPECT_FALSE(JournalHolds("Wareh0use-New"));
                          }));
    EXPECT_STREQ(hDevice->GetInfo()->UserPwd, "Wareh0use-New");
    EXPECT_NE(StoredRows("SELECT UserPwd FROM TInfo_Device WHERE (LSH = ?);", iLSH), vecSealedBefore);
    // Without the logout the session opened with the old password would still stand, and the login
    // would prove nothing about the new one.
    hDevice->Logout();
    EXPECT_TRUE(hDevice->Login());
    EXPECT_TRUE(hDevice->IsLogin());
    EXPECT_FALSE(FolderHolds(m_strAppDir, "Wareh0use-New"));
}

} // namespace
