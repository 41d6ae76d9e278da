// PTZ through the wall: the panel's target bound to a wall window steers the camera that window decodes,
// through its decoder's login and decoding channel; per-window toggles live in the monitor information.

#include "MonitorTestSupport.h"

#include "ui/TvWall/CTvwallPTZControl.h"

#include <quadrel/QuadrelDecoder.h>

#include <algorithm>
#include <cstring>

using namespace Wallux;

namespace
{

// Each test starts with a logged-in decoder that shows a simulated camera in one window of a
// four-way split. Windows count from 0 and decoding channels from 1, so window w stands on channel
// w + 1.
class WallPtz : public MonitorWorld
{
protected:
    void SetUp() override
    {
        MonitorWorld::SetUp();
        QuadrelSim::DeviceSetup camera;
        camera.kind = QuadrelSim::DeviceKind::Camera;
        camera.address = "10.9.2.21";
        camera.deviceType = 31;
        camera.name = "Yard camera";
        camera.users = {{kUser, "Cam-1"}};
        m_iCamera = AddWorld(camera);
        m_iDecoderLsh = AddLoggedInDecoder("10.9.2.40");
        m_hDecoder = Mgr().FindDecoderByLsh(m_iDecoderLsh);
        // A fatal failure in SetUp also makes GoogleTest skip the test body, so the tests can use
        // the decoder without checking it again.
        ASSERT_TRUE(m_hDecoder.TryPin());
        // Output 1 split in four on channels 1-4; the camera on window 1 (channel 2).
        const int32_t login = m_hDecoder->GetUserID();
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        // The configuration is read before it is changed, so the fields not set here go back to
        // the device as they were.
        ASSERT_TRUE(QDR_MatrixGetDisplayCfg_V41(login, 1, &cfg));
        cfg.windowMode = 4;
        for (uint32_t i = 0; i < 4; ++i)
            cfg.joinChannels[i] = i + 1;
        ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(login, 1, &cfg));
        QDR_MATRIX_DYNAMIC_SOURCE source{};
        // The structure starts zeroed, so the strings copied below stay terminated even when they
        // fill all but the last byte.
        source.size = sizeof(source);
        std::strncpy(source.device.deviceAddress, "10.9.2.21", sizeof(source.device.deviceAddress) - 1);
        source.device.devicePort = 8000;
        source.device.channel = 1;
        std::strncpy(source.device.userName, kUser, sizeof(source.device.userName) - 1);
        std::strncpy(source.device.password, "Cam-1", sizeof(source.device.password) - 1);
        ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 2, &source));
        m_normal = AddMonitor({.decoderLsh = m_iDecoderLsh, .outputNo = 1, .windows = 4});
        const auto pInfo = InfoMgr().GetMonitorInfo(m_normal);
        // SetMonitor takes the monitor's current window, so one has to be selected before a
        // control can bind. The show state on the next line is what makes IsDecoding true for that
        // window.
        pInfo->SetCurWnd(1);
        pInfo->SetWndShowState(1, 1);
        // Cleared last, so the logins and display calls made above do not show up in what the
        // tests read from the journal.
        QuadrelSim::ClearJournal();
    }

    // "function(arguments)" of the PTZ calls since the journal was cleared.
    static std::vector<std::string> PtzCalls()
    {
        // The match is on the capitals PTZ anywhere in the function name; other calls are left
        // out, and the journal's order is kept.
        std::vector<std::string> vecCalls;
        for (const QuadrelSim::JournalEntry& e : QuadrelSim::Journal())
            if (e.function.find("PTZ") != std::string::npos)
                vecCalls.push_back(e.function + "(" + e.arguments + ")");
        return vecCalls;
    }

    // The user id is read at each call, because a logout and a new login in the middle of a test
    // can change it.
    std::string Login() const { return "userId=" + std::to_string(m_hDecoder->GetUserID()); }

    int m_iCamera = -1;
    int m_iDecoderLsh = -1;
    CHandle<CDecoder> m_hDecoder;
    MONITORINFO_ID m_normal;
};

