// The world's configuration records, rights, cross-effects and long operations on the world clock.

#include "SimFixture.h"

#include <quadrel/SimFirmware.h>

#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Shared by AddLobby and by the default address of LoginAs, so a test can switch between the two
// accounts of this device without naming it again.
constexpr char LOBBY[] = "192.0.2.10";

// Turns a log time into seconds so that two entries can be compared as plain numbers. The fields
// are read as local time by mktime, which counts years from 1900 and months from zero: March 2024
// goes in as 124 and 2.
int64_t LocalSeconds(const QDR_TIME& t)
{
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // A negative value lets the library work out whether daylight saving applies. The zero left by
    // the initialiser would claim standard time and move summer times by an hour.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// Fixture for tests that step time by hand. The clock stands still after SetUp, so an operation
// gets on when a test calls Advance, and progress can be checked against exact milliseconds.
class DeviceOperations : public SimFixture
{
protected:
    // The base fixture runs first and the clock is paused on top of it. Tests rely on the pause to
    // tell 199 ms from 200 ms, which a running clock would blur.
    void SetUp() override
    {
        SimFixture::SetUp();
        QuadrelSim::PauseClock();
    }

    // The Lobby DVR as the demo has it: an administrator and an operator who may only read logs.
    int AddLobby(int type = 65)
    {
        QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, LOBBY, type);
        setup.analogCount = 4;
        setup.alarmOutCount = 2;
        // The list given to the operator holds right 4 alone. It reads back as remoteRight[4] = 1
        // and remoteRight[3] = 0, while the administrator, given no list, has right 3 set.
        setup.users = {{"admin", "Secret-1"}, {"operator", "Op-Secret-2", -1, {4}}};
        // Capacity first, then free space. The format test depends on these figures: disk 0 must
        // keep its 400 free, while disk 1 goes from 100 to its full 2000.
        setup.disks = {{1000, 400}, {2000, 100}};
        return Add(setup);
    }

    // Checks nothing itself, because some tests want the login to fail. A refused login returns a
    // negative id, and the caller then reads the reason from QDR_GetLastError.
    static int32_t LoginAs(const char* user, const char* password, const char* address = LOBBY)
    {
        QDR_DEVICEINFO_V30 info{};
        return QDR_Login_V30(address, 8000, user, password, &info);
    }

    // Reads the whole account table with command 1006. The check inside is the non-fatal kind,
    // since a fatal one cannot be used in a function that returns a value; after a failed read the
    // caller still gets a table, zeroed at the start.
    static QDR_USER_CFG Users(int32_t userId)
    {
        QDR_USER_CFG users{};
        uint32_t returned = 0;
        EXPECT_TRUE(QDR_GetDVRConfig(userId, 1006, -1, &users, sizeof(users), &returned));
        return users;
    }

    // Moves the clock and then waits for the events this set off, so that callbacks and state
    // changes have arrived before the next check. Zero is a useful argument: it settles pending
    // events without letting time pass.
    static void Advance(int64_t ms)
    {
        QuadrelSim::AdvanceClock(ms);
        QuadrelSim::SettleEvents();
    }

    // The path of a file in the test's folder.
    std::string Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }

    // A file of these bytes in the test's folder.
    std::string Write(const char* name, const std::string& bytes) const
    {
        const std::string path = Path(name);
        // The stream is a temporary that dies at the end of this statement. The file is therefore
        // flushed and closed before its path is handed to the SDK.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The version the device reports in its general record.
    static uint32_t ReportedVersion(int id)
    {
        std::vector<uint8_t> general;
        EXPECT_TRUE(QuadrelSim::PeekConfig(id, 1100, 0, &general));
        uint32_t version = 0;
        // The version takes bytes 92 to 95, so a record needs at least 96 bytes to hold it. A
        // shorter one yields 0 instead of a read past its end.
        if (general.size() >= 96)
            std::memcpy(&version, general.data() + 92, sizeof(version));
        return version;
    }

    // Made anew for each test and deleted with the fixture, so files of the same name in two tests
    // never meet.
    QTemporaryDir m_dir;
};

TEST_F(DeviceOperations, RecordsSitAtTheOffsetsTheSdkGives)
{
    AddLobby();
    const int32_t userId = Login(LOBBY);
    ASSERT_GE(userId, 0);
    const QDR_USER_CFG users = Users(userId);
    // The record is read by raw offsets on purpose: going through the member names would still
    // pass if the structure's layout had shifted.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&users);
    // A 4-byte size field followed by accounts of 792 bytes: 4 + 32 × 792 = 25348.
    EXPECT_EQ(25348u, users.size);
    EXPECT_STREQ("admin", reinterpret_cast<const char*>(bytes + 4));
    EXPECT_EQ(1, bytes[4 + 83]);    // remote right 3 of the first account
    EXPECT_EQ(255, bytes[4 + 774]); // the built-in administrator
    EXPECT_STREQ("operator", reinterpret_cast<const char*>(bytes + 4 + 792));
    EXPECT_EQ(0, bytes[4 + 792 + 83]); // the operator: logs only
    // Right n lies at byte 80 + n of an account, so 83 is right 3 and 84 is right 4. The second
    // account starts 792 bytes after the first.
    EXPECT_EQ(1, bytes[4 + 792 + 84]);
    EXPECT_EQ(1, bytes[4 + 792 + 774]);

    // The encode servers drive a PTZ through their serial ports and know three exception types.
    QuadrelSim::DeviceSetup server = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.60", 200);
    Add(server);
    const int32_t serverId = Login("192.0.2.60");
    QDR_RS232_CFG serial{};
    ASSERT_TRUE(QDR_GetDVRConfig(serverId, 1036, -1, &serial, sizeof(serial), nullptr));
    EXPECT_EQ(3u, serial.ports[0].workMode);
    QDR_EXCEPTION_CFG exceptions{};
    ASSERT_TRUE(QDR_GetDVRConfig(serverId, 1034, -1, &exceptions, sizeof(exceptions), nullptr));
    int handled = 0;
    for (const QDR_EXCEPTION_HANDLER& h : exceptions.handlers)
        handled += h.handleType ? 1 : 0;
    EXPECT_EQ(3, handled);
    // The count of three would also be met by other entries, so this pins index 4 as one of those
    // in use.
    EXPECT_NE(0u, exceptions.handlers[4].handleType);

    // The holiday list is written with its own command.
    std::vector<uint8_t> holidays(2340, 0x5A);
    EXPECT_TRUE(QDR_SetDVRConfig(userId, 1241, -1, holidays.data(), 2340));
    // Starts out as zeros, unlike the 0x5A pattern that was written, so a read that delivered
    // nothing could not pass the comparison.
    std::vector<uint8_t> back(2340);
    EXPECT_TRUE(QDR_GetDVRConfig(userId, 1240, -1, back.data(), 2340, nullptr));
    EXPECT_EQ(holidays, back);
}

