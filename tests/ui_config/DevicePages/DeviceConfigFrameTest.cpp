// The dialog frame: the openers, the first fetch and first show per device profile, which rows and
// widgets each device has, the loading of each page on its first visit, the custom events and keys.
#include "support/DevcfgHarness.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/DevicePages/CStatusPage.h"
#include "Public/CCustomEvent.h"
#include "Public/CTitleWidget.h"
#include "Public/CustomEventTypes.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include <map>
#include <set>

namespace
{

// The dialog's Status page.
const CStatusPage* StatusPage(const CDeviceConfig& dialog)
{
    for (int iRow = 0; iRow < dialog.PageCount(); ++iRow)
    {
        if (const auto* pPage = dynamic_cast<const CStatusPage*>(&dialog.PageAt(iRow)))
            return pPage;
    }
    return nullptr;
}

using Row = CDeviceConfig;

class DeviceConfigFrameTest : public CDevcfgFixture
{
protected:
    // The list rows the dialog hides.
    static std::set<int> HiddenRows(CDeviceConfig& dialog)
    {
        std::set<int> setHidden;
        for (int i = 0; i < Form(dialog).m_pListWidget->count(); ++i)
        {
            if (Form(dialog).m_pListWidget->item(i)->isHidden())
                setHidden.insert(i);
        }
        return setHidden;
    }

    static QStringList Items(const QComboBox* pCombo)
    {
        QStringList lstItems;
        for (int i = 0; i < pCombo->count(); ++i)
            lstItems << QStringLiteral("%1=%2").arg(pCombo->itemText(i)).arg(pCombo->itemData(i).toInt());
        return lstItems;
    }

    // What the first show made of the rows and widgets, one word each.
    static std::map<std::string, bool> Shown(CDeviceConfig& dialog)
    {
        Ui::DeviceWndConfig& ui = Form(dialog);
        return {{"Default", !ui.m_pDefaultBtn->isHidden()},
                {"Import", !ui.m_pImportCfgBtn->isHidden()},
                {"Refresh", !ui.m_pRefreshBtn->isHidden()},
                {"IPCNetCfg", !ui.m_pIPCNetCfgBtn->isHidden()},
                {"IPCPassword", !ui.m_pIPCPasswordCfgBtn->isHidden()},
                {"RecordReplace", !ui.m_pcomboBox_RecordReplace->isHidden()},
                {"DeviceNumber", !ui.m_plineEdit_DeviceNumber->isHidden()},
                {"DeviceNumberEnabled", ui.m_plineEdit_DeviceNumber->isEnabled()},
                {"NFS", !ui.m_pNFSBtn->isHidden()},
                {"HDDGroup", !ui.m_pHDDGroupBtn->isHidden()},
                {"Update", !ui.m_ppushButton_Update->isHidden()}};
    }
};

// Steps a-w of the first show, per device profile: rows, buttons, fields and item lists.
TEST_F(DeviceConfigFrameTest, TheFirstShowFitsTheRowsAndWidgetsToTheDevice)
{
    const std::set<int> usual{Row::ROW_RESOURCE, Row::ROW_HOLIDAY, Row::ROW_ATM};
    struct Case
    {
        int iType;
        std::set<int> setHidden;
        std::set<std::string> setHiddenWidgets; // of the words of Shown()
        QStringList lstAlarmTypes;
    } cases[] = {
        // The lobby's DVR: no IP channel tools, no resource, holiday or ATM page.
        {65, usual, {"Refresh", "IPCNetCfg", "IPCPassword"}, {}},
        // The hybrid recorder: every page but ATM; the IP camera tools.
        {196, {Row::ROW_ATM}, {}, {}},
        // The encode server: its serial port and modes, fewer fields and buttons.
        {200,
         {Row::ROW_RESOURCE, Row::ROW_HOLIDAY, Row::ROW_ATM, Row::ROW_CHANNEL},
         {"Refresh", "IPCNetCfg", "IPCPassword", "RecordReplace", "DeviceNumberEnabled", "NFS", "HDDGroup",
          "Update"},
         {}},
        // The camera recorder: alarms only through a camera's outputs (none mapped), no Other page, no
        // configuration files, no device number.
        {2301,
         {Row::ROW_RESOURCE, Row::ROW_HOLIDAY, Row::ROW_ATM, Row::ROW_ALARM, Row::ROW_OTHER},
         {"Default", "Import", "Refresh", "IPCNetCfg", "IPCPassword", "DeviceNumber"},
         {}},
        // The ATM recorder.
        {118,
         {Row::ROW_RESOURCE, Row::ROW_HOLIDAY, Row::ROW_CHANNEL},
         {"Refresh", "IPCNetCfg", "IPCPassword"},
         {}},
        // A camera without alarm ports: the Alarm page for its infrared, wireless and emergency alarms.
        {31,
         {Row::ROW_RESOURCE, Row::ROW_HOLIDAY, Row::ROW_ATM, Row::ROW_CHANNEL, Row::ROW_ZERO},
         {"Refresh", "IPCNetCfg", "IPCPassword"},
         {"Pir Alarm=1", "Wireless Alarm=2", "Emergency Alarm=3"}},
    };
    int iAddress = 50;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iType);
        const auto hDevice = AddProfileDevice(c.iType, "192.0.2." + std::to_string(iAddress++));
        std::set<int> setHidden;
        std::set<std::string> setHiddenWidgets;
        QStringList lstAlarmTypes;
        QStringList lstExceptionTypes;
        QStringList lstModes;
        std::vector<std::string> vecGets;
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  setHidden = HiddenRows(dialog);
                                  for (const auto& [strWord, bShown] : Shown(dialog))
                                  {
                                      if (!bShown)
                                          setHiddenWidgets.insert(strWord);
                                  }
                                  lstAlarmTypes = Items(Form(dialog).m_pcomboBox_AlarmType);
                                  lstExceptionTypes = Items(Form(dialog).m_pcomboBox_ExceptionType);
                                  lstModes = Items(Form(dialog).m_pcomboBox_Model);
                                  const CStatusPage* pStatus = StatusPage(dialog);
                                  ASSERT_NE(pStatus, nullptr);
                                  ASSERT_TRUE(QTest::qWaitFor([pStatus] { return !pStatus->IsStarting(); },
                                                              TimeLimit(5000)));
                                  // The bonding family's Status page reads its two records on a worker.
                                  vecGets = JournalGets();
                                  std::erase_if(vecGets, [](const std::string& strGet)
                                                { return strGet == "1254/-1" || strGet == "1161/-1"; });
                              }));
        EXPECT_EQ(setHidden, c.setHidden);
        EXPECT_EQ(setHiddenWidgets, c.setHiddenWidgets);
        EXPECT_EQ(lstAlarmTypes, c.lstAlarmTypes);
        if (c.iType == 200)
        {
            EXPECT_EQ(lstExceptionTypes,
                      (QStringList{"HDD Fault=1", "Network Broken=2", "Illegal Access=4"}));
            EXPECT_EQ(lstModes, (QStringList{"PTZ Mode=3", "Alarm Box Mode=4"}));
        }
        EXPECT_TRUE(vecGets.empty()) << "the first show reads nothing more";
    }
}