TEST_F(WallPtz, PresetsAndSpeedsReachTheDecodingChannel)
{
    Wallux::CTvwallPTZControl control;
    ASSERT_TRUE(control.SetMonitor(m_normal));
    EXPECT_EQ(1, control.GetWindow());
    EXPECT_TRUE(control.IsDecoding());
    // Window 1 is bound, so the commands must go to channel 2.
    const std::string strTo = Login() + ", channel=2, ";
    for (int iCommand : {8, 39, 9})
        EXPECT_TRUE(control.PTZPreset(iCommand, 3)) << iCommand;
    // Refused before anything is sent: the journal expected below has no entry with command 10.
    EXPECT_FALSE(control.PTZPreset(10, 3)) << "not a preset command";
    // Speed -1 selects the call without a speed, which is why the first control entry below ends
    // at stop=0.
    control.PTZControl(23, 0, -1);
    // Speed 0 is still sent with a speed; the camera refuses it.
    EXPECT_FALSE(control.PTZControl(23, 1, 0));
    // Comparing whole vectors checks number, order and arguments at once. The refused command with
    // speed 0 is in the list too, because it did reach the library's call.
    EXPECT_EQ((std::vector<std::string>{
                  "QDR_PTZPreset_Other(" + strTo + "command=8, preset=3)",
                  "QDR_PTZPreset_Other(" + strTo + "command=39, preset=3)",
                  "QDR_PTZPreset_Other(" + strTo + "command=9, preset=3)",
                  "QDR_PTZControl_Other(" + strTo + "command=23, stop=0)",
                  "QDR_PTZControlWithSpeed_Other(" + strTo + "command=23, stop=1, speed=0)",
              }),
              PtzCalls());
    uint8_t points[128] = {};
    EXPECT_TRUE(control.GetCruisePath(1, points));
    // The array has 128 bytes and all must be zero: 128 zeros counted less 128 gives 0.
    EXPECT_EQ(0, std::count(std::begin(points), std::end(points), 0) - 128);
}

TEST_F(WallPtz, TheDecodedCameraTurns)
{
    Wallux::CTvwallPTZControl control;
    ASSERT_TRUE(control.SetMonitor(m_normal));
    // With the clock paused, the camera turns for exactly the 2000 ms advanced between start and
    // stop, however slowly the test runs.
    QuadrelSim::PauseClock();
    const QuadrelSim::PtzState before = QuadrelSim::GetPtzState(m_iCamera, 1);
    ASSERT_TRUE(control.PTZControl(QDR_PTZ_PAN_LEFT, 0, 5));
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(control.PTZControl(QDR_PTZ_PAN_LEFT, 1, 5));
    const QuadrelSim::PtzState after = QuadrelSim::GetPtzState(m_iCamera, 1);
    // Resumed before the comparison, as both positions have already been read.
    QuadrelSim::ResumeClock();
    EXPECT_LT(after.pan, before.pan) << "the camera on the window panned left";
    ASSERT_TRUE(control.PTZPreset(QDR_PTZ_SET_PRESET, 4));
}

TEST_F(WallPtz, BindingAndRoveWindows)
{
    // A normal monitor without a selected window cannot be bound.
    InfoMgr().GetMonitorInfo(m_normal)->SetCurWnd(-1);
    Wallux::CTvwallPTZControl unbound;
    EXPECT_FALSE(unbound.SetMonitor(m_normal));
    EXPECT_FALSE(unbound.SetMonitor({4242, 1})) << "no information";
    // The monitor has its information and a decoder, but output number -1 leaves nothing to steer
    // through.
    const MONITORINFO_ID noOutput = AddMonitor({.decoderLsh = m_iDecoderLsh, .outputNo = -1});
    EXPECT_FALSE(unbound.SetMonitor(noOutput));

    // A rove window binds window 0 and steers by its own window number, with its decoder's login.
    const MONITORINFO_ID rove = AddMonitor({.type = 4, .decoderLsh = m_iDecoderLsh, .layer = 1, .wndNo = 3});
    Wallux::CTvwallPTZControl roving;
    ASSERT_TRUE(roving.SetMonitor(rove));
    EXPECT_EQ(0, roving.GetWindow());
    roving.PTZControl(23, 0, 4);
    // Asserted, not expected, because front() on an empty vector is undefined. One entry also
    // shows that the refused bindings above sent no command.
    ASSERT_EQ(1u, PtzCalls().size());
    // Window number 3 is used as the channel unchanged, whereas window 1 of the normal monitor
    // becomes channel 2.
    EXPECT_EQ("QDR_PTZControlWithSpeed_Other(" + Login() + ", channel=3, command=23, stop=0, speed=4)",
              PtzCalls().front());

    // Its decoder logged out: every command fails without a login.
    m_hDecoder->Logout();
    // Cleared after the logout, so that the logout itself does not break the check for an empty
    // journal.
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(roving.PTZControl(23, 0, 4));
    EXPECT_FALSE(roving.PTZPreset(8, 1));
    EXPECT_TRUE(QuadrelSim::Journal().empty()) << "no login was tried";
    // A normal window logs its decoder in first.
    InfoMgr().GetMonitorInfo(m_normal)->SetCurWnd(1);
    Wallux::CTvwallPTZControl normal;
    ASSERT_TRUE(normal.SetMonitor(m_normal));
    // The decoder is still logged out at this point, so success here and the state checked next
    // show that the command logged it in.
    EXPECT_TRUE(normal.PTZControl(23, 0, 4));
    EXPECT_TRUE(m_hDecoder->IsLoggedIn());
}

