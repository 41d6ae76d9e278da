// What a device refuses of its configuration: user tables an account may not write, configuration
// files of another model or from a FIFO, schedules outside the day; and the records that show each
// other's fields.

#include "SimFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// The tests here set up simulated devices with known accounts, log in through the QDR_ client
// calls, attempt a configuration write and then compare what the device stores with what it held
// before. Stored records are read with QuadrelSim::PeekConfig, which takes a device id and no
// login, so the check does not depend on the rights of the account under test. A device has to be
// added before an account can log in to it, and each test uses addresses of its own. Tables of
// cases drive the account and schedule tests, while the other tests build files, a FIFO or a raw
// byte block by hand.
class DeviceConfigGuards : public SimFixture
{
protected:
    // The base fixture is set up first. A fatal failure here, such as a temporary directory that
    // could not be made, keeps the test body from running.
    void SetUp() override
    {
        SimFixture::SetUp();
        QuadrelSim::PauseClock();
        ASSERT_TRUE(m_dir.isValid());
    }

    // A recorder of the given type: its administrator, an operator who may write parameters and read
    // logs, and a guard who may read logs only.
    static int AddRecorder(const std::string& address, int type = 65,
                           std::vector<QuadrelSim::UserAccount> users = {})
    {
        // An empty user list stands for the three default accounts, so this helper cannot make a
        // recorder without accounts. The numbers in braces are rights: 3 lets an account write
        // parameters and 4 lets it read logs.
        QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, address, type);
        setup.analogCount = 4;
        setup.alarmInCount = 2;
        setup.alarmOutCount = 2;
        setup.users = users.empty()
                          ? std::vector<QuadrelSim::UserAccount>{{"admin", "Secret-1"},
                                                                 {"operator", "Op-Secret-2", -1, {3, 4}},
                                                                 {"guard", "Guard-3", -1, {4}}}
                          : std::move(users);
        return Add(setup);
    }

    // Gives the user id of the new login, which the tests take as failed when it is below 0. The
    // device information is dropped. Every call is a login of its own, so it also serves to probe
    // whether a name and password still work.
    static int32_t LoginAs(const std::string& address, const char* user, const char* password)
    {
        QDR_DEVICEINFO_V30 info{};
        return QDR_Login_V30(address.c_str(), 8000, user, password, &info);
    }

    // Copies the stored account table (1006) into a zeroed structure, never more than the
    // structure holds, so a shorter record leaves zeros at the end. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    static QDR_USER_CFG Users(int id)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(QuadrelSim::PeekConfig(id, 1006, -1, &bytes));
        QDR_USER_CFG users{};
        std::memcpy(&users, bytes.data(), std::min(bytes.size(), sizeof(users)));
        return users;
    }

    // Clears the whole field before copying, so nothing of a longer earlier text stays behind the
    // new one. A text that fills the field leaves no room for the terminating zero.
    static void SetText(char* field, size_t size, const char* text)
    {
        std::memset(field, 0, size);
        std::memcpy(field, text, std::min(size, std::strlen(text)));
    }

    std::string Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }

    // A file that cannot be opened gives an empty vector, not an error, so the caller has to check
    // the size before reading at fixed offsets.
    static std::vector<uint8_t> FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Qt replaces the XXXXXX with characters that make the name unique and removes the directory
    // with the fixture. The spaces in the name put every path made by Path() to the test with
    // spaces too.
    QTemporaryDir m_dir{QDir::tempPath() + "/device guards XXXXXX"};
};

// One attempt to write the account table. The change is applied to a copy of the table the device
// holds, so a case spells out only what differs from a valid table.
struct UserTableCase
{
    const char* what;
    // Chooses the login that writes: admin when true, otherwise operator, who holds the right to
    // write parameters and is therefore refused for the content of the table alone.
    bool byAdministrator;
    std::function<void(QDR_USER_CFG&)> change;
    uint32_t error; // 0: the device takes the table
};

