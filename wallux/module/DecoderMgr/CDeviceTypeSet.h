#pragma once

#include "Public/CNoncopyable.h"

#include <cstdint>
#include <set>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The library's classification of the device types the SDK reports: which are decoders, and what the
// configuration pages show for a type. Read-only after construction; reached through
// Vexmira::CSingleton<CDeviceTypeSet>::GetInstance().
class CDeviceTypeSet : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CDeviceTypeSet>;

public:
    bool IsDecoderType(uint16_t usType) const;
    bool IsExtendedRightsType(uint16_t usType) const;
    bool IsLocalRightShown(uint16_t usType, int32_t iKind) const;
    bool IsRemoteRightShown(uint16_t usType, int32_t iKind) const;
    bool HasLocalChannelList(uint16_t usType, int32_t iKind) const;
    bool HasRemoteChannelList(uint16_t usType, int32_t iKind) const;
    bool HasLogPage(uint16_t usType) const;
    bool IsItemAllowedForType(uint16_t usType, int32_t iKind) const;
    bool RebootsOnConfigImport(uint16_t usType) const;

private:
    CDeviceTypeSet();

    std::set<uint16_t> m_setDecoderTypes;
};

} // namespace Wallux
