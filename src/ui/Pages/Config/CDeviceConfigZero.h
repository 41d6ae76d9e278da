#pragma once

// The state of the ZeroChannel page of CDeviceConfig; its slots are defined in CDeviceConfigZero.cpp.
struct DeviceConfigZeroState
{
};
