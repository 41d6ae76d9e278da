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

    // The picture level (1-10) of a device value 0-255: the largest level whose value is at most it.
    static uint32_t LevelOfValue(uint32_t value);
    // One picture value written by the single-parameter command (24-byte record: channel, parameter 0-3
    // brightness, contrast, saturation, hue, value 0-255) into the channel's picture levels.
    static uint32_t SetSingleEffect(int32_t userId, const uint8_t* record);
    // The defaults of an effect mode (44-byte request: size, channel, mode): six values, the four basic
    // ones on 0-255, then sharpness and noise reduction.
    static void EffectDefaults(const uint8_t* request, uint8_t* answer);
};

} // namespace QuadrelSim
