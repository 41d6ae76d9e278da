#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Wallux
{

// A rove window's 40-byte device record, kept as the device sent it (little-endian): valid flag at byte 4,
// input at 5, layer at 6, then 16-bit x, y, width, height and the coordinate space's height and width from
// byte 8. Read by byte so that the host's byte order and padding play no part.
struct tagRoveBlock
{
    static constexpr size_t SIZE = 40;
    std::array<uint8_t, SIZE> Bytes{};

    static tagRoveBlock FromBytes(const void* pRecord)
    {
        tagRoveBlock block;
        std::memcpy(block.Bytes.data(), pRecord, SIZE);
        return block;
    }
    bool IsValid() const { return Bytes[4] != 0; }
    int InputIdx() const { return Bytes[5]; }
    int LayerIdx() const { return Bytes[6]; }
    int X() const { return U16(8); }
    int Y() const { return U16(10); }
    int Width() const { return U16(12); }
    int Height() const { return U16(14); }
    int SpaceHeight() const { return U16(16); }
    int SpaceWidth() const { return U16(18); }

private:
    int U16(size_t uAt) const { return Bytes[uAt] | (Bytes[uAt + 1] << 8); }
};
static_assert(sizeof(tagRoveBlock) == tagRoveBlock::SIZE);

} // namespace Wallux
