#pragma once

// The state of the General page of CDeviceConfig; its slots are defined in CDeviceConfigGeneral.cpp.
struct DeviceConfigGeneralState
{
};
