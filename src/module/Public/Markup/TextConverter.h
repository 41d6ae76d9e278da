#pragma once

#include <cstdint>
#include <string>

namespace Vexmira
{

// One conversion between two named encodings. Sources and targets count in their own units:
// bytes, 16-bit units for UTF-16 (code page 1200), 32-bit code points for the internal UTF-32 form.
class TextConverter
{
public:
    TextConverter(const char* pToEncoding, const char* pFromEncoding, const void* pFrom, int32_t nFromLength);

    // Converts into pTo (capacity m_nToCount units) or, without a buffer, measures. A target name
    // replaces the one given at construction. Returns the units produced or needed.
    int32_t Convert(void* pTo = nullptr, const char* pToEncoding = nullptr);

    // Code page of an encoding name: 0 for an empty name, -1 for a name not in the table.
    static int32_t CodePageOfEncoding(const char* pEncoding);
    static bool CanConvert(const char* pEncodingA, const char* pEncodingB);
    // Bytes per unit that Convert produces for an encoding (4 for the internal UTF-32 form).
    static int32_t UnitSizeOfEncoding(const char* pEncoding);
    // Bytes per code unit of text in the encoding: 2 for UTF-16, 4 for UTF-32 forms, else 1.
    static int32_t CodeUnitBytesOfEncoding(const char* pEncoding);

    std::string m_strToEncoding;
    std::string m_strFromEncoding;
    const void* m_pFrom;
    int32_t m_nFromLength;
    int32_t m_nToCount = 0;
    bool m_bFailed = false;
};

} // namespace Vexmira
