// The file list filling thread: rows one per handshake in list order, progress and the end, a stop
// that no longer waits, rows nobody takes freed, and the download dialog filling a long list under
// its progress dialog without stalling the GUI.
#include "Playback/CDataDistributionThread.h"
#include "Playback/CPlaybackDownLoad.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Public/Model/CStandardItemModel.h"
#include "Public/UiUtilities.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QDateTime>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Vexmira;

namespace
{

PlaybackFileList Files(int iCount, int64_t i64From = 1700000000)
{
    PlaybackFileList files;
    for (int i = 0; i < iCount; ++i)
        files.push_back(std::make_shared<CDVRContinuousFile>("ch0001", 1024u * static_cast<uint32_t>(i + 1),
                                                             i64From + 60 * i, i64From + 60 * i + 59, 0,
                                                             false));
    return files;
}

QString LocalText(int64_t i64Secs)
{
    return QDateTime::fromSecsSinceEpoch(i64Secs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Takes each row as the dialog does: appends it, then lets the thread build the next one.
struct CRowTaker
{
    explicit CRowTaker(CDataDistributionThread& thread, int iTakeUpTo = -1)
    {
        QObject::connect(&thread, &CDataDistributionThread::SignalSendItems, &context,
                         [this, &thread, iTakeUpTo](const CDataDistributionThread::RowPacket& row)
                         {
                             model.appendRow(row->Adopt());
                             if (iTakeUpTo < 0 || model.rowCount() < iTakeUpTo)
                                 thread.OnStartNow();
                         });
        QObject::connect(&thread, &CDataDistributionThread::SignalProgressChanged, &context,
                         [this](int i, int n) { progress.emplace_back(i, n); });
        QObject::connect(&thread, &CDataDistributionThread::SendFinished, &context, [this] { ++iFinished; });
    }
    QObject context;
    QStandardItemModel model;
    std::vector<std::pair<int, int>> progress;
    int iFinished = 0;
};

} // namespace

TEST(PlaybackFillThread, RowsArriveInListOrderWithProgressAndTheEnd)
{
    struct Case
    {
        const char* what;
        PlaybackFileList files;
    } cases[] = {
        {"empty list", {}},
        {"three files", Files(3)},
        // Dates past 2038 and a file of no bytes are shown as they are.
        {"late and empty file",
         {std::make_shared<CDVRContinuousFile>("ch0001", 0u, 4102444800LL, 4102444860LL, 0, false)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDataDistributionThread thread(c.files);
        CRowTaker taker(thread);
        thread.StartFilling();
        EXPECT_TRUE(QTest::qWaitFor([&] { return taker.iFinished == 1; }, TimeLimit(5000)));
        const int n = static_cast<int>(c.files.size());
        ASSERT_EQ(taker.model.rowCount(), n);
        ASSERT_EQ(taker.progress.size(), c.files.size());
        for (int i = 0; i < n; ++i)
        {
            const CPlaybackFile& file = *c.files[static_cast<size_t>(i)];
            EXPECT_EQ(taker.progress[static_cast<size_t>(i)], std::make_pair(i, n));
            QStandardItem* pIndex = taker.model.item(i, 0);
            EXPECT_EQ(pIndex->text(), QString::number(i + 1));
            EXPECT_TRUE(pIndex->isCheckable());
            EXPECT_EQ(pIndex->checkState(), Qt::Unchecked);
            EXPECT_EQ(pIndex->data(CDataDistributionThread::kRoleSize).toULongLong(), file.GetSize());
            EXPECT_EQ(taker.model.item(i, 1)->text(), LocalText(file.GetRawStartTime()));
            EXPECT_EQ(taker.model.item(i, 2)->text(), LocalText(file.GetRawEndTime()));
            EXPECT_EQ(taker.model.item(i, 3)->text(), FormatByteSize(file.GetSize()));
            EXPECT_EQ(taker.model.item(i, 4)->text(), "Wait");
            for (int col = 0; col < 5; ++col)
                EXPECT_FALSE(taker.model.item(i, col)->isEditable());
        }
    }
    QList<QStandardItem*> kilo = CDataDistributionThread::MakeRow(0, *Files(1).front());
    EXPECT_EQ(kilo.at(3)->text(), "1 KB");
    qDeleteAll(kilo);
    QList<QStandardItem*> zero = CDataDistributionThread::MakeRow(
        0, CDVRContinuousFile("ch0001", 0u, 1700000000, 1700000060, 0, false));
    EXPECT_EQ(zero.at(3)->text(), "0 bytes");
    qDeleteAll(zero);
}

TEST(PlaybackFillThread, DestroyedMidWaySendsTheRestAndReturns)
{
    CRowTaker* pTaker = nullptr;
    {
        CDataDistributionThread thread(Files(50));
        auto taker = std::make_unique<CRowTaker>(thread, 3);
        pTaker = taker.get();
        thread.StartFilling();
        // The thread now waits for the GUI to take the third row, which never comes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pTaker->model.rowCount() == 3; }, TimeLimit(5000)));
        taker.release();
    }
    std::unique_ptr<CRowTaker> taker(pTaker);
    EXPECT_TRUE(QTest::qWaitFor([&] { return taker->iFinished == 1; }, TimeLimit(5000)));
    EXPECT_EQ(taker->model.rowCount(), 50) << "the rest still arrives";
    EXPECT_EQ(taker->model.item(49, 0)->text(), "50");
}

TEST(PlaybackFillThread, RowsNobodyTakesAreFreed)
{
    // A receiver gone before its rows arrive: the packets still queued free their cells (the leak
    // checker of the sanitizer build would report them otherwise).
    CDataDistributionThread thread(Files(20));
    auto pReceiver = std::make_unique<QObject>();
    bool bFinished = false;
    QObject::connect(&thread, &CDataDistributionThread::SendFinished, pReceiver.get(),
                     [&] { bFinished = true; });
    QObject::connect(&thread, &CDataDistributionThread::SignalSendItems, pReceiver.get(),
                     [](const CDataDistributionThread::RowPacket&) {});
    thread.StartFilling();
    thread.StopFilling();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bFinished; }, TimeLimit(5000)));
    pReceiver.reset();
    QCoreApplication::sendPostedEvents();

    std::weak_ptr<CDataDistributionThread::Row> watch;
    {
        auto row = std::make_shared<CDataDistributionThread::Row>(
            CDataDistributionThread::MakeRow(0, *Files(1).front()));
        watch = row;
        const QList<QStandardItem*> adopted = row->Adopt();
        EXPECT_EQ(adopted.size(), 5);
        EXPECT_TRUE(row->Adopt().isEmpty()) << "adopted once";
        qDeleteAll(adopted);
    }
    EXPECT_TRUE(watch.expired());
}

TEST(PlaybackFillThread, TheDialogFillsTenThousandRowsWithoutStallingTheGui)
{
    CPlaybackPageData data;
    auto* pRemote = new CPlaybackRemote;
    data.SetPlayback(0, pRemote);
    CPlaybackPageData::Results results;
    results.records = Files(10000);
    data.SetResults(0, results);
    {
        CPlaybackDownLoad dialog(&data, 0);
        CGuiStallProbe probe;
        // Measured from the first row on: opening the progress dialog is not part of the filling.
        QObject::connect(dialog.FileModel(), &QAbstractItemModel::rowsInserted, &dialog,
                         [&](const QModelIndex&, int iFirst)
                         {
                             if (iFirst == 0)
                                 probe.Reset();
                         });
        dialog.InitDownloadData();
        probe.Stop();
        EXPECT_EQ(dialog.FileModel()->rowCount(), 10000);
        EXPECT_EQ(dialog.FileModel()->item(9999, 0)->text(), "10000");
        // The GUI's own work between two ticks. A list filled in one go shows as one tick of seconds,
        // rows that cost more as the list grows as many long ticks; the host preempting this machine's
        // processor now and then shows as a rare long tick, which two allowed ones cover. The
        // wall-clock gap also holds what a loaded machine keeps both threads waiting, and is only
        // reported.
        EXPECT_LE(probe.BusyTicksOver(TimeLimit(20)), 2)
            << "longest busy " << probe.LongestBusy() << " ms, longest wall-clock gap " << probe.Longest()
            << " ms";
        EXPECT_LE(probe.LongestBusy(), TimeLimit(200));
        RecordProperty("longest_gap_ms", static_cast<int>(probe.Longest()));
        dialog.InitDownloadData();
        EXPECT_EQ(dialog.FileModel()->rowCount(), 10000) << "a later open keeps the list";
    }
    data.Reset();
}
