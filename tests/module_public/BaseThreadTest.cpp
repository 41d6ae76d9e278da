/*
 * Drives a worker thread class through its life: start, init, repeated steps, pauses, wakes,
 * stops, and failures on the way. CWorker does in each Run what its current Step says and counts
 * its calls in atomics, which the tests poll from outside. Gates hold the worker at a chosen
 * point, so an order of events is forced and not hoped for. Errors that escape the worker go
 * through the shared error centre to a recorder, which the fixture registers before each test and
 * removes after it.
 */
#include "Public/CBaseThread.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"
#include "Public/CSingleton.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <kolt/Kolt.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// Keeps a copy of each reported error. The worker reports on its own thread while the test reads,
// so both methods lock, and Errors hands out a copy that stays valid after the lock is gone.
class CErrorRecorder : public CErrorImpl
{
public:
    bool Handle(CError& error) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vErrors.push_back(error);
        return true;
    }
    std::vector<CError> Errors()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vErrors;
    }

private:
    std::mutex m_mutex;
    std::vector<CError> m_vErrors;
};

enum class Step
{
    Continue,
    Finish,
    Pause,
    GateThenPause,
    ThrowError,
    ThrowBadAlloc,
    ThrowOther,
    StopSelf,
};

// The plain members (init result, init throw and the gate pointers) must be set before Start,
// since the worker reads them without a lock. The atomics may be read or changed while it runs.
class CWorker : public CBaseThread
{
public:
    // Stop has to be called here and not be left to the base class: by the time a base destructor
    // runs, the counters and overrides the thread uses are already gone.
    ~CWorker() override { Stop(); }

    bool InitInstance() override
    {
        // Start must not return before this has finished: with a gate, it is held here until the test
        // has seen that Start is still waiting.
        m_bInInit = true;
        if (m_pInitGate != nullptr)
            m_pInitGate->WaitOpen();
        ++m_iInits;
        if (m_bInitThrows)
            throw CError(4, "bad init", 0);
        return m_bInitResult;
    }
    void ExitInstance() override { ++m_iExits; }
    bool Run() override
    {
        // Stored before the run is counted, so a test that sees m_iRuns above 0 can rely on the id
        // being set.
        m_iWorkerId.store(GetThreadId());
        ++m_iRuns;
        switch (m_step.load())
        {
        case Step::Continue:
            std::this_thread::yield();
            return true;
        case Step::Finish:
            return false;
        case Step::GateThenPause:
            m_bAtGate = true;
            m_pRunGate->WaitOpen();
            [[fallthrough]];
        case Step::Pause:
            // Set just before the pause begins, so a test that sees it may still call Wake a
            // moment early. That works because a wake is kept for the next pause.
            m_bPaused = true;
            // The result is true when the pause ran out or was woken, and false when a stop ended
            // it.
            m_bPauseEnded = PauseUnlessStopped(kLongPauseMs);
            return true;
        case Step::ThrowError:
            throw CError(3, "disk I/O error", 10);
        case Step::ThrowBadAlloc:
            throw std::bad_alloc();
        case Step::ThrowOther:
            throw 42;
        case Step::StopSelf:
            // Stop is called on the worker's own thread here, which cannot wait for itself. Run
            // then returns true, so it must be the stop request that ends the loop.
            m_iSelfStop = Stop();
            return true;
        }
        return false;
    }

    void Wake() { WakePause(); }

    bool m_bInitResult = true;
    bool m_bInitThrows = false;
    CTestGate* m_pInitGate = nullptr;
    CTestGate* m_pRunGate = nullptr;
    std::atomic<bool> m_bAtGate{false};
    std::atomic<bool> m_bInInit{false};
    std::atomic<Step> m_step{Step::Continue};
    std::atomic<int> m_iInits{0};
    std::atomic<int> m_iExits{0};
    std::atomic<int> m_iRuns{0};
    std::atomic<int32_t> m_iWorkerId{0};
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bPauseEnded{false};
    // Starts at 1, which is neither the 0 of a finished stop nor the -1 of a stop from inside, so
    // a call that never took place shows up.
    std::atomic<int32_t> m_iSelfStop{1};
    // Longer than any test may take.
    static constexpr uint32_t kLongPauseMs = 600000;
};

