#pragma once

#include <cstdint>
#include <string>

namespace Vexmira
{

// Byte-string helpers of the markup class: escaping, character references and the UTF-8/UTF-16
// codecs. They know nothing about documents.
class MarkupText
{
public:
    static std::string EscapeText(const char* pText, int32_t nFlags);
    // nLength -1: the text is zero-terminated.
    static std::string UnescapeText(const char* pText, int32_t nLength, int32_t nFlags);
    // The same, appended to a string the caller keeps.
    static void AppendUnescaped(std::string& strOut, const char* pText, size_t nLength, int32_t nFlags);
    static std::string EncodeCdataSection(const char* pText);

    // Decoding advances the cursor over what it read; pEnd null: the text is zero-terminated.
    static int32_t DecodeCharUtf8(const char*& pCursor, const char* pEnd);
    // Writes at pBuffer + nCount when there is a buffer; nCount grows by the bytes needed.
    static void EncodeCharUtf8(int32_t nCode, char* pBuffer, int32_t& nCount);
    static int32_t DecodeCharUtf16(const uint16_t*& pCursor, const uint16_t* pEnd);
    static void EncodeCharUtf16(int32_t nCode, uint16_t* pBuffer, int32_t& nCount);
    static bool DetectUtf8(const char* pText, int32_t nLength, int32_t* pnNonAscii, bool* pbErrorAtEnd);

    // Zero-terminated UTF-16 in; bytes written (or needed without a buffer).
    static int32_t Utf16ToUtf8(const uint16_t* pText, char* pBuffer, int32_t nBufferSize);
    // Units needed without a buffer; with one (which must hold them) the bytes consumed.
    static int32_t Utf8ToUtf16(uint16_t* pBuffer, const char* pText, int32_t nLength);
};

} // namespace Vexmira
