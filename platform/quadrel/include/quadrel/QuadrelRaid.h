#pragma once
// The RAID adapter's changing calls. Each needs the account's remote right 5 on the device.

#include <quadrel/Quadrel.h>

#include <stddef.h>
#include <stdint.h>

extern "C"
{
#pragma pack(push, 1)

    // A background task of an array or a virtual disk.
    typedef struct
    {
        uint8_t kind;      // one bit: 1 rebuild ... 128 copy back
        uint8_t state;     // 0 none, 1 running, 2 aborted, 3 paused
        uint16_t progress; // percent; 0xFFFF when the device gives none
    } QDR_RAID_TASK;

    // Capacities travel as KiB in two halves, high first.
    typedef struct
    {
        uint16_t slot;
        uint8_t type;   // 0 general, 1 global spare, 2 array spare, 3 RAID disk
        uint8_t status; // 0 normal, 1 exception
        char serial[40];
        uint32_t capacityHigh;
        uint32_t capacityLow;
        char arrayName[16];
        uint16_t arrayId; // 0xFFFF: in no array
        uint8_t reserved[102];
    } QDR_PHY_DISK;

    // QDR_GetPDList.
    typedef struct
    {
        uint32_t size;
        uint32_t count;
        QDR_PHY_DISK disks[16];
    } QDR_PHY_DISK_LIST;

    typedef struct
    {
        uint16_t arrayId;
        uint8_t level;
        uint8_t status; // 0 on line, 1 a disk lost, 2 out of line, 3 degraded
        uint32_t capacityHigh;
        uint32_t capacityLow;
        uint32_t freeHigh;
        uint32_t freeLow;
        char name[16];
        uint8_t memberCount;
        uint8_t spareCount;
        uint8_t reserved1[2];
        uint16_t members[16]; // slots
        uint16_t spares[16];
        QDR_RAID_TASK task;
        uint8_t reserved2[84];
    } QDR_ARRAY_INFO;

    // QDR_GetArrayList.
    typedef struct
    {
        uint32_t size;
        uint32_t count;
        QDR_ARRAY_INFO arrays[8];
    } QDR_ARRAY_LIST;

    typedef struct
    {
        uint16_t id;
        uint8_t status;
        uint8_t level;
        uint16_t arrayId;
        uint8_t repairable;
        uint8_t reserved1[17];
        char name[16];
        uint32_t capacityHigh;
        uint32_t capacityLow;
        uint8_t reserved2[8];
        QDR_RAID_TASK task;
        uint8_t reserved3[84];
    } QDR_VIRTUAL_DISK;

    // QDR_GetVDList.
    typedef struct
    {
        uint32_t size;
        uint32_t count;
        QDR_VIRTUAL_DISK disks[128];
    } QDR_VIRTUAL_DISK_LIST;

    typedef struct
    {
        uint16_t id; // a virtual disk's, or 128 and up for free room
        uint8_t allocated;
        uint8_t reserved[5];
        uint32_t capacityHigh;
        uint32_t capacityLow;
    } QDR_ARRAY_SLICE;

    // QDR_GetArraySpaceAlloc.
    typedef struct
    {
        uint8_t count;
        uint8_t reserved[3];
        QDR_ARRAY_SLICE slices[128];
    } QDR_ARRAY_SPACE;

    // The request of QDR_SetSpareDisk.
    typedef struct
    {
        uint16_t slot;
        uint16_t arrayId; // 0xFFFF: a global spare
        uint8_t type;     // 0 release, 1 global, 2 array spare
        uint8_t reserved[7];
    } QDR_SPARE_DISK_PARAM;

    // The request of QDR_CreateArray, QDR_CalcArraySize, QDR_MigrateArray and QDR_RebuildArray.
    typedef struct
    {
        uint8_t level;
        uint8_t diskCount;
        uint16_t arrayId; // migration and rebuild only
        uint16_t diskSlots[16];
        char name[16];    // not terminated when it fills all 16 bytes
        uint8_t initType; // 0 quick, 1 foreground, 2 background, 3 none
        uint8_t reserved[19];
    } QDR_ARRAY_PARAM;

    // The request of QDR_CreateVD; capacity in KiB.
    typedef struct
    {
        uint16_t arrayId;
        uint8_t sliceId; // a free slice, 128 and up
        uint8_t initType;
        uint32_t capacityHigh;
        uint32_t capacityLow;
        char name[16];
        uint8_t reserved[16];
    } QDR_VIRTUAL_DISK_PARAM;

#pragma pack(pop)

    QDR_BOOL QDR_DelArray(int32_t userId, uint32_t arrayId);
    QDR_BOOL QDR_DelVD(int32_t userId, uint32_t virtualDiskId);
    QDR_BOOL QDR_RepairVD(int32_t userId, uint32_t virtualDiskId);
    // request: a QDR_SPARE_DISK_PARAM.
    QDR_BOOL QDR_SetSpareDisk(int32_t userId, const void* request);

    // request: a QDR_ARRAY_PARAM.
    QDR_BOOL QDR_CreateArray(int32_t userId, const void* request);
    // The capacity (KiB) an array of that request would have; a query, open to any login.
    QDR_BOOL QDR_CalcArraySize(int32_t userId, const void* request, int64_t* size);
    // request: a QDR_ARRAY_PARAM with the array's id. Migration: the level the array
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

    // request: a QDR_VIRTUAL_DISK_PARAM.
    QDR_BOOL QDR_CreateVD(int32_t userId, const void* request);

    // Rescan and safe unplug answer later on an SDK thread: state 3 at once (running), 1 two seconds
    // later (done; an unplugged array is then out of line).
    typedef void (*QDR_RAID_CALLBACK)(int32_t state, void* user);
    QDR_BOOL QDR_ScanRaidStart(int32_t userId, QDR_RAID_CALLBACK callback, void* user);
    QDR_BOOL QDR_RaidPullDiskStart(int32_t userId, uint32_t arrayId, QDR_RAID_CALLBACK callback, void* user);
}

