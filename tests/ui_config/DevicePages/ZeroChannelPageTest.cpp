// A configuration page alone on its records: the ZeroChannel page over the device form, driven by a bare
// frame (no device dialog), against the simulated world.

#include "PageHost.h"

#include "Pages/Config/DevicePages/CZeroChannelPage.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

class ZeroChannelPage : public CDevicePageFixture
{
protected:
    // The page of a device of type 196 (a zero channel) in the host, with the save's report line.
    CZeroChannelPage& Open(const char* pszAddress)
    {
        Login(196, pszAddress);
        CZeroChannelPage& page = m_host.AddPage<CZeroChannelPage>(m_shared);
        page.InitialControls();
        m_host.AddReportLine({&page.m_iRetZero}, "CDeviceConfig", "ZeroCamera");
        return page;
    }
};

// The first visit reads both records and shows them; an edit is told, read, written alone (the other
// record and every byte no box names stay as stored), and afterwards nothing differs.
TEST_F(ZeroChannelPage, ShowsEditsAndWritesOnlyWhatChanged)
{
    CZeroChannelPage& page = Open("192.0.2.171");
    const std::vector<uint8_t> vecChannel = Peek(m_id, 1102, 1);
    const std::vector<uint8_t> vecOrder = Peek(m_id, 1104);
    ASSERT_EQ(vecOrder.size(), sizeof(QDR_ZERO_PREVIEW_CFG));
    QuadrelSim::ClearJournal();
    m_host.VisitPage(0);
    EXPECT_FALSE(m_host.Page(0).ReadFailed());
    EXPECT_EQ(m_ui.m_pcomboBox_zero_mode->currentData().toUInt(), page.m_struZeroZoomCfg.fetched.splitMode);
    EXPECT_EQ(m_ui.m_pcomboBox_zero_dwelltime->currentData().toUInt(),
              page.m_struZeroZoomCfg.fetched.dwellTime);
    EXPECT_EQ(page.m_struZeroChanCfg.fetched.videoBitrate,
              m_ui.m_pcomboBox_zero_bitrate->currentData().toUInt());
    // A second visit reads nothing again.
    const size_t nCalls = QuadrelSim::Journal().size();
    m_host.VisitPage(0);
    EXPECT_EQ(QuadrelSim::Journal().size(), nCalls);

    QSignalSpy changed(&m_host, &CConfigFrame::PageChanged);
    const QString strOther = vecOrder[6] == 3 ? QStringLiteral("10s") : QStringLiteral("20s");
    Choose(m_ui.m_pcomboBox_zero_dwelltime, strOther);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(changed.constFirst().at(0).toInt(), 0);
    m_host.ReadPages();
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1105/-1"});
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    const std::vector<uint8_t> vecSaved = Peek(m_id, 1104);
    EXPECT_EQ(ChangedOffsets(vecOrder, vecSaved), std::vector<size_t>{6});
    EXPECT_EQ(Peek(m_id, 1102, 1), vecChannel);
}

// A refused write keeps the record different, fills the page's result slot and lands in the report; a
// refused read leaves the page out of comparing and saving.
TEST_F(ZeroChannelPage, RefusalsAreReportedAndNeverWriteZeros)
{
    CZeroChannelPage& page = Open("192.0.2.172");
    m_host.VisitPage(0);
    Choose(m_ui.m_pcomboBox_zero_bitrate,
           m_ui.m_pcomboBox_zero_bitrate->currentIndex() == 0 ? "48Kbps" : "32Kbps");
    m_host.ReadPages();
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    m_host.SavePages();
    EXPECT_NE(page.m_iRetZero, 0);
    EXPECT_EQ(m_host.FailedItems(), QStringList{"ZeroCamera"});
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    m_host.ClearResults();
    EXPECT_EQ(page.m_iRetZero, 0);
    EXPECT_TRUE(m_host.FailedItems().isEmpty());

    CPageHost other;
    CZeroChannelPage& unread = other.AddPage<CZeroChannelPage>(m_shared);
    unread.InitialControls();
    QuadrelSim::FailNext("QDR_GetDVRConfig", 23);
    other.VisitPage(0);
    EXPECT_TRUE(other.Page(0).ReadFailed());
    unread.m_struZeroChanCfg.working.videoBitrate += 1;
    EXPECT_FALSE(other.AnyRecordDiffers());
    QuadrelSim::ClearJournal();
    other.SavePages();
    EXPECT_TRUE(JournalSets().empty());
}

} // namespace
