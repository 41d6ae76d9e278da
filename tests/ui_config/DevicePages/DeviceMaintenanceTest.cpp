// The operations on the whole device: the firmware upgrade polled on the world clock, reboot, factory
// reset and the configuration file's export and import with the checks of what the operator chose.
#include "MaintHarness.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Public/CPathComboBox.h"
#include "Public/ChaseDialog.h"
#include "support/ChooserScript.h"
#include "support/GuiGapProbe.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimFirmware.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The configuration command whose answer the tests compare before and after an operation. They
// pass it to Peek, to QDR_GetDVRConfig with a buffer of 180 bytes, and to MakeConfigFile as a
// block of the same size.
constexpr uint32_t DEVICE_GET = 1100;

// Adds to the base fixture what these tests share: a temporary folder for their files, a
// configured export folder inside it, and a file chooser that answers from ChooserScript instead
// of waiting for a person.
class DeviceMaintenanceTest : public CMaintFixture
{
protected:
    // The base fixture comes first. The chooser hook and the parameters are process-wide, so
    // TearDown has to take both back before the next test.
    void SetUp() override
    {
        CMaintFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Only the name is made here, with a blank and a trailing slash in it. Nothing in the
        // fixture creates the folder, so a test that finds it on disk knows that the dialog made
        // it.
        m_strFolder = m_dir.filePath("device config/");
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        ASSERT_NE(params.GetSystemParam(), nullptr);
        // The parameter takes bytes, so the path goes through QFile::encodeName, the encoding Qt
        // uses for file names on this platform.
        ASSERT_TRUE(
            params.GetSystemParam()->SetDeviceConfigFile(QFile::encodeName(m_strFolder).toStdString()));
        // From here on the answer of the file chooser is whatever a test puts in s_strAnswer. The
        // tests leave that string empty when nothing is to be chosen.
        CFileDialog::SetChooserHook(&ChooserScript::Answer);
        // The counter is static and would otherwise carry over the calls of the test before.
        ChooserScript::s_iCalls = 0;
    }
    // Undoes SetUp in reverse: hook and answer first, then the parameters, and the base fixture
    // last.
    void TearDown() override
    {
        CFileDialog::SetChooserHook(nullptr);
        ChooserScript::s_strAnswer = QString();
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->Release();
        CMaintFixture::TearDown();
    }

    // Creates the file in the temporary folder, or empties it if it exists, and returns its full
    // path. The QFile closes as it goes out of scope, so the bytes are on disk before the dialog
    // opens the path. A failed open is recorded as a test failure, but the path is returned all
    // the same.
    QString WriteFile(const QString& strName, const QByteArray& baBytes)
    {
        const QString strPath = m_dir.filePath(strName);
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(baBytes);
        return strPath;
    }

    // Emptying the box first makes the given path its single entry, so no path left from an
    // earlier upgrade can be the one taken.
    static void SetUpgradePath(CDeviceConfig& dialog, const QString& strPath)
    {
        CPathComboBox* pBox = Form(dialog).m_pcomboBox_Updatefile;
        pBox->clear();
        pBox->addItem(strPath);
    }

    // Takes the Upgrade button being enabled again as the end of the upgrade. That holds for
    // success and failure alike, so callers have to check the outcome themselves.
    static bool UpgradeOver(CDeviceConfig& dialog)
    {
        return PollUntil("QDR_GetUpgradeState",
                         [&] { return Form(dialog).m_ppushButton_Update->isEnabled(); });
    }

    // The chooser's own question whether to replace a file is answered Yes.
    void AnswerReplaceWithYes()
    {
        // The question runs its own event loop inside the click that opened it, so the test cannot
        // answer it on the next line. A timer still fires in that nested loop and can press the
        // button.
        QObject::connect(&m_replace, &QTimer::timeout,
                         []
                         {
                             // Most ticks may find no modal window or one of another kind; the
                             // cast and the test for a Yes button let those pass. Any modal
                             // message box with a Yes button is answered, not just the one about
                             // replacing.
                             auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (pBox != nullptr && pBox->button(QMessageBox::Yes) != nullptr)
                                 pBox->button(QMessageBox::Yes)->click();
                         });
        // The timer repeats, so one call at the start of a test covers each export in it.
        m_replace.start(10);
    }

    // QTemporaryDir replaces the X's with a unique ending and deletes the folder with the fixture.
    // The blank in the name puts a blank into each path the tests build from it.
    QTemporaryDir m_dir{QDir::tempPath() + "/maint test XXXXXX"};
    // A member, so the ticking ends with the fixture at the latest.
    QTimer m_replace;
    QString m_strFolder;
};

