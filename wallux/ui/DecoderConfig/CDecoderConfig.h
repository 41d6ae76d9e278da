#pragma once

#include "Pages/Config/Frame/PageTable.h"
#include "Pages/Config/Search/RemoteLogSearchThread.h"
#include "Public/CBaseDialog.h"
#include "Public/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDecoder.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QThread>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidgetItem;
class QTimer;
class Ui_DecodeWndConfig;

namespace Wallux
{

class CDecoderLogModel;
class CDeviceTypeSet;
class CLogSearchProgress;

// The remote configuration of one decoder logged in under an SDK login id: eight pages in a list, their
// stack and the bottom bar. Opened by RunDecoderConfig; it ends only through OnClose, always accepted.
//
// The records follow the device configuration dialog's contract: each is a CRecordPair (working copy
// that the pages edit, fetched copy as last read or written) described by a page's PageRecord rows. A
// page's rows are read on its first visit; saving writes every row of a loaded page whose copies differ
// and takes the fetched copy only on success. Every call to the decoder runs on the GUI thread.
class CDecoderConfig : public CBaseDialog
{
    Q_OBJECT

public:
    enum PageRow
    {
        ROW_STATUS,
        ROW_GENERAL,
        ROW_NETWORK,
        ROW_ALARM,
        ROW_USER,
        ROW_EXCEPTION,
        ROW_LOG,
        ROW_OTHER,
        ROW_COUNT
    };

    explicit CDecoderConfig(QWidget* pParent);
    ~CDecoderConfig() override;

    // The form, for the tests and the shots.
    Ui_DecodeWndConfig* Form() const { return m_pUi.get(); }
    QAbstractButton* CloseButton() const;
    const PageTable& Page(int iRow) const { return m_aPages[static_cast<size_t>(iRow)]; }
    int DeviceType() const;

