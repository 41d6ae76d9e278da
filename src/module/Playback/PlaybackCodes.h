#pragma once

#include <cstdint>

namespace Vexmira::PlaybackCodes
{

// Error codes and source both players report.
inline constexpr uint32_t CODE_NONE = 0;
inline constexpr uint32_t CODE_SNAPSHOT = 12;
inline constexpr int32_t SOURCE_PLAYER_LIBRARY = 5;
// How long a snapshot waits for the next shown frame.
inline constexpr uint32_t SNAPSHOT_WAIT_MS = 1000;

} // namespace Vexmira::PlaybackCodes
