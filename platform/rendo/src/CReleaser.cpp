#include "CReleaser.h"

#include <algorithm>
#include <malloc.h>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace rendo
{

namespace
{
// A change of group closes 64 ports in a few hundred milliseconds: the heap is trimmed once after them.
constexpr auto QUIET_BEFORE_TRIM = std::chrono::milliseconds(300);
} // namespace

CReleaser& CReleaser::Instance()
{
    static CReleaser* releaser = new CReleaser; // its thread may still free while statics are destroyed
    return *releaser;
}

bool CReleaser::StartThread()
{
    try
    {
        std::thread([this] { ThreadMain(); }).detach();
    }
    catch (const std::system_error&)
    {
        return false;
    }
    m_started = true;
    return true;
}

void CReleaser::Later(std::function<void()> free)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started || StartThread())
        {
            m_jobs.push_back(std::move(free));
            m_work.notify_one();
            return;
        }
    }
    free();
}

void CReleaser::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_trimAsked = true;
    m_work.notify_one();
    m_done.wait(lock, [&] { return m_jobs.empty() && !m_busy && !m_trimDue; });
    m_trimAsked = false;
}

void CReleaser::WaitFreed()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [&] { return m_jobs.empty() && !m_busy; });
}

void CReleaser::SetTrimSpacing(std::chrono::milliseconds spacing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trimSpacing = spacing;
    m_work.notify_one();
}

int CReleaser::TrimCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_trims;
}

void CReleaser::Hold(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = hold;
    m_work.notify_one();
}

void CReleaser::ThreadMain()
{
    pthread_setname_np(pthread_self(), "rendo-release");
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        const auto ready = [&] { return !m_jobs.empty() && !m_held; };
        if (m_trimDue && !ready())
        {
            const auto quiet = m_lastFreed + QUIET_BEFORE_TRIM;
            const auto at = m_trimAsked ? quiet : std::max(quiet, m_lastTrim + m_trimSpacing);
            if (std::chrono::steady_clock::now() < at)
            {
                // A job, a waiter's ask or a new spacing ends the wait early: the time is worked out again.
                m_work.wait_until(lock, at);
                continue;
            }
            m_trimDue = false;
            m_busy = true;
            lock.unlock();
            malloc_trim(0);
            lock.lock();
            m_busy = false;
            ++m_trims;
            m_lastTrim = std::chrono::steady_clock::now();
            m_done.notify_all();
            continue;
        }
        m_work.wait(lock, ready);
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        job = nullptr; // what the job held goes here too, outside the lock
        lock.lock();
        m_busy = false;
        m_trimDue = true;
        m_lastFreed = std::chrono::steady_clock::now();
        if (m_jobs.empty())
            m_done.notify_all();
    }
}

} // namespace rendo
