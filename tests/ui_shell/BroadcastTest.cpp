/*
 * Exercises voice broadcast to several devices through the dialog, its model and the controller
 * against a simulated device world. A tick on a row, or on the header box for a whole pass, makes
 * the model ask the controller to join devices; a failed join leaves the row unchecked and ends in
 * a notice. The model belongs to no single dialog: it keeps running broadcasts while dialogs come
 * and go. Results are read from the row states, the simulator's call counts, the last notice and
 * the log. Model and controller outlive a dialog, so TearDown releases them in a fixed order.
 */
#include "Public/Model/DeviceModel.h"
#include "Shell/CBroadCastCtrl.h"
#include "Shell/CBroadCastWidget.h"
#include "Shell/DeviceBroadCastModel.h"
#include "ShellTestFixture.h"

#include "Public/ChaseDialog.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Vexmira;

namespace
{

class Broadcast : public CShellFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CShellFixture::SetUp());
        // The third address gets false as its second argument. That device later refuses to join
        // with error 23, which gives the header passes a row that fails.
        for (const char* pszAddress : {"192.0.2.11", "192.0.2.12", "192.0.2.13"})
            AddWorldEncoder(pszAddress, std::string(pszAddress) != "192.0.2.13");
        m_hGate = AddByAddress("gate", "192.0.2.11");
        m_hHall = AddByAddress("hall", "192.0.2.12");
        m_hMute = AddByAddress("mute", "192.0.2.13");
        ASSERT_FALSE(m_hMute.IsEmpty());
        BuildModels();
        // Calls made while the devices were added are dropped, so each test counts joins and
        // capture starts from zero.
        QuadrelSim::ClearJournal();
    }

    void TearDown() override
    {
        // The model stops what still broadcasts before the managers go.
        m_pDialog.reset();
        CSingleton<CModelMgr>::GetInstance()->Release();
        // The controller is a singleton, so a broadcast still running here would carry over into
        // the next test.
        CSingleton<CBroadCastCtrl>::GetInstance()->Stop();
        CShellFixture::TearDown();
    }

    // Opens the dialog on first use, so a test can reset m_pDialog and get a new one from the next
    // call. Waiting for exposure has the header laid out before it is clicked. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    CBroadCastWidget& Dialog()
    {
        if (m_pDialog == nullptr)
        {
            m_pDialog = std::make_unique<CBroadCastWidget>();
            m_pDialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
        }
        return *m_pDialog;
    }

    // Goes through Dialog(), so asking for the model or a row's state also opens the dialog when
    // none is there.
    DeviceBroadCastModel& Model() { return *Dialog().Model(); }

    Qt::CheckState State(int iRow) { return Model().item(iRow)->checkState(); }

    void ClickHeaderBox()
    {
        auto* pHeader = qobject_cast<CHeaderView*>(Dialog().View()->header());
        ASSERT_NE(pHeader, nullptr);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pHeader->CheckBoxRect().center());
    }

    // Changing the check state is what starts or stops the broadcast for the row. A refused join
    // takes the tick back, so read State afterwards and don't assume bChecked held.
    void SetRow(int iRow, bool bChecked)
    {
        Model().item(iRow)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }

    static uint32_t Key(const CHandle<CDevice>& hDevice)
    {
        return static_cast<uint32_t>(hDevice->GetInfo()->LSH);
    }

    CHandle<CDevice> m_hGate;
    CHandle<CDevice> m_hHall;
    CHandle<CDevice> m_hMute;
    std::unique_ptr<CBroadCastWidget> m_pDialog;
};

