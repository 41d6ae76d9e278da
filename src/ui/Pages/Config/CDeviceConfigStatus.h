#pragma once

// The state of the Status page: device information and the network flow test of CDeviceConfig; its slots are
// defined in CDeviceConfigStatus.cpp.
struct DeviceConfigStatusState
{
};
