/*
 * Keeps a RAID adapter's state in memory: disks, arrays built from them and virtual disks cut out
 * of arrays, tied together by slot numbers and array ids. Methods that return an error code check
 * their arguments before they change anything. A long job is a Task on its array: StartTask stamps
 * it with the model's clock and rate, SetClock moves it on, and EndTask applies its result. Time
 * therefore passes only through SetClock, and rates and clock must be set before a job is started.
 * The list methods flatten the state into zeroed, fixed-size QDR records.
 */
#include <quadrel/RaidModel.h>

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelRaid.h>

#include <algorithm>
#include <cstring>

namespace QuadrelSim
{

namespace
{

// The longest name of an array or a virtual disk.
constexpr size_t NAME = sizeof(QDR_ARRAY_INFO::name);

// Capacities travel as KiB in two halves, high first.
template <class Record> void PutCapacity(Record& record, uint64_t mb)
{
    // The product needs 64 bits: 5723187 MB is 5860543488 KiB, which is sent as high 1 and low
    // 1565576192.
    const uint64_t kib = mb * 1024;
    record.capacityHigh = static_cast<uint32_t>(kib >> 32);
    record.capacityLow = static_cast<uint32_t>(kib & 0xFFFFFFFFU);
}

// Cuts a long name at the field's size and writes no terminator, so a name that fills the field
// has none. A shorter one ends in zeros only because the callers start from a zeroed record.
template <size_t N> void PutName(char (&field)[N], const std::string& name)
{
    std::memcpy(field, name.data(), std::min(name.size(), N));
}

// Copies the raw memory of the record, so List must be a plain structure without pointers or
// owning members.
template <class List> std::vector<uint8_t> BytesOf(const List& list)
{
    std::vector<uint8_t> block(sizeof(List));
    std::memcpy(block.data(), &list, sizeof(List));
    return block;
}

} // namespace

// The rule for how many members a level takes, shared by creation, size calculation and migration.
// Zero and negative counts fit no level, and neither does an unknown level.
bool CRaidModel::MemberCountFits(uint8_t level, int n)
{
    switch (level)
    {
    case RAID0:
    case JBOD:
        return n >= 1;
    case RAID1:
        return n == 2;
    case RAID5:
    case RAID1E:
        return n >= 3;
    case RAID6:
        return n >= 4;
    case RAID10:
        return n >= 4 && n % 2 == 0;
    case RAID50:
        return n >= 6;
    case RAID60:
        return n >= 8;
    default:
        return false;
    }
}

// Usable size of n equal disks of c each; 0 stands for a level or count that does not fit. The
// subtractions below cannot wrap, because the count check comes first.
uint64_t CRaidModel::Capacity(uint8_t level, int n, uint64_t c)
{
    if (!MemberCountFits(level, n) || n > MAX_MEMBERS)
        return 0;
    const auto members = static_cast<uint64_t>(n);
    switch (level)
    {
    case RAID0:
        return members * c;
    case RAID1:
        return c;
    case RAID5:
        return (members - 1) * c;
    case RAID6:
        return (members - 2) * c;
    case RAID10:
        // Divides before it multiplies, which loses nothing as the count is even here: 4 disks of
        // 1000 give 2000.
        return members / 2 * c;
    case RAID1E:
        // Multiplies first because the count may be odd: 3 disks of 1000 give 1500, where dividing
        // first would give 1000.
        return members * c / 2;
    case RAID50:
        // Two groups lose one disk each: 6 disks of 1000 give 4000.
        return (members - 2) * c;
    case RAID60:
        // Two groups lose two disks each: 8 disks of 1000 give 4000.
        return (members - 4) * c;
    default:
        return 0; // JBOD sums its members: see ArrayCapacityMb
    }
}

// Starts the adapter over with equal disks in slots 0 to count - 1. Arrays and virtual disks must
// go as well, since they refer to the old slots. Rates and clock stay.
void CRaidModel::SetDisks(int count, uint64_t capacityMb)
{
    m_vecDisks.clear();
    m_vecArrays.clear();
    m_vecVirtual.clear();
    for (int i = 0; i < std::clamp(count, 0, MAX_DISKS); ++i)
    {
        Disk disk;
        disk.slot = static_cast<uint16_t>(i);
        disk.capacityMb = capacityMb;
        m_vecDisks.push_back(disk);
    }
}

// The pointer leads into m_vecDisks and holds until SetDisks or Restore replaces the disks.
CRaidModel::Disk* CRaidModel::FindDisk(uint16_t slot)
{
    for (Disk& disk : m_vecDisks)
        if (disk.slot == slot)
            return &disk;
    return nullptr;
}

// The pointer leads into m_vecArrays, so it must not be kept across CreateArray or DeleteArray,
// which may move the elements.
CRaidModel::Array* CRaidModel::FindArray(uint16_t id)
{
    for (Array& array : m_vecArrays)
        if (array.id == id)
            return &array;
    return nullptr;
}

// The common test for disks about to join an array: the count suits the level, no slot is named
// twice, and each disk exists, is healthy, is no spare and belongs to no array. A failed disk that
// still carries its old array's id is refused too.
bool CRaidModel::FreeMembersFit(uint8_t level, const std::vector<uint16_t>& diskSlots) const
{
    if (!MemberCountFits(level, static_cast<int>(diskSlots.size())) || diskSlots.size() > MAX_MEMBERS)
        return false;
    // Sorting brings equal slots side by side for the duplicate test; it works on a copy so that
    // the caller's order is kept.
    std::vector<uint16_t> sorted = diskSlots;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    return std::all_of(diskSlots.begin(), diskSlots.end(),
                       [&](uint16_t slot)
                       {
                           return std::any_of(m_vecDisks.begin(), m_vecDisks.end(),
                                              [&](const Disk& disk) {
                                                  return disk.slot == slot && disk.type == GENERAL &&
                                                         disk.arrayId == NO_ARRAY && disk.status == 0;
                                              });
                       });
}

uint32_t CRaidModel::CalcArraySize(uint8_t level, const std::vector<uint16_t>& diskSlots,
                                   uint64_t* capacityMb) const
{
    if (!FreeMembersFit(level, diskSlots))
        return QDR_ERR_PARAMETER;
    // A temporary array that is never stored: the size comes from the same calculation a real one
    // would use, and the model stays unchanged.
    Array array;
    array.level = level;
    array.members = diskSlots;
    if (capacityMb != nullptr)
        *capacityMb = ArrayCapacityMb(array);
    return 0;
}

uint32_t CRaidModel::CreateArray(uint8_t level, const std::string& name,
                                 const std::vector<uint16_t>& diskSlots, uint16_t* id)
{
    if (name.empty() || name.size() > NAME || m_vecArrays.size() >= static_cast<size_t>(MAX_ARRAYS) ||
        !FreeMembersFit(level, diskSlots))
        return QDR_ERR_PARAMETER;
    // Names are unique among the arrays, compared exactly.
    for (const Array& array : m_vecArrays)
        if (array.name == name)
            return QDR_ERR_PARAMETER;
    Array array;
    array.id = 0;
    // Takes the lowest id that neither an array nor a disk holds. If array 0 was deleted while one
    // of its disks had failed, that disk still holds 0, so the next array gets 1 at the earliest;
    // otherwise the dead disk would show up under the new array.
    while (FindArray(array.id) != nullptr ||
           std::any_of(m_vecDisks.begin(), m_vecDisks.end(),
                       [&](const Disk& d) { return d.arrayId == array.id; }))
        ++array.id;
    array.level = level;
    array.name = name;
    array.members = diskSlots;
    for (uint16_t slot : diskSlots)
    {
        // Not null: FreeMembersFit has found each slot already.
        Disk* disk = FindDisk(slot);
        disk->type = RAID_DISK;
        disk->arrayId = array.id;
    }
    if (id != nullptr)
        *id = array.id;
    m_vecArrays.push_back(array);
    return 0;
}

// The smallest member sets the size each disk contributes, except in a JBOD, where all sizes add
// up. Disks of 1000, 1000 and 800 give 1600 as RAID5 and 2800 as JBOD.
uint64_t CRaidModel::ArrayCapacityMb(const Array& array) const
{
    uint64_t smallest = UINT64_MAX;
    uint64_t sum = 0;
    for (uint16_t slot : array.members)
        for (const Disk& disk : m_vecDisks)
            if (disk.slot == slot)
            {
                smallest = std::min(smallest, disk.capacityMb);
                sum += disk.capacityMb;
            }
    // No members, or none whose slot is found, gives 0 rather than a size worked out from
    // UINT64_MAX.
    if (array.members.empty() || smallest == UINT64_MAX)
        return 0;
    if (array.level == JBOD)
        return sum;
    return Capacity(array.level, static_cast<int>(array.members.size()), smallest);
}

uint64_t CRaidModel::ArrayFreeMb(const Array& array) const
{
    uint64_t used = 0;
    for (const VirtualDisk& vd : m_vecVirtual)
        if (vd.arrayId == array.id)
            used += vd.capacityMb;
    const uint64_t total = ArrayCapacityMb(array);
    // Stops at zero, because the unsigned subtraction would wrap to a huge free space if the
    // virtual disks outgrew the array.
    return used >= total ? 0 : total - used;
}

// Lists the array's virtual disks first, then what is left as one free slice, however many gaps
// deletions made. A full array has no free slice, and an unknown id gives an empty block.
std::vector<uint8_t> CRaidModel::SpaceAllocation(uint16_t arrayId) const
{
    const auto array =
        std::find_if(m_vecArrays.begin(), m_vecArrays.end(), [&](const Array& a) { return a.id == arrayId; });
    if (array == m_vecArrays.end())
        return {};
    constexpr uint16_t FIRST_FREE_SLICE = 128;
    QDR_ARRAY_SPACE space{};
    size_t count = 0;
    auto putSlice = [&](uint16_t id, bool isAllocated, uint64_t mb)
    {
        QDR_ARRAY_SLICE& slice = space.slices[count];
        slice.id = id;
        slice.allocated = isAllocated ? 1 : 0;
        PutCapacity(slice, mb);
        ++count;
    };
    for (const VirtualDisk& vd : m_vecVirtual)
        if (vd.arrayId == arrayId && count < static_cast<size_t>(MAX_VIRTUAL_DISKS))
            putSlice(vd.id, true, vd.capacityMb);
    // The free slice counts against the same limit as the allocated ones, so it is dropped if they
    // have used up the entries.
    if (const uint64_t freeMb = ArrayFreeMb(*array);
        freeMb > 0 && count < static_cast<size_t>(MAX_VIRTUAL_DISKS))
        putSlice(FIRST_FREE_SLICE, false, freeMb);
    space.count = static_cast<uint8_t>(count);
    return BytesOf(space);
}

uint32_t CRaidModel::CreateVirtualDisk(uint16_t arrayId, const std::string& name, uint64_t capacityMb,
                                       uint16_t* id)
{
    const Array* array = FindArray(arrayId);
    // A virtual disk may take exactly the space that is left but no more. The limit on their
    // number holds for the whole adapter, not for one array.
    if (array == nullptr || name.empty() || name.size() > NAME || capacityMb == 0 ||
        capacityMb > ArrayFreeMb(*array) || m_vecVirtual.size() >= static_cast<size_t>(MAX_VIRTUAL_DISKS))
        return QDR_ERR_PARAMETER;
    VirtualDisk vd;
    // Allocated slices carry the virtual disk's id, free ones 128 and up: ids stay below 128.
    while (std::any_of(m_vecVirtual.begin(), m_vecVirtual.end(),
                       [&](const VirtualDisk& v) { return v.id == vd.id; }))
        ++vd.id;
    vd.arrayId = arrayId;
    vd.name = name;
    vd.capacityMb = capacityMb;
    if (id != nullptr)
        *id = vd.id;
    m_vecVirtual.push_back(vd);
    return 0;
}

// Sets what a healthy disk outside any array's members is used for, which also covers turning a
// spare back into another type. The array id matters only for ARRAY_SPARE, which needs an existing
// array.
uint32_t CRaidModel::SetSpare(uint16_t slot, uint16_t arrayId, uint8_t type)
{
    Disk* disk = FindDisk(slot);
    if (disk == nullptr || disk->type == RAID_DISK || disk->status != 0 || type > ARRAY_SPARE ||
        (type == ARRAY_SPARE && FindArray(arrayId) == nullptr))
        return QDR_ERR_PARAMETER;
    // The slot leaves every spare list before it gets its new role, so it stands in one list at
    // most and is not entered twice when set again.
    for (Array& array : m_vecArrays)
        array.spares.erase(std::remove(array.spares.begin(), array.spares.end(), slot), array.spares.end());
    disk->type = type;
    // A dedicated spare belongs to its array: it goes free only with that array.
    disk->arrayId = type == ARRAY_SPARE ? arrayId : NO_ARRAY;
    if (type == ARRAY_SPARE)
        FindArray(arrayId)->spares.push_back(slot);
    return 0;
}

// True means the slot exists, whether or not an array was hit or a spare took over. With auto
// rebuild, a fitting spare takes the failed disk's place among the members and a rebuild starts.
bool CRaidModel::FailDisk(uint16_t slot, bool autoRebuild)
{
    Disk* disk = FindDisk(slot);
    if (disk == nullptr)
        return false;
    disk->status = 1;
    Array* array = disk->arrayId == NO_ARRAY ? nullptr : FindArray(disk->arrayId);
    if (array == nullptr)
        return true;
    array->status = DEMOTION;
    if (!autoRebuild)
        return true;
    // The failed disk's own size does not count: with members of 2000, 1000 and 1000, losing the
    // first lets a spare of 1000 in.
    uint64_t smallest = UINT64_MAX;
    for (uint16_t member : array->members)
        if (const Disk* m = FindDisk(member); m != nullptr && m->slot != slot)
            smallest = std::min(smallest, m->capacityMb);
    // The array's own spares first, then global ones; a spare smaller than the members does not fit.
    Disk* spare = nullptr;
    for (uint16_t s : array->spares)
        if (Disk* d = FindDisk(s); d != nullptr && d->status == 0 && d->capacityMb >= smallest)
        {
            spare = d;
            break;
        }
    // The null test keeps a spare already found and otherwise settles on the first global one that
    // fits.
    for (Disk& d : m_vecDisks)
        if (spare == nullptr && d.type == GLOBAL_SPARE && d.status == 0 && d.capacityMb >= smallest)
            spare = &d;
    // Without a fitting spare the array stays degraded until Rebuild is called with a free disk.
    if (spare == nullptr)
        return true;
    array->spares.erase(std::remove(array->spares.begin(), array->spares.end(), spare->slot),
                        array->spares.end());
    // The spare takes the failed slot's position, so the member order and count stay the same.
    std::replace(array->members.begin(), array->members.end(), slot, spare->slot);
    // The failed disk stays listed with the array it failed in: it is not free for a new one.
    disk->type = GENERAL;
    spare->type = RAID_DISK;
    spare->arrayId = array->id;
    StartTask(*array, TASK_REBUILD);
    return true;
}

uint32_t CRaidModel::DeleteArray(uint16_t arrayId)
{
    if (FindArray(arrayId) == nullptr)
        return QDR_ERR_PARAMETER;
    // Matches by array id, so dedicated spares and disks still joining through a migration are
    // released along with the members.
    for (Disk& disk : m_vecDisks)
        if (disk.arrayId == arrayId)
        {
            disk.type = GENERAL;
            // A failed disk keeps the id it failed under; CreateArray does not reuse an id still held.
            if (disk.status == 0)
                disk.arrayId = NO_ARRAY;
        }
    // Virtual disks go with their array; left behind, they would point to an id that a later array
    // may be given.
    m_vecVirtual.erase(std::remove_if(m_vecVirtual.begin(), m_vecVirtual.end(),
                                      [&](const VirtualDisk& vd) { return vd.arrayId == arrayId; }),
                       m_vecVirtual.end());
    m_vecArrays.erase(std::remove_if(m_vecArrays.begin(), m_vecArrays.end(),
                                     [&](const Array& array) { return array.id == arrayId; }),
                      m_vecArrays.end());
    return 0;
}

uint32_t CRaidModel::DeleteVirtualDisk(uint16_t id)
{
    const auto it = std::find_if(m_vecVirtual.begin(), m_vecVirtual.end(),
                                 [&](const VirtualDisk& vd) { return vd.id == id; });
    if (it == m_vecVirtual.end())
        return QDR_ERR_PARAMETER;
    m_vecVirtual.erase(it);
    return 0;
}

// The repair runs as a task of the whole array, so it needs a degraded array with no running task.
// When it ends, EndTask resets the status of all virtual disks on that array, not just the one
// named here.
uint32_t CRaidModel::RepairVirtualDisk(uint16_t id)
{
    for (const VirtualDisk& vd : m_vecVirtual)
        if (vd.id == id)
        {
            Array* array = FindArray(vd.arrayId);
            if (array == nullptr || array->status != DEMOTION || array->task.state == 1)
                return QDR_ERR_PARAMETER;
            StartTask(*array, TASK_REPAIR);
            return 0;
        }
    return QDR_ERR_PARAMETER;
}

namespace
{

// Maps a task kind to its place in m_rates. Initialisation uses place 0, as does any kind not
// named here, so the index stays within 0 to 3.
size_t RateIndex(uint8_t kind)
{
    switch (kind)
    {
    case CRaidModel::TASK_REBUILD:
        return 1;
    case CRaidModel::TASK_MIGRATE:
        return 2;
    case CRaidModel::TASK_REPAIR:
        return 3;
    default:
        return 0;
    }
}

} // namespace

void CRaidModel::SetTaskRate(uint8_t kind, double percentPerSecond)
{
    m_rates[RateIndex(kind)] = percentPerSecond;
}

void CRaidModel::StartTask(Array& array, uint8_t kind)
{
    // In order: kind, running state, progress, start time and rate. The task replaces whatever the
    // array had, so callers that must not interrupt a job test the state first.
    array.task = Task{kind, 1, 0, m_iNowMs, m_rates[RateIndex(kind)]};
}

// Applies what a finished job changes, then clears the task so that the array can take another
// one. Initialisation changes nothing else.
void CRaidModel::EndTask(Array& array)
{
    switch (array.task.kind)
    {
    case TASK_REBUILD:
        // With a second failed member the array stays degraded after the rebuild, and another one
        // is needed.
        if (std::all_of(array.members.begin(), array.members.end(),
                        [&](uint16_t slot)
                        {
                            const Disk* disk = FindDisk(slot);
                            return disk != nullptr && disk->status == 0;
                        }))
            array.status = ONLINE;
        break;
    case TASK_MIGRATE:
        // Only now do the new disks count as members and the level change; until then the capacity
        // is still that of the old array.
        array.members.insert(array.members.end(), array.incoming.begin(), array.incoming.end());
        array.incoming.clear();
        array.level = array.targetLevel;
        break;
    case TASK_REPAIR:
        for (VirtualDisk& vd : m_vecVirtual)
            if (vd.arrayId == array.id)
                vd.status = 0;
        break;
    default:
        break;
    }
    array.task = Task{};
}

// Works progress out from the start time instead of adding steps, so it does not matter how often
// it is called. At 2 percent per second, 30000 ms after the start give 60, and from 50000 ms on
// the job ends.
void CRaidModel::SetClock(int64_t nowMs)
{
    m_iNowMs = nowMs;
    for (Array& array : m_vecArrays)
    {
        Task& task = array.task;
        // A rate of zero or less freezes the job, and a clock at or before its start leaves the
        // progress alone.
        if (task.state != 1 || task.rate <= 0 || nowMs <= task.startMs)
            continue;
        const double percent = static_cast<double>(nowMs - task.startMs) * task.rate / 1000.0;
        if (percent >= 100.0)
            EndTask(array);
        else
            task.progress = static_cast<uint16_t>(percent);
    }
}

uint32_t CRaidModel::StartInit(uint16_t arrayId)
{
    Array* array = FindArray(arrayId);
    if (array == nullptr || array->task.state == 1)
        return QDR_ERR_PARAMETER;
    StartTask(*array, TASK_INIT);
    return 0;
}

// The way to rebuild by hand: a free, healthy disk replaces one lost member of a degraded array. A
// spare is refused here, since its type is not GENERAL.
uint32_t CRaidModel::Rebuild(uint16_t arrayId, uint16_t slot)
{
    Array* array = FindArray(arrayId);
    Disk* disk = FindDisk(slot);
    if (array == nullptr || disk == nullptr || array->status != DEMOTION || array->task.state == 1 ||
        disk->type != GENERAL || disk->arrayId != NO_ARRAY || disk->status != 0)
        return QDR_ERR_PARAMETER;
    uint64_t smallest = UINT64_MAX;
    uint16_t* failed = nullptr;
    for (uint16_t& member : array->members)
    {
        const Disk* m = FindDisk(member);
        // Picks the first member that is missing or failed; later ones wait for another call.
        // Healthy members set the smallest size allowed for the new disk.
        if (m == nullptr || m->status != 0)
            failed = failed ? failed : &member;
        else
            smallest = std::min(smallest, m->capacityMb);
    }
    // With no healthy member left there is nothing to compare with, so a disk of any size is
    // taken.
    if (failed == nullptr || (smallest != UINT64_MAX && disk->capacityMb < smallest))
        return QDR_ERR_PARAMETER;
    if (Disk* old = FindDisk(*failed))
        old->type = GENERAL; // listed with its array still, as after a spare took over
    *failed = slot;
    disk->type = RAID_DISK;
    disk->arrayId = arrayId;
    StartTask(*array, TASK_REBUILD);
    return 0;
}

const std::vector<uint8_t>& CRaidModel::ModeLevels()
{
    static const std::vector<uint8_t> levels = {RAID0, RAID1, RAID10, RAID5, JBOD};
    return levels;
}

// The same levels in the same order, as decimal numbers with commas between them and none at the
// ends.
std::string CRaidModel::ModeLevelsText()
{
    std::string text;
    for (uint8_t level : ModeLevels())
        text += (text.empty() ? "" : ",") + std::to_string(level);
    return text;
}

// Lists changes to another level only. Migrate also accepts the present level, which just adds
// disks.
std::vector<uint8_t> CRaidModel::MigrationTargets(uint8_t level)
{
    switch (level)
    {
    case RAID1:
        return {RAID5};
    case RAID5:
        return {RAID6};
    default:
        return {};
    }
}

uint32_t CRaidModel::Migrate(uint16_t arrayId, uint8_t level, const std::vector<uint16_t>& diskSlots)
{
    Array* array = FindArray(arrayId);
    if (array == nullptr || array->status != ONLINE || array->task.state == 1 || diskSlots.empty())
        return QDR_ERR_PARAMETER;
    const std::vector<uint8_t> targets = MigrationTargets(array->level);
    if (level != array->level && std::find(targets.begin(), targets.end(), level) == targets.end())
        return QDR_ERR_PARAMETER;
    const size_t total = array->members.size() + diskSlots.size();
    // The new level must suit old and new disks together: a RAID1 pair plus one disk makes 3,
    // enough for RAID5, while staying at RAID1 is refused because that takes exactly 2.
    if (total > static_cast<size_t>(MAX_MEMBERS) || !MemberCountFits(level, static_cast<int>(total)))
        return QDR_ERR_PARAMETER;
    // The new disks alone must be distinct free disks: checked as a JBOD of them.
    if (!FreeMembersFit(JBOD, diskSlots))
        return QDR_ERR_PARAMETER;
    // The disks are claimed at once so that nothing else can take them during the migration, but
    // they wait in incoming until EndTask makes them members.
    for (uint16_t slot : diskSlots)
    {
        Disk* disk = FindDisk(slot);
        disk->type = RAID_DISK;
        disk->arrayId = arrayId;
    }
    array->incoming = diskSlots;
    array->targetLevel = level;
    StartTask(*array, TASK_MIGRATE);
    return 0;
}

// Changes the status alone: disks and virtual disks stay with the array. While it is out of line,
// Migrate, Rebuild and RepairVirtualDisk refuse it, as they ask for other states.
bool CRaidModel::Unplug(uint16_t arrayId)
{
    Array* array = FindArray(arrayId);
    if (array == nullptr)
        return false;
    array->status = OUT_OF_LINE;
    return true;
}

std::vector<uint8_t> CRaidModel::PhysicalDiskList() const
{
    QDR_PHY_DISK_LIST list{};
    // Takes no more disks than the record has entries for, and count tells how many were filled.
    const size_t count = std::min(m_vecDisks.size(), std::size(list.disks));
    list.size = sizeof(list);
    list.count = static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i)
    {
        const Disk& disk = m_vecDisks[i];
        QDR_PHY_DISK& entry = list.disks[i];
        entry.slot = disk.slot;
        entry.type = disk.type;
        entry.status = disk.status;
        // The serial follows from the slot, so it is the same on each call: slot 3 gives
        // RAIDSIM1003.
        PutName(entry.serial, "RAIDSIM" + std::to_string(1000 + disk.slot));
        PutCapacity(entry, disk.capacityMb);
        // The name stays blank for a disk without an array, and for a failed disk whose array was
        // deleted, although that one still reports the old id.
        for (const Array& array : m_vecArrays)
            if (array.id == disk.arrayId)
                PutName(entry.arrayName, array.name);
        entry.arrayId = disk.arrayId;
    }
    return BytesOf(list);
}

