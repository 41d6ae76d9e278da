// The Network page alone on its records over a bare frame: the card's fields from the network record,
// an edited port written alone with the reboot it asks, a refused write reported and kept for the next
// save, a two-card recorder's work mode written into its own records, and the daylight-saving record
// the Other page edits through this page's copy.

#include "PageHost.h"
#include "Pages/Config/DevicePages/CNetworkPage.h"
#include "Pages/Config/DevicePages/COtherPage.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/UPnPSettings.h"
#include "support/ModalTestSupport.h"
#include "support/WaitDialogCancel.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t NET_GET = 1000;

class NetworkPage : public CDevicePageFixture
{
protected:
    // The page of a device of the type, with the general parameters read as the dialog's first show
    // reads them, and the report lines of its results.
    CNetworkPage& Open(int iType, const char* pszAddress)
    {
        Login(iType, pszAddress);
        EXPECT_EQ(m_app.GetDeviceCfgV40(m_shared.lUserID,
                                        Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetDeviceCfgV40,
                                                              m_shared.deviceCfg.working)),
                  0);
        m_shared.deviceCfg.TakeFetched();
        CNetworkPage& page = m_host.AddPage<CNetworkPage>(
            m_shared,
            CNetworkPage::Device{m_basicCap, m_bNICSelect, m_bNoReboot, m_host.m_bNeedReboot,
                                 [] { return QStringLiteral("Gate recorder"); }, [] { return false; }});
        // The dialog wires the work-mode box to the page.
        QObject::connect(m_ui.m_pNetWorkModeComboBox, &QComboBox::currentIndexChanged, &page,
                         &CNetworkPage::OnSlotNewWorkModeChanged);
        m_host.AddReportLine({&page.m_iRetNetwork, &page.m_iRetNetwork2, &page.m_iRetNetwork3},
                             "CDeviceConfig", "Network ");
        m_host.AddReportLine({&page.m_iRetDST}, "CDeviceConfig", "DST ");
        return page;
    }

    // A visit with nothing edited writes nothing.
    void VisitUntouched()
    {
        m_host.VisitPage(0);
        ASSERT_FALSE(m_host.Page(0).ReadFailed());
        m_host.ReadPages();
        QuadrelSim::ClearJournal();
        m_host.SavePages();
        EXPECT_TRUE(JournalSets().empty());
        EXPECT_FALSE(m_host.m_bNeedReboot);
    }

    Vexmira::CBasicCapability m_basicCap;
    bool m_bNICSelect = false;
    bool m_bNoReboot = false;
};

// The card's fields come from the network record. A new HTTP port that the device refuses is reported
// under "Network", asks no reboot and stays in the working record; the next save sends it again, alone,
// and asks to reboot.
TEST_F(NetworkPage, ShowsTheCardAndKeepsARefusedPortForTheNextSave)
{
    CNetworkPage& page = Open(65, "192.0.2.191");
    const std::vector<uint8_t> vecBefore = Peek(m_id, NET_GET);
    ASSERT_EQ(vecBefore.size(), sizeof(QDR_NETCFG_V30));
    VisitUntouched();
    const QDR_NETCFG_V30& fetched = page.m_struNetCfg.fetched;
    const QDR_ETHERNET_V30& nic = fetched.ethernet[0];
    EXPECT_EQ(m_ui.m_plineEdit_IPAddress->text(),
              FixedTextToQString(nic.address.ipv4, sizeof(nic.address.ipv4), false));
    EXPECT_EQ(m_ui.m_plineEdit_Mask->text(), FixedTextToQString(nic.mask.ipv4, sizeof(nic.mask.ipv4), false));
    EXPECT_EQ(m_ui.m_plineEdit_DevicePort->text(), QString::number(nic.devicePort));
    EXPECT_EQ(m_ui.m_plineEdit_HttpPort->text(), QString::number(fetched.httpPort));
    EXPECT_EQ(m_ui.m_plineEdit_MTU->text(), QString::number(nic.mtu));
    EXPECT_EQ(m_ui.m_pcomboBox_NICType->currentData().toUInt(), nic.netInterface);
    EXPECT_TRUE(m_ui.m_pNetWorkModeComboBox->isHidden()) << "one card, no work mode";

    const uint16_t nPort = fetched.httpPort == 81 ? 82 : 81;
    Type(m_ui.m_plineEdit_HttpPort, QString::number(nPort));
    m_host.ReadPages();
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    m_host.SavePages();
    EXPECT_EQ(m_host.FailedItems(), QStringList{"Network"});
    EXPECT_FALSE(m_host.m_bNeedReboot);
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    EXPECT_EQ(page.m_struNetCfg.working.httpPort, nPort);
    EXPECT_EQ(Peek(m_id, NET_GET), vecBefore);

    m_host.ClearResults();
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_TRUE(m_host.m_bNeedReboot);
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    const size_t nAt = offsetof(QDR_NETCFG_V30, httpPort);
    for (const size_t nOffset : ChangedOffsets(vecBefore, Peek(m_id, NET_GET)))
    {
        EXPECT_GE(nOffset, nAt);
        EXPECT_LT(nOffset, nAt + sizeof(fetched.httpPort));
    }
}