TEST_F(DeviceOperations, TheLobbyOperatorMayOnlySearchTheLog)
{
    AddLobby();
    const int32_t op = LoginAs("operator", "Op-Secret-2");
    ASSERT_GE(op, 0);
    QDR_RS232_CFG serial{};
    ASSERT_TRUE(QDR_GetDVRConfig(op, 1036, -1, &serial, sizeof(serial), nullptr)); // reads are free
    // Sends back exactly what was just read. The content is therefore acceptable, and the refusal
    // can only be about the account's rights.
    EXPECT_FALSE(QDR_SetDVRConfig(op, 1037, -1, &serial, sizeof(serial)));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE), QDR_GetLastError());
    EXPECT_EQ(-1, QDR_FormatDisk(op, 0));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE), QDR_GetLastError());
    EXPECT_FALSE(QDR_RebootDVR(op));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE), QDR_GetLastError());
    EXPECT_FALSE(QDR_RestoreConfig(op));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE), QDR_GetLastError());
    // Exporting the configuration is refused too, although plain record reads are open to this
    // account.
    EXPECT_FALSE(QDR_GetConfigFile(op, Path("op.cfg").c_str()));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE), QDR_GetLastError());

    const int32_t search = QDR_FindDVRLog_V30(op, QDR_LOG_MODE_ALL, 0, 0, nullptr, nullptr, QDR_FALSE);
    ASSERT_GE(search, 0);
    EXPECT_TRUE(QDR_FindLogClose_V30(search));
}

TEST_F(DeviceOperations, TheDemoWorldGivesTheLobbyOperatorLogsOnly)
{
    // Adds no device by hand: both logins below depend on the addresses, accounts and rights in
    // this file, so a change to them there must be matched here.
    ASSERT_TRUE(QuadrelSim::LoadWorldFile(std::string(VX_SOURCE_DIR) + "/resources/sim/QuadrelSim.xml"));
    const int32_t op = LoginAs("operator", "Lobby-Op-2024");
    ASSERT_GE(op, 0);
    const QDR_USER_CFG users = Users(op);
    EXPECT_EQ(0, users.users[1].remoteRight[3]);
    EXPECT_EQ(1, users.users[1].remoteRight[4]);
    EXPECT_GE(LoginAs("admin", "Bank-Demo-2024", "192.0.2.13"), 0);
}

TEST_F(DeviceOperations, APasswordChangedThroughTheTableTakesEffectAtTheNextLogin)
{
    AddLobby();
    const int32_t admin = Login(LOBBY);
    QDR_USER_CFG users = Users(admin);
    // Clears the whole fixed-size field first, so nothing of a longer earlier value remains behind
    // the new terminator.
    std::memset(users.users[1].password, 0, sizeof(users.users[1].password));
    std::strcpy(users.users[1].password, "Changed-3");
    users.users[1].remoteRight[3] = 1;
    // The command takes the full table, which is why it was read first: the other accounts go back
    // as they came.
    ASSERT_TRUE(QDR_SetDVRConfig(admin, 1007, -1, &users, sizeof(users)));
    EXPECT_LT(LoginAs("operator", "Op-Secret-2"), 0);
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PASSWORD), QDR_GetLastError());
    const int32_t op = LoginAs("operator", "Changed-3");
    ASSERT_GE(op, 0);
    // The right granted with it holds too.
    QDR_RS232_CFG serial{};
    ASSERT_TRUE(QDR_GetDVRConfig(op, 1036, -1, &serial, sizeof(serial), nullptr));
    EXPECT_TRUE(QDR_SetDVRConfig(op, 1037, -1, &serial, sizeof(serial)));
}

