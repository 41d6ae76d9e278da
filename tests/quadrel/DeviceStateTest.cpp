// What a device of the world file keeps across a restart of the world, and what becomes of a state file
// that is damaged or another device's.

#include "SimFixture.h"

#include <quadrel/QuadrelChannelConfig.h>
#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/QuadrelRaid.h>
#include <quadrel/SimFirmware.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace
{

constexpr char LOBBY[] = "192.0.2.10";
constexpr char LOBBY_PASSWORD[] = "Lobby-Demo-2024";
constexpr char STORAGE[] = "192.0.2.16";
constexpr char STORAGE_PASSWORD[] = "Store-Demo-2024";

// Gives the user id the tests work with; they take 0 or more as a successful login. The device
// info the call fills in is dropped here.
int32_t LoginAs(const char* address, const char* user, const char* password)
{
    QDR_DEVICEINFO_V30 info{};
    return QDR_Login_V30(address, 8000, user, password, &info);
}

// The record starts zeroed and its type sets the size asked for, so the type must fit the command.
// A failed read is reported but does not stop the test: the caller goes on with whatever is in the
// record.
template <typename Record> Record Get(int32_t userId, uint32_t command, int32_t channel)
{
    Record record{};
    uint32_t returned = 0;
    EXPECT_TRUE(QDR_GetDVRConfig(userId, command, channel, &record, sizeof(record), &returned)) << command;
    return record;
}

// Passes the exact size of the record. A refused set fails the test at this point but lets it run
// on, so a later check of the value may fail as well.
template <typename Record> void Set(int32_t userId, uint32_t command, int32_t channel, const Record& record)
{
    EXPECT_TRUE(QDR_SetDVRConfig(userId, command, channel, &record, sizeof(record))) << command;
}

// A name that fills all 32 bytes has no closing zero; strnlen stops at the field's end, so the
// copy does not run into the bytes behind it.
std::string Name(const char (&field)[32])
{
    return std::string(field, strnlen(field, sizeof(field)));
}

// The demo world from the sources, its states in a folder of the test's own.
class DeviceState : public ::testing::Test
{
protected:
    // Both paths are set before the world is unloaded and QDR_Init is called, so the world that
    // comes up is read with them in place. The clock is paused last: from then on simulated time
    // moves by Advance, not by how long the test takes.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QuadrelSim::SetWorldFile(VX_SOURCE_DIR "/resources/sim/QuadrelSim.xml");
        QuadrelSim::SetStateFolder(m_dir.path().toStdString());
        QuadrelSim::UnloadWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
    }

    // The two paths are settings of the whole simulator, not of this fixture, so they are cleared
    // for the tests that follow. This runs before m_dir is destroyed, so the simulator has let go
    // of the folder's path by the time the folder is deleted.
    void TearDown() override
    {
        QuadrelSim::SetStateFolder("");
        QuadrelSim::SetWorldFile("");
        QuadrelSim::ResetWorld();
    }

    // The program ends and starts again: the world is read anew.
    static void Restart()
    {
        // The state folder and world file stay set across these calls, so the new world finds the
        // files the old one wrote. Callers log in again afterwards rather than go on with an id
        // from before the restart.
        QDR_Cleanup();
        QuadrelSim::UnloadWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
    }

    // With the clock paused, formatting, upgrading and rebooting get their time from here. Events
    // are settled before returning, so the checks that follow see their outcome.
    static void Advance(int64_t ms)
    {
        QuadrelSim::AdvanceClock(ms);
        QuadrelSim::SettleEvents();
    }

    QString StatePath(const char* address) const
    {
        return m_dir.filePath(QStringLiteral("QuadrelState/%1_8000.state").arg(QLatin1String(address)));
    }

    // Reads the whole record (1100), changes the name and writes it all back (1101), so the other
    // fields keep their values. Clearing the field first removes the tail of a longer old name,
    // and copying at most size - 1 characters keeps the closing zero.
    static void Rename(int32_t userId, const char* name)
    {
        auto general = Get<QDR_DEVICECFG_V40>(userId, 1100, -1);
        std::memset(general.common.deviceName, 0, sizeof(general.common.deviceName));
        std::strncpy(general.common.deviceName, name, sizeof(general.common.deviceName) - 1);
        Set(userId, 1101, -1, general);
    }

    static std::string DeviceName(int32_t userId)
    {
        return Name(Get<QDR_DEVICECFG_V40>(userId, 1100, -1).common.deviceName);
    }

    // Qt replaces the XXXXXX with random characters and deletes the folder with the fixture, so
    // each test starts without state files. The spaces in the name put paths with spaces through
    // the state code too.
    QTemporaryDir m_dir{QDir::tempPath() + "/device state XXXXXX"};
};

} // namespace

