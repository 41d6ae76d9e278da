/*
 * Turns a stored stream into a seek index. Both scans clear the old index, push the input through
 * a CStreamReader in steps of 256 KiB and drain it after each step. Every item goes to a Builder,
 * which writes straight into the vectors and counters of the index. It maps packet stamps, which
 * may restart, onto one position in ms that never falls, and that order is what the key lookup
 * searches by.
 */
#include "vxstream/CStreamIndex.h"
#include "vxstream/CStreamReader.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vxs
{

// Stamps restart where a source looped or a head began a new format; the position in ms goes on.
class CStreamIndex::Builder
{
public:
    explicit Builder(CStreamIndex& index) : m_index(index) {}

    void Add(const StreamItem& item)
    {
        if (item.kind == StreamItem::Head)
        {
            // Heads past MAX_HEADS are not stored, yet they still mark a restart, so the position
            // stays right.
            if (m_index.m_heads.size() < MAX_HEADS)
                m_index.m_heads.push_back({item.offset, item.head});
            m_restart = true;
            return;
        }
        const PacketHeader& p = item.packet;
        // Padding and index packets leave position, duration and counts alone, so a caption does
        // not lengthen the stream.
        if (p.type == PACKET_PADDING || p.type == PACKET_INDEX)
            return;
        // The first packet defines position 0, whatever its stamp and whether or not a head came
        // before it. Later ones add their stamp distance: stamps 1000, 1040, 0, 40 give positions
        // 0, 40, 80, 120.
        if (m_index.m_packets == 0)
        {
            m_index.m_firstStamp = p.stamp;
            m_index.m_firstTime = p.packedTime;
            m_last = p.stamp;
        }
        else if (m_restart || (p.flags & PACKET_FLAG_DISCONTINUITY) || p.stamp < m_last)
            m_pos += 40; // one frame's gap across a restart
        else
            m_pos += p.stamp - m_last;
        m_restart = false;
        m_last = p.stamp;
        ++m_index.m_packets;
        if (p.type == PACKET_AUDIO)
            ++m_index.m_audioPackets;
        m_index.m_lastStamp = p.stamp;
        m_index.m_lastTime = p.packedTime;
        m_index.m_durationMs = m_pos;
        if (p.type == PACKET_KEY && m_index.m_keys.size() < MAX_KEYS)
        {
            // A key frame refers to the newest stored head. With no head stored the value is 0, so
            // check that m_heads is not empty before using it.
            const uint32_t head =
                m_index.m_heads.empty() ? 0 : static_cast<uint32_t>(m_index.m_heads.size() - 1);
            m_index.m_keys.push_back({item.offset, p.stamp, p.packedTime, head});
            // Runs parallel to m_keys, so push to both or to neither.
            m_index.m_keyPosMs.push_back(m_pos);
        }
    }

private:
    CStreamIndex& m_index;
    uint32_t m_last = 0;
    uint64_t m_pos = 0;
    bool m_restart = false;
};

void CStreamIndex::Clear()
{
    *this = CStreamIndex();
}

bool CStreamIndex::Scan(const std::string& path)
{
    Clear();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    CStreamReader reader;
    Builder builder(*this);
    std::vector<uint8_t> chunk(256 * 1024);
    StreamItem item;
    for (;;)
    {
        const size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (got == 0)
            break;
        m_size += got;
        if (!reader.Feed(chunk.data(), got))
            return false; // cannot happen while the reader is drained after every chunk
        while (reader.Next(&item))
            builder.Add(item);
    }
    m_skipped = reader.SkippedBytes();
    // A head alone counts as success; input without any head, audio or frame does not.
    return !m_heads.empty() || m_packets > 0;
}

bool CStreamIndex::ScanBytes(const uint8_t* data, size_t length)
{
    Clear();
    CStreamReader reader;
    Builder builder(*this);
    StreamItem item;
    const size_t step = 256 * 1024;
    for (size_t at = 0; at < length; at += step)
    {
        const size_t n = std::min(step, length - at);
        if (!reader.Feed(data + at, n))
            return false;
        m_size += n;
        while (reader.Next(&item))
            builder.Add(item);
    }
    m_skipped = reader.SkippedBytes();
    return !m_heads.empty() || m_packets > 0;
}

// Searches for the first key past the position and steps back one. With keys at 0, 1000 and 2000
// ms, 1500 finds entry 2 and returns 1. A position before the first key gives 0, and -1 means
// there are no keys.
int CStreamIndex::KeyAtOrBefore(uint64_t msFromStart) const
{
    if (m_keyPosMs.empty())
        return -1;
    const auto it = std::upper_bound(m_keyPosMs.begin(), m_keyPosMs.end(), msFromStart);
    if (it == m_keyPosMs.begin())
        return 0;
    return static_cast<int>(it - m_keyPosMs.begin()) - 1;
}

} // namespace vxs
