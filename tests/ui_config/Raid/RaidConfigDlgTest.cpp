// The RAID dialog's tables and buttons over the storage recorder, the edge cases of its lists, and
// the sub-dialogs' own edge cases.
#include "RaidTestFixture.h"

#include "Pages/Config/Raid/CArrayQuickConfigDlg.h"
#include "Pages/Config/Raid/CCreateArrayDlg.h"
#include "Pages/Config/Raid/CCreateVirtualDiskDlg.h"
#include "Pages/Config/Raid/CMigrateArrayDlg.h"
#include "Pages/Config/Raid/CRebuildArrayDlg.h"
#include "Pages/Config/Raid/ui_CArrayQuickConfigDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CCreateVirtualDiskDlgClass.h"
#include "Pages/Config/Raid/ui_CMigrateArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CRebuildArrayDlgClass.h"
#include "Pages/Config/Raid/ui_CSetSpareDlgClass.h"
#include "Public/CTitleWidget.h"
#include "Public/ChaseDialog.h"
#include "support/GuiGapProbe.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitDialogCancel.h"

#include <quadrel/QuadrelRaid.h>
#include <quadrel/RaidModel.h>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QThreadPool>

#include <array>
#include <cstring>
#include <vector>

namespace
{

using RaidConfigDlgTest = CRaidFixture;

template <class Record> std::vector<uint8_t> Bytes(const Record& record)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(p, p + sizeof(Record));
}

TEST_F(RaidConfigDlgTest, ListsTheRecordersDisksArraysAndVirtualDisks)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    EXPECT_EQ(QSize(650, 535), pDialog->size());
    CTableView* pDisks = ui.m_pPhysicalDiskList;
    ASSERT_EQ(8, pDisks->GetRowCount());
    EXPECT_EQ("1", Cell(pDisks, 0, 0));
    EXPECT_EQ(QString::number(1907729U * 1024U / 1048576U), Cell(pDisks, 0, 1));
    EXPECT_EQ("Array1", Cell(pDisks, 0, 2));
    EXPECT_EQ("Raid Disk", Cell(pDisks, 0, 3));
    EXPECT_EQ("Normal", Cell(pDisks, 0, 4));
    EXPECT_EQ("General", Cell(pDisks, 4, 3));
    // A RAID disk can be released, a free disk made a spare.
    EXPECT_EQ("Non-Spare", ui.m_pSetSpareBtn->text());
    EXPECT_TRUE(ui.m_pSetSpareBtn->isEnabled());
    SelectRow(pDisks, 4);
    EXPECT_EQ("Set Spare", ui.m_pSetSpareBtn->text());
    EXPECT_TRUE(ui.m_pQuickCfgBtn->isEnabled());
    EXPECT_FALSE(ui.m_pBtnRescan->isHidden());
    EXPECT_TRUE(ui.m_plabelInterType->isHidden()); // type 199

    ui.m_pRaidConfigTableWgt->setCurrentIndex(1);
    CTableView* pArrays = ui.m_pArrayList;
    ASSERT_EQ(1, pArrays->GetRowCount());
    EXPECT_EQ("Array1", Cell(pArrays, 0, 1));
    EXPECT_EQ("1,2,3,4", Cell(pArrays, 0, 3));
    EXPECT_EQ("", Cell(pArrays, 0, 4));
    EXPECT_EQ("Online", Cell(pArrays, 0, 5));
    EXPECT_EQ("RAID5", Cell(pArrays, 0, 6));
    EXPECT_TRUE(ui.m_pDeleteArrayBtn->isEnabled());

    ui.m_pRaidConfigTableWgt->setCurrentIndex(2);
    CTableView* pVirtual = ui.m_pVirtualDiskList;
    ASSERT_EQ(1, pVirtual->GetRowCount());
    EXPECT_EQ("500", Cell(pVirtual, 0, 2));
    EXPECT_EQ("Array1", Cell(pVirtual, 0, 3));
    EXPECT_TRUE(ui.m_pDeleteVDBtn->isEnabled());
    EXPECT_FALSE(ui.m_pFixBtn->isEnabled()); // a sound disk needs no repair

    ui.m_pRaidConfigTableWgt->setCurrentIndex(3);
    EXPECT_FALSE(ui.m_pVersionLabel->text().isEmpty());
    EXPECT_EQ("16", ui.m_pInterfaceNumLabel->text()); // the capability's MaxPdCount
    EXPECT_EQ("RAID0  RAID1  RAID5  RAID10  RAID1E  RAID6  RAID50  JBOD  RAID60  ",
              ui.m_pRaidTypeLabel->text());
    EXPECT_EQ("8", ui.m_pLabelArrayNum->text());
    EXPECT_EQ("16", ui.m_pLabelVDNumber->text());
    pDialog->reject();
}

