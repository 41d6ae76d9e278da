// A live-view page made alone with a fake host and no container: what reaches beyond the page (the
// keyboard window, the saved state, the camera menus, the stops across pages) goes to the host it was
// made with, and its windows tell it by signal.
#include "BusinessRelated/StreamQueries.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Shell/CViewMgr.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_livewnd/LiveWindowFixture.h"
#include "ui_mainview/NullLiveHost.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{

class CFakeLiveHost : public CNullLiveHost
{
public:
    int GetWindowIndex(const CPreviewPlayWnd* pWnd) const override { return pWnd ? pWnd->GetIndex() : -1; }
    int GetPositionID(int iWndIndex) const override { return 7000 + iWndIndex; }
    void SetKeyboardWindow(int iWndIndex) override { vecKeyboard.push_back(iWndIndex); }
    bool IsStreamPreviewing(const StreamHandle& hStream) const override
    {
        return previewing.count(Lsh(hStream));
    }
    bool IsStreamPreviewingOutsideCycle(const StreamHandle& hStream) const override
    {
        return IsStreamPreviewing(hStream);
    }
    void SetStreamMenuEnabled(int iStreamLsh, bool bEnabled) override { menus[iStreamLsh] = bEnabled; }
    void ScheduleStateRecord() override { ++iStateRecords; }

    static int Lsh(const StreamHandle& hStream) { return g_GetStreamLSH(hStream); }

    std::vector<int> vecKeyboard;
    std::map<int, bool> menus;
    std::map<int, bool> previewing;
    int iStateRecords = 0;
};

class LiveViewHostTest : public LiveWindowTest
{
protected:
    void SetUp() override
    {
        LiveWindowTest::SetUp();
        m_pView = std::make_unique<CMainViewMulit>(m_host);
        QList<CPreviewPlayWnd*> listWnd;
        for (int i = 0; i < 4; ++i)
            listWnd << new CPreviewPlayWnd(20 + i); // the page takes them as its children
        m_pView->SetAvaliablePlayWnd(listWnd);
        m_pView->resize(1024, 768);
        m_pView->show();
    }
    void TearDown() override
    {
        m_pView->StopAll();
        m_pView.reset();
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        LiveWindowTest::TearDown();
    }
    CPreviewPlayWnd* Window(int i) const { return m_pView->GetPlayWndList().at(i); }

    CFakeLiveHost m_host;
    std::unique_ptr<CMainViewMulit> m_pView;
};

} // namespace

TEST_F(LiveViewHostTest, APageMadeWithAFakeHostTellsItAndHearsItsWindows)
{
    // Selecting a window hands the keyboard to it; a new split is state to save.
    m_pView->SelectPlayWnd(Window(2), true);
    ASSERT_FALSE(m_host.vecKeyboard.empty());
    EXPECT_EQ(m_host.vecKeyboard.back(), 22);
    const int iRecords = m_host.iStateRecords;
    EXPECT_EQ(m_pView->SetCutMode(1), 1);
    EXPECT_GT(m_host.iStateRecords, iRecords);

    // A window tells its page by signal: the saved state, and full screen.
    const int iBefore = m_host.iStateRecords;
    emit Window(0)->SignalLiveStateChanged();
    EXPECT_EQ(m_host.iStateRecords, iBefore + 1);

    // A camera shown in a window enables its menu entries through the host; once it stops and the host
    // says it shows nowhere else, they go off again.
    const auto cameras = Cameras("192.0.2.171", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const int iLsh = CFakeLiveHost::Lsh(cameras[0]);
    CModelMgr* pModels = Vexmira::CSingleton<CModelMgr>::GetInstance();
    pModels->Rebuild();
    m_pView->SetGroupModel(
        qobject_cast<CMainviewGroupModel*>(pModels->GetModel(CModelMgr::MainviewGroupModelKey)));
    ASSERT_TRUE(m_pView->UiStartStreamPreview(cameras[0], Window(0)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_host.menus.count(iLsh) && m_host.menus[iLsh]; }, TimeLimit(5000)));
    m_host.previewing[iLsh] = true;
    m_pView->StopPlayWnd(Window(0));
    EXPECT_TRUE(m_host.menus[iLsh]) << "shown elsewhere, as the host says: the entries stay";
    m_host.previewing.erase(iLsh);
    ASSERT_TRUE(m_pView->UiStartStreamPreview(cameras[0], Window(0)));
    m_pView->StopPlayWnd(Window(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_host.menus[iLsh]; }, TimeLimit(5000)));
}

