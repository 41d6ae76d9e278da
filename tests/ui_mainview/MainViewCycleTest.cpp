// Group preview, cycling, the camera menu and the instant-playback side of a live-view page.

#include "MainViewFixture.h"

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "MainView/CCyclePreviewParams.h"
#include "MainView/CDisplayPicture.h"
#include "MainView/CDisplayPlayBackVideo.h"
#include "MainView/CMainviewGroupView.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/CSelectCutNum.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "Public/CWarningDlg.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"
#include "ui_business/OperationRows.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStandardItem>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace
{

int CountRows(int iType, int iStream)
{
    const std::vector<OperationRow> rows = ReadOperationRows();
    return static_cast<int>(std::count_if(rows.cbegin(), rows.cend(),
                                          [&](const OperationRow& row)
                                          { return row.iType == iType && row.iStream == iStream; }));
}

// The camera's row in the live camera tree.
QModelIndex CameraIndex(const Vexmira::CHandle<Vexmira::CStream>& hCamera)
{
    const QStandardItem* pItem = MainViewTest::Views()->GetStreamItem(hCamera);
    return pItem != nullptr ? pItem->index() : QModelIndex();
}

// A page of 16 windows (four views open) double-clicking a group: few cameras shrink the split and
// play without a cycle, more cameras than windows cycle over all shown windows.
TEST_F(MainViewTest, AGroupFitsTheSplitOrCyclesOverIt)
{
    struct Case
    {
        const char* pszAddress;
        int iCameras;
        const char* pszLayout;
        bool bCycling;
    };
    const Case cases[] = {{"192.0.2.170", 3, "2x2-4", false}, {"192.0.2.171", 20, "4x4-16", true}};
    std::vector<std::vector<Vexmira::CHandle<Vexmira::CStream>>> groups;
    for (const Case& c : cases)
    {
        groups.push_back(Cameras(c.pszAddress, c.iCameras));
        ASSERT_EQ(static_cast<int>(groups.back().size()), c.iCameras);
    }
    for (int i = 0; i < CMainViewContainer::VIEW_COUNT; ++i)
        ASSERT_NE(Views()->OpenMainView(PageType(i)), nullptr);
    CMainViewMulit* pView = Views()->GetView(0);
    ASSERT_EQ(pView->GetPlayWndCount(), 16);
    for (size_t iCase = 0; iCase < std::size(cases); ++iCase)
    {
        const Case& c = cases[iCase];
        SCOPED_TRACE(c.pszAddress);
        const auto& cameras = groups[iCase];
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = g_GetStreamGroup(cameras[0]);
        const QModelIndex groupIndex = CameraIndex(cameras[0]).parent();
        ASSERT_TRUE(pView->GetGroupAt(groupIndex.row()) == hGroup);
        pView->OnGroupDoubleClicked(groupIndex);
        EXPECT_EQ(CInterfaceSplitManager::GetTemplateName(pView->GetCutMode()), c.pszLayout);
        EXPECT_EQ(pView->IsGroupCycling(), c.bCycling);
        if (c.bCycling)
        {
            int iDwell = 0;
            int iGroupLsh = -1;
            std::vector<int> vecWindows;
            pView->GetGroupCycleInfo(iDwell, iGroupLsh, vecWindows);
            EXPECT_EQ(iDwell, 20) << "the cycle settings' dwell";
            EXPECT_EQ(iGroupLsh, hGroup->GetInfo()->LSH);
            EXPECT_EQ(vecWindows.size(), 16u);
            EXPECT_TRUE(pView->IsStreamInGroupCycle(cameras[19]));
            EXPECT_TRUE(pView->IsPlayWndInCycle(pView->GetPlayWndList().at(0)));
        }
        else
        {
            for (int i = 0; i < c.iCameras; ++i)
                EXPECT_TRUE(pView->GetPlayWndList().at(i)->GetCurrentStream() == cameras[i])
                    << "window " << i;
            EXPECT_FALSE(pView->GetPlayWndList().at(3)->IsPreviewing());
        }
        EXPECT_EQ(pView->findChild<CMainviewStartButton*>("m_pBtnStartPreview")->GetState(), 1);
        EXPECT_EQ(pView->findChild<QToolButton*>("m_pBtnCutMore")->isEnabled(), !c.bCycling)
            << "no split change under a cycle";
    }
    pView->StopAll();
    EXPECT_FALSE(pView->IsWorking());
    EXPECT_EQ(pView->findChild<CMainviewStartButton*>("m_pBtnStartPreview")->GetState(), 0);
}

// A camera double-clicked in the tree moves to the selected window; a second double click on the
// camera in its own window stops it.
TEST_F(MainViewTest, DoubleClickingACameraMovesOrStopsIt)
{
    const auto cameras = Cameras("192.0.2.172", 2);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->SetCutMode(2);
    const QModelIndex cameraIndex = CameraIndex(cameras[0]);
    ASSERT_TRUE(cameraIndex.isValid());
    CPreviewPlayWnd* pFirst = pView->GetPlayWndList().at(0);
    CPreviewPlayWnd* pSecond = pView->GetPlayWndList().at(1);

    pView->SelectPlayWnd(pFirst, true);
    pView->OnGroupDoubleClicked(cameraIndex);
    EXPECT_TRUE(pFirst->GetCurrentStream() == cameras[0]);
    pView->SelectPlayWnd(pSecond, true);
    pView->OnGroupDoubleClicked(cameraIndex);
    EXPECT_TRUE(pSecond->GetCurrentStream() == cameras[0]);
    EXPECT_FALSE(pFirst->IsPreviewing()) << "a camera runs in one window outside cycles";
    pView->OnGroupDoubleClicked(cameraIndex);
    EXPECT_FALSE(pSecond->IsPreviewing());
    pView->OnGroupDoubleClicked(cameraIndex);
    EXPECT_TRUE(pSecond->IsPreviewing());
}

// The single-window option cycles a group in the selected window; a group of one camera just plays.
TEST_F(MainViewTest, TheSingleWindowOptionCyclesInTheSelectedWindow)
{
    const auto two = Cameras("192.0.2.173", 2);
    const auto one = Cameras("192.0.2.174", 1);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->SetCutMode(2);
    pView->CyclePreviewParams()->SetMoreWindows(false);
    pView->CyclePreviewParams()->SetDwellTime(180);
    CPreviewPlayWnd* pWnd = pView->GetPlayWndList().at(2);
    pView->SelectPlayWnd(pWnd, true);
    struct Case
    {
        Vexmira::CHandle<Vexmira::CStream> hCamera;
        bool bCycling;
    };
    for (const Case& c : {Case{two[0], true}, Case{one[0], false}})
    {
        pView->GetGroupView()->setCurrentIndex(CameraIndex(c.hCamera));
        pView->OnCycleBtnClicked();
        EXPECT_EQ(pWnd->IsCycling(), c.bCycling);
        if (c.bCycling)
        {
            EXPECT_EQ(pWnd->Cycle()->GetIntervalSeconds(), 180);
            EXPECT_FALSE(pView->IsGroupCycling());
            pView->OnCycleBtnClicked();
            EXPECT_FALSE(pWnd->IsCycling()) << "the button stops the window's cycle";
        }
        else
        {
            EXPECT_TRUE(pWnd->GetCurrentStream() == c.hCamera);
        }
    }
}

// Voice talk from the camera menu: a start the device refused is told and not logged as started.
TEST_F(MainViewTest, VoiceTalkIsLoggedOnlyWhenItStarted)
{
    const auto cameras = Cameras("192.0.2.175", 1);
    const int iLsh = Info(cameras[0]).LSH;
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    CNoticeWatch notices;
    QuadrelSim::FailNext("QDR_StartVoiceCom_V30", 7);
    pView->OnGroupMenuVoiceTalk(static_cast<uint>(iLsh));
    EXPECT_TRUE(notices.Rows().join('\n').contains("Start voice talking failed."));
    EXPECT_EQ(CountRows(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_VOICE_TALK), iLsh), 0);

    pView->OnGroupMenuVoiceTalk(static_cast<uint>(iLsh));
    EXPECT_EQ(CountRows(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_VOICE_TALK), iLsh), 1);
    pView->OnGroupMenuVoiceTalk(static_cast<uint>(iLsh));
    EXPECT_EQ(CountRows(Vexmira::LogCodeNumber(Vexmira::OPLOG_STOP_VOICE_TALK), iLsh), 1);
    pView->OnGroupMenuVoiceTalk(12345678);
    EXPECT_EQ(CountRows(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_VOICE_TALK), iLsh), 1)
        << "an unknown camera does nothing";
}