TEST_F(WallPtz, TogglesAreKeptPerWindowInTheMonitorInformation)
{
    Wallux::CTvwallPTZControl window1;
    ASSERT_TRUE(window1.SetMonitor(m_normal));
    // A control keeps the window it was bound with: window1 stays on window 1 although the current
    // window moves to 2 before the second control binds.
    InfoMgr().GetMonitorInfo(m_normal)->SetCurWnd(2);
    Wallux::CTvwallPTZControl window2;
    ASSERT_TRUE(window2.SetMonitor(m_normal));
    // Light on window 1, wiper on window 2, automatic turning on window 1.
    EXPECT_TRUE(window1.SetWndPtzByte(0, 1));
    EXPECT_TRUE(window2.SetWndPtzByte(1, 1));
    EXPECT_TRUE(window1.SetWndPtzByte(2, 1));
    // Each control is checked for all three bytes, the unset ones included, so a value stored
    // under the wrong window or byte would show.
    const struct
    {
        Wallux::CTvwallPTZControl* control;
        char light, wiper, turn;
    } cases[] = {{&window1, 1, 0, 1}, {&window2, 0, 1, 0}};
    for (const auto& c : cases)
    {
        // Starts at neither 0 nor 1, so a first read that writes nothing cannot pass for a stored
        // value.
        char cValue = -1;
        EXPECT_TRUE(c.control->GetWndPtzByte(0, &cValue));
        EXPECT_EQ(c.light, cValue);
        EXPECT_TRUE(c.control->GetWndPtzByte(1, &cValue));
        EXPECT_EQ(c.wiper, cValue);
        EXPECT_TRUE(c.control->GetWndPtzByte(2, &cValue));
        EXPECT_EQ(c.turn, cValue);
    }
    // Read past the control, by window 2 and byte 1, to show that the toggle lives in the monitor
    // information and not in the control.
    char cWiper = 0;
    EXPECT_TRUE(InfoMgr().GetMonitorInfo(m_normal)->GetWndPtzByte(2, 1, &cWiper));
    EXPECT_EQ(1, cWiper);
    char cValue = 0;
    EXPECT_FALSE(window1.GetWndPtzByte(3, &cValue)) << "three bytes a window";

    // A loop that runs counts as decoding; a stopped one does not.
    const auto pInfo = InfoMgr().GetMonitorInfo(m_normal);
    // The show state is cleared so that the result depends on the loop alone: with the loop flag
    // set, state 2 must give false and state 1 true.
    pInfo->SetWndShowState(1, 0);
    pInfo->SetWndLoopFlag(1, true);
    pInfo->SetWndLoopState(1, 2);
    EXPECT_FALSE(window1.IsDecoding());
    pInfo->SetWndLoopState(1, 1);
    EXPECT_TRUE(window1.IsDecoding());
    // The control is still bound when its monitor disappears; its calls must then fail instead of
    // answering from old state.
    InfoMgr().RemoveMonitorInfo(m_normal);
    EXPECT_FALSE(window1.IsDecoding());
    EXPECT_FALSE(window1.GetWndPtzByte(0, &cValue)) << "no information, no state";
    // A control that was never bound has no monitor information to write to.
    Wallux::CTvwallPTZControl none;
    EXPECT_FALSE(none.SetWndPtzByte(0, 1));
}

} // namespace
