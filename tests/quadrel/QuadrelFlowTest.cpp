/*
 * Exercises the SDK's network flow tests, along with the disk, network card and bonding records
 * that a simulated device answers with. Tests add a device, log in, and either read records back
 * as raw bytes or start flow tests whose reports reach a recorder on another thread. Where report
 * counts matter, the clock is paused and moved by hand, which makes the number of reports exact.
 * The later tests cover how a flow test ends: by a stop from outside or from its own report, by
 * logout, or by a reset of the world.
 */
#include "SimFixture.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace QuadrelSim;

namespace
{

struct FlowReport
{
    int32_t handle;
    uint32_t send;
    uint32_t receive;
    std::thread::id thread;
};

class FlowRecorder
{
public:
    static void Callback(int32_t handle, QDR_FLOW_INFO* info, void* user)
    {
        auto* self = static_cast<FlowRecorder*>(user);
        // Called without the lock held, so a hook may block or stop the flow test while other
        // threads can still read Reports(). The report is added after the hook returns, so a
        // report that stops its own test is still counted.
        if (self->m_onReport)
            self->m_onReport(handle);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        // The rates are copied out, so nothing here relies on info staying valid after the
        // callback. Reports of all handles share one list in order of arrival.
        self->m_reports.push_back({handle, info->sendRate, info->receiveRate, std::this_thread::get_id()});
    }

    std::vector<FlowReport> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

    size_t Count() { return Reports().size(); }

    std::function<void(int32_t)> m_onReport;

private:
    std::mutex m_mutex;
    std::vector<FlowReport> m_reports;
};

// Copies the bytes with memcpy because the offset need not be aligned for a uint32_t. The value is
// in host byte order, and the caller must make sure that offset + 4 lies within the block, as
// nothing is checked here.
uint32_t ReadU32(const std::vector<uint8_t>& block, size_t offset)
{
    uint32_t value = 0;
    std::memcpy(&value, block.data() + offset, sizeof(value));
    return value;
}

class QuadrelFlow : public SimFixture
{
protected:
    int32_t LoginTo(const DeviceSetup& setup)
    {
        Add(setup);
        const int32_t user = Login(setup.address);
        // EXPECT is used because gtest's ASSERT macros only work in functions returning void.
        // After a failed login the test is marked failed but goes on with the negative handle.
        EXPECT_GE(user, 0);
        return user;
    }

    // The interval counts steps of 100 ms, so the default of 10 gives one report per 1000 ms.
    // Returns the handle, or -1 when the start is refused.
    int32_t Start(int32_t user, uint32_t card, uint32_t interval = 10)
    {
        QDR_FLOW_TEST_PARAM param{};
        param.card = card;
        param.interval = interval;
        return QDR_StartNetworkFlowTest(user, &param, &FlowRecorder::Callback, &m_recorder);
    }

    // Moves the paused clock on and returns when every report due by then has run.
    static void Run(int64_t ms)
    {
        AdvanceClock(ms);
        SettleEvents();
    }

    std::vector<uint8_t> Record(int32_t user, uint32_t command, uint32_t size)
    {
        // The filler is non-zero so that a field the call leaves unwritten does not pass for a
        // zero the device reported.
        std::vector<uint8_t> block(size, 0xEE);
        uint32_t returned = 0;
        EXPECT_TRUE(QDR_GetDVRConfig(user, command, -1, block.data(), size, &returned))
            << command << " " << QDR_GetLastError();
        return block;
    }

    FlowRecorder m_recorder;
};

} // namespace

