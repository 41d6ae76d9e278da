#include "CWorldEvents.h"

#include "CWorldClock.h"

#include <future>
#include <limits>

namespace QuadrelSim
{

CWorldEvents::CWorldEvents(CWorldClock& clock) : m_rClock(clock) {}

CWorldEvents::~CWorldEvents()
{
    Stop();
}

bool CWorldEvents::IsEventThread() const
{
    return m_idThread.load() == std::this_thread::get_id();
}

void CWorldEvents::Schedule(int64_t due, std::function<void()> action)
{
    {
        std::lock_guard<std::mutex> threadLock(m_mtxThread);
        if (!m_thrWorker.joinable())
        {
            m_pStop = std::make_shared<std::atomic<bool>>(false);
            m_thrWorker = std::thread(
                [this, stop = m_pStop]
                {
                    NameWorldThread("qdr-events");
                    Run(stop);
                });
        }
        std::lock_guard<std::mutex> lock(m_mtxQueue);
        m_mapQueue.emplace(due, std::move(action));
        ++m_iGeneration;
    }
    m_rClock.Kick();
}

void CWorldEvents::Settle()
{
    if (IsEventThread())
        return;
    const int64_t now = m_rClock.Now();
    // An action may schedule the next one of a chain (a periodic report) for a time already reached:
    // it lands behind the marker, so settle again until nothing due by now is left.
    // An action taken after the marker may still be running when the marker's waiter wakes: the
    // marker tells which action it was, and any later one sends the loop round again.
    for (;;)
    {
        auto done = std::make_shared<std::promise<uint64_t>>();
        std::future<uint64_t> ran = done->get_future();
        Schedule(now, [this, done] { done->set_value(m_uTaken.load()); });
        const uint64_t marker = ran.get();
        std::lock_guard<std::mutex> lock(m_mtxQueue);
        if (m_uTaken.load() == marker && (m_mapQueue.empty() || m_mapQueue.begin()->first > now))
            return;
    }
}

void CWorldEvents::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> threadLock(m_mtxThread);
        if (!m_thrWorker.joinable())
            return;
        *m_pStop = true;
        thread = std::move(m_thrWorker);
        std::lock_guard<std::mutex> lock(m_mtxQueue);
        m_mapQueue.clear();
    }
    m_rClock.Kick();
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach(); // stopped from one of its own actions: it ends when the action returns
    else
        thread.join();
}

void CWorldEvents::Run(std::shared_ptr<std::atomic<bool>> stop)
{
    const std::thread::id self = std::this_thread::get_id();
    m_idThread = self;
    while (!*stop)
    {
        std::function<void()> action;
        int64_t due = std::numeric_limits<int64_t>::max();
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(m_mtxQueue);
            generation = m_iGeneration;
            if (!m_mapQueue.empty())
            {
                due = m_mapQueue.begin()->first;
                if (due <= m_rClock.Now())
                {
                    action = std::move(m_mapQueue.begin()->second);
                    m_mapQueue.erase(m_mapQueue.begin());
                    ++m_uTaken;
                }
            }
        }
        if (action)
        {
            action();
            continue;
        }
        m_rClock.WaitUntil(due, [this, &stop, generation] { return *stop || m_iGeneration != generation; });
    }
    std::thread::id expected = self;
    m_idThread.compare_exchange_strong(expected, std::thread::id());
}

} // namespace QuadrelSim
