#pragma once
// The world's own thread: runs scheduled actions (exceptions, reconnections) when the world
// clock reaches their time, in time order and, for equal times, in the order they were scheduled.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace QuadrelSim
{

class CWorldClock;

class CWorldEvents
{
public:
    explicit CWorldEvents(CWorldClock& clock);
    ~CWorldEvents();
    CWorldEvents(const CWorldEvents&) = delete;
    CWorldEvents& operator=(const CWorldEvents&) = delete;

    void Schedule(int64_t due, std::function<void()> action); // starts the thread when needed
    // Drops pending actions and ends the thread; waits for it unless called on it.
    void Stop();
    // Returns when every action due by the clock's present time has run.
    void Settle();
    bool IsEventThread() const;

private:
    void Run(std::shared_ptr<std::atomic<bool>> stop);

    CWorldClock& m_rClock;
    std::mutex m_mtxThread; // start and stop
    std::mutex m_mtxQueue;
    std::multimap<int64_t, std::function<void()>> m_mapQueue;
    std::thread m_thrWorker;
    std::shared_ptr<std::atomic<bool>> m_pStop; // one flag per thread, so a detached thread stays stopped
    std::atomic<uint64_t> m_iGeneration{0};
    std::atomic<uint64_t> m_uTaken{0}; // actions taken off the queue so far
    std::atomic<std::thread::id> m_idThread{};
};

} // namespace QuadrelSim
