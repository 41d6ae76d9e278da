/*
 * Turns a device's binary ability answer into vectors of typed lists. ReadAbilityLists walks the
 * fixed layout by byte offset, and Fitting cuts each count taken from the answer before a loop
 * uses it, so a short answer yields fewer lists.
 */
#include "CAbilityLists.h"

#include <algorithm>
#include <cstring>

namespace Vexmira
{

namespace
{

constexpr size_t LIST_COUNT_AT = 4;
constexpr size_t LISTS_AT = 8;
constexpr size_t NODE_COUNT_AT = 36;
constexpr size_t NODES_AT = 40;
constexpr size_t NODE_TEXT_AT = 4;

int32_t ReadI32(const uint8_t* p)
{
    int32_t v = 0;
    // The copy works at any alignment and keeps the host's byte order.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// How many of a count's items of that size fit between nAt and nBytes.
int32_t Fitting(int32_t iCount, int32_t iRoom, size_t nAt, size_t nItem, size_t nBytes)
{
    // Whole items only: 20000 bytes with lists from 8 give 19992 / 13352 = 1 list. The comparison
    // also keeps the unsigned subtraction from wrapping.
    const size_t nFits = nAt < nBytes ? (nBytes - nAt) / nItem : 0;
    return static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(std::clamp(iCount, 0, iRoom)), nFits));
}

} // namespace

std::vector<CAbilityList> ReadAbilityLists(const uint8_t* pAnswer, size_t nBytes)
{
    std::vector<CAbilityList> vecLists;
    if (pAnswer == nullptr || nBytes < LISTS_AT)
        return vecLists;
    const int32_t iLists =
        Fitting(ReadI32(pAnswer + LIST_COUNT_AT), ABILITY_MAX_LISTS, LISTS_AT, ABILITY_LIST_BYTES, nBytes);
    for (int32_t i = 0; i < iLists; ++i)
    {
        const size_t nList = LISTS_AT + static_cast<size_t>(i) * ABILITY_LIST_BYTES;
        CAbilityList list;
        list.type = ReadI32(pAnswer + nList);
        const int32_t iNodes = Fitting(ReadI32(pAnswer + nList + NODE_COUNT_AT), ABILITY_MAX_NODES,
                                       nList + NODES_AT, ABILITY_NODE_BYTES, nBytes);
        for (int32_t n = 0; n < iNodes; ++n)
        {
            const uint8_t* pNode = pAnswer + nList + NODES_AT + static_cast<size_t>(n) * ABILITY_NODE_BYTES;
            const auto* pText = reinterpret_cast<const char*>(pNode + NODE_TEXT_AT);
            // strnlen stops at 32 bytes because a full text field has no terminating zero.
            list.nodes.push_back({ReadI32(pNode), std::string(pText, strnlen(pText, ABILITY_TEXT_BYTES))});
        }
        vecLists.push_back(std::move(list));
    }
    return vecLists;
}

} // namespace Vexmira
