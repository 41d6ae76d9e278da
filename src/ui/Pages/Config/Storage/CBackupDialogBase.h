#pragma once

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"
#include "StorageBackup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CPolledHandle;
class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;

// What the log backup and the file backup dialogs share: the device's backup devices in a combo box
// (item 0 "Select backup device", then one per entry), the chosen device's free space, and a running
// backup polled from a worker on a timer until it completes, fails or is stopped; the list is read on a
// worker behind the wait dialog. While a backup runs the dialog cannot be left, so its handle is never
// lost; one still open when the dialog goes is ended on a worker.
class CBackupDialogBase : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBackupDialogBase(QWidget* pParent = nullptr);
    ~CBackupDialogBase() override;

    bool IsRunning() const { return m_bRunning; }

protected:
    // The subclass's widgets, set once its form is built.
    void SetBackupWidgets(QComboBox* pDisks, QLabel* pFreeSpace, QProgressBar* pProgress);

    bool RefreshDiskList();
    bool UpdateFreeSpace();
    // The chosen entry (-1: none) and its 32 description bytes.
    int ChosenEntry() const;
    const uint8_t* ChosenDescription() const;
    // The device's list of backup devices, read on a worker behind the wait dialog; false when it could not.
    bool ReadDiskList(StorageBackup::DiskList* pList, int* pError);
    // A started backup's handle: polled from now on; a negative handle starts nothing.
    void BeginBackup(int32_t lHandle);
    // start() asks the device for a backup on a worker behind the wait dialog, which can be cancelled:
    // the started backup's handle (then polled) and 0, or -1 and the device's error; nothing on Cancel,
    // and a backup the device starts after that is stopped on a worker.
    std::optional<std::pair<int32_t, int>> StartBackupBehindWait(const QString& strTitle,
                                                                 std::function<int32_t()> start);
    void StopRunningBackup();

    // How the subclass says what happened, and which of its controls a running backup disables.
    virtual void ReportListFailure() = 0;
    virtual void ReportComplete() = 0;
    virtual void ReportAbnormal() = 0;
    virtual void SetControlsEnabled(bool bEnabled) = 0;

    int32_t m_lUserID = -1;
    StorageBackup::DiskList m_list;

protected slots:
    void OnClose();
    void OnBackupOnTimer();
    void OnDiskChange();
    void OnSlotSettings();

private:
    // A poll's answer: bRead false when the device did not answer.
    void OnBackupPolled(bool bRead, uint32_t nValue);
    // The progress value read, or 400 for a device that no longer answers.
    void OnBackupValue(uint32_t nValue);
    void ShowFreeSpace(uint32_t nFreeMb);
    void SetRunning(bool bRunning);
    void PollBackup(std::shared_ptr<CPolledHandle> pBackup);
    void EndBackup();

    QComboBox* m_pDisks = nullptr;
    QLabel* m_pFreeSpace = nullptr;
    QProgressBar* m_pProgress = nullptr;
    bool m_bRunning = false;
    std::shared_ptr<CPolledHandle> m_pBackup; // the running backup, shared with the worker polling it
    CBackgroundJob m_poll;                    // the progress query in flight
    int m_iPollFailures = 0;
    int m_iTicksUnanswered = 0; // poll ticks the query in flight has not been answered
    QTimer* m_pTimer = nullptr;
};