// Entries: 0 admin (the built-in administrator), 1 operator, 2 guard.
const UserTableCase USER_TABLE_CASES[] = {
    {"operator makes itself administrator", false, [](QDR_USER_CFG& t) { t.users[1].userType = 2; },
     QDR_ERR_NOPRIVILEGE},
    {"operator removes the administrator", false, [](QDR_USER_CFG& t) { t.users[0] = QDR_USER_INFO{}; },
     QDR_ERR_NOPRIVILEGE},
    {"operator grants itself maintenance", false, [](QDR_USER_CFG& t) { t.users[1].remoteRight[5] = 1; },
     QDR_ERR_NOPRIVILEGE},
    {"operator sets the guard's password", false,
     [](QDR_USER_CFG& t) { std::strcpy(t.users[2].password, "Mine-4"); }, QDR_ERR_NOPRIVILEGE},
    {"operator adds an account", false,
     [](QDR_USER_CFG& t)
     {
         // Entry 3 is the first one free after the three default accounts.
         std::strcpy(t.users[3].name, "friend");
         std::strcpy(t.users[3].password, "Friend-5");
         t.users[3].remoteRight[3] = 1;
     },
     QDR_ERR_NOPRIVILEGE},
    {"operator stores an empty password of its own", false,
     [](QDR_USER_CFG& t) { std::memset(t.users[1].password, 0, sizeof(t.users[1].password)); },
     QDR_ERR_PARAMETER},
    {"operator changes its own password and address", false,
     [](QDR_USER_CFG& t)
     {
         // The operator's own entry is the one place where it may change a password, as against
         // the case above that touches entry 2. The new address is only compared in the stored
         // table; no login follows an accepted write.
         std::strcpy(t.users[1].password, "Op-Changed-6");
         std::strcpy(t.users[1].boundIpv4, "192.0.2.9");
     },
     0},
    {"administrator removes itself", true, [](QDR_USER_CFG& t) { t.users[0] = QDR_USER_INFO{}; },
     QDR_ERR_PARAMETER},
    {"administrator makes a second administrator", true, [](QDR_USER_CFG& t) { t.users[1].userType = 2; },
     QDR_ERR_PARAMETER},
    {"administrator renames itself", true, [](QDR_USER_CFG& t) { std::strcpy(t.users[0].name, "root"); },
     QDR_ERR_PARAMETER},
    {"two accounts of one name", true, [](QDR_USER_CFG& t) { std::strcpy(t.users[2].name, "operator"); },
     QDR_ERR_PARAMETER},
    {"an empty password", true,
     [](QDR_USER_CFG& t) { std::memset(t.users[2].password, 0, sizeof(t.users[2].password)); },
     QDR_ERR_PARAMETER},
    {"a password with a quote", true, [](QDR_USER_CFG& t) { std::strcpy(t.users[2].password, "it's"); },
     QDR_ERR_PARAMETER},
    {"administrator grants and adds", true,
     [](QDR_USER_CFG& t)
     {
         // The same kind of grant and new account that the operator is refused.
         t.users[2].remoteRight[3] = 1;
         std::strcpy(t.users[3].name, "clerk");
         std::strcpy(t.users[3].password, "Clerk-7");
         // Type 1 is an ordinary account here; type 2 would make a second administrator, which is
         // refused even from the administrator.
         t.users[3].userType = 1;
     },
     0},
};

