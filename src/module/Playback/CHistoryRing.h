#pragma once
// The most recent bytes of a stream, kept in a fixed ring so that a block costs one copy of itself
// rather than a move of the whole window; laid out oldest-first only when someone reads it.

#include <cstdint>
#include <vector>

namespace Vexmira
{

class CHistoryRing
{
public:
    explicit CHistoryRing(uint32_t uiCapacity) : m_vecBytes(uiCapacity) {}

    // A block longer than the ring keeps its last bytes.
    void Append(const uint8_t* pData, uint32_t uiLength);
    void Clear();
    // Rotates the bytes in place so that the oldest comes first; valid until the next Append.
    const uint8_t* OldestFirst(uint32_t& uiSize);
    uint32_t Size() const { return m_uiSize; }
    uint32_t Capacity() const { return static_cast<uint32_t>(m_vecBytes.size()); }

private:
    std::vector<uint8_t> m_vecBytes;
    uint32_t m_uiHead = 0; // where the next byte goes
    uint32_t m_uiSize = 0;
};

} // namespace Vexmira
