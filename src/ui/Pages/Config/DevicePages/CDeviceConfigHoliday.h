#pragma once

class CHolidayTempModel;

// The state of the Holiday page of CDeviceConfig; its slots are defined in CDeviceConfigHoliday.cpp.
struct DeviceConfigHolidayState
{
    CHolidayTempModel* pHolidayModel = nullptr; // made on the first visit, a child of the dialog
};
