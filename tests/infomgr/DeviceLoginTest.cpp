// Devices logging in to the simulated world: what a login builds, how it fails, and what follows it.

#include "DeviceTestFixture.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>

using namespace Vexmira;

namespace
{

// Renders each alarm input as "number=name", with "(ip)" appended for an IP one, so that a whole
// list compares in one expectation. The order is that of GetAlarmIns, so a wrong order fails as
// well as a wrong name.
std::vector<std::string> AlarmInNames(const CHandle<CDevice>& hDevice)
{
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    hDevice->GetAlarmIns(vecAlarmIns);
    std::vector<std::string> vecOut;
    for (const auto& hAlarmIn : vecAlarmIns)
        vecOut.push_back(std::to_string(hAlarmIn->GetNumber()) + "=" + hAlarmIn->GetName() +
                         (hAlarmIn->IsIP() ? "(ip)" : ""));
    return vecOut;
}

// Scans the whole journal, so the result covers every read since it was last cleared. The needle
// ends in a comma because "channel=3" would otherwise also match channel 32 or 33.
int CountConfigReads(uint32_t uCommand, int32_t iChannel)
{
    const std::string strNeedle =
        "command=" + std::to_string(uCommand) + ", channel=" + std::to_string(iChannel) + ",";
    int iCount = 0;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        iCount += entry.function == "QDR_GetDVRConfig" && entry.arguments.find(strNeedle) != std::string::npos
                      ? 1
                      : 0;
    return iCount;
}

} // namespace

class DeviceLoginTest : public CRootDeviceFixture
{
};

TEST_F(DeviceLoginTest, FirstLoginBuildsTheReportedChannelsAndAlarmInputs)
{
    AddWorld(EncoderSetup("192.0.2.10"));
    CHandle<CDevice> hDevice = AddByAddress("dvr", "192.0.2.10");
    ASSERT_FALSE(hDevice.IsEmpty());
    // Adding a device builds no channels; the list stays empty until the first login.
    EXPECT_TRUE(Describe(hDevice).empty());
    // Attached after the device is added and before it logs in, so the log holds only what the
    // login announces.
    CDeviceEventLog log(hDevice);

    ASSERT_TRUE(hDevice->Login());

    // Each string is name, type and number. Type 0 is analog, 1 is IP and 2 is zero. IP numbers
    // begin at 33, while the zero channel reuses number 1, so a number identifies a channel only
    // together with its type.
    const std::vector<std::string> vecExpected = {"Camera01:0:1",    "Camera02:0:2",    "Camera03:0:3",
                                                  "Camera04:0:4",    "IPCamera01:1:33", "IPCamera02:1:34",
                                                  "ZeroCamera01:2:1"};
    EXPECT_EQ(vecExpected, Describe(hDevice));
    // The stored rows must match the list in memory in content and in order; later starts build
    // the list from these rows.
    EXPECT_EQ(vecExpected, Describe(ChannelRows(hDevice->GetInfo()->LSH)));
    std::vector<CHandle<CChannel>> vecOnline;
    hDevice->GetOnlineChannels(vecOnline);
    EXPECT_EQ(7u, vecOnline.size());

    const tagDeviceData row = DeviceRow(hDevice->GetInfo()->LSH);
    EXPECT_EQ(4, row.RealChanNum);
    EXPECT_EQ(2, row.RealIpChanNum);
    EXPECT_EQ(1, row.ZeroChanNum);
    EXPECT_STREQ("ENC-0001", row.Identifier);
    EXPECT_EQ(65, row.DVRType);

    // Local inputs fall back to "<device>_A<-n"; IP inputs to the label of their IP channel. The
    // used entries sit at 0 and 5 of the table: configurations 32 and 33 are read, numbers 32 and 37.
    EXPECT_EQ((std::vector<std::string>{"0=dvr_A<-1", "1=Door", "32=dvr_D1<-1(ip)", "37=Gate(ip)"}),
              AlarmInNames(hDevice));
    // The configuration index counts used entries and the input number counts table positions. The
    // second used entry is therefore read at 32 + 1 = 33 but numbered 32 + 5 = 37, and a read of
    // 37 would mean the two had been mixed up.
    EXPECT_EQ(1, CountConfigReads(QDR_GET_ALARMIN_CFG, 32));
    EXPECT_EQ(1, CountConfigReads(QDR_GET_ALARMIN_CFG, 33));
    EXPECT_EQ(0, CountConfigReads(QDR_GET_ALARMIN_CFG, 37));
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    hDevice->GetAlarmIns(vecAlarmIns);
    // Has to be an ASSERT, since the lines below index the vector and would run past its end if it
    // were shorter.
    ASSERT_EQ(4u, vecAlarmIns.size());
    EXPECT_EQ((std::vector<int32_t>{1}), vecAlarmIns[0]->GetLinkedChannels());
    EXPECT_EQ((std::vector<int32_t>{2, 3}), vecAlarmIns[1]->GetLinkedChannels());
    EXPECT_EQ((std::vector<int32_t>{33}), vecAlarmIns[2]->GetLinkedChannels());

    // The order matters: listeners hear of the new channels before they hear that the login is
    // complete.
    EXPECT_EQ((std::vector<int>{CDevice::EVENT_CHANNELS_ADDED, CDevice::EVENT_LOGIN}), log.m_vecEvents);

    // A second login is a no-op.
    QuadrelSim::ClearJournal();
    EXPECT_TRUE(hDevice->Login());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_Login_V30"));
}

