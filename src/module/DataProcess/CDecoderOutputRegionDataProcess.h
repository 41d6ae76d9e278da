#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One region of a decoder output (TInfo_DecoderOutputRegion), named by its output and number.
struct DECODER_OUTPUT_REGION_DATA
{
    int32_t DecoderOutputLSH = -1;
    int32_t RegionNo = -1;
    char RegionIndex[65] = {};
    int32_t Usage = 0;
};

// TInfo_DecoderOutputRegion: the regions of the decoder outputs.
class CDecoderOutputRegionDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectByOutputLSH(std::vector<DECODER_OUTPUT_REGION_DATA>& out, int32_t decoderOutputLSH);
    static bool Insert(const DECODER_OUTPUT_REGION_DATA& row);
    static bool Update(const std::string& regionIndex, int32_t usage, int32_t decoderOutputLSH,
                       int32_t regionNo);
    static bool Delete(int32_t decoderOutputLSH, int32_t regionNo);
    static bool DeleteAll();
};

} // namespace Vexmira
