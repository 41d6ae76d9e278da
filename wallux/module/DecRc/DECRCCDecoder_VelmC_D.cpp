#include "DECRCCDecoder_VelmC_D.h"

namespace Wallux
{

bool DECRCCDecoder_VelmC_D::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                              std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    if (!RefreshRcFrmDevice())
        return false;
    int32_t iKind = -1;
    int32_t iIndex = 0;
    if (!ClassifyDisplayChannel(iDisplay, iKind, iIndex, Record()))
        return SetLastRcError(RC_ERR_DISPLAY_NO), false;
    const DECRCCDecoderRc* pRc = GetRc();
    const int32_t iCount = pRc != nullptr ? pRc->Table().Count : 0;
    // The first VGA output may use everything; every other output has its group of four, and two BNC
    // outputs share one.
    int32_t iFirst = 1;
    int32_t iLast = iCount;
    if (iKind == RC_KIND_BNC)
        iFirst = 4 * (iIndex / 2) + 1, iLast = iFirst + 3;
    else if (iKind != RC_KIND_VGA || iIndex >= 1)
        iFirst = 4 * iIndex + 1, iLast = iFirst + 3;
    return AllocRcInRange(iFirst, iLast, iDisplay, iWindows, pairs, conflict);
}

} // namespace Wallux
