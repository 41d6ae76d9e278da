#pragma once
// A subject whose notifications carry the event, a value and the id of the notifying thread: an
// observer of several such subjects compares that id with its own thread's to learn which one speaks.

#include "Public/CEventObservable.h"

#include <kolt/Kolt.h>

#include <atomic>
#include <cstdint>

namespace Vexmira
{

template <typename Domain> class CTaggedObservable : public CEventObservable<Domain>
{
public:
    bool Notify(int32_t iEvent) override { return Notify(iEvent, -1); }
    // The value is readable during the notification only; -1 otherwise.
    bool Notify(int32_t iEvent, int32_t iValue)
    {
        const auto lock = this->LockNotifications();
        // A notification from inside another one puts the outer tags back.
        struct CRestore
        {
            std::atomic<int32_t>& id;
            std::atomic<int32_t>& value;
            int32_t outerId;
            int32_t outerValue;
            ~CRestore()
            {
                id.store(outerId);
                value.store(outerValue);
            }
        } restore{m_iThreadId, m_iValue, m_iThreadId.load(), m_iValue.load()};
        m_iThreadId.store(KOLT_Thread_GetSelfId());
        m_iValue.store(iValue);
        return CEventObservable<Domain>::Notify(iEvent);
    }
    int32_t GetNotifyThreadId() const { return m_iThreadId.load(); }
    int32_t GetEventValue() const { return m_iValue.load(); }

private:
    std::atomic<int32_t> m_iThreadId{0};
    std::atomic<int32_t> m_iValue{-1};
};

} // namespace Vexmira