// Each case gets a fresh recorder, so an accepted table cannot influence the next case. The write
// uses 1007 and the check reads 1006, the same table under its get number.
TEST_F(DeviceConfigGuards, OnlyTheAdministratorChangesRightsAndEveryTableKeepsTheDevicesRules)
{
    int host = 30;
    for (const UserTableCase& c : USER_TABLE_CASES)
    {
        SCOPED_TRACE(c.what);
        const std::string address = "192.0.2." + std::to_string(host++);
        const int id = AddRecorder(address);
        const int32_t userId = c.byAdministrator ? LoginAs(address, "admin", "Secret-1")
                                                 : LoginAs(address, "operator", "Op-Secret-2");
        ASSERT_GE(userId, 0);
        const QDR_USER_CFG before = Users(id);
        QDR_USER_CFG table = before;
        c.change(table);
        // Both sides are reduced to bool: a case with error 0 must succeed and any other must
        // fail.
        EXPECT_EQ(c.error == 0, QDR_SetDVRConfig(userId, 1007, -1, &table, sizeof(table)) != QDR_FALSE);
        if (c.error != 0)
        {
            // The error is read before the logins below, which are client calls themselves.
            EXPECT_EQ(c.error, QDR_GetLastError());
            const QDR_USER_CFG after = Users(id);
            // The comparison covers the whole structure, so a table that was refused but partly
            // written is caught as well. The logins that follow show that the old passwords still
            // count: had "Mine-4" been stored for the guard, its login with "Guard-3" would fail.
            EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));
            // The accounts stay as they were.
            EXPECT_GE(LoginAs(address, "guard", "Guard-3"), 0);
            EXPECT_GE(LoginAs(address, "operator", "Op-Secret-2"), 0);
        }
        else
        {
            const QDR_USER_CFG after = Users(id);
            // An accepted table must be stored byte for byte as sent.
            EXPECT_EQ(0, std::memcmp(&table, &after, sizeof(table)));
        }
    }
    // A decoder's account says so with the decoder's own number.
    QuadrelSim::DeviceSetup decoder = Device(QuadrelSim::DeviceKind::Decoder, "192.0.2.60", 701);
    // The viewer holds right 3, so it may write parameters and the refusal below comes from the
    // change of its account type.
    decoder.users = {{"root", "Root-pw-1", 2, {}}, {"viewer", "Viewer-pw-2", 1, {0, 3, 4}}};
    const int id = Add(decoder);
    const int32_t viewer = LoginAs("192.0.2.60", "viewer", "Viewer-pw-2");
    ASSERT_GE(viewer, 0);
    QDR_USER_CFG table = Users(id);
    table.users[1].userType = 2;
    EXPECT_FALSE(QDR_SetDVRConfig(viewer, 1007, -1, &table, sizeof(table)));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_DECODER_RIGHT), QDR_GetLastError());
}

// A configuration file names its device: an account with the import right takes no accounts it could
// not write itself, and no file of another model is taken at all.
TEST_F(DeviceConfigGuards, AnImportChangesTheAccountsOnlyAsTheImporterCouldSetThem)
{
    // Another recorder of the same model whose table makes "operator" its administrator.
    const std::string other = "192.0.2.41";
    // The type is 65 as on the target, so the model check cannot be what refuses the file. The
    // operator's password is also the same on both, while "admin" is reduced to reading logs with
    // another password.
    AddRecorder(other, 65, {{"operator", "Op-Secret-2", 2, {}}, {"admin", "Taken-8", -1, {4}}});
    const int32_t otherAdmin = LoginAs(other, "operator", "Op-Secret-2");
    ASSERT_GE(otherAdmin, 0);
    const std::string takeover = Path("takeover.bin");
    ASSERT_TRUE(QDR_GetConfigFile(otherAdmin, takeover.c_str()));

    const std::string address = "192.0.2.40";
    // Both importers hold right 5, which allows the import. They differ in right 3: the keeper may
    // write parameters, the operator may not, and neither may hand out administrator rights by way
    // of a file.
    const int id = AddRecorder(address, 65,
                               {{"admin", "Secret-1"},
                                {"operator", "Op-Secret-2", -1, {4, 5}},
                                {"keeper", "Keeper-9", -1, {3, 4, 5}}});
    const QDR_USER_CFG before = Users(id);
    // Record 1036 is watched beside the accounts, to show that the refusal also holds back other
    // parts of the file.
    std::vector<uint8_t> serial;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1036, -1, &serial));
    for (const char* who : {"operator", "keeper"})
    {
        SCOPED_TRACE(who);
        const int32_t importer = std::string(who) == "operator" ? LoginAs(address, "operator", "Op-Secret-2")
                                                                : LoginAs(address, "keeper", "Keeper-9");
        ASSERT_GE(importer, 0);
        EXPECT_FALSE(QDR_SetConfigFile(importer, takeover.c_str()));
        EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOPRIVILEGE), QDR_GetLastError());
        const QDR_USER_CFG after = Users(id);
        // Compared inside the loop, so a change made by the first importer is not blamed on the
        // second.
        EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));
        std::vector<uint8_t> now;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1036, -1, &now));
        EXPECT_EQ(serial, now);
        // With the accounts of the file in place this login would fail, as "admin" has the
        // password "Taken-8" there.
        EXPECT_GE(LoginAs(address, "admin", "Secret-1"), 0);
    }
    // The device's own file, accounts unchanged, is taken from the operator.
    const int32_t admin = LoginAs(address, "admin", "Secret-1");
    const std::string own = Path("own.bin");
    ASSERT_TRUE(QDR_GetConfigFile(admin, own.c_str()));
    // The operator lacks right 3, yet the import passes, since the account table in the file
    // equals the stored one and nothing in it needs more than the import right.
    const int32_t op = LoginAs(address, "operator", "Op-Secret-2");
    EXPECT_TRUE(QDR_SetConfigFile(op, own.c_str()));
}

