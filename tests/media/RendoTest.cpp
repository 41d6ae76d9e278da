#include "MediaTestSupport.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>
#include <rendo/VideoSurface.h>
#include <vxstream/TestPattern.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <libavcodec/version.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

class RendoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RendoControl_SetFileTimeScale(1.0);
        RendoControl_SetSoundSink(RendoSoundSink::Counting);
        ASSERT_TRUE(Vidra_GetPort(&m_port));
        s_barcodes.clear();
        ++s_iTestsBefore;
    }
    void TearDown() override
    {
        Vidra_Stop(m_port);
        Vidra_CloseStream(m_port);
        Vidra_CloseFile(m_port);
        Vidra_FreePort(m_port);
        if (m_token)
            VidraSurface_Unregister(m_token);
        RendoControl_SetFileTimeScale(1.0);
        EXPECT_EQ(0, RendoControl_OpenPorts());
    }

    RendoPortCounters Counters() const
    {
        RendoPortCounters c;
        RendoControl_GetCounters(m_port, &c);
        return c;
    }

    void* Window()
    {
        m_token = VidraSurface_Register(&m_surface);
        return reinterpret_cast<void*>(m_token);
    }

    // Records the barcode of every frame the display callback gets.
    static void Record(int32_t, char* buffer, int32_t, int32_t, int32_t, int32_t, int32_t type, int32_t)
    {
        const VIDRA_FRAME& f = *reinterpret_cast<VIDRA_FRAME*>(buffer);
        ASSERT_EQ(VIDRA_FRAME_YUV, type);
        std::lock_guard<std::mutex> lock(s_mutex);
        s_barcodes.push_back(vxs::ReadBarcode(f.y, f.yStride, f.width, f.height));
    }
    static std::vector<int> Barcodes()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_barcodes;
    }

    int32_t m_port = -1;
    uintptr_t m_token = 0;
    TestSurface m_surface;
    static inline std::mutex s_mutex;
    static inline std::vector<int> s_barcodes;
    // Tests of this fixture started in this process, this one included.
    static inline int s_iTestsBefore = -1;
};

// The codec libraries come with the first decoder, not with the player library: a process that links
// the player and never plays does not load them.
TEST_F(RendoTest, CodecLibrariesLoadWithTheFirstStreamNotWithThePlayer)
{
    const auto loaded = []
    {
        const std::string name = "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR);
        void* pLibrary = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (pLibrary)
            dlclose(pLibrary);
        return pLibrary != nullptr;
    };
    if (s_iTestsBefore > 0)
        GTEST_SKIP() << "an earlier test of this process opened a stream";
    EXPECT_FALSE(loaded());
    const std::vector<ClipItem> items = SplitItems(ReadBytes(MediaPath("fixture_2s.vxs")));
    ASSERT_TRUE(items[0].head);
    ASSERT_TRUE(Vidra_SetStreamOpenMode(m_port, VIDRA_STREAM_REALTIME));
    ASSERT_TRUE(Vidra_OpenStream(m_port, items[0].bytes.data(), 40, 2 * 1024 * 1024));
    EXPECT_TRUE(loaded());
}

// Whether it keeps pace without drops is the live benchmark's measure: here the display buffer holds the
// whole clip, so a busy machine shows a frame late instead of dropping it.
TEST_F(RendoTest, LiveStreamIsShownWholeAndInOrder)
{
    const std::vector<ClipItem> items = SplitItems(ReadBytes(MediaPath("fixture_2s.vxs")));
    ASSERT_TRUE(items[0].head);
    ASSERT_TRUE(Vidra_SetStreamOpenMode(m_port, VIDRA_STREAM_REALTIME));
    ASSERT_TRUE(Vidra_OpenStream(m_port, items[0].bytes.data(), 40, 2 * 1024 * 1024));
    ASSERT_TRUE(Vidra_SetDisplayBuf(m_port, 50));
    ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, &Record));
    ASSERT_TRUE(Vidra_Play(m_port, Window()));
    // Blocks as a device sends them: a frame with its audio every 40 ms.
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 1; i < items.size(); ++i)
    {
        if (items[i].packet.type == vxs::PACKET_KEY || items[i].packet.type == vxs::PACKET_DELTA)
            std::this_thread::sleep_until(start + std::chrono::milliseconds(items[i].packet.stamp));
        ASSERT_TRUE(
            Vidra_InputData(m_port, items[i].bytes.data(), static_cast<uint32_t>(items[i].bytes.size())));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().presented == 50; }, TimeLimit(10000)));
    const RendoPortCounters c = Counters();
    EXPECT_EQ(50u, c.decoded);
    EXPECT_EQ(0u, c.dropped);
    EXPECT_EQ(49, c.lastBarcode);
    EXPECT_EQ(2u, c.beeps);
    const std::vector<int> barcodes = Barcodes();
    ASSERT_EQ(50u, barcodes.size());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(i, barcodes[static_cast<size_t>(i)]);
    const QImage shown = m_surface.Image();
    EXPECT_EQ(QSize(240, 135), shown.size());
    EXPECT_EQ(QImage::Format_RGB32, shown.format());
    EXPECT_EQ(vxs::PackFields(2012, 3, 4, 12, 0, 1), Vidra_GetSpecialData(m_port));
}

