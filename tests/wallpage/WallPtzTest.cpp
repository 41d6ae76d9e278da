// The wall page's PTZ panel: opened on the selected window, it steers the camera that window decodes
// through the decoder, and sends nothing when no camera is there.
#include "WallOpsFixture.h"

#include "ui/TvWall/CPTZControlWnd.h"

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
        QuadrelSim::AdvanceClock(2000);
        QTest::mouseRelease(pButton, Qt::LeftButton);
    }
    void Press(const char* pszButton)
    {
        auto* pButton = Panel()->findChild<QToolButton*>(pszButton);
        ASSERT_NE(pButton, nullptr);
        QTest::mouseClick(pButton, Qt::LeftButton);
    }
    // A window of the wall decoding the lobby camera, selected.
    Monitor* DecodeLobby()
    {
        Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
        Click(pCell, 0);
        SelectInTree(1);
        emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
        Click(pCell, 0);
        return pCell;
    }
    QTabWidget* Tabs() const { return Panel()->findChild<QTabWidget*>("m_pTabWidget"); }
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

// A camera the wall cannot take because the decoder does not let the page in is told, and the page is
// left as it was: the open panel keeps its camera and the tab the operator was on.
TEST_F(WallPtzPanel, ARefusedLoginLeavesThePanelAsItWas)
{
    Monitor* pCell = DecodeLobby();
    m_pFrame->OnBtnPtzClick();
    ASSERT_TRUE(Panel()->isVisible());
    const auto* pBound = Panel()->GetTarget();
    ASSERT_NE(pBound, nullptr);
    Tabs()->setCurrentIndex(2);

    m_hDecoder->Logout();
    QuadrelSim::FailNext("QDR_Login_V30", 1);
    SelectInTree(2);
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    ASSERT_FALSE(m_vecPopups.empty());
    EXPECT_EQ(m_vecPopups.back(), "Login Decoder failed.");
    EXPECT_EQ(Panel()->GetTarget(), pBound);
    EXPECT_EQ(Tabs()->currentIndex(), 2);
}

} // namespace
