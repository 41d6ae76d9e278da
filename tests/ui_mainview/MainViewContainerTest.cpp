/*
 * Drives the container of live views through Views() and reads the outcome back from its pages. Up
 * to four open views divide one pool of 64 play windows, and each open or close changes which view
 * holds which windows. Position IDs, neighbour moves and swaps depend on that holding, and fail
 * once no view holds the window. GetView takes a view index, while opening and closing take
 * PageType(index). The camera tests start previews or cycles on a page, then act through the
 * container and check that both agree.
 */
#include "MainViewFixture.h"

#include "BusinessRelated/StreamQueries.h"

#include <QSet>
#include <QTest>

namespace
{

// The open views' lists never share a window and, together, hold the whole pool.
void ExpectPoolShared()
{
    // The set and the total are both needed: 64 listed windows with only 63 distinct indexes would
    // mean one window is in two views and another in none.
    QSet<int> setWindows;
    int iTotal = 0;
    for (int i = 0; i < CMainViewContainer::VIEW_COUNT; ++i)
    {
        const CMainViewMulit* pView = MainViewTest::Views()->GetView(i);
        if (!pView->IsOpened())
            continue;
        for (const CPreviewPlayWnd* pWnd : pView->GetPlayWndList())
        {
            setWindows.insert(pWnd->GetIndex());
            ++iTotal;
        }
    }
    EXPECT_EQ(iTotal, CMainViewContainer::POOL_WINDOWS);
    EXPECT_EQ(setWindows.size(), CMainViewContainer::POOL_WINDOWS);
}

TEST_F(MainViewTest, ViewsShareThePoolAsTheyOpenAndClose)
{
    struct Step
    {
        bool bOpen;
        int iView;
        // One entry per view index, with -1 for a closed view.
        QList<int> listShares;
    };
    // Each row starts from the shares the row before left, so the order matters. Opening view 2
    // halves view 0's 32 into 16 and 16 and leaves view 1 alone. A closing view's windows go whole
    // to one view: closing view 2 from {-1, 32, 16, 16} gives its 16 to view 3, since view 1
    // already has 32.
    const Step steps[] = {
        {true, 0, {64, -1, -1, -1}},  {true, 1, {32, 32, -1, -1}},  {true, 2, {16, 32, 16, -1}},
        {true, 3, {16, 16, 16, 16}},  {false, 1, {32, -1, 16, 16}}, {true, 1, {16, 16, 16, 16}},
        {false, 0, {-1, 32, 16, 16}}, {false, 2, {-1, 32, -1, 32}}, {true, 2, {-1, 16, 16, 32}},
    };
    for (const Step& step : steps)
    {
        if (step.bOpen)
            ASSERT_NE(Views()->OpenMainView(PageType(step.iView)), nullptr);
        else
            Views()->CloseMainView(PageType(step.iView));
        EXPECT_EQ(Shares(), step.listShares) << (step.bOpen ? "open " : "close ") << step.iView;
        ExpectPoolShared();
    }
    EXPECT_EQ(Views()->OpenMainView(17), nullptr) << "not a main view";
}

TEST_F(MainViewTest, TheLastViewClosedLeavesThePoolToTheNextInIndexOrder)
{
    Views()->OpenMainView(PageType(0));
    Views()->CloseMainView(PageType(0));
    EXPECT_EQ(Views()->GetViewOfWindow(0), -1);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(3));
    // Stops here on a short list, because at(i) below would run past its end.
    ASSERT_EQ(pView->GetPlayWndCount(), 64);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(pView->GetPlayWndList().at(i)->GetIndex(), i);
}

TEST_F(MainViewTest, ShareTablesGiveNothingOutsideOneToFourViews)
{
    // Columns are the number of open views, the first view's share and the share of each other
    // view. Three views give 32 + 16 + 16 = 64.
    const int cases[][3] = {{0, 0, 0},   {1, 64, 64}, {2, 32, 32}, {3, 32, 16},
                            {4, 16, 16}, {5, 0, 0},   {-1, 0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CMainViewContainer::GetFirstViewShare(c[0]), c[1]) << c[0];
        EXPECT_EQ(CMainViewContainer::GetOtherViewShare(c[0]), c[2]) << c[0];
    }
}

