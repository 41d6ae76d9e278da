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

    // Sets the event, notifies every observer and clears the event, serialised with the other
    // notifications of this subject so that each observer reads the event of its own call; when an
    // observer failed the CError propagates and the event keeps its code.
    virtual bool Notify(int32_t event) { return NotifyWithEvent(m_iEvent, event); }
    int32_t GetEventType() const { return m_iEvent.Get(); }
    int32_t CurrentEvent() const override { return m_iEvent.Get(); }

protected:
    CAtomicValue<int32_t> m_iEvent{0};
};

} // namespace Vexmira
