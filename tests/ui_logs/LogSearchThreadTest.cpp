/*
 * Runs the log search worker on rows inserted in the database and checks the batches it hands
 * over. The fixture stands in for the page: a queued slot on the test's thread accepts each batch,
 * stores its rows and tells the worker to go on. The event loop therefore has to run while a
 * search is under way, which the waits in the tests take care of. When the slot holds back its
 * go-ahead, the worker stays waiting, and that is how stopping is tested.
 */
#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Panel/CLogSearchThread.h"
#include "Public/Table/ItemRoles.h"
#include "infomgr/GroupTestFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Vexmira;

namespace
{

// One emission as it was received. The rows are owned here and freed with the batch; iDone counts
// the rows handed over so far, this batch included, out of iTotal.
struct Batch
{
    std::vector<std::unique_ptr<CTreeViewItem>> rows;
    int iDone = 0;
    int iTotal = 0;
};

// The page's side of the hand-over: each batch is kept, and the worker is told to go on unless the
// test holds it.
class CLogSearchThreadTest : public CRootGroupFixture
{
protected:
    // Starts a search with the remaining filters left open by -1. The time range of 0 to 100000
    // takes in the rows the tests insert at around 5000 seconds.
    void Start(int iLogType, int iMinor = -1)
    {
        m_thread.SetSearchCondition(iLogType, iMinor, -1, -1, -1, 0, 100000);
        // exchange returns the old flag, so the slot is connected on the first call only. A second
        // connection would deliver each batch twice and give the same rows two owners.
        if (!std::exchange(m_bConnected, true))
            QObject::connect(
                &m_thread, &CLogSearchThread::SetInfoToView, &m_receiver,
                [this](const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal)
                {
                    // The hand-over is accepted first; after that each raw pointer goes into a
                    // unique_ptr, so the batch alone frees it.
                    m_thread.TakeHandOff();
                    Batch batch;
                    for (CTreeViewItem* pItem : lstItems)
                        batch.rows.emplace_back(pItem);
                    batch.iDone = iDone;
                    batch.iTotal = iTotal;
                    m_batches.push_back(std::move(batch));
                    // With the hold set the worker gets no go-ahead and waits until it is stopped.
                    if (!m_bHold)
                        m_thread.ContinueSearch();
                },
                Qt::QueuedConnection);
        ASSERT_TRUE(m_thread.StartSearch());
    }

    // The wait has to process events: without them no queued batch would arrive, ContinueSearch
    // would not be called and the worker would not end.
    void Finish()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_thread.isFinished(); }, TimeLimit(10000)));
    }

    static void AddSystemRows(int iCount)
    {
        CNetSysTransaction transaction;
        for (int i = 0; i < iCount; ++i)
        {
            tagSystemLogData row;
            // Seven rows share each second: rows 0 to 6 get 5000, row 7 gets 5001 and row 1200
            // gets 5171. The order check thus also meets equal times.
            row.HappenTime = 5000 + i / 7;
            row.CurrentUserLSH = 4242;
            ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
        }
        ASSERT_TRUE(transaction.Commit());
    }

    // Declared before the thread, so it is destroyed after it and outlasts the sender of the
    // connection.
    QObject m_receiver;
    CLogSearchThread m_thread;
    std::vector<Batch> m_batches;
    bool m_bHold = false;
    bool m_bConnected = false;
};

TEST_F(CLogSearchThreadTest, NoEntriesGiveOneEmptyBatchCountedOneOfOne)
{
    Start(2);
    Finish();
    // The worker's end and the delivery of its queued batch are separate events, so the batch is
    // awaited too.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_batches.empty(); }, TimeLimit(5000)));
    ASSERT_EQ(1u, m_batches.size());
    EXPECT_TRUE(m_batches[0].rows.empty());
    // Counts of 1 of 1 let a percentage come out as 100, where a total of 0 would mean dividing by
    // zero.
    EXPECT_EQ(1, m_batches[0].iDone);
    EXPECT_EQ(1, m_batches[0].iTotal);
}

TEST_F(CLogSearchThreadTest, RowsComeInBatchesOfFiveHundredNumberedInOrder)
{
    AddSystemRows(1201);
    Start(2);
    Finish();
    ASSERT_EQ(3u, m_batches.size());
    // The counts are running totals, so the last batch holds 201 rows.
    const int done[] = {500, 1000, 1201};
    int iNumber = 0;
    QString strLastTime;
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(done[i], m_batches[i].iDone);
        EXPECT_EQ(1201, m_batches[i].iTotal);
        for (const auto& pRow : m_batches[i].rows)
        {
            // Numbers run on across batches: the second batch begins with 501.
            ASSERT_EQ(QString::number(++iNumber), pRow->Data(0, Qt::DisplayRole).toString());
            const QString strTime = pRow->Data(1, Qt::DisplayRole).toString();
            ASSERT_LE(strLastTime, strTime);
            strLastTime = strTime;
        }
    }
    EXPECT_EQ(1201, iNumber);
    // 41, 83 and 100 per cent of the run.
    EXPECT_EQ(41, m_batches[0].iDone * 100 / m_batches[0].iTotal);
    // 1000 * 100 / 1201 is 83.26, which integer division cuts to 83.
    EXPECT_EQ(83, m_batches[1].iDone * 100 / m_batches[1].iTotal);
    // A system entry names no server or channel and has no attachment; the user is unknown here.
    const CTreeViewItem& row = *m_batches[0].rows[0];
    EXPECT_TRUE(row.Data(3, Qt::DisplayRole).toString().isEmpty());
    EXPECT_TRUE(row.Data(4, Qt::DisplayRole).toString().isEmpty());
    EXPECT_FALSE(row.Data(6, VxRole::ButtonRole).isValid());
    EXPECT_TRUE(row.Data(7, Qt::DisplayRole).toString().isEmpty());
}

