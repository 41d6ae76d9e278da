/*
 * Passes each request unchanged to AllocRcFromWholeTable and returns its result, pairs and
 * conflict as they come.
 */
#include "DECRCCDecoder_VelmB_D.h"

namespace Wallux
{

bool DECRCCDecoder_VelmB_D::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                              std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    return AllocRcFromWholeTable(iDisplay, iWindows, pairs, conflict);
}

} // namespace Wallux
