// The storage recorder's RAID driven through the dialogs as an operator drives them, its tasks
// moving on the world clock; the rescan and unplug callbacks; the adapter upgrade; and the write gate.
#include "RaidTestFixture.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Pages/Config/Raid/CArrayQuickConfigDlg.h"
#include "Pages/Config/Raid/CCreateArrayDlg.h"
#include "Pages/Config/Raid/CCreateVirtualDiskDlg.h"
#include "Pages/Config/Raid/CMigrateArrayDlg.h"
#include "Pages/Config/Raid/CRebuildArrayDlg.h"
#include "Pages/Config/Raid/ui_CArrayQuickConfigDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateVirtualDiskDlgClass.h"
#include "Pages/Config/Raid/ui_CMigrateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CSetSpareDlgClass.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using RaidEndToEnd = CRaidFixture;
using AdapterUpgrade = CRaidFixture;
using ConfigWriteGate = CRaidFixture;

// The world's time moves on; the array tab is read again.
void Advance(CRaidConfigDlg& dialog, int64_t iMs)
{
    // The clock moves first and the read follows, so the cells show the task as it stands after
    // the step. The slot is called directly because the array tab is usually current already, and
    // Qt emits no change signal when the index stays the same.
    QuadrelSim::AdvanceClock(iMs);
    dialog.OnTabWidgetChanged(1);
}

