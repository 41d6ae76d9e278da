// The Files page's two search threads over the world: rows in batches of 50 and 500 that wait for the
// owner, stops while they wait, joins at their end, batches nobody took, and the device's local times
// of a spring gap.
#include "support/DevcfgHarness.h"
#include "support/LocalTimeTestSupport.h"

#include "Pages/Config/Search/RemoteFileSearchThread.h"
#include "Pages/Config/Search/RemoteSnapshotSearchThread.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Playback/CRemotePictureSearch.h"
#include "Public/FormatDateTime.h"
#include "Public/Table/CTreeViewItem.h"
#include "support/TimeLimitTestSupport.h"

#include <quadrel/SimControl.h>

#include <array>
#include <cstring>
#include <memory>

namespace
{

// Takes the batches of one thread on the GUI thread, as the page does; wakes the thread unless told
// not to.
template <class Thread> class CBatchTaker
{
public:
    struct Batch
    {
        int iRows = 0;
        int iDelivered = 0;
        int iTotal = 0;
        QString strFirst;
        QString strLast;
        bool bClaimed = false;
    };

    explicit CBatchTaker(Thread& thread) : m_thread(thread) {}

    void Take(const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
    {
        Batch batch;
        batch.iRows = static_cast<int>(lstItems.size());
        batch.iDelivered = iDelivered;
        batch.iTotal = iTotal;
        m_lstUnclaimed.clear();
        if (!m_bClaim)
        {
            m_lstUnclaimed = lstItems;
            m_vecBatches.push_back(batch);
            return;
        }
        batch.bClaimed = m_thread.TakeHandOff(lstItems);
        if (batch.bClaimed && !lstItems.isEmpty())
        {
            batch.strFirst = lstItems.front()->Data(0, Qt::DisplayRole).toString();
            batch.strLast = lstItems.back()->Data(0, Qt::DisplayRole).toString();
            m_lstRows.append(lstItems);
        }
        m_vecBatches.push_back(batch);
        if (m_bWake)
            m_thread.WakeUp();
    }

    ~CBatchTaker() { qDeleteAll(m_lstRows); }

    Thread& m_thread;
    bool m_bClaim = true;
    bool m_bWake = true;
    std::vector<Batch> m_vecBatches;
    QList<CTreeViewItem*> m_lstRows;
    QList<CTreeViewItem*> m_lstUnclaimed;
};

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

    int32_t OpenFileSearch(int32_t lUserID)
    {
        QDR_FILECOND_V30 condition{};
        condition.channel = 1;
        condition.fileType = 0xFF;
        condition.lockedFilter = 0xFF;
        condition.start = TimeOf(m_i64From - 3600);
        condition.stop = TimeOf(m_i64From + 2 * 86400);
        return QDR_FindFile_V30(lUserID, &condition);
    }

    CTimeZonePin m_pin;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int64_t m_i64From = 0;
};

using FileTaker = CBatchTaker<RemoteFileSearchThread>;
using PictureTaker = CBatchTaker<RemoteSnapshotSearchThread>;

void Connect(RemoteFileSearchThread& thread, FileTaker& taker)
{
    QObject::connect(&thread, &RemoteFileSearchThread::SetFileInfoToView, QCoreApplication::instance(),
                     [&taker](const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
                     { taker.Take(lstItems, iDelivered, iTotal); });
}

void Connect(RemoteSnapshotSearchThread& thread, PictureTaker& taker)
{
    QObject::connect(&thread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo,
                     QCoreApplication::instance(),
                     [&taker](const QList<CTreeViewItem*>& lstItems, int iDelivered, int iTotal)
                     { taker.Take(lstItems, iDelivered, iTotal); });
}

// Counts "nothing found" on the GUI thread (a spy would take it on the worker).
void CountNone(RemoteFileSearchThread& thread, int& iNone)
{
    QObject::connect(&thread, &RemoteFileSearchThread::SetFileInfoNullToView, QCoreApplication::instance(),
                     [&iNone] { ++iNone; });
}

struct BatchCase
{
    int iFiles;
    std::vector<std::array<int, 3>> vecBatches; // rows, delivered, total
};

class RemoteFileSearchBatchesTest : public RemoteSearchThreadsTest,
                                    public ::testing::WithParamInterface<BatchCase>
{
};

INSTANTIATE_TEST_SUITE_P(RemoteFileSearch, RemoteFileSearchBatchesTest,
                         ::testing::Values(BatchCase{50, {{50, 50, 50}}},
                                           BatchCase{51, {{50, 50, 51}, {1, 51, 51}}}),
                         [](const ::testing::TestParamInfo<BatchCase>& info)
                         { return std::to_string(info.param.iFiles) + "Files"; });

TEST_P(RemoteFileSearchBatchesTest, RemoteFileSearchDeliversInBatchesOfFifty)
{
    const BatchCase& c = GetParam();
    {
        const int32_t lUserID = DeviceWithFiles(c.iFiles, "192.0.2.70");
        ASSERT_GE(lUserID, 0);
        const int32_t iHandle = OpenFileSearch(lUserID);
        ASSERT_GE(iHandle, 0);
        int iNone = 0;
        RemoteFileSearchThread thread;
        FileTaker taker(thread);
        Connect(thread, taker);
        CountNone(thread, iNone);
        thread.SetFindHandle(iHandle);
        thread.Start();
        thread.Start(); // a start while running changes nothing
        ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, TimeLimit(10000)));
        QCoreApplication::processEvents();
        ASSERT_EQ(c.vecBatches.size(), taker.m_vecBatches.size());
        for (size_t i = 0; i < c.vecBatches.size(); ++i)
        {
            EXPECT_EQ(c.vecBatches[i][0], taker.m_vecBatches[i].iRows);
            EXPECT_EQ(c.vecBatches[i][1], taker.m_vecBatches[i].iDelivered);
            EXPECT_EQ(c.vecBatches[i][2], taker.m_vecBatches[i].iTotal);
            EXPECT_TRUE(taker.m_vecBatches[i].bClaimed);
        }
        EXPECT_EQ(QString::number(c.iFiles), taker.m_vecBatches.back().strLast);
        EXPECT_EQ(0, iNone);
        // Rows: a check box, whole MiB at least 1, the lock, and the record itself.
        const CTreeViewItem& second = *taker.m_lstRows.at(1);
        EXPECT_EQ(Qt::Unchecked, second.Data(0, Qt::CheckStateRole).toInt());
        EXPECT_EQ(QObject::tr("Locked"), second.Data(5, Qt::DisplayRole).toString());
        const QDR_FINDDATA_V30 record = RemoteFileSearchThread::RecordOf(second);
        EXPECT_EQ(second.Data(1, Qt::DisplayRole).toString(), QString::fromLatin1(record.fileName));
        EXPECT_EQ(QStringLiteral("%1M").arg(std::max<uint32_t>(1, record.fileSize >> 20)),
                  second.Data(2, Qt::DisplayRole).toString());
        EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_FindClose_V30"));
    }
}

