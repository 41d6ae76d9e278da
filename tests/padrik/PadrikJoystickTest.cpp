// The joystick through the exported interface, with virtual pads plugged into the input layer.

#include "PadrikTestSupport.h"

#include <dinput/DinputControl.h>
#include <padrik/Padrik.h>

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace std::chrono_literals;
using Pair = std::pair<int32_t, int32_t>;

// Drives the joystick side of the library from end to end: the tests plug, move, interrupt and
// unplug simulated pads through DinputSim, and compare what the library reports to its callback
// with exact (action, number) pairs. The callback runs on another thread and stores into the
// fixture's recorder, so a test waits with a time limit before it compares. Most tests start the
// library first, plug a pad, drop the two stop reports of its first pass, and only then move
// something, so that the recorder holds just the actions under test.
size_t CountOf(const std::vector<Pair>& pairs, Pair wanted)
{
    return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), wanted));
}

class PadrikJoystick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DinputSim::Reset();
        DinputSim::SetNodeFolder("");
    }
    void TearDown() override
    {
        // The library was given the address of recorder, so it is freed here, while that member
        // still exists, and before the simulated pads are reset.
        KB_FreeDLL(KB_DEVICE_JOYSTICK);
        DinputSim::Reset();
    }

    // Matches the pair anywhere among the recorded actions, so it accepts extra ones and any
    // order; a test that cares about those compares Pairs() afterwards. An equal pair recorded
    // earlier satisfies it at once unless the recorder was cleared.
    bool WaitForPair(Pair wanted, std::chrono::milliseconds limit = TimeLimit(2000ms))
    {
        return recorder.WaitFor(
            [&](const std::vector<RecordedAction>& actions)
            {
                return std::any_of(actions.begin(), actions.end(),
                                   [&](const RecordedAction& a)
                                   { return a.action == wanted.first && a.num == wanted.second; });
            },
            limit);
    }

    // A pad found and centred: its first pass reported the stick and the zoom lever at rest.
    int PlugCentredPad(const DinputSim::PadSetup& setup = {})
    {
        const int id = DinputSim::PlugPad(setup);
        // These checks are EXPECT because ASSERT cannot be used in a function that returns a
        // value; the test goes on with the id even if they fail.
        EXPECT_TRUE(recorder.WaitForCount(2, TimeLimit(2000ms)));
        EXPECT_EQ(recorder.Pairs(), (std::vector<Pair>{{3041, 0}, {3041, 0}}));
        recorder.Clear();
        return id;
    }

    ActionRecorder recorder;
};

TEST_F(PadrikJoystick, APadPluggedLaterIsFoundWithinASecond)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    EXPECT_FALSE(recorder.WaitForCount(1, 50ms)) << "nothing without a pad";
    const auto start = std::chrono::steady_clock::now();
    DinputSim::PlugPad({});
    // Found at the next search (at most a second away), mapped one 20 ms pass after it is acquired.
    ASSERT_TRUE(recorder.WaitForCount(2, TimeLimit(1200ms)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, TimeLimit(1200ms));
    EXPECT_EQ(recorder.Pairs(), (std::vector<Pair>{{3041, 0}, {3041, 0}}));
    for (const RecordedAction& a : recorder.Actions())
    {
        EXPECT_EQ(a.message, KB_MESSAGE);
        EXPECT_EQ(a.extra, 0);
        EXPECT_NE(a.thread, std::this_thread::get_id());
    }
}

TEST_F(PadrikJoystick, StickUpIsReportedOnce)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    const int pad = PlugCentredPad();
    ASSERT_TRUE(DinputSim::SetAxis(pad, 1, -32768));
    ASSERT_TRUE(WaitForPair({4021, 7}));
    // The count includes the action already recorded, so reaching 2 would mean that holding the
    // stick was reported again.
    EXPECT_FALSE(recorder.WaitForCount(2, 200ms)) << "held still, nothing more";
    EXPECT_EQ(recorder.Pairs(), (std::vector<Pair>{{4021, 7}}));
}

