#include "vxstream/ClipBlocks.h"
#include "vxstream/CStreamReader.h"

#include <fstream>
#include <iterator>

namespace vxs
{

bool LoadClipBlocks(const std::string& path, ClipBlocks* clip, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CStreamReader reader(bytes.size() + 1024);
    reader.Feed(bytes.data(), bytes.size());
    ClipBlocks result;
    StreamItem item;
    while (reader.Next(&item))
    {
        if (item.kind == StreamItem::Head)
        {
            result.head.assign(item.bytes, item.bytes + item.size);
            continue;
        }
        const bool frame = item.packet.type == PACKET_KEY || item.packet.type == PACKET_DELTA;
        if (frame || result.blocks.empty())
            result.blocks.push_back({item.packet.stamp, item.packet.type == PACKET_KEY, {}, {}});
        ClipBlock& block = result.blocks.back();
        block.packets.push_back(block.bytes.size());
        block.bytes.insert(block.bytes.end(), item.bytes, item.bytes + item.size);
    }
    if (result.head.empty() || result.blocks.size() < 2)
    {
        if (error)
            *error = "not a clip: " + path;
        return false;
    }
    result.loopMs = result.blocks.back().stamp + (result.blocks[1].stamp - result.blocks[0].stamp);
    *clip = std::move(result);
    return true;
}

} // namespace vxs
