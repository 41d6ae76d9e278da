// The HDD page's rows of the ConfigPageRoundTrip test: a disk's attribute and group, which brings the
// group table along (the new group added, the unused one freed, sorted), and the storage mode alone.
#include "support/DevcfgRoundTrip.h"

#include "Pages/Config/Storage/CDiskQuotaCfg.h"
#include "Pages/Config/Storage/CHDDAttribute.h"
#include "Pages/Config/Storage/ui_CDiskQuotaCfgClass.h"
#include "Pages/Config/Storage/ui_HDDAttribute.h"
#include "Public/Table/CTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace
{

constexpr uint32_t DISKS_GET = 1054;
constexpr uint32_t GROUPS_GET = 1056;
constexpr size_t DISK = 8;
constexpr size_t ATTRIBUTE = 16;
constexpr size_t GROUP = 20;
constexpr size_t GROUP_SLOT = 76;
constexpr uint32_t QUOTA_GET = 1278;
constexpr size_t RECORD_LOW = 64;

void Put32(std::vector<uint8_t>& vecBlock, size_t nAt, uint32_t nValue)
{
    for (int i = 0; i < 4; ++i)
        vecBlock[nAt + static_cast<size_t>(i)] = static_cast<uint8_t>(nValue >> (8 * i));
}

// Disk 1 in group 5, the group table holding group 5 in its second slot.
void SeedGroups(int id)
{
    std::vector<uint8_t> vecDisks;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, DISKS_GET, -1, &vecDisks));
    Put32(vecDisks, DISK + GROUP, 5);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, DISKS_GET, -1, vecDisks));
    std::vector<uint8_t> vecGroups;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, GROUPS_GET, -1, &vecGroups));
    std::fill(vecGroups.begin() + 4, vecGroups.end(), 0);
    Put32(vecGroups, 4, 1);
    Put32(vecGroups, 8 + GROUP_SLOT, 5);
    vecGroups[8 + GROUP_SLOT + 4] = 1; // channel 1 recorded in group 5
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, GROUPS_GET, -1, vecGroups));
}

// Disk 1 to group 3, read-only, through the attribute dialog.
void EditDisk(CDeviceConfig& dialog)
{
    CTableView* pTable = dialog.Form()->m_pHDDTreeView;
    pTable->setCurrentIndex(pTable->GetIndex(0, 1));
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     []
                     {
                         auto* pBox = qobject_cast<CHDDAttribute*>(QApplication::activeModalWidget());
                         if (pBox == nullptr)
                             return;
                         pBox->Form().m_pcomboBoxGroup->setCurrentIndex(
                             pBox->Form().m_pcomboBoxGroup->findData(3));
                         pBox->Form().radioButton_ReadOnly->setChecked(true);
                         QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                     });
    timer.start(10);
    QTest::mouseClick(dialog.Form()->m_pHDDModBtn, Qt::LeftButton);
}

std::vector<size_t> Bytes(size_t nFrom, size_t nCount)
{
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < nCount; ++i)
        vecOffsets.push_back(nFrom + i);
    return vecOffsets;
}

const bool s_bHDDRows = AddRoundTripRows({
    {"hdd attribute and group",
     CDeviceConfig::ROW_HDD,
     196,
     SeedGroups,
     [](CDeviceConfig& dialog)
     {
         dialog.Form()->m_pHDDModBtn->setEnabled(true);
         EditDisk(dialog);
     },
     {"1055/-1", "1057/-1"},
     // The group number 5 -> 3 and the attribute; group 3 moves into the first slot without channels,
     // group 5's slot and its channel byte are freed.
     {{{DISKS_GET, -1}, {DISK + ATTRIBUTE, DISK + GROUP}},
      {{GROUPS_GET, -1},
       []
       {
           std::vector<size_t> vecOffsets = {8};
           vecOffsets.push_back(8 + GROUP_SLOT);
           vecOffsets.push_back(8 + GROUP_SLOT + 4);
           return vecOffsets;
       }()}}},
    // A record quota of channel 1 through the quota dialog: that channel's record alone.
    {"hdd quota of channel 1",
     CDeviceConfig::ROW_HDD,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         QTimer timer;
         QObject::connect(&timer, &QTimer::timeout,
                          []
                          {
                              auto* pBox = qobject_cast<CDiskQuotaCfg*>(QApplication::activeModalWidget());
                              if (pBox == nullptr)
                                  return;
                              pBox->Form().m_pChannelCmb->setCurrentIndex(0);
                              pBox->Form().m_pRecordQuotaEdit->setText("1"); // GB
                              QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                          });
         timer.start(10);
         dialog.OnQuotaBtnClick();
     },
     {"1279/1"},
     // The low 32 bits of the record quota: 1 GB = 0x00000400, under the whole GB the device shared out.
     {{{QUOTA_GET, 1}, {RECORD_LOW + 1, RECORD_LOW + 2}}}},
    // The storage mode alone writes the device parameters once; the reboot the save offers is declined.
    {"hdd storage mode only",
     CDeviceConfig::ROW_HDD,
     196,
     {},
     [](CDeviceConfig& dialog)
     {
         QComboBox* pBox = dialog.Form()->m_pcomboBox_StorageMode;
         pBox->setCurrentIndex(pBox->findData(1));
         auto* pAnswerer = new CQuestionAnswerer(0);
         pAnswerer->setParent(&dialog);
     },
     {"1101/-1"},
     {{{1100, -1}, {136}}}},
});

} // namespace