TEST_F(DeviceOperations, IpChannelChangesReachTheAlarmListsAndAnalogChangesRestart)
{
    QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.61", 196);
    setup.analogCount = 2;
    setup.ipCount = 2;
    setup.ipSources = {{"192.0.2.91", 8000, 1, true, "a"}, {"192.0.2.92", 8000, 1, true, "b"}};
    setup.ipAlarmInputs = {{1, 1, "in a", 0}, {2, 1, "in b", 1}};
    const int id = Add(setup);
    std::vector<uint8_t> outputs(1284, 0);
    outputs[4] = 1; // output 1 of IP device 1
    outputs[5] = 1;
    // Entries are 20 bytes long after a 4-byte head, so the second one starts at 4 + 20 = 24. Its
    // first byte names the IP device it belongs to, here number 2.
    outputs[24] = 2;
    outputs[25] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1052, 0, outputs));
    const int32_t userId = Login("192.0.2.61");
    QDR_IPPARA_CFG ip{};
    ASSERT_TRUE(QDR_GetDVRConfig(userId, QDR_GET_IPPARA_CFG, 0, &ip, sizeof(ip), nullptr));
    // Index 1 is IP device 2. Turning it off must clear the alarm input and the alarm output that
    // refer to it, while the entries of device 1 stay.
    ip.ipDevices[1].enable = 0;
    ASSERT_TRUE(QDR_SetDVRConfig(userId, QDR_SET_IPPARA_CFG, 0, &ip, sizeof(ip)));
    QDR_IPALARMIN_CFG inputs{};
    ASSERT_TRUE(QDR_GetDVRConfig(userId, QDR_GET_IPALARMIN_CFG, 0, &inputs, sizeof(inputs), nullptr));
    EXPECT_EQ(1, inputs.entries[0].ipDevice);
    EXPECT_EQ(0, inputs.entries[1].ipDevice);
    std::vector<uint8_t> outputsNow(1284);
    ASSERT_TRUE(QDR_GetDVRConfig(userId, 1052, 0, outputsNow.data(), 1284, nullptr));
    EXPECT_EQ(1, outputsNow[4]);
    EXPECT_EQ(0, outputsNow[24]);
    EXPECT_EQ(0u, QuadrelSim::SessionState(userId)); // no analog change: no restart

    // The structure still has IP device 2 switched off from the first write, so the analog channel
    // is the one new difference and must be what causes the restart.
    ip.analogEnable[1] = 0;
    ASSERT_TRUE(QDR_SetDVRConfig(userId, QDR_SET_IPPARA_CFG, 0, &ip, sizeof(ip)));
    // No time passes here; the call lets the break in the session arrive. Twenty seconds later the
    // same user id works again without a new login.
    Advance(0);
    EXPECT_NE(0u, QuadrelSim::SessionState(userId));
    Advance(20000);
    EXPECT_EQ(0u, QuadrelSim::SessionState(userId));
}

TEST_F(DeviceOperations, AFormatRunsTenPercentASecondAndEmptiesTheDisk)
{
    const int id = AddLobby();
    const int32_t userId = Login(LOBBY);
    const int32_t handle = QDR_FormatDisk(userId, 1);
    ASSERT_GE(handle, 0);
    int32_t disk = -1, position = -1, status = -1;
    ASSERT_TRUE(QDR_GetFormatProgress(handle, &disk, &position, &status));
    EXPECT_EQ(1, disk);
    EXPECT_EQ(0, position);
    EXPECT_EQ(QDR_FORMAT_RUNNING, status);
    Advance(5000);
    ASSERT_TRUE(QDR_GetFormatProgress(handle, &disk, &position, &status));
    // Ten percent a second: 5000 ms give 50, and another 5000 ms give 100 and the finished state.
    EXPECT_EQ(50, position);
    Advance(5000);
    ASSERT_TRUE(QDR_GetFormatProgress(handle, &disk, &position, &status));
    EXPECT_EQ(100, position);
    EXPECT_EQ(QDR_FORMAT_DONE, status);
    EXPECT_TRUE(QDR_CloseFormatHandle(handle));
    // A closed handle is no longer known, so progress has to be read before the close.
    EXPECT_FALSE(QDR_GetFormatProgress(handle, &disk, &position, &status));

    QDR_HDCFG disks{};
    ASSERT_TRUE(QDR_GetDVRConfig(userId, QDR_GET_HDCFG, -1, &disks, sizeof(disks), nullptr));
    // The neighbouring disk keeps its 400, which shows that the format touched disk 1 alone. The
    // same 2000 must then appear in the work state, a second view of the disks.
    EXPECT_EQ(400u, disks.disks[0].freeSpace);
    EXPECT_EQ(2000u, disks.disks[1].freeSpace);
    auto state = std::make_unique<QDR_WORKSTATE_V30>();
    ASSERT_TRUE(QDR_GetDVRWorkState_V30(userId, state.get()));
    EXPECT_EQ(2000u, state->disks[1].freeSpace);
    EXPECT_EQ(1, QuadrelSim::FormatCount(id));
    EXPECT_EQ(0u, QuadrelSim::SessionState(userId)); // this type does not restart
}