// A live view started a while after its stream, held up once for longer than the late limit (a stuck
// callback, a busy core), or whose first frames came late and all at once, shows later frames as they
// come: the clock is set by when the data came, not by when a late frame was shown or its late data came.
TEST_F(RendoTest, LiveFramesAreShownAsTheyComeAfterAStartOrAHoldUpThatWasLate)
{
    using Clock = std::chrono::steady_clock;
    static std::vector<std::pair<int, Clock::time_point>> s_shown;
    static int s_holdAt = -1;
    const auto shown = [](int32_t, char* buffer, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    {
        const VIDRA_FRAME& f = *reinterpret_cast<VIDRA_FRAME*>(buffer);
        const int barcode = vxs::ReadBarcode(f.y, f.yStride, f.width, f.height);
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            s_shown.emplace_back(barcode, Clock::now());
        }
        if (barcode == s_holdAt)
            std::this_thread::sleep_for(700ms);
    };
    struct Case
    {
        const char* name;
        int playAt;          // frames fed before play starts
        int holdAt;          // the frame whose callback holds the port up
        uint32_t displayBuf; // with room for what is held up, nothing is dropped that would anchor anew
        int from;            // the first frame that should be on time again
        int burst;           // the frames before this one come late, all at once with it
    };
    const Case cases[] = {{"late start", 8, -1, 5, 12, 0},
                          {"hold-up", 0, 5, 50, 30, 0},
                          {"late first frames in a burst", 0, -1, 8, 10, 4}};
    const std::vector<ClipItem> items = SplitItems(ReadBytes(MediaPath("fixture_2s.vxs")));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        s_shown.clear();
        s_holdAt = c.holdAt;
        RendoControl_ResetCounters(m_port);
        ASSERT_TRUE(Vidra_OpenStream(m_port, items[0].bytes.data(), 40, 2 * 1024 * 1024));
        ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, shown));
        ASSERT_TRUE(Vidra_SetDisplayBuf(m_port, c.displayBuf));
        std::vector<Clock::time_point> fed;
        const Clock::time_point start = Clock::now();
        for (size_t i = 1; i < items.size(); ++i)
        {
            const bool frame =
                items[i].packet.type == vxs::PACKET_KEY || items[i].packet.type == vxs::PACKET_DELTA;
            if (frame)
            {
                const uint32_t due = std::max(items[i].packet.stamp, 40u * static_cast<uint32_t>(c.burst));
                std::this_thread::sleep_until(start + std::chrono::milliseconds(due));
                if (static_cast<int>(fed.size()) == c.playAt)
                {
                    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
                }
                fed.push_back(Clock::now());
            }
            ASSERT_TRUE(
                Vidra_InputData(m_port, items[i].bytes.data(), static_cast<uint32_t>(items[i].bytes.size())));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().lastBarcode == 49; }, TimeLimit(2000)));
        std::vector<double> delays;
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            for (const auto& [barcode, at] : s_shown)
                if (barcode >= c.from && barcode < static_cast<int>(fed.size()))
                    delays.push_back(
                        std::chrono::duration<double, std::milli>(at - fed[static_cast<size_t>(barcode)])
                            .count());
        }
        ASSERT_GE(delays.size(), static_cast<size_t>(42 - c.from));
        std::nth_element(delays.begin(), delays.begin() + delays.size() / 2, delays.end());
        // Held back by the late start or the hold-up, each would come 200 ms or more after its data.
        EXPECT_LT(delays[delays.size() / 2], TimeLimit(60.0));
        if (c.holdAt >= 0 || c.burst > 0)
        {
            EXPECT_EQ(0u, Counters().dropped);
        }
        ASSERT_TRUE(Vidra_Stop(m_port));
        ASSERT_TRUE(Vidra_CloseStream(m_port));
    }
}

TEST_F(RendoTest, LiveStreamKeepsOnlyTheNewestFramesWhenFedFasterThanShown)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("fixture_2s.vxs"));
    ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 2 * 1024 * 1024));
    ASSERT_TRUE(Vidra_SetDisplayBuf(m_port, 3));
    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
    // Two seconds at once: never waits, and the player drops what it cannot show in time.
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(Vidra_InputData(m_port, clip.data() + 40, static_cast<uint32_t>(clip.size() - 40)));
    EXPECT_LT(std::chrono::steady_clock::now() - before, TimeLimit(50ms));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().decoded == 50; }, TimeLimit(3000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().lastBarcode == 49; }, TimeLimit(3000)));
    const RendoPortCounters c = Counters();
    EXPECT_GT(c.dropped, 0u);
    EXPECT_EQ(50u, c.presented + c.dropped);
}

TEST_F(RendoTest, FileModeStreamWaitsForRoomInsteadOfDropping)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("A_main.vxs"));
    ASSERT_TRUE(Vidra_SetStreamOpenMode(m_port, VIDRA_STREAM_FILE));
    ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 256 * 1024));
    // Not playing: the display queue fills, then the input buffer; a full buffer refuses at once.
    size_t at = 40;
    int refused = 0;
    while (at < clip.size() && refused == 0)
    {
        const uint32_t n = static_cast<uint32_t>(std::min<size_t>(32 * 1024, clip.size() - at));
        if (Vidra_InputData(m_port, clip.data() + at, n))
        {
            at += n;
            // The decoder takes from the buffer meanwhile, until its display queue is full.
            const uint32_t fed = Vidra_GetSourceBufferRemain(m_port);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return Vidra_GetSourceBufferRemain(m_port) != fed || Counters().decoded >= 15; },
                TimeLimit(5000)));
        }
        else
        {
            ++refused;
            EXPECT_EQ(VIDRA_ERR_BUFFER_FULL, Vidra_GetLastError(m_port));
        }
    }
    EXPECT_EQ(1, refused);
    // On a slow machine the decoder may still be filling its display queue (15 frames) when the refusal
    // comes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().decoded >= 15; }, TimeLimit(10000)));
    // The last frame taken reaches the queue.
    EXPECT_TRUE(SettlesWithin<uint32_t>([&] { return Vidra_GetSourceBufferRemain(m_port); }, 50));
    const uint32_t remain = Vidra_GetSourceBufferRemain(m_port);
    // Once the display queue is full nothing more is taken from the buffer and nothing is dropped.
    EXPECT_TRUE(StaysFalseFor([&] { return Vidra_GetSourceBufferRemain(m_port) != remain; }, 200));
    EXPECT_GT(remain, 128u * 1024);
    EXPECT_LE(Counters().decoded, 16u);
    EXPECT_EQ(0u, Counters().dropped);
}

// A feeder ahead of the player fills the input buffer to its size, and the bytes, which wrap round its
// end, are all decoded and shown in order.
TEST_F(RendoTest, AFullInputBufferKeepsTheBytesInOrderRoundItsEnd)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("A_main.vxs"));
    size_t frames = 0;
    for (const ClipItem& item : SplitItems(clip))
        frames +=
            !item.head && (item.packet.type == vxs::PACKET_KEY || item.packet.type == vxs::PACKET_DELTA);
    ASSERT_GT(clip.size(), 1024u * 1024);
    RendoControl_SetFileTimeScale(16.0);
    ASSERT_TRUE(Vidra_SetStreamOpenMode(m_port, VIDRA_STREAM_FILE));
    ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 1024 * 1024));
    ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, &RendoTest::Record));
    // Not playing: the decoder reads until its display queue is full, then the buffer fills to its size.
    constexpr uint32_t kBlock = 48 * 1024;
    size_t at = 40;
    while (at < clip.size())
    {
        const uint32_t n = static_cast<uint32_t>(std::min<size_t>(kBlock, clip.size() - at));
        if (!Vidra_InputData(m_port, clip.data() + at, n))
            break;
        at += n;
    }
    EXPECT_GT(at, 1000u * 1024) << "the buffer took less than its size";
    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
    while (at < clip.size())
    {
        const uint32_t n = static_cast<uint32_t>(std::min<size_t>(kBlock, clip.size() - at));
        ASSERT_TRUE(Vidra_WaitInputRoom(m_port, n, 20000));
        ASSERT_TRUE(Vidra_InputData(m_port, clip.data() + at, n));
        at += n;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().presented == frames; }, TimeLimit(20000)));
    EXPECT_EQ(frames, Counters().decoded);
    EXPECT_EQ(0u, Counters().dropped);
    // Every picture shown, in order: a byte out of place would have broken a frame.
    const std::vector<int> barcodes = Barcodes();
    ASSERT_EQ(frames, barcodes.size());
    for (size_t i = 1; i < barcodes.size(); ++i)
        ASSERT_EQ(barcodes[i - 1] + 1, barcodes[i]) << "frame " << i;
}

