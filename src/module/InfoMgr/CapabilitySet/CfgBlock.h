#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Vexmira
{

// A configuration block of the device SDK held as its bytes: the size is part of the type, so a
// wrapper can never pass a buffer of the wrong size.
template <size_t N> struct tagCfgBlock
{
    static constexpr uint32_t SIZE = static_cast<uint32_t>(N);
    std::array<uint8_t, N> bytes{};

    uint8_t* data() { return bytes.data(); }
    const uint8_t* data() const { return bytes.data(); }
};

} // namespace Vexmira
