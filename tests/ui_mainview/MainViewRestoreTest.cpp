/*
 * Plays a program restart inside one process: the state is written, the views are released, the
 * keeper is reset and started, and newly opened views are restored from what was saved. The views
 * have to be open before RestorePreviewState, because the saved layout is applied only when it
 * fits the views that are open. The layout text holds a view's index and mode in each entry, so
 * "0-8_1-5_2-0_3-0_" means view 0 in mode 8, view 1 in mode 5 and views 2 and 3 closed.
 */
#include "MainViewFixture.h"

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "MainView/CMainviewStartButton.h"
#include "support/TimeLimitTestSupport.h"

#include <QTest>

#include <map>

namespace
{

// View 0 shows a group in "4x4-16", view 1 runs a single-window cycle in its fourth window; the program
// then closes (or dies), starts again with the same views open and restores.
TEST_F(MainViewTest, ARestartBringsBackModesPreviewsAndCycles)
{
    // bResume is the setting that lets previews and cycles return; the modes come back either way.
    // bCrash leaves out the explicit save before the views are released.
    struct Case
    {
        const char* pszName;
        bool bResume;
        bool bCrash;
    };
    const Case cases[] = {{"close and start", true, false},
                          {"previews not resumed", false, false},
                          {"killed and started", true, true}};
    // Each case takes two fresh addresses, 140 and 141 for the first, 142 and 143 for the second,
    // so no case meets the cameras of an earlier one.
    int iAddress = 140;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const auto shown = Cameras("192.0.2." + std::to_string(iAddress++), 3);
        const auto cycled = Cameras("192.0.2." + std::to_string(iAddress++), 2);
        ASSERT_EQ(shown.size(), 3u);
        ASSERT_EQ(cycled.size(), 2u);
        CMainViewMulit* pFirst = Views()->OpenMainView(PageType(0));
        CMainViewMulit* pSecond = Views()->OpenMainView(PageType(1));
        pFirst->SetCutMode(8);
        pSecond->SetCutMode(5);
        ASSERT_TRUE(pFirst->PreviewGroup(g_GetStreamGroup(shown[0]), false));
        CPreviewPlayWnd* pCycleWnd = pSecond->GetPlayWndList().at(3);
        ASSERT_TRUE(pCycleWnd->StartGroupCycle(g_GetStreamGroup(cycled[0]), 40));
        // Keyed by position: the group fills view 0 from its first window, so its three cameras
        // stand at positions 0, 1 and 2.
        std::map<int, Vexmira::CHandle<Vexmira::CStream>> mapShown;
        for (int i = 0; i < 3; ++i)
            mapShown[i] = shown[i];
        if (c.bCrash)
        {
            // Nothing is saved on the way out: what the keeper wrote while the views ran must do.
            EXPECT_TRUE(QTest::qWaitFor(
                [&]
                {
                    // Three shown cameras, one cycle and the layout of both views: the release
                    // must wait until the keeper has all of it, since nothing is saved afterwards.
                    return Keeper()->GetWindowStreams().size() == 3 &&
                           Keeper()->GetGroupCycles().size() == 1 &&
                           Keeper()->GetLayoutText() == "0-8_1-5_2-0_3-0_";
                },
                TimeLimit(5000)));
        }
        else
        {
            Views()->SaveWorkState();
        }
        // Release ends the old pages, and Reset with Start stands for a new process; what was
        // saved outlives both.
        Views()->Release();
        Keeper()->Reset();
        Keeper()->Start();
        // Set only after the state was saved, so the saved state does not depend on the setting
        // and the cases differ in the restore alone.
        ASSERT_TRUE(
            Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam()->SetResumePreview(
                c.bResume));

        // The earlier pointers belong to the released pages and must not be used again.
        pFirst = Views()->OpenMainView(PageType(0));
        pSecond = Views()->OpenMainView(PageType(1));
        Views()->RestorePreviewState();
        EXPECT_EQ(pFirst->GetCutMode(), 8);
        EXPECT_EQ(pSecond->GetCutMode(), 5);
        for (const auto& [iPosition, hStream] : mapShown)
        {
            const CPreviewPlayWnd* pWnd = Views()->GetPlayWnd(Views()->GetWindowOfPosition(iPosition));
            // Without resuming, the window must be idle and hold another stream or none, so both
            // checks compare with bResume instead of expecting true.
            EXPECT_EQ(pWnd->IsPreviewing(), c.bResume) << "position " << iPosition;
            EXPECT_EQ(pWnd->GetCurrentStream() == hStream, c.bResume) << "position " << iPosition;
        }
        // A position is the view's index times 1000 plus the window's index: 1 * 1000 + 3 is view
        // 1's fourth window.
        const CPreviewPlayWnd* pCycled = Views()->GetPlayWnd(Views()->GetWindowOfPosition(1003));
        EXPECT_EQ(pCycled->IsCycling(), c.bResume);
        // 40 is the dwell the cycle was started with; 20 is what a window reports when no cycle
        // was restored to it.
        EXPECT_EQ(pCycled->Cycle()->GetIntervalSeconds(), c.bResume ? 40 : 20);
        // Three cameras fill windows 0 to 2, so the fourth has to stay empty.
        EXPECT_FALSE(pFirst->GetPlayWndList().at(3)->IsPreviewing());
        // Restored previews make the page work: its start button offers to stop them once they play.
        const auto* pStart = pFirst->findChild<CMainviewStartButton*>("m_pBtnStartPreview");
        ASSERT_NE(pStart, nullptr);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pStart->GetState() == (c.bResume ? 1 : 0); }, TimeLimit(5000)));
        // The fixture cleans up only once per test, so each case ends with the same steps to give
        // the next one closed views and a fresh keeper.
        Views()->Release();
        Keeper()->Reset();
        Keeper()->Start();
    }
}

