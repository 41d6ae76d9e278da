// The device dialog's part of the HDD page: the storage mode, network disks, groups, quotas, draw frames,
// eSATA/miniSAS, the RAID switch and settings, a disk's attribute and the removal of lost disks; the
// formatting of the checked disks is the shared page's (CHDDPage, used by the NVR dialog too).
#include "CDeviceStoragePage.h"

#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Raid/CRaidConfigDlg.h"
#include "Pages/Config/Services/CDeviceLogBackup.h"
#include "Pages/Config/Storage/CDiskQuotaCfg.h"
#include "Pages/Config/Storage/CHDDAttribute.h"
#include "Pages/Config/Storage/CHDDDrawFrame.h"
#include "Pages/Config/Storage/CHDDGroupAttribute.h"
#include "Pages/Config/Storage/CNFSSettings.h"
#include "Pages/Config/Storage/ESATASASUsage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Public/CWarningDlg.h"
#include "Public/Table/CTableView.h"

#include <quadrel/Quadrel.h>

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

namespace DevcfgHDDPage
{

// Both sizes are taken from the SDK structures at compile time, so the bounds below follow the
// arrays they guard.
constexpr int QUOTA_SLOTS = static_cast<int>(std::size(QDR_DISK_QUOTA_LIST{}.channel));
constexpr int DISK_ENTRIES = static_cast<int>(std::size(QDR_HDCFG{}.disks));

// The role under which Show keeps a row's numeric status beside its translated text in column 4,
// so that later checks do not depend on the language.
constexpr int STATUS_ROLE = Qt::UserRole;
// The status of a disk that is no longer found; it has the same number in the disk table and in
// the work state, so one test serves rows of both kinds.
constexpr int NO_DISK = 14;
// The device type for which Show leaves the group and attribute cells empty and hides their
// columns.
constexpr int NO_GROUP_TYPE = 200;
constexpr int32_t DELETE_DISKS_COMMAND = 6107;

const Vexmira::CDeviceTypeSet& Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

// The device parameters, which the General page holds: the storage mode and the counts are read and
// the storage mode written through their SDK type.
QDR_DEVICECFG_V40 DeviceParams(std::span<const uint8_t> bytes)
{
    // The bytes are copied into a typed record, at most as many as both sides hold; what a shorter
    // source lacks stays zero. The result is a copy, so a change to it counts only once it is
    // written back, as Read does.
    QDR_DEVICECFG_V40 record{};
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(record)));
    return record;
}

// The entries of the disk table in use.
int DiskCount(const QDR_HDCFG& disks)
{
    // The count comes from the device and is used as a loop bound, so it is cut to the array's
    // size. The comparison is unsigned: a count of 4294967295 gives DISK_ENTRIES, not -1.
    return static_cast<int>(std::min<uint32_t>(disks.diskCount, DISK_ENTRIES));
}

// Texts for the status in the disk table. The numbers are not those of WorkStatusText: 1 is raw
// here and hibernation there. An unlisted status gives an empty cell, while its number still
// reaches the row through STATUS_ROLE.
QString DiskStatusText(uint32_t nStatus)
{
    switch (nStatus)
    {
    case 0:
        return QCoreApplication::translate("CDeviceConfig", "Normal Status");
    case 1:
        return QCoreApplication::translate("CDeviceConfig", "Raw");
    case 2:
        return QCoreApplication::translate("CDeviceConfig", "Error");
    case 3:
        return QCoreApplication::translate("CDeviceConfig", "SMART State");
    case 4:
        return QCoreApplication::translate("CDeviceConfig", "Unmatched");
    case 5:
        return QCoreApplication::translate("CDeviceConfig", "Sleep");
    case 6:
        return QCoreApplication::translate("CDeviceConfig", "Off Line");
    case 7:
        return QCoreApplication::translate("CDeviceConfig", "Normal and Scalable");
    case 14:
        return QCoreApplication::translate("CDeviceConfig", "No HDD Found ");
    default:
        return QString();
    }
}

// Texts for the state in the work state, which Show uses only when the disk table is empty. 4
// means raw here but unmatched in DiskStatusText, so the two functions cannot stand in for each
// other.
QString WorkStatusText(uint32_t nStatus)
{
    switch (nStatus)
    {
    case 0:
        return QCoreApplication::translate("CDeviceConfig", "Active");
    case 1:
        return QCoreApplication::translate("CDeviceConfig", "Hibernation");
    case 2:
        return QCoreApplication::translate("CDeviceConfig", "Error");
    case 3:
        return QCoreApplication::translate("CDeviceConfig", "Hibernation Error");
    case 4:
        return QCoreApplication::translate("CDeviceConfig", "Raw");
    case 5:
        return QCoreApplication::translate("CDeviceConfig", "Off Line");
    case 6:
        return QCoreApplication::translate("CDeviceConfig", "Formatting HDD ");
    case 14:
        return QCoreApplication::translate("CDeviceConfig", "No HDD Found ");
    default:
        return QString();
    }
}

QString AttributeText(uint32_t nAttribute)
{
    switch (nAttribute)
    {
    case 0:
        return QCoreApplication::translate("CDeviceConfig", "Read-Write");
    case 1:
        return QCoreApplication::translate("CDeviceConfig", "Redundant Disk");
    case 2:
        return QCoreApplication::translate("CDeviceConfig", "Read-only Disk");
    default:
        return QString();
    }
}

QString DiskTypeText(uint32_t nType)
{
    switch (nType)
    {
    case 0:
        return QCoreApplication::translate("CDeviceConfig", "Local");
    case 1:
        return QCoreApplication::translate("CDeviceConfig", "ESATA");
    case 2:
        return QCoreApplication::translate("CDeviceConfig", "NAS");
    case 3:
        return QCoreApplication::translate("CDeviceConfig", "iSCSI");
    case 4:
        return QCoreApplication::translate("CDeviceConfig", "Virtual Disk");
    default:
        return QString();
    }
}

constexpr int GROUP_SLOTS = static_cast<int>(std::size(QDR_HDGROUP_CFG{}.groups));
// A fixed number of entries, independent of the disk count the device reports; see
// RebuildHDDGroups for what becomes of groups found beyond that count.
constexpr int GROUP_DISKS = 16; // the disk entries whose groups the table must hold

// The block of a per-channel service call, over a typed record.
template <class C, class R, class Id, class Block, class T>
Block* ChannelBlock(R (C::*)(Id, int32_t, Block*) const, T& record)
{
    // The method pointer is passed only for its type: Block is deduced from the service's
    // signature, so the cast follows the declaration of the call it is used with.
    return Vexmira::AsBlock<Block>(record);
}

