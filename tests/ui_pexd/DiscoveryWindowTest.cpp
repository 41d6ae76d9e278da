// The LAN discovery window over the simulated world: what it lists, what it hands to its host, and
// re-addressing and password restore through it.
#include "DiscoveryTestFixture.h"

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DeviceModel.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <kolt/Kolt.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// Opens a QtPexd window over simulated devices, works it through its named child widgets, and
// checks the table, DeviceList, the notices and the simulator's journal. Tests put devices in the
// world before OpenWindow, which waits for a given number of rows. Discovery calls finish
// asynchronously, so expected changes are awaited, and the absence of a change is checked by
// watching for a while or by waiting for pending calls first. In Cell, column 1 is the registered
// mark, 2 the kind, 3 the address, 4 the port and 5 the serial.
class DiscoveryWindowTest : public CDiscoveryFixture
{
protected:
    // Three devices on the LAN, the first registered here (and logged in once, so its serial is known).
    void AddThreeDevices()
    {
        AddDiscoverable("192.0.2.70", "SIM-REG-0001");
        AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
        AddDiscoverable("192.0.2.72", "SIM-NEW-0002");
        const auto hDevice = AddByAddress("registered", "192.0.2.70", m_strSecret);
        // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_TRUE(hDevice->Login());
    }

    // setText bypasses a field's validator, so values a user couldn't type still reach the
    // window's own checks.
    void TypeNetwork(const QString& strIP, const QString& strMask, const QString& strPort,
                     const std::string& strPassword)
    {
        Child<QLineEdit>("lineEditIPAddr")->setText(strIP);
        Child<QLineEdit>("lineEditIPMask")->setText(strMask);
        Child<QLineEdit>("lineEditPort")->setText(strPort);
        Child<QLineEdit>("lineEditPort_Password")->setText(QString::fromStdString(strPassword));
    }

    // A real click, which a disabled button ignores; tests that must reach the handler regardless
    // call OnModifyNetPara themselves.
    void ClickModify() { QTest::mouseClick(Child<QPushButton>("pushButtonModifyNetwork"), Qt::LeftButton); }
};

TEST_F(DiscoveryWindowTest, ListsEveryDeviceOnceAndMarksTheRegisteredOne)
{
    ASSERT_NO_FATAL_FAILURE(AddThreeDevices());
    OpenWindow(1, 3);
    // Rows are found by serial because the order in which devices report is not fixed.
    const int iRegistered = RowOfSerial("SIM-REG-0001");
    ASSERT_GE(iRegistered, 0);
    EXPECT_EQ("Yes", Cell(iRegistered, 1));
    EXPECT_EQ("No", Cell(RowOfSerial("SIM-NEW-0001"), 1));
    EXPECT_EQ("192.0.2.71", Cell(RowOfSerial("SIM-NEW-0001"), 3));
    EXPECT_EQ("8000", Cell(RowOfSerial("SIM-NEW-0001"), 4));
    EXPECT_EQ("DVR", Cell(RowOfSerial("SIM-NEW-0001"), 2));
    // The number column follows the row's position, not the device, so it can be compared without
    // knowing the order.
    EXPECT_EQ((QStringList{"001", "002", "003"}), (QStringList{Cell(0, 0), Cell(1, 0), Cell(2, 0)}));

    // Reported again (the refresh button): still one row each.
    QTest::mouseClick(Child<QPushButton>("pushButtonManualUpdate"), Qt::LeftButton);
    EXPECT_TRUE(QtPexd::WaitForDiscoveryCalls(5000));
    // The calls are finished, but their reports may still be queued for this thread. Watching for
    // 100 ms lets a duplicate row show up if one were coming.
    EXPECT_TRUE(StaysFalseFor([&] { return Rows() != 3; }, 100));
    EXPECT_EQ(3, m_pWindow->DeviceList().size());

    // Gone from the LAN: its row goes and the rest are numbered again.
    QuadrelSim::SetReachable(QuadrelSim::FindDevice("192.0.2.70", PORT), false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(-1, RowOfSerial("SIM-REG-0001"));
    EXPECT_EQ((QStringList{"001", "002"}), (QStringList{Cell(0, 0), Cell(1, 0)}));
    EXPECT_EQ(2, m_pWindow->DeviceList().size());
}

// "Be Added" compares as the device manager does (serial, or address and port: a device registered by its
// address that never logged in has no serial yet), and follows registrations made while the window is open.
TEST_F(DiscoveryWindowTest, BeAddedMatchesTheAddressAndFollowsRegistrationsMadeMeanwhile)
{
    AddDiscoverable("192.0.2.70", "SIM-REG-0001");
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    // Registered but never logged in, so the match for this device can rest only on address and
    // port.
    ASSERT_FALSE(AddByAddress("by address", "192.0.2.70", m_strSecret).IsEmpty());
    OpenWindow(1, 2);
    EXPECT_EQ("Yes", Cell(RowOfSerial("SIM-REG-0001"), 1));
    EXPECT_EQ("No", Cell(RowOfSerial("SIM-NEW-0001"), 1));

    auto* pDevices = qobject_cast<DeviceModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    ASSERT_NE(nullptr, pDevices);
    // Registers the device and then enters it in the model. The mark has to change from this
    // alone, with no click on refresh.
    const auto hLater = AddByAddress("later", "192.0.2.71", m_strSecret);
    ASSERT_TRUE(pDevices->AddDevice(hLater));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Cell(RowOfSerial("SIM-NEW-0001"), 1) == "Yes"; }, TimeLimit(5000)));
    // Removal has to turn the mark back to "No", while the other registered device keeps its
    // "Yes".
    ASSERT_TRUE(pDevices->RemoveDevice(pDevices->FindDevice(hLater)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Cell(RowOfSerial("SIM-NEW-0001"), 1) == "No"; }, TimeLimit(5000)));
    EXPECT_EQ("Yes", Cell(RowOfSerial("SIM-REG-0001"), 1));
}

