// Devices found on the LAN, added from the device page and from the add dialog: one chosen device
// fills the form, several are added in one batch with one login, and the device limit stops a batch.
#include "DevicesTestFixture.h"

#include "Pages/Devices/CDeviceManage.h"
#include "Public/ChaseDialog.h"
#include "Public/Model/DeviceModel.h"
#include "Public/Table/CTableView.h"
#include "pexd/CAddDeviceThread.h"
#include "pexd/COnlineDeviceDialog.h"
#include "pexd/QtPexd.h"
#include "support/AddDeviceDialogDriver.h"
#include "support/DiscoverableDevice.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <quadrel/Quadrel.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

#include <chrono>
#include <random>

namespace
{

// The tests share one pattern: the world is filled first, the answers for the coming dialogs are
// armed next, and then one click runs the whole modal chain. Expectations after that click see the
// finished state, because it returns when the last dialog has closed.
class OnlineDevicesTest : public CDevicesFixture
{
protected:
    void SetUp() override
    {
        CDevicesFixture::SetUp();
        // A fresh password for each test means that a hit in FolderHolds can only come from this
        // run. It holds no apostrophe, which the batch form refuses.
        m_strSecret = "pw-" + std::to_string(std::random_device{}());
    }

    void TearDown() override
    {
        // Discovery calls may still be running when a test ends. They are waited for here, before
        // the base class takes the models and the application folder down.
        QtPexd::WaitForDiscoveryCalls(5000);
        CDevicesFixture::TearDown();
    }

    static DeviceModel* Devices()
    {
        // The cast gives null if the key holds another kind of model. Callers use the result
        // unchecked, so this is valid only after SetUp has built the models.
        return qobject_cast<DeviceModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    }

    // Three encoders on the LAN, the first registered here (logged in once, so its serial is known),
    // and an NVR that a list of encoding devices leaves out.
    void AddThreeAndAnNVR()
    {
        // All four devices share one password, so that a single login typed into the batch form
        // fits each device the batch adds.
        AddWorld(DiscoverableSetup("192.0.2.70", PORT, "SIM-REG-0001", m_strSecret, "rc"));
        AddWorld(DiscoverableSetup("192.0.2.71", PORT, "SIM-NEW-0001", m_strSecret, "rc"));
        AddWorld(DiscoverableSetup("192.0.2.72", PORT, "SIM-NEW-0002", m_strSecret, "rc"));
        AddWorld(DiscoverableSetup("192.0.2.73", PORT, "SIM-NVR-0001", m_strSecret, "rc", 0x9F00,
                                   QuadrelSim::DeviceKind::NVR));
        const Vexmira::CHandle<Vexmira::CDevice> hDevice =
            AddByAddress("registered", "192.0.2.70", m_strSecret);
        // A failed ASSERT leaves only this helper, not the test that called it. That is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(hDevice.IsEmpty());
        ASSERT_TRUE(hDevice->Login());
        // The manager and the shared model are filled separately here. This row is the first of
        // the three that tests later count in the model: one registered and two added.
        Devices()->AddDevice(hDevice);
        // Cleared last, so that the login a few lines up is not counted. LoginsOffThisThread then
        // sees only the logins made by the test itself.
        QuadrelSim::ClearJournal();
    }

    // Builds a found device by hand for tests that skip the discovery dialog. The record starts
    // zeroed, so the fields not set here, such as the serial, stay empty; the address must fit its
    // fixed array.
    static PEXD_DEVICE_INFO Found(const char* pszAddress)
    {
        PEXD_DEVICE_INFO info{};
        std::strcpy(info.szIPv4Address, pszAddress);
        info.iPort = PORT;
        info.byValid = 1;
        return info;
    }

    // What the armed action saw in the dialog. The test owns it and must keep it alive until the
    // click that opens the dialog has returned.
    struct Listed
    {
        QStringList serials; // sorted
        QString registeredAdded;
    };