// One long scenario in which each step builds on the state the last one left: disks 5 and 6 become
// the mirror, disk 7 the spare that repairs Array1, and disk 8 stays free for the migration.
// Changing a disk or its order in one step therefore changes the rows and disk lists expected
// further down. ASSERT is used where a later line would index with the value, EXPECT elsewhere.
TEST_F(RaidEndToEnd, ArraysVirtualDisksSparesRebuildMigrationAndDeletion)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    CTableView* pArrays = ui.m_pArrayList;

    // RAID1 of disks 5 and 6, initialised in the background.
    WhenModal<CCreateArrayDlg>(
        [](CCreateArrayDlg* pBox)
        {
            // This handler is handed over before the click that opens the dialog, because the
            // dialog is modal and the click does not return until it has closed. The checks after
            // the click can then rely on the array existing.
            Ui::CCreateArrayDlgClass& form = *pBox->Form();
            form.m_pNameEdit->setText("Mirror");
            form.m_pTypeCmb->setCurrentIndex(form.m_pTypeCmb->findText("RAID1"));
            form.m_pInitTypeCmb->setCurrentIndex(form.m_pInitTypeCmb->findData(2));
            // The dialog lists free disks only, so its rows 0 and 1 are disks 5 and 6, disks 1 to
            // 4 belonging to Array1. The array's disk column confirms it with "5,6" below.
            form.m_pDiskList->SetItemCheckState(0, 0, true);
            form.m_pDiskList->SetItemCheckState(1, 0, true);
            pBox->OnOK();
            EXPECT_EQ("Create array succeed.", Notices()->LastNotice());
            // Done: the dialog has closed by itself.
            EXPECT_FALSE(pBox->isVisible());
            // A dialog still open here would keep the modal loop running and hang the test;
            // rejecting it turns that into an ordinary failure of the check above.
            if (pBox->isVisible())
                pBox->reject();
        });
    QTest::mouseClick(ui.m_pCreateArrayBtn, Qt::LeftButton);
    // Column 2 holds the array's name. Rows count from 0, so row 4 is disk 5. The page is not
    // switched before this check, so it also shows that the main dialog reads its disk list again
    // after a creation.
    EXPECT_EQ("Array1", Cell(ui.m_pPhysicalDiskList, 0, 2));
    EXPECT_EQ("Mirror", Cell(ui.m_pPhysicalDiskList, 4, 2));
    // The pages by index are 0 physical disks, 1 arrays, 2 virtual disks and 3 the adapter. Moving
    // to a page reads its data again.
    ui.m_pRaidConfigTableWgt->setCurrentIndex(1);
    // The row is found by the array's id and not assumed. The assertion stops the test before a
    // row that was not found is used in the cell checks.
    const int iMirror = RowOf(pArrays, "2");
    ASSERT_GE(iMirror, 0);
    EXPECT_EQ("5,6", Cell(pArrays, iMirror, 3));
    EXPECT_EQ("RAID1", Cell(pArrays, iMirror, 6));
    // Ten seconds leave the initialisation unfinished. The percentage is not pinned: the prefix
    // proves the task is running, and the check against 0% proves it has moved on.
    Advance(*pDialog, 10000);
    EXPECT_TRUE(Cell(pArrays, iMirror, 7).startsWith("Background Init("))
        << Cell(pArrays, iMirror, 7).toStdString();
    EXPECT_NE("Background Init(0%)", Cell(pArrays, iMirror, 7));
    // With the ten seconds before, 70 seconds have passed, enough for the task to end and for the
    // status to become Online.
    Advance(*pDialog, 60000);
    EXPECT_EQ("Online", Cell(pArrays, iMirror, 5));
    EXPECT_EQ("No Task", Cell(pArrays, iMirror, 7));

    // A 100 GB virtual disk in its free slice.
    SelectRow(pArrays, iMirror);
    WhenModal<CCreateVirtualDiskDlg>(
        [](CCreateVirtualDiskDlg* pBox)
        {
            Ui::CCreateVirtualDiskDlgClass& form = *pBox->Form();
            EXPECT_EQ("Mirror", form.m_pNameLabel->text());
            // A new array has no virtual disks, so its whole space is one unallocated slice.
            // Creating 100 GB from it leaves two rows: the new disk in row 0 and the remaining
            // free slice in row 1.
            ASSERT_EQ(1, form.m_pVirtualDiskList->GetRowCount());
            EXPECT_EQ("Unallocated", form.m_pVirtualDiskList->GetItemText(0, 3));
            form.m_pNameEdit->setText("Data");
            form.m_pCapacityEdit->setText("100");
            QTest::mouseClick(form.m_pCreateBtn, Qt::LeftButton);
            EXPECT_EQ("Create virtual disk succeed.", Notices()->LastNotice());
            ASSERT_EQ(2, form.m_pVirtualDiskList->GetRowCount());
            EXPECT_EQ("Allocated", form.m_pVirtualDiskList->GetItemText(0, 3));
            EXPECT_EQ("Data", form.m_pVirtualDiskList->GetItemText(0, 1));
            EXPECT_EQ("100", form.m_pVirtualDiskList->GetItemText(0, 2));
            // Unlike the array dialog, this one stays open after a creation so that more disks can
            // be made. It has to be closed here, or the click that opened it would never return.
            QTest::mouseClick(pBox->CloseButton(), Qt::LeftButton);
        });
    QTest::mouseClick(ui.m_pCreateVDBtn, Qt::LeftButton);
    {
        // Two entries are expected: the virtual disk that was on Array1 from the start at index 0,
        // and "Data" at index 1. The capacity arrives as a high and a low part, which CapacityGB
        // joins into the 100 typed in the dialog.
        const QDR_VIRTUAL_DISK_LIST& disks = pDialog->VirtualDisks();
        ASSERT_EQ(2U, disks.count);
        EXPECT_EQ(100U, CRaidConfig::CapacityGB(disks.disks[1].capacityHigh, disks.disks[1].capacityLow));
    }

    // Disk 7 a global spare; automatic rebuild on; disk 2 fails: the spare rebuilds Array1.
    ui.m_pRaidConfigTableWgt->setCurrentIndex(0);
    // Row 6 is disk 7, counting from 0. Neither radio button is touched: the global choice must be
    // the dialog's default.
    SelectRow(ui.m_pPhysicalDiskList, 6);
    WhenModal<CSetSpareDlg>(
        [](CSetSpareDlg* pBox)
        {
            EXPECT_TRUE(pBox->Form()->m_pRadioGlobal->isChecked());
            QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
        });
    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton);
    EXPECT_EQ("Set spare disk succeed.", Notices()->LastNotice());
    EXPECT_EQ("Global Spare Disk", Cell(ui.m_pPhysicalDiskList, 6, 3));
    ui.m_pRaidConfigTableWgt->setCurrentIndex(3);
    // Ticking the box saves at once, with no OK needed. Both this and the spare must be in place
    // before the disk fails, since the rebuild has to start with no further action from the
    // operator.
    ui.m_pAutoRebuildCheckBtn->setChecked(true);
    EXPECT_EQ("Save RAID adapter information succeed.", Notices()->LastNotice());
    // The disk index counts from 0 here, so 1 is disk 2.
    ASSERT_TRUE(QuadrelSim::FailRaidDisk(m_iWorldId, 1));
    ui.m_pRaidConfigTableWgt->setCurrentIndex(1);
    const int iArray1 = RowOf(pArrays, "1");
    ASSERT_GE(iArray1, 0);
    // The clock has not moved since the failure, so the rebuild has only begun and the array still
    // has its lowered status. Both change once the time below has passed.
    EXPECT_EQ("Rebuild", Cell(pArrays, iArray1, 7));
    EXPECT_EQ("Demotion", Cell(pArrays, iArray1, 5));
    Advance(*pDialog, 100000);
    EXPECT_EQ("Online", Cell(pArrays, iArray1, 5));
    // Disk 7 stands in the place disk 2 had, so the list follows the array's slots and is not
    // sorted by disk number.
    EXPECT_EQ("1,7,3,4", Cell(pArrays, iArray1, 3));

    // The mirror migrates onto disk 8 to RAID5.
    SelectRow(pArrays, RowOf(pArrays, "2"));
    WhenModal<CMigrateArrayDlg>(
        [](CMigrateArrayDlg* pBox)
        {
            Ui::CMigrateArrayDlgClass& form = *pBox->Form();
            // RAID5 is already selected when the dialog opens on a RAID1 array; the test only
            // picks the disk.
            EXPECT_EQ("RAID5", form.m_pTypeCombox->currentText());
            // The row of disk 8 depends on which other disks the dialog offers, so it is searched
            // for by its text. The -1 for "not found" is caught by the assertion before it is used
            // as a row.
            const int iRow = [&]
            {
                for (int i = 0; i < form.m_pDiskList->GetRowCount(); ++i)
                    if (form.m_pDiskList->GetItemText(i, 0) == "Disk 8")
                        return i;
                return -1;
            }();
            ASSERT_GE(iRow, 0);
            form.m_pDiskList->SetItemCheckState(iRow, 0, true);
            QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
            EXPECT_FALSE(pBox->isEnabled()); // a second before the notice
        });
    QTest::mouseClick(ui.m_pMigrateArrayBtn, Qt::LeftButton);
    EXPECT_TRUE(Notices()->LastNotice().startsWith("Array start to migrate"));
    const int iMigrating = RowOf(pArrays, "2");
    EXPECT_TRUE(Cell(pArrays, iMigrating, 7).startsWith("Migrate("))
        << Cell(pArrays, iMigrating, 7).toStdString();
    // After 200 seconds the migration is over: the same array, still id 2, has the new level and
    // disk 8 added behind its two old ones. The row is looked up again each time instead of being
    // kept across the refresh.
    Advance(*pDialog, 200000);
    EXPECT_EQ("RAID5", Cell(pArrays, RowOf(pArrays, "2"), 6));
    EXPECT_EQ("5,6,8", Cell(pArrays, RowOf(pArrays, "2"), 3));

    // The virtual disk, then the array, deleted.
    ui.m_pRaidConfigTableWgt->setCurrentIndex(2);
    // Row 0 is the virtual disk of Array1 and row 1 is "Data", so row 1 is the one to delete. One
    // row must remain afterwards.
    ASSERT_EQ(2, ui.m_pVirtualDiskList->GetRowCount());
    SelectRow(ui.m_pVirtualDiskList, 1);
    {
        // The answerer replies to the message box the click raises and records its text. Built
        // without an argument it agrees, as the deletion that follows shows. It must exist before
        // the click, because the question blocks until it is answered.
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.m_pDeleteVDBtn, Qt::LeftButton);
        EXPECT_EQ(
            QStringList{"Delete virtual disk will make all the data of the virtual disk lost, are you sure "
                        "you want to continue?"},
            answerer.Asked());
    }
    EXPECT_EQ("Delete virtual disk succeed.", Notices()->LastNotice());
    EXPECT_EQ(1, ui.m_pVirtualDiskList->GetRowCount());
    ui.m_pRaidConfigTableWgt->setCurrentIndex(1);
    SelectRow(pArrays, RowOf(pArrays, "2"));
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.m_pDeleteArrayBtn, Qt::LeftButton);
        EXPECT_EQ(
            QStringList{"Deleting array \"Mirror\" will make all the data of the array lost, are you sure "
                        "you want to continue?"},
            answerer.Asked());
    }
    EXPECT_EQ("Delete array succeed.", Notices()->LastNotice());
    // Only Array1 is left, so the deletion took the selected array and no other.
    EXPECT_EQ(1, pArrays->GetRowCount());
    pDialog->reject();
}

