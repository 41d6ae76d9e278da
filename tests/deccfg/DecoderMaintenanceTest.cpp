// The decoder configuration's maintenance over the simulated decoders: firmware upgrade polled through
// its states, restart and factory reset with their refusals, and the configuration file's export and
// import in the host's folder.
#include "DecoderDialogFixture.h"

#include "Public/ChaseDialog.h"
#include "support/ChooserScript.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include "module/CallBack/CSystemParamCallBack.h"

#include <quadrel/SimFirmware.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Fixture for the maintenance tests. The chooser's hook and the parameter callback live outside
// the fixture object, so SetUp installs them and TearDown takes them off again; left in place,
// they would answer a later test with this one's folder.
class DecoderMaintenance : public DecoderDialogWorld
{
protected:
    void SetUp() override
    {
        DecoderDialogWorld::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Ends in a slash because ConfigPath appends the bare file name. The folder is only named
        // here, not created: a test that needs it before an export has to make it. The blank in
        // the name makes the dialog work with such a path.
        s_baFolder = QFile::encodeName(m_dir.filePath("config files")) + "/";
        Vexmira::CSingleton<Wallux::CSystemParamCallBack>::GetInstance()->SetGetSystemParamDataCallBack(
            &Folder);
        CFileDialog::SetChooserHook(&ChooserScript::Answer);
        ChooserScript::s_iCalls = 0;
    }
    void TearDown() override
    {
        CFileDialog::SetChooserHook(nullptr);
        ChooserScript::s_strAnswer = QString();
        Vexmira::CSingleton<Wallux::CSystemParamCallBack>::GetInstance()->SetGetSystemParamDataCallBack(
            nullptr);
        // Last, so that the hook and callback are gone before the base fixture takes its own world
        // down.
        DecoderDialogWorld::TearDown();
    }

    // Stands in for the host. It gets no context pointer, which is why the folder is a static.
    // qstrncpy cuts a path that is too long and still terminates it. Returning true means the
    // parameters were delivered; the export test installs a variant that returns false.
    static bool Folder(Wallux::SYSTEM_PARAM_DATA* pParam)
    {
        qstrncpy(pParam->DeviceConfigFile, s_baFolder.constData(), sizeof(pParam->DeviceConfigFile));
        return true;
    }

    // Writes a decoder image with a 4096-byte body. The QFile is closed when the function returns,
    // so the whole content is on disk before the caller hands the path to the dialog.
    QString FirmwareFile()
    {
        const QString strPath = m_dir.filePath("firmware.dav");
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(QuadrelSim::MakeFirmware(
            {QuadrelSim::FirmwareFamily::Decoder, 0x04020000, 0x001A0301}, std::string(4096, 'f'))));
        return strPath;
    }

    void StartUpgrade()
    {
        // The cleared box makes the added entry the current one. The blanks around the path are
        // deliberate: the callers go on to assert that the upgrade started, so the dialog has to
        // cope with them.
        Ui().m_pcomboBox_Updatefile->clear();
        Ui().m_pcomboBox_Updatefile->addItem(QStringLiteral("  ") + FirmwareFile() + QStringLiteral(" "));
        Ui().m_ppushButton_Update->click();
    }

    // One tick of the upgrade's poll, its answer from the worker taken.
    void PollUpgrade()
    {
        // Called directly, so the test does not wait for the 1000 ms timer. The query runs on a
        // worker, and its answer is taken while qWaitFor turns the event loop.
        m_pDialog->UpdateOnTimer();
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !m_pDialog->m_upgradePoll.IsPending(); }, TimeLimit(5000)));
    }

    // What must be disabled while an upgrade runs and enabled again once it ended or was refused.
    // The restart fields and the firmware path stay usable and are checked separately.
    std::vector<QWidget*> LockedControls()
    {
        return {Ui().m_pListWidget,       Ui().m_pDefaultBtn,           Ui().m_pRebootBtn,
                Ui().m_pSaveBtn,          Ui().m_pImportCfgBtn,         Ui().m_pExportCfgBtn,
                Ui().m_pcomboBox_bps,     Ui().m_pcomboBox_Databits,    Ui().m_pcomboBox_Stopbits,
                Ui().m_pcomboBox_Parity,  Ui().m_pcomboBox_FlowControl, Ui().m_pcomboBox_Model,
                Ui().m_ppushButton_Update};
    }

    QString ConfigPath(const char* pszName) const { return QFile::decodeName(s_baFolder) + pszName; }

    static inline QByteArray s_baFolder;
    // The six X are replaced with a unique suffix, and the directory goes with the fixture, taking
    // the firmware and the configuration files along.
    QTemporaryDir m_dir{QDir::tempPath() + "/deccfg maint-XXXXXX"};
};

