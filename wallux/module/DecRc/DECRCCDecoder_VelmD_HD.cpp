/*
 * Leaves the allocation to AllocRcFromWholeTable, adding no limit per output; pairs and conflict
 * are filled there.
 */
#include "DECRCCDecoder_VelmD_HD.h"

namespace Wallux
{

bool DECRCCDecoder_VelmD_HD::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                               std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    return AllocRcFromWholeTable(iDisplay, iWindows, pairs, conflict);
}

} // namespace Wallux
