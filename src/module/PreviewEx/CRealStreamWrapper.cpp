/*
 * Joins one user to a shared source and relays the source's connect events to this object's own
 * observers. Attach takes a use from the registry, observes the source and adds the user; Detach
 * undoes this and gives the use back last, since that may delete the source. Calls into the source
 * hold the mutex, so Detach cannot release it under them.
 */
#include "CRealStreamWrapper.h"

#include "PreviewEx/CRealStreamMgr.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

namespace
{
CRealStreamMgr* Registry()
{
    return CSingleton<CRealStreamMgr>::GetInstance();
}
} // namespace

CRealStreamWrapper::~CRealStreamWrapper()
{
    DetachAll();
}

void CRealStreamWrapper::Attach(bool* pbAttached, CRealStreamImpl* pUser, const tagRealStreamParam& param)
{
    KOLT_Guard guard(m_mutex);
    CRealStream* pStream = Registry()->GetRealStream(param);
    // Set before observing and adding the user, because Update drops an event that finds no
    // pointer.
    m_pStream = pStream;
    CObserver::Attach(pStream);
    bool bAdded = false;
    pStream->AddUser(bAdded, pUser);
    if (pbAttached)
        *pbAttached = bAdded;
    if (!bAdded)
    {
        CObserver::Detach(pStream);
        m_pStream = nullptr;
        // Gives back the use taken above, or the count would never reach zero. Release may clear
        // the pointer it is given, hence the local copy.
        Registry()->ReleaseRealStream(&pStream);
    }
}

void CRealStreamWrapper::Detach(CRealStreamImpl* pUser)
{
    KOLT_Guard guard(m_mutex);
    CRealStream* pStream = m_pStream.load();
    if (!pStream)
        return;
    pStream->RemoveUser(pUser);
    CObserver::Detach(pStream);
    // Cleared only after observing has ended, so an Update before that still finds its source.
    m_pStream = nullptr;
    Registry()->ReleaseRealStream(&pStream);
}

bool CRealStreamWrapper::MakeKeyFrame()
{
    KOLT_Guard guard(m_mutex);
    CRealStream* pStream = m_pStream.load();
    return pStream && pStream->MakeKeyFrame();
}

void CRealStreamWrapper::GetStreamHead(uint8_t* pHead)
{
    KOLT_Guard guard(m_mutex);
    if (CRealStream* pStream = m_pStream.load())
        pStream->GetStreamHead(pHead);
}

int CRealStreamWrapper::GetStreamHandle()
{
    KOLT_Guard guard(m_mutex);
    CRealStream* pStream = m_pStream.load();
    return pStream ? pStream->GetStreamHandle() : -1;
}

int CRealStreamWrapper::GetErrorSource()
{
    KOLT_Guard guard(m_mutex);
    CRealStream* pStream = m_pStream.load();
    return pStream ? pStream->CSimpleErrorCode::GetErrorSource() : 0;
}

int CRealStreamWrapper::GetErrorCode()
{
    KOLT_Guard guard(m_mutex);
    CRealStream* pStream = m_pStream.load();
    return pStream ? pStream->CSimpleErrorCode::GetErrorCode() : 1;
}

bool CRealStreamWrapper::IsAttached()
{
    // Takes no mutex, so it does not wait for a running Attach and may say true for one that then
    // fails.
    return m_pStream.load() != nullptr;
}

void CRealStreamWrapper::Update()
{
    CRealStream* pStream = m_pStream.load();
    if (!pStream)
        return;
    const int32_t iEvent = pStream->GetEventType();
    // Other event types are dropped here; a success carries zeros for source and code.
    if (iEvent == EVENT_CONNECTED)
        Notify(EVENT_CONNECTED, pStream->GetNotifyThreadId(), 0, 0);
    else if (iEvent == EVENT_CONNECT_FAILED)
        Notify(EVENT_CONNECT_FAILED, pStream->GetNotifyThreadId(), pStream->GetNotifySource(),
               pStream->GetNotifyCode());
}

} // namespace Vexmira