TEST_F(DeviceOperations, FormatRefusalsAndFailures)
{
    QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.62", 200);
    // The third value is the disk's status. Disk 0 can be formatted, and disk 1 is refused for its
    // status alone, as its sizes are the same.
    setup.disks = {{1000, 10, 0}, {1000, 10, 14}};
    const int id = Add(setup);
    const int32_t userId = Login("192.0.2.62");
    EXPECT_EQ(-1, QDR_FormatDisk(userId, 1)); // a status-14 disk
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_OPERATION), QDR_GetLastError());
    // With two disks, index 5 names none. That is a parameter error, unlike the operation error
    // for a disk that exists but cannot be formatted.
    EXPECT_EQ(-1, QDR_FormatDisk(userId, 5));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());

    // Makes the next format stop at 30 percent. At ten percent a second that point comes after 3
    // s, so the 8 s below run well past it and the position must still read 30.
    ASSERT_TRUE(QuadrelSim::SetFormatOutcome(id, 30));
    int32_t handle = QDR_FormatDisk(userId, 0);
    ASSERT_GE(handle, 0);
    Advance(8000);
    int32_t position = -1, status = -1;
    // The disk number is not wanted here; the call accepts a null pointer for a result the caller
    // does not need.
    ASSERT_TRUE(QDR_GetFormatProgress(handle, nullptr, &position, &status));
    EXPECT_EQ(30, position);
    EXPECT_EQ(QDR_FORMAT_FAILED, status);
    QDR_CloseFormatHandle(handle);
    EXPECT_EQ(0, QuadrelSim::FormatCount(id));

    // This type restarts after a format.
    QuadrelSim::SetFormatOutcome(id, -1);
    handle = QDR_FormatDisk(userId, 0);
    // The set failure has been lifted, so the format needs its full ten seconds. The session state
    // turns non-zero once it ends, as this type then restarts.
    Advance(10000);
    EXPECT_NE(0u, QuadrelSim::SessionState(userId));
    QDR_CloseFormatHandle(handle);
}

TEST_F(DeviceOperations, AnUpgradeRunsTwentySecondsOfWorldTime)
{
    const int id = AddLobby();
    const int32_t userId = Login(LOBBY);
    const std::string file = Path("firmware.bin");
    std::ofstream(file, std::ios::binary) << QuadrelSim::FirmwareFor(id, 0x04020000, 0x00190101);
    const int32_t handle = QDR_Upgrade(userId, file.c_str());
    ASSERT_GE(handle, 0);
    EXPECT_EQ(QDR_UPGRADE_RUNNING, QDR_GetUpgradeState(handle));
    Advance(10000);
    EXPECT_EQ(QDR_UPGRADE_RUNNING, QDR_GetUpgradeState(handle));
    // Progress is linear over the 20 seconds, so 10000 ms are half of it.
    EXPECT_EQ(50, QDR_GetUpgradeProgress(handle));
    Advance(10000);
    EXPECT_EQ(QDR_UPGRADE_SUCCESS, QDR_GetUpgradeState(handle));
    EXPECT_TRUE(QDR_CloseUpgradeHandle(handle));
    EXPECT_EQ(-1, QDR_GetUpgradeState(handle));
    EXPECT_EQ(1, QuadrelSim::UpgradeCount(id));

    // The same file went in successfully a moment ago. From here the end state is dictated by this
    // setting, not by the firmware.
    QuadrelSim::SetUpgradeOutcome(id, QDR_UPGRADE_LANGUAGE);
    const int32_t second = QDR_Upgrade(userId, file.c_str());
    Advance(20000);
    EXPECT_EQ(QDR_UPGRADE_LANGUAGE, QDR_GetUpgradeState(second));
    QDR_CloseUpgradeHandle(second);

    // Too large, missing or a folder: refused before the device is asked.
    const std::string huge = Path("huge.bin");
    {
        std::ofstream(huge, std::ios::binary) << "x";
    }
    // Stretches the one-byte file to 256 MiB plus one byte, just over the limit, without writing
    // that much data.
    ASSERT_EQ(0, ::truncate(huge.c_str(), (int64_t{256} << 20) + 1));
    for (const std::string& bad : {huge, Path("missing.bin"), m_dir.path().toStdString()})
    {
        // These return -1 at once. A readable file with bad contents behaves differently: it gets
        // a handle, and the upgrade fails later.
        EXPECT_EQ(-1, QDR_Upgrade(userId, bad.c_str())) << bad;
        EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    }
}

TEST_F(DeviceOperations, ConfigurationFilesAreCheckedWholeBeforeTheStoreChanges)
{
    const int id = AddLobby(65);
    const int32_t userId = Login(LOBBY);
    QDR_RS232_CFG serial{};
    ASSERT_TRUE(QDR_GetDVRConfig(userId, 1036, -1, &serial, sizeof(serial), nullptr));
    // Marks the exported configuration. Mode 4 differs from the mode 1 written later, so the value
    // found after an import tells which write won.
    serial.ports[0].workMode = 4;
    ASSERT_TRUE(QDR_SetDVRConfig(userId, 1037, -1, &serial, sizeof(serial)));

    const std::string file = Path("lobby config.cfg");
    ASSERT_TRUE(QDR_GetConfigFile(userId, file.c_str()));
    struct stat st
    {
    };
    ASSERT_EQ(0, ::stat(file.c_str(), &st));
    // The exported file is open to its owner only. The mask drops the file type bits that stat
    // reports in the same field.
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    // An existing file or a link is never written through.
    EXPECT_FALSE(QDR_GetConfigFile(userId, file.c_str()));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_CREATE_FILE), QDR_GetLastError());
    const std::string link = Path("link.cfg");
    // The link points at a file that does not exist. Following it would create target.cfg, so the
    // access check below must find nothing there.
    ASSERT_EQ(0, ::symlink(Path("target.cfg").c_str(), link.c_str()));
    EXPECT_FALSE(QDR_GetConfigFile(userId, link.c_str()));
    EXPECT_NE(0, ::access(Path("target.cfg").c_str(), F_OK));

    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument are needed: without them the line would
    // declare a function instead of filling a vector.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<QuadrelSim::ConfigFileBlock> blocks;
    ASSERT_TRUE(QuadrelSim::ParseConfigFile(bytes.data(), bytes.size(), &blocks));
    EXPECT_FALSE(blocks.empty());

    // Back to factory: then the import brings the serial mode back.
    serial.ports[0].workMode = 1;
    ASSERT_TRUE(QDR_SetDVRConfig(userId, 1037, -1, &serial, sizeof(serial)));
    ASSERT_TRUE(QDR_SetConfigFile(userId, file.c_str()));
    std::vector<uint8_t> peeked;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1036, -1, &peeked));
    // Four bytes of size, then the first port with its work mode 8 bytes in. This is the low byte
    // of the mode.
    EXPECT_EQ(4, peeked[4 + 8]);

    // One flipped byte: refused, nothing changes.
    serial.ports[0].workMode = 1;
    ASSERT_TRUE(QDR_SetDVRConfig(userId, 1037, -1, &serial, sizeof(serial)));
    // Inverts the last byte and leaves the length as it was, so the refusal has to come from a
    // look at the contents.
    bytes[bytes.size() - 1] ^= 0xFF;
    const std::string bad = Path("bad.cfg");
    std::ofstream(bad, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_FALSE(QDR_SetConfigFile(userId, bad.c_str()));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1036, -1, &peeked));
    EXPECT_EQ(1, peeked[4 + 8]);

    // Type 65 restarts by itself 3 s after an import.
    Advance(2900);
    EXPECT_EQ(0u, QuadrelSim::SessionState(userId));
    // The time counts from the successful import, as the clock has not moved between the two: 2900
    // ms fall short of 3 s and 3100 ms pass it. The refused import in between does not call the
    // restart off.
    Advance(200);
    EXPECT_NE(0u, QuadrelSim::SessionState(userId));
}

