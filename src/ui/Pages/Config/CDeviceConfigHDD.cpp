// The HDD page: the disk table, the storage mode, the RAID switch, the removal of lost disks and the
// formatting of the checked disks, polled once a second on the GUI thread.
#include "CDeviceConfig.h"

#include "CDiskQuotaCfg.h"
#include "CHDDAttribute.h"
#include "CHDDDrawFrame.h"
#include "CHDDGroupAttribute.h"
#include "CNFSSettings.h"
#include "CRaidConfigDlg.h"
#include "DiskTableLayout.h"
#include "ESATASASUsage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CWarningDlg.h"
#include "Public/RecordFields.h"
#include "ui_DeviceWndConfig.h"

#include <quadrel/Quadrel.h>

#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <span>

namespace DevcfgHDDPage
{

// Shows a device's disks in a table, lets dialogs edit working copies of the disk records, and
// formats the checked disks one after another. DescribePage_HDD ties the records to their read and
// write calls, ShowDeviceInfo_HDD redraws the page from the working copies, and most dialog slots
// change those copies without writing to the device. Formatting is a small state machine kept in
// m_hdd: FormatHDD fills the lists, StartNextFormat opens a handle and starts the timer, and
// FormatOnTimer polls it and moves on. InitialControls_HDD has to run first, because it creates
// that timer.
constexpr size_t QUOTA_BYTES = 160;
// Slots run from 0 to 63. The channel list in DescribePage_HDD drops anything outside this range,
// which keeps the 160-byte copies inside the record.
constexpr int QUOTA_SLOTS = 64;

using namespace DiskTableLayout;
// The work state: 33 entries of 12 bytes from byte 4.
constexpr size_t WORK_DISKS = 4;
// Within an entry the volume is at offset 0, the free space at 4 and the status at 8. Entry 2
// starts at 4 + 12 * 2 = 28, so its status is at byte 36.
constexpr size_t WORK_ENTRY = 12;
// The device parameters.
constexpr size_t SUPPORT = 133;
// Holds 0 for groups, 1 for quota or 2 for draw frame, the same numbers the storage mode box
// carries as item data.
constexpr size_t STORAGE_MODE = 136;
// The RAID switch.
constexpr size_t RAID_MODE = 4;

// The raw status number is kept beside the translated text in column 4, so the search for lost
// disks does not depend on the language.
constexpr int STATUS_ROLE = Qt::UserRole;
// Both status tables below use 14 for a missing disk, so one test covers rows from either source.
constexpr int NO_DISK = 14;
// The device type that shows the drive letter column and hides the storage mode, network disk,
// RAID and modify controls.
constexpr int MOBILE_TYPE = 2301;
// The device type whose table hides the group and attribute columns.
constexpr int NO_GROUP_TYPE = 200;
constexpr int FORMAT_QUERIES_MAX = 30; // failed progress queries in a row that fail the disk
constexpr int32_t DELETE_DISKS_COMMAND = 6107;

// Translates the status of an entry in the disk table. The numbering differs from WorkStatusText:
// 1 is raw here but hibernation there, so the two must not be swapped. An unlisted number gives an
// empty cell, while the row still keeps the number under STATUS_ROLE.
QString DiskStatusText(uint32_t nStatus)
{
    switch (nStatus)
    {
    case 0:
        return CDeviceConfig::tr("Normal Status");
    case 1:
        return CDeviceConfig::tr("Raw");
    case 2:
        return CDeviceConfig::tr("Error");
    case 3:
        return CDeviceConfig::tr("SMART State");
    case 4:
        return CDeviceConfig::tr("Unmatched");
    case 5:
        return CDeviceConfig::tr("Sleep");
    case 6:
        return CDeviceConfig::tr("Off Line");
    case 7:
        return CDeviceConfig::tr("Normal and Scalable");
    case 14:
        return CDeviceConfig::tr("No HDD Found ");
    default:
        return QString();
    }
}

// Translates the status of a work state entry, used for rows built when the disk table is empty.
// Here 4 is raw and 5 is off line, where DiskStatusText has unmatched and sleep.
QString WorkStatusText(uint32_t nStatus)
{
    switch (nStatus)
    {
    case 0:
        return CDeviceConfig::tr("Active");
    case 1:
        return CDeviceConfig::tr("Hibernation");
    case 2:
        return CDeviceConfig::tr("Error");
    case 3:
        return CDeviceConfig::tr("Hibernation Error");
    case 4:
        return CDeviceConfig::tr("Raw");
    case 5:
        return CDeviceConfig::tr("Off Line");
    case 6:
        return CDeviceConfig::tr("Formatting HDD ");
    case 14:
        return CDeviceConfig::tr("No HDD Found ");
    default:
        return QString();
    }
}

// An attribute outside 0 to 2 gives an empty string, so the cell stays blank.
QString AttributeText(uint32_t nAttribute)
{
    switch (nAttribute)
    {
    case 0:
        return CDeviceConfig::tr("Read-Write");
    case 1:
        return CDeviceConfig::tr("Redundant Disk");
    case 2:
        return CDeviceConfig::tr("Read-only Disk");
    default:
        return QString();
    }
}

QString DiskTypeText(uint32_t nType)
{
    switch (nType)
    {
    case 0:
        return CDeviceConfig::tr("Local");
    case 1:
        return CDeviceConfig::tr("ESATA");
    case 2:
        return CDeviceConfig::tr("NAS");
    case 3:
        return CDeviceConfig::tr("iSCSI");
    case 4:
        return CDeviceConfig::tr("Virtual Disk");
    default:
        return QString();
    }
}

// The disk-group table: a count, then 16 slots of 76 bytes (group number, 64 channel bytes, 8 reserved).
constexpr size_t GROUP_COUNT = 4;
// Slot i starts at 8 + 76 * i. Slot 1 has its group number at byte 84, its channels at 88 to 151
// and its reserved bytes at 152 to 159.
constexpr size_t GROUPS = 8;
constexpr size_t GROUP_SLOT = 76;
constexpr size_t GROUP_CHANNELS = 64;
constexpr int GROUP_SLOTS = 16;
constexpr int GROUP_DISKS = 16; // the disk entries whose groups the table must hold

// Gives the offset of the slot's group number; the channel bytes follow 4 bytes later. The index
// is not checked, so callers must stay within 0 to 15.
size_t GroupSlot(int i)
{
    return GROUPS + GROUP_SLOT * static_cast<size_t>(i);
}

// Looks through all 16 slots instead of trusting the stored count, since a used slot may lie
// behind a free one. A free slot holds 0, so asking for group 0 would match it; RebuildHDDGroups
// rules out 0 beforehand.
bool IsGroupMissing(std::span<const uint8_t> groups, uint32_t nGroup)
{
    for (int i = 0; i < GROUP_SLOTS; ++i)
    {
        if (ReadU32(groups, GroupSlot(i)) == nGroup)
            return false;
    }
    return true;
}

// With no disks in the table every group counts as unused, so pruning would then empty the group
// table.
bool IsGroupUnused(std::span<const uint8_t> disks, uint32_t nGroup)
{
    // The count comes from the record, so it is capped to the entries the table has before it is
    // used as a loop bound.
    const int iCount = static_cast<int>(std::min<uint32_t>(ReadU32(disks, DISK_COUNT), DISK_ENTRIES));
    for (int i = 0; i < iCount; ++i)
    {
        if (ReadU32(disks, Disk(i) + DISK_GROUP) == nGroup)
            return false;
    }
    return true;
}

// Returns -1 when the stored count says the table is full, even if some slot holds 0, and also
// when no slot holds 0. The count therefore has to be kept in step with the slots, which
// AddHDDGroup and PruneHDDGroups do.
int FindFreeGroupSlot(std::span<const uint8_t> groups)
{
    if (ReadU32(groups, GROUP_COUNT) >= GROUP_SLOTS)
        return -1;
    for (int i = 0; i < GROUP_SLOTS; ++i)
    {
        if (ReadU32(groups, GroupSlot(i)) == 0)
            return i;
    }
    return -1;
}

// Writing 0 as the group number is what marks a slot free. The 64 channel bytes are zeroed too, so
// a group placed here later does not inherit channels; the 8 reserved bytes are left alone.
void ClearGroupSlot(std::span<uint8_t> groups, int i)
{
    WriteRecordField(groups, GroupSlot(i), 4, 0);
    std::fill_n(groups.begin() + static_cast<std::ptrdiff_t>(GroupSlot(i) + 4), GROUP_CHANNELS, uint8_t{0});
}

// The new group starts without channels. When no slot is free the table is left unchanged and the
// caller is not told.
void AddHDDGroup(std::span<uint8_t> groups, uint32_t nGroup)
{
    const int iSlot = FindFreeGroupSlot(groups);
    if (iSlot < 0)
        return;
    ClearGroupSlot(groups, iSlot);
    WriteRecordField(groups, GroupSlot(iSlot), 4, nGroup);
    WriteRecordField(groups, GROUP_COUNT, 4, ReadU32(groups, GROUP_COUNT) + 1);
}

// Keeps a slot when its number is 1 to 16 and at least one disk uses it, and clears the rest. With
// slots 1, 3 and 20 and disks in groups 1 and 20, group 3 goes because it is unused and 20 because
// it is out of range, leaving a count of 1.
void PruneHDDGroups(std::span<const uint8_t> disks, std::span<uint8_t> groups)
{
    uint32_t nKept = 0;
    for (int i = 0; i < GROUP_SLOTS; ++i)
    {
        const uint32_t nGroup = ReadU32(groups, GroupSlot(i));
        if (nGroup == 0 || nGroup > GROUP_SLOTS || IsGroupUnused(disks, nGroup))
            ClearGroupSlot(groups, i);
        else
            ++nKept;
    }
    // The count is written from what was kept rather than adjusted, which also corrects a count
    // that did not match the slots before.
    WriteRecordField(groups, GROUP_COUNT, 4, nKept);
}

// Used slots first by ascending group; the reserved bytes stay where they are.
void SortHDDGroups(std::span<uint8_t> groups)
{
    // Free slots get key 17, one above the highest valid group, so they sort behind the used ones.
    // This relies on PruneHDDGroups having removed numbers above 16.
    const auto key = [&groups](int i)
    {
        const uint32_t nGroup = ReadU32(groups, GroupSlot(i));
        return nGroup == 0 ? uint32_t{GROUP_SLOTS + 1} : nGroup;
    };
    // A selection sort on the record itself. Slots 3, 0, 1 become 1, 0, 3 in the first round and
    // 1, 3, 0 in the second.
    for (int i = 0; i < GROUP_SLOTS; ++i)
    {
        int iLeast = i;
        for (int j = i + 1; j < GROUP_SLOTS; ++j)
        {
            if (key(j) < key(iLeast))
                iLeast = j;
        }
        if (iLeast == i)
            continue;
        // Swaps 68 bytes, the group number together with its channels, so a group keeps its
        // channel list when it moves.
        std::swap_ranges(groups.begin() + static_cast<std::ptrdiff_t>(GroupSlot(i)),
                         groups.begin() + static_cast<std::ptrdiff_t>(GroupSlot(i) + 4 + GROUP_CHANNELS),
                         groups.begin() + static_cast<std::ptrdiff_t>(GroupSlot(iLeast)));
    }
}

// The group table follows the disks' groups: missing groups are added, unused ones freed, then sorted.
void RebuildHDDGroups(std::span<const uint8_t> disks, std::span<uint8_t> groups)
{
    // Group 0 is skipped because 0 marks a free slot. The order of the three steps matters:
    // pruning runs after adding so it can recount the result, and sorting runs last because its
    // keys expect numbers from 1 to 16.
    for (int i = 0; i < GROUP_DISKS; ++i)
    {
        const uint32_t nGroup = ReadU32(disks, Disk(i) + DISK_GROUP);
        if (nGroup > 0 && IsGroupMissing(groups, nGroup))
            AddHDDGroup(groups, nGroup);
    }
    PruneHDDGroups(disks, groups);
    SortHDDGroups(groups);
}

} // namespace DevcfgHDDPage

