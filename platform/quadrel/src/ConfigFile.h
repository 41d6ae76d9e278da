#pragma once
// The configuration file a device writes and reads back: "QCFG", version 2, the device type and model
// it came from, then each stored block with its command key, index, size and CRC-32.

#include <cstddef>

namespace QuadrelSim
{

constexpr size_t CONFIG_FILE_MAX_BYTES = size_t{64} << 20;

} // namespace QuadrelSim
