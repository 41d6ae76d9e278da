#pragma once

#include "CHDDPage.h"

// The state of the HDD page of CDeviceConfig beyond the format run the page class drives: its slots are
// defined in CDeviceConfigHDD.cpp.
struct DeviceConfigHDDState : HDDFormatState
{
    int iLoadedStorageMode = 0; // the storage mode as shown when the page was filled
};
