#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

// The device's user table (the user configuration block): a 4-byte header, then 32 entries of 792 bytes.
// Read by the device configuration's user page and the NVR configuration's network page.
namespace UserTableLayout
{

constexpr size_t USER_HEADER = 4;
constexpr size_t USER_ENTRY = 792;
constexpr int USER_ENTRIES = 32;
constexpr size_t USER_NAME_WIDTH = 32;
constexpr size_t USER_IPV4 = 624;
constexpr size_t USER_MAC = 768;
constexpr size_t USER_LEVEL = 774;

// Where entry i starts.
constexpr size_t UserAt(int iEntry)
{
    return USER_HEADER + USER_ENTRY * static_cast<size_t>(iEntry);
}

// An entry's name bytes as stored, up to the first zero.
inline std::string UserName(std::span<const uint8_t> table, int iEntry)
{
    const auto* pName = reinterpret_cast<const char*>(table.data() + UserAt(iEntry));
    return std::string(pName, ::strnlen(pName, USER_NAME_WIDTH));
}

} // namespace UserTableLayout
