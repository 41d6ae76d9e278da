#include "CErrorHandleCenter.h"

#include "CError.h"
#include "CErrorImpl.h"

#include <algorithm>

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
    KOLT_Guard guard(m_mtxHandlers);
    m_lstHandlers.remove(handler);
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

bool CErrorHandleCenter::HandleError(CError& error)
{
    KOLT_Guard guard(m_mtxHandlers);
    {
        KOLT_Guard pending(m_mtxPending);
        for (CErrorImpl* h : m_lstPending)
            m_lstHandlers.remove(h);
        m_lstPending.clear();
    }
    bool handled = false;
    for (CErrorImpl* h : m_lstHandlers)
    {
        if (IsPending(h))
            continue;
        if (h->Handle(error))
            handled = true;
    }
    return handled;
}

} // namespace Vexmira
