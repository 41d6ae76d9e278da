#pragma once
// Control of the drive table for tests: forget every mapping, or hold drive names as taken.

#include <string>

namespace Basal
{

void ResetDrives();
// A drive name held as taken by something outside the program (no share behind it).
bool OccupyDrive(const std::string& drive);
int MappedDriveCount();

} // namespace Basal
