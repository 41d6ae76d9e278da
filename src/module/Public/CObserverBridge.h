#pragma once

#include "Public/CEventObservable.h"
#include "Public/CObserver.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Vexmira
{

// The one way widgets and item models hear module notifications: observes a subject and re-emits
// each notification as SignalEvent on the thread this object lives in (the GUI thread), always
// queued, in the order the subject notified, also when the subject notifies on that thread. Nothing
// of the receiver runs on a module thread or under the subject's lock. Uses Qt Core only.
class CObserverBridge : public QObject, public CObserver
{
    Q_OBJECT

public:
    // Reads what a notification carries; runs on the notifying thread, inside Update, and must not
    // throw.
    using EventReader = std::function<int32_t()>;

    // Observes pSubject (null: none yet) and carries what reader returns.
    CObserverBridge(CObservable* pSubject, EventReader reader, QObject* pParent = nullptr);
    // Carries the subject's event code.
    template <typename Domain>
    explicit CObserverBridge(CEventObservable<Domain>* pSubject, QObject* pParent = nullptr)
        : CObserverBridge(
              pSubject, [pSubject] { return pSubject->GetEventType(); }, pParent)
    {
    }
    // Waits for a notification that is calling it on another thread; events not yet delivered are
    // dropped.
    ~CObserverBridge() override;

    void Update() override;

Q_SIGNALS:
    void SignalEvent(int iEvent);

private:
    Q_INVOKABLE void DeliverPending();

    EventReader m_reader;
    // Filled on notifying threads, emptied on this object's thread.
    std::mutex m_mutex;
    std::vector<int32_t> m_vecPending;
};

} // namespace Vexmira
