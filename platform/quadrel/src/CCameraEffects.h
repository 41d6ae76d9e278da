#pragma once
// What a camera's written settings do to what it produces: the recorded files of a channel are sized
// by the main-stream bitrate written last (from the write on), and its captured pictures follow the
// channel's brightness and saturation.

#include <cstdint>

namespace QuadrelSim
{

class CCameraEffects
{
public:
    static constexpr uint32_t kCustomBitrate = 0x80000000u;

    // kbit/s of a compression block's bitrate value: a preset code, or bit 31 with kbit/s * 1024;
    // 0 for an unknown code.
    static uint32_t BitrateKbps(uint32_t value);
    // A compression block was written to the channel at the world time (seconds).
    static void CompressWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds);
    // Bytes per second of a file of the channel that starts at the time; the world's default before any
    // write.
    static uint32_t BytesPerSecond(int deviceId, int channel, int64_t startSeconds);
    static void Reset();
};

} // namespace QuadrelSim