TEST_F(QuadrelFlow, DiskBondingAndCardRecordsAnswerFromTheWorld)
{
    struct Case
    {
        const char* address;
        int type;
        std::vector<DiskSetup> disks;
        // For cards and bonding, -1 keeps the default of the device type, as an empty disk list
        // does: type 196 then gets one disk, two cards and bonding, while type 65 gets two disks,
        // one card and no bonding.
        int cards;
        int bonding;
        std::vector<DiskSetup> expectedDisks;
        int expectedCards;
        bool expectedBonding;
    };
    const DiskSetup factory;
    const Case cases[] = {
        {"192.0.2.12", 196, {}, -1, -1, {factory}, 2, true}, // the hybrid recorder's defaults
        {"192.0.2.10", 65, {}, -1, -1, {factory, factory}, 1, false},
        {"192.0.2.11",
         65,
         {{1023, 1000}, {1023, 0}, {0, 0}},
         2,
         0,
         {{1023, 1000}, {1023, 0}, {0, 0}},
         2,
         false},
        {"192.0.2.13", 196, {{4000, 4000}}, 1, 1, {{4000, 4000}}, 1, true}, // bonding over one card
        {"192.0.2.21", 31, {}, -1, -1, {}, 1, false},                       // a camera without disks
    };
    for (const Case& c : cases)
    {
        DeviceSetup setup =
            Device(c.type == 31 ? DeviceKind::Camera : DeviceKind::Encoder, c.address, c.type);
        setup.disks = c.disks;
        setup.networkCards = c.cards;
        setup.bonding = c.bonding;
        const int32_t user = LoginTo(setup);

        // Read at the offsets the program reads, not through the struct that wrote them.
        const auto disks = Record(user, QDR_GET_HDCFG, 4760);
        // The disk count is at byte 4 and the entries start at byte 8, 144 bytes each, with
        // capacity at +4 and free space at +8. For the second disk (i = 1) that means 8 + 144 + 4
        // = 156 and 160.
        ASSERT_EQ(c.expectedDisks.size(), ReadU32(disks, 4)) << c.address;
        QDR_WORKSTATE_V30 state{};
        // The same disks are also read through the work state, so the two answers have to agree
        // with each other.
        ASSERT_TRUE(QDR_GetDVRWorkState_V30(user, &state));
        for (size_t i = 0; i < c.expectedDisks.size(); ++i)
        {
            EXPECT_EQ(static_cast<uint32_t>(c.expectedDisks[i].capacityMb), ReadU32(disks, 8 + i * 144 + 4));
            EXPECT_EQ(static_cast<uint32_t>(c.expectedDisks[i].freeMb), ReadU32(disks, 8 + i * 144 + 8));
            EXPECT_EQ(static_cast<uint32_t>(c.expectedDisks[i].capacityMb), state.disks[i].volume);
            EXPECT_EQ(static_cast<uint32_t>(c.expectedDisks[i].freeMb), state.disks[i].freeSpace);
        }
        // The entry after the last disk must have been written as zero; the 0xEE filler would fail
        // here. With three disks this reads offset 8 + 432 + 4 = 444.
        EXPECT_EQ(0u, ReadU32(disks, 8 + c.expectedDisks.size() * 144 + 4)) << "no disk past the count";
        // Byte 4 of the bonding record is the on/off flag, and byte 5 of the card record is the
        // number of cards.
        EXPECT_EQ(c.expectedBonding, Record(user, QDR_GET_NETWORK_BONDING, 1000)[4] != 0) << c.address;
        EXPECT_EQ(c.expectedCards, Record(user, QDR_GET_NETCFG_MULTI, 3848)[5]) << c.address;
    }
}

TEST_F(QuadrelFlow, RecordsAreReadOnlyAndNeedTheirWholeSize)
{
    const int32_t user = LoginTo(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    std::vector<uint8_t> block(4760);
    // The buffer really holds 4760 bytes, so the refusal comes from the stated size alone, one
    // byte short.
    EXPECT_FALSE(QDR_GetDVRConfig(user, QDR_GET_HDCFG, -1, block.data(), 4759, nullptr));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_BUFFER_TOO_SMALL), QDR_GetLastError());
    EXPECT_FALSE(QDR_SetDVRConfig(user, QDR_GET_NETWORK_BONDING, -1, block.data(), 1000));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED), QDR_GetLastError());
    EXPECT_FALSE(QDR_GetDVRConfig(user + 1, QDR_GET_NETCFG_MULTI, -1, block.data(), 3848, nullptr));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_USER_NOT_EXIST), QDR_GetLastError());
}

TEST_F(QuadrelFlow, DisksCardsAndBondingOutOfRangeAreRefused)
{
    // Applies one change to a setup that is otherwise acceptable, so each refusal can be traced to
    // that change. The decoder case has valid disk figures and is refused because of its kind.
    auto with = [](const std::function<void(DeviceSetup&)>& change, DeviceKind kind = DeviceKind::Encoder)
    {
        DeviceSetup setup = Device(kind, "192.0.2.12", kind == DeviceKind::Decoder ? 27 : 196);
        change(setup);
        return setup;
    };
    // The list of 34 disks is one more than the 4760-byte disk record has room for: (4760 - 8) /
    // 144 = 33.
    const DeviceSetup cases[] = {
        with(
            [](DeviceSetup& s) {
                s.disks = {{100, 101}};
            }), // more free than capacity
        with(
            [](DeviceSetup& s) {
                s.disks = {{-1, 0}};
            }),
        with([](DeviceSetup& s) { s.disks = std::vector<DiskSetup>(34); }),
        with(
            [](DeviceSetup& s)
            {
                s.disks = {{100, 50}};
                s.diskCount = 2; // the count and the list disagree
            }),
        with([](DeviceSetup& s) { s.networkCards = 0; }),
        with([](DeviceSetup& s) { s.networkCards = 9; }),
        with([](DeviceSetup& s) { s.bonding = 2; }),
        with(
            [](DeviceSetup& s) {
                s.disks = {{100, 50}};
            },
            DeviceKind::Decoder),
    };
    for (const DeviceSetup& setup : cases)
    {
        std::string error;
        EXPECT_EQ(-1, AddDevice(setup, &error));
        EXPECT_FALSE(error.empty());
        // A refused device must leave nothing behind. All cases share one address, so a leftover
        // would also disturb the next one.
        EXPECT_TRUE(DeviceIds().empty()) << error;
    }
}

