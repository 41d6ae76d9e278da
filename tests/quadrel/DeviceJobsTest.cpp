// The device jobs on a paused world clock: quick configuration, the arrays' background tasks, the RAID
// adapter's firmware, backups and certificate uploads; each job's start checks and end codes.

#include "SimFixture.h"

#include <quadrel/QuadrelBackup.h>
#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/QuadrelRaid.h>
#include <quadrel/RaidModel.h>

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using QuadrelSim::CRaidModel;
using QuadrelSim::JobKind;

constexpr char RECORDER[] = "192.0.2.16";
constexpr char LOBBY[] = "192.0.2.10";
constexpr char USB[] = "USB Disk 1";

// What the array list says of one array.
struct ArrayView
{
    uint16_t id = 0;
    uint8_t level = 0;
    uint8_t status = 0;
    uint8_t members = 0;
    uint8_t taskKind = 0;
    uint8_t taskState = 0;
    uint16_t progress = 0;
};

template <class T> T At(const std::vector<uint8_t>& bytes, size_t at)
{
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

class DeviceJobs : public SimFixture
{
protected:
    void SetUp() override
    {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        SimFixture::SetUp();
        QuadrelSim::PauseClock();
    }

    // The storage recorder with disks of 1000 MB, an administrator and an operator who may only read
    // logs, and a backup device.
    int AddRecorder(int disks = 8)
    {
        QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, RECORDER, 199);
        setup.users = {{"admin", "Secret-1"}, {"operator", "Op-Secret-2", -1, {4}}};
        setup.disks = {{1000, 400}, {2000, 100}};
        setup.backupDevices = {{USB, 100, {}}};
        const int id = Add(setup);
        EXPECT_TRUE(QuadrelSim::SetRaidDisks(id, disks, 1000));
        return id;
    }

    static int32_t LoginAs(const char* user, const char* password, const char* address = RECORDER)
    {
        QDR_DEVICEINFO_V30 info{};
        return QDR_Login_V30(address, 8000, user, password, &info);
    }

    static void Advance(int64_t ms)
    {
        QuadrelSim::AdvanceClock(ms);
        QuadrelSim::SettleEvents();
    }

    static std::vector<ArrayView> Arrays(int32_t userId)
    {
        std::vector<uint8_t> list(1544, 0);
        const uint32_t size = 1544;
        std::memcpy(list.data(), &size, sizeof(size));
        EXPECT_TRUE(QDR_GetArrayList(userId, list.data()));
        std::vector<ArrayView> arrays;
        for (uint32_t i = 0; i < std::min<uint32_t>(At<uint32_t>(list, 4), 8); ++i)
        {
            const size_t at = 8 + i * 192;
            arrays.push_back({At<uint16_t>(list, at), list[at + 2], list[at + 3], list[at + 36],
                              list[at + 104], list[at + 105], At<uint16_t>(list, at + 106)});
        }
        return arrays;
    }

    static std::vector<uint8_t> ArrayRequest(uint8_t level, uint16_t arrayId,
                                             const std::vector<uint16_t>& diskSlots, const char* name)
    {
        std::vector<uint8_t> request(72, 0);
        request[0] = level;
        request[1] = static_cast<uint8_t>(diskSlots.size());
        std::memcpy(request.data() + 2, &arrayId, 2);
        for (size_t i = 0; i < diskSlots.size(); ++i)
            std::memcpy(request.data() + 4 + 2 * i, &diskSlots[i], 2);
        std::strncpy(reinterpret_cast<char*>(request.data() + 36), name, 16);
        return request;
    }

    std::string WriteFile(const char* name, const std::string& content) const
    {
        const std::string path = m_dir.filePath(QString::fromUtf8(name)).toStdString();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/vx device jobs XXXXXX"};
};

TEST_F(DeviceJobs, QuickConfigurationTakesTheFreeDisksTenPercentASecond)
{
    struct Case
    {
        int disks;
        uint32_t end;
        uint8_t level;
        uint8_t members;
    };
    const Case cases[] = {{4, 100, CRaidModel::RAID5, 4}, {2, 100, CRaidModel::RAID1, 2}, {1, 500, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.disks);
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
        const int id = AddRecorder(c.disks);
        const int32_t userId = Login(RECORDER);
        const int32_t handle = QDR_RaidFastConfig(userId, "Quick");
        ASSERT_GE(handle, 0);
        EXPECT_EQ(1, QuadrelSim::OpenJobHandles(id));
        uint32_t progress = 7;
        Advance(5000);
        ASSERT_TRUE(QDR_FastConfigProcess(handle, &progress));
        EXPECT_EQ(50U, progress);
        Advance(5000);
        ASSERT_TRUE(QDR_FastConfigProcess(handle, &progress));
        EXPECT_EQ(c.end, progress);
        const auto arrays = Arrays(userId);
        ASSERT_EQ(c.end == 100 ? 1U : 0U, arrays.size());
        if (c.end == 100)
        {
            EXPECT_EQ(c.level, arrays[0].level);
            EXPECT_EQ(c.members, arrays[0].members);
        }
        EXPECT_TRUE(QDR_CloseFastConfig(handle));
        EXPECT_FALSE(QDR_FastConfigProcess(handle, &progress));
        EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, QDR_GetLastError());
        EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));
    }
}