// A search for the slider never holds the GUI thread, and only the selected window's results reach the
// slider.
TEST_F(MainViewTest, SearchesForTheSliderDoNotBlockAndComeFromTheSelectedWindow)
{
    const auto cameras = Cameras("192.0.2.176", 2);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->resize(1280, 800);
    pView->show();
    pView->SetCutMode(2);
    CPreviewPlayWnd* pWnd = pView->GetPlayWndList().at(0);
    ASSERT_TRUE(pView->UiStartStreamPreview(cameras[0], pWnd));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWnd->IsStartedLook(); }, TimeLimit(5000)));
    pView->SelectPlayWnd(pWnd, true);

    QuadrelSim::Fault hang;
    hang.function = "QDR_FindFile_V30";
    hang.delayMs = -1;
    hang.count = 2;
    QuadrelSim::InjectFault(hang);
    // A failed expectation below still lets the hung calls go, or the window's end would wait for them.
    const auto releaseHangs = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QuadrelSim::ClearFaults();
        });
    pWnd->SwitchState(); // instant playback: the page searches the day
    ASSERT_TRUE(pWnd->IsPlaybackMode());
    // The month's marks search the same way and may hang on the second fault first on a busy machine.
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(pView->OnSearchPlayBackFile()) << "a new day is asked while the last search still hangs";
    EXPECT_LT(clock.elapsed(), TimeLimit(1000));

    CTagTimeSlider* pSlider = pView->findChild<CTagTimeSlider*>("m_pTimeSlider");
    CTimeRectSeries* pRecords = pSlider->RecordSeries();
    QuadrelSim::ReleaseHangs();
    QuadrelSim::ClearFaults();
    // The selected window's finish fills the slider; another window's finish changes nothing on it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRecords->RectCount() > 0; }, TimeLimit(10000)));
    pSlider->Reset();
    pView->OnPlaybackSearchFinish(pWnd->GetIndex() + 1);
    EXPECT_EQ(pRecords->RectCount(), 0);
    pView->OnPlaybackSearchFinish(pWnd->GetIndex());
    EXPECT_GT(pRecords->RectCount(), 0);
    pWnd->StopPreview();
}

} // namespace