// The lists as odd devices report them: more disks than the record holds, an empty list, a virtual
// disk of no listed array, and a capability the device did not give.
// Every header of the three tables is shown whole.
TEST_F(RaidConfigDlgTest, NoHeaderOfTheTablesIsCutOff)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    for (int iTab = 0; iTab < 3; ++iTab)
    {
        ui.m_pRaidConfigTableWgt->setCurrentIndex(iTab);
        CTableView* pTable = std::array{ui.m_pPhysicalDiskList, ui.m_pArrayList, ui.m_pVirtualDiskList}[iTab];
        QHeaderView* pHeader = pTable->header();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pDialog.get()));
        for (int i = 0; i < pHeader->count(); ++i)
        {
            const QString strText = pTable->model()->headerData(i, Qt::Horizontal).toString();
            SCOPED_TRACE(strText.toStdString());
            EXPECT_GE(pHeader->sectionSize(i), pHeader->fontMetrics().horizontalAdvance(strText));
            EXPECT_GE(pHeader->sectionSize(i), pHeader->sectionSizeHint(i));
        }
    }
}

TEST_F(RaidConfigDlgTest, EdgeCasesOfTheLists)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    {
        QDR_PHY_DISK_LIST disks{};
        disks.size = sizeof(disks);
        disks.count = 20;
        for (uint16_t i = 0; i < 16; ++i)
        {
            disks.disks[i].slot = i;
            disks.disks[i].arrayId = 0xFFFF;
        }
        disks.disks[0].type = 3;
        ASSERT_TRUE(QuadrelSim::PokeRaidList(m_iWorldId, 0, Bytes(disks)));
        auto pDialog = OpenRaidDialog(lUserID);
        EXPECT_EQ(16, Ui(*pDialog).m_pPhysicalDiskList->GetRowCount());
        EXPECT_EQ("16", Cell(Ui(*pDialog).m_pPhysicalDiskList, 15, 0));
        // Type 3 reads "Non-Spare" and sends spare type 0 for that disk.
        EXPECT_EQ("Non-Spare", Ui(*pDialog).m_pSetSpareBtn->text());
        pDialog->reject();
    }
    {
        QDR_PHY_DISK_LIST empty{};
        empty.size = sizeof(empty);
        ASSERT_TRUE(QuadrelSim::PokeRaidList(m_iWorldId, 0, Bytes(empty)));
        QDR_VIRTUAL_DISK_LIST virtualDisks{};
        virtualDisks.size = sizeof(virtualDisks);
        virtualDisks.count = 2;
        virtualDisks.disks[0].arrayId = 0; // Array1
        virtualDisks.disks[1].id = 1;
        virtualDisks.disks[1].arrayId = 9; // none
        ASSERT_TRUE(QuadrelSim::PokeRaidList(m_iWorldId, 2, Bytes(virtualDisks)));
        auto pDialog = OpenRaidDialog(lUserID, false);
        Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
        EXPECT_EQ(0, ui.m_pPhysicalDiskList->GetRowCount());
        for (QWidget* pButton : {ui.m_pQuickCfgBtn, ui.m_pCreateArrayBtn, ui.m_pSetSpareBtn, ui.m_pBtnRescan})
            EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
        // Without a capability: the notice with the code; rescan, unplug and the counts hidden, the
        // rest as the form made it.
        EXPECT_EQ("Failure to obtain raid capability set! Error code:43", Notices()->LastNotice());
        EXPECT_TRUE(ui.m_pBtnRescan->isHidden());
        EXPECT_TRUE(ui.m_pBtnUnplugSavely->isHidden());
        EXPECT_TRUE(ui.m_pLabelArrayNum->isHidden());
        EXPECT_FALSE(ui.m_pRebuildArrayBtn->isHidden());
        EXPECT_FALSE(ui.m_pMigrateArrayBtn->isHidden());
        EXPECT_FALSE(ui.m_pUpgradeBtn->isHidden());
        ui.m_pRaidConfigTableWgt->setCurrentIndex(2);
        EXPECT_EQ("Array1", Cell(ui.m_pVirtualDiskList, 0, 3));
        EXPECT_EQ("", Cell(ui.m_pVirtualDiskList, 1, 3));
        pDialog->reject();
    }
}