TEST_F(DeviceJobs, QuickConfigurationStartChecks)
{
    const int id = AddRecorder(4);
    const int32_t userId = Login(RECORDER);
    ASSERT_TRUE(QDR_CreateArray(userId, ArrayRequest(CRaidModel::RAID1, 0, {0, 1}, "Taken").data()));
    struct Case
    {
        std::string name;
        uint32_t error;
    };
    const Case cases[] = {
        {"", QDR_ERR_PARAMETER}, {std::string(17, 'n'), QDR_ERR_PARAMETER}, {"Taken", QDR_ERR_PARAMETER}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(-1, QDR_RaidFastConfig(userId, c.name.c_str())) << c.name;
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.name;
    }
    // The operator lacks the RAID right; a device without an adapter has no quick configuration.
    EXPECT_EQ(-1, QDR_RaidFastConfig(LoginAs("operator", "Op-Secret-2"), "Quick"));
    EXPECT_EQ(uint32_t{QDR_ERR_NOPRIVILEGE}, QDR_GetLastError());
    Add(Device(QuadrelSim::DeviceKind::Encoder, LOBBY, 65));
    EXPECT_EQ(-1, QDR_RaidFastConfig(Login(LOBBY), "Quick"));
    EXPECT_EQ(uint32_t{QDR_ERR_NOT_SUPPORTED}, QDR_GetLastError());
    // A login dropped while the job runs ends it abnormally.
    const int32_t handle = QDR_RaidFastConfig(userId, std::string(16, 'q').c_str());
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(QDR_Logout_V30(userId));
    Advance(10000);
    uint32_t progress = 0;
    ASSERT_TRUE(QDR_FastConfigProcess(handle, &progress));
    EXPECT_EQ(400U, progress);
    EXPECT_TRUE(QDR_CloseFastConfig(handle));
    EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));
}

