#pragma once

#include <kolt/Kolt.h>

#include <condition_variable>
#include <list>
#include <thread>
#include <utility>

namespace Vexmira
{

class CError;
class CErrorImpl;

// Offers every reported error to the registered handlers, in order of registration. Handlers run on
// the reporting thread on a copy of the list, with no lock of the centre held: a handler may report
// an error itself or call UnregisterLater, and reports from several threads may be in handlers at
// the same time.
class CErrorHandleCenter
{
public:
    CErrorHandleCenter() = default;
    CErrorHandleCenter(const CErrorHandleCenter&) = delete;
    CErrorHandleCenter& operator=(const CErrorHandleCenter&) = delete;

    bool Register(CErrorImpl* handler);
    // The handler is not called again once this returns, and a call of it on another thread has
    // ended, so its owner may then destroy it. Not from inside a handler: use UnregisterLater there.
    void Unregister(CErrorImpl* handler);
    // The form to use from inside a handler: it is not called again from now on.
    void UnregisterLater(CErrorImpl* handler);
    bool HandleError(CError& error);

private:
    using Running = std::pair<std::thread::id, CErrorImpl*>;

    bool IsPending(CErrorImpl* handler);
    // With the handlers lock held: registered and not to be dropped.
    bool IsCallable(CErrorImpl* handler);
    // With the handlers lock held.
    bool IsRunningElsewhere(CErrorImpl* handler) const;
    void CallEnded(std::list<Running>::iterator it);

    std::list<CErrorImpl*> m_lstHandlers;
    KOLT_Mutex m_mtxHandlers;
    std::list<CErrorImpl*> m_lstPending;
    KOLT_Mutex m_mtxPending;
    // Handlers being called and the threads calling them, under the handlers lock.
    std::list<Running> m_lstRunning;
    std::condition_variable_any m_cvCallEnded;
};

} // namespace Vexmira
