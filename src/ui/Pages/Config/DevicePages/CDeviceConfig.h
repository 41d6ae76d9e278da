#pragma once

#include "CAlarmPage.h"
#include "CDeviceFilePage.h"
#include "CDeviceMaintenance.h"
#include "CDeviceStoragePage.h"
#include "CDeviceUserPage.h"
#include "CNetworkPage.h"
#include "CRemoteLogPage.h"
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

class QTimer;
class CAtmPage;
class CChannelsPage;
class CExceptionPage;
class CGeneralPage;
class CHolidayPage;
class COtherPage;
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
// - The form holds every page's widgets. A page is a CConfigPage class of its own (C<Name>Page in this
//   folder) that owns its records, its PageRecord rows (PageTable.h), its slots and its state; the slots
//   named here forward to it in one line.
// - A record is a CRecordPair: working copy (widgets -> device) and fetched copy (what the device
//   holds). The frame reads a page's rows on its first visit, takes the fetched copies, shows the rows'
//   fields, then calls ShowDeviceInfo_<Page>. Saving reads the widgets (rows' fields, then
//   SetDeviceInfo_<Page>), writes each row whose working copy differs (then SaveDeviceInfo_<Page>), and
//   only on success takes the fetched copy, flags the reboot and logs the row's entry; a refusal puts
//   its error into the row's save-result slot, whose label the report lists.
// - Calls to the device run as jobs behind the cancellable wait dialog (RunBehindWaitDialog): a page's
//   reads are one job, a save's row writes are one job, and a page's own reads or writes are jobs of
//   their own. A job works on copies (login id, records) and gives its results back by value; the GUI
//   thread stores them. A cancelled read leaves its page unread (disabled, read again on its next
//   visit); a cancelled save takes nothing as written and reports nothing.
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

    // The pages whose widgets are built on their first visit; the others are built with the dialog.
    static constexpr std::array<int, 4> PAGES_BUILT_ON_VISIT = {ROW_HOLIDAY, ROW_ZERO, ROW_RESOURCE, ROW_ATM};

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
    bool CheckValueValid() override;
    void CheckSaveState() override;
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

    // ---- Network (CNetworkPage) ----------------------------------------------------------------------
    void ShowNTPSettingsDlg() { m_pNetworkPage->ShowNTPSettingsDlg(); }
    void ShowDSTSettingsDlg() { m_pNetworkPage->ShowDSTSettingsDlg(); }
    void ShowEmailSettingsDlg() { m_pNetworkPage->ShowEmailSettingsDlg(); }
    void OnShowFtpSettingsDlg() { m_pNetworkPage->OnShowFtpSettingsDlg(); }
    void OnShowSnmpSettingsDlg() { m_pNetworkPage->OnShowSnmpSettingsDlg(); }
    void OnShowUPnPSettingsDlg() { m_pNetworkPage->OnShowUPnPSettingsDlg(); }
    void ShowPPPOESettingsDlg() { m_pNetworkPage->ShowPPPOESettingsDlg(); }
    void ShowDDNSSettingsDlg() { m_pNetworkPage->ShowDDNSSettingsDlg(); }
    void ShowAdvanceSettingsDlg() { m_pNetworkPage->ShowAdvanceSettingsDlg(); }
    void ShowWifiSettingsDlg() { m_pNetworkPage->ShowWifiSettingsDlg(); }
    void OnSlotNewWorkModeChanged(int iIndex) { m_pNetworkPage->OnSlotNewWorkModeChanged(iIndex); }
    void OnShowBonjourDlg() { m_pNetworkPage->OnShowBonjourDlg(); }
    void OnShowQosDlg() { m_pNetworkPage->OnShowQosDlg(); }
    void OnShowSocksDlg() { m_pNetworkPage->OnShowSocksDlg(); }
    void OnShowHTTPSDlg() { m_pNetworkPage->OnShowHTTPSDlg(); }
    void ShowDeviceInfo_Network() { m_pNetworkPage->Show(); }
    void SetDeviceInfo_Network() { m_pNetworkPage->ReadNetwork(); }
    void SetDeviceInfo_NetworkDravo() { m_pNetworkPage->ReadWorkModes(); }
    void SaveDeviceInfo_Network() { m_pNetworkPage->Save(); }

    // ---- Alarm (CAlarmPage) ------------------------------------------------------------------------
    void ShowAlarmInActionDlg() { m_pAlarmPage->ShowAlarmInActionDlg(); }
    void ShowDeviceInfo_Alarm() { m_pAlarmPage->Show(); }
    void GetAlarmIn(int iIndex) { m_pAlarmPage->GetAlarmIn(iIndex); }
    void ShowAlarmInAction(int iIndex) { m_pAlarmPage->ShowAlarmInAction(iIndex); }
    void GetAlarmOut(int iIndex) { m_pAlarmPage->GetAlarmOut(iIndex); }
    void ShowAlarmOutAction(int iIndex) { m_pAlarmPage->ShowAlarmOutAction(iIndex); }
    void SetDeviceInfo_Alarm() { m_pAlarmPage->Read(); }
    void SaveDeviceInfo_Alarm() { m_pAlarmPage->Save(); }
    void OnShowAlarmInSchedule() { m_pAlarmPage->OnShowAlarmInSchedule(); }
    void OnShowAlarmOutSchedule() { m_pAlarmPage->OnShowAlarmOutSchedule(); }
    void SetAlarmInState() { m_pAlarmPage->SetAlarmInState(); }
    void OnAlarmTypeChanged(int iIndex) { m_pAlarmPage->OnAlarmTypeChanged(iIndex); }
    void OnAlarmState() { m_pAlarmPage->OnAlarmState(); }
    void OnActionSet() { m_pAlarmPage->OnActionSet(); }
    void OnWirelessChanged(int iIndex) { m_pAlarmPage->OnWirelessChanged(iIndex); }
    void SetAuxAlarmSingle() { m_pAlarmPage->SetAuxAlarmSingle(); }
    void ShowAuxAlarmSingle() { m_pAlarmPage->ShowAuxAlarmSingle(); }

    // ---- User (CDeviceUserPage) ----------------------------------------------------------------------
    void AddRemoteUser() { m_pUserPage->AddRemoteUser(); }
    void ModifyRemoteUser() { m_pUserPage->ModifyRemoteUser(); }
    void DeleteRemoteUser() { m_pUserPage->DeleteRemoteUser(); }
    void ShowDeviceInfo_User() { m_pUserPage->Show(); }
    void SetDeviceInfo_User() {}  // the page edits the table directly
    void SaveDeviceInfo_User() {} // the frame writes the table
    void OnSelectionChanged(const QItemSelection&, const QItemSelection&) { m_pUserPage->SelectionChanged(); }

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
    void OnRecordFileListClick(const QModelIndex& index) { m_pFilePage->OnRecordFileListClick(index); }
    void OnShowStorageMode(int iIndex) { m_pStoragePage->OnShowStorageMode(iIndex); }
    void OnRecordFileRadioClick() { m_pFilePage->OnRecordFileRadioClick(); }
    void OnSnapshotFileRadioClick() { m_pFilePage->OnSnapshotFileRadioClick(); }
    void OnSnapshotSearchClick() { m_pFilePage->OnSnapshotSearchClick(); }
    void OnCancelSearchSnapshot() { m_pFilePage->OnCancelSearchSnapshot(); }
    void OnSnapshotListClick(const QModelIndex& index) { m_pFilePage->OnSnapshotListClick(index); }
    void OnClickNextPicture() { m_pFilePage->OnClickNextPicture(); }
    void OnClickBeforePicture() { m_pFilePage->OnClickBeforePicture(); }
    void EnableHDDButton(const QModelIndex&) { m_pStoragePage->EnableHDDButton(); }
    void OnRaidEnabled() { m_pStoragePage->OnRaidEnabled(); }
    void OnDeleteHDD() { m_pStoragePage->OnDeleteHDD(); }
    void OnESATAminiSASConfig() { m_pStoragePage->OnESATAminiSASConfig(); }

    // ---- Log (CRemoteLogPage, CDeviceConfigLog)
    // -------------------------------------------------------------------
    void ShowDeviceInfo_Log() { m_pLogPage->Show(); }
    void QueryRemoteLog() { m_pLogPage->QueryRemoteLog(); }
    void OnClickRemoteLogBackup();
    void OnBackUp(const QString& strPath);
    void OnWriteOver(int iResult);
    void QueryModeChange() { m_pLogPage->QueryModeChange(); }
    void MainTypeChange() { m_pLogPage->MainTypeChange(); }
    void OnCancelFindLog() { m_pLogPage->OnCancelFindLog(); }
    void DeviceLogBackup() { m_pStoragePage->DeviceLogBackup(); }

    // ---- Other (COtherPage) ------------------------------------------------------------------------
    void ShowDeviceInfo_Other();
    void COMChange();
    void ShowRS232Info(int iPort);
    void COMWorkModeChange();
    void SetDeviceInfo_Other();
    void SaveDeviceInfo_Other();
    void OnEnableDSTChecked(int iState);

    // ---- upgrade and maintenance (CDeviceMaintenance) ------------------------------------------------
    void UpgradeDevice() { m_pMaintenance->UpgradeDevice(); }
    void UpdateOnTimer() { m_pMaintenance->UpdateOnTimer(); }
    void OnRemoteControlSet() { m_pMaintenance->OnRemoteControlSet(); }
    void RebootDevice() { m_pMaintenance->RebootDevice(); }
    void ResetDevice() { m_pMaintenance->ResetDevice(); }
    void ImportRemoteCfgFile() { m_pMaintenance->ImportRemoteCfgFile(); }
    void ExportRemoteCfgFile() { m_pMaintenance->ExportRemoteCfgFile(); }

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
    void OnPageRead(int iRow) override;
    void OpenPage(int iRow) override;
    // The page's widgets, what its page class prepares in them and their connections.
    void BuildPageForm(int iRow) override;
    static bool IsBuiltOnVisit(int iRow);
    // The login may save: the device is there, no restart is pending and its account may set parameters.
    bool MaySave() override;
    void LogWrite(Vexmira::OperationLogCode code, const char* pszText) const override
    {
        AddConfigLog(code, pszText);
    }
    QString ReportItem(const ReportLine& line, int iError) const override;
    // Stops the network flow tests whose handles are held; their callbacks stop with them.
    void StopFlowTests();
    // The login user's entry of the user table grants "Remote Parameter Settings" (or is missing).
    bool LoginUserMaySave() const;
    int DeviceType() const;
    int DeviceLSH() const;
    static const Vexmira::CDeviceTypeSet& Types();
    // The help banner at the top of a page: two sentences.
    void SetHelpBanner(int iRow, const QString& strFirst, const QString& strSecond);
    QLabel* HelpBanner(int iRow) const;
    void AddConfigLog(Vexmira::OperationLogCode code, const char* pszText) const;
    // Each page's part of InitialControls and of loading (defined in the page's file).
    void InitialControls_Log();
    // The Log page's major types, filled by the first show.
    void FillLogMajorTypes() { m_pLogPage->FillMajorTypes(); }

    // Each page's record rows; defined in the page's file.
    // The Files page's searches, stopped and waited for when the dialog closes or goes.
    void StopFileSearches() { m_pFilePage->StopSearches(); }
    // Device maintenance (CDeviceMaintenance).
    bool IsUpgrading() const { return m_pMaintenance->IsUpgrading(); }
    bool FollowRestart() { return m_pMaintenance->FollowRestart(); }

    // ---- members all pages share ---------------------------------------------------------------------
    std::unique_ptr<Ui::DeviceWndConfig> m_pUi;
    // What the pages share; the members below name its parts as they always did.
    DeviceConfigShared m_shared;
    int& m_lUserID = m_shared.lUserID;
    // The device, held apart from the login: a reboot ends the login, not the device.
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    std::unique_ptr<Vexmira::CRemoteConfigApp> m_pRemoteConfigApp;

    CRecordPair<QDR_DEVICECFG_V40>& m_struDeviceCfg = m_shared.deviceCfg;
    std::unique_ptr<CRecordPair<QDR_IPPARA_CFG>>& m_pIPParaCfg = m_shared.pIPParaCfg;
    bool& m_bIPParaSupported = m_shared.bIPParaSupported;
    int m_iStartDChan = 0;
    int m_iAnalogChanNum = 0;
    Vexmira::CBasicCapability m_struBasicCap;
    Vexmira::CAlarmCapability m_struAlarmCap;
    std::map<int, Vexmira::CDynChannelCapability> m_mapDynChanAbility;
    std::map<int, QString> m_mapUnreadBanners; // pages disabled by a cancelled read: their banners
    bool m_bNICSelect = false;
    // Exception, Other, ZeroChannel, ATM

    bool m_bFirstHDD = true;
    bool m_bFirstFiles = true;

    bool m_bVersionFeature = false;

    // Save results, in the order of the report (0: written or not attempted, else the error).

    // The pages' own state.
    CStatusPage* m_pStatusPage = nullptr;
    CResourcePage* m_pResourcePage = nullptr;
    CGeneralPage* m_pGeneralPage = nullptr;
    CExceptionPage* m_pExceptionPage = nullptr;
    CHolidayPage* m_pHolidayPage = nullptr;
    CChannelsPage* m_pChannelsPage = nullptr;
    CZeroChannelPage* m_pZeroPage = nullptr;
    CAtmPage* m_pAtmPage = nullptr;
    CNetworkPage* m_pNetworkPage = nullptr;
    CAlarmPage* m_pAlarmPage = nullptr;
    CDeviceUserPage* m_pUserPage = nullptr;
    // The device's parts of the HDD page: they are the host of the shared page below.
    std::unique_ptr<CDeviceStoragePage> m_pStoragePage;
    CHDDPage* m_pHDDPage = nullptr;
    COtherPage* m_pOtherPage = nullptr;
    CDeviceFilePage* m_pFilePage = nullptr;
    CRemoteLogPage* m_pLogPage = nullptr;
    // The bottom bar's operations on the whole device.
    std::unique_ptr<CDeviceMaintenance> m_pMaintenance;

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
