#pragma once

#include <kolt/Kolt.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Vexmira
{

// Base of the module layer's worker threads: InitInstance once on the new thread (Start waits for it),
// then Run again and again until it returns false or Stop is asked, then ExitInstance. A CError or an
// allocation failure that escapes ends the thread and goes to the error-handling centre.
class CBaseThread
{
public:
    CBaseThread() = default;
    // The owner stops the thread before its own part goes; a thread still running here is stopped
    // and waited for, never detached, and the failed invariant is logged (a VX_ASSERT_ABORT build
    // stops at it).
    virtual ~CBaseThread();
    CBaseThread(const CBaseThread&) = delete;
    CBaseThread& operator=(const CBaseThread&) = delete;

    virtual bool InitInstance();
    virtual void ExitInstance();
    // One step of work; false ends the thread.
    virtual bool Run() = 0;

    // True when the thread runs; false when one already runs, it could not be made, or InitInstance failed.
    bool Start();
    // 0 when nothing ran or the thread ended and was waited for; -1 when waiting failed or the worker
    // asked its own stop (it ends after its current step). Safe from any thread; a second stop in
    // flight waits for the first.
    int32_t Stop();
    bool IsRunning() const;

protected:
    // Id of the running worker thread, 0 while none runs.
    int32_t GetThreadId() const;
    // A pause between two steps that Stop cuts short: a stop does not wait out the pause (the live view
    // stops 64 streams one after another on the GUI thread). False when the stop was asked; a wake
    // ends it early too (true).
    bool PauseUnlessStopped(uint32_t uMilliseconds);
    // Ends the worker's current pause, or its next one when it is not pausing, so that work handed
    // to it is taken at once instead of a pass later. Safe from any thread; wakes coalesce.
    void WakePause();

private:
    static void* WorkThread(void* param);
    void AskStop();
    void ThreadBody();
    void ReleaseStarter(bool initSucceeded);

    // Under m_mtxHandle (start, stop and the end); the worker never touches it.
    std::mutex m_mtxHandle;
    KOLT_HANDLE m_hThread = nullptr;
    std::atomic<bool> m_bRunning{false};
    std::atomic<int32_t> m_iThreadId{0};
    std::atomic<bool> m_bStop{false};
    std::mutex m_mtxPause;
    std::condition_variable m_cvPause;
    bool m_bWake = false; // under m_mtxPause

    // Start handshake: the worker reports once whether InitInstance succeeded.
    std::mutex m_mtxStart;
    std::condition_variable m_cvStart;
    bool m_bStartPosted = false;
    bool m_bInitSucceeded = false;
};

} // namespace Vexmira
