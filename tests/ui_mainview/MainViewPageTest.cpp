/*
 * Checks single live-view pages over simulated cameras by driving their windows, signals and keys
 * and reading the widgets back. The first test builds a page directly over LiveHost(); the others
 * open theirs through the shared container, which the fixture releases after each test. A test
 * that ties a page to a local object, such as a group model or a parent widget, has to untie it
 * before that object goes. Layout changes that arrive with the event loop are awaited under a time
 * limit, while other results are read straight after the call.
 */
#include "MainViewFixture.h"

#include "BusinessRelated/StreamQueries.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Shell/CViewMgr.h"
#include "support/TimeLimitTestSupport.h"

#include <quadrel/SimControl.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace
{

// The labels live in the tooltips alone: a button whose text came back would show it beside its
// icon, so each text is checked to be empty even after a change of language.
TEST_F(MainViewTest, TheFormShowsThePlayAreaWithTooltipsAndNoButtonTexts)
{
    CMainViewMulit page(LiveHost());
    const auto child = [&page](const char* pszName) { return page.findChild<QWidget*>(pszName); };
    EXPECT_EQ(page.findChild<QStackedWidget*>("m_pStackedWidget")->currentWidget(), child("m_pPagePlayArea"));
    EXPECT_FALSE(child("m_pVolumeBtn")->isEnabled());
    EXPECT_TRUE(child("m_pPagePicture")->isAncestorOf(child("m_pDisplayPic")));
    EXPECT_TRUE(child("m_pPagePicture")->isAncestorOf(child("m_pDisplayVideo")));
    // A change of language sets every text again; the start button's tip follows the page's state.
    QEvent change(QEvent::LanguageChange);
    // Sending is synchronous, so the texts are set again before the loop below reads them, and the
    // event may live on the stack because sendEvent does not take ownership.
    QCoreApplication::sendEvent(&page, &change);
    const std::pair<const char*, const char*> tips[] = {
        {"m_pBtnSave", "Save as"},
        {"m_pBtnRemove", "Remove"},
        {"m_pBtnSendEmail", "Email(less 5M)"},
        {"m_pBtnFullScreen", "Full Screen"},
        {"m_pBtnCutMore", "Screen"},
        {"m_pBtnStartPreview", "Start Playing"}, // the start button follows the page's play state
        {"m_pBtnSnapshot", "Snapshot"},
        {"m_pBtnLocalRecord", "Start Recording"},
        {"m_pBtnCyclePre", "Previous"},
        {"m_pBtnCycleNext", "Next"},
        {"m_pBtnCycle", "Start Cycling"},
        {"m_pVolumeBtn", "Volume"},
        {"m_pBtnCyclePreviewCtrl", ""},
    };
    for (const auto& [pszName, pszTip] : tips)
    {
        // The lookup goes by class as well as name, so it also fails when a button exists but is
        // no QToolButton; the assertion keeps a null from being read.
        const auto* pButton = page.findChild<QToolButton*>(pszName);
        ASSERT_NE(pButton, nullptr) << pszName;
        EXPECT_EQ(pButton->toolTip(), pszTip) << pszName;
        EXPECT_TRUE(pButton->text().isEmpty()) << pszName;
    }
    EXPECT_TRUE(page.findChild<QPushButton*>("m_pBtnShrink")->text().isEmpty());
    EXPECT_EQ(page.windowTitle(), "Form");
    EXPECT_EQ(page.objectName(), "CMainViewMulitWndClass");
}

// Mode 8 is the layout of 16 windows. Its window count comes from the layout and not from the
// list, so it still reads 16 when the page holds no window at all.
TEST_F(MainViewTest, AnEmptyWindowListKeepsTheLayoutAndLetsTheWindowsGo)
{
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->SetCutMode(8);
    // The list is kept here because the page gives its windows up in the next call; the same
    // pointers are checked and handed back later.
    const QList<CPreviewPlayWnd*> listWnd = pView->GetPlayWndList();
    pView->SetAvaliablePlayWnd({});
    EXPECT_EQ(pView->GetCutMode(), 8);
    EXPECT_EQ(pView->GetShowPlayWndCount(), 16);
    EXPECT_EQ(pView->GetCurPlayWnd(), nullptr);
    // A released window is only detached and deselected, not destroyed: it has no parent view
    // until a page takes it again.
    for (const CPreviewPlayWnd* pWnd : listWnd)
    {
        EXPECT_FALSE(pWnd->IsSelected());
        EXPECT_EQ(pWnd->ParentView(), nullptr);
    }
    pView->SetAvaliablePlayWnd(listWnd);
    EXPECT_EQ(pView->GetCutMode(), 8);
    // Taking windows back selects the first of them, so the page has a current window again
    // without any click.
    EXPECT_EQ(pView->GetCurPlayWnd(), listWnd.first());
    EXPECT_TRUE(listWnd.first()->IsSelected());
}

// The signal is emitted directly in place of a mouse double click. The first one enlarges the
// window, the second restores the grid; the layout follows later, so each step is awaited.
TEST_F(MainViewTest, DoubleClicksShowOneWindowAndBringTheGridBack)
{
    const auto cameras = Cameras("192.0.2.160", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->resize(1024, 768);
    pView->show();
    CPreviewPlayWnd* pWnd = pView->GetPlayWndList().at(1);
    ASSERT_TRUE(pView->UiStartStreamPreview(cameras[0], pWnd));
    const auto fills = [&] { return pView->IsPlayWndMaximized(pWnd); };
    // The window must have a size and not yet fill the area, otherwise the wait after the first
    // double click could pass on a layout that had never shown the grid.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pWnd->width() > 0 && !fills(); }, TimeLimit(2000)));
    emit pWnd->DoubleClickedSignal();
    EXPECT_TRUE(QTest::qWaitFor(fills, TimeLimit(2000))) << "the window fills the area";
    EXPECT_TRUE(pView->SplitManager()->IsSingleWindow(pWnd));
    emit pWnd->DoubleClickedSignal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fills(); }, TimeLimit(2000))) << "the grid comes back";

    // With one window in the layout there is nothing to enlarge or bring back, so the double click
    // must leave the mode at 1.
    pView->SetCutMode(1);
    pView->SelectPlayWnd(pView->GetPlayWndList().first(), true);
    emit pView->GetPlayWndList().first()->DoubleClickedSignal();
    EXPECT_EQ(pView->GetCutMode(), 1) << "a single window stays as it is";
}

