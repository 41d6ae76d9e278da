// Formatting the checked disks of the HDD page one after the other on the world clock: failures
// gathered into one message, the reboot question of the types that need it, the groups kept, a device
// that stops answering and a missing privilege.
#include "MaintHarness.h"

#include "Pages/Config/Storage/CDiskQuotaCfg.h"
#include "Pages/Config/Storage/ESATASASUsage.h"
#include "Pages/Config/Storage/ui_CDiskQuotaCfgClass.h"
#include "Pages/Config/Storage/ui_ESATASASUsage.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include <quadrel/Quadrel.h>

#include <QApplication>
#include <QComboBox>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QThreadPool>

namespace
{

// The disk table as the tests address it: 8 bytes ahead of the entries, then 144 bytes for each
// disk, with the group in byte 20 of an entry. The first disk's group is therefore at 8 + 20 = 28,
// and a table of two disks spans 8 + 2 * 144 = 296 bytes.
constexpr size_t DISKS = 8;
constexpr size_t DISK_ENTRY = 144;
constexpr size_t DISK_GROUP = 20;

// The helpers are static and keep nothing between calls; the state of a run lives in the dialog
// and in the simulated device. A test shows the HDD page first, then checks rows, arms its faults
// and has an answerer alive before it clicks Format.
class DiskFormattingTest : public CMaintFixture
{
protected:
    static CTableView* Disks(CDeviceConfig& dialog) { return Form(dialog).m_pHDDTreeView; }

    // Rows count from 0 while the page and its messages number the disks from 1, so row 0 is "Hard
    // disk 1". The check box sits in column 0.
    static void CheckRows(CDeviceConfig& dialog, std::initializer_list<int> rows)
    {
        for (int iRow : rows)
            Disks(dialog)->SetItemCheckState(iRow, 0, true);
    }

    // The Format button clicked with every question answered (Cancel from iCancelFrom on); the run
    // then goes on by itself.
    static void ClickFormat(CDeviceConfig& dialog, CQuestionAnswerer& answerer)
    {
        (void)answerer;
        // The answerer is asked for as a parameter so that no test can click without one: the
        // click leads to a question, and nobody else is there to answer it. It has to outlive the
        // run as well, since the reboot type asks a second question at the end.
        QTest::mouseClick(Form(dialog).m_pHDDFromatBtn, Qt::LeftButton);
    }

    // The page disables the dialog for the length of a run, so the dialog being enabled again is
    // the sign of its end. The condition also holds when no run has started, which is why the
    // tests check notices or call counts besides.
    static bool RunOver(CDeviceConfig& dialog)
    {
        return PollUntil("QDR_GetFormatProgress", [&] { return dialog.isEnabled(); });
    }

    // Returns the page's own working bytes, not a copy: a write through the pointer counts as an
    // edit by the operator, and the next save sends it. The result is null when the page holds no
    // record named "disks".
    static uint8_t* DisksWorking(CDeviceConfig& dialog)
    {
        for (const PageRecord& record : std::as_const(dialog).Page(CDeviceConfig::ROW_HDD).records)
        {
            // Wrapping the name in a std::string compares the text; comparing the two C strings
            // directly would compare their addresses.
            if (std::string(record.pszName) == "disks")
                return record.view().pWorking;
        }
        return nullptr;
    }
};

TEST_F(DiskFormattingTest, AFailedStartIsNamedAtTheEndAndTheNextDiskFormats)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(196, "192.0.2.120", {0, 0}, &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            ASSERT_EQ(Disks(dialog)->GetRowCount(), 2);
            EXPECT_EQ(Disks(dialog)->GetItemText(1, 0), "2");
            EXPECT_EQ(Disks(dialog)->GetItemText(0, 4), "Normal Status");
            CheckRows(dialog, {0, 1});
            // One failure is armed for two checked disks: the start of the first gets error 5 and
            // the second goes through. That gives two QDR_FormatDisk calls below but a single
            // format counted on the device.
            QuadrelSim::FailNext("QDR_FormatDisk", 5);
            CQuestionAnswerer answerer;
            ClickFormat(dialog, answerer);
            EXPECT_FALSE(dialog.isEnabled());
            ASSERT_TRUE(RunOver(dialog));
            EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to format selected HDD?"});
            EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " Hard disk 1  HDD formatting failed!"));
            // The bar ends at 100 although one of the two disks failed: it shows how far the run
            // has got, not how well it went.
            EXPECT_EQ(Form(dialog).m_pHDDProgressBar->value(), 100);
            EXPECT_TRUE(Form(dialog).m_pHDDFromatBtn->isEnabled());
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 2);
            // The disks were read again after the run.
            const std::vector<std::string> vecGets = JournalGets();
            EXPECT_NE(std::find(vecGets.begin(), vecGets.end(), "1054/-1"), vecGets.end());
        }));
    EXPECT_EQ(QuadrelSim::FormatCount(id), 1);
}

