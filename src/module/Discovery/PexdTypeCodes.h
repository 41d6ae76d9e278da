#pragma once
// What the discovery type code of a device says about its kind.

namespace Vexmira
{

enum class DiscoveredKind
{
    Encoder,
    NVR,
    Decoder,
};

DiscoveredKind DiscoveredKindOf(int iTypeCode);

// Discovery window modes: 0 every kind, 1 encoding devices, 2 NVRs, 3 decoders. True when a device
// of that type code is not listed in the mode; an unknown mode lists every code.
bool IsFilteredPexdType(int iMode, int iTypeCode);

} // namespace Vexmira
