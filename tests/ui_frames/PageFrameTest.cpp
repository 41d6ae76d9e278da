/*
 * Checks how tabs and their pages move between the main window and detached windows, and what
 * happens when either is closed. Dragging a tab out creates a second frame, and the page object
 * moves with the tab. The tab lists, the page stack and the view manager's record must agree after
 * each move, so the tests compare them. Windows are deleted through the event loop, so the tests
 * hold them in guarded pointers and wait for these to become null. Questions to the live view go
 * through the host a frame was given, which a recording host makes visible here.
 */
#include "WindowTestSupport.h"

#include "Frame/CBaseFrame.h"
#include "Frame/PageTypes.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Pages/Panel/CControlPanelFrame.h"
#include "Public/CListWidget.h"
#include "Public/CPushButton.h"
#include "Public/CTabItem.h"
#include "Public/ChaseDialog.h"
#include "Public/Video/CVideoSurface.h"
#include "Shell/ClientWriterProperty.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_mainview/NullLiveHost.h"

#include <QStackedWidget>

namespace
{

// A page that refuses to close while it works.
class CBusyPage : public CBaseFrame
{
public:
    // Gives the type of an existing page, so that opening this type can show the test's page in
    // place of the real one.
    int GetPageType() override { return PageType::SMSManagement; }
    bool CanClose() override { return m_bCanClose; }
    // False at first, so a close is refused until the test changes it.
    bool m_bCanClose = false;
};

using PageFrame = CWindowFixture;

// Records what a frame asks of the live view; it declines every main view.
class CFrameHost : public CNullLiveHost
{
public:
    // Notes the type asked for and leaves iPageType as it was. False tells the frame not to open a
    // main view.
    bool ResolveMainViewToOpen(int& iPageType, QWidget*) override
    {
        vecResolved.push_back(iPageType);
        return false;
    }
    void SetCalendarDate(const QDate& date) override { vecDates.push_back(date); }
    void SetMemNotEnoughStopPlay() override { ++iMemoryStops; }

    std::vector<int> vecResolved;
    std::vector<QDate> vecDates;
    int iMemoryStops = 0;
};

// The main window's frame asks the live view's container it was given; another frame asks only its own
// host, whose answer decides.
TEST_F(PageFrame, AFrameAsksTheLiveViewOnlyThroughItsHost)
{
    OpenWindow();
    // The cast turns the container's pointer into one to its host base, the type that GetHost() is
    // compared as.
    EXPECT_EQ(Frame0()->GetHost(),
              static_cast<ILiveViewHost*>(Vexmira::CSingleton<CMainViewContainer>::GetInstance()));
    CFrameHost host;
    // The frame has no parent, so the test deletes it itself at the end.
    QPointer<CBaseDragFrame> pFrame = new CBaseDragFrame(nullptr, &host);
    pFrame->OnCurrentDateChange(QDate(2026, 3, 4));
    pFrame->OnMemNotEnough();
    pFrame->OnShowPage(PageType::MainView);
    EXPECT_EQ(host.vecDates, std::vector<QDate>({QDate(2026, 3, 4)}));
    EXPECT_EQ(host.iMemoryStops, 1);
    EXPECT_EQ(host.vecResolved, std::vector<int>({PageType::MainView}));
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1})) << "declined by the host: no main view opened";
    delete pFrame.data();
}

