// The Status and Resource pages of the device configuration dialog over the simulated world: the
// device's identity, the network flow tests by card and their end with the dialog, the resource poll
// that runs only while its page shows and slows down after a failed read.

#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Pages/Config/DevicePages/CResourcePage.h"
#include "Pages/Config/DevicePages/CStatusPage.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitDialogCancel.h"

#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>
#include <QTimer>

#include <cstring>

namespace
{

class DevcfgStatus : public CDevcfgFixture
{
protected:
    // A device of the profile under a name of its own, so that a test can have several.
    static Vexmira::CHandle<Vexmira::CDevice> AddNamedDevice(int iType, const std::string& strAddress,
                                                             int* pId)
    {
        *pId = AddWorld(ProfileSetup(iType, strAddress));
        return AddByAddress("devcfg " + strAddress, strAddress);
    }

    // A recorder of the bonding family with the given cards; bonding on or off.
    static Vexmira::CHandle<Vexmira::CDevice> AddBondingFamilyDevice(const std::string& strAddress,
                                                                     int iCards, int iBonding, int* pId)
    {
        QuadrelSim::DeviceSetup setup = ProfileSetup(196, strAddress);
        setup.networkCards = iCards;
        setup.bonding = iBonding;
        *pId = AddWorld(setup);
        return AddByAddress("devcfg " + strAddress, strAddress);
    }

    // The cards of the flow tests started, in the order they started.
    static std::vector<std::string> StartedCards()
    {
        std::vector<std::string> vecCards;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_StartNetworkFlowTest")
                vecCards.push_back(Argument(entry.arguments, "card") + "@" +
                                   Argument(entry.arguments, "interval"));
        }
        return vecCards;
    }

    static std::vector<uint8_t> UsageBlock(uint32_t nPreview, uint32_t nPlayback, uint32_t nIpc)
    {
        std::vector<uint8_t> vecBytes(52, 0);
        const uint32_t values[] = {52, nPreview, nPlayback, nIpc};
        std::memcpy(vecBytes.data(), values, sizeof(values));
        return vecBytes;
    }

    static int UsageReads()
    {
        const auto vecGets = JournalGets();
        return static_cast<int>(std::count_if(vecGets.begin(), vecGets.end(),
                                              [](const std::string& s) { return s.rfind("6009/", 0) == 0; }));
    }

    // The resource poll's read out on its worker has come back (its figures shown).
    static bool ResourcePollBack(const CDeviceConfig& dialog)
    {
        for (int iRow = 0; iRow < dialog.PageCount(); ++iRow)
        {
            if (const auto* pPage = dynamic_cast<const CResourcePage*>(&dialog.PageAt(iRow)))
                return QTest::qWaitFor([pPage] { return !pPage->IsPolling(); }, TimeLimit(5000));
        }
        return false;
    }

    // The Status page's read of the bonding records and its tests' start, out on a worker, came back.
    static bool FlowTestsStarted(const CDeviceConfig& dialog)
    {
        for (int iRow = 0; iRow < dialog.PageCount(); ++iRow)
        {
            if (const auto* pPage = dynamic_cast<const CStatusPage*>(&dialog.PageAt(iRow)))
                return QTest::qWaitFor([pPage] { return !pPage->IsStarting(); }, TimeLimit(5000));
        }
        return false;
    }

    // The tests stopped on their worker.
    static bool FlowTestsStopped(int id)
    {
        return QTest::qWaitFor([id] { return QuadrelSim::FlowTestCount(id) == 0; }, TimeLimit(5000));
    }

    // The dialog's running timers at an interval.
    static int ActiveTimers(const CDeviceConfig& dialog, int iInterval)
    {
        int iCount = 0;
        for (const QTimer* pTimer : dialog.findChildren<QTimer*>())
            iCount += pTimer->isActive() && pTimer->interval() == iInterval ? 1 : 0;
        return iCount;
    }
};

