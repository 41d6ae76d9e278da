#pragma once

#include "CDeviceConfigAlarm.h"
#include "CDeviceConfigMaintenance.h"
#include "CDeviceConfigNetwork.h"
#include "CDeviceConfigUser.h"
#include "CDeviceFilePage.h"
#include "CDeviceStoragePage.h"
#include "Pages/Config/DevicePages/CDevicePage.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Frame/PageTable.h"
#include "Public/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"

#include "InfoMgr/CHandle.h"
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class QComboBox;
class QTimer;
class CAtmPage;
class CChannelsPage;
class CExceptionPage;
class CGeneralPage;
class CHolidayPage;
class COtherPage;
class CRemoteLogPage;
class CResourcePage;
class CStatusPage;
class CZeroChannelPage;

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

namespace Ui
{
class DeviceWndConfig;
} // namespace Ui

// The remote configuration of one device logged in under an SDK login id: fifteen pages in a list, the
// stack of their pages and the bottom bar. Built, run and deleted by OpenDeviceConfig; it never accepts
// and ends only through OnClose.
//
// The contract every page builds on:
// - The form holds every page's widgets. A page's slots and its state struct (m_<page>) live in
//   CDeviceConfig<Page>.cpp/.h; its records are described by DescribePage_<Page> there, as PageRecord
//   rows (DeviceConfigPageTable.h) over the shared records below.
// - A record is a CRecordPair: working copy (widgets -> device) and fetched copy (what the device
//   holds). The frame reads a page's rows on its first visit, takes the fetched copies, shows the rows'
//   fields, then calls ShowDeviceInfo_<Page>. Saving reads the widgets (rows' fields, then
//   SetDeviceInfo_<Page>), writes each row whose working copy differs (then SaveDeviceInfo_<Page>), and
//   only on success takes the fetched copy, flags the reboot and logs the row's entry; a refusal puts
//   its error into the row's save-result slot, whose label the report lists.
// - Calls to the device run on the GUI thread in the page's order, under a busy cursor.
class CDeviceConfig : public CConfigFrame
{
    Q_OBJECT

public:
    // Rows of the page list, which are also the pages of the stack.
    enum PageRow
    {
        ROW_STATUS,
        ROW_GENERAL,
        ROW_CHANNEL,
        ROW_NETWORK,
        ROW_ALARM,
        ROW_USER,
        ROW_HDD,
        ROW_EXCEPTION,
        ROW_FILES,
        ROW_LOG,
        ROW_HOLIDAY,
        ROW_OTHER,
        ROW_ZERO,
        ROW_RESOURCE,
        ROW_ATM,
        ROW_COUNT
    };

    // Reads the device's user table; the device is not looked up here.
    CDeviceConfig(int iUserID, QWidget* pParent);
    // Stops what could still call back into the dialog: the flow tests and the searches.
    ~CDeviceConfig() override;

    // The resource page's poll interval (ms); tests shorten it.
    static void SetUsagePollInterval(int iMs);
    static int UsagePollInterval();

    // The device's name; empty when it is gone.
    QString GetDeviceName() const;
    // The device is reached over IPv6; false when it is gone.
    bool IsDeviceAddressIPv6() const;
    void ShowFileRadios(bool bShow) { m_pFilePage->ShowFileRadios(bShow); }