TEST_F(Broadcast, AHeaderPassAddsWhatCanJoinAndJoinsTheErrors)
{
    ASSERT_EQ(Model().rowCount(), 3);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal).toString(), "All");
    ClickHeaderBox();
    EXPECT_EQ(State(0), Qt::Checked);
    EXPECT_EQ(State(1), Qt::Checked);
    EXPECT_EQ(State(2), Qt::Unchecked);
    // One capture serves the whole pass: a single start against three join attempts, of which two
    // succeed.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_ClientAudioStart_V30"), 1);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_AddDVR_V30"), 3);
    EXPECT_EQ(QuadrelSim::BroadcastDeviceCount(), 2);
    EXPECT_TRUE(Model().IsBroadcasting(Key(m_hGate)));
    EXPECT_FALSE(Model().IsBroadcasting(Key(m_hMute)));
    // A pass with a failure announces the failure, led by the device's name, and no success notice
    // follows it.
    EXPECT_EQ(Notices()->LastNotice(),
              "muteStart broadcast failed!Error code is 23.Device doesn't support this function.");
    EXPECT_EQ(LoggedRows(2000, "Start Broadcast"), 2);
    EXPECT_EQ(LoggedRows(2000, "Start Broadcast", Key(m_hMute)), 0);
    // Some rows checked: the box offers to check all, and tries the one left out again.
    ClickHeaderBox();
    // Gate and hall are in the broadcast already and are not joined again, so the second click
    // adds one attempt, 3 + 1 = 4.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_AddDVR_V30"), 4);
    EXPECT_EQ(State(2), Qt::Unchecked);
}

TEST_F(Broadcast, UncheckingAllStopsTheCaptureWithTheLastDevice)
{
    // The device without audio goes from the list, and with it its row.
    auto* pDevices =
        qobject_cast<DeviceModel*>(CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    ASSERT_EQ(Model().rowCount(), 3);
    // With row 2 gone every remaining device can join, so the pass ends in the success notice and
    // the next click finds all rows checked and unchecks them.
    ASSERT_TRUE(pDevices->RemoveDevice(2));
    ASSERT_EQ(Model().rowCount(), 2);
    ClickHeaderBox();
    EXPECT_EQ(Notices()->LastNotice(), "Start broadcast succeed.");
    ASSERT_EQ(QuadrelSim::BroadcastDeviceCount(), 2);
    ClickHeaderBox();
    EXPECT_EQ(State(0), Qt::Unchecked);
    EXPECT_EQ(State(1), Qt::Unchecked);
    EXPECT_EQ(Notices()->LastNotice(), "Stop broadcast succeed.");
    // The capture has to end with the last device to leave, in the simulator as well as in the
    // controller's own state.
    EXPECT_FALSE(QuadrelSim::IsClientAudioRunning());
    EXPECT_FALSE(CSingleton<CBroadCastCtrl>::GetInstance()->IsStarted());
    EXPECT_EQ(LoggedRows(2000, "Stop Broadcast"), 2);
}

TEST_F(Broadcast, OneRowAtATimeAndTheStateOutlivesTheDialog)
{
    SetRow(1, true);
    EXPECT_TRUE(Model().IsBroadcasting(Key(m_hHall)));
    EXPECT_TRUE(QuadrelSim::IsClientAudioRunning());
    // A renamed device keeps its one place in the broadcast.
    QAbstractItemModel* pDevices = CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey);
    ASSERT_TRUE(pDevices->setData(pDevices->index(1, 0), "hall 2"));
    EXPECT_EQ(Model().item(1)->text(), "hall 2");
    // Still the one join made by the tick above: the change of text must not be taken for a new
    // tick.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_AddDVR_V30"), 1);
    // The first dialog is destroyed while hall is broadcasting; the new one must show the tick
    // from the model's state.
    m_pDialog.reset();
    CBroadCastWidget again;
    EXPECT_EQ(again.Model()->item(1)->checkState(), Qt::Checked);
    again.Model()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(QuadrelSim::IsClientAudioRunning());
    // Adding again starts the capture again.
    again.Model()->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(QuadrelSim::IsClientAudioRunning());
    // One start for hall and, after the capture had stopped with it, another for gate.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_ClientAudioStart_V30"), 2);
    again.Model()->item(0)->setCheckState(Qt::Unchecked);
}