TEST_F(PadrikJoystick, RawRangesAreScaled)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    DinputSim::PadSetup setup;
    setup.axisMin = 0;
    setup.axisMax = 255;
    setup.zMin = 0;
    setup.zMax = 1023;
    setup.zValue = 512;
    const int pad = PlugCentredPad(setup);
    // 191 of 0..255 is 400 of -800..800; 64 is -398.
    ASSERT_TRUE(DinputSim::SetAxis(pad, 0, 191));
    // A pass may run between the two calls and report the x axis alone, which is why the next line
    // waits for the diagonal instead of comparing the whole list.
    ASSERT_TRUE(DinputSim::SetAxis(pad, 1, 64));
    ASSERT_TRUE(WaitForPair({3026, 5}));
    ASSERT_TRUE(DinputSim::SetAxis(pad, 2, 1023));
    ASSERT_TRUE(WaitForPair({3011, 1}));
}

TEST_F(PadrikJoystick, ATriggerRestingAtItsEndIsNoZoom)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    DinputSim::PadSetup setup;
    setup.zMin = 0;
    setup.zMax = 255;
    setup.zValue = 0;
    const int pad = PlugCentredPad(setup);
    ASSERT_TRUE(DinputSim::SetAxis(pad, 2, 255));
    // Set after the trigger, so a state that shows the button also has the trigger at 255; its
    // report ends the wait for a zoom that must not come.
    ASSERT_TRUE(DinputSim::SetButton(pad, 1, true));
    ASSERT_TRUE(WaitForPair({2012, 1}));
    EXPECT_EQ(recorder.Pairs(), (std::vector<Pair>{{2012, 1}})) << "no zoom from the trigger";
}

TEST_F(PadrikJoystick, UnpluggingLetsGoOfWhatWasHeld)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    const int pad = PlugCentredPad();
    ASSERT_TRUE(DinputSim::SetAxis(pad, 1, -32768));
    ASSERT_TRUE(DinputSim::SetButton(pad, 3, true));
    ASSERT_TRUE(WaitForPair({2012, 3}));
    ASSERT_TRUE(WaitForPair({4021, 7}));
    recorder.Clear();

    ASSERT_TRUE(DinputSim::UnplugPad(pad));
    ASSERT_TRUE(WaitForPair({2011, 3}));
    EXPECT_FALSE(recorder.WaitForCount(3, 300ms));
    // One 3041 for the moving stick, then the button's release. The zoom lever was at rest, so it
    // adds no second 3041.
    EXPECT_EQ(recorder.Pairs(), (std::vector<Pair>{{3041, 0}, {2011, 3}}));
}

TEST_F(PadrikJoystick, ReacquiringMapsNothing)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    const int pad = PlugCentredPad();
    ASSERT_TRUE(DinputSim::SetAxis(pad, 0, 32767));
    ASSERT_TRUE(DinputSim::SetButton(pad, 5, true));
    ASSERT_TRUE(WaitForPair({2012, 5}));
    ASSERT_TRUE(WaitForPair({4024, 7}));
    recorder.Clear();

    // Lost for five acquisitions: won back within the same pass, with the stick and button still held.
    ASSERT_TRUE(DinputSim::LoseInput(pad, 5));
    EXPECT_FALSE(recorder.WaitForCount(1, 200ms)) << "no stop, no release, no press again";
    ASSERT_TRUE(DinputSim::SetButton(pad, 5, false));
    ASSERT_TRUE(WaitForPair({2011, 5}));
    EXPECT_EQ(recorder.Pairs(), (std::vector<Pair>{{2011, 5}}));
}

TEST_F(PadrikJoystick, InputLostForGoodIsGivenUpThenFoundAgain)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    const int pad = PlugCentredPad();
    ASSERT_TRUE(DinputSim::SetButton(pad, 2, true));
    ASSERT_TRUE(WaitForPair({2012, 2}));
    // Without this, the second wait for {2012, 2} below would be met at once by the press already
    // recorded.
    recorder.Clear();
    // As many failed acquisitions as the reader makes before it lets the pad go and searches again.
    ASSERT_TRUE(DinputSim::LoseInput(pad, 32));
    ASSERT_TRUE(WaitForPair({2011, 2}));
    // Found again at a later search; its button is still down.
    ASSERT_TRUE(WaitForPair({2012, 2}, TimeLimit(3000ms)));
    const auto pairs = recorder.Pairs();
    EXPECT_EQ(CountOf(pairs, {2011, 2}), 1u);
    // Unlike the first pass after KB_InitDLL, finding the pad again does not repeat the stop for a
    // centred stick.
    EXPECT_EQ(CountOf(pairs, {3041, 0}), 0u) << "the stick was centred throughout";
}

} // namespace
