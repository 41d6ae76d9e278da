/*
 * Supplies what the arming guard must ask of its resource: login state, user ID, event type, name
 * and the SDK call that opens the channel. The template methods are the same for every kind; where
 * kinds differ, overloads of IsLoggedIn, OpenChannel and KindOf are picked by the resource type.
 * The resource is reached through m_hResource.
 */
#include "CResourceGuard.h"

#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/NVRMgr/CNVR.h"

#include <quadrel/Quadrel.h>

#include <cstring>

namespace Vexmira
{

namespace
{

bool IsLoggedIn(const CDevice& device)
{
    return device.IsLogin();
}

bool IsLoggedIn(const CNVR& nvr)
{
    return nvr.IsLogin();
}

bool IsLoggedIn(const CDecoder& decoder)
{
    return decoder.IsLoggedIn();
}

// Devices open theirs with a parameter block, NVRs and decoders without.
int32_t OpenChannel(const CDevice*, int32_t iUserID)
{
    // Zeroed first, so every field but level reaches the SDK as zero.
    QDR_SETUPALARM_PARAM struParam = {};
    struParam.level = 3;
    return QDR_SetupAlarmChan_V41(iUserID, &struParam);
}

int32_t OpenChannel(const CNVR*, int32_t iUserID)
{
    return QDR_SetupAlarmChan_V30(iUserID);
}

int32_t OpenChannel(const CDecoder*, int32_t iUserID)
{
    return QDR_SetupAlarmChan_V30(iUserID);
}

// The failure format of the kind and its name in log lines.
struct CGuardKind
{
    int m_iFormat;
    const char* m_pszName;
};

CGuardKind KindOf(const CDevice*)
{
    return {0, "CDeviceGuard"};
}

CGuardKind KindOf(const CNVR*)
{
    return {1, "CNVRGuard"};
}

CGuardKind KindOf(const CDecoder*)
{
    return {2, "CDecoderGuard"};
}

// The name field of a record, which may fill its whole width.
template <std::size_t N> std::string NameOf(const char (&name)[N])
{
    // A name that fills all N characters has no terminating zero; strnlen stops at N, where a
    // plain string construction would read on past the field.
    return std::string(name, strnlen(name, N));
}

} // namespace

template <typename Resource>
CResourceGuard<Resource>::CResourceGuard(const CHandle<Resource>& hResource, bool bFollow)
    : m_hResource(hResource)
{
    // An empty handle has no resource to observe, so such a guard follows nothing even with
    // bFollow.
    if (bFollow && !m_hResource.IsEmpty())
        CObserver::Attach(m_hResource.GetLink());
}

template <typename Resource> CResourceGuard<Resource>::~CResourceGuard()
{
    // Called here and not left to the base destructor, because there m_hResource is gone and
    // virtual calls no longer reach the overrides of this class.
    Release();
}

template <typename Resource> bool CResourceGuard<Resource>::IsResourceLoggedIn() const
{
    return IsLoggedIn(*m_hResource.Pin());
}

template <typename Resource> int32_t CResourceGuard<Resource>::ResourceUserID() const
{
    return m_hResource->GetUserID();
}

template <typename Resource> int32_t CResourceGuard<Resource>::ResourceEvent() const
{
    return m_hResource->GetEventType();
}

template <typename Resource> std::string CResourceGuard<Resource>::ResourceName() const
{
    return NameOf(m_hResource->GetInfo()->Name);
}

template <typename Resource> int32_t CResourceGuard<Resource>::SetupChannel(int32_t iUserID) const
{
    // The null pointer is never dereferenced; its type alone picks the overload, so a CNVR guard
    // gets the V30 call and a CDevice guard the V41 call.
    return OpenChannel(static_cast<const Resource*>(nullptr), iUserID);
}

template <typename Resource> int CResourceGuard<Resource>::FailureFormat() const
{
    return KindOf(static_cast<const Resource*>(nullptr)).m_iFormat;
}

template <typename Resource> const char* CResourceGuard<Resource>::LogPrefix() const
{
    return KindOf(static_cast<const Resource*>(nullptr)).m_pszName;
}

// The method bodies are visible in this file alone, so each kind must be instantiated here to
// match the extern declarations in the header; a further kind also needs its three overloads
// above.
template class CResourceGuard<CDevice>;
template class CResourceGuard<CNVR>;
template class CResourceGuard<CDecoder>;

} // namespace Vexmira
