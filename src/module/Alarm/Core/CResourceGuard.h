#pragma once

#include "CAlarmGuard.h"
#include "InfoMgr/CHandle.h"

namespace Vexmira
{

class CDecoder;
class CDevice;
class CNVR;

// The arming guard of one kind of resource: devices, NVRs and the program's decoders differ only in
// how they are asked and which SDK call opens their channel.
template <typename Resource> class CResourceGuard final : public CAlarmGuard
{
public:
    // With bFollow the guard follows the resource's logins and logouts.
    CResourceGuard(const CHandle<Resource>& hResource, bool bFollow);
    ~CResourceGuard() override;

    const CHandle<Resource>& GetResource() const { return m_hResource; }

protected:
    bool IsResourceGone() const override { return m_hResource.IsEmpty(); }
    bool IsResourceLoggedIn() const override;
    int32_t ResourceUserID() const override;
    int32_t ResourceEvent() const override;
    std::string ResourceName() const override;
    int32_t SetupChannel(int32_t iUserID) const override;
    int FailureFormat() const override;
    const char* LogPrefix() const override;

private:
    CHandle<Resource> m_hResource;
};

using CDeviceGuard = CResourceGuard<CDevice>;
using CNVRGuard = CResourceGuard<CNVR>;
using CDecoderGuard = CResourceGuard<CDecoder>;

extern template class CResourceGuard<CDevice>;
extern template class CResourceGuard<CNVR>;
extern template class CResourceGuard<CDecoder>;

} // namespace Vexmira
