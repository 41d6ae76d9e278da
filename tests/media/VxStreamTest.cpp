/*
 * Checks the vxs stream code: the byte layout of heads and packets, the drawing of test pictures
 * and views, the sound coding, and finished clip files. The format tests build bytes in memory;
 * SyntheticStream numbers its packets by sequence, so Describe can feed them to a reader piece by
 * piece and turn what comes out into a short string that a damaged stream is compared by. The clip
 * tests read media files and start the generator program again, so both must exist before these
 * tests run.
 */
#include "MediaTestSupport.h"
#include "support/LocalTimeTestSupport.h"
#include <vxstream/CStreamIndex.h>
#include <vxstream/CStreamReader.h>
#include <vxstream/CameraView.h>
#include <vxstream/TestPattern.h>
#include <vxstream/VxStream.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Fills the payload with a pattern that depends on the seed, so neighbouring packets differ. With
// seed 2 the bytes run 2, 9, 16 and so on, wrapping at 256 through the cast.
std::vector<uint8_t> Payload(size_t length, uint8_t seed)
{
    std::vector<uint8_t> p(length);
    for (size_t i = 0; i < length; ++i)
        p[i] = static_cast<uint8_t>(seed + i * 7);
    return p;
}

// A head and packets with sequences 0..count-1 and payloads of growing size.
std::vector<uint8_t> SyntheticStream(int count, std::vector<size_t>* starts = nullptr)
{
    vxs::StreamHead head;
    head.width = 352;
    head.height = 288;
    std::vector<uint8_t> out = vxs::HeadBytes(head);
    for (int i = 0; i < count; ++i)
    {
        // The offset is noted before the packet is appended, so starts[i] is the first byte of
        // packet i's header. starts[0] therefore equals the size of the head.
        if (starts)
            starts->push_back(out.size());
        vxs::PacketHeader h;
        // Sequences 0, 5 and 10 are key packets in a stream of 12, the others are deltas.
        h.type = i % 5 == 0 ? vxs::PACKET_KEY : vxs::PACKET_DELTA;
        h.sequence = static_cast<uint16_t>(i);
        h.stamp = static_cast<uint32_t>(i * 40);
        const std::vector<uint8_t> payload =
            Payload(100 + static_cast<size_t>(i) * 13, static_cast<uint8_t>(i));
        // AppendPacket gets only a bare pointer to the payload, so the length in the header must
        // be set first and must match the vector's size.
        h.length = static_cast<uint32_t>(payload.size());
        vxs::AppendPacket(out, h, payload.data());
    }
    return out;
}

// "H" for a head, the sequence number for a packet.
std::string Describe(const std::vector<uint8_t>& bytes, size_t piece)
{
    vxs::CStreamReader reader;
    std::string out;
    vxs::StreamItem item;
    for (size_t at = 0; at < bytes.size(); at += piece)
    {
        // The last piece may be shorter than the others, hence the min. Draining the reader after
        // each piece keeps its buffer from filling up, which would make Feed refuse the input.
        EXPECT_TRUE(reader.Feed(bytes.data() + at, std::min(piece, bytes.size() - at)));
        while (reader.Next(&item))
            out += item.kind == vxs::StreamItem::Head ? "H " : std::to_string(item.packet.sequence) + " ";
    }
    return out;
}

