// Reports of the discovery library: who reports, when, with what, and how discovery stops.
#include "PexdFixture.h"
#include "support/ThreadTestSupport.h"

#include <kolt/Kolt.h>
#include <quadrel/SimWorld.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace QuadrelSim;

using PexdDiscovery = PexdFixture;

// Adds two visible devices and a hidden one. The reports are then read by position, so the test
// also relies on them arriving in the order the devices were added.
TEST_F(PexdDiscovery, StartReportsEveryDiscoverableDeviceWithItsIdentity)
{
    DeviceSetup dvr = Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", "02:00:00:00:00:10");
    dvr.port = 8001;
    dvr.discovery.typeCode = 0x2041;
    dvr.discovery.description = "DVR";
    dvr.discovery.startTime = "2026-12-01 08:00:00";
    dvr.discovery.version = "V4.1.0 build 261201";
    dvr.discovery.mask = "255.255.0.0";
    Add(dvr);
    Add(Discoverable(DeviceKind::NVR, "192.0.2.30", "SIM-NVR-0001", "02:00:00:00:00:30"));
    DeviceSetup hidden = Discoverable(DeviceKind::Camera, "192.0.2.21", "SIM-CAM-0001", "02:00:00:00:00:21");
    hidden.discovery.discoverable = false;
    Add(hidden);

    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    // Waits for two or more, not exactly two, so that a report from the hidden camera fails the
    // count below instead of running into the time-out.
    ASSERT_TRUE(m_log.WaitFor([](const auto& r) { return r.size() >= 2; }));
    const std::vector<PexdReceived> reports = m_log.Reports();
    ASSERT_EQ(2u, reports.size());
    // A report the parser refuses never enters the list, so it would go unnoticed without this
    // check.
    EXPECT_EQ(0, m_log.Dropped());

    const PexdReceived& first = reports[0];
    EXPECT_EQ(PEXD_EVENT_ONLINE, first.event);
    EXPECT_STREQ("SIM-DVR-0001", first.info.szSerialNO);
    EXPECT_STREQ("02:00:00:00:00:10", first.info.szMAC);
    EXPECT_STREQ("192.0.2.10", first.info.szIPv4Address);
    EXPECT_STREQ("255.255.0.0", first.info.szIPv4SubnetMask);
    EXPECT_EQ(0x2041, first.info.iDevType);
    EXPECT_EQ(8001, first.info.iPort);
    EXPECT_STREQ("DVR", first.info.szDevDesc);
    EXPECT_STREQ("2026-12-01 08:00:00", first.info.szStartTime);
    // The record's version field is shorter than the report's: cut, still terminated.
    EXPECT_STREQ("V4.1.0 build 261201", first.info.szSoftwareVersion);
    EXPECT_EQ(1, first.info.byValid);

    EXPECT_STREQ("SIM-NVR-0001", reports[1].info.szSerialNO);
    // The setup gave the NVR no type code, so this is the value a report carries when none is set.
    EXPECT_EQ(0x9F00, reports[1].info.iDevType);
    EXPECT_EQ(1, CountCalls("PEXD_Start_V20"));
}

TEST_F(PexdDiscovery, InquiryAndEveryFifteenWorldSecondsReportAgain)
{
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", "02:00:00:00:00:10"));
    // With the world clock standing still, a round can only come from AdvanceClock, which keeps
    // the counts below exact.
    PauseClock();
    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    ASSERT_TRUE(m_log.WaitFor([](const auto& r) { return r.size() == 1; }));

    ASSERT_EQ(1, PEXD_SendInquiry());
    ASSERT_TRUE(m_log.WaitFor([](const auto& r)
                              { return CountReports(r, "SIM-DVR-0001", PEXD_EVENT_INQUIRY) == 1; }));

    // Nothing more until the world clock moves on by a round.
    AdvanceClock(14000);
    // The two reports are the online one from the start and the answer to the inquiry. At 14000 ms
    // the next round is still one second away.
    EXPECT_TRUE(
        StaysFalseWithin([this] { return m_log.Reports().size() != 2u; }, std::chrono::milliseconds(50)));
    // Brings the clock to 14000 + 1000 = 15000 ms after the start, which is one full round. The
    // online count of 2 is the report from the start plus the one from this round.
    AdvanceClock(1000);
    EXPECT_TRUE(
        m_log.WaitFor([](const auto& r) { return CountReports(r, "SIM-DVR-0001", PEXD_EVENT_ONLINE) == 2; }));
}

