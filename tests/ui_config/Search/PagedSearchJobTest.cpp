// The paged search job with a fake device: rows in batches, a busy device asked again, a search that
// breaks off or is refused, a cancel mid-run and the owner gone. The fake's calls run on the worker.

#include "Pages/Config/Search/CPagedSearchJob.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// A scripted device: 'r' a row, 'b' busy, 'f' broken off; past the script no more rows.
struct FakeDevice
{
    std::string strScript;
    bool bRefuse = false;
    std::atomic<int> iNext{0};
    std::atomic<int> iCloses{0};
    std::atomic<int> iRowsRead{0};
};

CPagedSearchJob<int>::Calls CallsOf(const std::shared_ptr<FakeDevice>& pDevice)
{
    CPagedSearchJob<int>::Calls calls;
    calls.start = [pDevice](int& iError)
    {
        if (!pDevice->bRefuse)
            return true;
        iError = 13;
        return false;
    };
    calls.next = [pDevice](int& iRow)
    {
        const size_t uAt = static_cast<size_t>(pDevice->iNext++);
        if (uAt >= pDevice->strScript.size())
            return FindStep::End;
        switch (pDevice->strScript[uAt])
        {
        case 'r':
            iRow = pDevice->iRowsRead++;
            return FindStep::Row;
        case 'b':
            return FindStep::Busy;
        default:
            return FindStep::Failed;
        }
    };
    calls.close = [pDevice] { ++pDevice->iCloses; };
    return calls;
}

// What the GUI thread was handed.
struct Heard
{
    std::vector<std::vector<int>> batches;
    std::optional<PagedSearchEnd> end;
    int iError = 0;
    bool bOpened = false;
};

CPagedSearchJob<int>::Handlers HandlersInto(Heard& heard)
{
    CPagedSearchJob<int>::Handlers handlers;
    handlers.opened = [&heard] { heard.bOpened = true; };
    handlers.batch = [&heard](std::vector<int> vecRows) { heard.batches.push_back(std::move(vecRows)); };
    handlers.end = [&heard](PagedSearchEnd eEnd, int iError)
    {
        heard.end = eEnd;
        heard.iError = iError;
    };
    return handlers;
}

TEST(PagedSearchJob, RowsComeInBatchesAndTheRunEndsAsTheDeviceSays)
{
    struct Case
    {
        const char* pszName;
        std::string strScript;
        bool bRefuse;
        std::vector<size_t> batchSizes;
        PagedSearchEnd eEnd;
        int iError;
        int iCloses;
    };
    const Case cases[] = {
        {"nothing found", "", false, {}, PagedSearchEnd::Done, 0, 1},
        {"one short batch", "rr", false, {2}, PagedSearchEnd::Done, 0, 1},
        {"full batches then a short one", "rrrrrrr", false, {3, 3, 1}, PagedSearchEnd::Done, 0, 1},
        {"exactly full batches", "rrrrrr", false, {3, 3}, PagedSearchEnd::Done, 0, 1},
        {"a busy device is asked again", "rbbrbrr", false, {3, 1}, PagedSearchEnd::Done, 0, 1},
        {"broken off: the rows read are kept", "rrrrf", false, {3, 1}, PagedSearchEnd::DeviceError, 0, 1},
        {"refused: nothing to close", "rrr", true, {}, PagedSearchEnd::DeviceError, 13, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        auto pDevice = std::make_shared<FakeDevice>();
        pDevice->strScript = c.strScript;
        pDevice->bRefuse = c.bRefuse;
        Heard heard;
        CPagedSearchJob<int> job;
        job.Start(CallsOf(pDevice), {3, 1}, HandlersInto(heard));
        EXPECT_TRUE(job.IsActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !job.IsWorkerRunning(); }, TimeLimit(5000)));
        ASSERT_TRUE(heard.end.has_value());
        EXPECT_EQ(c.eEnd, *heard.end);
        EXPECT_EQ(c.iError, heard.iError);
        EXPECT_EQ(!c.bRefuse, heard.bOpened);
        EXPECT_FALSE(job.IsActive());
        std::vector<size_t> sizes;
        std::vector<int> rows;
        for (const std::vector<int>& batch : heard.batches)
        {
            sizes.push_back(batch.size());
            rows.insert(rows.end(), batch.begin(), batch.end());
        }
        EXPECT_EQ(c.batchSizes, sizes);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(static_cast<int>(i), rows[i]) << "in the order read";
        EXPECT_EQ(c.iCloses, pDevice->iCloses.load());
    }
}

// A cancel or the owner going during a run: the call returns at once, the worker stops at its next
// step and closes the search, and nothing more reaches the GUI thread.
TEST(PagedSearchJob, ACancelOrTheOwnerGoneStopsTheDeliveriesAndTheWorkerClosesTheSearch)
{
    for (const bool bOwnerGoes : {false, true})
    {
        SCOPED_TRACE(bOwnerGoes ? "owner gone" : "cancelled");
        auto pDevice = std::make_shared<FakeDevice>();
        // Busy for long after the first batch: the stop comes while the device is still asked.
        pDevice->strScript = "rrr" + std::string(100000, 'b') + "rrr";
        Heard heard;
        auto pJob = std::make_unique<CPagedSearchJob<int>>();
        bool bEnded = false;
        pJob->Start(CallsOf(pDevice), {3, 1}, HandlersInto(heard));
        pJob->WhenWorkerEnded([&bEnded] { bEnded = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.batches.size() == 1; }, TimeLimit(5000)));
        QElapsedTimer clock;
        clock.start();
        if (bOwnerGoes)
            pJob.reset();
        else
            pJob->Cancel();
        EXPECT_LT(clock.elapsed(), TimeLimit(50)) << "no wait for the worker";
        // The worker ends on its own; what it handed over last is then in the queue.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(5000)));
        DeliverQueuedEvents();
        EXPECT_EQ(1, pDevice->iCloses.load());
        EXPECT_EQ(1u, heard.batches.size());
        EXPECT_FALSE(heard.end.has_value()) << "the end of a cancelled run is not delivered";
        EXPECT_LT(pDevice->iNext.load(), 1000) << "the worker stopped at its next step";
        if (!bOwnerGoes)
        {
            // The owner still hears the worker end, so that the device's search is known closed.
            EXPECT_TRUE(bEnded);
            EXPECT_FALSE(pJob->IsWorkerRunning());
        }
        else
            EXPECT_FALSE(bEnded) << "nothing reaches an owner that went";
    }
}

} // namespace