// Makes one change of each kind (name, account, schedule, network, formatted disk, firmware, spare
// disk), restarts the world and reads each one back through a fresh login.
TEST_F(DeviceState, WhatAnInstallerSetUpOutlivesARestartOfTheWorld)
{
    const int lobby = QuadrelSim::FindDevice(LOBBY, 8000);
    int32_t userId = LoginAs(LOBBY, "admin", LOBBY_PASSWORD);
    ASSERT_GE(userId, 0);

    Rename(userId, "Front desk");
    auto users = Get<QDR_USER_CFG>(userId, 1006, -1);
    // Finds the first account entry with an empty name. The loop has no bound of its own, so it
    // relies on the demo device having a free entry.
    int free = 0;
    while (users.users[free].name[0] != 0)
        ++free;
    std::strcpy(users.users[free].name, "installer");
    std::strcpy(users.users[free].password, "Install-2024");
    users.users[free].remoteRight[5] = 1;
    users.users[free].userType = 1;
    Set(userId, 1007, -1, users);
    auto schedule = Get<QDR_RECORD_CFG>(userId, QDR_GET_RECORD_CFG, 2);
    schedule.postRecord = 5;
    Set(userId, QDR_SET_RECORD_CFG, 2, schedule);
    auto network = Get<QDR_NETCFG_V30>(userId, 1000, -1);
    network.httpPort = 8080;
    Set(userId, 1001, -1, network);

    const int32_t format = QDR_FormatDisk(userId, 0);
    ASSERT_GE(format, 0);
    // Gives the format its time before the handle is closed. Its result is checked after the
    // restart, where disk 0 must be wholly free.
    Advance(30000);
    QDR_CloseFormatHandle(format);

    const std::string firmware = m_dir.filePath("lobby firmware.dav").toStdString();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // QDR_Upgrade opens the file. The image is made for this very device, with the version and
    // build date expected after the restart.
    std::ofstream(firmware, std::ios::binary) << QuadrelSim::FirmwareFor(lobby, 0x04020003, 0x001A0301);
    const int32_t upgrade = QDR_Upgrade(userId, firmware.c_str());
    ASSERT_GE(upgrade, 0);
    Advance(20000);
    ASSERT_EQ(QDR_UPGRADE_SUCCESS, QDR_GetUpgradeState(upgrade));
    QDR_CloseUpgradeHandle(upgrade);
    // The lobby login is not used again after the reboot; the next access is the new login after
    // Restart.
    ASSERT_TRUE(QDR_RebootDVR(userId));
    Advance(30000);

    const int32_t storage = LoginAs(STORAGE, "admin", STORAGE_PASSWORD);
    ASSERT_GE(storage, 0);
    // Bytes 0-1 take the slot, bytes 2-3 are set to 0xFF and byte 4 is the kind of spare. Slots
    // count from 0, so slot 4 is the disk 5 checked at the end.
    uint8_t spare[12] = {};
    const uint16_t slot = 4;
    std::memcpy(spare, &slot, sizeof(slot));
    spare[4] = 1; // a global spare
    std::memset(spare + 2, 0xFF, 2);
    ASSERT_TRUE(QDR_SetSpareDisk(storage, spare));

    // The files are the devices' own: nobody else may read them.
    struct stat st
    {
    };
    // Checked before Restart, so the file must already be written while the world is still
    // running. The mask 0777 drops the file type bits and leaves the permissions.
    ASSERT_EQ(0, ::stat(StatePath(LOBBY).toLocal8Bit().constData(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    ASSERT_EQ(0, ::stat(m_dir.filePath("QuadrelState").toLocal8Bit().constData(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777u);

    Restart();

    // Logging in with the new account proves that both its name and its password came back.
    userId = LoginAs(LOBBY, "installer", "Install-2024");
    ASSERT_GE(userId, 0) << "the new account is kept";
    EXPECT_EQ("Front desk", DeviceName(userId));
    EXPECT_EQ(5u, Get<QDR_RECORD_CFG>(userId, QDR_GET_RECORD_CFG, 2).postRecord);
    EXPECT_EQ(8080, Get<QDR_NETCFG_V30>(userId, 1000, -1).httpPort);
    const auto disks = Get<QDR_HDCFG>(userId, QDR_GET_HDCFG, -1);
    // Disk 0 was formatted, so all its capacity is free. Disk 1 was not, and must keep its own
    // figure.
    EXPECT_EQ(disks.disks[0].capacity, disks.disks[0].freeSpace);
    EXPECT_EQ(1452011u, disks.disks[1].freeSpace);
    const auto general = Get<QDR_DEVICECFG_V40>(userId, 1100, -1);
    EXPECT_EQ(0x04020003u, general.common.softwareVersion);
    EXPECT_EQ(0x001A0301u, general.common.softwareBuildDate);

    const int32_t storageAgain = LoginAs(STORAGE, "admin", STORAGE_PASSWORD);
    ASSERT_GE(storageAgain, 0);
    // The block is an 8-byte head and 16 entries of 172 bytes: 8 + 16 * 172 = 2760. Its size goes
    // into the first four bytes before the call. Disk 5 is entry 4, which starts at 8 + 4 * 172 =
    // 696, so its status is byte 698.
    std::vector<uint8_t> list(2760);
    const uint32_t listSize = 2760;
    std::memcpy(list.data(), &listSize, sizeof(listSize));
    ASSERT_TRUE(QDR_GetPDList(storageAgain, list.data())) << QDR_GetLastError();
    EXPECT_EQ(1, list[8 + 4 * 172 + 2]) << "disk 5 is still the global spare";
    EXPECT_EQ(3, list[8 + 0 * 172 + 2]) << "disk 1 is still in its array";

    // A device nobody changed has no file and starts from the world file.
    EXPECT_FALSE(QFile::exists(StatePath("192.0.2.21")));
    const int32_t yard = LoginAs("192.0.2.21", "admin", "Yard-Demo-2024");
    EXPECT_GE(yard, 0);
    // No temporary file is left behind.
    const QStringList files = QDir(m_dir.filePath("QuadrelState")).entryList(QDir::Files);
    for (const QString& file : files)
        EXPECT_TRUE(file.endsWith(".state")) << file.toStdString();
}

// Both devices get a name of their own, so each has a state file. The lobby's file is then spoilt
// in one way after another, while the storage device must come through every restart unharmed.
TEST_F(DeviceState, ABadStateFileIsSkippedAndLosesNothingElse)
{
    int32_t userId = LoginAs(LOBBY, "admin", LOBBY_PASSWORD);
    Rename(userId, "Front desk");
    const int32_t storage = LoginAs(STORAGE, "admin", STORAGE_PASSWORD);
    Rename(storage, "Archive");
    Restart();
    QFile kept(StatePath(LOBBY));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray sound = kept.readAll();
    kept.close();
    QFile other(StatePath(STORAGE));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    const QByteArray storageState = other.readAll();
    other.close();

    // Swaps the first match in a copy of the sound file, so each case differs from a valid file in
    // one place. A search text that is not found fails the test, which shows when the file's
    // format has moved on and a case no longer spoils anything.
    const auto replaced = [&](const char* from, const char* to)
    {
        QByteArray text = sound;
        const qsizetype at = text.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return text.replace(at, static_cast<qsizetype>(std::strlen(from)), to);
    };
    struct Case
    {
        const char* name;
        QByteArray text;
    };
    // The random bytes need an explicit length because they hold a zero byte, where a plain string
    // would end: 19 characters and the closing zero make 20.
    const Case cases[] = {
        {"random bytes", QByteArray("\x01\x9c\xff garbage \x00 bytes", 20)},
        {"empty", QByteArray()},
        {"cut short", sound.left(sound.size() / 2)},
        {"another device's state", storageState},
        {"another layout", replaced("\"layout\": 1", "\"layout\": 7")},
        {"a block of another size", replaced("\"bytes\": \"", "\"bytes\": \"AAAA")},
        {"a command the device lacks", replaced("\"key\": 1", "\"key\": 9")},
        {"a negative disk size", replaced("\"capacity\": 1907729", "\"capacity\": -5")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QFile bad(StatePath(LOBBY));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(c.text);
        // Closing flushes the bytes to disk, so the restart reads the spoilt file.
        bad.close();
        Restart();
        userId = LoginAs(LOBBY, "admin", LOBBY_PASSWORD);
        ASSERT_GE(userId, 0);
        EXPECT_EQ("Lobby DVR", DeviceName(userId)) << "seeded from the world file";
        const int32_t archive = LoginAs(STORAGE, "admin", STORAGE_PASSWORD);
        EXPECT_EQ("Archive", DeviceName(archive)) << "the other device keeps its state";
        // The next change writes a sound file again.
        Rename(userId, "Front desk");
        // This restart proves the rewritten file can be read. It also leaves the lobby renamed
        // with a valid file, so each case starts from the same position.
        Restart();
        userId = LoginAs(LOBBY, "admin", LOBBY_PASSWORD);
        EXPECT_EQ("Front desk", DeviceName(userId));
    }
}

// The state folder is still set from SetUp and the device has the lobby's address, so the one
// thing that differs is that the world was built by AddDevice and not read from the world file.
TEST_F(DeviceState, AWorldTheCallerBuildsKeepsNoState)
{
    QuadrelSim::ResetWorld();
    ASSERT_TRUE(QDR_Init());
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.address = LOBBY;
    setup.users = {{"admin", "Secret-1"}};
    ASSERT_GT(QuadrelSim::AddDevice(setup), 0);
    const int32_t userId = LoginAs(LOBBY, "admin", "Secret-1");
    Rename(userId, "Elsewhere");
    // Shut down before looking, so a file written at the end of the world would be noticed too.
    QDR_Cleanup();
    EXPECT_FALSE(QDir(m_dir.filePath("QuadrelState")).exists());
}