// A new array initialises at 2 % a second, a rebuild runs 1, a migration 0.5 and a repair 5; a test
// may speed a kind up.
TEST_F(DeviceJobs, ArrayTasksMoveOnTheWorldClock)
{
    const int id = AddRecorder(8);
    const int32_t userId = Login(RECORDER);
    // Only the adapter's levels; the disk rules of the level.
    EXPECT_FALSE(QDR_CreateArray(userId, ArrayRequest(CRaidModel::RAID6, 0, {0, 1, 2, 3}, "R6").data()));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, QDR_GetLastError());
    EXPECT_FALSE(QDR_CreateArray(userId, ArrayRequest(CRaidModel::RAID5, 0, {0, 1}, "R5").data()));
    ASSERT_TRUE(QDR_CreateArray(userId, ArrayRequest(CRaidModel::RAID1, 0, {0, 1}, "Mirror").data()));
    auto arrays = Arrays(userId);
    ASSERT_EQ(1U, arrays.size());
    EXPECT_EQ(CRaidModel::TASK_INIT, arrays[0].taskKind);
    EXPECT_EQ(0, arrays[0].progress);
    Advance(25000);
    EXPECT_EQ(50, Arrays(userId)[0].progress);
    // A migration waits for the initialisation; then it takes a disk at once and the level at its end.
    const uint16_t mirror = arrays[0].id;
    const auto migrate = ArrayRequest(CRaidModel::RAID5, mirror, {2}, "Mirror");
    EXPECT_FALSE(QDR_MigrateArray(userId, migrate.data()));
    Advance(25000);
    EXPECT_EQ(0, Arrays(userId)[0].taskState);
    EXPECT_FALSE(QDR_MigrateArray(userId, ArrayRequest(CRaidModel::RAID6, mirror, {2}, "Mirror").data()));
    EXPECT_FALSE(QDR_MigrateArray(userId, ArrayRequest(CRaidModel::RAID5, mirror, {0}, "Mirror").data()));
    ASSERT_TRUE(QDR_MigrateArray(userId, migrate.data()));
    arrays = Arrays(userId);
    EXPECT_EQ(CRaidModel::TASK_MIGRATE, arrays[0].taskKind);
    Advance(100000);
    EXPECT_EQ(50, Arrays(userId)[0].progress);
    EXPECT_EQ(CRaidModel::RAID1, Arrays(userId)[0].level);
    Advance(100000);
    arrays = Arrays(userId);
    EXPECT_EQ(CRaidModel::RAID5, arrays[0].level);
    EXPECT_EQ(3, arrays[0].members);
    EXPECT_EQ(0, arrays[0].taskState);

    // A failed disk: no rebuild by itself (automatic rebuild is off); a rebuild onto a free disk brings
    // the array back, at the rate a test set.
    ASSERT_TRUE(QuadrelSim::FailRaidDisk(id, 1));
    EXPECT_EQ(CRaidModel::DEMOTION, Arrays(userId)[0].status);
    const auto rebuild = ArrayRequest(CRaidModel::RAID5, mirror, {5}, "Mirror");
    EXPECT_FALSE(QDR_RebuildArray(userId, ArrayRequest(CRaidModel::RAID5, mirror, {2}, "Mirror").data()));
    ASSERT_TRUE(QuadrelSim::SetJobRate(id, JobKind::Rebuild, 10));
    ASSERT_TRUE(QDR_RebuildArray(userId, rebuild.data()));
    EXPECT_FALSE(QDR_RebuildArray(userId, rebuild.data()));
    EXPECT_EQ(CRaidModel::TASK_REBUILD, Arrays(userId)[0].taskKind);
    Advance(5000);
    EXPECT_EQ(50, Arrays(userId)[0].progress);
    Advance(5000);
    EXPECT_EQ(CRaidModel::ONLINE, Arrays(userId)[0].status);
    EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));
}

