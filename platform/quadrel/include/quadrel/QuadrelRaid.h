#pragma once
// The RAID adapter's changing calls. Each needs the account's remote right 5 on the device.

#include <quadrel/Quadrel.h>

#include <cstdint>

extern "C"
{
    QDR_BOOL QDR_DelArray(int32_t userId, uint32_t arrayId);
    QDR_BOOL QDR_DelVD(int32_t userId, uint32_t virtualDiskId);
    QDR_BOOL QDR_RepairVD(int32_t userId, uint32_t virtualDiskId);
    // request: 12 bytes, slot u16, array id u16 (0xFFFF global), type u8 (0 release, 1 global, 2 array).
    QDR_BOOL QDR_SetSpareDisk(int32_t userId, const void* request);

    // Rescan and safe unplug answer later on an SDK thread: state 3 at once (running), 1 two seconds
    // later (done; an unplugged array is then out of line).
    typedef void (*QDR_RAID_CALLBACK)(int32_t state, void* user);
    QDR_BOOL QDR_ScanRaidStart(int32_t userId, QDR_RAID_CALLBACK callback, void* user);
    QDR_BOOL QDR_RaidPullDiskStart(int32_t userId, uint32_t arrayId, QDR_RAID_CALLBACK callback, void* user);
}