    // The form, for the openers' tests and the driver.
    Ui::DeviceWndConfig* Form() const { return m_pUi.get(); }
    using CConfigFrame::Page;

signals:
    void SetProgressChanged(ProgressInfo struInfo);
    void StopChase();

public slots:
    // ---- frame: navigation, loading, validation, saving, closing -------------------------------------
    void ClickSaveBtn();
    void ClickDeviceConfigSlot(int iRow);
    void InitialControls();
    void InitialMembers();
    // First fetch and first show: false when the general parameters cannot be read or the device is
    // gone; the caller then deletes the dialog.
    bool ShowDeviceInfo();
    bool GetFirstDeviceConfig();
    bool GetDeviceConfig_General();
    bool GetDeviceConfig_Channel();
    bool GetDeviceConfig_Network();
    bool GetDeviceConfig_Alarm();
    bool GetDeviceConfig_User();
    bool GetDeviceConfig_HDD();
    bool GetDeviceConfig_Exception();
    bool GetDeviceConfig_Files();
    bool GetDeviceConfig_Log();
    bool GetDeviceConfig_Other();
    bool GetDeviceConfig_Zero();
    bool GetDeviceConfig_ATM();
    bool GetDeviceInfo_Usage();
    bool ChangePagetoGeneral();
    bool ChangePagetoChannel();
    bool ChangePagetoNetwork();
    bool ChangePagetoAlarm();
    bool ChangePagetoUser();
    bool ChangePagetoHDD();
    bool ChangePagetoException();
    bool ChangePagetoFiles();
    bool ChangePagetoLog();
    bool ChangePagetoHoliday();
    bool ChangePagetoOther();
    bool ChangePagetoZeroChannel();
    bool ChangePagetoResourceUsage();
    bool ChangePagetoATM();
    bool CheckValueValid();
    void SetDeviceInfo();
    void SaveDeviceInfo();
    void CheckSaveState();
    void OnDoubleClicked(const QModelIndex& index);
    void OnClose();

    // ---- Status and Resource (CDeviceConfigStatus, CResourcePage) -----------------------------------
    void UpdateResourceUsage();
    void ShowDeviceInfo_Status();
    void ShowDeviceInfo_Usage();
    void StopNetworkFlowTest();

    // ---- General (CDeviceConfigGeneral) --------------------------------------------------------------
    void ShowDeviceInfo_General();
    void SetDeviceInfo_General();
    void SaveDeviceInfo_General();

    // ---- Exception and Holiday (CDeviceConfigException, CHolidayPage) -------------------------
    void ShowDeviceInfo_Exception();
    void GetExceptionType(int iIndex);
    void ShowExceptionAction(int iIndex);
    void SetDeviceInfo_Exception();
    void SaveDeviceInfo_Exception();
    void SaveDeviceInfo_Holiday();
    void SetExceptionAlarmOutState();
    void OnSlotClickAction(const QModelIndex& index);

    // ---- Channels, ZeroChannel, ATM (CDeviceConfigChannel, CZeroChannelPage, CAtmPage) ---------------
    void SetAnalogChannel();
    void AddIPC();
    void ModifyIPC();
    void DeleteIPC();
    void ShowDeviceInfo_Channel();
    void ShowDeviceInfo_Zero();
    void ShowDeviceInfo_ATM();
    void SetDeviceInfo_Channel();
    void SetDeviceInfo_Zero();
    void SetDeviceInfo_ATM();
    void SaveDeviceInfo_Channel();
    void SaveDeviceInfo_Zero();
    void SaveDeviceInfo_ATM();
    void ZeroChannelSet();
    void SlotAnalogSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnShowIPCConfig();
    void OnShowIPCPasswordCfg();
    void OnRefreshCamera();
    void OnSetATMEnable();
    void OnInputModeChanged(int iIndex);
    void SetATMType(int iType);
    void OnATMTypeChanged(const QString& strType);
    void OnClickPacketSet();
    void OnClickTransactionSet();
    void OnClickChannelSet();
    void OnShowCustomProCfg();

    // ---- Network (CDeviceConfigNetwork) --------------------------------------------------------------
    void ShowNTPSettingsDlg();
    void ShowDSTSettingsDlg();
    void ShowEmailSettingsDlg();
    void OnShowFtpSettingsDlg();
    void OnShowSnmpSettingsDlg();
    void OnShowUPnPSettingsDlg();
    void ShowPPPOESettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();
    void ShowWifiSettingsDlg();
    void OnSlotNewWorkModeChanged(int iIndex);
    void OnShowBonjourDlg();
    void OnShowQosDlg();
    void OnShowSocksDlg();
    void OnShowHTTPSDlg();
    void ShowDeviceInfo_Network();
    void SetDeviceInfo_Network();
    void SetDeviceInfo_NetworkDravo();
    void SaveDeviceInfo_Network();
    void SaveDeviceInfo_NetworkDravo();

