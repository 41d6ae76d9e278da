#pragma once

#include "CNVRConfigPages.h"
#include "CNvrNetworkPage.h"
#include "CNvrUserPage.h"
#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/Frame/CRecordPair.h"
#include "Public/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"

#include "InfoMgr/CHandle.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelChannelConfig.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CHDDPage;
class CRemoteFilePage;
class CRemoteLogPage;
class ScheduleWidget;

namespace Vexmira
{
class CNVR;
} // namespace Vexmira

namespace Ui
{
class NVRWndConfig;
} // namespace Ui

// The remote configuration of one NVR, on the NVR's own login, which it borrows for its whole life and
// never logs in or out itself. Ten pages in a list and a stack, listed on the configuration frame (the
// Network and User pages are page classes of their own, the HDD, Files and Log pages the device
// dialog's, the others still the dialog's functions); each page is read from the NVR and shown on its
// first visit, and Save sends the blocks of the visited pages that changed.
//
// The frame (this file's .cpp and CNVRConfigSave.cpp) owns the remaining blocks, the page switching,
// the save flow and closing; a function page's slots live in CNVRConfig<Page>.cpp. The HDD, Schedule
// and Exception pages keep their own state in CNVRConfigPages.h; the Network and User pages are
// CNvrNetworkPage and CNvrUserPage, the HDD, Files and Log pages the device dialog's own classes
// (CHDDPage, CRemoteFilePage, CRemoteLogPage).
class CNVRConfig : public CConfigFrame
{
    Q_OBJECT

public:
    // A device round trip of a page: made on the GUI thread with copies of what it sends, run on a
    // job's worker, giving what the GUI thread then stores. Empty: nothing to call.
    using DeviceStep = std::function<CConfigPage::FetchApply()>;

    // The save items of the result report, in its order.
    enum SaveItem
    {
        SAVE_GENERAL,
        SAVE_CHANNEL,
        SAVE_NETWORK,
        SAVE_NTP,
        SAVE_DDNS,
        SAVE_USER,
        SAVE_EXCEPTION,
        SAVE_SCHEDULE,
        SAVE_COUNT
    };

    // Rows of the page list, which are also the pages of the stack.
    enum PageRow
    {
        ROW_STATUS,
        ROW_GENERAL,
        ROW_CHANNEL,
        ROW_SCHEDULE,
        ROW_NETWORK,
        ROW_USER,
        ROW_HDD,
        ROW_EXCEPTION,
        ROW_FILES,
        ROW_LOG,
        ROW_COUNT
    };
    // The pages built with the dialog: the one current at opening, and those whose page classes take
    // their widgets when they are made. The others are built on their first visit.
    static constexpr std::array<int, 4> UP_FRONT_PAGES = {ROW_STATUS, ROW_HDD, ROW_FILES, ROW_LOG};

    explicit CNVRConfig(QWidget* pParent = nullptr);
    // Stops and waits for the searches: their workers post to this dialog.
    ~CNVRConfig() override;

    void SetUserID(int32_t iUserID) { m_lUserID = iUserID; }
    int32_t GetUserID() const { return m_lUserID; }

    // The form, for the opener's tests and the driver.
    Ui::NVRWndConfig* Form() const { return m_pUi.get(); }
    // The page of the row was read on a visit (true for Status).
    bool IsPageLoaded(int iRow) const;
    // The page's blocks could not be read: its fields are disabled and nothing of it is sent.
    bool IsPageFailed(int iRow) const;
    int SaveResult(int iItem) const { return *m_apSaveResult[static_cast<size_t>(iItem)]; }

