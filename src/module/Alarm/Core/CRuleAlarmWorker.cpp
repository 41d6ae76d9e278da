/*
 * Queues rule alarm messages and hands them to m_handle on a thread of its own. Post appends under
 * the lock and wakes the thread; Run drains the queue, then waits for more.
 */
#include "CRuleAlarmWorker.h"

#include <chrono>
#include <utility>

namespace Vexmira
{

namespace
{
constexpr int kIdleWaitMs = 40;
} // namespace

CRuleAlarmWorker::CRuleAlarmWorker(std::function<void(CAlarmMessage*)> handle) : m_handle(std::move(handle))
{
}

CRuleAlarmWorker::~CRuleAlarmWorker()
{
    // Stopped here, while the queue, the lock and the handler that Run uses still exist.
    Stop();
}

void CRuleAlarmWorker::Post(CAlarmMessage* pMessage)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dqQueue.push_back(pMessage);
    }
    m_cvPosted.notify_one();
}

std::size_t CRuleAlarmWorker::Drain()
{
    std::size_t uHandled = 0;
    for (;;)
    {
        // The whole queue is swapped out, so handling runs without the lock and Post need not wait
        // for it. With 3 queued and 2 arriving meanwhile, the second round takes the 2 and the
        // result is 5.
        std::deque<CAlarmMessage*> dqTaken = TakeAll();
        if (dqTaken.empty())
            return uHandled;
        for (CAlarmMessage* pMessage : dqTaken)
            m_handle(pMessage);
        uHandled += dqTaken.size();
    }
}

std::size_t CRuleAlarmWorker::QueuedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dqQueue.size();
}

std::deque<CAlarmMessage*> CRuleAlarmWorker::TakeAll()
{
    std::deque<CAlarmMessage*> dqTaken;
    std::lock_guard<std::mutex> lock(m_mutex);
    dqTaken.swap(m_dqQueue);
    return dqTaken;
}

bool CRuleAlarmWorker::Run()
{
    Drain();
    // Woken by the next message; the pause bounds how long a stop waits.
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before sleeping, so a message posted after Drain returned is not
    // slept over.
    m_cvPosted.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs), [this] { return !m_dqQueue.empty(); });
    return true;
}

} // namespace Vexmira