// Waits (bounded) for a thread that ends on its own.
bool WaitUntilIdle(const CBaseThread& thread)
{
    return PollUntil([&thread] { return !thread.IsRunning(); }, std::chrono::seconds(5),
                     std::chrono::milliseconds(1));
}

} // namespace

class BaseThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CSingleton<CErrorHandleCenter>::GetInstance()->Register(&m_recorder));
    }
    // The centre holds a pointer to a member of this fixture, so it must be removed before the
    // fixture is destroyed.
    void TearDown() override { CSingleton<CErrorHandleCenter>::GetInstance()->Unregister(&m_recorder); }

    CErrorRecorder m_recorder;
};

TEST_F(BaseThreadTest, StartWaitsForInitAndStopEndsTheLoop)
{
    CWorker worker;
    // Stopping a thread that was never started counts as success.
    EXPECT_EQ(worker.Stop(), 0);
    CTestGate init;
    worker.m_pInitGate = &init;
    std::atomic<bool> bStarted{false};
    // A second thread has to open the gate, because Start blocks this one until the init is done.
    // bStarted is set only after Start returns, so finding it true inside the opener means Start
    // did not wait.
    std::thread opener(
        [&]
        {
            EXPECT_TRUE(PollUntil([&] { return worker.m_bInInit.load(); }));
            EXPECT_FALSE(bStarted) << "Start returned before the init was done";
            init.Open();
        });
    ASSERT_TRUE(worker.Start());
    bStarted = true;
    opener.join();
    EXPECT_EQ(worker.m_iInits.load(), 1);
    EXPECT_TRUE(worker.IsRunning());
    // A second Start on a running thread is refused, and the unchanged init count shows that it
    // had no effect.
    EXPECT_FALSE(worker.Start());
    EXPECT_EQ(worker.m_iInits.load(), 1);
    EXPECT_TRUE(PollUntil([&] { return !(worker.m_iRuns.load() == 0); }, std::chrono::seconds(5),
                          std::chrono::milliseconds(1)));
    EXPECT_NE(worker.m_iWorkerId.load(), 0);
    EXPECT_NE(worker.m_iWorkerId.load(), KOLT_Thread_GetSelfId());

    EXPECT_EQ(worker.Stop(), 0);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.m_iExits.load(), 1);
    EXPECT_EQ(worker.Stop(), 0);

    // An idle object can be started again, and a Stop right after Start is not lost.
    ASSERT_TRUE(worker.Start());
    EXPECT_EQ(worker.Stop(), 0);
    EXPECT_EQ(worker.m_iInits.load(), 2);
    EXPECT_EQ(worker.m_iExits.load(), 2);
    EXPECT_TRUE(m_recorder.Errors().empty());
}

TEST_F(BaseThreadTest, FailedInitRunsExitOnceAndNeverRun)
{
    CWorker worker;
    worker.m_bInitResult = false;
    EXPECT_FALSE(worker.Start());
    // An init that returns false is still followed by one ExitInstance, and the later Stop must
    // not run it a second time.
    EXPECT_EQ(worker.m_iExits.load(), 1);
    EXPECT_EQ(worker.Stop(), 0);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.m_iRuns.load(), 0);
    EXPECT_EQ(worker.m_iExits.load(), 1);
}

TEST_F(BaseThreadTest, RunReturningFalseEndsTheThread)
{
    CWorker worker;
    worker.m_step = Step::Finish;
    // The result is not checked, since a thread this short may have ended before Start looks at
    // it.
    worker.Start();
    ASSERT_TRUE(WaitUntilIdle(worker));
    EXPECT_EQ(worker.m_iRuns.load(), 1);
    EXPECT_EQ(worker.m_iExits.load(), 1);
    EXPECT_EQ(worker.Stop(), 0);

    // Ended on its own, it starts again without a Stop in between.
    worker.m_step = Step::Continue;
    EXPECT_TRUE(worker.Start());
}

