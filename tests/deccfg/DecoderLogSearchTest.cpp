// The decoder configuration's log search over a card server of the simulated world: batches of 50
// under the progress dialog, the refusals, and cancelling while the thread fetches or delivers.
#include "DecoderDialogFixture.h"

#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"
#include "ui/DecoderConfig/CLogSearchProgress.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace
{

// The process's resident memory in kB, as the kernel counts it.
long long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string strLine;
    while (std::getline(status, strLine))
    {
        if (strLine.rfind("VmRSS:", 0) == 0)
            return std::stoll(strLine.substr(6));
    }
    return 0;
}

class DecoderLogSearch : public DecoderDialogWorld
{
protected:
    void SetUp() override
    {
        DecoderDialogWorld::SetUp();
        m_iId = OpenOn(201);
        Ui().m_pListWidget->setCurrentRow(Wallux::CDecoderConfig::ROW_LOG);
        qRegisterMetaType<ProgressInfo>("ProgressInfo");
    }

    int Rows() const { return Ui().m_pLogTreeView->model()->rowCount(); }
    QString Cell(int iRow, int iColumn) const
    {
        return Ui().m_pLogTreeView->model()->index(iRow, iColumn).data().toString();
    }

    // Runs the search until its worker has ended and closed the decoder's search.
    void Search()
    {
        Ui().m_pLogSearchBtn->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->IsSearchingLog(); }, TimeLimit(20000)));
    }

    bool ProgressGone() const
    {
        return QTest::qWaitFor([&] { return m_pDialog->findChild<Wallux::CLogSearchProgress*>() == nullptr; },
                               TimeLimit(5000));
    }

    int m_iId = -1;
};

TEST_F(DecoderLogSearch, AHundredAndTwentyRecordsArriveInThreeBatchesNumberedInOrder)
{
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, 120));
    QSignalSpy spy(m_pDialog.get(), &Wallux::CDecoderConfig::SetProgressChanged);
    Search();
    ASSERT_EQ(120, Rows());
    // A step per batch, and the end's. The rows come as they are read: the total is known at the end,
    // and the bar reaches it then.
    ASSERT_EQ(4, spy.size());
    const int aiDone[] = {50, 100, 120, 120};
    const int aiTotal[] = {0, 0, 0, 120};
    for (int i = 0; i < 4; ++i)
    {
        const auto info = spy.at(i).at(0).value<ProgressInfo>();
        EXPECT_EQ(aiDone[i], info.iCurrent);
        EXPECT_EQ(aiTotal[i], info.iTotal);
    }
    Wallux::CLogSearchProgress progress(nullptr);
    progress.OnProgressChanged(spy.at(3).at(0).value<ProgressInfo>());
    EXPECT_EQ(100, progress.Percent());
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(QString::number(i + 1), Cell(i, 0));
    bool bSawChannel = false;
    for (int i = 0; i < 120; ++i)
    {
        EXPECT_FALSE(Cell(i, 8).contains('\n')) << i;
        EXPECT_TRUE(Cell(i, 2) == "Exception" || Cell(i, 2) == "Operation") << Cell(i, 2).toStdString();
        bSawChannel = bSawChannel || Cell(i, 7).startsWith("Camera 0");
        EXPECT_EQ(
            QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(Cell(i, 1)).hasMatch(),
            true);
    }
    EXPECT_TRUE(bSawChannel);
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iId));
    EXPECT_TRUE(ProgressGone());
}