// The file comes from a real export of a camera of type 31 and is offered to a recorder of type 65
// by its administrator, so missing rights cannot explain the refusal.
TEST_F(DeviceConfigGuards, AFileOfAnotherModelIsRefusedAndChangesNothing)
{
    QuadrelSim::DeviceSetup camera = Device(QuadrelSim::DeviceKind::Camera, "192.0.2.50", 31);
    camera.users = {{"admin", "Camera-1"}, {"viewer", "Viewer-2", -1, {3, 4, 5}}};
    Add(camera);
    const int32_t cameraAdmin = LoginAs("192.0.2.50", "admin", "Camera-1");
    ASSERT_GE(cameraAdmin, 0);
    const std::string file = Path("camera config.bin");
    ASSERT_TRUE(QDR_GetConfigFile(cameraAdmin, file.c_str()));
    // The file names the camera's type and model after its magic and version.
    const std::vector<uint8_t> bytes = FileBytes(file);
    // The header takes 44 bytes before the block count: 4 of magic, 4 of version, 4 of device type
    // at offset 8 and 32 of model name at offset 12. The reads below stay within them.
    ASSERT_GT(bytes.size(), 44u);
    int32_t type = 0;
    std::memcpy(&type, bytes.data() + 8, sizeof(type));
    EXPECT_EQ(31, type);
    EXPECT_STREQ("IP Camera", reinterpret_cast<const char*>(bytes.data() + 12));

    const std::string recorder = "192.0.2.51";
    const int id = AddRecorder(recorder, 65, {{"admin", "Secret-1"}});
    const int32_t admin = LoginAs(recorder, "admin", "Secret-1");
    ASSERT_GE(admin, 0);
    // Accounts (1006) and general parameters (1100) are kept from before the import, to compare
    // with afterwards.
    std::vector<uint8_t> users;
    std::vector<uint8_t> general;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1006, -1, &users));
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1100, -1, &general));
    EXPECT_FALSE(QDR_SetConfigFile(admin, file.c_str()));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_MODEL_MISMATCH), QDR_GetLastError());
    int32_t number = 0;
    EXPECT_STREQ("The configuration file is of another device model.", QDR_GetErrorMsg(&number));
    std::vector<uint8_t> now;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1006, -1, &now));
    EXPECT_EQ(users, now);
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 1100, -1, &now));
    EXPECT_EQ(general, now);
    // The viewer exists only on the camera, so a login here would mean that the accounts of the
    // file were taken.
    EXPECT_LT(LoginAs(recorder, "viewer", "Viewer-2"), 0);
    EXPECT_GE(LoginAs(recorder, "admin", "Secret-1"), 0);
    // Nor does the recorder restart as after an import.
    QuadrelSim::AdvanceClock(5000);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(0u, QuadrelSim::SessionState(admin));
}