// Runs one whole upgrade per end state on the same dialog, so each case also proves that the one
// before left the dialog ready for another start.
TEST_F(DecoderMaintenance, UpgradeStatesEndThePollWithTheirTextAndUnlockTheControls)
{
    struct Case
    {
        // The state the simulated decoder reports once the upgrade is over. States 0 and 6 end the
        // poll as well, but without any text.
        int iState;
        const char* pszText; // nullptr: nothing shown
    };
    const Case cases[] = {
        {-1, "Decoder upgrade failed!"},
        {1, nullptr}, // the restart question, answered no
        {3, "Upgrade failed!"},
        {4, "Network is broken, unknown status."},
        {5, "Document language upgrade version does not match."},
        {0, nullptr},
        {6, nullptr},
    };
    const int iId = OpenOn(27);
    // Answers the restart question of state 1 with no. The decoder therefore stays reachable for
    // the cases that follow.
    m_iAnswer = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iState);
        // The recorders and the journal add up over the loop; cleared here, the count of exactly
        // one closed handle below belongs to this case alone.
        m_lstPopups.clear();
        m_lstQuestions.clear();
        QuadrelSim::ClearJournal();
        ASSERT_TRUE(QuadrelSim::SetUpgradeOutcome(iId, c.iState));
        StartUpgrade();
        ASSERT_TRUE(m_pDialog->IsUpgrading());
        EXPECT_TRUE(m_pDialog->m_pUpgradeTimer->isActive());
        EXPECT_EQ(1000, m_pDialog->m_pUpgradeTimer->interval());
        for (QWidget* pWidget : LockedControls())
            EXPECT_FALSE(pWidget->isEnabled()) << pWidget->objectName().toStdString();
        EXPECT_TRUE(Ui().m_pComboBoxRestartDay->isEnabled());
        EXPECT_TRUE(Ui().m_plineEditResultHour->isEnabled());
        EXPECT_TRUE(Ui().m_pcomboBox_Updatefile->isEnabled());

        // Half way: the bar follows, the poll goes on.
        QuadrelSim::AdvanceClock(10000);
        PollUpgrade();
        EXPECT_EQ(50, Ui().m_pprogressBar_Update->value());
        EXPECT_TRUE(m_pDialog->m_pUpgradeTimer->isActive());
        EXPECT_TRUE(m_lstPopups.isEmpty());

        // 10000 gave 50 percent, so 10000 more would complete the upgrade; 20000 more puts the
        // clock at 30000, well past the end, and the next poll meets the final state.
        QuadrelSim::AdvanceClock(20000);
        PollUpgrade();
        EXPECT_FALSE(m_pDialog->m_pUpgradeTimer->isActive());
        EXPECT_FALSE(m_pDialog->IsUpgrading());
        EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CloseUpgradeHandle"));
        if (c.pszText != nullptr)
            EXPECT_EQ(QStringList{c.pszText}, m_lstPopups);
        else
            EXPECT_TRUE(m_lstPopups.isEmpty()) << m_lstPopups.join('|').toStdString();
        if (c.iState == 1)
        {
            // The question replaces a popup for this state. Answered no, it leaves the bar at 100
            // and sends no restart.
            EXPECT_EQ(
                QStringList{"Upgrade is successful. This will take effect after rebooting device, reboot "
                            "now?"},
                m_lstQuestions);
            EXPECT_EQ(100, Ui().m_pprogressBar_Update->value());
            EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RebootDVR"));
        }
        else
            EXPECT_TRUE(m_lstQuestions.isEmpty());
        for (QWidget* pWidget : LockedControls())
            EXPECT_TRUE(pWidget->isEnabled()) << pWidget->objectName().toStdString();
    }
}

