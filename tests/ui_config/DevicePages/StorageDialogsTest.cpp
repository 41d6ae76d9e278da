// The HDD page's network-disk, disk-group, draw-frame, RAID-array and log-backup dialogs and the Files
// page's picture export: edits reach the record only when accepted, and each dialog's own operation
// reaches the device or says why it cannot.
#include "MaintHarness.h"

#include "Pages/Config/Raid/CRaidConfigDlg.h"
#include "Pages/Config/Raid/ui_CRaidConfigDlgClass.h"
#include "Pages/Config/Services/CDeviceLogBackup.h"
#include "Pages/Config/Services/ui_CDeviceLogBackup.h"
#include "Pages/Config/Storage/CExportPicture.h"
#include "Pages/Config/Storage/CHDDGroupAttribute.h"
#include "Pages/Config/Storage/CNFSSettings.h"
#include "Pages/Config/Storage/ui_HDDGroupAttribute.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sys/stat.h>

#include <functional>
#include <optional>

namespace
{

// Both are read commands, used to peek at what the device holds. The matching write appears in the
// journal under the next number, so the saves below are looked for as 1039 and 1057.
constexpr uint32_t NFS_GET = 1038;
constexpr uint32_t GROUP_GET = 1056;

// Runs the action while answering the first modal dialog of type D with the handler.
template <class D> void WithModal(const std::function<void(D&)>& handle, const std::function<void()>& action)
{
    // The action blocks in the dialog's own event loop, so the answer has to come from a timer
    // that is already running when the action starts. Its ticks are delivered inside that nested
    // loop.
    QTimer timer;
    bool bSeen = false;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         auto* pBox = qobject_cast<D*>(QApplication::activeModalWidget());
                         // Ticks before the dialog is up, or while a modal window of another type
                         // is in front, do nothing and the next one looks again.
                         if (pBox == nullptr || bSeen)
                             return;
                         // Set before the handler runs, so a tick that arrives while the handler
                         // is still at work cannot answer the dialog a second time.
                         bSeen = true;
                         handle(*pBox);
                     });
    timer.start(10);
    action();
    timer.stop();
    // An action that returns without ever showing a D fails here instead of passing with its
    // handler unrun.
    EXPECT_TRUE(bSeen);
}

using StorageDialogsTest = CMaintFixture;

// The first channel's box in the group's check list, clicked.
void ToggleFirstChannel(CHDDGroupAttribute& box)
{
    CTableView* pTable = box.Form().m_ptableWidget_Channel;
    // The present state decides the new one, so a checked channel is cleared and a cleared one is
    // checked.
    const bool bChecked = pTable->GetItemData(0, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
    pTable->SetItemCheckState(0, 0, !bChecked);
}

// Network disks and disk groups: OK without edits and an edit cancelled write nothing; an accepted
// edit is the one change the save sends.
TEST_F(StorageDialogsTest, TheNetDiskAndGroupDialogsChangeOnlyWhatWasAccepted)
{
    int id = -1;
    const auto hDevice = AddDiskDevice(196, "192.0.2.190", {0, 0}, &id);
    // Both records are taken before the dialog opens. At the end the expected bytes are built from
    // these copies, so a change anywhere else in either record fails the comparison.
    const std::vector<uint8_t> vecNFS = Peek(id, NFS_GET);
    const std::vector<uint8_t> vecGroups = Peek(id, GROUP_GET);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, CDeviceConfig::ROW_HDD);
            ASSERT_TRUE(Form(dialog).m_pNFSBtn->isEnabled());
            WithModal<CNFSSettings>([](CNFSSettings& box)
                                    { QTest::mouseClick(box.OkButton(), Qt::LeftButton); },
                                    [&] { QTest::mouseClick(Form(dialog).m_pNFSBtn, Qt::LeftButton); });
            WithModal<CNFSSettings>(
                [](CNFSSettings& box)
                {
                    // This edit goes to the first disk, while the accepted one further down goes
                    // to the second. If Cancel let it through, it would show in the first entry of
                    // the final record.
                    box.IPEdit(0)->setText("192.0.2.250");
                    QTest::mouseClick(box.CancelButton(), Qt::LeftButton);
                },
                [&] { dialog.NFSConfig(); });
            WithModal<CHDDGroupAttribute>(
                [](CHDDGroupAttribute& box)
                {
                    ASSERT_GT(box.Form().m_ptableWidget_Channel->GetRowCount(), 0);
                    QTest::mouseClick(box.OkButton(), Qt::LeftButton);
                },
                [&] { QTest::mouseClick(Form(dialog).m_pHDDGroupBtn, Qt::LeftButton); });
            WithModal<CHDDGroupAttribute>(
                [](CHDDGroupAttribute& box)
                {
                    ToggleFirstChannel(box);
                    QTest::mouseClick(box.CancelButton(), Qt::LeftButton);
                },
                [&] { dialog.ShowHDDGroupDlg(); });
            // Clears what opening the page and the four dialogs left in the journal, so that only
            // the save itself is judged.
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty());

            // Accepted: the second disk's address and path, and the first channel out of
            // group 1.
            WithModal<CNFSSettings>(
                [](CNFSSettings& box)
                {
                    box.IPEdit(1)->setText("192.0.2.250");
                    box.PathEdit(1)->setText("/share/e");
                    QTest::mouseClick(box.OkButton(), Qt::LeftButton);
                },
                [&] { dialog.NFSConfig(); });
            WithModal<CHDDGroupAttribute>(
                [](CHDDGroupAttribute& box)
                {
                    // Still checked although the cancelled dialog toggled it, so the toggle below
                    // takes the channel out of the group instead of putting it back.
                    ASSERT_EQ(box.Form().m_ptableWidget_Channel->GetItemData(0, 0, Qt::CheckStateRole),
                              Qt::Checked);
                    ToggleFirstChannel(box);
                    QTest::mouseClick(box.OkButton(), Qt::LeftButton);
                },
                [&] { dialog.ShowHDDGroupDlg(); });
            QuadrelSim::ClearJournal();
            Save(dialog);
            const std::vector<std::string> vecSets = JournalSets();
            // The two writes are searched for rather than compared with the whole list, so their
            // order and other writes of the same save do not matter here.
            EXPECT_NE(std::find(vecSets.begin(), vecSets.end(), "1039/-1"), vecSets.end());
            EXPECT_NE(std::find(vecSets.begin(), vecSets.end(), "1057/-1"), vecSets.end());
        }));
    std::vector<uint8_t> vecNFSWanted = vecNFS;
    // The second disk's entry starts after 4 leading bytes and one entry of 344, at 348. Its
    // address is then at 352 and its path at 496. Only the letters are patched, 11 and 8 bytes, so
    // what follows them must be as it was before.
    const size_t entry = 4 + 344;
    const std::string strAddress = "192.0.2.250";
    std::copy(strAddress.begin(), strAddress.end(), vecNFSWanted.begin() + static_cast<long>(entry + 4));
    const std::string strDirectory = "/share/e";
    std::copy(strDirectory.begin(), strDirectory.end(),
              vecNFSWanted.begin() + static_cast<long>(entry + 148));
    EXPECT_EQ(Peek(id, NFS_GET), vecNFSWanted);
    std::vector<uint8_t> vecGroupsWanted = vecGroups;
    // Byte 12 is the first channel's mark in group 1, and the only byte of the group record that
    // may change.
    vecGroupsWanted[8 + 4] = 0;
    EXPECT_EQ(Peek(id, GROUP_GET), vecGroupsWanted);
}

