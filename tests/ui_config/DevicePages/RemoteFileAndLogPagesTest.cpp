// The Log page: the device-log search delivered in batches under its progress dialog, the export of
// the rows to XML, a cancelled search that keeps its rows, and a refused search.
#include "MaintHarness.h"

#include "Pages/Config/Storage/CRemoteBackup.h"
#include "Pages/Config/Storage/ui_RemoteBackup.h"
#include "PlayWnd/CPicturePlayWnd.h"
#include "Public/CLogBackup.h"
#include "Public/CPathComboBox.h"
#include "Public/CProgress.h"
#include "Public/CPushButton.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Drives the Log and Files pages of the configuration dialog through their own widgets against a
// simulated device, then compares tables, notices and the journal of device calls with what was
// expected. A test adds a device, runs the dialog with a lambda, and inside it shows a page,
// searches and reads the result. The search helpers return once the button is enabled again, so
// rows are read after the worker has ended. Journal and armed failures are state shared with the
// simulator: clear or arm them just before the step they concern. Modal boxes are answered by a
// timer or slot set up beforehand.
class RemoteFileAndLogPagesTest : public CMaintFixture
{
protected:
    static CTableView* Logs(CDeviceConfig& dialog) { return Form(dialog).m_pLogTreeView; }

    // Search is offered again once the worker has ended and closed the device's searches.
    static void Search(CDeviceConfig& dialog)
    {
        // The click only starts the search; the wait below keeps the event loop running so that
        // the batches can reach the table. A refused search enables the button again too, so this
        // helper serves both outcomes.
        QTest::mouseClick(Form(dialog).m_pLogSearchBtn, Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return Form(dialog).m_pLogSearchBtn->isEnabled(); }, TimeLimit(10000)));
    }

    // Answers the next "Backup Log" dialog with the path.
    static void AnswerBackup(const QString& strPath)
    {
        // Call this before the click that opens the box: the timer has to be running already to
        // fire while the box is up. It belongs to the application, so it outlives this function.
        auto* pTimer = new QTimer(QCoreApplication::instance());
        QObject::connect(pTimer, &QTimer::timeout, pTimer,
                         [pTimer, strPath]
                         {
                             auto* pBox = qobject_cast<CLogBackup*>(QApplication::activeModalWidget());
                             // Until the box is the active modal widget, a tick does nothing and
                             // the next one, 10 ms later, looks again.
                             if (pBox == nullptr)
                                 return;
                             // The path is appended, so it is the last entry: with two entries
                             // present the count becomes 3 and index 2 is selected.
                             pBox->PathBox()->addItem(strPath);
                             pBox->PathBox()->setCurrentIndex(pBox->PathBox()->count() - 1);
                             pBox->OkButton()->click();
                             // The timer ends after one answer. It is deleted later, not at once,
                             // because this code runs inside its own signal.
                             pTimer->deleteLater();
                         });
        pTimer->start(10);
    }
};

TEST_F(RemoteFileAndLogPagesTest, TheLogComesInBatchesAndIsExported)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.160", &id);
    const size_t nEntries = QuadrelSim::DeviceLog(id).size();
    // These bounds fix the number of progress steps expected below. With 50 rows a batch, 251 to
    // 300 entries make six batches, and the closing step makes seven. A log outside this range
    // would need another number there.
    ASSERT_GT(nEntries, 250u);
    ASSERT_LE(nEntries, 300u);
    QTemporaryDir dir(QDir::tempPath() + "/log export XXXXXX");
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              // Drops the calls made while the dialog was opening, so that the
                              // journal holds those of the visit alone.
                              QuadrelSim::ClearJournal();
                              ShowPage(dialog, CDeviceConfig::ROW_LOG);
                              EXPECT_TRUE(JournalReads().empty()); // a visit reads nothing
                              EXPECT_FALSE(Form(dialog).m_pMainTypecomboBox->isEnabled());
                              int iBatches = 0;
                              QObject::connect(&dialog, &CDeviceConfig::SetProgressChanged, &dialog,
                                               [&iBatches](ProgressInfo) { ++iBatches; });
                              Search(dialog);
                              EXPECT_EQ(Logs(dialog)->GetRowCount(), static_cast<int>(nEntries));
                              EXPECT_EQ(iBatches, 7); // a step per batch, and the end's
                              // The first column is a running number that starts at 1, kept as
                              // text.
                              EXPECT_EQ(Logs(dialog)->GetItemText(0, 0), "1");
                              EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);

                              // The name is given without an extension and the folder has a space
                              // in it: the export has to add ".xml" itself and cope with the
                              // space.
                              AnswerBackup(dir.filePath("device log"));
                              QTest::mouseClick(Form(dialog).m_pBtnBackupRemoteLog, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice("Backup successful."));
                              QFile file(dir.filePath("device log.xml"));
                              // An ASSERT in this lambda leaves the lambda, not the test function.
                              ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                              // Counting the opening tag gives one hit per entry, since "</Log>"
                              // does not contain "<Log>".
                              EXPECT_EQ(file.readAll().count("<Log>"), static_cast<qsizetype>(nEntries));
                          }));
}

