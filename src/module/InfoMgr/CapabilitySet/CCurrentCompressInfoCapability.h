#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// What the streams of a channel may do at a given encoding and resolution. The numbers alone never
// make a record valid: it needs an allowed value or an entry.

struct CVideoResolutionEntryCapability
{
    bool valid = false;
    uint32_t Index = 0;
    CValueList VideoFrameRate;
    CValueRangeOrList VideoBitrate;

    explicit CVideoResolutionEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVideoResolutionEntryCapability&) const = default;
};

struct CSubChannelEntryCapability
{
    bool valid = false;
    uint32_t index = 0;
    std::vector<CVideoResolutionEntryCapability> VideoResolutionList;

    explicit CSubChannelEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CSubChannelEntryCapability&) const = default;
};

// The whole "CurrentCompressInfo" answer.
struct CCurrentCompressInfoCapability
{
    bool valid = false;
    uint32_t ChannelNumber = 0;
    std::vector<int32_t> VideoEncodeType;
    std::vector<int32_t> VideoResolution;
    CValueList VideoFrameRate;
    CValueRangeOrList VideoBitrate;
    std::vector<CSubChannelEntryCapability> SubChannelList;

    explicit CCurrentCompressInfoCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CCurrentCompressInfoCapability&) const = default;
};

} // namespace Vexmira