// A feeder waiting for room wakes when the player takes input or its buffer is emptied or closed, and
// otherwise gives up at its time-out; it learns whether its block fits now.
TEST_F(RendoTest, WaitForInputRoomEndsWhenTheBufferChanges)
{
    struct Case
    {
        const char* change;
        std::function<void(int32_t)> fn;
        uint32_t timeoutMs;
        int fits;
    };
    const Case cases[] = {
        {"playing takes input", [](int32_t port) { Vidra_Play(port, nullptr); }, 20000, 1},
        {"the buffer is reset", [](int32_t port) { Vidra_ResetSourceBuffer(port); }, 20000, 1},
        {"the stream is closed", [](int32_t port) { Vidra_CloseStream(port); }, 20000, 0},
        {"nothing", [](int32_t) {}, 50, 0},
    };
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("A_main.vxs"));
    constexpr uint32_t kBlock = 32 * 1024;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        Vidra_Stop(m_port);
        Vidra_CloseStream(m_port);
        ASSERT_TRUE(Vidra_SetStreamOpenMode(m_port, VIDRA_STREAM_FILE));
        ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 256 * 1024));
        RendoControl_ResetCounters(m_port);
        // Not playing: once the display queue is full the decoder takes nothing more, and the buffer
        // topped up after that stays full.
        size_t at = 40;
        const auto topUp = [&]
        {
            while (Vidra_InputData(m_port, clip.data() + at, kBlock))
                at += kBlock;
        };
        topUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Counters().decoded >= 15; }, TimeLimit(10000)));
        topUp();
        ASSERT_FALSE(Vidra_InputData(m_port, clip.data() + at, kBlock));

        std::atomic<int> result{-1};
        std::thread waiter([&] { result = Vidra_WaitInputRoom(m_port, kBlock, c.timeoutMs); });
        c.fn(m_port);
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.load() >= 0; }, TimeLimit(5000)));
        waiter.join();
        EXPECT_EQ(c.fits, result.load());
        if (c.fits)
            EXPECT_TRUE(Vidra_InputData(m_port, clip.data() + at, kBlock));
    }
}

void CountEnd(int32_t, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
}

// Opens count more ports that play the short file with no surface, each counting its end in ends.
void PlayFilePorts(int count, std::atomic<int>* ends, VIDRA_DISPLAY_CB display, std::vector<int32_t>* ports)
{
    for (int i = 0; i < count; ++i)
    {
        int32_t port = -1;
        ASSERT_TRUE(Vidra_GetPort(&port));
        ports->push_back(port);
        ASSERT_TRUE(Vidra_OpenFile(port, MediaPath("fixture_2s.vxs").c_str()));
        ASSERT_TRUE(Vidra_SetFileEndCallback(port, &CountEnd, ends));
        ASSERT_TRUE(Vidra_SetDisplayCallBack(port, display));
        ASSERT_TRUE(Vidra_Play(port, nullptr));
    }
}

void CloseFilePorts(const std::vector<int32_t>& ports)
{
    for (int32_t port : ports)
    {
        EXPECT_TRUE(Vidra_Stop(port));
        EXPECT_TRUE(Vidra_CloseFile(port));
        EXPECT_TRUE(Vidra_FreePort(port));
    }
}

// The address and thread checkers bring heaps of their own: the C library's figures say nothing then.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VX_TEST_OWN_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(VX_TEST_OWN_HEAP)
constexpr bool kCheckerHeap = true;
#else
constexpr bool kCheckerHeap = false;
#endif

// Bytes the allocator has handed out and not had back.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A port freed while open, not playing, with its display queue full of 4CIF frames (about 9 MB) gives
// them all back, from outside and from inside its own callback (the leak checker sees the rest).
TEST_F(RendoTest, APortFreedWhileOpenGivesBackTheFramesWaitingToBeShown)
{
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("A_main.vxs"));
    const auto fillAndFree = [&clip]
    {
        int32_t port = -1;
        ASSERT_TRUE(Vidra_GetPort(&port));
        ASSERT_TRUE(Vidra_SetStreamOpenMode(port, VIDRA_STREAM_FILE));
        ASSERT_TRUE(Vidra_OpenStream(port, clip.data(), 40, 1024 * 1024));
        size_t at = 40;
        while (at < clip.size() && at < 1024 * 1024 - 64 * 1024)
        {
            const uint32_t n = static_cast<uint32_t>(std::min<size_t>(32 * 1024, clip.size() - at));
            ASSERT_TRUE(Vidra_InputData(port, clip.data() + at, n));
            at += n;
        }
        RendoPortCounters c;
        EXPECT_TRUE(QTest::qWaitFor([&] { return RendoControl_GetCounters(port, &c) && c.decoded >= 15; },
                                    TimeLimit(10000)));
        EXPECT_TRUE(Vidra_FreePort(port));
    };
    ASSERT_NO_FATAL_FAILURE(fillAndFree());
    RendoControl_WaitReleased();
    const size_t before = HeapInUse();
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(fillAndFree());
    // Four leaked queues would hold over 30 MB; under the address checker its leak report tells.
    if (!kCheckerHeap)
    {
        RendoControl_WaitReleased();
        const size_t after = HeapInUse();
        EXPECT_LT(after, before + 8u * 1024 * 1024) << (after - before) / 1024 << " KiB kept";
    }
    EXPECT_EQ(1, RendoControl_OpenPorts());
}

