#pragma once
// A few decode workers shared by every open port. A port with work is queued and taken by one worker
// at a time, so its frames stay in order; a port waiting for a frame's due time sits in a timer list.
// Fewer, busier threads than one per port: fewer wake-ups and warmer caches with many ports open.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace rendo
{

class CDecodePool
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::time_point AGAIN = Clock::time_point::min(); // run again as soon as may be
    static constexpr Clock::time_point IDLE = Clock::time_point::max();  // until woken

    class Task
    {
    public:
        virtual ~Task() = default;

    protected:
        // One turn of work; returns AGAIN, IDLE or the time it is due again.
        virtual Clock::time_point RunTurn() = 0;

    private:
        friend class CDecodePool;
        enum class State
        {
            Off,
            Idle,
            Queued,
            Timed,
            Running,
        };
        // Guarded by the pool's lock.
        State m_state = State::Off;
        bool m_woken = false;    // woken while running: it goes round again
        bool m_removing = false; // being taken out: not queued again
        std::weak_ptr<Task> m_self;
        std::multimap<Clock::time_point, Task*>::iterator m_timer;
    };

    static CDecodePool& Instance();
    static size_t WorkerLimit();

    // The task is taken by a worker at once. False when no worker could be started.
    bool Add(const std::shared_ptr<Task>& task);
    // Runs the task soon; nothing when it is not added.
    void Wake(Task* task);
    // Takes the task out, waiting for a turn in progress on another thread. From within the task's own
    // turn (it cannot wait for itself) false, and the task is not queued again after the turn.
    bool Remove(Task* task);
    // True on the worker thread while it runs this task's turn.
    static bool InTurnOf(const Task* task);

    // Held by a turn around a callback of the caller's, which may take its time: meanwhile another
    // worker sees to the waiting tasks.
    class CallOut
    {
    public:
        CallOut();
        ~CallOut();
        CallOut(const CallOut&) = delete;
        CallOut& operator=(const CallOut&) = delete;

    private:
        const bool m_counted;
    };

private:
    struct Worker
    {
        std::condition_variable cv;
        bool signalled = false;
    };

    CDecodePool() = default;
    // Lock held for all of these.
    void Queue(Task* task);
    void Schedule(Task* task, Clock::time_point next);
    bool WakeIdleWorker(); // a follower, else the leader, else a new worker; false when none
    void WakeForReady();   // another worker only when those awake cannot soon take what waits
    bool StartWorker();
    static void Signal(Worker* worker);
    void WorkerMain();

    const size_t m_limit = WorkerLimit();
    std::mutex m_mutex;
    std::condition_variable m_doneCv; // a turn has ended (for Remove)
    std::deque<Task*> m_ready;
    std::multimap<Clock::time_point, Task*> m_timers;
    size_t m_workers = 0;
    Worker* m_leader = nullptr;       // the idle worker that watches the timers
    Clock::time_point m_leaderUntil;  // and when it wakes by itself
    std::vector<Worker*> m_followers; // the other idle workers, the last to go idle on top
    size_t m_callingOut = 0;          // workers inside a caller's callback
};

} // namespace rendo
