#pragma once

#include "CDecoderPages.h"

#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Search/DeviceLogSearch.h"
#include "Public/CBackgroundJob.h"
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

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CPolledHandle;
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
struct DecoderUpgradePoll;

// The remote configuration of one decoder logged in under an SDK login id: eight pages in a list, their
// stack and the bottom bar. Opened by RunDecoderConfig; it ends only through OnClose, always accepted.
//
// The dialog is a configuration frame over its page classes (CDecoderPages.h), which own their records,
// rows and slots: a page's rows are read on its first visit; saving writes every row of a loaded page
// whose copies differ and takes the fetched copy only on success. The slots below forward to the
// frame and the pages. A page's read and a save's writes are one job each behind the wait dialog, on
// copies of the records; Cancel leaves the page unread, or the save unreported, at once.
class CDecoderConfig : public CConfigFrame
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

    // The login id is fixed for the dialog's life: the pages' rows take it when they are described.
    CDecoderConfig(QWidget* pParent, int iUserID);
    ~CDecoderConfig() override;

    // The form, for the tests and the shots.
    Ui_DecodeWndConfig* Form() const { return m_pUi.get(); }
    QAbstractButton* CloseButton() const;
    int DeviceType() const;
    // A firmware upgrade runs: the dialog cannot be closed.
    bool IsUpgrading() const { return m_pUpgrade != nullptr; }

    const int m_lUserID;
    // The user stopped waiting for the first records: the dialog does not open, and says nothing.
    bool m_bFirstReadCancelled = false;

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
    bool CheckValueValid() override;
    void SetDeviceInfo() override;
    void SetDeviceInfo_General();
    void SetDeviceInfo_Network();
    void SetDeviceInfo_Alarm();
    void SetDeviceInfo_User();
    void SetDeviceInfo_Exception();
    void SetDeviceInfo_Other();
    void SaveDeviceInfo() override;
    void SaveDeviceInfo_General();
    void SaveDeviceInfo_Network();
    void SaveDeviceInfo_Alarm();
    void SaveDeviceInfo_User();
    void SaveDeviceInfo_Exception();
    void SaveDeviceInfo_Other();
    void CheckSaveState() override;
    void QueryRemoteLog();
    void QueryModeChange();
    void MainTypeChange();
    // Stops the log search at once; its worker closes the device's search on its own.
    void OnCancelFindLog();
    // A log search is being shown, or a cancelled one's worker has not ended yet.
    bool IsSearchingLog() const { return m_logJob.IsWorkerRunning(); }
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
    void keyPressEvent(QKeyEvent* pEvent) override;
    // A page without a record it needs: its controls go off and the operator is told.
    void OnUnreadPage(int iRow) override;
    // A page read after its read was cancelled takes edits again.
    void OnPageRead(int iRow) override;
    // The report's items follow one another as their texts stand.
    QString ReportItem(const ReportLine& line, int iError) const override;

    void DescribePages();
    void ConnectSignals();
    void SetHelpBanner(QLabel* pLabel, const QString& strFirst, const QString& strSecond);
    static const CDeviceTypeSet& Types();
    void FillLogMajorTypes();
    void AddLogMajorType(const QString& strText, int iMajorType);
    // The page's widgets into its records (Read), or its rows written (SavePage, then Save).
    void ReadOne(int iRow);
    void SaveOne(int iRow);

    // ---- members -----------------------------------------------------------------------------------
    std::unique_ptr<Ui_DecodeWndConfig> m_pUi;
    DecoderConfigShared m_shared;
    CDecoderPlainPage* m_pStatusPage = nullptr;
    CDecoderGeneralPage* m_pGeneralPage = nullptr;
    CDecoderNetworkPage* m_pNetworkPage = nullptr;
    CDecoderAlarmPage* m_pAlarmPage = nullptr;
    CDecoderUserPage* m_pUserPage = nullptr;
    CDecoderExceptionPage* m_pExceptionPage = nullptr;
    CDecoderOtherPage* m_pOtherPage = nullptr;

    // ---- maintenance and log search (CDecoderConfigMaintenance, CDecoderConfigLog) -----------------
    // The running upgrade's handle, shared with the worker that polls it (null: no upgrade runs), its
    // poll timer and the state query in flight. One still open when the dialog goes is closed on a
    // worker (the close button refuses while one runs).
    std::shared_ptr<CPolledHandle> m_pUpgrade;
    QTimer* m_pUpgradeTimer = nullptr;
    CBackgroundJob m_upgradePoll;
    void OnUpgradePolled(const DecoderUpgradePoll& poll);
    // A decoder call that cannot be cancelled on the decoder (restart, factory reset, upgrade start,
    // configuration file) behind the wait dialog without Cancel: the window keeps answering while the
    // decoder works. Its result, and its refusal's error, which the worker's thread holds.
    struct DecoderAnswer
    {
        int iResult = -1;
        int iError = 0;
    };
    DecoderAnswer CallBehindWait(std::function<int()> fnCall);
    // The decoder restarted behind the wait dialog: true when it took the order.
    bool RebootBehindWait(int* pError = nullptr);
    // Ends an upgrade: the poll stopped, the controls it locked unlocked, the handle closed on a worker.
    void EndUpgrade();
    void LockUpgradeControls(bool bLocked);
    // The host's folder of configuration files (made when missing); empty when the host gives none.
    bool ConfigFileFolder(QString& strFolder) const;
    QString ConfigFileFilter() const;
    void OnLogBatch(std::vector<DeviceLogEntry> vecEntries);
    void OnLogEnd(PagedSearchEnd eEnd, int iError);
    void CloseLogProgress();
    QPointer<CLogSearchProgress> m_pLogProgress;
    CDecoderLogModel* m_pLogModel = nullptr;
    int m_iLogRows = 0;
    // ---- end of maintenance and log search ---------------------------------------------------------

    // The decoder's log search: opened, read and closed on a worker.
    DeviceLogJob m_logJob;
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