// Closing leaves the freeing of the decoder, its frames and the input to the player's own thread: a live
// view closes 64 ports at once on the GUI thread. The port opened again at once, before the old decoder
// is gone, decodes its new source from the first frame and shows nothing of the old one.
TEST_F(RendoTest, AClosedPortIsFreedBehindTheCallerAndOpensAgainOnANewDecoder)
{
    struct CHold
    {
        CHold() { RendoControl_HoldReleases(true); }
        ~CHold() { RendoControl_HoldReleases(false); }
    };
    const std::vector<uint8_t> full = ReadBytes(MediaPath("A_main.vxs"));
    const std::vector<uint8_t> next = ReadBytes(MediaPath("fixture_2s.vxs"));
    RendoControl_SetFileTimeScale(10.0);
    RendoControl_WaitReleased();
    const size_t idle = HeapInUse();
    {
        CHold hold;
        ASSERT_TRUE(Vidra_SetStreamOpenMode(m_port, VIDRA_STREAM_FILE));
        ASSERT_TRUE(Vidra_OpenStream(m_port, full.data(), 40, 1024 * 1024));
        for (size_t at = 40; at < full.size() && at < 1024 * 1024 - 64 * 1024;)
        {
            const uint32_t n = static_cast<uint32_t>(std::min<size_t>(32 * 1024, full.size() - at));
            ASSERT_TRUE(Vidra_InputData(m_port, full.data() + at, n));
            at += n;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Counters().decoded >= 15; }, TimeLimit(10000)));
        ASSERT_TRUE(Vidra_CloseStream(m_port));
        // Its queue of 4CIF frames (about 9 MB) is still held, by the releaser, not freed by this call.
        if (!kCheckerHeap)
        {
            EXPECT_GT(HeapInUse(), idle + 6u * 1024 * 1024);
        }

        RendoControl_ResetCounters(m_port);
        ASSERT_TRUE(Vidra_OpenStream(m_port, next.data(), 40, 2 * 1024 * 1024));
        ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, &Record));
        ASSERT_TRUE(Vidra_Play(m_port, Window()));
        ASSERT_TRUE(Vidra_InputData(m_port, next.data() + 40, static_cast<uint32_t>(next.size() - 40)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Counters().presented == 50; }, TimeLimit(5000)));
        std::vector<int> expected(50);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(expected, Barcodes());
        EXPECT_EQ(QSize(240, 135), m_surface.Image().size());
    }
    ASSERT_TRUE(Vidra_Stop(m_port));
    ASSERT_TRUE(Vidra_CloseStream(m_port));
    RendoControl_WaitReleased();
    if (!kCheckerHeap)
    {
        EXPECT_LT(HeapInUse(), idle + 4u * 1024 * 1024) << (HeapInUse() - idle) / 1024 << " KiB kept";
    }
}

size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Pictures freed in the middle of the heap leave their pages with the process (a block still in use lies
// above them); once closed ports have been freed the player trims the heap, so a live view that changes
// its group all day does not keep the pages of every group it showed.
TEST_F(RendoTest, OnceClosedPortsAreFreedTheHeapsFreePagesGoBackToTheSystem)
{
    if (kCheckerHeap)
        GTEST_SKIP() << "the checker keeps its own heap";
    // The codec libraries are loaded before anything is measured.
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("fixture_2s.vxs"));
    ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 2 * 1024 * 1024));
    ASSERT_TRUE(Vidra_CloseStream(m_port));
    RendoControl_WaitReleased();
    const size_t base = ResidentBytes();
    constexpr size_t BLOCK = 64 * 1024; // below the C library's bound for mapping a block apart
    constexpr size_t BLOCKS = 640;      // 40 MB
    std::vector<char*> blocks;
    for (size_t i = 0; i < BLOCKS; ++i)
    {
        blocks.push_back(static_cast<char*>(std::malloc(BLOCK)));
        ASSERT_NE(nullptr, blocks.back());
        std::memset(blocks.back(), 1, BLOCK);
    }
    // Taken from the top of the heap, above the blocks: their pages are not given back as they are freed.
    char* pin = static_cast<char*>(std::malloc(BLOCK + 1024));
    // Used, or an optimising compiler drops the allocation and the heap's top is free to shrink.
    asm volatile("" : : "r"(pin) : "memory");
    for (char* block : blocks)
        std::free(block);
    const size_t kept = ResidentBytes();

    ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 2 * 1024 * 1024));
    ASSERT_TRUE(Vidra_CloseStream(m_port));
    RendoControl_WaitReleased();
    const size_t after = ResidentBytes();
    std::free(pin);
    EXPECT_LT(after + 30u * 1024 * 1024, kept) << base / 1024 << " KiB at first, " << kept / 1024
                                               << " KiB freed, " << after / 1024 << " KiB trimmed";
}

// A trim gives back pages the next group's players fault in again on the GUI thread: the closed ports of
// several group changes within the spacing are trimmed once, when the spacing has passed.
TEST_F(RendoTest, ClosedPortsFreedWithinTheTrimSpacingAreTrimmedOnceWhenItHasPassed)
{
    struct CSpacing
    {
        ~CSpacing() { RendoControl_SetTrimSpacing(60 * 1000); }
    } spacing;
    const std::vector<uint8_t> clip = ReadBytes(MediaPath("fixture_2s.vxs"));
    const auto closeOne = [&]
    {
        ASSERT_TRUE(Vidra_OpenStream(m_port, clip.data(), 40, 2 * 1024 * 1024));
        ASSERT_TRUE(Vidra_CloseStream(m_port));
    };
    ASSERT_NO_FATAL_FAILURE(closeOne());
    RendoControl_WaitReleased();
    const int trimmed = RendoControl_TrimCount();

    RendoControl_SetTrimSpacing(3600 * 1000);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NO_FATAL_FAILURE(closeOne());
        RendoControl_WaitFreed();
        // Longer than the quiet moment a trim waits for after a batch: the player times it on the real
        // clock, and that no trim came can only be shown once the moment has passed.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    EXPECT_EQ(trimmed, RendoControl_TrimCount()) << "trimmed within the spacing";

    RendoControl_SetTrimSpacing(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return RendoControl_TrimCount() > trimmed; }, TimeLimit(10000)));
    RendoControl_WaitReleased();
    EXPECT_EQ(trimmed + 1, RendoControl_TrimCount()) << "one trim for the three batches";
}

TEST_F(RendoTest, FileOpensWithItsTimesPlaysToTheEndOnce)
{
    RendoControl_SetFileTimeScale(20.0);
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("fixture_2s.vxs").c_str()));
    uint32_t start = 0, end = 0, keys = 0;
    ASSERT_TRUE(Vidra_GetFileTimeEx(m_port, &start, &end, &keys));
    EXPECT_EQ(vxs::PackFields(2012, 3, 4, 12, 0, 0), start);
    EXPECT_EQ(vxs::PackFields(2012, 3, 4, 12, 0, 1), end);
    EXPECT_EQ(2u, keys);
    EXPECT_EQ(2u, Vidra_GetFileTime(m_port));
    std::atomic<int> ends{0};
    ASSERT_TRUE(Vidra_SetFileEndCallback(m_port, &CountEnd, &ends));
    ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, &Record));
    ASSERT_TRUE(Vidra_Play(m_port, Window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, TimeLimit(3000)));
    EXPECT_TRUE(StaysFalseFor([&] { return ends != 1; }, 100));
    EXPECT_EQ(50u, Barcodes().size());
    EXPECT_FLOAT_EQ(1.0f, Vidra_GetPlayPos(m_port));
    // Back to the start: one more end.
    ASSERT_TRUE(Vidra_SetPlayPos(m_port, 0.0f));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 2; }, TimeLimit(3000)));
}

