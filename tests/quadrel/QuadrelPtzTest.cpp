// The world's PTZ cameras move on the world clock: moves, presets, routes, patterns and 3D zoom.

#include "SimFixture.h"

namespace
{

// Sends PTZ commands to one simulated camera through the SDK and reads the resulting pose straight
// from the simulator. SetUp adds the camera, logs in and then pauses the clock, so timed motion
// goes on just when a test calls AdvanceClock. Control and State both work on channel 1 with the
// ids that SetUp stored. A test usually sends a command, advances the clock by a known amount and
// compares a new State with an earlier copy.
class QuadrelPtzTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        m_iDevice = Add(Device(QuadrelSim::DeviceKind::Camera, "192.0.2.31"));
        m_iUser = Login("192.0.2.31");
        ASSERT_GE(m_iUser, 0);
        QuadrelSim::PauseClock();
    }

    QuadrelSim::PtzState State() const { return QuadrelSim::GetPtzState(m_iDevice, 1); }
    // A stop of 0 starts the move and 1 ends it. False covers every answer but QDR_TRUE; the
    // reason is then in QDR_GetLastError.
    bool Control(uint32_t command, uint32_t stop, uint32_t speed) const
    {
        return QDR_PTZControlWithSpeed_Other(m_iUser, 1, command, stop, speed) == QDR_TRUE;
    }

    int m_iDevice = -1;
    int32_t m_iUser = -1;
};

TEST_F(QuadrelPtzTest, MovesRunOnTheWorldClockAndFasterAtHigherSpeed)
{
    struct Case
    {
        uint32_t command;
        // A member pointer lets one loop body read pan, tilt or zoom from a new snapshot.
        double QuadrelSim::PtzState::*axis;
        // The expected direction: a move of -5 times -1 gives 5, so both checks below can ask for
        // a larger positive number.
        double sign;
    };
    const Case cases[] = {{23, &QuadrelSim::PtzState::pan, -1},
                          {24, &QuadrelSim::PtzState::pan, 1},
                          {21, &QuadrelSim::PtzState::tilt, -1},
                          {22, &QuadrelSim::PtzState::tilt, 1},
                          {11, &QuadrelSim::PtzState::zoom, 1}};
    for (const Case& c : cases)
    {
        const double before = State().*c.axis;
        ASSERT_TRUE(Control(c.command, 0, 1));
        QuadrelSim::AdvanceClock(1000);
        const double slow = State().*c.axis - before;
        // No stop is sent in between, so the new speed has to take over a move that is still
        // running.
        ASSERT_TRUE(Control(c.command, 0, 4));
        QuadrelSim::AdvanceClock(1000);
        // Taking off the first second's travel leaves the second's: from 10, slow 2 and a reading
        // of 20 give 8.
        const double fast = State().*c.axis - before - slow;
        ASSERT_TRUE(Control(c.command, 1, 4));
        const double stopped = State().*c.axis;
        QuadrelSim::AdvanceClock(1000);
        EXPECT_GT(slow * c.sign, 0) << c.command;
        EXPECT_GT(fast * c.sign, slow * c.sign) << c.command;
        EXPECT_DOUBLE_EQ(State().*c.axis, stopped) << c.command << " moved after the stop";
    }
}

TEST_F(QuadrelPtzTest, NewDirectionReplacesTheRunningOneAndZoomStaysInRange)
{
    ASSERT_TRUE(Control(23, 0, 7));
    ASSERT_TRUE(Control(24, 0, 7));
    // No time has passed since command 23 was sent, so this is still the starting pan and a later
    // rise can come from 24 alone.
    const double pan = State().pan;
    QuadrelSim::AdvanceClock(1000);
    EXPECT_GT(State().pan, pan);
    EXPECT_EQ(State().moving, 24);
    ASSERT_TRUE(Control(12, 0, 7));
    // A minute at speed 7 is enough to run into the end of the range, which is 1.0 here and 30.0
    // below.
    QuadrelSim::AdvanceClock(60000);
    EXPECT_DOUBLE_EQ(State().zoom, 1.0);
    ASSERT_TRUE(Control(11, 0, 7));
    QuadrelSim::AdvanceClock(60000);
    EXPECT_DOUBLE_EQ(State().zoom, 30.0);
}