TEST_F(Broadcast, AHeaderClickThatChangesNothingStartsNoPass)
{
    // Taken before the dialog is first opened, so opening it may not add a call to the journal
    // either.
    const int64_t iCalls = QuadrelSim::Journal().size();
    const QString strLast = Notices()->LastNotice();
    // Every row already unchecked: nothing to do.
    EXPECT_FALSE(Model().BeginPass(Qt::Unchecked));
    EXPECT_EQ(static_cast<int64_t>(QuadrelSim::Journal().size()), iCalls);
    EXPECT_EQ(Notices()->LastNotice(), strLast);
}

// Cancel while the first device's join hangs: the dialog is back at once and the pass stops after that
// device. The late join reaches the model even with the dialog closed meanwhile, so its broadcast is
// not lost, and a dialog opened later runs header passes of its own.
TEST_F(Broadcast, CancelReturnsAtOnceAndALateJoinIsKeptNotLost)
{
    ASSERT_EQ(Model().rowCount(), 3);
    // Kept as a plain pointer because it is needed after m_pDialog is gone; the model lives on
    // without the dialog.
    DeviceBroadCastModel* pModel = &Model();
    const QString strLast = Notices()->LastNotice();
    // Makes the join of the first device hang until ReleaseHangs is called.
    QuadrelSim::InjectFault({"QDR_AddDVR_V30", 0, -1, 1});
    using Clock = std::chrono::steady_clock;
    Clock::time_point cancelled;
    // Has to be set up before the click, which does not return while the modal window is open. The
    // callback waits until the join really hangs and then cancels, so the cancel falls in the
    // middle of the call.
    WhenModal<ChaseDialog>(
        [&cancelled](ChaseDialog* pChase)
        {
            EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() > 0; }, TimeLimit(5000)));
            cancelled = Clock::now();
            pChase->reject();
        });
    ClickHeaderBox();
    const Clock::time_point back = Clock::now();
    // A default time point would mean that the callback never ran, and the duration below would be
    // meaningless.
    ASSERT_NE(cancelled, Clock::time_point());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(back - cancelled).count(),
              TimeLimit(200));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the join is still on its way";
    // The click has returned but the pass has not ended: the row stays unchecked until the hanging
    // join reports back.
    EXPECT_TRUE(pModel->IsPassRunning());
    EXPECT_EQ(State(0), Qt::Unchecked);

    // The dialog goes before the hang is released, so the result arrives when there is no dialog
    // left to receive it.
    m_pDialog.reset();
    QuadrelSim::ReleaseHangs();
    // Waiting this way keeps the event loop turning, so that the late result can be taken in.
    EXPECT_TRUE(QTest::qWaitFor([pModel] { return !pModel->IsPassRunning(); }, TimeLimit(5000)));
    EXPECT_EQ(pModel->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(pModel->item(1)->checkState(), Qt::Unchecked) << "the pass stopped after the device at hand";
    EXPECT_TRUE(pModel->IsBroadcasting(Key(m_hGate)));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_AddDVR_V30"), 1);
    EXPECT_EQ(QuadrelSim::BroadcastDeviceCount(), 1);
    EXPECT_EQ(Notices()->LastNotice(), strLast) << "a cancelled pass is not announced";

    // A new dialog: its header box adds the rest, and unchecking stops every device, the late one too.
    ASSERT_EQ(Dialog().Model(), pModel);
    // Row 0 is checked and the others are not, so the click means check all. Hall joins beside
    // gate and mute fails again, which gives two devices.
    ClickHeaderBox();
    EXPECT_FALSE(pModel->IsPassRunning());
    EXPECT_EQ(State(1), Qt::Checked);
    EXPECT_EQ(QuadrelSim::BroadcastDeviceCount(), 2);
    SetRow(0, false);
    SetRow(1, false);
    EXPECT_EQ(QuadrelSim::BroadcastDeviceCount(), 0);
    EXPECT_FALSE(QuadrelSim::IsClientAudioRunning());
}