// The adapter's record as the tab shows it: the build number padded, the levels from the mask without
// a capability.
// A list the device holds is read on a worker behind the wait dialog: Cancel gives the window back at
// once, says nothing, and the late list lands nowhere.
TEST_F(RaidConfigDlgTest, AHeldListReadIsCancelledWithoutWaiting)
{
    const int32_t lUserID = LoginToRecorder("192.0.2.18");
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    auto release = ReleaseHangsAtEnd();
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetVDList";
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return Notices()->LastNotice() == "-"; }, TimeLimit(5000)));
    CGuiGapProbe probe;
    QElapsedTimer clock;
    int iHeld = 0;
    WhenModal<ChaseDialog>(
        [&](ChaseDialog* pWait)
        {
            EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
            iHeld = QuadrelSim::HangingCalls();
            probe.Restart();
            clock.start();
            QTest::mouseClick(pWait->CancelButton(), Qt::LeftButton);
        });
    ui.m_pRaidConfigTableWgt->setCurrentIndex(2);
    ASSERT_TRUE(clock.isValid());
    EXPECT_LT(clock.elapsed(), TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    EXPECT_EQ(iHeld, 1) << "the list read was still held";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Notices()->LastNotice(), "-");
    const int iRows = ui.m_pVirtualDiskList->GetRowCount();
    release.dismiss();
    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ui.m_pVirtualDiskList->GetRowCount(), iRows);
    EXPECT_EQ(Notices()->LastNotice(), "-");
    pDialog->reject();
}

// The device cannot take a rescan or unplug back: a held start waits behind a dialog without Cancel while
// the window answers, and once the start returns the job runs on through its callbacks.
TEST_F(RaidConfigDlgTest, AHeldRescanOrUnplugStartWaitsWithoutHoldingTheWindow)
{
    const int32_t lUserID = LoginToRecorder("192.0.2.19");
    ASSERT_GE(lUserID, 0);
    auto pDialog = OpenRaidDialog(lUserID);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    auto release = ReleaseHangsAtEnd();
    const struct
    {
        const char* pszHeld;
        int iTab;
        QAbstractButton* pButton;
        QLabel* pInfo;
        QString strDone;
    } cases[] = {
        {"QDR_ScanRaidStart", 0, ui.m_pBtnRescan, ui.m_plabelRescanInfo, "Rescan raid succeed."},
        {"QDR_RaidPullDiskStart", 1, ui.m_pBtnUnplugSavely, ui.m_plabelUnplugInfo, "Unplug disk succeed."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszHeld);
        ui.m_pRaidConfigTableWgt->setCurrentIndex(c.iTab);
        QuadrelSim::Fault hang;
        hang.function = c.pszHeld;
        hang.delayMs = -1;
        QuadrelSim::InjectFault(hang);
        const HeldWait held = ReleaseWhileHeld([&] { QTest::mouseClick(c.pButton, Qt::LeftButton); });
        ExpectAnsweringWithoutCancel(held);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->IsBusy(); }, TimeLimit(5000)));
        QuadrelSim::AdvanceClock(2000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pDialog->IsBusy(); }, TimeLimit(5000)));
        EXPECT_EQ(c.strDone, c.pInfo->text());
    }
    release.dismiss();
    pDialog->reject();
}

TEST_F(RaidConfigDlgTest, TheAdapterTabShowsTheRecord)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    std::vector<uint8_t> adapter(48, 0);
    adapter[0] = 48;
    adapter[4] = 3;
    adapter[8] = 4;
    adapter[10] = 7; // build 7
    adapter[12] = 2;
    adapter[13] = 1;
    adapter[16] = 0x25;
    adapter[18] = 0x13;
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_iWorldId, 1134, -1, adapter));
    auto pDialog = OpenRaidDialog(lUserID, false);
    Ui::CRaidConfigDlgClass& ui = Ui(*pDialog);
    ui.m_pRaidConfigTableWgt->setCurrentIndex(3);
    EXPECT_EQ("3.0.4.0007", ui.m_pVersionLabel->text());
    EXPECT_EQ("2", ui.m_pInterfaceNumLabel->text());
    EXPECT_EQ("RAID0  RAID1  RAID5  ", ui.m_pRaidTypeLabel->text());
    EXPECT_EQ("Yes", ui.m_pMigrateSupportLabel->text());
    EXPECT_EQ("No", ui.m_pExpandSupportLabel->text());
    EXPECT_FALSE(ui.m_pAutoRebuildCheckBtn->isChecked());
    pDialog->reject();
}

