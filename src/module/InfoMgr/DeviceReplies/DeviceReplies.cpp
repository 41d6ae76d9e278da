/*
 * Turns raw SDK replies into small records of counts, flags and channel numbers. Counts that
 * describe an array pass through CappedAt, so the loops that follow can use them as bounds.
 * RunChannelNo and WorkStateIndex are opposite conversions, one from a position to a channel
 * number and the other from a number to a position. The functions keep no state.
 */
#include "DeviceReplies.h"

#include <algorithm>
#include <iterator>

namespace Vexmira
{

namespace
{

// The array is passed only so that N can be deduced from its type; its content is not read. A
// count of 200 against 64 entries gives 64.
template <typename Count, size_t N, typename Array> int32_t CappedAt(Count count, const Array (&)[N])
{
    return static_cast<int32_t>(std::min<uint64_t>(count, N));
}

} // namespace

int32_t RunChannelNo(int64_t first, int64_t index)
{
    // Both values are bounded before they are added, so the sum cannot overflow. First 33 and
    // index 2 give 35; 255 and 64 give 319, the highest number; 255 and 65 give -1.
    if (first < 0 || first > HIGHEST_CHANNEL_NO || index < 0 || index > HIGHEST_CHANNEL_NO)
        return -1;
    const int64_t number = first + index;
    return number <= HIGHEST_CHANNEL_NO ? static_cast<int32_t>(number) : -1;
}

LoginChannelCounts ReadLoginReply(const QDR_DEVICEINFO_V30& reply)
{
    LoginChannelCounts counts;
    counts.analog = std::min<int32_t>(reply.analogChannels, REPLY_CHANNEL_RUN);
    counts.ip = std::min<int32_t>(reply.ipChannels, REPLY_CHANNEL_RUN);
    counts.zero = std::min<int32_t>(reply.zeroChannels, REPLY_CHANNEL_RUN);
    counts.start = reply.startChannel;
    return counts;
}

IPChannelConfig ReadIPChannelConfig(const QDR_IPPARA_CFG& reply)
{
    IPChannelConfig config;
    config.analog = CappedAt(reply.analogChannels, reply.analogEnable);
    config.ip = CappedAt(reply.ipChannels, reply.streams);
    config.firstIP = reply.firstIpChannel;
    // Only the value 1 counts as enabled. Positions from the count onwards keep the false they
    // were initialised with.
    for (int32_t p = 0; p < config.analog; ++p)
        config.analogOn[static_cast<size_t>(p)] = reply.analogEnable[p] == 1;
    for (int32_t p = 0; p < config.ip; ++p)
        config.ipOn[static_cast<size_t>(p)] = reply.streams[p].enable == 1;
    return config;
}

bool WorkStateIndex(int64_t channelNo, int64_t start, size_t& index)
{
    int64_t offset = 0;
    // The subtraction is checked because both numbers may be any 64-bit value. Channel 35 with
    // start 33 gives index 2; channel 32 gives offset -1, so the result is false and index stays
    // untouched.
    if (__builtin_sub_overflow(channelNo, start, &offset) || offset < 0 ||
        offset >= static_cast<int64_t>(std::size(QDR_WORKSTATE_V30{}.channels)))
        return false;
    index = static_cast<size_t>(offset);
    return true;
}

DecoderOutputCounts ReadDecoderAbility(const QDR_DECODER_ABILITY& answer)
{
    DecoderOutputCounts counts;
    counts.channels = answer.decodeChannels;
    counts.firstChannel = answer.startChannel;
    counts.vga = CappedAt(answer.vgaCount, answer.vgaDivisions);
    counts.bnc = std::min<int32_t>(answer.bncCount, DECODER_BNC_OUTPUTS);
    counts.hdmi = CappedAt(answer.hdmiCount, answer.hdmiDivisions);
    counts.dvi = CappedAt(answer.dviCount, answer.dviDivisions);
    return counts;
}

DecoderOutputCounts ReadSlotDecoderAbility(const QDR_SLOT_DECODER_ABILITY& answer)
{
    DecoderOutputCounts counts;
    static_assert(std::size(QDR_SLOT_DECODER_ENTRY{}.divisions) == SLOT_ENTRY_OUTPUTS);
    const size_t entries = std::min<size_t>(answer.entryCount, std::size(answer.entries));
    for (size_t e = 0; e < entries; ++e)
    {
        const QDR_SLOT_DECODER_ENTRY& entry = answer.entries[e];
        const int32_t outputs = CappedAt(entry.outputCount, entry.divisions);
        // Another kind adds no outputs, but its decode channels are still counted below. An entry
        // of kind 0 with 4 outputs and one of kind 2 with 2 give bnc 4 and vga 2.
        if (entry.kind == 0 || entry.kind == 1)
            counts.bnc += outputs;
        else if (entry.kind == 2)
            counts.vga += outputs;
        counts.channels += entry.decodeChannels;
    }
    counts.firstChannel = answer.outputBase;
    return counts;
}

} // namespace Vexmira
