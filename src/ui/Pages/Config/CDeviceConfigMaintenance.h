#pragma once

// The state of the upgrade and maintenance actions of the Other page and the bottom bar of CDeviceConfig; its
// slots are defined in CDeviceConfigMaintenance.cpp.
struct DeviceConfigMaintenanceState
{
};