// At the window's own size the list is wide enough to show the addresses without scrolling.
TEST_F(DiscoveryWindowTest, TheListShowsTheAddressColumnAtTheWindowsSize)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    OpenWindow(1, 1);
    // Fatal because the column checks below mean something only at this window size.
    ASSERT_EQ(m_pWindow->size(), QSize(780, 490));
    QHeaderView* pHeader = Table()->header();
    // Start plus width is the column's right edge: a column starting at 300 and 100 wide ends at
    // 400, and the viewport must be at least that wide.
    EXPECT_LE(pHeader->sectionViewportPosition(3) + pHeader->sectionSize(3), Table()->viewport()->width());
    EXPECT_EQ(pHeader->sectionSize(3), 100);
}

TEST_F(DiscoveryWindowTest, SelectingAllHandsTheUnregisteredOnesOver)
{
    ASSERT_NO_FATAL_FAILURE(AddThreeDevices());
    OpenWindow(1, 3);
    QSignalSpy chosen(m_pWindow.get(), &QtPexd::SelectDevBtn_Clicked);
    Table()->selectAll();
    // Armed before the click, because the click doesn't return while the question is open. The
    // timer looks every 10 ms until a modal dialog is there, then answers it and deletes itself.
    AnswerNextModal(true);
    QTest::mouseClick(Child<QPushButton>("pushButtonSelectDev"), Qt::LeftButton);
    ASSERT_EQ(1, chosen.count());
    // Three rows are selected, but the registered one is left out, so two are handed over.
    ASSERT_EQ(2, m_pWindow->m_selDeviList.size());
    // From the last selected row to the first.
    QStringList serials;
    for (const PEXD_DEVICE_INFO& info : m_pWindow->m_selDeviList)
        serials << info.szSerialNO;
    // Built from the table since row order varies: with rows NEW-0002, REG-0001, NEW-0001 the
    // expected list is NEW-0001, NEW-0002.
    QStringList expected;
    for (int iRow = Rows() - 1; iRow >= 0; --iRow)
        if (Cell(iRow, 5) != "SIM-REG-0001")
            expected << Cell(iRow, 5);
    EXPECT_EQ(expected, serials);
    EXPECT_EQ(1, m_pWindow->m_selDeviList[0].byValid);

    // Declining the question hands nothing over.
    AnswerNextModal(false);
    QTest::mouseClick(Child<QPushButton>("pushButtonSelectDev"), Qt::LeftButton);
    // Still the one signal from the accepted question; the spy keeps counting across both clicks.
    EXPECT_EQ(1, chosen.count());
}