    // Once the online-device dialog lists three devices: notes what it lists, then chooses the rows of
    // the given serials (every row when none is given).
    static void ChooseOnline(const QStringList& lstSerials, Listed* pListed)
    {
        // This only arms the action and returns before any dialog is open. The serials are
        // therefore captured by value, while the results go through the pointer.
        WhenModal<COnlineDeviceDialog>(
            [lstSerials, pListed](COnlineDeviceDialog* pOnline)
            {
                auto* pTable = pOnline->Window()->findChild<CTableView*>("tableWidgetDevice");
                const QAbstractItemModel* pRows = pTable->model();
                // Three rows are the three encoders. Were the NVR not left out there would be
                // four, which the wait below would notice even if it came late.
                EXPECT_TRUE(QTest::qWaitFor([pRows] { return pRows->rowCount() == 3; }, TimeLimit(5000)));
                // Reports the mode leaves out would have come by now.
                EXPECT_TRUE(StaysFalseFor([pRows] { return pRows->rowCount() != 3; }, 100));
                // A row the dialog had selected by itself would otherwise be added to the chosen
                // ones.
                pTable->clearSelection();
                for (int iRow = 0; iRow < pRows->rowCount(); ++iRow)
                {
                    // Column 5 holds the serial; column 1 says whether the device is already
                    // registered here.
                    const QString strSerial = pRows->index(iRow, 5).data().toString();
                    pListed->serials << strSerial;
                    if (strSerial == "SIM-REG-0001")
                        pListed->registeredAdded = pRows->index(iRow, 1).data().toString();
                    // The Select flag adds to the selection instead of replacing it, so several
                    // rows can be gathered one by one. Rows widens each pick from column 0 to the
                    // full row.
                    if (lstSerials.isEmpty() || lstSerials.contains(strSerial))
                        pTable->selectionModel()->select(
                            pRows->index(iRow, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
                // Sorted because the order in which devices answer is not part of what is tested.
                pListed->serials.sort();
                QTest::mouseClick(pOnline->Window()->findChild<QPushButton*>("pushButtonSelectDev"),
                                  Qt::LeftButton);
            });
    }

    // The batch form: only the login and the import box are left.
    static void ExpectBatchForm(const CAddDvrDialog& dialog)
    {
        EXPECT_TRUE(dialog.IsBatchAdd());
        EXPECT_EQ(dialog.size(), QSize(320, 200));
        for (const char* pszHidden : {"m_pNickNameLEdit", "m_pIpLEdit", "m_pPortLEdit", "m_pDSLEdit"})
            EXPECT_FALSE(dialog.findChild<QWidget*>(pszHidden)->isVisible()) << pszHidden;
        EXPECT_FALSE(dialog.LeftButton()->isVisible());
        // These checks also give the hidden ones above their meaning: isVisible is false for each
        // child of a closed window, so without them a form that never opened would pass.
        for (const char* pszShown : {"m_pUserNameLEdit", "m_pPasswordLEdit", "m_pImportCheck"})
            EXPECT_TRUE(dialog.findChild<QWidget*>(pszShown)->isVisible()) << pszShown;
    }

    std::string m_strSecret;
};

TEST_F(OnlineDevicesTest, ThePageAddsTheUnregisteredOfThreeFoundDevicesInOneBatch)
{
    ASSERT_NO_FATAL_FAILURE(AddThreeAndAnNVR());
    CDeviceManage page;
    page.show();
    auto* pShow = page.findChild<QPushButton*>("m_pPEXDBtn");
    ASSERT_TRUE(pShow->isVisible());
    ASSERT_TRUE(pShow->isEnabled());
    // It has to live across the click below, since it answers from a timer inside the nested event
    // loops. With no argument it presses OK on each question.
    CQuestionAnswerer answerer;
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    Listed listed;
    // An empty list chooses all three rows, the registered device included. The batch has to leave
    // that one out by itself.
    ChooseOnline({}, &listed);
    WhenModal<CAddDvrDialog>(
        [this](CAddDvrDialog* pDialog)
        {
            ExpectBatchForm(*pDialog);
            EXPECT_EQ(pDialog->OkButton()->text(), "Add");
            // Only the password is typed. The user name stays as the dialog preset it, and the
            // import box stays as it was.
            Field(*pDialog, "m_pPasswordLEdit")->setText(QString::fromStdString(m_strSecret));
            QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
        });
    QTest::mouseClick(pShow, Qt::LeftButton);

    EXPECT_EQ(listed.serials, (QStringList{"SIM-NEW-0001", "SIM-NEW-0002", "SIM-REG-0001"}));
    EXPECT_EQ(listed.registeredAdded, "Yes");
    EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to add these devices?"});
    // A batch has no nick name field, so each device is stored under its address.
    for (const char* pszName : {"192.0.2.71", "192.0.2.72"})
    {
        const Vexmira::CHandle<Vexmira::CDevice> hDevice = Manager()->GetDeviceByName(pszName);
        ASSERT_FALSE(hDevice.IsEmpty()) << pszName;
        EXPECT_TRUE(hDevice->IsLogin()) << pszName;
    }
    EXPECT_EQ(Manager()->GetDeviceCount(), 3);
    EXPECT_EQ(page.ProxyModel()->rowCount(), 3);
    // Row 2 is the last of the three rows.
    EXPECT_EQ(page.findChild<CTableView*>("m_pTreeView")->currentIndex().row(), 2);
    // Exactly two entries: one login for each new device, both off the GUI thread, and none for
    // the device that was registered before.
    EXPECT_EQ(LoginsOffThisThread(), (std::vector<bool>{true, true}));
    QStringList lstShown;
    for (const QList<QVariant>& args : notices)
        lstShown << args.at(0).toString();
    // The import box was left on, so two notices come, one for the add and one for the import.
    // Their order is left open.
    lstShown.sort();
    EXPECT_EQ(lstShown, (QStringList{"Add succeed!", "Import succeed!"}));
    // The worker logs its adds; the page writes nothing more for a batch.
    EXPECT_EQ(LoggedRows(0, "Add Device"), 2);
    // Reads the files below the application folder byte by byte, so the password must not have
    // been stored there in plain text.
    EXPECT_FALSE(FolderHolds(m_strAppDir, m_strSecret));
}

TEST_F(OnlineDevicesTest, OneFoundDeviceOpensTheAddFormWithItsAddressAndPort)
{
    ASSERT_NO_FATAL_FAILURE(AddThreeAndAnNVR());
    CDeviceManage page;
    page.show();
    CQuestionAnswerer answerer;
    Listed listed;
    ChooseOnline({"SIM-NEW-0002"}, &listed);
    // The checks inside the callback would be skipped without a trace if the dialog never opened.
    // This flag turns that into a failure.
    bool bInspected = false;
    // Address and port are deliberately not typed, so they can only come from the chosen row.
    AnswerDeviceDialog(
        {{"m_pNickNameLEdit", "Side door"}, {"m_pPasswordLEdit", QString::fromStdString(m_strSecret)}}, false,
        [&bInspected](CAddDvrDialog* pDialog)
        {
            bInspected = true;
            EXPECT_FALSE(pDialog->IsBatchAdd());
            EXPECT_EQ(Field(*pDialog, "m_pIpLEdit")->text(), "192.0.2.72");
            EXPECT_EQ(Field(*pDialog, "m_pPortLEdit")->text(), "8000");
        });
    QTest::mouseClick(page.findChild<QPushButton*>("m_pPEXDBtn"), Qt::LeftButton);
    EXPECT_TRUE(bInspected);
    EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to add this device?"});
    EXPECT_FALSE(Manager()->GetDeviceByName("Side door").IsEmpty());
    EXPECT_EQ(LoggedRows(0, "Add Device", -1), 1);
}

TEST_F(OnlineDevicesTest, TheDialogsOnlineButtonFillsOneDeviceAndBatchesSeveral)
{
    ASSERT_NO_FATAL_FAILURE(AddThreeAndAnNVR());
    // One dialog serves both halves of the test: it is first filled for a single device and then
    // has to switch to the batch form.
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.show();
    ASSERT_TRUE(dialog.LeftButton()->isVisible());
    EXPECT_EQ(dialog.LeftButton()->text(), "Online Devices");
    CQuestionAnswerer answerer;
    Listed listed;
    ChooseOnline({"SIM-NEW-0001"}, &listed);
    QTest::mouseClick(dialog.LeftButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsBatchAdd());
    EXPECT_EQ(Field(dialog, "m_pIpLEdit")->text(), "192.0.2.71");
    EXPECT_EQ(Field(dialog, "m_pPortLEdit")->text(), "8000");

    // ChooseOnline appends to the serials, so the second round gets a record of its own.
    Listed again;
    ChooseOnline({}, &again);
    QTest::mouseClick(dialog.LeftButton(), Qt::LeftButton);
    ExpectBatchForm(dialog);
    Field(dialog, "m_pPasswordLEdit")->setText(QString::fromStdString(m_strSecret));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QList<uint> lstExpected;
    for (const char* pszName : {"192.0.2.71", "192.0.2.72"})
    {
        const Vexmira::CHandle<Vexmira::CDevice> hDevice = Manager()->GetDeviceByName(pszName);
        ASSERT_FALSE(hDevice.IsEmpty()) << pszName;
        // The expected IDs are looked up in the manager by address, independently of the list the
        // dialog reports. Both lists are sorted before they are compared.
        lstExpected << static_cast<uint>(hDevice->GetInfo()->LSH);
    }
    QList<uint> lstAdded = dialog.GetAddedDeviceLSHs();
    std::sort(lstAdded.begin(), lstAdded.end());
    std::sort(lstExpected.begin(), lstExpected.end());
    EXPECT_EQ(lstAdded, lstExpected);
    EXPECT_EQ(Devices()->rowCount(), 3);
}

TEST_F(OnlineDevicesTest, BatchLoginIsCheckedAtItsFieldsBeforeAnythingIsAdded)
{
    AddWorld(DiscoverableSetup("192.0.2.71", PORT, "SIM-NEW-0001", m_strSecret, "rc"));
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.EnterBatchMode();
    dialog.SetOnlineDevices({Found("192.0.2.71")});
    dialog.show();
    dialog.activateWindow();
    // hasFocus is true only inside the active window, so the focus checks below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    struct Row
    {
        const char* pszUser;
        const char* pszPassword;
        const char* pszField;
        const char* pszBalloon;
    };
    // Each row spoils one field and leaves the other acceptable, so the balloon and the focus
    // point at that check alone. The order of the checks is not pinned down.
    const Row rows[] = {
        {"", "x", "m_pUserNameLEdit", "User name cannot be empty."},
        {"ad'min", "x", "m_pUserNameLEdit", "User name cannot contain the following symbol (')."},
        {"admin", "", "m_pPasswordLEdit", "Password cannot be empty."},
        {"admin", "p'w", "m_pPasswordLEdit", "Password cannot contain the following symbol (')."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszBalloon);
        Field(dialog, "m_pUserNameLEdit")->setText(row.pszUser);
        Field(dialog, "m_pPasswordLEdit")->setText(row.pszPassword);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Neighbouring rows expect different texts, so a balloon left over from the row before
        // cannot pass.
        EXPECT_EQ(Balloon(), row.pszBalloon);
        EXPECT_TRUE(Field(dialog, row.pszField)->hasFocus());
        EXPECT_TRUE(dialog.isVisible());
        // Refused input stays in the field for the user to correct.
        EXPECT_EQ(Field(dialog, "m_pPasswordLEdit")->text(), row.pszPassword);
        EXPECT_EQ(Manager()->GetDeviceCount(), 0);
    }
    // The same dialog has to accept a good login after four refusals, which shows that a refusal
    // leaves nothing blocked behind.
    Field(dialog, "m_pUserNameLEdit")->setText("admin");
    Field(dialog, "m_pPasswordLEdit")->setText(QString::fromStdString(m_strSecret));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Manager()->GetDeviceByName("192.0.2.71").IsEmpty());
}

// A batch that meets the device limit says so, with the devices it tried and failed, also when it
// failed none (it was reported as a success).
TEST_F(OnlineDevicesTest, TheDeviceLimitStopsABatchAndIsReported)
{
    for (const char* pszAddress : {"192.0.2.71", "192.0.2.72", "192.0.2.73"})
        AddWorld(DiscoverableSetup(pszAddress, PORT, std::string("SIM-") + pszAddress, m_strSecret, "rc"));
    {
        // Fillers up to one place left; one takes the nick name the first found device would get. No
        // transaction around them: it would hold the connection while the manager takes its own lock,
        // the reverse of the manager's order.
        ASSERT_FALSE(
            Manager()->AddDeviceByAddress("192.0.2.71", "10.2.0.1", PORT, "admin", "pw", "").IsEmpty());
        for (int i = Manager()->GetDeviceCount(); i < CDeviceManage::MaxDevices - 1; ++i)
            ASSERT_FALSE(Manager()
                             ->AddDeviceByAddress("Filler " + std::to_string(i),
                                                  "10.1." + std::to_string(i / 200) + "." +
                                                      std::to_string(i % 200 + 1),
                                                  PORT, "admin", "pw", "")
                             .IsEmpty())
                << i;
    }
    struct Row
    {
        const char* pszCase;
        QString strNotice;
        int iDevicesAfter;
    };
    const Row rows[] = {
        {"one place left",
         "Add failed! Devices number already achieved maximum. The failed device(s) are:\n192.0.2.71",
         CDeviceManage::MaxDevices},
        {"full", "Add failed! Devices number already achieved maximum.", CDeviceManage::MaxDevices},
    };
    // The order of the rows matters: the second case relies on the first having taken the last
    // place.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
        dialog.EnterBatchMode();
        dialog.SetOnlineDevices({Found("192.0.2.71"), Found("192.0.2.72"), Found("192.0.2.73")});
        // With the import on, a notice about it could come after the one for the add, and
        // LastNotice would return the wrong text.
        dialog.findChild<QCheckBox*>("m_pImportCheck")->setChecked(false);
        dialog.show();
        Field(dialog, "m_pPasswordLEdit")->setText(QString::fromStdString(m_strSecret));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(Notices()->LastNotice(), row.strNotice);
        EXPECT_EQ(Manager()->GetDeviceCount(), row.iDevicesAfter);
    }
    EXPECT_FALSE(Manager()->GetDeviceByName("192.0.2.72").IsEmpty());
    EXPECT_TRUE(Manager()->GetDeviceByName("192.0.2.73").IsEmpty());
}

// Cancel returns at once while the device in hand is slow to answer: the batch ends after it, the
// rest fail at once, and its late report changes nothing; the device in hand keeps its row although the
// dialog is gone by the time the row is made.
TEST_F(OnlineDevicesTest, CancelReturnsAtOnceAndTheLateBatchReportChangesNothing)
{
    AddWorld(DiscoverableSetup("192.0.2.71", PORT, "SIM-NEW-0001", m_strSecret, "rc"));
    AddWorld(DiscoverableSetup("192.0.2.72", PORT, "SIM-NEW-0002", m_strSecret, "rc"));
    const int iSlow = QuadrelSim::FindDevice("192.0.2.71", PORT);
    ASSERT_GT(iSlow, 0);
    // The connect time of 15000 is above the latency of 5000 set below, so the slow answer still
    // falls within it.
    QDR_SetConnectTime(15000, 0);
    // With the clock paused the latency does not run down by itself. The login stays open until
    // the test advances the clock, however fast the machine is.
    QuadrelSim::PauseClock();
    ASSERT_TRUE(QuadrelSim::SetLatency(iSlow, 5000));
    // A login enters this count when it ends, not when it starts. An unchanged count after the
    // cancel therefore proves that the login was still open.
    const int iLogins = QuadrelSim::CountCalls("QDR_Login_V30");
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.EnterBatchMode();
    dialog.SetOnlineDevices({Found("192.0.2.71"), Found("192.0.2.72")});
    dialog.findChild<QCheckBox*>("m_pImportCheck")->setChecked(false);
    dialog.show();
    Field(dialog, "m_pPasswordLEdit")->setText(QString::fromStdString(m_strSecret));
    const QString strBefore = Notices()->LastNotice();
    std::chrono::steady_clock::time_point cancelled;
    WhenModal<ChaseDialog>(
        [&cancelled](ChaseDialog* pWait)
        {
            // The first device is stored before its login, which waits for the world's clock.
            EXPECT_TRUE(QTest::qWaitFor([] { return !Manager()->GetDeviceByName("192.0.2.71").IsEmpty(); },
                                        TimeLimit(5000)));
            cancelled = std::chrono::steady_clock::now();
            QTest::mouseClick(pWait->CancelButton(), Qt::LeftButton);
        });
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    const auto back = std::chrono::steady_clock::now();
    // Still the default value if the wait dialog never came up; the time comparison below would
    // then mean nothing.
    ASSERT_NE(cancelled, std::chrono::steady_clock::time_point());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(back - cancelled).count(),
              TimeLimit(200));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A cancelled batch still closes the form as accepted. What tells it apart is the empty list
    // of added devices checked further down.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Login_V30"), iLogins) << "the cancel waited for the login";

    // The late answer: the world's clock runs until the batch has ended.
    EXPECT_TRUE(QTest::qWaitFor(
        []
        {
            // Each poll moves the clock on by one full latency, so the open login can end and the
            // worker can finish.
            QuadrelSim::AdvanceClock(5000);
            return !CAddDeviceThread::AnyRunning();
        },
        TimeLimit(20000)));
    // One login more, not two: the second device was given up without being contacted.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Login_V30"), iLogins + 1);
    // Delivers what the worker posted to this thread. Without it the checks below would run before
    // the late report had a chance to do harm.
    QCoreApplication::processEvents();
    EXPECT_EQ(Notices()->LastNotice(), strBefore);
    EXPECT_TRUE(dialog.GetAddedDeviceLSHs().isEmpty());
    EXPECT_TRUE(Manager()->GetDeviceByName("192.0.2.72").IsEmpty());
    EXPECT_EQ(Manager()->GetDeviceCount(), 1);
    // The row of the device in hand is made even though nobody waits for the batch any more.
    EXPECT_EQ(Devices()->rowCount(), 1);
    QuadrelSim::ResumeClock();
}

} // namespace
