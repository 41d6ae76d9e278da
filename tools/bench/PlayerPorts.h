#pragma once
// The player's ports as the page benchmarks' instruction-counted runs see them.

#include "InstructionCount.h"

#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <cstdint>
#include <vector>

namespace VxBench
{

// The player ports that decode, in port order.
inline std::vector<int32_t> PlayingPorts()
{
    std::vector<int32_t> ports;
    for (int32_t port = 0; port < VIDRA_MAX_PORTS; ++port)
    {
        RendoPortCounters counters;
        if (RendoControl_GetCounters(port, &counters) && counters.decoded > 0)
            ports.push_back(port);
    }
    return ports;
}

inline RendoPortCounters CountersOf(int32_t port)
{
    RendoPortCounters counters;
    RendoControl_GetCounters(port, &counters);
    return counters;
}

// Waits until the ports' decoded and presented frames have stood still for a while: what came is shown.
inline void SettlePorts(const std::vector<int32_t>& ports)
{
    const auto sum = [&]
    {
        uint64_t total = 0;
        for (int32_t port : ports)
        {
            const RendoPortCounters c = CountersOf(port);
            total += c.decoded * 3 + c.presented;
        }
        return total;
    };
    uint64_t last = sum();
    int still = 0;
    UncountedWait(
        [&]
        {
            const uint64_t now = sum();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 40;
        });
}

} // namespace VxBench
