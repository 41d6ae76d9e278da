// Reads arbitrary bytes as the three RAID lists a device answers with and runs every entry the
// clamped counts reach through every display text.
#include "Pages/Config/CRaidConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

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

void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CRaidConfig raid;
    const auto disks = Record<tagPhyDiskList>(pData, nSize);
    const auto arrays = Record<tagArrayList>(pData, nSize);
    const auto virtualDisks = Record<tagVirtualDiskList>(pData, nSize);

    const int iDisks = CRaidConfig::ClampCount(disks->dwCount, CRaidConfig::MAX_DISKS);
    Check(iDisks >= 0 && iDisks <= 16);
    for (int i = 0; i < iDisks; ++i)
    {
        const tagPhyDiskInfo& disk = disks->struDisks[i];
        raid.GetDiskTypeText(disk.byType);
        raid.GetDiskStatusText(disk.byStatus);
        Check(CRaidConfig::NameText(disk.szArrayName).size() <= 16);
        CRaidConfig::CapacityGB(disk.dwCapacityHigh, disk.dwCapacityLow);
        const int iSpare = raid.GetSpareState(*disks, i);
        Check(iSpare >= -1 && iSpare <= 255);
    }
    const int iArrays = CRaidConfig::ClampCount(arrays->dwCount, CRaidConfig::MAX_ARRAYS);
    for (int i = 0; i < iArrays; ++i)
    {
        const tagArrayInfo& array = arrays->struArrays[i];
        raid.GetRaidLevelText(array.byLevel);
        raid.GetArrayStatusText(array.byStatus);
        raid.GetBgTaskText(array.struBgTask);
        Check(CRaidConfig::NameText(array.szName).size() <= 16);
        std::vector<int> vecLevels;
        const int iMembers = CRaidConfig::ClampCount(array.byMemberCount, CRaidConfig::MAX_MEMBERS);
        for (int m = 0; m < iMembers; ++m)
            vecLevels.push_back(array.wMembers[m]);
        const int iSpares = CRaidConfig::ClampCount(array.bySpareCount, CRaidConfig::MAX_MEMBERS);
        for (int s = 0; s < iSpares; ++s)
            vecLevels.push_back(array.wSpares[s]);
        raid.GetRaidLevelListText(vecLevels);
        raid.GetRaidLevelMaskText(array.wMembers[0]);
        raid.GetInterfaceTypeText(array.wSpares[0]);
    }
    const int iVirtual = CRaidConfig::ClampCount(virtualDisks->dwCount, CRaidConfig::MAX_VIRTUAL_DISKS);
    for (int i = 0; i < iVirtual; ++i)
    {
        const tagVirtualDiskInfo& vd = virtualDisks->struDisks[i];
        raid.GetVirtualDiskStatusText(vd.byStatus);
        raid.GetRaidLevelText(vd.byLevel);
        raid.GetBgTaskText(vd.struBgTask);
        Check(CRaidConfig::NameText(vd.szName).size() <= 16);
    }
    return 0;
}