    // ---- Alarm and User (CDeviceConfigAlarm, CDeviceConfigUser) ---------------------------------------
    void ShowAlarmInActionDlg();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void ShowDeviceInfo_Alarm();
    void ShowDeviceInfo_User();
    void GetAlarmIn(int iIndex);
    void ShowAlarmInAction(int iIndex);
    void GetAlarmOut(int iIndex);
    void ShowAlarmOutAction(int iIndex);
    void SetDeviceInfo_Alarm();
    void SetDeviceInfo_User();
    void SaveDeviceInfo_Alarm();
    void SaveDeviceInfo_User();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void SetAlarmInState();
    void OnAlarmTypeChanged(int iIndex);
    void OnAlarmState();
    void OnActionSet();
    void OnWirelessChanged(int iIndex);
    void SetAuxAlarmSingle();
    void ShowAuxAlarmSingle();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    // ---- HDD and Files (CHDDPage with CDeviceStoragePage, CDeviceFilePage) ---------------------------
    void NFSConfig() { m_pStoragePage->NFSConfig(); }
    void ShowHDDGroupDlg() { m_pStoragePage->ShowHDDGroupDlg(); }
    void FormatHDD() { m_pHDDPage->FormatHDD(); }
    void FormatOnTimer() { m_pHDDPage->FormatOnTimer(); }
    void ModifyHDD() { m_pStoragePage->ModifyHDD(); }
    void OnQuotaBtnClick() { m_pStoragePage->OnQuotaBtnClick(); }
    void OnShowDrawFrameQuota() { m_pStoragePage->OnShowDrawFrameQuota(); }
    void OnRaidConfigBtnClick() { m_pStoragePage->OnRaidConfigBtnClick(); }
    void OnExportPicture() { m_pFilePage->OnExportPicture(); }
    void BackupFile() { m_pFilePage->BackupFile(); }
    void ShowDeviceInfo_HDD() { m_pStoragePage->Show(); }
    void ShowDeviceInfo_File() { m_pFilePage->Show(); }
    void ShowHDDStorageMode() { m_pStoragePage->ShowStorageMode(); }
    void SetDeviceInfo_HDD() { m_pStoragePage->Read(); }
    void SaveDeviceInfo_HDD() { m_pStoragePage->Save(); }
    void QueryRemoteFile() { m_pFilePage->QueryRemoteFile(); }
    void OnCancelFindFile() { m_pFilePage->OnCancelFindFile(); }
    void OnSetFileInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
    {
        m_pFilePage->OnSetFileInfoToView(std::move(lstItems), iDone, iTotal);
    }
    void OnSetFileInfoNullToView() { m_pFilePage->OnSetFileInfoNullToView(); }
    void OnRecordFileListClick(const QModelIndex& index) { m_pFilePage->OnRecordFileListClick(index); }
    void OnShowStorageMode(int iIndex) { m_pStoragePage->OnShowStorageMode(iIndex); }
    void OnRecordFileRadioClick() { m_pFilePage->OnRecordFileRadioClick(); }
    void OnSnapshotFileRadioClick() { m_pFilePage->OnSnapshotFileRadioClick(); }
    void OnSnapshotSearchClick() { m_pFilePage->OnSnapshotSearchClick(); }
    void OnSetSnapshotInfo(QList<CTreeViewItem*> lstItems, int iDone, int iTotal)
    {
        m_pFilePage->OnSetSnapshotInfo(std::move(lstItems), iDone, iTotal);
    }
    void OnSnapshotSearchException(int iError) { m_pFilePage->OnSnapshotSearchException(iError); }
    void OnCancelSearchSnapshot() { m_pFilePage->OnCancelSearchSnapshot(); }
    void OnSnapshotListClick(const QModelIndex& index) { m_pFilePage->OnSnapshotListClick(index); }
    void OnClickNextPicture() { m_pFilePage->OnClickNextPicture(); }
    void OnClickBeforePicture() { m_pFilePage->OnClickBeforePicture(); }
    void EnableHDDButton(const QModelIndex&) { m_pStoragePage->EnableHDDButton(); }
    void OnRaidEnabled() { m_pStoragePage->OnRaidEnabled(); }
    void OnDeleteHDD() { m_pStoragePage->OnDeleteHDD(); }
    void OnESATAminiSASConfig() { m_pStoragePage->OnESATAminiSASConfig(); }

