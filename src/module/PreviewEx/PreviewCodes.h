#pragma once

#include <cstdint>

namespace Vexmira::PreviewCodes
{

// Error sources and codes the live classes report.
inline constexpr int32_t SOURCE_SELF = 0;
inline constexpr int32_t SOURCE_DEVICE_SDK = 1;
inline constexpr uint32_t CODE_UNKNOWN = 1;
// The operator lacks the right the operation needs.
inline constexpr uint32_t CODE_NO_RIGHT = 401;

} // namespace Vexmira::PreviewCodes
