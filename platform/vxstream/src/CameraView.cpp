/*
 * Carries a camera's view and picture levels inside padding packets and applies them to decoded
 * planes. Each payload is a four-byte tag followed by little-endian 32-bit fields, and the readers
 * accept only the exact length, the right tag and values in range. The two draw functions work on
 * one plane at a time, so a caller runs them for luma and for each chroma plane with that plane's
 * own size.
 */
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
constexpr uint8_t LEVELS_TAG[4] = {'V', 'X', 'L', 'V'};
constexpr size_t LEVELS_PAYLOAD_SIZE = sizeof(LEVELS_TAG) + 8;
// Luma per brightness level: from the middle, four levels reach near the top of the range.
constexpr int LUMA_STEP = 20;

// Signed 16.16 fixed point: 1.5 becomes 98304. The clamp keeps the product inside 32 bits, as
// 32767 * 65536 is 2147418112.
uint32_t ToFixed(double value)
{
    const double clamped = std::clamp(value, -32767.0, 32767.0);
    return static_cast<uint32_t>(static_cast<int32_t>(std::lround(clamped * FIXED_ONE)));
}

double FromFixed(const uint8_t* p)
{
    // The cast to signed brings negative values back: 0xFFFF8000 is -32768, so -0.5.
    return static_cast<int32_t>(Get32(p)) / FIXED_ONE;
}

void AppendPaddingPacket(std::vector<uint8_t>& out, const uint8_t* payload, size_t length, uint32_t stamp,
                         uint32_t packedTime)
{
    PacketHeader header;
    header.type = PACKET_PADDING;
    header.stamp = stamp;
    header.packedTime = packedTime;
    header.length = static_cast<uint32_t>(length);
    AppendPacket(out, header, payload);
}

// Where each target sample of one axis takes its source sample: the scene repeats, so it wraps.
void SourceIndices(double offset, double zoom, int size, std::vector<int>& out)
{
    out.resize(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
    {
        // Works from sample centres around the middle of the picture. With size 100, offset 0 and
        // zoom 2, sample 0 gives 25.25 and sample 99 gives 74.75, so the middle half fills the
        // target. At zoom 1 every sample maps to itself.
        const double at = (offset + 0.5 + ((i + 0.5) / size - 0.5) / zoom) * size;
        // The remainder keeps the sign of a negative position, so the next line adds the size: -3
        // of 100 becomes 97.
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
    // A zoom outside 1 to 1000 is written as it is, but ReadViewPayload turns it down.
    Put32(payload + 12, ToFixed(view.zoom));
    AppendPaddingPacket(out, payload, sizeof(payload), stamp, packedTime);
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
    // The result is written only after all checks, so a rejected payload leaves the caller's view
    // as it was. A null view just asks whether the payload is valid.
    if (view)
        *view = read;
    return true;
}

void AppendLevelsPacket(std::vector<uint8_t>& out, const PictureLevels& levels, uint32_t stamp,
                        uint32_t packedTime)
{
    uint8_t payload[LEVELS_PAYLOAD_SIZE];
    std::memcpy(payload, LEVELS_TAG, sizeof(LEVELS_TAG));
    Put32(payload + 4, static_cast<uint32_t>(levels.brightness));
    Put32(payload + 8, static_cast<uint32_t>(levels.saturation));
    AppendPaddingPacket(out, payload, sizeof(payload), stamp, packedTime);
}

bool ReadLevelsPayload(const uint8_t* data, size_t length, PictureLevels* levels)
{
    if (!data || length != LEVELS_PAYLOAD_SIZE || std::memcmp(data, LEVELS_TAG, sizeof(LEVELS_TAG)) != 0)
        return false;
    PictureLevels read;
    // Read as signed, so a negative level fails the range check below.
    read.brightness = static_cast<int32_t>(Get32(data + 4));
    read.saturation = static_cast<int32_t>(Get32(data + 8));
    // Levels out of range from a damaged or foreign stream leave the picture as it is.
    if (read.brightness < 0 || read.brightness > 10 || read.saturation < 0 || read.saturation > 10)
        return false;
    if (levels)
        *levels = read;
    return true;
}

void DrawLevelsPlane(const PictureLevels& levels, int plane, const uint8_t* source, int sourceStride,
                     int width, int height, uint8_t* target, int targetStride)
{
    if (!source || !target || width <= 0 || height <= 0)
        return;
    // One table per call replaces the arithmetic per sample. Level 6 is neutral for both settings.
    // Brightness 10 adds 80 to luma and 0 takes 120 off; saturation 0 turns all chroma to 128,
    // which is grey, and 10 moves a chroma value of 200 to 248.
    uint8_t table[256];
    for (int v = 0; v < 256; ++v)
    {
        const int adjusted =
            plane == 0 ? v + (levels.brightness - 6) * LUMA_STEP : 128 + (v - 128) * levels.saturation / 6;
        table[v] = static_cast<uint8_t>(std::clamp(adjusted, 0, 255));
    }
    for (int row = 0; row < height; ++row)
    {
        const uint8_t* in = source + static_cast<ptrdiff_t>(row) * sourceStride;
        uint8_t* out = target + static_cast<ptrdiff_t>(row) * targetStride;
        for (int col = 0; col < width; ++col)
            out[col] = table[in[col]];
    }
}

// The offsets are fractions of the plane size, so one view fits luma and the smaller chroma planes
// alike. Source and target must not overlap, because source rows are read out of step with the
// rows being written.
void DrawViewPlane(const CameraView& view, const uint8_t* source, int sourceStride, int width, int height,
                   uint8_t* target, int targetStride)
{
    if (!source || !target || width <= 0 || height <= 0)
        return;
    // A zoom below 1 is drawn as 1, which also keeps the division in SourceIndices away from zero.
    const double zoom = std::max(1.0, view.zoom);
    // Kept per thread so that repeated frames reuse the memory; SourceIndices resizes and refills
    // both on each call.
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
