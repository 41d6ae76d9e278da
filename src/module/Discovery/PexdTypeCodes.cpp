/*
 * Sorts discovery type codes into kinds by fixed numeric blocks and decides from the same blocks
 * which devices a window mode hides.
 */
#include "PexdTypeCodes.h"

namespace Vexmira
{

namespace
{

bool InBlock(int code, int first, int last)
{
    // Both ends belong to the block: 0x9F0F is still an NVR code, 0x9F10 is not.
    return code >= first && code <= last;
}

bool IsNVRCode(int code)
{
    return InBlock(code, 0x9F00, 0x9F0F);
}

bool IsDecoderCode(int code)
{
    return InBlock(code, 0x4900, 0x49FF) || InBlock(code, 0x5900, 0x59FF) || InBlock(code, 0x9E00, 0x9EFF);
}

// Neither encoding devices nor listed in another mode: screens, controllers and the like.
bool IsOtherCode(int code)
{
    return InBlock(code, 0x6200, 0x62A0) || InBlock(code, 0x10400, 0x109FF);
}

} // namespace

DiscoveredKind DiscoveredKindOf(int iTypeCode)
{
    if (IsNVRCode(iTypeCode))
        return DiscoveredKind::NVR;
    if (IsDecoderCode(iTypeCode))
        return DiscoveredKind::Decoder;
    // Codes of no NVR or decoder block count as encoders, also those of IsOtherCode: 0x6200 gives
    // Encoder here, yet mode 1 hides it.
    return DiscoveredKind::Encoder;
}

bool IsFilteredPexdType(int iMode, int iTypeCode)
{
    switch (iMode)
    {
    case 1:
        return IsNVRCode(iTypeCode) || IsDecoderCode(iTypeCode) || IsOtherCode(iTypeCode);
    case 2:
        return !IsNVRCode(iTypeCode);
    case 3:
        return !IsDecoderCode(iTypeCode);
    default:
        return false;
    }
}

} // namespace Vexmira
