#include "CStorageEffects.h"

#include "CConfigCatalog.h"
#include "CRecordIndex.h"
#include "CSimDevice.h"

#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/RaidModel.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace QuadrelSim
{

namespace
{

constexpr uint32_t DEVICE_GET = 1100;
constexpr uint32_t RAID_SWITCH_GET = 6001;
constexpr uint32_t ESATA_GET = 6120;
// The disk table: a count, then 33 entries of 144 bytes.
constexpr size_t DISK_COUNT = 4;
constexpr size_t DISKS = 8;
constexpr size_t DISK_ENTRY = 144;
constexpr size_t DISK_ENTRIES = 33;
constexpr size_t NUMBER = 0;
constexpr size_t CAPACITY = 4;
constexpr size_t FREE = 8;
constexpr size_t STATUS = 12;
constexpr size_t TYPE = 17;
constexpr uint32_t STATUS_NORMAL = 0;
constexpr uint32_t STATUS_RAW = 1;
constexpr uint8_t TYPE_VIRTUAL = 4;

void Put32(std::vector<uint8_t>& block, size_t at, uint32_t value)
{
    std::memcpy(block.data() + at, &value, sizeof(value));
}

uint32_t Get32(const std::vector<uint8_t>& block, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, block.data() + at, sizeof(value));
    return value;
}

} // namespace

bool CStorageEffects::AfterSet(CSimDevice& device, const ConfigCommand& entry,
                               const std::vector<uint8_t>& after)
{
    if (entry.Key() == RAID_SWITCH_GET && after.size() > offsetof(QDR_RAID_SWITCH_CFG, raidMode))
    {
        device.m_iRaidPending = after[offsetof(QDR_RAID_SWITCH_CFG, raidMode)];
        return false;
    }
    return entry.Key() == ESATA_GET;
}

void CStorageEffects::AtRestart(CSimDevice& device, int64_t nowMs)
{
    bool isSet = false;
    if (device.m_bUpgradePending)
    {
        device.m_bUpgradePending = false;
        if (const ConfigCommand* general = CConfigCatalog::Find(DEVICE_GET, &isSet))
        {
            int f[6];
            CRecordIndex::LocalFields(nowMs / 1000, f);
            const FirmwareInfo& firmware = device.m_struPendingFirmware;
            std::vector<uint8_t>& block = device.Block(*general, 0);
            // A file that names no build date is dated the day it went in.
            Put32(block, offsetof(QDR_DEVICECFG_V40, common.softwareBuildDate),
                  firmware.buildDate != 0 ? firmware.buildDate
                                          : static_cast<uint32_t>((f[0] % 100) << 16 | f[1] << 8 | f[2]));
            if (firmware.version != 0)
            {
                Put32(block, offsetof(QDR_DEVICECFG_V40, common.softwareVersion), firmware.version);
                device.MutableSetup().softwareVersion = firmware.version;
            }
        }
    }
    if (device.m_iRaidPending < 0)
        return;
    const bool on = device.m_iRaidPending == 1;
    device.m_iRaidPending = -1;
    const ConfigCommand* hd = CConfigCatalog::Find(QDR_GET_HDCFG, &isSet);
    if (!hd)
        return;
    std::vector<uint8_t>& block = device.Block(*hd, 0);
    if (const auto& laidOut = device.Setup().raid)
    {
        ListAdapterDisks(device.m_pRaid ? *device.m_pRaid : *laidOut, on, block.data());
        return;
    }
    const auto& members = device.Setup().disks;
    for (size_t d = 0; d < DISK_ENTRIES; ++d)
        std::memset(block.data() + DISKS + DISK_ENTRY * d, 0, DISK_ENTRY);
    if (on)
    {
        // One array of all members, not formatted yet.
        uint32_t capacity = 0;
        for (const DiskSetup& disk : members)
            capacity += static_cast<uint32_t>(disk.capacityMb);
        Put32(block, DISK_COUNT, 1);
        Put32(block, DISKS + CAPACITY, capacity);
        Put32(block, DISKS + FREE, 0);
        Put32(block, DISKS + STATUS, STATUS_RAW);
        block[DISKS + TYPE] = TYPE_VIRTUAL;
        return;
    }
    Put32(block, DISK_COUNT, static_cast<uint32_t>(std::min(members.size(), DISK_ENTRIES)));
    for (size_t d = 0; d < members.size() && d < DISK_ENTRIES; ++d)
    {
        const size_t at = DISKS + DISK_ENTRY * d;
        Put32(block, at + NUMBER, static_cast<uint32_t>(d));
        Put32(block, at + CAPACITY, static_cast<uint32_t>(members[d].capacityMb));
        Put32(block, at + STATUS, STATUS_RAW);
    }
}

void CStorageEffects::ListAdapterDisks(const CRaidModel& model, bool raidOn, uint8_t* block)
{
    std::vector<uint32_t> capacities;
    if (raidOn)
        for (const CRaidModel::VirtualDisk& disk : model.VirtualDisks())
            capacities.push_back(static_cast<uint32_t>(disk.capacityMb));
    else
        for (const CRaidModel::Disk& disk : model.Disks())
            capacities.push_back(static_cast<uint32_t>(disk.capacityMb));
    const uint32_t count = static_cast<uint32_t>(std::min(capacities.size(), DISK_ENTRIES));
    std::vector<uint8_t> table(DISKS + DISK_ENTRY * DISK_ENTRIES, 0);
    std::memcpy(table.data(), block, table.size());
    Put32(table, DISK_COUNT, count);
    for (uint32_t d = 0; d < DISK_ENTRIES; ++d)
    {
        const size_t at = DISKS + DISK_ENTRY * d;
        std::fill_n(table.begin() + static_cast<std::ptrdiff_t>(at), DISK_ENTRY, uint8_t{0});
        if (d >= count)
            continue;
        // In use as the recorder found it: normal, every megabyte free.
        Put32(table, at + NUMBER, d);
        Put32(table, at + CAPACITY, capacities[d]);
        Put32(table, at + FREE, capacities[d]);
        if (raidOn)
            table[at + TYPE] = TYPE_VIRTUAL;
    }
    std::memcpy(block, table.data(), table.size());
}

void CStorageEffects::Formatted(std::vector<uint8_t>& disks, int32_t disk)
{
    const uint32_t count = std::min<uint32_t>(Get32(disks, DISK_COUNT), DISK_ENTRIES);
    for (uint32_t d = 0; d < count; ++d)
    {
        const size_t at = DISKS + DISK_ENTRY * d;
        if (disk != 0xFF && static_cast<int32_t>(d) != disk)
            continue;
        Put32(disks, at + STATUS, STATUS_NORMAL);
        Put32(disks, at + FREE, Get32(disks, at + CAPACITY));
    }
}

} // namespace QuadrelSim
