#pragma once

#include <vector>

// The state of the Exception page of CDeviceConfig; its slots are defined in CDeviceConfigException.cpp.
struct DeviceConfigExceptionState
{
    int iCurExceptionType = 0; // the handler whose settings the widgets hold
    int iAnalogAlarmOutRows = 0;
    int iIPAlarmOutRows = 0;
    // The trigger flag of each row of the output list, in row order: an IP output keeps the flag of its
    // own slot, whatever rows come before it.
    std::vector<int> vecRowFlags;
};