TEST_F(Broadcast, WithoutTheRightNothingReachesTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(SignInOperator());
    SetRow(0, true);
    EXPECT_EQ(State(0), Qt::Unchecked);
    EXPECT_EQ(Notices()->LastNotice(), "gate No broadcast privilege.");
    ClickHeaderBox();
    // One notice gathers the refusals of the pass in row order, with no separator between them.
    EXPECT_EQ(Notices()->LastNotice(),
              "gate No broadcast privilege.hall No broadcast privilege.mute No broadcast privilege.");
    // The controller refuses too, whoever calls it.
    CBroadCastCtrl* pCtrl = CSingleton<CBroadCastCtrl>::GetInstance();
    // Asked directly, the controller gives -1 and leaves 401 as the low part of its error. The
    // zero joins below show that the refusal comes before any call to the device.
    EXPECT_EQ(pCtrl->AddDevice(m_hGate, 1), -1);
    EXPECT_EQ(pCtrl->GetErrorLow(), 401);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_AddDVR_V30"), 0);
    EXPECT_EQ(LoggedRows(2000, "Start Broadcast"), 0);
}

TEST_F(Broadcast, FailuresToJoinLeaveTheRowUnchecked)
{
    const struct
    {
        const char* pszCase;
        std::function<void()> arrange;
        const char* pszNotice;
    } cases[] = {
        {"no microphone", [] { QuadrelSim::SetWorldMicrophone(false); },
         "gate Start broadcast failed! Error code is 30.The software failed to capture voice or open audio "
         "output "
         "while doing voice talk or voice broadcasting."},
        {"device refuses",
         []
         {
             // The microphone setting of the previous case lasts, so it is switched on again;
             // otherwise this case would fail for want of a microphone before the device could
             // refuse.
             QuadrelSim::SetWorldMicrophone(true);
             QuadrelSim::FailNext("QDR_AddDVR_V30", 29);
         },
         "gate Start broadcast failed! Error code is 29.Device operation failed."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        c.arrange();
        SetRow(0, true);
        // Lets events still in the queue run before the row and the notice are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(State(0), Qt::Unchecked);
        EXPECT_EQ(Notices()->LastNotice(), c.pszNotice);
        EXPECT_FALSE(Model().IsBroadcasting(Key(m_hGate)));
    }
    EXPECT_EQ(LoggedRows(2000, "Start Broadcast"), 0);
}

TEST_F(Broadcast, ADeviceThatLogsOutLeavesTheBroadcast)
{
    SetRow(0, true);
    ASSERT_TRUE(Model().IsBroadcasting(Key(m_hGate)));
    m_hGate->Logout();
    // The tick is not expected to vanish within Logout itself, so the test waits for the row to
    // change.
    EXPECT_TRUE(QTest::qWaitFor([this] { return State(0) == Qt::Unchecked; }, TimeLimit(5000)));
    EXPECT_FALSE(Model().IsBroadcasting(Key(m_hGate)));
    // Leaving through a logout is logged as a stop, just as if the row had been unchecked.
    EXPECT_EQ(LoggedRows(2000, "Stop Broadcast", Key(m_hGate)), 1);
    EXPECT_EQ(QuadrelSim::BroadcastDeviceCount(), 0);
}

TEST_F(Broadcast, ADeviceNotLoggedInIsLoggedInFirst)
{
    m_hHall->Logout();
    QCoreApplication::processEvents();
    // A negative user ID marks a device that is not logged in. The tick below has to log it in
    // before joining, after which the ID is 0 or more.
    ASSERT_LT(m_hHall->GetUserID(), 0);
    SetRow(1, true);
    EXPECT_TRUE(Model().IsBroadcasting(Key(m_hHall)));
    EXPECT_GE(m_hHall->GetUserID(), 0);
    // Hall leaves the broadcast here, so the second half starts from an unchecked row and its tick
    // is a new attempt.
    SetRow(1, false);
    // A device that cannot log in: its own error is shown.
    m_hHall->Logout();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QuadrelSim::SetReachable(2, false));
    ASSERT_TRUE(QDR_SetConnectTime(300, 1));
    SetRow(1, true);
    EXPECT_EQ(State(1), Qt::Unchecked);
    // Compared by its beginning: the device's name and the login's own code 7 matter here, not the
    // sentence after them.
    EXPECT_TRUE(Notices()->LastNotice().startsWith("hall Start broadcast failed! Error code is 7."))
        << Notices()->LastNotice().toStdString();
}

} // namespace