TEST_F(DevcfgStatus, ShowsTheDeviceIdentityFromItsParameters)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.41", &id);
    QuadrelSim::DeviceSetup setup;
    ASSERT_TRUE(QuadrelSim::GetDevice(id, &setup));
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            EXPECT_EQ("DVR", ui.m_plineEdit_DeviceType->text());
            EXPECT_EQ(QString::number(setup.analogCount), ui.m_plineEdit_ChannelNumber->text());
            EXPECT_EQ(QString::number(setup.diskCount), ui.m_plineEdit_HDDNumber->text());
            EXPECT_EQ(QString::number(setup.alarmInCount), ui.m_plineEdit_AlarmInNumber->text());
            EXPECT_EQ(QString::number(setup.alarmOutCount), ui.m_plineEdit_AlarmOutNumber->text());
            EXPECT_EQ(QString::fromStdString(setup.serial), ui.m_plineEdit_SerialNumber->text());
            EXPECT_EQ(QString::fromStdString(
                          Vexmira::CRemoteConfigApp::FormatVersion(setup.softwareVersion, 0x00180101)),
                      ui.m_plabel_Version->text());
            EXPECT_EQ("V3", ui.m_plabel_PanelVersion->text());
            EXPECT_EQ("0x10000", ui.m_plabel_HardwareVersion->text());
            for (QLineEdit* pEdit :
                 {ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_HDDNumber,
                  ui.m_plineEdit_AlarmInNumber, ui.m_plineEdit_AlarmOutNumber})
                EXPECT_FALSE(pEdit->isEnabled()) << pEdit->objectName().toStdString();
            // Outside the bonding family: no card rows and no test.
            for (QWidget* pRow : {ui.label_36, ui.m_pLan1FlowLable, ui.label_37, ui.m_pLan2FlowLable})
                EXPECT_TRUE(pRow->isHidden()) << pRow->objectName().toStdString();
            EXPECT_EQ(0, QuadrelSim::FlowTestCount(id));
            Close(dialog);
        }));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StartNetworkFlowTest"));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StopNetworkFlowTest"));
}

TEST_F(DevcfgStatus, ABondedDeviceMeasuresItsBondedInterfaceUntilTheDialogCloses)
{
    int id = -1;
    const auto hDevice = AddBondingFamilyDevice("192.0.2.42", 2, 1, &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              QuadrelSim::PauseClock();
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ASSERT_TRUE(FlowTestsStarted(dialog));
                              EXPECT_EQ("bonding:", ui.label_36->text());
                              EXPECT_FALSE(ui.label_36->isHidden());
                              // No second row, although the device has two cards.
                              EXPECT_TRUE(ui.label_37->isHidden());
                              EXPECT_TRUE(ui.m_pLan2FlowLable->isHidden());
                              EXPECT_EQ(1, QuadrelSim::FlowTestCount(id));
                              // A report a second of world time later fills both figures of the row.
                              QuadrelSim::AdvanceClock(1000);
                              EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.label_41->text().isEmpty(); },
                                                          TimeLimit(5000)));
                              EXPECT_TRUE(ui.m_pLan1FlowLable->text().startsWith("Send:"));
                              EXPECT_TRUE(ui.m_pLan1FlowLable->text().endsWith("kbps"));
                              EXPECT_TRUE(ui.label_41->text().startsWith("Receive:"));
                              Close(dialog);
                              EXPECT_TRUE(FlowTestsStopped(id));
                              QuadrelSim::ResumeClock();
                          }));
}

TEST_F(DevcfgStatus, CardsWithoutBondingGetARowEachForTwoCardsOnly)
{
    const struct
    {
        int cards;
        int tests;
    } cases[] = {{2, 2}, {1, 1}, {3, 1}};
    int iAddress = 50;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cards);
        int id = -1;
        const auto hDevice = AddBondingFamilyDevice("192.0.2." + std::to_string(iAddress++), c.cards, 0, &id);
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  ASSERT_TRUE(FlowTestsStarted(dialog));
                                  EXPECT_EQ("LAN1:", ui.label_36->text());
                                  EXPECT_FALSE(ui.m_pLan1FlowLable->isHidden());
                                  EXPECT_EQ(c.tests == 2, !ui.label_37->isHidden());
                                  EXPECT_EQ(c.tests == 2, !ui.m_pLan2FlowLable->isHidden());
                                  EXPECT_EQ(c.tests, QuadrelSim::FlowTestCount(id));
                              }));
        // The dialog went without being closed: its destructor stopped the tests all the same.
        EXPECT_TRUE(FlowTestsStopped(id));
    }
}

