#pragma once
// The code tables of the advanced encoding dialog and the choices it makes of the device's
// fixed-layout list answers; free of widgets, so the answers can be driven through them alone.

#include "InfoMgr/CapabilitySet/CAbilityLists.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace EncodingChoices
{

struct Item
{
    QString strText;
    int iData = 0;

    bool operator==(const Item&) const = default;
};

constexpr int SELF_DEFINE = -1;
constexpr int BITRATE_CODES = 27;
constexpr int FRAME_RATE_CODES = 17;
// The largest custom rate a stream record can hold, in Kbps.
constexpr uint32_t MAX_CUSTOM_KBPS = 16384;

// "16Kbps" .. "16384Kbps" for the codes 1 to 27; empty, and 0, for any other value.
QString BitrateText(int iCode);
uint32_t BitrateKbps(int iCode);
// "Full Frame" (translated), "1/16" .. "22" for the codes 0 to 16; empty for any other value.
QString FrameRateText(int iCode);
// The 17 frame-rate codes in rate order: 16 frames (12) come before 18 (15), 15 (14) before 16.
const std::vector<int>& DefaultFrameRateOrder();
// A device text that names the custom choice: "self", "def" or "Custom" in any letter case.
bool IsSelfDefineText(const QString& strText);
// The translated custom item's text.
QString SelfDefineText();

// The bit-rate codes 1 to 27 whose rate lies in [nMin, nMax], then "self-define". A range with Min
// above Max or Max above what a record holds offers the custom choice only.
std::vector<Item> BitratesInRange(uint32_t nMin, uint32_t nMax);
// The top of the custom edit for a range's Max.
int CustomTop(uint32_t nMax);

// Every bit-rate list (type 6) of the answer replaces the items: one per node, "self-define" for a node
// whose text says so, else the code's text; the node's value is the item's data. False: no such list.
bool BitratesFromAnswer(const std::vector<Vexmira::CAbilityList>& vecLists, std::vector<Item>* pItems);
// The same for the frame-rate lists (type 4): "Full Frame" for 0, else the node's text as 8-bit bytes.
bool FrameRatesFromAnswer(const std::vector<Vexmira::CAbilityList>& vecLists, std::vector<Item>* pItems);
// The resolution lists (type 1) of a snapshot answer, every node in order, its text in the device's
// text encoding.
std::vector<Item> ResolutionsFromAnswer(const std::vector<Vexmira::CAbilityList>& vecLists);

} // namespace EncodingChoices
