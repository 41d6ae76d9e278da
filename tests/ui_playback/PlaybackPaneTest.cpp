// A pane of the remote playback page on the playback world: its controls through a real playback, the
// synchronous group's pause and speed, the notifications it ignores, speed texts and drags.
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Playback/CStreamPlayer.h"
#include "Playback/SynPlaybackRemote.h"
#include "PlaybackPanesFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace Vexmira;

namespace
{

class PlaybackPaneTest : public CPlaybackPanesFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CPlaybackPanesFixture::SetUp());
        m_area.show();
    }
    void TearDown() override
    {
        if (m_pSync)
            m_pSync->Stop();
        m_data.Reset();
        m_pSync.reset();
        CPlaybackPanesFixture::TearDown();
    }

    // Pane i gets a fresh object bound to recorder r's camera c with yesterday's records found.
    CPlaybackRemote* Bind(int i, int r, int c)
    {
        auto* pRemote = new CPlaybackRemote;
        m_data.SetPlayback(i, pRemote);
        Pane(i)->AttachPlayback(pRemote);
        Pane(i)->SetStream(Camera(r, c));
        PlaybackFileList files;
        EXPECT_TRUE(pRemote->SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
        return pRemote;
    }

    static bool Playing(CPlaybackWnd* pPane)
    {
        return pPane->Button(CPlaybackWnd::TOOL_STOP)->isEnabled() &&
               !pPane->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden();
    }

    std::unique_ptr<SynPlaybackRemote> m_pSync;
};

} // namespace

TEST_F(PlaybackPaneTest, PlaysStopsAndShowsTheTimeOfOnePane)
{
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled());
    EXPECT_FALSE(Pane(0)->Action(CPlaybackWnd::TOOL_PLAY)->isEnabled()) << "no camera yet";

    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    EXPECT_TRUE(Pane(0)->Action(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_DOWNLOAD)->isEnabled());
    QSignalSpy played(Pane(0), &CPlaybackWnd::SignalPlay);
    Pane(0)->OnPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)) && played.count() == 1; }, 10000));
    EXPECT_EQ(played.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(pRemote->IsPlayerOpen());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_CAPTURE)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_ZOOM)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pane(0)->TimeLabel()->text() != "0000-00-00 00:00:00"; }, 5000));

    // With the tool bar hidden the speed changes but its label stays hidden.
    Pane(0)->OnFastPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemote->GetPlaySpeed() == 1; }, 5000));
    EXPECT_TRUE(Pane(0)->SpeedLabel()->isHidden());

    Pane(0)->OnStop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pane(0)->TimeLabel()->text() == "0000-00-00 00:00:00"; }, 5000));
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_ZOOM)->isEnabled());
}

TEST_F(PlaybackPaneTest, NotificationsOutsideItsCodesChangeNothing)
{
    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    const QString strTitle = Pane(0)->GetTitle();
    QSignalSpy events(Pane(0), &CPlaybackWnd::SignalPlaybackRemoteEvent);
    for (int iCode : {0, 20, 28})
    {
        std::thread([pRemote, iCode] { pRemote->Notify(iCode, 0); }).join();
        pRemote->Notify(CStreamPlayer::EVENT_FASTER, 0);
    }
    // Code 0 never leaves the notifying thread; the fast codes mark that the others have arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count() == 5; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Pane(0)->GetTitle(), strTitle);
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled());
    EXPECT_EQ(Pane(0)->TimeLabel()->text(), "0000-00-00 00:00:00");
}

TEST_F(PlaybackPaneTest, SpeedTextsByLevel)
{
    const std::pair<int, const char*> cases[] = {{-4, ""},     {-3, "1/8x"}, {-2, "1/4x"},
                                                 {-1, "1/2x"}, {0, "1x"},    {1, "2x"},
                                                 {2, "4x"},    {3, "8x"},    {4, ""}};
    for (const auto& [iLevel, pszText] : cases)
        EXPECT_EQ(CPlaybackWnd::SpeedText(iLevel), QString::fromLatin1(pszText)) << iLevel;
}

