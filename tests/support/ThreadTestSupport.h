#pragma once
// Runs one body on several threads at once and waits for all of them.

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
