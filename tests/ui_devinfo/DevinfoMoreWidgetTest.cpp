/*
 * Checks what the device popup shows about disks and network rates, and that nothing from an
 * earlier device or showing leaks into it. ShowDeviceInfo returns at once; reads on other threads
 * post their results back, and then flow tests report rates at intervals. Most tests pause the
 * world's clock, advance it themselves and deliver the posted events by hand, so that each result
 * arrives at a chosen moment. Latencies and hanging calls hold single steps open for the race
 * cases. The simulator's journal and flow test counts show which calls were really made.
 */
#include "Pages/Devices/CDevinfoMoreWidget.h"
#include "Public/CustomEventTypes.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"
#include "ui_shell/ShellTestFixture.h"

#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Vexmira::CDevice;
using Vexmira::CHandle;

namespace
{

// Counts the flow reports that reach the popup.
class CFlowEventCounter : public QObject
{
public:
    // An event filter sees an event before the watched object does, so a report is counted even if
    // the popup then ignores it. Qt drops the filter when either object is destroyed.
    explicit CFlowEventCounter(QObject* pWatched) { pWatched->installEventFilter(this); }
    int m_iReports = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == VxEvent::MainCardFlow || pEvent->type() == VxEvent::SecondCardFlow)
            ++m_iReports;
        // False lets the event go on to the popup; true would swallow the reports under test.
        return false;
    }
};

class DevinfoMoreWidgetTest : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        m_pPopup = std::make_unique<CDevinfoMoreWidget>(nullptr);
    }

    void TearDown() override
    {
        // The popup goes first, which ends its flow tests. For tests that destroyed it themselves
        // this does nothing.
        m_pPopup.reset();
        QuadrelSim::ClearFaults();
        QuadrelSim::ReleaseHangs();
        QuadrelSim::ResumeClock();
        // Hangs are released and the clock runs again before this wait, because a read held by
        // either could not end and the wait would depend on it.
        CDevinfoMoreWidget::WaitForReads();
        CShellFixture::TearDown();
    }

    // A logged-in device of the world at the address; its world ID in *pWorldId.
    static CHandle<CDevice> LoggedIn(QuadrelSim::DeviceSetup setup, int* pWorldId = nullptr)
    {
        // The setup is a copy, so port and users can be overwritten here without touching the
        // caller's.
        setup.port = PORT;
        setup.users = {{"admin", "12345"}};
        const int iWorldId = AddWorld(setup);
        if (pWorldId != nullptr)
            *pWorldId = iWorldId;
        CHandle<CDevice> hDevice = AddByAddress(setup.address, setup.address);
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded,
        // and the check below keeps the empty handle from being used.
        EXPECT_FALSE(hDevice.IsEmpty());
        if (!hDevice.IsEmpty())
        {
            EXPECT_TRUE(hDevice->Login());
        }
        return hDevice;
    }

    // The disk count follows the disks listed; none listed: the type's own.
    static QuadrelSim::DeviceSetup Recorder(const std::string& strAddress, int iType,
                                            std::vector<QuadrelSim::DiskSetup> vecDisks = {})
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Encoder;
        setup.address = strAddress;
        setup.deviceType = iType;
        setup.analogCount = 1;
        setup.disks = std::move(vecDisks);
        return setup;
    }

    QString Text(int iLine) const { return m_pPopup->Line(iLine)->text(); }
    // Asks for the line's own hidden flag, not isVisible, which would be false for every line
    // while the popup itself is not on screen.
    bool Shown(int iLine) const { return !m_pPopup->Line(iLine)->isHidden(); }

    // Shows the popup for the device and waits until its reads have filled it in.
    bool ShowAndRead(const CHandle<CDevice>& hDevice)
    {
        // ShowDeviceInfo only starts the reads; its result says whether the device could be asked
        // at all. The wait below also runs the event loop that delivers the results.
        const bool bShown = m_pPopup->ShowDeviceInfo(hDevice);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pPopup->IsReading(); }, TimeLimit(5000)));
        return bShown;
    }

    // One report interval of world time, and the reports it brought delivered.
    static void NextReport()
    {
        // The order counts: advancing the clock makes the report due, settling lets the simulator
        // post it, and sending the posted events brings it to the popup.
        QuadrelSim::AdvanceClock(1000);
        QuadrelSim::SettleEvents();
        QCoreApplication::sendPostedEvents();
    }

    // Held by pointer so that a test can destroy the popup while reads, starts or reports are
    // still under way.
    std::unique_ptr<CDevinfoMoreWidget> m_pPopup;
};

} // namespace