TEST_F(QuadrelFlow, ReportsOncePerIntervalWithRatesThatMoveOn)
{
    const int32_t user = LoginTo(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    PauseClock();
    const int32_t handle = Start(user, QDR_FLOW_CARD_BONDING, 10);
    ASSERT_GE(handle, 0) << QDR_GetLastError();
    EXPECT_EQ(1, FlowTestCount());

    Run(999); // the interval is counted in 100 ms
    EXPECT_EQ(0u, m_recorder.Count());
    Run(1);
    EXPECT_EQ(1u, m_recorder.Count());
    // A single jump across several intervals still gives one report for each: those due at 2000,
    // 3000 and 4000 ms join the first, making four.
    Run(3000);
    const auto reports = m_recorder.Reports();
    ASSERT_EQ(4u, reports.size());
    for (size_t i = 0; i < reports.size(); ++i)
    {
        EXPECT_EQ(handle, reports[i].handle);
        EXPECT_NE(std::this_thread::get_id(), reports[i].thread);
        EXPECT_GT(reports[i].send, 0u);
        if (i > 0)
        {
            EXPECT_NE(reports[i - 1].send, reports[i].send);
            EXPECT_NE(reports[i - 1].receive, reports[i].receive);
        }
    }

    ASSERT_TRUE(QDR_StopNetworkFlowTest(handle));
    EXPECT_EQ(QDR_TRUE, LastCall("QDR_StopNetworkFlowTest").result);
    // Long enough for five more reports if the test were still running.
    Run(5000);
    EXPECT_EQ(4u, m_recorder.Count());
    EXPECT_EQ(0, FlowTestCount());
}

TEST_F(QuadrelFlow, EachTestHasItsOwnHandleAndCard)
{
    DeviceSetup setup = Device(DeviceKind::Encoder, "192.0.2.12", 196);
    setup.bonding = 0;
    const int id = Add(setup);
    const int32_t user = Login("192.0.2.12");
    PauseClock();
    const int32_t first = Start(user, 0, 10);
    // Card 1 exists because type 196 has two cards by default.
    const int32_t second = Start(user, 1, 20);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(2, FlowTestCount(id));
    EXPECT_EQ(0, FlowTestCount(id + 1));

    // After 2000 ms the test with interval 10 has reported twice and the one with interval 20
    // once.
    Run(2000);
    int firstCount = 0, secondCount = 0;
    for (const FlowReport& r : m_recorder.Reports())
        (r.handle == first ? firstCount : secondCount)++;
    EXPECT_EQ(2, firstCount);
    EXPECT_EQ(1, secondCount);

    ASSERT_TRUE(QDR_StopNetworkFlowTest(first));
    Run(2000);
    EXPECT_EQ(1, FlowTestCount(id));
    // The counters are not reset and the recorder still holds the earlier reports, so this loop
    // counts those again. That gives 2 + 2 for the stopped test, and 1 + 2 for the other, which
    // reported once more.
    for (const FlowReport& r : m_recorder.Reports())
        (r.handle == first ? firstCount : secondCount)++;
    EXPECT_EQ(2 + 2, firstCount) << "the stopped test reported again";
    EXPECT_EQ(1 + 2, secondCount);
}

TEST_F(QuadrelFlow, StartsThatCannotRunAreRefused)
{
    DeviceSetup plain = Device(DeviceKind::Encoder, "192.0.2.10", 65); // one card, no bonding
    const int32_t user = LoginTo(plain);
    QDR_FLOW_TEST_PARAM param{};
    param.interval = 10;
    // Card 0 and interval 10 are valid on this device, so only the null argument can cause each of
    // these two refusals.
    EXPECT_EQ(-1, QDR_StartNetworkFlowTest(user, nullptr, &FlowRecorder::Callback, &m_recorder));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    EXPECT_EQ(-1, QDR_StartNetworkFlowTest(user, &param, nullptr, &m_recorder));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());

    struct Case
    {
        int32_t user;
        uint32_t card;
        uint32_t interval;
        uint32_t error;
    };
    // A card number no device can have is a parameter error: 8 is the ninth card, and a setup with
    // nine cards is refused. Card 1 is a valid number that this device lacks, so it gives
    // QDR_ERR_NOT_SUPPORTED instead.
    const Case cases[] = {
        {user, 0, 0, QDR_ERR_PARAMETER},
        {user, 8, 10, QDR_ERR_PARAMETER},
        {user, 0x40000000u, 10, QDR_ERR_PARAMETER},
        {user, 1, 10, QDR_ERR_NOT_SUPPORTED},                     // no second card
        {user, QDR_FLOW_CARD_BONDING, 10, QDR_ERR_NOT_SUPPORTED}, // bonding is off
        {user + 7, 0, 10, QDR_ERR_USER_NOT_EXIST},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(-1, Start(c.user, c.card, c.interval)) << c.card;
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.card;
    }
    // Refused starts must not leave a test behind. Likewise, the stop with an unknown handle below
    // must leave the one running test alone.
    EXPECT_EQ(0, FlowTestCount());
    EXPECT_GE(Start(user, 0), 0) << "the first card always answers";

    EXPECT_FALSE(QDR_StopNetworkFlowTest(12345));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    EXPECT_EQ(1, FlowTestCount());
}

