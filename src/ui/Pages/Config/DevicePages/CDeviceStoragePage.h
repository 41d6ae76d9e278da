#pragma once

#include "CDevicePage.h"
#include "CHDDPage.h"

#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace Vexmira
{
struct CBasicCapability;
} // namespace Vexmira
namespace DevcfgHDDPage
{
struct DiskRefresh;
} // namespace DevcfgHDDPage

// The device dialog's part of the HDD page beside the disk table and its formatting, which the shared
// CHDDPage does: network disks, groups, quotas, draw frames, eSATA/miniSAS, the storage mode, the RAID
// switch and settings, a disk's attribute and the removal of lost disks. It owns these records and their
// rows and hands them, its read and its save to the CHDDPage it is the host of; the NVR dialog has none
// of them. Its texts stay in the device dialog's context.
class CDeviceStoragePage
{
    Q_DECLARE_TR_FUNCTIONS(CDeviceConfig)

public:
    // What the dialog knows of the device and does for the page.
    struct Device
    {
        const Vexmira::CBasicCapability& basicCap;
        const bool& bVersionFeature; // the network disks' dialog offers the newer fields
        const int& iStartDChan;      // the first digital channel
        bool& bNeedReboot;           // the frame's: a changed storage mode asks for the reboot
        std::function<QString()> name;
        // The RAID ability and the page's records read again (a RAID setting may change every disk).
        std::function<void()> reread;
        // A RAID switch the device took: the dialog stops what runs and closes.
        std::function<void()> closeDialog;
    };

    CDeviceStoragePage(DeviceConfigShared& shared, Device device);
    CDeviceStoragePage(const CDeviceStoragePage&) = delete;
    CDeviceStoragePage& operator=(const CDeviceStoragePage&) = delete;

    // The shared HDD page's widgets on the device form, and its host over this page.
    CHDDPage::Widgets HDDWidgets() const;
    CHDDPage::Host HDDHost();

    void InitialControls();
    void Describe(PageTable& table);
    // Before the rows are read: the RAID ability and whether the device switches RAID.
    // The RAID abilities read as a part of the HDD page's read job (the device type noted at once).
    std::function<CConfigPage::FetchApply()> AbilitiesJob();
    // The storage modes the device offers, then the page as read.
    void ShowStorageMode();
    void Show();
    // The storage mode into the device parameters, whichever page the save starts from.
    void Read();
    // The device's own backup of its log onto the checked disks.
    void DeviceLogBackup();
    // The storage mode written when it changed; the rows wrote the rest.
    void Save();

    void NFSConfig();
    void ShowHDDGroupDlg();
    void OnShowDrawFrameQuota();
    void OnRaidConfigBtnClick();
    void OnQuotaBtnClick();
    void OnESATAminiSASConfig();
    void ModifyHDD();
    void OnShowStorageMode(int iIndex);
    void EnableHDDButton();
    void OnRaidEnabled();
    void OnDeleteHDD();

    CRecordPair<QDR_NETDISK_CFG> m_struNFSCfg;
    CRecordPair<QDR_HDCFG> m_struHDCfg;
    CRecordPair<QDR_HDGROUP_CFG> m_struHDGroupCfg;
    CRecordPair<QDR_WORKSTATE_V30> m_struWorkState;
    CRecordPair<QDR_DRAW_FRAME_CFG> m_struDrawFrameCfg;
    CRecordPair<QDR_ESATA_MINISAS_CFG> m_struESataCfg;
    CRecordPair<QDR_RAID_SWITCH_CFG> m_struRaidSwitchCfg;
    CRecordPair<QDR_DISK_QUOTA_LIST> m_struQuotaCfg;
    Vexmira::CRaidParamCapability m_struRaidCap;
    int m_iRaidCapResult = 0; // 0, or the device's error for the RAID ability request
    QDR_RAID_ADAPTER_INFO m_struRaidAdapterInfo{};
    bool m_bType199 = false;
    // Save results ("HDD Draw Frame", "HDD ", "eSATA/miniSAS Config ", "Storage Mode ", "NFS ",
    // "HDD Group ", "Quota ").
    int m_iRetDrawFrame = 0;
    int m_iRetHDD = 0;
    int m_iRetESATA = 0;
    int m_iRetStorageMode = 0;
    int m_iRetNFS = 0;
    int m_iRetHDDGroup = 0;
    int m_iRetQuota = 0;

private:
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }
    // The work state read again behind the wait dialog after the disks were, then the table shown;
    // Cancel shows what the page holds.
    void RefreshDisks();
    void TakeDiskRefresh(const DevcfgHDDPage::DiskRefresh& read);
    template <class Pair, class Get, class Set>
    PageRecord Record(const char* pszName, Pair& pair, Get get, Set set)
    {
        return CDevicePage::Record(m_shared, pszName, pair, get, set);
    }

    DeviceConfigShared& m_shared;
    Device m_device;
    HDDFormatState m_run;
    int m_iLoadedStorageMode = 0;     // the storage mode as shown when the page was filled
    bool m_bNetDisksReadable = false; // the device answered the network-disk request at the last read
};