// One row of the upgrade test: the state the upgrade is made to end in and the notice that has to
// follow.
struct UpgradeCase
{
    int iState;
    const char* pszNotice; // after the device name and a blank; null: the reboot question; empty: none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UpgradeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UpgradeCase& c, std::ostream* pStream)
{
    *pStream << "state " << c.iState;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class DeviceMaintenanceUpgradeTest : public DeviceMaintenanceTest,
                                     public ::testing::WithParamInterface<UpgradeCase>
{
};

// Each end state of the upgrade: its message, the bar and the controls given back.
TEST_P(DeviceMaintenanceUpgradeTest, TheUpgradeEndsWithItsMessage)
{
    const UpgradeCase& c = GetParam();
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.130", &id);
    // Set before the click, so that the outcome is in place when the upgrade starts.
    ASSERT_TRUE(QuadrelSim::SetUpgradeOutcome(id, c.iState));
    // The two numbers are the version and the build date, packed by byte: 0x04020000 is 4.2.0, and
    // 0x001A0301 is year 26 (0x1A), month 3, day 1. The last block of this test looks for the same
    // values in the device's configuration.
    const QString strFile = WriteFile(
        "firmware image.dav", QByteArray::fromStdString(QuadrelSim::FirmwareFor(id, 0x04020000, 0x001A0301)));
    // A failing ASSERT in the body returns from the lambda and not from the test function. What
    // has to hold after the dialog is therefore checked again below.
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_OTHER);
            SetUpgradePath(dialog, strFile);
            // Puts a marker in place of the last notice, so that a text left from earlier cannot
            // satisfy a later check. The notice is not shown at once, hence the wait.
            Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
            ASSERT_TRUE(QTest::qWaitFor([] { return Notices()->LastNotice() == "-"; }, TimeLimit(5000)));
            // Has to exist before the upgrade ends, since the reboot question is modal and would
            // wait for an answer. It also keeps the texts it was asked, in order.
            CQuestionAnswerer answerer;
            QTest::mouseClick(Form(dialog).m_ppushButton_Update, Qt::LeftButton);
            // Checked right after the click without waiting: the controls have to be locked before
            // the click's handler returns, or a second press could slip in.
            EXPECT_FALSE(Form(dialog).m_ppushButton_Update->isEnabled());
            EXPECT_FALSE(Form(dialog).m_pRebootBtn->isEnabled());
            EXPECT_FALSE(Form(dialog).m_pListWidget->isEnabled());
            // The bar moves with the world's seconds.
            ASSERT_TRUE(PollUntil("QDR_GetUpgradeState",
                                  [&] { return Form(dialog).m_pprogressBar_Update->value() >= 25; }));
            // Together with the wait above this proves an intermediate value between 25 and 99,
            // not a jump from nothing to full.
            EXPECT_LT(Form(dialog).m_pprogressBar_Update->value(), 100);
            // The dialog stays while the upgrade runs.
            Close(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(WaitNotice("Device is upgrading, please wait."));
            ASSERT_TRUE(UpgradeOver(dialog));
            EXPECT_TRUE(Form(dialog).m_pRebootBtn->isEnabled());
            EXPECT_TRUE(Form(dialog).m_pListWidget->isEnabled());
            // The handle is closed once for each outcome, failures included; a count of 2 would
            // mean a double close.
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseUpgradeHandle"), 1);
            // Success has to be tested first. Its pszNotice is null, and the next condition reads
            // through that pointer.
            if (c.iState == QDR_UPGRADE_SUCCESS)
            {
                // The question may come after the controls are given back, so wait for it; front()
                // on an empty list would be undefined.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, TimeLimit(5000)));
                EXPECT_EQ(answerer.Asked().front(),
                          "Upgrade is successful. This will take effect after rebooting "
                          "device, reboot now?");
                // The answerer accepts the question, so the reboot follows without another click.
                EXPECT_TRUE(WaitNotice("Reboot successful."));
                EXPECT_EQ(Form(dialog).m_pprogressBar_Update->value(), 100);
            }
            else if (*c.pszNotice != 0)
            {
                EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " " + c.pszNotice));
            }
            else
            {
                // One pass, not a wait: a notice the ended upgrade posted would land before the check.
                DeliverQueuedEvents();
                // The notice of the refused close is still the last one, which shows that state 0
                // ended without a text of its own.
                EXPECT_EQ(Notices()->LastNotice(), "Device is upgrading, please wait.");
            }
        }));
    EXPECT_EQ(QuadrelSim::UpgradeCount(id), c.iState == QDR_UPGRADE_SUCCESS ? 1 : 0);
    if (c.iState == QDR_UPGRADE_SUCCESS)
    {
        // The restart runs the new firmware: its version and build date.
        const std::vector<uint8_t> vecDevice = Peek(id, DEVICE_GET);
        // Guards the indexing below. The bytes lie low byte first: the version's upper half 0x0402
        // is stored as 2, 4, and the date 0x001A0301 begins 1, 3, 26.
        ASSERT_GE(vecDevice.size(), 100u);
        EXPECT_EQ(vecDevice[94], 2); // 4.2.0
        EXPECT_EQ(vecDevice[95], 4);
        EXPECT_EQ(vecDevice[96], 1); // 2026-03-01
        EXPECT_EQ(vecDevice[97], 3);
        EXPECT_EQ(vecDevice[98], 26);
    }
}