TEST_F(RendoTest, PositionGoesToThePrecedingKeyFrameAndStepsOneByOne)
{
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("B_sub.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
    ASSERT_TRUE(Vidra_Pause(m_port, 1));
    ASSERT_TRUE(Vidra_SetPlayPos(m_port, 0.55f)); // 5.5 s: the key frame at 5 s
    // Recorded from here: the first frame may be shown between Play and Pause.
    ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, &Record));
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Barcodes().size() == 1; }, TimeLimit(2000)));
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Barcodes().size() == 3; }, TimeLimit(2000)));
    EXPECT_TRUE(StaysFalseFor([&] { return Barcodes().size() != 3; }, 100));
    EXPECT_EQ((std::vector<int>{125, 126, 127}), Barcodes());
    EXPECT_EQ(5u, Vidra_GetPlayedTime(m_port));
    EXPECT_EQ(vxs::PackFields(2012, 3, 4, 12, 0, 5), Vidra_GetSpecialData(m_port));
}

// A benchmark decodes a port's frames again by the port's trace: the frames it decoded while traced, in
// order, each with the index read when it was shown, however far ahead of showing it decoded.
TEST_F(RendoTest, TraceHoldsTheFramesDecodedWhileOnWithTheIndexReadWhenShown)
{
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("B_sub.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, Window()));
    ASSERT_TRUE(Vidra_Pause(m_port, 1));
    ASSERT_TRUE(Vidra_SetPlayPos(m_port, 0.55f)); // the key frame of frame 125
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Counters().lastBarcode == 125; }, TimeLimit(2000)));
    // Decoded ahead as far as the display buffer takes (up to frame 140), then still.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const uint64_t decoded = Counters().decoded;
            return StaysFalseFor([&] { return Counters().decoded != decoded; }, 50);
        },
        TimeLimit(3000)));
    EXPECT_EQ(m_token, Counters().surface);
    const auto traced = [&]
    {
        std::vector<int> barcodes;
        for (const RendoTracedFrame& frame : RendoControl_TracedFrames(m_port))
            barcodes.push_back(frame.barcode);
        return barcodes;
    };

    RendoControl_TraceFrames(m_port, true);
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Counters().lastBarcode == 127 && traced().size() == 2; },
                                TimeLimit(2000)));
    EXPECT_EQ((std::vector<int>{-1, -1}), traced()); // 141 and 142: decoded, not shown yet
    // Off: no more frames are recorded, but those recorded are read as they are shown.
    RendoControl_TraceFrames(m_port, false);
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(Vidra_OneByOne(m_port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Counters().lastBarcode == 142; }, TimeLimit(3000)));
    EXPECT_EQ((std::vector<int>{141, 142}), traced());
    // On again: a fresh trace.
    RendoControl_TraceFrames(m_port, true);
    EXPECT_TRUE(traced().empty());
}

TEST_F(RendoTest, FastestSpeedShowsOnlyKeyFramesWhenBehind)
{
    RendoControl_SetFileTimeScale(100.0);
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("C_main.vxs").c_str()));
    std::atomic<int> ends{0};
    ASSERT_TRUE(Vidra_SetFileEndCallback(m_port, &CountEnd, &ends));
    ASSERT_TRUE(Vidra_Play(m_port, Window()));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Vidra_Fast(m_port));
    EXPECT_FALSE(Vidra_Fast(m_port));
    EXPECT_EQ(VIDRA_ERR_ORDER, Vidra_GetLastError(m_port));
    // 10 s at 8 x 100: decoding every frame cannot keep up, so delta frames are passed over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, TimeLimit(3000)));
    EXPECT_GT(Counters().keyOnlySkips, 0u);
}

TEST_F(RendoTest, DisplayRegionShowsTheCroppedPartAtTheSurfaceSize)
{
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("D_sub.vxs").c_str()));
    const VIDRA_RECT patch{vxs::PATCH_X + 4, vxs::PATCH_Y + 4, vxs::PATCH_X + vxs::PATCH_SIZE - 4,
                           vxs::PATCH_Y + vxs::PATCH_SIZE - 4};
    ASSERT_TRUE(Vidra_SetDisplayRegion(m_port, 0, &patch, nullptr, 1));
    const VIDRA_RECT backwards{10, 10, 5, 20};
    EXPECT_FALSE(Vidra_SetDisplayRegion(m_port, 0, &backwards, nullptr, 1));
    ASSERT_TRUE(Vidra_Play(m_port, Window()));
    ASSERT_TRUE(Vidra_Pause(m_port, 1));
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_surface.Presents() == 1; }, TimeLimit(2000)));
    const QColor middle = m_surface.Image().pixelColor(120, 67);
    EXPECT_EQ(3,
              vxs::NearestVariant({static_cast<uint8_t>(middle.red()), static_cast<uint8_t>(middle.green()),
                                   static_cast<uint8_t>(middle.blue())}));
    int32_t w = 0, h = 0;
    ASSERT_TRUE(Vidra_GetPictureSize(m_port, &w, &h));
    EXPECT_EQ(352, w);
    EXPECT_EQ(288, h);
    // Refresh converts again on this thread, with the draw hook.
    ASSERT_TRUE(Vidra_RegisterDrawFun(
        m_port, [](int32_t, QPainter* painter, void*) { painter->fillRect(0, 0, 10, 10, Qt::white); },
        nullptr));
    ASSERT_TRUE(Vidra_RefreshPlay(m_port));
    EXPECT_EQ(2, m_surface.Presents());
    EXPECT_EQ(QColor(Qt::white), m_surface.Image().pixelColor(5, 5));
}

