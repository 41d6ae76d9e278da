#pragma once
// What a camera's written settings do to what it produces: the recorded files of a channel are sized
// by the main-stream bitrate written last (from the write on), and its captured pictures follow the
// channel's brightness and saturation. From the world time of a record schedule write the channel
// records only inside the written week; from a picture-parameter write its motion events count only as
// its motion detection says, and they and a lost signal raise the linked alarm outputs. The PTZ unit
// moves only while the channel's decoder line is the one it was made with.

#include <cstdint>
#include <vector>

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

    // File types as the record index has them: 0 continuous, 1 motion, 2 alarm.
    static void RecordWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds);
    // Whether a file of the type starting then is recorded under the written week; its end is cut to
    // the segment's. True (and the end as it is) before any write.
    static bool RecordKeeps(int deviceId, int channel, int fileType, int64_t start, int64_t* end);
    static void PictureWritten(int deviceId, int channel, const uint8_t* block, int64_t nowSeconds);
    // Whether the channel's motion detection holds at that time (a picture write before it).
    static bool MotionWritten(int deviceId, int channel, int64_t time);
    // A motion event of the channel at that time over 16 x 16 cells from (row, column): on, armed and
    // meeting the area.
    static bool MotionCounts(int deviceId, int channel, int64_t time, int row, int column);
    // Whether the channel's motion records channel `target` (its record flag).
    static bool MotionRecords(int deviceId, int channel, int target);
    // Whether the written motion of the channel triggers that alarm output.
    static bool MotionRaises(int deviceId, int channel, int output);
    // The channels of the device with a picture write.
    static std::vector<int> WrittenChannels(int deviceId);
    static void SignalChanged(int deviceId, int channel, bool lost);
    // A lost signal of a channel whose video-loss detection is on, armed now and linked to the output.
    static bool VideoLossRaises(int deviceId, int output, int64_t nowSeconds);
    // Whether the channel's PTZ decoder line (protocol, baud rate, data bits, stop bits, parity, address)
    // is the one the unit was made with.
    static bool PtzLineMatches(int deviceId, int channel);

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