TEST_F(MainViewTest, AViewShowingMoreWindowsThanItKeepsFallsBackToFour)
{
    struct Case
    {
        int iMode;
        int iModeAfter;
        int iShownAfter;
    };
    // Opening view 1 leaves view 0 with 32 windows. Mode 17 shows 64 and no longer fits, so it
    // drops to mode 2; mode 16 shows exactly 32 and stays.
    for (const Case& c : {Case{17, 2, 4}, Case{16, 16, 32}, Case{8, 8, 16}})
    {
        CMainViewMulit* pFirst = Views()->OpenMainView(PageType(0));
        pFirst->SetCutMode(c.iMode);
        Views()->OpenMainView(PageType(1));
        EXPECT_EQ(pFirst->GetPlayWndCount(), 32);
        EXPECT_EQ(pFirst->GetCutMode(), c.iModeAfter) << "mode " << c.iMode;
        EXPECT_EQ(pFirst->GetShowPlayWndCount(), c.iShownAfter) << "mode " << c.iMode;
        // Closing both views lets the next case open view 0 with the full pool again.
        Views()->CloseMainView(PageType(1));
        Views()->CloseMainView(PageType(0));
    }
}

TEST_F(MainViewTest, PositionIdsNameAPlaceInAnOpenView)
{
    Views()->OpenMainView(PageType(0));
    Views()->OpenMainView(PageType(1));
    // A position is the view index times 1000 plus the place in that view's list. Window 40 is
    // place 40 - 32 = 8 of view 1, hence 1008.
    const int cases[][2] = {{40, 1008}, {31, 31}, {0, 0}, {63, 1031}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Views()->GetPositionID(c[0]), c[1]);
        EXPECT_EQ(Views()->GetWindowOfPosition(c[1]), c[0]);
    }
    // 1032 and 999 lie past the 32 windows of views 1 and 0, view 2 is closed, and there is no
    // view 4.
    for (int iPosition : {1032, 2000, 4000, -1, 999})
        EXPECT_EQ(Views()->GetWindowOfPosition(iPosition), -1) << iPosition;
    EXPECT_EQ(Views()->GetPositionID(64), -1);
    EXPECT_EQ(Views()->GetPositionID(-1), -1);
}

TEST_F(MainViewTest, NeighbourCodesMoveTheSelectionInTheGrid)
{
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->resize(1024, 768);
    pView->show();
    pView->SetCutMode(8);
    // Window 5 sits in the second row and column of "4x4-16".
    const int cases[][2] = {{0, 1}, {1, 9}, {2, 4}, {3, 6}, {4, 1}};
    for (const auto& c : cases)
    {
        // Each call moves the selection, so window 5 is selected again before the next code. In
        // rows of four, 5 - 4 = 1 is above and 5 + 4 = 9 below; codes 0 and 4 both go up.
        pView->SelectPlayWnd(pView->GetPlayWndList().at(5), true);
        EXPECT_EQ(Views()->SelectNeighbourWindow(5, c[0]), c[1]) << "code " << c[0];
        EXPECT_EQ(pView->GetCurPlayWnd()->GetIndex(), c[1]);
    }
    EXPECT_EQ(Views()->SelectNeighbourWindow(64, 1), -1);
    Views()->CloseMainView(PageType(0));
    EXPECT_EQ(Views()->SelectNeighbourWindow(5, 1), -1) << "a window no view holds";
}

TEST_F(MainViewTest, SplitModesLayTheWindowsOutAndShowOnlyTheirCount)
{
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->resize(1024, 768);
    // isVisible() is true only while the parents are shown too, so the count below needs a shown
    // page.
    pView->show();
    for (int iMode = 1; iMode <= 17; ++iMode)
    {
        const int iCount = pView->SetCutMode(iMode);
        EXPECT_EQ(pView->GetCutMode(), iMode);
        int iVisible = 0;
        for (const CPreviewPlayWnd* pWnd : pView->GetPlayWndList())
            iVisible += pWnd->isVisible() ? 1 : 0;
        EXPECT_EQ(iVisible, iCount) << "mode " << iMode;
    }
    // The return value is the number of windows shown, here still that of mode 17 from the loop's
    // last round.
    EXPECT_EQ(pView->SetCutMode(0), 64) << "mode 0 changes nothing";
    EXPECT_EQ(pView->GetCutMode(), 17);
}

} // namespace