namespace
{
QStringList g_questions;
int RecordQuestion(const QString&, const QString& strText, bool)
{
    g_questions << strText;
    return 0;
}
} // namespace

// The tree's "SnapShots" and "Local Clips" rows show the files panels in place of the play area and the
// live controls; a camera row brings them back. Mail with untouched settings offers the settings.
TEST_F(MainViewTest, FilesRowsSwapThePlayAreaForTheirPanel)
{
    const auto cameras = Cameras("192.0.2.177", 1);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->resize(1280, 800);
    pView->show();
    const QModelIndex cameraIndex = CameraIndex(cameras[0]);
    const QModelIndex groupIndex = cameraIndex.parent();
    const int iRows = pView->GetGroupView()->model()->rowCount(groupIndex);
    auto* pPictures = pView->findChild<CDisplayPicture*>("m_pDisplayPic");
    auto* pClips = pView->findChild<CDisplayPlayBackVideo*>("m_pDisplayVideo");
    auto* pControls = pView->findChild<QWidget*>("m_pFramePreViewCtrl");
    auto* pDate = pView->findChild<QWidget*>("m_pDate");
    auto* pFilesBar = pView->findChild<QWidget*>("m_pFrameSnapshot");
    ASSERT_NE(pPictures, nullptr);
    ASSERT_NE(pClips, nullptr);
    struct Case
    {
        int iRow; // from the end: 1 "SnapShots", 2 "Local Clips"
        QWidget* pShown;
        QWidget* pHidden;
    };
    for (const Case& c : {Case{1, pPictures, pClips}, Case{2, pClips, pPictures}})
    {
        pView->OnGroupSelectionChanged(groupIndex.model()->index(iRows - c.iRow, 0, groupIndex));
        EXPECT_TRUE(c.pShown->isVisible());
        EXPECT_FALSE(c.pHidden->isVisible());
        EXPECT_FALSE(pControls->isVisible());
        EXPECT_FALSE(pDate->isVisible());
        EXPECT_TRUE(pFilesBar->isVisible());
        EXPECT_TRUE(static_cast<CDisplayPicture*>(c.pShown)->Group() == g_GetStreamGroup(cameras[0]));
    }
    g_questions.clear();
    SetMessageBoxHook(&RecordQuestion);
    pView->OnSendEmailBtnClicked();
    SetMessageBoxHook(nullptr);
    EXPECT_EQ(g_questions, QStringList{"Do you want to configure email?"});

    pView->OnGroupSelectionChanged(cameraIndex);
    EXPECT_FALSE(pPictures->isVisible());
    EXPECT_TRUE(pControls->isVisible());
    EXPECT_TRUE(pDate->isVisible());
    EXPECT_FALSE(pFilesBar->isVisible());
}

