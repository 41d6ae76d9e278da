#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// TInfo_DecoderOutputWndDivide: the window-division types each decoder output supports.
class CDecoderOutputWndDivideDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    static bool SelectByOutputLSH(std::vector<int32_t>& out, int32_t decoderOutputLSH);
    // All types in one transaction: either every row is written or none.
    static bool Insert(const std::vector<int32_t>& wndDivideTypes, int32_t decoderOutputLSH);
};

} // namespace Vexmira