bool IsGroupMissing(const QDR_HDGROUP_CFG& groups, uint32_t nGroup)
{
    // Ask only for numbers above 0: a free slot carries group number 0, so 0 would be found in any
    // table with a free slot.
    return std::none_of(std::begin(groups.groups), std::end(groups.groups),
                        [nGroup](const QDR_HD_GROUP& group) { return group.groupNo == nGroup; });
}

bool IsGroupUnused(const QDR_HDCFG& disks, uint32_t nGroup)
{
    // Only the entries in use count; a group number left in an entry beyond the disk count does
    // not keep its group alive.
    for (int i = 0; i < DiskCount(disks); ++i)
    {
        if (disks.disks[i].group == nGroup)
            return false;
    }
    return true;
}

int FindFreeGroupSlot(const QDR_HDGROUP_CFG& groups)
{
    // The table's own count is believed first: at GROUP_SLOTS or more there is no slot, even if
    // one carries number 0. Otherwise the first slot numbered 0 is taken, and -1 means none was
    // found.
    if (groups.groupCount >= GROUP_SLOTS)
        return -1;
    for (int i = 0; i < GROUP_SLOTS; ++i)
    {
        if (groups.groups[i].groupNo == 0)
            return i;
    }
    return -1;
}

// The reserved bytes of a slot stay as they are.
void ClearGroupSlot(QDR_HD_GROUP& group)
{
    group.groupNo = 0;
    std::fill(std::begin(group.channels), std::end(group.channels), uint8_t{0});
}

void AddHDDGroup(QDR_HDGROUP_CFG& groups, uint32_t nGroup)
{
    const int iSlot = FindFreeGroupSlot(groups);
    // Without a free slot the group is not added, and the disk's group number stays as it is.
    if (iSlot < 0)
        return;
    // A free slot may still hold channels from an earlier group; clearing them first keeps them
    // from joining the new one.
    ClearGroupSlot(groups.groups[iSlot]);
    groups.groups[iSlot].groupNo = nGroup;
    groups.groupCount = groups.groupCount + 1;
}

void PruneHDDGroups(const QDR_HDCFG& disks, QDR_HDGROUP_CFG& groups)
{
    uint32_t nKept = 0;
    for (QDR_HD_GROUP& group : groups.groups)
    {
        const uint32_t nGroup = group.groupNo;
        // A slot is freed when it is already empty, when its number is above GROUP_SLOTS, or when
        // no disk in use belongs to it. Freed slots may lie between used ones until SortHDDGroups
        // closes the gaps.
        if (nGroup == 0 || nGroup > GROUP_SLOTS || IsGroupUnused(disks, nGroup))
            ClearGroupSlot(group);
        else
            ++nKept;
    }
    // The count is taken anew from the slots kept rather than adjusted, so a count that did not
    // match the slots is put right here.
    groups.groupCount = nKept;
}

// Used slots first by ascending group; the reserved bytes stay where they are.
void SortHDDGroups(QDR_HDGROUP_CFG& groups)
{
    // A free slot gets a key one above the highest number that PruneHDDGroups lets stay, so free
    // slots sort behind the used ones. This holds only if pruning ran before.
    const auto key = [&groups](int i)
    {
        const uint32_t nGroup = groups.groups[i].groupNo;
        return nGroup == 0 ? uint32_t{GROUP_SLOTS + 1} : nGroup;
    };
    // A selection sort that exchanges numbers and channels only; sorting whole structures would
    // move the reserved bytes too. With the numbers 3, 0, 1 the first pass swaps slots 0 and 2 to
    // give 1, 0, 3, and the second swaps slots 1 and 2 to give 1, 3, 0.
    for (int i = 0; i < GROUP_SLOTS; ++i)
    {
        int iLeast = i;
        for (int j = i + 1; j < GROUP_SLOTS; ++j)
        {
            // The strict comparison keeps the earlier of two equal keys, so free slots are not
            // exchanged among themselves.
            if (key(j) < key(iLeast))
                iLeast = j;
        }
        if (iLeast == i)
            continue;
        QDR_HD_GROUP& first = groups.groups[i];
        QDR_HD_GROUP& least = groups.groups[iLeast];
        const uint32_t nGroup = first.groupNo;
        first.groupNo = least.groupNo;
        least.groupNo = nGroup;
        // The channels move together with the number; otherwise a group would end up with the
        // channels of another.
        std::swap(first.channels, least.channels);
    }
}

// The group table follows the disks' groups: missing groups are added, unused ones freed, then sorted.
void RebuildHDDGroups(const QDR_HDCFG& disks, QDR_HDGROUP_CFG& groups)
{
    // All GROUP_DISKS entries are looked at, whatever the disk count says. A group named only by
    // an entry beyond the count is added here and freed again by the pruning, which looks at the
    // entries in use.
    for (int i = 0; i < GROUP_DISKS; ++i)
    {
        const uint32_t nGroup = disks.disks[i].group;
        if (nGroup > 0 && IsGroupMissing(groups, nGroup))
            AddHDDGroup(groups, nGroup);
    }
    // The order matters: pruning fixes the count after the additions, and the sort relies on
    // pruned numbers. If the only disk of group 2 moves to group 5, group 5 takes a free slot, the
    // slot of group 2 is cleared, and the sort closes the gap.
    PruneHDDGroups(disks, groups);
    SortHDDGroups(groups);
}

// Whether the device answers the network-disk request: the page offers the network disks' dialog then.
bool NetDisksReadable(int32_t iUserID)
{
    using App = Vexmira::CRemoteConfigApp;
    // The answer's content is dropped; only the result code counts, 0 meaning that the device
    // answered.
    QDR_NETDISK_CFG probe{};
    return App().GetNfsCfg(iUserID, Vexmira::ServiceBlock(&App::GetNfsCfg, probe)) == 0;
}

// What the disk table shows, read again on a worker: the disks when asked, the work state and the
// network disks' answer.
struct DiskRefresh
{
    // Empty when the disks were not asked for or could not be read; TakeDiskRefresh then keeps the
    // disks it has.
    std::optional<QDR_HDCFG> disks;
    std::optional<QDR_WORKSTATE_V30> workState;
    bool bNetDisks = false;
};