namespace
{

TEST_F(MainViewTest, SwappedWindowsTakeEachOthersCameraAndRecording)
{
    const auto cameras = Cameras("192.0.2.170", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    CPreviewPlayWnd* pFirst = pView->GetPlayWndList().at(0);
    CPreviewPlayWnd* pSecond = pView->GetPlayWndList().at(1);
    ASSERT_TRUE(pView->UiStartStreamPreview(cameras[0], pFirst));
    ASSERT_TRUE(pView->UiStartStreamPreview(cameras[1], pSecond));
    ASSERT_TRUE(pFirst->StartLocalRecord(cameras[0]));
    EXPECT_TRUE(Views()->IsStreamRecording(cameras[0]));

    // View 0 holds the whole pool, so window indexes 0 and 1 are its first two list entries.
    EXPECT_TRUE(Views()->SwapWindowPreview(0, 1));
    EXPECT_EQ(pFirst->GetCurrentStream(), cameras[1]);
    EXPECT_EQ(pSecond->GetCurrentStream(), cameras[0]);
    EXPECT_TRUE(pSecond->IsLocalRecording()) << "the recording moves with its camera";
    EXPECT_FALSE(pFirst->IsLocalRecording());
    EXPECT_FALSE(Views()->SwapWindowPreview(0, 64));
    Views()->CloseMainView(PageType(0));
    EXPECT_FALSE(Views()->SwapWindowPreview(0, 1)) << "windows no view holds";
}

TEST_F(MainViewTest, RecordingsFollowTheCameraToItsWindow)
{
    const auto cameras = Cameras("192.0.2.171", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    CPreviewPlayWnd* pWnd = pView->GetPlayWndList().at(3);
    ASSERT_TRUE(pView->UiStartStreamPreview(cameras[0], pWnd));
    Views()->StartStreamRecord(cameras[1]);
    EXPECT_FALSE(pWnd->IsLocalRecording()) << "another camera records nowhere";
    Views()->StartStreamRecord(cameras[0]);
    EXPECT_TRUE(pWnd->IsLocalRecording());
    EXPECT_TRUE(Views()->IsStreamRecording(cameras[0]));
    Views()->StopStreamRecord(cameras[0]);
    EXPECT_FALSE(pWnd->IsLocalRecording());
    // Stopping the recording leaves the preview running.
    EXPECT_TRUE(Views()->IsStreamPreviewingOutsideCycle(cameras[0]));
    Views()->StopStreamPreview(cameras[0], true);
    EXPECT_FALSE(Views()->IsStreamPreviewing(cameras[0]));
}

TEST_F(MainViewTest, AViewOpensDuringACycleOnlyWhenItIsOpenAlready)
{
    const auto cameras = Cameras("192.0.2.172", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(1));
    ASSERT_TRUE(pView->StartGroupCycle(g_GetStreamGroup(cameras[0]), 20, true));
    struct Case
    {
        int iPageType;
        bool bAnswer;
        bool bCycling;
    };
    // An open view may be opened again, and a closed one is refused because of the cycle. Page
    // type 17 is refused too, but with the flag false, which tells the two refusals apart.
    for (const Case& c :
         {Case{PageType(1), true, false}, Case{PageType(0), false, true}, Case{17, false, false}})
    {
        // Starts as the opposite of the expected value, so the check fails if the call leaves the
        // flag unwritten.
        bool bCycling = !c.bCycling;
        EXPECT_EQ(Views()->CanOpenMainView(c.iPageType, bCycling), c.bAnswer) << c.iPageType;
        EXPECT_EQ(bCycling, c.bCycling) << c.iPageType;
    }
    EXPECT_TRUE(Views()->IsAnyViewCycling());
    EXPECT_TRUE(Views()->IsStreamCycling(cameras[0]));
    Views()->StopAllCycle();
    EXPECT_FALSE(Views()->IsAnyViewCycling());
    bool bCycling = true;
    EXPECT_TRUE(Views()->CanOpenMainView(PageType(0), bCycling));
}

} // namespace

namespace
{

// The pages of a closed main window may be deleted by the page manager; the pool then starts again.
TEST_F(MainViewTest, ViewsDeletedWithTheirPagesGiveAFreshPool)
{
    Views()->OpenMainView(PageType(0));
    Views()->OpenMainView(PageType(1));
    // Deleting the page bypasses CloseMainView, so the container has to let go of it without being
    // told to close it.
    delete Views()->GetView(1);
    EXPECT_NE(Views()->GetPTZControlWnd(), nullptr) << "view 0 and its panel are still there";
    delete Views()->GetView(0);
    EXPECT_EQ(Views()->GetPTZControlWnd(), nullptr);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(1));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetPlayWndCount(), 64);
    EXPECT_EQ(Shares(), (QList<int>{-1, 64, -1, -1}));
    EXPECT_NE(Views()->GetPTZControlWnd(), nullptr);
}

} // namespace
