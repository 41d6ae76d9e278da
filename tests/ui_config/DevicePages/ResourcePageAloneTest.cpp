// The Resource page alone on the device form, driven by a bare frame, against the simulated world: its
// poll asks the device only while the page is in front of the stack.

#include "PageHost.h"
#include "support/TimeLimitTestSupport.h"

#include "Pages/Config/DevicePages/CResourcePage.h"

#include <QStackedWidget>
#include <QTimer>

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
    std::vector<uint8_t> vecUsage(52, 0);
    const uint32_t values[] = {52, 2048, 512, 0};
    std::memcpy(vecUsage.data(), values, sizeof(values));
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, USAGE_GET, -1, vecUsage));
    CResourcePage::SetPollInterval(POLL_MS);
    m_host.AddPage<CResourcePage>(m_shared);
    QuadrelSim::ClearJournal();
    // The page's row is 0: the stack's first page stands for it; another page in front is not it.
    m_ui.m_pStackedWidget->setCurrentIndex(1);
    m_ui.m_pStackedWidget->setCurrentIndex(0);
    EXPECT_EQ(UsageReads(), 0);
    EXPECT_EQ(ActiveTimers(), 0);

    m_host.VisitPage(0);
    EXPECT_EQ(UsageReads(), 1);
    EXPECT_EQ(m_ui.m_plabel_Preview->text(), "2.00 Mbps");
    EXPECT_EQ(m_ui.m_plabel_Playback->text(), "0.50 Mbps");
    EXPECT_TRUE(QTest::qWaitFor([] { return UsageReads() >= 3; }, TimeLimit(5000)));

    m_ui.m_pStackedWidget->setCurrentIndex(1);
    EXPECT_EQ(ActiveTimers(), 0);
    const int iAway = UsageReads();

    // Back in front: read at once, then polled again.
    m_ui.m_pStackedWidget->setCurrentIndex(0);
    EXPECT_EQ(UsageReads(), iAway + 1);
    EXPECT_EQ(ActiveTimers(), 1);
}

} // namespace
