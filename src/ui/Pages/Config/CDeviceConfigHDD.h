#pragma once

// The state of the HDD page: disks, groups, quotas and formatting of CDeviceConfig; its slots are defined in
// CDeviceConfigHDD.cpp.
struct DeviceConfigHDDState
{
};