// Uses nothing of the page and returns its results by value, so it can run on a worker while the
// page stays on the GUI thread. The reads are independent: a failed one leaves its field empty and
// the next still runs.
DiskRefresh ReadDiskRefresh(int32_t iUserID, bool bDisks)
{
    using App = Vexmira::CRemoteConfigApp;
    DiskRefresh read;
    if (bDisks)
    {
        QDR_HDCFG disks{};
        if (App().GetHDCfg(iUserID, Vexmira::ServiceBlock(&App::GetHDCfg, disks)) == 0)
            read.disks = disks;
    }
    QDR_WORKSTATE_V30 workState{};
    if (App().GetWorkState(iUserID, Vexmira::ServiceBlock(&App::GetWorkState, workState)) == 0)
        read.workState = workState;
    read.bNetDisks = NetDisksReadable(iUserID);
    return read;
}

} // namespace DevcfgHDDPage

CDeviceStoragePage::CDeviceStoragePage(DeviceConfigShared& shared, Device device)
    : m_shared(shared), m_device(std::move(device))
{
}

CHDDPage::Widgets CDeviceStoragePage::HDDWidgets() const
{
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    return {ui.m_pHDDTreeView, ui.m_pHDDProgressBar, ui.m_plabelFormatHDDNum, ui.m_pHDDFromatBtn,
            ui.m_pStackedWidget};
}

// Connects the shared formatting page to this one. The callbacks capture this page and the
// pointers lead to its members, so the page must outlive the host's user. The login and the device
// name are looked up at each call, not fixed here.
CHDDPage::Host CDeviceStoragePage::HDDHost()
{
    using namespace DevcfgHDDPage;
    CHDDPage::Host host;
    host.pszContext = "CDeviceConfig";
    host.pDialog = m_shared.pDialog;
    host.userID = [this] { return m_shared.lUserID; };
    host.deviceName = [this] { return m_device.name(); };
    host.pApp = m_shared.pApp;
    // The shared page works on this very record, so the disks it sees are those that Show draws
    // and ModifyHDD edits.
    host.pDisks = &m_struHDCfg;
    host.pRun = &m_run;
    // The two questions are only marked for translation here and go out as source texts, which is
    // why the context's name goes with them.
    host.pszFormatQuestion = QT_TR_NOOP("Are you sure you want to format selected HDD?");
    host.pszRebootQuestion =
        QT_TR_NOOP("HDD formatting succeed. This will take effect after rebooting device, reboot now?");
    host.formatByNumber = [this] { return DevcfgHDDPage::Types().IsAdvancedVideoType(DeviceType()); };
    host.rebootAfterFormat = [this] { return DevcfgHDDPage::Types().IsRebootAfterFormatType(DeviceType()); };
    host.describe = [this](PageTable& table) { Describe(table); };
    host.read = [this] { Read(); };
    host.save = [this] { Save(); };
    host.refreshed = [this] { RefreshDisks(); };
    return host;
}

// Works in three steps: the device type is looked up at the call, the returned function queries
// the device under the login taken now, and the function that one returns puts the answers into
// the members. The query step writes no member itself, so it can run away from the GUI thread.
std::function<CConfigPage::FetchApply()> CDeviceStoragePage::AbilitiesJob()
{
    m_bType199 = DevcfgHDDPage::Types().IsType199(DeviceType());
    return [this, iUserID = m_shared.lUserID]() -> CConfigPage::FetchApply
    {
        Vexmira::CRaidParamCapability capability;
        int32_t iError = 0;
        Vexmira::CCapabilityApp::GetRAIDParam(capability, iError, iUserID);
        const bool bNetDisks = DevcfgHDDPage::NetDisksReadable(iUserID);
        return [this, capability, iError, bNetDisks]
        {
            m_struRaidCap = capability;
            // The error code is kept beside the capability, since the RAID dialog is given both.
            m_iRaidCapResult = iError;
            m_bNetDisksReadable = bNetDisks;
        };
    };
}

void CDeviceStoragePage::InitialControls()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    ui.m_pHDDTreeView->SetHeaderLabels({tr("HDD No."), tr("Disk Driver"), tr("Capacity(MB)"),
                                        tr("Free Space(MB)"), tr("Status"), tr("Type"), tr("HDD Array No."),
                                        tr("Attribute")});
    ui.m_pHDDTreeView->SetHeaderCheckState(0, false);
    // A translated title may need more than the English widths.
    const int aiWidths[] = {80, 80, 80, 95, 110, 80, 90, 80}; // "Normal Status" whole
    // The wider of the fixed width and the header's own size hint wins, column by column.
    for (int i = 0; i < 8; ++i)
        ui.m_pHDDTreeView->setColumnWidth(
            i, std::max(aiWidths[i], ui.m_pHDDTreeView->header()->sectionSizeHint(i)));
    // No disk is selected yet; EnableHDDButton turns the button on when the disk table has
    // entries.
    ui.m_pHDDModBtn->setEnabled(false);
    ui.m_pHDDProgressBar->setTextVisible(false);
    CDevicePage::SetHelpBanner(ui.m_pHddInfoLabel, tr("Configure HDD parameters."), QString());
}

// Edits the working record only. The device gets the change when the "network disks" row of
// Describe is saved, and a cancelled dialog changes nothing.
void CDeviceStoragePage::NFSConfig()
{
    CNFSSettings dialog(m_shared.pDialog);
    dialog.SetTitle(tr("Net Disk Settings"));
    // A view of the working record, not a copy: the second std::copy writes through it. Both
    // copies run over a whole range without a bound of their own, so the dialog's buffer and the
    // record must have the same size.
    const auto netDisks = Vexmira::RecordBytes(m_struNFSCfg.working);
    std::copy(netDisks.begin(), netDisks.end(), dialog.m_struNetDiskCfg.begin());
    dialog.ShowSettings(m_device.bVersionFeature);
    if (dialog.exec() == QDialog::Accepted)
        std::copy(dialog.m_struNetDiskCfg.begin(), dialog.m_struNetDiskCfg.end(), netDisks.begin());
}

// The dialog edits its own copy of the group table, which replaces the working one only when it is
// accepted.
void CDeviceStoragePage::ShowHDDGroupDlg()
{
    using namespace DevcfgHDDPage;
    CHDDGroupAttribute dialog(m_shared.pDialog);
    dialog.SetTitle(tr("HDD Group Settings"));
    dialog.m_byAnalogChanNum = DeviceParams(m_shared.deviceCfg.Working()).common.analogChannels;
    dialog.m_struHDGroupCfg = m_struHDGroupCfg.working;
    // Null tells the dialog that there are no IP channels, either because the device has none or
    // because they have not been read. Otherwise the pointer leads into the shared record, which
    // must stay in place while the dialog is open.
    dialog.m_pIPParaCfg =
        m_shared.bIPParaSupported && m_shared.pIPParaCfg ? m_shared.pIPParaCfg->Working().data() : nullptr;
    dialog.ShowHDDGroupInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_struHDGroupCfg.working = dialog.m_struHDGroupCfg;
}