TEST_F(CLogSearchThreadTest, AttachmentsCarryTheirKeysAndIcon)
{
    const CHandle<CDevice> hDevice =
        Manager()->AddCompanyDevice("gate", "192.0.2.1", PORT, "admin", "pw", 3, 2);
    const auto vecChannels = ChannelsOf(hDevice);
    Groups()->AddGroup("lobby")->AddStream(vecChannels[1], -1);
    ALARM_LOG_DATA alarm;
    alarm.DeviceLSH = hDevice->GetInfo()->LSH;
    alarm.ChannelLSH = vecChannels[1]->GetInfo()->LSH;
    alarm.HappenTime = 5000;
    alarm.LogType = 3;
    alarm.IsSnapshot = true;
    alarm.SnapShotFileLSH = 12;
    CopyFixedText(alarm.Comment, "checked");
    ASSERT_TRUE(CAlarmLogDataProcess::Insert(alarm));
    Start(0);
    Finish();
    ASSERT_EQ(1u, m_batches.size());
    ASSERT_EQ(1u, m_batches[0].rows.size());
    CTreeViewItem& row = *m_batches[0].rows[0];
    EXPECT_EQ("gate", row.Data(4, Qt::DisplayRole).toString());
    EXPECT_EQ(QString(vecChannels[1]->GetInfo()->Name), row.Data(5, Qt::DisplayRole).toString());
    EXPECT_EQ("checked", row.Data(7, Qt::DisplayRole).toString());
    EXPECT_TRUE(row.Data(6, VxRole::ButtonRole).toBool());
    EXPECT_EQ(12u, row.Data(6, VxRole::CaptureKeyRole).toUInt());
    // The alarm has a snapshot but no clip, so the capture key is 12 and the clip key holds the
    // value for none.
    EXPECT_EQ(4294967295u, row.Data(6, VxRole::ClipKeyRole).toUInt());
    EXPECT_EQ(":images/MainView/Preview/snapshot.png", row.Data(6, VxRole::PixmapPathRole).toString());
    // The icon is made on the GUI thread only.
    EXPECT_FALSE(row.Data(6, Qt::DecorationRole).isValid());
    // The search leaves only the pixmap's path in the row; this call turns it into the decoration.
    CLogSearchThread::AttachIcons({&row});
    EXPECT_TRUE(row.Data(6, Qt::DecorationRole).isValid());

    // An operation with both a clip and a snapshot shows the clip.
    tagOperationLogData operation;
    operation.HappenTime = 5000;
    operation.LogType = 1000;
    operation.IsClip = true;
    operation.ClipFileLSH = 3;
    operation.IsSnapshot = true;
    operation.SnapShotFileLSH = 4;
    ASSERT_TRUE(COperationLogDataProcess::Insert(operation));
    // Clearing frees the earlier rows, so the reference row must not be used from here on.
    m_batches.clear();
    Start(1);
    Finish();
    ASSERT_EQ(1u, m_batches.size());
    ASSERT_EQ(1u, m_batches[0].rows.size());
    EXPECT_EQ(":/images/MenuBar/Video.png", m_batches[0].rows[0]->Data(6, VxRole::PixmapPathRole).toString());
    EXPECT_EQ(3u, m_batches[0].rows[0]->Data(6, VxRole::ClipKeyRole).toUInt());
}

TEST_F(CLogSearchThreadTest, StopDuringAWaitEndsAfterTheCurrentBatch)
{
    AddSystemRows(1201);
    m_bHold = true;
    Start(2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_batches.empty(); }, TimeLimit(5000)));
    // The worker is waiting for a go-ahead that the held slot did not give. The stop has to wake
    // it, or Finish would run into its time limit.
    m_thread.StopSearch();
    Finish();
    // Delivers whatever is still queued, so the count of one shows that no batch followed the
    // stop.
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, m_batches.size());
    // The worker can run again.
    m_bHold = false;
    m_batches.clear();
    // The full three batches show that the earlier stop does not carry over into a new search.
    Start(2);
    Finish();
    EXPECT_EQ(3u, m_batches.size());
}

} // namespace
