/*
 * Feeds device replies to the functions that turn them into channel counts, channel numbers and
 * output counts, with ordinary values next to the largest and smallest the fields can hold. Each
 * test builds its own reply, so the tests share no state and can run in any order. The common rule
 * is that a number from a device may not lead past the arrays it describes: counts are cut to the
 * array size, while a channel number or record index out of range is refused.
 */
#include "InfoMgr/DeviceReplies/DeviceReplies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

using namespace Vexmira;

namespace
{

// Analog, IP and zero channels are each cut to 64, so 65 gives 64. The start channel is a number,
// not a count, and passes unchanged even at 255.
TEST(DeviceReplies, LoginCountsAreCappedAtOneRun)
{
    struct Case
    {
        uint8_t analog, ip, zero, start;
        int32_t wantAnalog, wantIP, wantZero;
    };
    const Case cases[] = {
        {4, 2, 1, 1, 4, 2, 1},
        {64, 64, 64, 0, 64, 64, 64},
        {65, 200, 255, 255, 64, 64, 64},
        {255, 255, 255, 255, 64, 64, 64},
    };
    for (const Case& c : cases)
    {
        QDR_DEVICEINFO_V30 reply{};
        reply.analogChannels = c.analog;
        reply.ipChannels = c.ip;
        reply.zeroChannels = c.zero;
        reply.startChannel = c.start;
        const LoginChannelCounts counts = ReadLoginReply(reply);
        // The cast makes the trace print a number; a uint8_t would be written as a character.
        SCOPED_TRACE(static_cast<int>(c.analog));
        EXPECT_EQ(c.wantAnalog, counts.analog);
        EXPECT_EQ(c.wantIP, counts.ip);
        EXPECT_EQ(c.wantZero, counts.zero);
        EXPECT_EQ(c.start, counts.start);
    }
}

TEST(DeviceReplies, IPConfigurationCountsStopAtItsArrays)
{
    auto reply = std::make_unique<QDR_IPPARA_CFG>();
    // With every byte at 0xFF the counts exceed the arrays and must come back as 64. The first IP
    // channel must stay the positive 4294967295, so it is widened without a sign and does not turn
    // into -1.
    std::memset(reply.get(), 0xFF, sizeof(*reply));
    reply->analogEnable[3] = 0;
    reply->streams[5].enable = 2;
    const IPChannelConfig config = ReadIPChannelConfig(*reply);
    EXPECT_EQ(64, config.analog);
    EXPECT_EQ(64, config.ip);
    EXPECT_EQ(0xFFFFFFFFll, config.firstIP);
    // Enable bytes count only when they are 1.
    EXPECT_FALSE(config.analogOn[0]);
    std::memset(reply.get(), 0, sizeof(*reply));
    reply->analogChannels = 4;
    reply->ipChannels = 2;
    reply->firstIpChannel = 33;
    reply->analogEnable[0] = 1;
    reply->analogEnable[3] = 1;
    reply->analogEnable[4] = 1; // beyond the count
    reply->streams[1].enable = 1;
    const IPChannelConfig small = ReadIPChannelConfig(*reply);
    EXPECT_EQ(4, small.analog);
    EXPECT_EQ(2, small.ip);
    EXPECT_EQ(33, small.firstIP);
    // A count of 4 covers indexes 0 to 3, so the enable byte at index 4 has no effect although it
    // is 1.
    EXPECT_TRUE(small.analogOn[0] && !small.analogOn[1] && small.analogOn[3] && !small.analogOn[4]);
    EXPECT_TRUE(!small.ipOn[0] && small.ipOn[1]);
}

TEST(DeviceReplies, ChannelNumbersOutsideADevicesRangeAreRefused)
{
    constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
    struct Case
    {
        int64_t first, index;
        // The sum of first and index, or -1 when the pair is refused.
        int32_t number;
    };
    // 255 + 64 = 319 is still accepted and 255 + 65 is not. The last pair would overflow even 64
    // bits, so the range has to be checked before the two are added.
    const Case cases[] = {
        {33, 0, 33},
        {1, 63, 64},
        {255, 64, 319},
        {255, 65, -1},
        {kMax32, 1, -1},
        {0xFFFFFFFFll, 0, -1},
        {-1, 5, -1},
        {1, -1, -1},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number, RunChannelNo(c.first, c.index)) << c.first << " + " << c.index;
}

TEST(DeviceReplies, WorkStateRecordsAreFoundOnlyInsideTheReply)
{
    struct Case
    {
        int64_t channelNo, start;
        bool found;
        size_t index;
    };
    // The index is the channel number minus the start: 64 - 1 = 63 is the last record, 65 - 1 = 64
    // lies past it. The last two rows cannot be subtracted in 64 bits without overflow and must
    // simply be reported as not found.
    const Case cases[] = {
        {1, 1, true, 0},
        {64, 1, true, 63},
        {65, 1, false, 0},
        {0, 1, false, 0},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), false, 0},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), false, 0},
        {std::numeric_limits<int64_t>::min(), 1, false, 0},
        {std::numeric_limits<int64_t>::max(), -1, false, 0},
    };
    for (const Case& c : cases)
    {
        size_t index = 0;
        EXPECT_EQ(c.found, WorkStateIndex(c.channelNo, c.start, index)) << c.channelNo << " - " << c.start;
        // The index is compared only after a hit; for a refused channel its value is not part of
        // the test.
        if (c.found)
        {
            EXPECT_EQ(c.index, index);
        }
    }
}

TEST(DeviceReplies, DecoderOutputsStopAtTheAnswersArrays)
{
    QDR_DECODER_ABILITY answer{};
    answer.vgaCount = 2;
    answer.bncCount = 4;
    answer.hdmiCount = 1;
    answer.decodeChannels = 6;
    answer.startChannel = 1;
    DecoderOutputCounts counts = ReadDecoderAbility(answer);
    // Comparing lists shows all the counts in one failure message. The DVI count was never set and
    // must read as 0.
    EXPECT_EQ((std::vector<int32_t>{2, 4, 1, 0, 6, 1}),
              (std::vector<int32_t>{counts.vga, counts.bnc, counts.hdmi, counts.dvi, counts.channels,
                                    counts.firstChannel}));
    std::memset(&answer, 0xFF, sizeof(answer));
    counts = ReadDecoderAbility(answer);
    EXPECT_EQ((std::vector<int32_t>{8, DECODER_BNC_OUTPUTS, 4, 4}),
              (std::vector<int32_t>{counts.vga, counts.bnc, counts.hdmi, counts.dvi}));

    QDR_SLOT_DECODER_ABILITY slotAnswer{};
    // Claims 255 entries, far more than the array holds, so the reader has to stop at the array's
    // end.
    slotAnswer.entryCount = 255;
    for (QDR_SLOT_DECODER_ENTRY& entry : slotAnswer.entries)
    {
        entry.kind = 2;
        entry.outputCount = 255;
        entry.decodeChannels = 2;
    }
    // One entry of kind 1 counts toward BNC, the other five of kind 2 toward VGA, each cut to
    // SLOT_ENTRY_OUTPUTS. Six entries with 2 decoding channels each make 12.
    slotAnswer.entries[0].kind = 1;
    counts = ReadSlotDecoderAbility(slotAnswer);
    EXPECT_EQ(SLOT_ENTRY_OUTPUTS, counts.bnc);
    EXPECT_EQ(5 * SLOT_ENTRY_OUTPUTS, counts.vga);
    EXPECT_EQ(12, counts.channels);
}

} // namespace
