#pragma once

#include <array>
#include <cstdint>

// The state of the Other page: serial ports and daylight saving of CDeviceConfig; its slots are defined in
// CDeviceConfigOther.cpp.
struct DeviceConfigOtherState
{
    int iCurrentCOM = 0;                      // the port entry the serial widgets show
    bool bShown = false;                      // the page was shown: the port box's switches store the widgets
    bool bDSTChanged = false;                 // the daylight-saving widgets were changed after the first show
    std::array<uint32_t, 2> anFetchedModes{}; // work modes of ports 1 and 2 the device held before the save
};
