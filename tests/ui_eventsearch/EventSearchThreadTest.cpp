/*
 * Runs the event search worker against a simulated device and checks the pages, spans and end or
 * failure signals it sends. Watch connects those signals to handlers that pass their data to the
 * GUI thread, where it gathers in m_seen. Run then performs one search to its end, and the test
 * body compares m_seen with what it expects. Watch goes before the search and once per test, since
 * a second call would connect the handlers twice and double the counts.
 */
#include "EventSearchSupport.h"

#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "Pages/Panel/CEventSearchThread.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/CErrorCode.h"
#include "Public/HandOff.h"
#include "support/TimeLimitTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// What the page sees of one run: each page as (rows, delivered, total) with the spans sent before it.
struct Seen
{
    // The fourth number is iPairs at the moment the page is taken, so it matches only if the spans
    // arrive before their page.
    std::vector<std::array<int, 4>> pages; // rows, delivered, total, pairs
    int iPairs = 0;
    int iOver = 0;
    int iFail = 0;
    QString strError;
};

class EventSearchThreadTest : public CEventSearchFixture
{
protected:
    // Takes every page as the page does (or stops after the first), on the GUI thread: what the signals
    // carry is handed over from the worker complete and marked.
    void Watch(bool bStopAfterFirst)
    {
        m_thread.SetPlaybackEvent(&m_engine);
        // Qt::DirectConnection runs each handler in the emitting thread, so the handlers only copy
        // what the signal carries and leave m_seen to the function handed to the GUI thread.
        auto onGui = [this](std::function<void()> fn) { InvokeHanded(&m_context, std::move(fn)); };
        QObject::connect(
            &m_thread, &CEventSearchThread::SetTimeToView, &m_context,
            [this, onGui](const QList<CDateTimePair>& lstPairs)
            { onGui([this, iPairs = static_cast<int>(lstPairs.size())] { m_seen.iPairs = iPairs; }); },
            Qt::DirectConnection);
        QObject::connect(
            &m_thread, &CEventSearchThread::SetInfoToView, &m_context,
            [this, onGui, bStopAfterFirst](const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
            {
                onGui(
                    [this, lstItems, iDelivered, iTotal, bStopAfterFirst]
                    {
                        m_seen.pages.push_back(
                            {static_cast<int>(lstItems.size()), iDelivered, iTotal, m_seen.iPairs});
                        // The receiver owns the rows, so they are freed here, after their number
                        // has been recorded.
                        qDeleteAll(lstItems);
                        if (bStopAfterFirst)
                            m_thread.StopSearch();
                        else
                            m_thread.ContinueSearch();
                    });
            },
            Qt::DirectConnection);
        QObject::connect(
            &m_thread, &CEventSearchThread::SendWriteOver, &m_context,
            [this, onGui] { onGui([this] { ++m_seen.iOver; }); }, Qt::DirectConnection);
        QObject::connect(
            &m_thread, &CEventSearchThread::SignalSearchFail, &m_context,
            [this, onGui] { onGui([this] { ++m_seen.iFail; }); }, Qt::DirectConnection);
        QObject::connect(
            &m_thread, &CEventSearchThread::SendSearchError, &m_context,
            [this, onGui](const QString& strText) { onGui([this, strText] { m_seen.strError = strText; }); },
            Qt::DirectConnection);
    }
    // Runs one search to its end and lets the queued signals arrive.
    void Run()
    {
        // The counts start from zero for each run, while the connections made by Watch stay.
        m_seen = Seen();
        // StartSearch returns false when it starts a search and true when one is already running.
        ASSERT_FALSE(m_thread.StartSearch());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_thread.isFinished(); }, TimeLimit(20000)));
        WaitJoined(&m_thread);
        // The thread can be finished while its last signals still wait in the queue; without this,
        // iOver or iFail could be read too early.
        QCoreApplication::sendPostedEvents();
    }

    // Declared before m_thread, which is given its address, so it is destroyed after the thread.
    CPlaybackEvent m_engine;
    CEventSearchThread m_thread;
    QObject m_context;
    Seen m_seen;
};

