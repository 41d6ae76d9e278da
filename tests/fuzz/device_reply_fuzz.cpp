// Reads arbitrary bytes as the replies a device or decoder sends (login reply, IP channel
// configuration, work state, decoder and slot decoder abilities) and checks that what the module
// takes from them stays inside the bounds it relies on.
#include "InfoMgr/DeviceReplies/DeviceReplies.h"
#include "Public/Utilities/IPChannelRecords.h"
#include "Public/Utilities/Utilities.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Vexmira;

namespace
{

// The reply filled from the input, the rest zero.
template <typename T> std::unique_ptr<T> Reply(const uint8_t* pData, size_t nSize)
{
    // A reply shorter than T keeps zeros in its tail, and a longer one is cut at sizeof(T). The
    // bytes are copied straight over the object, so T has to be a plain record without owning
    // members.
    auto reply = std::make_unique<T>();
    std::memset(reply.get(), 0, sizeof(T));
    std::memcpy(reply.get(), pData, std::min(nSize, sizeof(T)));
    return reply;
}

// Aborts in every build, where an assert would vanish under NDEBUG.
void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

void CheckRun(int64_t first, int32_t count)
{
    // A zero or negative count runs no step at all, so callers check the range of the count
    // themselves before they come here.
    for (int32_t p = 0; p < count; ++p)
    {
        const int32_t number = RunChannelNo(first, p);
        // -1 is the one accepted answer for a position without a channel; it is not passed on to
        // WorkStateIndex.
        Check(number == -1 || (number >= 0 && number <= HIGHEST_CHANNEL_NO));
        size_t index = 0;
        if (number >= 0 && WorkStateIndex(number, first, index))
            Check(index < REPLY_CHANNEL_RUN);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    // The first byte picks the record and the rest fills it; a one-byte input therefore gives a
    // reply of zeros.
    const uint8_t kind = pData[0] % 5;
    ++pData;
    --nSize;
    switch (kind)
    {
    case 0:
    {
        const LoginChannelCounts counts = ReadLoginReply(*Reply<QDR_DEVICEINFO_V30>(pData, nSize));
        Check(counts.analog >= 0 && counts.analog <= REPLY_CHANNEL_RUN);
        Check(counts.ip >= 0 && counts.ip <= REPLY_CHANNEL_RUN);
        Check(counts.zero >= 0 && counts.zero <= REPLY_CHANNEL_RUN);
        CheckRun(counts.start, counts.analog);
        // The IP run is numbered from 32 above the analog start: with a start of 1 it begins at
        // 33.
        CheckRun(counts.start + 32, counts.ip);
        break;
    }
    case 1:
    {
        const auto reply = Reply<QDR_IPPARA_CFG>(pData, nSize);
        const IPChannelConfig config = ReadIPChannelConfig(*reply);
        Check(config.analog >= 0 && config.analog <= REPLY_CHANNEL_RUN);
        Check(config.ip >= 0 && config.ip <= REPLY_CHANNEL_RUN);
        CheckRun(config.firstIP, config.ip);
        // The labels of IP alarm inputs walk the same reply.
        static_assert(sizeof(tagIPChannelCfgV40) == sizeof(QDR_IPPARA_CFG));
        // Copied into an object of its own type instead of cast, with the assertion above keeping
        // the copy within both records.
        auto view = std::make_unique<tagIPChannelCfgV40>();
        std::memcpy(view.get(), reply.get(), sizeof(*view));
        // The alarm source takes the last two input bytes, the final one first, and zero where the
        // input has none.
        const tagIPAlarmSource source{nSize > 0 ? pData[nSize - 1] : uint8_t(0),
                                      nSize > 1 ? pData[nSize - 2] : uint8_t(0)};
        Check(FormatIPAlarmInLabelV40(view.get(), &source).size() < 64);
        break;
    }
    case 2:
    {
        const auto state = Reply<QDR_WORKSTATE_V30>(pData, nSize);
        // Channel number and start come from the first 16 bytes of the same reply, so any 64-bit
        // pair can occur, negative ones included.
        int64_t channelNo = 0;
        int64_t start = 0;
        std::memcpy(&channelNo, state.get(), sizeof(channelNo));
        std::memcpy(&start, reinterpret_cast<const uint8_t*>(state.get()) + 8, sizeof(start));
        size_t index = 0;
        // The index counts only when the call returns true. The volatile read then forces a real
        // access, which a sanitizer can catch if the index lies outside the array.
        if (WorkStateIndex(channelNo, start, index))
        {
            // The record is read as the device does it.
            volatile uint32_t bitRate = state->channels[index].bitRate;
            (void)bitRate;
        }
        break;
    }
    case 3:
    {
        const DecoderOutputCounts counts = ReadDecoderAbility(*Reply<QDR_DECODER_ABILITY>(pData, nSize));
        Check(counts.vga >= 0 && counts.vga <= 8 && counts.bnc >= 0 && counts.bnc <= DECODER_BNC_OUTPUTS);
        Check(counts.hdmi >= 0 && counts.hdmi <= 4 && counts.dvi >= 0 && counts.dvi <= 4);
        break;
    }
    default:
    {
        const DecoderOutputCounts counts =
            ReadSlotDecoderAbility(*Reply<QDR_SLOT_DECODER_ABILITY>(pData, nSize));
        // Both counts share one limit; the sign checks keep a negative count from hiding an excess
        // in the other.
        Check(counts.bnc >= 0 && counts.vga >= 0 && counts.bnc + counts.vga <= 6 * SLOT_ENTRY_OUTPUTS);
        Check(counts.hdmi == 0 && counts.dvi == 0);
        break;
    }
    }
    return 0;
}