TEST_F(DecoderMaintenance, TheOtherPageWritesWhatChangedAndRetriesAFailedSerialPortWrite)
{
    OpenOn(701);
    Ui().m_pListWidget->setCurrentRow(Wallux::CDecoderConfig::ROW_OTHER);
    // The factory restart day 0 shows no day.
    EXPECT_EQ(-1, Ui().m_pComboBoxRestartDay->currentIndex());
    // isVisibleTo asks whether the field would show if the dialog did, so the check does not
    // depend on the dialog being on screen.
    EXPECT_TRUE(Ui().m_pComboBoxRestartDay->isVisibleTo(m_pDialog.get()));
    // One press of Save, step by step. Clearing first makes the popups, questions and write counts
    // that follow those of this save only.
    const auto save = [this]
    {
        m_lstPopups.clear();
        m_lstQuestions.clear();
        QuadrelSim::ClearJournal();
        m_pDialog->SetDeviceInfo();
        m_pDialog->SaveDeviceInfo();
        m_pDialog->CheckSaveState();
    };
    // Nothing changed: nothing written.
    save();
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig"));

    // The baud rate alone needs no restart; the work mode does.
    Ui().m_pcomboBox_bps->setCurrentIndex(Ui().m_pcomboBox_bps->findText("9600"));
    save();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    EXPECT_EQ(QStringList{"Save successful."}, m_lstPopups);
    EXPECT_TRUE(m_lstQuestions.isEmpty());
    Ui().m_pcomboBox_Model->setCurrentIndex(Ui().m_pcomboBox_Model->findData(2));
    // The work mode brings up the restart question; no keeps the decoder online for the writes
    // still to come.
    m_iAnswer = 0;
    save();
    EXPECT_EQ(1, m_lstQuestions.size());

    // A refused serial-port write beside an accepted restart time: the item fails, and the next Save
    // without further changes writes the serial port again.
    QuadrelSim::Fault fault;
    fault.function = "QDR_SetDVRConfig";
    fault.error = 29;
    // Narrows the fault to the serial port's command. The restart time goes through the same
    // function and must still be accepted.
    fault.command = 1037;
    Ui().m_pcomboBox_Parity->setCurrentIndex(Ui().m_pcomboBox_Parity->findData(2));
    Ui().m_pComboBoxRestartDay->setCurrentIndex(2);
    Ui().m_plineEditResultHour->setText("3");
    QuadrelSim::InjectFault(fault);
    // Two writes are sent, one refused. The next save sends one, since the accepted restart time
    // is not repeated and the fault was used up by the first refusal. The third sends none: 2, 1,
    // 0.
    save();
    EXPECT_NE(0, m_pDialog->m_iSaveRetOther);
    EXPECT_EQ(QStringList{"Save failed! Error item:Other "}, m_lstPopups);
    EXPECT_EQ(2, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    save();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    EXPECT_EQ(0, m_pDialog->m_iSaveRetOther);
    EXPECT_EQ(QStringList{"Save successful."}, m_lstPopups);
    save();
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig"));

    // What was written comes back on a new dialog.
    m_pDialog.reset();
    // Built anew on the same login, after the old dialog is gone, so the values below are read
    // from the decoder and cannot be left over in the old controls.
    m_pDialog = std::make_unique<CDecoderConfigProbe>(nullptr, m_lUserID);
    ASSERT_TRUE(m_pDialog->ShowDeviceInfo());
    Ui().m_pListWidget->setCurrentRow(Wallux::CDecoderConfig::ROW_OTHER);
    EXPECT_EQ("9600", Ui().m_pcomboBox_bps->currentText());
    EXPECT_EQ(2, Ui().m_pcomboBox_Model->currentData().toInt());
    EXPECT_EQ(2, Ui().m_pcomboBox_Parity->currentData().toInt());
    EXPECT_EQ(2, Ui().m_pComboBoxRestartDay->currentIndex());
    EXPECT_EQ("3", Ui().m_plineEditResultHour->text());
}

TEST_F(DecoderMaintenance, ADecoderWithoutAScheduledRestartHidesItsFieldsAndNeverWritesThem)
{
    OpenOn(706, "192.0.2.72", QuadrelSim::DeviceKind::Decoder,
           [](QuadrelSim::DeviceSetup& setup) { setup.autoReboot = false; });
    Ui().m_pListWidget->setCurrentRow(Wallux::CDecoderConfig::ROW_OTHER);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             Ui().m_pComboBoxRestartDay, Ui().m_plineEditResultHour, Ui().m_plineEditResultMinite,
             Ui().label_4, Ui().label_3, Ui().label_6, Ui().label_8})
        EXPECT_FALSE(pWidget->isVisibleTo(m_pDialog.get())) << pWidget->objectName().toStdString();
    Ui().m_pcomboBox_bps->setCurrentIndex(Ui().m_pcomboBox_bps->findText("4800"));
    QuadrelSim::ClearJournal();
    m_pDialog->SetDeviceInfo();
    m_pDialog->SaveDeviceInfo();
    // Exactly one write, the serial port's. A restart time sent to this decoder would make it two.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    EXPECT_EQ(0, m_pDialog->m_iSaveRetOther);
}

