/*
 * Keeps the world's time as an anchor pair, a world time and the real moment it was taken, and
 * works out the present from the real time passed since then times the scale. Changes of speed and
 * pauses first move the anchor to now, so time never jumps at a change. Waiters sleep on one
 * condition variable, and each change or Kick wakes them to look again.
 */
#include "CWorldClock.h"

#include <algorithm>
#include <limits>
#include <pthread.h>

namespace QuadrelSim
{

namespace
{
int64_t SystemMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

void NameWorldThread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}

CWorldClock::CWorldClock()
{
    Reset();
}

int64_t CWorldClock::Now() const
{
    std::lock_guard<std::mutex> lock(m_mtxClock);
    return NowLocked();
}

int64_t CWorldClock::NowLocked() const
{
    if (m_bPaused)
        return m_iWorldAnchor;
    const auto real = std::chrono::steady_clock::now() - m_tpRealAnchor;
    const double realMs = std::chrono::duration<double, std::milli>(real).count();
    return m_iWorldAnchor + static_cast<int64_t>(realMs * m_dScale);
}

void CWorldClock::Reanchor()
{
    // While paused this leaves the world time alone but still renews the real anchor, so Resume
    // doesn't count the time spent paused.
    m_iWorldAnchor = NowLocked();
    m_tpRealAnchor = std::chrono::steady_clock::now();
}

void CWorldClock::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxClock);
        m_iWorldAnchor = SystemMs();
        m_tpRealAnchor = std::chrono::steady_clock::now();
        m_dScale = 1.0;
        m_bPaused = false;
    }
    m_cvClock.notify_all();
}

void CWorldClock::SetScale(double worldMsPerRealMs)
{
    // Written as a negation so that NaN is refused along with zero and negative scales, which
    // WaitUntil divides by.
    if (!(worldMsPerRealMs > 0.0))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mtxClock);
        Reanchor();
        m_dScale = worldMsPerRealMs;
    }
    m_cvClock.notify_all();
}

void CWorldClock::Pause()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxClock);
        Reanchor();
        m_bPaused = true;
    }
    m_cvClock.notify_all();
}

void CWorldClock::Resume()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxClock);
        Reanchor();
        m_bPaused = false;
    }
    m_cvClock.notify_all();
}

void CWorldClock::Advance(int64_t ms)
{
    if (ms <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mtxClock);
        Reanchor();
        m_iWorldAnchor += ms;
    }
    m_cvClock.notify_all();
}

bool CWorldClock::WaitUntil(int64_t deadline, const std::function<bool()>& wake)
{
    std::unique_lock<std::mutex> lock(m_mtxClock);
    const bool timed = deadline != std::numeric_limits<int64_t>::max();
    // A wait without a time limit isn't registered, so NextDeadline doesn't report it.
    const auto registered = timed ? m_setDeadlines.insert(deadline) : m_setDeadlines.end();
    struct Unregister
    {
        std::multiset<int64_t>& set;
        std::multiset<int64_t>::iterator it;
        // Runs before the lock is released, as it was declared after it, so the set is changed
        // under the mutex on each way out.
        ~Unregister()
        {
            if (it != set.end())
                set.erase(it);
        }
    } unregister{m_setDeadlines, registered};
    for (;;)
    {
        // The mutex is held here and isn't recursive, so wake must not call the clock.
        if (wake && wake())
            return false;
        const int64_t now = NowLocked();
        if (now >= deadline)
            return true;
        if (m_bPaused || deadline == std::numeric_limits<int64_t>::max())
        {
            m_cvClock.wait(lock);
            continue;
        }
        // Wake at least once a second so a changed scale or a far deadline is re-evaluated.
        const double realUs = std::min(1.0e6, static_cast<double>(deadline - now) * 1000.0 / m_dScale);
        // 500 world ms at scale 2 wait 250000 real microseconds.
        m_cvClock.wait_for(lock,
                           std::chrono::microseconds(std::max<int64_t>(1, static_cast<int64_t>(realUs))));
    }
}

bool CWorldClock::NextDeadline(int64_t* deadline) const
{
    std::lock_guard<std::mutex> lock(m_mtxClock);
    if (m_setDeadlines.empty())
        return false;
    *deadline = *m_setDeadlines.begin();
    return true;
}

void CWorldClock::Kick()
{
    {
        // Waits out a waiter that has tested wake but isn't asleep yet; without this the
        // notification could be lost.
        std::lock_guard<std::mutex> lock(m_mtxClock);
    }
    m_cvClock.notify_all();
}

} // namespace QuadrelSim