// Cancelling drops the dialog's copy; accepting changes the working record, which the "draw frame"
// row sends on the next save.
void CDeviceStoragePage::OnShowDrawFrameQuota()
{
    CHDDDrawFrame dialog(m_shared.pDialog);
    dialog.SetTitle(tr("Draw Frame Settings"));
    dialog.m_struDrawFrameQuotaCfg = m_struDrawFrameCfg.working;
    dialog.ShowSettings();
    if (dialog.exec() == QDialog::Accepted)
        m_struDrawFrameCfg.working = dialog.m_struDrawFrameQuotaCfg;
}

// Reads the adapter first, because the dialog needs its RAID levels; without that answer it is not
// opened.
void CDeviceStoragePage::OnRaidConfigBtnClick()
{
    using App = Vexmira::CRemoteConfigApp;
    // Two levels of optional keep two outcomes apart: the outer one is empty when the operator
    // cancelled the wait, the inner one when the device refused the read. The first ends silently,
    // the second with a notice.
    const std::optional<std::optional<QDR_RAID_ADAPTER_INFO>> adapter = RunConfigJob(
        m_shared.pDialog, CConfigFrame::ReadWait(),
        [iUserID = m_shared.lUserID]() -> std::optional<QDR_RAID_ADAPTER_INFO>
        {
            QDR_RAID_ADAPTER_INFO info{};
            if (App().GetRaidAdapterCfg(iUserID, Vexmira::ServiceBlock(&App::GetRaidAdapterCfg, info)) != 0)
                return std::nullopt;
            return info;
        });
    if (!adapter)
        return;
    if (*adapter)
        m_struRaidAdapterInfo = **adapter;
    else
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            m_device.name() + QLatin1Char(' ') + tr("Failed to get the information of RAID adapter!"),
            m_shared.pDialog);
        return;
    }
    // Type 199 devices enter without the question; for the others any answer but 1 leaves the page
    // as it was.
    if (!m_bType199 &&
        ShowQuestionBox(
            tr("Array Settings"),
            tr("Entrance array setting will reset HDD parameters, are you sure you want to continue?"),
            m_shared.pDialog) != 1)
        return;
    {
        // The block destroys the dialog, which holds a pointer to m_struRaidCap, before the data
        // is read again.
        CRaidConfigDlg dialog(m_shared.lUserID, m_shared.pDialog);
        dialog.SetTitle(tr("Array Settings"));
        dialog.m_pRaidCap = &m_struRaidCap;
        dialog.m_iRaidCapResult = m_iRaidCapResult;
        dialog.SetRaidLevelMask(m_struRaidAdapterInfo.raidLevels);
        dialog.InitCapability(m_bType199);
        dialog.exec();
    }
    // The dialog's result is not looked at: however it was closed, the data is read again and the
    // table redrawn. The redraw drops the selected row, so the modify button goes off with it.
    m_device.reread();
    Show();
    m_shared.pUi->m_pHDDModBtn->setEnabled(false);
}

void CDeviceStoragePage::OnQuotaBtnClick()
{
    using namespace DevcfgHDDPage;
    CDiskQuotaCfg dialog(m_shared.pDialog);
    dialog.SetTitle(tr("Quota Settings"));
    // The dialog is given pointers into this page's and the shared records, so those must stay in
    // place until it closes. The IP channels are null when unsupported or not yet read.
    dialog.SetQuotaData(
        m_shared.lUserID, &m_struQuotaCfg.working,
        DeviceParams(m_shared.deviceCfg.Working()).common.analogChannels,
        m_shared.bIPParaSupported && m_shared.pIPParaCfg ? m_shared.pIPParaCfg->Working().data() : nullptr,
        &m_struHDCfg.working);
    // The edited quotas are fetched from the dialog only on acceptance; the "channel quotas" row
    // then carries them to the device.
    if (dialog.exec() == QDialog::Accepted)
        dialog.GetQuotaData(&m_struQuotaCfg.working);
}

void CDeviceStoragePage::OnESATAminiSASConfig()
{
    const Vexmira::CHardwareCapability& hardware = m_device.basicCap.HardwareCapability;
    ESATASASUsage dialog(m_shared.pDialog);
    dialog.SetTitle(tr("eSATA And miniSAS Usage"));
    dialog.m_aRecord = m_struESataCfg.working;
    // Each port kind is enabled by its own count, while one port of either kind is enough for Show
    // to offer the button.
    dialog.SetPortsEnabled(hardware.eSATANum != 0, hardware.miniSASNum != 0);
    if (dialog.exec() == QDialog::Accepted)
        m_struESataCfg.working = dialog.m_aRecord;
}

// Changes the attribute and group of the current row's disk in the working records, brings the
// group table in line and redraws. Nothing is sent here; the "disks" and "disk groups" rows do
// that on saving.
void CDeviceStoragePage::ModifyHDD()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    CTableView* pTable = ui.m_pHDDTreeView;
    // Show rebuilds the table with every row unchecked, so the check marks are noted first and put
    // back at the end.
    std::vector<bool> vecChecked;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
        vecChecked.push_back(pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() == Qt::Checked);
    const QModelIndex current = pTable->currentIndex();
    if (!current.isValid())
        return;
    // Column 0 shows the disk number plus one, so "3" stands for disk 2. A text that is no number
    // converts to 0, gives -1 and ends here.
    const int iNumber = pTable->GetItemText(current.row(), 0).toInt() - 1;
    if (iNumber < 0)
        return;
    QDR_HDCFG& disks = m_struHDCfg.working;
    int iEntry = -1;
    // The entry is searched by disk number because the numbers need not match the positions. If
    // two entries carried the same number, the later one would be taken. Rows drawn from the work
    // state find none, since the disk count is 0 then.
    for (int i = 0; i < DiskCount(disks); ++i)
    {
        if (disks.disks[i].diskNo == static_cast<uint32_t>(iNumber))
            iEntry = i;
    }
    // A number no entry holds edits nothing (not the first entry).
    if (iEntry < 0)
        return;
    CHDDAttribute dialog(m_shared.pDialog);
    dialog.SetTitle(tr("HDD Attribute Settings"));
    dialog.m_iDiskIndex = iNumber;
    // A reference into the working record: the two assignments after the dialog are the edit
    // itself.
    QDR_SINGLE_HD& disk = disks.disks[iEntry];
    dialog.m_iAttribute = disk.attribute;
    dialog.m_iArrayNo = static_cast<int>(disk.group);
    const QComboBox* pModes = ui.m_pcomboBox_StorageMode;
    // The dialog is told only whether quota mode (1) is chosen in the box; the other modes and an
    // empty selection count as 0.
    dialog.m_iQuotaMode = pModes->currentIndex() >= 0 && pModes->currentData().toInt() == 1 ? 1 : 0;
    dialog.ShowHDDAttribute();
    if (dialog.exec() != QDialog::Accepted)
        return;
    disk.attribute = static_cast<uint8_t>(dialog.m_iAttribute);
    disk.group = static_cast<uint32_t>(dialog.m_iArrayNo);
    // Must follow the new group number, since the group table is derived from the disks.
    RebuildHDDGroups(disks, m_struHDGroupCfg.working);
    Show();
    ui.m_pHDDModBtn->setEnabled(false);
    // The marks go back by row position. That fits because Show draws the entries in their stored
    // order and the edit neither adds nor removes one; the second bound covers a table that grew
    // all the same.
    for (int iRow = 0; iRow < pTable->GetRowCount() && iRow < static_cast<int>(vecChecked.size()); ++iRow)
        pTable->SetItemCheckState(iRow, 0, vecChecked[static_cast<size_t>(iRow)]);
}

