#pragma once

#include "Public/RecordFields.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The device's disk table (the 4760-byte HD configuration block): a count, then 33 entries of 144 bytes.
// Read by the device and the NVR configuration dialogs' HDD pages.
namespace DiskTableLayout
{

constexpr size_t DISK_COUNT = 4;
constexpr size_t DISKS = 8;
constexpr size_t DISK_ENTRY = 144;
constexpr int DISK_ENTRIES = 33;
constexpr size_t DISK_NUMBER = 0;
constexpr size_t DISK_CAPACITY = 4;
constexpr size_t DISK_FREE = 8;
constexpr size_t DISK_STATUS = 12;
constexpr size_t DISK_ATTRIBUTE = 16;
constexpr size_t DISK_TYPE = 17;
constexpr size_t DISK_DRIVE = 18;
constexpr size_t DISK_GROUP = 20;

// Where entry i starts.
constexpr size_t Disk(int i)
{
    return DISKS + DISK_ENTRY * static_cast<size_t>(i);
}

// The entry of the disk with this number, -1 when no entry has it.
inline int EntryOfDisk(std::span<const uint8_t> table, int iDisk)
{
    if (iDisk < 0)
        return -1;
    for (int i = 0; i < DISK_ENTRIES; ++i)
    {
        if (ReadU32(table, Disk(i) + DISK_NUMBER) == static_cast<uint32_t>(iDisk))
            return i;
    }
    return -1;
}

} // namespace DiskTableLayout