TEST_F(RemoteFileAndLogPagesTest, ACancelledSearchKeepsItsRowsAndClosesTheDevicesSearches)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.161", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_LOG);
                              // The progress dialog is cancelled at the first batch.
                              QObject::connect(&dialog, &CDeviceConfig::SetProgressChanged, &dialog,
                                               [](ProgressInfo)
                                               {
                                                   // The slot runs for later progress signals as well.
                                                   // By then the active modal widget may be another one
                                                   // or none, and the cast gives null, so nothing is
                                                   // rejected.
                                                   if (auto* pProgress = qobject_cast<CProgress*>(
                                                           QApplication::activeModalWidget()))
                                                       pProgress->reject();
                                               });
                              Search(dialog);
                              // Lets anything still posted by the worker arrive first. A batch
                              // delivered after the cancel would then show up as more than 50
                              // rows.
                              DeliverQueuedEvents();
                              // The first batch stays; none arrives after the cancel.
                              EXPECT_EQ(Logs(dialog)->GetRowCount(), 50);
                              EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);
                          }));
}

TEST_F(RemoteFileAndLogPagesTest, ARefusedSearchOrABadTimeOpensNothing)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.162", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_LOG);
                              // The next opening of a log search fails with error 2, which the
                              // page turns into the privilege notice.
                              QuadrelSim::FailNext("QDR_FindDVRLog_V30", 2);
                              Search(dialog);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " No query log privilege."));
                              // Index 2 searches by time only, so the time boxes open while the
                              // type boxes stay shut.
                              Form(dialog).m_pQueryModecomboBox->setCurrentIndex(2);
                              EXPECT_TRUE(Form(dialog).m_pLogStartDateTimeEdit->isEnabled());
                              EXPECT_FALSE(Form(dialog).m_pMainTypecomboBox->isEnabled());
                              // One second past the stop time is enough to put the two in the
                              // wrong order.
                              Form(dialog).m_pLogStartDateTimeEdit->setDateTime(
                                  Form(dialog).m_pLogStopDateTimeEdit->dateTime().addSecs(1));
                              // The refused search above did call the find function. Without this
                              // the count of 0 below could not hold.
                              QuadrelSim::ClearJournal();
                              Search(dialog);
                              EXPECT_TRUE(WaitNotice("The start time should be earlier than end time."));
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindDVRLog_V30"), 0);
                              EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);
                              // An empty table has nothing to export.
                              QTest::mouseClick(Form(dialog).m_pBtnBackupRemoteLog, Qt::LeftButton);
                              // The notice comes in place of the backup box, which is why no
                              // answer was prepared with AnswerBackup.
                              EXPECT_TRUE(WaitNotice("No log files can be backed up."));
                          }));
}

} // namespace

namespace
{

// Seeds recordings and searches them. The two helpers depend on each other: the files of AddFiles
// must lie inside the day either side of now that SearchFiles asks for by default.
class RemoteFileAndLogPagesFilesTest : public CMaintFixture
{
protected:
    // 21 files of ten minutes on channel 1 over the last hours, the first one locked.
    static void AddFiles(int id)
    {
        // The files follow each other without a gap, all in the past. The first starts six hours
        // ago; the last, i = 20, starts 9600 seconds ago and ends 9000 seconds ago.
        const int64_t nNow = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < 21; ++i)
        {
            QuadrelSim::RecordingSetup recording;
            recording.channel = 1;
            recording.start = nNow - 6 * 3600 + i * 600;
            recording.end = recording.start + 600;
            // One locked file against twenty unlocked ones gives each filter a different row
            // count.
            recording.locked = i == 0;
            ASSERT_TRUE(QuadrelSim::AddRecording(id, recording));
        }
    }