// ---- the disk table -------------------------------------------------------------------------------------

void CDeviceStoragePage::ShowStorageMode()
{
    // Fills the mode box with the modes the device offers. Each item's data is the value stored as
    // storageMode in the device parameters (0 groups, 1 quota, 2 draw frame), so later code must
    // go by the data, not the index: without groups, quota stands at index 0.
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    const bool bCap = m_device.basicCap.valid;
    const Vexmira::CSoftwareCapability& software = m_device.basicCap.SoftwareCapability;
    // Clearing and filling the box changes its current index; the blocker keeps that from passing
    // for a choice of the operator.
    const QSignalBlocker blocker(ui.m_pcomboBox_StorageMode);
    ui.m_pcomboBox_StorageMode->clear();
    bool bAny = false;
    // Without a valid capability set the three modes fall back differently: groups are offered,
    // quota depends on the device type, and draw frame is left out.
    const bool bGroups = !bCap || software.HDgroupConfig;
    if (bGroups)
        ui.m_pcomboBox_StorageMode->addItem(tr("HDD Group Attribute"), 0);
    if (!bGroups)
        ui.m_pHDDGroupBtn->hide();
    bAny = bAny || bGroups;
    const bool bQuota =
        bCap ? !software.NotSupportDiskQuota : DevcfgHDDPage::Types().IsDiskQuotaType(DeviceType());
    if (bQuota)
        ui.m_pcomboBox_StorageMode->addItem(tr("Quota"), 1);
    ui.m_pQuotaBtn->setVisible(bQuota);
    bAny = bAny || bQuota;
    const bool bDrawFrame = bCap && software.DrawFrameRecord;
    if (bDrawFrame)
        ui.m_pcomboBox_StorageMode->addItem(tr("Draw Frame"), 2);
    ui.m_pDrawFrameBtn->setVisible(bDrawFrame);
    bAny = bAny || bDrawFrame;
    // Read takes the hidden frame as the sign that no mode is offered and then leaves the
    // parameters alone.
    if (!bAny)
        ui.m_pStorageModeframe->hide();
}

