// The playback half of the event search page over the simulated world's motion events: the enabled
// controls after each step, the speed steps, and the notices before anything can play.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "Pages/Panel/CEventPlaybackControl.h"
#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/CIntervalSlider.h"
#include "Public/CVolumeButton.h"
#include "Public/TimeLine/CTimeSlider.h"
#include "playback/RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// Drives CEventPlaybackControl directly, without the page that normally surrounds it. SetUp passes
// the fixture's own widgets and four panes to the control as plain pointers, together with the
// playback engine. Search() has to come before playing: it fills the engine's file list and the
// event table, then lets the control assign channels to the panes. The tests call the control's
// handlers one after another and compare the enabled state of five widgets, the engine's state or
// the last notice shown.
class EventPlaybackControlTest : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        CRemotePlaybackFixture::SetUp();
        // Created only if none exists yet, so an instance left by an earlier test is used again.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        m_table.setModel(&m_model);
        CEventPlaybackControl::Widgets w;
        w.pPage = &m_page;
        w.pBtnPlay = &m_play;
        w.pBtnPause = &m_pause;
        w.pBtnStop = &m_stop;
        w.pBtnStepPlay = &m_step;
        w.pBtnFullScreen = &m_fullScreen;
        w.pSlider = &m_slider;
        w.pVolumeBtn = &m_volume;
        w.pTimeSlider = &m_timeSlider;
        w.pFramePlayArea = &m_playArea;
        w.pFrameBtn = &m_frameBtn;
        w.pTableEvent = &m_table;
        for (auto& pane : m_panes)
        {
            // The panes are array members and also children of m_playArea, which would delete them
            // if it died first. They are declared after it and so destroyed before it, detaching
            // themselves; keep that order.
            pane.setParent(&m_playArea);
            w.panes << &pane;
        }
        m_pControl = std::make_unique<CEventPlaybackControl>(w, &m_engine);
    }
    void TearDown() override
    {
        // Playback ends first, while the control, the panes and the simulated world still exist.
        // The control goes next, before the engine and widgets it points to.
        m_engine.StopPlay();
        m_pControl.reset();
        CRemotePlaybackFixture::TearDown();
    }

    // Searches yesterday 10:00 to 11:00 of the group's camera and lists the events as the page does.
    void Search()
    {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(m_engine.FindEventFiles(m_hStream->GetChannel(), m_iYesterday10, m_iYesterday10 + 3600));
        for (const PlaybackFilePtr& file : m_engine.GetFoundFiles())
            m_model.appendRow(new QStandardItem(
                QDateTime::fromSecsSinceEpoch(file->GetRawStartTime()).toString("yyyy-MM-dd hh:mm:ss")));
        m_pControl->PreparePlayWnds(m_hGroup, m_hDevice, "entrance");
    }

    // Play, Pause, Stop, Step and speed as 0 and 1.
    QString Controls() const
    {
        QString strState;
        // The casts give the braced list one element type, which it could not deduce from tool
        // buttons and a slider. As an example, "10100" means that only Play and Stop are enabled.
        for (const QWidget* pWidget :
             {static_cast<const QWidget*>(&m_play), static_cast<const QWidget*>(&m_pause),
              static_cast<const QWidget*>(&m_stop), static_cast<const QWidget*>(&m_step),
              static_cast<const QWidget*>(&m_slider)})
            strState += pWidget->isEnabled() ? '1' : '0';
        return strState;
    }

    static bool NoticeIs(const QString& strText)
    {
        // Keeps the event loop running until the text matches, so a notice that arrives later
        // through the loop is still caught.
        return QTest::qWaitFor([&] { return CBusinessInterfaceMgr::Instance()->LastNotice() == strText; },
                               TimeLimit(3000));
    }

    CPlaybackEvent m_engine;
    QWidget m_page;
    QToolButton m_play, m_pause, m_stop, m_step, m_fullScreen;
    CIntervalSlider m_slider;
    CVolumeButton m_volume;
    CTimeSlider m_timeSlider;
    QWidget m_playArea;
    QWidget m_frameBtn;
    QStandardItemModel m_model;
    QTableView m_table;
    CEventPlaybackPlayWnd m_panes[4];
    std::unique_ptr<CEventPlaybackControl> m_pControl;
};

