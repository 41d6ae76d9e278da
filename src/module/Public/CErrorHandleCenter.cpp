/*
 * Passes a reported error to a snapshot of the registered handlers, outside the locks, and returns
 * whether one of them dealt with it. Before each call the handler is looked up again and the call
 * is entered in m_lstRunning, which Unregister watches to wait for other threads. Handlers given
 * to UnregisterLater stay in m_lstHandlers until the next HandleError removes them. Where both
 * locks are needed, the handlers lock is taken before the pending one.
 */
#include "CErrorHandleCenter.h"

#include "CError.h"
#include "CErrorImpl.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Vexmira
{

bool CErrorHandleCenter::Register(CErrorImpl* handler)
{
    if (!handler)
        return false;
    KOLT_Guard guard(m_mtxHandlers);
    if (std::find(m_lstHandlers.begin(), m_lstHandlers.end(), handler) != m_lstHandlers.end())
        return false;
    m_lstHandlers.push_back(handler);
    return true;
}

void CErrorHandleCenter::Unregister(CErrorImpl* handler)
{
    std::unique_lock<KOLT_Mutex> lock(m_mtxHandlers);
    // Removed before the wait, so a HandleError with an older copy skips the handler. The wait
    // releases the lock, which CallEnded needs to erase its entry.
    m_lstHandlers.remove(handler);
    m_cvCallEnded.wait(lock, [this, handler] { return !IsRunningElsewhere(handler); });
}

void CErrorHandleCenter::UnregisterLater(CErrorImpl* handler)
{
    KOLT_Guard guard(m_mtxPending);
    if (std::find(m_lstPending.begin(), m_lstPending.end(), handler) == m_lstPending.end())
        m_lstPending.push_back(handler);
}

bool CErrorHandleCenter::IsPending(CErrorImpl* handler)
{
    KOLT_Guard guard(m_mtxPending);
    return std::find(m_lstPending.begin(), m_lstPending.end(), handler) != m_lstPending.end();
}

bool CErrorHandleCenter::IsCallable(CErrorImpl* handler)
{
    return std::find(m_lstHandlers.begin(), m_lstHandlers.end(), handler) != m_lstHandlers.end() &&
           !IsPending(handler);
}

bool CErrorHandleCenter::IsRunningElsewhere(CErrorImpl* handler) const
{
    // Calls on the asking thread do not count: Unregister would wait for a call that cannot end
    // before it returns.
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(m_lstRunning.begin(), m_lstRunning.end(),
                       [self, handler](const Running& running)
                       { return running.second == handler && running.first != self; });
}

void CErrorHandleCenter::CallEnded(std::list<Running>::iterator it)
{
    KOLT_Guard guard(m_mtxHandlers);
    m_lstRunning.erase(it);
    m_cvCallEnded.notify_all();
}

bool CErrorHandleCenter::HandleError(CError& error)
{
    std::vector<CErrorImpl*> vecHandlers;
    {
        KOLT_Guard guard(m_mtxHandlers);
        {
            KOLT_Guard pending(m_mtxPending);
            for (CErrorImpl* h : m_lstPending)
                m_lstHandlers.remove(h);
            m_lstPending.clear();
        }
        vecHandlers.assign(m_lstHandlers.begin(), m_lstHandlers.end());
    }
    bool handled = false;
    for (CErrorImpl* h : vecHandlers)
    {
        std::list<Running>::iterator running;
        {
            // Dropped since the copy was taken: not called any more.
            KOLT_Guard guard(m_mtxHandlers);
            if (!IsCallable(h))
                continue;
            // Entered under the same lock as the check, so Unregister either sees this entry or
            // has already made the check fail. List iterators stay valid while other threads add
            // and erase entries.
            running = m_lstRunning.emplace(m_lstRunning.end(), std::this_thread::get_id(), h);
        }
        // A handler that throws leaves the centre as unlocked as one that returns.
        struct CEnd
        {
            CErrorHandleCenter* m_pCenter;
            std::list<Running>::iterator m_it;
            ~CEnd() { m_pCenter->CallEnded(m_it); }
        } end{this, running};
        // A true result does not end the loop; later handlers get the error too.
        if (h->Handle(error))
            handled = true;
    }
    return handled;
}

} // namespace Vexmira
