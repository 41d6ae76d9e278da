// A keyboard typing at its real pace: bytes one by one, 9600 baud.

#include "PtyTestSupport.h"

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

TEST(PadrikSerialPaced, ThousandFramesByteByByteArriveInOrder)
{
    PtyFolder folder;
    TestPty pty;
    ASSERT_TRUE(pty.Open());
    ASSERT_TRUE(folder.LinkTo(pty));
    ActionRecorder recorder;
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    const KB_COM_PARAM param = KeyboardSettings();
    ASSERT_TRUE(KB_OpenCom(KB_DEVICE_KEYBOARD, &param));

    constexpr int kFrames = 1000;
    static const uint8_t stickKeys[4] = {0x14, 0x94, 0x64, 0xE4};
    // Frame i's action; unique over the run.
    auto expected = [](int i) { return std::make_pair(4021 + i % 4, i % 251); };
    // One character of ten bits at 9600 baud; the device paces itself, it does not wait for us.
    const auto byteTime = std::chrono::microseconds(1042);
    // A keyboard never pauses inside a frame, but this writer can be held up on a loaded machine: a
    // frame it interrupted for the idle gap may rightly be lost. Every other one must arrive.
    const auto stall = std::chrono::milliseconds(45);
    std::vector<bool> interrupted(kFrames, false);
    auto due = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
    {
        const Frame f = KeyFrame(stickKeys[i % 4], static_cast<uint8_t>(i % 251));
        auto last = std::chrono::steady_clock::now();
        for (size_t b = 0; b < f.size(); ++b)
        {
            const auto now = std::chrono::steady_clock::now();
            if (b > 0 && now - last >= stall)
                interrupted[i] = true;
            ASSERT_TRUE(pty.Write(&f[b], 1));
            last = std::chrono::steady_clock::now();
            due += byteTime;
            std::this_thread::sleep_until(due);
        }
    }
    const int lastWhole = static_cast<int>(std::find(interrupted.rbegin(), interrupted.rend(), false).base() -
                                           interrupted.begin()) -
                          1;
    ASSERT_GE(lastWhole, 0);
    ASSERT_TRUE(recorder.WaitFor(
        [&](const std::vector<RecordedAction>& got)
        {
            return std::any_of(got.begin(), got.end(),
                               [&](const RecordedAction& a)
                               { return std::make_pair(a.action, a.num) == expected(lastWhole); });
        },
        TimeLimit(5000ms)))
        << recorder.Count();
    KB_FreeDLL(KB_DEVICE_KEYBOARD);

    // In order, nothing made up, nothing lost but interrupted frames.
    const auto pairs = recorder.Pairs();
    const int interruptedCount = static_cast<int>(std::count(interrupted.begin(), interrupted.end(), true));
    EXPECT_GE(pairs.size(), size_t(kFrames - interruptedCount));
    size_t next = 0;
    for (int i = 0; i < kFrames; ++i)
    {
        if (next < pairs.size() && pairs[next] == expected(i))
            ++next;
        else
            ASSERT_TRUE(interrupted[i]) << "frame " << i << " lost";
    }
    EXPECT_EQ(next, pairs.size()) << "an action that no frame sent, or out of order";
    if (interruptedCount > 0)
        std::printf("%d frames interrupted by a stalled writer\n", interruptedCount);
}

} // namespace