TEST_F(DecoderLogSearch, NothingFoundRefusedOrMisorderedTimesLeaveTheTableEmpty)
{
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, 0));
    Search();
    EXPECT_EQ(0, Rows());
    EXPECT_EQ(QStringList{"No log found!"}, m_lstPopups);

    // The decoder refuses the account: no search, the table cleared.
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, 60));
    Search();
    ASSERT_EQ(60, Rows());
    m_lstPopups.clear();
    QuadrelSim::FailNext("QDR_FindDVRLog_V30", 13);
    Search();
    EXPECT_EQ(0, Rows());
    EXPECT_EQ(QStringList{"No query log privilege."}, m_lstPopups);

    // By time, the start a second after the stop: told, nothing asked of the decoder.
    m_lstPopups.clear();
    QuadrelSim::ClearJournal();
    Ui().m_pQueryModecomboBox->setCurrentIndex(Ui().m_pQueryModecomboBox->findData(2));
    EXPECT_TRUE(Ui().m_pLogStartDateTimeEdit->isEnabled());
    EXPECT_FALSE(Ui().m_pMainTypecomboBox->isEnabled());
    const QDateTime stop = Ui().m_pLogStopDateTimeEdit->dateTime();
    Ui().m_pLogStartDateTimeEdit->setDateTime(stop.addSecs(1));
    Search();
    EXPECT_EQ(QStringList{"The start time should be earlier than end time."}, m_lstPopups);
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_FindDVRLog_V30"));
    // Equal times are a search.
    Ui().m_pLogStartDateTimeEdit->setDateTime(stop);
    m_lstPopups.clear();
    Search();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_FindDVRLog_V30"));
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iId));
}

TEST_F(DecoderLogSearch, TheTypeListsFollowTheMajorType)
{
    // A card server keeps exceptions and operations only.
    QStringList majors;
    for (int i = 0; i < Ui().m_pMainTypecomboBox->count(); ++i)
        majors << Ui().m_pMainTypecomboBox->itemText(i);
    EXPECT_EQ((QStringList{"All", "Exception", "Operation"}), majors);
    EXPECT_EQ(1, Ui().m_pMinorTypecomboBox->count());
    Ui().m_pMainTypecomboBox->setCurrentIndex(Ui().m_pMainTypecomboBox->findData(2));
    ASSERT_EQ(12, Ui().m_pMinorTypecomboBox->count());
    EXPECT_EQ(33, Ui().m_pMinorTypecomboBox->itemData(1).toInt());
    EXPECT_EQ(43, Ui().m_pMinorTypecomboBox->itemData(11).toInt());
    EXPECT_EQ(0, Ui().m_pMinorTypecomboBox->currentIndex());
    Ui().m_pMainTypecomboBox->setCurrentIndex(Ui().m_pMainTypecomboBox->findData(3));
    EXPECT_EQ(67, Ui().m_pMinorTypecomboBox->count());
    // By type: only the chosen minor type comes back.
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, 60));
    Ui().m_pQueryModecomboBox->setCurrentIndex(Ui().m_pQueryModecomboBox->findData(1));
    Ui().m_pMinorTypecomboBox->setCurrentIndex(Ui().m_pMinorTypecomboBox->findData(0x70));
    Search();
    ASSERT_GT(Rows(), 0);
    for (int i = 0; i < Rows(); ++i)
        EXPECT_EQ("Remote Login", Cell(i, 3));
}

// A cancel while the decoder keeps answering "busy": the dialog is free at once, nothing is delivered,
// and the worker closes the search; no second search is opened beside the running one.
TEST_F(DecoderLogSearch, CancelWhileFetchingDeliversNothingAndNoSearchIsOpenedBesideARunningOne)
{
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, 120));
    ASSERT_TRUE(QuadrelSim::SetLogSearchBusy(m_iId, 1000000));
    Ui().m_pLogSearchBtn->click();
    // The journal takes the call once it has returned, a moment after the search is open.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QuadrelSim::OpenLogSearches(m_iId) == 1 &&
                   QuadrelSim::CountCalls("QDR_FindDVRLog_V30") == 1;
        },
        TimeLimit(5000)));
    EXPECT_FALSE(Ui().m_pLogSearchBtn->isEnabled());
    m_lstPopups.clear();
    m_pDialog->QueryRemoteLog();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_FindDVRLog_V30")) << "none is opened beside a running search";
    auto* pProgress = m_pDialog->findChild<Wallux::CLogSearchProgress*>();
    ASSERT_NE(nullptr, pProgress);
    QElapsedTimer clock;
    clock.start();
    pProgress->reject();
    EXPECT_LT(clock.elapsed(), TimeLimit(100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->IsSearchingLog(); }, TimeLimit(5000)));
    DeliverQueuedEvents();
    EXPECT_EQ(0, Rows());
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iId));
    EXPECT_TRUE(m_lstPopups.isEmpty());
    EXPECT_TRUE(Ui().m_pLogSearchBtn->isEnabled());

    // The next search starts normally.
    ASSERT_TRUE(QuadrelSim::SetLogSearchBusy(m_iId, 2));
    Search();
    EXPECT_EQ(120, Rows());
}