// Redraws the whole page from the working records without asking the device. It runs again after
// edits and refreshes, so it sets every state it depends on anew; several later steps deliberately
// override earlier ones, and their order must be kept.
void CDeviceStoragePage::Show()
{
    using namespace DevcfgHDDPage;
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    const int iType = DeviceType();
    const Vexmira::CHardwareCapability& hardware = m_device.basicCap.HardwareCapability;
    const bool bRaidMode = m_struRaidSwitchCfg.working.raidMode == 1;
    const QDR_DEVICECFG_V40 params = DeviceParams(m_shared.deviceCfg.Working());

    ui.m_pRaidConfigBtn->setVisible(m_struRaidCap.valid ||
                                    DevcfgHDDPage::Types().HasRaidSupportBit(params.support1));
    ui.m_pSATASASConfigBtn->setVisible(m_device.basicCap.valid && hardware.valid &&
                                       (hardware.eSATANum >= 1 || hardware.miniSASNum >= 1));
    ui.m_pLogBackupBtn->setVisible(DevcfgHDDPage::Types().IsCustomProtocolType(iType));
    const bool bDelete = m_device.basicCap.valid && m_device.basicCap.SoftwareCapability.DelInvalidDisk;
    ui.m_pHDDDeleteBtn->setVisible(bDelete);
    // Off until the last loop finds a row whose disk is missing.
    ui.m_pHDDDeleteBtn->setEnabled(false);
    ui.m_pcheckBoxRaid->setVisible(m_bType199);
    if (m_bType199)
    {
        // Showing the stored state must not emit the box's signals, as if the operator had
        // switched the RAID mode.
        const QSignalBlocker blocker(ui.m_pcheckBoxRaid);
        ui.m_pcheckBoxRaid->setChecked(bRaidMode);
    }

    // The mode to compare with on saving: Save sends nothing while the parameters still hold this
    // value.
    m_iLoadedStorageMode = params.storageMode;
    // Gives -1 when the device's mode is not among those offered. The box then shows no selection,
    // and Read keeps the stored mode instead of replacing it.
    const int iModeIndex = ui.m_pcomboBox_StorageMode->findData(m_iLoadedStorageMode);
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_StorageMode);
        ui.m_pcomboBox_StorageMode->setCurrentIndex(iModeIndex);
    }
    // Called directly because the blocker above held back the box's own signal.
    OnShowStorageMode(iModeIndex);

    ui.m_pNFSBtn->setEnabled(m_bNetDisksReadable);
    // For type 199 the switch alone decides, overriding the visibility set above from the
    // capability and the support bit.
    if (m_bType199)
        ui.m_pRaidConfigBtn->setVisible(bRaidMode);

    CTableView* pTable = ui.m_pHDDTreeView;
    const QDR_HDCFG& disks = m_struHDCfg.working;
    const int iCount = DiskCount(disks);
    const bool bRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(iType);
    // Appends a row with the cells both sources share and returns its index for the rest. The
    // status is stored as text for the operator and as a number for the check at the end.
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
    // An earlier pass may have hidden columns for another source of rows, so all are shown before
    // this pass hides its own.
    for (int iColumn = 0; iColumn < 8; ++iColumn)
        pTable->setColumnHidden(iColumn, false);
    if (iCount > 0)
    {
        for (int i = 0; i < iCount; ++i)
        {
            const QDR_SINGLE_HD& disk = disks.disks[i];
            const uint32_t nStatus = disk.status;
            // Disk numbers start at 0 in the record and at 1 on screen; ModifyHDD takes the one
            // off again.
            const int iRow = addRow(static_cast<int>(disk.diskNo) + 1, nStatus, DiskStatusText(nStatus));
            // The drive is a character code: 67 shows as "C".
            if (bRecorder)
                pTable->SetItemText(iRow, 1, QString(QChar::fromLatin1(static_cast<char>(disk.drive))));
            pTable->SetItemText(iRow, 2, QString::number(disk.capacity));
            pTable->SetItemText(iRow, 3, QString::number(disk.freeSpace));
            pTable->SetItemText(iRow, 5, DiskTypeText(disk.type));
            if (iType != NO_GROUP_TYPE)
            {
                // The number is padded to two digits, so group 3 reads "Group03" in English.
                pTable->SetItemText(iRow, 6,
                                    tr("Group") + QStringLiteral("%1").arg(disk.group, 2, 10, QChar('0')));
                pTable->SetItemText(iRow, 7, AttributeText(disk.attribute));
            }
        }
        if (iType == NO_GROUP_TYPE)
        {
            pTable->setColumnHidden(6, true);
            pTable->setColumnHidden(7, true);
        }
        if (!bRecorder)
            pTable->setColumnHidden(1, true);
    }
    else
    {
        // With an empty disk table the rows come from the work state instead, which can be looked
        // at but not edited. The group button stays off, and the format button returns only if a
        // disk turns up.
        ui.m_pHDDGroupBtn->setEnabled(false);
        ui.m_pHDDFromatBtn->setEnabled(false);
        // The work state fills no cells for the drive, type, group and attribute, so their columns
        // are hidden.
        for (int iColumn : {1, 5, 6, 7})
            pTable->setColumnHidden(iColumn, true);
        const QDR_WORKSTATE_V30& work = m_struWorkState.working;
        bool bAny = false;
        for (int i = 0; i < static_cast<int>(std::size(work.disks)); ++i)
        {
            const QDR_DISK_STATE& disk = work.disks[i];
            // An entry without volume is no disk. The row still takes its number from the entry's
            // position, so disks in entries 0 and 2 show as 1 and 3.
            if (disk.volume == 0)
                continue;
            const int iRow = addRow(i + 1, disk.state, WorkStatusText(disk.state));
            pTable->SetItemText(iRow, 2, QString::number(disk.volume));
            pTable->SetItemText(iRow, 3, QString::number(disk.freeSpace));
            bAny = true;
        }
        // The array's index is the storage mode. If the button of the current mode is off, the
        // mode box is locked too; in mode 0 that is so each time, as the group button was switched
        // off just above.
        QPushButton* const aModeButtons[] = {ui.m_pHDDGroupBtn, ui.m_pQuotaBtn, ui.m_pDrawFrameBtn};
        const int iMode = params.storageMode;
        if (iMode >= 0 && iMode < 3 && !aModeButtons[iMode]->isEnabled())
            ui.m_pcomboBox_StorageMode->setEnabled(false);
        if (bAny)
            ui.m_pHDDFromatBtn->setEnabled(true);
    }
    // Comes after the steps above because some of them make these same widgets visible. Hiding the
    // mode frame also makes Read skip the storage mode for these devices.
    if (bRecorder)
    {
        for (QWidget* pWidget :
             {static_cast<QWidget*>(ui.m_pStorageModeframe), static_cast<QWidget*>(ui.m_pNFSBtn),
              static_cast<QWidget*>(ui.m_pcheckBoxRaid), static_cast<QWidget*>(ui.m_pRaidConfigBtn),
              static_cast<QWidget*>(ui.m_pHDDModBtn), static_cast<QWidget*>(ui.m_pSATASASConfigBtn),
              static_cast<QWidget*>(ui.m_pLogBackupBtn)})
            pWidget->hide();
    }
    // Rows of both sources are checked, as both store their status under the same role. One
    // missing disk is enough to enable the button.
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 4, STATUS_ROLE).toInt() == NO_DISK)
            ui.m_pHDDDeleteBtn->setEnabled(true);
    }
}

void CDeviceStoragePage::OnShowStorageMode(int iIndex)
{
    Ui::DeviceWndConfig& ui = *m_shared.pUi;
    // No selection counts as mode 0, so the group button is the one enabled then. The item's data
    // is used since the index shifts when a mode is not offered.
    const int iMode = iIndex >= 0 ? ui.m_pcomboBox_StorageMode->itemData(iIndex).toInt() : 0;
    if (iMode < 0 || iMode > 2)
        return;
    ui.m_pHDDGroupBtn->setEnabled(iMode == 0);
    ui.m_pQuotaBtn->setEnabled(iMode == 1);
    ui.m_pDrawFrameBtn->setEnabled(iMode == 2);
}

void CDeviceStoragePage::EnableHDDButton()
{
    using namespace DevcfgHDDPage;
    m_shared.pUi->m_pHDDFromatBtn->setEnabled(true);
    // Needs an entry in the disk table: a row that comes from the work state has none that
    // ModifyHDD could change.
    m_shared.pUi->m_pHDDModBtn->setEnabled(m_struHDCfg.working.diskCount >= 1);
}

// Collected whenever the page was loaded and the mode offered, whichever page the save starts from.
void CDeviceStoragePage::Read()
{
    using namespace DevcfgHDDPage;
    QComboBox* pBox = m_shared.pUi->m_pcomboBox_StorageMode;
    // Only the frame's own hiding means no mode is offered: the page is hidden while another is in front.
    if (pBox->count() == 0 || pBox->currentIndex() < 0 || m_shared.pUi->m_pStorageModeframe->isHidden())
        return;
    // The device parameters are shared with the General page, so they are copied, changed in this
    // one field and written back whole; its other edits in the working record survive.
    QDR_DEVICECFG_V40 params = DeviceParams(m_shared.deviceCfg.Working());
    params.storageMode = static_cast<uint8_t>(pBox->currentData().toInt());
    const auto bytes = Vexmira::RecordBytes(params);
    std::copy(bytes.begin(), bytes.end(), m_shared.deviceCfg.Working().begin());
}

