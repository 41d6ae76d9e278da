#pragma once
// A device's RAID adapter: its physical disks, the arrays made of them and the virtual disks cut out
// of the arrays, written into the three list records the SDK answers with.

#include <cstdint>
#include <string>
#include <vector>

namespace QuadrelSim
{

class CRaidModel
{
public:
    static constexpr int MAX_DISKS = 16;
    static constexpr int MAX_ARRAYS = 8;
    static constexpr int MAX_VIRTUAL_DISKS = 128;
    static constexpr int MAX_MEMBERS = 16;
    static constexpr uint16_t NO_ARRAY = 0xFFFF;

    // Level codes as the records carry them.
    enum Level : uint8_t
    {
        RAID0 = 1,
        RAID1 = 2,
        RAID10 = 3,
        RAID1E = 4,
        RAID5 = 5,
        RAID6 = 6,
        RAID50 = 7,
        JBOD = 8,
        RAID60 = 9,
    };
    enum DiskType : uint8_t
    {
        GENERAL = 0,
        GLOBAL_SPARE = 1,
        ARRAY_SPARE = 2,
        RAID_DISK = 3,
    };
    enum ArrayStatus : uint8_t
    {
        ONLINE = 0,
        DISK_LOST = 1,
        OUT_OF_LINE = 2,
        DEMOTION = 3,
    };

    struct Disk
    {
        uint16_t slot = 0;
        uint8_t type = GENERAL;
        uint8_t status = 0; // 1 exception (failed)
        uint64_t capacityMb = 0;
        uint16_t arrayId = NO_ARRAY;
    };
    // Background task kinds as the array list carries them.
    enum TaskKind : uint8_t
    {
        TASK_REBUILD = 1,
        TASK_REPAIR = 2,
        TASK_INIT = 16,
        TASK_MIGRATE = 32,
    };
    struct Task
    {
        uint8_t kind = 0;
        uint8_t state = 0; // 1 running
        uint16_t progress = 0xFFFF;
        int64_t startMs = 0; // world time it started
        double rate = 0;     // percent per world second
    };
    struct Array
    {
        uint16_t id = 0;
        uint8_t level = RAID5;
        uint8_t status = ONLINE;
        std::string name;
        std::vector<uint16_t> members;
        std::vector<uint16_t> spares;
        Task task;
        // A migration's disks and level, the array's once it ends.
        std::vector<uint16_t> incoming;
        uint8_t targetLevel = 0;
    };
    struct VirtualDisk
    {
        uint16_t id = 0;
        uint16_t arrayId = 0;
        uint8_t status = 0;
        std::string name;
        uint64_t capacityMb = 0;
    };

    // The capacity of an array of n members over its smallest one: 0 when the level cannot be made
    // of n disks.
    static uint64_t Capacity(uint8_t level, int members, uint64_t smallestMb);
    // Whether a level can be made of n free disks.
    static bool MemberCountFits(uint8_t level, int members);

    // Disks 1..count of one size, free; arrays and virtual disks gone. Count within 16.
    void SetDisks(int count, uint64_t capacityMb);
    // An array of the free disks of these diskSlots: 0, or the SDK's error code.
    uint32_t CreateArray(uint8_t level, const std::string& name, const std::vector<uint16_t>& diskSlots,
                         uint16_t* id = nullptr);
    // The capacity an array of these free disks would have: 0, or the SDK's error code.
    uint32_t CalcArraySize(uint8_t level, const std::vector<uint16_t>& diskSlots, uint64_t* capacityMb) const;
    // A virtual disk cut from the array's free room.
    uint32_t CreateVirtualDisk(uint16_t arrayId, const std::string& name, uint64_t capacityMb,
                               uint16_t* id = nullptr);
    uint32_t SetSpare(uint16_t slot, uint16_t arrayId, uint8_t type);
    // A disk fails: its array is degraded; with automatic rebuild and a spare that fits, a rebuild of
    // the array starts on the spare.
    bool FailDisk(uint16_t slot, bool autoRebuild);
    // An array goes with its virtual disks, its disks free again.
    uint32_t DeleteArray(uint16_t arrayId);
    uint32_t DeleteVirtualDisk(uint16_t id);
    // Only a repairable (degraded) virtual disk: its repair task starts.
    uint32_t RepairVirtualDisk(uint16_t id);
    // A safe unplug takes the array out of line.
    bool Unplug(uint16_t arrayId);