TEST_F(DecoderMaintenance, AnUpgradeAcceptedWithARestartRebootsTheDecoder)
{
    const int iId = OpenOn(701);
    ASSERT_TRUE(QuadrelSim::SetUpgradeOutcome(iId, 1));
    StartUpgrade();
    // Past the end before the first poll, so a single query already finds the upgrade finished and
    // brings up the restart question.
    QuadrelSim::AdvanceClock(30000);
    m_iAnswer = 1;
    PollUpgrade();
    EXPECT_EQ(1, m_lstQuestions.size());
    EXPECT_EQ(QStringList{"Reboot successful."}, m_lstPopups);
    EXPECT_EQ(1, QuadrelSim::UpgradeCount(iId));
}

// Error 13 must give the text about the missing privilege, error 29 the general one. No row gets
// as far as a real restart, so one login serves the whole table.
TEST_F(DecoderMaintenance, RefusalsOfTheDecoderAreToldApartFromOtherFailures)
{
    struct Case
    {
        const char* pszFunction;
        uint32_t nError;
        // The action is called directly, without its button, and returns once its questions and
        // the device call are done.
        void (Wallux::CDecoderConfig::*action)();
        int iAnswerFirst; // the answer to every question
        QStringList lstExpected;
    };
    using D = Wallux::CDecoderConfig;
    const Case cases[] = {
        {"QDR_Upgrade", 13, &D::UpgradeDevice, 1, {"No privilege to upgrade decoder."}},
        {"QDR_Upgrade", 29, &D::UpgradeDevice, 1, {"Decoder upgrade failed!"}},
        {"QDR_RebootDVR", 13, &D::RebootDevice, 1, {"No reboot decoder privilege."}},
        {"QDR_RebootDVR", 29, &D::RebootDevice, 1, {"Reboot failed!"}},
        {"QDR_RestoreConfig", 13, &D::ResetDevice, 1, {"No privilege to restore factory settings."}},
        {"QDR_RestoreConfig", 29, &D::ResetDevice, 1, {"Restore factory default failed!"}},
        {"QDR_RebootDVR", 13, &D::ResetDevice, 1, {"No privilege to reboot decoder."}},
        {"QDR_RebootDVR", 29, &D::ResetDevice, 1, {"Reboot failed!"}},
        {"QDR_RebootDVR", 0, &D::RebootDevice, 0, {}}, // a question answered no ends there
    };
    OpenOn(701);
    // Gives UpgradeDevice a file to send; without one the refusal under test might not be reached.
    Ui().m_pcomboBox_Updatefile->addItem(FirmwareFile());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszFunction) + " " + std::to_string(c.nError));
        m_lstPopups.clear();
        QuadrelSim::ClearJournal();
        QuadrelSim::ClearFaults();
        // 0 stands for no fault. In the two reset rows that name QDR_RebootDVR the restore itself
        // succeeds, and the refusal hits the restart that follows it.
        if (c.nError != 0)
            QuadrelSim::FailNext(c.pszFunction, c.nError);
        m_iAnswer = c.iAnswerFirst;
        (m_pDialog.get()->*c.action)();
        EXPECT_EQ(c.lstExpected, m_lstPopups);
        EXPECT_FALSE(m_pDialog->IsUpgrading());
        for (QWidget* pWidget : LockedControls())
            EXPECT_TRUE(pWidget->isEnabled()) << pWidget->objectName().toStdString();
    }
    QuadrelSim::ClearFaults();
    // Without the host's decoder management right nothing is sent.
    Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetDecoderManageRight(false);
    QuadrelSim::ClearJournal();
    m_lstPopups.clear();
    m_iAnswer = 1;
    m_pDialog->RebootDevice();
    // Given back before the checks because the rights are a singleton that later tests share.
    Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetDecoderManageRight(true);
    EXPECT_EQ(QStringList{"Reboot failed!"}, m_lstPopups);
    // The text equals that of a restart the decoder refused; the empty journal is what shows that
    // the call was never sent.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RebootDVR"));
}

