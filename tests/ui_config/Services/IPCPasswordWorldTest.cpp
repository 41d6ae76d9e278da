// The demo site's Warehouse recorder: a camera password changed through the IP channel password dialog
// and saved reaches the world's camera, the slot stays on line, and the journal names the passwords
// without showing them. The world refuses a wrong old password with 1 and follows a moved camera.

#include "support/DevcfgHarness.h"
#include "support/ModalTestSupport.h"

#include "DataProcess/CIPParaBlock.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Services/CIPCPawwsord.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <QLineEdit>

#include <cstring>
#include <string>

using Vexmira::CIPParaBlock;

namespace
{

// Address and password have to match the recorder in the world file, or the logins below fail.
constexpr const char* WAREHOUSE = "192.0.2.12";
constexpr const char* SITE_PASSWORD = "Store-Demo-2024";

// Loads the demo world for each test and offers helpers that talk to the simulated devices
// directly, so what a dialog did is checked without going through the dialog's own code.
class IPCPasswordWorld : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        std::string strError;
        ASSERT_TRUE(QuadrelSim::LoadWorldFile(std::string(VX_SOURCE_DIR) + "/resources/sim/QuadrelSim.xml",
                                              &strError))
            << strError;
    }

    // The world's device at the address.
    static int WorldId(const std::string& strAddress)
    {
        for (const int id : QuadrelSim::DeviceIds())
        {
            QuadrelSim::DeviceSetup setup;
            if (QuadrelSim::GetDevice(id, &setup) && setup.address == strAddress)
                return id;
        }
        // No device has the address. Callers check the id before using it.
        return -1;
    }

    // Tries a real login as admin, which tests the password the camera holds now and not the copy
    // in the recorder's block.
    static bool CameraTakes(const std::string& strAddress, const std::string& strPassword,
                            uint16_t nPort = 8000)
    {
        QDR_DEVICEINFO_V30 info{};
        const int32_t iUserID = QDR_Login_V30(strAddress.c_str(), nPort, "admin", strPassword.c_str(), &info);
        if (iUserID < 0)
            return false;
        // The session is closed again so that a probe leaves nothing behind.
        QDR_Logout_V30(iUserID);
        return true;
    }

    static std::vector<uint8_t> IPPara(int32_t iUserID)
    {
        std::vector<uint8_t> bytes(CIPParaBlock::BYTES, 0);
        uint32_t nReturned = 0;
        // Command 1062 reads the whole block and 1063 writes it. EXPECT is used because ASSERT
        // needs a function returning void; after a failure the caller gets the buffer as the call
        // left it.
        EXPECT_TRUE(QDR_GetDVRConfig(iUserID, 1062, 0, bytes.data(), static_cast<uint32_t>(bytes.size()),
                                     &nReturned));
        return bytes;
    }
};

using Row = CDeviceConfig;

TEST_F(IPCPasswordWorld, AChangedPasswordReachesTheCameraAndTheSlotStaysOnline)
{
    const auto hDevice = AddByAddress("Warehouse recorder", WAREHOUSE, SITE_PASSWORD);
    ASSERT_FALSE(hDevice.IsEmpty());
    const std::string strNew = "N3w-Yard-2025";
    QStringList lstTexts;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_CHANNEL);
                              QListWidget* pDigital = Form(dialog).m_pDigitalView;
                              // A failed ASSERT leaves only this lambda, so the outer test carries
                              // on with its own checks.
                              ASSERT_GE(pDigital->count(), 1);
                              pDigital->setCurrentRow(0);
                              // Registered before the dialog is opened, because the opening call
                              // blocks until the modal dialog is closed.
                              WhenModal<CIPCPawwsord>(
                                  [&](CIPCPawwsord* p)
                                  {
                                      // The texts are collected before anything is typed, so they
                                      // hold just what the dialog itself filled in.
                                      for (const QLineEdit* pEdit : p->findChildren<QLineEdit*>())
                                          lstTexts << pEdit->text();
                                      // The default entry carries the camera's own account.
                                      p->OldEdit()->setText("Yard-Demo-2024");
                                      p->NewEdit()->setText(QString::fromStdString(strNew));
                                      p->VerifyEdit()->setText(QString::fromStdString(strNew));
                                      p->OkButton()->click();
                                  });
                              // Emptied directly before the change, so entries from adding the
                              // recorder and opening the page are not searched.
                              QuadrelSim::ClearJournal();
                              dialog.OnShowIPCPasswordCfg();
                              EXPECT_TRUE(pDigital->count() >= 1);
                          }));
    // The dialog showed no stored password.
    EXPECT_FALSE(lstTexts.isEmpty());
    EXPECT_FALSE(lstTexts.contains("Yard-Demo-2024"));
    EXPECT_TRUE(CameraTakes("192.0.2.21", strNew));
    EXPECT_FALSE(CameraTakes("192.0.2.21", "Yard-Demo-2024"));
    bool bNamed = false;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        EXPECT_EQ(entry.arguments.find(strNew), std::string::npos) << entry.function;
        EXPECT_EQ(entry.arguments.find("Yard-Demo-2024"), std::string::npos) << entry.function;
        // The masked argument proves that the change was recorded. Without it an empty journal
        // would pass the two checks above.
        bNamed = bNamed || entry.arguments.find("newPassword=***") != std::string::npos;
    }
    EXPECT_TRUE(bNamed);
    // The recorder's entry took the new password: its slot is on line.
    QDR_DEVICEINFO_V30 info{};
    const int32_t iUserID = QDR_Login_V30(WAREHOUSE, 8000, "admin", SITE_PASSWORD, &info);
    ASSERT_GE(iUserID, 0);
    const std::vector<uint8_t> bytes = IPPara(iUserID);
    // The view refers to the vector's bytes, so the vector is kept in a named variable for as long
    // as the view is used.
    const CIPParaBlock block = CIPParaBlock::View(bytes);
    EXPECT_TRUE(block.Online(0));
    EXPECT_TRUE(block.Online(1));
    // Slot 0 names its device entry by a number counted from 1, hence the minus 1.
    EXPECT_EQ(block.DevicePassword(block.DeviceNumber(0) - 1), strNew);
    QDR_Logout_V30(iUserID);
}