TEST_F(RemoteSearchThreadsTest, RemoteFileSearchRowsWithoutCheckBoxesAndOfTinyFiles)
{
    QDR_FINDDATA_V30 data{};
    std::memset(data.fileName, 'x', sizeof(data.fileName)); // full field, no zero
    data.fileSize = 3500000;
    const std::unique_ptr<CTreeViewItem> row(RemoteFileSearchThread::MakeRow(data, 7, false));
    EXPECT_FALSE(row->Data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ("7", row->Data(0, Qt::DisplayRole).toString());
    EXPECT_EQ(100, row->Data(1, Qt::DisplayRole).toString().size());
    EXPECT_EQ("3M", row->Data(2, Qt::DisplayRole).toString());
    data.fileSize = 0;
    const std::unique_ptr<CTreeViewItem> tiny(RemoteFileSearchThread::MakeRow(data, 1));
    EXPECT_EQ("1M", tiny->Data(2, Qt::DisplayRole).toString());
    EXPECT_EQ(QObject::tr("Unlocked"), tiny->Data(5, Qt::DisplayRole).toString());
}

// An owner that never wakes the thread leaves it waiting; a stop ends it, and the rows of the batch
// it had sent stay claimable until the next search drops them.
TEST_F(RemoteSearchThreadsTest, RemoteFileSearchStopWhileWaitingAndBatchesNobodyTook)
{
    const int32_t lUserID = DeviceWithFiles(120, "192.0.2.80");
    ASSERT_GE(lUserID, 0);
    RemoteFileSearchThread thread;
    FileTaker taker(thread);
    taker.m_bClaim = false;
    Connect(thread, taker);
    thread.SetFindHandle(OpenFileSearch(lUserID));
    thread.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !taker.m_vecBatches.empty(); }, TimeLimit(10000)));
    EXPECT_TRUE(thread.isRunning()); // waits for the owner
    const QList<CTreeViewItem*> lstFirst = taker.m_lstUnclaimed;
    thread.Stop();
    ASSERT_TRUE(thread.wait(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(1U, taker.m_vecBatches.size());
    // A new search drops the old batch: its late claim fails and nothing is read from it.
    thread.SetFindHandle(OpenFileSearch(lUserID));
    thread.Start();
    EXPECT_FALSE(thread.TakeHandOff(lstFirst));
    ASSERT_TRUE(QTest::qWaitFor([&] { return taker.m_vecBatches.size() == 2; }, TimeLimit(10000)));
    // The destructor stops and joins the waiting thread; it drops the batch left.
}

TEST_F(RemoteSearchThreadsTest, RemoteFileSearchDestructorJoinsAWaitingThread)
{
    const int32_t lUserID = DeviceWithFiles(60, "192.0.2.81");
    ASSERT_GE(lUserID, 0);
    auto pThread = std::make_unique<RemoteFileSearchThread>();
    FileTaker taker(*pThread);
    taker.m_bWake = false;
    Connect(*pThread, taker);
    pThread->SetFindHandle(OpenFileSearch(lUserID));
    pThread->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !taker.m_vecBatches.empty(); }, TimeLimit(10000)));
    EXPECT_TRUE(pThread->isRunning());
    pThread.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(1U, taker.m_vecBatches.size());
}

