// The Files page's two search jobs over the world: record files in batches of 50 and pictures in
// batches of 500, as they are read; stops while the device still searches, the owner gone, and the
// device's local times of a spring gap.
#include "support/DevcfgHarness.h"
#include "support/LocalTimeTestSupport.h"

#include "Pages/Config/Search/PictureSearch.h"
#include "Pages/Config/Search/RecordFileSearch.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Playback/CRemotePictureSearch.h"
#include "Public/FormatDateTime.h"
#include "Public/Table/CTreeViewItem.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <quadrel/SimControl.h>

#include <QThreadPool>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace
{

// What the GUI thread was handed by one run of a job: the batches' sizes, the rows and the end.
template <class Row> struct CHeard
{
    std::vector<size_t> vecBatches;
    std::vector<Row> vecRows;
    std::optional<PagedSearchEnd> end;
    int iError = 0;

    typename CPagedSearchJob<Row>::Handlers Handlers()
    {
        typename CPagedSearchJob<Row>::Handlers handlers;
        handlers.batch = [this](std::vector<Row> vecBatch)
        {
            vecBatches.push_back(vecBatch.size());
            vecRows.insert(vecRows.end(), vecBatch.begin(), vecBatch.end());
        };
        handlers.end = [this](PagedSearchEnd eEnd, int iCode)
        {
            end = eEnd;
            iError = iCode;
        };
        return handlers;
    }
};

// Waits until every worker ended, then takes what they handed over last.
void WaitWorkersEnded()
{
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(20000)));
    DeliverQueuedEvents();
}

class RemoteSearchThreadsTest : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        m_pin.Pin("Europe/Berlin");
        CDevcfgFixture::SetUp();
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
        m_pin.Restore();
    }

    static QDR_TIME TimeOf(int64_t i64Time)
    {
        const time_t t = static_cast<time_t>(i64Time);
        std::tm local{};
        ::localtime_r(&t, &local);
        return QDR_TIME{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
    }

    // A device with this many ten-minute files on channel 1, logged in; its login id.
    int32_t DeviceWithFiles(int iFiles, const std::string& strAddress)
    {
        int id = 0;
        m_hDevice = AddProfileDevice(200, strAddress, &id);
        // Long before the world's own schedule records anything: only these files are there.
        m_i64From = LocalTime(2001, 5, 1, 0, 0, 0);
        for (int i = 0; i < iFiles; ++i)
        {
            QuadrelSim::RecordingSetup recording;
            recording.channel = 1;
            recording.start = m_i64From + i * 600;
            recording.end = recording.start + 600;
            recording.locked = i == 1;
            EXPECT_TRUE(QuadrelSim::AddRecording(id, recording));
        }
        return Login(m_hDevice);
    }

    static int32_t Login(const Vexmira::CHandle<Vexmira::CDevice>& hDevice)
    {
        return CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    }

    QDR_FILECOND_V30 FileCondition() const
    {
        QDR_FILECOND_V30 condition{};
        condition.channel = 1;
        condition.fileType = 0xFF;
        condition.lockedFilter = 0xFF;
        condition.start = TimeOf(m_i64From - 3600);
        condition.stop = TimeOf(m_i64From + 2 * 86400);
        return condition;
    }

    CTimeZonePin m_pin;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int64_t m_i64From = 0;
};

struct BatchCase
{
    int iFiles;
    std::vector<size_t> vecBatches;
};

class RemoteFileSearchBatchesTest : public RemoteSearchThreadsTest,
                                    public ::testing::WithParamInterface<BatchCase>
{
};

INSTANTIATE_TEST_SUITE_P(RemoteFileSearch, RemoteFileSearchBatchesTest,
                         ::testing::Values(BatchCase{0, {}}, BatchCase{50, {50}}, BatchCase{51, {50, 1}}),
                         [](const ::testing::TestParamInfo<BatchCase>& info)
                         { return std::to_string(info.param.iFiles) + "Files"; });

TEST_P(RemoteFileSearchBatchesTest, RemoteFileSearchDeliversInBatchesOfFifty)
{
    const BatchCase& c = GetParam();
    {
        const int32_t lUserID = DeviceWithFiles(c.iFiles, "192.0.2.70");
        ASSERT_GE(lUserID, 0);
        QuadrelSim::ClearJournal();
        CHeard<QDR_FINDDATA_V30> heard;
        RecordFileJob job;
        job.Start(RecordFileSearch::CallsFor(lUserID, FileCondition()), {}, heard.Handlers());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(10000)));
        EXPECT_EQ(c.vecBatches, heard.vecBatches);
        EXPECT_EQ(PagedSearchEnd::Done, heard.end);
        EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_FindClose_V30"));
        if (c.iFiles == 0)
            return;
        // Rows: a check box, whole MiB at least 1, the lock, and the record itself.
        const std::unique_ptr<CTreeViewItem> second(RecordFileSearch::MakeRow(heard.vecRows.at(1), 2));
        EXPECT_EQ(Qt::Unchecked, second->Data(0, Qt::CheckStateRole).toInt());
        EXPECT_EQ(QObject::tr("Locked"), second->Data(5, Qt::DisplayRole).toString());
        const QDR_FINDDATA_V30 record = RecordFileSearch::RecordOf(*second);
        EXPECT_EQ(second->Data(1, Qt::DisplayRole).toString(), QString::fromLatin1(record.fileName));
        EXPECT_EQ(QStringLiteral("%1M").arg(std::max<uint32_t>(1, record.fileSize >> 20)),
                  second->Data(2, Qt::DisplayRole).toString());
    }
}