// What a surface gets is the shown frame scaled bilinearly (pixel centres lined up) and converted as
// limited-range BT.601, worked out here from the frame's own planes: reductions, enlargements, odd sizes
// and a region. The picture at its own size goes through the general converter, whose chroma is not
// interpolated: only close on average.
TEST_F(RendoTest, SurfacePicturesAreTheFrameScaledToTheSurfaceSize)
{
    struct Case
    {
        QSize size;
        VIDRA_RECT region; // all zero: the whole picture
        int maxDiff;       // per channel; 0: the mean only
    };
    const Case cases[] = {
        {{240, 135}, {}, 4},
        {{352, 288}, {}, 0},
        {{500, 400}, {}, 4},
        {{161, 97}, {}, 4},
        {{100, 80}, {}, 4},
        {{60, 48}, {}, 4},
        {{240, 135}, {50, 30, 251, 191}, 4},
    };
    static std::vector<uint8_t> s_planes[3];
    static int s_strides[3];
    const auto capture = [](int32_t, char* buffer, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    {
        const VIDRA_FRAME& f = *reinterpret_cast<VIDRA_FRAME*>(buffer);
        std::lock_guard<std::mutex> lock(s_mutex);
        const uint8_t* planes[3] = {f.y, f.u, f.v};
        const int strides[3] = {f.yStride, f.uStride, f.vStride};
        for (int i = 0; i < 3; ++i)
        {
            const int rows = i == 0 ? f.height : (f.height + 1) / 2;
            s_planes[i].assign(planes[i], planes[i] + static_cast<size_t>(strides[i]) * rows);
            s_strides[i] = strides[i];
        }
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " region " << c.region.right);
        TestSurface surface(c.size);
        const uintptr_t token = VidraSurface_Register(&surface);
        ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("C_sub.vxs").c_str()));
        ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, capture));
        if (c.region.right)
        {
            ASSERT_TRUE(Vidra_SetDisplayRegion(m_port, 0, &c.region, nullptr, 1));
        }
        ASSERT_TRUE(Vidra_Play(m_port, reinterpret_cast<void*>(token)));
        ASSERT_TRUE(Vidra_Pause(m_port, 1));
        ASSERT_TRUE(Vidra_SetPlayPos(m_port, 0.3f));
        ASSERT_TRUE(Vidra_OneByOne(m_port));
        EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Presents() == 1; }, TimeLimit(2000)));
        ASSERT_TRUE(Vidra_Stop(m_port));
        ASSERT_TRUE(Vidra_CloseFile(m_port));
        VidraSurface_Unregister(token);
        const QImage image = surface.Image();
        ASSERT_EQ(c.size, image.size());

        std::lock_guard<std::mutex> lock(s_mutex);
        const int left = c.region.left, top = c.region.top;
        const int width = c.region.right ? c.region.right - left : 352;
        const int height = c.region.right ? c.region.bottom - top : 288;
        // One plane at a position of the output, bilinear, clamped at the edges.
        const auto sample = [&](int plane, int x, int y, int sub)
        {
            const int w = (width + sub - 1) / sub, h = (height + sub - 1) / sub;
            const auto pos = [](int i, int in, int out, int* a, int* b)
            {
                const double p = std::clamp((i + 0.5) * in / out - 0.5, 0.0, in - 1.0);
                *a = static_cast<int>(p);
                *b = std::min(*a + 1, in - 1);
                return p - *a;
            };
            int x0, x1, y0, y1;
            const double fx = pos(x, w, c.size.width(), &x0, &x1), fy = pos(y, h, c.size.height(), &y0, &y1);
            const auto at = [&](int px, int py) {
                return s_planes[plane]
                               [static_cast<size_t>((top / sub + py) * s_strides[plane] + left / sub + px)];
            };
            return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                   (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
        };
        double total = 0;
        int worst = 0;
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
            {
                const double luma = 1.164 * (sample(0, x, y, 1) - 16);
                const double u = sample(1, x, y, 2) - 128, v = sample(2, x, y, 2) - 128;
                const double expected[3] = {luma + 1.596 * v, luma - 0.391 * u - 0.813 * v, luma + 2.018 * u};
                const QRgb got = image.pixel(x, y);
                const int channels[3] = {qRed(got), qGreen(got), qBlue(got)};
                for (int i = 0; i < 3; ++i)
                {
                    const int diff = std::abs(
                        channels[i] - static_cast<int>(std::lround(std::clamp(expected[i], 0.0, 255.0))));
                    total += diff;
                    worst = std::max(worst, diff);
                }
                ASSERT_EQ(255, qAlpha(got));
            }
        EXPECT_LT(total / (3.0 * c.size.width() * c.size.height()), c.maxDiff ? 1.5 : 3.0);
        if (c.maxDiff)
        {
            EXPECT_LE(worst, c.maxDiff);
        }
    }
}

// The player draws each frame into a few pictures it reuses; one a holder still keeps (a window painting
// it, a snapshot being saved) is never drawn into again, and is reused once let go.
TEST_F(RendoTest, APictureStillHeldKeepsItsPixelsWhileLaterFramesAreShown)
{
    TestSurface surface;
    const uintptr_t token = VidraSurface_Register(&surface);
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("C_sub.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, reinterpret_cast<void*>(token)));
    ASSERT_TRUE(Vidra_Pause(m_port, 1));
    ASSERT_TRUE(Vidra_OneByOne(m_port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.Presents() == 1; }, TimeLimit(2000)));
    const QImage held = surface.Image();
    const QImage asShown = held.copy();
    for (int i = 2; i <= 8; ++i)
    {
        ASSERT_TRUE(Vidra_OneByOne(m_port));
        ASSERT_TRUE(QTest::qWaitFor([&] { return surface.Presents() == i; }, TimeLimit(2000)));
    }
    EXPECT_EQ(asShown, held) << "a later frame was drawn into a picture still held";
    EXPECT_NE(asShown, surface.Image()) << "the frames shown after it are other pictures";
    ASSERT_TRUE(Vidra_Stop(m_port));
    ASSERT_TRUE(Vidra_CloseFile(m_port));
    VidraSurface_Unregister(token);
}

TEST_F(RendoTest, SnapshotOfTheShownFrameIsAJpegWithTheVariantPatch)
{
    QTemporaryDir dir;
    static std::string s_path;
    static std::atomic<int> s_done;
    s_path = (dir.path() + "/shot.jpg").toStdString();
    s_done = 0;
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("B_main.vxs").c_str()));
    ASSERT_TRUE(Vidra_SetDisplayCallBack(
        m_port,
        [](int32_t, char* buffer, int32_t size, int32_t w, int32_t h, int32_t, int32_t type, int32_t)
        {
            if (s_done == 0)
                s_done = Vidra_ConvertToJpegFile(buffer, size, w, h, type, s_path.c_str()) ? 1 : -1;
        }));
    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
    EXPECT_TRUE(QTest::qWaitFor([&] { return s_done != 0; }, TimeLimit(2000)));
    ASSERT_EQ(1, s_done.load());
    QImage shot(QString::fromStdString(s_path));
    ASSERT_EQ(QSize(704, 576), shot.size());
    const QColor c = shot.pixelColor(vxs::PATCH_X + 16, vxs::PATCH_Y + 16);
    EXPECT_EQ(1, vxs::NearestVariant({static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                      static_cast<uint8_t>(c.blue())}));
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser,
              QFile::permissions(QString::fromStdString(s_path)));
    VIDRA_FRAME none{};
    EXPECT_FALSE(
        Vidra_ConvertToJpegFile(reinterpret_cast<char*>(&none), sizeof(none), 0, 0, 3, s_path.c_str()));
    EXPECT_FALSE(Vidra_ConvertToJpegFile(reinterpret_cast<char*>(&none), 4, 0, 0, 3, s_path.c_str()));
}