// Gives back the format handle if the state is destroyed while a disk is still being formatted. A
// negative handle means none is open, which is why FormatOnTimer sets -1 after closing.
DeviceConfigHDDState::~DeviceConfigHDDState()
{
    if (lFormatHandle >= 0)
        Vexmira::CDeviceOperationApp().CloseFormatHandle(lFormatHandle);
}

void CDeviceConfig::InitialControls_HDD()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    ui.m_pHDDTreeView->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"),
                                        tr("Free Space(MB)"), tr("Status"), tr("Type"), tr("HDD Array No."),
                                        tr("Attribute")});
    const int aiWidths[] = {80, 80, 80, 95, 110, 80, 90, 80}; // "Normal Status" whole
    for (int i = 0; i < 8; ++i)
        ui.m_pHDDTreeView->setColumnWidth(i, aiWidths[i]);
    ui.m_pHDDTreeView->SetHeaderCheckState(0, false);
    // Stays off until EnableHDDButton runs and finds a disk entry that could be edited.
    ui.m_pHDDModBtn->setEnabled(false);
    ui.m_pHDDProgressBar->setRange(0, 100);
    ui.m_pHDDProgressBar->setValue(0);
    ui.m_pHDDProgressBar->setTextVisible(false);
    // The dialog is the timer's parent, so Qt deletes it with the dialog. It is created here but
    // not started; StartNextFormat starts it for each disk and uses the pointer without a check.
    m_hdd.pFormatTimer = new QTimer(this);
    connect(m_hdd.pFormatTimer, &QTimer::timeout, this, &CDeviceConfig::FormatOnTimer);
    SetHelpBanner(ROW_HDD, tr("Configure HDD parameters."), QString());
}