    // The name of the NVR of this login, empty when none has it.
    QString GetNVRName() const;
    // The NVR's general block (180 bytes, or the older 132 converted); -1 when neither can be read.
    // Both run on a job's worker: they take the login and the block by value.
    static int32_t GetDeviceCfg(int32_t iUserID, QDR_DEVICECFG_V40& block);
    static int32_t SetDeviceCfg(int32_t iUserID, const QDR_DEVICECFG_V40& block);

signals:
    void SetProgressChanged(ProgressInfo struInfo);

public slots:
    // ---- frame: opening, pages, save, close (CNVRConfig.cpp, CNVRConfigSave.cpp) ----------------------
    void InitialControls();
    void InitialMembers();
    // The opening step: false when the NVR's general block cannot be read (the dialog is not shown).
    bool ShowDeviceInfo();
    bool GetFirstDeviceConfig();
    bool ChangePagetoGeneral();
    bool ChangePagetoChannel();
    bool ChangePagetoSchedule();
    bool ChangePagetoNetwork();
    bool ChangePagetoUser();
    bool ChangePagetoHDD();
    bool ChangePagetoException();
    bool ChangePagetoFiles();
    bool ChangePagetoLog();
    bool CheckValueValid() override;
    void SetDeviceInfo() override;
    void SaveDeviceInfo() override;
    void CheckSaveState() override;
    void RebootDevice();
    void ResetDevice();
    void OnClose();

    // ---- Status, General, Channels (CNVRConfigGeneral.cpp, CNVRConfigChannel.cpp) ---------------------
    void ShowDeviceInfo_Status();
    DeviceStep GetDeviceConfig_General();
    DeviceStep GetDeviceConfig_Channel();
    void ShowDeviceInfo_General();
    void SetDeviceInfo_General();
    DeviceStep SaveDeviceInfo_General();
    void ShowDeviceInfo_Channel();
    void SetDeviceInfo_Channel();
    DeviceStep SaveDeviceInfo_Channel();
    void AddIPC();
    void DeleteIPC();
    void ShowIPCInfo();
    void SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    QString GetIPCListSelectItemInfo();

    // ---- Network and User (CNvrNetworkPage, CNvrUserPage) ---------------------------------------------
    void ShowNTPSettingsDlg() { m_pNetworkPage->ShowNTPSettingsDlg(); }
    void ShowDDNSSettingsDlg() { m_pNetworkPage->ShowDDNSSettingsDlg(); }
    void ShowAdvanceSettingsDlg() { m_pNetworkPage->ShowAdvanceSettingsDlg(); }
    DeviceStep GetDeviceConfig_Network() { return m_pNetworkPage->FetchJob(); }
    void ShowDeviceInfo_Network() { m_pNetworkPage->Show(); }
    void SetDeviceInfo_Network() { m_pNetworkPage->Read(); }
    DeviceStep SaveDeviceInfo_Network() { return m_pNetworkPage->SaveJob(); }
    void AddRemoteUser() { m_pUserPage->AddRemoteUser(); }
    void ModifyRemoteUser() { m_pUserPage->ModifyRemoteUser(); }
    void DeleteRemoteUser() { m_pUserPage->DeleteRemoteUser(); }
    DeviceStep GetDeviceConfig_User() { return m_pUserPage->FetchJob(); }
    void ShowDeviceInfo_User() { m_pUserPage->Show(); }
    void SetDeviceInfo_User() {}
    DeviceStep SaveDeviceInfo_User() { return m_pUserPage->SaveJob(); }
    void OnDoubleClicked(const QModelIndex& /*index*/) { m_pUserPage->ModifyRemoteUser(); }
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
    {
        m_pUserPage->OnSelectionChanged(selected, deselected);
    }
    CNvrNetworkPage* NetworkPage() const { return m_pNetworkPage; }
    CNvrUserPage* UserPage() const { return m_pUserPage; }

