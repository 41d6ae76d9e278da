#include "DECRCCDecoder_VelmB_D.h"

namespace Wallux
{

bool DECRCCDecoder_VelmB_D::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                              std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    if (!RefreshRcFrmDevice())
        return false;
    const DECRCCDecoderRc* pRc = GetRc();
    const int32_t iCount = pRc != nullptr ? pRc->Table().Count : 0;
    return AllocRcInRange(1, iCount, iDisplay, iWindows, pairs, conflict);
}

} // namespace Wallux