// A device that keeps saying it still searches: the stop ends the polling at the next poll, the search
// is closed and nothing is delivered.
TEST_F(RemoteSearchThreadsTest, RemoteFileSearchStopWhileTheDeviceStillSearches)
{
    const int32_t lUserID = DeviceWithFiles(10, "192.0.2.83");
    ASSERT_GE(lUserID, 0);
    QuadrelSim::SetSearchBusy(int64_t{1} << 40); // the clock is paused: busy to the end
    int iNone = 0;
    RemoteFileSearchThread thread;
    FileTaker taker(thread);
    Connect(thread, taker);
    CountNone(thread, iNone);
    thread.SetFindHandle(OpenFileSearch(lUserID));
    thread.Start();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FindNextFile_V30") >= 2; },
                                TimeLimit(10000)));
    thread.Stop();
    ASSERT_TRUE(thread.wait(10000));
    QuadrelSim::SetSearchBusy(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(taker.m_vecBatches.empty());
    EXPECT_EQ(0, iNone);
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_FindClose_V30"));
}

TEST_F(RemoteSearchThreadsTest, RemoteFileSearchWithNothingFoundSaysSo)
{
    const int32_t lUserID = DeviceWithFiles(0, "192.0.2.82");
    int iNone = 0;
    RemoteFileSearchThread thread;
    FileTaker taker(thread);
    Connect(thread, taker);
    CountNone(thread, iNone);
    thread.SetFindHandle(OpenFileSearch(lUserID));
    thread.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return iNone == 1; }, TimeLimit(10000)));
    EXPECT_TRUE(taker.m_vecBatches.empty());
}

std::array<uint8_t, RemoteSnapshotSearchThread::CONDITION_BYTES> PictureCondition(int iChannel,
                                                                                  QDR_TIME start,
                                                                                  QDR_TIME stop)
{
    std::array<uint8_t, RemoteSnapshotSearchThread::CONDITION_BYTES> aCondition{};
    std::memcpy(aCondition.data() + 4, &iChannel, sizeof(iChannel));
    aCondition[8] = 255;
    std::memcpy(aCondition.data() + 52, &start, sizeof(start));
    std::memcpy(aCondition.data() + 76, &stop, sizeof(stop));
    return aCondition;
}

TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchDeliversInBatchesOfFiveHundred)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.90");
    ASSERT_GE(Login(hDevice), 0);
    Vexmira::CRemotePictureSearch search;
    RemoteSnapshotSearchThread thread(&search);
    PictureTaker taker(thread);
    Connect(thread, taker);
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    thread.SetSearchParam(hDevice->GetUserID(),
                          PictureCondition(1, TimeOf(i64Now - 4 * 86400), TimeOf(i64Now)));
    thread.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, TimeLimit(20000)));
    QCoreApplication::processEvents();
    ASSERT_GE(taker.m_vecBatches.size(), 3U);
    const int iTotal = taker.m_vecBatches.front().iTotal;
    ASSERT_GT(iTotal, 1000);
    for (size_t i = 0; i < taker.m_vecBatches.size(); ++i)
    {
        const int iDelivered = std::min(iTotal, static_cast<int>(i + 1) * 500);
        EXPECT_EQ(iDelivered, taker.m_vecBatches[i].iDelivered);
        EXPECT_EQ(iDelivered - static_cast<int>(i) * 500, taker.m_vecBatches[i].iRows);
        EXPECT_EQ(QString::number(static_cast<int>(i) * 500 + 1), taker.m_vecBatches[i].strFirst);
    }
    EXPECT_EQ(iTotal, taker.m_vecBatches.back().iDelivered);
    // The rows keep their pictures when the next search frees the search's own.
    const CTreeViewItem& row = *taker.m_lstRows.front();
    const auto picture =
        row.Data(RemoteSnapshotSearchThread::PICTURE_COLUMN, Qt::UserRole).value<Vexmira::tagRemotePicture>();
    search.SetDevice(-1, -1);
    EXPECT_EQ(row.Data(1, Qt::DisplayRole).toString(), QString::fromStdString(picture.GetFileName()));
    EXPECT_EQ(QString::fromStdString(Vexmira::FormatDateTime(picture.GetTime())),
              row.Data(2, Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("%1K").arg(std::max(1, picture.GetFileSize() >> 10)),
              row.Data(3, Qt::DisplayRole).toString());
}

// Exactly 1001 pictures: batches (500, 1001), (1000, 1001) and one of the single row numbered 1001.
TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchOfExactly1001Pictures)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.92");
    ASSERT_GE(Login(hDevice), 0);
    const int32_t lUserID = hDevice->GetUserID();
    Vexmira::CRemotePictureSearch search;
    // The span from the first picture of four days to the 1001st.
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    std::vector<Vexmira::tagRemotePicture*> vecAll;
    search.SetDevice(lUserID, 1);
    ASSERT_TRUE(search.Search(&vecAll, i64Now - 4 * 86400, i64Now, 255, std::string()));
    ASSERT_GT(vecAll.size(), 1001U);
    const int64_t i64From = vecAll[0]->GetTime();
    const int64_t i64To = vecAll[1000]->GetTime();
    RemoteSnapshotSearchThread thread(&search);
    PictureTaker taker(thread);
    Connect(thread, taker);
    thread.SetSearchParam(lUserID, PictureCondition(1, TimeOf(i64From), TimeOf(i64To)));
    thread.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, TimeLimit(20000)));
    QCoreApplication::processEvents();
    ASSERT_EQ(3U, taker.m_vecBatches.size());
    const std::array<std::array<int, 3>, 3> aExpected{{{500, 500, 1001}, {500, 1000, 1001}, {1, 1001, 1001}}};
    for (size_t i = 0; i < aExpected.size(); ++i)
    {
        EXPECT_EQ(aExpected[i][0], taker.m_vecBatches[i].iRows);
        EXPECT_EQ(aExpected[i][1], taker.m_vecBatches[i].iDelivered);
        EXPECT_EQ(aExpected[i][2], taker.m_vecBatches[i].iTotal);
        EXPECT_TRUE(taker.m_vecBatches[i].bClaimed);
    }
    EXPECT_EQ("1001", taker.m_vecBatches[2].strFirst);
    EXPECT_EQ("1001", taker.m_vecBatches[2].strLast);
}