// A FIFO at the path would hold the caller until something writes into it: the device refuses it at
// once. Should the call wait after all, a writer ends the wait and the test fails instead of hanging.
TEST_F(DeviceConfigGuards, AFifoIsRefusedWithoutWaitingForAWriter)
{
    AddRecorder("192.0.2.52", 65, {{"admin", "Secret-1"}});
    const int32_t admin = LoginAs("192.0.2.52", "admin", "Secret-1");
    ASSERT_GE(admin, 0);
    const std::string fifo = Path("config fifo.bin");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    // The import runs on a thread of its own, so that the test can limit how long it waits for it.
    auto import = std::async(std::launch::async,
                             [&]
                             {
                                 const bool done = QDR_SetConfigFile(admin, fifo.c_str()) != QDR_FALSE;
                                 // The error is fetched on the thread that made the call, directly
                                 // after it, and handed over with the result.
                                 return std::make_pair(done, QDR_GetLastError());
                             });
    const bool answered = import.wait_for(TimeLimit(std::chrono::seconds(10))) == std::future_status::ready;
    if (!answered)
    {
        // With O_NONBLOCK this open succeeds only if a reader has the FIFO open and fails at once
        // otherwise, so the test cannot get stuck here itself. Closing the writer then gives the
        // waiting reader the end of the file.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // An EXPECT lets the test go on to get(), which joins the result. The future of std::async
    // would wait for the thread in its destructor anyway, which is why the writer above has to
    // release it first.
    EXPECT_TRUE(answered);
    const auto [done, error] = import.get();
    EXPECT_FALSE(done);
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), error);
}

// 65,000 empty blocks (1 MB): each block is checked against those before it without going through all
// of them again. Checking them pair by pair took most of a minute; the limit is far above the linear
// check's time, so a busy machine does not fail it.
TEST_F(DeviceConfigGuards, AMegabyteOfEmptyBlocksIsCheckedAtOnce)
{
    // Each block takes 16 bytes, four numbers of four, so the file has 48 + 65,000 * 16 =
    // 1,040,048 bytes.
    constexpr uint32_t COUNT = 65000;
    std::vector<uint8_t> file = {'Q', 'C', 'F', 'G'};
    // Appends a number as four bytes, lowest first: 65 becomes 65, 0, 0, 0.
    const auto put = [&file](uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    // The header by hand: version 2 at offset 4, device type 65 at offset 8, an empty model name
    // of 32 bytes at offset 12 and the number of blocks at offset 44.
    put(2);
    put(65);
    file.insert(file.end(), 32, 0);
    put(COUNT);
    for (uint32_t i = 0; i < COUNT; ++i)
    {
        // The keys run from 0 to 64,999 without a repeat, so no early match cuts the check short.
        // Compared pair by pair that would be 65,000 * 64,999 / 2, about 2.1 billion comparisons.
        put(i); // key
        put(0); // index
        put(0); // size
        put(0); // the CRC-32 of nothing
    }
    ASSERT_GT(file.size(), size_t{1000000});
    const auto start = std::chrono::steady_clock::now();
    std::vector<QuadrelSim::ConfigFileBlock> blocks;
    // The parser is called directly, with no device or login, so the time measured is that of
    // parsing alone.
    EXPECT_TRUE(QuadrelSim::ParseConfigFile(file.data(), file.size(), &blocks));
    EXPECT_LT(std::chrono::steady_clock::now() - start, TimeLimit(std::chrono::seconds(10)));
    // Blocks without content still count and are handed back.
    EXPECT_EQ(COUNT, blocks.size());
}

// Tells where a record keeps one schedule, so that a single test can write segments into all of
// them as raw bytes.
struct ScheduleRecord
{
    const char* what;
    // The matching set number is taken to be this one plus 1; a record numbered otherwise does not
    // fit this table.
    uint32_t get;
    int32_t channel;
    size_t size;
    size_t offset; // the first day's first segment
    // A segment itself is 4 bytes. A step of 4 puts them back to back, while a step of 8 leaves 4
    // more bytes after each, which the test does not touch.
    size_t step;   // from one segment to the next
    int days;
};

// The holiday day of a detection, an alarm input or an alarm output.
constexpr ScheduleRecord HolidayRecord(const char* what, uint32_t get, int32_t channel)
{
    // One day only, so the last day that the test writes to is also the first.
    return {what, get, channel, sizeof(QDR_HOLIDAY_SCHED_CFG), offsetof(QDR_HOLIDAY_SCHED_CFG, segments),
            4,    1};
}

// Some records hold several schedules and appear once for each. The picture record has three, at
// 216, 7016 and 7416, each of 7 * 8 * 4 = 224 bytes, and the snapshot record has one for the week
// and one for holidays.
const ScheduleRecord SCHEDULE_RECORDS[] = {
    {"video loss", QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG), 216, 4, 7},
    {"motion", QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG), 7016, 4, 7},
    {"tampering", QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG), 7416, 4, 7},
    {"alarm input", QDR_GET_ALARMIN_CFG, 0, sizeof(QDR_ALARMIN_CFG), 140, 4, 7},
    {"alarm output", QDR_GET_ALARMOUT_CFG, 0, sizeof(QDR_ALARMOUT_CFG), offsetof(QDR_ALARMOUT_CFG, schedule),
     4, 7},
    {"recording", QDR_GET_RECORD_CFG, 1, sizeof(QDR_RECORD_CFG), offsetof(QDR_RECORD_CFG, segments), 8, 7},
    {"holiday recording", QDR_GET_HOLIDAY_RECORD_CFG, 1, sizeof(QDR_HOLIDAY_RECORD_CFG),
     offsetof(QDR_HOLIDAY_RECORD_CFG, segments), 8, 1},
    {"snapshots", QDR_GET_SNAPSHOT_SCHED_CFG, 1, sizeof(QDR_SNAPSHOT_SCHED_CFG),
     offsetof(QDR_SNAPSHOT_SCHED_CFG, segments), 8, 7},
    {"holiday snapshots", QDR_GET_SNAPSHOT_SCHED_CFG, 1, sizeof(QDR_SNAPSHOT_SCHED_CFG),
     offsetof(QDR_SNAPSHOT_SCHED_CFG, holidaySegments), 8, 1},
    HolidayRecord("motion holiday", QDR_GET_MOTION_HOLIDAY_CFG, 1),
    HolidayRecord("video loss holiday", QDR_GET_VIDEOLOSS_HOLIDAY_CFG, 1),
    HolidayRecord("tampering holiday", QDR_GET_TAMPER_HOLIDAY_CFG, 1),
    HolidayRecord("alarm input holiday", QDR_GET_ALARMIN_HOLIDAY_CFG, 0),
    HolidayRecord("alarm output holiday", QDR_GET_ALARMOUT_HOLIDAY_CFG, 0),
};

