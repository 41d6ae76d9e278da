#pragma once

#include "DECRCCDecoder.h"

namespace Wallux
{

// Decoders whose outputs may use: none are tracked; at most one window.
class DECRCCDecoder_VelmA_D : public DECRCCDecoder
{
public:
    using DECRCCDecoder::DECRCCDecoder;

    uint8_t GetDecoderType() const override { return 20; }
    bool AllocRcForDisplay(int32_t iDisplay, int32_t iWindows, std::vector<tagSlotChannel>& pairs,
                           RcEntry& conflict) override;
};

} // namespace Wallux
