/*
 * Keeps the last bytes of a stream by writing over the oldest at the head. Append never moves
 * stored bytes; OldestFirst does, when the ring is full.
 */
#include "CHistoryRing.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

void CHistoryRing::Append(const uint8_t* pData, uint32_t uiLength)
{
    const uint32_t uiCapacity = Capacity();
    if (uiCapacity == 0 || uiLength == 0)
        return;
    if (uiLength >= uiCapacity)
    {
        std::memcpy(m_vecBytes.data(), pData + (uiLength - uiCapacity), uiCapacity);
        m_uiHead = 0;
        m_uiSize = uiCapacity;
        return;
    }
    // With capacity 10 and head 8, a block of 5 puts 2 bytes at the end and 3 at the start, and
    // the head becomes 3.
    const uint32_t uiFirst = std::min(uiLength, uiCapacity - m_uiHead);
    std::memcpy(m_vecBytes.data() + m_uiHead, pData, uiFirst);
    std::memcpy(m_vecBytes.data(), pData + uiFirst, uiLength - uiFirst);
    m_uiHead = (m_uiHead + uiLength) % uiCapacity;
    m_uiSize = std::min(uiCapacity, m_uiSize + uiLength);
}

void CHistoryRing::Clear()
{
    m_uiHead = 0;
    m_uiSize = 0;
}

const uint8_t* CHistoryRing::OldestFirst(uint32_t& uiSize)
{
    uiSize = m_uiSize;
    if (m_uiSize < Capacity())
        return m_vecBytes.data(); // never wrapped: the bytes start at 0 (Clear resets the head)
    // In a full ring the head is also the oldest byte.
    std::rotate(m_vecBytes.begin(), m_vecBytes.begin() + m_uiHead, m_vecBytes.end());
    m_uiHead = 0;
    return m_vecBytes.data();
}

} // namespace Vexmira
