#pragma once

#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CPresetDataProcess.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Vexmira
{

// Raw SDK records a device keeps for other parts, as the device sent them.
constexpr std::size_t NET_DISK_ENTRY_SIZE = 344;
constexpr std::size_t CHANNEL_STATE_SIZE = 892;

using NetDiskEntry = std::array<uint8_t, NET_DISK_ENTRY_SIZE>;
// Used network-disk entries by their index (0-15) in the device's table.
using NetDiskTable = std::map<int32_t, NetDiskEntry>;
using ChannelStateRecord = std::array<uint8_t, CHANNEL_STATE_SIZE>;

// The channel and preset rows of every device, read in one query a table at start-up instead of
// a query per device and per channel.
struct CStoredChannelRows
{
    std::unordered_map<int32_t, std::vector<tagChannelData>> channels; // by device key
    std::unordered_map<int32_t, std::vector<tagPresetData>> presets;   // by channel key
};

} // namespace Vexmira
