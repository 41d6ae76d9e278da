#pragma once
// Reads a world description (QuadrelSim.xml). Strict: an unknown element or attribute or a bad
// value rejects the whole file, so a typo never leaves a half-built world. A board that does not fit
// its matrix (no such matrix, a slot out of range or taken) is only left out, with the reason in
// leftOut, so one misplaced board costs the rest of the file nothing.

#include <quadrel/SimControl.h>

#include <string>
#include <vector>

namespace QuadrelSim
{

class CWorldFile
{
public:
    static bool Parse(const std::string& xml, std::vector<DeviceSetup>* devices, std::string* error,
                      std::vector<std::string>* leftOut = nullptr);
};

} // namespace QuadrelSim