// Covers both ways a device can vanish: the DVR stays in the world but cannot be reached, while
// the NVR is taken out of it. Each must give exactly one offline report.
TEST_F(PexdDiscovery, UnreachableOrRemovedDevicesGoOfflineAndComeBackOnTheNextRound)
{
    const int dvr = Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", "02:00:00:00:00:10"));
    const int nvr = Add(Discoverable(DeviceKind::NVR, "192.0.2.30", "SIM-NVR-0001", "02:00:00:00:00:30"));
    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    ASSERT_TRUE(m_log.WaitFor([](const auto& r) { return r.size() == 2; }));

    SetReachable(dvr, false);
    EXPECT_TRUE(m_log.WaitFor([](const auto& r)
                              { return CountReports(r, "SIM-DVR-0001", PEXD_EVENT_OFFLINE) == 1; }));
    RemoveDevice(nvr);
    EXPECT_TRUE(m_log.WaitFor([](const auto& r)
                              { return CountReports(r, "SIM-NVR-0001", PEXD_EVENT_OFFLINE) == 1; }));

    SetReachable(dvr, true);
    // The return is prompted by an inquiry, so the DVR comes back with the inquiry event and not
    // with a second online event.
    ASSERT_EQ(1, PEXD_SendInquiry());
    EXPECT_TRUE(m_log.WaitFor([](const auto& r)
                              { return CountReports(r, "SIM-DVR-0001", PEXD_EVENT_INQUIRY) == 1; }));
    // Checked after the DVR's answer has arrived, so the inquiry is known to have been carried
    // out. The removed NVR must not have answered it.
    EXPECT_EQ(0, CountReports(m_log.Reports(), "SIM-NVR-0001", PEXD_EVENT_INQUIRY));
}

TEST_F(PexdDiscovery, TextsArriveInLatin1)
{
    DeviceSetup dvr = Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", "02:00:00:00:00:10");
    dvr.discovery.description = "Caméra €"; // é is Latin-1, the euro sign is not
    Add(dvr);
    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    ASSERT_TRUE(m_log.WaitFor([](const auto& r) { return r.size() == 1; }));
    // The two bytes of é in UTF-8 become the single byte 0xE9, and the three of the euro sign
    // become one question mark. The hex escape ends by itself at the r, which is no hex digit.
    EXPECT_STREQ("Cam\xE9ra ?", m_log.Reports()[0].info.szDevDesc);
}