TEST_F(DiscoveryWindowTest, ChoosingOnlyRegisteredDevicesSaysTheyExist)
{
    ASSERT_NO_FATAL_FAILURE(AddThreeDevices());
    OpenWindow(1, 3);
    QSignalSpy chosen(m_pWindow.get(), &QtPexd::SelectDevBtn_Clicked);
    // No dialog answer is armed in this test, since both refusals are expected as notices and not
    // as questions. This first click comes with nothing selected.
    QTest::mouseClick(Child<QPushButton>("pushButtonSelectDev"), Qt::LeftButton);
    EXPECT_TRUE(WaitForNotice("Please select a device."));
    ClickRow(RowOfSerial("SIM-REG-0001"));
    QTest::mouseClick(Child<QPushButton>("pushButtonSelectDev"), Qt::LeftButton);
    EXPECT_TRUE(WaitForNotice("This device already exist."));
    EXPECT_EQ(0, chosen.count());
    EXPECT_TRUE(m_pWindow->m_selDeviList.isEmpty());
}

TEST_F(DiscoveryWindowTest, ModeListsOnlyItsKinds)
{
    // The type code decides the listing along with the kind: SIM-SCR-0001 is an encoder like
    // SIM-DVR-0001, but its code differs and it appears only in mode 0.
    AddDiscoverable("192.0.2.70", "SIM-DVR-0001", 0x2041);
    AddDiscoverable("192.0.2.71", "SIM-DEC-0001", 0x4905, QuadrelSim::DeviceKind::Decoder);
    AddDiscoverable("192.0.2.72", "SIM-NVR-0001", 0x9F00, QuadrelSim::DeviceKind::NVR);
    AddDiscoverable("192.0.2.73", "SIM-SCR-0001", 0x10400);
    struct Case
    {
        int mode;
        QStringList serials;
    };
    const Case cases[] = {
        {0, {"SIM-DEC-0001", "SIM-DVR-0001", "SIM-NVR-0001", "SIM-SCR-0001"}},
        {1, {"SIM-DVR-0001"}},
        {2, {"SIM-NVR-0001"}},
        {3, {"SIM-DEC-0001"}},
    };
    for (const Case& c : cases)
    {
        // Waits for the expected number of rows, four for mode 0 and one for each other mode, and
        // the serials are compared afterwards.
        OpenWindow(c.mode, static_cast<int>(c.serials.size()));
        // Reports that the mode leaves out would arrive meanwhile, had they not been left out.
        const int iRows = Rows();
        EXPECT_TRUE(StaysFalseFor([&] { return Rows() != iRows; }, 100));
        QStringList listed;
        for (int i = 0; i < Rows(); ++i)
            listed << Cell(i, 5);
        // The expected lists are in alphabetical order, while the rows stand in order of arrival.
        listed.sort();
        EXPECT_EQ(c.serials, listed) << "mode " << c.mode;
        // Closed before the next round, as OpenWindow would otherwise construct the new window
        // while the old one still exists. Waiting for the pending calls keeps one mode's discovery
        // from running into the next.
        m_pWindow.reset();
        ASSERT_TRUE(QtPexd::WaitForDiscoveryCalls(5000));
    }
}

TEST_F(DiscoveryWindowTest, WrongPasswordLeavesTheDeviceWhereItIs)
{
    const int id = AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    OpenWindow(1, 1);
    ClickRow(0);
    EXPECT_EQ("02:00:00:00:00:71", Child<QLineEdit>("lineEditMacAddr")->text());
    EXPECT_TRUE(Child<QPushButton>("pushButtonModifyNetwork")->isEnabled());

    // The appended character guarantees a mismatch with the random secret; the other fields are
    // valid, so only the password can cause the failure.
    TypeNetwork("192.0.2.171", "255.255.255.0", "8000", m_strSecret + "x");
    ClickModify();
    // The password field is emptied at once, whatever the answer.
    EXPECT_TRUE(Child<QLineEdit>("lineEditPort_Password")->text().isEmpty());
    EXPECT_TRUE(WaitForNotice("Modify network parameter failed!"));
    QuadrelSim::DeviceSetup setup;
    // Asks the simulator for the device's own settings, so the test doesn't rely on what the
    // window displays.
    ASSERT_TRUE(QuadrelSim::GetDevice(id, &setup));
    EXPECT_EQ("192.0.2.71", setup.address);
    EXPECT_EQ("192.0.2.71", Cell(0, 3));
}

