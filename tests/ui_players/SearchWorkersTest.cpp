// The live view's two search workers: the day's record files of an instant playback and the days with
// recordings of a calendar. Their searches are replaced by gated stand-ins, so a test decides when a
// search ends and sees how many ran and for which request.
#include "InfoMgr/CStream.h"
#include "PlayWnd/CCheckRemoteFileExistThread.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "support/TimeLimitTestSupport.h"

#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace
{

// Holds every search until opened; counts them and keeps the last request.
struct Gate
{
    void Pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++iWaiting;
        cv.wait(lock, [this] { return bOpen; });
        --iWaiting;
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            bOpen = true;
        }
        cv.notify_all();
    }
    int Waiting()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return iWaiting;
    }
    std::mutex mutex;
    std::condition_variable cv;
    bool bOpen = false;
    int iWaiting = 0;
};

// A camera outside any group; handles only watch their object, so it lives for the test program.
Vexmira::CHandle<Vexmira::CStream> Camera(int32_t iLSH)
{
    static std::vector<std::shared_ptr<Vexmira::CStream>> s_cameras;
    Vexmira::StreamInfo info;
    info.LSH = iLSH;
    s_cameras.push_back(
        std::make_shared<Vexmira::CStream>(info, Vexmira::CHandle<Vexmira::CChannel>(), nullptr));
    return Vexmira::CHandle<Vexmira::CStream>(s_cameras.back(), false);
}

class GatedSearch : public CPlayBackSearch
{
public:
    using CPlayBackSearch::CPlayBackSearch;
    Gate gate;
    std::atomic<int> iSearches{0};
    std::atomic<int64_t> i64LastBegin{0};
    std::atomic<bool> bFail{false};

protected:
    bool SearchDay(const Vexmira::CHandle<Vexmira::CStream>&, int64_t i64Begin, int64_t,
                   Vexmira::PlaybackFileList&, Vexmira::PlaybackFileList&, bool& bLabels) override
    {
        ++iSearches;
        i64LastBegin = i64Begin;
        bLabels = false;
        gate.Pass();
        return !bFail;
    }
};

class GatedCheck : public CCheckRemoteFileExistThread
{
public:
    Gate gate;
    std::atomic<int> iSearches{0};

protected:
    void SearchDays(const Vexmira::CHandle<Vexmira::CStream>&, int64_t i64Begin, int64_t,
                    std::vector<int64_t>& vecDays) override
    {
        ++iSearches;
        gate.Pass();
        vecDays = {i64Begin + 3600};
    }
};

int64_t Midnight(const QDate& day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace

TEST(PlayBackSearch, RequestsDuringASearchRunOneMoreSearchForTheLast)
{
    GatedSearch search(5);
    std::vector<int> finished;
    QObject::connect(&search, &CPlayBackSearch::SearchFinish, &search, [&](int i) { finished.push_back(i); });
    const auto camera = Camera(7);
    const QDate day(2026, 3, 1);
    ASSERT_TRUE(search.StartSearch(camera, day));
    EXPECT_TRUE(QTest::qWaitFor([&] { return search.gate.Waiting() == 1; }, TimeLimit(5000)));
    // Getters during the search read whole lists.
    Vexmira::PlaybackFileList files;
    EXPECT_TRUE(search.GetRecordFiles(files));
    EXPECT_TRUE(search.StartSearch(camera, day.addDays(1)));
    EXPECT_TRUE(search.StartSearch(camera, day.addDays(2)));
    search.gate.Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.empty(); }, TimeLimit(5000)));
    search.StopSearch();
    EXPECT_EQ(search.iSearches.load(), 2);
    EXPECT_EQ(search.i64LastBegin.load(), Midnight(day.addDays(2)));
    EXPECT_EQ(finished, std::vector<int>{5});
    EXPECT_EQ(search.GetDayBeginTime(), Midnight(day.addDays(2)));
    EXPECT_FALSE(search.StartSearch(Vexmira::CHandle<Vexmira::CStream>(), day)) << "no camera";
}

