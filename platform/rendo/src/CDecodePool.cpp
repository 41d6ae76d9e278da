#include "CDecodePool.h"
#include "rendo/RendoControl.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <system_error>
#include <thread>

namespace rendo
{

namespace
{
thread_local const CDecodePool::Task* t_turn = nullptr;
constexpr int SAME_TASK_TURNS = 4; // a task with more work keeps its worker this long (warm caches)
// Tasks an awake worker takes in a row before another is woken. A turn is a frame's decode (a fraction of
// a millisecond for a sub stream), so a queue this long waits a few milliseconds at most; a second worker
// woken for a short queue costs more than that wait: both then run on cold caches, and ports of many
// devices arriving close together would wake two workers each time.
constexpr size_t READY_PER_WORKER = 8;
} // namespace

CDecodePool& CDecodePool::Instance()
{
    static CDecodePool* pool = new CDecodePool; // workers may still run while statics are destroyed
    return *pool;
}

size_t CDecodePool::WorkerLimit()
{
    // As many as the cores the process may use, two to four: more would only interleave on cold caches.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        cores = static_cast<size_t>(CPU_COUNT(&allowed));
    return std::clamp<size_t>(cores, 2, 4);
}

bool CDecodePool::InTurnOf(const Task* task)
{
    return task && t_turn == task;
}

bool CDecodePool::Add(const std::shared_ptr<Task>& task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    task->m_self = task;
    task->m_woken = false;
    task->m_removing = false;
    Queue(task.get());
    if (m_workers > 0)
        return true;
    m_ready.pop_back();
    task->m_state = Task::State::Off;
    task->m_self.reset();
    return false;
}

void CDecodePool::Wake(Task* task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (task->m_state)
    {
    case Task::State::Running:
        task->m_woken = true;
        break;
    case Task::State::Timed:
        m_timers.erase(task->m_timer);
        Queue(task);
        break;
    case Task::State::Idle:
        Queue(task);
        break;
    case Task::State::Off:
    case Task::State::Queued:
        break;
    }
}

bool CDecodePool::Remove(Task* task)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    task->m_removing = true; // from its own turn: not queued again once the turn ends
    if (InTurnOf(task))
        return false;
    m_doneCv.wait(lock, [&] { return task->m_state != Task::State::Running; });
    if (task->m_state == Task::State::Queued)
        m_ready.erase(std::find(m_ready.begin(), m_ready.end(), task));
    else if (task->m_state == Task::State::Timed)
        m_timers.erase(task->m_timer);
    task->m_state = Task::State::Off;
    task->m_self.reset();
    return true;
}

void CDecodePool::Signal(Worker* worker)
{
    worker->signalled = true;
    worker->cv.notify_one();
}

bool CDecodePool::StartWorker()
{
    try
    {
        std::thread([this] { WorkerMain(); }).detach();
    }
    catch (const std::system_error&)
    {
        return false;
    }
    ++m_workers;
    return true;
}

bool CDecodePool::WakeIdleWorker()
{
    if (!m_followers.empty())
    {
        Signal(m_followers.back());
        m_followers.pop_back();
        return true;
    }
    if (m_leader)
    {
        Signal(m_leader);
        m_leader = nullptr;
        return true;
    }
    return m_workers < m_limit && StartWorker();
}

void CDecodePool::WakeForReady()
{
    // Busy workers come back for waiting tasks on their own, unless they are inside a callback.
    const size_t idle = m_followers.size() + (m_leader ? 1 : 0);
    const size_t awake = m_workers - idle;
    const size_t able = awake > m_callingOut ? awake - m_callingOut : 0;
    if (able == 0 || m_ready.size() > able * READY_PER_WORKER)
        WakeIdleWorker();
}

void CDecodePool::Queue(Task* task)
{
    task->m_state = Task::State::Queued;
    m_ready.push_back(task);
    WakeForReady();
}

CDecodePool::CallOut::CallOut() : m_counted(t_turn != nullptr) // only a worker's absence matters
{
    if (!m_counted)
        return;
    CDecodePool& pool = Instance();
    std::lock_guard<std::mutex> lock(pool.m_mutex);
    ++pool.m_callingOut;
    if (!pool.m_ready.empty())
        pool.WakeForReady();
}

CDecodePool::CallOut::~CallOut()
{
    if (!m_counted)
        return;
    CDecodePool& pool = Instance();
    std::lock_guard<std::mutex> lock(pool.m_mutex);
    --pool.m_callingOut;
}

void CDecodePool::Schedule(Task* task, Clock::time_point next)
{
    task->m_state = Task::State::Idle;
    if (task->m_removing)
        return;
    if (task->m_woken || next == AGAIN)
    {
        task->m_woken = false;
        task->m_state = Task::State::Queued;
        m_ready.push_back(task); // behind the others: this worker takes the next one anyway
        return;
    }
    if (next == IDLE)
        return;
    task->m_state = Task::State::Timed;
    task->m_timer = m_timers.emplace(next, task);
    // The watching worker sleeps past this one: it looks again.
    if (m_leader && next < m_leaderUntil)
    {
        Signal(m_leader);
        m_leader = nullptr;
    }
}

void CDecodePool::WorkerMain()
{
    // Named, so that a profile or a thread list tells the decoders from the caller's threads.
    pthread_setname_np(pthread_self(), RENDO_DECODE_THREAD_NAME);
    Worker me;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        const Clock::time_point now = Clock::now();
        for (int fired = 0; !m_timers.empty() && m_timers.begin()->first <= now; ++fired)
        {
            Task* due = m_timers.begin()->second;
            m_timers.erase(m_timers.begin());
            due->m_state = Task::State::Queued;
            m_ready.push_back(due);
            // This worker takes the first; another one helps when there are many.
            if (fired > 0)
                WakeForReady();
        }
        if (m_ready.empty())
        {
            me.signalled = false;
            if (!m_leader)
            {
                m_leader = &me;
                m_leaderUntil = m_timers.empty() ? IDLE : m_timers.begin()->first;
                const Clock::time_point until = m_leaderUntil;
                if (until == IDLE)
                    me.cv.wait(lock, [&] { return me.signalled; });
                else
                    me.cv.wait_until(lock, until, [&] { return me.signalled; });
                if (m_leader == &me)
                    m_leader = nullptr;
            }
            else
            {
                m_followers.push_back(&me);
                me.cv.wait(lock, [&] { return me.signalled; });
            }
            continue;
        }
        Task* task = m_ready.front();
        m_ready.pop_front();
        std::shared_ptr<Task> hold = task->m_self.lock(); // the last owner may let go meanwhile
        if (!hold)
        {
            task->m_state = Task::State::Idle;
            continue;
        }
        task->m_state = Task::State::Running;
        task->m_woken = false;
        // Timers need a watcher while this worker is busy.
        if (!m_leader && !m_timers.empty())
        {
            if (!m_followers.empty())
            {
                Signal(m_followers.back());
                m_followers.pop_back();
            }
            else if (m_workers < m_limit)
                StartWorker();
        }
        lock.unlock();

        t_turn = task;
        Clock::time_point next = task->RunTurn();
        for (int i = 1; next == AGAIN && i < SAME_TASK_TURNS; ++i)
            next = task->RunTurn();
        t_turn = nullptr;

        lock.lock();
        Schedule(task, next);
        m_doneCv.notify_all();
        lock.unlock();
        hold.reset(); // a task its last owner let go of during the turn ends here, outside the lock
        lock.lock();
    }
}

} // namespace rendo
