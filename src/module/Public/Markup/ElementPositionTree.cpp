/*
 * Grows, releases and copies a segmented array of element records. Segments before the last one
 * are full and m_nCapacity counts all records; Grow keeps this by filling the old last segment
 * before it adds another. Growing may move a segment's records, so an index outlives it but a
 * reference does not.
 */
#include "ElementPositionTree.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

void ElementPositionTree::ResizeSegment(int32_t iSegment, int32_t nRecords)
{
    if (static_cast<int32_t>(m_vecSegments.size()) <= iSegment)
    {
        // Room for twice the segments, so the pointer array is rarely replaced.
        m_vecSegments.resize(static_cast<size_t>(2 * iSegment + 4));
        m_vecSegmentSizes.resize(static_cast<size_t>(2 * iSegment + 4), 0);
    }
    const int32_t nOld = m_vecSegmentSizes[iSegment];
    if (nOld == nRecords)
        return;
    // The trailing () zeroes the records, so those past the copied ones read as 0.
    std::unique_ptr<ElementPosition[]> pNew(new ElementPosition[nRecords]());
    if (nOld)
        std::memcpy(pNew.get(), m_vecSegments[iSegment].get(),
                    sizeof(ElementPosition) * std::min(nOld, nRecords));
    m_vecSegments[iSegment] = std::move(pNew);
    m_vecSegmentSizes[iSegment] = nRecords;
}

void ElementPositionTree::Grow(int32_t nCapacity)
{
    if (nCapacity <= m_nCapacity)
        return;
    const int32_t iLastSegment = m_nCapacity ? (m_nCapacity - 1) >> SEGMENT_BITS : -1;
    // At most one segment per step: cut the request at the end of the segment after the last one.
    const int64_t nLimit = static_cast<int64_t>(iLastSegment + 2) << SEGMENT_BITS;
    // From 1,000 records, a request for 200,000 is cut to 131,072: segment 0 is filled to 65,536
    // and segment 1 gets 65,536.
    if (nCapacity > nLimit)
        nCapacity = static_cast<int32_t>(nLimit);
    const int32_t iNewLast = (nCapacity - 1) >> SEGMENT_BITS;
    if (iNewLast > iLastSegment && iLastSegment >= 0)
        ResizeSegment(iLastSegment, SEGMENT_SIZE);
    ResizeSegment(iNewLast, nCapacity - (iNewLast << SEGMENT_BITS));
    m_nCapacity = nCapacity;
}

void ElementPositionTree::Reserve(int32_t nCapacity)
{
    while (m_nCapacity < nCapacity)
        Grow(nCapacity);
}

void ElementPositionTree::Release()
{
    m_vecSegments.clear();
    m_vecSegmentSizes.clear();
    m_nCapacity = 0;
}

void ElementPositionTree::CopyFrom(const ElementPositionTree& other, int32_t nUsed)
{
    // Release below would destroy the source of a self-copy.
    if (this == &other)
        return;
    Release();
    if (nUsed < 1)
        nUsed = 1;
    // Half as much again is reserved, but no more than the source has: 1,000 used of 1,200 gives
    // 1,200, not 1,500.
    Reserve(std::max(nUsed, std::min(other.m_nCapacity, nUsed + nUsed / 2)));
    for (int32_t iSegment = 0; (iSegment << SEGMENT_BITS) < nUsed; ++iSegment)
    {
        const int32_t nCount = std::min(SEGMENT_SIZE, nUsed - (iSegment << SEGMENT_BITS));
        std::memcpy(m_vecSegments[iSegment].get(), other.m_vecSegments[iSegment].get(),
                    sizeof(ElementPosition) * nCount);
    }
}

} // namespace Vexmira
