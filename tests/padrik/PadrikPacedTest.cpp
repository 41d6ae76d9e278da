// A keyboard typing at its real pace: bytes one by one, 9600 baud.

#include "PtyTestSupport.h"

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
    // One character of ten bits at 9600 baud; the device paces itself, it does not wait for us.
    const auto byteTime = std::chrono::microseconds(1042);
    auto due = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
    {
        const Frame f = KeyFrame(stickKeys[i % 4], static_cast<uint8_t>(i % 251));
        for (uint8_t byte : f)
        {
            ASSERT_TRUE(pty.Write(&byte, 1));
            due += byteTime;
            std::this_thread::sleep_until(due);
        }
    }
    ASSERT_TRUE(recorder.WaitForCount(kFrames, TimeLimit(5000ms))) << recorder.Count();
    KB_FreeDLL(KB_DEVICE_KEYBOARD);
    const auto pairs = recorder.Pairs();
    ASSERT_EQ(pairs.size(), size_t(kFrames));
    for (int i = 0; i < kFrames; ++i)
        ASSERT_EQ(pairs[i], std::make_pair(4021 + i % 4, i % 251)) << i;
}

} // namespace
