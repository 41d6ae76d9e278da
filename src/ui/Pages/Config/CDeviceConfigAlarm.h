#pragma once

// The state of the Alarm page: alarm inputs, outputs and other alarms of CDeviceConfig; its slots are defined
// in CDeviceConfigAlarm.cpp.
struct DeviceConfigAlarmState
{
};
