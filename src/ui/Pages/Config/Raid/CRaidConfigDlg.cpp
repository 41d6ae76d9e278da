/*
 * Shows a device's RAID setup on four tabs and runs the operator's changes against it. Showing a
 * tab reads its record again on a worker, fills the table from that record and then sets the
 * buttons from the current row. Rows are appended in record order, so the action handlers use the
 * row number as an index into the same record, and the two must be replaced together. Device calls
 * block behind a wait dialog, while a rescan, a safe unplug and a firmware upgrade run on
 * afterwards and report by states or polling. While one of those is marked as running, IsBusy
 * keeps the dialog from being closed.
 */
#include "CRaidConfigDlg.h"

#include "CArrayQuickConfigDlg.h"
#include "CCreateArrayDlg.h"
#include "CCreateVirtualDiskDlg.h"
#include "CMigrateArrayDlg.h"
#include "CRebuildArrayDlg.h"
#include "ui_CRaidConfigDlgClass.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "Pages/Config/DevicePages/FactoryReset.h"
#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Public/CWarningDlg.h"
#include "Public/FitRectToScreen.h"
#include "Public/UiUtilities.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace
{

// The adapter record's fields.

constexpr int kUpgradePollMs = 1000;
// The adapter takes its firmware from a file of at most this size.
constexpr qint64 kMaxFirmwareBytes = 64LL * 1024 * 1024;
constexpr size_t kMaxPathBytes = 511;

// These are positions in the form's tab widget, used to set the current tab, to enable tabs and to
// tell which one was shown, so they must follow the tab order of the form.
enum RaidTab
{
    TAB_PHYSICAL_DISK = 0,
    TAB_ARRAY = 1,
    TAB_VIRTUAL_DISK = 2,
    TAB_ADAPTER = 3,
};

CBusinessInterfaceMgr* Notices()
{
    return CBusinessInterfaceMgr::Instance();
}

} // namespace

CRaidConfigDlg::CRaidConfigDlg(int32_t lUserID, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CRaidConfigDlgClass>()), m_lUserID(lUserID)
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    auto* pForm = new QWidget(this);
    ui.setupUi(pForm);
    SetContentWidget(pForm);
    FixSizeWidenedToContent(this, GetContentFrame(), 650, 535);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    // OK and Cancel end the dialog only when nothing runs on the device, like the close button.
    SetAutoAccept(false);
    SetAutoReject(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, [this] { EndWith(QDialog::Accepted); });
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, [this] { EndWith(QDialog::Rejected); });
    m_vecRaidLevels.clear();

    ui.m_pPhysicalDiskList->SetHeaderLabels(
        {tr("HDD No."), tr("Capacity(GB)"), tr("Array"), tr("Type"), tr("Status"), tr("Serial No.")});
    ui.m_pArrayList->SetHeaderLabels({tr("Index"), tr("Name"), tr("Free Space(GB)/Capacity(GB)"),
                                      tr("Physical Disk"), tr("Spare Disk"), tr("Status"), tr("Type"),
                                      tr("Task")});
    ui.m_pVirtualDiskList->SetHeaderLabels(
        {tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Array"), tr("Status"), tr("Type"), tr("Task")});
    // One width per header label above, in the same order. A column added to a header needs its
    // width here too, or it keeps the view's default.
    const std::pair<CTableView*, std::vector<int>> widths[] = {
        {ui.m_pPhysicalDiskList, {80, 100, 100, 80, 80, 140}},
        {ui.m_pArrayList, {40, 80, 100, 80, 60, 60, 60, 80}},
        {ui.m_pVirtualDiskList, {40, 100, 100, 80, 80, 80, 80}}};
    // A column is never narrower than its header's text, in the font the style sheet gives it.
    for (const auto& [pTable, vecWidths] : widths)
    {
        // The style sheet's font applies only once the header is polished; size hints taken before
        // that would measure the wrong font.
        pTable->header()->ensurePolished();
        for (size_t i = 0; i < vecWidths.size(); ++i)
            pTable->setColumnWidth(
                static_cast<int>(i),
                std::max(vecWidths[i], pTable->header()->sectionSizeHint(static_cast<int>(i))));
    }

    connect(CloseButton(), &QAbstractButton::clicked, this, &CRaidConfigDlg::OnClose);
    connect(ui.m_pQuickCfgBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnQuickConfigClick);
    connect(ui.m_pCreateArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnCreateArrayClick);
    connect(ui.m_pSetSpareBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnSetSpareClick);
    // This binds to the selection model the view has now. Giving the view another model would also
    // give it a new selection model, which this connection would not follow.
    connect(ui.m_pPhysicalDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnPhysicalDiskSelectionChanged);
    connect(ui.m_pBtnRescan, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnRescan);
    // The state callback emits this signal on the dialog itself. The default connection type calls
    // the slot directly on the dialog's own thread and queues it when the signal comes from
    // another one.
    connect(this, &CRaidConfigDlg::RescanInfo, this, &CRaidConfigDlg::OnRescanInfo);
    connect(ui.m_pDeleteArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnDeleteArray);
    connect(ui.m_pRebuildArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnRebuildArray);
    connect(ui.m_pMigrateArrayBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnMigrateArray);
    connect(ui.m_pCreateVDBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnCreateVirtualDisk);
    connect(ui.m_pArrayList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnArraySelectionChanged);
    connect(ui.m_pBtnUnplugSavely, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnUnplugSavely);
    connect(this, &CRaidConfigDlg::UnplugSavelyInfo, this, &CRaidConfigDlg::OnUnplugSavelyInfo);
    connect(ui.m_pFixBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnFixVirtualDisk);
    connect(ui.m_pDeleteVDBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnDeleteVirtualDisk);
    connect(ui.m_pVirtualDiskList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CRaidConfigDlg::OnVirtualDiskSelectionChanged);

    ui.m_pUpgradeFileCmb->SetPathMode(CPathComboBox::OpenFile);
    ui.m_pUpgradeFileCmb->SetCaption(tr("Open Upgrade File"));
    ui.m_pUpgradeFileCmb->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") +
                                    tr("Upgrade Files") + QStringLiteral(" (*.zan)"));
    m_pUpgradeTimer = new QTimer(this);
    connect(m_pUpgradeTimer, &QTimer::timeout, this, &CRaidConfigDlg::OnUpgradeTimer);
    connect(ui.m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
            &CRaidConfigDlg::OnAutoRebuildStateChanged);
    connect(ui.m_pUpgradeBtn, &QAbstractButton::clicked, this, &CRaidConfigDlg::OnUpgradeClick);

    // The array list is read although the first tab does not show it: the virtual-disk table looks
    // up its array names in this record and does not read it itself.
    GetArrayList();
    RefreshPhysicalDiskTab();
    // Connected only after the first load, so nothing during the setup above refreshes a tab
    // through this signal.
    connect(ui.m_pRaidConfigTableWgt, &QTabWidget::currentChanged, this, &CRaidConfigDlg::OnTabWidgetChanged);
    ui.m_pRaidConfigTableWgt->setCurrentIndex(TAB_PHYSICAL_DISK);
}

