/*
 * Cuts a byte stream that arrives in pieces of any size into heads and packets. Feed appends to
 * one buffer, and Next parses at m_pos until it needs more input. Items point into that buffer
 * rather than owning their bytes, so use them before the next Feed or Reset. m_consumedBase counts
 * the bytes already dropped from the front, which turns buffer positions into stream offsets.
 */
#include "vxstream/CStreamReader.h"

#include <algorithm>
#include <cstring>

namespace vxs
{

// An item is handed out only once it lies whole in the buffer, so a capacity below the largest
// packet is raised.
CStreamReader::CStreamReader(size_t capacity) : m_capacity(std::max<size_t>(capacity, MAX_PAYLOAD + 64)) {}

void CStreamReader::Compact()
{
    // The last emitted item stays in the buffer, because Tail still returns it; only what lies
    // before it is dropped.
    const size_t keep = m_hasLast ? m_start : m_pos;
    if (keep == 0)
        return;
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(keep));
    m_consumedBase += keep;
    m_start -= std::min(m_start, keep);
    m_pos -= keep;
}

bool CStreamReader::Feed(const uint8_t* data, size_t length)
{
    if (length == 0)
        return true;
    if (!data)
        return false;
    Compact();
    // Input that does not fit is refused whole, with nothing appended. Draining with Next first
    // lets Compact free more room.
    if (m_buffer.size() + length > m_capacity)
        return false;
    m_buffer.insert(m_buffer.end(), data, data + length);
    return true;
}

bool CStreamReader::Emit(StreamItem* item, const uint8_t* payload, size_t size)
{
    item->payload = payload;
    item->bytes = m_buffer.data() + m_pos;
    item->size = size;
    item->offset = m_consumedBase + m_pos;
    m_start = m_pos;
    m_hasLast = true;
    m_pos += size;
    return true;
}

bool CStreamReader::Next(StreamItem* item)
{
    for (;;)
    {
        const size_t available = m_buffer.size() - m_pos;
        // Each return for lack of bytes leaves m_pos where it is, so the same item is tried again
        // after the next Feed.
        if (available < 4)
            return false;
        const uint8_t* p = m_buffer.data() + m_pos;
        if (p[0] == 'V' && p[1] == 'X' && p[2] == 'S' && p[3] == '1')
        {
            if (available < HEAD_SIZE)
                return false;
            StreamHead head;
            if (ReadHead(p, available, &head))
            {
                item->kind = StreamItem::Head;
                item->head = head;
                return Emit(item, nullptr, HEAD_SIZE);
            }
        }
        else if (p[0] == 'V' && p[1] == 'X' && p[2] == 'P' && p[3] == 'K')
        {
            if (available < PACKET_HEADER_SIZE)
                return false;
            PacketHeader header;
            if (ReadPacketHeader(p, available, &header))
            {
                const size_t total = PACKET_HEADER_SIZE + header.length;
                if (available < total)
                    return false;
                item->kind = StreamItem::Packet;
                item->packet = header;
                return Emit(item, p + PACKET_HEADER_SIZE, total);
            }
        }
        // Lost our place: on to the next sync word.
        const uint8_t* end = m_buffer.data() + m_buffer.size();
        const uint8_t* next = p + 1;
        // The search starts one byte on, so a sync word whose header failed its check is not found
        // again.
        while (next + 4 <= end &&
               !(next[0] == 'V' && next[1] == 'X' && (next[2] == 'S' || next[2] == 'P') && IsSyncWord(next)))
            ++next;
        if (next + 4 > end)
            next = std::max(p + 1, end - 3); // a sync word may straddle the next input
        m_skipped += static_cast<uint64_t>(next - p);
        m_pos += static_cast<size_t>(next - p);
        // Before the first item there is nothing to keep, so m_start follows and Compact can drop
        // the skipped bytes.
        if (!m_hasLast)
            m_start = m_pos;
    }
}

void CStreamReader::Reset()
{
    // Offsets go on counting across a reset, as if the discarded bytes had been read.
    m_consumedBase += m_buffer.size();
    m_buffer.clear();
    m_start = m_pos = 0;
    m_hasLast = false;
}

const uint8_t* CStreamReader::Tail(size_t* length) const
{
    const size_t from = m_hasLast ? m_start : m_pos;
    *length = m_buffer.size() - from;
    return m_buffer.data() + from;
}

} // namespace vxs