// Automatic rebuild (the adapter block's byte 20) with a spare that fits rebuilds by itself; without
// either the array stays degraded; a repair of its virtual disk runs at 5 % a second.
TEST_F(DeviceJobs, AFailedDiskRebuildsByItselfOnlyWithAutomaticRebuildAndASpare)
{
    struct Case
    {
        bool autoRebuild;
        bool spare;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}})
    {
        SCOPED_TRACE(testing::Message() << c.autoRebuild << "/" << c.spare);
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
        const int id = AddRecorder(6);
        const int32_t userId = Login(RECORDER);
        ASSERT_TRUE(QDR_CreateArray(userId, ArrayRequest(CRaidModel::RAID5, 0, {0, 1, 2}, "A").data()));
        Advance(50000);
        QDR_RAID_ADAPTER_INFO adapter{};
        uint32_t returned = 0;
        adapter.size = sizeof(adapter);
        ASSERT_TRUE(QDR_GetDVRConfig(userId, 1134, -1, &adapter, sizeof(adapter), &returned));
        adapter.autoRebuild = c.autoRebuild ? 1 : 0;
        ASSERT_TRUE(QDR_SetDVRConfig(userId, 1135, -1, &adapter, sizeof(adapter)));
        const uint8_t spare[12] = {5, 0, 0xFF, 0xFF, CRaidModel::GLOBAL_SPARE};
        if (c.spare)
            ASSERT_TRUE(QDR_SetSpareDisk(userId, spare));
        ASSERT_TRUE(QuadrelSim::FailRaidDisk(id, 2));
        const bool rebuilds = c.autoRebuild && c.spare;
        EXPECT_EQ(rebuilds ? CRaidModel::TASK_REBUILD : 0, Arrays(userId)[0].taskKind);
        Advance(100000);
        EXPECT_EQ(rebuilds ? CRaidModel::ONLINE : CRaidModel::DEMOTION, Arrays(userId)[0].status);
        if (rebuilds)
            continue;
        ASSERT_TRUE(QDR_CreateVD(userId,
                                 []
                                 {
                                     std::vector<uint8_t> vd(44, 0);
                                     vd[2] = 128;
                                     vd[10] = 0x10;
                                     vd[12] = 'V';
                                     return vd;
                                 }()
                                     .data()));
        ASSERT_TRUE(QDR_RepairVD(userId, 0));
        EXPECT_EQ(CRaidModel::TASK_REPAIR, Arrays(userId)[0].taskKind);
        EXPECT_FALSE(QDR_RepairVD(userId, 0)); // one task at a time
        Advance(20000);
        EXPECT_EQ(0, Arrays(userId)[0].taskState);
    }
}

TEST_F(DeviceJobs, AdapterUpgradeRunsThirtySecondsAndMovesTheBuildOn)
{
    AddRecorder();
    struct Case
    {
        const char* content;
        bool dropLogin;
        int32_t end;
    };
    const Case cases[] = {
        {"RAIDFW1 EN firmware", false, QDR_UPGRADE_SUCCESS},
        {"RAIDFW1\nfirmware", false, QDR_UPGRADE_SUCCESS},
        {"FIRMWARE", false, QDR_UPGRADE_FAILED},
        {"RAIDFW1 DE firmware", false, QDR_UPGRADE_LANGUAGE},
        {"RAIDFW1 EN firmware", true, QDR_UPGRADE_NETWORK},
    };
    uint16_t expectedBuild = 25;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        const int32_t userId = Login(RECORDER);
        const int32_t handle = QDR_AdapterUpgrade(userId, WriteFile("adapter.bin", c.content).c_str());
        ASSERT_GE(handle, 0);
        Advance(15000);
        EXPECT_EQ(QDR_UPGRADE_RUNNING, QDR_GetUpgradeState(handle));
        EXPECT_EQ(50, QDR_GetUpgradeProgress(handle));
        if (c.dropLogin)
            ASSERT_TRUE(QDR_Logout_V30(userId));
        Advance(15000);
        EXPECT_EQ(c.end, QDR_GetUpgradeState(handle));
        EXPECT_TRUE(QDR_CloseUpgradeHandle(handle));
        const int32_t reader = Login(RECORDER);
        QDR_RAID_ADAPTER_INFO adapter{};
        adapter.size = sizeof(adapter);
        uint32_t returned = 0;
        ASSERT_TRUE(QDR_GetDVRConfig(reader, 1134, -1, &adapter, sizeof(adapter), &returned));
        expectedBuild += c.end == QDR_UPGRADE_SUCCESS ? 1 : 0;
        EXPECT_EQ(expectedBuild, adapter.version[3]);
    }
}

TEST_F(DeviceJobs, AdapterUpgradeFilesThatCannotStart)
{
    const int id = AddRecorder();
    const int32_t userId = Login(RECORDER);
    const std::string good = WriteFile("good.bin", "RAIDFW1 EN");
    const std::string link = m_dir.filePath("link.bin").toStdString();
    ASSERT_EQ(0, ::symlink(good.c_str(), link.c_str()));
    const std::string big = WriteFile("big.bin", "RAIDFW1");
    ASSERT_EQ(0, ::truncate(big.c_str(), (off_t{64} << 20) + 1));
    for (const std::string& path : {std::string(), m_dir.path().toStdString(), link, big,
                                    WriteFile("empty.bin", ""), m_dir.filePath("none").toStdString()})
    {
        EXPECT_EQ(-1, QDR_AdapterUpgrade(userId, path.c_str())) << path;
        EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, QDR_GetLastError()) << path;
    }
    EXPECT_EQ(-1, QDR_AdapterUpgrade(LoginAs("operator", "Op-Secret-2"), good.c_str()));
    EXPECT_EQ(uint32_t{QDR_ERR_NOPRIVILEGE}, QDR_GetLastError());
    EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));
}