TEST_F(DevinfoMoreWidgetTest, DiskTotalsInWholeGigabytes)
{
    struct Case
    {
        const char* address;
        std::vector<QuadrelSim::DiskSetup> disks;
        std::vector<const char*> failing; // calls made to fail once
        QString line1;
        QString line2; // empty: hidden
    };
    // Megabytes are summed over all disks before the division by 1024, which rounds down. In the
    // first case 1023 + 1023 = 2046 gives 1, where rounding each disk would give 0; the free 1000
    // + 100 = 1100 gives 1 as well. In the third, 3000 + 2048 = 5048 gives 4.
    const Case cases[] = {
        {"192.0.2.111",
         {{1023, 1000}, {1023, 100}},
         {},
         "Total Disk Capacity(GB):1",
         "Total Free Space(GB):1"},
        {"192.0.2.112", {{1023, 1023}}, {}, "Total Disk Capacity(GB):0", "Total Free Space(GB):0"},
        {"192.0.2.113",
         {{4096, 3000}, {2048, 2048}},
         {},
         "Total Disk Capacity(GB):6",
         "Total Free Space(GB):4"},
        {"192.0.2.114", {}, {}, "Get Disk Capacity information failed.", ""},
        // Without the hard-disk record the work state's disks count.
        {"192.0.2.115",
         {{3072, 1024}},
         {"QDR_GetDVRConfig"},
         "Total Disk Capacity(GB):3",
         "Total Free Space(GB):1"},
        {"192.0.2.116",
         {{3072, 1024}},
         {"QDR_GetDVRConfig", "QDR_GetDVRWorkState_V30"},
         "Get Disk Capacity information failed.",
         ""},
    };
    for (const Case& c : cases)
    {
        QuadrelSim::DeviceSetup setup = Recorder(c.address, 31, c.disks); // outside the bonding family
        setup.diskCount = static_cast<int>(c.disks.size());               // none: no disk at all
        const CHandle<CDevice> hDevice = LoggedIn(setup);
        // Armed after the login, so that no call made while logging in can use the failure up.
        for (const char* pszFunction : c.failing)
            QuadrelSim::FailNext(pszFunction, QDR_ERR_OPERATION);
        EXPECT_TRUE(ShowAndRead(hDevice)) << c.address;
        EXPECT_EQ(c.line1, Text(0)) << c.address;
        EXPECT_EQ(!c.line2.isEmpty(), Shown(1)) << c.address;
        if (!c.line2.isEmpty())
        {
            EXPECT_EQ(c.line2, Text(1)) << c.address;
        }
        EXPECT_FALSE(Shown(2) || Shown(3)) << "rate lines outside the bonding family";
        // A failure that was armed but not met would otherwise hit the next device.
        QuadrelSim::ClearFaults();
    }
    // Counted over all the cases: a device of this type starts no flow test, whether or not its
    // disks could be read.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StartNetworkFlowTest"));
}

TEST_F(DevinfoMoreWidgetTest, UnreachableDeviceShowsOnlyTheFailure)
{
    QuadrelSim::DeviceSetup offline = Recorder("192.0.2.120", 196);
    // LoggedIn is not used for this device, since its login is meant to fail, so port and user are
    // set by hand.
    offline.port = PORT;
    offline.users = {{"admin", "12345"}};
    AddWorld(offline);
    const CHandle<CDevice> hOffline = AddByAddress("offline", "192.0.2.120", "wrong");
    ASSERT_FALSE(hOffline.IsEmpty());
    EXPECT_FALSE(hOffline->Login());
    const CHandle<CDevice> hGone = LoggedIn(Recorder("192.0.2.121", 196));
    // The handle keeps the object alive after the deletion, so the popup is given a device the
    // manager no longer has.
    Manager()->DeleteDevice(hGone);
    // The setup above may have read configurations itself. From here on the counts cover only what
    // the popup does.
    QuadrelSim::ClearJournal();

    for (const CHandle<CDevice>& hDevice : {CHandle<CDevice>(), hOffline, hGone})
    {
        // The refusal comes at once: no reading is under way afterwards, and the zero counts below
        // show that the device was not asked.
        EXPECT_FALSE(m_pPopup->ShowDeviceInfo(hDevice));
        EXPECT_EQ("Get Device information failed.", Text(0));
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(1) || Shown(2) || Shown(3));
        EXPECT_FALSE(m_pPopup->IsReading());
    }
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetDVRConfig"));
    EXPECT_EQ(0, QuadrelSim::FlowTestCount());
}