CRaidConfigDlg::~CRaidConfigDlg()
{
    // A handle the dialog still holds is closed on a worker; the device's job goes on without a listener.
    if (m_pUpgrade)
        CPolledHandle::Abandon(m_pUpgrade);
}

// To be asked before m_pRaidCap is dereferenced: the pointer may be null, and a set that is there
// may still be marked as not valid.
bool CRaidConfigDlg::HasCapability() const
{
    return m_pRaidCap != nullptr && m_pRaidCap->valid;
}

// The three long jobs that outlive their start call. The upgrade counts from the moment its handle
// is kept until OnUpgradePolled drops it; the two flags follow the states the device reports.
bool CRaidConfigDlg::IsBusy() const
{
    return m_pUpgrade != nullptr || m_bRescanRunning || m_bUnplugRunning;
}

// While a job runs, the click has no effect and the dialog stays as it is.
void CRaidConfigDlg::EndWith(int iResult)
{
    if (IsBusy())
        return;
    done(iResult);
}

void CRaidConfigDlg::OnClose()
{
    if (!IsBusy())
        reject();
}

void CRaidConfigDlg::InitCapability(bool bType199)
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    m_bType199 = bType199;
    // The widgets that depend on the capability set are hidden first, so that without a valid set
    // they stay hidden. ApplyCapability shows again what the set allows.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_pBtnUnplugSavely), static_cast<QWidget*>(ui.m_pBtnRescan),
          static_cast<QWidget*>(ui.m_plabelArray), static_cast<QWidget*>(ui.m_pLabelArrayNum),
          static_cast<QWidget*>(ui.m_plabelVD), static_cast<QWidget*>(ui.m_pLabelVDNumber)})
        pWidget->hide();
    if (bType199)
    {
        ui.m_plabelInterType->hide();
        ui.m_pInterfaceTypeLabel->hide();
    }
    if (HasCapability())
    {
        // Must come after the hiding above, which would otherwise undo what this call shows.
        ApplyCapability();
        return;
    }
    Notices()->ShowInformationAtScreenRightBottom(tr("Failure to obtain raid capability set! Error code:") +
                                                      QString::number(m_iRaidCapResult),
                                                  this, false);
}

void CRaidConfigDlg::ApplyCapability()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    const Vexmira::CRaidParamCapability& cap = *m_pRaidCap;
    // The box can be checked by code as well as by the operator, since ShowAdapterInfo sets it
    // from the record. Without the feature it is therefore both disabled and cut off from the slot
    // that writes to the device.
    ui.m_pAutoRebuildCheckBtn->setEnabled(cap.RaidAutoRebuild.valid);
    if (!cap.RaidAutoRebuild.valid)
        disconnect(ui.m_pAutoRebuildCheckBtn, &QCheckBox::stateChanged, this,
                   &CRaidConfigDlg::OnAutoRebuildStateChanged);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelUpdate), static_cast<QWidget*>(ui.m_pline),
          static_cast<QWidget*>(ui.m_plabelUpdateFile), static_cast<QWidget*>(ui.m_plabelProgress),
          static_cast<QWidget*>(ui.m_pUpgradeProgressBar), static_cast<QWidget*>(ui.m_pUpgradeFileCmb),
          static_cast<QWidget*>(ui.m_pUpgradeBtn)})
        pWidget->setVisible(cap.AdapterUpgrade.valid);
    ui.m_pRebuildArrayBtn->setVisible(cap.RebuildArray.valid);
    ui.m_pMigrateArrayBtn->setVisible(cap.MigrateArray.valid);
    // Without a valid mode entry the levels stay empty, and ShowAdapterInfo then shows an empty
    // level text.
    if (cap.RaidMode.valid)
        m_vecRaidLevels.assign(cap.RaidMode.values.begin(), cap.RaidMode.values.end());
    ui.m_pBtnUnplugSavely->setVisible(cap.StopArray.valid);
    ui.m_pBtnRescan->setVisible(cap.ScanArray.valid);
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.m_plabelArray), static_cast<QWidget*>(ui.m_pLabelArrayNum),
          static_cast<QWidget*>(ui.m_plabelVD), static_cast<QWidget*>(ui.m_pLabelVDNumber)})
        pWidget->show();
    ui.m_pLabelArrayNum->setText(QString::number(cap.MaxArrayCount));
    ui.m_pLabelVDNumber->setText(QString::number(cap.MaxCreateVdCount));
}

// Gives the levels an array of iLevel may migrate to, as level codes. An empty result means that
// the capability set is missing, has no such entry or does not know the level.
std::vector<int> CRaidConfigDlg::GetMigrateTargets(int iLevel) const
{
    if (m_pRaidCap == nullptr || !m_pRaidCap->MigrateArrayType.valid)
        return {};
    const Vexmira::CMigrateArrayTypeCapability& types = m_pRaidCap->MigrateArrayType;
    // Ordered by level code, not by display order, because the code less one is the index: level 5
    // takes lists[4], the RAID5 entry. The range check below keeps codes outside 1 to 9 from
    // indexing past either end.
    const Vexmira::CValueList* lists[] = {&types.RAID0,  &types.RAID1, &types.RAID10,
                                          &types.RAID1E, &types.RAID5, &types.RAID6,
                                          &types.RAID50, &types.JBOD,  &types.RAID60};
    if (iLevel < 1 || iLevel > 9)
        return {};
    const std::vector<int32_t>& values = lists[iLevel - 1]->values;
    return std::vector<int>(values.begin(), values.end());
}

void CRaidConfigDlg::OnTabWidgetChanged(int iIndex)
{
    switch (iIndex)
    {
    case TAB_PHYSICAL_DISK:
        RefreshPhysicalDiskTab();
        break;
    case TAB_ARRAY:
        RefreshArrayTab();
        break;
    case TAB_VIRTUAL_DISK:
        RefreshVirtualDiskTab();
        break;
    case TAB_ADAPTER:
        RefreshAdapterTab();
        break;
    default:
        break;
    }
}

// ---- lists ---------------------------------------------------------------------------------------

