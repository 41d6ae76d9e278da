// The exported interface: slots, stubs, refusals and the test hooks.

#include "PadrikTestSupport.h"

#include "support/TimeLimitTestSupport.h"

#include <dinput/DinputControl.h>
#include <padrik/Padrik.h>
#include <padrik/PadrikControl.h>

#include <gtest/gtest.h>

namespace
{
using namespace std::chrono_literals;

// Gives the tests a reset input simulator and one shared recorder. Handler slots outlive a single
// test, so whatever a test started has to be freed before the next one begins.
class PadrikApi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DinputSim::Reset();
        // Comes after Reset, which would otherwise put the node folder back to its default.
        DinputSim::SetNodeFolder("");
    }
    void TearDown() override
    {
        // The handlers hold the recorder's address and call it from their own threads, so they are
        // freed here, while the fixture's members still exist. Freeing a slot that the test left
        // empty does no harm.
        KB_FreeDLL(KB_DEVICE_KEYBOARD);
        KB_FreeDLL(KB_DEVICE_JOYSTICK);
        // Clears a start failure that a test armed but did not use up, so that it cannot reach the
        // next test.
        PadrikSim_FailThreadStart(0);
        DinputSim::Reset();
    }
    ActionRecorder recorder;
};

TEST_F(PadrikApi, StubsAnswerTheSameInEveryState)
{
    // The same checks run with no handler and again with both handlers started, which shows that
    // the answers do not depend on the slots.
    auto check = []
    {
        EXPECT_FALSE(KB_RefreshJoysticks());
        EXPECT_EQ(KB_GetJoystickNums(), 0);
        EXPECT_FALSE(KB_UseJoystick(0));
        EXPECT_FALSE(KB_UseJoystick(1));
    };
    check();
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    check();
}

TEST_F(PadrikApi, UnknownTypesAndMissingHandlersAreRefused)
{
    EXPECT_FALSE(KB_InitDLL(1001, &ActionRecorder::Callback, &recorder));
    EXPECT_FALSE(PadrikSim_Post(1001, 3021, 1, 0, nullptr, nullptr));
    KB_FreeDLL(1001);
    // These settings are kept valid so that the missing handler is the reason for the first
    // refusal. The same settings are used again below with the handler present.
    const KB_COM_PARAM param{"COM1", 9600, 8, 1, 0, 0};
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_KEYBOARD, &param)) << "no keyboard handler";
    EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 3021, 1, 0, nullptr, nullptr));
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_JOYSTICK, &param));
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_KEYBOARD, nullptr));
    // From here the handler exists and each case alters one setting of the valid set. The baud
    // rate 57600 gives error 4005, while an unknown port and a device that is no terminal both
    // give 21.
    const KB_COM_PARAM badBaud{"COM1", 57600, 8, 1, 0, 0};
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_KEYBOARD, &badBaud));
    EXPECT_EQ(PadrikSim_LastError(), 4005);
    const KB_COM_PARAM nowhere{"COM9", 9600, 8, 1, 0, 0};
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_KEYBOARD, &nowhere));
    EXPECT_EQ(PadrikSim_LastError(), 21);
    // /dev/null can be opened but is not a terminal, so this case gets past the open and must be
    // refused by a later check.
    const KB_COM_PARAM notTerminal{"/dev/null", 9600, 8, 1, 0, 0};
    EXPECT_FALSE(KB_OpenCom(KB_DEVICE_KEYBOARD, &notTerminal));
    EXPECT_EQ(PadrikSim_LastError(), 21);
}

TEST_F(PadrikApi, FreeingTwiceOrWithoutHandlerIsHarmless)
{
    // Covers both ways of freeing an empty slot: before any handler was started, and a second time
    // after one was freed.
    KB_FreeDLL(KB_DEVICE_KEYBOARD);
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    KB_FreeDLL(KB_DEVICE_KEYBOARD);
    KB_FreeDLL(KB_DEVICE_KEYBOARD);
    EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 3021, 1, 0, nullptr, nullptr));
    EXPECT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder))
        << "the slot is free again";
}