TEST_F(DeviceLoginTest, LogsInByHostNameAndThroughAnIPServer)
{
    // What "localhost" resolves to depends on the machine, so the simulated device is placed at
    // the first address the resolver returns. A fixed address could leave the login with nothing
    // to connect to.
    const std::vector<std::string> vecLocal = ResolveHostAddresses("localhost");
    ASSERT_FALSE(vecLocal.empty());
    QuadrelSim::DeviceSetup hostSetup = EncoderSetup(vecLocal.front());
    AddWorld(hostSetup);
    CHandle<CDevice> hByHost =
        Manager()->AddDeviceByHostName("by host", "localhost", PORT, "admin", "12345", "");
    ASSERT_TRUE(hByHost->Login());
    EXPECT_EQ(vecLocal.front(), hByHost->GetLoginAddress());
    // The row keeps the host name as it was entered. The resolved address shows up only in
    // GetLoginAddress, so a later login can resolve the name afresh.
    EXPECT_STREQ("localhost", DeviceRow(hByHost->GetInfo()->LSH).Address);

    QuadrelSim::DeviceSetup server;
    server.kind = QuadrelSim::DeviceKind::IPServer;
    server.address = "192.0.2.200";
    server.port = 7071;
    AddWorld(server);
    QuadrelSim::DeviceSetup registered = EncoderSetup("192.0.2.11");
    registered.port = 8123;
    registered.serial = "ENC-0002";
    // The registration ties the device to the server by that server's address and port, which must
    // equal those of the server added above. The device listens on 8123, a port the client can
    // learn only from the server's answer.
    registered.registrations.push_back({"192.0.2.200", 7071, "front-door"});
    AddWorld(registered);

    // Known at the server by serial number (first question) and by name (second question).
    struct Case
    {
        const char* name;
        const char* id;
        int questions;
    };
    for (const Case& c : {Case{"by serial", "ENC-0002", 1}, Case{"by name", "front-door", 2}})
    {
        SCOPED_TRACE(c.name);
        // Each case counts its own questions to the server, so those of the previous case have to
        // go first.
        QuadrelSim::ClearJournal();
        CHandle<CDevice> hDevice =
            Manager()->AddDeviceByIPServer(c.name, "admin", "12345", "192.0.2.200", 7071, c.id, 2, "");
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_TRUE(hDevice->Login()) << std::hex << hDevice->GetErrorCode();
        EXPECT_EQ(c.questions, QuadrelSim::CountCalls("QDR_GetDVRIPByResolveSvr_EX"));
        // Unlike a login by host name, a login through the server writes the answer into the
        // device's own data: address and port are replaced, and the port is checked in the stored
        // row too.
        EXPECT_STREQ("192.0.2.11", hDevice->GetInfo()->Address);
        EXPECT_EQ(8123, hDevice->GetInfo()->Port);
        EXPECT_EQ(8123, DeviceRow(hDevice->GetInfo()->LSH).Port);
        EXPECT_EQ(7u, ChannelRows(hDevice->GetInfo()->LSH).size());
        hDevice->Logout();
    }
}

