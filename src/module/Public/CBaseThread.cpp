#include "CBaseThread.h"

#include "CError.h"
#include "CErrorHandleCenter.h"
#include "CSingleton.h"
#include "VxAssert.h"

#include <chrono>
#include <new>

namespace Vexmira
{

CBaseThread::~CBaseThread()
{
    const std::lock_guard<std::mutex> handleLock(m_mtxHandle);
    if (!m_hThread)
        return;
    // A thread still running here is the owner's fault: its derived part is gone already. It is
    // stopped and waited for all the same, never left running on freed memory.
    VX_ASSERT(!m_bRunning.load(),
              KOLT_OutputDebug("[qe][CBaseThread::~CBaseThread]The thread is still running; stopping it."));
    m_bStop.store(true);
    KOLT_Thread_Wait(m_hThread);
}

bool CBaseThread::InitInstance()
{
    return true;
}

void CBaseThread::ExitInstance() {}

bool CBaseThread::Start()
{
    const std::lock_guard<std::mutex> handleLock(m_mtxHandle);
    if (m_bRunning.load())
        return false;
    if (m_hThread)
    {
        // The previous run ended on its own; its thread has only to be reaped.
        KOLT_Thread_Wait(m_hThread);
        m_hThread = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_mtxStart);
        m_bStartPosted = false;
        m_bInitSucceeded = false;
    }
    m_bRunning.store(true);
    m_hThread = KOLT_Thread_Create(&CBaseThread::WorkThread, this, 0);
    if (!m_hThread)
    {
        m_bRunning.store(false);
        return false;
    }
    bool initSucceeded = false;
    {
        std::unique_lock<std::mutex> lock(m_mtxStart);
        m_cvStart.wait(lock, [this] { return m_bStartPosted; });
        initSucceeded = m_bInitSucceeded;
    }
    if (!initSucceeded)
        return false;
    return IsRunning();
}

void CBaseThread::AskStop()
{
    {
        // Under the pause's lock: a worker about to pause sees the flag or gets the wake.
        std::lock_guard<std::mutex> lock(m_mtxPause);
        m_bStop.store(true);
    }
    m_cvPause.notify_all();
}

int32_t CBaseThread::Stop()
{
    // The worker stopping itself only asks: it cannot wait for its own end, and must not wait for the
    // handle's lock that an owner waiting for this very thread holds.
    const int32_t iSelf = KOLT_Thread_GetSelfId();
    if (m_iThreadId.load() == iSelf)
    {
        AskStop();
        return -1;
    }
    // Stops may come from two threads at once (a device's logout stops its streams' players while the
    // GUI thread stops one itself): the second waits for the first's end instead of reaping the
    // handle again.
    const std::lock_guard<std::mutex> handleLock(m_mtxHandle);
    if (!m_hThread)
        return 0;
    const bool wasRunning = m_bRunning.load();
    AskStop();
    const int result = KOLT_Thread_Wait(m_hThread);
    if (result == 0)
        m_hThread = nullptr;
    return wasRunning ? result : 0;
}

bool CBaseThread::IsRunning() const
{
    return m_bRunning.load();
}

int32_t CBaseThread::GetThreadId() const
{
    return m_iThreadId.load();
}

bool CBaseThread::PauseUnlessStopped(uint32_t uMilliseconds)
{
    std::unique_lock<std::mutex> lock(m_mtxPause);
    m_cvPause.wait_for(lock, std::chrono::milliseconds(uMilliseconds),
                       [this] { return m_bStop.load() || m_bWake; });
    m_bWake = false;
    return !m_bStop.load();
}

void CBaseThread::WakePause()
{
    {
        std::lock_guard<std::mutex> lock(m_mtxPause);
        m_bWake = true;
    }
    m_cvPause.notify_all();
}

void* CBaseThread::WorkThread(void* param)
{
    static_cast<CBaseThread*>(param)->ThreadBody();
    KOLT_Thread_Exit();
    return nullptr;
}

void CBaseThread::ReleaseStarter(bool initSucceeded)
{
    std::lock_guard<std::mutex> lock(m_mtxStart);
    m_bInitSucceeded = initSucceeded;
    m_bStartPosted = true;
    // Notified under the lock: the starter may return and the object go as soon as it sees the flag.
    m_cvStart.notify_one();
}

void CBaseThread::ThreadBody()
{
    m_iThreadId.store(KOLT_Thread_GetSelfId());
    bool posted = false;
    try
    {
        if (InitInstance())
        {
            m_bStop.store(false);
            posted = true;
            ReleaseStarter(true);
            while (!m_bStop.load())
            {
                if (!Run())
                    break;
            }
            ExitInstance();
        }
        else
        {
            ExitInstance();
            posted = true;
            ReleaseStarter(false);
        }
    }
    catch (CError& error)
    {
        KOLT_OutputDebug(
            "[qe][CBaseThread::WorkThread]The thread quit with a CError exception. Thread id: [%d],  "
            "error code level1: [%d], error code level2: [%d], error message :[%s]",
            m_iThreadId.load(), error.GetErrorCodeLevel1(), error.GetErrorCodeLevel2(),
            error.GetErrorMessage());
        if (!posted)
            ReleaseStarter(false);
        CSingleton<CErrorHandleCenter>::GetInstance()->HandleError(error);
    }
    catch (std::bad_alloc& failure)
    {
        KOLT_OutputDebug(
            "[CBaseThread::WorkThread]The thread quit with a bad_alloc exception. Thread id: [%d], "
            "error message [%s]",
            m_iThreadId.load(), failure.what());
        if (!posted)
            ReleaseStarter(false);
        CError error(CError::OutOfMemory, failure.what(), 1);
        CSingleton<CErrorHandleCenter>::GetInstance()->HandleError(error);
    }
    catch (...)
    {
        // Any other exception would take the whole process down; end this thread the same way instead.
        KOLT_OutputDebug(
            "[qe][CBaseThread::WorkThread]The thread quit with an unknown exception. Thread id: [%d]",
            m_iThreadId.load());
        if (!posted)
            ReleaseStarter(false);
    }
    m_iThreadId.store(0);
    // Last touch of this object: the owner may destroy it once it sees the thread has ended.
    m_bRunning.store(false);
}

} // namespace Vexmira