// A dome leaves the factory with presets 1 to 4: a new operator's first "call preset 2" turns it.
TEST_F(QuadrelPtzTest, FactoryPresetsCanBeCalledAtOnce)
{
    const QuadrelSim::PtzState start = State();
    // A new camera stands at pan 180, where preset 3 also points, so 3 comes last. The pans are
    // then 90, 270, 0 and 180, each a real turn and each reached without advancing the clock.
    for (uint32_t uPreset : {2u, 4u, 1u, 3u})
    {
        ASSERT_EQ(QDR_PTZPreset_Other(m_iUser, 1, 39, uPreset), QDR_TRUE) << uPreset;
        EXPECT_DOUBLE_EQ(State().pan, 90.0 * (uPreset - 1)) << uPreset;
    }
    EXPECT_NE(State().zoom, start.zoom) << "preset 3 zooms in";
    // A preset never set is refused with why, not as a failed operation.
    EXPECT_EQ(QDR_PTZPreset_Other(m_iUser, 1, 39, 5), QDR_FALSE);
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_NOT_EXIST));
    int32_t iError = 0;
    EXPECT_STREQ(QDR_GetErrorMsg(&iError), "What the call names does not exist on the device.");
    EXPECT_EQ(iError, 229);
}

TEST_F(QuadrelPtzTest, AutoScanPresetsAndRoutes)
{
    ASSERT_TRUE(Control(29, 0, 3));
    QuadrelSim::AdvanceClock(500);
    EXPECT_TRUE(State().autoScan);
    ASSERT_TRUE(Control(29, 1, 3));
    EXPECT_FALSE(State().autoScan);

    const QuadrelSim::PtzState at3 = State();
    // Command 8 stores the present pose and replaces the factory preset; 39 goes to a stored pose.
    ASSERT_EQ(QDR_PTZPreset_Other(m_iUser, 1, 8, 3), QDR_TRUE);
    ASSERT_TRUE(Control(22, 0, 5));
    // Presets 3 and 4 must differ in tilt, because the route checks below tell them apart by tilt.
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(Control(22, 1, 5));
    ASSERT_EQ(QDR_PTZPreset_Other(m_iUser, 1, 8, 4), QDR_TRUE);
    ASSERT_NE(State().tilt, at3.tilt);
    ASSERT_EQ(QDR_PTZPreset_Other(m_iUser, 1, 39, 3), QDR_TRUE);
    EXPECT_DOUBLE_EQ(State().pan, at3.pan);
    EXPECT_DOUBLE_EQ(State().tilt, at3.tilt);
    EXPECT_EQ(QDR_PTZPreset_Other(m_iUser, 1, 39, 7), QDR_FALSE) << "an unset preset";

    // Route 2: preset 3 for 2 s, then preset 4 for 1 s, round and round.
    const uint8_t points[][3] = {{3, 2, 10}, {4, 1, 10}};
    // Each command from 30 to 32 sets one value of a route point: i = 1 with 31 sends
    // points[1][1], a dwell of 1 s. Points are numbered from 1 in the call and from 0 in
    // route.points.
    for (int i = 0; i < 2; ++i)
        for (uint32_t cmd = 30; cmd <= 32; ++cmd)
            ASSERT_EQ(
                QDR_PTZCruise_Other(m_iUser, 1, cmd, 2, static_cast<uint8_t>(i + 1), points[i][cmd - 30]),
                QDR_TRUE);
    QDR_CRUISE_RET route{};
    ASSERT_EQ(QDR_GetPTZCruise(m_iUser, 1, 2, &route), QDR_TRUE);
    EXPECT_EQ(route.points[1].preset, 4);
    EXPECT_EQ(route.points[1].dwell, 1);
    EXPECT_EQ(route.points[2].preset, 0);
    ASSERT_EQ(QDR_PTZCruise_Other(m_iUser, 1, 37, 2, 0, 0), QDR_TRUE);
    EXPECT_EQ(State().runningRoute, 2);
    EXPECT_DOUBLE_EQ(State().tilt, at3.tilt);
    // 2.5 s is past the 2 s at preset 3 and half a second into preset 4.
    QuadrelSim::AdvanceClock(2500);
    EXPECT_NE(State().tilt, at3.tilt);
    // 3.5 s is one full round of 3 s and half a second more, so the camera is back at preset 3.
    QuadrelSim::AdvanceClock(1000);
    EXPECT_DOUBLE_EQ(State().tilt, at3.tilt);
    ASSERT_EQ(QDR_PTZCruise_Other(m_iUser, 1, 38, 2, 0, 0), QDR_TRUE);
    EXPECT_EQ(State().runningRoute, 0);
}

