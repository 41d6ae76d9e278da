#include "InfoMgr/DeviceMgr/CObservableDevice.h"
#include "Public/CObserver.h"
#include "Public/CObserverBridge.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

class ObserverBridgeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
        {
            static int s_iArgc = 1;
            static char s_szName[] = "test_module_public";
            static char* s_apArgv[] = {s_szName, nullptr};
            s_pApp = new QCoreApplication(s_iArgc, s_apArgv);
        }
    }

    // What reached the receiver, and whether all of it arrived on the GUI thread.
    struct CReceived
    {
        std::vector<int> m_vecEvents;
        bool m_bAllOnGuiThread = true;
    };

    static void Connect(CObserverBridge& bridge, CReceived& received)
    {
        QObject::connect(&bridge, &CObserverBridge::SignalEvent, &bridge,
                         [&received](int iEvent)
                         {
                             received.m_vecEvents.push_back(iEvent);
                             if (QThread::currentThread() != QCoreApplication::instance()->thread())
                                 received.m_bAllOnGuiThread = false;
                         });
    }

    static QCoreApplication* s_pApp;
};

QCoreApplication* ObserverBridgeTest::s_pApp = nullptr;

// The order the subject notified in, seen from inside the notification.
class COrderLog : public CObserver
{
public:
    explicit COrderLog(const CObservableDevice* pDevice) : m_pDevice(pDevice) {}
    ~COrderLog() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecEvents.push_back(m_pDevice->GetEventType());
    }
    std::vector<int> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecEvents;
    }

private:
    const CObservableDevice* m_pDevice;
    std::mutex m_mutex;
    std::vector<int> m_vecEvents;
};

} // namespace

// Eight threads notify one device; the bridge hands every event to the GUI thread, in the order the
// device notified them.
TEST_F(ObserverBridgeTest, DeliversEveryEventOnTheGuiThreadInOrder)
{
    CObservableDevice device;
    COrderLog order(&device);
    order.Attach(&device);
    CObserverBridge bridge(&device);
    CReceived received;
    Connect(bridge, received);

    constexpr int THREADS = 8;
    constexpr int NOTIFICATIONS = 250;
    RunOnThreads(THREADS,
                 [&device](int t)
                 {
                     for (int i = 1; i <= NOTIFICATIONS; ++i)
                         device.Notify((t + 1) * 1000 + i);
                 });

    EXPECT_TRUE(QTest::qWaitFor([&] { return received.m_vecEvents.size() >= THREADS * NOTIFICATIONS; },
                                TimeLimit(5000)));
    EXPECT_EQ(order.Events(), received.m_vecEvents);
    EXPECT_TRUE(received.m_bAllOnGuiThread);
}

// A notification made on the GUI thread is queued as well: the receiver never runs inside the
// subject's notification.
TEST_F(ObserverBridgeTest, QueuesAlsoOnTheGuiThread)
{
    CObservableDevice device;
    CObserverBridge bridge(&device);
    CReceived received;
    Connect(bridge, received);

    device.Notify(1);
    device.Notify(2);
    EXPECT_TRUE(received.m_vecEvents.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.m_vecEvents.size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ((std::vector<int>{1, 2}), received.m_vecEvents);
}

// A reader of its own carries what it reads; a bridge without a subject yet attaches later.
TEST_F(ObserverBridgeTest, CarriesWhatTheReaderReads)
{
    CObservableDevice device;
    std::atomic<int> iCalls{0};
    CObserverBridge bridge(nullptr, [&iCalls] { return ++iCalls * 10; });
    CReceived received;
    Connect(bridge, received);
    device.Notify(5);
    bridge.Attach(&device);
    device.Notify(6);
    device.Notify(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.m_vecEvents.size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ((std::vector<int>{10, 20}), received.m_vecEvents);
}

// Bridges destroyed on the GUI thread while other threads keep notifying: the destruction waits for
// a notification in progress, and events not yet delivered are dropped with the bridge.
TEST_F(ObserverBridgeTest, DestroyedWhileOtherThreadsNotify)
{
    CObservableDevice device;
    std::atomic<bool> bStop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&]
            {
                int i = 0;
                while (!bStop.load())
                    device.Notify(++i);
            });
    for (int round = 0; round < 20; ++round)
    {
        auto pBridge = std::make_unique<CObserverBridge>(&device);
        int iDelivered = 0;
        QObject::connect(pBridge.get(), &CObserverBridge::SignalEvent, pBridge.get(),
                         [&iDelivered](int) { ++iDelivered; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return iDelivered > 0; }, TimeLimit(5000)));
        CObserver* pGone = pBridge.get();
        pBridge.reset();
        EXPECT_FALSE(device.HasObserver(pGone));
        // A delivery still queued for the bridge went with it.
        QCoreApplication::processEvents();
    }
    bStop.store(true);
    for (std::thread& thread : threads)
        thread.join();
}