// Cameras or the group of a running cycle deleted: the state record neither throws nor stops, a cycle
// with nothing left ends, one with a camera left goes on, and the other windows' state is saved.
TEST_F(MainViewTest, ACycleWhoseCamerasWentEndsAndTheStateIsStillSaved)
{
    // bWholeView chooses between a cycle over all of view 1 and one in its fourth window. bCycling
    // tells whether the cycle should outlive the removal, which it does only where one of the two
    // cameras is left.
    struct Case
    {
        const char* pszName;
        bool bWholeView;
        int iRemoved; // cameras removed from the front; -1: the group deleted
        bool bCycling;
    };
    const Case cases[] = {
        {"a window's cycle, every camera removed", false, 2, false},
        {"a window's cycle, the group deleted", false, -1, false},
        {"a window's cycle, the first camera removed", false, 1, true},
        {"the view's cycle, every camera removed", true, 2, false},
        {"the view's cycle, the group deleted", true, -1, false},
    };
    int iAddress = 160;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const auto shown = Cameras("192.0.2." + std::to_string(iAddress++), 1);
        const auto cycled = Cameras("192.0.2." + std::to_string(iAddress++), 2);
        ASSERT_EQ(cycled.size(), 2u);
        CMainViewMulit* pFirst = Views()->OpenMainView(PageType(0));
        CMainViewMulit* pSecond = Views()->OpenMainView(PageType(1));
        pFirst->SetCutMode(2);
        pSecond->SetCutMode(5);
        ASSERT_TRUE(pFirst->PreviewGroup(g_GetStreamGroup(shown[0]), false));
        // Taken while the cameras are still in the group: the handle of a removed camera reads
        // empty and could no longer lead to it.
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = g_GetStreamGroup(cycled[0]);
        CPreviewPlayWnd* pCycleWnd = pSecond->GetPlayWndList().at(3);
        if (c.bWholeView)
            ASSERT_TRUE(pSecond->StartGroupCycle(hGroup, 60, true));
        else
            ASSERT_TRUE(pCycleWnd->StartGroupCycle(hGroup, 40));
        if (c.iRemoved < 0)
            Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->DeleteGroup(hGroup);
        else
            for (int i = 0; i < c.iRemoved; ++i)
                hGroup->RemoveStream(cycled[static_cast<size_t>(i)]);

        EXPECT_NO_THROW(Views()->SaveWorkState());
        // Checked right after the save without running the event loop, so a cycle with nothing
        // left must have ended by then.
        EXPECT_EQ(c.bWholeView ? pSecond->IsGroupCycling() : pCycleWnd->IsCycling(), c.bCycling);
        // The one stream is view 0's camera. A cycling window is recorded as a group cycle and not
        // as a stream, so the count is 1 even where the cycle goes on.
        EXPECT_EQ(Keeper()->GetWindowStreams().size(), 1u);
        EXPECT_EQ(Keeper()->GetGroupCycles().size(), c.bCycling ? 1u : 0u);
        Views()->Release();
        Keeper()->Reset();
        Keeper()->Start();
    }
}

// The saved layout has view 1 in mode 5, but only view 0 is opened. The state is taken as a whole
// or not at all: view 0 keeps its mode 2 although its own entry would fit.
TEST_F(MainViewTest, ASavedStateThatFitsOtherViewsIsLeftAlone)
{
    const auto shown = Cameras("192.0.2.150", 1);
    ASSERT_EQ(shown.size(), 1u);
    Keeper()->SetLayoutText("0-8_1-5_2-0_3-0_");
    ASSERT_TRUE(Keeper()->AddWindowStream(shown[0], 0));
    CMainViewMulit* pFirst = Views()->OpenMainView(PageType(0));
    Views()->RestorePreviewState();
    EXPECT_EQ(pFirst->GetCutMode(), 2) << "view 1 is not open now";
    EXPECT_FALSE(pFirst->GetPlayWndList().first()->IsPreviewing());
    // A restore that does not apply must not erase the record either.
    EXPECT_EQ(Keeper()->GetWindowStreams().size(), 1u) << "the state stays for a start that fits it";
}

} // namespace