// States -1 and 3 share one notice and 0 expects none. A new row may hold a null notice only with
// QDR_UPGRADE_SUCCESS, because the test reads the text for the other states.
INSTANTIATE_TEST_SUITE_P(
    States, DeviceMaintenanceUpgradeTest,
    ::testing::Values(UpgradeCase{-1, "Upgrade failed!"}, UpgradeCase{QDR_UPGRADE_SUCCESS, nullptr},
                      UpgradeCase{3, "Upgrade failed!"},
                      UpgradeCase{4, "Receive data from the device failure or other unknown "
                                     "errors."},
                      UpgradeCase{5, "Document language upgrade version does not match."},
                      UpgradeCase{0, ""}));

// A file that is not firmware of the device's family runs its transfer, then the device refuses it:
// the notice says why and the device keeps the version it runs.
TEST_F(DeviceMaintenanceTest, TheDeviceRefusesAFileThatIsNotItsFirmwareAndSaysSo)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.144", &id);
    // Taken before the dialog opens; it covers the version and build date bytes, so the comparison
    // at the end would show a firmware change.
    const std::vector<uint8_t> vecBefore = Peek(id, DEVICE_GET);
    QByteArray baRandom(4096, '\0');
    // A fixed formula instead of random numbers gives the same file on each run, so a failure can
    // be repeated. Index 0 gives 13 >> 3 = 1, index 1 gives 7932 >> 3 = 991, cut to the byte 0xDF.
    for (int i = 0; i < baRandom.size(); ++i)
        baRandom[i] = static_cast<char>((i * 7919 + 13) >> 3);
    const QString strFile = WriteFile("bogus firmware.dav", baRandom);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_OTHER);
                              SetUpgradePath(dialog, strFile);
                              // Nothing should be asked here. The answerer is there so that an
                              // unexpected question is recorded and fails the check below instead
                              // of blocking the test.
                              CQuestionAnswerer answerer;
                              QTest::mouseClick(Form(dialog).m_ppushButton_Update, Qt::LeftButton);
                              ASSERT_TRUE(UpgradeOver(dialog));
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() +
                                                     " Upgrade failed! The file is not firmware for this "
                                                     "device; it keeps the firmware it runs."));
                              EXPECT_TRUE(answerer.Asked().isEmpty()) << "no reboot is offered";
                          }));
    EXPECT_EQ(QuadrelSim::UpgradeCount(id), 0);
    EXPECT_EQ(Peek(id, DEVICE_GET), vecBefore);
}

// A second upgrade, from another client or dialog, while the device formats or upgrades: refused with the
// device's reason, and the running job is left alone.
TEST_F(DeviceMaintenanceTest, AnUpgradeOnABusyDeviceIsRefusedWithTheDevicesReason)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.145", &id);
    const QString strFile = WriteFile(
        "firmware.dav", QByteArray::fromStdString(QuadrelSim::FirmwareFor(id, 0x04020000, 0x001A0301)));
    // Stands for another client whose format is under way before the dialog opens. The object
    // lives to the end of the test, where its job has to be still running.
    const COtherClientsFormat format(id, "192.0.2.145", 0);
    ASSERT_TRUE(format.Started());
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_OTHER);
                              SetUpgradePath(dialog, strFile);
                              QTest::mouseClick(Form(dialog).m_ppushButton_Update, Qt::LeftButton);
                              // The expected text has no blank between the code's full stop and
                              // the reason, because the notice joins the two as they are.
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() +
                                                     " Upgrade failed! Error code is 27.Hard disk is "
                                                     "formatting, operation cannot be done."))
                                  << Notices()->LastNotice().toStdString();
                              // No polling is needed: a refused start leaves no upgrade running,
                              // so the button has to be usable as soon as the notice is there.
                              EXPECT_TRUE(Form(dialog).m_ppushButton_Update->isEnabled());
                          }));
    EXPECT_TRUE(format.Running());
}

TEST_F(DeviceMaintenanceTest, AnUpgradePathTheSdkCannotTakeIsRefusedBeforeTheCall)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.140");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_OTHER);
                              // The slash and 511 letters make 512 characters. The notice has to
                              // speak of the length although the path names no file either, so the
                              // length is judged first.
                              SetUpgradePath(dialog, "/" + QString(511, 'a'));
                              QTest::mouseClick(Form(dialog).m_ppushButton_Update, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " File path is too long."));
                              SetUpgradePath(dialog, m_dir.path()); // a folder, not a file
                              QTest::mouseClick(Form(dialog).m_ppushButton_Update, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " Upgrade failed!"));
                              // Covers both attempts: neither the long path nor the folder got as
                              // far as the SDK.
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_Upgrade"), 0);
                              EXPECT_TRUE(Form(dialog).m_ppushButton_Update->isEnabled());
                          }));
}