TEST_F(DeviceLoginTest, FailedLoginKeepsTheSdkErrorAndTheStoredRows)
{
    QuadrelSim::SetClockScale(1000.0);
    struct Case
    {
        const char* name;
        uint32_t error;
        // Both arguments are references because the password case removes the simulated device and
        // adds it again with other users, which gives it a new id. The other two cases only change
        // the state of the device behind the existing id.
        std::function<void(int& id, QuadrelSim::DeviceSetup& setup)> breakWorld;
    };
    const std::vector<Case> cases = {
        {"wrong password", QDR_ERR_PASSWORD,
         [](int& id, QuadrelSim::DeviceSetup& setup)
         {
             QuadrelSim::RemoveDevice(id);
             setup.users = {{"admin", "changed"}};
             id = QuadrelSim::AddDevice(setup);
         }},
        {"unreachable", QDR_ERR_CONNECT,
         [](int& id, QuadrelSim::DeviceSetup&) { QuadrelSim::SetReachable(id, false); }},
        {"time-out", QDR_ERR_TIMEOUT,
         [](int& id, QuadrelSim::DeviceSetup&) { QuadrelSim::SetLatency(id, 60000); }},
    };
    int iCase = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string strAddress = "192.0.2." + std::to_string(20 + iCase);
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        int id = AddWorld(setup);
        CHandle<CDevice> hDevice =
            AddByAddress(std::string("failing ") + std::to_string(iCase++), strAddress);
        // One good login comes first, because the test needs stored counts and channel rows that a
        // failing login could damage.
        ASSERT_TRUE(hDevice->Login());
        hDevice->Logout();
        const int32_t iLSH = hDevice->GetInfo()->LSH;
        const char* const kDeviceRow = "SELECT * FROM TInfo_Device WHERE LSH = ?;";
        const char* const kChannelRows = "SELECT * FROM TInfo_Channel WHERE DeviceLSH = ? ORDER BY LSH;";
        // Taken after the logout and before the world is broken, so any difference found later can
        // come only from the failed login.
        const std::vector<std::string> rowBefore = StoredRows(kDeviceRow, iLSH);
        const std::vector<std::string> channelsBefore = StoredRows(kChannelRows, iLSH);
        ASSERT_EQ(1u, rowBefore.size());
        ASSERT_FALSE(channelsBefore.empty());

        c.breakWorld(id, setup);
        EXPECT_FALSE(hDevice->Login());

        EXPECT_EQ(SdkError(c.error), hDevice->GetErrorCode());
        EXPECT_FALSE(hDevice->IsLogin());
        EXPECT_EQ(-1, hDevice->GetUserID());
        EXPECT_EQ(rowBefore, StoredRows(kDeviceRow, iLSH));
        EXPECT_EQ(channelsBefore, StoredRows(kChannelRows, iLSH));
        // The channels in memory survive the failure as well, not just their rows.
        EXPECT_EQ(7u, Describe(hDevice).size());
    }
}

// A device of the wrong kind is recognised only after the SDK has accepted the login, so the
// refusal must also close the session that was just opened.
TEST_F(DeviceLoginTest, RefusesADeviceThatIsNotAnEncoder)
{
    AddWorldDevice(QuadrelSim::DeviceKind::NVR, "192.0.2.30", PORT, 202);
    CHandle<CDevice> hDevice = AddByAddress("nvr as encoder", "192.0.2.30");

    EXPECT_FALSE(hDevice->Login());

    EXPECT_EQ(OwnError(CDevice::ERR_NOT_ENCODER), hDevice->GetErrorCode());
    EXPECT_FALSE(hDevice->IsLogin());
    // One SDK logout and no session left show that the refused login was undone. Without that step
    // each refused attempt would keep a session occupied on the device.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Logout_V30"));
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    EXPECT_TRUE(ChannelRows(hDevice->GetInfo()->LSH).empty());
}

TEST_F(DeviceLoginTest, LoginRefusalsThatNeverReachTheSdk)
{
    // A 64-character label is no valid DNS name: the resolver refuses it without asking any server.
    CHandle<CDevice> hUnresolved =
        Manager()->AddDeviceByHostName("no such host", std::string(64, 'a'), PORT, "admin", "12345", "");
    EXPECT_FALSE(hUnresolved->Login());
    EXPECT_EQ(OwnError(CDevice::ERR_DNS), hUnresolved->GetErrorCode());

    CHandle<CDevice> hMadeUp =
        Manager()->AddCompanyDevice("other maker", "192.0.2.31", PORT, "admin", "12345", 5, 2);
    EXPECT_FALSE(hMadeUp->Login());
    // This refusal sets no error code. Callers must go by the return value of Login, because a
    // code of 0 does not mean that it succeeded.
    EXPECT_EQ(0u, hMadeUp->GetErrorCode());

    // An unknown login type fails like the SDK would, with the thread's last SDK error.
    CHandle<CDevice> hUnknown = AddByAddress("unknown way", "192.0.2.32");
    const int32_t iLSH = hUnknown->GetInfo()->LSH;
    // The login type is changed only in the database. Clear and Init then rebuild the devices from
    // their rows, and the handle has to be fetched again by its LSH, which was saved beforehand.
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Device SET LoginType = 4 WHERE LSH = ?;", {iLSH}));
    Manager()->Clear();
    Manager()->Init();
    hUnknown = Manager()->GetDeviceByLSH(iLSH);
    EXPECT_FALSE(hUnknown->Login());
    // The expected value is read on the thread that called Login, because the SDK keeps its last
    // error per thread.
    EXPECT_EQ(SdkError(QDR_GetLastError()), hUnknown->GetErrorCode());

    // Covers all three attempts above, as the journal is not cleared between them.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_Login_V30"));
}

