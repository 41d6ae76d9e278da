#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The device's fixed-layout ability answers (compression lists 1024, compression limits 1025,
// snapshot resolutions 1026): up to 12 typed lists of up to 256 nodes {value, 32-byte text}.
struct CAbilityNode
{
    int32_t value = 0;
    std::string text; // at most 32 bytes, up to the first zero

    bool operator==(const CAbilityNode&) const = default;
};

struct CAbilityList
{
    int32_t type = 0;
    std::vector<CAbilityNode> nodes;

    bool operator==(const CAbilityList&) const = default;
};

constexpr size_t ABILITY_LISTS_BYTES = 160232;
constexpr size_t ABILITY_LIST_BYTES = 13352;
constexpr size_t ABILITY_NODE_BYTES = 52;
constexpr int32_t ABILITY_MAX_LISTS = 12;
constexpr int32_t ABILITY_MAX_NODES = 256;
constexpr size_t ABILITY_TEXT_BYTES = 32;

// The lists as the answer gives them; counts are cut to the room of the layout and of the nBytes that
// came, so a device's counts never read past the answer.
std::vector<CAbilityList> ReadAbilityLists(const uint8_t* pAnswer, size_t nBytes);

} // namespace Vexmira