TEST_F(DiskFormattingTest, TheRebootTypeAsksToRebootAndReadsNothingAgain)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(200, "192.0.2.121", {0}, &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            // Column 6 is where a device of type 196 shows the disk's group, as in "Group03"; type
            // 200 has this column and the next one hidden.
            EXPECT_TRUE(Disks(dialog)->isColumnHidden(6));
            EXPECT_TRUE(Disks(dialog)->isColumnHidden(7));
            CheckRows(dialog, {0});
            // Cleared after the page was shown, so that the reads of opening it do not count.
            // Whatever the journal holds at the end was read by the run itself.
            QuadrelSim::ClearJournal();
            // Questions count from 0: question 0, whether to format, is accepted, and from
            // question 1 on the answer is Cancel.
            CQuestionAnswerer answerer(1); // the reboot is declined
            ClickFormat(dialog, answerer);
            ASSERT_TRUE(RunOver(dialog));
            // RunOver returns as soon as the dialog is enabled, and the reboot question may still
            // be on its way then, so the test waits until both questions have been asked.
            ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Asked().size() == 2; }, TimeLimit(5000)));
            EXPECT_EQ(answerer.Asked().at(1), "HDD formatting succeed. This will take effect "
                                              "after rebooting device, reboot now?");
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_RebootDVR"), 0);
            EXPECT_TRUE(JournalGets().empty());
            EXPECT_TRUE(Form(dialog).m_plabelFormatHDDNum->text().isEmpty());
        }));
}

// The group the operator gave a disk before formatting it survives the refresh, and the save writes it.
TEST_F(DiskFormattingTest, TheGroupSetBeforeFormattingIsKeptAndSaved)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(196, "192.0.2.122", {0, 0}, &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              uint8_t* pDisks = DisksWorking(dialog);
                              ASSERT_NE(pDisks, nullptr);
                              // Byte 8 + 20 = 28, the first disk's group, is set in the working
                              // copy before the format starts. The refresh at the end of the run
                              // reads the table from the device, which does not know this value
                              // yet, so the page has to carry it over.
                              pDisks[DISKS + DISK_GROUP] = 3;
                              CheckRows(dialog, {0});
                              CQuestionAnswerer answerer;
                              ClickFormat(dialog, answerer);
                              ASSERT_TRUE(RunOver(dialog));
                              EXPECT_TRUE(WaitNotice("HDD formatting succeed."));
                              // The working bytes are looked up again instead of read through
                              // pDisks, so the check does not depend on the refresh leaving the
                              // buffer where it was.
                              EXPECT_EQ(DisksWorking(dialog)[DISKS + DISK_GROUP], 3);
                              EXPECT_EQ(Disks(dialog)->GetItemText(0, 6), "Group03");
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              // A journal entry is the command and the channel, -1 standing where
                              // no channel applies. 1055 writes the table that 1054 reads, so the
                              // group goes out in a single write.
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1055/-1"});
                          }));
    const std::vector<uint8_t> vecDisks = Peek(id, 1054);
    ASSERT_GT(vecDisks.size(), DISKS + DISK_ENTRY);
    EXPECT_EQ(vecDisks[DISKS + DISK_GROUP], 3);
}

// The disks read again after the run fail: the page keeps the table it had, and a save writes nothing.
TEST_F(DiskFormattingTest, AFailedReadAfterTheRunKeepsTheTable)
{
    const auto hDevice = AddDiskDevice(196, "192.0.2.123", {0, 0}, nullptr);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              const QString strFirst = Disks(dialog)->GetItemText(0, 2);
                              // An empty text here would make the comparison after the run pass
                              // without showing that the table was kept.
                              ASSERT_FALSE(strFirst.isEmpty());
                              // A real copy of all 296 bytes, because DisksWorking points into the
                              // live table and would show any change on both sides of the
                              // comparison.
                              const std::vector<uint8_t> vecShown(
                                  DisksWorking(dialog), DisksWorking(dialog) + DISKS + 2 * DISK_ENTRY);
                              CheckRows(dialog, {0});
                              CQuestionAnswerer answerer;
                              // Armed after the page has been shown, or the fault would hit the
                              // reads of opening it. Starting a format and querying its progress
                              // use other functions, so the failure waits for the read that
                              // follows the run.
                              QuadrelSim::FailNext("QDR_GetDVRConfig", 7);
                              ClickFormat(dialog, answerer);
                              ASSERT_TRUE(RunOver(dialog));
                              EXPECT_EQ(Disks(dialog)->GetItemText(0, 2), strFirst);
                              EXPECT_EQ(std::vector<uint8_t>(DisksWorking(dialog),
                                                             DisksWorking(dialog) + DISKS + 2 * DISK_ENTRY),
                                        vecShown);
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              // Nothing to write means that the failed read also left no
                              // difference between the working table and the one the page compares
                              // it with.
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{});
                          }));
}

