#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One video output of a decoder (TInfo_DecoderOutput), fields in column order, followed by two
// fields of the output model that are not stored.
struct DECODER_OUTPUT_DATA
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t DecoderLSH = -1;
    int32_t OutputNo = -1;
    int32_t OutputType = 0;
    bool IsEnable = false;
    int32_t DivideType = 1;
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Reserved1 = 0;
    int32_t Reserved2 = -1;
};

// TInfo_DecoderOutput: the outputs of the program's decoders with their place on the wall.
class CDecoderOutputDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The decoder's outputs by ascending output number.
    static bool SelectByDecoderLSH(std::vector<DECODER_OUTPUT_DATA>& out, int32_t decoderLSH);
    // Sets the record's LSH to the key of the new row (unchanged when the insert failed).
    static bool Insert(DECODER_OUTPUT_DATA& row);
    static bool DeleteByDecoderLSH(int32_t decoderLSH);
};

} // namespace Vexmira