    // ---- Log (CDeviceConfigLog) ----------------------------------------------------------------------
    void ShowDeviceInfo_Log();
    void QueryRemoteLog();
    void OnClickRemoteLogBackup();
    void OnBackUp(const QString& strPath);
    void OnWriteOver(int iResult);
    void QueryModeChange();
    void MainTypeChange();
    void OnCancelFindLog();
    void OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal);
    void OnSetLogInfoNullToView();
    void DeviceLogBackup();

    // ---- Other (COtherPage) ------------------------------------------------------------------------
    void ShowDeviceInfo_Other();
    void COMChange();
    void ShowRS232Info(int iPort);
    void COMWorkModeChange();
    void SetDeviceInfo_Other();
    void SaveDeviceInfo_Other();
    void OnEnableDSTChecked(int iState);

    // ---- upgrade and maintenance (CDeviceConfigMaintenance) -------------------------------------------
    void UpgradeDevice();
    void UpdateOnTimer();
    void OnRemoteControlSet();
    void RebootDevice();
    void ResetDevice();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();

protected:
    void customEvent(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

    // ---- machinery the pages use ---------------------------------------------------------------------

    // A row over one of the records below, through the configuration service's get and set (nullptr:
    // none); a record held on the heap is allocated on the first read or the first show.
    template <class Pair, class Get, class Set>
    PageRecord Record(const char* pszName, Pair& pair, Get get, Set set)
    {
        return CDevicePage::Record(m_shared, pszName, pair, get, set);
    }

    // A page with a record it needs unread: its controls off, its banner and a notice say so.
    void DisableUnreadPage(int iRow);
    void OnUnreadPage(int iRow) override { DisableUnreadPage(iRow); }
    void OpenPage(int iRow) override { ClickDeviceConfigSlot(iRow); }
    void LogWrite(Vexmira::OperationLogCode code, const char* pszText) const override
    {
        AddConfigLog(code, pszText);
    }
    QString ReportItem(const ReportLine& line, int iError) const override;
    // Stops the network flow tests whose handles are held; their callbacks stop with them.
    void StopFlowTests();
    // The login user's entry of the user table grants "Remote Parameter Settings" (or is missing).
    bool LoginUserMaySave() const;
    // The account the dialog's login uses; empty when the device is gone.
    std::string LoginUserName() const;
    int DeviceType() const;
    int DeviceLSH() const;
    static const Vexmira::CDeviceTypeSet& Types();
    // The help banner at the top of a page: two sentences.
    void SetHelpBanner(int iRow, const QString& strFirst, const QString& strSecond);
    void AddConfigLog(Vexmira::OperationLogCode code, const char* pszText) const;
    // Each page's part of InitialControls and of loading (defined in the page's file).
    void InitialControls_Network();
    void InitialControls_Alarm();
    void InitialControls_User();
    void InitialControls_Log();
    // The Alarm page's helpers (CDeviceConfigAlarm): the holiday day of its schedules, the widgets into
    // the shown input and output, and the weekly editor over a schedule (true on OK).
    bool AlarmHolidayDay();
    void StoreAlarmIn();
    void StoreAlarmOut();
    bool EditAlarmSchedule(QDR_SCHED_TIME (&schedule)[7][8], QDR_HOLIDAY_SCHED_CFG& holiday,
                           QComboBox* pCaption);
    void PrepareOtherAlarms();
    // The Log page's major types, filled by the first show.
    void FillLogMajorTypes();

    // Each page's record rows; defined in the page's file.
    void DescribePage_Network(PageTable& table);
    void DescribePage_Alarm(PageTable& table);
    void DescribePage_User(PageTable& table);
    // The Files page's searches, stopped and waited for when the dialog closes or goes.
    void StopFileSearches() { m_pFilePage->StopSearches(); }
    // Device maintenance (CDeviceConfigMaintenance).
    void InitialControls_Maintenance();
    void EndUpgrade();
    bool IsUpgrading() const;
    // After a reboot this dialog started: goes on with the device's login once the device answers again
    // (logging it in when nothing has), else tells that the device is restarting; false then.
    bool FollowRestart();

    // ---- members all pages share ---------------------------------------------------------------------
    std::unique_ptr<Ui::DeviceWndConfig> m_pUi;
    // What the pages share; the members below name its parts as they always did.
    DeviceConfigShared m_shared;
    int& m_lUserID = m_shared.lUserID;
    // The device, held apart from the login: a reboot ends the login, not the device.
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    bool m_bRestarting = false;
    std::unique_ptr<Vexmira::CRemoteConfigApp> m_pRemoteConfigApp;

    CRecordPair<QDR_DEVICECFG_V40>& m_struDeviceCfg = m_shared.deviceCfg;
    std::unique_ptr<CRecordPair<QDR_IPPARA_CFG>>& m_pIPParaCfg = m_shared.pIPParaCfg;
    bool& m_bIPParaSupported = m_shared.bIPParaSupported;
    int m_iStartDChan = 0;
    int m_iAnalogChanNum = 0;
    Vexmira::CBasicCapability m_struBasicCap;
    Vexmira::CAlarmCapability m_struAlarmCap;
    std::map<int, Vexmira::CDynChannelCapability> m_mapDynChanAbility;
    bool m_bNICSelect = false;
    Vexmira::CNetworkSettingCapability m_struNetCap;
    CRecordPair<QDR_ALARMOUT_LIST> m_struAlarmOutCfg;
    CRecordPair<QDR_IPALARMOUT_CFG> m_struIPAlarmOutCfg;
    CRecordPair<QDR_ALARMOUT_HOLIDAY_LIST> m_struAlarmOutHolidayCfg;
    CRecordPair<QDR_USER_CFG> m_struUserCfg;

    // Network
    CRecordPair<QDR_NETCFG_V30> m_struNetCfg;
    CRecordPair<QDR_NETWORK_BONDING> m_struBondingCfg;
    CRecordPair<QDR_NETCFG_MULTI> m_struMultiNetCardCfg;
    CRecordPair<QDR_DDNSCFG> m_struDDNSCfg;
    CRecordPair<QDR_NTPCFG> m_struNTPCfg;
    CRecordPair<QDR_EMAILCFG> m_struEmailCfg;
    CRecordPair<QDR_RTSPCFG> m_struRtspCfg;
    CRecordPair<QDR_WIFICFG> m_struWifiCfg;
    CRecordPair<QDR_WIFI_WORKMODE> m_struWifiWorkMode;
    CRecordPair<QDR_FTPCFG> m_struFtpCfg;
    CRecordPair<QDR_FTPCFG> m_struFtpSecondCfg;
    CRecordPair<QDR_SNMPCFG> m_struSnmpCfg;
    CRecordPair<QDR_UPNPCFG> m_struUpnpCfg;
    CRecordPair<QDR_UPNP_NAT_STATE> m_struUpnpNatState;
    CRecordPair<QDR_ZONE_DST_CFG> m_struDSTCfg; // with the Network page; the Other page mirrors it
    CRecordPair<QDR_POECFG> m_struPoeCfg;
    CRecordPair<QDR_BONJOUR_CFG> m_struBonjourCfg;
    CRecordPair<QDR_QOS_CFG> m_struQosCfg;
    CRecordPair<QDR_HTTPS_CFG> m_struHttpsCfg;
    // Alarm
    CRecordPair<QDR_ALARMIN_LIST> m_struAlarmInCfg;
    CRecordPair<QDR_IPALARMIN_CFG> m_struIPAlarmInCfg;
    CRecordPair<QDR_ALARMIN_HOLIDAY_LIST> m_struAlarmInHolidayCfg;
    CRecordPair<QDR_AUX_ALARM_CFG> m_struAuxAlarmCfg;
    // Exception, Other, ZeroChannel, ATM

    bool m_bFirstNetwork = true;
    bool m_bFirstAlarm = true;
    bool m_bFirstUser = true;
    bool m_bFirstHDD = true;
    bool m_bFirstFiles = true;

    int m_iGetRetDDNS = 0;
    int m_iGetRetNTP = 0;
    int m_iGetRetEmail = 0;
    int m_iGetRetFTP = 0;
    int m_iGetRetFTPExt = 0;
    int m_iGetRetSNMP = 0;
    int m_iGetRetWifi = 0;
    int m_iGetRetWifiMode = 0;
    int m_iGetRetRTSP = 0;
    int m_iGetRetUPnP = 0;
    int m_iGetRetUPnPState = 0;
    int m_iGetRetDST = 0;
    int m_iGetRetBonjour = 0;
    int m_iGetRetQos = 0;
    int m_iGetRetHTTPS = 0;
    int m_iGetRetPoe = 0;

    bool m_bVersionFeature = false;

    // Save results, in the order of the report (0: written or not attempted, else the error).
    int m_iRetPoe = 0;
    int m_iRetNetwork = 0;
    int m_iRetNetwork2 = 0;
    int m_iRetNetwork3 = 0;
    int m_iRetRTSP = 0;
    int m_iRetBonjour = 0;
    int m_iRetQos = 0;
    int m_iRetSocks = 0;
    int m_iRetHTTPS = 0;
    int m_iRetNTP = 0;
    int m_iRetDST = 0;
    int m_iRetEmail = 0;
    int m_iRetFTP = 0;
    int m_iRetSNMP = 0;
    int m_iRetUPnP = 0;
    int m_iRetDDNS = 0;
    int m_iRetAlarmIn = 0;
    int m_iRetAlarmIn2 = 0;
    int m_iRetAlarmOut = 0;
    int m_iRetAlarmOut2 = 0;
    int m_iRetOtherAlarm = 0;
    int m_iRetUser = 0;
    // Not reported, cleared with the others.
    int m_iRetFtpSecond = 0;
    int m_iRetWifi = 0;
    int m_iRetWps = 0;
    int m_iRetAuxAlarm = 0;

    // The pages' own state.
    CStatusPage* m_pStatusPage = nullptr;
    CResourcePage* m_pResourcePage = nullptr;
    CGeneralPage* m_pGeneralPage = nullptr;
    CExceptionPage* m_pExceptionPage = nullptr;
    CHolidayPage* m_pHolidayPage = nullptr;
    CChannelsPage* m_pChannelsPage = nullptr;
    CZeroChannelPage* m_pZeroPage = nullptr;
    CAtmPage* m_pAtmPage = nullptr;
    DeviceConfigNetworkState m_network;
    DeviceConfigAlarmState m_alarm;
    DeviceConfigUserState m_user;
    // The device's parts of the HDD page: they are the host of the shared page below.
    std::unique_ptr<CDeviceStoragePage> m_pStoragePage;
    CHDDPage* m_pHDDPage = nullptr;
    COtherPage* m_pOtherPage = nullptr;
    CDeviceFilePage* m_pFilePage = nullptr;
    CRemoteLogPage* m_pLogPage = nullptr;
    DeviceConfigMaintenanceState m_maintenance;

private:
    // The save report's lines, in report order.
    void DescribeReport();

    void ConnectSignals();
    void DescribePages();
    // Steps a-w of the first show: which rows and widgets this device has.
    void AdjustToDevice();
    bool LoadOnce(bool& bFirst, bool (CDeviceConfig::*read)(), void (CDeviceConfig::*show)());
    void SetRowHidden(int iRow, bool bHidden);
};
