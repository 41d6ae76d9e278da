// On a screen smaller than 1024 x 768 (the test's screen is 800 x 600).
#include "WindowTestSupport.h"

#include "Frame/PageTypes.h"
#include "Public/CPushButton.h"

namespace
{

using TitleBarSmallScreen = CWindowFixture;

// The steps share one window, so each starts from the size code the last one left. The refused
// full screen leaves that code alone: 513 holds until 1280*1024 sets 514, and the second attempt
// at full screen then keeps 514.
TEST_F(TitleBarSmallScreen, FullScreenIsRefusedAndFixedSizesStillApplyCutToTheScreen)
{
    OpenWindow();
    CWindowTitle* pTitle = Frame0()->GetTitle();
    struct Step
    {
        const char* pszStep;
        std::function<void()> act;
        QSize size;
        int iCode;
    };
    // Each size is cut to the 800 x 600 screen.
    const Step steps[] = {
        {"full screen", [&] { pTitle->SizeAction(515)->trigger(); }, QSize(800, 600), 513},
        {"maximise button", [&] { pTitle->MaxButton()->click(); }, QSize(800, 600), 513},
        {"double-click", [&] { QTest::mouseDClick(pTitle, Qt::LeftButton, {}, QPoint(600, 10)); },
         QSize(800, 600), 513},
        {"1280*1024", [&] { pTitle->SizeAction(514)->trigger(); }, QSize(800, 600), 514},
        {"full screen again", [&] { pTitle->OnShowSize(515); }, QSize(800, 600), 514},
        {"1024*768", [&] { pTitle->SizeAction(513)->trigger(); }, QSize(800, 600), 513},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pszStep);
        step.act();
        // Lets posted resize and state events arrive before the window is measured.
        QCoreApplication::processEvents();
        EXPECT_FALSE(m_pWindow->isFullScreen());
        EXPECT_EQ(m_pWindow->size(), step.size);
        EXPECT_EQ(pTitle->GetSizeCode(), step.iCode);
        // The check mark has to follow the code in force: after triggering 515 the entry for 513
        // is checked, not 515.
        EXPECT_TRUE(pTitle->SizeAction(step.iCode)->isChecked());
    }
}

TEST_F(TitleBarSmallScreen, ADetachedViewSavedFullScreenStaysHidden)
{
    // The views go into the registry before the window opens, since the window takes its detached
    // frames from there.
    ReadRestoreViews("<Views Screen=\"0\" ViewType=\"1\" WindowFullScreen=\"0\" "
                     "X=\"0\" Y=\"0\" Width=\"1024\" "
                     "Height=\"768\">\n<View>1</View>\n</Views>\n"
                     "<Views Screen=\"0\" ViewType=\"3\" WindowFullScreen=\"1\" "
                     "X=\"10\" Y=\"20\" Width=\"800\" "
                     "Height=\"600\">\n<View>3</View>\n</Views>\n");
    OpenWindow();
    ASSERT_EQ(DetachedFrames().size(), 1u);
    CBaseDragFrame* pDetached = DetachedFrames().front();
    // The frame still exists with its page and its saved position; it is merely not shown.
    EXPECT_FALSE(pDetached->isVisible());
    EXPECT_EQ(pDetached->TabTypes(), QList<int>({PageType::Emap}));
    EXPECT_EQ(pDetached->pos(), QPoint(10, 20));
}

} // namespace
