// The wall page's PTZ panel: opened on the selected window, it steers the camera that window decodes
// through the decoder, and sends nothing when no camera is there.
#include "WallOpsFixture.h"

#include "ui/TvWall/CPTZControlWnd.h"
#include "ui/TvWall/CPTZTarget.h"
#include "ui/TvWall/CTvwallPTZControl.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace
{

using namespace wallops;

class WallPtzPanel : public WallPageFixture
{
protected:
    Wallux::CPTZControlWnd* Panel() const { return m_pFrame->GetPtzPanel(); }
    // The operator holds the pad's button for two world seconds.
    void Hold(const char* pszButton)
    {
        auto* pButton = Panel()->findChild<QPushButton*>(pszButton);
        ASSERT_NE(pButton, nullptr);
        QTest::mousePress(pButton, Qt::LeftButton);
        Settle();
        QuadrelSim::AdvanceClock(2000);
        QTest::mouseRelease(pButton, Qt::LeftButton);
        Settle();
    }
    void Press(const char* pszButton)
    {
        auto* pButton = Panel()->findChild<QToolButton*>(pszButton);
        ASSERT_NE(pButton, nullptr);
        QTest::mouseClick(pButton, Qt::LeftButton);
        Settle();
    }
    void ClickButton(QPushButton* pButton)
    {
        QTest::mouseClick(pButton, Qt::LeftButton);
        Settle();
    }
    // The panel's commands have reached the decoder and their answers the panel.
    void Settle() const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return Panel()->PendingCommands() == 0; }, TimeLimit(5000)));
    }
    // A window of the wall decoding the lobby camera, selected.
    Monitor* DecodeLobby()
    {
        Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
        Click(pCell, 0);
        SelectInTree(1);
        Drop(pCell->GetMonitorId());
        Click(pCell, 0);
        return pCell;
    }
    QTabWidget* Tabs() const { return Panel()->findChild<QTabWidget*>("m_pTabWidget"); }
    QPushButton* Button(const char* pszName) const { return Panel()->findChild<QPushButton*>(pszName); }
    static bool LooksOn(const QPushButton* pButton) { return pButton->property("ptzActive").toBool(); }
    static size_t PtzCalls()
    {
        return Calls("QDR_PTZControlWithSpeed_Other").size() + Calls("QDR_PTZControl_Other").size() +
               Calls("QDR_PTZPreset_Other").size() + Calls("QDR_PTZCruise_Other").size() +
               Calls("QDR_PTZTrack_Other").size();
    }
};

TEST_F(WallPtzPanel, APanFromThePanelTurnsTheCameraOnTheSelectedWindow)
{
    const int iLobby = QuadrelSim::FindDevice("10.1.1.31", 8000);
    ASSERT_GE(iLobby, 0);
    Monitor* pCell = DecodeLobby();
    ASSERT_FALSE(Panel()->isVisible());

    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Panel()->size(), QSize(205, 390));
    ASSERT_NE(Panel()->GetTarget(), nullptr);
    QuadrelSim::PauseClock();
    const double dPan = QuadrelSim::GetPtzState(iLobby, 1).pan;
    const size_t nBefore = PtzCalls();
    Hold("m_pBtnLeft");
    EXPECT_EQ(PtzCalls(), nBefore + 2);
    EXPECT_NE(dPan, QuadrelSim::GetPtzState(iLobby, 1).pan);
    // The release stopped the head.
    EXPECT_EQ(QuadrelSim::GetPtzState(iLobby, 1).moving, 0);

    // Stopping the window leaves the panel open, and it sends nothing more; hiding the page hides it.
    m_pFrame->OnBtnStopClick();
    WaitForDevice();
    EXPECT_TRUE(Panel()->isVisible());
    const size_t nStopped = PtzCalls();
    Hold("m_pBtnRight");
    EXPECT_EQ(PtzCalls(), nStopped);
    m_pFrame->show();
    m_pFrame->hide();
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(WallPtzPanel, NoWindowOpensNothingAndAWindowWithoutACameraGetsNoCommand)
{
    m_pFrame->OnBtnPtzClick();
    EXPECT_FALSE(Panel()->isVisible());

    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    m_pFrame->OnBtnStopClick();
    WaitForDevice();
    Click(pCell, 0);
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    const size_t nBefore = PtzCalls();
    QuadrelSim::PauseClock();
    Hold("m_pBtnLeft");
    Hold("m_pBtnZoomAdd");
    for (const char* pszButton :
         {"m_pBtnPresetEdit", "m_pBtnPresetRun", "m_pBtnPresetRemove", "m_pBtnPatrolRun", "m_pBtnPatrolStop",
          "m_pBtnPatternStart", "m_pBtnPatternEnd", "m_pBtnPatternRun", "m_pBtnPatternStop"})
        Press(pszButton);
    EXPECT_EQ(PtzCalls(), nBefore);
}