TEST_F(DeviceOperations, ConfigFileParserRefusesDamagedFiles)
{
    const QuadrelSim::ConfigFileHead head{65, "DVR"};
    // One intact file with a single block of 492 bytes. Most damaged cases below are copies of it
    // with one thing changed, so a refusal points at that change.
    const std::vector<uint8_t> good =
        QuadrelSim::MakeConfigFile(head, {{1036, 0, std::vector<uint8_t>(492, 7)}});
    QuadrelSim::ConfigFileHead parsed;
    ASSERT_TRUE(QuadrelSim::ParseConfigFile(good.data(), good.size(), nullptr, nullptr, &parsed));
    EXPECT_EQ(65, parsed.deviceType);
    EXPECT_EQ("DVR", parsed.model);
    constexpr size_t COUNT = 44; // after the magic, version, type and 32-byte model
    // The block count takes 4 bytes; the first block starts right behind it.
    constexpr size_t FIRST = COUNT + 4;
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"cut", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    // Ends exactly where the block count should begin, so the head is complete but nothing says
    // how many blocks follow.
    cases.push_back({"head cut", std::vector<uint8_t>(good.begin(), good.begin() + COUNT)});
    std::vector<uint8_t> extra = good;
    extra.push_back(0);
    cases.push_back({"trailing byte", extra});
    std::vector<uint8_t> magic = good;
    magic[0] = 'X';
    cases.push_back({"magic", magic});
    std::vector<uint8_t> version = good;
    version[4] = 3;
    cases.push_back({"version", version});
    // The first version named no device: whose blocks it holds cannot be told.
    std::vector<uint8_t> first = {'Q', 'C', 'F', 'G', 1, 0, 0, 0};
    // Joins the 8 bytes of magic and version straight to the block count, leaving out the 36 bytes
    // of type and model that the current layout has in between.
    first.insert(first.end(), good.begin() + COUNT, good.end());
    cases.push_back({"version 1", first});
    std::vector<uint8_t> model = good;
    // Fills bytes 12 to 43, the whole 32-byte model, so that no zero is left to end the text.
    std::fill(model.begin() + 12, model.begin() + COUNT, 'M');
    cases.push_back({"model not terminated", model});
    std::vector<uint8_t> count = good;
    // Announces two blocks where one follows. The reader must stop at the end of the file instead
    // of trusting the count.
    count[COUNT] = 2;
    cases.push_back({"count beyond the blocks", count});
    std::vector<uint8_t> length = good;
    // The length is stored low byte first, 8 bytes into the block. 492 is 0x000001EC; setting the
    // lowest and highest byte makes it 0xFF0001FF, far beyond the file.
    length[FIRST + 8] = 0xFF;
    length[FIRST + 11] = 0xFF;
    cases.push_back({"length beyond the file", length});
    // Well formed in every other respect: the same command for the same channel appears twice,
    // which would leave open which of them counts.
    const std::vector<uint8_t> twice = QuadrelSim::MakeConfigFile(
        head, {{1036, 0, std::vector<uint8_t>(4, 1)}, {1036, 0, std::vector<uint8_t>(4, 1)}});
    cases.push_back({"block twice", twice});
    for (const Case& c : cases)
    {
        std::string why;
        // The empty case passes a size of zero with a pointer that may be null. Each refusal must
        // also give a reason, not just return false.
        EXPECT_FALSE(QuadrelSim::ParseConfigFile(c.bytes.data(), c.bytes.size(), nullptr, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

// Collects what OnAccess is told. Its address travels through the SDK as the user pointer, so the
// object has to outlive the handle; the mutex covers callbacks that arrive on another thread.
struct AccessCalls
{
    std::mutex mtx;
    std::vector<std::pair<uint32_t, int64_t>> states; // state, world time
};

// Notes the world time beside each state, which lets the test check when a report came and not
// merely that it came.
void OnAccess(uint32_t, uint32_t state, void* user)
{
    auto* calls = static_cast<AccessCalls*>(user);
    std::lock_guard<std::mutex> lock(calls->mtx);
    calls->states.push_back({state, QuadrelSim::Now()});
}

TEST_F(DeviceOperations, AnAccessCameraWriteReportsOnTheWorldClock)
{
    const int id = AddLobby();
    const int32_t userId = Login(LOBBY);
    AccessCalls calls;
    std::vector<uint8_t> block(68, 0x11);
    const int64_t start = QuadrelSim::Now();
    const int32_t handle = QDR_SetAccessCameraInfo(userId, 2, block.data(), OnAccess, &calls);
    ASSERT_GE(handle, 0);
    // One millisecond short of the first report. The next step reaches 200 ms, where the running
    // state is due, and 800 more make the full second at which success is reported.
    Advance(199);
    EXPECT_TRUE(calls.states.empty());
    Advance(1);
    Advance(800);
    ASSERT_EQ(2u, calls.states.size());
    EXPECT_EQ(static_cast<uint32_t>(QDR_LONGCFG_RUNNING), calls.states[0].first);
    EXPECT_EQ(start + 200, calls.states[0].second);
    EXPECT_EQ(static_cast<uint32_t>(QDR_LONGCFG_SUCCESS), calls.states[1].first);
    EXPECT_TRUE(QDR_CloseLongCfgHandle(handle));
    std::vector<uint8_t> stored;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 6201, 2, &stored));
    EXPECT_EQ(block, stored);

    // Closed before its end: no callback comes after the close.
    QuadrelSim::SetAccessCameraOutcome(id, QDR_LONGCFG_FAILED);
    AccessCalls later;
    const int32_t second = QDR_SetAccessCameraInfo(userId, 1, block.data(), OnAccess, &later);
    // Far enough for the running report and no further. The handle is closed before the failure is
    // due, so the count must stay at one after another second.
    Advance(200);
    EXPECT_TRUE(QDR_CloseLongCfgHandle(second));
    Advance(1000);
    EXPECT_EQ(1u, later.states.size());
    EXPECT_EQ(-1, QDR_SetAccessCameraInfo(userId, 99, block.data(), OnAccess, &later));
}

TEST_F(DeviceOperations, TheLogAnswersBusyTwiceThenNewestFirst)
{
    const int id = AddLobby();
    const int32_t userId = Login(LOBBY);
    const int32_t search = QDR_FindDVRLog_V30(userId, QDR_LOG_MODE_ALL, 0, 0, nullptr, nullptr, QDR_FALSE);
    ASSERT_GE(search, 0);
    auto log = std::make_unique<QDR_LOG_V30>();
    EXPECT_EQ(QDR_FIND_BUSY, QDR_FindNextLog_V30(search, log.get()));
    EXPECT_EQ(QDR_FIND_BUSY, QDR_FindNextLog_V30(search, log.get()));
    int entries = 0;
    // The largest possible value, so the first entry passes the order check whatever its time.
    int64_t previous = INT64_MAX;
    int32_t result = 0;
    while ((result = QDR_FindNextLog_V30(search, log.get())) == QDR_FIND_FOUND)
    {
        ++entries;
        const int64_t when = LocalSeconds(log->logTime);
        EXPECT_LE(when, previous);
        previous = when;
        // An ordinary search leaves out the S.M.A.R.T. reports; they have to be asked for with the
        // last argument of QDR_FindDVRLog_V30.
        EXPECT_NE(static_cast<uint32_t>(QDR_LOG_MINOR_SMART), log->minorType);
    }
    EXPECT_EQ(QDR_FIND_END, result);
    // Seven days are 10080 minutes, and 10080 / 37 is about 272. The bounds leave a few entries of
    // room on both sides.
    EXPECT_GE(entries, 265); // one per 37 minutes over 7 days, and the program's login
    EXPECT_LE(entries, 280);
    EXPECT_TRUE(QDR_FindLogClose_V30(search));

    // The S.M.A.R.T. search: a report per disk and day.
    const int32_t smart = QDR_FindDVRLog_V30(userId, QDR_LOG_MODE_ALL, 0, 0, nullptr, nullptr, QDR_TRUE);
    int reports = 0;
    while ((result = QDR_FindNextLog_V30(smart, log.get())) != QDR_FIND_END && result != QDR_FIND_NONE)
        reports += result == QDR_FIND_FOUND ? 1 : 0;
    // Two disks over seven days. The loop passes over busy answers and adds the found ones.
    EXPECT_EQ(14, reports);
    QDR_FindLogClose_V30(smart);

    // By type: nothing of a type the device never logs.
    const int32_t none = QDR_FindDVRLog_V30(userId, QDR_LOG_MODE_TYPE, 2, 0x2D, nullptr, nullptr, QDR_FALSE);
    // These two calls use up the busy answers. The third gives the real result, and it is NONE
    // rather than END because the search never had an entry.
    QDR_FindNextLog_V30(none, log.get());
    QDR_FindNextLog_V30(none, log.get());
    EXPECT_EQ(QDR_FIND_NONE, QDR_FindNextLog_V30(none, log.get()));
    QDR_FindLogClose_V30(none);
    // Three searches were opened and closed in this test. One left open would show here and would
    // also count towards the limit of eight.
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(id));
}

TEST_F(DeviceOperations, LogVolumesTypesAndTheNinthSearch)
{
    const int id = AddLobby();
    const int32_t userId = Login(LOBBY);
    QuadrelSim::SetLogVolume(id, 10);
    QuadrelSim::DeviceLogEntry added;
    // Log times are in seconds while the world clock is in milliseconds. One minute ahead of now
    // makes this entry newer than the generated ones, so it must come first.
    added.time = QuadrelSim::Now() / 1000 + 60;
    added.major = 1;
    added.minor = 0x03;
    added.channel = 3;
    added.info = "Added";
    QuadrelSim::AddDeviceLog(id, added);
    auto log = std::make_unique<QDR_LOG_V30>();
    const int32_t search =
        QDR_FindDVRLog_V30(userId, QDR_LOG_MODE_TYPE, 1, 0x03, nullptr, nullptr, QDR_FALSE);
    // The first two answers are busy for this search as well, so the entry can be expected at the
    // third call.
    QDR_FindNextLog_V30(search, log.get());
    QDR_FindNextLog_V30(search, log.get());
    ASSERT_EQ(QDR_FIND_FOUND, QDR_FindNextLog_V30(search, log.get()));
    EXPECT_STREQ("Added", log->info); // the newest
    EXPECT_EQ(3u, log->channel);
    QDR_FindLogClose_V30(search);

    std::vector<int32_t> open;
    // Eight searches fit at once. The earlier one had to be closed first, or the eighth of these
    // would already be refused.
    for (int i = 0; i < 8; ++i)
        open.push_back(QDR_FindDVRLog_V30(userId, QDR_LOG_MODE_ALL, 0, 0, nullptr, nullptr, QDR_FALSE));
    for (int32_t h : open)
        EXPECT_GE(h, 0);
    EXPECT_EQ(-1, QDR_FindDVRLog_V30(userId, QDR_LOG_MODE_ALL, 0, 0, nullptr, nullptr, QDR_FALSE));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_OPERATION), QDR_GetLastError());
    for (int32_t h : open)
        QDR_FindLogClose_V30(h);

    // Type 201 logs exceptions and operations only.
    QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.63", 201);
    Add(setup);
    const int32_t other = Login("192.0.2.63");
    const int32_t all = QDR_FindDVRLog_V30(other, QDR_LOG_MODE_ALL, 0, 0, nullptr, nullptr, QDR_FALSE);
    int32_t result = 0;
    // Busy answers run through the loop unchecked; the type is tested on entries that were found.
    while ((result = QDR_FindNextLog_V30(all, log.get())) != QDR_FIND_END)
    {
        if (result == QDR_FIND_FOUND)
            EXPECT_TRUE(log->majorType == 2 || log->majorType == 3) << log->majorType;
    }
    QDR_FindLogClose_V30(all);
}

} // namespace