// The segments of one day and whether the device takes them. A day has room for 8 segments; a
// longer list would write past them.
struct DaySegments
{
    const char* what;
    std::vector<std::array<uint8_t, 4>> segments; // start hour, minute, stop hour, minute
    bool taken;
};

// The cases mark the edges of the rule: 24:00 may end a segment but not start one, 12:00 may end
// one and start another, the order of the segments is free, and a segment from 0:00 to 0:00 counts
// as unused even between others.
const DaySegments DAYS[] = {
    {"ending at 25:00", {{8, 0, 25, 0}}, false},
    {"ending at 10:61", {{8, 0, 10, 61}}, false},
    {"starting at 24:00", {{24, 0, 24, 0}}, false},
    {"ending at 24:30", {{8, 0, 24, 30}}, false},
    {"ending before it starts", {{12, 0, 8, 0}}, false},
    {"overlapping", {{8, 0, 12, 0}, {11, 30, 14, 0}}, false},
    {"one within another", {{8, 0, 18, 0}, {12, 0, 13, 0}}, false},
    {"meeting end to start, out of order", {{12, 0, 24, 0}, {0, 0, 12, 0}}, true},
    {"empty segments between", {{0, 0, 0, 0}, {6, 15, 7, 45}}, true},
};

// Every schedule record is tried with every day. Each attempt starts from the record the device
// holds at the outset, so the segments of one day are the only thing that can cause a refusal.
TEST_F(DeviceConfigGuards, EveryScheduleRecordKeepsItsSegmentsWithinTheDay)
{
    const int id = AddRecorder("192.0.2.53", 196, {{"admin", "Secret-1"}});
    const int32_t admin = LoginAs("192.0.2.53", "admin", "Secret-1");
    ASSERT_GE(admin, 0);
    for (const ScheduleRecord& record : SCHEDULE_RECORDS)
    {
        SCOPED_TRACE(record.what);
        std::vector<uint8_t> stored(record.size);
        ASSERT_TRUE(QDR_GetDVRConfig(admin, record.get, record.channel, stored.data(), record.size, nullptr));
        // What the device holds from the factory goes back as it is.
        ASSERT_TRUE(QDR_SetDVRConfig(admin, record.get + 1, record.channel, stored.data(), record.size));
        for (const DaySegments& day : DAYS)
        {
            SCOPED_TRACE(day.what);
            std::vector<uint8_t> block = stored;
            // The start of the last day, to show that the check reaches the end of the week. For
            // video loss that is 216 + 8 * 4 * 6 = 408; for a record of one day it is the offset
            // itself.
            const size_t at = record.offset + 8 * record.step * static_cast<size_t>(record.days - 1);
            // All 8 segments are emptied first, since a segment left from the stored record could
            // overlap those of the case and spoil its result.
            for (size_t s = 0; s < 8; ++s)
                std::memset(block.data() + at + record.step * s, 0, 4);
            for (size_t s = 0; s < day.segments.size(); ++s)
                std::memcpy(block.data() + at + record.step * s, day.segments[s].data(), 4);
            // The block goes out whole, with the other days and fields as stored.
            EXPECT_EQ(day.taken, QDR_SetDVRConfig(admin, record.get + 1, record.channel, block.data(),
                                                  record.size) != QDR_FALSE);
            std::vector<uint8_t> now;
            ASSERT_TRUE(QuadrelSim::PeekConfig(id, record.get, record.channel, &now));
            if (day.taken)
            {
                // The whole record is compared, so changes outside the segments would show too.
                EXPECT_EQ(block, now);
                // Puts the first state back. Without this the next refused case would find the
                // accepted block on the device and fail its comparison with the stored one.
                ASSERT_TRUE(
                    QDR_SetDVRConfig(admin, record.get + 1, record.channel, stored.data(), record.size));
            }
            else
            {
                EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
                EXPECT_EQ(stored, now);
            }
        }
    }
}