// A record read on a worker behind the wait dialog into a copy, which replaces the dialog's only when
// read: nothing when cancelled, else whether it was read.
template <typename Record, typename Reader>
std::optional<bool> CRaidConfigDlg::ReadRecord(Record* pRecord, Reader read)
{
    // The reader is copied into the worker's function, so whatever it captures must stay usable
    // without this dialog. The result carries both the read's code and the copy it filled.
    const std::optional<std::pair<int, std::shared_ptr<Record>>> got = CallBehindWaitDialog(
        this, tr("Processing..."),
        [read]
        {
            // The copy is shared between the worker and the result. A read that is still running
            // after a Cancel then writes into its own copy and not into the dialog's record.
            auto pCopy = std::make_shared<Record>();
            const int iRead = read(pCopy.get());
            return std::make_pair(iRead, pCopy);
        },
        true);
    if (!got)
        return std::nullopt;
    // The old record is kept on a failure, so a table filled from it earlier still matches it row
    // by row.
    if (got->first != 0)
        return false;
    *pRecord = *got->second;
    return true;
}

// Folds the three outcomes into one: read gives true, cancelled gives false without a word, and
// failed gives false after a message. The error text is the one CallBehindWaitDialog carried over
// from the worker, so no other device call may come between the read and this.
bool CRaidConfigDlg::ReadOrTell(std::optional<bool> read, const QString& strFailure)
{
    if (!read || *read)
        return read.value_or(false);
    Notices()->ShowInformation(strFailure + QLatin1Char(' ') + GetOperationErrorText(), this);
    return false;
}

bool CRaidConfigDlg::GetPhysicalDiskList()
{
    // Copied to a local so that the reader captures the value alone and not the dialog.
    const int32_t lUserID = m_lUserID;
    return ReadOrTell(ReadRecord(&m_struPDList, [lUserID](QDR_PHY_DISK_LIST* pList)
                                 { return ReadPhysicalDisks(lUserID, pList); }),
                      tr("Failed to get the information of physical disk!"));
}

bool CRaidConfigDlg::GetArrayList()
{
    const int32_t lUserID = m_lUserID;
    return ReadOrTell(
        ReadRecord(&m_struArrayList, [lUserID](QDR_ARRAY_LIST* pList) { return ReadArrays(lUserID, pList); }),
        tr("Failed to get the information of array!"));
}

bool CRaidConfigDlg::GetVirtualDiskList()
{
    const int32_t lUserID = m_lUserID;
    return ReadOrTell(ReadRecord(&m_struVDList, [lUserID](QDR_VIRTUAL_DISK_LIST* pList)
                                 { return ReadVirtualDisks(lUserID, pList); }),
                      tr("Failed to get the information of virtual disk!"));
}

// The record belongs to the caller and is written only after a successful read. nArrayId is the
// device's array id, not the row in the table.
bool CRaidConfigDlg::GetArraySpaceAlloc(uint32_t nArrayId, QDR_ARRAY_SPACE* pAlloc)
{
    const int32_t lUserID = m_lUserID;
    return ReadOrTell(ReadRecord(pAlloc, [lUserID, nArrayId](QDR_ARRAY_SPACE* pSpace)
                                 { return ReadSpaceAlloc(lUserID, nArrayId, pSpace); }),
                      tr("Failed to get array capacity allocation information!"));
}

// Gives no message of its own, unlike the list readers; a Cancel and a failed read both come back
// as false.
bool CRaidConfigDlg::GetAdapterInfo(QDR_RAID_ADAPTER_INFO* pInfo)
{
    using Vexmira::CRemoteConfigApp;
    const int32_t lUserID = m_lUserID;
    return ReadRecord(pInfo,
                      [lUserID](QDR_RAID_ADAPTER_INFO* pRead)
                      {
                          return CRemoteConfigApp().GetRaidAdapterCfg(
                              lUserID, Vexmira::ServiceBlock(&CRemoteConfigApp::GetRaidAdapterCfg, *pRead));
                      })
        .value_or(false);
}

void CRaidConfigDlg::SetCurrentPageEnabled(bool bEnabled)
{
    if (QWidget* pPage = m_pUi->m_pRaidConfigTableWgt->currentWidget())
        pPage->setEnabled(bEnabled);
}

// The row of the current index, or -1 when there is none or it lies beyond iCapacity. Callers use
// the result as an index into a fixed table of that capacity, so they must test for -1 first.
int CRaidConfigDlg::CurrentEntry(const CTableView* pTable, int iCapacity)
{
    const QModelIndex current = pTable->currentIndex();
    if (!current.isValid() || current.row() >= iCapacity)
        return -1;
    return current.row();
}

void CRaidConfigDlg::RefreshPhysicalDiskTab()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    // Disabled before the read, so a failed read and an empty list both leave no action open on a
    // disk. The other list tabs begin the same way.
    for (QWidget* pButton : {ui.m_pQuickCfgBtn, ui.m_pCreateArrayBtn, ui.m_pSetSpareBtn, ui.m_pBtnRescan})
        pButton->setEnabled(false);
    if (!GetPhysicalDiskList())
    {
        SetCurrentPageEnabled(false);
        return;
    }
    SetCurrentPageEnabled(true);
    FillPhysicalDiskTable();
    if (ui.m_pPhysicalDiskList->GetRowCount() > 0)
    {
        // Row 0 is made current so that the buttons have a disk to act on from the start.
        ui.m_pPhysicalDiskList->setCurrentIndex(ui.m_pPhysicalDiskList->GetIndex(0, 0));
        // Called directly too, so the buttons do not depend on whether the line above changed the
        // selection.
        UpdatePhysicalDiskButtons();
    }
}

void CRaidConfigDlg::RefreshArrayTab()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    for (QWidget* pButton : {ui.m_pDeleteArrayBtn, ui.m_pRebuildArrayBtn, ui.m_pMigrateArrayBtn,
                             ui.m_pCreateVDBtn, ui.m_pBtnUnplugSavely})
        pButton->setEnabled(false);
    if (!GetArrayList())
    {
        // The table keeps the rows of the last good read, and the disabled page keeps them from
        // being acted on. The next successful refresh enables it again.
        SetCurrentPageEnabled(false);
        return;
    }
    SetCurrentPageEnabled(true);
    FillArrayTable();
    if (m_struArrayList.count >= 1)
    {
        ui.m_pArrayList->setCurrentIndex(ui.m_pArrayList->GetIndex(0, 0));
        UpdateArrayButtons();
    }
}

void CRaidConfigDlg::RefreshVirtualDiskTab()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    // A read can change which disks are repairable, so both buttons wait until
    // UpdateVirtualDiskButtons has looked at the new record.
    ui.m_pFixBtn->setEnabled(false);
    ui.m_pDeleteVDBtn->setEnabled(false);
    if (!GetVirtualDiskList())
    {
        SetCurrentPageEnabled(false);
        return;
    }
    SetCurrentPageEnabled(true);
    FillVirtualDiskTable();
    if (m_struVDList.count >= 1)
    {
        ui.m_pVirtualDiskList->setCurrentIndex(ui.m_pVirtualDiskList->GetIndex(0, 0));
        UpdateVirtualDiskButtons();
    }
}

