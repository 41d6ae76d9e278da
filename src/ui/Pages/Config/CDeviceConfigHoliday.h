#pragma once

// The state of the Holiday page of CDeviceConfig; its slots are defined in CDeviceConfigHoliday.cpp.
struct DeviceConfigHolidayState
{
};