TEST_F(DevinfoMoreWidgetTest, RateLinesFollowBondingAndCards)
{
    struct Case
    {
        const char* address;
        int type;
        int cards;
        int bonding;
        QString line3;     // title of line 3
        QString line4;     // title of line 4; empty: hidden
        int disks;         // -1 the type's own
        int failedConfigs; // configuration reads made to fail, the disk record's first
    };
    // One popup goes through all the rows, so each also checks that nothing of the previous one
    // stays, such as the LAN2 line before a device with a single line. In the last row the device
    // has bonding on and two cards, so a lone LAN1 line can only come from the assumed values.
    const Case cases[] = {
        {"192.0.2.131", 196, -1, -1, "bonding:", "", -1, 0}, // the hybrid recorder's own setting
        {"192.0.2.132", 196, 1, 1, "bonding:", "", -1, 0},   // bonding whatever the card count
        {"192.0.2.133", 196, 2, 0, "LAN1:", "LAN2:", -1, 0},
        {"192.0.2.134", 194, -1, -1, "LAN1:", "", -1, 0},
        {"192.0.2.135", 194, 2, 0, "LAN1:", "LAN2:", -1, 0},
        {"192.0.2.136", 196, -1, -1, "bonding:", "", 0, 0}, // no disks: the rates still show
        // Bonding and card counts unread: no bonding and one card assumed.
        {"192.0.2.137", 196, 2, 1, "LAN1:", "", -1, 3},
    };
    QuadrelSim::PauseClock();
    for (const Case& c : cases)
    {
        QuadrelSim::DeviceSetup setup = Recorder(c.address, c.type);
        setup.networkCards = c.cards;
        setup.bonding = c.bonding;
        setup.diskCount = c.disks;
        int iWorldId = -1;
        const CHandle<CDevice> hDevice = LoggedIn(setup, &iWorldId);
        // Three failures cover the disk record, the bonding and the card count in that order. The
        // disk line still shows a total, because the work state steps in for the missing record.
        if (c.failedConfigs > 0)
            QuadrelSim::FailNext("QDR_GetDVRConfig", QDR_ERR_OPERATION, c.failedConfigs);
        ASSERT_TRUE(ShowAndRead(hDevice)) << c.address;
        EXPECT_EQ(c.disks == 0, Text(0) == "Get Disk Capacity information failed.") << c.address;
        EXPECT_TRUE(Shown(2));
        EXPECT_EQ(!c.line4.isEmpty(), Shown(3)) << c.address;
        // One flow test runs for each rate line that is shown.
        const int iTests = c.line4.isEmpty() ? 1 : 2;
        EXPECT_EQ(iTests, QuadrelSim::FlowTestCount(iWorldId)) << c.address;
        NextReport();
        EXPECT_TRUE(Text(2).startsWith(c.line3 + "\nSend:")) << Text(2).toStdString();
        EXPECT_TRUE(Text(2).contains("kbps\nReceive:")) << Text(2).toStdString();
        EXPECT_TRUE(Text(2).endsWith("kbps")) << Text(2).toStdString();
        if (!c.line4.isEmpty())
        {
            EXPECT_TRUE(Text(3).startsWith(c.line4 + "\nSend:")) << Text(3).toStdString();
        }
        else
        {
            // Hiding the line is not enough: its text must be cleared too, or an earlier device's
            // rates would remain in it.
            EXPECT_TRUE(Text(3).isEmpty());
        }
        // Stopped before the next device, so that the count below, taken over all devices, can be
        // zero.
        m_pPopup->StopFlowTest();
        EXPECT_EQ(0, QuadrelSim::FlowTestCount());
    }
}

TEST_F(DevinfoMoreWidgetTest, BondingLineMovesOnWithTheWorldClock)
{
    QuadrelSim::PauseClock();
    int iWorldId = -1;
    const CHandle<CDevice> hDevice = LoggedIn(Recorder("192.0.2.140", 196), &iWorldId);
    ASSERT_TRUE(ShowAndRead(hDevice));
    ASSERT_EQ(1, QuadrelSim::FlowTestCount(iWorldId));
    QStringList lstSeen;
    for (int i = 0; i < 3; ++i)
    {
        NextReport();
        lstSeen << Text(2);
    }
    EXPECT_FALSE(Shown(3));
    // Each report must differ from the one before, so a line that was filled once and then stood
    // still fails.
    for (int i = 1; i < lstSeen.size(); ++i)
        EXPECT_NE(lstSeen[i - 1], lstSeen[i]);
    EXPECT_EQ(3, lstSeen.filter("bonding:").size());
}