// Talks to the recorder without dialogs: a refused change, a stored password that does not fit,
// and a camera that moves to another address.
TEST_F(IPCPasswordWorld, TheWorldChecksPasswordsAndFollowsAddresses)
{
    QDR_DEVICEINFO_V30 info{};
    const int32_t iUserID = QDR_Login_V30(WAREHOUSE, 8000, "admin", SITE_PASSWORD, &info);
    ASSERT_GE(iUserID, 0);
    // A wrong old password is refused with 1 and changes nothing.
    QDR_IPC_PASSWORD change{};
    change.size = sizeof(change);
    // Only the characters are copied; the zeroed structure supplies the terminating zero.
    std::memcpy(change.oldPassword, "wrong", 5);
    std::memcpy(change.newPassword, "x1", 2);
    EXPECT_FALSE(QDR_SetDVRConfig(iUserID, 6008, 33, &change, sizeof(change)));
    // Read right after the refused call, before another call can replace the error.
    EXPECT_EQ(QDR_GetLastError(), 1u);
    EXPECT_TRUE(CameraTakes("192.0.2.21", "Yard-Demo-2024"));
    // An entry whose password the camera does not take is off line; its own account brings it back.
    std::vector<uint8_t> bytes = IPPara(iUserID);
    CIPParaBlock block(bytes);
    const int iDevice = block.DeviceNumber(1) - 1;
    block.SetDevicePassword(iDevice, "not-it");
    ASSERT_TRUE(QDR_SetDVRConfig(iUserID, 1063, 0, bytes.data(), static_cast<uint32_t>(bytes.size())));
    // The flag comes from a fresh read, so it is the world's own verdict on the entry. Slot 0 uses
    // another camera and must stay on line.
    EXPECT_FALSE(CIPParaBlock::View(IPPara(iUserID)).Online(1));
    EXPECT_TRUE(CIPParaBlock::View(IPPara(iUserID)).Online(0));
    // The view still lies over the block read at the start, so writing it back changes nothing but
    // this password.
    block.SetDevicePassword(iDevice, "Gate-Demo-2024");
    QDR_SetDVRConfig(iUserID, 1063, 0, bytes.data(), static_cast<uint32_t>(bytes.size()));
    // 6012 moves the camera; the channel follows it.
    QDR_IPC_NETCFG net{};
    net.size = sizeof(net);
    std::memcpy(net.address.ipv4, "192.0.2.31", 10);
    net.port = 8001;
    // Channel 34 is slot 1, the camera whose entry index was kept in iDevice; 33 above was slot 0.
    ASSERT_TRUE(QDR_SetDVRConfig(iUserID, 6012, 34, &net, sizeof(net)));
    // Finding a device under the new address shows that the camera itself moved and not just the
    // recorder's entry.
    const int iGate = WorldId("192.0.2.31");
    ASSERT_GT(iGate, 0);
    QuadrelSim::DeviceSetup setup;
    ASSERT_TRUE(QuadrelSim::GetDevice(iGate, &setup));
    EXPECT_EQ(setup.port, 8001);
    // Read again, since the earlier buffer still holds the address from before the move.
    const std::vector<uint8_t> moved = IPPara(iUserID);
    EXPECT_EQ(CIPParaBlock::View(moved).DeviceIPv4(iDevice), "192.0.2.31");
    EXPECT_EQ(CIPParaBlock::View(moved).DevicePort(iDevice), 8001);
    EXPECT_TRUE(CameraTakes("192.0.2.31", "Gate-Demo-2024", 8001));
    EXPECT_TRUE(CIPParaBlock::View(moved).Online(1));
    QDR_Logout_V30(iUserID);
}

} // namespace
