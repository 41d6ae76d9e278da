#pragma once
// A device's RAID adapter inside the world: its model, made on first use, and its lists.

namespace QuadrelSim
{

class CRaidModel;
class CSimDevice;

// The device's model (the storage recorder starts with its demo array); the device's lock held.
CRaidModel& RaidModelOf(CSimDevice& device);
// The model's lists become what the device answers; the device's lock held.
void PublishRaid(CSimDevice& device);

} // namespace QuadrelSim
