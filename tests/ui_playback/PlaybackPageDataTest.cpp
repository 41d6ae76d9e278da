// The playback page's shared state: pane selection, replacing and dropping playback objects, the
// notification carriers built for the panes, and results swapped in while readers hold copies.
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "support/TimeLimitTestSupport.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace Vexmira;

namespace
{

// Drives the page's shared state with sixteen real panes but no page around them. Tests hand
// playback objects and results to a pane number and read them back through the same object. A
// notice raised on a playback object comes out as a signal of its pane, and the tests run the
// event loop until it does. The last test leaves the GUI thread alone with its panes and has a
// second thread write results against its reads.
class PlaybackPageData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 16; ++i)
        {
            // The parent widget frees the panes; the vector only holds plain pointers to them.
            auto* pWnd = new CPlaybackWnd(&m_data, &m_area);
            pWnd->SetIndex(i);
            m_data.m_vecWnd.push_back(pWnd);
        }
        m_data.SelectWindow(0);
    }
    void TearDown() override { m_data.Reset(); }

    QWidget m_area;
    CPlaybackPageData m_data;
};

// One record from t to t + 60 and one tag at t + 5. The equal counts matter: the threaded test
// takes any difference between them as a torn result.
CPlaybackPageData::Results SomeResults(int64_t t)
{
    CPlaybackPageData::Results results;
    results.records.push_back(std::make_shared<CSimplePlaybackFile>("f", 10, t, t + 60));
    results.tags.push_back(std::make_shared<CDVRLabelFile>("Van", "id", t + 5));
    return results;
}

} // namespace

TEST_F(PlaybackPageData, SelectionIgnoresTheSelectedAndOutOfRangePanes)
{
    EXPECT_EQ(m_data.GetCurWnd(), 0);
    EXPECT_TRUE(m_data.m_vecWnd[0]->IsSelected());
    // Pane 0 is already selected, and -1 and 16 lie just outside the range 0 to 15.
    for (int i : {0, -1, 16})
    {
        m_data.SelectWindow(i);
        EXPECT_EQ(m_data.GetCurWnd(), 0) << i;
    }
    m_data.SelectWindow(5);
    EXPECT_EQ(m_data.CurrentWindow(), m_data.m_vecWnd[5]);
    EXPECT_FALSE(m_data.m_vecWnd[0]->IsSelected());
    EXPECT_TRUE(m_data.m_vecWnd[5]->IsSelected());
    EXPECT_EQ(m_data.CurrentPlayback(), nullptr);
}

TEST_F(PlaybackPageData, ReplacingAPlaybackDropsTheOldOnesResultsAndStopsItsNotices)
{
    auto* pOld = new CPlaybackRemote;
    m_data.SetPlayback(2, pOld);
    m_data.SetResults(2, SomeResults(1000));
    m_data.SetResults(3, SomeResults(2000));
    // ToolFrame returns a reference. A value other than 0 is stored here so that the reset of the
    // pane can be seen later.
    m_data.ToolFrame(2) = 2;

    // The spy listens to the pane, not to the playback object, so a counted notice has travelled
    // the whole way. It stays attached across the replacement and shows that the new object is
    // wired to the same pane.
    QSignalSpy spy(m_data.m_vecWnd[2], &CPlaybackWnd::SignalPlaybackRemoteEvent);
    pOld->Notify(CPlaybackRemote::EVENT_DOWNLOAD_STARTED, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(spy.at(0).at(0).value<CPlaybackRemoteEvent>().GetEventType(),
              CPlaybackRemote::EVENT_DOWNLOAD_STARTED);

    // A reader's copy outlives the replacement.
    const CPlaybackPageData::Results copy = m_data.ResultsOf(2);
    auto* pNew = new CPlaybackRemote;
    m_data.SetPlayback(2, pNew);
    EXPECT_EQ(m_data.PlaybackOf(2), pNew);
    EXPECT_TRUE(m_data.ResultsOf(2).records.empty());
    EXPECT_EQ(m_data.ResultsOf(3).records.size(), 1u); // other panes keep theirs
    // The record began at 1000 and lasts 60 seconds. The copy shares ownership of it, so dropping
    // the pane's results does not free it.
    EXPECT_EQ(copy.records.at(0)->GetRawEndTime(), 1060);
    EXPECT_EQ(m_data.ToolFrame(2), 0) << "the pane was reset";
    // Titles count panes from one, so index 2 reads 03, and no camera name follows.
    EXPECT_EQ(m_data.m_vecWnd[2]->GetTitle(), " Window03: ");

    pNew->Notify(CPlaybackRemote::EVENT_DOWNLOAD_DONE, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(spy.at(1).at(0).value<CPlaybackRemoteEvent>().GetEventType(),
              CPlaybackRemote::EVENT_DOWNLOAD_DONE);
    // Nothing to tell for a pane without a playback object.
    EXPECT_EQ(m_data.MakePlaybackEvent(7, 0, 0).GetEventType(), 0);
    // No camera behind the object: neither tags nor smart search, and nothing thrown.
    EXPECT_FALSE(m_data.CanTag(2));
    EXPECT_FALSE(m_data.CanSmartSearch(2));
    EXPECT_FALSE(m_data.CanTag(9));
}

TEST_F(PlaybackPageData, ResetEmptiesEverythingButTheSelection)
{
    m_data.SelectWindow(4);
    m_data.SetPlayback(1, new CPlaybackRemote);
    m_data.SetPlayback(6, new CPlaybackRemote);
    m_data.SetResults(1, SomeResults(1000));
    m_data.m_iSearchCount = 2;
    // Both times are zeroed so that the values set by the reset stand out.
    m_data.m_tmStart = 0;
    m_data.m_tmEnd = 0;
    EXPECT_EQ(m_data.ToolFrame(9), 0); // a missing key reads as 0 and is added
    EXPECT_EQ(m_data.m_mapToolFrame.count(9), 1u);
    m_data.ToolFrame(1) = 2;

    // Read before the reset, and compared with "not less than" because the second may change
    // between the two clock readings.
    const int64_t before = QDateTime::currentSecsSinceEpoch();
    m_data.Reset();
    EXPECT_TRUE(m_data.m_mapPlayback.empty());
    EXPECT_TRUE(m_data.AllResults().empty());
    EXPECT_TRUE(m_data.m_mapToolFrame.empty());
    EXPECT_EQ(m_data.m_iSearchCount, 0);
    EXPECT_GE(m_data.m_tmStart, before);
    EXPECT_EQ(m_data.m_tmEnd, m_data.m_tmStart);
    EXPECT_EQ(m_data.GetCurWnd(), 4);
}

TEST_F(PlaybackPageData, ResultsAreSwappedWholeWhileReadersCopy)
{
    std::atomic<bool> stop{false};
    std::thread writer(
        [&]
        {
            for (int n = 0; !stop.load(); ++n)
                m_data.SetResults(n % 4, SomeResults(n));
        });
    for (int n = 0; n < 2000; ++n)
    {
        // The pane cleared and the pane read are never the same in one round: round 5 clears pane
        // 1 and reads pane 2, while the writer goes round the same four panes.
        m_data.ClearResults(n % 4);
        const CPlaybackPageData::Results results = m_data.ResultsOf((n + 1) % 4);
        // Either nothing or a whole result, never half of one.
        EXPECT_EQ(results.records.size(), results.tags.size());
    }
    // The flag has to be set before the join, since the writer loops until it sees it. The checks
    // in the loop are non-fatal so that this point is reached: destroying a thread that was not
    // joined ends the program.
    stop = true;
    writer.join();
}
