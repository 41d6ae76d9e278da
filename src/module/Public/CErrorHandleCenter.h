#pragma once

#include <kolt/Kolt.h>

#include <list>

namespace Vexmira
{

class CError;
class CErrorImpl;

// Offers every reported error to the registered handlers, in order of registration.
class CErrorHandleCenter
{
public:
    CErrorHandleCenter() = default;
    CErrorHandleCenter(const CErrorHandleCenter&) = delete;
    CErrorHandleCenter& operator=(const CErrorHandleCenter&) = delete;

    bool Register(CErrorImpl* handler);
    void Unregister(CErrorImpl* handler);
    // The form to use from inside a handler: it is not called again from now on.
    void UnregisterLater(CErrorImpl* handler);
    bool HandleError(CError& error);

private:
    bool IsPending(CErrorImpl* handler);

    std::list<CErrorImpl*> m_lstHandlers;
    KOLT_Mutex m_mtxHandlers;
    std::list<CErrorImpl*> m_lstPending;
    KOLT_Mutex m_mtxPending;
};

} // namespace Vexmira
