#pragma once

#include "CAtomicValue.h"
#include "CErrorCode.h"
#include "CObservable.h"

#include <cstdint>

namespace Vexmira
{

template <typename T> class CHandle;
class CHotSpot;
class CHotZone;

// Subject base of e-maps: observers read the event code from it inside Update.
class CObservableEmap : public CObservable, public CBaseErrorCode
{
public:
    ~CObservableEmap() override = default;

    // Sets the event, notifies every observer and clears the event; when an observer failed the
    // CError propagates and the event keeps its code.
    bool Notify(int32_t event);
    int32_t GetEventType() const { return m_iEvent.Get(); }

protected:
    CAtomicValue<int32_t> m_iEvent{0};
    // The hot spot of event 2 and the hot zone of event 4, set only while that notification runs.
    CAtomicValue<CHandle<CHotSpot>*> m_pEventHotSpot{nullptr};
    CAtomicValue<CHandle<CHotZone>*> m_pEventHotZone{nullptr};
};

} // namespace Vexmira
