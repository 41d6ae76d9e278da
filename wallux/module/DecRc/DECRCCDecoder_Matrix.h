#pragma once

#include "DECRCCDecoder.h"

namespace Wallux
{

// A decoder board of a matrix: its outputs may use resources of every board of the matrix, which the
// matrix's resource object lends out.
class DECRCCDecoder_Matrix : public DECRCCDecoder
{
public:
    using DECRCCDecoder::DECRCCDecoder;

    uint8_t GetDecoderType() const override { return 102; }
    bool AllocRcForDisplay(int32_t iDisplay, int32_t iWindows, std::vector<tagSlotChannel>& pairs,
                           RcEntry& conflict) override;
    // Also registers the board's table with its matrix.
    bool SetDecChannels(int32_t iFirst, int32_t iCount) override;
    virtual bool RefreshRcFrmMatrix();
};

} // namespace Wallux