void CRaidConfigDlg::FillPhysicalDiskTable()
{
    CTableView* pTable = m_pUi->m_pPhysicalDiskList;
    pTable->Clear();
    // A device count of 20 is cut to the 16 entries the record holds. The rows can therefore never
    // outnumber the entries that the handlers index.
    const int iCount = ClampCount(m_struPDList.count, MAX_DISKS);
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_PHY_DISK& disk = m_struPDList.disks[i];
        // The serial number may fill its field without a terminator; the extra zeroed byte ends
        // the text.
        char szSerial[sizeof(disk.serial) + 1] = {};
        std::memcpy(szSerial, disk.serial, sizeof(disk.serial));
        const int iRow = pTable->AppendRow();
        // Slots count from 0 in the record and from 1 on screen, so slot 0 appears as "1".
        // Requests to the device must use the record's value, not this text.
        pTable->SetItemText(iRow, 0, QString::number(disk.slot + 1));
        pTable->SetItemText(iRow, 1, QString::number(CapacityGB(disk.capacityHigh, disk.capacityLow)));
        pTable->SetItemText(iRow, 2, NameText(disk.arrayName));
        pTable->SetItemText(iRow, 3, GetDiskTypeText(disk.type));
        pTable->SetItemText(iRow, 4, GetDiskStatusText(disk.status));
        pTable->SetItemText(iRow, 5, LocalToQString(szSerial, true));
    }
}

void CRaidConfigDlg::FillArrayTable()
{
    CTableView* pTable = m_pUi->m_pArrayList;
    pTable->Clear();
    const int iCount = ClampCount(m_struArrayList.count, MAX_ARRAYS);
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_ARRAY_INFO& array = m_struArrayList.arrays[i];
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, QString::number(array.arrayId + 1));
        pTable->SetItemText(iRow, 1, NameText(array.name));
        // Free space comes first and the total second, as in the column's header. Each is put
        // together from its own high and low half.
        pTable->SetItemText(iRow, 2,
                            QStringLiteral("%1 / %2")
                                .arg(CapacityGB(array.freeHigh, array.freeLow))
                                .arg(CapacityGB(array.capacityHigh, array.capacityLow)));
        pTable->SetItemText(iRow, 3, SlotListText(array.members, array.memberCount));
        pTable->SetItemText(iRow, 4, SlotListText(array.spares, array.spareCount));
        pTable->SetItemText(iRow, 5, GetArrayStatusText(array.status));
        pTable->SetItemText(iRow, 6, GetRaidLevelText(array.level));
        pTable->SetItemText(iRow, 7, GetBgTaskText(array.task));
    }
}

void CRaidConfigDlg::FillVirtualDiskTable()
{
    CTableView* pTable = m_pUi->m_pVirtualDiskList;
    pTable->Clear();
    const int iCount = ClampCount(m_struVDList.count, MAX_VIRTUAL_DISKS);
    const int iArrays = ClampCount(m_struArrayList.count, MAX_ARRAYS);
    for (int i = 0; i < iCount; ++i)
    {
        const QDR_VIRTUAL_DISK& disk = m_struVDList.disks[i];
        // Stays empty when no array in the last read list has this id. The search goes by id
        // because an array's place in the list need not equal its id.
        QString strArray;
        for (int k = 0; k < iArrays; ++k)
        {
            if (m_struArrayList.arrays[k].arrayId == disk.arrayId)
            {
                strArray = NameText(m_struArrayList.arrays[k].name);
                break;
            }
        }
        const int iRow = pTable->AppendRow();
        pTable->SetItemText(iRow, 0, QString::number(disk.id + 1));
        pTable->SetItemText(iRow, 1, NameText(disk.name));
        pTable->SetItemText(iRow, 2, QString::number(CapacityGB(disk.capacityHigh, disk.capacityLow)));
        pTable->SetItemText(iRow, 3, strArray);
        pTable->SetItemText(iRow, 4, GetVirtualDiskStatusText(disk.status));
        pTable->SetItemText(iRow, 5, GetRaidLevelText(disk.level));
        pTable->SetItemText(iRow, 6, GetBgTaskText(disk.task));
    }
}

// ---- buttons -------------------------------------------------------------------------------------

void CRaidConfigDlg::UpdatePhysicalDiskButtons()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    const int iEntry = CurrentEntry(ui.m_pPhysicalDiskList, MAX_DISKS);
    // Without a current row the buttons are left as they are, which after the start of a refresh
    // means disabled.
    if (iEntry < 0)
        return;
    const int iSpare = GetSpareState(m_struPDList, iEntry);
    // One value drives both the state and the text: -1 disables the button, 0 offers to make the
    // disk a spare, and anything above 0 offers to take that role away. OnSetSpareClick branches
    // on the same value.
    ui.m_pSetSpareBtn->setEnabled(iSpare >= 0);
    ui.m_pSetSpareBtn->setText(iSpare > 0 ? tr("Non-Spare") : tr("Set Spare"));
    ui.m_pQuickCfgBtn->setEnabled(true);
    ui.m_pCreateArrayBtn->setEnabled(true);
    ui.m_pBtnRescan->setEnabled(true);
}

void CRaidConfigDlg::UpdateArrayButtons()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    const bool bEntry = CurrentEntry(ui.m_pArrayList, MAX_ARRAYS) >= 0;
    // The five actions differ only in which the capability set shows; all of them need just a
    // current array.
    for (QWidget* pButton : {ui.m_pDeleteArrayBtn, ui.m_pRebuildArrayBtn, ui.m_pMigrateArrayBtn,
                             ui.m_pCreateVDBtn, ui.m_pBtnUnplugSavely})
        pButton->setEnabled(bEntry);
}

void CRaidConfigDlg::UpdateVirtualDiskButtons()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    const int iEntry = CurrentEntry(ui.m_pVirtualDiskList, MAX_VIRTUAL_DISKS);
    ui.m_pDeleteVDBtn->setEnabled(iEntry >= 0);
    // The entry is tested first, which keeps -1 from being used as an index when no row is
    // current.
    ui.m_pFixBtn->setEnabled(iEntry >= 0 && m_struVDList.disks[iEntry].repairable != 0);
}

void CRaidConfigDlg::OnPhysicalDiskSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdatePhysicalDiskButtons();
}

void CRaidConfigDlg::OnArraySelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateArrayButtons();
}

void CRaidConfigDlg::OnVirtualDiskSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateVirtualDiskButtons();
}

// ---- physical disks ------------------------------------------------------------------------------

void CRaidConfigDlg::OnQuickConfigClick()
{
    {
        // The inner block destroys the dialog before the tab is read again.
        CArrayQuickConfigDlg dialog(m_lUserID, this);
        dialog.SetTitle(tr("Quick Config"));
        dialog.exec();
    }
    // Runs whatever the dialog's result was, so changes made before a Cancel show up too.
    RefreshPhysicalDiskTab();
}

