/*
 * Turns fixed-width text fields of device records into program text. ReadDeviceText bounds the
 * field and asks WellFormedPrefix how much of it is UTF-8; DeviceTextToStdString copies the
 * outcome and blanks its control characters.
 */
#include "DeviceText.h"

#include <cstring>

namespace Vexmira
{

namespace
{

// Bytes from the start of text that form whole, well-formed characters (no overlong forms, no
// surrogates, nothing above U+10FFFF). *pbCut: the text ends inside a character that was
// well-formed so far.
size_t WellFormedPrefix(std::string_view text, bool* pbCut)
{
    *pbCut = false;
    size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t uExtra = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF)
            uExtra = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            uExtra = 2;
            // Only the second byte has narrower bounds: after E0 a value below A0 would be
            // overlong, and after ED one above 9F would be a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            uExtra = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return i;
        for (size_t k = 1; k <= uExtra; ++k)
        {
            if (i + k >= text.size())
            {
                *pbCut = true;
                return i;
            }
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                return i;
        }
        i += uExtra + 1;
    }
    return i;
}

} // namespace

DeviceTextField ReadDeviceText(const char* pField, size_t uWidth)
{
    if (pField == nullptr)
        return {};
    // The view points into pField, so the result lives no longer than the caller's buffer.
    const std::string_view bytes(pField, ::strnlen(pField, uWidth));
    bool bCut = false;
    const size_t uWellFormed = WellFormedPrefix(bytes, &bCut);
    if (uWellFormed == bytes.size())
        return {bytes, true};
    // Only a field without a zero byte counts as cut: "ab" and E4 in a width of 3 give "ab", but
    // in a width of 4, ended by a zero, all three bytes come back as not UTF-8.
    if (bCut && bytes.size() == uWidth)
        return {bytes.substr(0, uWellFormed), true};
    return {bytes, false};
}

std::string DeviceTextToStdString(const char* pField, size_t uWidth)
{
    std::string strText(ReadDeviceText(pField, uWidth).bytes);
    for (char& c : strText)
    {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be blanked too.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return strText;
}

} // namespace Vexmira
