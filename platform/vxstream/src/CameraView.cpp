#include "vxstream/CameraView.h"

#include "vxstream/VxStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vxs
{

namespace
{
constexpr uint8_t VIEW_TAG[4] = {'V', 'X', 'V', 'W'};
constexpr size_t VIEW_PAYLOAD_SIZE = sizeof(VIEW_TAG) + 12;
constexpr double FIXED_ONE = 65536.0;

uint32_t ToFixed(double value)
{
    const double clamped = std::clamp(value, -32767.0, 32767.0);
    return static_cast<uint32_t>(static_cast<int32_t>(std::lround(clamped * FIXED_ONE)));
}

double FromFixed(const uint8_t* p)
{
    return static_cast<int32_t>(Get32(p)) / FIXED_ONE;
}

// Where each target sample of one axis takes its source sample: the scene repeats, so it wraps.
void SourceIndices(double offset, double zoom, int size, std::vector<int>& out)
{
    out.resize(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
    {
        const double at = (offset + 0.5 + ((i + 0.5) / size - 0.5) / zoom) * size;
        const long index = static_cast<long>(std::floor(at)) % size;
        out[static_cast<size_t>(i)] = static_cast<int>(index < 0 ? index + size : index);
    }
}
} // namespace

void AppendViewPacket(std::vector<uint8_t>& out, const CameraView& view, uint32_t stamp, uint32_t packedTime)
{
    uint8_t payload[VIEW_PAYLOAD_SIZE];
    std::memcpy(payload, VIEW_TAG, sizeof(VIEW_TAG));
    Put32(payload + 4, ToFixed(view.x));
    Put32(payload + 8, ToFixed(view.y));
    Put32(payload + 12, ToFixed(view.zoom));
    PacketHeader header;
    header.type = PACKET_PADDING;
    header.stamp = stamp;
    header.packedTime = packedTime;
    header.length = static_cast<uint32_t>(sizeof(payload));
    AppendPacket(out, header, payload);
}

bool ReadViewPayload(const uint8_t* data, size_t length, CameraView* view)
{
    if (!data || length != VIEW_PAYLOAD_SIZE || std::memcmp(data, VIEW_TAG, sizeof(VIEW_TAG)) != 0)
        return false;
    CameraView read;
    read.x = FromFixed(data + 4);
    read.y = FromFixed(data + 8);
    read.zoom = FromFixed(data + 12);
    // A view from a damaged or foreign stream is no view: the picture stays whole.
    if (!std::isfinite(read.x) || !std::isfinite(read.y) || !(read.zoom >= 1.0 && read.zoom <= 1000.0))
        return false;
    if (view)
        *view = read;
    return true;
}

void DrawViewPlane(const CameraView& view, const uint8_t* source, int sourceStride, int width, int height,
                   uint8_t* target, int targetStride)
{
    if (!source || !target || width <= 0 || height <= 0)
        return;
    const double zoom = std::max(1.0, view.zoom);
    thread_local std::vector<int> columns;
    thread_local std::vector<int> rows;
    SourceIndices(view.x, zoom, width, columns);
    SourceIndices(view.y, zoom, height, rows);
    for (int row = 0; row < height; ++row)
    {
        const uint8_t* in = source + static_cast<ptrdiff_t>(rows[static_cast<size_t>(row)]) * sourceStride;
        uint8_t* out = target + static_cast<ptrdiff_t>(row) * targetStride;
        for (int col = 0; col < width; ++col)
            out[col] = in[columns[static_cast<size_t>(col)]];
    }
}

} // namespace vxs
