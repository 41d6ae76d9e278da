// The wall page's PTZ panel: opened on the selected window, it steers the camera that window decodes
// through the decoder, and sends nothing when no camera is there.
#include "WallOpsFixture.h"

#include "ui/TvWall/CPTZControlWnd.h"

#include <QPushButton>
#include <QTest>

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
    static size_t PtzCalls()
    {
        return Calls("QDR_PTZControlWithSpeed_Other").size() + Calls("QDR_PTZControl_Other").size();
    }
};

TEST_F(WallPtzPanel, APanFromThePanelTurnsTheCameraOnTheSelectedWindow)
{
    const int iLobby = QuadrelSim::FindDevice("10.1.1.31", 8000);
    ASSERT_GE(iLobby, 0);
    Monitor* pCell = Show(BoundMonitor(m_hDecoder, 1));
    Click(pCell, 0);
    SelectInTree(1);
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    Click(pCell, 0);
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
    EXPECT_EQ(PtzCalls(), nBefore);
}

} // namespace