std::vector<uint8_t> LogRequest(const char* device, const std::vector<uint8_t>& disks)
{
    std::vector<uint8_t> request(196, 0);
    std::strncpy(reinterpret_cast<char*>(request.data() + 4), device, 32);
    std::copy(disks.begin(), disks.end(), request.begin() + 36);
    request[164] = static_cast<uint8_t>(disks.size());
    return request;
}

std::vector<uint8_t> FileRequest(const char* device,
                                 const std::vector<std::pair<const char*, uint32_t>>& files)
{
    std::vector<uint8_t> request(3832, 0);
    const auto count = static_cast<uint32_t>(files.size());
    std::memcpy(request.data(), &count, 4);
    for (size_t i = 0; i < files.size(); ++i)
    {
        std::strncpy(reinterpret_cast<char*>(request.data() + 4 + i * 188), files[i].first, 100);
        std::memcpy(request.data() + 4 + i * 188 + 148, &files[i].second, 4);
    }
    std::strncpy(reinterpret_cast<char*>(request.data() + 3764), device, 32);
    return request;
}

TEST_F(DeviceJobs, BackupStartsAndEnds)
{
    const int id = AddRecorder();
    const int32_t userId = Login(RECORDER);
    struct Case
    {
        const char* what;
        int32_t (*start)(int32_t, const std::vector<uint8_t>&);
        std::vector<uint8_t> request;
        uint32_t error;
    };
    const auto log = [](int32_t user, const std::vector<uint8_t>& r)
    { return QDR_Backup(user, 5, r.data(), static_cast<uint32_t>(r.size())); };
    const auto files = [](int32_t user, const std::vector<uint8_t>& r)
    { return QDR_BackupByName(user, r.data()); };
    const uint32_t hundredMb = 100U << 20;
    const Case refusals[] = {
        {"log, no such device", log, LogRequest("USB Disk 9", {1}), 506},
        {"log, no room", log, LogRequest(USB, std::vector<uint8_t>(13, 1)), 503},
        {"log, no such disk", log, LogRequest(USB, {1, 3}), 510},
        {"log, no disks", log, LogRequest(USB, {}), QDR_ERR_PARAMETER},
        {"files, no such device", files, FileRequest("USB Disk 9", {{"ch01_0001.mp4", 1}}), 60},
        {"files, no room", files, FileRequest(USB, {{"ch01_0001.mp4", hundredMb + 1}}), 59},
    };
    for (const Case& c : refusals)
    {
        EXPECT_EQ(-1, c.start(userId, c.request)) << c.what;
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.what;
    }
    const auto logRequest = LogRequest(USB, {1});
    EXPECT_EQ(-1, QDR_Backup(userId, 4, logRequest.data(), 196));
    EXPECT_EQ(uint32_t{QDR_ERR_NOT_SUPPORTED}, QDR_GetLastError());
    EXPECT_EQ(-1, log(LoginAs("operator", "Op-Secret-2"), logRequest));
    EXPECT_EQ(uint32_t{QDR_ERR_NOPRIVILEGE}, QDR_GetLastError());

    // 50 MB a second; one backup at a time; the end lowers the free space and records what was copied.
    const int32_t handle =
        files(userId, FileRequest(USB, {{"ch01_0001.mp4", 60U << 20}, {"ch02_0001.mp4", 40U << 20}}));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(-1, log(userId, logRequest));
    EXPECT_EQ(90U, QDR_GetLastError());
    uint32_t value = 7;
    Advance(1000);
    ASSERT_TRUE(QDR_GetBackupProgress(handle, &value));
    EXPECT_EQ(50U, value);
    Advance(1000);
    ASSERT_TRUE(QDR_GetBackupProgress(handle, &value));
    EXPECT_EQ(100U, value);
    EXPECT_EQ((std::vector<std::string>{"ch01_0001.mp4", "ch02_0001.mp4"}),
              QuadrelSim::BackupContents(id, USB));
    std::vector<uint8_t> disks(13320, 0);
    ASSERT_TRUE(QDR_GetDiskList(userId, disks.data()));
    EXPECT_EQ(1U, At<uint32_t>(disks, 4));
    EXPECT_EQ(std::string(USB), reinterpret_cast<const char*>(disks.data() + 12));
    EXPECT_EQ(0U, At<uint32_t>(disks, 8 + 36));
    EXPECT_TRUE(QDR_StopBackup(handle));
    EXPECT_FALSE(QDR_GetBackupProgress(handle, &value));

    // A backup device taken away under a running backup: 400, and nothing recorded.
    ASSERT_TRUE(QuadrelSim::AttachBackupDevice(id, "USB Disk 2", 1000));
    const int32_t second = log(userId, LogRequest("USB Disk 2", {1, 2}));
    ASSERT_GE(second, 0);
    ASSERT_TRUE(QuadrelSim::DetachBackupDevice(id, "USB Disk 2"));
    ASSERT_TRUE(QDR_GetBackupProgress(second, &value));
    EXPECT_EQ(400U, value);
    EXPECT_TRUE(QDR_StopBackup(second));
    EXPECT_TRUE(QuadrelSim::BackupContents(id, "USB Disk 2").empty());
    EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));

    // A device without disks keeps no files to back up.
    QuadrelSim::DeviceSetup camera = Device(QuadrelSim::DeviceKind::Camera, "192.0.2.21", 31);
    camera.diskCount = 0;
    camera.backupDevices = {{USB, 1000, {}}};
    Add(camera);
    EXPECT_EQ(-1, files(Login("192.0.2.21"), FileRequest(USB, {{"a", 1}})));
    EXPECT_EQ(uint32_t{QDR_ERR_NOT_SUPPORTED}, QDR_GetLastError());
}

