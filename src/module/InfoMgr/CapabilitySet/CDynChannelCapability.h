#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// Whether a dynamic channel's network interface can be chosen, and the kinds there are.
struct CChanNICConfigCapability
{
    bool valid = false;
    bool NICSelect = false;
    COptionList NICType;

    explicit CChanNICConfigCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CChanNICConfigCapability&) const = default;
};

// The whole "DynChannelAbility" answer of one channel; no channel named keeps all bits set.
struct CDynChannelCapability
{
    bool valid = false;
    uint32_t channelNO = 0xFFFFFFFF;
    CChanNICConfigCapability chanNICConfig;

    explicit CDynChannelCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CDynChannelCapability&) const = default;
};

} // namespace Vexmira
