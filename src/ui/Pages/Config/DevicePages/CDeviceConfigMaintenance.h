#pragma once

#include <cstdint>

class QTimer;

// The state of the upgrade and maintenance actions of the Other page and the bottom bar of CDeviceConfig; its
// slots are defined in CDeviceConfigMaintenance.cpp.
struct DeviceConfigMaintenanceState
{
    static inline int s_iUpgradePollMs = 1000; // the upgrade poll's interval; tests shorten it

    int32_t lUpgradeHandle = -1; // -1: no upgrade runs
    QTimer* pUpgradeTimer = nullptr;

    DeviceConfigMaintenanceState() = default;
    DeviceConfigMaintenanceState(const DeviceConfigMaintenanceState&) = delete;
    DeviceConfigMaintenanceState& operator=(const DeviceConfigMaintenanceState&) = delete;
    // An upgrade still open when the dialog goes is closed.
    ~DeviceConfigMaintenanceState();
};
