#pragma once
// The world's one clock: real time scaled by a factor, or paused and moved on by hand.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

namespace QuadrelSim
{

// Names the calling world thread (at most 15 characters, starting with WORLD_THREAD_PREFIX).
void NameWorldThread(const char* name);

class CWorldClock
{
public:
    CWorldClock();

    int64_t Now() const; // ms since 1970
    void Reset();        // real time, scale 1, running
    void SetScale(double worldMsPerRealMs);
    void Pause();
    void Resume();
    void Advance(int64_t ms);

    // Waits until the world time reaches the deadline (true) or wake() holds (false). wake runs
    // under the clock's lock and is checked again on every Kick and clock change.
    bool WaitUntil(int64_t deadline, const std::function<bool()>& wake);
    void Kick();
    // The earliest deadline a waiter is blocked on; false when nobody waits for a time.
    bool NextDeadline(int64_t* deadline) const;

private:
    int64_t NowLocked() const;
    void Reanchor();

    mutable std::mutex m_mtxClock;
    std::condition_variable m_cvClock;
    std::chrono::steady_clock::time_point m_tpRealAnchor;
    int64_t m_iWorldAnchor = 0;
    double m_dScale = 1.0;
    bool m_bPaused = false;
    std::multiset<int64_t> m_setDeadlines; // of the waiters blocked right now
};

} // namespace QuadrelSim