TEST_F(DeviceOperations, AnUpgradeWhoseLinkBreaksOnTheWayFails)
{
    struct Case
    {
        const char* name;
        int64_t reconnectAfterMs; // -1: the link stays down
    };
    for (const Case& c : {Case{"link stays down", -1}, Case{"link back before the end", 2000}})
    {
        SCOPED_TRACE(c.name);
        // Each case needs a world of its own, since the one before leaves a broken link and a
        // restarted device. The reset is followed by the start-up and the pause that SetUp had
        // done.
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
        const int id = AddLobby();
        const int32_t userId = Login(LOBBY);
        const std::string file = Write("firmware.bin", QuadrelSim::FirmwareFor(id, 0x04020000, 0x00190101));
        // Taken before the upgrade starts, as the value the device must still report after its
        // restart.
        const uint32_t before = ReportedVersion(id);
        const int32_t handle = QDR_Upgrade(userId, file.c_str());
        ASSERT_GE(handle, 0);
        Advance(5000);
        // Cuts the link 5 s into a 20 s upgrade. In the second case it returns at 7 s, long before
        // the end, and the upgrade must still count as failed.
        ASSERT_TRUE(QuadrelSim::DropConnection(userId, c.reconnectAfterMs));
        Advance(20000);
        EXPECT_EQ(QDR_UPGRADE_NETWORK, QDR_GetUpgradeState(handle));
        QDR_CloseUpgradeHandle(handle);
        EXPECT_EQ(0, QuadrelSim::UpgradeCount(id));
        // A restart finds the old firmware.
        const int32_t again = Login(LOBBY);
        ASSERT_GE(again, 0);
        // New firmware shows in the record after a restart and not before, so without this step
        // the version check could not reveal an upgrade that had gone in. The new login above is
        // needed because the first session lost its link.
        ASSERT_TRUE(QDR_RebootDVR(again));
        Advance(30000);
        EXPECT_EQ(before, ReportedVersion(id));
    }
}