void CRaidConfigDlg::OnCreateArrayClick()
{
    {
        // The dialog gets the address of m_struPDList. It is gone by the end of this block, before
        // the refresh below puts new contents into that record.
        CCreateArrayDlg dialog(m_lUserID, m_iRaidLevelMask, &m_struPDList, m_pRaidCap, this);
        dialog.SetTitle(tr("Create Array"));
        dialog.exec();
    }
    RefreshPhysicalDiskTab();
}

void CRaidConfigDlg::OnSetSpareClick()
{
    const int iEntry = CurrentEntry(m_pUi->m_pPhysicalDiskList, MAX_DISKS);
    if (iEntry < 0)
        return;
    // Worked out again from the record, not taken from the button's text. Above 0 the role is
    // removed at once, 0 opens the dialog for choosing one, and below 0 nothing happens.
    const int iSpare = GetSpareState(m_struPDList, iEntry);
    // The device is addressed by slot, not by row: the first row may well be slot 3.
    const uint16_t wSlot = m_struPDList.disks[iEntry].slot;
    if (iSpare > 0)
    {
        QDR_SPARE_DISK_PARAM request{};
        request.slot = wSlot;
        // 0xFFFF is the value that GetSpareState reads as belonging to no array. Together with
        // type 0 it describes a general, free disk.
        request.arrayId = 0xFFFF;
        request.type = 0;
        const int32_t lUserID = m_lUserID;
        if (CallBehindWaitDialog(this, tr("Set Spare"),
                                 [lUserID, request]() mutable
                                 { return Vexmira::CDeviceOperationApp().SetSpareDisk(lUserID, &request); })
                .value_or(false))
        {
            RefreshPhysicalDiskTab();
            return;
        }
        Notices()->ShowInformation(tr("Failed to set the disk as Non-spare disk!") + QLatin1Char(' ') +
                                       GetOperationErrorText(),
                                   this);
        return;
    }
    if (iSpare < 0)
        return;
    // Read again before the dialog gets it, because the list held here may date from the start or
    // from the last visit to the array tab.
    if (!GetArrayList())
    {
        Notices()->ShowInformation(
            tr("Failed to get the information of array!") + QLatin1Char(' ') + GetSDKErrorText(), this);
        return;
    }
    int iResult = QDialog::Rejected;
    {
        CSetSpareDlg dialog(m_lUserID, wSlot, &m_struArrayList, m_pRaidCap, this);
        dialog.SetTitle(tr("Set Spare"));
        iResult = dialog.exec();
    }
    // Only an accepted dialog leads to a new read; a Cancel keeps the table and the current row as
    // they were.
    if (iResult == QDialog::Accepted)
        RefreshPhysicalDiskTab();
}

void CRaidConfigDlg::OnRescan()
{
    // The device cannot take a start back: no Cancel. The dialog stays while its wait dialog shows, so the
    // worker may name it as the receiver of the states (the token registry guards it).
    const int32_t lUserID = m_lUserID;
    // A true result means only that the device took the start. How the rescan goes on and ends
    // arrives later as states in OnRescanInfo, so nothing is refreshed here.
    if (CallBehindWaitDialog(this, m_pUi->m_pBtnRescan->text(),
                             [lUserID, pReceiver = static_cast<QObject*>(this)]
                             {
                                 // The state function captures nothing and gets the dialog back as
                                 // its first argument, hence the cast to this class before the
                                 // signal is emitted.
                                 return Vexmira::CDeviceOperationApp().ScanRaid(
                                     lUserID, pReceiver,
                                     [](QObject* pDialog, int iState)
                                     { emit static_cast<CRaidConfigDlg*>(pDialog)->RescanInfo(iState); });
                             })
            .value_or(false))
        return;
    m_pUi->m_plabelRescanInfo->setText(tr("Rescan raid failed."));
    Notices()->ShowInformation(tr("Rescan raid failed.") + QLatin1Char(' ') + GetOperationErrorText(), this);
}

// State 3 marks the rescan as running and 1 ends it with a new disk list. The others end it with a
// text at most. The running flag set here is what IsBusy looks at.
void CRaidConfigDlg::OnRescanInfo(long lState)
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    switch (lState)
    {
    case 1:
        ui.m_plabelRescanInfo->setText(tr("Rescan raid succeed."));
        // The old rows go before the read, because after a rescan they may no longer describe the
        // disks.
        ui.m_pPhysicalDiskList->Clear();
        // The rescan has ended whether or not its list can be read.
        m_bRescanRunning = false;
        if (!GetPhysicalDiskList())
        {
            // The whole tab is disabled, not just its page, and a later rescan that ends with a
            // readable list enables it again.
            ui.m_pRaidConfigTableWgt->setTabEnabled(TAB_PHYSICAL_DISK, false);
            return;
        }
        ui.m_pRaidConfigTableWgt->setTabEnabled(TAB_PHYSICAL_DISK, true);
        FillPhysicalDiskTable();
        return;
    case 2:
        ui.m_plabelRescanInfo->setText(tr("Rescan raid failed."));
        break;
    case 3:
        ui.m_plabelRescanInfo->setText(tr("Rescan raid, please don't close the window..."));
        m_bRescanRunning = true;
        return;
    case 4:
        ui.m_plabelRescanInfo->setText(tr("The device is not support."));
        break;
    default:
        break;
    }
    // Reached by states 2 and 4 and by unknown ones, so an unexpected state cannot leave the
    // dialog impossible to close.
    m_bRescanRunning = false;
}

// ---- arrays --------------------------------------------------------------------------------------

void CRaidConfigDlg::OnDeleteArray()
{
    const int iEntry = CurrentEntry(m_pUi->m_pArrayList, MAX_ARRAYS);
    if (iEntry < 0)
        return;
    // Named, so that the operator sees which array goes.
    if (ShowQuestionBox(tr("Delete Array"),
                        tr("Deleting array \"%1\" will make all the data of the array lost, are you sure you "
                           "want to continue?")
                            .arg(NameText(m_struArrayList.arrays[iEntry].name)),
                        this) != 1)
        return;
    const int32_t lUserID = m_lUserID;
    // The id goes to the device as the record has it, while the table shows it one higher: the
    // array listed as 3 has id 2.
    const uint32_t nArrayId = m_struArrayList.arrays[iEntry].arrayId;
    if (CallBehindWaitDialog(this, tr("Delete Array"),
                             [lUserID, nArrayId]
                             { return Vexmira::CDeviceOperationApp().DelArray(lUserID, nArrayId); })
            .value_or(false))
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Delete array succeed."), this, false);
        // The row is not removed by hand. Reading the list again keeps rows and record in step,
        // which every handler on this tab relies on.
        RefreshArrayTab();
        return;
    }
    Notices()->ShowInformation(tr("Failed to delete array!") + QLatin1Char(' ') + GetOperationErrorText(),
                               this);
}