TEST_F(PadrikApi, PostedActionsArriveOnTheHandlersThread)
{
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    ASSERT_TRUE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 1300, 0, 0, "12", "3"));
    // The first action must have arrived before the second is posted. The two handlers run on
    // different threads, so without this wait the order of got[0] and got[1] would be left to
    // chance.
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 1; }, TimeLimit(2000ms)));
    ASSERT_TRUE(PadrikSim_Post(KB_DEVICE_JOYSTICK, 2012, 12, 0, nullptr, nullptr));
    ASSERT_TRUE(recorder.WaitForCount(2, TimeLimit(2000ms)));
    const std::vector<RecordedAction> got = recorder.Actions();
    EXPECT_EQ(got[0].message, KB_MESSAGE);
    EXPECT_EQ(got[0].action, 1300);
    EXPECT_EQ(got[0].code, "12");
    EXPECT_EQ(got[0].param, "3");
    EXPECT_EQ(got[1].action, 2012);
    EXPECT_EQ(got[1].num, 12);
    // Null strings must arrive as absent, which the recorder keeps apart from empty ones.
    EXPECT_FALSE(got[1].hasCode || got[1].hasParam);
    EXPECT_NE(got[0].thread, std::this_thread::get_id());
    EXPECT_NE(got[1].thread, std::this_thread::get_id());
    EXPECT_NE(got[0].thread, got[1].thread) << "keyboard and joystick each have their own thread";

    // Freeing the keyboard leaves the joystick running.
    KB_FreeDLL(KB_DEVICE_KEYBOARD);
    EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 3021, 1, 0, nullptr, nullptr));
    ASSERT_TRUE(PadrikSim_Post(KB_DEVICE_JOYSTICK, 2011, 12, 0, nullptr, nullptr));
    // The third action is the one just posted; the first two were counted above.
    EXPECT_TRUE(recorder.WaitForCount(3, TimeLimit(2000ms)));
}

TEST_F(PadrikApi, AnOccupiedSlotKeepsItsHandler)
{
    // A separate recorder shows whose callback is in use: if a refused start replaced the handler,
    // the posts would land here and the main recorder would not reach two.
    ActionRecorder other;
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    EXPECT_FALSE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &other));
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    EXPECT_FALSE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &other));
    ASSERT_TRUE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 3044, 1, 0, nullptr, nullptr));
    ASSERT_TRUE(PadrikSim_Post(KB_DEVICE_JOYSTICK, 2012, 12, 0, nullptr, nullptr));
    EXPECT_TRUE(recorder.WaitForCount(2, TimeLimit(2000ms)));
    EXPECT_EQ(other.Count(), 0u);
}

TEST_F(PadrikApi, ThreadsThatCannotStartFailTheStart)
{
    // Arms a failure for one of two threads in turn, so that both paths out of a partly made start
    // are taken.
    for (int32_t which : {4002, 4003})
    {
        PadrikSim_FailThreadStart(which);
        EXPECT_FALSE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder)) << which;
        EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_KEYBOARD, 3021, 1, 0, nullptr, nullptr)) << "slot emptied";
        // The armed failure is used up by one start, so the same call now succeeds. It also shows
        // that the failed start did not keep the slot.
        ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder)) << "only once";
        // The slot must be empty for the next round, or the start would be refused because of the
        // occupied slot and not because of the thread.
        KB_FreeDLL(KB_DEVICE_KEYBOARD);
    }
}

TEST_F(PadrikApi, JoystickStartFailsWhenInputCannotBeSetUp)
{
    DinputSim::FailCreate(true);
    EXPECT_FALSE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    // Switched off before the next fault is set, so the second refusal comes from enumeration
    // alone.
    DinputSim::FailCreate(false);
    DinputSim::FailEnumeration(true);
    EXPECT_FALSE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder));
    // The failed starts must leave no handler behind, or this post would be accepted.
    EXPECT_FALSE(PadrikSim_Post(KB_DEVICE_JOYSTICK, 2012, 1, 0, nullptr, nullptr));
    DinputSim::FailEnumeration(false);
    EXPECT_TRUE(KB_InitDLL(KB_DEVICE_JOYSTICK, &ActionRecorder::Callback, &recorder))
        << "no pad is no failure";
}

} // namespace