TEST_F(PexdDiscovery, StartAndStopRefuseWhatDoesNotFit)
{
    // A start without a callback is refused and leaves nothing running, which the two refusals
    // after it confirm.
    EXPECT_EQ(0, PEXD_Start_V20(nullptr, nullptr));
    EXPECT_EQ(0, PEXD_SendInquiry()); // not running
    EXPECT_EQ(0, PEXD_Stop());

    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    EXPECT_EQ(0, PEXD_Start_V20(&PexdReportLog::Callback, &m_log)); // already running
    EXPECT_EQ(1, PEXD_Stop());

    // The injected failure hits one call only. The second start succeeding shows that a failed
    // start does not leave discovery marked as running; TearDown stops this last one.
    FailNext("PEXD_Start_V20", QDR_ERR_OPERATION);
    EXPECT_EQ(0, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    EXPECT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
}

namespace
{
// Holds the library's thread inside a report for as long as the test wants. The counters and flags
// are atomic because that thread and the test use them at the same time.
struct SlowReceiver
{
    // Calls that are inside the callback right now, while calls counts all that ever entered.
    std::atomic<int> inCallback{0};
    std::atomic<int> calls{0};
    // When true, callbacks pass without waiting at the gate.
    std::atomic<bool> release{false};
    std::atomic<bool> stopFromCallback{false};
    CTestGate gate;

    static void Callback(const PEXD_REPORT*, void* user)
    {
        auto* self = static_cast<SlowReceiver*>(user);
        ++self->inCallback;
        ++self->calls;
        // Comes after both counters are raised, so the test can see the call even while the stop
        // is under way.
        if (self->stopFromCallback)
            PEXD_Stop();
        if (!self->release)
            self->gate.WaitOpen();
        // Lowered as the last step, so a zero seen after PEXD_Stop means that the callback ran to
        // its end.
        --self->inCallback;
    }
};
} // namespace

// The first report raises calls to 1 and hangs at the gate, so the second device's report is still
// due when the stop begins. That makes a final count of 1 proof that the stop cut off the rest.
TEST_F(PexdDiscovery, StopWaitsForTheReportInFlightAndNoReportFollows)
{
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", "02:00:00:00:00:10"));
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.11", "SIM-DVR-0002", "02:00:00:00:00:11"));
    SlowReceiver receiver;
    ASSERT_EQ(1, PEXD_Start_V20(&SlowReceiver::Callback, &receiver));
    EXPECT_TRUE(PollUntil([&] { return receiver.inCallback != 0; }));
    ASSERT_EQ(1, receiver.inCallback);

    // The stop needs a thread of its own: it blocks until the callback returns, and the callback
    // returns only after this thread opens the gate. The flag is set after PEXD_Stop returns, so
    // it shows whether the stop is still waiting.
    std::atomic<bool> stopped{false};
    std::thread stopper(
        [&]
        {
            PEXD_Stop();
            stopped = true;
        });
    EXPECT_TRUE(StaysFalseWithin([&] { return stopped.load(); }, std::chrono::milliseconds(50)))
        << "still in the callback";
    receiver.gate.Open();
    // After the join PEXD_Stop has returned, so the checks below look at the state it promises: no
    // callback inside, and none to come.
    stopper.join();
    EXPECT_EQ(0, receiver.inCallback);
    const int calls = receiver.calls;
    EXPECT_EQ(1, calls); // the second device's report never came
    EXPECT_TRUE(StaysFalseWithin([&] { return receiver.calls != calls; }, std::chrono::milliseconds(50)));
}

TEST_F(PexdDiscovery, StopFromItsOwnCallbackEndsDiscoveryWithoutWaitingForItself)
{
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.10", "SIM-DVR-0001", "02:00:00:00:00:10"));
    Add(Discoverable(DeviceKind::Encoder, "192.0.2.11", "SIM-DVR-0002", "02:00:00:00:00:11"));
    SlowReceiver receiver;
    // Both flags are set before the start because the first report may arrive at once. Without
    // release the callback would wait at a gate that nobody opens here.
    receiver.release = true;
    receiver.stopFromCallback = true;
    ASSERT_EQ(1, PEXD_Start_V20(&SlowReceiver::Callback, &receiver));
    EXPECT_TRUE(PollUntil([&] { return receiver.calls != 0; }));
    // The count must stay at 1 although a second device is waiting to be reported.
    EXPECT_TRUE(StaysFalseWithin([&] { return receiver.calls != 1; }, std::chrono::milliseconds(50)));
    // A new start after it works.
    ASSERT_EQ(1, PEXD_Start_V20(&PexdReportLog::Callback, &m_log));
    EXPECT_TRUE(m_log.WaitFor([](const auto& r) { return r.size() == 2; }));
}

TEST_F(PexdDiscovery, PacketDriverLoadsByItsNameUnlessTheWorldTakesItAway)
{
    KOLT_HANDLE driver = KOLT_LoadDSo("PACKET.dll");
    EXPECT_NE(nullptr, driver);
    KOLT_UnloadDSo(driver);

    // The same name that loaded above must now give null, and ResetWorld brings the driver back.
    SetPacketDriverPresent(false);
    EXPECT_EQ(nullptr, KOLT_LoadDSo("PACKET.dll"));
    ResetWorld();
    driver = KOLT_LoadDSo("PACKET.dll");
    EXPECT_NE(nullptr, driver);
    KOLT_UnloadDSo(driver);
}

TEST_F(PexdDiscovery, WorldFileDescribesDiscovery)
{
    std::string error;
    ASSERT_TRUE(LoadWorldXml(R"(<QuadrelSim>
  <Device kind="encoder" address="192.0.2.10" serial="SIM-DVR-0001">
    <User name="admin" password="x"/>
    <Discovery mac="02:00:00:00:00:10" mask="255.255.255.128" typeCode="0x2041" description="DVR"
               startTime="2026-12-02 09:30:00" version="V4.2.0" factoryPassword="f" resetCode="c"/>
  </Device>
  <Device kind="encoder" address="192.0.2.11"/>
</QuadrelSim>)",
                             &error))
        << error;
    const auto found = DiscoverableDevices();
    // Only the first device has a Discovery element, so the second exists in the world but cannot
    // be discovered.
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("02:00:00:00:00:10", found[0].mac);
    EXPECT_EQ("255.255.255.128", found[0].mask);
    EXPECT_EQ(0x2041, found[0].typeCode);
    EXPECT_EQ("2026-12-02 09:30:00", found[0].startTime);
    EXPECT_EQ("V4.2.0", found[0].version);

    // Bad descriptions are refused with the reason, and leave an empty world.
    struct Case
    {
        const char* discovery;
        const char* reason;
    };
    // Each entry holds one bad attribute and a part of the message expected for it.
    const Case cases[] = {
        {R"(<Discovery colour="red"/>)", "unknown attribute 'colour'"},
        {R"(<Discovery typeCode="-1"/>)", "'typeCode' must be a number"},
        {R"(<Discovery description="a description far longer than its slot"/>)",
         "too long for its report field"},
        {R"(<Discovery resetCode="0123456789012345678901234567890123456789"/>)", "reset code"},
    };
    for (const Case& c : cases)
    {
        // The device around the bad element has a kind and an address, just like the second one
        // accepted above, so the refusal must come from the Discovery element.
        const std::string xml = std::string(R"(<QuadrelSim><Device kind="encoder" address="192.0.2.10">)") +
                                c.discovery + "</Device></QuadrelSim>";
        // Otherwise a message left from the case before could satisfy the search.
        error.clear();
        EXPECT_FALSE(LoadWorldXml(xml, &error)) << c.discovery;
        EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
        // In the first case the world still holds the two devices loaded above, so a refused file
        // must also clear what was there before.
        EXPECT_TRUE(DeviceIds().empty());
    }
}