// A stop while the device still searches ends the run at the search's next poll; the join returns.
TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchStopWhileTheDeviceStillSearches)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.93");
    ASSERT_GE(Login(hDevice), 0);
    QuadrelSim::SetSearchBusy(int64_t{1} << 40);
    Vexmira::CRemotePictureSearch search;
    RemoteSnapshotSearchThread thread(&search);
    PictureTaker taker(thread);
    Connect(thread, taker);
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    thread.SetSearchParam(hDevice->GetUserID(), PictureCondition(1, TimeOf(i64Now - 86400), TimeOf(i64Now)));
    thread.Start();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FindNextPicture") >= 2; }, TimeLimit(10000)));
    EXPECT_TRUE(thread.isRunning());
    thread.Stop();
    ASSERT_TRUE(thread.wait(10000));
    QuadrelSim::SetSearchBusy(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(taker.m_vecBatches.empty());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CloseFindPicture"));
}

// A search cancelled while the device still searches is a failed one: code 2, once.
TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchCancelledWhileTheDeviceSearchesEndsWithCodeTwo)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.94");
    ASSERT_GE(Login(hDevice), 0);
    QuadrelSim::SetSearchBusy(int64_t{1} << 40);
    Vexmira::CRemotePictureSearch search;
    RemoteSnapshotSearchThread thread(&search);
    std::vector<int> vecCodes;
    QObject::connect(&thread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException,
                     QCoreApplication::instance(), [&vecCodes](int iCode) { vecCodes.push_back(iCode); });
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    thread.SetSearchParam(hDevice->GetUserID(), PictureCondition(1, TimeOf(i64Now - 86400), TimeOf(i64Now)));
    thread.Start();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FindNextPicture") >= 2; }, TimeLimit(10000)));
    thread.Stop();
    ASSERT_TRUE(thread.wait(10000));
    QuadrelSim::SetSearchBusy(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vecCodes.empty(); }, TimeLimit(10000)));
    // One pass, not a wait: a second code the ended thread posted would land before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(vecCodes, std::vector<int>{2});
}

TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchStopWhileWaitingAndDestructorJoin)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.91");
    ASSERT_GE(Login(hDevice), 0);
    Vexmira::CRemotePictureSearch search;
    auto pThread = std::make_unique<RemoteSnapshotSearchThread>(&search);
    PictureTaker taker(*pThread);
    taker.m_bWake = false;
    Connect(*pThread, taker);
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    pThread->SetSearchParam(hDevice->GetUserID(),
                            PictureCondition(1, TimeOf(i64Now - 4 * 86400), TimeOf(i64Now)));
    pThread->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !taker.m_vecBatches.empty(); }, TimeLimit(20000)));
    EXPECT_TRUE(pThread->isRunning());
    pThread.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(1U, taker.m_vecBatches.size());
}

TEST_F(RemoteSearchThreadsTest, RemoteSnapshotSearchTimesOfTheSpringGap)
{
    // 29 March 2026: the clocks jump from 02:00 to 03:00 in Berlin, at 01:00 UTC.
    const int64_t i64Jump = 1774746000;
    EXPECT_EQ(i64Jump, RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 2, 30, 0}));
    EXPECT_EQ(i64Jump, RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 2, 0, 0}));
    EXPECT_EQ(i64Jump, RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 3, 0, 0}));
    EXPECT_EQ(i64Jump - 1, RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 1, 59, 59}));
    EXPECT_EQ(i64Jump + 60, RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 3, 1, 0}));
    EXPECT_EQ(-1, RemoteSnapshotSearchThread::NetTimeToTime({2026, 2, 30, 12, 0, 0}));
    EXPECT_EQ(-1, RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 1, 24, 0, 0}));
    // A span of 02:30 to 03:00 holds: its start is not past its end.
    EXPECT_LE(RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 2, 30, 0}),
              RemoteSnapshotSearchThread::NetTimeToTime({2026, 3, 29, 3, 0, 0}));
    // The compact form of file names, on both sides of the jump.
    EXPECT_EQ("20260329015959", Vexmira::FormatDateTimeCompact(i64Jump - 1));
    EXPECT_EQ("20260329030000", Vexmira::FormatDateTimeCompact(i64Jump));
    EXPECT_EQ(std::string(14, '0'), Vexmira::FormatDateTimeCompact(-1));
}

} // namespace
