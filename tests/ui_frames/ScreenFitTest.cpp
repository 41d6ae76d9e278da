// On a 1280 x 720 screen: every window this program sizes or places stays wholly on the screen.
#include "WindowTestSupport.h"

#include "Frame/PageTypes.h"
#include "Public/CPushButton.h"

#include <QScreen>

namespace
{

using ScreenFit = CWindowFixture;

// The part of the screen that windows may use, without areas the desktop reserves.
QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST_F(ScreenFit, WindowsRestoredFromALargerScreenAreCutToThisOneAndKeptOnIt)
{
    // The numbers below hold for this screen size alone, so the test stops at once on any other.
    ASSERT_EQ(Available().size(), QSize(1280, 720));
    // Saved on a 1280 x 1024 screen: the main window at its full size, a detached view low and right.
    ReadRestoreViews(
        "<Views Screen=\"0\" ViewType=\"2\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"1280\" "
        "Height=\"1024\">\n<View>1</View>\n</Views>\n"
        "<Views Screen=\"0\" ViewType=\"1\" WindowFullScreen=\"0\" X=\"900\" Y=\"600\" "
        "Width=\"1024\" Height=\"768\">\n<View>3</View>\n</Views>\n");
    OpenWindow();
    QCoreApplication::sendPostedEvents();
    // The width of 1280 fits, and the height is cut from 1024 to 720.
    EXPECT_EQ(m_pWindow->geometry(), QRect(0, 0, 1280, 720));
    // The size code still names the chosen size, although the window is lower than that size.
    EXPECT_EQ(Frame0()->GetTitle()->GetSizeCode(), CWindowTitle::SIZE_1280);
    ASSERT_EQ(DetachedFrames().size(), 1u);
    CBaseDragFrame* pDetached = DetachedFrames().front();
    EXPECT_TRUE(pDetached->isVisible());
    // At x 900 the right edge would be at 1924, so the window moves left to 256. Its height is cut
    // to the full 720, which leaves 0 as the one possible y.
    EXPECT_EQ(pDetached->geometry(), QRect(1280 - 1024, 0, 1024, 720));
}

TEST_F(ScreenFit, TheViewSizesAndADraggedOutTabStayOnTheScreen)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    // Away from the corner, a window 1280 wide would run off the right edge, so the first step has
    // to move it as well as resize it.
    m_pWindow->move(200, 100);
    struct Step
    {
        const char* pszStep;
        int iCode;
        QRect geometry;
    };
    const Step steps[] = {
        {"1280*1024", CWindowTitle::SIZE_1280, QRect(0, 0, 1280, 720)},
        {"1024*768", CWindowTitle::SIZE_1024, QRect(0, 0, 1024, 720)},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pszStep);
        pTitle->SizeAction(step.iCode)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(m_pWindow->geometry(), step.geometry);
        EXPECT_EQ(pTitle->GetSizeCode(), step.iCode);
    }

    Open(Frame0(), PageType::Emap);
    // Near the bottom right corner: the window would start at (1269, 699) and has to come in to
    // (256, 0).
    QCursor::setPos(1270, 700);
    DragCurrentTabOut(Frame0());
    ASSERT_EQ(DetachedFrames().size(), 1u);
    EXPECT_EQ(DetachedFrames().front()->geometry(), QRect(1280 - 1024, 0, 1024, 720));
}

using ScreenFitMaximise = CWindowFixture;

// A 1280 x 720 screen: the window fits it at its first size, and the maximise button gives the whole screen.
TEST_F(ScreenFitMaximise, TheWindowFitsAndMaximisesOnAWideLowScreen)
{
    OpenWindow();
    QCoreApplication::sendPostedEvents();
    // The frame geometry includes any border the window system adds, so this asks more than the
    // client area would.
    EXPECT_TRUE(Available().contains(m_pWindow->frameGeometry())) << "the bottom bar stays on the screen";
    CWindowTitle* pTitle = Frame0()->GetTitle();
    pTitle->MaxButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pWindow->isFullScreen());
    EXPECT_EQ(m_pWindow->geometry().size(), QSize(1280, 720));
    // The same button leaves full screen again, and the window must then fit the screen as it did
    // before.
    pTitle->MaxButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pWindow->isFullScreen());
    EXPECT_TRUE(Available().contains(m_pWindow->frameGeometry()));
}

} // namespace
