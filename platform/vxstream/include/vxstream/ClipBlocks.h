#pragma once
// A clip read whole into frame blocks (a frame with the packets that follow it up to the next frame),
// for stand-ins that loop a clip as a live source.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vxs
{

struct ClipBlock
{
    uint32_t stamp = 0;
    bool key = false;
    std::vector<uint8_t> bytes;
    std::vector<size_t> packets; // offsets of the packets in bytes
};

struct ClipBlocks
{
    std::vector<uint8_t> head;
    std::vector<ClipBlock> blocks;
    uint32_t loopMs = 0; // stamp distance from the first block to the first block of the next loop
};

// False (with the reason) when the file is missing or holds no head and at least two blocks.
bool LoadClipBlocks(const std::string& path, ClipBlocks* clip, std::string* error);

} // namespace vxs
