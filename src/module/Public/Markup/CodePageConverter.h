#pragma once

#include <cstdint>

namespace Vexmira
{

// Conversion between code pages and UTF-16 (host byte order) over iconv. Bytes that cannot be
// decoded become U+FFFD and characters the target cannot hold become '?'; either is reported
// through the substitution flag, so nothing is dropped without the caller knowing.
class CodePageConverter
{
public:
    static constexpr int32_t CP_SYSTEM = 0;
    static constexpr int32_t CP_UTF16 = 1200;
    static constexpr int32_t CP_UTF8 = 65001;
    static constexpr int32_t CP_UTF32_INTERNAL = 65005;

    // The local 8-bit code page: UTF-8 here.
    static int32_t GetActiveCodePage();
    // Whether the converter knows the code page (0 stands for the active one).
    static bool IsSupported(int32_t nCodePage);
    // Units produced, or needed when nCapacity is 0; 0 when a given capacity is too small.
    static int32_t ToUtf16(int32_t nCodePage, const char* pSource, int32_t nSourceLength, uint16_t* pTarget,
                           int32_t nCapacity, bool* pbSubstituted);
    // Bytes produced, or needed when nCapacity is 0; 0 when a given capacity is too small.
    static int32_t FromUtf16(int32_t nCodePage, const uint16_t* pSource, int32_t nSourceLength, char* pTarget,
                             int32_t nCapacity, bool* pbSubstituted);
};

} // namespace Vexmira
