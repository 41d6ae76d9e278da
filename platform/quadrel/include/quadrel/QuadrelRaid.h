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

    // request: the 72-byte array request, level u8, disk count u8, 16 u16 slots from byte 4, name
    // char[16] at 36, initialise type u8 at 52.
    QDR_BOOL QDR_CreateArray(int32_t userId, const void* request);
    // The capacity (KiB) an array of that request would have; a query, open to any login.
    QDR_BOOL QDR_CalcArraySize(int32_t userId, const void* request, int64_t* size);
    // request: the array request with the array's id (u16) at byte 2. Migration: the level the array
    // keeps or may migrate to and its new free disks; the array migrates in the background. Rebuild: one
    // free disk for the failed member of a degraded array.
    QDR_BOOL QDR_MigrateArray(int32_t userId, const void* request);
    QDR_BOOL QDR_RebuildArray(int32_t userId, const void* request);

    // Quick configuration of a new array of that name (at most 128 bytes read, 1-16 used): a handle or
    // -1. Progress below 100 runs; 100 done (RAID5 over 3 or more free disks, RAID1 over 2), 400
    // abnormal (the login dropped), 500 failed (fewer free disks).
    int32_t QDR_RaidFastConfig(int32_t userId, const char* name);
    QDR_BOOL QDR_FastConfigProcess(int32_t handle, uint32_t* progress);
    QDR_BOOL QDR_CloseFastConfig(int32_t handle);

    // The adapter's firmware from a regular local file of at most 64 MiB: a handle that
    // QDR_GetUpgradeState, QDR_GetUpgradeProgress and QDR_CloseUpgradeHandle take. It runs 30 s; a file
    // that does not start "RAIDFW1" ends in state 3, one tagged with another language ("RAIDFW1 xx") in
    // 5, a login dropped meanwhile in 4; success moves the adapter's build number on.
    int32_t QDR_AdapterUpgrade(int32_t userId, const char* path);

    // request: 44 bytes, array id u16, free slice id u8, initialise type u8, capacity KiB as two u32
    // halves (high first) at 4, name char[16] at 12.
    QDR_BOOL QDR_CreateVD(int32_t userId, const void* request);

    // Rescan and safe unplug answer later on an SDK thread: state 3 at once (running), 1 two seconds
    // later (done; an unplugged array is then out of line).
    typedef void (*QDR_RAID_CALLBACK)(int32_t state, void* user);
    QDR_BOOL QDR_ScanRaidStart(int32_t userId, QDR_RAID_CALLBACK callback, void* user);
    QDR_BOOL QDR_RaidPullDiskStart(int32_t userId, uint32_t arrayId, QDR_RAID_CALLBACK callback, void* user);
}
