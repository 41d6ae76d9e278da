#pragma once

// The state of the Other page: serial ports and daylight saving of CDeviceConfig; its slots are defined in
// CDeviceConfigOther.cpp.
struct DeviceConfigOtherState
{
};