// The dialog edits its own copy, so cancelling leaves the record as it was. Accepting changes the
// working copy, and the device gets it when the network disks record is saved. Both copies are
// sized by their source, so the two buffers must have the same length.
void CDeviceConfig::NFSConfig()
{
    CNFSSettings dialog(this);
    dialog.SetTitle(tr("Net Disk Settings"));
    std::copy(m_struNFSCfg.working.bytes.begin(), m_struNFSCfg.working.bytes.end(),
              dialog.m_struNetDiskCfg.begin());
    dialog.ShowSettings(m_bVersionFeature);
    if (dialog.exec() == QDialog::Accepted)
        std::copy(dialog.m_struNetDiskCfg.begin(), dialog.m_struNetDiskCfg.end(),
                  m_struNFSCfg.working.bytes.begin());
}

void CDeviceConfig::ShowHDDGroupDlg()
{
    CHDDGroupAttribute dialog(this);
    dialog.SetTitle(tr("HDD Group Settings"));
    // Byte 124 of the device parameters is the analog channel count, read the same way for the
    // quota dialog and the quota channel list.
    dialog.m_byAnalogChanNum = ReadU8(m_struDeviceCfg.Working(), 124);
    std::copy(m_struHDGroupCfg.working.bytes.begin(), m_struHDGroupCfg.working.bytes.end(),
              dialog.m_struHDGroupCfg.begin());
    // The dialog gets a pointer into the working IP record, not a copy, or null when IP parameters
    // are unsupported or absent.
    dialog.m_pIPParaCfg = m_bIPParaSupported && m_pIPParaCfg ? m_pIPParaCfg->working.data() : nullptr;
    dialog.ShowHDDGroupInfo();
    if (dialog.exec() == QDialog::Accepted)
        std::copy(dialog.m_struHDGroupCfg.begin(), dialog.m_struHDGroupCfg.end(),
                  m_struHDGroupCfg.working.bytes.begin());
}

// Follows the same copy in, copy back on accept pattern as NFSConfig, so a cancelled dialog leaves
// the draw frame record unchanged.
void CDeviceConfig::OnShowDrawFrameQuota()
{
    CHDDDrawFrame dialog(this);
    dialog.SetTitle(tr("Draw Frame Settings"));
    std::copy(m_struDrawFrameCfg.working.bytes.begin(), m_struDrawFrameCfg.working.bytes.end(),
              dialog.m_struDrawFrameQuotaCfg.begin());
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        std::copy(dialog.m_struDrawFrameQuotaCfg.begin(), dialog.m_struDrawFrameQuotaCfg.end(),
                  m_struDrawFrameCfg.working.bytes.begin());
}

void CDeviceConfig::OnRaidConfigBtnClick()
{
    constexpr size_t ADAPTER_VALUE = 18;
    // The adapter information is needed to set the RAID level mask below, so a failed read ends
    // the slot before any dialog opens.
    if (m_pRemoteConfigApp->GetRaidAdapterCfg(m_lUserID, &m_struRaidAdapterInfo) != 0)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            GetDeviceName() + QLatin1Char(' ') + tr("Failed to get the information of RAID adapter!"), this);
        return;
    }
    // Devices with m_bType199 set skip this warning; for the others, an answer other than 1 leaves
    // before the dialog is built.
    if (!m_bType199 &&
        ShowQuestionBox(
            tr("Array Settings"),
            tr("Entrance array setting will reset HDD parameters, are you sure you want to continue?"),
            this) != 1)
        return;
    {
        // The dialog holds a pointer to m_struRaidCap, and the inner block destroys it before the
        // page is reloaded.
        CRaidConfigDlg dialog(m_lUserID, this);
        dialog.SetTitle(tr("Array Settings"));
        dialog.m_pRaidCap = &m_struRaidCap;
        dialog.m_iRaidCapResult = m_iRaidCapResult;
        dialog.SetRaidLevelMask(ReadU16(m_struRaidAdapterInfo.bytes, ADAPTER_VALUE));
        dialog.InitCapability(m_bType199);
        dialog.exec();
    }
    // The result of exec is ignored, so the disks are reloaded and redrawn even after a cancelled
    // dialog, since arrays may have been changed while it was open. The redraw drops the current
    // row, hence the modify button is switched off again.
    GetDeviceConfig_HDD();
    ShowDeviceInfo_HDD();
    m_pUi->m_pHDDModBtn->setEnabled(false);
}

// The dialog is given the working quota record, the analog channel count, the IP parameters or
// null, and the disk table. The quota record is filled from the dialog on accept.
void CDeviceConfig::OnQuotaBtnClick()
{
    CDiskQuotaCfg dialog(this);
    dialog.SetTitle(tr("Quota Settings"));
    dialog.SetQuotaData(m_lUserID, m_struQuotaCfg.working.data(), ReadU8(m_struDeviceCfg.Working(), 124),
                        m_bIPParaSupported && m_pIPParaCfg ? m_pIPParaCfg->working.data() : nullptr,
                        m_struHDCfg.working.data());
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetQuotaData(m_struQuotaCfg.working.data());
}

void CDeviceConfig::OnESATAminiSASConfig()
{
    const Vexmira::CHardwareCapability& hardware = m_struBasicCap.HardwareCapability;
    ESATASASUsage dialog(this);
    dialog.SetTitle(tr("eSATA And miniSAS Usage"));
    std::copy(m_struESataCfg.working.bytes.begin(), m_struESataCfg.working.bytes.end(),
              dialog.m_aRecord.begin());
    // A port kind the hardware reports with a count of 0 is disabled in the dialog.
    dialog.SetPortsEnabled(hardware.eSATANum != 0, hardware.miniSASNum != 0);
    if (dialog.exec() == QDialog::Accepted)
        std::copy(dialog.m_aRecord.begin(), dialog.m_aRecord.end(), m_struESataCfg.working.bytes.begin());
}

