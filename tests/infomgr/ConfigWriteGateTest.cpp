// The write gate the module installs: every change sent to a device asks the signed-in user's rights
// first, and a refusal sends nothing.

#include "GroupTestFixture.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModuleCore/InitModule.h"

#include <QTemporaryDir>

#include <sodium.h>

#include <memory>

using namespace Vexmira;

namespace
{

class ConfigWriteGate : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        ASSERT_NO_THROW(InitModule(0));
        ASSERT_NE(nullptr, Users()->RegisterSuperUser("root", "root password"));
        ASSERT_NE(nullptr, Users()->AddUser("chief", "chief password", 1));
        AddWorld(EncoderSetup("192.0.2.61"));
        m_hDevice = AddByAddress("encoder", "192.0.2.61");
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_TRUE(m_hDevice.Pin()->Login());
        m_iUserID = m_hDevice.Pin()->GetUserID();
        ASSERT_GE(m_iUserID, 0);
        m_iDeviceLSH = m_hDevice.Pin()->GetInfo()->LSH;
        CHandle<CGroup> hGroup = Groups()->AddGroup("hall");
        const auto vecChannels = ChannelsOf(m_hDevice);
        ASSERT_GE(vecChannels.size(), 2u);
        m_iCameraLSH = Info(hGroup.Pin()->AddStream(vecChannels[0], 0)).LSH;
        SignInChief();
    }

    void TearDown() override
    {
        FiniModule();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    static CUserMgr* Users() { return CSingleton<CUserMgr>::GetInstance(); }

    static void SignInChief() { ASSERT_TRUE(Users()->Login("chief", "chief password")); }

    // Granted by the super user; the chief is signed in again afterwards.
    static void Grant(RightKind kind, int iTarget)
    {
        ASSERT_TRUE(Users()->Login("root", "root password"));
        ASSERT_TRUE(Users()->GetUserByName("chief")->GrantRight(kind, iTarget));
        SignInChief();
    }

    static int Sets() { return QuadrelSim::CountCalls("QDR_SetDVRConfig"); }

    CHandle<CDevice> m_hDevice;
    int32_t m_iUserID = -1;
    int32_t m_iDeviceLSH = -1;
    int32_t m_iCameraLSH = -1;
};

TEST_F(ConfigWriteGate, TheProgramInstallsTheGate)
{
    EXPECT_TRUE(CConfigWriteGate::IsInstalled());
    FiniModule();
    EXPECT_FALSE(CConfigWriteGate::IsInstalled());
    ResetModule();
    ASSERT_NO_THROW(InitModule(0));
    EXPECT_TRUE(CConfigWriteGate::IsInstalled());
}

TEST_F(ConfigWriteGate, AChangeWithoutItsRightGivesTwoAndSendsNothing)
{
    CRemoteConfigApp remote;
    CDeviceOperationApp operations;
    auto pSerial = std::make_unique<tagCfgBlock<492>>();
    ASSERT_EQ(0, remote.GetOtherCfg(m_iUserID, pSerial.get())); // reads are free
    QuadrelSim::ClearJournal();
    CConfigWriteGate::SetLastError(0);
    EXPECT_EQ(-1, remote.SetOtherCfg(m_iUserID, pSerial.get()));
    EXPECT_EQ(2, CConfigWriteGate::LastError());
    EXPECT_EQ(-1, remote.RebootDevice(m_iUserID));
    EXPECT_EQ(-1, remote.RestoreConfig(m_iUserID));
    EXPECT_EQ(-1, operations.FormatDisk(m_iUserID, 0));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    EXPECT_EQ(-1, operations.Upgrade(m_iUserID, "/nonexistent"));
    auto pUsers = std::make_unique<tagCfgBlock<25348>>();
    EXPECT_EQ(-1, remote.GetUserCfg(m_iUserID, pUsers.get())); // the accounts are no free read
    EXPECT_TRUE(QuadrelSim::Journal().empty());

    // The device right opens them.
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    EXPECT_EQ(0, remote.SetOtherCfg(m_iUserID, pSerial.get()));
    EXPECT_EQ(0, remote.GetUserCfg(m_iUserID, pUsers.get()));
    const int32_t iFormat = operations.FormatDisk(m_iUserID, 0);
    EXPECT_GE(iFormat, 0);
    operations.CloseFormatHandle(iFormat);
}