// A device that stops answering fails the disk after 30 queries instead of keeping the dialog disabled.
TEST_F(DiskFormattingTest, ThirtyFailedQueriesFailTheDisk)
{
    const auto hDevice = AddDiskDevice(196, "192.0.2.123", {0}, nullptr);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              CheckRows(dialog, {0});
                              // The failure is repeated 1000 times, far more than the page will
                              // ask for, so it is the page's own limit of 30 that ends the run and
                              // not the device recovering.
                              QuadrelSim::FailNext("QDR_GetFormatProgress", 7, 1000);
                              CQuestionAnswerer answerer;
                              ClickFormat(dialog, answerer);
                              ASSERT_TRUE(RunOver(dialog));
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetFormatProgress"), 30);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() +
                                                     " Hard disk 1  HDD formatting failed!"));
                              // About 970 of the 1000 failures are still armed at this point; they
                              // are dropped before the dialog closes.
                              QuadrelSim::ClearFaults();
                          }));
}

// A progress query the device never answers runs on a worker: the window keeps answering, each tick it
// is still out counts as a failed query, and the disk fails after 30 of them with the dialog given back.
// The held query, when it returns, closes the handle on its worker and reports nowhere.
TEST_F(DiskFormattingTest, AHeldProgressQueryFailsTheDiskWithoutHoldingTheWindow)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(196, "192.0.2.129", {0}, &id);
    // An assertion that fails returns from the test at once, and the worker would then stay stuck
    // in the held query. The guard lets it go and waits for the pool on every early way out.
    auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone(TimeLimit(10000));
        });
    // A delay of -1 holds the call until ReleaseHangs. With a skip of 1 the first query is
    // answered and the one after it is held, so the hang falls into a run that is already under
    // way.
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetFormatProgress";
    hang.delayMs = -1;
    hang.skip = 1;
    QuadrelSim::InjectFault(hang);
    qint64 i64GapMs = -1;
    int iHeld = 0;
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            CheckRows(dialog, {0});
            CQuestionAnswerer answerer;
            ClickFormat(dialog, answerer);
            ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
            EXPECT_FALSE(dialog.isEnabled());
            // The gap is read while the query is held, before the run's end shows its message.
            CGuiGapProbe probe;
            ASSERT_TRUE(QTest::qWaitFor(
                [&]
                {
                    if (!dialog.isEnabled())
                        i64GapMs = probe.LongestGapMs();
                    return dialog.isEnabled();
                },
                TimeLimit(5000)));
            // Counted before anything is released. One held call shows that the page did not send
            // a new query on each tick: the 30 failures are ticks that found the same query still
            // out.
            iHeld = QuadrelSim::HangingCalls();
            EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " Hard disk 1  HDD formatting failed!"));
            // The held query is still using the format handle, so giving up on the disk must not
            // close it.
            EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseFormatHandle"), 0);
        }));
    EXPECT_LT(i64GapMs, TimeLimit(50));
    EXPECT_EQ(iHeld, 1) << "the progress query was still held";
    const QString strNotice = Notices()->LastNotice();
    // From here on the test takes the guard's steps itself, because it has to look at the result
    // between them and the end.
    release.dismiss();
    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
    // The order matters: the query is released, the worker finishes, and then anything it posted
    // to this thread is delivered. Checking earlier could miss a late report and pass by mistake.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseFormatHandle"), 1);
    EXPECT_EQ(QuadrelSim::OpenJobHandles(id), 0);
    EXPECT_EQ(Notices()->LastNotice(), strNotice);
}