// Edits the attribute and group of the disk in the current row, in the working copy. The group
// table is rebuilt from the disks afterwards so that both records agree when they are saved.
void CDeviceConfig::ModifyHDD()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    CTableView* pTable = ui.m_pHDDTreeView;
    // The check marks are remembered because ShowDeviceInfo_HDD clears the table and adds its rows
    // unchecked.
    std::vector<bool> vecChecked;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
        vecChecked.push_back(pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked);
    const QModelIndex current = pTable->currentIndex();
    if (!current.isValid())
        return;
    // Column 0 shows the device's disk number plus 1, so the text 3 stands for disk 2. Text that
    // is not a number converts to 0 and becomes -1, which is rejected below.
    const int iNumber = pTable->GetItemText(current.row(), 0).toInt() - 1;
    if (iNumber < 0)
        return;
    const std::span<uint8_t> disks = m_struHDCfg.Working();
    const int iCount = static_cast<int>(std::min<uint32_t>(ReadU32(disks, DISK_COUNT), DISK_ENTRIES));
    int iEntry = -1;
    // The entry is found by disk number, not by row. The loop does not stop at a match, so the
    // last one wins if a number occurs twice.
    for (int i = 0; i < iCount; ++i)
    {
        if (ReadU32(disks, Disk(i) + DISK_NUMBER) == static_cast<uint32_t>(iNumber))
            iEntry = i;
    }
    // A number no entry holds edits nothing (not the first entry).
    if (iEntry < 0)
        return;
    CHDDAttribute dialog(this);
    dialog.SetTitle(tr("HDD Attribute Settings"));
    dialog.m_iDiskIndex = iNumber;
    dialog.m_iAttribute = ReadU8(disks, Disk(iEntry) + DISK_ATTRIBUTE);
    dialog.m_iArrayNo = static_cast<int>(ReadU32(disks, Disk(iEntry) + DISK_GROUP));
    const QComboBox* pModes = ui.m_pcomboBox_StorageMode;
    // A box without a selection has index -1 and is treated like any mode other than quota.
    dialog.m_iQuotaMode = pModes->currentIndex() >= 0 && pModes->currentData().toInt() == 1 ? 1 : 0;
    dialog.ShowHDDAttribute();
    if (dialog.exec() != QDialog::Accepted)
        return;
    WriteRecordField(disks, Disk(iEntry) + DISK_ATTRIBUTE, 1, static_cast<uint8_t>(dialog.m_iAttribute));
    WriteRecordField(disks, Disk(iEntry) + DISK_GROUP, 4, static_cast<uint32_t>(dialog.m_iArrayNo));
    // Must follow the two writes above, because the rebuild reads the group just stored in the
    // disk entry. Moving the last disk out of a group frees that group's slot here.
    RebuildHDDGroups(disks, m_struHDGroupCfg.Working());
    ShowDeviceInfo_HDD();
    ui.m_pHDDModBtn->setEnabled(false);
    // Marks are restored by row position, which works because the redraw lists the same entries in
    // the same order.
    for (int iRow = 0; iRow < pTable->GetRowCount() && iRow < static_cast<int>(vecChecked.size()); ++iRow)
        pTable->SetItemCheckState(iRow, 0, vecChecked[static_cast<size_t>(iRow)]);
}

// ---- the disk table -------------------------------------------------------------------------------------

void CDeviceConfig::ShowHDDStorageMode()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    // Without a valid capability set, groups are offered, quota depends on the device type, and
    // draw frame is left out.
    const bool bCap = m_struBasicCap.valid;
    const Vexmira::CSoftwareCapability& software = m_struBasicCap.SoftwareCapability;
    // Clearing and filling the box changes its current index; blocking the signals keeps that from
    // looking like a choice by the operator.
    const QSignalBlocker blocker(ui.m_pcomboBox_StorageMode);
    ui.m_pcomboBox_StorageMode->clear();
    bool bAny = false;
    const bool bGroups = !bCap || software.HDgroupConfig;
    // The item data carries the mode number because positions shift when a mode is missing. With
    // quota and draw frame alone, draw frame sits at index 1 but still has data 2.
    if (bGroups)
        ui.m_pcomboBox_StorageMode->addItem(tr("HDD Group Attribute"), 0);
    if (!bGroups)
        ui.m_pHDDGroupBtn->hide();
    bAny = bAny || bGroups;
    const bool bQuota = bCap ? !software.NotSupportDiskQuota : Types().IsDiskQuotaType(DeviceType());
    if (bQuota)
        ui.m_pcomboBox_StorageMode->addItem(tr("Quota"), 1);
    ui.m_pQuotaBtn->setVisible(bQuota);
    bAny = bAny || bQuota;
    const bool bDrawFrame = bCap && software.DrawFrameRecord;
    if (bDrawFrame)
        ui.m_pcomboBox_StorageMode->addItem(tr("Draw Frame"), 2);
    ui.m_pDrawFrameBtn->setVisible(bDrawFrame);
    bAny = bAny || bDrawFrame;
    // Hiding the frame also makes SetDeviceInfo_HDD leave the stored mode untouched.
    if (!bAny)
        ui.m_pStorageModeframe->hide();
}