TEST_F(RemoteSearchThreadsTest, RemoteFileSearchRowsWithoutCheckBoxesAndOfTinyFiles)
{
    QDR_FINDDATA_V30 data{};
    std::memset(data.fileName, 'x', sizeof(data.fileName)); // full field, no zero
    data.fileSize = 3500000;
    const std::unique_ptr<CTreeViewItem> row(RecordFileSearch::MakeRow(data, 7, false));
    EXPECT_FALSE(row->Data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ("7", row->Data(0, Qt::DisplayRole).toString());
    EXPECT_EQ(100, row->Data(1, Qt::DisplayRole).toString().size());
    EXPECT_EQ("3M", row->Data(2, Qt::DisplayRole).toString());
    data.fileSize = 0;
    const std::unique_ptr<CTreeViewItem> tiny(RecordFileSearch::MakeRow(data, 1));
    EXPECT_EQ("1M", tiny->Data(2, Qt::DisplayRole).toString());
    EXPECT_EQ(QObject::tr("Unlocked"), tiny->Data(5, Qt::DisplayRole).toString());
}

// A device that keeps saying it still searches: a cancel, or the owner going, ends the polling at the
// next poll; the worker closes the search and nothing is delivered.
TEST_F(RemoteSearchThreadsTest, RemoteFileSearchStopWhileTheDeviceStillSearches)
{
    const int32_t lUserID = DeviceWithFiles(10, "192.0.2.83");
    ASSERT_GE(lUserID, 0);
    QuadrelSim::SetSearchBusy(int64_t{1} << 40); // the clock is paused: busy to the end
    for (const bool bOwnerGoes : {false, true})
    {
        SCOPED_TRACE(bOwnerGoes ? "owner gone" : "cancelled");
        QuadrelSim::ClearJournal();
        CHeard<QDR_FINDDATA_V30> heard;
        auto pJob = std::make_unique<RecordFileJob>();
        pJob->Start(RecordFileSearch::CallsFor(lUserID, FileCondition()), {}, heard.Handlers());
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FindNextFile_V30") >= 2; },
                                    TimeLimit(10000)));
        if (bOwnerGoes)
            pJob.reset();
        else
            pJob->Cancel();
        WaitWorkersEnded();
        EXPECT_TRUE(heard.vecBatches.empty());
        EXPECT_FALSE(heard.end.has_value());
        EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_FindClose_V30"));
    }
    QuadrelSim::SetSearchBusy(0);
}

QDR_PICTURE_COND PictureCondition(int iChannel, QDR_TIME start, QDR_TIME stop)
{
    QDR_PICTURE_COND condition{};
    condition.channel = iChannel;
    condition.pictureType = 255;
    condition.start = start;
    condition.stop = stop;
    return condition;
}

TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchDeliversInBatchesOfFiveHundred)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.90");
    ASSERT_GE(Login(hDevice), 0);
    auto pSearch = std::make_shared<Vexmira::CRemotePictureSearch>();
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    CHeard<Vexmira::tagRemotePicture> heard;
    PictureJob job;
    job.Start(PictureSearch::CallsFor(pSearch, hDevice->GetUserID(),
                                      PictureCondition(1, TimeOf(i64Now - 4 * 86400), TimeOf(i64Now))),
              {PictureSearch::BATCH, 0}, heard.Handlers());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(20000)));
    ASSERT_GE(heard.vecBatches.size(), 3U);
    const size_t uTotal = heard.vecRows.size();
    ASSERT_GT(uTotal, 1000U);
    for (size_t i = 0; i < heard.vecBatches.size(); ++i)
        EXPECT_EQ(std::min<size_t>(500, uTotal - i * 500), heard.vecBatches[i]);
    // The search object keeps the pictures for the picture window.
    EXPECT_EQ(static_cast<int>(uTotal), pSearch->GetPictureCount());
    // The rows keep their pictures when the next search frees the search's own.
    const std::unique_ptr<CTreeViewItem> row(PictureSearch::MakeRow(heard.vecRows.front(), 0));
    const auto picture =
        row->Data(PictureSearch::PICTURE_COLUMN, Qt::UserRole).value<Vexmira::tagRemotePicture>();
    pSearch->SetDevice(-1, -1);
    EXPECT_EQ("1", row->Data(0, Qt::DisplayRole).toString());
    EXPECT_EQ(row->Data(1, Qt::DisplayRole).toString(), QString::fromStdString(picture.GetFileName()));
    EXPECT_EQ(QString::fromStdString(Vexmira::FormatDateTime(picture.GetTime())),
              row->Data(2, Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("%1K").arg(std::max(1, picture.GetFileSize() >> 10)),
              row->Data(3, Qt::DisplayRole).toString());
}