TEST_F(WallPtzPanel, ACalledPresetBringsTheCameraBackAndTheTabsReachTheCamera)
{
    const int iLobby = QuadrelSim::FindDevice("10.1.1.31", 8000);
    ASSERT_GE(iLobby, 0);
    Monitor* pCell = DecodeLobby();
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    ASSERT_NE(Tabs(), nullptr);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    QuadrelSim::PauseClock();

    Panel()->SelectPreset(3);
    Press("m_pBtnPresetEdit");
    const QuadrelSim::PtzState kept = QuadrelSim::GetPtzState(iLobby, 1);
    Hold("m_pBtnLeft");
    Hold("m_pBtnDown");
    ASSERT_NE(QuadrelSim::GetPtzState(iLobby, 1).pan, kept.pan);
    Press("m_pBtnPresetRun");
    const QuadrelSim::PtzState back = QuadrelSim::GetPtzState(iLobby, 1);
    EXPECT_DOUBLE_EQ(back.pan, kept.pan);
    EXPECT_DOUBLE_EQ(back.tilt, kept.tilt);
    EXPECT_DOUBLE_EQ(back.zoom, kept.zoom);

    // The patrol goes out on the chosen route; the camera has none stored, so only the calls show it.
    Tabs()->setCurrentIndex(2);
    const size_t nCruise = Calls("QDR_PTZCruise_Other").size();
    Press("m_pBtnPatrolRun");
    Press("m_pBtnPatrolStop");
    EXPECT_EQ(Calls("QDR_PTZCruise_Other").size(), nCruise + 2);
    Tabs()->setCurrentIndex(1);
    Press("m_pBtnPatternStart");
    EXPECT_TRUE(QuadrelSim::GetPtzState(iLobby, 1).patternRecording);
    Press("m_pBtnPatternEnd");
    EXPECT_FALSE(QuadrelSim::GetPtzState(iLobby, 1).patternRecording);

    // Selecting the window again binds the panel anew: back on the first tab, the first preset chosen.
    Click(pCell, 0);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(Panel()->CurrentPreset(), 1);
}

