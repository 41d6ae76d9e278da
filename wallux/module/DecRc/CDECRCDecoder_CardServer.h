#pragma once

#include "DECRCCDecoder.h"

#include <array>

namespace Wallux
{

// A decoder made of cards: an output may use the decoding channels of the cards of its own kind (HD
// cards, kind 2, or BNC cards, kinds 0 and 1).
class CDECRCDecoder_CardServer : public DECRCCDecoder
{
public:
    static constexpr uint32_t ABILITY_CARDS = 544;
    static constexpr size_t ABILITY_CARDS_SIZE = 1032;

    using DECRCCDecoder::DECRCCDecoder;

    uint8_t GetDecoderType() const override { return 201; }
    bool AllocRcForDisplay(int32_t iDisplay, int32_t iWindows, std::vector<tagSlotChannel>& pairs,
                           RcEntry& conflict) override;
    bool LoginDecoder() override;
    bool RefreshRcFrmDevice() override;

    const std::vector<int32_t>& HdDisplays() const { return m_vecHdDisplays; }
    const std::vector<int32_t>& BncDisplays() const { return m_vecBncDisplays; }
    const std::vector<int32_t>& HdChannels() const { return m_vecHdChannels; }
    const std::vector<int32_t>& BncChannels() const { return m_vecBncChannels; }

private:
    std::array<uint8_t, ABILITY_CARDS_SIZE> m_ability{};
    std::vector<int32_t> m_vecHdDisplays;
    std::vector<int32_t> m_vecBncDisplays;
    std::vector<int32_t> m_vecHdChannels;
    std::vector<int32_t> m_vecBncChannels;
};

} // namespace Wallux
