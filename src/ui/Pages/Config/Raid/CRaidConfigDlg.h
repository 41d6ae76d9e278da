#pragma once

#include "CRaidConfig.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include <QItemSelection>

#include <cstdint>
#include <memory>
#include <vector>

class CPolledHandle;
class QTimer;

namespace Ui
{
class CRaidConfigDlgClass;
}

namespace Vexmira
{
struct CRaidParamCapability;
}

// The RAID of one logged-in device: its physical disks, arrays and virtual disks in three tabs, read
// from the device whenever a tab becomes current, and its adapter in the fourth. The operations that
// need more input open their own dialogs; the others act at once. Rescans, safe unplugs and adapter
// upgrades run on the device: while one runs the dialog cannot be left.
class CRaidConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    explicit CRaidConfigDlg(int32_t lUserID, QWidget* pParent = nullptr);
    ~CRaidConfigDlg() override;

    // The adapter's RAID level mask, handed on to the create-array dialog.
    void SetRaidLevelMask(int iMask) { m_iRaidLevelMask = iMask; }
    // Applies the capability set before: called once, before exec().
    void InitCapability(bool bType199);
    // The levels an array of this level may migrate to, as the capability says.
    std::vector<int> GetMigrateTargets(int iLevel) const;
    // The text of an upgrade state; the end states also set the progress bar.
    QString GetUpgradeStateText(int iState);

    // The opener's capability record and the error of its request (0 when it was read).
    const Vexmira::CRaidParamCapability* m_pRaidCap = nullptr;
    int m_iRaidCapResult = 0;

    Ui::CRaidConfigDlgClass* Form() const { return m_pUi.get(); }
    // Whether a rescan, unplug or adapter upgrade keeps the dialog open.
    bool IsBusy() const;
    // An upgrade state query is out on a worker.
    bool IsPolling() const { return m_upgradePoll.IsPending(); }
    const QDR_PHY_DISK_LIST& PhysicalDisks() const { return m_struPDList; }
    const QDR_ARRAY_LIST& Arrays() const { return m_struArrayList; }
    const QDR_VIRTUAL_DISK_LIST& VirtualDisks() const { return m_struVDList; }

signals:
    void RescanInfo(long lState);
    void UnplugSavelyInfo(long lState);

public slots:
    void OnClose();
    void OnTabWidgetChanged(int iIndex);
    void OnQuickConfigClick();
    void OnCreateArrayClick();
    void OnSetSpareClick();
    void OnPhysicalDiskSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnRescan();
    void OnDeleteArray();
    void OnRebuildArray();
    void OnMigrateArray();
    void OnCreateVirtualDisk();
    void OnArraySelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnUnplugSavely();
    void OnFixVirtualDisk();
    void OnDeleteVirtualDisk();
    void OnVirtualDiskSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnAutoRebuildStateChanged();
    void OnUpgradeClick();
    void OnUpgradeTimer();
    // A poll's answer: the bar moves, or the ended upgrade tells how it went.
    void OnUpgradePolled(int iState, int iProgress);
    void OnUnplugSavelyInfo(long lState);
    void OnRescanInfo(long lState);

private:
    void ApplyCapability();
    bool GetPhysicalDiskList();
    bool GetArrayList();
    bool GetVirtualDiskList();
    bool GetArraySpaceAlloc(uint32_t nArrayId, QDR_ARRAY_SPACE* pAlloc);
    bool GetAdapterInfo(QDR_RAID_ADAPTER_INFO* pInfo);
    void RefreshPhysicalDiskTab();
    void RefreshArrayTab();
    void RefreshVirtualDiskTab();
    void RefreshAdapterTab();
    void FillPhysicalDiskTable();
    void FillArrayTable();
    void FillVirtualDiskTable();
    void UpdatePhysicalDiskButtons();
    void UpdateArrayButtons();
    void UpdateVirtualDiskButtons();
    void ShowAdapterInfo();
    void ClearAdapterInfo();
    // The current row of a table when it lies within the record's capacity, else -1.
    static int CurrentEntry(const CTableView* pTable, int iCapacity);
    void SetCurrentPageEnabled(bool bEnabled);
    void EndWith(int iResult);
    bool HasCapability() const;
    template <typename Record, typename Reader> std::optional<bool> ReadRecord(Record* pRecord, Reader read);
    // A read's outcome, its failure told with the reason: true when read.
    bool ReadOrTell(std::optional<bool> read, const QString& strFailure);

    std::unique_ptr<Ui::CRaidConfigDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    int m_iRaidLevelMask = 0;
    QDR_PHY_DISK_LIST m_struPDList{};
    QDR_ARRAY_LIST m_struArrayList{};
    QDR_VIRTUAL_DISK_LIST m_struVDList{};
    bool m_bType199 = false;
    // The adapter upgrade's handle, shared with the worker that polls it; null: none runs.
    std::shared_ptr<CPolledHandle> m_pUpgrade;
    QTimer* m_pUpgradeTimer = nullptr;
    CBackgroundJob m_upgradePoll; // the state query in flight
    std::vector<int> m_vecRaidLevels;
    bool m_bRescanRunning = false;
    bool m_bUnplugRunning = false;
    QDR_RAID_ADAPTER_INFO m_struAdapterInfo{};
};