// Redraws the whole page from the working records, and is used after loading arrays, editing,
// deleting and formatting. Rows come from the disk table, or from the work state when that table
// has no entries. It also asks the device for the network disk settings, so each call costs a
// request.
void CDeviceConfig::ShowDeviceInfo_HDD()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    const int iType = DeviceType();
    const Vexmira::CHardwareCapability& hardware = m_struBasicCap.HardwareCapability;
    const bool bRaidMode = ReadU8(m_struRaidSwitchCfg.Working(), RAID_MODE) == 1;

    ui.m_pRaidConfigBtn->setVisible(m_struRaidCap.valid ||
                                    Types().HasRaidSupportBit(ReadU8(m_struDeviceCfg.Working(), SUPPORT)));
    ui.m_pSATASASConfigBtn->setVisible(m_struBasicCap.valid && hardware.valid &&
                                       (hardware.eSATANum >= 1 || hardware.miniSASNum >= 1));
    ui.m_pLogBackupBtn->setVisible(Types().IsCustomProtocolType(iType));
    const bool bDelete = m_struBasicCap.valid && m_struBasicCap.SoftwareCapability.DelInvalidDisk;
    ui.m_pHDDDeleteBtn->setVisible(bDelete);
    ui.m_pHDDDeleteBtn->setEnabled(false);
    ui.m_pcheckBoxRaid->setVisible(m_bType199);
    if (m_bType199)
    {
        // Setting the box from the record must not act like a click, since OnRaidEnabled asks a
        // question and writes to the device.
        const QSignalBlocker blocker(ui.m_pcheckBoxRaid);
        ui.m_pcheckBoxRaid->setChecked(bRaidMode);
    }

    // SaveDeviceInfo_HDD compares against this value to tell whether the operator changed the
    // mode.
    m_hdd.iLoadedStorageMode = ReadU8(m_struDeviceCfg.Working(), STORAGE_MODE);
    // A mode that is not offered gives -1, which clears the selection instead of showing a wrong
    // mode.
    const int iModeIndex = ui.m_pcomboBox_StorageMode->findData(m_hdd.iLoadedStorageMode);
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_StorageMode);
        ui.m_pcomboBox_StorageMode->setCurrentIndex(iModeIndex);
    }
    // Called directly because the signal was blocked just above, so the mode buttons would
    // otherwise keep their earlier state.
    OnShowStorageMode(iModeIndex);

    {
        // The answer matters here only as success or failure, which decides the button. Reading
        // into a throwaway block keeps unsaved edits in m_struNFSCfg.
        Vexmira::tagCfgBlock<5508> probe;
        ui.m_pNFSBtn->setEnabled(m_pRemoteConfigApp->GetNfsCfg(m_lUserID, &probe) == 0);
    }
    // Overrides the visibility set earlier: on these devices the array button follows the RAID
    // switch, not the capability.
    if (m_bType199)
        ui.m_pRaidConfigBtn->setVisible(bRaidMode);

    CTableView* pTable = ui.m_pHDDTreeView;
    const std::span<const uint8_t> disks = m_struHDCfg.Working();
    const int iCount = static_cast<int>(std::min<uint32_t>(ReadU32(disks, DISK_COUNT), DISK_ENTRIES));
    const auto addRow = [pTable](int iNumber, uint32_t nStatus, const QString& strStatus)
    {
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, QString::number(iNumber));
        pTable->SetItemCheckState(iRow, 0, false);
        pTable->SetItemText(iRow, 4, strStatus);
        pTable->SetItemData(iRow, 4, static_cast<int>(nStatus), STATUS_ROLE);
        return iRow;
    };
    pTable->Clear();
    // An earlier redraw may have hidden columns for the other data source, so all eight are shown
    // before the choice is made again.
    for (int iColumn = 0; iColumn < 8; ++iColumn)
        pTable->setColumnHidden(iColumn, false);
    if (iCount > 0)
    {
        for (int i = 0; i < iCount; ++i)
        {
            const size_t at = Disk(i);
            const uint32_t nStatus = ReadU32(disks, at + DISK_STATUS);
            const int iRow = addRow(static_cast<int>(ReadU32(disks, at + DISK_NUMBER)) + 1, nStatus,
                                    DiskStatusText(nStatus));
            // The drive letter is stored as a single character byte and is filled in for this
            // device type, the one that keeps column 1 visible.
            if (iType == MOBILE_TYPE)
                pTable->SetItemText(
                    iRow, 1, QString(QChar::fromLatin1(static_cast<char>(ReadU8(disks, at + DISK_DRIVE)))));
            pTable->SetItemText(iRow, 2, QString::number(ReadU32(disks, at + DISK_CAPACITY)));
            pTable->SetItemText(iRow, 3, QString::number(ReadU32(disks, at + DISK_FREE)));
            pTable->SetItemText(iRow, 5, DiskTypeText(ReadU8(disks, at + DISK_TYPE)));
            if (iType != NO_GROUP_TYPE)
            {
                // Pads the group to two digits, so group 3 reads as the translated word followed
                // by 03.
                pTable->SetItemText(iRow, 6,
                                    tr("Group") + QStringLiteral("%1").arg(ReadU32(disks, at + DISK_GROUP), 2,
                                                                           10, QChar('0')));
                pTable->SetItemText(iRow, 7, AttributeText(ReadU8(disks, at + DISK_ATTRIBUTE)));
            }
        }
        if (iType == NO_GROUP_TYPE)
        {
            pTable->setColumnHidden(6, true);
            pTable->setColumnHidden(7, true);
        }
        if (iType != MOBILE_TYPE)
            pTable->setColumnHidden(1, true);
    }
    else
    {
        // The format button is turned off first and comes back below if the work state yields at
        // least one row. The group button goes off because there are no disk entries to assign to
        // groups.
        ui.m_pHDDGroupBtn->setEnabled(false);
        ui.m_pHDDFromatBtn->setEnabled(false);
        for (int iColumn : {1, 5, 6, 7})
            pTable->setColumnHidden(iColumn, true);
        const std::span<const uint8_t> work = m_struWorkState.Working();
        bool bAny = false;
        for (int i = 0; i < DISK_ENTRIES; ++i)
        {
            const size_t at = WORK_DISKS + WORK_ENTRY * static_cast<size_t>(i);
            const uint32_t nVolume = ReadU32(work, at);
            // An entry with volume 0 is skipped, but numbering follows the entry index. If entries
            // 0 and 2 are in use, the rows show 1 and 3.
            if (nVolume == 0)
                continue;
            const uint32_t nStatus = ReadU32(work, at + 8);
            const int iRow = addRow(i + 1, nStatus, WorkStatusText(nStatus));
            pTable->SetItemText(iRow, 2, QString::number(nVolume));
            pTable->SetItemText(iRow, 3, QString::number(ReadU32(work, at + 4)));
            bAny = true;
        }
        QPushButton* const aModeButtons[] = {ui.m_pHDDGroupBtn, ui.m_pQuotaBtn, ui.m_pDrawFrameBtn};
        const int iMode = ReadU8(m_struDeviceCfg.Working(), STORAGE_MODE);
        // The array is ordered by mode number. If the button of the stored mode is disabled, the
        // mode box is locked too; for mode 0 that follows from disabling the group button above.
        if (iMode >= 0 && iMode < 3 && !aModeButtons[iMode]->isEnabled())
            ui.m_pcomboBox_StorageMode->setEnabled(false);
        if (bAny)
            ui.m_pHDDFromatBtn->setEnabled(true);
    }
    // Runs after the visibility settings above, as they could otherwise show some of these widgets
    // again.
    if (iType == MOBILE_TYPE)
    {
        for (QWidget* pWidget :
             {static_cast<QWidget*>(ui.m_pStorageModeframe), static_cast<QWidget*>(ui.m_pNFSBtn),
              static_cast<QWidget*>(ui.m_pcheckBoxRaid), static_cast<QWidget*>(ui.m_pRaidConfigBtn),
              static_cast<QWidget*>(ui.m_pHDDModBtn), static_cast<QWidget*>(ui.m_pSATASASConfigBtn),
              static_cast<QWidget*>(ui.m_pLogBackupBtn)})
            pWidget->hide();
    }
    // One missing disk is enough to enable deletion. Whether the button can be seen at all was
    // settled earlier by the capability.
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 4, STATUS_ROLE).toInt() == NO_DISK)
            ui.m_pHDDDeleteBtn->setEnabled(true);
    }
}

// Enables the button that belongs to the chosen mode and disables the other two. Index -1 falls
// back to mode 0, so the group button is the one enabled when nothing is selected.
void CDeviceConfig::OnShowStorageMode(int iIndex)
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    const int iMode = iIndex >= 0 ? ui.m_pcomboBox_StorageMode->itemData(iIndex).toInt() : 0;
    if (iMode < 0 || iMode > 2)
        return;
    ui.m_pHDDGroupBtn->setEnabled(iMode == 0);
    ui.m_pQuotaBtn->setEnabled(iMode == 1);
    ui.m_pDrawFrameBtn->setEnabled(iMode == 2);
}

