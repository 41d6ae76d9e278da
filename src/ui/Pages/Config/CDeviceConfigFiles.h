#pragma once

// The state of the Files page: record-file and picture searches of CDeviceConfig; its slots are defined in
// CDeviceConfigFiles.cpp.
struct DeviceConfigFilesState
{
};
