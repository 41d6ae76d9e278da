/*
 * A rove window kind that adds a reader for three stored values and, unlike its base, requires an
 * output binding.
 */
#pragma once

#include "module/MonitorInfo/RoveMointorInfo.h"

#include <array>
#include <cstdint>

namespace Wallux
{

class SCtrlRoveMointorInfo : public RoveMointorInfo
{
public:
    using RoveMointorInfo::RoveMointorInfo;
    VX_MONITOR_KIND(SCtrlRoveMointorInfo, false, false, false, true)
    bool RequiresOutputBinding() const override { return true; }
    bool GetValues(std::array<int32_t, 3>& values) const;
};

} // namespace Wallux
