// The Log page: the device-log search delivered in batches under its progress dialog, the export of
// the rows to XML, a cancelled search that keeps its rows, and a refused search.
#include "MaintHarness.h"

#include "Public/CLogBackup.h"
#include "Public/CPathComboBox.h"
#include "Public/CProgress.h"
#include "Public/CPushButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Searches the simulated device's log from the Log page and follows the rows into the table and on
// to an XML export. A search runs to its end within the click, reporting each batch through
// SetProgressChanged, so the tests read the table straight after it. Every test also checks that
// no search stays open on the device, whether it completed, was cancelled or was refused. The
// answer to the backup dialog has to be arranged before the export button is clicked.
class RemoteFileAndLogPagesTest : public CMaintFixture
{
protected:
    static CTableView* Logs(CDeviceConfig& dialog) { return Form(dialog).m_pLogTreeView; }

    // Returns once the search has ended, since the progress dialog is modal and runs inside the
    // click. Anything that should happen during the search must be connected beforehand.
    static void Search(CDeviceConfig& dialog)
    {
        QTest::mouseClick(Form(dialog).m_pLogSearchBtn, Qt::LeftButton);
    }

    // Answers the next "Backup Log" dialog with the path.
    static void AnswerBackup(const QString& strPath)
    {
        // Allocated on the heap because it has to outlive this call; the application object owns
        // it in case the backup dialog never appears.
        auto* pTimer = new QTimer(QCoreApplication::instance());
        QObject::connect(pTimer, &QTimer::timeout, pTimer,
                         [pTimer, strPath]
                         {
                             // Until the backup dialog opens, the active modal widget is another
                             // one or none; the cast gives null and the next tick tries again.
                             auto* pBox = qobject_cast<CLogBackup*>(QApplication::activeModalWidget());
                             if (pBox == nullptr)
                                 return;
                             pBox->PathBox()->addItem(strPath);
                             // The path was added at the end, so count minus one selects it
                             // whatever entries the box already held.
                             pBox->PathBox()->setCurrentIndex(pBox->PathBox()->count() - 1);
                             pBox->OkButton()->click();
                             // Ends the polling after one answer. Deletion is deferred because
                             // this code runs inside the timer's own signal.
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
    // These bounds fix the number of batches expected below: with 50 rows to a batch, 251 to 300
    // entries always take six. Another log size would need another count.
    ASSERT_GT(nEntries, 250u);
    ASSERT_LE(nEntries, 300u);
    // The blanks in the directory and file names are deliberate, so the export has to cope with a
    // path containing spaces.
    QTemporaryDir dir(QDir::tempPath() + "/log export XXXXXX");
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              // Cleared before the page is shown, so that the reads made while
                              // opening the dialog are not charged to the visit.
                              QuadrelSim::ClearJournal();
                              ShowPage(dialog, CDeviceConfig::ROW_LOG);
                              EXPECT_TRUE(JournalReads().empty()); // a visit reads nothing
                              EXPECT_FALSE(Form(dialog).m_pMainTypecomboBox->isEnabled());
                              int iBatches = 0;
                              // Connected before the search, because every batch has been
                              // delivered by the time Search returns.
                              QObject::connect(&dialog, &CDeviceConfig::SetProgressChanged, &dialog,
                                               [&iBatches](ProgressInfo) { ++iBatches; });
                              Search(dialog);
                              EXPECT_EQ(Logs(dialog)->GetRowCount(), static_cast<int>(nEntries));
                              EXPECT_EQ(iBatches, 6);
                              EXPECT_EQ(Logs(dialog)->GetItemText(0, 0), "1");
                              // The search must be closed on the device too, not just finished on
                              // the page.
                              EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);

                              // The path is given without an extension; the file opened below
                              // shows that the export adds .xml.
                              AnswerBackup(dir.filePath("device log"));
                              QTest::mouseClick(Form(dialog).m_pBtnBackupRemoteLog, Qt::LeftButton);
                              EXPECT_TRUE(WaitNotice("Backup successful."));
                              QFile file(dir.filePath("device log.xml"));
                              ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                              // One Log element per table row, so a batch missing from the file
                              // would lower the count.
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
                              // The progress dialog is cancelled after the first batch.
                              QObject::connect(&dialog, &CDeviceConfig::SetProgressChanged, &dialog,
                                               [](ProgressInfo)
                                               {
                                                   QTimer::singleShot(
                                                       0,
                                                       []
                                                       {
                                                           if (auto* pProgress = qobject_cast<CProgress*>(
                                                                   QApplication::activeModalWidget()))
                                                               pProgress->reject();
                                                       });
                                               });
                              Search(dialog);
                              const int iRows = Logs(dialog)->GetRowCount();
                              // The first batch of 50 must survive the cancel. The upper bound
                              // shows that the search really stopped early and did not run through
                              // the whole log.
                              EXPECT_GE(iRows, 50);
                              EXPECT_LT(iRows, static_cast<int>(QuadrelSim::DeviceLog(id).size()));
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
                              // Makes the next search call fail with 2, which the page reports as
                              // a missing privilege together with the device's name.
                              QuadrelSim::FailNext("QDR_FindDVRLog_V30", 2);
                              Search(dialog);
                              EXPECT_TRUE(WaitNotice(dialog.GetDeviceName() + " No query log privilege."));
                              // The query mode decides which filters can be used: index 2 opens
                              // the time fields and leaves the type box disabled.
                              Form(dialog).m_pQueryModecomboBox->setCurrentIndex(2);
                              EXPECT_TRUE(Form(dialog).m_pLogStartDateTimeEdit->isEnabled());
                              EXPECT_FALSE(Form(dialog).m_pMainTypecomboBox->isEnabled());
                              // One second past the stop time is enough to put the two in the
                              // wrong order.
                              Form(dialog).m_pLogStartDateTimeEdit->setDateTime(
                                  Form(dialog).m_pLogStopDateTimeEdit->dateTime().addSecs(1));
                              // Drops the refused call from above, so the count of 0 below speaks
                              // for this search alone and shows that the times are checked before
                              // the device is asked.
                              QuadrelSim::ClearJournal();
                              Search(dialog);
                              EXPECT_TRUE(WaitNotice("The start time should be earlier than end time."));
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_FindDVRLog_V30"), 0);
                              EXPECT_EQ(QuadrelSim::OpenLogSearches(id), 0);
                              // An empty table has nothing to export.
                              QTest::mouseClick(Form(dialog).m_pBtnBackupRemoteLog, Qt::LeftButton);
                              // Neither search brought any rows, so the page answers with a notice
                              // and no backup dialog; that is why AnswerBackup is not called here.
                              EXPECT_TRUE(WaitNotice("No log files can be backed up."));
                          }));
}

} // namespace
