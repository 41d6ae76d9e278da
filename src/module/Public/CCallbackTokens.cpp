#include "CCallbackTokens.h"

#include "TsanSync.h"

#include <QMetaObject>

#include <memory>

namespace Vexmira
{

CCallbackTokens& CCallbackTokens::Instance()
{
    static CCallbackTokens s_tokens;
    return s_tokens;
}

uint32_t CCallbackTokens::Issue(QObject* pReceiver, std::function<void(QObject*, int)> fnHandler)
{
    if (pReceiver == nullptr)
        return 0;
    uint32_t nToken = 0;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        // Tokens go round after four billion; one still in use is skipped.
        do
            nToken = m_nNext++;
        while (nToken == 0 || m_mapReceivers.count(nToken) != 0);
        m_mapReceivers.emplace(nToken, tagReceiver{QPointer<QObject>(pReceiver), std::move(fnHandler)});
    }
    QObject::connect(pReceiver, &QObject::destroyed, [this, nToken] { Release(nToken); });
    return nToken;
}

void CCallbackTokens::Release(uint32_t nToken)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_mapReceivers.erase(nToken);
}

bool CCallbackTokens::IsIssued(uint32_t nToken) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_mapReceivers.count(nToken) != 0;
}

bool CCallbackTokens::Post(uint32_t nToken, std::function<void(QObject*)> fn)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    const auto it = m_mapReceivers.find(nToken);
    if (it == m_mapReceivers.end() || it->second.pReceiver.isNull())
        return false;
    QObject* pReceiver = it->second.pReceiver.data();
    // Queued on the receiver: a receiver destroyed before it runs takes the call with it. The event
    // queue's hand-off is marked for the thread checker, which does not see into Qt.
    auto pCall = std::make_shared<std::function<void(QObject*)>>(std::move(fn));
    TsanRelease(pCall.get());
    QMetaObject::invokeMethod(
        pReceiver,
        [pReceiver, pCall]
        {
            TsanAcquire(pCall.get());
            (*pCall)(pReceiver);
        },
        Qt::QueuedConnection);
    return true;
}

bool CCallbackTokens::Deliver(uint32_t nToken, int iValue)
{
    std::function<void(QObject*, int)> fnHandler;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        const auto it = m_mapReceivers.find(nToken);
        if (it == m_mapReceivers.end() || !it->second.fnHandler)
            return false;
        fnHandler = it->second.fnHandler;
    }
    return Post(nToken, [fnHandler, iValue](QObject* pReceiver) { fnHandler(pReceiver, iValue); });
}

} // namespace Vexmira
