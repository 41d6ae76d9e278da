/*
 * Applies what a configuration change or a restart does to a simulated device's storage and
 * firmware blocks. A RAID switch takes two steps: AfterSet only notes the requested mode on the
 * device, and AtRestart later consumes it and rebuilds the disk table. A pending firmware upgrade
 * is likewise finished at restart. Disk tables are copied out of the raw block, edited and copied
 * back, so a change counts only once the final memcpy has run. Formatted turns the raw entries
 * left by a rebuild into usable ones.
 */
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
constexpr uint32_t STATUS_NORMAL = 0;
constexpr uint32_t STATUS_RAW = 1;
constexpr uint8_t TYPE_VIRTUAL = 4;

// Returns a copy, so callers must write it back; the block must hold at least sizeof(QDR_HDCFG)
// bytes.
QDR_HDCFG TableOf(const uint8_t* block)
{
    QDR_HDCFG table;
    std::memcpy(&table, block, sizeof(table));
    return table;
}

// Overwrites four bytes in place without growing the block, so at + 4 must lie within it.
void Put32(std::vector<uint8_t>& block, size_t at, uint32_t value)
{
    std::memcpy(block.data() + at, &value, sizeof(value));
}

} // namespace

bool CStorageEffects::AfterSet(CSimDevice& device, const ConfigCommand& entry,
                               const std::vector<uint8_t>& after)
{
    // The size check keeps the one-byte read of raidMode inside the block. A second set before the
    // restart replaces the first.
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
            // A reference into the device's own block, so the writes below change the stored
            // configuration directly.
            std::vector<uint8_t>& block = device.Block(*general, 0);
            // A file that names no build date is dated the day it went in.
            Put32(block, offsetof(QDR_DEVICECFG_V40, common.softwareBuildDate),
                  firmware.buildDate != 0 ? firmware.buildDate
                                          : static_cast<uint32_t>((f[0] % 100) << 16 | f[1] << 8 | f[2]));
            // Version 0 keeps the old version; otherwise block and setup change together so that
            // they agree.
            if (firmware.version != 0)
            {
                Put32(block, offsetof(QDR_DEVICECFG_V40, common.softwareVersion), firmware.version);
                device.MutableSetup().softwareVersion = firmware.version;
            }
        }
    }
    // Negative means no switch is waiting. The upgrade is handled first because this return would
    // skip it.
    if (device.m_iRaidPending < 0)
        return;
    const bool on = device.m_iRaidPending == 1;
    // Cleared before the lookup, so one request is consumed by one restart even when no table is
    // found.
    device.m_iRaidPending = -1;
    const ConfigCommand* hd = CConfigCatalog::Find(QDR_GET_HDCFG, &isSet);
    if (!hd)
        return;
    std::vector<uint8_t>& block = device.Block(*hd, 0);
    if (const auto& laidOut = device.Setup().raid)
    {
        // The device's live RAID model takes precedence over the layout in its setup.
        ListAdapterDisks(device.m_pRaid ? *device.m_pRaid : *laidOut, on, block.data());
        return;
    }
    const auto& members = device.Setup().disks;
    QDR_HDCFG table = TableOf(block.data());
    // Clears every slot, or entries of a longer earlier list would linger behind the new count.
    std::fill(std::begin(table.disks), std::end(table.disks), QDR_SINGLE_HD{});
    if (on)
    {
        // One array of all members, not formatted yet.
        uint32_t capacity = 0;
        for (const DiskSetup& disk : members)
            capacity += static_cast<uint32_t>(disk.capacityMb);
        // Three members of 1000 MB become one entry of 3000 MB in slot 0, with its free space left
        // cleared.
        table.diskCount = 1;
        table.disks[0].capacity = capacity;
        table.disks[0].status = STATUS_RAW;
        table.disks[0].type = TYPE_VIRTUAL;
    }
    else
    {
        // Members beyond the table's slots are left out.
        table.diskCount = static_cast<uint32_t>(std::min(members.size(), std::size(table.disks)));
        for (size_t d = 0; d < table.diskCount; ++d)
        {
            table.disks[d].diskNo = static_cast<uint32_t>(d);
            table.disks[d].capacity = static_cast<uint32_t>(members[d].capacityMb);
            table.disks[d].status = STATUS_RAW;
        }
    }
    std::memcpy(block.data(), &table, sizeof(table));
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
    QDR_HDCFG table = TableOf(block);
    const uint32_t count = static_cast<uint32_t>(std::min(capacities.size(), std::size(table.disks)));
    table.diskCount = count;
    // Clearing also sets the status to 0, which is STATUS_NORMAL, so the loop need not set it.
    std::fill(std::begin(table.disks), std::end(table.disks), QDR_SINGLE_HD{});
    for (uint32_t d = 0; d < count; ++d)
    {
        // In use as the recorder found it: normal, every megabyte free.
        table.disks[d].diskNo = d;
        table.disks[d].capacity = capacities[d];
        table.disks[d].freeSpace = capacities[d];
        if (raidOn)
            table.disks[d].type = TYPE_VIRTUAL;
    }
    std::memcpy(block, &table, sizeof(table));
}

void CStorageEffects::Formatted(std::vector<uint8_t>& disks, int32_t disk)
{
    QDR_HDCFG table = TableOf(disks.data());
    // Clamped because the count comes from the stored block and bounds the indexing below.
    const uint32_t count = std::min<uint32_t>(table.diskCount, std::size(table.disks));
    for (uint32_t d = 0; d < count; ++d)
    {
        // 0xFF selects every listed disk; another number selects that slot alone, and one outside
        // the count changes nothing.
        if (disk != 0xFF && static_cast<int32_t>(d) != disk)
            continue;
        table.disks[d].status = STATUS_NORMAL;
        table.disks[d].freeSpace = table.disks[d].capacity;
    }
    std::memcpy(disks.data(), &table, sizeof(table));
}

} // namespace QuadrelSim