// Exactly 1001 pictures: batches of 500, 500 and one.
TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchOfExactly1001Pictures)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.92");
    ASSERT_GE(Login(hDevice), 0);
    const int32_t lUserID = hDevice->GetUserID();
    auto pSearch = std::make_shared<Vexmira::CRemotePictureSearch>();
    // The span from the first picture of four days to the 1001st.
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    std::vector<Vexmira::tagRemotePicture*> vecAll;
    pSearch->SetDevice(lUserID, 1);
    ASSERT_TRUE(pSearch->Search(&vecAll, i64Now - 4 * 86400, i64Now, 255, std::string()));
    ASSERT_GT(vecAll.size(), 1001U);
    const int64_t i64From = vecAll[0]->GetTime();
    const int64_t i64To = vecAll[1000]->GetTime();
    CHeard<Vexmira::tagRemotePicture> heard;
    PictureJob job;
    job.Start(PictureSearch::CallsFor(pSearch, lUserID, PictureCondition(1, TimeOf(i64From), TimeOf(i64To))),
              {PictureSearch::BATCH, 0}, heard.Handlers());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(20000)));
    EXPECT_EQ((std::vector<size_t>{500, 500, 1}), heard.vecBatches);
    EXPECT_EQ(PagedSearchEnd::Done, heard.end);
}

// A cancel while the device still searches ends the run at the search's next poll: the device's search
// is closed and nothing is delivered, no failure either.
TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchCancelledWhileTheDeviceSearchesDeliversNothing)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.93");
    ASSERT_GE(Login(hDevice), 0);
    QuadrelSim::SetSearchBusy(int64_t{1} << 40);
    auto pSearch = std::make_shared<Vexmira::CRemotePictureSearch>();
    CHeard<Vexmira::tagRemotePicture> heard;
    PictureJob job;
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    job.Start(PictureSearch::CallsFor(pSearch, hDevice->GetUserID(),
                                      PictureCondition(1, TimeOf(i64Now - 86400), TimeOf(i64Now))),
              {PictureSearch::BATCH, 0}, heard.Handlers());
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FindNextPicture") >= 2; }, TimeLimit(10000)));
    job.Cancel();
    WaitWorkersEnded();
    QuadrelSim::SetSearchBusy(0);
    EXPECT_TRUE(heard.vecBatches.empty());
    EXPECT_FALSE(heard.end.has_value());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CloseFindPicture"));
}

TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchTimesOfTheSpringGap)
{
    // 29 March 2026: the clocks jump from 02:00 to 03:00 in Berlin, at 01:00 UTC.
    const int64_t i64Jump = 1774746000;
    EXPECT_EQ(i64Jump, PictureSearch::NetTimeToTime({2026, 3, 29, 2, 30, 0}));
    EXPECT_EQ(i64Jump, PictureSearch::NetTimeToTime({2026, 3, 29, 2, 0, 0}));
    EXPECT_EQ(i64Jump, PictureSearch::NetTimeToTime({2026, 3, 29, 3, 0, 0}));
    EXPECT_EQ(i64Jump - 1, PictureSearch::NetTimeToTime({2026, 3, 29, 1, 59, 59}));
    EXPECT_EQ(i64Jump + 60, PictureSearch::NetTimeToTime({2026, 3, 29, 3, 1, 0}));
    EXPECT_EQ(-1, PictureSearch::NetTimeToTime({2026, 2, 30, 12, 0, 0}));
    EXPECT_EQ(-1, PictureSearch::NetTimeToTime({2026, 3, 1, 24, 0, 0}));
    // A span of 02:30 to 03:00 holds: its start is not past its end.
    EXPECT_LE(PictureSearch::NetTimeToTime({2026, 3, 29, 2, 30, 0}),
              PictureSearch::NetTimeToTime({2026, 3, 29, 3, 0, 0}));
    // The compact form of file names, on both sides of the jump.
    EXPECT_EQ("20260329015959", Vexmira::FormatDateTimeCompact(i64Jump - 1));
    EXPECT_EQ("20260329030000", Vexmira::FormatDateTimeCompact(i64Jump));
    EXPECT_EQ(std::string(14, '0'), Vexmira::FormatDateTimeCompact(-1));
}

} // namespace