    // Over the day around now, or a day long before any recording.
    static void SearchFiles(CDeviceConfig& dialog, int iAttribute, bool bLongAgo = false)
    {
        Ui::DeviceWndConfig& ui = Form(dialog);
        // The long-ago window runs from noon on 30 April to noon on 2 May 2001.
        const QDateTime now =
            bLongAgo ? QDateTime(QDate(2001, 5, 1), QTime(12, 0)) : QDateTime::currentDateTime();
        ui.m_pFileStartDateTimeEdit->setDateTime(now.addDays(-1));
        ui.m_pFileStopDateTimeEdit->setDateTime(now.addDays(1));
        ui.m_pcomboBoxAttribute->setCurrentIndex(iAttribute);
        QTest::mouseClick(ui.m_pFileSearchBtn, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ui.m_pFileSearchBtn->isEnabled(); }, TimeLimit(10000)));
    }
};

TEST_F(RemoteFileAndLogPagesFilesTest, TheLockFilterChoosesTheFilesAndBackupTakesTwentyAtMost)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.163", &id);
    AddFiles(id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            QuadrelSim::ClearJournal();
            ShowPage(dialog, CDeviceConfig::ROW_FILES);
            EXPECT_TRUE(JournalReads().empty()); // a visit reads nothing
            CTableView* pTable = Form(dialog).m_pFileTableView;
            EXPECT_EQ(Form(dialog).m_pcomboBoxChannel->itemText(0), "Camera 01");
            // Filter index, the "locked" argument the device must receive, and the rows that come
            // back: 2 sends "1" for the one locked file, 1 sends "0" for the other twenty, 0 sends
            // "255" for all 21. Keep the unfiltered case last, because the checks after the loop
            // need all 21 rows in the table.
            struct
            {
                int iAttribute;
                const char* pszLocked;
                int iRows;
            } cases[] = {{2, "1", 1}, {1, "0", 20}, {0, "255", 21}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.iAttribute);
                QuadrelSim::ClearJournal();
                SearchFiles(dialog, c.iAttribute);
                // Stays empty if the device was never asked, and then the comparison fails. The
                // journal is cleared in each round, so a value cannot come from the previous
                // filter.
                std::string strLocked;
                for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
                {
                    if (entry.function == "QDR_FindFile_V30")
                        strLocked = Argument(entry.arguments, "locked");
                }
                EXPECT_EQ(strLocked, c.pszLocked);
                EXPECT_EQ(pTable->GetRowCount(), c.iRows);
            }
            // The locked file was added first and is the earliest, so it stands in row 0.
            EXPECT_EQ(pTable->GetItemText(0, 5), "Locked");
            EXPECT_EQ(pTable->GetItemText(1, 5), "Unlocked");

            // 21 checked: refused; 20: the backup dialog gets a block of 20 records.
            for (int iRow = 0; iRow < 21; ++iRow)
                pTable->SetItemCheckState(iRow, 0, true);
            dialog.BackupFile();
            EXPECT_TRUE(WaitNotice("Only support select 20 files."));
            // Unchecking the last row leaves exactly 20, the largest selection accepted.
            pTable->SetItemCheckState(20, 0, false);
            // Copies are taken while the box is open, as they are compared after it has been
            // closed.
            std::vector<uint8_t> vecBlock;
            QString strSpace;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout,
                             [&]
                             {
                                 if (auto* pBox =
                                         qobject_cast<CRemoteBackup*>(QApplication::activeModalWidget()))
                                 {
                                     vecBlock.assign(pBox->FileRequest().begin(), pBox->FileRequest().end());
                                     strSpace = pBox->Form().m_plabelRequireSpace->text();
                                     pBox->reject();
                                 }
                             });
            // Started before BackupFile, whose box is read and rejected from within the timer's
            // tick. The block is checked right after that call returns.
            timer.start(10);
            dialog.BackupFile();
            // An ASSERT, because the lines below index into the block and must not run on an empty
            // one.
            ASSERT_EQ(vecBlock.size(), 3832u);
            // The first byte is the number of records. The records begin at byte 4, and the first
            // one opens with its file name as zero-terminated text.
            EXPECT_EQ(vecBlock[0], 20);
            EXPECT_TRUE(strSpace.startsWith("Space required for backup:"));
            // The first record is the first row's file.
            EXPECT_EQ(QString::fromLatin1(reinterpret_cast<const char*>(vecBlock.data() + 4)),
                      pTable->GetItemText(0, 1));
        }));
}

