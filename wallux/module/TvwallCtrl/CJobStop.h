#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace Wallux
{

// The stop of a wall job that a worker carries, shared by the job's record and the page that owns the
// job: once stopped, the job's pause ends at once and what would follow it is skipped.
class CJobStop
{
public:
    void Stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mtx);
            m_bStopped = true;
        }
        m_cv.notify_all();
    }
    bool IsStopped() const
    {
        const std::lock_guard<std::mutex> lock(m_mtx);
        return m_bStopped;
    }
    // The time, or less when the stop comes first; false when stopped.
    bool Pause(std::chrono::milliseconds wait)
    {
        std::unique_lock<std::mutex> lock(m_mtx);
        return !m_cv.wait_for(lock, wait, [this] { return m_bStopped; });
    }

private:
    mutable std::mutex m_mtx;
    std::condition_variable m_cv;
    bool m_bStopped = false;
};

// Held by a page beside its job: stops the job when the page lets it go, for a newer job or as it closes.
class CJobStopOnExit
{
public:
    CJobStopOnExit() = default;
    explicit CJobStopOnExit(std::shared_ptr<CJobStop> pStop) : m_pStop(std::move(pStop)) {}
    CJobStopOnExit(CJobStopOnExit&& other) noexcept = default;
    CJobStopOnExit& operator=(CJobStopOnExit&& other) noexcept
    {
        if (this != &other)
        {
            Stop();
            m_pStop = std::move(other.m_pStop);
        }
        return *this;
    }
    CJobStopOnExit(const CJobStopOnExit&) = delete;
    CJobStopOnExit& operator=(const CJobStopOnExit&) = delete;
    ~CJobStopOnExit() { Stop(); }

    void Stop()
    {
        if (m_pStop)
            m_pStop->Stop();
    }

private:
    std::shared_ptr<CJobStop> m_pStop;
};

} // namespace Wallux