TEST_F(QuadrelFlow, StopTwiceFailsTheSecondTime)
{
    const int32_t user = LoginTo(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    const int32_t handle = Start(user, 0);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(QDR_StopNetworkFlowTest(handle));
    // The first stop retires the handle, so the second gets the same error as a handle that was
    // never given out.
    EXPECT_FALSE(QDR_StopNetworkFlowTest(handle));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
}

TEST_F(QuadrelFlow, StopWaitsForTheReportInFlight)
{
    const int32_t user = LoginTo(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    PauseClock();
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    m_recorder.m_onReport = [&](int32_t)
    {
        // A promise can be set only once, so any report after the first has to pass straight
        // through.
        if (!first)
            return;
        first = false;
        entered.set_value();
        released.wait();
    };
    const int32_t handle = Start(user, QDR_FLOW_CARD_BONDING);
    ASSERT_GE(handle, 0);
    AdvanceClock(1000);
    ASSERT_EQ(std::future_status::ready, entered.get_future().wait_for(std::chrono::seconds(5)));

    auto stop = std::async(std::launch::async, [handle] { return QDR_StopNetworkFlowTest(handle); });
    // Stop has to be still waiting here, because the report is held inside the hook. Once stop
    // returns, a caller may rely on no report using its data any more.
    EXPECT_EQ(std::future_status::timeout, stop.wait_for(std::chrono::milliseconds(100)));
    release.set_value();
    ASSERT_EQ(std::future_status::ready, stop.wait_for(std::chrono::seconds(5)));
    EXPECT_TRUE(stop.get());
    const size_t afterStop = m_recorder.Count();
    // The held report is stored before stop returns, so the count is already final at 1.
    EXPECT_EQ(1u, afterStop);
    Run(5000);
    EXPECT_EQ(afterStop, m_recorder.Count());
}

TEST_F(QuadrelFlow, StopFromItsOwnReportEndsIt)
{
    const int32_t user = LoginTo(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    PauseClock();
    // Here stop runs inside the report it would otherwise wait for, so it has to return without
    // waiting or the thread would block itself. The handle comes from the callback's argument, so
    // the hook does not depend on Start having returned.
    m_recorder.m_onReport = [](int32_t handle) { EXPECT_TRUE(QDR_StopNetworkFlowTest(handle)); };
    ASSERT_GE(Start(user, 0), 0);
    Run(3000);
    EXPECT_EQ(1u, m_recorder.Count());
    EXPECT_EQ(0, FlowTestCount());
}

TEST_F(QuadrelFlow, ReportsPauseOnABrokenLinkAndEndWithTheLogin)
{
    const int id = Add(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    const int32_t user = Login("192.0.2.12");
    PauseClock();
    const int32_t handle = Start(user, 0);
    ASSERT_GE(handle, 0);
    Run(1000);
    ASSERT_EQ(1u, m_recorder.Count());

    ASSERT_TRUE(SetReachable(id, false));
    Run(3000);
    EXPECT_EQ(1u, m_recorder.Count());

    // The logout comes before the link is restored, so the silence afterwards is due to the ended
    // login and not to the broken link.
    ASSERT_TRUE(QDR_Logout_V30(user));
    ASSERT_TRUE(SetReachable(id, true));
    Run(3000);
    EXPECT_EQ(1u, m_recorder.Count());
    EXPECT_TRUE(QDR_StopNetworkFlowTest(handle)) << "the handle stays the caller's to stop";
}

TEST_F(QuadrelFlow, AResetWorldEndsEveryTest)
{
    const int32_t user = LoginTo(Device(DeviceKind::Encoder, "192.0.2.12", 196));
    ASSERT_GE(Start(user, 0), 0);
    ASSERT_GE(Start(user, 1), 0);
    EXPECT_EQ(2, FlowTestCount());
    // Neither test was stopped and the login is still open, so the drop from 2 to 0 comes from the
    // reset alone.
    ResetWorld();
    EXPECT_EQ(0, FlowTestCount());
}