TEST_F(DeviceLoginTest, ReLoginWithChangedCountsReconcilesListAndRows)
{
    const int id = AddWorld(EncoderSetup("192.0.2.40"));
    CHandle<CDevice> hDevice = AddByAddress("shrinking", "192.0.2.40");
    ASSERT_TRUE(hDevice->Login());
    // These handles are kept across the second login to show which channel objects survive it and
    // which are destroyed.
    std::vector<CHandle<CChannel>> vecBefore;
    hDevice->GetChannels(vecBefore);
    hDevice->Logout();

    // The device goes from 4 analog, 2 IP and 1 zero channel to 2, 3 and 0, so the list shrinks
    // from seven entries to five.
    ASSERT_TRUE(QuadrelSim::SetChannelCounts(id, 2, 3, 0));
    ASSERT_TRUE(hDevice->Login());

    // Analog inputs 3 and 4 turned into IP channels in place; the surplus IP and zero channels went.
    const std::vector<std::string> vecExpected = {"Camera01:0:1", "Camera02:0:2", "Camera03:1:33",
                                                  "Camera04:1:34", "IPCamera01:1:35"};
    EXPECT_EQ(vecExpected, Describe(hDevice));
    // Being the same handle shows that the third channel was converted, not deleted and created
    // anew. It keeps the name Camera03 while its number goes from 3 to 33, which pushes IPCamera01
    // from 33 to 35.
    EXPECT_EQ(vecBefore[2], hDevice->GetChannelByNo(33));
    // Nothing touches the vector itself: a handle turns empty when its channel is destroyed. Entry
    // 5 was IPCamera02 and entry 6 was ZeroCamera01.
    EXPECT_TRUE(vecBefore[5].IsEmpty());
    EXPECT_TRUE(vecBefore[6].IsEmpty());
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    EXPECT_EQ(vecExpected, Describe(ChannelRows(iLSH)));
    const tagDeviceData row = DeviceRow(iLSH);
    EXPECT_EQ(2, row.RealChanNum);
    EXPECT_EQ(3, row.RealIpChanNum);
    EXPECT_EQ(0, row.ZeroChanNum);

    // The next start-up trusts the rows as they are.
    Manager()->Clear();
    Manager()->Init();
    CHandle<CDevice> hReloaded = Manager()->GetDeviceByLSH(iLSH);
    ASSERT_FALSE(hReloaded.IsEmpty());
    EXPECT_EQ(vecExpected, Describe(hReloaded));
    EXPECT_EQ(vecExpected, Describe(ChannelRows(iLSH)));
}

TEST_F(DeviceLoginTest, LogoutReleasesAlarmInputsAndTakesChannelsOffline)
{
    AddWorld(EncoderSetup("192.0.2.50"));
    CHandle<CDevice> hDevice = AddByAddress("leaving", "192.0.2.50");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    // Fetched before the logout so that the handles can be checked afterwards; holding them does
    // not keep the alarm inputs alive.
    hDevice->GetAlarmIns(vecAlarmIns);
    CHandle<CChannel> hFirst = hDevice->GetChannelByNo(1);
    CChannelEventLog channelLog(hFirst);
    CDeviceEventLog log(hDevice);

    hDevice->Logout();

    EXPECT_EQ((std::vector<int>{CDevice::EVENT_LOGOUT_BEGIN, CDevice::EVENT_LOGOUT}), log.m_vecEvents);
    // The channel itself reports going offline, exactly once; the device's own log carries no
    // event for it.
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_OFFLINE}), channelLog.m_vecEvents);
    EXPECT_FALSE(hDevice->IsLogin());
    EXPECT_EQ(-1, hDevice->GetUserID());
    EXPECT_EQ(0, QuadrelSim::SessionCount());
    std::vector<CHandle<CChannel>> vecOnline;
    hDevice->GetOnlineChannels(vecOnline);
    EXPECT_TRUE(vecOnline.empty());
    for (const auto& hAlarmIn : vecAlarmIns)
        EXPECT_TRUE(hAlarmIn.IsEmpty());
    // The vector still contains the emptied handles at this point, so finding it empty afterwards
    // also shows that GetAlarmIns replaces the contents instead of appending.
    hDevice->GetAlarmIns(vecAlarmIns);
    EXPECT_TRUE(vecAlarmIns.empty());
    // A logout changes only the state in memory. The channel rows stay, which is what lets a
    // device show its channels while it is logged out.
    EXPECT_EQ(7u, ChannelRows(hDevice->GetInfo()->LSH).size());

    // Logging out a device that is not logged in only announces it.
    hDevice->Logout();
    EXPECT_EQ(
        (std::vector<int>{CDevice::EVENT_LOGOUT_BEGIN, CDevice::EVENT_LOGOUT, CDevice::EVENT_LOGOUT_BEGIN}),
        log.m_vecEvents);
}

namespace
{

// The SDK's exception callback runs on the world's thread; as in the program, it only hands the
// login ID over to a thread of ours, which logs the device out.
struct CExceptionQueue
{
    // Guards m_vecUserIDs, which the world's thread fills and the test's thread reads.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<int32_t> m_vecUserIDs;

    // Static because the SDK takes a plain function pointer; the queue arrives through pUser.
    // Exceptions other than a broken exchange are dropped, so they cannot wake the waiting thread.
    static void Callback(uint32_t uType, int32_t iUserID, int32_t, void* pUser)
    {
        auto* pQueue = static_cast<CExceptionQueue*>(pUser);
        if (uType != QDR_EXCEPTION_EXCHANGE)
            return;
        std::lock_guard lock(pQueue->m_mutex);
        pQueue->m_vecUserIDs.push_back(iUserID);
        pQueue->m_cv.notify_all();
    }

