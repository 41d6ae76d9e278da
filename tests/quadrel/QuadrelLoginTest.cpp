/*
 * Checks logging in to devices of a simulated world: the reply, refusals, time-outs, look-up
 * through an IP server, counted initialisation and injected faults. A test adds devices through
 * the fixture, calls the SDK on them and compares the result with the last error, the session
 * count or the world's journal of calls. The last error is kept per thread, so it has to be read
 * on the thread whose call failed. The journal holds the error, the arguments and the start and
 * end of a call, and can be read later from the test.
 */
#include "SimFixture.h"

#include <kolt/Kolt.h>

#include <chrono>
#include <cstring>
#include <thread>

using namespace QuadrelSim;

namespace
{
// strnlen stops at the end of the field, because a serial number of full length has no NUL after
// it. With 48 characters in the field the string gets exactly 48 and does not run on into the next
// member.
std::string Serial(const QDR_DEVICEINFO_V30& info)
{
    return std::string(reinterpret_cast<const char*>(info.serialNumber),
                       strnlen(reinterpret_cast<const char*>(info.serialNumber), sizeof(info.serialNumber)));
}
} // namespace

using QuadrelLogin = SimFixture;

TEST_F(QuadrelLogin, RightPasswordLogsInAndFillsTheReply)
{
    DeviceSetup setup = Device(DeviceKind::Encoder, "192.0.2.12", 196);
    setup.serial = std::string(48, 'S'); // fills the field: no NUL in the reply
    setup.analogCount = 2;
    setup.ipCount = 3;
    setup.zeroCount = 1;
    setup.alarmInCount = 5;
    const int id = Add(setup);

    QDR_DEVICEINFO_V30 info{};
    const int32_t user = Login("192.0.2.12", &info);
    ASSERT_GE(user, 0);
    EXPECT_EQ(id, DeviceOfSession(user));
    EXPECT_EQ(std::string(48, 'S'), Serial(info));
    EXPECT_EQ(196, info.deviceType);
    EXPECT_EQ(196, info.deviceTypeByte);
    EXPECT_EQ(2, info.analogChannels);
    EXPECT_EQ(3, info.ipChannels);
    EXPECT_EQ(1, info.zeroChannels);
    EXPECT_EQ(1, info.startChannel);
    // IP channels are numbered from 33 although the device has only 2 analog channels, so its 3 IP
    // channels are not numbered 3 to 5.
    EXPECT_EQ(33, info.firstIpChannel);
    EXPECT_EQ(5, info.alarmInCount);

    // The journal keeps the call but never the password.
    const JournalEntry entry = LastCall("QDR_Login_V30");
    EXPECT_EQ(user, entry.result);
    // The login ran on this thread, so the journal must name the runtime's identifier of this same
    // thread.
    EXPECT_EQ(KOLT_Thread_GetSelfId(), entry.threadId);
    EXPECT_NE(std::string::npos, entry.arguments.find("address=192.0.2.12"));
    EXPECT_EQ(std::string::npos, entry.arguments.find("Secret-1"));
}

TEST_F(QuadrelLogin, RefusedLoginsSayWhy)
{
    Add(Device(DeviceKind::Encoder, "192.0.2.10"));
    // The first five rows each spoil one part of a login that would work. An unknown user gives
    // the same error as a wrong password, while a wrong port and a wrong address both count as a
    // failed connection. An empty address is refused as a parameter.
    struct Case
    {
        const char* address;
        uint16_t port;
        const char* user;
        const char* password;
        uint32_t error;
    } cases[] = {
        {"192.0.2.10", 8000, "admin", "wrong", QDR_ERR_PASSWORD},
        {"192.0.2.10", 8000, "admin", "", QDR_ERR_PASSWORD},
        {"192.0.2.10", 8000, "nobody", "Secret-1", QDR_ERR_PASSWORD},
        {"192.0.2.10", 8001, "admin", "Secret-1", QDR_ERR_CONNECT}, // nothing listens on that port
        {"192.0.2.99", 8000, "admin", "Secret-1", QDR_ERR_CONNECT},
        {"", 8000, "admin", "Secret-1", QDR_ERR_PARAMETER},
    };
    for (const Case& c : cases)
    {
        QDR_DEVICEINFO_V30 info{};
        EXPECT_EQ(-1, QDR_Login_V30(c.address, c.port, c.user, c.password, &info))
            << c.address << " " << c.user;
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.address << " " << c.user << " " << c.password;
        // No row expects -1, so a match below proves that QDR_GetErrorMsg wrote the number itself.
        int32_t number = -1;
        EXPECT_STRNE("Unknown error.", QDR_GetErrorMsg(&number));
        EXPECT_EQ(static_cast<int32_t>(c.error), number);
    }
    EXPECT_EQ(0, SessionCount());
}

