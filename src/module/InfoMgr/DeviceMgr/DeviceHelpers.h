#pragma once
// What the device model takes from the utilities. Their header cannot share a source file with the
// device SDK's header (both define the SDK's stream-mode record), so the few functions are declared
// here and the IP alarm-input label is reached through a source file of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

const std::string& GetExeDir();
bool DeleteDirRecursive(const char* pszPath);
std::vector<std::string> ResolveHostAddresses(const std::string& strHost);

// The "D%d<-%d" label of an IP alarm input, from a whole 64-channel IP configuration reply and the
// input's IP device number and input number; empty when no IP channel has that device.
std::string MakeIPAlarmInLabel(const void* pIPParaReply, uint8_t byIPDevice, uint8_t byInput);

} // namespace Vexmira