void CDeviceConfig::EnableHDDButton(const QModelIndex&)
{
    using namespace DevcfgHDDPage;
    m_pUi->m_pHDDFromatBtn->setEnabled(true);
    // Rows built from the work state have no entry in the disk table, so they can be formatted but
    // not modified.
    m_pUi->m_pHDDModBtn->setEnabled(ReadU32(m_struHDCfg.Working(), DISK_COUNT) >= 1);
}

// Collected whenever the page was loaded and the mode offered, whichever page the save starts from.
void CDeviceConfig::SetDeviceInfo_HDD()
{
    using namespace DevcfgHDDPage;
    QComboBox* pBox = m_pUi->m_pcomboBox_StorageMode;
    // Without a selection or with the frame hidden, the mode byte stays as loaded, so a mode the
    // box could not show is not overwritten.
    if (pBox->count() == 0 || pBox->currentIndex() < 0 || !m_pUi->m_pStorageModeframe->isVisibleTo(this))
        return;
    WriteRecordField(m_struDeviceCfg.Working(), STORAGE_MODE, 1,
                     static_cast<uint32_t>(pBox->currentData().toInt()));
}

// The page's records are written by their rows; the storage mode lives in the device parameters.
void CDeviceConfig::SaveDeviceInfo_HDD()
{
    using namespace DevcfgHDDPage;
    // Nothing is written once the device manager no longer knows a device for this login.
    if (Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID).IsEmpty())
        return;
    const int iMode = ReadU8(m_struDeviceCfg.Working(), STORAGE_MODE);
    if (iMode == m_hdd.iLoadedStorageMode)
        return;
    // The General page's row may have written the parameters already in this save.
    if (ReadU8(m_struDeviceCfg.Fetched(), STORAGE_MODE) != iMode)
    {
        // Reached when the fetched copy still has another mode than the working copy. If it
        // already matches, the write is skipped, but the reboot flag below is still set.
        if (m_pRemoteConfigApp->SetDeviceCfgV40(
                m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::SetDeviceCfgV40,
                                                 m_struDeviceCfg.working)) != 0)
        {
            // The loaded mode is not updated on this path, so the next save sees the difference
            // again and retries.
            m_iRetStorageMode = -1;
            return;
        }
        m_struDeviceCfg.TakeFetched();
    }
    // Recording the saved mode turns a repeated save into a no-op until the mode changes again.
    m_hdd.iLoadedStorageMode = iMode;
    m_bNeedReboot = true;
}

// ---- RAID switch and lost disks -----------------------------------------------------------------------

void CDeviceConfig::OnRaidEnabled()
{
    using namespace DevcfgHDDPage;
    QCheckBox* pBox = m_pUi->m_pcheckBoxRaid;
    const bool bChecked = pBox->isChecked();
    // Returns the box to its state before the click with signals blocked, so undoing the click
    // does not run this slot a second time.
    const auto setBack = [pBox, bChecked]
    {
        const QSignalBlocker blocker(pBox);
        pBox->setChecked(!bChecked);
    };
    if (ShowQuestionBox(tr("Raid Switch"),
                        tr("Switch of the raid will take effect after rebooting device and it will close the "
                           "config window, are you sure you want to continue?"),
                        this) != 1)
    {
        setBack();
        return;
    }
    WriteRecordField(m_struRaidSwitchCfg.Working(), RAID_MODE, 1, bChecked ? 1 : 0);
    if (m_pRemoteConfigApp->SetRaidSwitchCfg(m_lUserID, &m_struRaidSwitchCfg.working) != 0)
    {
        // Puts the working copy back to the fetched values, so the refused setting does not stay
        // in the record.
        m_struRaidSwitchCfg.working = m_struRaidSwitchCfg.fetched;
        setBack();
        ShowInfoBox(tr("Error"), tr("Failed to save RAID information!"), this);
        return;
    }
    m_struRaidSwitchCfg.TakeFetched();
    // Background work is stopped before the dialog closes. For the log search, Stop comes first
    // and wait then blocks until the thread has finished; waiting without the stop could last as
    // long as the search itself.
    StopNetworkFlowTest();
    StopFlowTests();
    if (m_logSearchThread.isRunning())
    {
        m_logSearchThread.Stop();
        m_logSearchThread.wait();
    }
    StopFileSearches();
    close();
}

void CDeviceConfig::OnDeleteHDD()
{
    using namespace DevcfgHDDPage;
    Vexmira::tagCfgBlock<40> command;
    // The first two bytes carry the size of the block, 40.
    WriteRecordField(command.bytes, 0, 2, 40);
    WriteRecordField(command.bytes, 8, 1, 1);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (m_pRemoteConfigApp->DeleteInvalidDisk(m_lUserID, &command) != 0)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Delete invalid disks failed."), this, false);
        return;
    }
    pNotices->ShowInformationAtScreenRightBottom(tr("Delete invalid disks successful."), this, false);
    // Both sources are read again, because the redraw falls back to the work state if no disk
    // entry is left.
    m_pRemoteConfigApp->GetHDCfg(m_lUserID, &m_struHDCfg.working);
    m_pRemoteConfigApp->GetWorkState(m_lUserID, &m_struWorkState.working);
    m_struHDCfg.TakeFetched();
    ShowDeviceInfo_HDD();
}

// ---- formatting ---------------------------------------------------------------------------------------

void CDeviceConfig::FormatHDD()
{
    using namespace DevcfgHDDPage;
    CTableView* pTable = m_pUi->m_pHDDTreeView;
    // The disk and number lists are parallel: position k in both describes the same disk. They are
    // emptied together with the failure list so nothing from an earlier run is formatted or
    // reported again.
    m_hdd.vecFormatDisk.clear();
    m_hdd.vecFormatHDNo.clear();
    m_hdd.vecFormatFailed.clear();
    std::vector<int> vecChecked;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
            vecChecked.push_back(iRow);
    }
    if (vecChecked.empty())
    {
        ShowQuestionBox(tr("Information"), tr("Please select one disk at least."), this);
        return;
    }
    if (ShowQuestionBox(tr("Format HDD"), tr("Are you sure you want to format selected HDD?"), this) != 1)
        return;
    // Some device types address a disk by its number, the others by its row. For row 1 showing
    // number 5, the format call gets 4 in the first case and 1 in the second, while messages use
    // the shown number in both.
    const bool bByNumber = Types().IsAdvancedVideoType(DeviceType());
    for (int iRow : vecChecked)
    {
        const int iNumber = pTable->GetItemText(iRow, 0).toInt() - 1;
        const int iDisk = bByNumber ? iNumber : iRow;
        if (iDisk < 0)
            continue;
        m_hdd.vecFormatDisk.push_back(iDisk);
        m_hdd.vecFormatHDNo.push_back(iNumber);
    }
    m_hdd.nFormatAt = 0;
    StartNextFormat();
}

