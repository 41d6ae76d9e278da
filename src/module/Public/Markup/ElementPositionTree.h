#pragma once

#include "ElementPosition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vexmira
{

// Element records in segments of 65,536, so an index stays valid and cheap while the tree grows.
class ElementPositionTree
{
public:
    static constexpr int32_t SEGMENT_BITS = 16;
    static constexpr int32_t SEGMENT_SIZE = 1 << SEGMENT_BITS;
    static constexpr int32_t SEGMENT_MASK = SEGMENT_SIZE - 1;

    ElementPosition& operator[](int32_t i) { return m_vecSegments[i >> SEGMENT_BITS][i & SEGMENT_MASK]; }
    const ElementPosition& operator[](int32_t i) const
    {
        return m_vecSegments[i >> SEGMENT_BITS][i & SEGMENT_MASK];
    }

    int32_t GetCapacity() const { return m_nCapacity; }

    // Grows towards nCapacity by at most one new segment; never shrinks.
    void Grow(int32_t nCapacity);
    // Grows in as many steps as needed to hold nCapacity records.
    void Reserve(int32_t nCapacity);
    void Release();
    void CopyFrom(const ElementPositionTree& other, int32_t nUsed);

private:
    void ResizeSegment(int32_t iSegment, int32_t nRecords);

    std::vector<std::unique_ptr<ElementPosition[]>> m_vecSegments;
    std::vector<int32_t> m_vecSegmentSizes;
    int32_t m_nCapacity = 0;
};

} // namespace Vexmira