    int m_lUserID = -1;

signals:
    void SetProgressChanged(ProgressInfo struInfo);

public slots:
    void ClickSaveBtn();
    void ClickDeviceConfigSlot(int iRow);
    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();
    void ShowAlarmInActionDlg();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void UpgradeDevice();
    void UpdateOnTimer();
    void OnItemEnter(QListWidgetItem* pItem);
    void InitialControls();
    void InitialMembers();
    bool ShowDeviceInfo();
    bool GetFirstDeviceConfig();
    bool GetDeviceConfig_General();
    bool GetDeviceConfig_Network();
    bool GetDeviceConfig_Alarm();
    bool GetDeviceConfig_User();
    bool GetDeviceConfig_Exception();
    bool GetDeviceConfig_Log();
    bool GetDeviceConfig_Other();
    bool ChangePagetoGeneral();
    bool ChangePagetoNetwork();
    bool ChangePagetoAlarm();
    bool ChangePagetoUser();
    bool ChangePagetoException();
    bool ChangePagetoLog();
    bool ChangePagetoOther();
    void ShowDeviceInfo_Status();
    void ShowDeviceInfo_General();
    void ShowDeviceInfo_Network();
    void ShowDeviceInfo_Alarm();
    void ShowDeviceInfo_User();
    void ShowDeviceInfo_Exception();
    void ShowDeviceInfo_Other();
    void ShowDeviceInfo_Log();
    void GetExceptionType(int iIndex);
    void ShowExceptionAction(int iType);
    void GetAlarmIn(int iIndex);
    void ShowAlarmInAction(int iInput);
    void GetAlarmOut(int iIndex);
    void ShowAlarmOutAction(int iOutput);
    bool CheckValueValid();
    void SetDeviceInfo();
    void SetDeviceInfo_General();
    void SetDeviceInfo_Network();
    void SetDeviceInfo_Alarm();
    void SetDeviceInfo_User();
    void SetDeviceInfo_Exception();
    void SetDeviceInfo_Other();
    void SaveDeviceInfo();
    void SaveDeviceInfo_General();
    void SaveDeviceInfo_Network();
    void SaveDeviceInfo_Alarm();
    void SaveDeviceInfo_User();
    void SaveDeviceInfo_Exception();
    void SaveDeviceInfo_Other();
    void CheckSaveState();
    void QueryRemoteLog();
    void QueryModeChange();
    void MainTypeChange();
    void OnCancelFindLog();
    void OnSetLogInfoToView(QList<CTreeViewItem*> lstItems, int iDone, int iTotal);
    void OnSetLogInfoNullToView();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void SetAlarmInState();
    void SetExceptionAlarmOutState();
    void RebootDevice();
    void ResetDevice();
    void OnDoubleClicked(const QModelIndex& index);
    void OnClose();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();

protected:
    void customEvent(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

    PageTable& Page(int iRow) { return m_aPages[static_cast<size_t>(iRow)]; }
    // A whole-record row over a pair, through the configuration service's get and set (nullptr: none).
    template <class T, class Get, class Set>
    PageRecord Record(const char* pszName, CRecordPair<T>& pair, Get get, Set set, int* pResult)
    {
        PageRecord row;
        row.pszName = pszName;
        row.pResult = pResult;
        row.view = [&pair] { return CRecordView::Of(pair); };
        if constexpr (!std::is_null_pointer_v<Get>)
            row.get = [this, &pair, get](int32_t, uint8_t*)
            { return (m_remoteConfig.*get)(m_lUserID, Vexmira::ServiceBlock(get, pair.working)); };
        if constexpr (!std::is_null_pointer_v<Set>)
            row.set = [this, &pair, set](int32_t, uint8_t*)
            { return (m_remoteConfig.*set)(m_lUserID, Vexmira::ServiceBlock(set, pair.working)); };
        return row;
    }
    // Writes one row by the writing rule: only when its copies differ; its result into its slot, and the
    // fetched copy taken on success. True when a write was made and accepted.
    bool WriteRecord(PageRecord& row);
    // Writes every row of a loaded page in order.
    void WritePage(int iRow);
    bool LoadOnce(bool& bUnloaded, bool (CDecoderConfig::*read)(), void (CDecoderConfig::*show)());
    // The rows of a page with a read of their own, each taking its fetched copy and its read's result.
    void ReadPage(int iRow);
    // The page of the load flag lacks a record it needs: its controls go off and the operator is told.
    void DisableIfUnread(const bool& bUnloaded);
    // The page of the load flag was loaded without a record it needs: it is neither read nor saved.
    bool UnreadPage(const bool& bUnloaded) const;
    void DescribePages();
    void ConnectSignals();
    void SetHelpBanner(QLabel* pLabel, const QString& strFirst, const QString& strSecond);
    static const CDeviceTypeSet& Types();
    void FillLogMajorTypes();
    void AddLogMajorType(const QString& strText, int iMajorType);
    // The Alarm page's helpers: the widgets into the shown input and output.
    void StoreAlarmIn();
    void StoreAlarmOut();
    void StoreException();
    QString ScheduleName(const QDR_SCHED_TIME (&schedule)[7][8]);
    // "Local", the IP device's address, or "Off Line" for an input or output of the index.
    // nDevice: the IP device of the IP list's entry for an IP input or output (1-based, 0 none).
    QString SourceAddress(int iIndex, uint8_t nDevice) const;
    bool EditSchedule(QDR_SCHED_TIME (&schedule)[7][8], QComboBox* pCaption);
    // The User page's helpers.
    void FillUserRow(int iRow, int iSlot, bool bGuestFor255);
    int FindUserSlot(const QString& strName) const;
    // The account dialog over a copy of pSource (null: an all-zero new account); true when accepted and
    // pEntry took the edited record.
    bool EditAccount(int iMode, bool bUserTypes, const QDR_USER_INFO* pSource, QDR_USER_INFO& entry);
    std::string LoginAccount() const;

    // ---- members -----------------------------------------------------------------------------------
    std::unique_ptr<Ui_DecodeWndConfig> m_pUi;
    Vexmira::CRemoteConfigApp m_remoteConfig;
    std::array<PageTable, ROW_COUNT> m_aPages;

    // Working and fetched copies of every record.
    CRecordPair<QDR_DEVICECFG_V40> m_struDeviceCfg;
    CRecordPair<QDR_NETCFG_V30> m_struNetCfg;
    CRecordPair<QDR_DDNSCFG> m_struDDNSCfg;
    CRecordPair<QDR_NTPCFG> m_struNTPCfg;
    std::array<uint8_t, 436> m_struNetAdvance{};
    CRecordPair<QDR_ALARMIN_LIST> m_struAlarmInCfg;
    QDR_IPALARMIN_CFG m_struIPAlarmInCfg{};
    CRecordPair<QDR_ALARMOUT_LIST> m_struAlarmOutCfg;
    QDR_IPALARMOUT_CFG m_struIPAlarmOutCfg{};
    CRecordPair<QDR_USER_CFG> m_struUserCfg;
    CRecordPair<QDR_EXCEPTION_CFG> m_struExceptionCfg;
    CRecordPair<QDR_RS232_CFG> m_struRS232Cfg;
    QDR_DECODER_IPPARA_CFG m_struIPParaCfg{};
    CRecordPair<QDR_AUTO_REBOOT_CFG> m_struAutoRebootCfg;

    int m_iSaveRetGeneral = 0;
    int m_iSaveRetNetwork = 0;
    int m_iSaveRetNTP = 0;
    int m_iSaveRetDDNS = 0;
    int m_iSaveRetUser = 0;
    int m_iSaveRetAlarmIn = 0;
    int m_iSaveRetAlarmOut = 0;
    int m_iSaveRetException = 0;
    int m_iSaveRetOther = 0;
    bool m_bNeedReboot = false;

    int m_iCurExceptionType = 0;
    int m_iCurAlarmIn = 0;
    int m_iCurAlarmOut = 0;
    int m_iAnalogAlarmOutRows = 0;
    int m_iIPAlarmOutRows = 0;

    // User page: the view (every account, or the logged-in one alone) and the logged-in slot.
    bool m_bAdminLogin = false;
    int m_iLoginUserIndex = -1;

    bool m_bGeneralUnloaded = true;
    bool m_bNetworkUnloaded = true;
    bool m_bAlarmUnloaded = true;
    bool m_bUserUnloaded = true;
    bool m_bExceptionUnloaded = true;
    bool m_bLogUnloaded = true;
    bool m_bOtherUnloaded = true;
    bool m_bSupportAutoReboot = true;
    // The user table was read for the save's right check before the User page was shown.
    bool m_bRightTableRead = false;

    // ---- maintenance and log search (CDecoderConfigMaintenance, CDecoderConfigLog) -----------------
    // Upgrade handle and its poll timer; -1: no upgrade runs.
    int32_t m_lUpgradeHandle = -1;
    QTimer* m_pUpgradeTimer = nullptr;
    // Closes an upgrade still running when the dialog goes (the close button refuses while one runs).
    struct CUpgradeCloser
    {
        int32_t& lHandle;
        ~CUpgradeCloser();
    } m_upgradeCloser{m_lUpgradeHandle};
    // Ends an upgrade: the controls it locked unlocked, the handle closed.
    void EndUpgrade();
    void LockUpgradeControls(bool bLocked);
    // The host's folder of configuration files (made when missing); empty when the host gives none.
    bool ConfigFileFolder(QString& strFolder) const;
    QString ConfigFileFilter() const;
    // The device opens a log search on a worker while the progress shows; its handle goes to the search
    // thread, or is closed when the search was given up meanwhile.
    struct tagLogOpen
    {
        int32_t iHandle = -1;
        int iError = 0;
    };
    void OnLogSearchOpened();
    // Waits for a worker still opening a search and closes what it opened.
    void DropLogOpener();
    std::unique_ptr<QThread> m_pLogOpener;
    // Written by the worker, read after it ended; the lock makes the hand-over one the thread checker
    // sees, as the thread's own end is signalled inside Qt.
    std::mutex m_logOpenMutex;
    tagLogOpen m_logOpen;
    bool m_bLogOpenCancelled = false;
    QPointer<CLogSearchProgress> m_pLogProgress;
    CDecoderLogModel* m_pLogModel = nullptr;
    // ---- end of maintenance and log search ---------------------------------------------------------

    RemoteLogSearchThread m_LogSearchThread;
};

// Opens the decoder's configuration dialog modally, as the decoder management page does: the title,
// the login id, the first records, then the modal run. False when the decoder's parameters could not be
// read ("Login failed!" shown); true after the run, which the page logs as "Config Decoder".
bool RunDecoderConfig(int iUserID, QWidget* pParent);
// Told every dialog RunDecoderConfig opens, before its modal run (tests and shots); empty: none.
void SetDecoderConfigWatcher(std::function<void(CDecoderConfig*)> fnWatcher);
// Installs the library's gate on its copy of the configuration calls: a change of any decoder needs
// the decoder management right that the host passed; reads stay free but for the user table.
void InstallDecoderConfigGate();

} // namespace Wallux
