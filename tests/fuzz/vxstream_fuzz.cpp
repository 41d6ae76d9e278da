// Arbitrary bytes through the stream reader in pieces the input chooses, and through the file index:
// every item handed out must be a valid head or packet lying inside what was fed, and memory stays
// within the reader's capacity. Padding is read as a caption and as a camera view, and a view read is
// drawn.
#include <vxstream/CStreamIndex.h>
#include <vxstream/CStreamReader.h>
#include <vxstream/CameraView.h>
#include <vxstream/VxStream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t piece = 1 + data[0] % 64 * 37;
    vxs::CStreamReader reader(vxs::MAX_PAYLOAD + 1024);
    vxs::StreamItem item;
    uint64_t fed = 0;
    for (size_t at = 1; at < size; at += piece)
    {
        const size_t n = std::min(piece, size - at);
        if (!reader.Feed(data + at, n))
            std::abort(); // drained after every piece, so it always has room
        fed += n;
        while (reader.Next(&item))
        {
            if (item.offset + item.size > fed)
                std::abort();
            if (item.kind == vxs::StreamItem::Head
                    ? !vxs::ReadHead(item.bytes, item.size, nullptr)
                    : !vxs::ReadPacketHeader(item.bytes, item.size, nullptr) ||
                          item.size != vxs::PACKET_HEADER_SIZE + item.packet.length)
                std::abort();
            if (item.kind == vxs::StreamItem::Packet && item.packet.type == vxs::PACKET_PADDING)
            {
                std::string caption;
                vxs::ReadCaptionPayload(item.payload, item.packet.length, &caption);
                vxs::CameraView view;
                if (vxs::ReadViewPayload(item.payload, item.packet.length, &view))
                {
                    uint8_t plane[6 * 4] = {};
                    uint8_t shown[6 * 4];
                    vxs::DrawViewPlane(view, plane, 6, 6, 4, shown, 6);
                }
            }
        }
        size_t tail = 0;
        reader.Tail(&tail);
        if (reader.Buffered() > reader.Capacity() || tail > reader.Buffered() + vxs::MAX_PAYLOAD + 64)
            std::abort();
    }
    vxs::CStreamIndex index;
    index.ScanBytes(data, size);
    if (index.Packets() > size / vxs::PACKET_HEADER_SIZE)
        std::abort();
    index.KeyAtOrBefore(index.DurationMs() / 2);
    vxs::UnpackLocalTime(index.LastTime());
    return 0;
}
