#pragma once
// Names of the files the media classes write: parts from group, camera and file names made safe,
// local times, and a steady counter that keeps names apart.

#include <cstdint>
#include <string>

namespace Vexmira
{

// A name usable as one path component: separators, "..", control characters and leading dots go.
std::string SanitizeFileName(const std::string& strName);
// Local time through the C library; empty for a negative time.
std::string FormatLocalTime(int64_t i64Time, const char* pszFormat);
// Milliseconds of a steady clock since the process started, where names once used the process clock.
uint64_t GetProcessClockMs();
// True when the path lies inside the folder (both made absolute and normalised first).
bool IsInsideFolder(const std::string& strPath, const std::string& strFolder);

} // namespace Vexmira