TEST_F(RendoTest, SoundGoesToTheCountingSinkAtRealTimePace)
{
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("fixture_2s.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
    const RendoSoundCounters before = RendoControl_GetSoundCounters();
    ASSERT_TRUE(Vidra_PlaySound(m_port));
    ASSERT_TRUE(Vidra_SetVolume(m_port, 0x7FFF));
    // From the start again: the port reads ahead as soon as it is open, and what it read before the
    // sound was on (the first beep, when the opening is quick) is not heard.
    ASSERT_TRUE(Vidra_SetPlayPos(m_port, 0.0f));
    EXPECT_TRUE(QTest::qWaitFor([&] { return RendoControl_GetSoundCounters().beeps >= before.beeps + 2; },
                                TimeLimit(4000)));
    const RendoSoundCounters after = RendoControl_GetSoundCounters();
    EXPECT_EQ(m_port, after.port);
    EXPECT_FALSE(after.system);
    EXPECT_GT(after.samples, before.samples + 8000);
    ASSERT_TRUE(Vidra_StopSound());
    EXPECT_EQ(-1, RendoControl_GetSoundCounters().port);
    EXPECT_FALSE(Vidra_SetVolume(m_port, 100)); // not sounding
}

TEST_F(RendoTest, PortsAreTakenLowestFirstAndRunOut)
{
    int32_t a = -1, b = -1, c = -1;
    ASSERT_TRUE(Vidra_GetPort(&a));
    ASSERT_TRUE(Vidra_GetPort(&b));
    EXPECT_EQ(m_port + 1, a);
    EXPECT_EQ(m_port + 2, b);
    ASSERT_TRUE(Vidra_FreePort(a));
    ASSERT_TRUE(Vidra_GetPort(&c));
    EXPECT_EQ(a, c);
    RendoControl_FailGetPort(1);
    int32_t d = -1;
    EXPECT_FALSE(Vidra_GetPort(&d));
    EXPECT_EQ(VIDRA_ERR_NO_PORT, Vidra_GetLastError(-1));
    Vidra_FreePort(b);
    Vidra_FreePort(c);
    EXPECT_FALSE(Vidra_FreePort(c));
}

TEST_F(RendoTest, CallsOutOfOrderOrWithBadArgumentsFail)
{
    struct Case
    {
        const char* call;
        std::function<int()> fn;
        int32_t error;
    };
    std::vector<uint8_t> head = ReadBytes(MediaPath("fixture_2s.vxs"));
    head.resize(40);
    std::vector<uint8_t> badHead = head;
    badHead[13] ^= 1;
    const uint8_t byte = 0;
    const Case cases[] = {
        {"InputData before OpenStream", [&] { return Vidra_InputData(m_port, &byte, 1); }, VIDRA_ERR_ORDER},
        {"Play before opening", [&] { return Vidra_Play(m_port, nullptr); }, VIDRA_ERR_ORDER},
        {"Pause before playing", [&] { return Vidra_Pause(m_port, 1); }, VIDRA_ERR_ORDER},
        {"OpenStream with a damaged head",
         [&] { return Vidra_OpenStream(m_port, badHead.data(), 40, 1 << 21); }, VIDRA_ERR_HEADER},
        {"OpenStream with a short head", [&] { return Vidra_OpenStream(m_port, head.data(), 39, 1 << 21); },
         VIDRA_ERR_HEADER},
        {"OpenFile of a missing file", [&] { return Vidra_OpenFile(m_port, "/nonexistent/clip.mp4"); },
         VIDRA_ERR_OPEN_FILE},
        {"OpenFile of a file without packets", [&] { return Vidra_OpenFile(m_port, "/etc/hostname"); },
         VIDRA_ERR_DATA},
        {"stream mode 2", [&] { return Vidra_SetStreamOpenMode(m_port, 2); }, VIDRA_ERR_PARAMETER},
        {"display buffer 0", [&] { return Vidra_SetDisplayBuf(m_port, 0); }, VIDRA_ERR_PARAMETER},
        {"CloseStream when nothing is open", [&] { return Vidra_CloseStream(m_port); }, VIDRA_ERR_ORDER},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.fn()) << c.call;
        EXPECT_EQ(c.error, Vidra_GetLastError(m_port)) << c.call;
    }
    EXPECT_EQ(0xFFFFFFFFu, Vidra_GetSpecialData(m_port));
    EXPECT_FALSE(Vidra_Play(300, nullptr));
    EXPECT_EQ(VIDRA_ERR_PARAMETER, Vidra_GetLastError(300));
}

// A surface whose present takes a while: unregistering waits for it, and nothing arrives after.
class SlowSurface : public TestSurface
{
public:
    void Present(const QImage& image) override
    {
        m_inPresent = true;
        m_gate.WaitOpen();
        TestSurface::Present(image);
        m_inPresent = false;
    }
    std::atomic<bool> m_inPresent{false};
    // Shut until the test is unregistering the surface.
    CTestGate m_gate;
};

TEST_F(RendoTest, UnregisterWaitsForAPresentInFlightAndDropsLaterOnes)
{
    SlowSurface slow;
    const uintptr_t token = VidraSurface_Register(&slow);
    ASSERT_NE(0u, token);
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("fixture_2s.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, reinterpret_cast<void*>(token)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow.m_inPresent.load(); }, TimeLimit(2000)));
    std::atomic<bool> bUnregistering{false};
    std::thread opener(
        [&]
        {
            EXPECT_TRUE(PollUntil([&] { return bUnregistering.load(); }));
            slow.m_gate.Open();
        });
    bUnregistering = true;
    VidraSurface_Unregister(token);
    EXPECT_FALSE(slow.m_inPresent);
    opener.join();
    const int presents = slow.Presents();
    EXPECT_TRUE(StaysFalseFor([&] { return slow.Presents() != presents; }, 300));
    const uintptr_t again = VidraSurface_Register(&slow);
    EXPECT_NE(token, again); // never reused
    VidraSurface_Unregister(again);
    EXPECT_EQ(0u, VidraSurface_Register(nullptr));
}

int ThreadCount()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0)
            return std::atoi(line.c_str() + 8);
    return -1;
}

