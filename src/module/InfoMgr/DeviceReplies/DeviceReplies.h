#pragma once

#include <quadrel/Quadrel.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vexmira
{

// What the module takes from the replies of devices and decoders. A device is outside input: every
// count is capped at the size of the reply's own arrays and channel numbers are worked out in 64 bits,
// so no reply makes the program read past an array, overflow a number or create rows without bound.

// Entries of the arrays that describe one run of channels (IP configuration, work state).
constexpr int32_t REPLY_CHANNEL_RUN = 64;
// Start numbers are bytes in the login reply and a run holds at most 64 channels.
constexpr int64_t HIGHEST_CHANNEL_NO = 255 + REPLY_CHANNEL_RUN;

// The number of the channel at index of a run starting at first; -1 when it is no number a device
// can have (0 to HIGHEST_CHANNEL_NO).
int32_t RunChannelNo(int64_t first, int64_t index);

struct LoginChannelCounts
{
    int32_t analog = 0;
    int32_t ip = 0;
    int32_t zero = 0;
    int32_t start = 0;
};
// The channel counts of a login reply, each capped at one run.
LoginChannelCounts ReadLoginReply(const QDR_DEVICEINFO_V30& reply);

struct IPChannelConfig
{
    int32_t analog = 0; // capped at the enable array
    int32_t ip = 0;     // capped at the stream-mode array
    int64_t firstIP = 0;
    std::array<bool, REPLY_CHANNEL_RUN> analogOn{};
    std::array<bool, REPLY_CHANNEL_RUN> ipOn{};
};
// The IP channel configuration: counts, first IP channel number and the enable bytes.
IPChannelConfig ReadIPChannelConfig(const QDR_IPPARA_CFG& reply);

// The index of a channel's record in the work state, false when the number lies outside it.
bool WorkStateIndex(int64_t channelNo, int64_t start, size_t& index);

struct DecoderOutputCounts
{
    int32_t channels = 0;
    int32_t firstChannel = 0;
    int32_t vga = 0; // for slot decoders: the HD outputs
    int32_t bnc = 0;
    int32_t hdmi = 0;
    int32_t dvi = 0;
};
// VGA, HDMI and DVI outputs are capped at their division arrays, BNC outputs at the 16 numbers
// between the VGA and the HDMI numbers.
DecoderOutputCounts ReadDecoderAbility(const QDR_DECODER_ABILITY& answer);
constexpr int32_t DECODER_BNC_OUTPUTS = 16;
// Entries beyond the answer's array are not read; an entry's outputs are capped at its division array.
DecoderOutputCounts ReadSlotDecoderAbility(const QDR_SLOT_DECODER_ABILITY& answer);
constexpr int32_t SLOT_ENTRY_OUTPUTS = 8;

} // namespace Vexmira