TEST_F(RemoteFileAndLogPagesFilesTest, NoFileAndARefusedSearchAreTold)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(65, "192.0.2.164", &id);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_FILES);
                              // An empty result is a search that succeeded, so it has its own
                              // notice, without the device's name.
                              SearchFiles(dialog, 0, true);
                              EXPECT_TRUE(WaitNotice("No file found!"));
                              EXPECT_EQ(Form(dialog).m_pFileTableView->GetRowCount(), 0);
                              // Error 29 gets the general failure text and error 2, below, the
                              // privilege text. The failure is armed again before each search.
                              QuadrelSim::FailNext("QDR_FindFile_V30", 29);
                              SearchFiles(dialog, 0);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " Query remote file failed!"));
                              QuadrelSim::FailNext("QDR_FindFile_V30", 2);
                              SearchFiles(dialog, 0);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " No query file privilege."));
                          }));
}

} // namespace

namespace
{

using RemoteFileAndLogPagesPicturesTest = CMaintFixture;

// Pictures every five minutes: the search of an hour lists them; the picture window's paging wraps
// at both ends of the list.
TEST_F(RemoteFileAndLogPagesPicturesTest, PicturesAreFoundAndPagingWraps)
{
    // Added with 196 where the other tests use 65; the page has to offer the picture search for
    // this device.
    const auto hDevice = AddProfileDevice(196, "192.0.2.165");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, CDeviceConfig::ROW_FILES);
                              ASSERT_TRUE(ui.m_pSnapshotFileRadio->isVisibleTo(&dialog));
                              QTest::mouseClick(ui.m_pSnapshotFileRadio, Qt::LeftButton);
                              // The radio button switches the stack to its second page, which
                              // holds the picture widgets used from here on.
                              EXPECT_EQ(ui.m_pFileStackWidget->currentIndex(), 1);
                              // Read from the clock once, so that both ends derive from the same
                              // moment and the window is exactly 3600 seconds.
                              const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
                              ui.m_pSnapshotStartDateTime->setDateTime(hourAgo);
                              ui.m_pSnapshotStopDateTime->setDateTime(hourAgo.addSecs(3600));
                              QTest::mouseClick(ui.m_pSnapshotSearchBtn, Qt::LeftButton);
                              EXPECT_TRUE(QTest::qWaitFor(
                                  [&] { return ui.m_pSnapshotSearchBtn->isEnabled(); }, TimeLimit(10000)));
                              CTableView* pTable = ui.m_pSnapshotFileList;
                              const int iRows = pTable->GetRowCount();
                              // The exact count depends on the clock, so only a minimum is asked
                              // for. Two rows are needed for the first and the last to differ when
                              // paging wraps.
                              ASSERT_GE(iRows, 2);
                              EXPECT_TRUE(pTable->GetItemText(0, 3).endsWith("K"));
                              // Opening the last row lets a single step show each wrap: with 12
                              // rows, next goes from row 11 to row 0, and back goes from row 0 to
                              // row 11.
                              dialog.OnSnapshotListClick(pTable->GetIndex(iRows - 1, 4));
                              // The picture comes from the device on a pool thread: it is waited for.
                              auto* pWindow = dialog.findChild<CPicturePlayWnd*>();
                              ASSERT_NE(pWindow, nullptr);
                              EXPECT_TRUE(QTest::qWaitFor(
                                  [pWindow] { return !pWindow->ShownFile().isEmpty(); }, TimeLimit(5000)));
                              dialog.OnClickNextPicture();
                              EXPECT_EQ(pTable->currentIndex().row(), 0);
                              dialog.OnClickBeforePicture();
                              EXPECT_EQ(pTable->currentIndex().row(), iRows - 1);

                              // Start after stop: nothing is searched.
                              ui.m_pSnapshotStartDateTime->setDateTime(hourAgo.addSecs(7200));
                              // The start is now an hour after the stop. The earlier search is
                              // cleared from the journal so that only this click is counted.
                              QuadrelSim::ClearJournal();
                              QTest::mouseClick(ui.m_pSnapshotSearchBtn, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice("The start time should be earlier than end time."));
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindPicture"), 0);
                          }));
}

} // namespace
