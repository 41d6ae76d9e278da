#pragma once

// The state of the User page: the device's users of CDeviceConfig; its slots are defined in
// CDeviceConfigUser.cpp.
struct DeviceConfigUserState
{
};
