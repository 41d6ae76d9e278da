#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBackgroundJob.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class QTimer;
class QWidget;
struct DeviceConfigShared;

namespace Vexmira
{
class CDevice;
} // namespace Vexmira

class CPolledHandle;
struct DeviceUpgradePoll;

// The state of the firmware upgrade of the device dialog.
struct DeviceConfigMaintenanceState
{
    static inline int s_iUpgradePollMs = 1000; // the upgrade poll's interval; tests shorten it

    // The running upgrade's handle, shared with the worker that polls it; null: no upgrade runs.
    std::shared_ptr<CPolledHandle> pUpgrade;
    QTimer* pUpgradeTimer = nullptr;
    CBackgroundJob poll; // the state query in flight

    DeviceConfigMaintenanceState() = default;
    DeviceConfigMaintenanceState(const DeviceConfigMaintenanceState&) = delete;
    DeviceConfigMaintenanceState& operator=(const DeviceConfigMaintenanceState&) = delete;
    // An upgrade still open when the dialog goes is closed on a worker.
    ~DeviceConfigMaintenanceState();
};

// The device dialog's operations on the device as a whole, the tools of its bottom bar and Other page:
// the firmware upgrade polled once a second from a worker and cancelled by closing its handle, the remote
// control, reboot, factory reset and the configuration file's export and import. None of them refreshes a
// page already loaded. After a reboot one of them started, the dialog goes on only once the device answers
// again (FollowRestart).
class CDeviceMaintenance
{
    // Its texts are the dialog's.
    Q_DECLARE_TR_FUNCTIONS(CDeviceConfig)

public:
    // The device is the dialog's handle, held apart from the login: a reboot ends the login, not the
    // device.
    CDeviceMaintenance(DeviceConfigShared& shared, const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                       std::function<QString()> deviceName);
    ~CDeviceMaintenance();
    CDeviceMaintenance(const CDeviceMaintenance&) = delete;
    CDeviceMaintenance& operator=(const CDeviceMaintenance&) = delete;

    void UpgradeDevice();
    void UpdateOnTimer();
    // Asks, then stops polling and closes the upgrade's handle on a worker: the device drops the upgrade
    // and keeps the firmware it runs.
    void CancelUpgrade();
    void OnRemoteControlSet();
    void RebootDevice();
    void ResetDevice();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();

    bool IsUpgrading() const { return m_state.pUpgrade != nullptr; }
    // After a reboot this dialog started: goes on with the device's login once the device answers again
    // (logging it in when nothing has), else tells that the device is restarting; false then.
    bool FollowRestart();

private:
    // A poll's answer, on the GUI thread: the bar moves, or the ended upgrade tells how it went.
    void OnUpgradePolled(const DeviceUpgradePoll& poll);
    // The upgrade is over for this dialog: no more polls, the controls given back.
    void EndUpgrade();
    // The widgets an upgrade keeps from use while it runs.
    void EnableOutsideUpgrade(bool bEnable);

    int DeviceType() const;
    // The device answers again and the operator holds the configuration file right; else the notice
    // pszNoRight (translated in "QObject").
    bool MayUseConfigFile(const char* pszNoRight);

    DeviceConfigShared& m_shared;
    QWidget* const m_pDialog; // the parent of the notices and questions
    const Vexmira::CHandle<Vexmira::CDevice>& m_hDevice;
    std::function<QString()> m_deviceName;
    bool m_bRestarting = false;
    QPushButton* m_pCancelUpgrade = nullptr; // shown while an upgrade runs
    DeviceConfigMaintenanceState m_state;
};
