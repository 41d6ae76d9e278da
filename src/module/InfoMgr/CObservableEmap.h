#pragma once

#include "Public/CAtomicValue.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

namespace Vexmira
{

template <typename T> class CHandle;
class CHotSpot;
class CHotZone;

// Subject base of e-maps.
class CObservableEmap : public CEventObservable<CObservableEmap>, public CBaseErrorCode
{
protected:
    // The hot spot of event 2 and the hot zone of event 4, set only while that notification runs.
    CAtomicValue<CHandle<CHotSpot>*> m_pEventHotSpot{nullptr};
    CAtomicValue<CHandle<CHotZone>*> m_pEventHotZone{nullptr};
};

} // namespace Vexmira