// Only the IP channels have dynamic abilities: one query per IP channel from the first digital one
// (not 64 from channel 0), and none on a device without IP channels.
TEST_F(DeviceConfigFrameTest, TheFirstFetchAsksOnlyTheIPChannelsForTheirAbilities)
{
    for (const auto& [iType, strChannels] :
         {std::pair<int, std::vector<std::string>>{196, {"33", "34"}}, {65, {}}, {2301, {"33", "34"}}})
    {
        SCOPED_TRACE(iType);
        const auto hDevice = AddProfileDevice(iType, "192.0.2." + std::to_string(60 + iType % 100));
        const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
        ASSERT_GE(iUserID, 0);
        QuadrelSim::ClearJournal();
        CDeviceConfig dialog(iUserID, nullptr);
        std::vector<std::string> vecAsked;
        {
            ASSERT_TRUE(dialog.ShowDeviceInfo());
            for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            {
                if (entry.function != "QDR_GetDeviceAbility" || Argument(entry.arguments, "ability") != "11")
                    continue;
                const std::string& strRequest = entry.arguments;
                const size_t nAt = strRequest.find("<channelNO>");
                vecAsked.push_back(strRequest.substr(nAt + 11, strRequest.find('<', nAt + 11) - nAt - 11));
            }
        }
        EXPECT_EQ(vecAsked, strChannels);
    }
}

// The device list takes no recorder of the NVR family (202): its login is refused, so the dialog is
// not built and the refusal is told with the device's name.
TEST_F(DeviceConfigFrameTest, ADeviceTheListRefusesOpensNoDialog)
{
    const auto hDevice = AddProfileDevice(202, "192.0.2.70");
    bool bShown = false;
    EXPECT_FALSE(RunDialog(hDevice, [&bShown](CDeviceConfig&) { bShown = true; }));
    EXPECT_FALSE(bShown);
    EXPECT_TRUE(Notices()->LastNotice().contains("Login failed!"));
}

} // namespace

