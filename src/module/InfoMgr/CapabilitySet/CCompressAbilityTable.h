#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vexmira
{

// A channel's compression ability reduced to fixed code lists, resolution names and bitrate limits.
// A code list holds its values from slot 0 upward; the first -1 ends it. The resolution index and
// name of one entry share their slot.
struct CCompressAbilityTable
{
    static constexpr size_t SLOTS = 30;
    static constexpr size_t NAME_BYTES = 32;
    using Codes = std::array<int32_t, SLOTS>;
    using Names = std::array<std::array<char, NAME_BYTES>, SLOTS>;

    uint32_t ChannelNumber = 0;
    Codes MainEncodeType;
    Codes SubEncodeType;
    Codes MainResolutionIndex;
    Codes SubResolutionIndex;
    Names MainResolutionName{};
    Names SubResolutionName{};
    uint32_t MainBitrateMin = 0;
    uint32_t MainBitrateMax = 0;
    uint32_t SubBitrateMin = 0;
    uint32_t SubBitrateMax = 0;
    Codes MainFrameRate;
    Codes SubFrameRate;

    CCompressAbilityTable();

    // Reads an "AudioVideoCompressInfo" answer over the current values; a text that does not load,
    // or has another document element, changes nothing.
    void Read(const std::string& strAnswer);

    bool operator==(const CCompressAbilityTable&) const = default;
};

} // namespace Vexmira