TEST_F(DecoderLogSearch, CancelWhileDeliveringKeepsTheRowsShownAndTheNextSearchStartsNormally)
{
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, 120));
    bool bCancelled = false;
    QObject::connect(m_pDialog.get(), &Wallux::CDecoderConfig::SetProgressChanged, m_pDialog.get(),
                     [&](ProgressInfo)
                     {
                         if (bCancelled)
                             return;
                         bCancelled = true;
                         auto* pProgress = m_pDialog->findChild<Wallux::CLogSearchProgress*>();
                         ASSERT_NE(nullptr, pProgress);
                         pProgress->reject();
                     });
    Search();
    EXPECT_TRUE(bCancelled);
    DeliverQueuedEvents();
    // The first batch stays; none arrives after the cancel.
    EXPECT_EQ(50, Rows());
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iId));

    Search();
    EXPECT_EQ(120, Rows());
}

// A long log of a few thousand entries: each batch reaches the table in one insertion at its end, every
// entry in order, and a cancel half-way stops the deliveries with the rows shown so far.
TEST_F(DecoderLogSearch, ALongLogArrivesInOrderOneInsertionPerBatchAndACancelStopsIt)
{
    constexpr int kEntries = 3000;
    constexpr int kBatches = kEntries / DeviceLogSearch::BATCH;
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, kEntries));
    QSignalSpy inserted(Ui().m_pLogTreeView->model(), &QAbstractItemModel::rowsInserted);
    Search();
    ASSERT_EQ(kEntries, Rows());
    ASSERT_EQ(kBatches, inserted.size());
    for (int i = 0; i < kBatches; ++i)
    {
        EXPECT_EQ(i * DeviceLogSearch::BATCH, inserted.at(i).at(1).toInt()) << i;
        EXPECT_EQ((i + 1) * DeviceLogSearch::BATCH - 1, inserted.at(i).at(2).toInt()) << i;
    }
    for (int i = 0; i < kEntries; ++i)
        ASSERT_EQ(QString::number(i + 1), Cell(i, 0)) << i;
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iId));

    // Cancelled at the tenth batch: at most the batch already on its way follows.
    int iBatches = 0;
    QObject::connect(m_pDialog.get(), &Wallux::CDecoderConfig::SetProgressChanged, m_pDialog.get(),
                     [&](ProgressInfo)
                     {
                         if (++iBatches != 10)
                             return;
                         auto* pProgress = m_pDialog->findChild<Wallux::CLogSearchProgress*>();
                         ASSERT_NE(nullptr, pProgress);
                         pProgress->reject();
                     });
    Search();
    // One pass over what the stopped worker handed over: nothing of it lands.
    DeliverQueuedEvents();
    EXPECT_EQ(10 * DeviceLogSearch::BATCH, Rows());
    for (int i = 0; i < Rows(); ++i)
        ASSERT_EQ(QString::number(i + 1), Cell(i, 0)) << i;
    EXPECT_EQ(0, QuadrelSim::OpenLogSearches(m_iId));
}

