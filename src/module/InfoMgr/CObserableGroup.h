#pragma once

#include "Public/CAtomicValue.h"
#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

#include <cstdint>
#include <vector>

namespace Vexmira
{

template <typename T> class CHandle;
class CStream;

// Subject base of camera groups.
class CObserableGroup : public CEventObservable<CObserableGroup>, public CBaseErrorCode
{
public:
    // Notify with the streams the event is about; observers read them during the call only.
    bool NotifyWithStreams(int32_t event, std::vector<CHandle<CStream>>* streams);
    std::vector<CHandle<CStream>>* GetEventStreams() const { return m_pEventStreams.Get(); }

protected:
    CAtomicValue<std::vector<CHandle<CStream>>*> m_pEventStreams{nullptr};
};

} // namespace Vexmira