// The light and the wiper switch the camera of a decoding window and stay set for that window: another
// window of the monitor shows its own states, and one that shows nothing switches nothing. The pad's
// centre starts and stops automatic turning; a move ends it.
TEST_F(WallPtzPanel, LightWiperAndAutomaticTurningAreSwitchedAndKeptPerWindow)
{
    const int iLobby = QuadrelSim::FindDevice("10.1.1.31", 8000);
    ASSERT_GE(iLobby, 0);
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    m_pFrame->DivideWindow(4);
    WaitForDevice();
    Click(pCell, 1);
    m_pFrame->OnBtnStopClick();
    WaitForDevice();
    Click(pCell, 0);
    SelectInTree(1);
    Drop(pCell->GetMonitorId());
    Click(pCell, 0);
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    QPushButton* pLight = Button("m_pBtnLight");
    QPushButton* pWiper = Button("m_pBtnWiper");
    QPushButton* pAuto = Button("m_pBtnMiddle");
    ASSERT_TRUE(pLight != nullptr && pWiper != nullptr && pAuto != nullptr);
    EXPECT_TRUE(pLight->isVisible() && pWiper->isVisible() && pAuto->isEnabled());
    QuadrelSim::PauseClock();

    ClickButton(pLight);
    ClickButton(pWiper);
    EXPECT_TRUE(QuadrelSim::GetPtzState(iLobby, 1).light);
    EXPECT_TRUE(QuadrelSim::GetPtzState(iLobby, 1).wiper);
    EXPECT_TRUE(Panel()->Target().GetLightState());
    EXPECT_TRUE(LooksOn(pLight) && LooksOn(pWiper));

    Click(pCell, 1);
    ASSERT_EQ(Panel()->Target().GetWindow(), 1);
    EXPECT_FALSE(LooksOn(pLight) || LooksOn(pWiper));
    const size_t nIdle = PtzCalls();
    ClickButton(pLight);
    EXPECT_EQ(PtzCalls(), nIdle);
    EXPECT_FALSE(Panel()->Target().GetLightState());

    Click(pCell, 0);
    ASSERT_EQ(Panel()->Target().GetWindow(), 0);
    EXPECT_TRUE(LooksOn(pLight) && LooksOn(pWiper));
    ClickButton(pLight);
    EXPECT_FALSE(QuadrelSim::GetPtzState(iLobby, 1).light);
    EXPECT_FALSE(LooksOn(pLight));
    EXPECT_TRUE(LooksOn(pWiper));

    ClickButton(pAuto);
    EXPECT_TRUE(QuadrelSim::GetPtzState(iLobby, 1).autoScan);
    EXPECT_TRUE(Panel()->Target().GetAutoTurnState());
    EXPECT_TRUE(LooksOn(pAuto));
    Hold("m_pBtnUp");
    EXPECT_FALSE(Panel()->Target().GetAutoTurnState());
    EXPECT_FALSE(LooksOn(pAuto));
    ClickButton(pAuto);
    ClickButton(pAuto);
    EXPECT_FALSE(QuadrelSim::GetPtzState(iLobby, 1).autoScan);
    EXPECT_FALSE(LooksOn(pAuto));
}

// The target forwards only as a wall window's target, and without one it keeps no state; binding the
// panel to the target it has keeps the tab the operator is on.
TEST_F(WallPtzPanel, ATargetOfAnotherKindSendsNothingAndNoTargetKeepsNoState)
{
    Monitor* pCell = DecodeLobby();
    Wallux::CTvwallPTZControl control;
    ASSERT_TRUE(control.SetMonitor(pCell->GetMonitorId()));
    Wallux::CPTZTarget other(0);
    EXPECT_FALSE(other.SetTarget(&control));
    const size_t nBefore = PtzCalls();
    EXPECT_FALSE(other.PTZControl(QDR_PTZ_PAN_LEFT, 0, 4));
    EXPECT_FALSE(other.PTZPreset(QDR_PTZ_GOTO_PRESET, 1));
    EXPECT_FALSE(other.PTZTrack(QDR_PTZ_PATTERN_RUN));
    EXPECT_FALSE(other.PTZCruise(QDR_PTZ_RUN_SEQ, 1, 0, 0));
    EXPECT_FALSE(other.IsDecoding());
    EXPECT_EQ(PtzCalls(), nBefore);

    Wallux::CPTZTarget target(Wallux::CPTZTarget::KIND_TVWALL);
    EXPECT_EQ(target.GetMonitorId(), MONITORINFO_ID{});
    EXPECT_EQ(target.GetWindow(), 0);
    EXPECT_FALSE(target.SetLightState(true));
    EXPECT_FALSE(target.GetLightState());
    ASSERT_TRUE(target.SetTarget(&control));
    EXPECT_FALSE(target.SetTarget(&control));
    EXPECT_EQ(target.GetMonitorId(), pCell->GetMonitorId());
    EXPECT_TRUE(target.IsDecoding());
    EXPECT_TRUE(target.SetWiperState(true));
    EXPECT_TRUE(target.GetWiperState());
    EXPECT_TRUE(target.SetTarget(nullptr));
    EXPECT_FALSE(target.GetWiperState());

    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    Tabs()->setCurrentIndex(2);
    Panel()->SetCurrentPreview(Panel()->GetTarget());
    EXPECT_EQ(Tabs()->currentIndex(), 2);
    EXPECT_TRUE(Panel()->Target().GetWiperState());
}

