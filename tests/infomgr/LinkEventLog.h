#pragma once
// An observer of one handle's link, shared by the resource-model tests.

#include "InfoMgr/CHandle.h"
#include "Public/CObserver.h"

#include <vector>

// Event codes that reach a handle's link; -1 once the handle is empty (its owner removed the object).
template <typename T> class CLinkEventLog : public Vexmira::CObserver
{
public:
    explicit CLinkEventLog(const Vexmira::CHandle<T>& handle) : m_handle(handle)
    {
        Attach(m_handle.GetLink());
    }
    ~CLinkEventLog() override { Detach(m_handle.GetLink()); }

    void Update() override
    {
        try
        {
            m_vecEvents.push_back(m_handle->GetEventType());
        }
        catch (const Vexmira::CHandleException&)
        {
            m_vecEvents.push_back(-1);
        }
    }

    Vexmira::CHandle<T> m_handle;
    std::vector<int> m_vecEvents;
};