// Rescan and unplug answer through their callbacks; while one runs no way out of the dialog works;
// a dialog gone before its callback never hears it.
TEST_F(RaidEndToEnd, RescanAndUnplugThroughTheirCallbacks)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    QTest::mouseClick(ui.m_pBtnRescan, Qt::LeftButton);
    // IsBusy turns true once the rescan has started, which may take a few turns of the event loop.
    // The clock may move only after that, so that the time passes while the rescan is running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->IsBusy(); }, TimeLimit(5000)));
    EXPECT_EQ("Rescan raid, please don't close the window...", ui.m_plabelRescanInfo->text());
    // The three buttons have different types, and the casts give the braced list one element type
    // for the loop.
    for (QAbstractButton* pButton : {static_cast<QAbstractButton*>(pDialog->CloseButton()),
                                     static_cast<QAbstractButton*>(pDialog->OkButton()),
                                     static_cast<QAbstractButton*>(pDialog->CancelButton())})
        QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_TRUE(pDialog->isVisible());
    QuadrelSim::AdvanceClock(2000);
    // Moving the clock lets the device finish, but its callback reaches the dialog through the
    // event loop, which qWaitFor keeps running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pDialog->IsBusy(); }, TimeLimit(5000)));
    EXPECT_EQ("Rescan raid succeed.", ui.m_plabelRescanInfo->text());
    EXPECT_EQ(8, ui.m_pPhysicalDiskList->GetRowCount());

    // A rescan whose list cannot be read afterwards: the tab is disabled, yet the rescan has ended and
    // the dialog can be left.
    QTest::mouseClick(ui.m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->IsBusy(); }, TimeLimit(5000)));
    // The failure is armed after the rescan has started and before the clock lets it end, so it
    // hits the disk list read that follows the rescan and not an earlier one.
    QuadrelSim::FailNext("QDR_GetPDList", QDR_ERR_PARAMETER);
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pDialog->IsBusy(); }, TimeLimit(5000)));
    EXPECT_FALSE(ui.m_pRaidConfigTableWgt->isTabEnabled(0));
    EXPECT_TRUE(
        Notices()->LastNotice().startsWith("Failed to get the information of physical disk! Error code is"));

    // The unplug button and its label sit on the array page. It also moves off the disk page,
    // whose tab is now disabled.
    ui.m_pRaidConfigTableWgt->setCurrentIndex(1);
    QTest::mouseClick(ui.m_pBtnUnplugSavely, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->IsBusy(); }, TimeLimit(5000)));
    EXPECT_EQ("Unplug disk, please don't close the window...", ui.m_plabelUnplugInfo->text());
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pDialog->IsBusy(); }, TimeLimit(5000)));
    EXPECT_EQ("Unplug disk succeed.", ui.m_plabelUnplugInfo->text());
    EXPECT_EQ("Out of Line", Cell(ui.m_pArrayList, 0, 5));
    // The same Cancel button that was ignored while busy now closes the dialog, which shows the
    // lock is lifted at the end of an operation, even after the failed read above.
    QTest::mouseClick(pDialog->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(pDialog->isVisible());

    // A rescan whose dialog is gone before the device answers: the answer is dropped, while a dialog
    // that asked after it still hears its own.
    auto pGone = OpenRaidDialog(lUserID);
    QTest::mouseClick(Ui(*pGone).m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pGone->IsBusy(); }, TimeLimit(5000)));
    auto pStaying = OpenRaidDialog(lUserID);
    QTest::mouseClick(Ui(*pStaying).m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pStaying->IsBusy(); }, TimeLimit(5000)));
    // The dialog is destroyed with its rescan still open. The clock moves only afterwards, so the
    // answer to it arrives when its receiver no longer exists.
    pGone.reset();
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pStaying->IsBusy(); }, TimeLimit(5000)));
    // Events still queued are run here, so that a late delivery meant for the destroyed dialog
    // would show up inside this test.
    QCoreApplication::processEvents();
    EXPECT_EQ("Rescan raid succeed.", Ui(*pStaying).m_plabelRescanInfo->text());
}