TEST_F(DevcfgStatus, FlowReportsAfterTheDialogWentReachNobody)
{
    int id = -1;
    const auto hDevice = AddBondingFamilyDevice("192.0.2.43", 2, 0, &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ASSERT_TRUE(FlowTestsStarted(dialog));
                              EXPECT_EQ(2, QuadrelSim::FlowTestCount(id));
                          }));
    EXPECT_TRUE(FlowTestsStopped(id));
    // Reports that would have been due are not sent, and nothing posted earlier reaches a freed dialog.
    QuadrelSim::AdvanceClock(5000);
    QuadrelSim::SettleEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(0, QuadrelSim::FlowTestCount(-1));
}

// A device that holds a flow test's start or stop: the dialog answers meanwhile and closes at once, the
// call still held; once it returns, a test started late is stopped by its worker and no report reaches
// the dialog that went.
TEST_F(DevcfgStatus, AHeldFlowTestStartOrStopHoldsNoWindow)
{
    int iAddress = 70;
    for (const std::string strHeld : {"QDR_StartNetworkFlowTest", "QDR_StopNetworkFlowTest"})
    {
        SCOPED_TRACE(strHeld);
        auto release = ReleaseHangsAtEnd();
        int id = -1;
        const auto hDevice = AddBondingFamilyDevice("192.0.2." + std::to_string(iAddress++), 1, 0, &id);
        QuadrelSim::Fault hang;
        hang.function = strHeld;
        hang.delayMs = -1;
        QuadrelSim::InjectFault(hang);
        CancelledWait closed;
        ASSERT_TRUE(RunDialog(
            hDevice,
            [&](CDeviceConfig& dialog)
            {
                CGuiGapProbe probe;
                if (strHeld == "QDR_StartNetworkFlowTest")
                    ASSERT_TRUE(
                        QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
                else
                    ASSERT_TRUE(FlowTestsStarted(dialog));
                int iTurns = 0;
                EXPECT_TRUE(QTest::qWaitFor([&] { return ++iTurns > 5; }, TimeLimit(1000)));
                closed = FreeWhileHung(probe, [&] { Close(dialog); });
                EXPECT_FALSE(dialog.isVisible());
                // The stop goes out as the dialog closes.
                EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
                closed.iHanging = QuadrelSim::HangingCalls();
                closed.i64LongestGap = probe.LongestGapMs();
            }));
        ExpectFreedAtOnce(closed);
        release.dismiss();
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(FlowTestsStopped(id));
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
        // Reports that would have been due are not sent to the dialog that went.
        QuadrelSim::AdvanceClock(1000);
        QuadrelSim::SettleEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(0, QuadrelSim::FlowTestCount(-1));
    }
}

TEST_F(DevcfgStatus, AMobileRecorderShowsItsTypeSerialAndFirmwareOnly)
{
    const auto hDevice = AddProfileDevice(2301, "192.0.2.44");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            for (QWidget* pHidden : std::initializer_list<QWidget*>{
                     ui.label_7, ui.m_plineEdit_ChannelNumber, ui.label_8, ui.m_plineEdit_HDDNumber,
                     ui.label_12, ui.m_plineEdit_AlarmInNumber, ui.label_9, ui.m_plineEdit_AlarmOutNumber,
                     ui.label_27, ui.m_plabel_EncodeVersion, ui.label_28, ui.m_plabel_PanelVersion,
                     ui.label_29, ui.m_plabel_HardwareVersion})
                EXPECT_TRUE(pHidden->isHidden()) << pHidden->objectName().toStdString();
            for (QWidget* pShown : std::initializer_list<QWidget*>{
                     ui.m_plineEdit_DeviceType, ui.m_plineEdit_SerialNumber, ui.m_plabel_Version})
                EXPECT_FALSE(pShown->isHidden()) << pShown->objectName().toStdString();
            EXPECT_EQ("Mobile DVR", ui.m_plineEdit_DeviceType->text());
        }));
}