TEST_F(DeviceMaintenanceTest, RebootAndFactoryResetTellTheirRefusals)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.141", &id);
    // The login account becomes an operator like the lobby DVR's own: log rights only, no reboot (13) and
    // no maintenance (5), so the refusals come from the device itself.
    const std::vector<uint8_t> vecUsers = Peek(id, 1006);
    // Offsets into the block of users. The first user's record starts at 4 and the other two count
    // from there, so the remote rights fill bytes 84 to 115 and the user type is at byte 778.
    constexpr size_t FIRST_USER = 4;
    constexpr size_t REMOTE_RIGHTS = 80;
    constexpr size_t USER_TYPE = 774;
    // A copy of the whole block, so that only the rights and the type differ and the untouched
    // original can be written back later.
    std::vector<uint8_t> vecOperator = vecUsers;
    std::fill_n(vecOperator.begin() + FIRST_USER + REMOTE_RIGHTS, 32, uint8_t{0});
    // One right is left, at index 4 of the 32, which is byte 88 of the block.
    vecOperator[FIRST_USER + REMOTE_RIGHTS + 4] = 1;
    vecOperator[FIRST_USER + USER_TYPE] = 1;
    ASSERT_TRUE(
        RunDialog(hDevice,
                  [&](CDeviceConfig& dialog)
                  {
                      const QString strName = dialog.GetDeviceName() + " ";
                      CQuestionAnswerer answerer;
                      // The rights are taken away while the dialog is already open and logged in,
                      // so the refusal meets a session that began with full rights.
                      ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1006, -1, vecOperator));
                      QTest::mouseClick(Form(dialog).m_pRebootBtn, Qt::LeftButton);
                      EXPECT_TRUE(WaitNotice(strName + "No device reboot privilege."));
                      QTest::mouseClick(Form(dialog).m_pDefaultBtn, Qt::LeftButton);
                      EXPECT_TRUE(WaitNotice(strName + "No privilege to restore factory settings."));
                      // With the rights restored, the next refusal can come from the injected
                      // error alone and has to give the general text instead of the one about
                      // privileges.
                      ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1006, -1, vecUsers));
                      // Used up by the next reboot call. The reboot offered after the factory
                      // reset below therefore goes through.
                      QuadrelSim::FailNext("QDR_RebootDVR", 7);
                      QTest::mouseClick(Form(dialog).m_pRebootBtn, Qt::LeftButton);
                      EXPECT_TRUE(WaitNotice(strName + "Reboot failed."));
                      QTest::mouseClick(Form(dialog).m_pDefaultBtn, Qt::LeftButton);
                      EXPECT_TRUE(WaitNotice("Reboot successful."));
                      // The exact list also proves what was not asked: the refused reset has no
                      // follow-up question, and the one that succeeds adds the fifth entry.
                      EXPECT_EQ(answerer.Asked(),
                                (QStringList{"Are you sure you want to reboot device?",
                                             "Are you sure you want to restore factory settings?",
                                             "Are you sure you want to reboot device?",
                                             "Are you sure you want to restore factory settings?",
                                             "Restore factory default successful, reboot to make all changes "
                                             "take effect, reboot now?"}));
                  }));
}

// After a reboot started from the dialog, the open dialog tells, with the device's name, that the device is
// restarting while it is away, then goes on: with its own login once the device answers again, or with a
// new one when the device was logged out meanwhile (as the reboot's exception does).
TEST_F(DeviceMaintenanceTest, AfterARebootTheOpenDialogWaitsForTheDeviceThenGoesOn)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.142", &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            const QString strName = dialog.GetDeviceName();
            ASSERT_FALSE(strName.isEmpty());
            // The test waits for "Reboot successful." three times, so each press first replaces
            // the last notice by a marker; otherwise the text of an earlier press would pass for
            // the new one. A failing ASSERT in here leaves this lambda only.
            const auto press = [&](QPushButton* pButton)
            {
                Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
                ASSERT_TRUE(QTest::qWaitFor([] { return Notices()->LastNotice() == "-"; }, TimeLimit(5000)));
                QTest::mouseClick(pButton, Qt::LeftButton);
            };
            CQuestionAnswerer answerer;
            press(Form(dialog).m_pRebootBtn);
            EXPECT_TRUE(WaitNotice("Reboot successful."));
            press(Form(dialog).m_pDefaultBtn);
            EXPECT_TRUE(WaitNotice(strName + " The device is restarting. Try again once it is back."));
            // The reset was held back by the dialog: the call never reached the SDK while the
            // device was away.
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_RestoreConfig"), 0);

            // Back after its twenty seconds: the same dialog resets the device.
            QuadrelSim::AdvanceClock(21000);
            QuadrelSim::SettleEvents();
            press(Form(dialog).m_pDefaultBtn);
            EXPECT_TRUE(WaitNotice("Reboot successful."));
            // One call in all: this press made it, and the press during the restart added none.
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_RestoreConfig"), 1);

            // Logged out while it restarts: the dialog logs the device in again and uses
            // that login.
            const int32_t iBefore = hDevice->GetUserID();
            hDevice->Logout();
            QuadrelSim::AdvanceClock(21000);
            QuadrelSim::SettleEvents();
            press(Form(dialog).m_pRebootBtn);
            EXPECT_TRUE(WaitNotice("Reboot successful."));
            EXPECT_TRUE(hDevice->IsLogin());
            EXPECT_NE(hDevice->GetUserID(), iBefore);
        }));
}

