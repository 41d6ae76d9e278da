#pragma once

#include "CAtomicValue.h"
#include "CErrorCode.h"
#include "CObservable.h"

#include <cstdint>

namespace Vexmira
{

// Subject base of camera streams: observers read the event code from it inside Update.
class CObservableStream : public CObservable, public CBaseErrorCode
{
public:
    ~CObservableStream() override = default;

    // Sets the event, notifies every observer and clears the event; when an observer failed the
    // CError propagates and the event keeps its code.
    virtual bool Notify(int32_t event);
    int32_t GetEventType() const { return m_iEvent.Get(); }

protected:
    CAtomicValue<int32_t> m_iEvent{0};
};

} // namespace Vexmira
