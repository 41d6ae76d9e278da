/*
 * Lays out, byte for byte, the structures that carry physical disks, arrays, virtual disks and the
 * requests to change them. Lists have an 8-byte head with size and count, followed by a fixed
 * number of slots, so a reader takes the count and must keep it within the array. Arrays and disks
 * refer to each other by ID and slot number, not by position in a list. The byRes fields fill the
 * gaps up to the fixed sizes, and the assertions at the end stop the build when a change moves a
 * checked field.
 */
#pragma once
// The device's RAID records as its SDK exchanges them: little-endian, packed, fixed offsets.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The same four bytes are embedded in array and virtual disk records. Progress must be compared
// with 0xFFFF before it is shown as a percentage.
struct tagRaidBgTask
{
    uint8_t byKind;     // one bit: 1 rebuild ... 128 copy back
    uint8_t byState;    // 0 none, 1 running, 2 aborted, 3 paused
    uint16_t wProgress; // percent; 0xFFFF when the device gives none
};

// Capacity comes as two 32-bit halves, the high one first, so it cannot be read as one
// little-endian 64-bit number: high 1 and low 0 mean 4294967296.
struct tagPhyDiskInfo
{
    uint16_t wSlot;
    uint8_t byType;   // 0 general, 1 global spare, 2 array spare, 3 RAID disk
    uint8_t byStatus; // 0 normal, 1 exception
    char szSerial[40];
    uint32_t dwCapacityHigh;
    uint32_t dwCapacityLow;
    char szArrayName[16];
    uint16_t wArrayId; // 0xFFFF: in no array
    uint8_t byRes[102];
};

struct tagPhyDiskList
{
    uint32_t dwSize;
    uint32_t dwCount;
    tagPhyDiskInfo struDisks[16];
};

// wMembers and wSpares always take 16 entries each; byMemberCount and bySpareCount tell how many
// count. Both are single bytes that can hold more than 16, so they need a bound before they drive
// a loop.
struct tagArrayInfo
{
    uint16_t wArrayId;
    uint8_t byLevel;
    uint8_t byStatus;
    uint32_t dwCapacityHigh;
    uint32_t dwCapacityLow;
    uint32_t dwFreeHigh;
    uint32_t dwFreeLow;
    char szName[16];
    uint8_t byMemberCount;
    uint8_t bySpareCount;
    uint8_t byRes1[2];
    uint16_t wMembers[16];
    uint16_t wSpares[16];
    tagRaidBgTask struBgTask;
    uint8_t byRes2[84];
};

struct tagArrayList
{
    uint32_t dwSize;
    uint32_t dwCount;
    tagArrayInfo struArrays[8];
};

struct tagVirtualDiskInfo
{
    uint16_t wId;
    uint8_t byStatus;
    uint8_t byLevel;
    uint16_t wArrayId;
    uint8_t byRepairable;
    uint8_t byRes1[17];
    char szName[16];
    uint32_t dwCapacityHigh;
    uint32_t dwCapacityLow;
    uint8_t byRes2[8];
    tagRaidBgTask struBgTask;
    uint8_t byRes3[84];
};

struct tagVirtualDiskList
{
    uint32_t dwSize;
    uint32_t dwCount;
    tagVirtualDiskInfo struDisks[128];
};

struct tagArraySpaceSlice
{
    uint16_t wId;
    uint8_t byAllocated;
    uint8_t byRes1[5];
    uint32_t dwCapacityHigh;
    uint32_t dwCapacityLow;
};

// The count is one byte and reaches 255, while there is room for 128 slices; a loop over them
// needs the smaller of the two.
struct tagArraySpaceAlloc
{
    uint8_t byCount;
    uint8_t byRes[3];
    tagArraySpaceSlice struSlices[128];
};

// wArrayId has a meaning of its own only for type 2; a global spare carries 0xFFFF there.
struct tagSpareDiskParam
{
    uint16_t wSlot;
    uint16_t wArrayId; // 0xFFFF: a global spare
    uint8_t byType;    // 0 release, 1 global, 2 array spare
    uint8_t byRes[7];
};

// The request of QDR_CreateArray and QDR_CalcArraySize.
struct tagArrayParam
{
    uint8_t byLevel;
    uint8_t byDiskCount;
    uint8_t byRes1[2];
    uint16_t wSlots[16];
    char szName[16];    // not terminated when it fills all 16 bytes
    uint8_t byInitType; // 0 quick, 1 foreground, 2 background, 3 none
    uint8_t byRes2[19];
};

// The request of QDR_CreateVD; capacity in KiB.
struct tagVirtualDiskParam
{
    uint16_t wArrayId;
    uint8_t bySliceId;
    uint8_t byInitType;
    uint32_t dwCapacityHigh;
    uint32_t dwCapacityLow;
    char szName[16];
    uint8_t byRes[16];
};

#pragma pack(pop)

// A new field has to be taken out of a byRes array of the same record, or the size check fails. In
// tagPhyDiskInfo, for example, a new uint32_t leaves byRes with 98 bytes and the total at 172.
static_assert(sizeof(tagRaidBgTask) == 4);
static_assert(sizeof(tagPhyDiskInfo) == 172 && offsetof(tagPhyDiskInfo, szSerial) == 4 &&
              offsetof(tagPhyDiskInfo, dwCapacityHigh) == 44 && offsetof(tagPhyDiskInfo, szArrayName) == 52 &&
              offsetof(tagPhyDiskInfo, wArrayId) == 68);
// 8 bytes of head and 16 records of 172 bytes give 2760, so a changed record size shows up here as
// well.
static_assert(sizeof(tagPhyDiskList) == 2760 && offsetof(tagPhyDiskList, struDisks) == 8);
static_assert(sizeof(tagArrayInfo) == 192 && offsetof(tagArrayInfo, dwFreeHigh) == 12 &&
              offsetof(tagArrayInfo, szName) == 20 && offsetof(tagArrayInfo, byMemberCount) == 36 &&
              offsetof(tagArrayInfo, wMembers) == 40 && offsetof(tagArrayInfo, wSpares) == 72 &&
              offsetof(tagArrayInfo, struBgTask) == 104);
static_assert(sizeof(tagArrayList) == 1544 && offsetof(tagArrayList, struArrays) == 8);
static_assert(sizeof(tagVirtualDiskInfo) == 144 && offsetof(tagVirtualDiskInfo, byRepairable) == 6 &&
              offsetof(tagVirtualDiskInfo, szName) == 24 &&
              offsetof(tagVirtualDiskInfo, dwCapacityHigh) == 40 &&
              offsetof(tagVirtualDiskInfo, struBgTask) == 56);
static_assert(sizeof(tagVirtualDiskList) == 18440 && offsetof(tagVirtualDiskList, struDisks) == 8);
static_assert(sizeof(tagArraySpaceSlice) == 16 && offsetof(tagArraySpaceSlice, dwCapacityHigh) == 8);
static_assert(sizeof(tagArraySpaceAlloc) == 2052 && offsetof(tagArraySpaceAlloc, struSlices) == 4);
static_assert(sizeof(tagSpareDiskParam) == 12 && offsetof(tagSpareDiskParam, byType) == 4);
static_assert(sizeof(tagArrayParam) == 72 && offsetof(tagArrayParam, wSlots) == 4 &&
              offsetof(tagArrayParam, szName) == 36 && offsetof(tagArrayParam, byInitType) == 52);
static_assert(sizeof(tagVirtualDiskParam) == 44 && offsetof(tagVirtualDiskParam, dwCapacityHigh) == 4 &&
              offsetof(tagVirtualDiskParam, szName) == 12);