TEST_F(DiscoveryWindowTest, RightPasswordMovesTheDeviceOffTheGuiThread)
{
    const int id = AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    OpenWindow(1, 1);
    ClickRow(0);
    TypeNetwork("192.0.2.171", "255.255.0.0", "8010", m_strSecret);
    ClickModify();
    EXPECT_TRUE(WaitForNotice("Modify network parameter succeed."));
    QuadrelSim::DeviceSetup setup;
    ASSERT_TRUE(QuadrelSim::GetDevice(id, &setup));
    EXPECT_EQ("192.0.2.171", setup.address);
    EXPECT_EQ(8010, setup.port);
    // Awaited separately, since the success notice doesn't prove that the table already shows the
    // new address and port.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(0, 3) == "192.0.2.171" && Cell(0, 4) == "8010"; },
                                TimeLimit(5000)));
    // The moved device must replace its old entry; a second one would mean it was taken for a new
    // device.
    ASSERT_EQ(1, m_pWindow->DeviceList().size());
    EXPECT_STREQ("192.0.2.171", m_pWindow->DeviceList()[0].szIPv4Address);
    EXPECT_STREQ("255.255.0.0", m_pWindow->DeviceList()[0].szIPv4SubnetMask);
    EXPECT_EQ(8010, m_pWindow->DeviceList()[0].iPort);

    const int iGuiThread = KOLT_Thread_GetSelfId();
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        // True when the name starts with the prefix: "PEXD_SendUpdateIp" matches, "QDR_Login_V30"
        // doesn't.
        if (entry.function.rfind("PEXD_", 0) == 0)
        {
            EXPECT_NE(iGuiThread, entry.threadId) << entry.function;
        }
        // Outside the prefix test on purpose: the password must not appear in the recorded
        // arguments of any call, whichever library it belongs to.
        EXPECT_EQ(std::string::npos, entry.arguments.find(m_strSecret)) << entry.function;
    }
}

TEST_F(DiscoveryWindowTest, FieldChecksRefuseBeforeAnythingIsSent)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    OpenWindow(1, 1);
    ClickModify(); // disabled while nothing is selected: nothing happens
    ClickRow(0);
    struct Case
    {
        const char* ip;
        const char* mask;
        const char* port;
    };
    const Case cases[] = {
        {"", "255.255.255.0", "8000"},
        {"192.0.2", "255.255.255.0", "8000"},
        {"192.0.2.171", "", "8000"},
        {"192.0.2.171", "255.0.255.0", "8000"},
        {"192.0.2.171", "255.255.255.0", "1999"},
        {"192.0.2.171", "255.255.255.0", ""},
    };
    for (const Case& c : cases)
    {
        TypeNetwork(c.ip, c.mask, c.port, m_strSecret);
        // Calls the handler directly, so the checks inside it are tested and not the state of the
        // button. The password field is emptied on refusal too.
        m_pWindow->OnModifyNetPara();
        EXPECT_TRUE(Child<QLineEdit>("lineEditPort_Password")->text().isEmpty()) << c.ip;
    }
    // The port field takes no more than 65535.
    Child<QLineEdit>("lineEditPort")->clear();
    // Typed key by key, because an input limit on the field applies to typing and setText would
    // get round it.
    QTest::keyClicks(Child<QLineEdit>("lineEditPort"), "65536");
    EXPECT_NE("65536", Child<QLineEdit>("lineEditPort")->text());
    // A wrongly queued call could still be under way, so the count of zero is read only after
    // pending calls have ended.
    EXPECT_TRUE(QtPexd::WaitForDiscoveryCalls(5000));
    EXPECT_EQ(0, QuadrelSim::CountCalls("PEXD_SendUpdateIp"));
}

