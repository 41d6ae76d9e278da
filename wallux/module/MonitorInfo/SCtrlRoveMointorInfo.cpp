/*
 * Copies the record's three SCtrl values out under its lock.
 */
#include "SCtrlRoveMointorInfo.h"

namespace Wallux
{

bool SCtrlRoveMointorInfo::GetValues(std::array<int32_t, 3>& values) const
{
    return Read([&](const tagMonitorData& d) { return values = d.SCtrlValues, true; });
}

} // namespace Wallux