// Two pollers at a backup's end: it ends once, the free space lowered and the files recorded once.
TEST_F(DeviceJobs, ABackupEndsOnceWhoeverAsks)
{
    const int id = AddRecorder();
    const int32_t userId = Login(RECORDER);
    const auto request = FileRequest(USB, {{"ch01_0001.mp4", 50U << 20}});
    const int32_t handle = QDR_BackupByName(userId, request.data());
    ASSERT_GE(handle, 0);
    Advance(1000);
    std::vector<std::thread> pollers;
    std::atomic<int> complete{0};
    for (int i = 0; i < 4; ++i)
        pollers.emplace_back(
            [&]
            {
                uint32_t value = 0;
                if (QDR_GetBackupProgress(handle, &value) && value == 100)
                    ++complete;
            });
    for (std::thread& poller : pollers)
        poller.join();
    EXPECT_LE(1, complete.load()); // the one that ended it, at least
    uint32_t value = 0;
    ASSERT_TRUE(QDR_GetBackupProgress(handle, &value));
    EXPECT_EQ(100U, value);
    EXPECT_EQ((std::vector<std::string>{"ch01_0001.mp4"}), QuadrelSim::BackupContents(id, USB));
    std::vector<uint8_t> disks(13320, 0);
    ASSERT_TRUE(QDR_GetDiskList(userId, disks.data()));
    EXPECT_EQ(50U, At<uint32_t>(disks, 8 + 36));
    EXPECT_TRUE(QDR_StopBackup(handle));
}

constexpr char CERTIFICATE[] = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
constexpr char KEY[] = "-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----\n";

std::vector<uint8_t> CertificateRecord(uint16_t kind)
{
    std::vector<uint8_t> record(44, 0);
    record[0] = 44;
    std::memcpy(record.data() + 6, &kind, 2);
    return record;
}