// A camera the wall cannot take because the decoder does not let the page in is told, and the page is
// left as it was: the open panel keeps its camera and the tab the operator was on.
TEST_F(WallPtzPanel, ARefusedLoginLeavesThePanelAsItWas)
{
    Monitor* pCell = DecodeLobby();
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    const Wallux::CTvwallPTZControl* pBound = Panel()->GetTarget();
    ASSERT_NE(pBound, nullptr);
    Tabs()->setCurrentIndex(2);

    m_hDecoder->Logout();
    QuadrelSim::FailNext("QDR_Login_V30", 1);
    SelectInTree(2);
    Drop(pCell->GetMonitorId());
    ASSERT_FALSE(m_vecPopups.empty());
    EXPECT_EQ(m_vecPopups.back(), "Login Decoder failed.");
    EXPECT_EQ(Panel()->GetTarget(), pBound);
    EXPECT_EQ(Tabs()->currentIndex(), 2);
}

// A press whose decoder does not answer: the panel and the page go on, the release waits behind the press
// instead of overtaking it, leaving the page frees it at once, and nothing lands in the closed page. The
// release still reaches the camera after the press, so it does not keep turning.
TEST_F(WallPtzPanel, AHungPressLeavesThePageFreeAndItsReleaseFollowsIt)
{
    DecodeLobby();
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    QuadrelSim::Fault hang;
    hang.function = "QDR_PTZControlWithSpeed_Other";
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    const std::vector<int> vecLogged = LogCodes();
    m_vecPopups.clear();
    CGuiGapProbe probe;
    auto* pLeft = Button("m_pBtnLeft");
    QTest::mousePress(pLeft, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    QTest::mouseRelease(pLeft, Qt::LeftButton);
    DeliverQueuedEvents();
    EXPECT_EQ(Panel()->PendingCommands(), 2);
    EXPECT_TRUE(Calls("QDR_PTZControlWithSpeed_Other").empty());

    QElapsedTimer leaving;
    leaving.start();
    m_pFrame.reset();
    EXPECT_LT(leaving.elapsed(), TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    EXPECT_GE(QuadrelSim::HangingCalls(), 1);

    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Calls("QDR_PTZControlWithSpeed_Other").size() == 2; }, TimeLimit(5000)));
    QCoreApplication::sendPostedEvents();
    const auto vecCalls = Calls("QDR_PTZControlWithSpeed_Other");
    EXPECT_NE(vecCalls[0].arguments.find("stop=0"), std::string::npos) << vecCalls[0].arguments;
    EXPECT_NE(vecCalls[1].arguments.find("stop=1"), std::string::npos) << vecCalls[1].arguments;
    EXPECT_EQ(LogCodes(), vecLogged);
    EXPECT_TRUE(m_vecPopups.empty());
}

// A slow decoder (each command answered late, none hung): presses and releases given faster than it
// answers reach it in the order they were given, and the page never waits for it.
TEST_F(WallPtzPanel, ASlowDecoderGetsPressesAndReleasesInTheirOrder)
{
    DecodeLobby();
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    QuadrelSim::Fault slow;
    slow.function = "QDR_PTZControlWithSpeed_Other";
    slow.delayMs = 15;
    slow.count = 6;
    QuadrelSim::InjectFault(slow);
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    const struct
    {
        const char* Name;
        int Command;
    } keys[] = {
        {"m_pBtnLeft", QDR_PTZ_PAN_LEFT}, {"m_pBtnUp", QDR_PTZ_TILT_UP}, {"m_pBtnZoomAdd", QDR_PTZ_ZOOM_IN}};
    std::vector<std::string> vecGiven;
    for (const auto& key : keys)
    {
        QTest::mousePress(Button(key.Name), Qt::LeftButton);
        QTest::mouseRelease(Button(key.Name), Qt::LeftButton);
        for (const int iStop : {0, 1})
            vecGiven.push_back("command=" + std::to_string(key.Command) + ", stop=" + std::to_string(iStop));
    }
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // The world's clock moves on while the decoder takes its time over each command.
    EXPECT_TRUE(QTest::qWaitFor(
        [this]
        {
            QuadrelSim::AdvanceClock(5);
            return Panel()->PendingCommands() == 0;
        },
        TimeLimit(5000)));
    std::vector<std::string> vecReached;
    for (const auto& call : Calls("QDR_PTZControlWithSpeed_Other"))
    {
        const size_t uAt = call.arguments.find("command=");
        const size_t uEnd = call.arguments.find(", speed=");
        vecReached.push_back(call.arguments.substr(uAt, uEnd - uAt));
    }
    EXPECT_EQ(vecReached, vecGiven);
}

} // namespace
