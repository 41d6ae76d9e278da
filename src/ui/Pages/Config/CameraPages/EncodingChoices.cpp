/*
 * Turns numeric encoding codes into display texts and builds lists of selectable entries, either
 * from a bit-rate range or from the typed lists of a device answer. Each entry pairs a text with
 * an integer: a range yields table codes plus SELF_DEFINE, while an answer yields the node's own
 * value. Nothing here keeps changing state, so the functions can be called in any order.
 */
#include "EncodingChoices.h"

#include "Public/UiUtilities.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace EncodingChoices
{

namespace
{

// Indexed by code minus one, so code 1 is 16 and code 27 is 16384. The ascending order is what
// keeps the output of BitratesInRange sorted.
constexpr std::array<uint32_t, BITRATE_CODES> KBPS = {16,   32,   48,   64,   80,   96,   128,  160,  192,
                                                      224,  256,  320,  384,  448,  512,  640,  768,  896,
                                                      1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};
// The frame-rate codes 1 to 16 (0 is the translated full frame).
constexpr std::array<const char*, FRAME_RATE_CODES> FRAME_RATE_TEXTS = {
    "", "1/16", "1/8", "1/4", "1/2", "1", "2", "4", "6", "8", "10", "12", "16", "20", "15", "18", "22"};
constexpr int TYPE_RESOLUTIONS = 1;
constexpr int TYPE_FRAME_RATES = 4;
constexpr int TYPE_BITRATES = 6;

} // namespace

QString BitrateText(int iCode)
{
    const uint32_t nKbps = BitrateKbps(iCode);
    return nKbps == 0 ? QString() : QString::number(nKbps) + QStringLiteral("Kbps");
}

uint32_t BitrateKbps(int iCode)
{
    // The range check must come before the subtraction, as code 0 would wrap to a huge index. No
    // table rate is 0, so BitrateText can take 0 to mean an unknown code.
    return iCode >= 1 && iCode <= BITRATE_CODES ? KBPS[static_cast<size_t>(iCode - 1)] : 0;
}

QString FrameRateText(int iCode)
{
    // Code 0 is answered here because its table slot is only an empty placeholder, which lets the
    // other codes index directly: 5 gives "1", 14 gives "15".
    if (iCode == 0)
        return QCoreApplication::translate("AdvancedResolutionCfg", "Full Frame");
    if (iCode < 0 || iCode >= FRAME_RATE_CODES)
        return QString();
    return QString::fromLatin1(FRAME_RATE_TEXTS[static_cast<size_t>(iCode)]);
}

const std::vector<int>& DefaultFrameRateOrder()
{
    // Codes 14 to 16 stand for 15, 18 and 22 frames, so plain code order would list them after 20.
    static const std::vector<int> s_vecOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16};
    return s_vecOrder;
}

bool IsSelfDefineText(const QString& strText)
{
    return strText.contains(QLatin1String("self"), Qt::CaseInsensitive) ||
           strText.contains(QLatin1String("def"), Qt::CaseInsensitive) ||
           strText.contains(QLatin1String("Custom"), Qt::CaseInsensitive);
}

QString SelfDefineText()
{
    return QCoreApplication::translate("AdvancedResolutionCfg", "self-define");
}

int CustomTop(uint32_t nMax)
{
    // Capping before the cast keeps the result within int; 20000 becomes 16384.
    return static_cast<int>(std::min(nMax, MAX_CUSTOM_KBPS));
}

std::vector<Item> BitratesInRange(uint32_t nMin, uint32_t nMax)
{
    std::vector<Item> vecItems;
    // For 100 to 500 the loop adds codes 7 to 14 (128 to 448 Kbps), and the custom entry follows
    // as the ninth.
    if (nMin <= nMax && nMax <= MAX_CUSTOM_KBPS)
    {
        for (int iCode = 1; iCode <= BITRATE_CODES; ++iCode)
        {
            const uint32_t nKbps = BitrateKbps(iCode);
            if (nKbps >= nMin && nKbps <= nMax)
                vecItems.push_back({BitrateText(iCode), iCode});
        }
    }
    vecItems.push_back({SelfDefineText(), SELF_DEFINE});
    return vecItems;
}

namespace
{

// Every list of that type replaces the items, one per node.
template <typename MakeText>
bool ItemsOfLastList(const std::vector<Vexmira::CAbilityList>& vecLists, int32_t iType,
                     std::vector<Item>* pItems, MakeText makeText)
{
    bool bFound = false;
    for (const Vexmira::CAbilityList& list : vecLists)
    {
        if (list.type != iType)
            continue;
        bFound = true;
        // Clearing only on a match leaves the caller's items untouched when no list has the type.
        // A matching list without nodes empties them and still counts as found.
        pItems->clear();
        for (const Vexmira::CAbilityNode& node : list.nodes)
            pItems->push_back({makeText(node), node.value});
    }
    return bFound;
}

} // namespace

bool BitratesFromAnswer(const std::vector<Vexmira::CAbilityList>& vecLists, std::vector<Item>* pItems)
{
    return ItemsOfLastList(vecLists, TYPE_BITRATES, pItems,
                           [](const Vexmira::CAbilityNode& node)
                           {
                               // The decoded text only decides the label; the data stays
                               // node.value even for the custom choice.
                               return IsSelfDefineText(LocalToQString(node.text.c_str(), true))
                                          ? SelfDefineText()
                                          : BitrateText(node.value);
                           });
}

bool FrameRatesFromAnswer(const std::vector<Vexmira::CAbilityList>& vecLists, std::vector<Item>* pItems)
{
    return ItemsOfLastList(vecLists, TYPE_FRAME_RATES, pItems,
                           [](const Vexmira::CAbilityNode& node) {
                               return node.value == 0 ? FrameRateText(0)
                                                      : QString::fromLatin1(node.text.c_str());
                           });
}

std::vector<Item> ResolutionsFromAnswer(const std::vector<Vexmira::CAbilityList>& vecLists)
{
    // Unlike the other two answer readers, this one joins the nodes of several matching lists, and
    // returns an empty vector when there are none.
    std::vector<Item> vecItems;
    for (const Vexmira::CAbilityList& list : vecLists)
    {
        if (list.type != TYPE_RESOLUTIONS)
            continue;
        for (const Vexmira::CAbilityNode& node : list.nodes)
            vecItems.push_back({LocalToQString(node.text.c_str(), true), node.value});
    }
    return vecItems;
}

} // namespace EncodingChoices
