#pragma once

// The state of the ATM page of CDeviceConfig; its slots are defined in CDeviceConfigATM.cpp.
struct DeviceConfigATMState
{
};