TEST_F(AdapterUpgrade, StatesEndsAndRefusedPaths)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    // Both the folder and the file name contain a space, so the upgrade is also tried with a path
    // that has spaces in it.
    QTemporaryDir folder(QDir::tempPath() + "/raid firmware XXXXXX");
    ASSERT_TRUE(folder.isValid());
    // Returns the full path of the file. The QFile is closed when the lambda ends, so the data is
    // on disk before the dialog opens it. Each case writes the same name again, and WriteOnly cuts
    // the old content off.
    const auto write = [&](const QString& strName, const QByteArray& data)
    {
        QFile file(folder.filePath(strName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    ui.m_pRaidConfigTableWgt->setCurrentIndex(3);
    const QString strBuild = ui.m_pVersionLabel->text();

    // An empty path and a folder are refused before the device.
    QuadrelSim::ClearJournal();
    // The first path is two spaces, which counts as empty and gets its own text. The folder exists
    // but is not a file, so it gets the general one.
    for (const auto& [strPath, strNotice] : std::vector<std::pair<QString, QString>>{
             {"  ", "File path cannot be empty."}, {folder.path(), "Upgrade failed!"}})
    {
        SetPath(ui.m_pUpgradeFileCmb, strPath);
        QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
        EXPECT_EQ(strNotice, Notices()->LastNotice());
    }
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_AdapterUpgrade"));

    struct Case
    {
        QByteArray content;
        bool dropLogin;
        QString notice; // empty: success
    };
    // The file's content decides the end. Without the mark RAIDFW1 the upgrade fails, with the
    // mark and something after it the version does not match, and with the mark alone it succeeds.
    // All three start normally and show their result only in a later poll.
    const Case cases[] = {
        {"NOTFIRMWARE", false, "Upgrade failed!"},
        {"RAIDFW1 xx", false, "Document language upgrade version does not match."},
        {"RAIDFW1", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content.toStdString());
        SetPath(ui.m_pUpgradeFileCmb, write("adapter fw.zan", c.content));
        QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
        ASSERT_TRUE(pDialog->IsBusy());
        EXPECT_FALSE(ui.m_pRaidConfigTableWgt->isEnabled());
        EXPECT_FALSE(pDialog->OkButton()->isEnabled());
        for (QAbstractButton* pButton : {static_cast<QAbstractButton*>(pDialog->CloseButton()),
                                         static_cast<QAbstractButton*>(pDialog->OkButton()),
                                         static_cast<QAbstractButton*>(pDialog->CancelButton())})
            QTest::mouseClick(pButton, Qt::LeftButton);
        // Return would normally press a dialog's default button, so the keyboard is tried as well
        // as the three buttons.
        QTest::keyClick(pDialog.get(), Qt::Key_Return);
        EXPECT_TRUE(pDialog->isVisible());
        // Fifteen seconds leave the upgrade running and twenty more end it. The timer's slot is
        // called directly to save waiting for the real timer.
        QuadrelSim::AdvanceClock(15000);
        pDialog->OnUpgradeTimer();
        // The state is asked for in the background: IsPolling ends with each answer, while IsBusy
        // lasts until the upgrade itself has ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pDialog->IsPolling(); }, TimeLimit(5000)));
        EXPECT_TRUE(pDialog->IsBusy()); // state 2: still running
        EXPECT_GT(ui.m_pUpgradeProgressBar->value(), 0);
        QuadrelSim::AdvanceClock(20000);
        // It has to be in place before the poll that finds the upgrade finished, since that poll
        // raises the question. The failing cases use it too, to prove that nothing is asked.
        CQuestionAnswerer answerer(0); // the reboot question answered Cancel
        pDialog->OnUpgradeTimer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pDialog->IsPolling(); }, TimeLimit(5000)));
        EXPECT_FALSE(pDialog->IsBusy());
        EXPECT_TRUE(ui.m_pRaidConfigTableWgt->isEnabled());
        EXPECT_TRUE(pDialog->OkButton()->isEnabled());
        EXPECT_TRUE(ui.m_pUpgradeBtn->isEnabled());
        // Every ending, good or bad, must give the upgrade handle back to the device.
        EXPECT_EQ(0, QuadrelSim::OpenJobHandles(m_iWorldId));
        if (c.notice.isEmpty())
        {
            EXPECT_EQ(100, ui.m_pUpgradeProgressBar->value());
            EXPECT_EQ(QStringList{"Upgrade is successful, please reboot remote device."}, answerer.Asked());
        }
        else
        {
            EXPECT_EQ(c.notice, Notices()->LastNotice());
            EXPECT_EQ(0, ui.m_pUpgradeProgressBar->value());
            EXPECT_TRUE(answerer.Asked().isEmpty());
        }
    }
    // Leaving the page and returning makes it read the version again; selecting the page that is
    // already current would do nothing. The new version shows although the reboot was declined.
    ui.m_pRaidConfigTableWgt->setCurrentIndex(0);
    ui.m_pRaidConfigTableWgt->setCurrentIndex(3);
    EXPECT_NE(strBuild, ui.m_pVersionLabel->text());

    // The texts of the states that end an upgrade.
    const std::pair<int, QString> texts[] = {{3, "Upgrade failed!"},
                                             {4, "Network is broken, unknown status."},
                                             {5, "Document language upgrade version does not match."},
                                             {-1, "Upgrade failed!"},
                                             {0, ""}};
    for (const auto& [iState, strText] : texts)
        EXPECT_EQ(strText, pDialog->GetUpgradeStateText(iState)) << iState;
    pDialog->reject();
}

