#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace Vexmira
{

// Length of the longest prefix of text of at most maxBytes bytes that does not end inside a UTF-8
// sequence.
inline size_t Utf8PrefixLength(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    size_t length = maxBytes;
    // text[length] is the first byte left out: while it continues a sequence, the character it
    // belongs to is left out whole.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

// Copies text into a fixed character field of a row record: at most N - 1 bytes, cut on a UTF-8
// character boundary, the rest of the field zero-filled.
template <size_t N> void CopyFixedText(char (&field)[N], std::string_view text)
{
    static_assert(N > 0, "a fixed text field holds at least its terminator");
    const size_t length = Utf8PrefixLength(text, N - 1);
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

// The twin of CopyFixedText for device fields that need no terminator: a full field holds all its
// bytes of text. At most nWidth bytes, cut on a UTF-8 character boundary, the rest zero-filled.
inline void CopyFixedTextUnterminated(char* pField, size_t nWidth, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    const size_t length = Utf8PrefixLength(text, nWidth);
    std::memcpy(pField, text.data(), length);
    std::memset(pField + length, 0, nWidth - length);
}

template <size_t N> void CopyFixedTextUnterminated(char (&field)[N], std::string_view text)
{
    CopyFixedTextUnterminated(field, N, text);
}

// A field filled by someone else (another library, a device): cut to at most N - 1 bytes on a character
// boundary and terminated, the rest zero-filled.
template <size_t N> void TerminateFixedText(char (&field)[N])
{
    const std::string text(field, ::strnlen(field, N));
    CopyFixedText(field, text);
}

// The text of a fixed character field: up to its first zero byte, never past the field.
template <size_t N> std::string FixedText(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N));
}

// The text a field of N bytes keeps of text: cut on a character boundary at the field width, up to
// the first zero byte. Names are compared, and tested for emptiness, in this form.
template <size_t N> std::string KeptText(std::string_view text)
{
    static_assert(N > 0, "a fixed text field holds at least its terminator");
    text = text.substr(0, Utf8PrefixLength(text, N - 1));
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace Vexmira
