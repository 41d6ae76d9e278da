// Reads arbitrary bytes as the device's fixed-layout list answers (compression lists, a stream's
// limits, snapshot resolutions) and runs them through the encoding dialog's list fillers. The input
// is laid out compactly (list count, then per list its type, node count and nodes of a value and 32
// text bytes) and spread into the 160232-byte answer, so that short inputs reach every list; the raw
// bytes are read as a cut-off answer too.
#include "InfoMgr/CapabilitySet/CAbilityLists.h"
#include "Pages/Config/CameraPages/EncodingChoices.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

void Check(bool bHolds)
{
    if (!bHolds)
        std::abort();
}

uint32_t Take32(const uint8_t*& pData, size_t& nSize)
{
    uint32_t v = 0;
    const size_t n = std::min(nSize, sizeof v);
    std::memcpy(&v, pData, n);
    pData += n;
    nSize -= n;
    return v;
}

void TakeBytes(const uint8_t*& pData, size_t& nSize, uint8_t* pOut, size_t nWant)
{
    const size_t n = std::min(nSize, nWant);
    std::memcpy(pOut, pData, n);
    pData += n;
    nSize -= n;
}

void CheckLists(const std::vector<Vexmira::CAbilityList>& vecLists)
{
    Check(vecLists.size() <= static_cast<size_t>(Vexmira::ABILITY_MAX_LISTS));
    for (const Vexmira::CAbilityList& list : vecLists)
    {
        Check(list.nodes.size() <= static_cast<size_t>(Vexmira::ABILITY_MAX_NODES));
        for (const Vexmira::CAbilityNode& node : list.nodes)
            Check(node.text.size() <= Vexmira::ABILITY_TEXT_BYTES);
    }
}

void RunFillers(const std::vector<Vexmira::CAbilityList>& vecLists)
{
    CheckLists(vecLists);
    std::vector<EncodingChoices::Item> vecItems;
    EncodingChoices::BitratesFromAnswer(vecLists, &vecItems);
    Check(vecItems.size() <= static_cast<size_t>(Vexmira::ABILITY_MAX_NODES));
    for (const EncodingChoices::Item& item : vecItems)
        Check(item.strText.size() <= 16);
    vecItems.clear();
    EncodingChoices::FrameRatesFromAnswer(vecLists, &vecItems);
    Check(vecItems.size() <= static_cast<size_t>(Vexmira::ABILITY_MAX_NODES));
    for (const EncodingChoices::Item& item : vecItems)
        Check(item.strText.size() <= static_cast<qsizetype>(Vexmira::ABILITY_TEXT_BYTES) || item.iData == 0);
    const std::vector<EncodingChoices::Item> vecResolutions =
        EncodingChoices::ResolutionsFromAnswer(vecLists);
    Check(vecResolutions.size() <=
          static_cast<size_t>(Vexmira::ABILITY_MAX_LISTS) * static_cast<size_t>(Vexmira::ABILITY_MAX_NODES));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // The raw bytes as an answer that came short.
    RunFillers(Vexmira::ReadAbilityLists(pData, nSize));

    // A range of the capability through the custom choice's rules.
    const uint8_t* pRange = pData;
    size_t nRange = nSize;
    const uint32_t nMin = Take32(pRange, nRange);
    const uint32_t nMax = Take32(pRange, nRange);
    const std::vector<EncodingChoices::Item> vecRange = EncodingChoices::BitratesInRange(nMin, nMax);
    Check(!vecRange.empty() && vecRange.size() <= EncodingChoices::BITRATE_CODES + 1u);
    Check(vecRange.back().iData == EncodingChoices::SELF_DEFINE);
    if (nMin > nMax || nMax > EncodingChoices::MAX_CUSTOM_KBPS)
        Check(vecRange.size() == 1);
    Check(EncodingChoices::CustomTop(nMax) >= 0 &&
          EncodingChoices::CustomTop(nMax) <= static_cast<int>(EncodingChoices::MAX_CUSTOM_KBPS));

    // The compact layout spread into a whole answer; counts as given, the reader cuts them.
    std::vector<uint8_t> vecAnswer(Vexmira::ABILITY_LISTS_BYTES, 0);
    const uint32_t nLists = Take32(pData, nSize);
    std::memcpy(vecAnswer.data() + 4, &nLists, sizeof nLists);
    for (uint32_t l = 0; l < std::min<uint32_t>(nLists, Vexmira::ABILITY_MAX_LISTS) && nSize > 0; ++l)
    {
        uint8_t* pList = vecAnswer.data() + 8 + l * Vexmira::ABILITY_LIST_BYTES;
        const uint32_t nType = Take32(pData, nSize);
        const uint32_t nNodes = Take32(pData, nSize);
        std::memcpy(pList, &nType, sizeof nType);
        std::memcpy(pList + 36, &nNodes, sizeof nNodes);
        for (uint32_t n = 0; n < std::min<uint32_t>(nNodes, Vexmira::ABILITY_MAX_NODES) && nSize > 0; ++n)
            TakeBytes(pData, nSize, pList + 40 + n * Vexmira::ABILITY_NODE_BYTES,
                      4 + Vexmira::ABILITY_TEXT_BYTES);
    }
    RunFillers(Vexmira::ReadAbilityLists(vecAnswer.data(), vecAnswer.size()));
    return 0;
}