// The page tells its windows what they would otherwise ask of it, each time it changes: its group cycle,
// which window fills the play area, full screen. A window that leaves the page forgets it.
TEST_F(LiveViewHostTest, ThePageTellsItsWindowsItsStateSoThatTheyNeedNotAsk)
{
    using State = CPreviewPlayWnd::ViewState;
    const auto states = [this]
    {
        std::vector<State> vec;
        for (CPreviewPlayWnd* pWnd : m_pView->GetPlayWndList())
            vec.push_back(pWnd->GetViewState());
        return vec;
    };
    const State none;
    const State maximized{false, true, false};
    EXPECT_EQ(states(), std::vector<State>(4, none));

    // One window per split: the first fills the area.
    m_pView->SetCutMode(1);
    EXPECT_EQ(states(), (std::vector<State>{maximized, none, none, none}));
    m_pView->SetCutMode(2);
    EXPECT_EQ(states(), std::vector<State>(4, none));

    // A double click shows a window alone and the next brings the grid back.
    const auto cameras = Cameras("192.0.2.171", 2);
    ASSERT_EQ(cameras.size(), 2u);
    ASSERT_TRUE(m_pView->UiStartStreamPreview(cameras[0], Window(1)));
    emit Window(1)->DoubleClickedSignal();
    EXPECT_EQ(states(), (std::vector<State>{none, maximized, none, none}));
    EXPECT_TRUE(m_pView->IsPlayWndMaximized(Window(1)));
    emit Window(1)->DoubleClickedSignal();
    EXPECT_EQ(states(), std::vector<State>(4, none));
    m_pView->StopPlayWnd(Window(1));

    // The group cycle: started and stopped.
    ASSERT_TRUE(m_pView->StartGroupCycle(g_GetStreamGroup(cameras[0]), 60, true));
    for (const State& state : states())
        EXPECT_TRUE(state.bGroupCycling);
    m_pView->StopGroupCycle();
    EXPECT_EQ(states(), std::vector<State>(4, none));

    // Full screen, and back by Escape.
    QWidget frame;
    m_pView->setParent(&frame);
    frame.resize(800, 600);
    frame.show();
    GetViewMgr()->AddView(0, &frame, &frame);
    GetViewMgr()->InsertPage(0, 0, m_pView->GetPageType());
    m_pView->ToggleFullScreen();
    EXPECT_TRUE(m_pView->IsFullScreen());
    for (const State& state : states())
        EXPECT_TRUE(state.bFullScreen);
    QTest::keyClick(m_pView->GetPlayArea(), Qt::Key_Escape);
    EXPECT_EQ(states(), std::vector<State>(4, none));
    GetViewMgr()->RemoveView(0);
    m_pView->setParent(nullptr);

    // A window lent elsewhere keeps nothing of this page.
    m_pView->SetCutMode(1);
    CPreviewPlayWnd* pFirst = Window(0);
    ASSERT_TRUE(pFirst->GetViewState().bMaximized);
    m_pView->SetAvaliablePlayWnd(m_pView->GetPlayWndList().mid(1));
    EXPECT_EQ(pFirst->GetViewState(), none);
    EXPECT_EQ(pFirst->ParentView(), nullptr);
    delete pFirst;
}