TEST_F(DiscoveryWindowTest, ResetCodeRestoresTheFactoryPassword)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    OpenWindow(1, 1);
    ClickRow(0);
    QLineEdit* pCode = Child<QLineEdit>("m_pDefaultPwdLEdit");
    // A wrong code comes first, to show that the failure leaves the device selected and a second
    // try with the right code still works.
    pCode->setText(QString::fromStdString(m_strCode + "x"));
    QTest::mouseClick(Child<QPushButton>("pushButtonModifyPassword"), Qt::LeftButton);
    EXPECT_TRUE(pCode->text().isEmpty());
    EXPECT_TRUE(WaitForNotice("Restore default password failed!"));
    pCode->setText(QString::fromStdString(m_strCode));
    QTest::mouseClick(Child<QPushButton>("pushButtonModifyPassword"), Qt::LeftButton);
    EXPECT_TRUE(WaitForNotice("Restore default password succeed."));
    QDR_DEVICEINFO_V30 info{};
    const std::string strFactory = m_strSecret + "-f";
    // Logs in with the simulated factory password, the secret plus "-f", to prove that the device
    // itself changed. A login handle is zero or more; failure is negative.
    EXPECT_GE(QDR_Login_V30("192.0.2.71", PORT, "admin", strFactory.c_str(), &info), 0);
}

TEST_F(DiscoveryWindowTest, WithoutTheRightNothingIsSent)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    AddDiscoverable("192.0.2.72", "SIM-NVR-0001", 0x9F00, QuadrelSim::DeviceKind::NVR);
    OpenWindow(0, 2);
    // The user changes after the window is open, so the right has to be checked when the action is
    // made and not when the window is built.
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    ASSERT_NE(nullptr, users.AddUser("viewer", "viewer-pw", 2));
    ASSERT_TRUE(users.Login("viewer", "viewer-pw"));
    for (const char* serial : {"SIM-NEW-0001", "SIM-NVR-0001"})
    {
        ClickRow(RowOfSerial(serial));
        TypeNetwork("192.0.2.171", "255.255.255.0", "8000", m_strSecret);
        m_pWindow->OnModifyNetPara();
        // The spy can follow the call because completion is delivered through this thread's event
        // loop, which next runs inside wait.
        QSignalSpy done(m_pWindow.get(), &QtPexd::SignalDiscoveryCallDone);
        EXPECT_TRUE(done.wait(5000));
    }
    // Both calls reported their end, yet neither reached the send function, so the refusal comes
    // before anything goes out.
    EXPECT_EQ(0, QuadrelSim::CountCalls("PEXD_SendUpdateIp"));
}

TEST_F(DiscoveryWindowTest, WithoutThePacketDriverTheWindowStaysEmpty)
{
    AddDiscoverable("192.0.2.71", "SIM-NEW-0001");
    // Set before the window opens, because opening it is what starts discovery.
    QuadrelSim::SetPacketDriverPresent(false);
    OpenWindow(1, 0);
    // OpenWindow's wait for zero rows succeeds immediately, so only this wait and the watch after
    // it can show that nothing arrives late.
    EXPECT_TRUE(QtPexd::WaitForDiscoveryCalls(5000));
    EXPECT_TRUE(StaysFalseFor([&] { return Rows() != 0; }, 100));
    EXPECT_EQ(0, QuadrelSim::CountCalls("PEXD_Start_V20"));
    for (const char* button : {"pushButtonSelectDev", "pushButtonModifyNetwork", "pushButtonModifyPassword"})
    {
        // Puts a marker up as the last notice; otherwise text left from an earlier step could
        // satisfy the wait below.
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom("-", nullptr, false);
        ASSERT_TRUE(WaitForNotice("-"));
        // Runs the button's click slot, which does nothing on a disabled button, so no mouse
        // position or visibility is involved.
        QMetaObject::invokeMethod(Child<QPushButton>(button), "click");
        // The disabled buttons do nothing; Select Device asks for a selection.
        if (std::string(button) == "pushButtonSelectDev")
        {
            EXPECT_TRUE(WaitForNotice("Please select a device."));
        }
    }
    // The direct call gets past the disabled button, and the handler must still ask for a
    // selection. The last notice is the marker from the final round, so this text has to be new.
    m_pWindow->OnModifyNetPara();
    EXPECT_TRUE(WaitForNotice("Please select a device."));
}

} // namespace