// A two-card recorder shows its work mode: each card on its own switches the bonding off and asks to
// reboot; a card's address edited then goes into the multi-card record, not the network record. The
// next save writes nothing.
TEST_F(NetworkPage, AWorkModeOfTwoCardsIsWrittenIntoItsOwnRecords)
{
    CNetworkPage& page = Open(196, "192.0.2.192");
    VisitUntouched();
    QComboBox* pMode = m_ui.m_pNetWorkModeComboBox;
    ASSERT_FALSE(pMode->isHidden());
    const int iShown = pMode->currentIndex();
    ASSERT_NE(iShown, 2) << "the profile's cards start bonded";

    pMode->setCurrentIndex(2);
    EXPECT_FALSE(m_ui.m_pDefaultRouteComboBox->isHidden());
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1255/-1"}) << "the cards' record is as it came";
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_TRUE(m_host.m_bNeedReboot);
    EXPECT_EQ(page.m_struBondingCfg.fetched.enable, 0);

    m_host.m_bNeedReboot = false;
    Type(m_ui.m_plineEdit_IPAddress, QStringLiteral("192.0.2.90"));
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1162/-1"});
    const QDR_NETCARD_CFG& card = page.m_struMultiNetCardCfg.fetched.cards[0];
    EXPECT_EQ(FixedTextToQString(card.address.ipv4, sizeof(card.address.ipv4), false), "192.0.2.90");
    EXPECT_NE(FixedTextToQString(page.m_struNetCfg.fetched.ethernet[0].address.ipv4,
                                 sizeof(card.address.ipv4), false),
              "192.0.2.90")
        << "the network record keeps its own address";

    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_TRUE(JournalSets().empty());
}

// The daylight-saving record has one owner: the Other page shows this page's copy, and its edit is
// written by this page's row alone.
TEST_F(NetworkPage, TheOtherPageEditsTheDaylightSavingRecordThroughThisPage)
{
    CNetworkPage& page = Open(196, "192.0.2.193");
    m_host.AddPage<COtherPage>(m_shared, page.m_struDSTCfg, [] { return 196; });
    VisitUntouched();
    ASSERT_EQ(page.m_iGetRetDST, 0);
    m_host.VisitPage(1);
    ASSERT_FALSE(m_host.Page(1).ReadFailed());
    const QDR_ZONE_DST_CFG& fetched = page.m_struDSTCfg.fetched;
    EXPECT_EQ(m_ui.m_pChkBoxEnableDST->isChecked(), fetched.dstEnable != 0);
    EXPECT_EQ(m_ui.m_pEndMonthComboBox->currentIndex(), static_cast<int>(fetched.end.month));

    const int iMonth = fetched.end.month == 10 ? 11 : 10;
    m_ui.m_pEndMonthComboBox->setCurrentIndex(iMonth);
    m_host.ReadPages();
    EXPECT_TRUE(page.m_struDSTCfg.Differs());
    EXPECT_EQ(page.m_struDSTCfg.working.end.month, static_cast<uint32_t>(iMonth));
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"129/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(page.m_struDSTCfg.Differs());
}

// The UPnP and DDNS launchers read the device for their dialog behind the wait dialog: against a read
// that hangs, Cancel frees the window at once and opens nothing, and the late answer lands nowhere; the
// next launch reads again and opens the dialog.
TEST_F(NetworkPage, ALauncherWhoseReadHangsIsCancelledAndOpensNothing)
{
    struct Case
    {
        const char* pszName;
        QuadrelSim::Fault fault;
        std::function<void(CNetworkPage&)> launch;
        std::function<std::span<uint8_t>(CNetworkPage&)> record; // what the read fills, both copies
        std::function<void()> answerDialog;                      // closes the dialog once it opens
    };
    const Case aCases[] = {
        {"UPnP",
         {"QDR_GetUpnpNatState", 0, -1, 1},
         [](CNetworkPage& page) { page.OnShowUPnPSettingsDlg(); },
         [](CNetworkPage& page)
         { return std::span<uint8_t>(Vexmira::RecordBytes(page.m_struUpnpNatState.working)); },
         [] { WhenModal<UPnPSettings>([](UPnPSettings* pDialog) { pDialog->reject(); }); }},
        {"DDNS",
         {"QDR_GetDVRConfig", 0, -1, 1, -1, 1010, 0},
         [](CNetworkPage& page) { page.ShowDDNSSettingsDlg(); },
         [](CNetworkPage& page)
         { return std::span<uint8_t>(Vexmira::RecordBytes(page.m_struDDNSCfg.working)); },
         [] { WhenModal<CDDNSSettings>([](CDDNSSettings* pDialog) { pDialog->reject(); }); }},
    };
    CNetworkPage& page = Open(196, "192.0.2.194");
    m_form.show();
    VisitUntouched();
    ASSERT_EQ(page.m_iGetRetUPnP, 0);
    ASSERT_EQ(page.m_iGetRetDDNS, 0);
    for (const Case& test : aCases)
    {
        SCOPED_TRACE(test.pszName);
        auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        // A mark the device never sends: a late read would overwrite it.
        std::span<uint8_t> held = test.record(page);
        std::fill(held.begin(), held.end(), uint8_t{0xA5});
        page.m_struDDNSCfg.TakeFetched();
        const std::vector<uint8_t> vecMarked(held.begin(), held.end());
        QuadrelSim::InjectFault(test.fault);
        const CancelledWait cancelled = CancelWhileHung([&] { test.launch(page); });
        ExpectFreedAtOnce(cancelled);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog opened";

        ReleaseAndWait(test.fault.function);
        EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.end()), vecMarked) << "the late read is dropped";

        QuadrelSim::ClearJournal();
        test.answerDialog();
        test.launch(page);
        EXPECT_EQ(QuadrelSim::CountCalls(test.fault.function), 1) << "read again";
        EXPECT_NE(std::vector<uint8_t>(held.begin(), held.end()), vecMarked) << "the new read is taken";
    }
}

} // namespace