struct ThreadFailureCase
{
    Step step;
    int level1;
    int level2;
    const char* message;
};

// GoogleTest finds this by the type's namespace, so it must stay beside the struct. Without it the
// parameter would be printed as raw bytes, including a pointer that changes from run to run.
void PrintTo(const ThreadFailureCase& c, std::ostream* os)
{
    *os << "kind " << c.level1;
}

class BaseThreadFailureTest : public BaseThreadTest, public ::testing::WithParamInterface<ThreadFailureCase>
{
};

TEST_P(BaseThreadFailureTest, EscapingFailureReachesTheCentreOnce)
{
    const ThreadFailureCase& c = GetParam();
    CWorker worker;
    worker.m_step = c.step;
    worker.Start();
    ASSERT_TRUE(WaitUntilIdle(worker));
    EXPECT_EQ(worker.Stop(), 0);
    // An exception from Run skips ExitInstance, unlike a Run that returns false. The step is not
    // tried again either, so the run count stays at 1.
    EXPECT_EQ(worker.m_iExits.load(), 0);
    EXPECT_EQ(worker.m_iRuns.load(), 1);
    const std::vector<CError> errors = m_recorder.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].GetErrorCodeLevel1(), c.level1);
    EXPECT_EQ(errors[0].GetErrorCodeLevel2(), c.level2);
    EXPECT_STREQ(errors[0].GetErrorMessage(), c.message);
}

// A CError keeps its own codes and message, here 3 and 10, while std::bad_alloc is turned into
// codes 6 and 1 with its what() text.
INSTANTIATE_TEST_SUITE_P(Kinds, BaseThreadFailureTest,
                         ::testing::Values(ThreadFailureCase{Step::ThrowError, 3, 10, "disk I/O error"},
                                           ThreadFailureCase{Step::ThrowBadAlloc, 6, 1, "std::bad_alloc"}));

TEST_F(BaseThreadTest, InitFailuresNeverLeaveTheStarterBlocked)
{
    CWorker throwing;
    throwing.m_bInitThrows = true;
    EXPECT_FALSE(throwing.Start());
    EXPECT_EQ(throwing.Stop(), 0);
    // An init that throws skips ExitInstance, whereas one that returns false runs it once.
    EXPECT_EQ(throwing.m_iExits.load(), 0);
    const std::vector<CError> errors = m_recorder.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].GetErrorCodeLevel1(), 4);

    // Another exception type ends the thread without taking the process down.
    CWorker other;
    other.m_step = Step::ThrowOther;
    EXPECT_TRUE(other.Start() || !other.IsRunning());
    ASSERT_TRUE(WaitUntilIdle(other));
    EXPECT_EQ(other.Stop(), 0);
    // Still the one error from the throwing init: the thrown int ended its thread without being
    // reported.
    EXPECT_EQ(m_recorder.Errors().size(), 1u);
}

TEST_F(BaseThreadTest, AStopCutsThePauseBetweenStepsShort)
{
    // The live view stopped 64 streams one after another, each stop waiting out its stream's pause: the
    // window froze for seconds at every change of group.
    CWorker worker;
    worker.m_step = Step::Pause;
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(PollUntil([&worker] { return worker.m_bPaused.load(); }));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(worker.Stop(), 0);
    // The limit is 300 seconds against a pause of 600, so a slow machine still passes while a stop
    // that waits out the pause does not.
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(CWorker::kLongPauseMs / 2));
    EXPECT_FALSE(worker.m_bPauseEnded);
    EXPECT_FALSE(worker.IsRunning());
}