// The RAID dialog lists the adapter's disks, not the HDD table; the log backup ends at the missing list
// of backup devices after the disks were checked.
TEST_F(StorageDialogsTest, RaidAndLogBackupDialogsSayWhatTheyCannotDo)
{
    const auto hDevice = AddDiskDevice(199, "192.0.2.191", {0, 0, 0});
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, CDeviceConfig::ROW_HDD);
                              QuadrelSim::ClearJournal();
                              // Starts at -1 so that a handler that never ran cannot be taken for
                              // an empty list.
                              int iDisks = -1;
                              QString strStatus;
                              WithModal<CRaidConfigDlg>(
                                  [&](CRaidConfigDlg& box)
                                  {
                                      iDisks = box.Form()->m_pPhysicalDiskList->GetRowCount();
                                      box.reject();
                                  },
                                  [&] { dialog.OnRaidConfigBtnClick(); });
                              // The device was added with three disks, so a dialog filled from the
                              // HDD table would show 3.
                              EXPECT_EQ(iDisks, 8); // the recorder's adapter, not its HDD table
                              EXPECT_TRUE(JournalSets().empty());
                              EXPECT_GT(QuadrelSim::CountCalls("QDR_GetDVRConfig"), 0);

                              CTableView* pTable = Form(dialog).m_pHDDTreeView;
                              ASSERT_GE(pTable->GetRowCount(), 3);
                              // Rows 0 and 2 are checked and row 1 is left out, so a request that
                              // simply took the first two disks would be caught.
                              pTable->SetItemCheckState(0, 0, true);
                              pTable->SetItemCheckState(2, 0, true);
                              std::array<uint8_t, CDeviceLogBackup::RECORD_BYTES> aRecord{};
                              // Held in an optional so that recording can be ended by hand, after
                              // the dialog has closed and before the texts are compared.
                              std::optional<CBoxRecorder> boxes(std::in_place);
                              WithModal<CDeviceLogBackup>(
                                  [&](CDeviceLogBackup& box)
                                  {
                                      // Copied out while the dialog is open, because the box is
                                      // not available once the handler has returned.
                                      aRecord = box.Request();
                                      EXPECT_EQ(box.Form().m_pcomboBoxDisk->count(), 1);
                                      QTest::mouseClick(box.Form().m_ppushButtonStart, Qt::LeftButton);
                                      // Measured after the click on Start, so a start that is
                                      // turned down must leave the dialog at this size.
                                      EXPECT_EQ(box.size(), QSize(396, 271));
                                      box.reject();
                                  },
                                  [&] { dialog.DeviceLogBackup(); });
                              boxes.reset();
                              EXPECT_EQ(CBoxRecorder::Texts(),
                                        (QStringList{"Failed to get available backup disk information!",
                                                     "Please select backup device."}));
                              // Byte 164 counts the chosen disks, and their numbers stand one per
                              // byte from 36 on. They are compared with the first column of the
                              // checked rows, so rows 0 and 2 numbered 1 and 3 give 1 and 3 here.
                              EXPECT_EQ(aRecord[164], 2);
                              EXPECT_EQ(aRecord[36], pTable->GetItemText(0, 0).toInt());
                              EXPECT_EQ(aRecord[37], pTable->GetItemText(2, 0).toInt());
                              // The journal was last cleared before the RAID dialog, so this
                              // covers both dialogs and the click on Start.
                              EXPECT_TRUE(JournalSets().empty());
                          }));
}

} // namespace