TEST_F(DevinfoMoreWidgetTest, HidingStopsTheTestsAndNoReportFollows)
{
    QuadrelSim::PauseClock();
    int iWorldId = -1;
    const CHandle<CDevice> hDevice = LoggedIn(Recorder("192.0.2.150", 196), &iWorldId);
    CFlowEventCounter counter(m_pPopup.get());
    ASSERT_TRUE(ShowAndRead(hDevice));
    // Hiding a widget that was never shown sends no hide event, and that event is what has to stop
    // the tests here.
    m_pPopup->show();
    ASSERT_EQ(1, QuadrelSim::FlowTestCount(iWorldId));
    NextReport();
    ASSERT_EQ(1, counter.m_iReports);

    // A report already posted when the popup hides is not shown either.
    QuadrelSim::AdvanceClock(1000);
    // Settled but not delivered: the second report now waits in this thread's queue when the popup
    // hides.
    QuadrelSim::SettleEvents();
    m_pPopup->hide();
    // The stop has already been called when hide returns; no event loop has run in between.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopNetworkFlowTest"));
    EXPECT_EQ(0, QuadrelSim::FlowTestCount());
    const QString strShown = Text(2);
    for (int i = 0; i < 3; ++i)
        NextReport();
    // Still one, although NextReport sends out whatever was waiting. The filter would have counted
    // the queued report, so it was not delivered at all.
    EXPECT_EQ(1, counter.m_iReports);
    EXPECT_EQ(strShown, Text(2));

    // A second stop has nothing left to stop.
    m_pPopup->StopFlowTest();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopNetworkFlowTest"));
}

TEST_F(DevinfoMoreWidgetTest, ShowingAnotherDeviceLeavesNoTestOfTheFirst)
{
    QuadrelSim::PauseClock();
    int iFirst = -1, iSecond = -1;
    const CHandle<CDevice> hFirst = LoggedIn(Recorder("192.0.2.161", 196), &iFirst);
    const CHandle<CDevice> hSecond = LoggedIn(Recorder("192.0.2.162", 194, {{2048, 1024}}), &iSecond);

    ASSERT_TRUE(ShowAndRead(hFirst));
    ASSERT_EQ(1, QuadrelSim::FlowTestCount(iFirst));
    ASSERT_TRUE(ShowAndRead(hSecond));
    // The first device's test is gone by the time the second one's reads are in, without an
    // explicit stop from the test.
    EXPECT_EQ(0, QuadrelSim::FlowTestCount(iFirst));
    EXPECT_EQ(1, QuadrelSim::FlowTestCount(iSecond));
    NextReport();
    EXPECT_TRUE(Text(2).startsWith("LAN1:")) << Text(2).toStdString();
    EXPECT_EQ("Total Disk Capacity(GB):2", Text(0));
}

TEST_F(DevinfoMoreWidgetTest, LateReadsOfAnEarlierDeviceAreDropped)
{
    QuadrelSim::PauseClock();
    int iSlow = -1;
    const CHandle<CDevice> hSlow = LoggedIn(Recorder("192.0.2.171", 196, {{8192, 8192}}), &iSlow);
    const CHandle<CDevice> hQuick = LoggedIn(Recorder("192.0.2.172", 31, {{1024, 1024}}));
    // Set after the login, which would otherwise wait for the paused clock as well.
    ASSERT_TRUE(QuadrelSim::SetLatency(iSlow, 500)); // its reads wait for the paused clock
    QuadrelSim::ClearJournal();

    // ShowAndRead would run into its time limit here, since these reads cannot end before the
    // clock moves.
    ASSERT_TRUE(m_pPopup->ShowDeviceInfo(hSlow));
    ASSERT_TRUE(ShowAndRead(hQuick));
    EXPECT_EQ("Total Disk Capacity(GB):1", Text(0));

    // The slow device's three reads come back now; nothing of them shows and no test starts.
    EXPECT_TRUE(QTest::qWaitFor(
        []
        {
            QuadrelSim::AdvanceToNextWait();
            // Four reads in all: one from the quick device, which has no rate lines, and three
            // from the slow one for disks, bonding and cards. Each may need its own step of the
            // clock, hence the advance in every poll.
            return QuadrelSim::CountCalls("QDR_GetDVRConfig") == 4;
        },
        TimeLimit(5000)));
    EXPECT_TRUE(StaysFalseFor([&] { return Text(0) != "Total Disk Capacity(GB):1" || Shown(2); }, 50));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StartNetworkFlowTest"));
}

