#pragma once
// Index of a stream file by a packet scan: the heads, every key frame with its place and time, and
// the first and last packet. A file the user picks is untrusted: the scan reads it through the
// bounded reader and keeps at most a fixed number of entries.

#include "vxstream/VxStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxs
{

struct KeyEntry
{
    uint64_t offset = 0; // of the key frame packet
    uint32_t stamp = 0;
    uint32_t packedTime = PACKED_TIME_NONE;
    uint32_t headIndex = 0; // the head in force
};

struct HeadEntry
{
    uint64_t offset = 0;
    StreamHead head;
};

class CStreamIndex
{
public:
    static constexpr size_t MAX_KEYS = 1 << 20;
    static constexpr size_t MAX_HEADS = 4096;

    // False when the file cannot be read or holds no head and no packet.
    bool Scan(const std::string& path);
    bool ScanBytes(const uint8_t* data, size_t length);

    const std::vector<HeadEntry>& Heads() const { return m_heads; }
    const std::vector<KeyEntry>& Keys() const { return m_keys; }
    bool HasPackets() const { return m_packets > 0; }
    uint64_t Packets() const { return m_packets; }
    uint64_t AudioPackets() const { return m_audioPackets; }
    uint64_t FileSize() const { return m_size; }
    uint64_t SkippedBytes() const { return m_skipped; }
    // Stamps and times of the first and last frame or audio packet.
    uint32_t FirstStamp() const { return m_firstStamp; }
    uint32_t LastStamp() const { return m_lastStamp; }
    uint32_t FirstTime() const { return m_firstTime; }
    uint32_t LastTime() const { return m_lastTime; }
    // Milliseconds covered, stamps continued over restarts.
    uint64_t DurationMs() const { return m_durationMs; }
    // The key frame at or before the stamp offset from the start (in ms of DurationMs); -1 when none.
    int KeyAtOrBefore(uint64_t msFromStart) const;
    uint64_t KeyPosMs(int key) const { return m_keyPosMs[static_cast<size_t>(key)]; }

private:
    class Builder;
    void Clear();

    std::vector<HeadEntry> m_heads;
    std::vector<KeyEntry> m_keys;
    std::vector<uint64_t> m_keyPosMs;
    uint64_t m_packets = 0;
    uint64_t m_audioPackets = 0;
    uint64_t m_size = 0;
    uint64_t m_skipped = 0;
    uint32_t m_firstStamp = 0;
    uint32_t m_lastStamp = 0;
    uint32_t m_firstTime = PACKED_TIME_NONE;
    uint32_t m_lastTime = PACKED_TIME_NONE;
    uint64_t m_durationMs = 0;
};

} // namespace vxs
