// The remote playback page with all sixteen panes playing while their players notify: stop-all, a page
// reset and a user switch each leave the page idle and whole. Run under the thread checker too.
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "PlayWnd/CInterfaceSplitManager.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "World16Support.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Vexmira;

namespace
{

class PlaybackPageLoadTest : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        m_pPage = std::make_unique<CPlayBackWidget>();
        m_pPage->resize(1200, 800);
        m_pPage->show();
    }
    void TearDown() override
    {
        m_pPage.reset();
        CWorld16Fixture::TearDown();
    }

    CPlaybackPageData* Data() const { return m_pPage->PageData(); }

    // Ticks the first n cameras, searches yesterday and clicks each of their rows at 10:00.
    void PlayAll(int n)
    {
        const QDate yesterday = QDateTime::fromSecsSinceEpoch(m_iYesterday10).date();
        m_pPage->findChild<CCalendarWidget*>("m_pCalendarWidget")->SetSelectDateRange(yesterday, yesterday);
        CPlaybackGroupModel* pModel = CPlaybackGroupModel::Shared();
        for (int i = 0; i < n; ++i)
            pModel->setData(pModel->IndexOfStream(m_vecStreams[static_cast<size_t>(i)]), Qt::Checked,
                            Qt::CheckStateRole);
        m_pPage->findChild<QFrame*>("m_pBottomFrame")->findChild<QPushButton*>("m_pSearchBtn")->click();
        for (int i = 0; i < n; ++i)
            m_pPage->OnStartPlayback(i, m_iYesterday10);
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (int i = 0; i < n; ++i)
                {
                    if (!m_pPage->Pane(i)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled())
                        return false;
                }
                return true;
            },
            TimeLimit(20000)));
    }

    bool AllStopped() const
    {
        for (int i = 0; i < 16; ++i)
        {
            if (m_pPage->Pane(i)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled())
                return false;
        }
        return m_pPage->IsIdle();
    }

    CNoticeWatch m_notices;
    std::unique_ptr<CPlayBackWidget> m_pPage;
};

} // namespace

TEST_F(PlaybackPageLoadTest, SixteenPlayingPanesStopResetAndSwitchUsersWhileTheyNotify)
{
    ASSERT_NO_FATAL_FAILURE(PlayAll(16));
    EXPECT_EQ(Data()->m_pSplitLayout->GetMode(), 8) << "sixteen panes side by side";
    EXPECT_FALSE(m_pPage->IsIdle());

    m_pPage->OnStopAllPlayback();
    EXPECT_TRUE(QTest::qWaitFor([&] { return AllStopped(); }, TimeLimit(10000)));

    // A reset while every pane has just started: the objects go while their start notices arrive.
    for (int i = 0; i < 16; ++i)
        m_pPage->OnStartPlayback(i, m_iYesterday10);
    m_pPage->ResetPage();
    EXPECT_TRUE(Data()->m_mapPlayback.empty() ||
                std::all_of(Data()->m_mapPlayback.begin(), Data()->m_mapPlayback.end(),
                            [](const auto& entry) { return entry.second->GetStream().IsEmpty(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return AllStopped(); }, TimeLimit(10000)));
    EXPECT_EQ(Data()->m_pSplitLayout->GetMode(), 2) << "back to four panes";

    // A user switch as the login dialog runs it: the busy page stops its work, then hears of the user,
    // while a pane's download and the players still notify.
    ASSERT_NO_FATAL_FAILURE(PlayAll(4));
    ASSERT_TRUE(Data()->PlaybackOf(1)->StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 600));
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    ASSERT_NE(users.AddUser("night shift", "pw", 1), nullptr);
    if (!m_pPage->IsIdle())
        m_pPage->StopWork();
    ASSERT_TRUE(users.Login("night shift", "pw"));
    m_pPage->OnUserSwitch();
    m_pPage->UpdateRight();
    EXPECT_TRUE(QTest::qWaitFor([&] { return AllStopped(); }, TimeLimit(10000)));
    EXPECT_FALSE(Data()->PlaybackOf(1)->IsDownloading());
}