// Without the device right every action is refused before the device, with its own sentence and
// "Error code is 2.", and nothing reaches the journal.
TEST_F(ConfigWriteGate, RaidDialogActionsWithoutTheDeviceRight)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    // The gate goes in after the login and the opening of the dialog, so its lists are filled as
    // usual. The last two callbacks refuse whatever right they are asked about. The journal is
    // cleared next, leaving only what the refused actions might send.
    Vexmira::CConfigWriteGate::Install({[] { return true; },
                                        [](Vexmira::RightKind, int32_t) { return false; },
                                        [](Vexmira::RightKind, int32_t, int32_t) { return false; }});
    QuadrelSim::ClearJournal();
    // The 17 is the length of " Error code is 2." with its leading space, so any text after the
    // code is ignored. For "Rescan raid failed.", 19 characters, the first 36 of the notice are
    // compared.
    const auto refused = [&](const QString& strSentence)
    { EXPECT_EQ(strSentence + " Error code is 2.", Notices()->LastNotice().left(strSentence.size() + 17)); };

    QTest::mouseClick(ui.m_pSetSpareBtn, Qt::LeftButton); // disk 1 is a RAID disk: release
    refused("Failed to set the disk as Non-spare disk!");
    QTest::mouseClick(ui.m_pBtnRescan, Qt::LeftButton);
    refused("Rescan raid failed.");
    // A refused start must not leave the dialog busy, because a busy dialog cannot be closed.
    EXPECT_FALSE(pDialog->IsBusy());
    ui.m_pRaidConfigTableWgt->setCurrentIndex(1);
    QTest::mouseClick(ui.m_pBtnUnplugSavely, Qt::LeftButton);
    refused("Unplug disk failed.");
    {
        // The question is agreed to, so that the request goes on to the gate and is not dropped by
        // the operator's own refusal.
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.m_pDeleteArrayBtn, Qt::LeftButton);
    }
    refused("Failed to delete array!");
    ui.m_pRaidConfigTableWgt->setCurrentIndex(2);
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.m_pDeleteVDBtn, Qt::LeftButton);
    }
    refused("Failed to delete virtual disk!");
    ui.m_pRaidConfigTableWgt->setCurrentIndex(3);
    ui.m_pAutoRebuildCheckBtn->setChecked(true);
    refused("Failed to save RAID adapter information!");
    // The save was refused, so the box must go back to what the device still holds.
    EXPECT_FALSE(ui.m_pAutoRebuildCheckBtn->isChecked());
    QTemporaryDir folder;
    // The file is one the upgrade accepts, so a refusal cannot come from its path or content.
    // Closing it first makes sure the data is written.
    QFile file(folder.filePath("fw.zan"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RAIDFW1");
    file.close();
    SetPath(ui.m_pUpgradeFileCmb, file.fileName());
    QTest::mouseClick(ui.m_pUpgradeBtn, Qt::LeftButton);
    refused("Upgrade failed!");
    EXPECT_FALSE(pDialog->IsBusy());

    // The sub-dialogs' own requests.
    {
        // These dialogs are never shown; OnOK is called directly. They take pointers to lists held
        // by the main dialog, which therefore has to outlive them.
        CArrayQuickConfigDlg quick(lUserID, nullptr);
        quick.Form()->m_pNameEdit->setText("Quick");
        quick.OnOK();
        refused("Failed to quick create array.");
        EXPECT_FALSE(quick.IsRunning());
        CCreateArrayDlg create(lUserID, 0, &pDialog->PhysicalDisks(), &m_cap, nullptr);
        create.Form()->m_pNameEdit->setText("Mirror");
        create.Form()->m_pDiskList->SetItemCheckState(0, 0, true);
        create.Form()->m_pDiskList->SetItemCheckState(1, 0, true);
        create.OnOK();
        refused("Failed to create array!");
        const QDR_ARRAY_INFO& array = pDialog->Arrays().arrays[0];
        CMigrateArrayDlg migrate(lUserID, &array, &pDialog->PhysicalDisks(), {6}, &m_cap, nullptr);
        migrate.Form()->m_pDiskList->SetItemCheckState(0, 0, true);
        migrate.OnOK();
        refused("Failed to migrate array!");
        CRebuildArrayDlg rebuild(lUserID, &array, &pDialog->PhysicalDisks(), nullptr);
        rebuild.OnOK();
        refused("Failed to rebuild array!");
        CSetSpareDlg spare(lUserID, 4, &pDialog->Arrays(), &m_cap, nullptr);
        spare.OnOK();
        refused("Failed to set spare disk!");
        // Declared before the dialog that points to them, these copies are destroyed after it, as
        // locals go in reverse order.
        auto pVirtual = std::make_unique<QDR_VIRTUAL_DISK_LIST>(pDialog->VirtualDisks());
        auto pArrays = std::make_unique<QDR_ARRAY_LIST>(pDialog->Arrays());
        auto pSpace = std::make_unique<QDR_ARRAY_SPACE>();
        // Reading the space still works with the gate in place; it is the changes that are
        // refused.
        ASSERT_EQ(0, CRaidConfig::ReadSpaceAlloc(lUserID, array.arrayId, pSpace.get()));
        CCreateVirtualDiskDlg virtualDisk(lUserID, 0, pArrays.get(), pVirtual.get(), pSpace.get(), &m_cap,
                                          nullptr);
        SelectRow(virtualDisk.Form()->m_pVirtualDiskList, 1); // the free slice
        virtualDisk.Form()->m_pCapacityEdit->setText("10");
        virtualDisk.Form()->m_pNameEdit->setText("VD2");
        QTest::mouseClick(virtualDisk.Form()->m_pCreateBtn, Qt::LeftButton);
        refused("Failed to create virtual disk!");
    }
    // The gate is shared by the whole process, so it is taken out again before the next test runs.
    Vexmira::CConfigWriteGate::Remove();
    EXPECT_TRUE(JournalSets().empty());
    // Each request tried above is counted by name, so a call that got past the gate is reported
    // with the name of the function.
    for (const char* pszCall : {"QDR_SetSpareDisk", "QDR_ScanRaidStart", "QDR_RaidPullDiskStart",
                                "QDR_DelArray", "QDR_DelVD", "QDR_AdapterUpgrade", "QDR_RaidFastConfig",
                                "QDR_CreateArray", "QDR_MigrateArray", "QDR_RebuildArray", "QDR_CreateVD"})
        EXPECT_EQ(0, QuadrelSim::CountCalls(pszCall)) << pszCall;
    pDialog->reject();
}

} // namespace
