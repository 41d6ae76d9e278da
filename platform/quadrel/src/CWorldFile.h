#pragma once
// Reads a world description (QuadrelSim.xml). Strict: an unknown element or attribute or a bad
// value rejects the whole file, so a typo never leaves a half-built world.

#include <quadrel/SimControl.h>

#include <string>
#include <vector>

namespace QuadrelSim
{

class CWorldFile
{
public:
    static bool Parse(const std::string& xml, std::vector<DeviceSetup>* devices, std::string* error);
};

} // namespace QuadrelSim
