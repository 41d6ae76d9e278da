#pragma once

#include "IPChannelRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// "h:m:s" with one or two digits per part, hours up to 23, minutes and seconds below 60.
bool IsValidTimeString(const char* pszTime);

// Deletes a file, or a folder with everything in it. Links are removed, never followed.
bool DeleteDirRecursive(const char* pszPath);

// The executable's folder with its trailing separator; empty when the path cannot be found.
const std::string& GetExeDir();

// Creates every folder named by the text before each "/" or "\"; the last part is not created.
void MakeDirRecursive(const char* pszPath);

// Labels of IP alarm inputs ("D%d<-%d") and outputs ("D%d->%d"): the 1-based IP channel whose IP
// device id matches the source's, and the source's number. Empty when the id is 0 or no channel has it.
std::string FormatIPAlarmInLabelV40(const tagIPChannelCfgV40* pCfg, const tagIPAlarmSource* pSource);
std::string FormatIPAlarmOutLabelV40(const tagIPChannelCfgV40* pCfg, const tagIPAlarmSource* pSource);
std::string FormatIPAlarmInLabel(const tagIPChannelCfg* pCfg, const tagIPAlarmSource* pSource);
std::string FormatIPAlarmOutLabel(const tagIPChannelCfg* pCfg, const tagIPAlarmSource* pSource);
// The same with the IP device id itself as the channel, for ids 1 to 63.
std::string FormatIPAlarmInLabelDirect(const void* pIgnored, const tagIPAlarmSource* pSource);
std::string FormatIPAlarmOutLabelDirect(const void* pIgnored, const tagIPAlarmSource* pSource);
// The default name of the device's own alarm output n (from 1): "A->n".
std::string MakeAlarmOutName(int n);

// Display name of a device-type code of the device SDK; "Unknown" for codes not in the table.
std::string GetDeviceTypeName(uint32_t uCode);

// Addresses of a host name, in the resolver's order: IPv4 dotted, IPv6 as eight full groups.
std::vector<std::string> ResolveHostAddresses(const std::string& strHost);

// Private memory of the process in bytes (resident anonymous plus swapped), 0 when it cannot be read.
// Also prints the process's memory figures to standard output.
uint64_t GetProcessMemory();

} // namespace Vexmira