// The benchmark of a long log (label bench, run alone): 100,000 entries in batches of 50. Prints what the
// batches, the whole search and the dialog's thread cost and how much memory the rows took; it checks the
// count only, never a time, since the figures depend on the machine and its load.
TEST_F(DecoderLogSearch, AHundredThousandEntriesCostTheSameForEveryBatch)
{
    constexpr int kEntries = 100000;
    ASSERT_TRUE(QuadrelSim::SetLogVolume(m_iId, kEntries));
    std::vector<qint64> vecBatchUs;
    QElapsedTimer whole;
    QElapsedTimer batch;
    QObject::connect(m_pDialog.get(), &Wallux::CDecoderConfig::SetProgressChanged, m_pDialog.get(),
                     [&](ProgressInfo)
                     {
                         vecBatchUs.push_back(batch.nsecsElapsed() / 1000);
                         batch.restart();
                     });
    // The longest time the dialog's thread did not get to a 5 ms tick.
    QElapsedTimer sinceTick;
    qint64 iLongestBlockUs = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&]
                     {
                         iLongestBlockUs = std::max(iLongestBlockUs, sinceTick.nsecsElapsed() / 1000 - 5000);
                         sinceTick.restart();
                     });
    const qint64 iRssBefore = ResidentKb();
    whole.start();
    batch.start();
    sinceTick.start();
    tick.start(5);
    Search();
    tick.stop();
    const qint64 iWholeMs = whole.elapsed();
    const qint64 iRssGrowthKb = ResidentKb() - iRssBefore;
    ASSERT_EQ(kEntries, Rows());
    EXPECT_EQ(QString::number(kEntries), Cell(kEntries - 1, 0));
    // A step per batch, and the end's.
    ASSERT_EQ(vecBatchUs.size(), static_cast<size_t>(kEntries / DeviceLogSearch::BATCH) + 1);
    // The first batch waits for the search to open; the next ten and the ten before the end are compared.
    const auto average = [&](size_t uFrom)
    {
        return std::accumulate(vecBatchUs.begin() + static_cast<std::ptrdiff_t>(uFrom),
                               vecBatchUs.begin() + static_cast<std::ptrdiff_t>(uFrom + 10), qint64{0}) /
               10;
    };
    const qint64 iFirstUs = average(1);
    const qint64 iLastUs = average(vecBatchUs.size() - 11);
    std::printf("targets decoder_log_search entries=%d batch_first_ms=%.3f batch_last_ms=%.3f total_s=%.3f "
                "gui_block_max_ms=%.1f rss_growth_mb=%.1f\n",
                kEntries, static_cast<double>(iFirstUs) / 1000.0, static_cast<double>(iLastUs) / 1000.0,
                static_cast<double>(iWholeMs) / 1000.0, static_cast<double>(iLongestBlockUs) / 1000.0,
                static_cast<double>(iRssGrowthKb) / 1024.0);
    std::fflush(stdout);
}

TEST(DecoderLogSearchProgress, ThePercentIsShownOnTheNextTickAndAHundredClosesTheDialog)
{
    Wallux::CLogSearchProgress progress(nullptr);
    EXPECT_EQ(QSize(374, 184), progress.size());
    EXPECT_FALSE(progress.ProgressBar()->isTextVisible());
    QSignalSpy cancel(&progress, &Wallux::CLogSearchProgress::OnCancel);
    progress.OnProgressChanged(ProgressInfo{50, 120});
    EXPECT_EQ(0, progress.ProgressBar()->value());
    progress.UpdateBar();
    EXPECT_EQ(41, progress.ProgressBar()->value());
    progress.OnProgressChanged(ProgressInfo{1, 1});
    progress.UpdateBar();
    EXPECT_EQ(QDialog::Accepted, progress.result());
    EXPECT_EQ(0, cancel.size());
    progress.reject();
    EXPECT_EQ(1, cancel.size());
}

} // namespace
