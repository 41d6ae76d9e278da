// The keyboard over a pseudo terminal, through the exported interface.

#include "PtyTestSupport.h"

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Holds the host's callback until opened.
struct Gate
{
    std::mutex mutex;
    std::condition_variable cond;
    bool open = false;
    void Open()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        cond.notify_all();
    }
    void Wait()
    {
        std::unique_lock lock(mutex);
        cond.wait(lock, [this] { return open; });
    }
};

class PadrikSerialPty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.Open());
        ASSERT_TRUE(folder.LinkTo(pty));
        ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    }
    void TearDown() override
    {
        gate.Open();
        KB_FreeDLL(KB_DEVICE_KEYBOARD);
    }

    bool OpenKeyboard()
    {
        const KB_COM_PARAM param = KeyboardSettings();
        return KB_OpenCom(KB_DEVICE_KEYBOARD, &param);
    }

    // The host's callback stalls from the first frame on, until the gate opens.
    void StallOnFirstFrame()
    {
        recorder.SetHook([this] { gate.Wait(); });
        ASSERT_TRUE(pty.Write(StickFrame(0)));
        ASSERT_TRUE(recorder.WaitForCount(1, TimeLimit(2000ms)));
    }

    // Nobody holds the port (the library's reader has let it go).
    bool PortFree() const
    {
        const int fd = ::open(folder.Link().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    // Frame i of a numbered run: the four stick keys in turn, the run's count in the speed byte.
    static Frame StickFrame(int i)
    {
        static const uint8_t keys[4] = {0x14, 0x94, 0x64, 0xE4};
        return KeyFrame(keys[i % 4], static_cast<uint8_t>(i / 4 % 256));
    }
    static std::pair<int32_t, int32_t> StickAction(int i) { return {4021 + i % 4, i / 4 % 256}; }

    Gate gate; // outlives the handler, whose callback may wait on it
    PtyFolder folder;
    TestPty pty;
    ActionRecorder recorder;
};

TEST_F(PadrikSerialPty, OpenPortTakesFramesAndKeepsItsSettings)
{
    ASSERT_TRUE(OpenKeyboard());
    ASSERT_TRUE(pty.Write(KeyFrame(0xB0, 1)));
    ASSERT_TRUE(recorder.WaitForCount(1, TimeLimit(2000ms)));
    EXPECT_EQ(recorder.Pairs(), (std::vector<std::pair<int32_t, int32_t>>{{3021, 1}}));
    EXPECT_NE(recorder.Actions()[0].thread, std::this_thread::get_id());

    // Valid settings on an open port: true, nothing applied; invalid ones: false even now.
    EXPECT_TRUE(OpenKeyboard());
    const KB_COM_PARAM fast{"COM1", 57600, 8, 1, 0, 0};
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_KEYBOARD, &fast));
    EXPECT_EQ(PadrikSim_LastError(), 4005);
    ASSERT_TRUE(pty.Write(KeyFrame(0xB0, 0)));
    EXPECT_TRUE(recorder.WaitForCount(2, TimeLimit(2000ms))) << "the port stayed open";
}

TEST_F(PadrikSerialPty, BurstOf200BytesGives33Frames)
{
    ASSERT_TRUE(OpenKeyboard());
    std::vector<uint8_t> burst;
    for (int i = 1; i <= 33; ++i)
    {
        const Frame f = KeyFrame(0x14, static_cast<uint8_t>(i));
        burst.insert(burst.end(), f.begin(), f.end());
    }
    burst.push_back(0x00);
    burst.push_back(0x01);
    ASSERT_EQ(burst.size(), 200u);
    ASSERT_TRUE(pty.Write(burst));
    // The two stray bytes are dropped, after the gap or while finding the next frame.
    ASSERT_TRUE(pty.Write(KeyFrame(0x94, 77)));
    ASSERT_TRUE(recorder.WaitForCount(34, TimeLimit(3000ms)));
    EXPECT_FALSE(recorder.WaitForCount(35, 100ms));
    const auto pairs = recorder.Pairs();
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(pairs[i], std::make_pair(4021, i + 1));
    EXPECT_EQ(pairs[33], std::make_pair(4022, 77));
}