// The export replaces an old file with a private one, and never writes through a link.
TEST_F(DeviceMaintenanceTest, TheExportMakesAPrivateFileAndRefusesALink)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.142");
    AnswerReplaceWithYes();
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              // The answer has no suffix, yet the export has to end up in
                              // backup.bin. That file already exists, so the question about
                              // replacing it comes up as well.
                              ChooserScript::s_strAnswer = m_dir.filePath("backup");
                              const QString strFile = m_dir.filePath("backup.bin");
                              WriteFile("backup.bin", "old");
                              QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice("Export Remote config file successful!"));
                              // SetUp only configured this path, so its existence shows that the
                              // export created the folder, although the file itself went
                              // elsewhere.
                              EXPECT_TRUE(QFileInfo(m_strFolder).isDir());
                              // The struct keyword is required, because stat is also the name of
                              // the function called below. The empty braces set the fields to
                              // zero.
                              struct stat st
                              {
                              };
                              ASSERT_EQ(::stat(QFile::encodeName(strFile).constData(), &st), 0);
                              // The mask drops the file type bits. What is left has to be read and
                              // write for the owner and nothing for others, whatever mode the old
                              // file had.
                              EXPECT_EQ(st.st_mode & 0777, 0600u);
                              // The old content was 3 bytes, so a larger file is the new export.
                              EXPECT_GT(st.st_size, 3);

                              const QString strTarget = m_dir.filePath("elsewhere");
                              WriteFile("elsewhere", "keep");
                              // linked.bin is a link to the file "elsewhere". Writing through it
                              // would destroy content the operator never chose.
                              ASSERT_EQ(
                                  ::symlink(QFile::encodeName(strTarget).constData(),
                                            QFile::encodeName(m_dir.filePath("linked.bin")).constData()),
                                  0);
                              ChooserScript::s_strAnswer = m_dir.filePath("linked.bin");
                              QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice("Export Remote config file failed!"));
                              // Read by its own name and not through the link, so the check holds
                              // whatever became of linked.bin.
                              QFile target(strTarget);
                              ASSERT_TRUE(target.open(QIODevice::ReadOnly));
                              EXPECT_EQ(target.readAll(), "keep");
                          }));
}

// An export the device refuses leaves the file it was to replace as it was, and nothing beside it.
TEST_F(DeviceMaintenanceTest, AFailedExportKeepsTheOldFile)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.151");
    AnswerReplaceWithYes();
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ChooserScript::s_strAnswer = m_dir.filePath("kept.bin");
            WriteFile("kept.bin", "old export");
            // Fails the next fetch of the configuration and no later one, so the second export in
            // this test succeeds without further setup.
            QuadrelSim::FailNext("QDR_GetConfigFile", 7);
            QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
            EXPECT_TRUE(WaitNotice("Export Remote config file failed!"));
            QFile kept(m_dir.filePath("kept.bin"));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "old export");
            QDir folder(m_dir.path());
            // Hidden and system entries are listed too, so a temporary file with a leading dot or
            // a dangling link would show up as a leftover.
            EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"kept.bin"});
            // The next export replaces it whole.
            QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
            EXPECT_TRUE(WaitNotice("Export Remote config file successful!"));
            // "old export" is 10 bytes long, so a larger file holds the new content.
            EXPECT_GT(QFileInfo(m_dir.filePath("kept.bin")).size(), 10);
            EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"kept.bin"});
        }));
}

TEST_F(DeviceMaintenanceTest, ImportTellsWhetherTheDeviceReboots)
{
    // bAway says whether the device stops answering shortly after the import, which has to agree
    // with what the notice promises.
    struct Case
    {
        int iType;
        const char* pszNotice;
        bool bAway;
    } cases[] = {
        {65, "Import Remote config file successful! The device is rebooting now!", true},
        {31, "Import Remote config file successful! Take effect after reboot", false},
    };
    int iCase = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iType);
        const auto hDevice = AddProfileDevice(c.iType, "192.0.2." + std::to_string(143 + iCase));
        // iCase is raised here, after the address has used it: the first device gets 143 and
        // "export 0.bin", the second 144 and "export 1.bin".
        const QString strFile = m_dir.filePath(QStringLiteral("export %1.bin").arg(iCase++));
        int32_t iUserID = -1;
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  // Kept for the direct SDK calls made after the dialog has
                                  // closed.
                                  iUserID = hDevice->GetUserID();
                                  ChooserScript::s_strAnswer = strFile;
                                  QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                                  ASSERT_TRUE(WaitNotice("Export Remote config file successful!"));
                                  // The chooser's answer is unchanged, so the device is given its
                                  // own export, a file it has to accept.
                                  QTest::mouseClick(Form(dialog).m_pImportCfgBtn, Qt::LeftButton);
                                  EXPECT_TRUE(WaitNotice(c.pszNotice));
                                  // The options are those of the latest chooser, the import's.
                                  // Masking leaves the one flag in question, so other options do
                                  // not matter.
                                  EXPECT_EQ(ChooserScript::s_options & QFileDialog::DontUseNativeDialog,
                                            QFileDialog::DontUseNativeDialog);
                              }));
        std::vector<uint8_t> vecBuffer(180);
        const auto reachable = [&]
        { return QDR_GetDVRConfig(iUserID, DEVICE_GET, -1, vecBuffer.data(), 180, nullptr) != QDR_FALSE; };
        // 2900 ms and then 200 ms more bracket the start of the reboot: the device still answers
        // at 2.9 seconds and, where bAway is set, no longer at 3.1. A device that waits for a
        // later reboot answers both times.
        QuadrelSim::AdvanceClock(2900);
        QuadrelSim::SettleEvents();
        EXPECT_TRUE(reachable());
        QuadrelSim::AdvanceClock(200);
        QuadrelSim::SettleEvents();
        EXPECT_EQ(reachable(), !c.bAway);
    }
}