namespace
{

// Each page reads its records on its first visit only, in the page's order; the Status, User, Files and
// Log pages read nothing (the user table came with the dialog).
TEST_F(DeviceConfigFrameTest, APageIsReadOnItsFirstVisitOnly)
{
    using Reads_ = std::vector<std::string>;
    const std::vector<std::pair<int, Reads_>> pages = {
        {Row::ROW_STATUS, {}},
        {Row::ROW_GENERAL, {"QDR_GetScaleCFG_V30", "6005/-1", "155649/-1"}},
        {Row::ROW_CHANNEL,
         {"QDR_GetIPCProtoList", "6116/1", "6116/2", "6116/3", "6116/4", "6116/5", "6116/6", "6116/7",
          "6116/8", "6116/9", "6116/10", "6116/11", "6116/12", "6116/13", "6116/14", "6116/15", "6116/16"}},
        // The hybrid recorder names its network functions: no Wi-Fi, FTP or UPnP; its cards are bonded, so
        // its IP channels choose no card and no PoE addresses come; the Bonjour, QoS and HTTPS records do.
        {Row::ROW_NETWORK,
         {"ability 2", "1000/-1", "1254/-1", "1161/-1", "1010/-1", "224/-1", "1012/-1", "QDR_GetRtspConfig",
          "1114/-1", "128/-1", "6130/-1", "6132/-1", "6134/-1"}},
        // The holiday list that tells whether schedules have a holiday day, the device block, the IP
        // input list, the two local inputs, the IP inputs in use (slots 0 and 5) with their holidays,
        // and the other alarms of the alarm capability.
        {Row::ROW_ALARM,
         {"1240/-1", "100/-1", "1050/0", "1024/0", "1248/0", "1024/1", "1248/1", "1024/32", "1248/32",
          "1024/37", "1248/37", "3209/1"}},
        {Row::ROW_USER, {}},
        // The RAID ability with the network disks probed for their button, then the rows: the network
        // disks, the disks, the disk groups, the work state, the quotas of the four analog channels and
        // the two IP channels.
        {Row::ROW_HDD,
         {"ability 7", "1038/-1", "1038/-1", "1054/-1", "1056/-1", "QDR_GetDVRWorkState_V30", "1278/1",
          "1278/2", "1278/3", "1278/4", "1278/33", "1278/34"}},
        {Row::ROW_EXCEPTION, {"1034/-1"}},
        {Row::ROW_FILES, {}},
        {Row::ROW_LOG, {}},
        {Row::ROW_OTHER, {"1036/-1"}},
        {Row::ROW_ZERO, {"1102/1", "1104/-1"}},
    };
    const auto hDevice = AddProfileDevice(196, "192.0.2.80");
    std::vector<std::pair<int, Reads_>> first;
    std::vector<std::pair<int, Reads_>> again;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              for (const auto& [iRow, vecExpected] : pages)
                              {
                                  QuadrelSim::ClearJournal();
                                  ShowPage(dialog, iRow);
                                  first.emplace_back(iRow, JournalReads());
                              }
                              for (const auto& [iRow, vecExpected] : pages)
                              {
                                  QuadrelSim::ClearJournal();
                                  ShowPage(dialog, Row::ROW_STATUS);
                                  ShowPage(dialog, iRow);
                                  again.emplace_back(iRow, JournalReads());
                              }
                          }));
    ASSERT_EQ(first.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i)
    {
        SCOPED_TRACE(pages[i].first);
        EXPECT_EQ(first[i].second, pages[i].second);
        EXPECT_TRUE(again[i].second.empty());
    }
}