TEST_F(EventSearchThreadTest, FoundFilesArriveInPagesOfFiveHundredWithEverySpanSoFar)
{
    Watch(false);
    struct Case
    {
        size_t iChannel;
        std::vector<std::array<int, 4>> pages;
    };
    // 1,234 files split into 500, 500 and 234, with the span count growing to 500, 1000 and 1234.
    // Exactly 500 files give one page and no empty one after it; no files give no page, yet the
    // end is still signalled once.
    const Case cases[] = {
        {0, {{500, 500, 1234, 500}, {500, 1000, 1234, 1000}, {234, 1234, 1234, 1234}}},
        {1, {{500, 500, 500, 500}}},
        {2, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iChannel);
        // 86399 is 24 * 3600 - 1, the last second of the day. The last event starts at 1233 * 60 =
        // 73980 seconds, or 20:33, so it falls inside.
        m_thread.SetMotionSearch(m_channels[c.iChannel], m_i64Day, m_i64Day + 86399);
        ASSERT_NO_FATAL_FAILURE(Run());
        EXPECT_EQ(c.pages, m_seen.pages);
        EXPECT_EQ(1, m_seen.iOver);
        EXPECT_EQ(0, m_seen.iFail);
    }
}

TEST_F(EventSearchThreadTest, RowsShowTheEventStartAndKindInSixtyFourBitTime)
{
    // 2040 lies beyond what 32-bit seconds hold.
    const qint64 i64Late = QDateTime(QDate(2040, 6, 1), QTime(10, 0, 5)).toSecsSinceEpoch();
    std::unique_ptr<CTreeViewItem> pRow(CEventSearchThread::MakeRow(i64Late, "Alarm Input"));
    EXPECT_EQ("2040-06-01 10:00:05", pRow->Data(0, Qt::DisplayRole).toString());
    EXPECT_EQ("Alarm Input", pRow->Data(1, Qt::DisplayRole).toString());
}

TEST_F(EventSearchThreadTest, AStopWhileWaitingEndsTheHandOver)
{
    Watch(true);
    m_thread.SetMotionSearch(m_channels[0], m_i64Day, m_i64Day + 86399);
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_EQ(1u, m_seen.pages.size());
    // Delivery stays at 500 of 1,234, and a stopped search still signals its end once.
    EXPECT_EQ(500, m_seen.pages[0][1]);
    EXPECT_EQ(1, m_seen.iOver);
}

TEST_F(EventSearchThreadTest, AFailedSearchReportsOnceAndTheNextRunsNormally)
{
    Watch(false);
    QuadrelSim::FailNext("QDR_FindFileByEvent", QDR_ERR_OPERATION);
    m_thread.SetMotionSearch(m_channels[1], m_i64Day, m_i64Day + 86399);
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(1, m_seen.iFail);
    EXPECT_FALSE(m_seen.strError.isEmpty());
    EXPECT_EQ(0, m_seen.iOver);
    EXPECT_TRUE(m_seen.pages.empty());

    // The same search runs again with its settings kept; the simulated failure applied to one call
    // only.
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(0, m_seen.iFail);
    EXPECT_EQ(1, m_seen.iOver);
    EXPECT_EQ(1u, m_seen.pages.size());

    // An alarm input that no longer matches goes out empty: the engine refuses it as unavailable.
    m_thread.SetAlarmInSearch(CHandle<CAlarmIn>(), m_i64Day, m_i64Day + 86399);
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(1, m_seen.iFail);
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackEvent::CODE_ALARM_IN_UNAVAILABLE), m_engine.GetErrorCode());
    EXPECT_TRUE(m_seen.strError.contains("21")) << m_seen.strError.toStdString();
}

TEST_F(EventSearchThreadTest, AStartWhileRunningChangesNothing)
{
    Watch(true);
    // Keeps the search going long enough for the second start to meet a running thread. Run can't
    // be used here, as it waits for the end before returning.
    QuadrelSim::SetSearchBusy(200);
    m_thread.SetMotionSearch(m_channels[0], m_i64Day, m_i64Day + 86399);
    ASSERT_FALSE(m_thread.StartSearch());
    EXPECT_TRUE(m_thread.StartSearch());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_thread.isFinished(); }, TimeLimit(20000)));
    WaitJoined(&m_thread);
    QuadrelSim::SetSearchBusy(0);
}

} // namespace
