/*
 * Loads a clip into memory, parses it with CStreamReader and groups its packets into blocks that
 * each start at a frame. The result is built aside and moved to the caller only on success.
 */
#include "vxstream/ClipBlocks.h"
#include "vxstream/CStreamReader.h"

#include <algorithm>
#include <fstream>

namespace vxs
{

bool LoadClipBlocks(const std::string& path, ClipBlocks* clip, std::string* error)
{
    // Read in one piece: a byte-wise read took ~100 ms a clip, paid on every playback opened.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes;
    if (in)
    {
        const std::streamoff size = in.tellg();
        in.seekg(0);
        bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
        // A short read keeps just the bytes that arrived. A file that cannot be opened leaves
        // none, and so ends in the same error as a file without blocks.
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
            bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    // The capacity exceeds the file size, so the single Feed takes everything.
    CStreamReader reader(bytes.size() + 1024);
    reader.Feed(bytes.data(), bytes.size());
    ClipBlocks result;
    StreamItem item;
    while (reader.Next(&item))
    {
        if (item.kind == StreamItem::Head)
        {
            // If the clip has several heads, the last one stays.
            result.head.assign(item.bytes, item.bytes + item.size);
            continue;
        }
        const bool frame = item.packet.type == PACKET_KEY || item.packet.type == PACKET_DELTA;
        // Packets ahead of the first frame open a block of their own, so none are lost.
        if (frame || result.blocks.empty())
            result.blocks.push_back({item.packet.stamp, item.packet.type == PACKET_KEY, {}, {}});
        ClipBlock& block = result.blocks.back();
        // Noted before the bytes are appended, so it is where this packet starts.
        block.packets.push_back(block.bytes.size());
        block.bytes.insert(block.bytes.end(), item.bytes, item.bytes + item.size);
    }
    if (result.head.empty() || result.blocks.size() < 2)
    {
        if (error)
            *error = "not a clip: " + path;
        return false;
    }
    // The last frame is given the length of the first step: stamps 0, 40 and so on to 960 loop
    // after 1000 ms.
    result.loopMs = result.blocks.back().stamp + (result.blocks[1].stamp - result.blocks[0].stamp);
    *clip = std::move(result);
    return true;
}

} // namespace vxs
