#pragma once

#include "Public/CAtomicValue.h"
#include "Public/CObservable.h"

#include <cstdint>

namespace Vexmira
{

// Subject that carries an event code: observers read it from the subject inside Update. Each domain
// names its own subject type (the Domain argument), so the domain types stay distinct classes.
template <typename Domain> class CEventObservable : public CObservable
{
public:
    ~CEventObservable() override = default;

    // Sets the event, notifies every observer and clears the event; when an observer failed the
    // CError propagates and the event keeps its code.
    virtual bool Notify(int32_t event)
    {
        m_iEvent.Set(event);
        const bool result = NotifyObservers();
        m_iEvent.Set(0);
        return result;
    }
    int32_t GetEventType() const { return m_iEvent.Get(); }

protected:
    CAtomicValue<int32_t> m_iEvent{0};
};

} // namespace Vexmira