// The sub-dialogs' own edge cases, built over records made here.
TEST_F(RaidConfigDlgTest, EdgeCasesOfTheSubDialogs)
{
    Vexmira::CRaidParamCapability cap("<RAID><RaidType><Range>1</Range></RaidType></RAID>");
    QDR_ARRAY_INFO array{};
    std::memcpy(array.name, "ArrayOfSixteen16", 16);
    array.level = 2;
    array.memberCount = 3;
    array.members[0] = 0;
    array.members[1] = 1;
    array.members[2] = 4;
    QDR_PHY_DISK_LIST disks{};
    disks.count = 4;
    const uint8_t types[] = {3, 1, 0, 0};
    const uint16_t arrays[] = {0, 0xFFFF, 5, 0xFFFF};
    for (int i = 0; i < 4; ++i)
    {
        disks.disks[i].slot = static_cast<uint16_t>(i + 2);
        disks.disks[i].type = types[i];
        disks.disks[i].arrayId = arrays[i];
    }
    {
        // Targets 6, 5, 6: each once, in the display order.
        CMigrateArrayDlg dialog(-1, &array, &disks, {6, 5, 6}, &cap, nullptr);
        Ui::CMigrateArrayDlgClass& ui = *dialog.Form();
        ASSERT_EQ(2, ui.m_pTypeCombox->count());
        EXPECT_EQ("RAID5", ui.m_pTypeCombox->itemText(0));
        EXPECT_EQ("RAID6", ui.m_pTypeCombox->itemText(1));
        EXPECT_EQ("1,2,5", ui.m_pDiskLabel->text());
        EXPECT_EQ("ArrayOfSixteen16", ui.m_pNameLabel->text());
        // Only the free disk (general, in no array) is offered.
        ASSERT_EQ(1, ui.m_pDiskList->GetRowCount());
        EXPECT_EQ("Disk 6", ui.m_pDiskList->GetItemText(0, 0));
        CMigrateArrayDlg unsupported(-1, &array, &disks, {6}, nullptr, nullptr);
        ASSERT_EQ(1, unsupported.Form()->m_pTypeCombox->count());
        EXPECT_EQ("RAID5", unsupported.Form()->m_pTypeCombox->itemText(0));
        // No disk checked: the notice and no call.
        QuadrelSim::ClearJournal();
        dialog.OnOK();
        EXPECT_EQ("Please select the physical disk.", Notices()->LastNotice());
        EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_MigrateArray"));
    }
    {
        CRebuildArrayDlg dialog(-1, &array, &disks, nullptr);
        Ui::CRebuildArrayDlgClass& ui = *dialog.Form();
        EXPECT_EQ("RAID1", ui.m_pTypeLabel->text());
        EXPECT_EQ("1,2,5", ui.m_pDiskLabel->text());
        ASSERT_EQ(1, ui.m_pDiskCmb->count());
        EXPECT_EQ(3, ui.m_pDiskCmb->itemData(0).toInt()); // the list index, not the row
    }
    {
        // Spare types: only 2 shows no global button; only 1 the checked global one alone.
        QDR_ARRAY_LIST list{};
        list.count = 2;
        std::memcpy(list.arrays[0].name, "A", 1);
        std::memcpy(list.arrays[1].name, "B", 1);
        list.arrays[1].arrayId = 4;
        Vexmira::CRaidParamCapability arraysOnly("<RAID><SpareType><Range>2</Range></SpareType></RAID>");
        CSetSpareDlg dialog(-1, 6, &list, &arraysOnly, nullptr);
        Ui::CSetSpareDlgClass& ui = *dialog.Form();
        EXPECT_FALSE(ui.m_pRadioGlobal->isVisibleTo(&dialog));
        EXPECT_TRUE(ui.m_pArray2Check->isVisibleTo(&dialog));
        EXPECT_FALSE(ui.m_pArray3Check->isVisibleTo(&dialog));
        EXPECT_EQ("Disk 7", ui.m_pPhysicalDiskLabel->text());
        QuadrelSim::ClearJournal();
        dialog.OnOK(); // nothing chosen: nothing sent
        EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetSpareDisk"));
        Vexmira::CRaidParamCapability globalOnly("<RAID><SpareType><Range>1</Range></SpareType></RAID>");
        CSetSpareDlg global(-1, 6, &list, &globalOnly, nullptr);
        EXPECT_TRUE(global.Form()->m_pRadioGlobal->isChecked());
        EXPECT_FALSE(global.Form()->m_pArray1Check->isVisibleTo(&global));
    }
    {
        // A slice under 1 GB gets no row; indexes keep their place in the allocation.
        QDR_ARRAY_LIST list{};
        list.count = 1;
        QDR_VIRTUAL_DISK_LIST virtualDisks{};
        QDR_ARRAY_SPACE space{};
        space.count = 3;
        space.slices[0].capacityLow = 1048575;
        space.slices[1].capacityLow = 2 * 1048576;
        space.slices[1].allocated = 1;
        space.slices[2].capacityHigh = 1; // 4096 GB
        CCreateVirtualDiskDlg dialog(0, 0, &list, &virtualDisks, &space, &cap, nullptr);
        CTableView* pTable = dialog.Form()->m_pVirtualDiskList;
        ASSERT_EQ(2, pTable->GetRowCount());
        EXPECT_EQ("2", pTable->GetItemText(0, 0));
        EXPECT_EQ("Allocated", pTable->GetItemText(0, 3));
        EXPECT_EQ("3", pTable->GetItemText(1, 0));
        EXPECT_EQ("4096", pTable->GetItemText(1, 2));
        EXPECT_FALSE(dialog.Form()->m_pCreateBtn->isEnabled());
        EXPECT_TRUE(dialog.Form()->m_pDeleteBtn->isEnabled());
        // Return in an edit does not end the dialog behind the hidden OK.
        dialog.show();
        QTest::keyClick(dialog.Form()->m_pNameEdit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
    }
}

// Quick configuration: a name of blanks sends nothing; too few free disks ends as failed with the
// handle closed; a device that stops answering the progress ends the job after 50 tries.
TEST_F(RaidConfigDlgTest, QuickConfigurationEnds)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    CArrayQuickConfigDlg dialog(lUserID, nullptr);
    dialog.show();
    Ui::CArrayQuickConfigDlgClass& ui = *dialog.Form();
    ui.m_pNameEdit->setText("   ");
    QuadrelSim::ClearJournal();
    dialog.OnOK();
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RaidFastConfig"));
    EXPECT_FALSE(dialog.IsRunning());

    struct Case
    {
        int disks;         // free disks of the device
        uint32_t outcome;  // the end the device reports of its own; 0 none
        int failedQueries; // progress queries that fail first
        QString status;
    };
    const Case cases[] = {
        {0, 0, 0, "Failed to quick create array."},
        {3, 300, 0, "Failed to quick create array."},
        {3, 400, 0, "Quick create array abnormally."},
        {0, 0, CArrayQuickConfigDlg::MAX_FAILED_POLLS, "Failed to quick create array."},
        {3, 0, 0, "Quick create array successfully."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status.toStdString() + " " + std::to_string(c.outcome) + " " +
                     std::to_string(c.failedQueries));
        ASSERT_TRUE(QuadrelSim::SetRaidDisks(m_iWorldId, c.disks, 1000));
        ASSERT_TRUE(QuadrelSim::SetQuickConfigOutcome(m_iWorldId, c.outcome));
        ui.m_pNameEdit->setText("Quick");
        dialog.OnOK();
        ASSERT_TRUE(dialog.IsRunning());
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        // Neither Cancel nor the close button ends a running job.
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        if (c.failedQueries > 0)
            QuadrelSim::FailNext("QDR_FastConfigProcess", QDR_ERR_PARAMETER, c.failedQueries);
        for (int i = 0; i < c.failedQueries + 200 && dialog.IsRunning(); ++i)
        {
            QuadrelSim::AdvanceClock(1000);
            dialog.OnQuickTimer();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.IsPolling(); }, TimeLimit(5000)));
        }
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_EQ(c.status, ui.m_pStatusLabel->text());
        if (c.outcome == 400)
            EXPECT_TRUE(Notices()->LastNotice().startsWith(c.status + " Error code is "));
        else
            EXPECT_EQ(c.status, Notices()->LastNotice());
        EXPECT_EQ(0, ui.m_pConfigProgressBar->value());
        EXPECT_TRUE(dialog.OkButton()->isEnabled());
        // A job given up has its handle closed on a worker.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QuadrelSim::OpenJobHandles(m_iWorldId) == 0; }, TimeLimit(5000)));
    }
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// Creating an array: the level list in its own order, the capacity asked once after a burst of
// changes and not for the name, and a refusal named as such.
TEST_F(RaidConfigDlgTest, CreateArrayAsksTheCapacityOnceAfterChanges)
{
    const int32_t lUserID = LoginToRecorder();
    ASSERT_GE(lUserID, 0);
    auto pRaid = OpenRaidDialog(lUserID);
    CCreateArrayDlg dialog(lUserID, 0, &pRaid->PhysicalDisks(), &m_cap, nullptr);
    dialog.show();
    Ui::CCreateArrayDlgClass& ui = *dialog.Form();
    ASSERT_EQ(9, ui.m_pTypeCmb->count());
    EXPECT_EQ("RAID0", ui.m_pTypeCmb->itemText(0));
    EXPECT_EQ("RAID5", ui.m_pTypeCmb->itemText(2));
    EXPECT_EQ(3, ui.m_pInitTypeCmb->count());
    ASSERT_EQ(4, ui.m_pDiskList->GetRowCount());
    EXPECT_EQ("Disk 5", ui.m_pDiskList->GetItemText(0, 0));
    QuadrelSim::ClearJournal();
    ui.m_pTypeCmb->setCurrentIndex(1); // RAID1
    ui.m_pDiskList->SetItemCheckState(0, 0, true);
    ui.m_pDiskList->SetItemCheckState(1, 0, true);
    QTest::keyClicks(ui.m_pNameEdit, "Mirror");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.m_pCapacityLabel->text().isEmpty(); }, TimeLimit(5000)));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CalcArraySize"));
    EXPECT_EQ(QString::number(1907729U * 1024U / 1048576U), ui.m_pCapacityLabel->text());
    // A name taken already is refused with the creation's own sentence.
    ui.m_pNameEdit->setText("Array1");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(Notices()->LastNotice().startsWith("Failed to create array! Error code is "));
    ui.m_pNameEdit->setText("Mirror");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ("Create array succeed.", Notices()->LastNotice());
    // Done: the dialog closes on its success instead of staying open over the disks it used.
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace
{

// The HDD page's RAID button: the adapter read first, the question for every type but 199, the dialog
// titled and filled, and the page's modify button off afterwards.
TEST_F(RaidConfigDlgTest, TheHddPageOpensItAfterTheQuestion)
{
    QuadrelSim::DeviceSetup setup = ProfileSetup(196, "192.0.2.161");
    setup.raid = std::make_shared<QuadrelSim::CRaidModel>(QuadrelSim::CRaidModel::Demo());
    AddWorld(setup);
    const auto hDevice = AddByAddress("hybrid with raid", "192.0.2.161");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            QuadrelSim::Fault fault;
            fault.function = "QDR_GetDVRConfig";
            fault.error = QDR_ERR_PARAMETER;
            fault.command = 1134;
            QuadrelSim::InjectFault(fault);
            {
                CQuestionAnswerer answerer;
                dialog.OnRaidConfigBtnClick();
                EXPECT_TRUE(answerer.Asked().isEmpty());
            }
            EXPECT_EQ(dialog.GetDeviceName() + " Failed to get the information of RAID adapter!",
                      Notices()->LastNotice());
            {
                CQuestionAnswerer answerer(0); // Cancel
                dialog.OnRaidConfigBtnClick();
                EXPECT_EQ(
                    QStringList{"Entrance array setting will reset HDD parameters, are you sure you want to "
                                "continue?"},
                    answerer.Asked());
            }
            int iRows = -1;
            QString strTitle;
            {
                CQuestionAnswerer answerer;
                WhenModal<CRaidConfigDlg>(
                    [&](CRaidConfigDlg* pBox)
                    {
                        iRows = pBox->Form()->m_pPhysicalDiskList->GetRowCount();
                        strTitle = pBox->TitleWidget()->GetTitle();
                        EXPECT_FALSE(pBox->Form()->m_plabelInterType->isHidden()); // not type 199
                        pBox->reject();
                    });
                dialog.OnRaidConfigBtnClick();
                EXPECT_EQ(1, answerer.Asked().size());
            }
            EXPECT_EQ(8, iRows);
            EXPECT_EQ("Array Settings", strTitle);
            EXPECT_FALSE(Form(dialog).m_pHDDModBtn->isEnabled());
        }));
}

} // namespace
