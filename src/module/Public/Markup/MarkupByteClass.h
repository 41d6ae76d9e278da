#pragma once

#include <array>
#include <cstdint>

namespace Vexmira
{

// What each byte means to the markup scanner, looked up once per byte instead of tested against
// lists. End of text reads as byte 0.
namespace MarkupByteClass
{

enum : uint16_t
{
    END = 0x001,              // byte 0: the end of the text
    WHITESPACE = 0x002,       // space, tab, LF, CR
    NAME_STOP = 0x004,        // whitespace and ! " ' / ; < = > ? backslash: a name ends before it
    NAME_END_IN_TAG = 0x008,  // whitespace, '/', '>': a tag name being scanned ends
    MATCH_TERMINATOR = 0x010, // end, space, '/', '=', '[', ']': a matched name may end here
    NAME_START = 0x020,       // 'A'-'Z', '_', ':' and every byte above '`': may start a tag name
    ATTRIBUTE_STOP = 0x040,   // whitespace, '=', '>', '/', '?': an attribute name ends before it
    TEXT_STOP = 0x080,        // '<', '>': a run of text ends
    REFERENCE_START = 0x100,  // '#', ':', '_', letters, bytes from 0x80: may start a reference name
    REFERENCE_BYTE = 0x200,   // a reference start or '-', '.', a digit
    TAG_STOP = 0x400,         // '=', '/', '>': change the state of a start tag outside values
    UNQUOTED_STOP = 0x800,    // whitespace, '/', '>': end or mark an unquoted value in a start tag
};

constexpr std::array<uint16_t, 256> MakeTable()
{
    std::array<uint16_t, 256> table{};
    table[0] = END | MATCH_TERMINATOR;
    for (const unsigned char c : {' ', '\t', '\n', '\r'})
        table[c] |= WHITESPACE | NAME_STOP | NAME_END_IN_TAG | ATTRIBUTE_STOP;
    for (const unsigned char c : {'!', '"', '\'', '/', ';', '<', '=', '>', '?', '\\'})
        table[c] |= NAME_STOP;
    for (const unsigned char c : {'/', '>'})
        table[c] |= NAME_END_IN_TAG;
    for (const unsigned char c : {' ', '/', '=', '[', ']'})
        table[c] |= MATCH_TERMINATOR;
    for (const unsigned char c : {'=', '>', '/', '?'})
        table[c] |= ATTRIBUTE_STOP;
    for (const unsigned char c : {'<', '>'})
        table[c] |= TEXT_STOP;
    for (const unsigned char c : {'=', '/', '>'})
        table[c] |= TAG_STOP;
    for (const unsigned char c : {' ', '\t', '\n', '\r', '/', '>'})
        table[c] |= UNQUOTED_STOP;
    for (int c = 0; c < 256; ++c)
    {
        const bool bLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if ((c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c > '`')
            table[c] |= NAME_START;
        if (c == '#' || c == ':' || c == '_' || bLetter || c >= 0x80)
            table[c] |= REFERENCE_START | REFERENCE_BYTE;
        if (c == '-' || c == '.' || (c >= '0' && c <= '9'))
            table[c] |= REFERENCE_BYTE;
    }
    return table;
}

inline constexpr std::array<uint16_t, 256> TABLE = MakeTable();

constexpr bool Is(unsigned char c, uint16_t nClasses)
{
    return (TABLE[c] & nClasses) != 0;
}

// ASCII letters to lower case, every other byte as it is.
constexpr unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace MarkupByteClass

} // namespace Vexmira
