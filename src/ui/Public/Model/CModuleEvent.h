#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CustomEventTypes.h"

#include <QEvent>

#include <cstdint>

// What an item model learns from one notification of a module object: a copy of the object's handle
// and the event code read while the notification ran (the object clears it right after). A QEvent of
// the module-event type that can be copied, so queued signals can carry it.
template <typename T> class CModuleEvent : public QEvent
{
public:
    CModuleEvent() : QEvent(VxEvent::ModuleEvent) {}
    // Reads the code now; 0 for an empty handle.
    explicit CModuleEvent(const Vexmira::CHandle<T>& hObject) : CModuleEvent(hObject, ReadEvent(hObject)) {}
    CModuleEvent(const Vexmira::CHandle<T>& hObject, int32_t iEvent)
        : QEvent(VxEvent::ModuleEvent), m_hObject(hObject), m_iEvent(iEvent)
    {
    }
    CModuleEvent(const CModuleEvent& other)
        : QEvent(other), m_hObject(other.m_hObject), m_iEvent(other.m_iEvent)
    {
    }
    CModuleEvent& operator=(const CModuleEvent& other)
    {
        QEvent::operator=(other);
        m_hObject = other.m_hObject;
        m_iEvent = other.m_iEvent;
        return *this;
    }
    ~CModuleEvent() override = default;

    int32_t GetEventType() const { return m_iEvent; }

    // Never throws: an object gone meanwhile reads 0.
    static int32_t ReadEvent(const Vexmira::CHandle<T>& hObject)
    {
        const auto pObject = hObject.TryPin();
        return pObject ? pObject->GetEventType() : 0;
    }

protected:
    const Vexmira::CHandle<T>& Object() const { return m_hObject; }

private:
    Vexmira::CHandle<T> m_hObject;
    int32_t m_iEvent = 0;
};