// The page's records are written by their rows; the storage mode lives in the device parameters.
void CDeviceStoragePage::Save()
{
    using namespace DevcfgHDDPage;
    // Once the login no longer leads to a device there is nothing to write to.
    if (Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()
            ->GetDeviceByUserID(m_shared.lUserID)
            .IsEmpty())
        return;
    const int iMode = DeviceParams(m_shared.deviceCfg.Working()).storageMode;
    // Compared with the mode last shown: if 0 was loaded and Read stored 1, the save goes on; if
    // the operator returned to 0, it ends here.
    if (iMode == m_iLoadedStorageMode)
        return;
    // The General page's row may have written the parameters already in this save.
    if (DeviceParams(m_shared.deviceCfg.Fetched()).storageMode != iMode)
    {
        using App = Vexmira::CRemoteConfigApp;
        // The worker gets its own copy, and the same copy becomes the fetched record on success,
        // so both hold exactly what was sent.
        const QDR_DEVICECFG_V40 sent = m_shared.deviceCfg.working;
        const std::optional<int> written = RunConfigJob(
            m_shared.pDialog, CConfigFrame::WriteWait(),
            [iUserID = m_shared.lUserID, sent]
            { return App().SetDeviceCfgV40(iUserID, Vexmira::ServiceBlock(&App::SetDeviceCfgV40, sent)); });
        // A cancelled write is reported to the frame rather than as an error; the cast gives null
        // if the dialog is not such a frame. The loaded mode stays as it was, so the next save
        // tries again.
        if (!written)
        {
            if (auto* pFrame = qobject_cast<CConfigFrame*>(m_shared.pDialog))
                pFrame->NoteSaveCancelled();
            return;
        }
        if (*written != 0)
        {
            // Marks the failure for the save's result; the loaded mode is left alone here too, so
            // the change still counts as unsaved.
            m_iRetStorageMode = -1;
            return;
        }
        // The device now holds these parameters, so a later comparison with the fetched record
        // finds no difference in them.
        m_shared.deviceCfg.fetched = sent;
    }
    // Reached also when the General page's row did the writing: the new mode needs the reboot
    // whoever sent it.
    m_iLoadedStorageMode = iMode;
    m_device.bNeedReboot = true;
}

// ---- RAID switch and lost disks -----------------------------------------------------------------------

void CDeviceStoragePage::OnRaidEnabled()
{
    using namespace DevcfgHDDPage;
    QCheckBox* pBox = m_shared.pUi->m_pcheckBoxRaid;
    // The box has already changed when this runs, so the value read is the wanted one and setBack
    // returns to its opposite. The blocker there keeps the return from starting the question
    // again.
    const bool bChecked = pBox->isChecked();
    const auto setBack = [pBox, bChecked]
    {
        const QSignalBlocker blocker(pBox);
        pBox->setChecked(!bChecked);
    };
    if (ShowQuestionBox(tr("Raid Switch"),
                        tr("Switch of the raid will take effect after rebooting device and it will close the "
                           "config window, are you sure you want to continue?"),
                        m_shared.pDialog) != 1)
    {
        setBack();
        return;
    }
    // The working record is changed before the write; both ways of failing must therefore restore
    // it from the fetched one, or the refused mode would show at the next redraw.
    m_struRaidSwitchCfg.working.raidMode = bChecked ? 1 : 0;
    using App = Vexmira::CRemoteConfigApp;
    const std::optional<int> written = RunConfigJob(
        m_shared.pDialog, CConfigFrame::WriteWait(),
        [iUserID = m_shared.lUserID, sent = m_struRaidSwitchCfg.working]() mutable
        { return App().SetRaidSwitchCfg(iUserID, Vexmira::ServiceBlock(&App::SetRaidSwitchCfg, sent)); });
    // A cancelled write puts the box back as a refused one does, without the error.
    if (!written)
    {
        m_struRaidSwitchCfg.working = m_struRaidSwitchCfg.fetched;
        setBack();
        return;
    }
    if (*written != 0)
    {
        m_struRaidSwitchCfg.working = m_struRaidSwitchCfg.fetched;
        setBack();
        ShowInfoBox(tr("Error"), tr("Failed to save RAID information!"), m_shared.pDialog);
        return;
    }
    m_struRaidSwitchCfg.TakeFetched();
    // The last step, so nothing of the page is used once the dialog has been told to close.
    m_device.closeDialog();
}

void CDeviceStoragePage::OnDeleteHDD()
{
    using namespace DevcfgHDDPage;
    using App = Vexmira::CRemoteConfigApp;
    QDR_DELETE_INVALID_DISK_PARAM command{};
    command.size = sizeof(command);
    // The request covers all lost disks at once; the rows checked in the table play no part.
    command.deleteAll = 1;
    // The removal and the table's read after it are one job; Cancel leaves the table as it was.
    const std::optional<std::optional<DiskRefresh>> done =
        RunConfigJob(m_shared.pDialog, CConfigFrame::WriteWait(),
                     [iUserID = m_shared.lUserID, command]() mutable -> std::optional<DiskRefresh>
                     {
                         if (App().DeleteInvalidDisk(
                                 iUserID, Vexmira::ServiceBlock(&App::DeleteInvalidDisk, command)) != 0)
                             return std::nullopt;
                         // A failed read here does not turn the removal into a failure: the
                         // operator is told it succeeded, and the parts that could not be read
                         // keep their old values.
                         return ReadDiskRefresh(iUserID, true);
                     });
    // Again two levels: an empty outer value is a cancelled wait and ends without a notice, an
    // empty inner one is the device's refusal.
    if (!done)
        return;
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (!*done)
    {
        pNotices->ShowInformationAtScreenRightBottom(tr("Delete invalid disks failed."), m_shared.pDialog,
                                                     false);
        return;
    }
    pNotices->ShowInformationAtScreenRightBottom(tr("Delete invalid disks successful."), m_shared.pDialog,
                                                 false);
    TakeDiskRefresh(**done);
}

void CDeviceStoragePage::RefreshDisks()
{
    // Reads the work state and the network disks' answer but not the disk table, hence the false.
    const std::optional<DevcfgHDDPage::DiskRefresh> read =
        RunConfigJob(m_shared.pDialog, CConfigFrame::ReadWait(),
                     [iUserID = m_shared.lUserID] { return DevcfgHDDPage::ReadDiskRefresh(iUserID, false); });
    if (read)
        TakeDiskRefresh(*read);
    else
        Show();
}

void CDeviceStoragePage::TakeDiskRefresh(const DevcfgHDDPage::DiskRefresh& read)
{
    // What was not read stays as it was. Disks that were read go into the working and the fetched
    // record alike, so the refresh does not count as an edit to be saved.
    if (read.disks)
    {
        m_struHDCfg.working = *read.disks;
        m_struHDCfg.TakeFetched();
    }
    // Only the working record is set: the work state has no set call and its row is not compared.
    if (read.workState)
        m_struWorkState.working = *read.workState;
    m_bNetDisksReadable = read.bNetDisks;
    Show();
}

