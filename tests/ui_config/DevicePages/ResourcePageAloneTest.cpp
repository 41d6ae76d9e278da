// The Resource page alone on the device form, driven by a bare frame, against the simulated world: its
// poll asks the device from a worker only while the page is in front of the stack, and one read at a
// time.

#include "PageHost.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include "Pages/Config/DevicePages/CResourcePage.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t USAGE_GET = 6009;

class ResourcePage : public CDevicePageFixture
{
protected:
    void TearDown() override
    {
        CResourcePage::SetPollInterval(1000);
        CDevicePageFixture::TearDown();
    }

    static int UsageReads()
    {
        const auto vecGets = JournalGets();
        return static_cast<int>(std::count_if(vecGets.begin(), vecGets.end(),
                                              [](const std::string& s)
                                              { return s.rfind(std::to_string(USAGE_GET) + "/", 0) == 0; }));
    }

    // The device's figures (kbit/s) for preview and playback.
    bool PokeUsage(uint32_t nPreviewKbps, uint32_t nPlaybackKbps) const
    {
        std::vector<uint8_t> vecUsage(52, 0);
        const uint32_t values[] = {52, nPreviewKbps, nPlaybackKbps, 0};
        std::memcpy(vecUsage.data(), values, sizeof(values));
        return QuadrelSim::PokeConfig(m_id, USAGE_GET, -1, vecUsage);
    }

    // The running timers at the poll's interval among the form's children (the page's poll is one).
    int ActiveTimers() const
    {
        int iCount = 0;
        for (const QTimer* pTimer : m_form.findChildren<QTimer*>())
            iCount += pTimer->isActive() && pTimer->interval() == CResourcePage::PollInterval() ? 1 : 0;
        return iCount;
    }
};

TEST_F(ResourcePage, ThePollRunsOnlyWhileThePageIsInFront)
{
    constexpr int POLL_MS = 20;
    Login(196, "192.0.2.175");
    ASSERT_TRUE(PokeUsage(2048, 512));
    CResourcePage::SetPollInterval(POLL_MS);
    m_host.AddPage<CResourcePage>(m_shared).InitialControls();
    QuadrelSim::ClearJournal();
    // The page's row is 0: the stack's first page stands for it; another page in front is not it.
    m_ui.m_pStackedWidget->setCurrentIndex(1);
    m_ui.m_pStackedWidget->setCurrentIndex(0);
    EXPECT_EQ(UsageReads(), 0);
    EXPECT_EQ(ActiveTimers(), 0);

    m_host.VisitPage(0);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return m_ui.m_plabel_Preview->text() == "2.00 Mbps"; }, TimeLimit(5000)));
    EXPECT_GE(UsageReads(), 1);
    EXPECT_EQ(m_ui.m_plabel_Playback->text(), "0.50 Mbps");
    EXPECT_TRUE(QTest::qWaitFor([] { return UsageReads() >= 3; }, TimeLimit(5000)));

    m_ui.m_pStackedWidget->setCurrentIndex(1);
    EXPECT_EQ(ActiveTimers(), 0);
    CResourcePage& page = static_cast<CResourcePage&>(m_host.PageAt(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.IsPolling(); }, TimeLimit(5000)));
    const int iAway = UsageReads();

    // Back in front: read at once, then polled again.
    m_ui.m_pStackedWidget->setCurrentIndex(0);
    EXPECT_TRUE(page.IsPolling());
    EXPECT_EQ(ActiveTimers(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return UsageReads() >= iAway + 1; }, TimeLimit(5000)));
}

// A device that does not answer the poll: the page stays responsive, the ticks meanwhile send nothing,
// and the answer is shown when it comes; the poll goes on after it.
TEST_F(ResourcePage, AHungPollHoldsNoTickAndIsShownWhenItComes)
{
    constexpr int POLL_MS = 10;
    Login(196, "192.0.2.176");
    ASSERT_TRUE(PokeUsage(3072, 1024));
    CResourcePage::SetPollInterval(POLL_MS);
    CResourcePage& page = m_host.AddPage<CResourcePage>(m_shared);
    page.InitialControls();
    m_ui.m_pStackedWidget->setCurrentIndex(1);
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, USAGE_GET, 0});
    QuadrelSim::ClearJournal();

    const QString strBefore = m_ui.m_plabel_Preview->text();
    CGuiGapProbe probe;
    QElapsedTimer visit;
    visit.start();
    m_ui.m_pStackedWidget->setCurrentIndex(0);
    m_host.VisitPage(0);
    EXPECT_LT(visit.elapsed(), TimeLimit(100)) << "the visit does not wait for the device";
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
    QTimer* pPoll = nullptr;
    for (QTimer* pTimer : m_form.findChildren<QTimer*>())
    {
        if (pTimer->isActive() && pTimer->interval() == POLL_MS)
            pPoll = pTimer;
    }
    ASSERT_NE(pPoll, nullptr);
    QSignalSpy ticks(pPoll, &QTimer::timeout);
    probe.Restart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 5; }, TimeLimit(5000)));
    ::testing::Test::RecordProperty("longest_gap_ms", std::to_string(probe.LongestGapMs()));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // Only the first read hangs: a second one would have come back and been journaled.
    EXPECT_EQ(UsageReads(), 0) << "no second read while one is out";
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the read still runs";
    EXPECT_EQ(m_ui.m_plabel_Preview->text(), strBefore);

    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return m_ui.m_plabel_Preview->text() == "3.00 Mbps"; }, TimeLimit(5000)));
    EXPECT_EQ(m_ui.m_plabel_Playback->text(), "1.00 Mbps");
    EXPECT_TRUE(QTest::qWaitFor([] { return UsageReads() >= 3; }, TimeLimit(5000))) << "the poll goes on";
    m_ui.m_pStackedWidget->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.IsPolling(); }, TimeLimit(5000)));
}

} // namespace