    // Waits at most 10 seconds. The predicate is tested before sleeping, so an ID queued earlier
    // is not missed, and again after each wake-up. The ID is read but not removed, so a second
    // call returns the same one; on a time-out iUserID is left as it was.
    bool WaitForOne(int32_t& iUserID)
    {
        std::unique_lock lock(m_mutex);
        if (!m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return !m_vecUserIDs.empty(); }))
            return false;
        iUserID = m_vecUserIDs.front();
        return true;
    }
};

} // namespace

TEST_F(DeviceLoginTest, ExceptionFromTheWorldLogsTheDeviceOut)
{
    AddWorld(EncoderSetup("192.0.2.60"));
    CHandle<CDevice> hDevice = AddByAddress("dropping", "192.0.2.60");
    ASSERT_TRUE(hDevice->Login());
    CDeviceEventLog log(hDevice);
    CChannelEventLog channelLog(hDevice->GetChannelByNo(33));
    CExceptionQueue queue;
    ASSERT_TRUE(QDR_SetExceptionCallBack_V30(0, nullptr, &CExceptionQueue::Callback, &queue));

    // Saved now because the logout resets the device's user ID to -1, and the last check needs the
    // old value.
    const int32_t iUserID = hDevice->GetUserID();
    ASSERT_TRUE(QuadrelSim::DropConnection(iUserID));
    int32_t iReported = -1;
    ASSERT_TRUE(queue.WaitForOne(iReported));
    // The callback delivers only a login ID, so the manager has to map it back to a device. This
    // works only while the device still counts as logged in, hence the lookup before Logout.
    CHandle<CDevice> hFound = Manager()->GetDeviceByUserID(iReported);
    ASSERT_EQ(hDevice, hFound);
    hFound->Logout();

    // The SDK holds a raw pointer to the local queue, so the callback is taken back before the
    // queue goes out of scope.
    QDR_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
    EXPECT_FALSE(hDevice->IsLogin());
    EXPECT_EQ((std::vector<int>{CDevice::EVENT_LOGOUT_BEGIN, CDevice::EVENT_LOGOUT}), log.m_vecEvents);
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_OFFLINE}), channelLog.m_vecEvents);
    // The old ID must no longer lead to the device; otherwise a late exception, or a new session
    // given the same ID, would hit the wrong one.
    EXPECT_TRUE(Manager()->GetDeviceByUserID(iUserID).IsEmpty());
}

TEST_F(DeviceLoginTest, RefreshFollowsChannelsTheDeviceTurnsOff)
{
    const int id = AddWorld(EncoderSetup("192.0.2.70"));
    CHandle<CDevice> hDevice = AddByAddress("refreshing", "192.0.2.70");
    ASSERT_TRUE(hDevice->Login());
    CDeviceEventLog log(hDevice);
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    hDevice->GetAlarmIns(vecAlarmIns);

    // Nothing changed: no notification, the IP alarm inputs stay as they are.
    EXPECT_TRUE(hDevice->RefreshDevice());
    EXPECT_TRUE(log.m_vecEvents.empty());

    QDR_IPPARA_CFG struIP{};
    ASSERT_TRUE(
        QDR_GetDVRConfig(hDevice->GetUserID(), QDR_GET_IPPARA_CFG, 0, &struIP, sizeof(struIP), nullptr));
    // Both arrays count from 0: analog entry 1 is channel 2, and stream entry 1 is IP channel 33 +
    // 1 = 34.
    struIP.analogEnable[1] = 0;
    struIP.streams[1].enable = 0;
    // The device works its slots' online bytes out on every read: the slot's camera entry is what turns off.
    ASSERT_GE(struIP.streams[1].ipDevice, 1);
    struIP.ipDevices[struIP.streams[1].ipDevice - 1].enable = 0;
    // Turned off at the device itself: a change over the SDK would also restart it, at a moment of the
    // world's own, and break the session the refresh uses.
    const auto* pBytes = reinterpret_cast<const uint8_t*>(&struIP);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, QDR_GET_IPPARA_CFG, 0, {pBytes, pBytes + sizeof(struIP)}));

    EXPECT_TRUE(hDevice->RefreshDevice());
    // Two channels went offline, yet the refresh sends a single notification for the whole device.
    EXPECT_EQ((std::vector<int>{CDevice::EVENT_REFRESHED}), log.m_vecEvents);
    EXPECT_FALSE(hDevice->GetChannelByNo(2)->IsOnline());
    EXPECT_FALSE(hDevice->GetChannelByNo(34)->IsOnline());
    EXPECT_TRUE(hDevice->GetChannelByNo(33)->IsOnline());
    std::vector<CHandle<CAlarmIn>> vecAfter;
    hDevice->GetAlarmIns(vecAfter);
    // Equal handles mean the same alarm input objects: a refresh leaves them alone even though
    // channel 34, to which one of the IP inputs may belong, is now offline.
    EXPECT_EQ(vecAlarmIns, vecAfter);

    hDevice->Logout();
    // A refresh needs a session, so it fails once the device is logged out.
    EXPECT_FALSE(hDevice->RefreshDevice());
}