// Import and export list the same files and pick up where the other left off; the first opens in the
// configured folder.
TEST_F(DeviceMaintenanceTest, ImportAndExportShareTheirFilterAndTheFolderLastChosen)
{
    const auto hDevice = AddProfileDevice(31, "192.0.2.151");
    QTemporaryDir other(QDir::tempPath() + "/vx chosen XXXXXX");
    ASSERT_TRUE(other.isValid());
    // Made absolute and clean, since the folder is compared as text with what the chooser was
    // given.
    const QString strOther = QDir(other.path()).absolutePath();
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ChooserScript::s_strAnswer = strOther + "/first.bin";
                              QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                              ASSERT_TRUE(WaitNotice("Export Remote config file successful!"));
                              // Copied now, because the import's chooser overwrites the static
                              // list.
                              const QStringList exportFilters = ChooserScript::s_filters;
                              EXPECT_EQ(exportFilters, QStringList{"Config Files (*.bin)"});

                              // With nothing chosen no import starts, but the chooser has still
                              // noted the folder and filters it was opened with.
                              ChooserScript::s_strAnswer = QString();
                              QTest::mouseClick(Form(dialog).m_pImportCfgBtn, Qt::LeftButton);
                              EXPECT_EQ(ChooserScript::s_strDirectory, strOther) << "the export's folder";
                              EXPECT_EQ(ChooserScript::s_filters, exportFilters);

                              ChooserScript::s_strAnswer = strOther + "/first.bin";
                              QTest::mouseClick(Form(dialog).m_pImportCfgBtn, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice(
                                  "Import Remote config file successful! Take effect after reboot"));
                              ChooserScript::s_strAnswer = QString();
                              QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                              EXPECT_EQ(ChooserScript::s_strDirectory, strOther) << "the import's folder";
                          }));
    // The remembered folder gone, the configured folder again.
    other.remove();
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ChooserScript::s_strAnswer = QString();
                              QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                              // absolutePath drops the trailing slash that m_strFolder carries, so
                              // that the two texts can be equal.
                              EXPECT_EQ(ChooserScript::s_strDirectory, QDir(m_strFolder).absolutePath());
                          }));
}

// Files the device cannot take change nothing on it.
TEST_F(DeviceMaintenanceTest, ABrokenConfigurationFileChangesNothing)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.150", &id);
    // An intact file for this device type with one block of 180 bytes, each 7. The variants below
    // spoil a copy in one place each, and a block taken by mistake would show as sevens in the
    // final comparison.
    std::vector<uint8_t> vecGood =
        QuadrelSim::MakeConfigFile({196, "Hybrid DVR"}, {{DEVICE_GET, 0, std::vector<uint8_t>(180, 7)}});
    const auto bytes = [](const std::vector<uint8_t>& vec)
    { return QByteArray(reinterpret_cast<const char*>(vec.data()), static_cast<qsizetype>(vec.size())); };
    std::vector<uint8_t> vecBadCrc = vecGood;
    // Flipping each bit of the last byte is certain to change it, whatever its value, so the
    // checksum no longer fits.
    vecBadCrc.back() ^= 0xFF;
    std::vector<uint8_t> vecWrongType = vecGood;
    vecWrongType[0] = 'X';
    std::vector<uint8_t> vecOversized = vecGood;
    // Bytes 56 and 57 both become 0xFF, so the block claims at least 65535 bytes where 180 follow.
    vecOversized[48 + 8] = 0xFF; // the block's length
    vecOversized[48 + 9] = 0xFF;
    // The first entry loses its last 9 bytes; the last entry is 1048577 bytes long, one more than
    // 1 MiB.
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"truncated.bin", bytes(vecGood).left(static_cast<qsizetype>(vecGood.size()) - 9)},
        {"bad crc.bin", bytes(vecBadCrc)},
        {"wrong type.bin", bytes(vecWrongType)},
        {"oversized block.bin", bytes(vecOversized)},
        {"too big.bin", QByteArray((1 << 20) + 1, 'Q')},
    };
    const std::vector<uint8_t> vecBefore = Peek(id, DEVICE_GET);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              for (const auto& [strName, baBytes] : files)
                              {
                                  SCOPED_TRACE(strName.toStdString());
                                  ChooserScript::s_strAnswer = WriteFile(strName, baBytes);
                                  // All the files expect the same notice, so without the marker
                                  // the failure of one file would count for the next.
                                  Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
                                  ASSERT_TRUE(QTest::qWaitFor([] { return Notices()->LastNotice() == "-"; },
                                                              TimeLimit(5000)));
                                  QTest::mouseClick(Form(dialog).m_pImportCfgBtn, Qt::LeftButton);
                                  EXPECT_TRUE(WaitNotice("Import Remote config file failed!"));
                              }
                          }));
    EXPECT_EQ(Peek(id, DEVICE_GET), vecBefore);
}