void CRaidConfigDlg::OnRebuildArray()
{
    const int iEntry = CurrentEntry(m_pUi->m_pArrayList, MAX_ARRAYS);
    // The disks are read again because the dialog builds on this list, and it may be as old as the
    // last visit to the disk tab. A failed read has already been reported by GetPhysicalDiskList.
    if (iEntry < 0 || !GetPhysicalDiskList())
        return;
    int iResult = QDialog::Rejected;
    {
        // Both arguments point into records of this dialog. The block ends the child before
        // RefreshArrayTab overwrites the array it points to.
        CRebuildArrayDlg dialog(m_lUserID, &m_struArrayList.arrays[iEntry], &m_struPDList, this);
        dialog.SetTitle(tr("Rebuild Array"));
        iResult = dialog.exec();
    }
    if (iResult == QDialog::Accepted)
        RefreshArrayTab();
}

void CRaidConfigDlg::OnMigrateArray()
{
    const int iEntry = CurrentEntry(m_pUi->m_pArrayList, MAX_ARRAYS);
    if (iEntry < 0 || !GetPhysicalDiskList())
        return;
    // A reference into m_struArrayList, not a copy. It holds its meaning until the refresh at the
    // end, since the disk read above touches only m_struPDList.
    const QDR_ARRAY_INFO& array = m_struArrayList.arrays[iEntry];
    int iResult = QDialog::Rejected;
    {
        // The targets are looked up by the array's present level. When there are none and the
        // capability set is valid, the child offers no level and keeps the array's own.
        CMigrateArrayDlg dialog(m_lUserID, &array, &m_struPDList, GetMigrateTargets(array.level), m_pRaidCap,
                                this);
        dialog.SetTitle(tr("Migrate Array"));
        iResult = dialog.exec();
    }
    if (iResult == QDialog::Accepted)
        RefreshArrayTab();
}

void CRaidConfigDlg::OnCreateVirtualDisk()
{
    const int iEntry = CurrentEntry(m_pUi->m_pArrayList, MAX_ARRAYS);
    // The virtual-disk list must be fresh here, as the child works on this record directly and the
    // operator may not have opened that tab yet.
    if (iEntry < 0 || !GetVirtualDiskList())
        return;
    // Owned by this method and handed to the child as a plain pointer, so it has to live until the
    // block below has ended.
    auto pSpace = std::make_unique<QDR_ARRAY_SPACE>();
    if (!GetArraySpaceAlloc(m_struArrayList.arrays[iEntry].arrayId, pSpace.get()))
        return;
    int iResult = QDialog::Rejected;
    {
        // The child gets the row as an index into m_struArrayList, not the array's id. The records
        // go in as writable pointers because it reads them again after each change.
        CCreateVirtualDiskDlg dialog(m_lUserID, iEntry, &m_struArrayList, &m_struVDList, pSpace.get(),
                                     m_pRaidCap, this);
        dialog.SetTitle(tr("Create Virtual Disk"));
        iResult = dialog.exec();
    }
    if (iResult == QDialog::Accepted)
        RefreshArrayTab();
    // Done after either result, so the table matches m_struArrayList even when the refresh above
    // did not run or its read failed. It also brings the selection back to row 0.
    FillArrayTable();
    if (m_struArrayList.count >= 1)
    {
        m_pUi->m_pArrayList->setCurrentIndex(m_pUi->m_pArrayList->GetIndex(0, 0));
        UpdateArrayButtons();
    }
}

void CRaidConfigDlg::OnUnplugSavely()
{
    const int iEntry = CurrentEntry(m_pUi->m_pArrayList, MAX_ARRAYS);
    if (iEntry < 0)
        return;
    // As the rescan: no Cancel, the dialog stays until the start has answered.
    const int32_t lUserID = m_lUserID;
    // Taken from the record before the call, so the worker holds plain values and does not look
    // into the dialog's list.
    const uint32_t nArrayId = m_struArrayList.arrays[iEntry].arrayId;
    if (CallBehindWaitDialog(this, m_pUi->m_pBtnUnplugSavely->text(),
                             [lUserID, nArrayId, pReceiver = static_cast<QObject*>(this)]
                             {
                                 // The answer says only whether the unplug was started. Its course
                                 // arrives as states in OnUnplugSavelyInfo, through the signal
                                 // emitted here.
                                 return Vexmira::CDeviceOperationApp().PullRaidDisk(
                                     lUserID, nArrayId, pReceiver,
                                     [](QObject* pDialog, int iState) {
                                         emit static_cast<CRaidConfigDlg*>(pDialog)->UnplugSavelyInfo(iState);
                                     });
                             })
            .value_or(false))
        return;
    m_pUi->m_plabelUnplugInfo->setText(tr("Unplug disk failed."));
    Notices()->ShowInformation(tr("Unplug disk failed.") + QLatin1Char(' ') + GetOperationErrorText(), this);
}

// Works like OnRescanInfo but with its own codes: here 4 means that the array does not exist and 5
// that the device lacks the function, while for a rescan 4 already has that second meaning.
void CRaidConfigDlg::OnUnplugSavelyInfo(long lState)
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    switch (lState)
    {
    case 1:
        ui.m_plabelUnplugInfo->setText(tr("Unplug disk succeed."));
        ui.m_pArrayList->Clear();
        // Cleared before the list is read, so both ways out of this case leave the dialog free to
        // close.
        m_bUnplugRunning = false;
        if (!GetArrayList())
        {
            ui.m_pRaidConfigTableWgt->setTabEnabled(TAB_ARRAY, false);
            return;
        }
        ui.m_pRaidConfigTableWgt->setTabEnabled(TAB_ARRAY, true);
        FillArrayTable();
        return;
    case 2:
        ui.m_plabelUnplugInfo->setText(tr("Unplug disk failed."));
        break;
    case 3:
        ui.m_plabelUnplugInfo->setText(tr("Unplug disk, please don't close the window..."));
        m_bUnplugRunning = true;
        return;
    case 4:
        ui.m_plabelUnplugInfo->setText(tr("The array is not exist."));
        break;
    case 5:
        ui.m_plabelUnplugInfo->setText(tr("The device is not support."));
        break;
    default:
        break;
    }
    // States 2, 4, 5 and unknown ones end the job here; 1 and 3 have returned before.
    m_bUnplugRunning = false;
}

// ---- virtual disks -------------------------------------------------------------------------------

