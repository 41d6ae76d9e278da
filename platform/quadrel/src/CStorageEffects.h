#pragma once
// What a device's restart brings beside its configuration blocks: a RAID switch waits for it and then
// rebuilds the disk table, an upgrade shows its build date; a changed eSATA use restarts the device.

#include <cstdint>
#include <vector>

namespace QuadrelSim
{

class CRaidModel;
class CSimDevice;
struct ConfigCommand;

class CStorageEffects
{
public:
    // After a set of the device (its lock held): true when the device restarts by itself.
    static bool AfterSet(CSimDevice& device, const ConfigCommand& entry, const std::vector<uint8_t>& after);
    // At a restart (the device's lock held): a pending RAID switch takes effect, and a finished
    // upgrade dates the firmware's build to the world's day.
    static void AtRestart(CSimDevice& device, int64_t nowMs);
    // The disk table (QDR_HDCFG) of a recorder whose disks are its adapter's: the virtual disks while
    // RAID is on, else each disk on its own.
    static void ListAdapterDisks(const CRaidModel& model, bool raidOn, uint8_t* block);
    // A disk formatted to its end (the table entry) is in normal state.
    static void Formatted(std::vector<uint8_t>& disks, int32_t disk);

    static constexpr int64_t ESATA_RESTART_MS = 3000;
};

} // namespace QuadrelSim