TEST_F(QuadrelLogin, LastErrorBelongsToTheThread)
{
    QDR_DEVICEINFO_V30 info{};
    EXPECT_EQ(-1, QDR_Login_V30("192.0.2.99", 8000, "admin", "x", &info));
    // The start value equals neither error, so the thread must have stored what it read. The join
    // comes before the comparison, which makes reading the variable here free of a race.
    uint32_t other = 12345;
    std::thread([&] { other = QDR_GetLastError(); }).join();
    EXPECT_EQ(QDR_ERR_NONE, other);
    // The query on the other thread must not have cleared this thread's error.
    EXPECT_EQ(QDR_ERR_CONNECT, QDR_GetLastError());
}

TEST_F(QuadrelLogin, HostNameOfAWorldDeviceResolvesInsideTheWorld)
{
    DeviceSetup setup = Device(DeviceKind::Camera, "192.0.2.21");
    setup.hostName = "yard-cam.sim";
    Add(setup);
    // The device was added in lower case, so the look-up of host names has to ignore case.
    EXPECT_GE(Login("Yard-Cam.SIM"), 0);
    EXPECT_EQ(-1, Login("other.sim"));

    // The program's own name lookup goes through the runtime, which asks the world first.
    KOLT_ADDRINFO* result = nullptr;
    ASSERT_EQ(0, KOLT_GetAddrInfo("yard-cam.sim", &result));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(KOLT_AF_INET, result->family);
    EXPECT_EQ(21, result->address[3]);
    EXPECT_EQ(nullptr, result->next);
    KOLT_FreeAddrInfo(result);
}

// Waits are in world time, so the test moves the clock on; the journal shows the world time spent.
TEST_F(QuadrelLogin, UnreachableAndSlowDevicesFollowTheConnectTimeOut)
{
    ASSERT_TRUE(QDR_SetConnectTime(1000, 0));
    EXPECT_EQ(1000u, ConnectTimeout());
    struct Case
    {
        bool reachable;
        int64_t latency;
        uint32_t error;
        int64_t waitedMs;
    } cases[] = {
        {true, 0, QDR_ERR_NONE, 0},
        {true, 400, QDR_ERR_NONE, 400},
        {true, 5000, QDR_ERR_TIMEOUT, 1000}, // gives up at the time-out, not after the latency
        {false, 0, QDR_ERR_CONNECT, 1000},
    };
    for (const Case& c : cases)
    {
        // Each row starts from a reset world, so the SDK is initialised and the time-out set again
        // before the device is added.
        ResetWorld();
        ASSERT_TRUE(QDR_Init());
        ASSERT_TRUE(QDR_SetConnectTime(1000, 0));
        DeviceSetup setup = Device(DeviceKind::Encoder, "192.0.2.10");
        setup.latencyMs = c.latency;
        setup.reachable = c.reachable;
        Add(setup);
        const int32_t user = WithSteppedClock([] { return Login("192.0.2.10"); });
        EXPECT_EQ(c.error == QDR_ERR_NONE, user >= 0);
        const JournalEntry entry = LastCall("QDR_Login_V30");
        // The error comes from the journal, so the check does not depend on which thread the
        // stepped clock ran the login.
        EXPECT_EQ(c.error, entry.error);
        // With a time-out of 1000, a latency of 400 is waited out in full, while 5000 ends at
        // 1000. An unreachable device also costs the whole 1000 before the login fails.
        EXPECT_EQ(c.waitedMs, entry.endMs - entry.startMs);
    }
    EXPECT_FALSE(QDR_SetConnectTime(0, 0));
    EXPECT_EQ(QDR_ERR_PARAMETER, QDR_GetLastError());
}