// Lists the records of the page with their calls and the conditions under which a row applies. The
// conditions are functions, so they go by the capabilities and device type at the time they are
// asked, not at the time of this call.
void CDeviceStoragePage::Describe(PageTable& table)
{
    using namespace DevcfgHDDPage;
    using App = Vexmira::CRemoteConfigApp;
    // Gives a default capability set while the device's own is not valid, so the conditions below
    // need no check of their own.
    const auto software = [this] {
        return m_device.basicCap.valid ? m_device.basicCap.SoftwareCapability
                                       : Vexmira::CSoftwareCapability();
    };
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
    // Read only: with nullptr for the set, AddCalls installs no set call.
    table.Add(Record("work state", m_struWorkState, &App::GetWorkState, nullptr)).NotCompared();
    table.Add(Record("draw frame", m_struDrawFrameCfg, &App::GetHDDrawFrameCfg, &App::SetHDDrawFrameCfg))
        .When([=] { return software().DrawFrameRecord; })
        .Result(&m_iRetDrawFrame);
    table.Add(Record("eSATA", m_struESataCfg, &App::GetEsataMinisasCfg, &App::SetEsataMinisasCfg))
        .When(
            [this]
            {
                // The same test by which Show offers the button, so the record is read just where
                // it can be edited.
                const Vexmira::CHardwareCapability& hardware = m_device.basicCap.HardwareCapability;
                return m_device.basicCap.valid && hardware.valid &&
                       (hardware.eSATANum >= 1 || hardware.miniSASNum >= 1);
            })
        .Result(&m_iRetESATA)
        .Reboot(RebootRule::Rebooting);
    table.Add(Record("RAID switch", m_struRaidSwitchCfg, &App::GetRaidSwitchCfg, &App::SetRaidSwitchCfg))
        .When([this] { return DevcfgHDDPage::Types().IsType199(DeviceType()); })
        .NotCompared();
    // One quota slot per channel: analog channel n in slot n - 1, IP channel i (its stream entry in use)
    // in slot first digital + i - 1. Channels beyond the 64 slots are skipped.
    PageRecord quotas;
    quotas.pszName = "channel quotas";
    quotas.view = [this] { return CRecordView::Of(m_struQuotaCfg); };
    // Built by hand because these calls take a channel number and belong to another service than
    // the rows above. The login is captured by value, so the call needs nothing from the page.
    quotas.get = [iUserID = m_shared.lUserID](int32_t iChannel, uint8_t* pSlot)
    {
        QDR_DISK_QUOTA_CFG quota{};
        const int iResult = Vexmira::CChannelConfigApp().GetDiskQuotaCfg(
            iUserID, iChannel, ChannelBlock(&Vexmira::CChannelConfigApp::GetDiskQuotaCfg, quota));
        // The slot is written only after a successful read; a refused channel keeps the bytes it
        // had.
        if (iResult == 0)
            std::memcpy(pSlot, &quota, sizeof(quota));
        return iResult;
    };
    quotas.set = [iUserID = m_shared.lUserID](int32_t iChannel, uint8_t* pSlot)
    {
        QDR_DISK_QUOTA_CFG quota{};
        // The slot is plain bytes, so the quota is copied into a typed record before the call.
        std::memcpy(&quota, pSlot, sizeof(quota));
        return Vexmira::CChannelConfigApp().SetDiskQuotaCfg(
            iUserID, iChannel, ChannelBlock(&Vexmira::CChannelConfigApp::SetDiskQuotaCfg, quota));
    };
    table.Add(std::move(quotas))
        .CallsOnCopy()
        .PerChannel(sizeof(QDR_DISK_QUOTA_CFG),
                    [this]
                    {
                        PageRecord::Channels channels;
                        // Counts the channels by the parameters the device gave, not by the
                        // working copy an edit may have changed.
                        const int iAnalog = DeviceParams(m_shared.deviceCfg.Fetched()).common.analogChannels;
                        // Each pair is a channel number and its slot: four analog channels give
                        // (1, 0) to (4, 3).
                        for (int iChannel = 1; iChannel <= iAnalog && iChannel <= QUOTA_SLOTS; ++iChannel)
                            channels.emplace_back(iChannel, iChannel - 1);
                        if (!m_shared.bIPParaSupported || !m_shared.pIPParaCfg)
                            return channels;
                        const QDR_IPPARA_CFG& ipChannels = m_shared.pIPParaCfg->fetched;
                        for (int i = 0; i < static_cast<int>(std::size(ipChannels.streams)); ++i)
                        {
                            // With a first digital channel of 33, stream 0 is channel 33 in slot
                            // 32, and stream 32 would need slot 64 and is left out. The lower
                            // bound covers a first digital channel of 0.
                            const int iSlot = m_device.iStartDChan + i - 1;
                            if (ipChannels.streams[i].ipDevice != 0 && iSlot >= 0 && iSlot < QUOTA_SLOTS)
                                channels.emplace_back(m_device.iStartDChan + i, iSlot);
                        }
                        return channels;
                    })
        .When(
            [this]
            {
                // A missing capability set counts as a refusal here, but a device type known for
                // quotas overrides either kind of refusal.
                const bool bRefused =
                    !m_device.basicCap.valid || m_device.basicCap.SoftwareCapability.NotSupportDiskQuota;
                return !bRefused || DevcfgHDDPage::Types().IsDiskQuotaType(DeviceType());
            })
        .NotCompared()
        .Result(&m_iRetQuota)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Quota Configuration"));
}

void CDeviceStoragePage::DeviceLogBackup()
{
    // Zeroed at the start, so the places behind the last checked disk stay 0.
    QDR_BACKUP_LOG_REQUEST request{};
    CTableView* pTable = m_shared.pUi->m_pHDDTreeView;
    size_t nCount = 0;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow)
    {
        if (pTable->GetItemData(iRow, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        // At most the list's places: the table never holds more disks than that.
        if (nCount < std::size(request.disks))
            request.disks[nCount++] = static_cast<uint8_t>(pTable->GetItemText(iRow, 0).toInt());
    }
    if (nCount == 0)
    {
        ShowInfoBox(tr("Information"), tr("Please select one disk at least."), m_shared.pDialog);
        return;
    }
    request.diskCount = static_cast<uint8_t>(nCount);
    CDeviceLogBackup dialog(m_shared.pDialog);
    dialog.SetTitle(tr("Backup Log"));
    // The dialog is handed the address of the local request, which is declared before it and
    // therefore outlives it.
    dialog.SetBackupParam(m_shared.lUserID, Vexmira::RecordBytes(request).data());
    dialog.ShowSettings();
    dialog.exec();
}