TEST_F(DeviceLoginTest, StoredChannelCountsOutsideAByteAreClampedAtLoad)
{
    struct Case
    {
        const char* name;
        bool withRows;   // the device logged in once and has its channel rows
        const char* sql; // what was stored by hand or by another program
        int32_t input;   // InputChanNum read back
        int32_t start;   // StarChanNo read back
        bool login;      // logged in afterwards (255 channels would only make the test slow)
    };
    // A count of -3 loads as 0 and 2147483647 as 255. The value 4294967293 is 2^32 - 3 and must
    // also give 255: narrowing it to 32 bits before clamping would turn it into -3 and load it as
    // 0. The start channel is likewise held to at most 255.
    const Case cases[] = {
        {"negative count, no rows", false, "InputChanNum = -3", 0, 1, true},
        {"negative count over rows", true, "InputChanNum = -3", 0, 1, true},
        {"huge count", false, "InputChanNum = 2147483647", 255, 1, false},
        {"count that wraps to -3 as 32 bits", true, "InputChanNum = 4294967293", 255, 1, false},
        {"huge start channel", false, "StarChanNo = 2147483647, InputChanNum = 1", 1, 255, true},
    };
    int iAddress = 60;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string strAddress = "192.0.2." + std::to_string(iAddress++);
        const int id = AddWorld(EncoderSetup(strAddress));
        CHandle<CDevice> hDevice = AddByAddress(c.name, strAddress);
        ASSERT_FALSE(hDevice.IsEmpty());
        const int32_t iLSH = hDevice->GetInfo()->LSH;
        if (c.withRows)
        {
            ASSERT_TRUE(hDevice->Login());
            hDevice->Logout();
            // The next login reports other counts, so the list is reconciled with the stored ones.
            ASSERT_TRUE(QuadrelSim::SetChannelCounts(id, 2, 1, 0));
        }
        // The assignments are pasted into the statement because column names cannot be bound as
        // parameters; only the key is bound.
        ASSERT_TRUE(ExecuteSQL(std::string("UPDATE TInfo_Device SET ") + c.sql + " WHERE LSH = ?;", {iLSH}));
        // The update bypasses the device in memory. Rebuilding everything from the rows is what
        // runs the clamping under test.
        Manager()->Clear();
        Manager()->Init();
        hDevice = Manager()->GetDeviceByLSH(iLSH);
        ASSERT_FALSE(hDevice.IsEmpty());
        EXPECT_EQ(c.input, hDevice->GetInfo()->InputChanNum);
        EXPECT_EQ(c.start, hDevice->GetInfo()->StarChanNo);
        if (c.login)
        {
            // An exception from the login is recorded as a failure of this case, and the loop goes
            // on to the remaining ones.
            EXPECT_NO_THROW(EXPECT_TRUE(hDevice->Login()));
            EXPECT_EQ(Describe(hDevice), Describe(ChannelRows(iLSH)));
            hDevice->Logout();
        }
    }
}