TEST_F(QuadrelLogin, LogoutEndsTheLogin)
{
    Add(Device(DeviceKind::Encoder, "192.0.2.10"));
    const int32_t user = Login("192.0.2.10");
    ASSERT_GE(user, 0);
    EXPECT_TRUE(QDR_Logout_V30(user));
    EXPECT_FALSE(QDR_Logout_V30(user));
    EXPECT_EQ(QDR_ERR_USER_NOT_EXIST, QDR_GetLastError());
    QDR_DEVICE_PARAM param{};
    // A number that was logged out is refused by other calls too, not just by a second logout.
    EXPECT_FALSE(QDR_GetDVRConfig(user, QDR_GET_DEVICE_PARAM, 0, &param, sizeof(param), nullptr));
    EXPECT_EQ(QDR_ERR_USER_NOT_EXIST, QDR_GetLastError());
}

TEST_F(QuadrelLogin, IpServerResolvesRegisteredDevices)
{
    DeviceSetup server;
    server.kind = DeviceKind::IPServer;
    server.address = "192.0.2.250";
    server.port = 7071;
    Add(server);
    DeviceSetup dvr = Device(DeviceKind::Encoder, "192.0.2.10");
    dvr.port = 8123;
    dvr.serial = "SIM65-LOBBY0001";
    // The device names the server's address and port and the name it is listed under. The server
    // can answer only for devices that carry such an entry.
    dvr.registrations = {{"192.0.2.250", 7071, "lobby"}};
    Add(dvr);
    Add(Device(DeviceKind::Encoder, "192.0.2.11")); // not registered

    char address[65] = {};
    uint32_t port = 0;
    // By name; the name is counted, not NUL-terminated.
    const char name[] = {'l', 'o', 'b', 'b', 'y', 'X'};
    // The length 5 leaves out the trailing X. A look-up that ignored the length would search for a
    // longer name and find nothing.
    ASSERT_TRUE(QDR_GetDVRIPByResolveSvr_EX("192.0.2.250", 7071, name, 5, "", 0, address, &port));
    EXPECT_STREQ("192.0.2.10", address);
    EXPECT_EQ(8123u, port);
    // By serial number, without a port out.
    std::memset(address, 0, sizeof(address));
    // The serial number is counted as well, and 15 is its exact length. The buffer was cleared
    // first, so the address compared below comes from this call and not from the one by name.
    ASSERT_TRUE(QDR_GetDVRIPByResolveSvr("192.0.2.250", 7071, "", 0, "SIM65-LOBBY0001", 15, address));
    EXPECT_STREQ("192.0.2.10", address);
    // Then the login with what the server answered.
    QDR_DEVICEINFO_V30 info{};
    // The port is still the 8123 of the look-up by name, since the look-up by serial number
    // returns none. It fits the 16 bits it is narrowed to.
    EXPECT_GE(QDR_Login_V30(address, static_cast<uint16_t>(port), "admin", "Secret-1", &info), 0);

    struct Case
    {
        const char* server;
        uint16_t port;
        const char* name;
        const char* serial;
        uint32_t error;
    } cases[] = {
        {"192.0.2.250", 7071, "nobody", "", QDR_ERR_NOT_REGISTERED},
        {"192.0.2.250", 7071, "", "SIM65-1920211-8000", QDR_ERR_NOT_REGISTERED}, // exists, not registered
        {"192.0.2.251", 7071, "lobby", "", QDR_ERR_CONNECT},
        {"192.0.2.250", 7072, "lobby", "", QDR_ERR_CONNECT},
        {"192.0.2.250", 7071, "", "", QDR_ERR_PARAMETER},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(QDR_GetDVRIPByResolveSvr_EX(c.server, c.port, c.name,
                                                 static_cast<uint16_t>(strlen(c.name)), c.serial,
                                                 static_cast<uint16_t>(strlen(c.serial)), address, &port));
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.server << " " << c.name << " " << c.serial;
    }
}