TEST_F(DeviceJobs, CertificateUploadsTwentyPercentEachHalfSecond)
{
    const int id = AddRecorder();
    const int32_t userId = Login(RECORDER);
    const std::string certificate = WriteFile("ca cert.pem", CERTIFICATE);
    const std::string key = WriteFile("key.pem", KEY);
    struct Case
    {
        uint16_t kind;
        std::string path;
        int32_t end;
    };
    const Case cases[] = {{0, certificate, 1}, {2, key, 1}, {2, certificate, 3}, {1, key, 3}};
    for (const Case& c : cases)
    {
        const auto record = CertificateRecord(c.kind);
        const int32_t handle = QDR_UploadFile(userId, 1, record.data(), 44, c.path.c_str());
        ASSERT_GE(handle, 0);
        uint32_t progress = 0;
        Advance(500);
        EXPECT_EQ(2, QDR_GetUploadState(handle, &progress));
        EXPECT_EQ(20U, progress);
        Advance(2000);
        EXPECT_EQ(c.end, QDR_GetUploadState(handle, &progress)) << c.kind << " " << c.path;
        EXPECT_TRUE(QDR_UploadClose(handle));
    }
    const auto uploaded = QuadrelSim::UploadedCertificates(id);
    ASSERT_EQ(2U, uploaded.size());
    EXPECT_EQ(0, uploaded[0].kind);
    EXPECT_EQ(CERTIFICATE, uploaded[0].pem);
    EXPECT_EQ(2, uploaded[1].kind);

    // Three running uploads a login; the fourth is refused. A login dropped meanwhile: 4.
    const auto record = CertificateRecord(0);
    std::vector<int32_t> handles;
    for (int i = 0; i < 3; ++i)
        handles.push_back(QDR_UploadFile(userId, 1, record.data(), 44, certificate.c_str()));
    EXPECT_EQ(-1, QDR_UploadFile(userId, 1, record.data(), 44, certificate.c_str()));
    EXPECT_EQ(uint32_t{QDR_ERR_OPERATION}, QDR_GetLastError());
    ASSERT_TRUE(QDR_Logout_V30(userId));
    Advance(2500);
    for (int32_t handle : handles)
    {
        uint32_t progress = 0;
        EXPECT_EQ(4, QDR_GetUploadState(handle, &progress));
        EXPECT_TRUE(QDR_UploadClose(handle));
    }
    EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));
}

TEST_F(DeviceJobs, CertificateUploadsThatCannotStart)
{
    AddRecorder();
    const int32_t userId = Login(RECORDER);
    const std::string certificate = WriteFile("ca.pem", CERTIFICATE);
    const std::string link = m_dir.filePath("link.pem").toStdString();
    ASSERT_EQ(0, ::symlink(certificate.c_str(), link.c_str()));
    const std::string big = WriteFile("big.pem", std::string((64 << 10) + 1, 'x'));
    const auto record = CertificateRecord(0);
    for (const std::string& path : {link, big, m_dir.path().toStdString(), WriteFile("empty.pem", "")})
    {
        EXPECT_EQ(-1, QDR_UploadFile(userId, 1, record.data(), 44, path.c_str())) << path;
        EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, QDR_GetLastError()) << path;
    }
    auto badSize = record;
    badSize[0] = 40;
    EXPECT_EQ(-1, QDR_UploadFile(userId, 1, badSize.data(), 44, certificate.c_str()));
    EXPECT_EQ(-1, QDR_UploadFile(userId, 2, record.data(), 44, certificate.c_str()));
    EXPECT_EQ(-1, QDR_UploadFile(userId, 1, CertificateRecord(3).data(), 44, certificate.c_str()));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, QDR_GetLastError());
    EXPECT_EQ(-1,
              QDR_UploadFile(LoginAs("operator", "Op-Secret-2"), 1, record.data(), 44, certificate.c_str()));
    EXPECT_EQ(uint32_t{QDR_ERR_NOPRIVILEGE}, QDR_GetLastError());
    EXPECT_EQ(-1, QDR_GetUploadState(4242, nullptr));
    EXPECT_FALSE(QDR_UploadClose(4242));
}