TEST(VxStreamFormat, HeadFieldsSitAtTheirOffsets)
{
    vxs::StreamHead head;
    head.audioCodec = vxs::AUDIO_G711U;
    head.kind = vxs::KIND_SUB;
    head.width = 352;
    head.height = 288;
    head.fps100 = 2500;
    head.gop = 25;
    head.kbps = 256;
    head.sourceTag = (7u << 16) | 3u;
    head.profileSerial = 9;
    // The literal offsets below are deliberate: a round trip alone would still pass if the writer
    // and the reader moved a field together, while stored streams would no longer be readable.
    uint8_t b[vxs::HEAD_SIZE];
    vxs::WriteHead(head, b);
    EXPECT_EQ(0, std::memcmp(b, "VXS1", 4));
    EXPECT_EQ(1, vxs::Get16(b + 4));
    EXPECT_EQ(40, vxs::Get16(b + 6));
    EXPECT_EQ(1, b[8]);
    EXPECT_EQ(1, b[9]);
    EXPECT_EQ(1, b[10]);
    EXPECT_EQ(0, b[11]);
    EXPECT_EQ(352, vxs::Get16(b + 12));
    EXPECT_EQ(288, vxs::Get16(b + 14));
    EXPECT_EQ(2500, vxs::Get16(b + 16));
    EXPECT_EQ(25, vxs::Get16(b + 18));
    EXPECT_EQ(256u, vxs::Get32(b + 20));
    EXPECT_EQ((7u << 16) | 3u, vxs::Get32(b + 24));
    EXPECT_EQ(9u, vxs::Get32(b + 28));
    EXPECT_EQ(0u, vxs::Get32(b + 32));
    // The checksum covers the first 36 bytes and sits right behind them, which gives the 40 bytes
    // announced at offset 6.
    EXPECT_EQ(vxs::Crc32(b, 36), vxs::Get32(b + 36));
    vxs::StreamHead back;
    ASSERT_TRUE(vxs::ReadHead(b, sizeof(b), &back));
    EXPECT_EQ(head.sourceTag, back.sourceTag);
    // Byte 30 belongs to the profile serial at 28 to 31. Changing one bit there leaves a plausible
    // head, so only the checksum can give it away.
    b[30] ^= 1;
    EXPECT_FALSE(vxs::ReadHead(b, sizeof(b), &back));
}

TEST(VxStreamFormat, PacketHeaderFieldsAndLimits)
{
    vxs::PacketHeader h;
    h.type = vxs::PACKET_AUDIO;
    h.flags = 1;
    h.sequence = 0xBEEF;
    h.stamp = 123456;
    h.packedTime = vxs::PackFields(2012, 3, 4, 12, 39, 6);
    h.length = 320;
    uint8_t b[vxs::PACKET_HEADER_SIZE];
    vxs::WritePacketHeader(h, b);
    EXPECT_EQ(0, std::memcmp(b, "VXPK", 4));
    EXPECT_EQ(3, b[4]);
    EXPECT_EQ(1, b[5]);
    EXPECT_EQ(0xBEEF, vxs::Get16(b + 6));
    EXPECT_EQ(123456u, vxs::Get32(b + 8));
    EXPECT_EQ(h.packedTime, vxs::Get32(b + 12));
    EXPECT_EQ(320u, vxs::Get32(b + 16));
    EXPECT_TRUE(vxs::ReadPacketHeader(b, sizeof(b), nullptr));

    struct Case
    {
        uint8_t type;
        uint32_t length;
        bool valid;
    };
    // Pairs sit on both sides of each limit: key and audio packets may carry up to 1 MiB (1048576
    // bytes), index and padding packets up to 64 KiB (65536). Type 7 is refused whatever its
    // length, here only 10.
    const Case cases[] = {
        {vxs::PACKET_KEY, 1024 * 1024, true},
        {vxs::PACKET_KEY, 1024 * 1024 + 1, false},
        {vxs::PACKET_AUDIO, 1024 * 1024 + 1, false},
        {vxs::PACKET_INDEX, 64 * 1024, true},
        {vxs::PACKET_INDEX, 64 * 1024 + 1, false},
        {vxs::PACKET_PADDING, 64 * 1024 + 1, false},
        {7, 10, false},
    };
    for (const Case& c : cases)
    {
        vxs::PacketHeader p;
        p.type = c.type;
        p.length = c.length;
        // The header is written anew for each case, so its checksum matches and a refusal comes
        // from the type or the length.
        vxs::WritePacketHeader(p, b);
        EXPECT_EQ(c.valid, vxs::ReadPacketHeader(b, sizeof(b), nullptr)) << int(c.type) << " " << c.length;
    }
}

