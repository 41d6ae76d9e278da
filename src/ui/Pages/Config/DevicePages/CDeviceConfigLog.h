#pragma once

// The state of the Log page: the device-log search and export of CDeviceConfig; its slots are defined in
// CDeviceConfigLog.cpp.
struct DeviceConfigLogState
{
};