// The device reads the chosen file while the dialog waits behind its wait dialog: a device that takes its
// time does not hold the window. Should the import hold the GUI thread after all, a watchdog lets the held
// call go and the test fails instead of hanging.
TEST_F(DeviceMaintenanceTest, TheImportRunsWhileTheDialogStaysResponsive)
{
    const auto hDevice = AddProfileDevice(31, "192.0.2.151");
    const QString strFile = m_dir.filePath("slow import.bin");
    // The mutex guards bOver, which the test's thread sets and the watchdog reads.
    std::mutex mtx;
    std::condition_variable cv;
    bool bOver = false;
    // A thread of its own, because a held GUI thread could run neither a timer nor the rest of the
    // test.
    std::thread watchdog(
        [&]
        {
            std::unique_lock lock(mtx);
            // Returns false only when the time is up with bOver still unset. The predicate also
            // covers a test that is over before the watchdog begins to wait.
            if (!cv.wait_for(lock, TimeLimit(std::chrono::seconds(20)), [&] { return bOver; }))
                QuadrelSim::ReleaseHangs();
        });
    bool bHeldBehindWaitDialog = false;
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ChooserScript::s_strAnswer = strFile;
            QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
            ASSERT_TRUE(WaitNotice("Export Remote config file successful!"));
            QuadrelSim::Fault fault;
            fault.function = "QDR_SetConfigFile";
            // A delay of -1 holds the call until ReleaseHangs.
            fault.delayMs = -1;
            QuadrelSim::InjectFault(fault);
            // Arranged before the click, since the wait dialog comes up inside it. If the import
            // held the GUI thread, this callback could not see the call hanging and the flag would
            // stay false.
            WhenModal<ChaseDialog>(
                [&](ChaseDialog*)
                {
                    bHeldBehindWaitDialog =
                        QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000));
                    // Lets the import finish. Until this runs, the wait dialog has nothing to end
                    // for.
                    QuadrelSim::ReleaseHangs();
                });
            QTest::mouseClick(Form(dialog).m_pImportCfgBtn, Qt::LeftButton);
            EXPECT_TRUE(WaitNotice("Import Remote config file successful! Take effect after reboot"));
        }));
    {
        // Set under the mutex, so the change cannot fall between the watchdog's look at bOver and
        // its going to sleep, where the notification would be lost.
        std::lock_guard lock(mtx);
        bOver = true;
    }
    cv.notify_all();
    // The watchdog uses locals of this function by reference, so it has to end before they do.
    watchdog.join();
    EXPECT_TRUE(bHeldBehindWaitDialog);
}

