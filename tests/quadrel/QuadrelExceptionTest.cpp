/*
 * Exercises how exceptions raised in the simulated world reach the callback registered with
 * QDR_SetExceptionCallBack_V30. The fixture logs in to an encoder and registers a recorder; each
 * test then breaks a link or queues an exception and checks what the recorder kept. Callbacks run
 * on a thread other than the test's, so the event list is guarded by a mutex, and tests call
 * WaitFor or SettleEvents before they read it.
 */
#include "SimFixture.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace QuadrelSim;

namespace
{

struct Event
{
    uint32_t type;
    int32_t userId;
    std::thread::id thread;
};

// Collects exceptions from the SDK's thread; tests wait on it with a real-time limit.
class Recorder
{
public:
    static void Callback(uint32_t type, int32_t userId, int32_t, void* user)
    {
        auto* self = static_cast<Recorder*>(user);
        // The hook runs before the lock is taken, so a hook that blocks holds up the callback
        // without blocking Events(). The event is stored only once the hook has returned.
        if (self->m_onEvent)
            self->m_onEvent();
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_events.push_back({type, userId, std::this_thread::get_id()});
        self->m_cv.notify_all();
    }

    bool WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is tested under the lock before sleeping, so events that came before this
        // call count too. The five seconds are real time and run on even when the simulated clock
        // is paused.
        return m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_events.size() >= count; });
    }

    std::vector<Event> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    std::function<void()> m_onEvent;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Event> m_events;
};

class QuadrelException : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        m_id = Add(Device(DeviceKind::Encoder, "192.0.2.10"));
        m_user = Login("192.0.2.10");
        ASSERT_GE(m_user, 0);
        ASSERT_TRUE(QDR_SetExceptionCallBack_V30(0, nullptr, &Recorder::Callback, &m_recorder));
    }

    void TearDown() override
    {
        // Unregistering comes first because the SDK was given a raw pointer to m_recorder, which
        // dies with the fixture.
        QDR_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        SimFixture::TearDown();
    }

    // Probes a login with a small configuration read. On failure the error stays available to the
    // caller through QDR_GetLastError.
    bool Works(int32_t user)
    {
        QDR_DEVICE_PARAM param{};
        return QDR_GetDVRConfig(user, QDR_GET_DEVICE_PARAM, 0, &param, sizeof(param), nullptr);
    }

    Recorder m_recorder;
    int m_id = -1;
    int32_t m_user = -1;
};

} // namespace

TEST_F(QuadrelException, DroppedConnectionReportsOnTheWorldThreadAndCanResume)
{
    // With the clock paused, the resume due after 2000 ms cannot arrive while the broken state is
    // being checked.
    PauseClock();
    ASSERT_TRUE(DropConnection(m_user, 2000));
    ASSERT_TRUE(m_recorder.WaitFor(1));
    Event e = m_recorder.Events()[0];
    EXPECT_EQ(static_cast<uint32_t>(QDR_EXCEPTION_EXCHANGE), e.type);
    EXPECT_EQ(m_user, e.userId);
    EXPECT_NE(std::this_thread::get_id(), e.thread);
    EXPECT_FALSE(Works(m_user));
    EXPECT_EQ(QDR_ERR_CONNECT, QDR_GetLastError());

    AdvanceClock(2000);
    ASSERT_TRUE(m_recorder.WaitFor(2));
    EXPECT_EQ(static_cast<uint32_t>(QDR_EXCEPTION_RESUME), m_recorder.Events()[1].type);
    EXPECT_TRUE(Works(m_user));
}

TEST_F(QuadrelException, UnreachableDeviceBreaksItsLoginsUntilItIsBack)
{
    ASSERT_TRUE(SetReachable(m_id, false));
    ASSERT_TRUE(m_recorder.WaitFor(1));
    EXPECT_EQ(static_cast<uint32_t>(QDR_EXCEPTION_EXCHANGE), m_recorder.Events()[0].type);
    EXPECT_FALSE(Works(m_user));

    ASSERT_TRUE(SetReachable(m_id, true));
    ASSERT_TRUE(m_recorder.WaitFor(2));
    EXPECT_EQ(static_cast<uint32_t>(QDR_EXCEPTION_RESUME), m_recorder.Events()[1].type);
    EXPECT_TRUE(Works(m_user));
}

TEST_F(QuadrelException, NoCallbackForALoginAfterItsLogout)
{
    const int32_t other = Login("192.0.2.10");
    PauseClock();
    ASSERT_TRUE(RaiseException(m_user, QDR_EXCEPTION_EXCHANGE, -1, 500));
    // The second login's alarm is due at the same 500 ms. Its arrival shows that delivery worked,
    // so the missing exchange exception is down to the logout.
    ASSERT_TRUE(RaiseException(other, QDR_EXCEPTION_ALARM, 7, 500));
    ASSERT_TRUE(QDR_Logout_V30(m_user));
    AdvanceClock(1000);
    SettleEvents();
    const auto events = m_recorder.Events();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(other, events[0].userId);
    EXPECT_EQ(static_cast<uint32_t>(QDR_EXCEPTION_ALARM), events[0].type);
}

TEST_F(QuadrelException, LogoutWaitsForACallbackThatIsRunning)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    m_recorder.m_onEvent = [&]
    {
        entered.set_value();
        released.wait();
    };
    ASSERT_TRUE(DropConnection(m_user));
    ASSERT_EQ(std::future_status::ready, entered.get_future().wait_for(std::chrono::seconds(5)));

    // Logout gets its own thread because it blocks until the callback ends, and this thread still
    // has to release that callback.
    auto logout = std::async(std::launch::async, [&] { return QDR_Logout_V30(m_user); });
    EXPECT_EQ(std::future_status::timeout, logout.wait_for(std::chrono::milliseconds(50)));
    release.set_value();
    EXPECT_TRUE(logout.get());
}

TEST_F(QuadrelException, LastCleanupClosesLoginsAndForgetsTheCallback)
{
    PauseClock();
    ASSERT_TRUE(RaiseException(m_user, QDR_EXCEPTION_EXCHANGE, -1, 100));
    ASSERT_TRUE(QDR_Cleanup());
    EXPECT_EQ(-1, DeviceOfSession(m_user));
    ASSERT_TRUE(QDR_Init());
    const int32_t again = Login("192.0.2.10");
    ASSERT_TRUE(RaiseException(again, QDR_EXCEPTION_ALARM, -1, 0));
    AdvanceClock(1000);
    SettleEvents();
    // Two exceptions must be missing: the one queued before the cleanup, and the one raised for
    // the new login while no callback was registered.
    EXPECT_TRUE(m_recorder.Events().empty());

    // Registered anew, the callback gets the new exceptions.
    ASSERT_TRUE(QDR_SetExceptionCallBack_V30(0, nullptr, &Recorder::Callback, &m_recorder));
    ASSERT_TRUE(RaiseException(again, QDR_EXCEPTION_VOICE, 3, 0));
    SettleEvents();
    const auto events = m_recorder.Events();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(static_cast<uint32_t>(QDR_EXCEPTION_VOICE), events[0].type);
}

TEST_F(QuadrelException, UnregisteredCallbackGetsNothingMore)
{
    PauseClock();
    ASSERT_TRUE(RaiseException(m_user, QDR_EXCEPTION_EXCHANGE, -1, 100));
    // The exception is already queued here, so what counts is the registration at delivery time,
    // not when it was raised.
    ASSERT_TRUE(QDR_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr));
    AdvanceClock(1000);
    SettleEvents();
    EXPECT_TRUE(m_recorder.Events().empty());
}
