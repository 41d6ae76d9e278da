#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace Vexmira
{

// Raw SDK records a device keeps for other parts, as the device sent them.
constexpr std::size_t NET_DISK_ENTRY_SIZE = 344;
constexpr std::size_t CHANNEL_STATE_SIZE = 892;

using NetDiskEntry = std::array<uint8_t, NET_DISK_ENTRY_SIZE>;
// Used network-disk entries by their index (0-15) in the device's table.
using NetDiskTable = std::map<int32_t, NetDiskEntry>;
using ChannelStateRecord = std::array<uint8_t, CHANNEL_STATE_SIZE>;

} // namespace Vexmira
