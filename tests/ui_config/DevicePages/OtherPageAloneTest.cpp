// The Other page alone on its records: serial port entries and the daylight-saving widgets over the
// device form, driven by a bare frame, against the simulated world.

#include "PageHost.h"

#include "Pages/Config/DevicePages/COtherPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>

#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t SERIAL_GET = 1036;

class OtherPage : public CDevicePageFixture
{
protected:
    // The page of a device of type 196 over a daylight-saving record the Network page would hold.
    COtherPage& Open(const char* pszAddress)
    {
        Login(196, pszAddress);
        QDR_ZONE_DST_CFG& dst = m_dst.working;
        dst.size = sizeof(dst);
        dst.dstEnable = 1;
        dst.dstBias = 60;
        dst.begin.month = 2;
        dst.end.month = 9;
        dst.begin.hour = 2;
        dst.end.hour = 3;
        m_dst.TakeFetched();
        COtherPage& page = m_host.AddPage<COtherPage>(m_shared, m_dst, [] { return 196; });
        m_host.AddReportLine({&page.m_iRetOther}, "CDeviceConfig", "Other ");
        return page;
    }

    CRecordPair<QDR_ZONE_DST_CFG> m_dst;
};

// Each port entry keeps the operator's edits while the port box shows another; the save writes the
// serial record once, with only the edited fields changed, and asks no reboot for line settings. The
// daylight-saving record is left as it came until its widgets are edited.
TEST_F(OtherPage, EachPortKeepsItsEditsAndDaylightSavingChangesOnlyWhenEdited)
{
    COtherPage& page = Open("192.0.2.173");
    const std::vector<uint8_t> vecBefore = Peek(m_id, SERIAL_GET);
    ASSERT_EQ(vecBefore.size(), sizeof(QDR_RS232_CFG));
    m_host.VisitPage(0);
    ASSERT_FALSE(m_host.Page(0).ReadFailed());
    const QDR_RS232_CFG& fetched = page.m_struRS232Cfg.fetched;
    EXPECT_EQ(m_ui.m_pcomboBox_bps->currentData().toUInt(), fetched.ports[0].baudRate);
    EXPECT_EQ(m_ui.m_pChkBoxEnableDST->isChecked(), true);
    EXPECT_EQ(m_ui.m_pEndMonthComboBox->currentIndex(), 9);

    QSignalSpy changed(&m_host, &CConfigFrame::PageChanged);
    const uint32_t nBaud = fetched.ports[0].baudRate == 9 ? 10u : 9u;
    Choose(m_ui.m_pcomboBox_bps, m_ui.m_pcomboBox_bps->itemText(m_ui.m_pcomboBox_bps->findData(nBaud)));
    EXPECT_GE(changed.count(), 1);
    m_ui.m_pcomboBox_COM->setCurrentIndex(1);
    EXPECT_EQ(m_ui.m_pcomboBox_bps->currentData().toUInt(), fetched.ports[1].baudRate);
    const uint8_t byBits = fetched.ports[1].dataBits == 3 ? 2 : 3;
    m_ui.m_pcomboBox_Databits->setCurrentIndex(m_ui.m_pcomboBox_Databits->findData(byBits));
    m_ui.m_pcomboBox_COM->setCurrentIndex(0);
    EXPECT_EQ(m_ui.m_pcomboBox_bps->currentData().toUInt(), nBaud);

    m_host.ReadPages();
    EXPECT_FALSE(m_dst.Differs());
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1037/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(m_host.m_bNeedReboot);
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    const std::vector<uint8_t> vecAfter = Peek(m_id, SERIAL_GET);
    QDR_RS232_CFG stored{};
    ASSERT_EQ(vecAfter.size(), sizeof(stored));
    std::memcpy(&stored, vecAfter.data(), sizeof(stored));
    EXPECT_EQ(stored.ports[0].baudRate, nBaud);
    EXPECT_EQ(stored.ports[1].dataBits, byBits);
    const size_t nPort0 = offsetof(QDR_RS232_CFG, ports);
    const size_t nPort1 = nPort0 + sizeof(QDR_RS232_PORT);
    for (const size_t nOffset : ChangedOffsets(vecBefore, vecAfter))
        EXPECT_TRUE(nOffset < nPort0 + 4 || (nOffset >= nPort1 + 4 && nOffset < nPort1 + 5)) << nOffset;

    m_ui.m_pEndMonthComboBox->setCurrentIndex(10);
    m_host.ReadPages();
    EXPECT_TRUE(m_dst.Differs());
    EXPECT_EQ(m_dst.working.end.month, 10u);
    EXPECT_EQ(m_dst.working.begin.month, 2u);
    EXPECT_EQ(m_dst.working.dstBias, 60);
}

// A new work mode of port 1 asks to reboot once written; a refused write is reported as "Other " and
// keeps the record different.
TEST_F(OtherPage, ANewWorkModeAsksToRebootAndARefusalIsReported)
{
    COtherPage& page = Open("192.0.2.174");
    m_host.VisitPage(0);
    const uint32_t nMode = page.m_struRS232Cfg.fetched.ports[0].workMode == 2 ? 1u : 2u;
    m_ui.m_pcomboBox_Model->setCurrentIndex(m_ui.m_pcomboBox_Model->findData(nMode));
    m_host.ReadPages();
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    m_host.SavePages();
    EXPECT_EQ(m_host.FailedItems(), QStringList{"Other"});
    EXPECT_FALSE(m_host.m_bNeedReboot);
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    m_host.ClearResults();
    m_host.ReadPages();
    m_host.SavePages();
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_TRUE(m_host.m_bNeedReboot);
    EXPECT_EQ(page.m_struRS232Cfg.fetched.ports[0].workMode, nMode);
}

} // namespace
