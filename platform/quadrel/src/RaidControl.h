#pragma once
// A device's RAID adapter inside the world: its model, made on first use, and its lists.

#include <cstdint>

namespace QuadrelSim
{

class CRaidModel;
class CSimDevice;

// The device's model (the storage recorder starts with its demo array); the device's lock held.
CRaidModel& RaidModelOf(CSimDevice& device);
// The model's lists become what the device answers; the device's lock held.
void PublishRaid(CSimDevice& device);
// The lists of the login's device follow its running tasks to the world's time (a device whose
// adapter nobody touched answers its laid-out lists as they are).
void RefreshRaid(int32_t userId);

} // namespace QuadrelSim
