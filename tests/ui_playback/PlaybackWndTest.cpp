// A playback pane of the playback world: its title, binding and unbinding a camera, the carrier of a
// notification with the pane's keys, its tag list, and replacing its playback object while it plays.
#include "InfoMgr/CGroup.h"
#include "Playback/CPlaybackEditTag.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackPaneSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "PlaybackPanesFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Vexmira;

using PlaybackWndTest = CPlaybackPanesFixture;

TEST_F(PlaybackWndTest, TitlesBindingAndTheCarrierOfANotification)
{
    // The title counts from one and pads to two digits: index 8 gives 09, index 9 gives 10.
    EXPECT_EQ(Pane(8)->GetTitlePrefix(), " Window09:");
    EXPECT_EQ(Pane(9)->GetTitlePrefix(), " Window10:");
    EXPECT_EQ(Pane(0)->GetPlaySurface()->objectName(), "m_pframePlay");
    // The motion scope has its full 64 by 96 cells, 6144 in all, before a camera is bound.
    EXPECT_EQ(Pane(0)->MotionScope().size(), 64u * 96u);

    Pane(0)->SetStream(Camera(0, 0));
    EXPECT_EQ(Pane(0)->GetStreamLSH(), -1) << "nothing without a playback object";
    auto* pRemote = new CPlaybackRemote;
    m_data.SetPlayback(0, pRemote);
    // The camera is set again because the first call, made without a playback object, left nothing
    // behind. The stream is kept in that object, and the pane's title and keys follow from it.
    Pane(0)->SetStream(Camera(0, 0));
    EXPECT_TRUE(pRemote->GetStream() == Camera(0, 0));
    EXPECT_EQ(Pane(0)->GetTitle(), " Window01:site 192.0.2.61_Camera01");
    StreamInfo info;
    Camera(0, 0)->GetInfo(info);
    EXPECT_EQ(Pane(0)->GetStreamLSH(), info.LSH);
    EXPECT_EQ(Pane(0)->GetGroupLSH(), info.GroupLSH);

    // The carrier is built on the notifying thread with the pane's keys and arrives on the GUI thread.
    QSignalSpy events(Pane(0), &CPlaybackWnd::SignalPlaybackRemoteEvent);
    // Both spies are in place before the thread starts; one download notification is expected to
    // reach both signals.
    QSignalSpy downloads(Pane(0), &CPlaybackWnd::SignalPlaybackDownLoadEvent);
    std::thread([pRemote] { pRemote->Notify(CPlaybackRemote::EVENT_DOWNLOAD_STARTED, 0); }).join();
    // join() only means that Notify has returned. The signals are delivered by the GUI thread's
    // event loop, which this wait runs.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return events.count() == 1 && downloads.count() == 1; }, TimeLimit(5000)));
    const auto event = events.at(0).at(0).value<CPlaybackRemoteEvent>();
    EXPECT_EQ(event.GetEventType(), CPlaybackRemote::EVENT_DOWNLOAD_STARTED);
    EXPECT_EQ(event.GetStreamLSH(), info.LSH);
    EXPECT_EQ(event.GetGroupLSH(), info.GroupLSH);

    // An empty handle unbinds: the playback object stays but loses its stream, the title falls
    // back to its prefix and a space, and the keys return to -1.
    Pane(0)->SetStream(CHandle<CStream>());
    EXPECT_TRUE(pRemote->GetStream().IsEmpty());
    EXPECT_EQ(Pane(0)->GetTitle(), " Window01: ");
    EXPECT_EQ(Pane(0)->GetStreamLSH(), -1);
}

