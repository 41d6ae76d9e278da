#pragma once

#include "CAtomicValue.h"
#include "CObservable.h"

#include <cstdint>

namespace Vexmira
{

// Subject base of the voice talk: observers read the event code from it inside Update.
class CObservableVoiceIntercom : public CObservable
{
public:
    ~CObservableVoiceIntercom() override = default;

    // Sets the event, notifies every observer and clears the event.
    virtual bool Notify(int32_t event);
    int32_t GetEventType() const { return m_iEvent.Get(); }

protected:
    CAtomicValue<int32_t> m_iEvent{0};
};

} // namespace Vexmira