TEST_F(PageFrame, TabDroppedNowhereOpensA1024x768WindowAtTheMouseWhollyOnScreen)
{
    struct Row
    {
        const char* pszCase;
        QPoint ptMouse;
        QPoint ptTopLeft;
    };
    // The screen is 1920 x 1080; the corner goes one pixel up and left of the
    // mouse, then as far in as the whole window needs.
    const Row rows[] = {
        {"inside the screen", {500, 300}, {499, 299}},
        {"near the bottom edge", {500, 1000}, {499, 1080 - 768}},
        {"beyond the right and bottom edges", {2500, 1500}, {1920 - 1024, 1080 - 768}},
        {"left of and above the screen", {-40, -40}, {0, 0}},
    };
    // Each row has its own window, deleted at the end of the loop body, so a detached frame from
    // one row cannot be counted in the next.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        OpenWindow();
        Open(Frame0(), PageType::Emap);
        ASSERT_EQ(Frame0()->TabTypes(), QList<int>({1, 3}));
        // The mouse is placed before the drag because the new window takes its corner from it.
        QCursor::setPos(row.ptMouse);
        DragCurrentTabOut(Frame0());
        const std::vector<CBaseDragFrame*> vecDetached = DetachedFrames();
        ASSERT_EQ(vecDetached.size(), 1u);
        CBaseDragFrame* pDetached = vecDetached.front();
        EXPECT_TRUE(pDetached->isVisible());
        // The detached frame has the main window as its parent and is still a top-level window.
        EXPECT_TRUE(pDetached->isWindow());
        EXPECT_EQ(pDetached->parentWidget(), m_pWindow.data());
        EXPECT_EQ(pDetached->size(), QSize(1024, 768));
        // For a mouse at (2500, 1500) the corner would be (2499, 1499). A window of 1024 x 768
        // then has to move in to (896, 312).
        EXPECT_EQ(pDetached->pos(), row.ptTopLeft);
        EXPECT_EQ(pDetached->TabTypes(), QList<int>({PageType::Emap}));
        EXPECT_EQ(pDetached->GetPageStack()->currentWidget(), Pages()->FindPage(PageType::Emap));
        EXPECT_EQ(pDetached->GetHost(), Frame0()->GetHost()) << "the live view of the frame it left";
        EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1}));
        // The view manager's record is compared as well as the tabs, because the two are kept
        // apart and must tell the same.
        EXPECT_EQ(ViewPages(0), QList<int>({1}));
        EXPECT_EQ(ViewPages(pDetached->GetViewIndex()), QList<int>({PageType::Emap}));
        // The detached window has no menus and no minimise button.
        EXPECT_EQ(pDetached->GetTitle()->MenuBar(), nullptr);
        EXPECT_TRUE(pDetached->GetTitle()->MinimizeButton()->isHidden());
        EXPECT_NE(pDetached->GetTitle()->MaxButton()->menu(), nullptr);
        DeleteWindow();
    }
}

TEST_F(PageFrame, TabDraggedBackClosesTheExtraWindowAndThePageMovesWithIt)
{
    OpenWindow();
    Open(Frame0(), PageType::LocalLog);
    DragCurrentTabOut(Frame0());
    ASSERT_EQ(DetachedFrames().size(), 1u);
    // A guarded pointer, because the frame deletes itself later and the test has to notice it.
    QPointer<CBaseDragFrame> pDetached = DetachedFrames().front();
    CBaseFrame* pPage = Pages()->FindPage(PageType::LocalLog);
    ASSERT_NE(pPage, nullptr);

    // Dropped into the main frame, the tab is taken over there. The detached frame has lost its
    // only tab and closes.
    DragCurrentTabOut(pDetached, IntoFrame(Frame0()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDetached.isNull(); }, TimeLimit(2000)));
    EXPECT_TRUE(DetachedFrames().empty());
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, PageType::LocalLog}));
    EXPECT_EQ(ViewPages(0), QList<int>({1, PageType::LocalLog}));
    // The same object as before the drag: the page is moved, not created again.
    EXPECT_EQ(Pages()->FindPage(PageType::LocalLog), pPage);
    EXPECT_EQ(Frame0()->GetPageStack()->currentWidget(), pPage);
    EXPECT_TRUE(pPage->IsOpen());
}

TEST_F(PageFrame, ClosingTabs)
{
    OpenWindow();
    // The main window's only tab stays; the window is asked to close instead
    // (Cancel here).
    {
        CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
        // Emits the signal of a tab's close request directly. Index 0 is the sole tab here, so the
        // request turns into one for the whole window.
        emit Frame0()->GetTabScene()->SignalTabAboutToClose(0);
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1}));
    EXPECT_TRUE(m_pWindow->isVisible());

    // The last tab of a detached window: the window goes, the page stays for its
    // next opening.
    Open(Frame0(), PageType::EventSearch);
    DragCurrentTabOut(Frame0());
    QPointer<CBaseDragFrame> pDetached = DetachedFrames().front();
    // Guarded, to tell a page that outlived its window from one deleted along with it.
    QPointer<CBaseFrame> pPage = Pages()->FindPage(PageType::EventSearch);
    emit pDetached->GetTabScene()->SignalTabAboutToClose(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDetached.isNull(); }, TimeLimit(2000)));
    ASSERT_FALSE(pPage.isNull());
    EXPECT_FALSE(pPage->IsOpen());
    // Without a parent the page is not deleted with any widget, so it can be shown again later.
    EXPECT_EQ(pPage->parent(), nullptr);
    // -1 means that no view holds the page.
    EXPECT_EQ(GetViewMgr()->FindViewIndexByPage(PageType::EventSearch), -1);
    Open(Frame0(), PageType::EventSearch);
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, PageType::EventSearch}));
    EXPECT_EQ(Frame0()->GetPageStack()->currentWidget(), pPage.data());
}

