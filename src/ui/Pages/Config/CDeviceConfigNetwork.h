#pragma once

// The state of the Network page and its settings dialogs of CDeviceConfig; its slots are defined in
// CDeviceConfigNetwork.cpp.
struct DeviceConfigNetworkState
{
};