TEST_F(DevinfoMoreWidgetTest, ReadsPostedForAnEarlierShowingAreDropped)
{
    QuadrelSim::PauseClock();
    int iFirst = -1, iSecond = -1;
    const CHandle<CDevice> hFirst = LoggedIn(Recorder("192.0.2.173", 196, {{8192, 8192}}), &iFirst);
    const CHandle<CDevice> hSecond = LoggedIn(Recorder("192.0.2.174", 31, {{1024, 1024}}), &iSecond);
    ASSERT_TRUE(QuadrelSim::SetLatency(iSecond, 500)); // its reads wait for the paused clock
    QuadrelSim::Fault hang;
    hang.function = "QDR_StartNetworkFlowTest";
    // A delay of -1 holds the call until ReleaseHangs, however far the clock moves.
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);

    // The first device's reads are posted (its test start hangs after that) but not yet delivered.
    ASSERT_TRUE(m_pPopup->ShowDeviceInfo(hFirst));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Yields instead of using qWaitFor, which would run the event loop and deliver the very reads
    // that must stay queued. The deadline keeps a start that never comes from blocking the test.
    while (QuadrelSim::HangingCalls() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(1, QuadrelSim::HangingCalls());
    ASSERT_TRUE(m_pPopup->ShowDeviceInfo(hSecond));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Text(0).isEmpty()) << Text(0).toStdString();
    EXPECT_TRUE(m_pPopup->IsReading());

    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor(
        [this]
        {
            QuadrelSim::AdvanceToNextWait();
            return !m_pPopup->IsReading();
        },
        TimeLimit(5000)));
    EXPECT_EQ("Total Disk Capacity(GB):1", Text(0));
    EXPECT_FALSE(Shown(2));
    // The released start goes through for a showing that is over. The test it opened must be
    // stopped again, or the first device would keep reporting with nobody to end it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::FlowTestCount(iFirst) == 0; }, TimeLimit(5000)));
}

TEST_F(DevinfoMoreWidgetTest, TestStartedAfterTheShowingEndedIsStoppedAtOnce)
{
    QuadrelSim::PauseClock();
    int iWorldId = -1;
    const CHandle<CDevice> hDevice = LoggedIn(Recorder("192.0.2.175", 196), &iWorldId);
    QuadrelSim::Fault hang;
    hang.function = "QDR_StartNetworkFlowTest";
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    ASSERT_TRUE(m_pPopup->ShowDeviceInfo(hDevice));
    // The reads are in, the start is not.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QuadrelSim::HangingCalls() == 1 && Shown(2); }, TimeLimit(5000)));
    // A showing counts as reading until its flow test has started, even though the lines are
    // already filled in.
    EXPECT_TRUE(m_pPopup->IsReading());

    m_pPopup.reset(); // the start is still out
    QuadrelSim::ReleaseHangs();
    // The popup is gone before the start returns, so the stop has to come from the side that made
    // the start, not from the popup.
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_StopNetworkFlowTest") == 1; },
                                TimeLimit(5000)));
    EXPECT_EQ(0, QuadrelSim::FlowTestCount());
    // There is nothing left to compare; the step passes if no report reaches the destroyed popup.
    NextReport();
}

TEST_F(DevinfoMoreWidgetTest, DestroyingThePopupEndsItsTests)
{
    QuadrelSim::PauseClock();
    int iWorldId = -1;
    const CHandle<CDevice> hDevice = LoggedIn(Recorder("192.0.2.180", 196), &iWorldId);
    ASSERT_TRUE(ShowAndRead(hDevice));
    ASSERT_EQ(1, QuadrelSim::FlowTestCount(iWorldId));
    QuadrelSim::AdvanceClock(1000);
    QuadrelSim::SettleEvents(); // a report is posted and waits
    m_pPopup.reset();
    // Zero straight after the destructor, so it ends the test itself and leaves nothing to a later
    // event.
    EXPECT_EQ(0, QuadrelSim::FlowTestCount());
    // The waiting report was addressed to an object that no longer exists. Sending the posted
    // events must not touch it.
    NextReport();
}