// A device's caption rides in padding: a reader passes it on as padding, and only tagged padding is a
// caption.
TEST(VxStreamFormat, CaptionIsPaddingThatReadsBack)
{
    std::vector<uint8_t> bytes = vxs::HeadBytes(vxs::StreamHead{});
    vxs::AppendCaptionPacket(bytes, "Lobby DVR\nEntrance", 40, vxs::PackFields(2026, 12, 16, 2, 3, 4));
    vxs::CStreamReader reader;
    reader.Feed(bytes.data(), bytes.size());
    vxs::StreamItem item;
    ASSERT_TRUE(reader.Next(&item));
    ASSERT_EQ(vxs::StreamItem::Head, item.kind);
    ASSERT_TRUE(reader.Next(&item));
    EXPECT_EQ(vxs::PACKET_PADDING, item.packet.type);
    std::string text;
    ASSERT_TRUE(vxs::ReadCaptionPayload(item.payload, item.packet.length, &text));
    EXPECT_EQ("Lobby DVR\nEntrance", text);

    const uint8_t zeros[8] = {};
    // The tag alone is a valid caption with empty text. Its first 3 bytes are not, so the length
    // has to be checked before the tag is compared.
    const uint8_t tagOnly[4] = {'V', 'X', 'C', 'A'};
    EXPECT_FALSE(vxs::ReadCaptionPayload(zeros, sizeof(zeros), &text)) << "plain padding";
    EXPECT_FALSE(vxs::ReadCaptionPayload(tagOnly, 3, &text)) << "cut short";
    EXPECT_FALSE(vxs::ReadCaptionPayload(nullptr, 0, &text));
    EXPECT_TRUE(vxs::ReadCaptionPayload(tagOnly, sizeof(tagOnly), &text));
    EXPECT_EQ("", text);
}

// Where a PTZ camera looks rides in padding too: home reads back exactly as home, and a view no camera
// can have is no view.
TEST(VxStreamFormat, CameraViewIsPaddingThatReadsBack)
{
    // The first view is home. The second turns far left and up without zoom, with a y of about
    // -0.441 that has no short decimal form, and the third zooms in 30 times.
    const vxs::CameraView views[] = {{}, {-3.0, -15.0 / 34.0, 1.0}, {0.5, 0.25, 30.0}};
    for (const vxs::CameraView& view : views)
    {
        std::vector<uint8_t> bytes;
        vxs::AppendViewPacket(bytes, view, 40, vxs::PACKED_TIME_NONE);
        vxs::PacketHeader header;
        ASSERT_TRUE(vxs::ReadPacketHeader(bytes.data(), bytes.size(), &header));
        EXPECT_EQ(vxs::PACKET_PADDING, header.type);
        const uint8_t* payload = bytes.data() + vxs::PACKET_HEADER_SIZE;
        std::string caption;
        // Captions and views share the padding type, so each reader has to reject the other's
        // payload by its tag.
        EXPECT_FALSE(vxs::ReadCaptionPayload(payload, header.length, &caption));
        // Starts from values that no view in the table has, so a field the reader leaves untouched
        // fails the comparison.
        vxs::CameraView read{9, 9, 9};
        ASSERT_TRUE(vxs::ReadViewPayload(payload, header.length, &read));
        EXPECT_NEAR(view.x, read.x, 1e-4);
        EXPECT_NEAR(view.y, read.y, 1e-4);
        EXPECT_NEAR(view.zoom, read.zoom, 1e-4);
        // Home is compared exactly and not within the tolerance: a rounding error of 1e-5 would
        // pass the checks above and still turn home into a view that has moved.
        EXPECT_EQ(view.IsHome(), read.IsHome());
    }
    std::vector<uint8_t> bytes;
    vxs::AppendViewPacket(bytes, {0, 0, 0.5}, 40, vxs::PACKED_TIME_NONE);
    vxs::CameraView read;
    EXPECT_FALSE(vxs::ReadViewPayload(bytes.data() + vxs::PACKET_HEADER_SIZE, 16, &read))
        << "zoomed out of the scene";
    EXPECT_FALSE(vxs::ReadViewPayload(bytes.data() + vxs::PACKET_HEADER_SIZE, 15, &read)) << "cut short";
    const uint8_t zeros[16] = {};
    EXPECT_FALSE(vxs::ReadViewPayload(zeros, sizeof(zeros), &read)) << "plain padding";
}

