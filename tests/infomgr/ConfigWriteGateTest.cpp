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

#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Vexmira;

namespace
{

// The tests call the configuration adapters as the account "chief", which starts without the
// rights in question, and then again once a right is granted. A refusal shows in three places: the
// return value, the last error 2 and the simulator's journal, which must hold no call for it.
// SetUp starts the module, which installs the gate, then creates the accounts, logs in to a device
// and places its first channel in a group as a camera. The gate, the last error and the journal
// are shared by the whole process, so a test resets them before the calls it judges.
class ConfigWriteGate : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // The smallest hashing cost, set before the accounts are made, keeps the many sign-ins of
        // these tests quick.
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
        // Only the device's first channel gets a camera, so a right on m_iCameraLSH covers channel
        // 1 and not channel 2.
        m_iCameraLSH = Info(hGroup.Pin()->AddStream(vecChannels[0], 0)).LSH;
        // Last, so that the tests begin with the chief as the user the gate asks about.
        SignInChief();
    }

    void TearDown() override
    {
        FiniModule();
        // The hashing limits are static and would otherwise stay lowered for later tests.
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    static CUserMgr* Users() { return CSingleton<CUserMgr>::GetInstance(); }

    static void SignInChief() { ASSERT_TRUE(Users()->Login("chief", "chief password")); }

    // Granted by the super user; the chief is signed in again afterwards.
    static void Grant(RightKind kind, int iTarget)
    {
        // Signing in replaces the current user, so root grants the right and the chief has to come
        // back before the next gated call. The target is the LSH of a device or camera, or -1 for
        // a right that is not tied to one. Grants add up: a later one leaves the earlier ones in
        // place.
        ASSERT_TRUE(Users()->Login("root", "root password"));
        ASSERT_TRUE(Users()->GetUserByName("chief")->GrantRight(kind, iTarget));
        SignInChief();
    }

    // Counts since the journal was last cleared, so callers compare a value from before with one
    // from after.
    static int Sets() { return QuadrelSim::CountCalls("QDR_SetDVRConfig"); }

    CHandle<CDevice> m_hDevice;
    // The device's login handle, which the adapters take as their first argument; it is not the
    // signed-in account.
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
    // Started again to show that the gate returns, and so that TearDown finds a running module to
    // finish.
    ASSERT_NO_THROW(InitModule(0));
    EXPECT_TRUE(CConfigWriteGate::IsInstalled());
}

TEST_F(ConfigWriteGate, AChangeWithoutItsRightGivesTwoAndSendsNothing)
{
    CRemoteConfigApp remote;
    CDeviceOperationApp operations;
    auto pSerial = std::make_unique<tagCfgBlock<492>>();
    // This read also fills the block that is written back below, and it comes before the journal
    // is cleared so that it does not count.
    ASSERT_EQ(0, remote.GetOtherCfg(m_iUserID, pSerial.get())); // reads are free
    QuadrelSim::ClearJournal();
    // Zeroed first, so that a 2 afterwards can only come from the refused call.
    CConfigWriteGate::SetLastError(0);
    EXPECT_EQ(-1, remote.SetOtherCfg(m_iUserID, pSerial.get()));
    EXPECT_EQ(2, CConfigWriteGate::LastError());
    EXPECT_EQ(-1, remote.RebootDevice(m_iUserID));
    EXPECT_EQ(-1, remote.RestoreConfig(m_iUserID));
    EXPECT_EQ(-1, operations.FormatDisk(m_iUserID, 0));
    // The operations adapter reports the gate's refusal through its own LastError.
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    EXPECT_EQ(-1, operations.Upgrade(m_iUserID, "/nonexistent"));
    auto pUsers = std::make_unique<tagCfgBlock<25348>>();
    EXPECT_EQ(-1, remote.GetUserCfg(m_iUserID, pUsers.get())); // the accounts are no free read
    // One check for all refused calls above: a -1 alone could also have come from the device.
    EXPECT_TRUE(QuadrelSim::Journal().empty());

    // The device right opens them.
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    EXPECT_EQ(0, remote.SetOtherCfg(m_iUserID, pSerial.get()));
    EXPECT_EQ(0, remote.GetUserCfg(m_iUserID, pUsers.get()));
    // Formatting runs as a job, so success is a handle of 0 or more that has to be closed.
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
    // Root adds the recorder, then the chief signs in again so that the refusals are his.
    ASSERT_TRUE(Users()->Login("root", "root password"));
    auto hRecorder = AddByAddress("storage recorder", "192.0.2.16");
    SignInChief();
    ASSERT_FALSE(hRecorder.IsEmpty());
    ASSERT_TRUE(hRecorder.Pin()->Login());
    const int32_t iUserID = hRecorder.Pin()->GetUserID();
    CDeviceOperationApp operations;
    // The same bytes serve the refused call and the granted one, so only the right differs between
    // them.
    const uint8_t spare[12] = {5, 0, 0xFF, 0xFF, 1};
    QuadrelSim::ClearJournal();
    CConfigWriteGate::SetLastError(0);
    EXPECT_FALSE(operations.DelVD(iUserID, 0));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    // Without this reset the 2 of the previous call would satisfy the next check.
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

    // The right is for this recorder; the chief holds none on the fixture's own device.
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, hRecorder.Pin()->GetInfo()->LSH);
    EXPECT_TRUE(operations.SetSpareDisk(iUserID, spare));
    // The device's own parameter error in place of 2 shows that the call passed the gate.
    EXPECT_FALSE(operations.RepairVD(iUserID, 0)); // a healthy disk needs no repair
    EXPECT_EQ(QDR_ERR_PARAMETER, CDeviceOperationApp::LastError());
    // The order matters: the virtual disk goes before its array, and the new array must exist
    // before a virtual disk is created on it.
    EXPECT_TRUE(operations.DelVD(iUserID, 0));
    EXPECT_TRUE(operations.DelArray(iUserID, 0));
    // The array is gone already, so the device refuses; the call still counts in the journal.
    EXPECT_FALSE(operations.DelArray(iUserID, 0));
    EXPECT_TRUE(operations.CreateArray(iUserID, createArray));
    EXPECT_TRUE(operations.CreateVD(iUserID, createVD));
    // One spare disk, one virtual disk deleted, two array deletions including the failed one, one
    // array and one virtual disk created make 6. The repair is not among the functions counted.
    EXPECT_EQ(6, QuadrelSim::CountCalls("QDR_DelArray") + QuadrelSim::CountCalls("QDR_DelVD") +
                     QuadrelSim::CountCalls("QDR_SetSpareDisk") + QuadrelSim::CountCalls("QDR_CreateArray") +
                     QuadrelSim::CountCalls("QDR_CreateVD"));
}