TEST_F(MainViewTest, RemovingAGroupStopsItsCamerasOutsideCycles)
{
    const auto cameras = Cameras("192.0.2.161", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CMainviewGroupModel model;
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->SetGroupModel(&model);
    CPreviewPlayWnd* pWnd = pView->GetPlayWndList().at(2);
    // The second camera plays in the third window, so neither the first camera nor the first
    // window can make the check pass by chance.
    ASSERT_TRUE(pView->UiStartStreamPreview(cameras[1], pWnd));
    model.RemoveGroup(g_GetStreamGroup(cameras[1]));
    // There is no wait here: the window has to be stopped by the time the model's call returns.
    EXPECT_FALSE(pWnd->IsPreviewing());
    // The model is a local and goes at the end of this test, before the fixture releases the page,
    // so the page must drop its pointer first.
    pView->SetGroupModel(nullptr);
}

// The page sits in a host widget known to the view manager, as it would in a main window. Full
// screen turns only the play area into a top-level window and hides the host; leaving it puts both
// back.
TEST_F(MainViewTest, FullScreenTakesTheScreenAndEscapeGivesItBack)
{
    QWidget host;
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->setParent(&host);
    host.resize(800, 600);
    host.show();
    GetViewMgr()->AddView(0, &host, &host);
    GetViewMgr()->InsertPage(0, 0, PageType(0));
    CPTZControlWnd* pPanel = Views()->GetPTZControlWnd();
    pPanel->show();
    QWidget* pArea = pView->GetPlayArea();

    pView->ToggleFullScreen();
    EXPECT_TRUE(pView->IsFullScreen());
    EXPECT_TRUE(pArea->isWindow());
    // The whole screen is compared, not its available part, so the area has to cover task bars and
    // docks too.
    EXPECT_EQ(pArea->geometry(), pView->screen()->geometry());
    EXPECT_TRUE(host.isHidden());
    EXPECT_TRUE(pPanel->isVisible()) << "a panel that was up stays up over the full screen";

    // The key goes to the play area because that is the top-level window now, while the host is
    // hidden.
    QTest::keyClick(pArea, Qt::Key_Escape);
    EXPECT_FALSE(pView->IsFullScreen());
    EXPECT_FALSE(pArea->isWindow());
    EXPECT_TRUE(host.isVisible());
    pPanel->hide();
    GetViewMgr()->RemoveView(0);
    // A QWidget deletes its children, so the page has to leave the local host before the host is
    // destroyed, or the container would be left with a deleted page.
    pView->setParent(nullptr);
}

TEST_F(MainViewTest, ThePtzPanelStaysOnTheScreen)
{
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->move(0, 0);
    // The page is low and starts in the screen's corner, so a panel placed by the page's edges
    // alone could end up partly off the screen.
    pView->resize(800, 200);
    pView->show();
    const QRect area = pView->screen()->availableGeometry();
    const QPoint pos = Views()->GetPTZPanelPos(pView);
    EXPECT_TRUE(area.contains(QRect(pos, Views()->GetPTZControlWnd()->size()))) << pos.x() << "," << pos.y();
    // Without a page there is nothing to place the panel by, and the answer is the default point,
    // 0,0.
    EXPECT_EQ(Views()->GetPTZPanelPos(nullptr), QPoint());
}

// The streams of a device that stopped answering each wait out a connect time-out as they stop; stopping
// them side by side keeps the page's stop within two of them.
TEST_F(MainViewTest, StoppingSixteenWindowsWaitsOutOneConnectTimeOut)
{
    // Fast enough to keep the test short, slow enough that starting the stops costs little world time; the
    // thread checker's pace needs the world's own, or the streams time out before all sixteen are up.
    QuadrelSim::SetClockScale(kTimeLimitFactor == 1 ? 5 : 1);
    const auto cameras = Cameras("192.0.2.162", 16);
    ASSERT_EQ(cameras.size(), 16u);
    CMainViewMulit* pView = Views()->OpenMainView(PageType(0));
    pView->SetCutMode(8);
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(pView->UiStartStreamPreview(cameras[i], pView->GetPlayWndList().at(i)));
    // All sixteen viewers must be live first; a window still connecting might have no stream to
    // stop, and the count of 16 below would fail.
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::LiveViewerCount() >= 16; }, TimeLimit(10000)));
    const int64_t iTimeOut = QuadrelSim::ConnectTimeout();
    QuadrelSim::Fault fault;
    fault.function = "QDR_StopRealPlay";
    fault.delayMs = iTimeOut;
    fault.count = 16;
    // Each of the sixteen stop calls now takes one connect time-out, as if the device had gone
    // silent.
    QuadrelSim::InjectFault(fault);
    // Cleared after the streams have started and before they stop, so the journal read below holds
    // the stops of this step.
    QuadrelSim::ClearJournal();
    // The GUI thread's loop goes on meanwhile: it joins no stop.
    int iTicks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&iTicks] { ++iTicks; });
    // A timer of interval 0 fires whenever the event loop runs, so the count stays 0 if StopAll
    // blocks the GUI thread without handling events.
    ticker.start(0);
    pView->StopAll();
    ticker.stop();
    EXPECT_GT(iTicks, 0);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_StopRealPlay"), 16)
        << "every stream stopped before the page returned";
    // The stops ran side by side, off the GUI thread: from the first start to the last end they took
    // about one time-out.
    int64_t iFirst = std::numeric_limits<int64_t>::max();
    int64_t iLast = 0;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function != "QDR_StopRealPlay")
            continue;
        iFirst = std::min(iFirst, entry.startMs);
        iLast = std::max(iLast, entry.endMs);
    }
    // Measured from the earliest start to the latest end. Sixteen stops in a row would span
    // sixteen time-outs, and even two batches of eight would span two and fail the bound.
    const int64_t iTaken = iLast - iFirst;
    EXPECT_LT(iTaken, 2 * iTimeOut) << iTaken << " ms of world time";
    EXPECT_FALSE(pView->IsWorking());
    QuadrelSim::ClearFaults();
    // The fault and the clock scale belong to the simulator and not to this test's objects, so
    // both are put back for the tests that follow.
    QuadrelSim::SetClockScale(1);
}

} // namespace