TEST_F(PlaybackWndTest, NamesArePlainTextAndEscapedInTheTip)
{
    // The group's name becomes part of the title, so markup in it shows whether the label would
    // interpret it.
    const CHandle<CGroup> hGroup = Groups()->AddGroup("<i>yard</i> & co");
    ASSERT_FALSE(hGroup.IsEmpty());
    const CHandle<CStream> hStream = hGroup->AddStream(Camera(1, 1)->GetChannel(), APPEND);
    m_data.SetPlayback(3, new CPlaybackRemote);
    Pane(3)->SetStream(hStream);
    EXPECT_EQ(Pane(3)->GetTitle(), " Window04:<i>yard</i> & co 192.0.2.62_Camera02");
    const QLabel* pTitle = Pane(3)->findChild<QLabel*>("m_pTitlelabel");
    ASSERT_NE(pTitle, nullptr);
    // With plain text the label shows the tags as typed. A tool tip has no such setting, so its
    // text is escaped instead.
    EXPECT_EQ(pTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(pTitle->toolTip(), " Window04:&lt;i&gt;yard&lt;/i&gt; &amp; co 192.0.2.62_Camera02");
}

TEST_F(PlaybackWndTest, TagListIsThePanesOwnAndGoesWithTheReset)
{
    auto* pRemote = new CPlaybackRemote;
    m_data.SetPlayback(0, pRemote);
    Pane(0)->SetStream(Camera(0, 0));
    CPlaybackPageData::Results results;
    ASSERT_TRUE(pRemote->SearchRecordLabels(&results.tags, m_iYesterday10, m_iYesterday10 + 7200, ""));
    m_data.SetResults(0, results);
    // The QPointer turns null when the list is destroyed, which is how the end of the test sees
    // that the reset removed it.
    QPointer<CPlaybackEditTag> pList = Pane(0)->OnEditTag();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(Pane(0)->OnEditTag(), pList.data()) << "one list per pane";
    EXPECT_TRUE(pList->isVisible());
    // Only the world's own three labels; this fixture adds none.
    EXPECT_EQ(pList->Model()->rowCount(), 3);

    QSignalSpy play(Pane(0), &CPlaybackWnd::SignalSetPlaybackTime);
    pList->OnClickAction(pList->Model()->index(0, CPlaybackEditTag::COL_LOCATION));
    ASSERT_EQ(play.count(), 1);
    // The first label is at 10:15:00, so playing starts at 10:14:30.
    EXPECT_EQ(play.at(0).at(1).toLongLong(), QuadrelSim::WorldLocalTime(-1, 10, 14, 30));

    // Set to something other than 0 first, or the check after Reset would pass without Reset doing
    // anything.
    m_data.ToolFrame(0) = 2;
    Pane(0)->Reset();
    EXPECT_EQ(m_data.ToolFrame(0), 0);
    // The list may be deleted later from the event loop rather than inside Reset, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pList.isNull(); }, TimeLimit(5000)));
    EXPECT_TRUE(pRemote->GetStream().IsEmpty());
}

// The old object plays, and so notifies from its own threads, while the pane gets a new one; a reader
// builds carriers all the while, as an observer does.
TEST_F(PlaybackWndTest, ReplacingAPlayingObjectWhileItNotifies)
{
    // Atomic because the reader thread polls it while this thread sets it.
    std::atomic<bool> stop{false};
    std::thread reader(
        [&]
        {
            // The carrier is thrown away; what matters is that it is built from the pane's keys
            // while SetPlayback swaps the object on the other thread.
            while (!stop.load())
                static_cast<void>(m_data.MakePlaybackEvent(0, 1, 2));
        });
    // A failed assertion returns early: the reader still ends, so the failure is reported, not an abort.
    const auto joinReader = qScopeGuard(
        [&]
        {
            stop = true;
            if (reader.joinable())
                reader.join();
        });
    QSignalSpy events(Pane(0), &CPlaybackWnd::SignalPlaybackRemoteEvent);
    for (int round = 0; round < 3; ++round)
    {
        auto* pRemote = new CPlaybackRemote;
        // From the second round on, this replaces an object that is still playing from the round
        // before.
        m_data.SetPlayback(0, pRemote);
        Pane(0)->SetStream(Camera(0, 0));
        PlaybackFileList files;
        ASSERT_TRUE(pRemote->SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
        ASSERT_TRUE(pRemote->StartPlayback(Pane(0)->GetPlayHwnd(), m_iYesterday10 + 10));
        // The spy counts across the rounds, so the bar rises with them: at least one event after
        // round 0, three after round 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return events.count() > round; }, TimeLimit(10000))) << round;
    }
    // The last swap puts in an object without a stream, again while the old one plays, so the
    // pane's key ends at -1.
    m_data.SetPlayback(0, new CPlaybackRemote);
    stop = true;
    reader.join();
    EXPECT_EQ(Pane(0)->GetStreamLSH(), -1);
}