TEST(PlayBackSearch, AFailedSearchLeavesItIdleSoSearchAgainRuns)
{
    GatedSearch search(2);
    search.gate.Open();
    search.bFail = true;
    std::vector<int> finished;
    QObject::connect(&search, &CPlayBackSearch::SearchFinish, &search, [&](int i) { finished.push_back(i); });
    ASSERT_TRUE(search.StartSearch(Camera(7), QDate(2026, 3, 1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !search.IsActive(); }, TimeLimit(5000)));
    EXPECT_TRUE(finished.empty()) << "a failed search announces nothing";

    search.bFail = false;
    ASSERT_TRUE(search.SearchAgain());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.empty(); }, TimeLimit(5000)));
    EXPECT_EQ(search.iSearches.load(), 2);
    EXPECT_EQ(finished, std::vector<int>{-1});
}

TEST(CheckRemoteFileExist, NewestRequestWinsAndCoveredRequestsAnswerAtOnce)
{
    GatedCheck check;
    int iFinished = 0;
    QObject::connect(
        &check, &CCheckRemoteFileExistThread::SignalCheckFinish, &check, [&] { ++iFinished; },
        Qt::QueuedConnection);
    ASSERT_TRUE(check.StartThread());
    EXPECT_FALSE(check.StartThread()) << "already running";
    const auto camera = Camera(7);
    const QDate day(2026, 3, 1);
    check.StartCheck({day, day.addDays(30), camera, false});
    EXPECT_TRUE(QTest::qWaitFor([&] { return check.gate.Waiting() == 1; }, TimeLimit(5000)));
    QList<QDate> dates;
    check.GetExistFileDate(dates);
    EXPECT_TRUE(dates.isEmpty()) << "nothing while searching";

    check.StartCheck({day.addDays(40), day.addDays(70), camera, false});
    check.StartCheck({day.addDays(-60), day.addDays(-30), camera, false});
    check.gate.Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return iFinished == 1; }, TimeLimit(5000)));
    QCoreApplication::processEvents();
    EXPECT_EQ(iFinished, 1);
    EXPECT_LE(check.iSearches.load(), 2);
    check.GetExistFileDate(dates);
    EXPECT_EQ(dates, QList<QDate>{day.addDays(-60)}) << "the last request's days";

    // Inside the last range: answered without a search; forced: searched again.
    const int iBefore = check.iSearches;
    check.StartCheck({day.addDays(-50), day.addDays(-40), camera, false});
    EXPECT_TRUE(QTest::qWaitFor([&] { return iFinished == 2; }, TimeLimit(5000)));
    EXPECT_EQ(check.iSearches.load(), iBefore);
    check.StartCheck({day.addDays(-50), day.addDays(-40), camera, true});
    EXPECT_TRUE(QTest::qWaitFor([&] { return iFinished == 3; }, TimeLimit(5000)));
    EXPECT_EQ(check.iSearches.load(), iBefore + 1);

    // A receiver connected directly reads the days while the covered request is answered, as the live
    // view does: the answer comes outside the worker's lock.
    QList<QDate> read;
    const QMetaObject::Connection direct =
        QObject::connect(&check, &CCheckRemoteFileExistThread::SignalCheckFinish, &check,
                         [&] { check.GetExistFileDate(read); });
    check.StartCheck({day.addDays(-50), day.addDays(-40), camera, false});
    EXPECT_EQ(read, QList<QDate>{day.addDays(-50)});
    QObject::disconnect(direct);
    check.StopCheck();
}

// A covered request is answered from inside the call: a receiver in the same thread reads the days there
// and then (the page's calendar marks), which once locked the GUI thread for good.
TEST(CheckRemoteFileExist, AnAnswerAtOnceCanBeReadAtOnce)
{
    GatedCheck check;
    check.gate.Open();
    ASSERT_TRUE(check.StartThread());
    const auto camera = Camera(7);
    const QDate day(2026, 3, 1);
    QList<QDate> dates;
    int iFinished = 0;
    QObject::connect(&check, &CCheckRemoteFileExistThread::SignalCheckFinish, &check,
                     [&]
                     {
                         check.GetExistFileDate(dates);
                         ++iFinished;
                     });
    check.StartCheck({day, day.addDays(30), camera, false});
    EXPECT_TRUE(QTest::qWaitFor([&] { return iFinished == 1; }, TimeLimit(5000)));
    check.StartCheck({day.addDays(1), day.addDays(2), camera, false});
    EXPECT_EQ(iFinished, 2) << "answered within the call";
    EXPECT_EQ(dates, QList<QDate>{day});
    check.StopCheck();
}