// Restart, factory reset and the upgrade's start cannot be stopped on the decoder: while the decoder
// holds the call, the wait dialog shows without Cancel and the window keeps answering; the answer is
// told once the call returns.
TEST_F(DecoderMaintenance, AHeldRestartResetOrUpgradeStartKeepsTheWindowAnswering)
{
    struct Case
    {
        const char* pszFunction;
        void (Wallux::CDecoderConfig::*action)();
        QStringList lstTold;
    };
    using D = Wallux::CDecoderConfig;
    const Case cases[] = {
        {"QDR_RebootDVR", &D::RebootDevice, {"Reboot successful."}},
        // The reset's restart that follows is not held.
        {"QDR_RestoreConfig", &D::ResetDevice, {"Reboot successful."}},
        {"QDR_Upgrade", &D::UpgradeDevice, {}},
    };
    m_iAnswer = 1;
    int iAddress = 80;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszFunction);
        // A decoder of its own: a restart takes the last one away for a while.
        OpenOn(701, "192.0.2." + std::to_string(iAddress++));
        Ui().m_pcomboBox_Updatefile->addItem(FirmwareFile());
        m_lstPopups.clear();
        // Releases the held call even if the case ends early, so that no worker stays stuck in it.
        const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::Fault hang;
        hang.function = c.pszFunction;
        // -1 holds the call until ReleaseHangs, with no time limit of its own.
        hang.delayMs = -1;
        QuadrelSim::InjectFault(hang);
        bool bHeld = false;
        // Registered before the action starts, because the action does not return while its wait
        // dialog is up; the body runs from inside that dialog.
        WhenModal<ChaseDialog>(
            [&](ChaseDialog* pWait)
            {
                // The dialog may show before the worker has reached the decoder, so wait for the
                // call to be held before measuring anything.
                bHeld = QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000));
                EXPECT_TRUE(pWait->CancelButton() == nullptr || !pWait->CancelButton()->isVisible())
                    << "the decoder cannot stop it";
                CGuiGapProbe probe;
                int iTurns = 0;
                // The condition holds on its sixth evaluation, which gives the event loop several
                // turns for the probe to measure.
                EXPECT_TRUE(QTest::qWaitFor([&] { return ++iTurns > 5; }, TimeLimit(1000)));
                EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
                // Still held after the measurement, so the short gap was not due to the call
                // having returned.
                EXPECT_GE(QuadrelSim::HangingCalls(), 1);
                EXPECT_TRUE(m_lstPopups.isEmpty()) << "nothing told while the call is held";
                // Lets the action come back; without it the wait dialog would stay open and the
                // line that started the action would never finish.
                QuadrelSim::ReleaseHangs();
            });
        (m_pDialog.get()->*c.action)();
        // Also catches a wait dialog that never appeared, in which case none of the checks inside
        // the body would have run.
        EXPECT_TRUE(bHeld);
        EXPECT_EQ(c.lstTold, m_lstPopups);
    }
    // The upgrade is the last case, so this is still its dialog. Its start tells nothing, as the
    // outcome comes later from the poll.
    EXPECT_TRUE(m_pDialog->IsUpgrading()) << "the upgrade started once its call returned";
    EXPECT_FALSE(Ui().m_ppushButton_Update->isEnabled());
}

TEST_F(DecoderMaintenance, AResetOn703AsksNothingMoreWhileOtherTypesOfferTheRestart)
{
    OpenOn(703);
    m_pDialog->ResetDevice();
    EXPECT_EQ(QStringList{"Are you sure you want to restore factory settings?"}, m_lstQuestions);
    EXPECT_EQ(QStringList{"Resume factory default successful."}, m_lstPopups);
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RebootDVR"));

    m_pDialog.reset();
    m_lstQuestions.clear();
    m_lstPopups.clear();
    OpenOn(706, "192.0.2.71");
    m_pDialog->ResetDevice();
    EXPECT_EQ(2, m_lstQuestions.size());
    EXPECT_EQ("Restore factory default successful, reboot to make all changes take effect, reboot now?",
              m_lstQuestions.value(1));
    EXPECT_EQ(QStringList{"Reboot successful."}, m_lstPopups);
}

