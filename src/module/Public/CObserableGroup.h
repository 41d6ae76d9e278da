#pragma once

#include "CAtomicValue.h"
#include "CErrorCode.h"
#include "CObservable.h"

#include <cstdint>
#include <vector>

namespace Vexmira
{

template <typename T> class CHandle;
class CStream;

// Subject base of camera groups: observers read the event code from it inside Update.
class CObserableGroup : public CObservable, public CBaseErrorCode
{
public:
    ~CObserableGroup() override = default;

    // Sets the event, notifies every observer and clears the event; when an observer failed the
    // CError propagates and the event keeps its code.
    bool Notify(int32_t event);
    int32_t GetEventType() const { return m_iEvent.Get(); }
    // Notify with the streams the event is about; observers read them during the call only.
    bool NotifyWithStreams(int32_t event, std::vector<CHandle<CStream>>* streams);
    std::vector<CHandle<CStream>>* GetEventStreams() const { return m_pEventStreams.Get(); }

protected:
    CAtomicValue<int32_t> m_iEvent{0};
    CAtomicValue<std::vector<CHandle<CStream>>*> m_pEventStreams{nullptr};
};

} // namespace Vexmira
