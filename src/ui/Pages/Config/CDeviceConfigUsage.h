#pragma once

// The state of the Resource page: the device's resource usage of CDeviceConfig; its slots are defined in
// CDeviceConfigUsage.cpp.
struct DeviceConfigUsageState
{
};