TEST_F(QuadrelLogin, InitAndCleanupAreCounted)
{
    Add(Device(DeviceKind::Encoder, "192.0.2.10"));
    ASSERT_TRUE(QDR_Init()); // a second user of the SDK, as the TV-wall library is
    // The count was already 1 when the test began, from the fixture's own initialisation, so two
    // cleanups are needed to reach zero.
    EXPECT_EQ(2, InitCount());
    const int32_t user = Login("192.0.2.10");
    ASSERT_GE(user, 0);

    ASSERT_TRUE(QDR_Cleanup());
    EXPECT_EQ(1, InitCount());
    EXPECT_EQ(1, SessionCount()); // the other user's login stays

    ASSERT_TRUE(QDR_Cleanup());
    // The last cleanup ends the login that was left open.
    EXPECT_EQ(0, SessionCount());
    EXPECT_EQ(-1, Login("192.0.2.10"));
    EXPECT_EQ(QDR_ERR_NOT_INIT, QDR_GetLastError());
    // A cleanup at zero is refused and must not push the count below zero, or the next
    // initialisation would not make the SDK usable again.
    EXPECT_FALSE(QDR_Cleanup());
    EXPECT_EQ(QDR_ERR_NOT_INIT, QDR_GetLastError());

    ASSERT_TRUE(QDR_Init()); // the devices are still there
    EXPECT_GE(Login("192.0.2.10"), 0);
}

TEST_F(QuadrelLogin, ChannelCountsFollowTheDeviceType)
{
    // A type of -1 leaves the choice to the device kind: the camera then reports 31 and the NVR
    // 202. A given type is reported as it is.
    struct Case
    {
        DeviceKind kind;
        int type;
        int analog;
        int ip;
        int zero;
        int reportedType;
    } cases[] = {
        {DeviceKind::Encoder, 65, 8, 0, 1, 65},
        {DeviceKind::Encoder, 196, 4, 4, 1, 196},
        {DeviceKind::Camera, -1, 1, 0, 0, 31},
        {DeviceKind::NVR, -1, 0, 64, 0, 202}, // 64 IP slots, cameras in the first 16
        {DeviceKind::Encoder, 77, 4, 0, 0, 77},
        {DeviceKind::Decoder, 27, 4, 0, 0, 27}, // decoder: decode channels
    };
    int n = 0;
    for (const Case& c : cases)
    {
        const std::string address = "192.0.2." + std::to_string(100 + n++);
        const int id = Add(Device(c.kind, address, c.type));
        QDR_DEVICEINFO_V30 info{};
        const int32_t user = Login(address, &info);
        ASSERT_GE(user, 0) << address;
        EXPECT_EQ(c.reportedType, info.deviceType) << address;
        EXPECT_EQ(c.analog, info.analogChannels) << address;
        EXPECT_EQ(c.ip, info.ipChannels) << address;
        EXPECT_EQ(c.zero, info.zeroChannels) << address;
        if (c.kind == DeviceKind::Decoder)
            continue;
        // The IP configuration agrees with the login reply.
        QDR_IPPARA_CFG ip{};
        ASSERT_TRUE(QDR_GetDVRConfig(user, QDR_GET_IPPARA_CFG, 0, &ip, sizeof(ip), nullptr));
        EXPECT_EQ(static_cast<uint32_t>(c.analog), ip.analogChannels);
        EXPECT_EQ(static_cast<uint32_t>(c.ip), ip.ipChannels);

        // A changed device reports its new counts at the next login.
        ASSERT_TRUE(SetChannelCounts(id, 2, 1, 0));
        // No row starts with 2 analog channels or 1 IP channel, so old counts cannot pass the
        // checks that follow.
        ASSERT_GE(Login(address, &info), 0);
        EXPECT_EQ(2, info.analogChannels);
        EXPECT_EQ(1, info.ipChannels);
        EXPECT_EQ(0, info.zeroChannels);
        // This reads through the login made before the change: the configuration shows the new
        // counts without a new login.
        ASSERT_TRUE(QDR_GetDVRConfig(user, QDR_GET_IPPARA_CFG, 0, &ip, sizeof(ip), nullptr));
        EXPECT_EQ(2u, ip.analogChannels);
        EXPECT_EQ(1u, ip.ipChannels);
    }
}

