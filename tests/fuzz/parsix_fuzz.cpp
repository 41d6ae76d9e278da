// A valid head, then arbitrary bytes in pieces: the analyser hands out only whole packets inside
// its input, its tail starts at the last one, and the handle always goes back to the pool.
#include <parsix/Parsix.h>
#include <vxstream/VxStream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int32_t handle = ParsixGetSafeHandle();
    if (handle < 0)
        std::abort(); // a handle leaked from an earlier input
    vxs::StreamHead head;
    head.width = 352;
    head.height = 288;
    uint8_t headBytes[vxs::HEAD_SIZE];
    vxs::WriteHead(head, headBytes);
    // Mostly a valid head; sometimes the input's own first 40 bytes.
    const bool ownHead = !(data[0] & 1) && size >= 2 + vxs::HEAD_SIZE;
    if (ParsixOpenStreamEx(handle, ownHead ? data + 2 : headBytes) != PARSIX_OK && !ownHead)
        std::abort();
    const size_t piece = 1 + data[1] % 32 * 101;
    PARSIX_PACKET packet;
    for (size_t at = ownHead ? 2 + vxs::HEAD_SIZE : 2; at < size; at += piece)
    {
        const size_t n = std::min(piece, size - at);
        if (ParsixInputData(handle, data + at, static_cast<uint32_t>(n)) != PARSIX_OK)
            break;
        while (ParsixGetPacketEx(handle, &packet) == PARSIX_OK)
        {
            if (std::memcmp(packet.data, "VXPK", 4) != 0 || packet.length != 24 + packet.payloadLength)
                std::abort();
            const uint8_t* tail = nullptr;
            uint32_t length = 0;
            if (ParsixGetTail(handle, &tail, &length) != PARSIX_OK || tail != packet.data ||
                length < packet.length)
                std::abort();
        }
    }
    if (ParsixClose(handle) != PARSIX_OK)
        std::abort();
    return 0;
}
