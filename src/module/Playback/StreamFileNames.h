#pragma once
// Names of the files the media classes write: parts from group, camera and file names made safe,
// local times, and a steady counter that keeps names apart.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vexmira
{

// A name usable as one path component: separators, "..", control characters and leading dots go.
std::string SanitizeFileName(const std::string& strName);
// The longest "<first>_<second>" part of a file name, in bytes. The longest name made from it, a
// download's "<part>_<yyyyMMddHHmmss>_<yyyyMMddHHmmss>_<13-digit clock>.mp4" in "/<yyyyMMdd>/", stays
// within the 114 bytes the storage folders are checked for, so that a row keeps the whole path.
inline constexpr size_t kOwnerNamePartBytes = 56;
// "<first>_<second>" of two names made safe, the longer one shortened first (on a character
// boundary) until the whole fits in kOwnerNamePartBytes.
std::string OwnerNamePart(const std::string& strFirst, const std::string& strSecond);
// Local time through the C library; empty for a negative time.
std::string FormatLocalTime(int64_t i64Time, const char* pszFormat);
// Milliseconds of a steady clock since the process started, where names once used the process clock.
uint64_t GetProcessClockMs();
// True when the path lies inside the folder (both made absolute and normalised first).
bool IsInsideFolder(const std::string& strPath, const std::string& strFolder);

} // namespace Vexmira