// The RAID adapter's changes: refused without the device right, with nothing sent; the storage
// recorder takes them once it is granted.
TEST_F(ConfigWriteGate, RaidChangesWithoutTheDeviceRightGiveTwoAndSendNothing)
{
    AddWorld(
        []
        {
            auto setup = EncoderSetup("192.0.2.16");
            setup.deviceType = 199;
            return setup;
        }());
    ASSERT_TRUE(Users()->Login("root", "root password"));
    auto hRecorder = AddByAddress("storage recorder", "192.0.2.16");
    SignInChief();
    ASSERT_FALSE(hRecorder.IsEmpty());
    ASSERT_TRUE(hRecorder.Pin()->Login());
    const int32_t iUserID = hRecorder.Pin()->GetUserID();
    CDeviceOperationApp operations;
    const uint8_t spare[12] = {5, 0, 0xFF, 0xFF, 1};
    QuadrelSim::ClearJournal();
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.DelVD(iUserID, 0));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.RepairVD(iUserID, 0));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.SetSpareDisk(iUserID, spare));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.DelArray(iUserID, 0));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    // The create requests: RAID1 of disks 6 and 7 named "M"; a 1 GB virtual disk on array 0's free slice
    // (the new array once the old one is gone).
    uint8_t createArray[72] = {2, 2, 0, 0, 6, 0, 7, 0};
    createArray[36] = 'M';
    uint8_t createVD[44] = {0, 0, 128, 0, 0, 0, 0, 0, 0, 0, 0x10, 0};
    createVD[12] = 'V';
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.CreateArray(iUserID, createArray));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.CreateVD(iUserID, createVD));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    EXPECT_TRUE(QuadrelSim::Journal().empty());

    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, hRecorder.Pin()->GetInfo()->LSH);
    EXPECT_TRUE(operations.SetSpareDisk(iUserID, spare));
    EXPECT_FALSE(operations.RepairVD(iUserID, 0)); // a healthy disk needs no repair
    EXPECT_EQ(QDR_ERR_PARAMETER, CDeviceOperationApp::LastError());
    EXPECT_TRUE(operations.DelVD(iUserID, 0));
    EXPECT_TRUE(operations.DelArray(iUserID, 0));
    EXPECT_FALSE(operations.DelArray(iUserID, 0));
    EXPECT_TRUE(operations.CreateArray(iUserID, createArray));
    EXPECT_TRUE(operations.CreateVD(iUserID, createVD));
    EXPECT_EQ(6, QuadrelSim::CountCalls("QDR_DelArray") + QuadrelSim::CountCalls("QDR_DelVD") +
                     QuadrelSim::CountCalls("QDR_SetSpareDisk") + QuadrelSim::CountCalls("QDR_CreateArray") +
                     QuadrelSim::CountCalls("QDR_CreateVD"));
}

TEST_F(ConfigWriteGate, TheCameraRightOpensItsChannelOnly)
{
    Grant(RightKind::RIGHT_CAMERA_CONFIGURATION, m_iCameraLSH);
    CChannelConfigApp channels;
    CRemoteConfigApp remote;
    auto pCompress = std::make_unique<tagCfgBlock<116>>();
    ASSERT_EQ(0, channels.GetCompressCfg(m_iUserID, 1, pCompress.get()));
    EXPECT_EQ(0, channels.SetCompressCfg(m_iUserID, 1, pCompress.get()));
    const int iBefore = Sets();
    EXPECT_EQ(-1, channels.SetCompressCfg(m_iUserID, 2, pCompress.get()));
    EXPECT_EQ(2, CConfigWriteGate::LastError());
    auto pSerial = std::make_unique<tagCfgBlock<492>>();
    EXPECT_EQ(-1, remote.SetOtherCfg(m_iUserID, pSerial.get()));
    EXPECT_EQ(iBefore, Sets());
}

TEST_F(ConfigWriteGate, AChangedScheduleNeedsTheScheduleRight)
{
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    CChannelConfigApp channels;
    auto pSchedule = std::make_unique<tagCfgBlock<508>>();
    ASSERT_EQ(0, channels.GetRecordCfg(m_iUserID, 1, pSchedule.get()));
    pSchedule->bytes[496] ^= 1; // advanced parameters only
    EXPECT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
    pSchedule->bytes[4] ^= 1; // recording switched, the week as it is
    EXPECT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
    pSchedule->bytes[36] = 8; // the first segment of Sunday
    const int iBefore = Sets();
    EXPECT_EQ(-1, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
    EXPECT_EQ(iBefore, Sets());
    Grant(RightKind::RIGHT_RECORD_SCHEDULE, -1);
    EXPECT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
}

TEST_F(ConfigWriteGate, ConfigurationFilesNeedTheirOwnRight)
{
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    QTemporaryDir dir(QDir::tempPath() + "/vx gate XXXXXX");
    const std::string strFile = dir.filePath("device config.cfg").toStdString();
    CDeviceOperationApp operations;
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(operations.GetConfigFile(m_iUserID, strFile));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetConfigFile"));
    Grant(RightKind::RIGHT_CONFIG_FILE, -1);
    EXPECT_TRUE(operations.GetConfigFile(m_iUserID, strFile));
    EXPECT_TRUE(operations.SetConfigFile(m_iUserID, strFile));
}

TEST(ConfigWriteGateChecks, NobodySignedInIsRefusedAndNoGatePasses)
{
    CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return false; };
    checks.hasRight = [](RightKind, int32_t) { return true; };
    checks.hasRightOnCamera = [](RightKind, int32_t, int32_t) { return true; };
    CConfigWriteGate::Install(checks);
    EXPECT_FALSE(CConfigWriteGate::MayChangeDevice(0));
    EXPECT_FALSE(CConfigWriteGate::MayChangeChannel(0, 1));
    EXPECT_FALSE(CConfigWriteGate::MayUseConfigFile(0));
    EXPECT_TRUE(CConfigWriteGate::MayRead(0, 1036));
    EXPECT_FALSE(CConfigWriteGate::MayRead(0, 1006));
    CConfigWriteGate::Remove();
    EXPECT_TRUE(CConfigWriteGate::MayChangeDevice(0));
    EXPECT_TRUE(CConfigWriteGate::MayRead(0, 1006));
}

} // namespace