TEST_F(DeviceLoginTest, HostileDeviceRepliesMakeBoundedListsAndOverflowNothing)
{
    // A login reply claiming 255 analog, 255 IP and 255 zero channels.
    QuadrelSim::DeviceSetup hostile = EncoderSetup("192.0.2.90");
    // 57 bytes reach exactly to the highest index set below, 56. Bytes that are not set, such as
    // 54, stay 0.
    hostile.loginReplyBytes.assign(57, 0);
    hostile.loginReplyBytes[51] = 65;  // device type byte
    hostile.loginReplyBytes[52] = 255; // analog channels
    hostile.loginReplyBytes[53] = 1;   // start channel
    hostile.loginReplyBytes[55] = 255; // IP channels
    hostile.loginReplyBytes[56] = 255; // zero channels
    AddWorld(hostile);
    CHandle<CDevice> hMany = AddByAddress("many", "192.0.2.90");
    ASSERT_TRUE(hMany->Login());
    const tagDeviceData row = DeviceRow(hMany->GetInfo()->LSH);
    // Each count is cut from 255 to 64 separately, so the list holds 3 * 64 = 192 channels, and
    // the row stores the reduced counts instead of the claimed ones.
    EXPECT_EQ(64, row.RealChanNum);
    EXPECT_EQ(64, row.RealIpChanNum);
    EXPECT_EQ(64, row.ZeroChanNum);
    std::vector<CHandle<CChannel>> vecChannels;
    hMany->GetChannels(vecChannels);
    EXPECT_EQ(3u * 64, vecChannels.size());
    EXPECT_EQ(Describe(hMany), Describe(ChannelRows(hMany->GetInfo()->LSH)));
    hMany->Logout();

    // IP configurations laid over a device's own: a first IP channel whose numbers overflow, and
    // counts that are negative as int32.
    struct Case
    {
        const char* name;
        // In this field and in counts, 0 means that the device's own value is left in place.
        uint32_t firstIP;
        uint32_t counts;
        std::vector<std::string> expected; // after a new login and a refresh
    };
    // Adding 1 to 0x7FFFFFFF overflows an int32, and 0xFFFFFFFF is -1 when read as one. In all
    // three cases the IP channels must keep the numbers 33 and 34 they had before.
    const Case cases[] = {
        {"first IP channel 0x7FFFFFFF", 0x7FFFFFFFu, 0, {"IPCamera01:1:33", "IPCamera02:1:34"}},
        {"first IP channel 0xFFFFFFFF", 0xFFFFFFFFu, 0, {"IPCamera01:1:33", "IPCamera02:1:34"}},
        {"counts of 0xFFFFFFFF", 0, 0xFFFFFFFFu, {"IPCamera01:1:33", "IPCamera02:1:34"}},
    };
    int iAddress = 91;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string strAddress = "192.0.2." + std::to_string(iAddress++);
        const int id = AddWorld(EncoderSetup(strAddress));
        CHandle<CDevice> hDevice = AddByAddress(c.name, strAddress);
        ASSERT_TRUE(hDevice->Login());
        std::vector<uint8_t> config;
        ASSERT_TRUE(QuadrelSim::PeekConfig(id, QDR_GET_IPPARA_CFG, 0, &config));
        // The cast below is valid only if the buffer has exactly the size of the structure.
        // pConfig then points into that buffer, so changes made through it are what gets sent.
        ASSERT_EQ(sizeof(QDR_IPPARA_CFG), config.size());
        auto* pConfig = reinterpret_cast<QDR_IPPARA_CFG*>(config.data());
        if (c.firstIP != 0)
            pConfig->firstIpChannel = c.firstIP;
        if (c.counts != 0)
        {
            pConfig->analogChannels = c.counts;
            pConfig->ipChannels = c.counts;
            pConfig->analogEnable[0] = 0; // the first analog channel goes off line
        }
        ASSERT_TRUE(QDR_SetDVRConfig(hDevice->GetUserID(), QDR_SET_IPPARA_CFG, 0, config.data(),
                                     static_cast<uint32_t>(config.size())));
        // A changed analog enable restarts the device: let that happen before the next login, not
        // during it.
        QuadrelSim::SettleEvents();
        hDevice->Logout();
        ASSERT_TRUE(hDevice->Login());
        EXPECT_TRUE(hDevice->RefreshDevice());
        std::vector<std::string> vecIP;
        for (const std::string& strChannel : Describe(hDevice))
        {
            // rfind with position 0 can match only at the start of the string, which makes it a
            // prefix test. "Camera01" and "ZeroCamera01" are left out.
            if (strChannel.rfind("IPCamera", 0) == 0)
                vecIP.push_back(strChannel);
        }
        EXPECT_EQ(c.expected, vecIP);
        EXPECT_EQ(Describe(hDevice), Describe(ChannelRows(hDevice->GetInfo()->LSH)));
        // Only the case with the huge counts turned analog channel 1 off. Seeing it offline shows
        // that the configuration was applied, so the unchanged IP channels are not the result of
        // ignoring it altogether.
        EXPECT_EQ(c.counts == 0, hDevice->GetChannelByNo(1)->IsOnline());
        hDevice->Logout();
    }
}

