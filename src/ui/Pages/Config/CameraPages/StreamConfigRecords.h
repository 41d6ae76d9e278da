#pragma once
// The working records the camera settings page keeps for the chosen camera, with the values a new one
// starts from.

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <array>
#include <cstdint>

namespace Vexmira
{
struct CAudioVideoCompressInfoCapability;
} // namespace Vexmira

// A typed record handed to a configuration service that takes its byte block: the block type is the
// one the service asks for, and it must have the record's size.
template <class T> struct ServiceArg
{
    T& record;
    template <class Block> operator Block*() const { return Vexmira::AsBlock<Block>(record); }
};
template <class T> ServiceArg<T> AsServiceBlock(T& record)
{
    return {record};
}
// The same for a service or dialog that takes the block by reference.
template <class T> struct ServiceRef
{
    T& record;
    template <class Block> operator Block&() const { return *Vexmira::AsBlock<Block>(record); }
};
template <class T> ServiceRef<T> AsServiceRef(T& record)
{
    return {record};
}
// A record taken back from a service's block of the same size.
template <class T, class Block> void TakeServiceBlock(T& record, const Block& block)
{
    record = *Vexmira::AsBlock<const T>(block);
}

// Picture adjustments: the four levels on the page's 1 to 10 scale (6 is the device's 128).
struct PictureLevelParam
{
    int32_t iBrightness = 6;
    int32_t iContrast = 6;
    int32_t iSaturation = 6;
    int32_t iHue = 6;
    int32_t iSharpness = 0;
    int32_t iNoiseReduction = 0;
};

// The on-screen texts in device coordinates: the name 128 lines above the foot of a PAL picture, the
// date at the top left.
struct DisplayParam
{
    int32_t iShowName = 1;
    uint16_t uNameX = 0;
    uint16_t uNameY = 448;
    std::array<char, 33> szName{};
    int32_t iShowDate = 1;
    uint16_t uDateX = 0;
    uint16_t uDateY = 0;
    uint8_t byDateFormat = 0;
    uint8_t byShowWeek = 1;
    uint8_t byOsdAttribute = 2;
    uint8_t byTimeFormat = 0;
    uint8_t byOsdFontSize = 0;
};

struct PrivacyMaskParam
{
    struct Mask
    {
        uint16_t uX = 0;
        uint16_t uY = 0;
        uint16_t uWidth = 0;
        uint16_t uHeight = 0;
    };
    int32_t iEnable = 0;
    std::array<Mask, 4> masks{};
};

// The video compression choices of one camera: each list filled from its first entry, -1 where the
// device named nothing.
struct VideoCompressAbility
{
    static constexpr int ENTRIES = 30;
    static constexpr int NAME_BYTES = 32;
    using Codes = std::array<int32_t, ENTRIES>;
    using Names = std::array<std::array<char, NAME_BYTES>, ENTRIES>;
    static constexpr Codes None()
    {
        Codes codes{};
        codes.fill(-1);
        return codes;
    }

    int32_t iChannel = 0;
    Codes mainEncodeTypes = None();
    Codes subEncodeTypes = None();
    Codes mainResolutions = None();
    Codes subResolutions = None();
    Names mainResolutionNames{};
    Names subResolutionNames{};
    int32_t iMainBitrateMin = 0;
    int32_t iMainBitrateMax = 0;
    int32_t iSubBitrateMin = 0;
    int32_t iSubBitrateMax = 0;
    Codes mainFrameRates = None();
    Codes subFrameRates = None();

    // The camera's channel entry of the device's answer; lists longer than 30 are cut, names at 31
    // bytes. False when the answer has no entry for the channel.
    bool Fill(const Vexmira::CAudioVideoCompressInfoCapability& ability, int32_t iChannelNo);
};