// The device stops answering the upgrade's state query. Cancel gives the window back at once and it
// closes; a dialog closed without Cancel goes at once too. Either way the handle is closed on a worker
// once the held query returns, the device drops the upgrade, and the late answer lands nowhere.
class DeviceMaintenanceHangTest : public DeviceMaintenanceTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DeviceMaintenanceHangTest, AnUpgradeWhosePollHangsIsLeftWithoutWaiting)
{
    const bool bCancel = GetParam(); // else the dialog is closed as its owner ends it
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.152", &id);
    const QString strFile = WriteFile(
        "firmware image.dav", QByteArray::fromStdString(QuadrelSim::FirmwareFor(id, 0x04020000, 0x001A0301)));
    // For the ways out by a failing ASSERT: a worker still held in the query would outlast the
    // test. The normal path does the same steps itself and dismisses the guard.
    auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone(TimeLimit(10000));
        });
    // The first poll answers, the next one is held.
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetUpgradeState";
    hang.delayMs = -1;
    hang.skip = 1;
    QuadrelSim::InjectFault(hang);
    // These results are taken while the dialog still exists and checked after RunDialog has
    // returned.
    qint64 i64FreedMs = -1;
    qint64 i64GapMs = -1;
    int iHeld = 0;
    QString strNotice;
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_OTHER);
            SetUpgradePath(dialog, strFile);
            auto* pCancel = dialog.findChild<QPushButton*>("m_ppushButton_CancelUpgrade");
            ASSERT_NE(pCancel, nullptr);
            // Cancel shows only while an upgrade runs: hidden here, visible right after the click,
            // hidden again once cancelled.
            EXPECT_FALSE(pCancel->isVisible());
            QTest::mouseClick(Form(dialog).m_ppushButton_Update, Qt::LeftButton);
            EXPECT_TRUE(pCancel->isVisible());
            // Past this point a worker is inside the held query, which is the situation the times
            // below are measured in.
            ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
            // Started once the query hangs, so the longest gap it reports is about leaving the
            // upgrade and not about starting it.
            CGuiGapProbe probe;
            QElapsedTimer clock;
            clock.start();
            if (bCancel)
            {
                CQuestionAnswerer answerer;
                QTest::mouseClick(pCancel, Qt::LeftButton);
                EXPECT_EQ(answerer.Asked(),
                          QStringList{"Cancel the upgrade? The device keeps the firmware it runs."});
                // Checked without waiting: the controls have to be back although the query has not
                // returned.
                EXPECT_TRUE(Form(dialog).m_ppushButton_Update->isEnabled());
                EXPECT_TRUE(Form(dialog).m_pRebootBtn->isEnabled());
                EXPECT_FALSE(pCancel->isVisible());
                // The same close is refused while an upgrade runs, so the window going away shows
                // that the dialog counts the upgrade as over.
                Close(dialog);
                EXPECT_FALSE(dialog.isVisible());
            }
            else
            {
                // Ends the dialog directly, without the Cancel button or its question.
                dialog.reject();
            }
            i64FreedMs = clock.elapsed();
            // Lets what is already queued be handled, so that it counts towards the gap and the
            // notice read below is the latest.
            DeliverQueuedEvents();
            i64GapMs = probe.LongestGapMs();
            iHeld = QuadrelSim::HangingCalls();
            strNotice = Notices()->LastNotice();
        }));
    EXPECT_LT(i64FreedMs, TimeLimit(100));
    EXPECT_LT(i64GapMs, TimeLimit(50));
    EXPECT_GE(iHeld, 1) << "the state query was still held";
    if (bCancel)
        EXPECT_EQ(strNotice, "Upgrade cancelled.");
    // The handle has to stay open as long as a query is using it, even though the dialog is gone.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseUpgradeHandle"), 0);
    // The guard's work is done in the open from here, because the checks below depend on its
    // order: release the query, wait for the worker, then look at the handle.
    release.dismiss();
    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
    // Delivers what the worker posted on its way out, so the late answer has had its chance to
    // cause a notice before the check for one.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseUpgradeHandle"), 1);
    EXPECT_EQ(QuadrelSim::OpenJobHandles(id), 0);
    EXPECT_EQ(Notices()->LastNotice(), strNotice) << "nothing arrived after the window closed";
    // Thirty seconds on the device's clock give an upgrade that was not really dropped the time to
    // go on and be counted.
    QuadrelSim::AdvanceClock(30000);
    EXPECT_EQ(QuadrelSim::UpgradeCount(id), 0);
}

// false closes the dialog while the query hangs, true presses Cancel first.
INSTANTIATE_TEST_SUITE_P(CancelOrClose, DeviceMaintenanceHangTest, ::testing::Bool());

// A camera's file on a recorder: the recorder refuses it and the notice says why; nothing changes.
TEST_F(DeviceMaintenanceTest, AFileOfAnotherModelIsRefusedWithItsReason)
{
    const auto hCamera = AddProfileDevice(31, "192.0.2.152");
    int id = -1;
    const auto hRecorder = AddProfileDevice(196, "192.0.2.153", &id);
    const QString strFile = m_dir.filePath("camera.bin");
    // Set once for both dialogs: the camera exports to this file, then the recorder is given the
    // same one to import.
    ChooserScript::s_strAnswer = strFile;
    ASSERT_TRUE(RunDialog(hCamera,
                          [&](CDeviceConfig& dialog)
                          {
                              QTest::mouseClick(Form(dialog).m_pExportCfgBtn, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice("Export Remote config file successful!"));
                          }));
    // Users and general configuration are both read before the import, so a file applied in part
    // would show in either block.
    const std::vector<uint8_t> vecUsers = Peek(id, 1006);
    const std::vector<uint8_t> vecGeneral = Peek(id, DEVICE_GET);
    ASSERT_TRUE(RunDialog(hRecorder,
                          [&](CDeviceConfig& dialog)
                          {
                              QTest::mouseClick(Form(dialog).m_pImportCfgBtn, Qt::LeftButton);
                              // The notice carries the error code and its reason, joined without a
                              // blank, as for the refused upgrade.
                              EXPECT_TRUE(
                                  WaitNotice("Import Remote config file failed! Error code is 80.Device "
                                             "model does not match when importing parameters."));
                          }));
    EXPECT_EQ(Peek(id, 1006), vecUsers);
    EXPECT_EQ(Peek(id, DEVICE_GET), vecGeneral);
}

} // namespace
