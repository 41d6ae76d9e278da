// Groups of cameras cycled through windows: pages, paging by hand, a window picked by hand.

#include "LiveTestSupport.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "PreviewEx/Preview/Preview.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QTest>

#include <chrono>
#include <memory>

using namespace Vexmira;

class PreviewCycleTest : public CLiveFixture
{
protected:
    void SetUp() override
    {
        CLiveFixture::SetUp();
        // Six cameras: channels 1-4 and the two IP channels of the encoder.
        m_vecStreams.push_back(m_hStream);
        const auto channels = ChannelsOf(m_hDevice);
        for (size_t i = 1; i < 6; ++i)
            m_vecStreams.push_back(m_hGroup->AddStream(channels[i], APPEND));
        for (int i = 0; i < 3; ++i)
        {
            m_previews.push_back(std::make_unique<CPreviewStream>());
            m_vecWindows.push_back(reinterpret_cast<void*>(static_cast<uintptr_t>(0x1000 + i)));
        }
    }

    std::vector<CPreviewStream*> Previews(size_t count)
    {
        std::vector<CPreviewStream*> out;
        for (size_t i = 0; i < count; ++i)
            out.push_back(m_previews[i].get());
        return out;
    }

    // Index in the camera list of what each preview shows; -1 for a stopped one.
    std::vector<int> Shown(size_t count)
    {
        std::vector<int> out;
        for (size_t i = 0; i < count; ++i)
        {
            const auto hShown = m_previews[i]->GetStream();
            const auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), hShown);
            out.push_back(m_previews[i]->IsPreviewing() && it != m_vecStreams.end()
                              ? static_cast<int>(it - m_vecStreams.begin())
                              : -1);
        }
        return out;
    }

    std::vector<CHandle<CStream>> m_vecStreams;
    std::vector<std::unique_ptr<CPreviewStream>> m_previews;
    std::vector<void*> m_vecWindows;
};

TEST_F(PreviewCycleTest, ParametersNeedMatchingListsAndAnIntervalOfAtLeastTwentySeconds)
{
    CPreviewStreamCycle cycle;
    EXPECT_FALSE(cycle.Start());
    EXPECT_FALSE(cycle.SetCycleParam(m_vecWindows, Previews(3), m_vecStreams, 19));
    EXPECT_FALSE(cycle.SetCycleParam(m_vecWindows, Previews(2), m_vecStreams, 20));
    EXPECT_FALSE(cycle.SetCycleParam(m_vecWindows, Previews(3), {}, 20));
    EXPECT_FALSE(cycle.Next());
    EXPECT_TRUE(cycle.SetCycleParam(m_vecWindows, Previews(3), m_vecStreams, 20));
    EXPECT_TRUE(cycle.HasStream(m_vecStreams[4]));
    EXPECT_FALSE(cycle.HasStream(CHandle<CStream>()));
}

TEST_F(PreviewCycleTest, PagesFollowNextAndPreviousAndTwoQuickPressesMoveTwoPages)
{
    CPreviewStreamCycle cycle;
    // Only the presses turn the pages here: a second of the interval lasts an hour, so that the 20 s do
    // not pass while a busy machine starts the previews.
    cycle.SetIntervalSecondMs(3600 * 1000);
    ASSERT_TRUE(cycle.SetCycleParam(m_vecWindows, Previews(3), m_vecStreams, 20));
    ASSERT_TRUE(cycle.Start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(3) == std::vector<int>({0, 1, 2}); }, TimeLimit(10000)));
    ASSERT_TRUE(cycle.Previous()); // on the first page: the last page
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(3) == std::vector<int>({3, 4, 5}); }, TimeLimit(10000)));
    ASSERT_TRUE(cycle.Next());
    ASSERT_TRUE(cycle.Next()); // two pages in one switch: back on the same page of two
    ASSERT_TRUE(cycle.Next());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(3) == std::vector<int>({0, 1, 2}); }, TimeLimit(10000)));
    // Presses not yet carried out would move on.
    EXPECT_TRUE(StaysFalseFor([&] { return Shown(3) != std::vector<int>({0, 1, 2}); }, 200));
    // A camera picked by hand for a window; the list stays.
    EXPECT_TRUE(cycle.PreviewInWindow(m_vecStreams[5], m_vecWindows[1]));
    EXPECT_EQ((std::vector<int>{0, 5, 2}), Shown(3));
    EXPECT_FALSE(cycle.PreviewInWindow(m_vecStreams[5], reinterpret_cast<void*>(0x9999)));
    EXPECT_EQ(6u, cycle.GetStreams().size());
    cycle.Stop();
    EXPECT_EQ((std::vector<int>{-1, -1, -1}), Shown(3));
}

TEST_F(PreviewCycleTest, GroupThatFitsIsShownOnceAndAWindowStaysEmpty)
{
    CPreviewStreamCycle cycle;
    const std::vector<CHandle<CStream>> two(m_vecStreams.begin(), m_vecStreams.begin() + 2);
    ASSERT_TRUE(cycle.SetCycleParam(m_vecWindows, Previews(3), two, 20));
    ASSERT_TRUE(cycle.Start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(3) == std::vector<int>({0, 1, -1}); }, TimeLimit(10000)));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_RealPlay_V30") == 2; }, TimeLimit(10000)));
    // No further switch.
    EXPECT_TRUE(StaysFalseFor([] { return QuadrelSim::CountCalls("QDR_RealPlay_V30") != 2; }, 300));
    EXPECT_EQ((std::vector<int>{0, 1, -1}), Shown(3));
    cycle.Stop();
}

TEST_F(PreviewCycleTest, PagesTurnByThemselvesOnceTheIntervalHasPassed)
{
    // A second of the interval lasts 20 ms: the 20 s interval is 400 ms.
    constexpr int kSecondMs = 20;
    CPreviewStreamCycle cycle;
    cycle.SetIntervalSecondMs(kSecondMs);
    ASSERT_TRUE(cycle.SetCycleParam(m_vecWindows, Previews(3), m_vecStreams, 20));
    // Taken before the start, not when the first page is seen: seen late on a busy machine, the wait
    // from there to the second page would look shorter than the interval.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(cycle.Start());
    // The first page lasts only the interval: a busy machine may not look in time, the journal tells.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(3) == std::vector<int>({3, 4, 5}); }, TimeLimit(10000)));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(20 * kSecondMs)); // not before the interval
    // The windows show the second page before its plays reach the journal.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_RealPlay_V30") >= 6; }, TimeLimit(10000)))
        << "two pages of three";
    cycle.Stop();
}