// The Lobby DVR's operator may read logs only: every job start is refused with 2 and starts nothing.
TEST_F(DeviceJobs, TheLobbyOperatorIsRefusedEveryJob)
{
    QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, LOBBY, 65);
    setup.users = {{"admin", "Secret-1"}, {"operator", "Op-Secret-2", -1, {4}}};
    setup.disks = {{1000, 400}};
    setup.backupDevices = {{USB, 1000, {}}};
    const int id = Add(setup);
    const int32_t op = LoginAs("operator", "Op-Secret-2", LOBBY);
    ASSERT_GE(op, 0);
    const std::string certificate = WriteFile("ca.pem", CERTIFICATE);
    const std::string firmware = WriteFile("adapter.bin", "RAIDFW1 EN");
    const auto logRequest = LogRequest(USB, {1});
    const auto fileRequest = FileRequest(USB, {{"ch01_0001.mp4", 1}});
    std::vector<uint8_t> pictureRequest(8276, 0);
    pictureRequest[4] = 1;
    std::strncpy(reinterpret_cast<char*>(pictureRequest.data() + 8208), USB, 32);
    const auto record = CertificateRecord(0);
    const std::pair<const char*, std::function<int32_t()>> starts[] = {
        {"log backup", [&] { return QDR_Backup(op, 5, logRequest.data(), 196); }},
        {"file backup", [&] { return QDR_BackupByName(op, fileRequest.data()); }},
        {"picture backup", [&] { return QDR_BackupPicture(op, pictureRequest.data()); }},
        {"upload", [&] { return QDR_UploadFile(op, 1, record.data(), 44, certificate.c_str()); }},
        {"quick configuration", [&] { return QDR_RaidFastConfig(op, "Quick"); }},
        {"adapter upgrade", [&] { return QDR_AdapterUpgrade(op, firmware.c_str()); }},
    };
    for (const auto& [what, start] : starts)
    {
        EXPECT_EQ(-1, start()) << what;
        EXPECT_EQ(uint32_t{QDR_ERR_NOPRIVILEGE}, QDR_GetLastError()) << what;
    }
    EXPECT_FALSE(QDR_MigrateArray(op, ArrayRequest(CRaidModel::RAID5, 0, {4}, "Array1").data()));
    EXPECT_EQ(uint32_t{QDR_ERR_NOPRIVILEGE}, QDR_GetLastError());
    EXPECT_EQ(0, QuadrelSim::OpenJobHandles(id));
    // The administrator's backup of the same files goes.
    const int32_t handle = QDR_BackupByName(Login(LOBBY), fileRequest.data());
    EXPECT_GE(handle, 0);
    EXPECT_TRUE(QDR_StopBackup(handle));
}

// Rescan and unplug end in the state a test sets; an unplug that fails leaves the array on line.
TEST_F(DeviceJobs, TheRaidCallbackOutcomeDecidesTheUnplug)
{
    const int id = AddRecorder();
    const int32_t userId = Login(RECORDER);
    ASSERT_TRUE(QDR_CreateArray(userId, ArrayRequest(CRaidModel::RAID1, 0, {0, 1}, "Mirror").data()));
    ASSERT_TRUE(QuadrelSim::SetRaidCallbackOutcome(id, 2));
    static std::vector<int32_t> states;
    states.clear();
    const auto callback = [](int32_t state, void*) { states.push_back(state); };
    ASSERT_TRUE(QDR_RaidPullDiskStart(userId, 0, callback, nullptr));
    Advance(2000);
    EXPECT_EQ((std::vector<int32_t>{3, 2}), states);
    EXPECT_EQ(CRaidModel::ONLINE, Arrays(userId)[0].status);
    ASSERT_TRUE(QuadrelSim::SetRaidCallbackOutcome(id, 1));
    ASSERT_TRUE(QDR_RaidPullDiskStart(userId, 0, callback, nullptr));
    Advance(2000);
    EXPECT_EQ((std::vector<int32_t>{3, 2, 3, 1}), states);
    EXPECT_EQ(CRaidModel::OUT_OF_LINE, Arrays(userId)[0].status);
}

} // namespace