void CRaidConfigDlg::OnFixVirtualDisk()
{
    const int iEntry = CurrentEntry(m_pUi->m_pVirtualDiskList, MAX_VIRTUAL_DISKS);
    if (iEntry < 0)
        return;
    const int32_t lUserID = m_lUserID;
    // Whether the disk is repairable is not asked again: UpdateVirtualDiskButtons enables the
    // button only for an entry whose repairable field is set.
    const auto nDisk = m_struVDList.disks[iEntry].id;
    if (CallBehindWaitDialog(this, tr("Virtual Disk"),
                             [lUserID, nDisk]
                             { return Vexmira::CDeviceOperationApp().RepairVD(lUserID, nDisk); })
            .value_or(false))
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Fix virtual disk succeed."), this, false);
        // The new read also brings the repairable field up to date, and with it the state of the
        // fix button.
        RefreshVirtualDiskTab();
        return;
    }
    Notices()->ShowInformation(tr("Failed to fix virtual disk!") + QLatin1Char(' ') + GetOperationErrorText(),
                               this);
}

void CRaidConfigDlg::OnDeleteVirtualDisk()
{
    const int iEntry = CurrentEntry(m_pUi->m_pVirtualDiskList, MAX_VIRTUAL_DISKS);
    if (iEntry < 0)
        return;
    // Only the answer 1 goes on; any other leaves the disk alone.
    if (ShowQuestionBox(
            tr("Delete Virtual Disk"),
            tr("Delete virtual disk will make all the data of the virtual disk lost, are you sure "
               "you want to continue?"),
            this) != 1)
        return;
    const int32_t lUserID = m_lUserID;
    // The id is what the device knows the disk by. The row serves only to find the entry.
    const auto nDisk = m_struVDList.disks[iEntry].id;
    if (CallBehindWaitDialog(this, tr("Delete Virtual Disk"),
                             [lUserID, nDisk]
                             { return Vexmira::CDeviceOperationApp().DelVD(lUserID, nDisk); })
            .value_or(false))
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Delete virtual disk succeed."), this, false);
        RefreshVirtualDiskTab();
        return;
    }
    Notices()->ShowInformation(
        tr("Failed to delete virtual disk!") + QLatin1Char(' ') + GetOperationErrorText(), this);
}

// ---- the adapter ---------------------------------------------------------------------------------

void CRaidConfigDlg::RefreshAdapterTab()
{
    // The record is replaced only by a successful read. After a failure it still holds the last
    // values, which is why the page is disabled and not filled from it.
    if (!GetAdapterInfo(&m_struAdapterInfo))
    {
        Notices()->ShowInformation(tr("Failed to get the information of RAID adapter!") + QLatin1Char(' ') +
                                       GetSDKErrorText(),
                                   this);
        SetCurrentPageEnabled(false);
        return;
    }
    SetCurrentPageEnabled(true);
    ShowAdapterInfo();
}

void CRaidConfigDlg::ClearAdapterInfo()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    for (QLabel* pLabel : {ui.m_pVersionLabel, ui.m_pInterfaceNumLabel, ui.m_pInterfaceTypeLabel,
                           ui.m_pRaidTypeLabel, ui.m_pMigrateSupportLabel, ui.m_pExpandSupportLabel})
        pLabel->clear();
    ui.m_pUpgradeProgressBar->setValue(0);
}

// Where a valid capability set exists, it decides the interface count, the RAID levels and the
// migration support; otherwise the adapter's record does. Version, interface types and expansion
// come from the record in both cases.
void CRaidConfigDlg::ShowAdapterInfo()
{
    ClearAdapterInfo();
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    const QDR_RAID_ADAPTER_INFO& record = m_struAdapterInfo;
    const bool bCap = HasCapability();
    // The last part is padded with zeros to four digits: 2, 1, 0 and 35 give "2.1.0.0035".
    ui.m_pVersionLabel->setText(QStringLiteral("%1.%2.%3.%4")
                                    .arg(record.version[0])
                                    .arg(record.version[1])
                                    .arg(record.version[2])
                                    .arg(record.version[3], 4, 10, QLatin1Char('0')));
    ui.m_pInterfaceNumLabel->setText(
        QString::number(bCap ? m_pRaidCap->MaxPdCount : static_cast<int>(record.interfaces)));
    ui.m_pInterfaceTypeLabel->setText(GetInterfaceTypeText(record.interfaceTypes));
    ui.m_pRaidTypeLabel->setText(bCap ? GetRaidLevelListText(m_vecRaidLevels)
                                      : GetRaidLevelMaskText(record.raidLevels));
    // The record counts as supporting migration only when its field is exactly 1, and expansion
    // below is judged the same way.
    const bool bMigrate = bCap ? m_pRaidCap->MigrateArray.valid : record.migration == 1;
    ui.m_pMigrateSupportLabel->setText(bMigrate ? tr("Yes") : tr("No"));
    ui.m_pExpandSupportLabel->setText(record.expansion == 1 ? tr("Yes") : tr("No"));
    if (bCap)
        ui.m_pAutoRebuildCheckBtn->setVisible(m_pRaidCap->RebuildArray.valid);
    // isVisibleTo asks whether the box would show inside this dialog, so the answer does not
    // depend on the dialog itself being on screen. Checking the box raises stateChanged, but the
    // slot then finds it equal to the record and writes nothing.
    if (ui.m_pAutoRebuildCheckBtn->isVisibleTo(this))
        ui.m_pAutoRebuildCheckBtn->setChecked(record.autoRebuild == 1);
}

void CRaidConfigDlg::OnAutoRebuildStateChanged()
{
    QCheckBox* pBox = m_pUi->m_pAutoRebuildCheckBtn;
    const uint8_t byValue = pBox->isChecked() ? 1 : 0;
    const uint8_t byOld = m_struAdapterInfo.autoRebuild;
    // Tells a change by the operator from one made by ShowAdapterInfo: the latter sets the box to
    // the value already in the record, so there is nothing to save.
    if (byValue == byOld)
        return;
    // Changed before the call because the whole record is sent, and the worker's copy is taken
    // from this field. The old value is kept for the way back.
    m_struAdapterInfo.autoRebuild = byValue;
    using Vexmira::CRemoteConfigApp;
    const int32_t lUserID = m_lUserID;
    if (CallBehindWaitDialog(this, tr("Processing..."),
                             [lUserID, info = m_struAdapterInfo]() mutable
                             {
                                 return CRemoteConfigApp().SetRaidAdapterCfg(
                                     lUserID,
                                     Vexmira::ServiceBlock(&CRemoteConfigApp::SetRaidAdapterCfg, info));
                             })
            .value_or(-1) == 0)
    {
        Notices()->ShowInformationAtScreenRightBottom(tr("Save RAID adapter information succeed."), this,
                                                      false);
        return;
    }
    // Taken before anything else can replace this thread's last error.
    const QString strError = GetOperationErrorText();
    {
        // Without the blocker the slot would run again. If the record said 1 and the operator
        // cleared the box, the record now holds 0; setting the box back to 1 would look like a new
        // change and start a second write.
        const QSignalBlocker blocker(pBox);
        pBox->setChecked(byOld == 1);
    }
    m_struAdapterInfo.autoRebuild = byOld;
    Notices()->ShowInformation(tr("Failed to save RAID adapter information!") + QLatin1Char(' ') + strError,
                               this);
}