// Panes 0 and 1 play in step at double speed: pane 2 takes pane 1's level when it starts, pane 5 none;
// a pause on pane 0 pauses the group and the other member reads "Synchronizing".
TEST_F(PlaybackPaneTest, SynchronousGroupSpeedAndPause)
{
    CPlaybackRemote* pFirst = Bind(0, 0, 0);
    CPlaybackRemote* pSecond = Bind(1, 0, 1);
    Bind(2, 0, 2);
    Bind(5, 1, 1);
    Pane(0)->OnPlay();
    Pane(1)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)) && Playing(Pane(1)); }, 10000));
    m_pSync = std::make_unique<SynPlaybackRemote>();
    m_data.m_pSynPlayback = m_pSync.get();
    ASSERT_TRUE(m_pSync->Add(pFirst, Pane(0)->GetPlayHwnd()));
    ASSERT_TRUE(m_pSync->Add(pSecond, Pane(1)->GetPlayHwnd()));
    ASSERT_TRUE(m_pSync->Start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_data.IsSynPlaying(); }, 5000));

    Pane(0)->OnFastPlay();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pFirst->GetPlaySpeed() == 1 && pSecond->GetPlaySpeed() == 1; }, 5000));
    Pane(2)->OnPlay();
    Pane(5)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(2)) && Playing(Pane(5)); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_data.PlaybackOf(2)->GetPlaySpeed() == 1; }, 5000));
    EXPECT_EQ(m_data.PlaybackOf(5)->GetPlaySpeed(), 0);

    Pane(0)->OnPause();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pane(1)->GetTitle().endsWith("(Synchronizing)"); }, 5000));
    EXPECT_FALSE(Pane(1)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isHidden(); }, 5000));
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->GetStateText().isEmpty());
}

TEST_F(PlaybackPaneTest, DropsFromAnotherWidgetOnlyAndTheMenu)
{
    Bind(3, 0, 3);
    QSignalSpy searched(Pane(3), &CPlaybackWnd::SignalSearchSelected);
    QMimeData camera;
    camera.setData(QStringLiteral("Playback/Stream"), QByteArray(8, '\0'));
    QMimeData other;
    other.setData(QStringLiteral("Group/Stream"), QByteArray(8, '\0'));
    struct Case
    {
        QMimeData* pData;
        const QObject* pSource;
        bool bAccepted;
        const char* pszWhat;
    };
    for (const Case& c :
         {Case{&camera, Pane(0), true, "another pane"}, Case{&camera, Pane(3), false, "itself"},
          Case{&camera, nullptr, false, "another process"}, Case{&other, Pane(0), false, "another format"}})
    {
        searched.clear();
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, c.pData, Qt::LeftButton, Qt::NoModifier);
        Pane(3)->HandleDragEnter(&enter, c.pSource);
        EXPECT_EQ(enter.isAccepted(), c.bAccepted) << c.pszWhat;
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, c.pData, Qt::LeftButton, Qt::NoModifier);
        Pane(3)->HandleDrop(&drop, c.pSource);
        EXPECT_EQ(searched.count(), c.bAccepted ? 1 : 0) << c.pszWhat;
    }

    // A stopped pane that is not shown alone ignores a double click; the menu's full-screen text follows
    // the play area's frame.
    std::unique_ptr<QMenu> pMenu(Pane(3)->BuildContextMenu());
    EXPECT_EQ(Pane(3)->FullScreenAction()->text(), "Full Screen");
    EXPECT_TRUE(Pane(3)->FullScreenAction()->isEnabled());
    EXPECT_FALSE(Pane(3)->Action(CPlaybackWnd::TOOL_PAUSE)->isEnabled());
    m_area.setWindowFlag(Qt::FramelessWindowHint, true);
    pMenu.reset(Pane(3)->BuildContextMenu());
    EXPECT_EQ(Pane(3)->FullScreenAction()->text(), "Exit Full Screen");
}
