#pragma once

// The state of the Alarm page: alarm inputs, outputs and other alarms of CDeviceConfig; its slots are defined
// in CDeviceConfigAlarm.cpp.
struct DeviceConfigAlarmState
{
    int iCurAlarmIn = 0;   // the input record the widgets hold
    int iCurAlarmOut = 0;  // the output record the widgets hold
    int iHolidayDay = -1;  // the device keeps holidays: -1 not asked yet, then 0 or 1
    bool bShown = false;   // the page was shown: the lists' switches store the widgets
    int iAuxAlarmType = 1; // the kind of other alarm the tab shows: 1 PIR, 2 wireless, 3 emergency
    int iCurWireless = 0;  // the wireless alarm the tab shows
};