TEST_F(PadrikSerialPty, ABusyPortIsRefused)
{
    const int other = ::open(folder.Link().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(OpenKeyboard());
    EXPECT_EQ(PadrikSim_LastError(), 21);
    ::close(other);
    ASSERT_TRUE(OpenKeyboard()) << "free again";
    // Now the library holds it.
    const int late = ::open(folder.Link().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (late >= 0)
    {
        EXPECT_NE(flock(late, LOCK_EX | LOCK_NB), 0);
        ::close(late);
    }
}

TEST_F(PadrikSerialPty, ANewTerminalAtTheSamePathIsTakenUp)
{
    ASSERT_TRUE(OpenKeyboard());
    ASSERT_TRUE(pty.Write(KeyFrame(0x14, 1)));
    ASSERT_TRUE(recorder.WaitForCount(1, TimeLimit(2000ms)));
    pty.Close(); // the adapter is pulled

    TestPty second;
    ASSERT_TRUE(second.Open());
    ASSERT_TRUE(folder.LinkTo(second));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(second.Write(KeyFrame(0x14, 2)));
    // The stick moving when the adapter went is stopped first.
    ASSERT_TRUE(recorder.WaitForCount(3, TimeLimit(2000ms)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, TimeLimit(2000ms));
    EXPECT_EQ(recorder.Pairs(), (std::vector<std::pair<int32_t, int32_t>>{{4021, 1}, {3041, 0}, {4021, 2}}));
}

// The port going away while something is held (an adapter pulled, the keyboard switched off mid-move)
// stops it once, as its release would have; with nothing held it sends nothing. Each case starts on a
// new terminal at the same path.
TEST_F(PadrikSerialPty, LosingThePortReleasesWhatIsHeldOnce)
{
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    struct Case
    {
        const char* what;
        std::vector<Frame> frames;
        Pairs before;
        Pairs afterLoss;
    };
    const std::vector<Case> cases = {
        {"a direction held", {KeyFrame(0xB0, 1), KeyFrame(0xB0, 1)}, {{3021, 1}, {3021, 3}}, {{3041, 0}}},
        {"a lens key held", {KeyFrame(0x61, 1)}, {{3011, 1}}, {{3041, 0}}},
        {"the stick moving", {KeyFrame(0x14, 5)}, {{4021, 5}}, {{3041, 0}}},
        {"a direction released", {KeyFrame(0x70, 1), KeyFrame(0x70, 0)}, {{3022, 1}, {3041, 0}}, {}},
        {"the stick centred", {KeyFrame(0x64, 3), KeyFrame(0x04, 0)}, {{4023, 3}, {3041, 0}}, {}},
        {"a single key", {KeyFrame(0x82, 1)}, {{3003, 0}}, {}},
    };
    ASSERT_TRUE(OpenKeyboard());
    std::vector<std::unique_ptr<TestPty>> later;
    TestPty* pPort = &pty;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (!pPort->IsOpen())
        {
            later.push_back(std::make_unique<TestPty>());
            pPort = later.back().get();
            ASSERT_TRUE(pPort->Open());
            ASSERT_TRUE(folder.LinkTo(*pPort));
        }
        TestPty& port = *pPort;
        const size_t uStart = recorder.Pairs().size();
        for (const Frame& frame : c.frames)
            ASSERT_TRUE(port.Write(frame));
        ASSERT_TRUE(recorder.WaitForCount(uStart + c.before.size(), TimeLimit(3000ms)));
        port.Close();
        ASSERT_TRUE(recorder.WaitForCount(uStart + c.before.size() + c.afterLoss.size(), TimeLimit(2000ms)));
        EXPECT_FALSE(recorder.WaitForCount(uStart + c.before.size() + c.afterLoss.size() + 1, 200ms));
        const Pairs all = recorder.Pairs();
        Pairs expected = c.before;
        expected.insert(expected.end(), c.afterLoss.begin(), c.afterLoss.end());
        EXPECT_EQ(Pairs(all.begin() + static_cast<std::ptrdiff_t>(uStart), all.end()), expected);
    }
}

TEST_F(PadrikSerialPty, AStalledHostLosesTheNewestFramesOnly)
{
    ASSERT_TRUE(OpenKeyboard());
    StallOnFirstFrame();
    constexpr int kWritten = 1100;
    std::vector<uint8_t> bytes;
    for (int i = 1; i < kWritten; ++i)
    {
        const Frame f = StickFrame(i);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    const int64_t dropped0 = PadrikSim_DroppedFrames();
    ASSERT_TRUE(pty.Write(bytes));
    // 1,024 wait, the rest were read and dropped. The drops are counted: a terminal's empty read buffer
    // does not show that none are still on their way through the terminal layer.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return PadrikSim_QueuedFrames() == 1024 &&
                   PadrikSim_DroppedFrames() - dropped0 == kWritten - 1 - 1024;
        },
        TimeLimit(3000ms)))
        << PadrikSim_QueuedFrames() << " queued, " << PadrikSim_DroppedFrames() - dropped0 << " dropped";
    gate.Open();
    ASSERT_TRUE(recorder.WaitForCount(1025, TimeLimit(3000ms))) << recorder.Count();
    EXPECT_FALSE(recorder.WaitForCount(1026, 100ms));
    const auto pairs = recorder.Pairs();
    for (int i = 0; i < 1025; ++i)
        ASSERT_EQ(pairs[i], StickAction(i)) << i;
}

TEST_F(PadrikSerialPty, FreeingWithFramesQueuedIsQuickAndFinal)
{
    ASSERT_TRUE(OpenKeyboard());
    StallOnFirstFrame();
    std::vector<uint8_t> bytes;
    for (int i = 1; i <= 500; ++i)
    {
        const Frame f = StickFrame(i);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(pty.Write(bytes));
    ASSERT_TRUE(WaitUntil([] { return PadrikSim_QueuedFrames() == 500; }, TimeLimit(3000ms)))
        << PadrikSim_QueuedFrames();

    // The free starts while the host is still in its callback; once the reader has let the port go,
    // the callback returns and the free must end at once, the 500 frames unhandled.
    std::thread freeing([] { KB_FreeDLL(KB_DEVICE_KEYBOARD); });
    const bool released = WaitUntil([&] { return PortFree(); }, TimeLimit(2000ms));
    const auto start = std::chrono::steady_clock::now();
    gate.Open();
    freeing.join();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(released);
    EXPECT_LT(elapsed, TimeLimit(100ms));
    EXPECT_EQ(recorder.Count(), 1u) << "queued frames are freed, not handled";
    EXPECT_FALSE(recorder.WaitForCount(2, 100ms)) << "no callback after the free";
}

} // namespace
