#pragma once

#include <cstdint>

namespace Vexmira
{

// Flag bits of ElementPosition::nFlags; the low 16 bits hold the nesting level.
enum ElementPositionFlag : int32_t
{
    EP_LEVEL_MASK = 0xFFFF,
    EP_RELEASED = 0x20000,
    EP_FIRST = 0x80000,
    EP_UNENDED = 0x100000,
    EP_BAD_DATA = 0x200000,
    EP_ILL_FORMED = 0x800000,
};

// One element of a markup document, as offsets into the document text. Plain data: records are
// addressed by index and linked by index, so a record never owns anything.
struct ElementPosition
{
    int32_t nStart;
    int32_t nLength;
    int32_t nStartTagLength;
    int32_t nEndTagLength;
    int32_t nFlags;
    int32_t iParent;
    int32_t iFirstChild;
    int32_t iNext;
    // The first child's word names the last sibling, so the last child is one step away.
    int32_t iPrev;

    int32_t End() const { return nStart + nLength; }
    int32_t ContentStart() const { return nStart + nStartTagLength; }
    int32_t ContentLength() const { return nLength - nStartTagLength - nEndTagLength; }
    int32_t ContentEnd() const { return nStart + nLength - nEndTagLength; }
    bool IsEmptyElement() const { return nStartTagLength == nLength; }
    int32_t Level() const { return nFlags & EP_LEVEL_MASK; }
    void SetLevel(int32_t nLevel)
    {
        // Deeper nesting saturates instead of spilling into the flag bits.
        if (nLevel > EP_LEVEL_MASK)
            nLevel = EP_LEVEL_MASK;
        nFlags = (nFlags & ~EP_LEVEL_MASK) | (nLevel & EP_LEVEL_MASK);
    }
};

static_assert(sizeof(ElementPosition) == 36, "ElementPosition is nine 32-bit words");

} // namespace Vexmira