TEST_F(DeviceOperations, ASecondJobOnABusyDeviceIsRefusedWithTheBusyCode)
{
    const int id = AddLobby(96); // a type that does not restart after a format
    const int32_t userId = Login(LOBBY);
    const std::string file = Write("firmware.bin", QuadrelSim::FirmwareFor(id, 0x04020000, 0x00190101));
    // The jobs are kept as callables so the table can pair them in either order. They capture by
    // reference, so the user id and the file path must outlive the table.
    const auto format = [&] { return QDR_FormatDisk(userId, 0); };
    const auto upgrade = [&] { return QDR_Upgrade(userId, file.c_str()); };
    struct Case
    {
        const char* name;
        std::function<int32_t()> first;
        std::function<int32_t()> second;
        // Set by the job that is already running, not by the one refused: a running format gives
        // the formatting code to a format and to an upgrade alike.
        uint32_t busy;
        bool firstIsFormat;
        bool secondIsFormat;
    };
    const Case cases[] = {
        {"format, then format", format, format, QDR_ERR_FORMATTING, true, true},
        {"format, then upgrade", format, upgrade, QDR_ERR_FORMATTING, true, false},
        {"upgrade, then format", upgrade, format, QDR_ERR_NOT_FINISHED, false, true},
        {"upgrade, then upgrade", upgrade, upgrade, QDR_ERR_NOT_FINISHED, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The same device serves all four cases and its counters keep growing, so each case
        // compares with the counts at its own start.
        const int formats = QuadrelSim::FormatCount(id);
        const int upgrades = QuadrelSim::UpgradeCount(id);
        const int32_t first = c.first();
        ASSERT_GE(first, 0);
        // One second in, both kinds of job are still running: a format needs ten seconds and an
        // upgrade twenty.
        Advance(1000);
        EXPECT_EQ(-1, c.second());
        EXPECT_EQ(c.busy, QDR_GetLastError());
        // The running job goes on untouched and, once it ended, the device takes the next one.
        Advance(30000);
        if (c.firstIsFormat)
        {
            int32_t status = -1;
            ASSERT_TRUE(QDR_GetFormatProgress(first, nullptr, nullptr, &status));
            EXPECT_EQ(QDR_FORMAT_DONE, status);
            EXPECT_TRUE(QDR_CloseFormatHandle(first));
            EXPECT_EQ(formats + 1, QuadrelSim::FormatCount(id));
        }
        else
        {
            EXPECT_EQ(QDR_UPGRADE_SUCCESS, QDR_GetUpgradeState(first));
            EXPECT_TRUE(QDR_CloseUpgradeHandle(first));
            EXPECT_EQ(upgrades + 1, QuadrelSim::UpgradeCount(id));
        }
        // The very call that was refused before must now be accepted, which shows that the refusal
        // left nothing behind on the device.
        const int32_t next = c.second();
        EXPECT_GE(next, 0);
        // Lets this job end as well. Left running, it would cause the first job of the next case
        // to be refused.
        Advance(30000);
        if (c.secondIsFormat)
            EXPECT_TRUE(QDR_CloseFormatHandle(next));
        else
            EXPECT_TRUE(QDR_CloseUpgradeHandle(next));
    }
    // Another device is not held up by this one.
    const int other = Add(Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.11", 96));
    ASSERT_GT(other, 0);
    // This format is left running while the other device is asked, otherwise the check would say
    // nothing about one device holding up another.
    ASSERT_GE(QDR_FormatDisk(userId, 0), 0);
    EXPECT_GE(QDR_FormatDisk(Login("192.0.2.11"), 0), 0);
}

TEST_F(DeviceOperations, OnlySoundFirmwareOfItsFamilyUpgradesTheDevice)
{
    const int id = AddLobby();
    const int32_t userId = Login(LOBBY);
    const uint32_t before = ReportedVersion(id);
    const QuadrelSim::FirmwareInfo good{QuadrelSim::FirmwareFamily::Encoder, 0x04020005, 0x00190214};
    std::string badChecksum = QuadrelSim::MakeFirmware(good, "image bytes");
    // Flips one bit in the last byte and keeps the length, so the file differs from the one cut
    // short below.
    badChecksum.back() ^= 0x01;
    std::string cut = QuadrelSim::MakeFirmware(good, "image bytes");
    cut.pop_back();
    std::string random(4096, '\0');
    // A fixed formula instead of a random source, so every run tests the same bytes: index 0 gives
    // 13 >> 3 = 1, index 1 gives 7932 >> 3 = 991, stored as its low byte 223.
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919u + 13u) >> 3);
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case refused[] = {
        {"random bytes", random},
        {"firmware of a camera",
         QuadrelSim::MakeFirmware({QuadrelSim::FirmwareFamily::Camera, 0x04020005, 0x00190214},
                                  "image bytes")},
        {"a bad checksum", badChecksum},
        {"cut short", cut},
        {"a header alone", std::string(QuadrelSim::MakeFirmware(good, "")).substr(0, 20)},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        const std::string file = Write("upgrade file.dav", c.bytes);
        // The file exists and is not too large, so the upgrade starts and hands out a handle. The
        // contents are judged during the run, and the failure appears as its end state.
        const int32_t handle = QDR_Upgrade(userId, file.c_str());
        ASSERT_GE(handle, 0);
        Advance(20000);
        EXPECT_EQ(QDR_UPGRADE_FAILED, QDR_GetUpgradeState(handle));
        EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_FILE_FORMAT), QDR_GetLastError());
        QDR_CloseUpgradeHandle(handle);
    }
    EXPECT_EQ(0, QuadrelSim::UpgradeCount(id));
    // Restarts once after the refused files. Firmware that had been kept for the next start would
    // show up now as a changed version.
    ASSERT_TRUE(QDR_RebootDVR(userId));
    Advance(30000);
    EXPECT_EQ(before, ReportedVersion(id));

    // Sound firmware of its family goes in and runs after the restart.
    const int32_t again = Login(LOBBY);
    const std::string file = Write("upgrade file.dav", QuadrelSim::MakeFirmware(good, "image bytes"));
    const int32_t handle = QDR_Upgrade(again, file.c_str());
    Advance(20000);
    EXPECT_EQ(QDR_UPGRADE_SUCCESS, QDR_GetUpgradeState(handle));
    QDR_CloseUpgradeHandle(handle);
    EXPECT_EQ(before, ReportedVersion(id)); // not before the restart
    ASSERT_TRUE(QDR_RebootDVR(again));
    Advance(30000);
    EXPECT_EQ(good.version, ReportedVersion(id));
    std::vector<uint8_t> general;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1100, 0, &general));
    uint32_t date = 0;
    // The build date follows the version in the general record: 92 + 4 = 96.
    std::memcpy(&date, general.data() + 96, sizeof(date));
    EXPECT_EQ(good.buildDate, date);
}
