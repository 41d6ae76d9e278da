/*
 * Checks the window count and display number for decoders whose channels are not tracked. Success
 * leaves pairs empty, and a bad window count fails without an error code.
 */
#include "DECRCCDecoder_VelmA_D.h"

namespace Wallux
{

bool DECRCCDecoder_VelmA_D::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                              std::vector<tagSlotChannel>& pairs, RcEntry&)
{
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    if (iWindows != 0 && iWindows != 1)
        return false;
    int32_t iKind = -1;
    int32_t iIndex = 0;
    if (!ClassifyDisplayChannel(iDisplay, iKind, iIndex, Record()))
        return SetLastRcError(RC_ERR_DISPLAY_NO), false;
    return true;
}

} // namespace Wallux