TEST_F(PageFrame, ControlPanelGoesInFrontAndStaysFixed)
{
    OpenWindow();
    CTabScene* pScene = Frame0()->GetTabScene();
    Open(Frame0(), PageType::Emap);
    ASSERT_EQ(Frame0()->TabTypes(), QList<int>({1, 3}));
    // The control panel's tab cannot be dragged out: it is fixed.
    EXPECT_EQ(pScene->FixedCount(), 1);
    // The fixed state is lifted before the close request, which then removes the tab and leaves
    // the map alone in the window.
    pScene->SetTabFixed(0, false);
    emit pScene->SignalTabAboutToClose(0);
    ASSERT_EQ(Frame0()->TabTypes(), QList<int>({3}));
    // One tab left in the main window: fixed, so it is never given away.
    EXPECT_EQ(pScene->FixedCount(), 1);
    Open(Frame0(), PageType::ControlPanel);
    // The control panel takes index 0 although the map's tab was there first.
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 3}));
    // The count stays at one while tab 0 is fixed, so the map has lost the fixed state it had as
    // the last tab.
    EXPECT_EQ(pScene->FixedCount(), 1);
    EXPECT_TRUE(pScene->Tab(0)->IsFixed());
    Open(Frame0(), PageType::LocalLog);
    // The new tab goes behind the fixed one and before the map, and becomes current.
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 8, 3}));
    EXPECT_EQ(Frame0()->CurrentPageType(), PageType::LocalLog);
}

TEST_F(PageFrame, OpeningAnOpenPageSelectsItsTabWhereverItIs)
{
    OpenWindow();
    Open(Frame0(), PageType::CameraConfig);
    DragCurrentTabOut(Frame0());
    CBaseDragFrame* pDetached = DetachedFrames().front();
    Open(pDetached, PageType::LocalLog);
    // The log was opened second and, with no control panel here, stands in front. It is also
    // current, so the next request has to change the selection.
    ASSERT_EQ(pDetached->TabTypes(), QList<int>({8, 14}));
    ASSERT_EQ(pDetached->CurrentPageType(), PageType::LocalLog);
    // From the menu of the main window.
    emit Frame0()->GetTitle()->ShowPage(PageType::CameraConfig);
    // The request came from the main window, yet the tab is selected where it is: nothing moves,
    // and no second tab appears.
    EXPECT_EQ(pDetached->TabTypes(), QList<int>({8, 14}));
    EXPECT_EQ(pDetached->CurrentPageType(), PageType::CameraConfig);
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1}));
}

TEST_F(PageFrame, SelectEventsAndTypesWithoutPage)
{
    OpenWindow();
    Open(Frame0(), PageType::Emap);
    Open(Frame0(), PageType::LocalLog);
    ASSERT_EQ(Frame0()->CurrentPageType(), PageType::LocalLog);
    struct Row
    {
        int iType;
        int iCurrent;
    };
    // The order of the rows matters: the second and third expect the map to be current because the
    // first selected it.
    const Row rows[] = {{PageType::Emap, PageType::Emap},
                        {PageType::Playback, PageType::Emap}, // no tab of that type: nothing
                        {99, PageType::Emap},
                        {PageType::ControlPanel, PageType::ControlPanel}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iType);
        // Qt takes ownership of a posted event and deletes it after delivery, so it is made with
        // new and not deleted here.
        auto* pSelect = new CCustomEvent(CBaseDragFrame::EVENT_SELECT_PAGE);
        pSelect->SetData(row.iType, Qt::UserRole);
        QCoreApplication::postEvent(Frame0(), pSelect);
        // Delivers the posted events of this type for this frame at once, so the result can be
        // read without running the event loop.
        QCoreApplication::sendPostedEvents(Frame0(), CBaseDragFrame::EVENT_SELECT_PAGE);
        EXPECT_EQ(Frame0()->CurrentPageType(), row.iCurrent);
    }
    // Types without a page open nothing; the missing TV-wall library's pages open as placeholders.
    for (int iType : {0, 6, 13, 17, 21})
    {
        Open(Frame0(), iType);
    }
    // 0 and 21 leave no tab. 6, 13 and 17 each go directly behind the control panel, so they stand
    // in reverse order of opening: {1, 6, 8, 3}, {1, 13, 6, 8, 3}, {1, 17, 13, 6, 8, 3}.
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 17, 13, 6, 8, 3}));
}