    // The world's time: running tasks move on by their rates and those that reach 100 % end (an
    // initialised array is ready, a rebuilt one on line again, a migrated one takes its new disks and
    // level, a repaired virtual disk is sound).
    void SetClock(int64_t nowMs);
    // The rate (percent per second) tasks of a kind start with from now on.
    void SetTaskRate(uint8_t kind, double percentPerSecond);
    // The background initialisation of a new array.
    uint32_t StartInit(uint16_t arrayId);
    // The failed member of a degraded array is replaced by a free disk at least as large as the
    // smallest sound member, which the rebuild then fills.
    uint32_t Rebuild(uint16_t arrayId, uint16_t slot);
    // The array grows onto these free disks; its level stays or becomes one it may migrate to. The
    // disks belong to the array at once, its capacity and level change when the migration ends.
    uint32_t Migrate(uint16_t arrayId, uint8_t level, const std::vector<uint16_t>& diskSlots);
    // The levels the adapter makes arrays of when asked to (its ability's RaidMode): "1,2,3,5,8".
    static const std::vector<uint8_t>& ModeLevels();
    static std::string ModeLevelsText();
    // Levels an array of a level may migrate to (besides staying as it is).
    static std::vector<uint8_t> MigrationTargets(uint8_t level);

    uint64_t ArrayCapacityMb(const Array& array) const;
    uint64_t ArrayFreeMb(const Array& array) const;
    const std::vector<Disk>& Disks() const { return m_vecDisks; }
    const std::vector<Array>& Arrays() const { return m_vecArrays; }
    const std::vector<VirtualDisk>& VirtualDisks() const { return m_vecVirtual; }

    // The array's slices, 2052 bytes: its virtual disks, then its free room (id 128); empty when there
    // is no such array.
    std::vector<uint8_t> SpaceAllocation(uint16_t arrayId) const;

    // The list records: 2760, 1544 and 18440 bytes.
    std::vector<uint8_t> PhysicalDiskList() const;
    std::vector<uint8_t> ArrayList() const;
    std::vector<uint8_t> VirtualDiskList() const;

    // The parts as a device kept them: false, the model unchanged, when they do not fit together (a slot
    // twice, a member, spare or virtual disk that is not there, more than the adapter holds). Running
    // tasks go on from their progress at the world time nowMs.
    bool Restore(const std::vector<Disk>& disks, const std::vector<Array>& arrays,
                 const std::vector<VirtualDisk>& virtualDisks, int64_t nowMs);

    // The storage recorder's adapter: 8 disks of 1,907,729 MB, RAID5 "Array1" on disks 1-4 with a
    // 500 GB virtual disk.
    static CRaidModel Demo();

private:
    void StartTask(Array& array, uint8_t kind);
    void EndTask(Array& array);
    Disk* FindDisk(uint16_t slot);
    // Whether these slots are distinct free disks that the level can be made of.
    bool FreeMembersFit(uint8_t level, const std::vector<uint16_t>& diskSlots) const;
    Array* FindArray(uint16_t id);

    std::vector<Disk> m_vecDisks;
    std::vector<Array> m_vecArrays;
    std::vector<VirtualDisk> m_vecVirtual;
    int64_t m_iNowMs = 0;
    double m_rates[4] = {2, 1, 0.5, 5}; // init, rebuild, migration, repair
};

} // namespace QuadrelSim
