// The tests' hold on a device's RAID adapter: its disks, and a disk that fails.
#include "RaidControl.h"

#include "CConfigCatalog.h"
#include "CDeviceOps.h"
#include "CSimDevice.h"
#include "CSimWorld.h"

#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/RaidModel.h>
#include <quadrel/SimControl.h>

#include <algorithm>
#include <cstddef>

namespace QuadrelSim
{

namespace
{

// The command whose block FailRaidDisk reads to learn how the adapter is set up.
constexpr uint32_t RAID_ADAPTER_GET = 1134;
// Byte offset of the auto rebuild switch in that block: any value but zero turns it on.
constexpr size_t AUTO_REBUILD = 20;

} // namespace

// The model's lists become the device's: what QDR_GetPDList and the two others answer from now on.
void PublishRaid(CSimDevice& device)
{
    const std::pair<uint32_t, std::vector<uint8_t>> lists[] = {
        {KEY_PD_LIST, device.m_pRaid->PhysicalDiskList()},
        {KEY_ARRAY_LIST, device.m_pRaid->ArrayList()},
        {KEY_VD_LIST, device.m_pRaid->VirtualDiskList()}};
    bool isSet = false;
    // A key the catalog does not know is skipped, and the other lists still go out.
    for (const auto& [key, bytes] : lists)
        if (const ConfigCommand* command = CConfigCatalog::Find(key, &isSet))
            device.Block(*command, 0) = bytes;
}

CRaidModel& RaidModelOf(CSimDevice& device)
{
    // The model is made once and then kept, so later calls work on the same disks and arrays. A
    // setup that brings its own RAID wins over the device type: a type 199 device with setup.raid
    // filled gets a copy of that, not the demo.
    if (!device.m_pRaid)
    {
        const DeviceSetup& setup = device.Setup();
        device.m_pRaid = std::make_shared<CRaidModel>(setup.raid                ? *setup.raid
                                                      : setup.deviceType == 199 ? CRaidModel::Demo()
                                                                                : CRaidModel());
    }
    // Handed out to be changed: the device keeps it across a restart.
    device.MarkChanged();
    CRaidModel& model = *device.m_pRaid;
    // StartTask copies the rate into the task, so these rates count for jobs started from now on;
    // a running job keeps the rate it began with.
    model.SetTaskRate(CRaidModel::TASK_INIT, CDeviceOps::RateOf(device, JobKind::ArrayInit));
    model.SetTaskRate(CRaidModel::TASK_REBUILD, CDeviceOps::RateOf(device, JobKind::Rebuild));
    model.SetTaskRate(CRaidModel::TASK_MIGRATE, CDeviceOps::RateOf(device, JobKind::Migration));
    model.SetTaskRate(CRaidModel::TASK_REPAIR, CDeviceOps::RateOf(device, JobKind::Repair));
    // Setting the clock closes jobs that are due before the caller acts, and gives a job the
    // caller starts the present time as its start. With a stale clock a new job would begin in the
    // past and jump ahead at the next refresh.
    model.SetClock(CSimWorld::Instance().Clock().Now());
    return model;
}

void RefreshRaid(int32_t userId)
{
    // No round trip of its own: the list call that follows makes it.
    const int id = CSimWorld::Instance().DeviceOfSession(userId);
    if (id < 0)
        return;
    CSimWorld::Instance().OnDevice(id,
                                   [](CSimDevice& device)
                                   {
                                       // Tested before RaidModelOf, which would otherwise create a
                                       // model here and let PublishRaid write over the laid-out
                                       // lists.
                                       if (device.m_pRaid)
                                       {
                                           RaidModelOf(device);
                                           PublishRaid(device);
                                       }
                                   });
}

bool SetRaidCallbackOutcome(int id, int state)
{
    return CSimWorld::Instance().OnDevice(id, [state](CSimDevice& device)
                                          { device.m_iRaidCallbackOutcome = state; });
}

bool SetQuickConfigOutcome(int id, uint32_t value)
{
    return CSimWorld::Instance().OnDevice(id, [value](CSimDevice& device)
                                          { device.m_nQuickConfigOutcome = value; });
}

bool PokeRaidList(int id, int list, const std::vector<uint8_t>& bytes)
{
    // Checked before the cast below, where a negative number would wrap to a huge key.
    if (list < 0 || list > 2)
        return false;
    // Relies on the three list keys being consecutive from KEY_PD_LIST: list 2 pokes KEY_PD_LIST +
    // 2. The model is not touched, so the next PublishRaid replaces the poked bytes.
    return CSimWorld::Instance().PokeConfig(id, KEY_PD_LIST + static_cast<uint32_t>(list), -1, bytes);
}

bool SetRaidDisks(int id, int count, uint32_t capacityMb)
{
    // SetDisks would clamp a count outside the range; here it is refused, and the device stays as
    // it was.
    if (count < 0 || count > CRaidModel::MAX_DISKS)
        return false;
    return CSimWorld::Instance().OnDevice(id,
                                          [&](CSimDevice& device)
                                          {
                                              // Arrays and virtual disks go along with the old
                                              // disks, so all three lists have to be published
                                              // again.
                                              RaidModelOf(device).SetDisks(count, capacityMb);
                                              PublishRaid(device);
                                          });
}

bool FailRaidDisk(int id, int slot)
{
    bool failed = false;
    const bool found = CSimWorld::Instance().OnDevice(
        id,
        [&](CSimDevice& device)
        {
            bool isSet = false;
            bool autoRebuild = false;
            // The switch is read at the moment of the failure, so a change to the adapter's
            // settings counts from the next failed disk. An unknown command or a block of 20 bytes
            // or fewer means no auto rebuild.
            if (const ConfigCommand* adapter = CConfigCatalog::Find(RAID_ADAPTER_GET, &isSet))
            {
                const std::vector<uint8_t>& block = device.ReadBlock(*adapter, 0);
                autoRebuild = block.size() > AUTO_REBUILD && block[AUTO_REBUILD] != 0;
            }
            failed = slot >= 0 && RaidModelOf(device).FailDisk(static_cast<uint16_t>(slot), autoRebuild);
            PublishRaid(device);
        });
    // True needs both the device and a disk in that slot; it does not tell whether a rebuild
    // began.
    return found && failed;
}

} // namespace QuadrelSim