void CRaidConfigDlg::OnUpgradeClick()
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    const QString strPath = ui.m_pUpgradeFileCmb->currentText().trimmed();
    if (strPath.isEmpty())
    {
        Notices()->ShowInformation(tr("File path cannot be empty."), this);
        return;
    }
    // Only a regular file the adapter can take goes to the device.
    const QFileInfo file(strPath);
    // A missing path or a folder fails the first test. The limit itself still passes: 67108864
    // bytes are accepted, one more is not.
    if (!file.isFile() || file.size() > kMaxFirmwareBytes)
    {
        Notices()->ShowInformation(tr("Upgrade failed!"), this);
        return;
    }
    std::string strBytes = strPath.toUtf8().toStdString();
    if (strBytes.size() > kMaxPathBytes)
        strBytes.resize(kMaxPathBytes);
    // The transfer starts on a worker; a handle that comes after a Cancel is closed there.
    const int32_t lUserID = m_lUserID;
    bool bCancelled = false;
    // The start gets the path by value, since it runs on a worker that may outlast a Cancel. The
    // close function captures nothing, so the handle can be closed without the dialog.
    std::shared_ptr<CPolledHandle> pUpgrade = StartBehindWaitDialog(
        this, tr("Upgrading now..."),
        [](int32_t lHandle) { Vexmira::CDeviceOperationApp().CloseUpgradeHandle(lHandle); },
        [lUserID, strBytes] { return Vexmira::CDeviceOperationApp().AdapterUpgrade(lUserID, strBytes); },
        &bCancelled);
    // No handle means either a refusal, which is reported with its error, or a Cancel, which the
    // operator knows about and which passes without a message.
    if (!pUpgrade)
    {
        if (!bCancelled)
            Notices()->ShowInformation(tr("Upgrade failed!") + QLatin1Char(' ') + GetOperationErrorText(),
                                       this);
        return;
    }
    // From here on IsBusy is true, and OK, Cancel and the close button no longer end the dialog.
    m_pUpgrade = std::move(pUpgrade);
    ui.m_pUpgradeProgressBar->setValue(0);
    ui.m_pUpgradeBtn->setEnabled(false);
    m_pUpgradeTimer->start(kUpgradePollMs);
    // The tabs are locked so that no other action starts during the upgrade. OnUpgradePolled
    // undoes this and the button states below once the upgrade has ended, so the two places must
    // match.
    ui.m_pRaidConfigTableWgt->setEnabled(false);
    OkButton()->setEnabled(false);
    CancelButton()->setEnabled(false);
}

// Besides giving the text it moves the progress bar: success fills it and the listed failures
// empty it. State 2 leaves the bar to the caller, and an unknown state gives an empty text and
// leaves the bar as it is.
QString CRaidConfigDlg::GetUpgradeStateText(int iState)
{
    QProgressBar* pBar = m_pUi->m_pUpgradeProgressBar;
    switch (iState)
    {
    case 2:
        return tr("Upgrading now...");
    case 1:
        pBar->setValue(100);
        return tr("Upgrade is successful, please reboot remote device.");
    case 3:
    case -1:
        pBar->setValue(0);
        return tr("Upgrade failed!");
    case 4:
        pBar->setValue(0);
        return tr("Network is broken, unknown status.");
    case 5:
        pBar->setValue(0);
        return tr("Document language upgrade version does not match.");
    default:
        return QString();
    }
}

void CRaidConfigDlg::OnUpgradeTimer()
{
    // One query at a time: a device slow to answer skips the ticks meanwhile.
    if (!m_pUpgrade || m_upgradePoll.IsPending())
        return;
    // The worker holds its own share of the handle, so it stays usable even if the dialog drops
    // m_pUpgrade while the query is running.
    std::shared_ptr<CPolledHandle> pUpgrade = m_pUpgrade;
    m_upgradePoll = RunInBackground(
        [pUpgrade]
        {
            // An ended upgrade has its handle closed on the worker.
            return pUpgrade->Poll(
                [](int32_t lHandle)
                {
                    const Vexmira::CDeviceOperationApp operations;
                    const int iState = operations.GetUpgradeState(lHandle);
                    // Progress is asked for only in state 2, the running one. Any other state ends
                    // the upgrade, and its progress is given as 0.
                    return std::make_pair(iState, iState == 2 ? operations.GetUpgradeProgress(lHandle) : 0);
                },
                [](const std::pair<int, int>& polled) { return polled.first != 2; });
        },
        [this](const std::optional<std::pair<int, int>>& polled)
        {
            // A poll without a result changes nothing; the timer is still running and asks again.
            if (polled)
                OnUpgradePolled(polled->first, polled->second);
        });
}

// Gets each polled state. State 2 only moves the bar; everything else ends the upgrade, unlocks
// the dialog and, after a success, leads to the question about the reboot.
void CRaidConfigDlg::OnUpgradePolled(int iState, int iProgress)
{
    Ui::CRaidConfigDlgClass& ui = *m_pUi;
    // Called before the state is tested, because the call also sets the bar for the states that
    // end the upgrade.
    const QString strText = GetUpgradeStateText(iState);
    if (iState == 2)
    {
        // A negative progress is shown as 0.
        ui.m_pUpgradeProgressBar->setValue(std::max(0, iProgress));
        return;
    }
    // Success is left out because it has its own question below. An unknown state ends the upgrade
    // without a message, as it has no text.
    if (iState == -1 || iState == 3 || iState == 4 || iState == 5)
        Notices()->ShowInformation(strText, this);
    ui.m_pUpgradeBtn->setEnabled(true);
    OkButton()->setEnabled(true);
    CancelButton()->setEnabled(true);
    // Drops the dialog's share, which makes IsBusy false again. The timer is stopped along with
    // it, so no tick arrives while the question below is open.
    m_pUpgrade.reset();
    m_pUpgradeTimer->stop();
    ui.m_pRaidConfigTableWgt->setEnabled(true);
    if (iState != 1)
        return;
    // Only the answer 1 reboots the device; otherwise the reboot is left to the operator.
    if (ShowQuestionBox(tr("Information"), tr("Upgrade is successful, please reboot remote device."), this) !=
        1)
        return;
    if (!RebootBehindWaitDialog(m_lUserID, this))
        Notices()->ShowInformation(tr("Reboot failed!"), this);
    else
        Notices()->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
}
