#pragma once
// Incremental reader of the stream format: bytes go in as they come (blocks may split anywhere),
// heads and whole packets come out. Garbage is skipped up to the next sync word with a valid CRC.
// Memory stays bounded: input beyond the capacity is refused, nothing taken.

#include "vxstream/VxStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxs
{

struct StreamItem
{
    enum Kind
    {
        None,
        Head,
        Packet,
    };
    Kind kind = None;
    StreamHead head;                  // Head
    PacketHeader packet;              // Packet
    const uint8_t* payload = nullptr; // Packet: valid until the next Feed or Reset
    const uint8_t* bytes = nullptr;   // the whole item, header included
    size_t size = 0;
    uint64_t offset = 0; // of the item's first byte, counted over everything fed
};

class CStreamReader
{
public:
    static constexpr size_t DEFAULT_CAPACITY = 4 * 1024 * 1024;

    explicit CStreamReader(size_t capacity = DEFAULT_CAPACITY);

    // All or nothing: false when the bytes would overfill the reader.
    bool Feed(const uint8_t* data, size_t length);
    // The next head or packet; false when more bytes are needed.
    bool Next(StreamItem* item);
    void Reset();

    // Unread bytes from the first byte of the item Next returned last (or from the read position
    // when it returned none since the last Feed).
    const uint8_t* Tail(size_t* length) const;
    size_t Buffered() const { return m_buffer.size() - m_start; }
    size_t Capacity() const { return m_capacity; }
    uint64_t SkippedBytes() const { return m_skipped; }
    uint64_t Position() const { return m_consumedBase + m_pos; } // stream offset of the read position

private:
    void Compact();
    bool Emit(StreamItem* item, const uint8_t* payload, size_t size);

    std::vector<uint8_t> m_buffer;
    size_t m_capacity;
    size_t m_start = 0;          // first byte still kept (the last item returned, for Tail)
    size_t m_pos = 0;            // read position
    bool m_hasLast = false;      // m_start marks the last item
    uint64_t m_consumedBase = 0; // stream offset of m_buffer[0]
    uint64_t m_skipped = 0;
};

} // namespace vxs
