#pragma once

#include "DECRCCDecoder.h"

namespace Wallux
{

// Decoders whose outputs may use: a fixed group of four per output.
class DECRCCDecoder_VelmC_D : public DECRCCDecoder
{
public:
    using DECRCCDecoder::DECRCCDecoder;

    uint8_t GetDecoderType() const override { return 27; }
    bool AllocRcForDisplay(int32_t iDisplay, int32_t iWindows, std::vector<tagSlotChannel>& pairs,
                           RcEntry& conflict) override;
};

} // namespace Wallux
