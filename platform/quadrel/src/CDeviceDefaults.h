#pragma once
// Factory defaults per device kind and type, and the limits a device description must keep.

#include <quadrel/SimControl.h>

namespace QuadrelSim
{

class CDeviceDefaults
{
public:
    // Fills every "default" field of the setup and checks the ranges; false with a reason otherwise.
    static bool Complete(DeviceSetup& setup, std::string* error);
    static bool IsSdkKind(DeviceKind kind);
    static bool HasVideo(DeviceKind kind);
};

} // namespace QuadrelSim
