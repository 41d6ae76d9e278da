#pragma once

// The state of the Exception page of CDeviceConfig; its slots are defined in CDeviceConfigException.cpp.
struct DeviceConfigExceptionState
{
};