static_assert(sizeof(QDR_RAID_TASK) == 4);
static_assert(offsetof(QDR_RAID_TASK, state) == 1);
static_assert(offsetof(QDR_RAID_TASK, progress) == 2);
static_assert(sizeof(QDR_PHY_DISK) == 172);
static_assert(offsetof(QDR_PHY_DISK, type) == 2);
static_assert(offsetof(QDR_PHY_DISK, status) == 3);
static_assert(offsetof(QDR_PHY_DISK, serial) == 4);
static_assert(offsetof(QDR_PHY_DISK, capacityHigh) == 44);
static_assert(offsetof(QDR_PHY_DISK, capacityLow) == 48);
static_assert(offsetof(QDR_PHY_DISK, arrayName) == 52);
static_assert(offsetof(QDR_PHY_DISK, arrayId) == 68);
static_assert(offsetof(QDR_PHY_DISK, reserved) == 70);
static_assert(sizeof(QDR_PHY_DISK_LIST) == 2760);
static_assert(offsetof(QDR_PHY_DISK_LIST, count) == 4);
static_assert(offsetof(QDR_PHY_DISK_LIST, disks) == 8);
static_assert(sizeof(QDR_ARRAY_INFO) == 192);
static_assert(offsetof(QDR_ARRAY_INFO, level) == 2);
static_assert(offsetof(QDR_ARRAY_INFO, status) == 3);
static_assert(offsetof(QDR_ARRAY_INFO, capacityHigh) == 4);
static_assert(offsetof(QDR_ARRAY_INFO, capacityLow) == 8);
static_assert(offsetof(QDR_ARRAY_INFO, freeHigh) == 12);
static_assert(offsetof(QDR_ARRAY_INFO, freeLow) == 16);
static_assert(offsetof(QDR_ARRAY_INFO, name) == 20);
static_assert(offsetof(QDR_ARRAY_INFO, memberCount) == 36);
static_assert(offsetof(QDR_ARRAY_INFO, spareCount) == 37);
static_assert(offsetof(QDR_ARRAY_INFO, members) == 40);
static_assert(offsetof(QDR_ARRAY_INFO, spares) == 72);
static_assert(offsetof(QDR_ARRAY_INFO, task) == 104);
static_assert(offsetof(QDR_ARRAY_INFO, reserved2) == 108);
static_assert(sizeof(QDR_ARRAY_LIST) == 1544);
static_assert(offsetof(QDR_ARRAY_LIST, count) == 4);
static_assert(offsetof(QDR_ARRAY_LIST, arrays) == 8);
static_assert(sizeof(QDR_VIRTUAL_DISK) == 144);
static_assert(offsetof(QDR_VIRTUAL_DISK, status) == 2);
static_assert(offsetof(QDR_VIRTUAL_DISK, level) == 3);
static_assert(offsetof(QDR_VIRTUAL_DISK, arrayId) == 4);
static_assert(offsetof(QDR_VIRTUAL_DISK, repairable) == 6);
static_assert(offsetof(QDR_VIRTUAL_DISK, name) == 24);
static_assert(offsetof(QDR_VIRTUAL_DISK, capacityHigh) == 40);
static_assert(offsetof(QDR_VIRTUAL_DISK, capacityLow) == 44);
static_assert(offsetof(QDR_VIRTUAL_DISK, task) == 56);
static_assert(offsetof(QDR_VIRTUAL_DISK, reserved3) == 60);
static_assert(sizeof(QDR_VIRTUAL_DISK_LIST) == 18440);
static_assert(offsetof(QDR_VIRTUAL_DISK_LIST, count) == 4);
static_assert(offsetof(QDR_VIRTUAL_DISK_LIST, disks) == 8);
static_assert(sizeof(QDR_ARRAY_SLICE) == 16);
static_assert(offsetof(QDR_ARRAY_SLICE, allocated) == 2);
static_assert(offsetof(QDR_ARRAY_SLICE, capacityHigh) == 8);
static_assert(offsetof(QDR_ARRAY_SLICE, capacityLow) == 12);
static_assert(sizeof(QDR_ARRAY_SPACE) == 2052);
static_assert(offsetof(QDR_ARRAY_SPACE, slices) == 4);
static_assert(sizeof(QDR_SPARE_DISK_PARAM) == 12);
static_assert(offsetof(QDR_SPARE_DISK_PARAM, arrayId) == 2);
static_assert(offsetof(QDR_SPARE_DISK_PARAM, type) == 4);
static_assert(sizeof(QDR_ARRAY_PARAM) == 72);
static_assert(offsetof(QDR_ARRAY_PARAM, diskCount) == 1);
static_assert(offsetof(QDR_ARRAY_PARAM, arrayId) == 2);
static_assert(offsetof(QDR_ARRAY_PARAM, diskSlots) == 4);
static_assert(offsetof(QDR_ARRAY_PARAM, name) == 36);
static_assert(offsetof(QDR_ARRAY_PARAM, initType) == 52);
static_assert(sizeof(QDR_VIRTUAL_DISK_PARAM) == 44);
static_assert(offsetof(QDR_VIRTUAL_DISK_PARAM, sliceId) == 2);
static_assert(offsetof(QDR_VIRTUAL_DISK_PARAM, initType) == 3);
static_assert(offsetof(QDR_VIRTUAL_DISK_PARAM, capacityHigh) == 4);
static_assert(offsetof(QDR_VIRTUAL_DISK_PARAM, capacityLow) == 8);
static_assert(offsetof(QDR_VIRTUAL_DISK_PARAM, name) == 12);