// The demo world beside the program: devices to find on the LAN, one of them not yet registered
// anywhere, and the maker's DDNS service under its host names.
TEST(PexdShippedWorld, OffersLanDevicesAndDdns)
{
    // The test adds no device itself: whatever is found after QDR_Init comes from the world that
    // the initialisation brings in.
    UnloadWorld();
    ASSERT_TRUE(QDR_Init());
    const std::vector<DiscoveredDevice> found = DiscoverableDevices();
    ASSERT_GE(found.size(), 3u);
    int unregistered = 0;
    for (const DiscoveredDevice& d : found)
    {
        DeviceSetup setup;
        ASSERT_TRUE(GetDevice(d.id, &setup));
        // Counts a device only if it has no registration and does have a reset code, the state of
        // one that still waits to be set up.
        unregistered += setup.registrations.empty() && !setup.discovery.resetCode.empty() ? 1 : 0;
    }
    EXPECT_EQ(1, unregistered);

    // Gives the IPv4 address of a host name as dotted text, or an empty text if the lookup fails,
    // so a failure shows up in the comparisons below.
    auto addressOf = [](const char* host)
    {
        KOLT_ADDRINFO* info = nullptr;
        std::string text;
        if (KOLT_GetAddrInfo(host, &info) == 0 && info)
        {
            char buffer[64] = {};
            std::snprintf(buffer, sizeof(buffer), "%u.%u.%u.%u", info->address[0], info->address[1],
                          info->address[2], info->address[3]);
            text = buffer;
        }
        KOLT_FreeAddrInfo(info);
        return text;
    };
    EXPECT_EQ("192.0.2.10", addressOf("lobby-dvr.vexmira-ddns.example"));
    for (const char* server : {"ddns1.vexmira.example", "ddns2.vexmira.example"})
    {
        // Two steps per server: its own name is resolved first, then the server at that address is
        // asked for the device. The 9 is the length of "lobby-dvr", so the two must change
        // together.
        const std::string serverAddress = addressOf(server);
        ASSERT_FALSE(serverAddress.empty()) << server;
        char address[65] = {};
        uint32_t port = 0;
        ASSERT_TRUE(
            QDR_GetDVRIPByResolveSvr_EX(serverAddress.c_str(), 80, "lobby-dvr", 9, "", 0, address, &port))
            << server;
        EXPECT_STREQ("192.0.2.10", address);
        EXPECT_EQ(8000u, port);
    }
    // There is no fixture here to tidy up, so the test ends the library and resets the world
    // itself.
    QDR_Cleanup();
    ResetWorld();
}