TEST_F(BaseThreadTest, AWakeEndsOnePauseWithoutStoppingAndWaitsForAPauseNotYetBegun)
{
    // When woken early, the worker is still held at the gate, so the wake surely comes before the
    // pause. The gate stays open afterwards, so the second run goes straight on to its pause.
    for (const bool bWakeBeforePause : {false, true})
    {
        SCOPED_TRACE(bWakeBeforePause ? "woken before the pause" : "woken during the pause");
        CWorker worker;
        CTestGate gate;
        worker.m_pRunGate = &gate;
        worker.m_step = Step::GateThenPause;
        ASSERT_TRUE(worker.Start());
        ASSERT_TRUE(PollUntil([&worker] { return worker.m_bAtGate.load(); }));
        if (bWakeBeforePause)
            worker.Wake();
        gate.Open();
        ASSERT_TRUE(PollUntil([&worker] { return worker.m_bPaused.load(); }));
        if (!bWakeBeforePause)
            worker.Wake();
        // The woken pause ends as a pause (not a stop) and the next one holds: the wake is used up.
        EXPECT_TRUE(PollUntil([&worker] { return worker.m_iRuns.load() == 2; },
                              TimeLimit(std::chrono::seconds(5)), std::chrono::milliseconds(1)));
        EXPECT_TRUE(worker.m_bPauseEnded);
        EXPECT_TRUE(worker.IsRunning());
        // A third run within these 50 ms would mean that the one wake had ended two pauses.
        EXPECT_TRUE(
            StaysFalseWithin([&worker] { return worker.m_iRuns.load() > 2; }, std::chrono::milliseconds(50)));
        EXPECT_EQ(worker.Stop(), 0);
    }
}

TEST_F(BaseThreadTest, TwoThreadsStoppingAtOnceBothSeeTheEndAndTheThreadIsReapedOnce)
{
    // A device's logout stopped its streams' players on the exception thread while the GUI thread
    // stopped one itself: both reaped the same thread, and the second freed it again.
    CWorker worker;
    for (int round = 0; round < 200; ++round)
    {
        ASSERT_TRUE(worker.Start());
        std::atomic<int> iReady{0};
        // -2 is a value Stop returns in none of these tests. Each thread writes only its own slot
        // and the slots are read after both joins, so they need no lock.
        int32_t results[2] = {-2, -2};
        bool ended[2] = {false, false};
        auto stopper = [&](int i)
        {
            // Both threads count themselves in and spin until the other has arrived, so the two
            // Stop calls overlap as closely as possible. Many rounds make a rare clash likelier to
            // show.
            ++iReady;
            while (iReady.load() < 2)
                std::this_thread::yield();
            results[i] = worker.Stop();
            ended[i] = !worker.IsRunning();
        };
        std::thread first(stopper, 0);
        std::thread second(stopper, 1);
        first.join();
        second.join();
        ASSERT_EQ(results[0], 0) << "round " << round;
        ASSERT_EQ(results[1], 0) << "round " << round;
        ASSERT_TRUE(ended[0] && ended[1]) << "a stop returned before the thread had ended, round " << round;
    }
    // One exit for each of the 200 rounds, though Stop was called twice in each.
    EXPECT_EQ(worker.m_iExits.load(), 200);
}

TEST_F(BaseThreadTest, AWorkerStoppingItselfOnlyAsksAndEndsAfterItsStep)
{
    CWorker worker;
    worker.m_step = Step::StopSelf;
    // Start may already see the end of so short a run.
    worker.Start();
    ASSERT_TRUE(WaitUntilIdle(worker));
    // From inside, Stop only leaves the request and returns -1. The Stop from the test thread
    // afterwards can wait for the end and returns 0.
    EXPECT_EQ(worker.m_iSelfStop.load(), -1);
    EXPECT_EQ(worker.m_iRuns.load(), 1);
    EXPECT_EQ(worker.Stop(), 0);
    EXPECT_EQ(worker.m_iExits.load(), 1);
}
