#pragma once

#include <cstdint>
#include <string>

namespace Vexmira
{

// Scan results of MarkupToken::ScanNode besides the node kinds of CXmlMarkup.
enum MarkupScanType : int32_t
{
    MST_END_TAG = 0,
    MST_BAD = -1,
    MST_END_OF_DOCUMENT = -2,
};

// What one node scan found.
struct MarkupNode
{
    static constexpr int32_t EMPTY_TAG = 0x10000;

    int32_t nNodeType = 0;
    int32_t nStart = 0;
    int32_t nLength = 0;
    int32_t nNodeFlags = 0;
    // Result elements describing a bad node.
    std::string strMessage;
};

} // namespace Vexmira
