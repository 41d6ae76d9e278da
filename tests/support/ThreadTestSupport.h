#pragma once
// Runs one body on several threads at once and waits for all of them; waits for what other threads do
// without an event loop.

#include <chrono>
#include <functional>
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
                      std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!fnDone())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