TEST_F(DecoderMaintenance, CloseIsRefusedDuringAnUpgradeAndTheDialogClosesTheHandleWhenItGoes)
{
    OpenOn(27);
    StartUpgrade();
    ASSERT_TRUE(m_pDialog->IsUpgrading());
    m_pDialog->CloseButton()->click();
    EXPECT_EQ(QStringList{"Device is upgrading, please wait."}, m_lstPopups);
    // The click was refused: the dialog has no accepted result and the upgrade's handle is still
    // open.
    EXPECT_NE(QDialog::Accepted, m_pDialog->result());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_CloseUpgradeHandle"));
    m_pDialog.reset();
    // Closed on a worker.
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_CloseUpgradeHandle") == 1; },
                                TimeLimit(5000)));
}

// The upgrade is polled from a worker, one query at a time: a decoder that holds the query keeps the
// window answering and the ticks meanwhile ask nothing; the dialog going while the query is held
// closes the handle only once the query returned, and nothing of it reaches the gone dialog.
TEST_F(DecoderMaintenance, AHeldUpgradeQueryKeepsTheWindowAnsweringAndTheHandleOpenUntilItReturns)
{
    const int iId = OpenOn(27);
    // State 1 would ask for a restart if the answer reached a dialog, which gives the empty lists
    // at the end their meaning.
    ASSERT_TRUE(QuadrelSim::SetUpgradeOutcome(iId, 1));
    StartUpgrade();
    ASSERT_TRUE(m_pDialog->IsUpgrading());
    const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetUpgradeState";
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    // The first tick sends the query and it hangs; the second and third find it pending and must
    // leave it at that.
    for (int iTick = 0; iTick < 3; ++iTick)
    {
        m_pDialog->UpdateOnTimer();
        EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    }
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // One query at a time: the held one, and none sent besides it.
    EXPECT_EQ(1, QuadrelSim::HangingCalls());
    // A held call is not in the journal until it returns, so 0 here together with one hanging call
    // means a single query in all.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetUpgradeState"));
    EXPECT_TRUE(m_pDialog->m_upgradePoll.IsPending());

    QuadrelSim::AdvanceClock(30000);
    // The release comes later on this same thread, so a destructor that waited for the query would
    // never return.
    m_pDialog.reset();
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_CloseUpgradeHandle")) << "not while the query runs";
    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_CloseUpgradeHandle") == 1; },
                                TimeLimit(5000)));
    // Runs whatever the worker may have posted before the lists are checked; otherwise a late
    // delivery would go unnoticed.
    DeliverQueuedEvents();
    EXPECT_TRUE(m_lstPopups.isEmpty());
    EXPECT_TRUE(m_lstQuestions.isEmpty());
}