TEST_F(DeviceLoginTest, LoginFillsAGapInTheStoredChannelNumbers)
{
    // The channel row of one input is lost between two runs; the next login gives that input its
    // channel again, in its place, and every other input keeps its row (and so its cameras).
    const std::vector<std::string> vecFull = {"Camera01:0:1",    "Camera02:0:2",    "Camera03:0:3",
                                              "Camera04:0:4",    "IPCamera01:1:33", "IPCamera02:1:34",
                                              "ZeroCamera01:2:1"};
    struct Case
    {
        const char* label;
        int32_t type;
        int32_t number;
    };
    const std::vector<Case> cases = {
        {"analog gap at 1", CChannel::TYPE_ANALOG, 1},    {"analog gap at 2", CChannel::TYPE_ANALOG, 2},
        {"analog gap at last", CChannel::TYPE_ANALOG, 4}, {"IP gap at first", CChannel::TYPE_IP, 33},
        {"IP gap at last", CChannel::TYPE_IP, 34},        {"zero gap", CChannel::TYPE_ZERO, 1},
    };
    int iAddress = 60;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string strAddress = "192.0.2." + std::to_string(iAddress++);
        AddWorld(EncoderSetup(strAddress));
        CHandle<CDevice> hDevice = AddByAddress(c.label, strAddress);
        ASSERT_TRUE(hDevice->Login());
        ASSERT_EQ(vecFull, Describe(hDevice));
        const int32_t iLSH = hDevice->GetInfo()->LSH;
        std::map<std::string, int32_t> mapKept;
        for (const tagChannelData& row : ChannelRows(iLSH))
        {
            // Keeps every row except the one about to be deleted. Type and number are both
            // compared because analog channel 1 and the zero channel share number 1.
            if (row.ChannelType != c.type || row.ChannelNo != c.number)
                mapKept[std::string(row.Name)] = row.LSH;
        }
        // Six of seven rows shows that the case matches exactly one channel.
        ASSERT_EQ(6u, mapKept.size());
        hDevice->Logout();
        ASSERT_TRUE(
            ExecuteSQL("DELETE FROM TInfo_Channel WHERE DeviceLSH = ? AND ChannelType = ? AND ChannelNo = ?;",
                       {iLSH, c.type, c.number}));

        // The channel list is rebuilt from the rows, so the device starts with six channels and
        // the gap is there before the login.
        Manager()->Clear();
        Manager()->Init();
        hDevice = Manager()->GetDeviceByLSH(iLSH);
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_TRUE(hDevice->Login());

        // Order counts here. With input 2 missing, the new Camera02 must land between Camera01 and
        // Camera03; appending it at the end would fail.
        EXPECT_EQ(vecFull, Describe(hDevice));
        // The rows hold the same channels (listed by key, so the new one comes last).
        std::vector<std::string> vecRows = Describe(ChannelRows(iLSH));
        std::vector<std::string> vecSorted = vecFull;
        std::sort(vecRows.begin(), vecRows.end());
        std::sort(vecSorted.begin(), vecSorted.end());
        EXPECT_EQ(vecSorted, vecRows);
        for (const tagChannelData& row : ChannelRows(iLSH))
        {
            const auto it = mapKept.find(std::string(row.Name));
            // The recreated channel has no entry in the map and is skipped. Every other row must
            // still have its old key, since rows that refer to a channel would otherwise lose it.
            if (it != mapKept.end())
            {
                EXPECT_EQ(it->second, row.LSH) << row.Name;
            }
        }
        hDevice->Logout();
    }
}

// An entry is in use when its directory is set, whatever its type byte says: a NAS entry (type 0)
// is kept, an entry with a type but no directory is not.
TEST_F(DeviceLoginTest, TheNetDiskTableKeepsTheEntriesWithADirectory)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.40");
    setup.netDisks = {{"192.0.2.50", "/nas/rec", QuadrelSim::NetDiskType::Nas},
                      {"192.0.2.51", "/san", QuadrelSim::NetDiskType::IpSan}};
    AddWorld(setup);
    CHandle<CDevice> hDevice = AddByAddress("net disks", "192.0.2.40");
    ASSERT_TRUE(hDevice->Login());
    NetDiskTable table = hDevice->GetNetDisks();
    ASSERT_EQ(table.size(), 2u);
    // Entries are raw bytes: the type is at offset 0, the address at 4 and the directory at 148,
    // both as zero-terminated strings.
    EXPECT_EQ(table[0][0], QDR_NETDISK_NAS);
    EXPECT_STREQ(reinterpret_cast<const char*>(table[0].data() + 4), "192.0.2.50");
    EXPECT_STREQ(reinterpret_cast<const char*>(table[0].data() + 148), "/nas/rec");
    EXPECT_EQ(table[1][0], QDR_NETDISK_IPSAN);
    EXPECT_STREQ(reinterpret_cast<const char*>(table[1].data() + 148), "/san");

    QDR_NETDISK_CFG cfg{};
    ASSERT_TRUE(QDR_GetDVRConfig(hDevice->GetUserID(), QDR_GET_NETDISK_CFG, 0, &cfg, sizeof(cfg), nullptr));
    cfg.entries[0].directory[0] = 0;                // address and type left: unused
    cfg.entries[5].type = QDR_NETDISK_IPSAN;        // a type alone: unused
    std::memcpy(cfg.entries[9].directory, "/x", 2); // a directory alone: in use
    ASSERT_TRUE(QDR_SetDVRConfig(hDevice->GetUserID(), QDR_SET_NETDISK_CFG, 0, &cfg, sizeof(cfg)));
    // The table belongs to the session: a logout empties it and the next login reads it again, so
    // the change just written shows up only after both.
    hDevice->Logout();
    EXPECT_TRUE(hDevice->GetNetDisks().empty());
    ASSERT_TRUE(hDevice->Login());
    table = hDevice->GetNetDisks();
    std::vector<int32_t> vecKept;
    for (const auto& [iIndex, entry] : table)
        vecKept.push_back(iIndex);
    // The keys are positions in the device's table, not a running count: entry 1 keeps its key
    // although entry 0 has dropped out.
    EXPECT_EQ(vecKept, (std::vector<int32_t>{1, 9}));
}