// The device jobs: migration, rebuild, quick configuration, the adapter's firmware, backups and
// certificate uploads each need the device right; without it none reaches the device.
TEST_F(ConfigWriteGate, DeviceJobsWithoutTheDeviceRightGiveTwoAndSendNothing)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.16");
    setup.deviceType = 199;
    // The backup requests below name this disk, so the texts must match.
    setup.backupDevices = {{"USB Disk 1", 1000, {}}};
    AddWorld(setup);
    ASSERT_TRUE(Users()->Login("root", "root password"));
    auto hRecorder = AddByAddress("storage recorder", "192.0.2.16");
    SignInChief();
    ASSERT_FALSE(hRecorder.IsEmpty());
    ASSERT_TRUE(hRecorder.Pin()->Login());
    const int32_t iUserID = hRecorder.Pin()->GetUserID();
    QTemporaryDir dir(QDir::tempPath() + "/vx gate XXXXXX");
    const std::string strFirmware = dir.filePath("adapter firmware.bin").toStdString();
    const std::string strCertificate = dir.filePath("ca.pem").toStdString();
    {
        // The block closes both files, which writes their buffered contents out before a job reads
        // them by path.
        QFile firmware(QString::fromStdString(strFirmware));
        ASSERT_TRUE(firmware.open(QIODevice::WriteOnly));
        firmware.write("RAIDFW1 EN");
        QFile certificate(QString::fromStdString(strCertificate));
        ASSERT_TRUE(certificate.open(QIODevice::WriteOnly));
        certificate.write("-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    }
    uint8_t migrate[72] = {5, 1, 0, 0, 4};
    // Six characters without a terminator are enough, as the rest of the buffer is zero.
    std::memcpy(migrate + 36, "Array1", 6);
    uint8_t logBackup[196] = {};
    std::memcpy(logBackup + 4, "USB Disk 1", 10);
    logBackup[36] = 1;
    logBackup[164] = 1;
    // Kept on the heap and zeroed by fill, so that only the bytes set below carry a value.
    auto pFiles = std::make_unique<std::array<uint8_t, 3832>>();
    pFiles->fill(0);
    (*pFiles)[0] = 1;
    std::memcpy(pFiles->data() + 4, "ch01.mp4", 8);
    std::memcpy(pFiles->data() + 3764, "USB Disk 1", 10);
    auto pPictures = std::make_unique<std::array<uint8_t, 8276>>();
    pPictures->fill(0);
    (*pPictures)[4] = 1;
    std::memcpy(pPictures->data() + 8, "ch01.jpg", 8);
    std::memcpy(pPictures->data() + 8208, "USB Disk 1", 10);
    // The first byte repeats the size of the buffer, the same 44 that is passed to UploadFile.
    uint8_t certificate[44] = {44};
    CDeviceOperationApp operations;
    // One row for each job: the name labels failures and also selects the journal entries to
    // count.
    struct tagRow
    {
        const char* szFunction;
        std::function<int32_t()> fnCall; // a handle, or 1 / -1 for a boolean
    };
    // Brings the boolean jobs to the convention of the others, where -1 is a failure.
    const auto boolean = [](bool bDone) { return bDone ? 1 : -1; };
    // The lambdas hold references to the buffers and paths above, which therefore have to outlive
    // the table.
    const tagRow rows[] = {
        {"QDR_MigrateArray", [&] { return boolean(operations.MigrateArray(iUserID, migrate)); }},
        {"QDR_RebuildArray", [&] { return boolean(operations.RebuildArray(iUserID, migrate)); }},
        {"QDR_RaidFastConfig", [&] { return operations.RaidFastConfig(iUserID, "Quick"); }},
        {"QDR_AdapterUpgrade", [&] { return operations.AdapterUpgrade(iUserID, strFirmware); }},
        {"QDR_Backup", [&] { return operations.Backup(iUserID, 5, logBackup, sizeof(logBackup)); }},
        {"QDR_BackupByName", [&] { return operations.BackupByName(iUserID, pFiles->data()); }},
        {"QDR_BackupPicture", [&] { return operations.BackupPicture(iUserID, pPictures->data()); }},
        {"QDR_UploadFile",
         [&] { return operations.UploadFile(iUserID, 1, certificate, 44, strCertificate); }},
    };
    QuadrelSim::ClearJournal();
    for (const tagRow& row : rows)
    {
        // Reset for each row, so that every job has to produce its own 2.
        CConfigWriteGate::SetLastError(0);
        EXPECT_EQ(-1, row.fnCall()) << row.szFunction;
        EXPECT_EQ(2, CDeviceOperationApp::LastError()) << row.szFunction;
    }
    EXPECT_TRUE(QuadrelSim::Journal().empty());

    // Granted, each reaches the device (a backup at a time: the others answer 90 there).
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, hRecorder.Pin()->GetInfo()->LSH);
    for (const tagRow& row : rows)
    {
        const int32_t iResult = row.fnCall();
        // The refused round left no entries, so exactly one call per function belongs to this
        // round.
        EXPECT_EQ(1, QuadrelSim::CountCalls(row.szFunction)) << row.szFunction;
        // A job may still fail at the device, so only the gate's 2 is ruled out. After a success
        // the last error is not consulted, since it may be left from an earlier row.
        EXPECT_NE(2, iResult < 0 ? CDeviceOperationApp::LastError() : 0) << row.szFunction;
    }
    // GetDiskList receives a bare pointer without a length, so the caller has to provide enough
    // room.
    std::vector<uint8_t> vecDisks(13320, 0);
    EXPECT_TRUE(operations.GetDiskList(iUserID, vecDisks.data()));
}