// Starts the disk at nFormatAt, or ends the run and reports the outcome when the list is used up.
// FormatHDD calls it once, and FormatOnTimer calls it again after each disk.
void CDeviceConfig::StartNextFormat()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (m_hdd.nFormatAt >= m_hdd.vecFormatDisk.size())
    {
        // The dialog was disabled while disks were formatted, so it is enabled again before any
        // message or question is shown.
        setEnabled(true);
        ui.m_pHDDFromatBtn->setEnabled(true);
        if (!m_hdd.vecFormatFailed.empty())
        {
            RefreshHDDAfterFormat(m_hdd.vecFormatDisk);
            QString strFailed;
            for (const QString& strDisk : m_hdd.vecFormatFailed)
                strFailed += strDisk;
            pNotices->ShowInformation(
                GetDeviceName() + QLatin1Char(' ') + strFailed + tr(" HDD formatting failed!"), this);
        }
        else
        {
            ui.m_plabelFormatHDDNum->setText(tr("Format Completed"));
            if (Types().IsRebootAfterFormatType(DeviceType()))
            {
                if (ShowQuestionBox(
                        tr("Information"),
                        tr("HDD formatting succeed. This will take effect after rebooting device, "
                           "reboot now?"),
                        this) == 1)
                {
                    // This call reports success with a value of 1 or more, unlike the
                    // configuration calls on this page, which return 0.
                    if (m_pRemoteConfigApp->RebootDevice(m_lUserID) >= 1)
                        pNotices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
                    else
                        pNotices->ShowInformation(GetDeviceName() + tr("Reboot failed!"), this);
                }
            }
            else
            {
                RefreshHDDAfterFormat(m_hdd.vecFormatDisk);
                pNotices->ShowInformationAtScreenRightBottom(tr("HDD formatting succeed."), this, false);
            }
        }
        ui.m_plabelFormatHDDNum->clear();
        return;
    }
    const int iDisk = m_hdd.vecFormatDisk[m_hdd.nFormatAt];
    const int iNumber = m_hdd.vecFormatHDNo[m_hdd.nFormatAt];
    // Clears the previous error so that the code read after a refused start belongs to this
    // attempt.
    Vexmira::CConfigWriteGate::SetLastError(0);
    m_hdd.lFormatHandle = Vexmira::CDeviceOperationApp().FormatDisk(m_lUserID, iDisk);
    m_hdd.iFailedQueries = 0;
    if (m_hdd.lFormatHandle < 0)
    {
        const int iError = Vexmira::CDeviceOperationApp::LastError();
        // A refusal of the device as a whole (no right, a format or upgrade already running) ends the run.
        const bool bBusy = iError == QDR_ERR_FORMATTING || iError == QDR_ERR_NOT_FINISHED;
        // Codes 13 and 2 are reported as a missing privilege, the busy codes with their translated
        // text. Any of them would hit the remaining disks too, so the run ends instead of
        // collecting one failure per disk.
        if (iError == 13 || iError == 2 || bBusy)
        {
            pNotices->ShowInformation(
                GetDeviceName() + QLatin1Char(' ') +
                    (bBusy ? tr("HDD formatting failed!") + QLatin1Char(' ') +
                                 Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                                     static_cast<uint32_t>(Vexmira::MakeErrorCode(7, 1)), iError)
                           : tr("No privilege to format HDD.")),
                this);
            // The run stops here: what an earlier disk disabled is given back.
            setEnabled(true);
            ui.m_pHDDFromatBtn->setEnabled(true);
            return;
        }
        // Any other refusal concerns this disk alone. It is noted, and the timer is still started;
        // the next tick finds the negative handle and goes on to the next disk.
        m_hdd.vecFormatFailed.push_back(tr("Hard disk ") + QString::number(iNumber + 1) + QLatin1Char(' '));
    }
    else
    {
        ui.m_pHDDProgressBar->setValue(0);
    }
    ui.m_pHDDFromatBtn->setEnabled(false);
    // Disabling the dialog keeps the operator from changing the table during a run. Timers keep
    // firing on a disabled widget, so polling continues.
    setEnabled(false);
    m_hdd.pFormatTimer->start(DeviceConfigHDDState::s_iFormatPollMs);
}

void CDeviceConfig::FormatOnTimer()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    // Stops the timer before advancing, because StartNextFormat either starts it again for the
    // next disk or ends the run with it stopped.
    const auto next = [this]
    {
        m_hdd.pFormatTimer->stop();
        ++m_hdd.nFormatAt;
        StartNextFormat();
    };
    if (m_hdd.nFormatAt >= m_hdd.vecFormatDisk.size())
    {
        m_hdd.pFormatTimer->stop();
        return;
    }
    const int iDisk = m_hdd.vecFormatDisk[m_hdd.nFormatAt];
    const int iNumber = m_hdd.vecFormatHDNo[m_hdd.nFormatAt];
    const QString strFailed = tr("Hard disk ") + QString::number(iNumber + 1) + QLatin1Char(' ');
    // The start was refused and StartNextFormat has already noted the failure, so the disk is not
    // added a second time.
    if (m_hdd.lFormatHandle < 0)
    {
        next();
        return;
    }
    const Vexmira::CDeviceOperationApp ops;
    int32_t iCurrent = 0;
    int32_t iPosition = 0;
    int32_t iStatus = 0;
    // Up to 29 failed queries in a row are tolerated and the 30th gives the disk up. A single good
    // answer sets the counter back to 0, so scattered failures do not add up.
    if (!ops.GetFormatProgress(m_hdd.lFormatHandle, &iCurrent, &iPosition, &iStatus))
    {
        // A device that stopped answering fails the disk instead of keeping the dialog disabled.
        if (++m_hdd.iFailedQueries < FORMAT_QUERIES_MAX)
            return;
        ops.CloseFormatHandle(m_hdd.lFormatHandle);
        m_hdd.lFormatHandle = -1;
        m_hdd.vecFormatFailed.push_back(strFailed);
        next();
        return;
    }
    m_hdd.iFailedQueries = 0;
    ui.m_plabelFormatHDDNum->setText(tr("Formatting HDD ") + QString::number(iDisk + 1));
    // Status 0 means still running, 1 means finished, and any other value is treated as a failure.
    if (iStatus == 0)
    {
        ui.m_pHDDProgressBar->setValue(iPosition);
        return;
    }
    // The handle is closed and reset before moving on, because the next start overwrites the field
    // and the destructor would close a leftover value again.
    ops.CloseFormatHandle(m_hdd.lFormatHandle);
    m_hdd.lFormatHandle = -1;
    if (iStatus == 1)
    {
        ui.m_pHDDProgressBar->setValue(100);
    }
    else
    {
        ui.m_pHDDProgressBar->setValue(iPosition);
        m_hdd.vecFormatFailed.push_back(strFailed);
    }
    next();
}