std::vector<uint8_t> CRaidModel::ArrayList() const
{
    QDR_ARRAY_LIST list{};
    const size_t count = std::min(m_vecArrays.size(), std::size(list.arrays));
    list.size = sizeof(list);
    list.count = static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i)
    {
        const Array& array = m_vecArrays[i];
        QDR_ARRAY_INFO& entry = list.arrays[i];
        entry.arrayId = array.id;
        entry.level = array.level;
        entry.status = array.status;
        PutCapacity(entry, ArrayCapacityMb(array));
        // Split by hand like PutCapacity, which fills only the capacity fields.
        const uint64_t freeKib = ArrayFreeMb(array) * 1024;
        entry.freeHigh = static_cast<uint32_t>(freeKib >> 32);
        entry.freeLow = static_cast<uint32_t>(freeKib & 0xFFFFFFFFU);
        PutName(entry.name, array.name);
        const size_t members = std::min(array.members.size(), std::size(entry.members));
        const size_t spares = std::min(array.spares.size(), std::size(entry.spares));
        entry.memberCount = static_cast<uint8_t>(members);
        entry.spareCount = static_cast<uint8_t>(spares);
        for (size_t m = 0; m < members; ++m)
            entry.members[m] = array.members[m];
        for (size_t s = 0; s < spares; ++s)
            entry.spares[s] = array.spares[s];
        entry.task.kind = array.task.kind;
        entry.task.state = array.task.state;
        entry.task.progress = array.task.progress;
    }
    return BytesOf(list);
}