    // ==== HDD, Schedule, Exception, Files and Log: defined in their own files ==========================
    // ---- HDD (CNVRConfigHDD.cpp) ----
    DeviceStep GetDeviceConfig_HDD();
    void ShowDeviceInfo_HDD();
    void SetDeviceInfo_HDD();
    DeviceStep SaveDeviceInfo_HDD();
    void FormatHDD();
    void FormatSignalHDD();
    void FormatOnTimer();
    // ---- Schedule (CNVRConfigSchedule.cpp) ----
    DeviceStep GetDeviceConfig_Schedule();
    void ShowDeviceInfo_Schedule();
    void SetDeviceInfo_Schedule();
    DeviceStep SaveDeviceInfo_Schedule();
    void GetChannelSchedule();
    void ClickedCopytoBtn();
    void OnShowRecordTempNVR();
    void OnBtnEditTemp();
    // ---- Exception (CNVRConfigException.cpp) ----
    DeviceStep GetDeviceConfig_Exception();
    void ShowDeviceInfo_Exception();
    void SetDeviceInfo_Exception();
    DeviceStep SaveDeviceInfo_Exception();
    void GetExceptionType(int iIndex);
    void ShowExceptionAction(int iIndex);
    // ---- Files (CNVRConfigFiles.cpp) ----
    DeviceStep GetDeviceConfig_Files();
    void ShowDeviceInfo_File();
    void QueryRemoteFile();
    void OnRecordFileListClick(const QModelIndex& index);
    void OnCancelFindFile();
    // ---- Log (CNVRConfigLog.cpp) ----
    DeviceStep GetDeviceConfig_Log();
    void ShowDeviceInfo_Log();
    void QueryRemoteLog();
    void QueryModeChange();
    void MainTypeChange();
    void OnCancelFindLog();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The NVR is still there and its login account may set parameters.
    bool MaySave() override;
    void OpenPage(int iRow) override;
    // The page's widgets, what the dialog prepares in them and their connections.
    void BuildPageForm(int iRow) override;

    // ---- hooks the frame calls into the pages' files ---------------------------------------------------
    // Each page's part of InitialControls.
    void InitialControls_Status();
    void InitialControls_General();
    void InitialControls_Channel();
    void InitialControls_HDD();
    void InitialControls_Schedule();
    void InitialControls_Exception();
    void InitialControls_Files();
    void InitialControls_Log();
    // The Log page's major types, by the device type just read.
    void InitialMainType();
    // Stop the page's search and wait for its worker; the close flow and the destructor call them.
    void StopFileSearch();
    void StopLogSearch();

    // ---- the HDD, Schedule and Exception pages' own helpers (their files) -------------------------------
    // The entry of the disk block with that device disk number, -1 for none.
    // The disks read again after a format run; the formatted disks keep the groups shown before.
    void RefreshHDDInfo(const std::vector<int>& vecDisks);
    // "Camera01", "IP Camera03": a channel of the Schedule and Files lists.
    static QString ScheduleChannelText(bool bIP, int iNumber);
    // The record of the Schedule page's current channel (m_iScheduleChannel follows), null for none.
    CNVRBlock<QDR_RECORD_CFG>* CurrentScheduleRecord();
    std::unique_ptr<ScheduleWidget> ScheduleEditor(int iKind);
    void ShowScheduleName(const QString& strName);
    // The shown exception type's methods from the check boxes into the block.
    void StoreExceptionAction();

    // ---- helpers the pages share ---------------------------------------------------------------------
    int DeviceType() const;
    int AnalogChannelCount() const;
    // The number of the first IP channel (offset 16 of the IP-channel block).
    int FirstIPChannel() const;
    // The IP-channel block, by its SDK type.
    const QDR_IPPARA_CFG& IPChannelBlock() const;
    bool IsLoaded(int iRow) const { return IsPageLoaded(iRow); }
    // Marks the page failed: its fields are disabled and its blocks never sent.
    void MarkPageFailed(int iRow);
    // A failure notice: the NVR's name, a blank and the text.
    void ShowNVRFailure(const QString& strText);
    // The SDK's last error of a refused call: 13 and 2 are missing privileges.
    static bool IsPrivilegeError(int iError);
    static int LastError();
    // A text field of a record: read up to its terminator or its width; written cut on a character and
    // zero-filled (a full field has no terminator). bLanguage: the language code page.
    static QString FieldText(std::span<const uint8_t> field, bool bLanguage);
    static void SetFieldText(std::span<uint8_t> field, const QString& strText, bool bLanguage);
    // Brings the page of the row to the front (and loads it on its first visit).
    void BringPageToFront(int iRow);