// The general parameters (1100) begin with the older record (100): a write of either shows in the other.
TEST_F(DeviceConfigGuards, TheGeneralParametersAndTheOlderRecordShowEachOthersWrites)
{
    AddRecorder("192.0.2.54", 65, {{"admin", "Secret-1"}});
    const int32_t admin = LoginAs("192.0.2.54", "admin", "Secret-1");
    ASSERT_GE(admin, 0);
    QDR_DEVICECFG_V40 general{};
    // The record is read before it is changed, so the fields the test does not set go back with
    // their present values.
    ASSERT_TRUE(QDR_GetDVRConfig(admin, 1100, -1, &general, sizeof(general), nullptr));
    SetText(general.common.deviceName, sizeof(general.common.deviceName), "Front desk");
    general.common.deviceId = 42;
    ASSERT_TRUE(QDR_SetDVRConfig(admin, 1101, -1, &general, sizeof(general)));
    QDR_DEVICE_PARAM older{};
    ASSERT_TRUE(QDR_GetDVRConfig(admin, QDR_GET_DEVICE_PARAM, -1, &older, sizeof(older), nullptr));
    EXPECT_STREQ("Front desk", older.deviceName);
    EXPECT_EQ(42u, older.deviceId);
    // Each record states its own size, although the fields behind it are shared.
    EXPECT_EQ(sizeof(QDR_DEVICE_PARAM), older.size);

    SetText(older.deviceName, sizeof(older.deviceName), "Back office");
    // Changed through the older record only, so that a field besides the name is seen to travel in
    // this direction too.
    older.recycleRecord = 0;
    ASSERT_TRUE(QDR_SetDVRConfig(admin, QDR_SET_DEVICE_PARAM, -1, &older, sizeof(older)));
    ASSERT_TRUE(QDR_GetDVRConfig(admin, 1100, -1, &general, sizeof(general), nullptr));
    EXPECT_STREQ("Back office", general.common.deviceName);
    EXPECT_EQ(0u, general.common.recycleRecord);
    // The older record carries its own size in the same place, so copying it unchanged over the
    // start of the general parameters would leave the wrong size here.
    EXPECT_EQ(sizeof(QDR_DEVICECFG_V40), general.common.size);
}

} // namespace
