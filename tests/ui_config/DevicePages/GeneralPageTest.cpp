// The General page alone on its records over a bare frame: the device record comes from the dialog's
// first read, the page's own records from its visit; the menu output only where the device offers it.

#include "PageHost.h"
#include "Pages/Config/DevicePages/CGeneralPage.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "support/DevcfgHarness.h"
#include "support/WholeForm.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t GENERAL_BLOCK = 1100;
constexpr size_t NAME_AT = 4; // the name's offset in the general parameters
constexpr size_t NAME_BYTES = 32;
const std::string MENU_READ = "155649/-1";

class GeneralPage : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
    }

    // The page of a device of type 196 with the general parameters read as the dialog's first show
    // reads them, and the report lines of its results.
    CGeneralPage& Open(const char* pszAddress)
    {
        m_hDevice = AddProfileDevice(196, pszAddress, &m_id);
        m_shared.pUi = &m_ui;
        m_shared.pDialog = &m_form;
        m_shared.lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, &m_form);
        EXPECT_GE(m_shared.lUserID, 0);
        m_shared.pApp = &m_app;
        EXPECT_EQ(m_app.GetDeviceCfgV40(m_shared.lUserID,
                                        Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetDeviceCfgV40,
                                                              m_shared.deviceCfg.working)),
                  0);
        m_shared.deviceCfg.TakeFetched();
        CGeneralPage& page = m_host.AddPage<CGeneralPage>(m_shared, m_basicCap);
        m_host.AddReportLine({&page.m_iRetGeneral}, "CDeviceConfig", "General ");
        m_host.AddReportLine({&page.m_iRetScale}, "CDeviceConfig", "Scaling parameters");
        m_host.AddReportLine({&page.m_iRetMenuOutput}, "CDeviceConfig", "Menu Output Mode ");
        return page;
    }

    static bool Contains(const std::vector<std::string>& vecItems, const std::string& strItem)
    {
        return std::find(vecItems.begin(), vecItems.end(), strItem) != vecItems.end();
    }

    QWidget m_form;
    Ui::DeviceWndConfig m_ui;
    Vexmira::CRemoteConfigApp m_app;
    Vexmira::CBasicCapability m_basicCap;
    DeviceConfigShared m_shared;
    CPageHost m_host;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
};

// The visit shows the name the dialog read without reading it again; a typed name is told, written
// alone in the general parameters (every byte outside the name as stored), and then nothing differs.
// A device that offers no menu output has its record neither read nor written.
TEST_F(GeneralPage, ShowsTheReadNameAndWritesOnlyTheRecordEdited)
{
    Open("192.0.2.181");
    const std::vector<uint8_t> vecBefore = Peek(m_id, GENERAL_BLOCK);
    QuadrelSim::ClearJournal();
    m_host.VisitPage(0);
    EXPECT_FALSE(m_host.Page(0).ReadFailed());
    const std::vector<std::string> vecGets = JournalGets();
    EXPECT_FALSE(Contains(vecGets, std::to_string(GENERAL_BLOCK) + "/-1"));
    EXPECT_FALSE(Contains(vecGets, MENU_READ));
    EXPECT_EQ(m_ui.m_plineEdit_DeviceName->text(),
              FixedTextToQString(m_shared.deviceCfg.fetched.common.deviceName,
                                 sizeof(m_shared.deviceCfg.fetched.common.deviceName)));
    EXPECT_TRUE(m_ui.m_pcomboBox_MenuOutPutMode->isHidden());

    QSignalSpy changed(&m_host, &CConfigFrame::PageChanged);
    Type(m_ui.m_plineEdit_DeviceName, QStringLiteral("Gate 7"));
    EXPECT_GE(changed.count(), 1);
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1101/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    for (const size_t nOffset : ChangedOffsets(vecBefore, Peek(m_id, GENERAL_BLOCK)))
    {
        EXPECT_GE(nOffset, NAME_AT);
        EXPECT_LT(nOffset, NAME_AT + NAME_BYTES);
    }
}

// Where the capability offers the menu output, the visit reads its record and lists the offered modes;
// a changed mode is written and asks for the reboot the capability names; a refusal lands in the report
// under its own label and the record stays different.
TEST_F(GeneralPage, AnOfferedMenuOutputIsReadWrittenAndReported)
{
    m_basicCap.valid = true;
    m_basicCap.SoftwareCapability.valid = true;
    m_basicCap.SoftwareCapability.LocalVout.mainVoutType.valid = true;
    m_basicCap.SoftwareCapability.LocalVout.mainVoutType.options = {"auto", "HDMI", "VGA"};
    m_basicCap.SoftwareCapability.NeedReboot.LocalMainVoutTypeChange = true;
    CGeneralPage& page = Open("192.0.2.182");
    QuadrelSim::ClearJournal();
    m_host.VisitPage(0);
    ASSERT_TRUE(page.m_pMenuOutputCfg);
    EXPECT_TRUE(Contains(JournalGets(), MENU_READ));
    QComboBox* pBox = m_ui.m_pcomboBox_MenuOutPutMode;
    EXPECT_FALSE(pBox->isHidden());
    EXPECT_EQ(pBox->count(), 3);
    const QString strOther = pBox->currentText() == QLatin1String("VGA") ? "HDMI" : "VGA";

    pBox->setCurrentIndex(pBox->findText(strOther));
    m_host.ReadPages();
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    m_host.SavePages();
    EXPECT_EQ(m_host.FailedItems(), QStringList{"Menu Output Mode"});
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    EXPECT_FALSE(m_host.m_bNeedReboot);

    m_host.ClearResults();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"155650/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_TRUE(m_host.m_bNeedReboot);
    EXPECT_FALSE(m_host.AnyRecordDiffers());
}

} // namespace