// The device's disks again, keeping the groups the operator gave the formatted disks: the next save
// writes them back. A failed read keeps the table the page has, or a save would write an empty one.
void CDeviceConfig::RefreshHDDAfterFormat(const std::vector<int>& vecDisks)
{
    using namespace DevcfgHDDPage;
    if (vecDisks.empty())
        return;
    Vexmira::tagCfgBlock<4760> scratch;
    if (m_pRemoteConfigApp->GetHDCfg(m_lUserID, &scratch) != 0)
        return;
    // The fetched copy takes the device's answer unchanged, while the working copy below gets the
    // old groups. Where the two differ, the record shows an unsaved change.
    m_struHDCfg.fetched = scratch;
    for (int iDisk : vecDisks)
    {
        // The index is looked up in the old table and used for both copies, so this relies on the
        // device listing its disks in the same order as before.
        const int i = EntryOfDisk(m_struHDCfg.Working(), iDisk);
        if (i < 0)
            continue;
        std::memcpy(scratch.data() + Disk(i) + DISK_GROUP, m_struHDCfg.working.data() + Disk(i) + DISK_GROUP,
                    4);
    }
    // Has to come after the loop, which still reads the old groups from the working copy.
    m_struHDCfg.working = scratch;
    m_pRemoteConfigApp->GetWorkState(m_lUserID, &m_struWorkState.working);
    ShowDeviceInfo_HDD();
}

void CDeviceConfig::DescribePage_HDD(PageTable& table)
{
    using namespace DevcfgHDDPage;
    using App = Vexmira::CRemoteConfigApp;
    // Yields a default capability set when none is valid. The conditions below capture this lambda
    // by value, so they can still call it after this method has returned.
    const auto software = [this]
    { return m_struBasicCap.valid ? m_struBasicCap.SoftwareCapability : Vexmira::CSoftwareCapability(); };
    table.Add(Record("network disks", m_struNFSCfg, &App::GetNfsCfg, &App::SetNfsCfg))
        .Result(&m_iRetNFS)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "NFS Param Configuration"));
    table.Add(Record("disks", m_struHDCfg, &App::GetHDCfg, &App::SetHDCfg))
        .Result(&m_iRetHDD)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Param Configuration"));
    table.Add(Record("disk groups", m_struHDGroupCfg, &App::GetHDGroupCfg, &App::SetHDGroupCfg))
        .When([=] { return software().HDgroupConfig; })
        .Result(&m_iRetHDDGroup)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Group Param Configuration"));
    table.Add(Record("work state", m_struWorkState, &App::GetWorkState, nullptr)).NotCompared();
    table.Add(Record("draw frame", m_struDrawFrameCfg, &App::GetHDDrawFrameCfg, &App::SetHDDrawFrameCfg))
        .When([=] { return software().DrawFrameRecord; })
        .Result(&m_iRetDrawFrame);
    table.Add(Record("eSATA", m_struESataCfg, &App::GetEsataMinisasCfg, &App::SetEsataMinisasCfg))
        .When(
            [this]
            {
                const Vexmira::CHardwareCapability& hardware = m_struBasicCap.HardwareCapability;
                return m_struBasicCap.valid && hardware.valid &&
                       (hardware.eSATANum >= 1 || hardware.miniSASNum >= 1);
            })
        .Result(&m_iRetESATA)
        .Reboot(RebootRule::Rebooting);
    table.Add(Record("RAID switch", m_struRaidSwitchCfg, &App::GetRaidSwitchCfg, &App::SetRaidSwitchCfg))
        .When([this] { return Types().IsType199(DeviceType()); })
        .NotCompared();
    // One quota slot per channel: analog channel n in slot n - 1, IP channel i (its stream entry in use)
    // in slot first digital + i - 1. Channels beyond the 64 slots are skipped.
    PageRecord quotas;
    quotas.pszName = "channel quotas";
    quotas.view = [this] { return CRecordView::Of(m_struQuotaCfg); };
    // Reads into a local block and copies it on success, so a failed read leaves the channel's
    // slot as it was.
    quotas.get = [this](int32_t iChannel, uint8_t* pSlot)
    {
        Vexmira::tagCfgBlock<QUOTA_BYTES> block;
        const int iResult = Vexmira::CChannelConfigApp().GetDiskQuotaCfg(m_lUserID, iChannel, &block);
        if (iResult == 0)
            std::memcpy(pSlot, block.data(), QUOTA_BYTES);
        return iResult;
    };
    quotas.set = [this](int32_t iChannel, uint8_t* pSlot)
    {
        Vexmira::tagCfgBlock<QUOTA_BYTES> block;
        std::memcpy(block.data(), pSlot, QUOTA_BYTES);
        return Vexmira::CChannelConfigApp().SetDiskQuotaCfg(m_lUserID, iChannel, &block);
    };
    table.Add(std::move(quotas))
        .PerChannel(QUOTA_BYTES,
                    [this]
                    {
                        PageRecord::Channels channels;
                        // The list is built when it is asked for, from the fetched device
                        // parameters, so those must have been read by then.
                        const int iAnalog = ReadU8(m_struDeviceCfg.Fetched(), 124);
                        for (int iChannel = 1; iChannel <= iAnalog && iChannel <= QUOTA_SLOTS; ++iChannel)
                            channels.emplace_back(iChannel, iChannel - 1);
                        if (!m_bIPParaSupported || !m_pIPParaCfg)
                            return channels;
                        for (int i = 0; i < 64; ++i)
                        {
                            // With a first digital channel of 33, entry 0 is channel 33 in slot 32
                            // and entry 31 is channel 64 in slot 63. Entry 32 would need slot 64
                            // and is dropped.
                            const int iSlot = m_iStartDChan + i - 1;
                            if (ReadU8(m_pIPParaCfg->Fetched(), 19033 + 496 * static_cast<size_t>(i)) != 0 &&
                                iSlot >= 0 && iSlot < QUOTA_SLOTS)
                                channels.emplace_back(m_iStartDChan + i, iSlot);
                        }
                        return channels;
                    })
        .When(
            [this]
            {
                // Quotas apply when a valid capability set does not rule them out, or when the
                // device type is listed; the type alone is enough even without capabilities.
                const bool bRefused =
                    !m_struBasicCap.valid || m_struBasicCap.SoftwareCapability.NotSupportDiskQuota;
                return !bRefused || Types().IsDiskQuotaType(DeviceType());
            })
        .NotCompared()
        .Result(&m_iRetQuota)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Quota Configuration"));
}
