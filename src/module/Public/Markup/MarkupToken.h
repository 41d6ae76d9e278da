#pragma once

#include <cstdint>
#include <string>

namespace Vexmira
{

struct MarkupNode;

// A cursor over markup text that reads one node, name or attribute at a time without copying.
// Offsets at or beyond the end limit read as the end of the text; without a limit the text ends at
// its zero byte.
class MarkupToken
{
public:
    static constexpr int32_t IGNORE_CASE = 0x08;
    static constexpr int32_t QUOTED = 0x8000;

    MarkupToken(const char* pText, int32_t nFlags, int32_t nEnd = INT32_MAX);

    unsigned char At(int32_t n) const { return n < m_nEnd ? static_cast<unsigned char>(m_pText[n]) : 0; }
    int32_t Length() const { return m_nR - m_nL + 1; }
    std::string GetText() const;
    bool IsQuoted() const { return (m_nFlags & QUOTED) != 0; }

    // Skips whitespace, then reads a name (or a single stop byte); false at the end of the text.
    bool FindName();
    // The token against a name: equal bytes, then a terminator in the name.
    bool Match(const char* pName) const;
    bool Match(const char* pName, int32_t nNameLength) const;
    // From just after "<" (or "<?"): finds an attribute by name, or the n-th one when pName is null.
    // On success the token spans the value (or the name of an attribute without a value); when the
    // name was handed out, m_nResume is where the attributes after it begin. With nFirst >= 0 the walk
    // starts at such a resume point instead, and the next attribute there is number nFirst.
    bool FindAttribute(const char* pName, int32_t nAttribute, std::string* pstrName, int32_t nFirst = -1);
    // Scans one node from m_nNext; returns its type (a node type, or a MarkupScanType).
    int32_t ScanNode(MarkupNode& node);

private:
    template <bool bBounded> int32_t ScanNodeIn(MarkupNode& node);

public:
    const char* m_pText;
    int32_t m_nEnd;
    int32_t m_nFlags;
    int32_t m_nL = 0;
    int32_t m_nR = -1;
    int32_t m_nNext = 0;
    int32_t m_nPreSpaceStart = 0;
    int32_t m_nPreSpaceLength = 0;
    // Set by FindAttribute: whether the attribute found carries a value, and where the next begins.
    bool m_bValueFound = false;
    int32_t m_nResume = 0;
};

} // namespace Vexmira
