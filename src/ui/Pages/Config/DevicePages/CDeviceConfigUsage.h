#pragma once

#include <quadrel/Quadrel.h>

// The state of the Resource page of CDeviceConfig (the device's network resource usage); its slots are
// defined in CDeviceConfigUsage.cpp.
struct DeviceConfigUsageState
{
    QDR_NET_USING_INFO struNetUsingInfo{}; // the last figures read
};