TEST_F(QuadrelPtzTest, PatternReplaysWhatWasRecorded)
{
    ASSERT_EQ(QDR_PTZTrack_Other(m_iUser, 1, 36), QDR_FALSE) << "nothing recorded yet";
    const double start = State().pan;
    ASSERT_EQ(QDR_PTZTrack_Other(m_iUser, 1, 34), QDR_TRUE);
    ASSERT_TRUE(Control(24, 0, 2));
    QuadrelSim::AdvanceClock(1000);
    ASSERT_TRUE(Control(24, 1, 2));
    // This idle second is recorded too, which makes the pattern two seconds long.
    QuadrelSim::AdvanceClock(1000);
    ASSERT_EQ(QDR_PTZTrack_Other(m_iUser, 1, 35), QDR_TRUE);
    const double end = State().pan;
    ASSERT_GT(end, start);

    ASSERT_EQ(QDR_PTZTrack_Other(m_iUser, 1, 36), QDR_TRUE);
    EXPECT_TRUE(State().patternRunning);
    EXPECT_DOUBLE_EQ(State().pan, start);
    // At 1.5 s the replay is in the idle second, so the pan must equal the recorded end exactly.
    QuadrelSim::AdvanceClock(1500);
    EXPECT_DOUBLE_EQ(State().pan, end);
    // Command 35 ends a replay as well as a recording.
    ASSERT_EQ(QDR_PTZTrack_Other(m_iUser, 1, 35), QDR_TRUE);
    EXPECT_FALSE(State().patternRunning);
}

TEST_F(QuadrelPtzTest, SelZoomInCentresAndZoomsByDrawingDirection)
{
    const QuadrelSim::PtzState before = State();
    // In a frame of 0 to 255 the rectangle's middle is x = (150 + 214) / 2 = 182, right of the
    // centre at 127.5.
    const QDR_POINT_FRAME leftToRight{150, 100, 214, 164, 0};
    ASSERT_EQ(QDR_PTZSelZoomIn_EX(m_iUser, 1, &leftToRight), QDR_TRUE);
    const QuadrelSim::PtzState in = State();
    EXPECT_GT(in.zoom, before.zoom);
    EXPECT_GT(in.pan, before.pan) << "the rectangle right of centre turns the camera right";
    // The same rectangle with its x ends swapped, which zooms out.
    const QDR_POINT_FRAME rightToLeft{214, 100, 150, 164, 0};
    ASSERT_EQ(QDR_PTZSelZoomIn_EX(m_iUser, 1, &rightToLeft), QDR_TRUE);
    EXPECT_LT(State().zoom, in.zoom);
    ASSERT_EQ(QDR_ResetLens(m_iUser, 1), QDR_TRUE);
    EXPECT_DOUBLE_EQ(State().zoom, 1.0);
    EXPECT_EQ(QDR_FocusOnePush(m_iUser, 1), QDR_TRUE);
}

TEST_F(QuadrelPtzTest, WithoutPtzEveryCallAnswersNotSupported)
{
    QuadrelSim::SetPtzSupported(m_iDevice, false);
    const QDR_POINT_FRAME frame{0, 0, 255, 255, 0};
    QDR_CRUISE_RET route{};
    const bool results[] = {Control(23, 0, 4),
                            QDR_PTZPreset_Other(m_iUser, 1, 8, 1) == QDR_TRUE,
                            QDR_PTZCruise_Other(m_iUser, 1, 37, 1, 0, 0) == QDR_TRUE,
                            QDR_PTZTrack_Other(m_iUser, 1, 34) == QDR_TRUE,
                            QDR_GetPTZCruise(m_iUser, 1, 1, &route) == QDR_TRUE,
                            QDR_PTZSelZoomIn_EX(m_iUser, 1, &frame) == QDR_TRUE,
                            QDR_FocusOnePush(m_iUser, 1) == QDR_TRUE,
                            QDR_ResetLens(m_iUser, 1) == QDR_TRUE};
    for (bool done : results)
        EXPECT_FALSE(done);
    // Braced values are evaluated in order, so this is the error left by QDR_ResetLens, the last
    // call.
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED));
    EXPECT_DOUBLE_EQ(State().pan, 180.0);
}

} // namespace
