#pragma once
// Runs one body on several threads at once and waits for all of them; waits for what other threads do
// without an event loop. The poll below is the one pause a test may make (the layout check refuses
// every other sleep in tests): it looks again at a condition that has no notification of its own.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// fn gets the thread's number, 0 to iThreads - 1.
inline void RunOnThreads(int iThreads, const std::function<void(int)>& fn)
{
    std::vector<std::thread> vecThreads;
    for (int t = 0; t < iThreads; ++t)
        vecThreads.emplace_back(fn, t);
    for (std::thread& thread : vecThreads)
        thread.join();
}

// True as soon as fnDone holds, false when it still does not after the limit.
inline bool PollUntil(const std::function<bool()>& fnDone,
                      std::chrono::milliseconds limit = std::chrono::seconds(5),
                      std::chrono::milliseconds step = std::chrono::milliseconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!fnDone())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

// True when fnHappened stayed false for the whole window: nothing that should not happen did. It
// returns as soon as it happens, so a fault fails at once and only a pass costs the window.
inline bool StaysFalseWithin(const std::function<bool()>& fnHappened, std::chrono::milliseconds window)
{
    return !PollUntil(fnHappened, window, std::chrono::milliseconds(1));
}

// True once fnValue has kept one value for the quiet span, within the limit: what was under way (frames
// in flight, late notifications) has come to rest.
template <typename Value>
bool SettlesFor(const std::function<Value()>& fnValue, std::chrono::milliseconds quiet,
                std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    Value last = fnValue();
    auto since = std::chrono::steady_clock::now();
    return PollUntil(
        [&]
        {
            const Value now = fnValue();
            const auto at = std::chrono::steady_clock::now();
            if (now != last)
            {
                last = now;
                since = at;
            }
            return at - since >= quiet;
        },
        limit, std::chrono::milliseconds(1));
}

// A door a test holds shut while another thread must stay inside something (a callback, a present):
// that thread waits at it until the test opens it.
class CTestGate
{
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bOpen = true;
        }
        m_cv.notify_all();
    }
    // False when the gate stayed shut for the whole limit.
    bool WaitOpen(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_bOpen; });
    }
    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bOpen;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};
