// Reads arbitrary bytes as the three RAID lists a device answers with and runs every entry the
// clamped counts reach through every display text.
#include "Pages/Config/Raid/CRaidConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Cuts the next sizeof(T) bytes off the input and advances the caller's pointer and size, so
// successive calls read successive records. When the input runs short, the rest of the record
// stays zero. Each record has its own heap block, which lets a memory checker see reads past its
// end.
template <typename T> std::unique_ptr<T> Record(const uint8_t*& pData, size_t& nSize)
{
    auto record = std::make_unique<T>();
    std::memset(record.get(), 0, sizeof(T));
    const size_t n = std::min(nSize, sizeof(T));
    std::memcpy(record.get(), pData, n);
    pData += n;
    nSize -= n;
    return record;
}

// Aborts in every build, unlike assert, which NDEBUG removes.
void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CRaidConfig raid;
    const auto disks = Record<QDR_PHY_DISK_LIST>(pData, nSize);
    const auto arrays = Record<QDR_ARRAY_LIST>(pData, nSize);
    const auto virtualDisks = Record<QDR_VIRTUAL_DISK_LIST>(pData, nSize);

    // The count is arbitrary input and bounds the index below, so it must be clamped before the
    // loop.
    const int iDisks = CRaidConfig::ClampCount(disks->count, CRaidConfig::MAX_DISKS);
    Check(iDisks >= 0 && iDisks <= 16);
    for (int i = 0; i < iDisks; ++i)
    {
        const QDR_PHY_DISK& disk = disks->disks[i];
        raid.GetDiskTypeText(disk.type);
        raid.GetDiskStatusText(disk.status);
        // The name's bytes may hold no terminator at all; the text must still stop at 16
        // characters.
        Check(CRaidConfig::NameText(disk.arrayName).size() <= 16);
        CRaidConfig::CapacityGB(disk.capacityHigh, disk.capacityLow);
        // The whole list is passed along with the index, and the answer must be -1 or fit a byte.
        const int iSpare = raid.GetSpareState(*disks, i);
        Check(iSpare >= -1 && iSpare <= 255);
    }
    const int iArrays = CRaidConfig::ClampCount(arrays->count, CRaidConfig::MAX_ARRAYS);
    for (int i = 0; i < iArrays; ++i)
    {
        const QDR_ARRAY_INFO& array = arrays->arrays[i];
        raid.GetRaidLevelText(array.level);
        raid.GetArrayStatusText(array.status);
        raid.GetBgTaskText(array.task);
        Check(CRaidConfig::NameText(array.name).size() <= 16);
        std::vector<int> vecLevels;
        // The inner counts are as arbitrary as the outer one and need their own clamp.
        const int iMembers = CRaidConfig::ClampCount(array.memberCount, CRaidConfig::MAX_MEMBERS);
        for (int m = 0; m < iMembers; ++m)
            vecLevels.push_back(array.members[m]);
        // Spares are appended behind the members, so the list text sees up to twice MAX_MEMBERS
        // values.
        const int iSpares = CRaidConfig::ClampCount(array.spareCount, CRaidConfig::MAX_MEMBERS);
        for (int s = 0; s < iSpares; ++s)
            vecLevels.push_back(array.spares[s]);
        raid.GetRaidLevelListText(vecLevels);
        // Members and spares serve here merely as a source of arbitrary codes, read whatever the
        // counts say.
        raid.GetRaidLevelMaskText(array.members[0]);
        raid.GetInterfaceTypeText(array.spares[0]);
    }
    const int iVirtual = CRaidConfig::ClampCount(virtualDisks->count, CRaidConfig::MAX_VIRTUAL_DISKS);
    for (int i = 0; i < iVirtual; ++i)
    {
        const QDR_VIRTUAL_DISK& vd = virtualDisks->disks[i];
        raid.GetVirtualDiskStatusText(vd.status);
        raid.GetRaidLevelText(vd.level);
        raid.GetBgTaskText(vd.task);
        Check(CRaidConfig::NameText(vd.name).size() <= 16);
    }
    return 0;
}