// The dialog opens with the widgets of the pages it may need at once; the pages below are built on their
// first visit, in their place in the stack, their boxes filled and bound to their records. A save before
// any visit sends nothing, and one after a visit sends what was edited there.
TEST_F(DeviceConfigFrameTest, APageIsBuiltOnItsFirstVisit)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.81");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            const struct
            {
                int iRow;
                std::function<QWidget*()> field;
            } pages[] = {
                {Row::ROW_HOLIDAY, [&ui] { return ui.m_pHolidayTreeView; }},
                {Row::ROW_ZERO, [&ui] { return ui.m_pcomboBox_zero_dwelltime; }},
                {Row::ROW_RESOURCE, [&ui] { return ui.m_plabel_Preview; }},
                {Row::ROW_ATM, [&ui] { return ui.m_pcomboBox_InputMode; }},
            };
            for (const int iRow : {Row::ROW_STATUS, Row::ROW_GENERAL, Row::ROW_NETWORK, Row::ROW_HDD,
                                   Row::ROW_FILES, Row::ROW_LOG, Row::ROW_OTHER})
                EXPECT_TRUE(ui.isPageSetUp(iRow)) << iRow;
            for (const auto& page : pages)
            {
                EXPECT_FALSE(ui.isPageSetUp(page.iRow)) << page.iRow;
                EXPECT_EQ(page.field(), nullptr) << page.iRow;
                EXPECT_TRUE(ui.pageWidget(page.iRow)->findChildren<QWidget*>().isEmpty()) << page.iRow;
            }
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});

            ShowPage(dialog, Row::ROW_ZERO);
            for (const auto& page : pages)
                EXPECT_EQ(ui.isPageSetUp(page.iRow), page.iRow == Row::ROW_ZERO) << page.iRow;
            EXPECT_EQ(ui.m_pStackedWidget->currentWidget(), ui.pageWidget(Row::ROW_ZERO));
            ASSERT_NE(ui.m_pcomboBox_zero_dwelltime, nullptr);
            EXPECT_TRUE(ui.m_pcomboBox_zero_dwelltime->isVisible());
            EXPECT_TRUE(dialog.Page(Row::ROW_ZERO).IsLoaded());
            // The device's dwell time shows in the box the first visit filled.
            EXPECT_GE(ui.m_pcomboBox_zero_dwelltime->currentIndex(), 0);
            ui.m_pcomboBox_zero_dwelltime->setCurrentIndex(ui.m_pcomboBox_zero_dwelltime->findText("20s"));
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1105/-1"});

            for (const auto& page : pages)
            {
                ShowPage(dialog, page.iRow);
                ASSERT_NE(page.field(), nullptr) << page.iRow;
                EXPECT_EQ(ui.m_pStackedWidget->currentWidget(), ui.pageWidget(page.iRow)) << page.iRow;
            }
        }));
}

// Return, Enter and Select save as the Save button does; the flow figures of the two cards show in
// their labels; other events change nothing.
TEST_F(DeviceConfigFrameTest, KeysSaveAndFlowEventsShowTheirFigures)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.81");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
            {
                Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
                QTest::keyClick(&dialog, key);
                EXPECT_EQ(Notices()->LastNotice(), "Save successful.") << key;
            }
            for (const auto& [eType, pSent, pReceived] :
                 {std::tuple{VxEvent::MainCardFlow, Form(dialog).m_pLan1FlowLable, Form(dialog).label_41},
                  std::tuple{VxEvent::SecondCardFlow, Form(dialog).m_pLan2FlowLable, Form(dialog).label_42}})
            {
                auto* pEvent = new CCustomEvent(eType);
                pEvent->SetData(QString("12"), 33);
                pEvent->SetData(QString("34"), 34);
                QCoreApplication::postEvent(&dialog, pEvent);
                QCoreApplication::sendPostedEvents(&dialog);
                EXPECT_EQ(pSent->text(), "Send: 12 kbps");
                EXPECT_EQ(pReceived->text(), "Receive: 34 kbps");
            }
            EXPECT_TRUE(JournalSets().empty());
        }));
}

} // namespace

namespace
{

// The flow tests' reports post to the dialog: when the dialog goes without being closed (its opener
// deletes it, the program ends), its destructor has them stopped, so no report reaches a freed dialog.
TEST_F(DeviceConfigFrameTest, GoingAwayStopsTheFlowTests)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.82", &id);
    const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(iUserID, 0);
    auto pDialog = std::make_unique<CDeviceConfig>(iUserID, nullptr);
    ASSERT_TRUE(pDialog->ShowDeviceInfo());
    const CStatusPage* pStatus = StatusPage(*pDialog);
    ASSERT_NE(pStatus, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([pStatus] { return !pStatus->IsStarting(); }, TimeLimit(5000)));
    const int iRunning = QuadrelSim::FlowTestCount(id);
    ASSERT_GE(iRunning, 1);
    QuadrelSim::AdvanceClock(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form(*pDialog).label_41->text().isEmpty(); }, TimeLimit(5000)));
    QuadrelSim::ClearJournal();
    pDialog.reset();
    EXPECT_TRUE(QTest::qWaitFor([id] { return QuadrelSim::FlowTestCount(id) == 0; }, TimeLimit(5000)));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_StopNetworkFlowTest"), iRunning);
    QuadrelSim::AdvanceClock(1000);
    QuadrelSim::SettleEvents();
    QCoreApplication::sendPostedEvents();
}

// The dialog reads the device's name, address and login user through the device, one text at a time:
// the record with its password is not copied.
TEST_F(DeviceConfigFrameTest, TheDeviceTextsComeOneAtATime)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.83");
    EXPECT_EQ(hDevice->GetName(), "devcfg 196");
    EXPECT_EQ(hDevice->GetAddress(), "192.0.2.83");
    EXPECT_EQ(hDevice->GetLoginUserName(), "admin");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              EXPECT_EQ(dialog.GetDeviceName(), "devcfg 196");
                              EXPECT_FALSE(dialog.IsDeviceAddressIPv6());
                          }));
}

} // namespace