// The scene is the picture repeated: a turn by half a field of view shows the picture's halves swapped,
// a turn by a whole one the picture itself, and a zoom the middle of the picture enlarged.
TEST(VxStreamPattern, AViewShowsItsPartOfTheRepeatedPicture)
{
    constexpr int W = 64;
    constexpr int H = 48;
    std::vector<uint8_t> source(W * H);
    // The added row number keeps the rows apart. Without it row y would start at 448 * y, which
    // modulo 256 repeats every 4 rows, so the quarter turns by 12 rows would look just like home.
    // With it the start is 449 * y, which differs for all 48 rows.
    for (int i = 0; i < W * H; ++i)
        source[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7 + i / W);
    const auto at = [&](int x, int y) { return source[static_cast<size_t>(y * W + x)]; };
    struct Case
    {
        const char* name;
        vxs::CameraView view;
        std::function<uint8_t(int, int)> expected;
    };
    // Turns count in fields of view: 0.5 to the right puts source column 32 at the left edge. In
    // the quarter up, H is added before H / 4 is taken off so the remainder never goes negative;
    // row 0 shows row 36. At zoom 2 the columns 0 to 63 show source columns 16 to 47, each one
    // twice.
    const Case cases[] = {
        {"home", {}, [&](int x, int y) { return at(x, y); }},
        {"half a turn right", {0.5, 0, 1}, [&](int x, int y) { return at((x + W / 2) % W, y); }},
        {"a whole turn left", {-1, 0, 1}, [&](int x, int y) { return at(x, y); }},
        {"a quarter down", {0, 0.25, 1}, [&](int x, int y) { return at(x, (y + H / 4) % H); }},
        {"a quarter up", {0, -0.25, 1}, [&](int x, int y) { return at(x, (y + H - H / 4) % H); }},
        {"twice as close", {0, 0, 2}, [&](int x, int y) { return at(W / 4 + x / 2, H / 4 + y / 2); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The 8 extra bytes keep their 0xEE unless drawing runs past the last row.
        std::vector<uint8_t> target(W * H + 8, 0xEE);
        vxs::DrawViewPlane(c.view, source.data(), W, W, H, target.data(), W);
        // Wrong pixels are counted and checked once, so a broken view gives one failure and not up
        // to 3072.
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                wrong += target[static_cast<size_t>(y * W + x)] != c.expected(x, y) ? 1 : 0;
        EXPECT_EQ(0, wrong);
        EXPECT_EQ(0xEE, target[W * H]) << "wrote past the plane";
    }
}

// Damage applied to a synthetic stream of a head and 12 packets, and what a reader still finds.
TEST(VxStreamFormat, ResyncTable)
{
    // These offsets describe the undamaged stream. A damage function may use them only because it
    // gets a fresh copy and looks them up before it moves any bytes.
    std::vector<size_t> starts;
    const std::vector<uint8_t> clean = SyntheticStream(12, &starts);
    struct Case
    {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string expected;
    };
    const std::string all = "H 0 1 2 3 4 5 6 7 8 9 10 11 ";
    // The garbage holds a broken sync word and ends in "VX", directly before the real "VXS1", so a
    // reader that drops too much after a failed match would lose the head. The flipped bit lies in
    // packet 3's stamp, which the header checksum covers. A sync word inside packet 4 does no
    // harm, because an accepted header's length carries the reader over the payload.
    const Case cases[] = {
        {"clean", [](std::vector<uint8_t>&) {}, all},
        {"garbage before the head",
         [](std::vector<uint8_t>& b) {
             b.insert(b.begin(), {'V', 'X', 'P', 'x', 1, 2, 3, 'V', 'X'});
         },
         all},
        {"bit flipped in packet 3's header", [&](std::vector<uint8_t>& b) { b[starts[3] + 9] ^= 0x10; },
         "H 0 1 2 4 5 6 7 8 9 10 11 "},
        {"packet 5 cut short",
         [&](std::vector<uint8_t>& b) {
             // Packet 5 keeps its header, which still promises 165 payload bytes. Fewer bytes are
             // removed than packet 6 occupies, so the shortfall is met from 6 alone and 7 stays
             // whole.
             b.erase(b.begin() + static_cast<long>(starts[5] + 30), b.begin() + static_cast<long>(starts[6]));
         },
         // 5 swallows the start of 6 as its payload; 6 is lost, the reader finds 7.
         "H 0 1 2 3 4 5 7 8 9 10 11 "},
        {"oversized length with a valid CRC",
         [&](std::vector<uint8_t>& b)
         {
             vxs::Put32(&b[starts[2] + 16], 2 * 1024 * 1024);
             // The checksum over the first 20 header bytes is renewed, so the header is refused
             // for its 2 MiB length and not for a mismatch as in packet 3's case.
             vxs::Put32(&b[starts[2] + 20], vxs::Crc32(&b[starts[2]], 20));
         },
         "H 0 1 3 4 5 6 7 8 9 10 11 "},
        {"sync word inside a payload",
         [&](std::vector<uint8_t>& b) { std::memcpy(&b[starts[4] + 30], "VXPKVXS1", 8); }, all},
        {"head in band",
         [&](std::vector<uint8_t>& b)
         {
             // A separate copy is needed: inserting a range of a vector into that same vector is
             // undefined. Being a copy of the real head, it has a valid checksum and is reported
             // between packets 7 and 8.
             const std::vector<uint8_t> head(b.begin(), b.begin() + 40);
             b.insert(b.begin() + static_cast<long>(starts[8]), head.begin(), head.end());
         },
         "H 0 1 2 3 4 5 6 7 H 8 9 10 11 "},
        {"packet 11 missing its last byte", [](std::vector<uint8_t>& b) { b.pop_back(); },
         "H 0 1 2 3 4 5 6 7 8 9 10 "},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = clean;
        c.damage(bytes);
        // The result must not depend on how the input is cut. Pieces of 1 and 3 bytes split every
        // four-byte sync word, and the last size, taken after the damage, hands over everything at
        // once.
        for (size_t piece : {size_t(1), size_t(3), size_t(23), size_t(97), bytes.size()})
            EXPECT_EQ(c.expected, Describe(bytes, piece)) << c.name << ", pieces of " << piece;
    }
}

TEST(VxStreamFormat, ReaderRefusesInputBeyondItsCapacity)
{
    vxs::CStreamReader reader(0); // raised to the least that holds a whole packet
    const std::vector<uint8_t> junk(reader.Capacity(), 'x');
    EXPECT_TRUE(reader.Feed(junk.data(), junk.size() - 10));
    vxs::StreamItem item;
    // Up to 3 bytes may stay behind after this call, since they could be the beginning of a
    // four-byte sync word.
    EXPECT_FALSE(reader.Next(&item));
    // Junk is passed over, so the reader has room again; it never holds more than its capacity.
    ASSERT_LE(reader.Buffered(), 3u);
    EXPECT_TRUE(reader.Feed(junk.data(), junk.size() - reader.Buffered()));
    // The buffer is exactly full now, so these 10 bytes are refused as a whole. The count checked
    // next shows that no part of them was taken in.
    EXPECT_FALSE(reader.Feed(junk.data(), 10));
    EXPECT_EQ(reader.Capacity(), reader.Buffered());
}

TEST(VxStreamFormat, PackedTimes)
{
    // Packed times carry no zone, so the zone is pinned to make the conversion the same on every
    // machine.
    CTimeZonePin tz;
    tz.Pin("Europe/Berlin");
    EXPECT_EQ(LocalTime(2012, 3, 4, 12, 39, 6), vxs::UnpackLocalTime(vxs::PackFields(2012, 3, 4, 12, 39, 6)));
    EXPECT_EQ(-1, vxs::UnpackLocalTime(0xFFFFFFFFu));
    EXPECT_EQ(-1, vxs::UnpackLocalTime(vxs::PackFields(2012, 13, 4, 12, 0, 0)));
    // Berlin is on summer time on this date, unlike in the March case above, so a fixed offset
    // from UTC would fail one of the two.
    const int64_t summer = LocalTime(2024, 7, 1, 23, 59, 59);
    EXPECT_EQ(vxs::PackFields(2024, 7, 1, 23, 59, 59), vxs::PackLocalTime(summer));
    EXPECT_EQ(summer, vxs::UnpackLocalTime(vxs::PackLocalTime(summer)));
    tz.Restore();
}

// Days past the month's end are no date: they must not roll over into the next month.
TEST(VxStreamFormat, ImpossibleCalendarDaysReadAsNoTime)
{
    struct Case
    {
        int year, month, day;
        bool real;
    };
    // Covers the leap year rules, with 2000 as a century that is a leap year, the months of 30
    // days, and the 31st in January and December as real days.
    const Case cases[] = {
        {2024, 2, 29, true},  {2024, 2, 30, false},  {2024, 2, 31, false}, {2023, 2, 29, false},
        {2000, 2, 29, true},  {2023, 4, 30, true},   {2023, 4, 31, false}, {2023, 6, 31, false},
        {2023, 9, 31, false}, {2023, 11, 31, false}, {2023, 12, 31, true}, {2023, 1, 31, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const int64_t t = vxs::UnpackLocalTime(vxs::PackFields(c.year, c.month, c.day, 12, 0, 0));
        EXPECT_EQ(c.real ? LocalTime(c.year, c.month, c.day, 12, 0, 0) : -1, t);
    }
}

TEST(VxStreamClips, EveryClipIsTenSecondsOfKeyFramesAndBeeps)
{
    for (const char* name : {"A_sub.vxs", "B_sub.vxs", "C_main.vxs", "D_main.vxs"})
    {
        vxs::CStreamIndex index;
        ASSERT_TRUE(index.Scan(MediaPath(name))) << name;
        ASSERT_EQ(1u, index.Heads().size());
        const vxs::StreamHead& head = index.Heads()[0].head;
        // The third character tells the two sorts of names apart: "C_main.vxs" has an 'm' there,
        // "A_sub.vxs" an 's'.
        const bool main = name[2] == 'm';
        EXPECT_EQ(main ? 704 : 352, head.width);
        EXPECT_EQ(main ? 576 : 288, head.height);
        EXPECT_EQ(main ? vxs::KIND_MAIN : vxs::KIND_SUB, head.kind);
        EXPECT_EQ(vxs::AUDIO_G711U, head.audioCodec);
        EXPECT_EQ(10u, index.Keys().size());
        EXPECT_EQ(500u, index.Packets()); // 250 frames, 250 audio packets
        EXPECT_EQ(250u, index.AudioPackets());
        EXPECT_EQ(0u, index.FirstStamp());
        // Stamps count milliseconds, 40 apart at 25 frames a second, so the last of 250 frames is
        // at 249 * 40 = 9960. That is also why the last clock time is second 9 and not 10.
        EXPECT_EQ(9960u, index.LastStamp());
        EXPECT_EQ(vxs::PackFields(2012, 3, 4, 12, 0, 0), index.FirstTime());
        EXPECT_EQ(vxs::PackFields(2012, 3, 4, 12, 0, 9), index.LastTime());
        EXPECT_EQ(0u, index.SkippedBytes());
        // With ten key frames one second apart, 5999 still belongs to the key at 5000, which has
        // index 5.
        EXPECT_EQ(5u, static_cast<unsigned>(index.KeyAtOrBefore(5999)));
    }
}

TEST(VxStreamClips, ClipsAreTheSameOnEveryBuild)
{
    // Deterministic encoding: a second run of the generator writes the same bytes.
    const std::string copy = BinaryPath("media_test_again.vxs");
    // An argument list, not a shell line: the checkout's path may hold spaces.
    const std::string program = BinaryPath("bin/vxgen");
    std::vector<std::string> args{program,     "--variant", "A",     "--profile", "sub",
                                  "--seconds", "2",         "--out", copy};
    // posix_spawn wants mutable char pointers and a closing null. The pointers lead into the
    // strings of args, so args must not change or go away before the call.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns the error number itself, so 0 is success. It does not search PATH, which
    // is why the program's full path is given.
    ASSERT_EQ(0, ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ));
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Compared with == inside EXPECT_TRUE so that a mismatch does not print both files byte by
    // byte.
    EXPECT_TRUE(ReadBytes(copy) == ReadBytes(MediaPath("fixture_2s.vxs")));
    std::remove(copy.c_str());
}

TEST(VxStreamPattern, MuLawRoundTripStaysClose)
{
    for (int s = -32000; s <= 32000; s += 250)
    {
        const int back = vxs::MuLawDecode(vxs::MuLawEncode(static_cast<int16_t>(s)));
        // Mu-law steps grow with the amplitude, so the allowed error does too: 16 for quiet
        // samples such as 250, 62 at 1000 and 2000 at 32000.
        EXPECT_NEAR(s, back, std::max(16, std::abs(s) / 16)) << s;
    }
}

TEST(VxStreamPattern, BarcodeReadsBackFromTheDrawnPicture)
{
    const int w = 352, h = 288;
    // The two colour planes have half the width and half the height, hence a quarter of the bytes
    // and a stride of w / 2.
    std::vector<uint8_t> y(w * h), u(w * h / 4), v(w * h / 4);
    for (int index : {0, 1, 25, 128, 249, 255})
    {
        vxs::DrawTestFrame(2, index, w, h, y.data(), w, u.data(), w / 2, v.data(), w / 2);
        EXPECT_EQ(index, vxs::ReadBarcode(y.data(), w, w, h));
    }
    // A picture of 100 by 20 is too small to hold the barcode. The answer is -1, because 0 is a
    // valid index.
    EXPECT_EQ(-1, vxs::ReadBarcode(y.data(), w, 100, 20));
}

} // namespace