    // ---- members -------------------------------------------------------------------------------------
    std::unique_ptr<Vexmira::CRemoteConfigApp> m_pRemoteConfigApp;
    std::unique_ptr<Vexmira::CRemoteConfigApp> m_pScheduleConfigApp;
    int32_t m_lUserID = -1;

    CNVRBlock<QDR_DEVICECFG_V40> m_DeviceCfg;
    CNVRBlock<QDR_HDCFG> m_HDCfg;
    CNVRBlock<QDR_HDGROUP_CFG> m_HDGroupCfg;
    CNVRBlock<QDR_EXCEPTION_CFG> m_ExceptionCfg;
    CNVRBlock<QDR_IPPARA_CFG> m_IPParaCfg;
    std::array<CNVRBlock<QDR_RECORD_CFG>, 64> m_RecordCfg; // entry i: channel number i + 1

    int m_iScheduleChannel = -1;
    std::array<int, SAVE_COUNT> m_nSaveResult{};   // the items of the function pages
    std::array<int*, SAVE_COUNT> m_apSaveResult{}; // every item's slot, the pages' own among them
    bool m_bRebootNeeded = false;
    int m_iExceptionType = 0;
    // Rows 1 to 9: true until the page was read and shown.
    std::array<bool, ROW_COUNT> m_bNeedLoad{};
    std::array<bool, ROW_COUNT> m_bReadFailed{};
    // The user table was read for the right check of a save (the User page itself may be unvisited).
    bool m_bUserTableRead = false;

    std::unique_ptr<Ui::NVRWndConfig> m_pUi;

    CRemoteFilePage* m_pFilePage = nullptr; // shared with the device dialog; the frame owns it

    // ---- the HDD, Schedule and Exception pages' own state (CNVRConfigPages.h) -----------------------
    NVRConfigHDDState m_hdd;
    NVRConfigScheduleState m_schedule;
    NVRConfigExceptionState m_exception;
    CRemoteLogPage* m_pLogPage = nullptr;      // shared with the device dialog; the frame owns it
    CHDDPage* m_pHDDPage = nullptr;            // shared with the device dialog; the frame owns it
    CNvrNetworkPage* m_pNetworkPage = nullptr; // the frame owns the page classes
    CNvrUserPage* m_pUserPage = nullptr;

private:
    // The Channels page's link pass and group search.
    void LinkCameras(const Vexmira::CHandle<Vexmira::CNVR>& hNVR, bool bLog);
    QStringList GroupsOfEntry(int i, bool bZeroChannels) const;
    void ConnectSignals();
    // The frame's pages in row order; each page's first-visit flag is its m_bNeedLoad entry.
    void DescribePages();
    void AddFilesPage();
    void AddLogPage();
    void AddHDDPage();
    void AddNetworkPage(int iRow);
    void AskReboot();
    // Reboots the NVR and says how it went; bPrivilegeText: a refusal for want of a right says so.
    void RebootNow(bool bPrivilegeText);
    // The page's read (its GUI part done at once, its device part as a step) as one job behind the wait
    // dialog, then its show; a cancelled read leaves the page unloaded, read again on its next visit.
    bool LoadOnce(int iRow, DeviceStep (CNVRConfig::*read)(), void (CNVRConfig::*show)());
    // The steps as one job behind the wait dialog, then what they give, in order, on the GUI thread;
    // false, and nothing taken, when the operator cancelled.
    bool RunSteps(std::vector<DeviceStep> vecSteps, const WaitDialogOptions& options);
    // The right check of a save: the NVR's login account may set parameters (reads the user table
    // when the User page has not).
    std::optional<bool> LoginUserMaySave(); // nothing: the operator cancelled the read
    bool AnyBlockDiffers() const;
    void StopSearches();
    void SetHelpText(class QLabel* pLabel, const QString& strFirst, const QString& strSecond);
};