TEST_F(DiskFormattingTest, AMissingPrivilegeStopsTheRunAndGivesTheDialogBack)
{
    const auto hDevice = AddDiskDevice(196, "192.0.2.124", {0, 0}, nullptr);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              CheckRows(dialog, {0, 1});
                              // Error 2 ends the whole run, unlike error 5, after which the next
                              // disk is tried. With two disks checked, the single QDR_FormatDisk
                              // call below proves the stop.
                              QuadrelSim::FailNext("QDR_FormatDisk", 2);
                              CQuestionAnswerer answerer;
                              ClickFormat(dialog, answerer);
                              EXPECT_TRUE(
                                  WaitNotice(dialog.GetDeviceName() + " No privilege to format HDD."));
                              EXPECT_TRUE(dialog.isEnabled());
                              EXPECT_TRUE(Form(dialog).m_pHDDFromatBtn->isEnabled());
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 1);
                          }));
}

// Formatting a disk while the device already formats one (from another client): the device's reason is
// shown, the run stops and the running format goes on.
TEST_F(DiskFormattingTest, AFormatOnABusyDeviceStopsWithTheDevicesReason)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(196, "192.0.2.125", {0, 0}, &id);
    // Started before the dialog opens and kept until the end of the test, where it must still be
    // running. No fault is injected here: the refusal with code 27 is the simulated device's own
    // answer.
    const COtherClientsFormat format(id, "192.0.2.125", 1);
    ASSERT_TRUE(format.Started());
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              CheckRows(dialog, {0, 1});
                              CQuestionAnswerer answerer;
                              ClickFormat(dialog, answerer);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() +
                                                     " HDD formatting failed! Error code is 27.Hard disk is "
                                                     "formatting, operation cannot be done."))
                                  << Notices()->LastNotice().toStdString();
                              EXPECT_TRUE(dialog.isEnabled());
                              EXPECT_TRUE(Form(dialog).m_pHDDFromatBtn->isEnabled());
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 1);
                          }));
    EXPECT_TRUE(format.Running());
}

TEST_F(DiskFormattingTest, NoCheckedDiskAsksForOne)
{
    const auto hDevice = AddDiskDevice(196, "192.0.2.125", {0}, nullptr);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              CQuestionAnswerer answerer;
                              ClickFormat(dialog, answerer);
                              ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); },
                                                          TimeLimit(5000)));
                              // This one prompt is all that was asked, so the question whether to
                              // format did not come up without a checked disk.
                              EXPECT_EQ(answerer.Asked(), QStringList{"Please select one disk at least."});
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 0);
                          }));
}

} // namespace

namespace
{

using HddPageTest = CMaintFixture;

// A channel quota the device refuses is reported under its label and written again by the next save;
// the accepted ones are not.
TEST_F(HddPageTest, ARefusedQuotaIsReportedAndKept)
{
    const auto hDevice = AddDiskDevice(196, "192.0.2.126", {0}, nullptr);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            CRecordView quotas;
            for (const PageRecord& record : std::as_const(dialog).Page(CDeviceConfig::ROW_HDD).records)
            {
                if (std::string(record.pszName) == "channel quotas")
                    quotas = record.view();
            }
            ASSERT_FALSE(quotas.IsEmpty());
            // Each channel's quota takes 160 bytes, so the same field of channel 2 is at 160 + 8 =
            // 168. Flipping the lowest bit makes the value differ from the one read, whatever that
            // was.
            quotas.pWorking[8] ^= 1;       // channel 1
            quotas.pWorking[160 + 8] ^= 1; // channel 2
            // One refusal for two changed channels: 1279/1 fails, 1279/2 is still sent and
            // accepted. The second save then has channel 1 alone left to write.
            QuadrelSim::FailNext("QDR_SetDVRConfig", 29);
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), (std::vector<std::string>{"1279/1", "1279/2"}));
            EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " Save failed! Error item:Quota"));
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1279/1"});
            EXPECT_TRUE(WaitNotice("Save successful."));
        }));
}

} // namespace

