#pragma once
// What a device's own video outputs offer in its basic capability: whether the pictures can be
// scaled to the main and spot outputs, and which outputs can carry the device's local menu.

#include <quadrel/SimControl.h>

#include <string>

namespace QuadrelSim
{

struct LocalOutputs
{
    bool scaling = false;
    std::string menuModes; // the "opt" list of the menu output modes; empty: no local menu
};

LocalOutputs LocalOutputsOf(const DeviceSetup& setup);

} // namespace QuadrelSim
