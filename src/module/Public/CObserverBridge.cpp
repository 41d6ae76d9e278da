#include "CObserverBridge.h"

#include <utility>

namespace Vexmira
{

CObserverBridge::CObserverBridge(CObservable* pSubject, EventReader reader, QObject* pParent)
    : QObject(pParent), m_reader(std::move(reader))
{
    Attach(pSubject);
}

CObserverBridge::~CObserverBridge()
{
    // Before the reader and the queue go, while Update can still run safely.
    DetachAll();
}

void CObserverBridge::Update()
{
    const int32_t iEvent = m_reader();
    bool bWake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bWake = m_vecPending.empty();
        m_vecPending.push_back(iEvent);
    }
    // One queued call per batch; the events themselves travel through the queue above, so their
    // order is the order of the notifications.
    if (bWake)
        QMetaObject::invokeMethod(this, "DeliverPending", Qt::QueuedConnection);
}

void CObserverBridge::DeliverPending()
{
    std::vector<int32_t> vecEvents;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        vecEvents.swap(m_vecPending);
    }
    for (const int32_t iEvent : vecEvents)
        Q_EMIT SignalEvent(iEvent);
}

} // namespace Vexmira

#include "moc_CObserverBridge.cpp"
