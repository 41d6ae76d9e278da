// The record search thread over panes bound to a camera of the simulated world: results per pane,
// one closing message, failures gathered into one message, and a stop that leaves later panes alone.
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackSearchThread.h"
#include "Playback/CPlaybackWnd.h"
#include "playback/RemotePlaybackSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

class PlaybackSearchThreadTest : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up ends this one too, so no pane is built on a missing
        // stream.
        ASSERT_NO_FATAL_FAILURE(CRemotePlaybackFixture::SetUp());
        m_pArea = std::make_unique<QWidget>();
        m_pData = std::make_unique<CPlaybackPageData>();
        // All four panes get their own playback object but the same camera stream, so one change
        // to that camera affects every pane.
        for (int i = 0; i < 4; ++i)
        {
            auto* pWnd = new CPlaybackWnd(m_pData.get(), m_pArea.get());
            pWnd->SetIndex(i);
            m_pData->m_vecWnd.push_back(pWnd);
            auto* pRemote = new CPlaybackRemote;
            pRemote->SetStream(m_hStream);
            m_pData->SetPlayback(i, pRemote);
        }
        // The search covers the first m_iSearchCount panes and one hour from yesterday at ten; a
        // test may lower the count before it starts the thread.
        m_pData->m_iSearchCount = 4;
        m_pData->m_tmStart = m_iYesterday10;
        m_pData->m_tmEnd = m_iYesterday10 + 3600;
    }
    void TearDown() override
    {
        // The page data is emptied and destroyed while the area widget still exists, and the
        // simulated world goes last.
        m_pData->Reset();
        m_pData.reset();
        m_pArea.reset();
        CRemotePlaybackFixture::TearDown();
    }

    // Runs one search to its end and returns false if SendWriteOver has not come within 20
    // seconds. The spy is attached before Start, so even a search that ends at once is counted.
    bool RunSearch(int iKinds)
    {
        CPlaybackSearchThread thread(m_pData.get(), iKinds);
        QSignalSpy done(&thread, &CPlaybackSearchThread::SendWriteOver);
        thread.Start();
        return QTest::qWaitFor([&] { return done.count() == 1; }, 20000);
    }

    std::unique_ptr<QWidget> m_pArea;
    std::unique_ptr<CPlaybackPageData> m_pData;
};

} // namespace

TEST_F(PlaybackSearchThreadTest, EveryPaneGetsItsFilesAndSegments)
{
    CNoticeWatch notices;
    ASSERT_TRUE(RunSearch(CPlaybackSearchThread::KIND_RECORD_AND_LABEL | CPlaybackSearchThread::KIND_LABEL));
    for (int i = 0; i < 4; ++i)
    {
        const CPlaybackPageData::Results results = m_pData->ResultsOf(i);
        ASSERT_FALSE(results.records.empty()) << i;
        // Segments and files run in parallel: one span per record, in the same order, as the check
        // of the first pair shows.
        EXPECT_EQ(results.recordSpans.size(), static_cast<qsizetype>(results.records.size())) << i;
        EXPECT_EQ(results.recordSpans.front().BeginSecs(), results.records.front()->GetRawStartTime());
    }
    EXPECT_TRUE(notices.Rows().isEmpty()) << "a search where every camera answers adds nothing to the list";
}

TEST_F(PlaybackSearchThreadTest, FailingCamerasGiveOneMessageWithALineEach)
{
    CNoticeWatch notices;
    // Two panes share the one offline camera, which is why the expected text holds the same line
    // twice.
    m_pData->m_iSearchCount = 2;
    // A camera whose device is not signed in and that no recorder keeps cannot be searched.
    m_hStream->GetChannel()->SetOffline();
    ASSERT_TRUE(RunSearch(CPlaybackSearchThread::KIND_RECORD));
    QStringList rows;
    // The message may reach the list after the thread has reported its end, so it gets a wait of
    // its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(rows = notices.Rows()).isEmpty(); }));
    ASSERT_EQ(rows.size(), 1);
    // The event list shows the line breaks as blanks: heading, then per camera "group: camera error".
    const QString line = "entrance: lobby_Camera01 Error code is 2.Camera not available.";
    EXPECT_EQ(rows.front(), "Failed to find file camera(s) are: " + line + " " + line);
    EXPECT_TRUE(m_pData->ResultsOf(0).records.empty());
    m_hStream->GetChannel()->SetOnline();
}

TEST_F(PlaybackSearchThreadTest, CancelOnTheThirdPaneKeepsTheFourthAndSaysNothing)
{
    CNoticeWatch notices;
    // A marker result in the fourth pane: it survives only if the search never writes to that
    // pane.
    CPlaybackPageData::Results old;
    old.records.push_back(std::make_shared<CSimplePlaybackFile>("old", 1, 5, 6));
    m_pData->SetResults(3, old);
    QuadrelSim::Fault hang;
    hang.function = "QDR_FindFile_V30";
    // The delay of -1 holds the call until ReleaseHangs, and skip lets two calls through first, so
    // the third pane's search is the one that hangs.
    hang.delayMs = -1;
    hang.skip = 2;
    QuadrelSim::InjectFault(hang);
    CPlaybackSearchThread thread(m_pData.get(), CPlaybackSearchThread::KIND_RECORD);
    QSignalSpy done(&thread, &CPlaybackSearchThread::SendWriteOver);
    thread.Start();
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, 20000));
    // The stop has to be set while the call still hangs. Releasing first would let the thread move
    // on to the fourth pane before it saw the stop.
    thread.OnStopThread();
    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.count() == 1; }, 20000));
    // The third pane is included: its search was under way when the stop came, and its files are
    // still stored.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(m_pData->ResultsOf(i).records.at(0)->GetName(), "old") << i;
    EXPECT_EQ(m_pData->ResultsOf(3).records.at(0)->GetName(), "old");
    EXPECT_TRUE(notices.Rows().isEmpty());
    EXPECT_TRUE(CNoticeWatch::Shown().isEmpty());
}