std::vector<uint8_t> CRaidModel::VirtualDiskList() const
{
    QDR_VIRTUAL_DISK_LIST list{};
    const size_t count = std::min(m_vecVirtual.size(), std::size(list.disks));
    list.size = sizeof(list);
    list.count = static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i)
    {
        const VirtualDisk& vd = m_vecVirtual[i];
        QDR_VIRTUAL_DISK& entry = list.disks[i];
        entry.id = vd.id;
        entry.status = vd.status;
        // The level is looked up in the array each time, so it follows a finished migration.
        for (const Array& array : m_vecArrays)
            if (array.id == vd.arrayId)
                entry.level = array.level;
        entry.arrayId = vd.arrayId;
        PutName(entry.name, vd.name);
        PutCapacity(entry, vd.capacityMb);
        entry.task.progress = 0xFFFF;
    }
    return BytesOf(list);
}

// Takes over a saved state as a whole or not at all: the checks run on the arguments, and the
// members are assigned only after all have passed.
bool CRaidModel::Restore(const std::vector<Disk>& disks, const std::vector<Array>& arrays,
                         const std::vector<VirtualDisk>& virtualDisks, int64_t nowMs)
{
    if (disks.size() > static_cast<size_t>(MAX_DISKS) || arrays.size() > static_cast<size_t>(MAX_ARRAYS) ||
        virtualDisks.size() > static_cast<size_t>(MAX_VIRTUAL_DISKS))
        return false;
    const auto hasDisk = [&](uint16_t slot)
    { return std::any_of(disks.begin(), disks.end(), [&](const Disk& d) { return d.slot == slot; }); };
    const auto hasArray = [&](uint16_t id)
    { return std::any_of(arrays.begin(), arrays.end(), [&](const Array& a) { return a.id == id; }); };
    // Each disk is compared with those before it, so a slot used twice is found at its second
    // entry.
    for (size_t i = 0; i < disks.size(); ++i)
        if (disks[i].type > RAID_DISK ||
            std::any_of(disks.begin(), disks.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const Disk& d) { return d.slot == disks[i].slot; }))
            return false;
    for (size_t i = 0; i < arrays.size(); ++i)
    {
        // Members, spares and disks still joining must all name a disk in the list, and names must
        // fit the records' fields.
        const Array& a = arrays[i];
        if (a.name.empty() || a.name.size() > NAME || a.members.size() > static_cast<size_t>(MAX_MEMBERS) ||
            a.spares.size() > static_cast<size_t>(MAX_MEMBERS) ||
            !std::all_of(a.members.begin(), a.members.end(), hasDisk) ||
            !std::all_of(a.spares.begin(), a.spares.end(), hasDisk) ||
            !std::all_of(a.incoming.begin(), a.incoming.end(), hasDisk) ||
            std::any_of(arrays.begin(), arrays.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const Array& b) { return b.id == a.id; }))
            return false;
    }
    for (const VirtualDisk& vd : virtualDisks)
        if (!hasArray(vd.arrayId) || vd.name.empty() || vd.name.size() > NAME)
            return false;
    m_vecDisks = disks;
    m_vecArrays = arrays;
    m_vecVirtual = virtualDisks;
    m_iNowMs = nowMs;
    for (Array& array : m_vecArrays)
    {
        Task& task = array.task;
        // The start is moved so that a running job goes on from its saved progress and the time in
        // between does not count: 60 percent at 2 per second puts it 30000 ms before nowMs.
        if (task.state == 1 && task.rate > 0)
            task.startMs = nowMs - static_cast<int64_t>(task.progress * 1000.0 / task.rate);
    }
    return true;
}

// Four of the eight disks form a RAID5 of 3 x 1907729 = 5723187 MB, of which VD1 takes 512000.
// Slots 4 to 7 stay free for spares, rebuilds and migrations.
CRaidModel CRaidModel::Demo()
{
    CRaidModel model;
    model.SetDisks(8, 1907729);
    uint16_t id = 0;
    model.CreateArray(RAID5, "Array1", {0, 1, 2, 3}, &id);
    model.CreateVirtualDisk(id, "VD1", 500 * 1024);
    return model;
}

} // namespace QuadrelSim