// Ports beyond the few decode threads they share: each shows every frame of its own in order, and the
// ports do not take a thread each.
TEST_F(RendoTest, ManyPortsShareAFewThreadsAndEachShowsItsFramesInOrder)
{
    static std::mutex s_portsMutex;
    static std::map<int32_t, std::vector<int>> s_shown;
    s_shown.clear();
    const auto record = [](int32_t port, char* buffer, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    {
        const VIDRA_FRAME& f = *reinterpret_cast<VIDRA_FRAME*>(buffer);
        std::lock_guard<std::mutex> lock(s_portsMutex);
        s_shown[port].push_back(vxs::ReadBarcode(f.y, f.yStride, f.width, f.height));
    };
    RendoControl_SetFileTimeScale(10.0);
    constexpr int PORTS = 12;
    const int threadsBefore = ThreadCount();
    ASSERT_GT(threadsBefore, 0);
    std::atomic<int> ends{0};
    std::vector<int32_t> ports;
    ASSERT_NO_FATAL_FAILURE(PlayFilePorts(PORTS, &ends, record, &ports));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == PORTS; }, TimeLimit(10000)));
    EXPECT_LT(ThreadCount() - threadsBefore, PORTS / 2);
    CloseFilePorts(ports);
    std::vector<int> all(50);
    for (int i = 0; i < 50; ++i)
        all[static_cast<size_t>(i)] = i;
    std::lock_guard<std::mutex> lock(s_portsMutex);
    for (int32_t port : ports)
    {
        SCOPED_TRACE(port);
        EXPECT_EQ(all, s_shown[port]);
    }
}

std::atomic<bool> s_release{false};
std::atomic<int> s_waiting{0};

void WaitForRelease()
{
    ++s_waiting;
    PollUntil([] { return s_release.load(); }, TimeLimit(std::chrono::milliseconds(60s)), 1ms);
}

// A port whose callback takes its time holds up only itself, whichever of its callbacks it is.
TEST_F(RendoTest, APortWhoseCallbackWaitsDoesNotHoldUpTheOthers)
{
    enum class Hook
    {
        Display,
        Draw,
        End,
    };
    const auto display = [](int32_t, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    { WaitForRelease(); };
    const auto draw = [](int32_t, QPainter*, void*) { WaitForRelease(); };
    const auto end = [](int32_t port, void* user)
    {
        WaitForRelease();
        CountEnd(port, user);
    };
    void* const window = Window();
    RendoControl_SetFileTimeScale(10.0);
    for (const Hook hook : {Hook::Display, Hook::Draw, Hook::End})
    {
        SCOPED_TRACE(static_cast<int>(hook));
        s_release = false;
        s_waiting = 0;
        std::atomic<int> slowEnds{0}, otherEnds{0};
        ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("fixture_2s.vxs").c_str()));
        ASSERT_TRUE(Vidra_SetFileEndCallback(m_port, hook == Hook::End ? +end : &CountEnd, &slowEnds));
        ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, hook == Hook::Display ? +display : nullptr));
        ASSERT_TRUE(Vidra_RegisterDrawFun(m_port, hook == Hook::Draw ? +draw : nullptr, nullptr));
        ASSERT_TRUE(Vidra_Play(m_port, window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return s_waiting == 1; }, TimeLimit(10000)));
        // More of them than there are decode workers: some share the waiting port's worker.
        constexpr int OTHERS = 8;
        std::vector<int32_t> others;
        ASSERT_NO_FATAL_FAILURE(PlayFilePorts(OTHERS, &otherEnds, nullptr, &others));
        EXPECT_TRUE(QTest::qWaitFor([&] { return otherEnds == OTHERS; }, TimeLimit(20000)));
        for (int32_t other : others)
        {
            RendoPortCounters c;
            RendoControl_GetCounters(other, &c);
            EXPECT_EQ(50u, c.presented) << "port " << other;
        }
        EXPECT_EQ(1, s_waiting.load());
        EXPECT_EQ(0, slowEnds.load());
        s_release = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return slowEnds == 1; }, TimeLimit(10000)));
        CloseFilePorts(others);
        EXPECT_TRUE(Vidra_Stop(m_port));
        EXPECT_TRUE(Vidra_CloseFile(m_port));
    }
}

// Closing frees what the port's own callback is called from: refused there, with the port playing on.
// Freeing it there is fine: it goes once the callback has returned.
TEST_F(RendoTest, APortIsNotClosedFromItsOwnCallbackButMayBeFreedThere)
{
    static std::atomic<int> s_closeResult{-1};
    static std::atomic<int32_t> s_closeError{-1};
    s_closeResult = -1;
    s_closeError = -1;
    const auto closes = [](int32_t port, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    {
        if (s_closeResult < 0)
        {
            s_closeError = VIDRA_NOERROR;
            s_closeResult = Vidra_CloseFile(port);
            s_closeError = Vidra_GetLastError(port);
        }
    };
    static std::atomic<int> s_freeCalls{0};
    s_freeCalls = 0;
    const auto frees = [](int32_t port, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
    {
        ++s_freeCalls;
        Vidra_FreePort(port);
    };
    RendoControl_SetFileTimeScale(10.0);
    std::atomic<int> ends{0};
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("fixture_2s.vxs").c_str()));
    ASSERT_TRUE(Vidra_SetFileEndCallback(m_port, &CountEnd, &ends));
    ASSERT_TRUE(Vidra_SetDisplayCallBack(m_port, closes));
    ASSERT_TRUE(Vidra_Play(m_port, nullptr));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, TimeLimit(3000)));
    EXPECT_EQ(0, s_closeResult.load());
    EXPECT_EQ(VIDRA_ERR_ORDER, s_closeError.load());
    EXPECT_EQ(50u, Counters().presented);
    EXPECT_TRUE(Vidra_Stop(m_port));
    EXPECT_TRUE(Vidra_CloseFile(m_port));

    int32_t freed = -1;
    ASSERT_TRUE(Vidra_GetPort(&freed));
    ASSERT_TRUE(Vidra_OpenFile(freed, MediaPath("fixture_2s.vxs").c_str()));
    ASSERT_TRUE(Vidra_SetDisplayCallBack(freed, frees));
    ASSERT_TRUE(Vidra_Play(freed, nullptr));
    EXPECT_TRUE(QTest::qWaitFor([&] { return RendoControl_OpenPorts() == 1; }, TimeLimit(3000)));
    EXPECT_FALSE(Vidra_Play(freed, nullptr));
    // Frees of the frames shown so far come in.
    EXPECT_TRUE(SettlesWithin<int>([] { return s_freeCalls.load(); }, 50));
    const int calls = s_freeCalls;
    EXPECT_TRUE(StaysFalseFor([&] { return s_freeCalls.load() != calls; }, 200));
    EXPECT_LT(calls, 50);
}

} // namespace