TEST_F(DevcfgStatus, TheResourcePollRunsOnlyWhileItsPageShows)
{
    constexpr int POLL_MS = 20;
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.45", &id);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 6009, -1, UsageBlock(1536, 0, 4096)));
    CDeviceConfig::SetUsagePollInterval(POLL_MS);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            // Nothing is polled before the page is first shown.
            EXPECT_EQ(0, UsageReads());
            ShowPage(dialog, CDeviceConfig::ROW_RESOURCE);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return ui.m_plabel_Preview->text() == "1.50 Mbps"; }, TimeLimit(5000)));
            EXPECT_GE(UsageReads(), 1);
            EXPECT_EQ("0.00 Mbps", ui.m_plabel_Playback->text());
            EXPECT_EQ("4.00 Mbps", ui.m_plabel_IPCModule->text());
            EXPECT_TRUE(ui.m_plabel_NetDiskRW->isHidden());
            EXPECT_TRUE(ui.m_plabel_Dist_RW->isHidden());
            ASSERT_TRUE(QuadrelSim::PokeConfig(id, 6009, -1, UsageBlock(1536, 2048, 4096)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return ui.m_plabel_Playback->text() == "2.00 Mbps"; },
                                        TimeLimit(5000)));

            // Another page: the poll stops.
            ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
            EXPECT_EQ(0, ActiveTimers(dialog, POLL_MS));
            EXPECT_TRUE(ResourcePollBack(dialog));
            const int iAway = UsageReads();
            ASSERT_TRUE(QuadrelSim::PokeConfig(id, 6009, -1, UsageBlock(0, 0, 0)));
            ShowPage(dialog, CDeviceConfig::ROW_STATUS);
            EXPECT_EQ(iAway, UsageReads());

            // Back on the page: read at once, then every interval again.
            ShowPage(dialog, CDeviceConfig::ROW_RESOURCE);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return ui.m_plabel_Preview->text() == "0.00 Mbps"; }, TimeLimit(5000)));
            EXPECT_GE(UsageReads(), iAway + 1);
            EXPECT_EQ(1, ActiveTimers(dialog, POLL_MS));
            EXPECT_TRUE(QTest::qWaitFor([&] { return UsageReads() >= iAway + 3; }, TimeLimit(5000)));
        }));
}

TEST_F(DevcfgStatus, AFailedResourceReadKeepsTheFiguresAndWaitsFiveIntervals)
{
    constexpr int POLL_MS = 20;
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.46", &id);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 6009, -1, UsageBlock(3072, 1024, 0)));
    CDeviceConfig::SetUsagePollInterval(POLL_MS);
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      Ui::DeviceWndConfig& ui = Form(dialog);
                      ShowPage(dialog, CDeviceConfig::ROW_RESOURCE);
                      EXPECT_TRUE(QTest::qWaitFor([&] { return ui.m_plabel_Preview->text() == "3.00 Mbps"; },
                                                  TimeLimit(5000)));
                      // No read is out while the device changes: the next one is the failed one.
                      EXPECT_TRUE(ResourcePollBack(dialog));
                      QuadrelSim::Fault fault;
                      fault.function = "QDR_GetDVRConfig";
                      fault.error = QDR_ERR_TIMEOUT;
                      fault.command = 6009;
                      QuadrelSim::InjectFault(fault);
                      ASSERT_TRUE(QuadrelSim::PokeConfig(id, 6009, -1, UsageBlock(0, 0, 0)));
                      const int iBefore = UsageReads();
                      EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveTimers(dialog, 5 * POLL_MS) == 1; },
                                                  TimeLimit(5000)));
                      EXPECT_EQ(iBefore + 1, UsageReads());
                      EXPECT_EQ("3.00 Mbps", ui.m_plabel_Preview->text());
                      EXPECT_EQ("1.00 Mbps", ui.m_plabel_Playback->text());
                      // The next read answers: figures and interval are back.
                      EXPECT_TRUE(QTest::qWaitFor([&] { return ui.m_plabel_Preview->text() == "0.00 Mbps"; },
                                                  TimeLimit(5000)));
                      EXPECT_EQ(1, ActiveTimers(dialog, POLL_MS));
                  }));
}

} // namespace