TEST_F(EventPlaybackControlTest, ControlsFollowEachStepAndSpeedStepsPassCentred)
{
    EXPECT_EQ("00000", Controls());
    ASSERT_NO_FATAL_FAILURE(Search());
    // One camera was searched, so a single pane has a channel and the other three add nothing to
    // the list.
    ASSERT_EQ(QList<int>{1}, m_pControl->PaneChannels());
    EXPECT_EQ("10000", Controls());

    m_pControl->OnPlay();
    EXPECT_EQ("01111", Controls());
    CStreamPlayer* pPlayer = m_engine.GetPlayer(0);
    // The stream may start only after OnPlay() has returned, so the speed steps wait until the
    // player is running.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPlayer->IsPlaying(); }, TimeLimit(5000)));
    struct Speed
    {
        int iStep;
        int iLevel;
    };
    // Slider steps count from 0 and the middle one, 3, is normal speed: the level is the step less
    // 3, so 0 gives -3 and 6 gives 3.
    for (const Speed& s : {Speed{0, -3}, Speed{3, 0}, Speed{6, 3}})
    {
        m_pControl->OnMultiple(s.iStep);
        EXPECT_EQ(s.iLevel, pPlayer->GetPlaySpeed()) << "step " << s.iStep;
    }

    m_pControl->OnPause();
    EXPECT_EQ("10100", Controls());
    m_pControl->OnPlay();
    EXPECT_EQ("01111", Controls());
    // Stepping straight from playing disables Pause and speed and enables Play, which is the way
    // back to normal playback.
    m_pControl->OnStepPlay();
    EXPECT_EQ("10110", Controls()) << "stop and step stay as they were";
    m_pControl->OnPlay();
    EXPECT_EQ("01111", Controls());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_panes[0].TimeText() != "0000-00-00 00:00:00"; }, TimeLimit(3000)))
        << "the refresh tick shows the pane's time";
    // Stopping returns to the state right after the search, not to the empty one: the results
    // remain, so Play stays enabled. The refresh timer has to stop too.
    m_pControl->OnStopAll();
    EXPECT_EQ("10000", Controls());
    EXPECT_FALSE(m_engine.IsPlaying());
    EXPECT_FALSE(m_pControl->RefreshTimer()->isActive());
}

TEST_F(EventPlaybackControlTest, NothingPlaysWithoutAChannelOrWithoutTheRight)
{
    // No search has run, so no pane has a channel, and the notice is the one for missing channels.
    m_pControl->OnStartPlayback(m_iYesterday10);
    EXPECT_TRUE(NoticeIs("All channels are not available."));

    // The operator signs in before the search because the panes are filled during it. The files
    // are still found and HasResultChannel() is true, but no pane gets a channel, which leads to
    // the privilege notice instead of the one above.
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("operator", "pw"));
    ASSERT_NO_FATAL_FAILURE(Search());
    EXPECT_TRUE(m_pControl->HasResultChannel());
    EXPECT_TRUE(m_pControl->PaneChannels().isEmpty());
    EXPECT_TRUE(m_panes[0].GetStream().IsEmpty()) << "the pane stays empty";
    m_pControl->OnPlay();
    EXPECT_TRUE(NoticeIs("All channels no remote playback privilege."));
    EXPECT_FALSE(m_engine.IsPlaying());
}

TEST_F(EventPlaybackControlTest, RefusedPauseKeepsTheControlsAndEscapeIsConsumed)
{
    ASSERT_NO_FATAL_FAILURE(Search());
    const QString strBefore = Controls();
    // Nothing is playing yet, so the pause is refused and the controls must stay at "10000".
    m_pControl->OnPause();
    EXPECT_EQ(strBefore, Controls());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // This fails only if the send returns true and the event is left unaccepted.
    EXPECT_FALSE(QCoreApplication::sendEvent(&m_playArea, &escape) && !escape.isAccepted());
    EXPECT_FALSE(m_pControl->IsFullScreen());
}

} // namespace