namespace
{

// A new use of the eSATA port is written alone; the device restarts by itself three world seconds later
// and the report says so without asking.
TEST_F(HddPageTest, ANewESATAUseRestartsTheDevice)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(199, "192.0.2.127", {0, 0}, &id);
    int32_t iUserID = -1;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              // Kept for the end of the test, which queries the device directly
                              // once the dialog has closed.
                              iUserID = hDevice->GetUserID();
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              ASSERT_TRUE(Form(dialog).m_pSATASASConfigBtn->isVisibleTo(&dialog));
                              QTimer timer;
                              // The click that opens the eSATA box does not return until the box
                              // is closed, so the box has to be worked from a timer running inside
                              // its event loop. Ticks that find another modal window, or none, do
                              // nothing.
                              QObject::connect(&timer, &QTimer::timeout,
                                               []
                                               {
                                                   auto* pBox = qobject_cast<ESATASASUsage*>(
                                                       QApplication::activeModalWidget());
                                                   if (pBox == nullptr)
                                                       return;
                                                   EXPECT_FALSE(pBox->Form().m_pcomboBoxminiSAS->isEnabled());
                                                   pBox->Form().m_pradioButtonRecord->setChecked(true);
                                                   QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                                               });
                              timer.start(10);
                              QTest::mouseClick(Form(dialog).m_pSATASASConfigBtn, Qt::LeftButton);
                              timer.stop();
                              // Cleared once the box is closed, so that the journal shows the
                              // writes of the save alone.
                              QuadrelSim::ClearJournal();
                              CQuestionAnswerer answerer;
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"6121/-1"});
                              EXPECT_TRUE(WaitNotice("Save settings successful. Device is rebooting now..."));
                              EXPECT_TRUE(answerer.Asked().isEmpty());
                          }));
    // 6120 reads back what 6121 wrote; byte 4 now holds 1, the use chosen with the Record button.
    EXPECT_EQ(Peek(id, 6120)[4], 1);
    std::vector<uint8_t> vecBuffer(180);
    // A plain configuration read serves as the probe: it succeeds while the device is up and fails
    // once it has gone down to restart. The buffer is as long as the size passed with it.
    const auto reachable = [&]
    { return QDR_GetDVRConfig(iUserID, 1100, -1, vecBuffer.data(), 180, nullptr) != QDR_FALSE; };
    // The two steps bracket the restart: 2900 ms is just short of the three seconds, and 200 more
    // make 3100, just past them. Events are settled after each step so that the device has acted
    // on the new time before it is asked.
    QuadrelSim::AdvanceClock(2900);
    QuadrelSim::SettleEvents();
    EXPECT_TRUE(reachable());
    QuadrelSim::AdvanceClock(200);
    QuadrelSim::SettleEvents();
    EXPECT_FALSE(reachable());
}

} // namespace

namespace
{

// IP channels whose quota slot would lie past the 64 slots are left out: read nor written, nor offered.
TEST_F(HddPageTest, QuotaSlotsPastTheTableAreSkipped)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(196, "192.0.2.128", {0}, &id);
    std::vector<uint8_t> vecIP = Peek(id, 1062);
    // Guards the writes below: the last byte touched is 19033 + 496 * 33 = 35401, well inside the
    // 38873 asked for here.
    ASSERT_GT(vecIP.size(), 19033u + 496u * 40u);
    for (size_t i = 30; i < 34; ++i) // channels 63 to 66 with the first digital channel 33
        vecIP[19033 + 496 * i] = 1;
    // The block is put back whole, with four bytes changed, before the dialog opens, so the page
    // finds these channels in its first read.
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1062, -1, vecIP));
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            const std::vector<std::string> vecGets = JournalGets();
            // The boundary from both sides: channel 64 uses the last of the 64 slots and is read,
            // channel 65 would be the first one past them.
            for (const char* pszRead : {"1278/63", "1278/64"})
                EXPECT_NE(std::find(vecGets.begin(), vecGets.end(), pszRead), vecGets.end()) << pszRead;
            for (const char* pszRead : {"1278/65", "1278/66"})
                EXPECT_EQ(std::find(vecGets.begin(), vecGets.end(), pszRead), vecGets.end()) << pszRead;
            QTimer timer;
            QStringList lstChannels;
            // The quota box is modal too and holds up the call that opens it, so the timer
            // collects the channels on offer and then rejects the box, which changes nothing.
            QObject::connect(&timer, &QTimer::timeout,
                             [&]
                             {
                                 auto* pBox = qobject_cast<CDiskQuotaCfg*>(QApplication::activeModalWidget());
                                 if (pBox == nullptr)
                                     return;
                                 for (int i = 0; i < pBox->Form().m_pChannelCmb->count(); ++i)
                                     lstChannels << pBox->Form().m_pChannelCmb->itemText(i);
                                 pBox->reject();
                             });
            timer.start(10);
            dialog.OnQuotaBtnClick();
            // With the first digital channel at 33, IP camera n is channel 32 + n: camera 32 is
            // channel 64 and is offered, cameras 33 and 34 are channels 65 and 66 and are not.
            EXPECT_TRUE(lstChannels.contains("IP Camera 32"));
            EXPECT_FALSE(lstChannels.contains("IP Camera 33"));
            EXPECT_FALSE(lstChannels.contains("IP Camera 34"));
        }));
}

} // namespace
