#pragma once
// Control of the drive table for tests: forget every mapping, or hold drive names as taken; and
// figures for folder paths instead of the real file system's.

#include <cstdint>
#include <string>
#include <vector>

namespace Basal
{

void ResetDrives();
// A drive name held as taken by something outside the program (no share behind it).
bool OccupyDrive(const std::string& drive);
int MappedDriveCount();

// A folder path at or below the prefix (whole path components) reports these figures; the longest
// prefix set wins. FailPathQuery makes such a query fail instead.
void SetPathSpace(const std::string& prefix, uint64_t totalBytes, uint64_t freeBytes);
void FailPathQuery(const std::string& prefix);
void ResetPathSpace();
// The folder paths asked for while figures were set, oldest first.
std::vector<std::string> PathQueries();

} // namespace Basal