TEST_F(ConfigWriteGate, TheCameraRightOpensItsChannelOnly)
{
    Grant(RightKind::RIGHT_CAMERA_CONFIGURATION, m_iCameraLSH);
    CChannelConfigApp channels;
    CRemoteConfigApp remote;
    auto pCompress = std::make_unique<tagCfgBlock<116>>();
    // The block read from channel 1 is reused for both writes, so the refusal on channel 2 depends
    // on the channel alone.
    ASSERT_EQ(0, channels.GetCompressCfg(m_iUserID, 1, pCompress.get()));
    EXPECT_EQ(0, channels.SetCompressCfg(m_iUserID, 1, pCompress.get()));
    // Taken after the permitted write; the two refused ones must leave the count as it is.
    const int iBefore = Sets();
    EXPECT_EQ(-1, channels.SetCompressCfg(m_iUserID, 2, pCompress.get()));
    EXPECT_EQ(2, CConfigWriteGate::LastError());
    auto pSerial = std::make_unique<tagCfgBlock<492>>();
    // A right on a camera does not extend to the settings of the whole device.
    EXPECT_EQ(-1, remote.SetOtherCfg(m_iUserID, pSerial.get()));
    EXPECT_EQ(iBefore, Sets());
}

TEST_F(ConfigWriteGate, AChangedScheduleNeedsTheScheduleRight)
{
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    CChannelConfigApp channels;
    auto pSchedule = std::make_unique<tagCfgBlock<508>>();
    ASSERT_EQ(0, channels.GetRecordCfg(m_iUserID, 1, pSchedule.get()));
    // Flipping a bit guarantees a changed value, whatever the device returned: 0 becomes 1 and 1
    // becomes 0.
    pSchedule->bytes[496] ^= 1; // advanced parameters only
    EXPECT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
    pSchedule->bytes[4] ^= 1; // recording switched, the week as it is
    EXPECT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
    // Every write carries the whole week, so the two before passed because the week was unchanged,
    // not because it was absent.
    pSchedule->bytes[36] = 8; // the first segment of Sunday
    const int iBefore = Sets();
    EXPECT_EQ(-1, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
    EXPECT_EQ(iBefore, Sets());
    Grant(RightKind::RIGHT_RECORD_SCHEDULE, -1);
    // The very block that was refused is accepted once the schedule right joins the device right.
    EXPECT_EQ(0, channels.SetRecordCfg(m_iUserID, 1, pSchedule.get()));
}

TEST_F(ConfigWriteGate, ConfigurationFilesNeedTheirOwnRight)
{
    // Granted first to show that the device right alone does not open configuration files.
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    QTemporaryDir dir(QDir::tempPath() + "/vx gate XXXXXX");
    const std::string strFile = dir.filePath("device config.cfg").toStdString();
    CDeviceOperationApp operations;
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(operations.GetConfigFile(m_iUserID, strFile));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    // The return value could also be false for a failed transfer; the count shows that none was
    // started.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetConfigFile"));
    Grant(RightKind::RIGHT_CONFIG_FILE, -1);
    // This call writes the file that SetConfigFile then sends back, so the order cannot be
    // swapped.
    EXPECT_TRUE(operations.GetConfigFile(m_iUserID, strFile));
    EXPECT_TRUE(operations.SetConfigFile(m_iUserID, strFile));
}

// A picture kept on the device: the snapshot right on the camera of its channel; even the device
// right does not stand in for it, and a refusal sends nothing.
TEST_F(ConfigWriteGate, APictureFetchNeedsTheSnapshotRightOnItsCamera)
{
    Grant(RightKind::RIGHT_DEVICE_PARAMETERS, m_iDeviceLSH);
    CDeviceOperationApp operations;
    std::vector<char> vecBuffer(1024);
    uint32_t nReturned = 0;
    QuadrelSim::ClearJournal();
    CConfigWriteGate::SetLastError(0);
    // Channel 1 has a camera and the user holds the device right, yet the call is refused.
    EXPECT_FALSE(operations.GetPicture(m_iUserID, 1, "ch01_picture", vecBuffer.data(),
                                       static_cast<uint32_t>(vecBuffer.size()), &nReturned));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    Grant(RightKind::RIGHT_SNAPSHOT, m_iCameraLSH);
    // The snapshot right is for the camera on channel 1, so channel 2 stays closed.
    EXPECT_FALSE(operations.GetPicture(m_iUserID, 2, "ch02_picture", vecBuffer.data(),
                                       static_cast<uint32_t>(vecBuffer.size()), &nReturned));
    EXPECT_EQ(2, CDeviceOperationApp::LastError());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetPicture_V30"));
    // Its own camera's channel reaches the device, which judges the name.
    EXPECT_FALSE(operations.GetPicture(m_iUserID, 1, "no such picture", vecBuffer.data(),
                                       static_cast<uint32_t>(vecBuffer.size()), &nReturned));
    // The call still fails, but with an error other than 2, so the answer is the device's and not
    // the gate's.
    EXPECT_NE(2, CDeviceOperationApp::LastError());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_GetPicture_V30"));
}

// Runs without the fixture: the gate is installed by hand with checks that need neither accounts
// nor a device.
TEST(ConfigWriteGateChecks, NobodySignedInIsRefusedAndNoGatePasses)
{
    CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return false; };
    // Both right checks answer yes, so the refusals below can only come from nobody being signed
    // in.
    checks.hasRight = [](RightKind, int32_t) { return true; };
    checks.hasRightOnCamera = [](RightKind, int32_t, int32_t) { return true; };
    CConfigWriteGate::Install(checks);
    EXPECT_FALSE(CConfigWriteGate::MayChangeDevice(0));
    EXPECT_FALSE(CConfigWriteGate::MayChangeChannel(0, 1));
    EXPECT_FALSE(CConfigWriteGate::MayUseConfigFile(0));
    // Reading 1036 is open even to nobody, while 1006 is guarded like a change.
    EXPECT_TRUE(CConfigWriteGate::MayRead(0, 1036));
    EXPECT_FALSE(CConfigWriteGate::MayRead(0, 1006));
    // The gate is static, so it has to be taken out again; with none installed, even the calls
    // refused above pass.
    CConfigWriteGate::Remove();
    EXPECT_TRUE(CConfigWriteGate::MayChangeDevice(0));
    EXPECT_TRUE(CConfigWriteGate::MayRead(0, 1006));
}

} // namespace
