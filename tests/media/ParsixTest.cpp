/*
 * Tests the packet parser through its C interface, using clips made at build time. A handle is
 * taken from the pool, opened with the clip's head, fed the bytes after the head, drained of
 * packets and closed. The tests vary how the input is cut, where it starts and the order of the
 * calls.
 */
#include "MediaTestSupport.h"
#include <parsix/Parsix.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

struct Found
{
    uint32_t type, stamp, length;
    bool operator==(const Found&) const = default;
};

// Feeds the clip in pieces whose sizes are taken in rotation, so {7, 1} gives 7, 1, 7, 1 and so
// on, with the last piece cut to what is left. Packets are drained after each input, as one piece
// may complete several or none. The sizes must not be zero, or the loop would not advance.
std::vector<Found> Analyse(const std::vector<uint8_t>& clip, const std::vector<size_t>& pieces)
{
    const int32_t h = ParsixGetSafeHandle();
    EXPECT_GE(h, 0);
    EXPECT_EQ(PARSIX_OK, ParsixOpenStreamEx(h, clip.data()));
    std::vector<Found> found;
    size_t at = vxs::HEAD_SIZE;
    for (size_t i = 0; at < clip.size(); ++i)
    {
        const size_t n = std::min(pieces[i % pieces.size()], clip.size() - at);
        EXPECT_EQ(PARSIX_OK, ParsixInputData(h, clip.data() + at, static_cast<uint32_t>(n)));
        at += n;
        PARSIX_PACKET p;
        while (ParsixGetPacketEx(h, &p) == PARSIX_OK)
        {
            EXPECT_EQ(0, std::memcmp(p.data, "VXPK", 4));
            found.push_back({p.type, p.stamp, p.length});
        }
    }
    EXPECT_EQ(PARSIX_OK, ParsixClose(h));
    return found;
}

TEST(Parsix, PacketsStraddlingInputsAreFoundWhole)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("fixture_2s.vxs"));
    ASSERT_GT(clip.size(), 1000u);
    // The clip fed in one piece is the reference; the other cuts must give the same packets in the
    // same order.
    const std::vector<Found> whole = Analyse(clip, {clip.size()});
    ASSERT_EQ(100u + 2u, whole.size()); // 50 frames, 50 audio packets, 2 index packets
    EXPECT_EQ(1u, whole[0].type);
    for (const std::vector<size_t>& pieces :
         std::vector<std::vector<size_t>>{{1}, {7, 1}, {333}, {4096, 5, 65536}})
        EXPECT_TRUE(whole == Analyse(clip, pieces)) << "first piece " << pieces[0];
}

TEST(Parsix, PacketTimesAreUnpacked)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("fixture_2s.vxs"));
    const int32_t h = ParsixGetSafeHandle();
    ASSERT_EQ(PARSIX_OK, ParsixOpenStreamEx(h, clip.data()));
    ASSERT_EQ(PARSIX_OK, ParsixInputData(h, clip.data() + 40, static_cast<uint32_t>(clip.size() - 40)));
    PARSIX_PACKET p;
    uint32_t lastSecond = 0;
    while (ParsixGetPacketEx(h, &p) == PARSIX_OK)
    {
        EXPECT_EQ(2012u, p.year);
        EXPECT_EQ(3u, p.month);
        EXPECT_EQ(4u, p.day);
        EXPECT_EQ(12u, p.hour);
        lastSecond = p.second;
    }
    // Fifty frames 40 ms apart end at 1.96 s, which is still second 1.
    EXPECT_EQ(1u, lastSecond);
    ParsixClose(h);
}

TEST(Parsix, TailStartsAtTheLastPacketHandedOut)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("A_sub.vxs"));
    const int32_t h = ParsixGetSafeHandle();
    ASSERT_EQ(PARSIX_OK, ParsixOpenStreamEx(h, clip.data()));
    // Start mid-stream: the first key frame found is the one at 1 s.
    const size_t from = 40 + 5000;
    ASSERT_EQ(PARSIX_OK, ParsixInputData(h, clip.data() + from, 100000));
    PARSIX_PACKET p;
    int32_t r;
    // Passes over packets before the key frame. If the data runs out first, r is no longer
    // PARSIX_OK and the assertion below fails.
    while ((r = ParsixGetPacketEx(h, &p)) == PARSIX_OK && p.type != 1)
    {
    }
    ASSERT_EQ(PARSIX_OK, r);
    EXPECT_EQ(1000u, p.stamp);
    const uint8_t* tail = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(PARSIX_OK, ParsixGetTail(h, &tail, &length));
    EXPECT_EQ(p.data, tail);
    // The tail ends where the input ended, at clip offset from + 100000, so it starts length bytes
    // before that. With a length of 60000 that would be 5040 + 100000 - 60000 = 45040.
    const size_t keyOffset = static_cast<size_t>(p.data - tail) + (from + 100000 - length);
    EXPECT_EQ(0, std::memcmp(tail, clip.data() + keyOffset, length));
    ParsixClose(h);
}

TEST(Parsix, PoolOfSixtyFourHandles)
{
    std::vector<int32_t> handles;
    for (int i = 0; i < PARSIX_MAX_HANDLES; ++i)
    {
        handles.push_back(ParsixGetSafeHandle());
        ASSERT_GE(handles.back(), 0);
    }
    EXPECT_EQ(-1, ParsixGetSafeHandle());
    EXPECT_EQ(PARSIX_OK, ParsixClose(handles[10]));
    // With the pool used up, the handle just closed is the one left to hand out.
    EXPECT_EQ(handles[10], ParsixGetSafeHandle());
    for (int32_t h : handles)
        EXPECT_EQ(PARSIX_OK, ParsixClose(h));
    EXPECT_EQ(PARSIX_ERROR, ParsixClose(handles[0]));
}

TEST(Parsix, RefusesUseOutOfOrderAndBadHeads)
{
    EXPECT_EQ(PARSIX_ERROR, ParsixInputData(-1, nullptr, 0));
    EXPECT_EQ(PARSIX_ERROR, ParsixOpenStreamEx(PARSIX_MAX_HANDLES, nullptr));
    const int32_t h = ParsixGetSafeHandle();
    const uint8_t byte = 0;
    EXPECT_EQ(PARSIX_ERROR, ParsixInputData(h, &byte, 1)); // not opened yet
    std::vector<uint8_t> head = ReadBytes(MediaPath("fixture_2s.vxs"));
    // One flipped bit in the head must be enough for a refusal, and the handle then still counts
    // as not opened, so asking for a packet fails too.
    head[20] ^= 1;
    EXPECT_EQ(PARSIX_ERROR, ParsixOpenStreamEx(h, head.data()));
    PARSIX_PACKET p;
    EXPECT_EQ(PARSIX_ERROR, ParsixGetPacketEx(h, &p));
    ParsixClose(h);
}

} // namespace