TEST_F(PageFrame, APageThatRefusesKeepsItsDetachedWindowOpen)
{
    OpenWindow();
    // Made before the type is opened, so that Open shows this page; the test depends on it being
    // the one in the tab.
    auto* pBusy = new CBusyPage;
    Open(Frame0(), PageType::SMSManagement);
    ASSERT_EQ(Frame0()->CurrentPageType(), PageType::SMSManagement);
    DragCurrentTabOut(Frame0());
    QPointer<CBaseDragFrame> pDetached = DetachedFrames().front();
    Open(pDetached, PageType::Emap);
    ASSERT_EQ(pDetached->TabTypes(), QList<int>({3, 12}));
    pDetached->GetTitle()->CloseButton()->click();
    // Runs pending events, so that a window wrongly set to close would have had its chance to do
    // so.
    QCoreApplication::processEvents();
    ASSERT_FALSE(pDetached.isNull());
    EXPECT_TRUE(pDetached->isVisible());
    // The close is carried out page by page: the map is gone, and the page that refused keeps the
    // window. The map does not come back.
    EXPECT_EQ(pDetached->TabTypes(), QList<int>({12}));
    pBusy->m_bCanClose = true;
    pDetached->GetTitle()->CloseButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDetached.isNull(); }, TimeLimit(2000)));
    EXPECT_FALSE(pBusy->IsOpen());
}

TEST_F(PageFrame, MainViewOpensWithTheFirstGroupsCameras)
{
    OpenWindow();
    emit Frame0()->GetTitle()->ShowPage(PageType::MainView);
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 2}));
    auto* pView = qobject_cast<CMainViewMulit*>(Pages()->FindPage(PageType::MainView));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetCutMode(), 1);
    // The picture arrives some time after the view opens, so the test waits for the first play
    // window to show one.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !pView->GetPlayWndList().first()->PreviewSurface()->CurrentImage().isNull(); },
        TimeLimit(5000)));
    // Asked again, the same view's tab is selected; closing it stops its
    // previews.
    emit Frame0()->GetTitle()->ShowPage(PageType::MainView);
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 2}));
    {
        // A working page asks before it stops; the wait dialog of the stops ends on its own.
        CModalAnswerer answer(
            [](QWidget* pModal)
            {
                // The wait dialog is left alone, since it ends when the stops are done. Other
                // dialogs are accepted.
                if (qobject_cast<ChaseDialog*>(pModal) == nullptr)
                    qobject_cast<QDialog*>(pModal)->accept();
            });
        emit Frame0()->GetTabScene()->SignalTabAboutToClose(1);
        // Wait dialogs are subtracted because their number is not what is tested. With two dialogs
        // of which one is a wait dialog, one question remains.
        EXPECT_EQ(answer.Count() - answer.Classes().count(QStringLiteral("ChaseDialog")), 1);
    }
    EXPECT_FALSE(pView->IsWorking());
    EXPECT_FALSE(pView->IsOpen());
}

TEST_F(PageFrame, ClickOnMainViewDuringACycleAsksAndCancelOpensNothing)
{
    OpenWindow();
    auto* pPanel = qobject_cast<CControlPanelFrame*>(Pages()->FindPage(PageType::ControlPanel));
    ASSERT_NE(pPanel, nullptr);
    QListWidgetItem* pMainItem = nullptr;
    for (int i = 0; i < pPanel->OperationList()->count(); ++i)
    {
        // The entry is found by the page type stored in its user data, so neither its text nor its
        // position matters.
        if (pPanel->OperationList()->item(i)->data(Qt::UserRole).toInt() == PageType::MainView)
            pMainItem = pPanel->OperationList()->item(i);
    }
    ASSERT_NE(pMainItem, nullptr);
    CMainViewContainer* pViews = Vexmira::CSingleton<CMainViewContainer>::GetInstance();
    // Opened through the container, this view gets no tab in the main window: the tab list is
    // still {1} after the cancel below.
    CMainViewMulit* pCycling = pViews->OpenMainView(PageType::MainView2);
    ASSERT_TRUE(pCycling->StartGroupCycle(m_hGroup, 20, true));
    {
        CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->reject(); });
        // The question comes up inside this call, so the count is final when it returns.
        pPanel->ItemClicked(pMainItem);
        EXPECT_EQ(answer.Count(), 1);
        EXPECT_EQ(answer.Classes(), QStringList({"CWarningDlg"}));
    }
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1}));
    // Cancel leaves the running cycle as it was; accepting in the next block stops it and opens
    // the view.
    EXPECT_TRUE(pCycling->IsGroupCycling());
    {
        CModalAnswerer answer([](QWidget* pModal) { qobject_cast<QDialog*>(pModal)->accept(); });
        pPanel->ItemClicked(pMainItem);
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(Frame0()->TabTypes(), QList<int>({1, 2}));
    EXPECT_FALSE(pCycling->IsGroupCycling());
    // This view has no tab whose closing would end it, so the test closes it through the
    // container.
    pViews->CloseMainView(PageType::MainView2);
}

} // namespace