TEST_F(DecoderMaintenance, ExportWritesAPrivateBinFileAndReplacesOnlyWhatWasConfirmed)
{
    OpenOn(701);
    // A name without ".bin" gets it; one with ".bin" anywhere stays.
    ChooserScript::s_strAnswer = ConfigPath("decoder");
    m_pDialog->ExportRemoteCfgFile();
    EXPECT_EQ(QStringList{"Export Remote config file successful!"}, m_lstPopups);
    EXPECT_TRUE(QFileInfo(ConfigPath("decoder.bin")).isFile());
    struct stat st
    {
    };
    ASSERT_EQ(0, ::stat(QFile::encodeName(ConfigPath("decoder.bin")).constData(), &st));
    // The mask drops the file type bits. Only the owner may read or write the exported
    // configuration.
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_EQ(QDir(QFile::decodeName(s_baFolder)).absolutePath(), ChooserScript::s_strDirectory);

    m_lstPopups.clear();
    ChooserScript::s_strAnswer = ConfigPath("a.bin.old");
    m_pDialog->ExportRemoteCfgFile();
    EXPECT_TRUE(QFileInfo(ConfigPath("a.bin.old")).isFile());
    // The name contains ".bin" in the middle, so it is used unchanged and no second ending is
    // added.
    EXPECT_FALSE(QFileInfo::exists(ConfigPath("a.bin.old.bin")));

    // "decoder" again: the chooser never saw "decoder.bin", so the dialog asks before it replaces it.
    m_lstPopups.clear();
    m_iAnswer = 0;
    ChooserScript::s_strAnswer = ConfigPath("decoder");
    QuadrelSim::ClearJournal();
    m_pDialog->ExportRemoteCfgFile();
    EXPECT_EQ(1, m_lstQuestions.size());
    EXPECT_TRUE(m_lstPopups.isEmpty());
    // The question comes before the device is asked: answered no, nothing is fetched and the
    // earlier file stays.
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetConfigFile"));
    EXPECT_TRUE(QFileInfo(ConfigPath("decoder.bin")).isFile());
    m_iAnswer = 1;
    m_pDialog->ExportRemoteCfgFile();
    EXPECT_EQ(QStringList{"Export Remote config file successful!"}, m_lstPopups);

    // Without the host's parameters nothing opens.
    Vexmira::CSingleton<Wallux::CSystemParamCallBack>::GetInstance()->SetGetSystemParamDataCallBack(
        [](Wallux::SYSTEM_PARAM_DATA*) { return false; });
    ChooserScript::s_iCalls = 0;
    m_lstPopups.clear();
    m_pDialog->ExportRemoteCfgFile();
    m_pDialog->ImportRemoteCfgFile();
    // Neither export nor import gets as far as the chooser, and neither says anything.
    EXPECT_EQ(0, ChooserScript::s_iCalls);
    EXPECT_TRUE(m_lstPopups.isEmpty());
}

TEST_F(DecoderMaintenance, ExportOverALinkIsRefusedAndNothingIsWrittenThroughIt)
{
    OpenOn(701);
    // The link is planted before any export has run, so the folder must be made here.
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(s_baFolder)));
    const QString strTarget = m_dir.filePath("elsewhere.bin");
    ASSERT_EQ(0, ::symlink(QFile::encodeName(strTarget).constData(),
                           QFile::encodeName(ConfigPath("planted.bin")).constData()));
    ChooserScript::s_strAnswer = ConfigPath("planted.bin");
    m_pDialog->ExportRemoteCfgFile();
    EXPECT_EQ(QStringList{"Remove Remote config file failed!"}, m_lstPopups);
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_GetConfigFile"));
    // The target never existed. exists() follows links and would find a file written through this
    // one, while isSymLink looks at the link itself and shows that it was left alone.
    EXPECT_FALSE(QFileInfo::exists(strTarget));
    EXPECT_TRUE(QFileInfo(ConfigPath("planted.bin")).isSymLink());
}

TEST_F(DecoderMaintenance, ImportTellsWhetherTheDeviceRebootsByItsType)
{
    struct Case
    {
        int iType;
        const char* pszAddress;
        const char* pszText;
    };
    const Case cases[] = {
        {65, "192.0.2.80", "Import Remote config file successful! The device is rebooting now!"},
        {66, "192.0.2.81", "Import Remote config file successful! Take effect after reboot"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iType);
        m_pDialog.reset();
        // The encoders' types: the set of those that restart after an import is the library's own.
        OpenOn(c.iType, c.pszAddress, QuadrelSim::DeviceKind::Encoder);
        const QString strFile = ConfigPath(std::to_string(c.iType).c_str()) + ".bin";
        ChooserScript::s_strAnswer = strFile;
        // Exported first so that the import gets a file this very device produced. The name, such
        // as "65.bin", already has its ending and is not changed.
        m_pDialog->ExportRemoteCfgFile();
        m_lstPopups.clear();
        m_pDialog->ImportRemoteCfgFile();
        EXPECT_EQ(QStringList{c.pszText}, m_lstPopups);
        EXPECT_TRUE(ChooserScript::s_options.testFlag(QFileDialog::DontUseNativeDialog));
    }
    // A file the device cannot take.
    QFile junk(ConfigPath("junk.bin"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a configuration");
    // Closed before the import, so that its bytes are on disk when the dialog reads the file. The
    // folder exists thanks to the exports above.
    junk.close();
    m_lstPopups.clear();
    ChooserScript::s_strAnswer = junk.fileName();
    m_pDialog->ImportRemoteCfgFile();
    EXPECT_EQ(QStringList{"Export Remote config file failed!"}, m_lstPopups);
}

} // namespace