TEST_F(QuadrelLogin, FailNextFailsOnlyTheNextCallsAndIsJournaled)
{
    Add(Device(DeviceKind::Encoder, "192.0.2.10"));
    FailNext("QDR_Login_V30", QDR_ERR_OPERATION, 2);
    EXPECT_EQ(-1, Login("192.0.2.10"));
    EXPECT_EQ(QDR_ERR_OPERATION, QDR_GetLastError());
    EXPECT_EQ(-1, Login("192.0.2.10"));
    const int32_t user = Login("192.0.2.10");
    ASSERT_GE(user, 0);
    // Failed calls are journaled like the others: two injected failures and one login make 3.
    EXPECT_EQ(3, CountCalls("QDR_Login_V30"));

    // A fault aimed at one login leaves the others alone.
    const int32_t other = Login("192.0.2.10");
    Fault fault;
    fault.function = "QDR_GetDVRConfig";
    fault.error = QDR_ERR_TIMEOUT;
    fault.userId = user;
    InjectFault(fault);
    QDR_DEVICE_PARAM param{};
    // The other login's call comes first, which shows that it neither fails nor uses up the fault
    // meant for the first login.
    EXPECT_TRUE(QDR_GetDVRConfig(other, QDR_GET_DEVICE_PARAM, 0, &param, sizeof(param), nullptr));
    EXPECT_FALSE(QDR_GetDVRConfig(user, QDR_GET_DEVICE_PARAM, 0, &param, sizeof(param), nullptr));
    EXPECT_EQ(QDR_ERR_TIMEOUT, QDR_GetLastError());
    EXPECT_EQ(QDR_ERR_TIMEOUT, LastCall("QDR_GetDVRConfig").error);
    // The fault was spent on the one call it hit, so the same call now succeeds.
    EXPECT_TRUE(QDR_GetDVRConfig(user, QDR_GET_DEVICE_PARAM, 0, &param, sizeof(param), nullptr));
}

TEST_F(QuadrelLogin, HungCallWaitsUntilReleased)
{
    Add(Device(DeviceKind::Encoder, "192.0.2.10"));
    Fault hang;
    hang.function = "QDR_Login_V30";
    // A negative delay makes the call hang until ReleaseHangs. No error is set, so the login
    // completes normally once it is released.
    hang.delayMs = -1;
    InjectFault(hang);
    EXPECT_EQ(0, HangingCalls());
    int32_t user = -2;
    // The login needs a thread of its own because it blocks. It writes its result through a
    // reference, which may be read only after the join.
    std::thread caller([&] { user = Login("192.0.2.10"); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline uses real time, so a login that never hangs ends the loop after 10 seconds and
    // fails the next check instead of blocking the test.
    while (HangingCalls() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(1, HangingCalls());
    AdvanceClock(3600 * 1000); // time alone does not end a hang
    EXPECT_EQ(1, HangingCalls());
    ReleaseHangs();
    caller.join();
    EXPECT_GE(user, 0);
    EXPECT_EQ(0, HangingCalls());
}