// Without a selected window the calendar, the slider and its tags change nothing.
TEST_F(MainViewTest, WithoutASelectedWindowTheTimeLineDoesNothing)
{
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->SelectPlayWnd(nullptr, true);
    EXPECT_FALSE(pView->OnSearchPlayBackFile());
    pView->OnCalenderClick(QDate(2026, 1, 2));
    pView->OnTimeSliderClicked(1700000000);
    pView->OnSlotDelTag(1700000000);
    pView->OnModifyTagName("gate", 1700000000);
    EXPECT_EQ(pView->findChild<CTagTimeSlider*>("m_pTimeSlider")->RecordSeries()->RectCount(), 0);
    EXPECT_FALSE(pView->IsWorking());
}

// The bottom bar's pop-ups on the page: the split picker offers what the view's share holds and
// applies a mode; the cycle settings show a running group cycle locked.
TEST_F(MainViewTest, BottomBarPopupsFollowThePage)
{
    const auto cameras = Cameras("192.0.2.178", 6);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    Views()->OpenMainView(PageType(1));
    pView->resize(1280, 800);
    pView->show();
    CSelectCutNum* pPicker = pView->SelectCutNum();
    EXPECT_TRUE(pPicker->Button(16)->isVisibleTo(pPicker)) << "32 windows";
    EXPECT_FALSE(pPicker->Button(17)->isVisibleTo(pPicker));
    pView->findChild<QToolButton*>("m_pBtnCutMore")->click();
    EXPECT_TRUE(pPicker->isVisible());
    pPicker->Button(5)->click();
    EXPECT_EQ(pView->GetCutMode(), 5);
    pPicker->hide();

    CCyclePreviewParams* pParams = pView->CyclePreviewParams();
    pParams->SetMoreWindows(true);
    pParams->SetDwellTime(60);
    ASSERT_TRUE(pView->StartGroupCycle(g_GetStreamGroup(cameras[0]), 60, true));
    pParams->SetDwellTime(300);
    pView->findChild<QToolButton*>("m_pBtnCyclePreviewCtrl")->click();
    EXPECT_TRUE(pParams->isVisible());
    EXPECT_TRUE(pParams->IsMoreWindows());
    EXPECT_EQ(pParams->GetDwellTime(), 60) << "the running cycle's dwell";
    EXPECT_FALSE(pParams->findChild<QWidget*>("m_pSliderTime")->isEnabled());
    pParams->hide();
    pView->StopAll();
    pView->findChild<QToolButton*>("m_pBtnCyclePreviewCtrl")->click();
    EXPECT_TRUE(pParams->findChild<QWidget*>("m_pSliderTime")->isEnabled());
    pParams->hide();
}
