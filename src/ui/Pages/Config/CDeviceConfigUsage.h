#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"

// The state of the Resource page of CDeviceConfig (the device's network resource usage); its slots are
// defined in CDeviceConfigUsage.cpp.
struct DeviceConfigUsageState
{
    // Bandwidth in kbit/s: preview at byte 4, playback at 8, the IP-camera module at 12.
    Vexmira::tagCfgBlock<52> struNetUsingInfo{};
};
