// The advanced encoding dialog: its code tables, the choices it builds from the device's capability,
// the page's lists and the stream's limits, the checks of OK, what it writes back per stream, and the
// byte oracle over the 116-byte compression record.
#include "Pages/Config/CameraPages/EncodingChoices.h"
#include "InfoMgr/CapabilitySet/CAbilityLists.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "Pages/Config/CameraPages/AdvancedResolutionCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedResolutionCfgClass.h"
#include "Public/CComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"
#include "support/SubDialogRoundTrip.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>

namespace
{

using Adv = AdvancedResolutionCfg;
using Capability = Vexmira::CAudioVideoCompressInfoCapability;
// The byte oracle's view of the compression record and of the page's lists.
using CompressBytes = Vexmira::tagCfgBlock<sizeof(QDR_COMPRESS_CFG)>;
using ListBytes = Vexmira::tagCfgBlock<sizeof(QDR_COMPRESSION_ABILITY)>;

namespace Layout
{
// Indexed by the dialog's stream number: 0 main, 1 sub, 2 event. That is not the order in the
// record, where the event stream lies at 60 and the sub stream at 88, as the literal offsets in
// the tests below use them.
constexpr size_t STREAM_AT[] = {offsetof(QDR_COMPRESS_CFG, mainStream), offsetof(QDR_COMPRESS_CFG, subStream),
                                offsetof(QDR_COMPRESS_CFG, eventStream)};
// The offsets from here on count from the start of one stream's block and are added to an entry of
// STREAM_AT.
constexpr size_t STREAM_TYPE = offsetof(QDR_STREAM_PARAM, streamType);
constexpr size_t RESOLUTION = offsetof(QDR_STREAM_PARAM, resolution);
constexpr size_t BITRATE_TYPE = offsetof(QDR_STREAM_PARAM, bitrateType);
constexpr size_t BITRATE = offsetof(QDR_STREAM_PARAM, videoBitrate);
constexpr size_t FRAME_RATE = offsetof(QDR_STREAM_PARAM, frameRate);
constexpr size_t I_FRAME = offsetof(QDR_STREAM_PARAM, iFrameInterval);
constexpr size_t ENCODE_TYPE = offsetof(QDR_STREAM_PARAM, videoEncodeType);
constexpr size_t COMPLEXITY = offsetof(QDR_STREAM_PARAM, complexity);
} // namespace Layout

// What the dialog hands back, as bytes.
CompressBytes Back(const Adv& dialog)
{
    // Returns a copy, so a result taken once stays as it was while the dialog is used further.
    return *Vexmira::AsBlock<const CompressBytes>(dialog.CompressBlock());
}

QStringList Texts(const QComboBox* pList)
{
    QStringList lst;
    for (int i = 0; i < pList->count(); ++i)
        lst << pList->itemText(i);
    return lst;
}

// The item data is the code that goes into the record. Items with the same text can differ here,
// as the custom bit-rate nodes do.
QList<int> Codes(const QComboBox* pList)
{
    QList<int> lst;
    for (int i = 0; i < pList->count(); ++i)
        lst << pList->itemData(i).toInt();
    return lst;
}

// An empty string covers both a label that was never created and one that is hidden, so "no
// balloon" is a plain comparison with "".
QString Balloon()
{
    return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
               ? CToolLabel::Instance()->text()
               : QString();
}

// A record whose three streams hold legal values: 4CIF (2), 1024 Kbps (19), 25 frames, I-frame 50,
// STD_H264, middle complexity. Written by offset on purpose: the byte oracle stays independent of the
// typed path the dialog reads.
CompressBytes Record()
{
    CompressBytes block;
    // The record opens with its own size, 116, in four bytes.
    WriteRecordField(block.bytes, 0, 4, 116);
    for (size_t nAt : Layout::STREAM_AT)
    {
        block.bytes[nAt + Layout::RESOLUTION] = 2;
        WriteRecordField(block.bytes, nAt + Layout::BITRATE, 4, 19);
        // Frame-rate code 0 is the one the dialog shows as "Full Frame".
        WriteRecordField(block.bytes, nAt + Layout::FRAME_RATE, 4, 0);
        WriteRecordField(block.bytes, nAt + Layout::I_FRAME, 2, 50);
        block.bytes[nAt + Layout::ENCODE_TYPE] = 1;
        block.bytes[nAt + Layout::COMPLEXITY] = 1;
    }
    return block;
}

// A capability with one channel whose main stream offers the given resolution entry (4CIF) and
// channel-wide values; the sub stream offers CIF with or without frame rates.
struct CapabilityShape
{
    std::vector<int32_t> vecEntryRates{};               // 4CIF's frame rates; empty: none
    std::vector<int32_t> vecEntryBitrates{};            // 4CIF's bit-rate list; empty: a range
    std::pair<uint32_t, uint32_t> entryRange{32, 8192}; // 4CIF's range
    std::vector<int32_t> vecChannelBitrates{};          // the main stream's list; empty: a range
    std::pair<uint32_t, uint32_t> channelRange{32, 16384};
    std::vector<int32_t> vecChannelRates{}; // the main stream's own frame rates
    std::vector<int32_t> vecSubRates{};     // the sub stream's 4CIF frame rates
    // Shown as Low, Middle and High; an empty list hides the complexity row.
    std::vector<int32_t> vecEfficiency = {0, 1, 2};
    // Shown as ZAN_H264, STD_H264 and M_JPEG. The codes have gaps, so an item's index is not its
    // code.
    std::vector<int32_t> vecEncodeTypes = {0, 1, 7};
};

// Builds one channel with a main and a sub stream, each with a single resolution entry. Both
// entries share the shape's bit rates and differ in their frame rates; the list or range for the
// whole channel is given to the main stream alone.
Capability MakeCapability(const CapabilityShape& shape)
{
    Capability cap;
    // Each level of the capability has a valid flag of its own, so it is set again on every part
    // that is built below.
    cap.valid = true;
    cap.VideoCompressInfo.valid = true;
    Vexmira::CVideoChannelEntryCapability entry;
    entry.valid = true;
    const auto list = [](const std::vector<int32_t>& vecValues)
    {
        Vexmira::CValueList values;
        values.AssignValues(vecValues);
        return values;
    };
    const auto resolution = [&](const std::vector<int32_t>& vecRates)
    {
        Vexmira::CCompressResolutionEntryCapability res;
        res.valid = true;
        // Matches the resolution byte 2 that Record() writes; with another index the entry would
        // not describe the stream's current resolution.
        res.Index = 2;
        res.VideoFrameRate = vecRates;
        // Either the list or the range is filled, not both, so a case shows which of the two the
        // dialog took its items from.
        if (!shape.vecEntryBitrates.empty())
            res.VideoBitrate.list = list(shape.vecEntryBitrates);
        else
            res.VideoBitrate.range.AssignBounds(shape.entryRange.first, shape.entryRange.second);
        res.VideoBitrate.valid = true;
        return res;
    };
    Vexmira::CStreamCompressCapability& main = entry.MainChannel;
    main.valid = true;
    main.VideoResolutionList.push_back(resolution(shape.vecEntryRates));
    if (!shape.vecChannelBitrates.empty())
        main.VideoBitrate.list = list(shape.vecChannelBitrates);
    else
        main.VideoBitrate.range.AssignBounds(shape.channelRange.first, shape.channelRange.second);
    main.VideoFrameRate = list(shape.vecChannelRates);
    main.VideoEncodeEfficiency = list(shape.vecEfficiency);
    main.VideoEncodeType = list(shape.vecEncodeTypes);
    main.IntervalBPFrame = list({0, 2});
    Vexmira::CSubChannelStreamCapability sub;
    sub.valid = true;
    sub.VideoResolutionList.push_back(resolution(shape.vecSubRates));
    sub.VideoEncodeEfficiency = list(shape.vecEfficiency);
    sub.VideoEncodeType = list(shape.vecEncodeTypes);
    entry.SubChannelList.push_back(sub);
    cap.VideoCompressInfo.entries.push_back(entry);
    return cap;
}

// The page's lists: one list per (type, nodes).
std::unique_ptr<ListBytes> PageLists(
    const std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, std::string>>>>& vecLists)
{
    // The block takes 160232 bytes, 8 + 12 * 13352, so it is kept on the heap. Callers must stay
    // within 12 lists of 256 nodes, as the writes below do not check.
    auto pLists = std::make_unique<ListBytes>();
    WriteRecordField(pLists->bytes, 4, 4, static_cast<uint32_t>(vecLists.size()));
    for (size_t i = 0; i < vecLists.size(); ++i)
    {
        // An 8-byte head comes before the lists. A list is 40 bytes and 256 nodes of 52, together
        // 13352, so list 1 begins at 13360.
        const size_t nList = 8 + i * 13352;
        WriteRecordField(pLists->bytes, nList, 4, static_cast<uint32_t>(vecLists[i].first));
        // The node count sits at 36 in the list, directly before the first node at 40.
        WriteRecordField(pLists->bytes, nList + 36, 4, static_cast<uint32_t>(vecLists[i].second.size()));
        for (size_t n = 0; n < vecLists[i].second.size(); ++n)
        {
            const size_t nNode = nList + 40 + n * 52;
            WriteRecordField(pLists->bytes, nNode, 4, static_cast<uint32_t>(vecLists[i].second[n].first));
            const std::string& strText = vecLists[i].second[n].second;
            // A node's text follows its 4-byte code and is cut at 32 bytes; a text that fills them
            // has no terminating zero.
            std::memcpy(pLists->data() + nNode + 4, strText.data(), std::min<size_t>(strText.size(), 32));
        }
    }
    return pLists;
}

// The opener's part, as the page does it (no login: the stream's limits fall back on the page's lists).
std::unique_ptr<Adv> Open(QWidget* pParent, const CompressBytes& record, int iStream,
                          const Capability* pCapability, const ListBytes* pLists = nullptr, int iType = 196)
{
    // BuildChoices comes last because it fills the lists from what the setters before it have
    // handed over: stream, record, page lists, device type and capability. The capability is
    // passed on as a pointer, and the callers keep theirs alive for as long as the dialog.
    auto pDialog = std::make_unique<Adv>(pParent);
    pDialog->SetTitle(Adv::tr("Advanced Settings"));
    pDialog->SetStreamIndex(iStream);
    pDialog->SetCompressBlock(*Vexmira::AsBlock<const QDR_COMPRESS_CFG>(record));
    pDialog->SetCompressLists(pLists != nullptr ? Vexmira::AsBlock<const QDR_COMPRESSION_ABILITY>(*pLists)
                                                : nullptr);
    pDialog->SetDeviceType(iType);
    pDialog->SetCompressCapability(pCapability);
    pDialog->SetDrawnFrameVisible(false);
    pDialog->BuildChoices();
    return pDialog;
}

uint32_t Field(const Adv& dialog, int iStream, size_t nField, int nBytes)
{
    // iStream must be 0 to 2, as it indexes STREAM_AT unchecked. The value is read from the
    // handed-back record, not from the widgets.
    return ReadRecordField(Back(dialog).bytes, Layout::STREAM_AT[iStream] + nField, nBytes);
}

TEST(EncodingChoices, CodeTablesAndSelfDefineTexts)
{
    const struct
    {
        int iCode;
        const char* pText;
        uint32_t nKbps;
    } BITRATES[] = {{1, "16Kbps", 16},
                    {15, "512Kbps", 512},
                    {23, "2048Kbps", 2048},
                    {24, "3072Kbps", 3072},
                    {27, "16384Kbps", 16384},
                    {0, "", 0},
                    {28, "", 0},
                    {-1, "", 0}};
    // Codes 1 to 27 are presets. The neighbours 0 and 28 as well as -1 must give an empty text and
    // 0 Kbps rather than reach outside the table.
    for (const auto& row : BITRATES)
    {
        EXPECT_EQ(Adv::BitrateText(row.iCode), row.pText) << row.iCode;
        EXPECT_EQ(Adv::BitrateKbps(row.iCode), row.nKbps) << row.iCode;
    }
    // Case does not matter and neither does the hyphen; "Default" counts as custom too, while a
    // text with a rate does not.
    const std::pair<const char*, bool> TEXTS[] = {{"Self-Define", true}, {"CUSTOM", true}, {"Default", true},
                                                  {"selfdefine", true},  {"2048K", false}, {"", false}};
    for (const auto& [pText, bSelf] : TEXTS)
        EXPECT_EQ(Adv::IsSelfDefineText(pText), bSelf) << pText;
    // 12 is 16 frames, 13 is 20, 14 is 15: the default order follows the rates.
    QStringList lstOrder;
    // The order is compared through the texts, so it must put 14 ("15") before 12 ("16") and 13
    // ("20") after both.
    for (int iCode : EncodingChoices::DefaultFrameRateOrder())
        lstOrder << EncodingChoices::FrameRateText(iCode);
    EXPECT_EQ(lstOrder, (QStringList{"Full Frame", "1/16", "1/8", "1/4", "1/2", "1", "2", "4", "6", "8", "10",
                                     "12", "15", "16", "18", "20", "22"}));
    // A custom rate is marked by the top bit and holds bits per second below it: 2048 * 1024 is
    // 0x200000, so the field becomes 0x80200000. CustomKbps drops the mark and divides by 1024
    // again.
    EXPECT_EQ(Adv::CustomBitrate(2048), 0x80000000u + 2048u * 1024u);
    EXPECT_EQ(Adv::CustomKbps(0x80000000u + 2048u * 1024u), 2048u);
}

TEST(EncodingChoices, AnswerCountsAndTextsAreCutToTheLayout)
{
    const std::string strFull(40, 'x'); // fills the 32-byte text with no zero after it
    // Counts are cut to 12 lists and 256 nodes, and counts with the top bit set read as negative,
    // so as none. A list is read only when it came whole: 575 bytes end inside the first, which
    // needs 13360, while 13460 bytes hold the first and a mere 100 of the second.
    const struct
    {
        const char* pCase;
        uint32_t nLists;
        uint32_t nNodes;
        size_t nBytes; // the bytes that came
        size_t nListsRead;
        size_t nNodesRead;
    } CASES[] = {
        {"as given", 2, 3, 160232, 2, 3},
        {"more lists and nodes than the layout holds", 99, 1000, 160232, 12, 256},
        {"negative counts", 0xFFFFFFFFu, 0x80000000u, 160232, 0, 0},
        {"an answer cut inside the first list's nodes", 3, 256, 8 + 40 + 52 * 10 + 7, 0, 0},
        {"an answer cut after the first list", 3, 5, 8 + 13352 + 100, 1, 5},
    };
    for (const auto& row : CASES)
    {
        SCOPED_TRACE(row.pCase);
        auto pLists = PageLists({});
        // Overwrites the zero count that PageLists({}) wrote.
        WriteRecordField(pLists->bytes, 4, 4, row.nLists);
        // All 12 lists and 256 nodes are filled whatever the counts say, so a reader that takes
        // too few or too many shows up in the sizes and not as zeros.
        for (size_t i = 0; i < 12; ++i)
        {
            const size_t nList = 8 + i * 13352;
            WriteRecordField(pLists->bytes, nList, 4, 6);
            WriteRecordField(pLists->bytes, nList + 36, 4, row.nNodes);
            for (size_t n = 0; n < 256; ++n)
            {
                WriteRecordField(pLists->bytes, nList + 40 + n * 52, 4, static_cast<uint32_t>(n));
                std::memcpy(pLists->data() + nList + 40 + n * 52 + 4, strFull.data(), 32);
            }
        }
        const auto vecLists = Vexmira::ReadAbilityLists(pLists->data(), row.nBytes);
        EXPECT_EQ(vecLists.size(), row.nListsRead);
        for (const Vexmira::CAbilityList& list : vecLists)
        {
            EXPECT_EQ(list.nodes.size(), row.nNodesRead);
            // The 32 characters run up to the end of the text field, so the reader has to stop at
            // the field's width instead of looking for a zero.
            for (const Vexmira::CAbilityNode& node : list.nodes)
                EXPECT_EQ(node.text, strFull.substr(0, 32));
        }
    }
}

TEST(EncodingChoices, BitrateAndFrameRateListsFollowTheirSources)
{
    // Without any source the dialog offers the 27 presets and, after them, the custom item.
    const QStringList lstDefault = []
    {
        QStringList lst;
        for (int i = 1; i <= 27; ++i)
            lst << Adv::BitrateText(i);
        return lst << "self-define";
    }();
    const QStringList lstAllRates = {"Full Frame", "1/16", "1/8", "1/4", "1/2", "1",  "2",  "4", "6",
                                     "8",          "10",   "12",  "15",  "16",  "18", "20", "22"};
    // List type 6 holds bit rates and type 4 frame rates. "128K" comes out as the table's
    // "128Kbps" and custom wordings as "self-define", while frame rates keep the device's text,
    // except code 0, which is always "Full Frame".
    const auto selfNodes = PageLists({{6, {{7, "128K"}, {5, "Self-Define"}, {9, "CUSTOM"}, {11, "Default"}}},
                                      {4, {{0, "ignored"}, {5, "1"}, {10, "10 fps"}}}});
    // A range offers the presets inside it: 200 to 1100 starts at 224 and ends at 1024, with 1100
    // as the custom limit. The main stream's resolution entry supplies the bit rates only if it
    // has frame rates; otherwise the channel's values count. A channel list is put into rate
    // order, an entry's list keeps its own. Frame-rate codes without a text, such as 17 and 40,
    // are dropped.
    const struct
    {
        const char* pCase;
        int iStream;
        std::optional<CapabilityShape> shape;
        const ListBytes* pLists;
        QStringList lstBitrates;
        QStringList lstFrameRates;
        int iCustomTop; // the custom edit's validator
    } CASES[] = {
        {"nothing known: the defaults, no frame rates", 0, std::nullopt, nullptr, lstDefault, {}, 16384},
        {"the page's nodes: custom texts in any case, frame rates as the device names them", 0, std::nullopt,
         selfNodes.get(), QStringList{"128Kbps", "self-define", "self-define", "self-define"},
         QStringList{"Full Frame", "1", "10 fps"}, 16384},
        {"a channel range of 200 to 1100",
         0,
         CapabilityShape{.channelRange = {200, 1100}},
         nullptr,
         QStringList{"224Kbps", "256Kbps", "320Kbps", "384Kbps", "448Kbps", "512Kbps", "640Kbps", "768Kbps",
                     "896Kbps", "1024Kbps", "self-define"},
         {},
         1100},
        {"a channel list 23, 19, 7 in rate order, no custom item",
         0,
         CapabilityShape{.vecChannelBitrates = {23, 19, 7}},
         nullptr,
         QStringList{"128Kbps", "1024Kbps", "2048Kbps"},
         {},
         16384},
        {"Min above Max: only the custom choice",
         0,
         CapabilityShape{.channelRange = {4000, 1000}},
         nullptr,
         QStringList{"self-define"},
         {},
         1000},
        {"Max above what a record holds: only the custom choice",
         0,
         CapabilityShape{.channelRange = {32, 20000}},
         nullptr,
         QStringList{"self-define"},
         {},
         16384},
        {"resolution frame rates 0, 5, 14, 13, 17; its range 500 to 2100", 0,
         CapabilityShape{.vecEntryRates = {0, 5, 14, 13, 17}, .entryRange = {500, 2100}}, nullptr,
         QStringList{"512Kbps", "640Kbps", "768Kbps", "896Kbps", "1024Kbps", "1280Kbps", "1536Kbps",
                     "1792Kbps", "2048Kbps", "self-define"},
         QStringList{"Full Frame", "1", "15", "20"}, 2100},
        {"the resolution's bit-rate list in its order", 0,
         CapabilityShape{.vecEntryRates = {5}, .vecEntryBitrates = {23, 7, 19}}, nullptr,
         QStringList{"2048Kbps", "128Kbps", "1024Kbps"}, QStringList{"1"}, 16384},
        {"a sub stream without frame rates beside a main one with them: the 17 defaults", 1,
         CapabilityShape{.vecEntryRates = {5, 10}}, nullptr, QStringList{}, lstAllRates, 8192},
        {"the main stream's own frame rates", 0,
         CapabilityShape{.channelRange = {32, 64}, .vecChannelRates = {16, 3, 40}}, nullptr,
         QStringList{"32Kbps", "48Kbps", "64Kbps", "self-define"}, QStringList{"22", "1/4"}, 64},
    };
    for (const auto& row : CASES)
    {
        SCOPED_TRACE(row.pCase);
        // Declared ahead of the dialog and so destroyed after it, as the dialog was given its
        // address.
        const Capability cap = row.shape ? MakeCapability(*row.shape) : Capability();
        const auto pDialog = Open(nullptr, Record(), row.iStream, row.shape ? &cap : nullptr, row.pLists);
        Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
        // An empty bit-rate expectation means "not checked in this case", unlike the frame rates
        // below, where an empty list is expected to be empty.
        if (!row.lstBitrates.isEmpty())
        {
            EXPECT_EQ(Texts(ui.m_pcomboBox_MaxBitrate), row.lstBitrates);
        }
        EXPECT_EQ(Texts(ui.m_pcomboBox_FrameRate), row.lstFrameRates);
        const auto* pValidator = qobject_cast<const QIntValidator*>(ui.m_plineEdit_customise->validator());
        ASSERT_NE(pValidator, nullptr);
        EXPECT_EQ(pValidator->top(), row.iCustomTop);
    }
    // The page's custom nodes carry their own values.
    const auto pDialog = Open(nullptr, Record(), 0, nullptr, selfNodes.get());
    // All three custom items read "self-define", but each keeps the code of its node, 5, 9 and 11,
    // so the texts alone would not tell them apart.
    EXPECT_EQ(Codes(pDialog->Form().m_pcomboBox_MaxBitrate), (QList<int>{7, 5, 9, 11}));
}

TEST(EncodingChoices, StoredValuesAreShownAndKeptUnlessPicked)
{
    const Capability cap = MakeCapability(CapabilityShape{.vecEntryRates = {0, 5, 14}});
    // Differs from cap just in the empty complexity list, so a hidden row can be traced to that.
    const Capability noComplexity =
        MakeCapability(CapabilityShape{.vecEntryRates = {0, 5, 14}, .vecEfficiency = {}});
    CompressBytes custom = Record();
    // 4 is the main stream's place in the record, and 60 below is the event stream's.
    WriteRecordField(custom.bytes, 4 + Layout::BITRATE, 4, Adv::CustomBitrate(2048));
    CompressBytes unknown = Record();
    WriteRecordField(unknown.bytes, 4 + Layout::BITRATE, 4, 15);   // 512 Kbps: the default list has it
    WriteRecordField(unknown.bytes, 4 + Layout::FRAME_RATE, 4, 9); // not offered
    unknown.bytes[4 + Layout::COMPLEXITY] = 2;
    CompressBytes eventRate = Record();
    WriteRecordField(eventRate.bytes, 60 + Layout::BITRATE, 4, 1); // 16 Kbps: below the range
    WriteRecordField(eventRate.bytes, 60 + Layout::I_FRAME, 2, 0);
    // 128 is the flag for the event parameters and the low bit the stream type; both must survive
    // an OK without changes.
    eventRate.bytes[60 + Layout::STREAM_TYPE] = 128 | 1;
    const struct
    {
        const char* pCase;
        CompressBytes record;
        int iStream;
        const Capability* pCap;
        int iType;
        QString strBitrate;
        QString strCustom;
        bool bCustomShown;
        QString strFrameRate;
    } CASES[] = {
        {"custom 2048 Kbps", custom, 0, &cap, 196, "self-define", "2048", true, "Full Frame"},
        {"a default-list code, an unknown frame rate", unknown, 0, nullptr, 196, "512Kbps", "", false, ""},
        {"no complexity list: the row is hidden", unknown, 0, &noComplexity, 196, "512Kbps", "", false, ""},
        {"an event bit rate no item carries shows the first item", eventRate, 2, &cap, 196, "32Kbps", "",
         false, "Full Frame"},
    };
    for (const auto& row : CASES)
    {
        SCOPED_TRACE(row.pCase);
        QWidget parent;
        parent.show();
        const auto pDialog = Open(&parent, row.record, row.iStream, row.pCap, nullptr, row.iType);
        // isVisible is false for the children of a dialog that is not shown, so the visibility
        // checks need this first.
        pDialog->show();
        Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
        EXPECT_EQ(ui.m_pcomboBox_MaxBitrate->currentText(), row.strBitrate);
        EXPECT_EQ(ui.m_plineEdit_customise->text(), row.strCustom);
        EXPECT_EQ(ui.m_plineEdit_customise->isVisible(), row.bCustomShown);
        EXPECT_EQ(ui.label_kbps->isVisible(), row.bCustomShown);
        EXPECT_EQ(ui.m_pcomboBox_FrameRate->currentText(), row.strFrameRate);
        // The pointer tells the one case whose capability lacks the complexity list.
        if (row.pCap == &noComplexity)
        {
            EXPECT_FALSE(ui.m_pcomboBox_VideoEncComplexity->isVisible());
            EXPECT_FALSE(ui.m_plabel_VideoEncComplexity->isVisible());
        }
        // OK unchanged: the record comes back as it was, unknown values included.
        QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
        EXPECT_EQ(pDialog->result(), QDialog::Accepted);
        // The whole 116 bytes are compared: frame-rate code 9, which the list shows as blank, and
        // event bit rate 1, shown as 32 Kbps, must come back as stored and not as displayed.
        EXPECT_EQ(Back(*pDialog).bytes, row.record.bytes);
    }
    // Picked over an unknown value: the item's code is written.
    const auto pDialog = Open(nullptr, eventRate, 2, &cap);
    // Away and back again: the first item is shown merely because stored code 1 (16 Kbps) has no
    // item, so ending on it does not count as a choice.
    pDialog->Form().m_pcomboBox_MaxBitrate->setCurrentIndex(1);
    pDialog->Form().m_pcomboBox_MaxBitrate->setCurrentIndex(0);
    pDialog->OkButton()->click();
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(Field(*pDialog, 2, Layout::BITRATE, 4), 1u) << "back where it was shown: kept";
    const auto pPicked = Open(nullptr, eventRate, 2, &cap);
    pPicked->Form().m_pcomboBox_MaxBitrate->setCurrentIndex(1);
    pPicked->OkButton()->click();
    // Item 0 is 32 Kbps and item 1 is 48 Kbps, whose code is 3.
    EXPECT_EQ(Field(*pPicked, 2, Layout::BITRATE, 4), 3u);
}

TEST(EncodingChoices, OkRefusesEmptyAndOutOfRangeTextsWithABalloon)
{
    const Capability cap = MakeCapability(CapabilityShape{.vecEntryRates = {0, 5}});
    CompressBytes custom = Record();
    WriteRecordField(custom.bytes, 4 + Layout::BITRATE, 4, Adv::CustomBitrate(2048));
    CompressBytes noIFrame = Record();
    // 88 is the sub stream. Its I-frame field is not visible in the dialog, yet OK checks the
    // value, so a stored 0 is refused.
    WriteRecordField(noIFrame.bytes, 88 + Layout::I_FRAME, 2, 0);
    const struct
    {
        const char* pCase;
        CompressBytes record;
        int iStream;
        const char* pCustom; // null: left as shown
        QString strBalloon;  // empty: accepted
        uint32_t nBitrate;
    } CASES[] = {
        {"31 Kbps", custom, 0, "31", "Max bit rate ranges from 32 to 16384.", 0},
        {"32 Kbps", custom, 0, "32", "", Adv::CustomBitrate(32)},
        {"16384 Kbps", custom, 0, "16384", "", Adv::CustomBitrate(16384)},
        {"empty", custom, 0, " ", "Max bit rate cannot be empty.", 0},
        {"a hidden I-frame interval of 0 on the sub stream", noIFrame, 1, nullptr,
         "I frame interval ranges from 1 to 400.", 0},
    };
    for (const auto& row : CASES)
    {
        SCOPED_TRACE(row.pCase);
        QWidget parent;
        parent.show();
        const auto pDialog = Open(&parent, row.record, row.iStream, &cap);
        pDialog->show();
        // setText does not pass through the validator, which is how 31 and a blank reach the check
        // of OK. Both limits, 32 and 16384, belong to the accepted range, and a lone space counts
        // as empty.
        if (row.pCustom != nullptr)
            pDialog->Form().m_plineEdit_customise->setText(row.pCustom);
        // Clears a balloon still showing, so the text read after the click can only come from this
        // OK.
        CToolTip::HideText();
        QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
        EXPECT_EQ(Balloon(), row.strBalloon);
        // The dialog stays open exactly when a balloon is expected.
        EXPECT_EQ(pDialog->isVisible(), !row.strBalloon.isEmpty());
        if (row.strBalloon.isEmpty())
        {
            EXPECT_EQ(Field(*pDialog, row.iStream, Layout::BITRATE, 4), row.nBitrate);
        }
        else
        {
            // A refused OK must not have written anything, not even fields that were checked
            // before the faulty one.
            EXPECT_EQ(Back(*pDialog).bytes, row.record.bytes);
        }
        CToolTip::HideText();
    }
    // A number above the validator's top cannot be typed; Return and Enter never accept.
    QWidget parent;
    parent.show();
    const auto pDialog = Open(&parent, custom, 0, &cap);
    pDialog->show();
    QLineEdit* pCustom = pDialog->Form().m_plineEdit_customise;
    pCustom->clear();
    QTest::keyClicks(pCustom, "20000");
    // The validator turns down the last 0, since 20000 is above its top, and the four digits
    // before it remain.
    EXPECT_EQ(pCustom->text(), "2000");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(pDialog.get(), key);
    EXPECT_TRUE(pDialog->isVisible());
    // 0 is the result of a dialog that has not been finished, so the keys neither accepted nor
    // closed it.
    EXPECT_EQ(pDialog->result(), 0);
}

TEST(EncodingChoices, LabelsAndRowsFollowTheChoices)
{
    const Capability cap = MakeCapability(CapabilityShape{.vecEntryRates = {0, 5}});
    QWidget parent;
    parent.show();
    const auto pDialog = Open(&parent, Record(), 0, &cap);
    pDialog->show();
    Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
    // The texts follow codes 0, 1 and 7, so M_JPEG stands at index 2.
    EXPECT_EQ(Texts(ui.m_pcomboBox_VideoEncType), (QStringList{"ZAN_H264", "STD_H264", "M_JPEG"}));
    EXPECT_EQ(Texts(ui.m_pcomboBox_VideoEncComplexity), (QStringList{"Low", "Middle", "High"}));
    EXPECT_TRUE(pDialog->HasEncodeTypes());
    // The steps run in this order on one dialog. The record starts with bit-rate type 0, so index
    // 1 comes first to make the label change and index 0 then has to bring it back. Complexity is
    // open for STD_H264 and locked for ZAN_H264 and M_JPEG.
    const struct
    {
        QComboBox* pList;
        int iIndex;
        std::function<void()> fnCheck;
    } STEPS[] = {
        {ui.m_pcomboBox_BitrateType, 1, [&] { EXPECT_EQ(ui.m_pBitrateLabel->text(), "Bitrate:"); }},
        {ui.m_pcomboBox_BitrateType, 0, [&] { EXPECT_EQ(ui.m_pBitrateLabel->text(), "Max Bitrate:"); }},
        {ui.m_pcomboBox_VideoEncType, 0,
         [&] { EXPECT_FALSE(ui.m_pcomboBox_VideoEncComplexity->isEnabled()); }},
        {ui.m_pcomboBox_VideoEncType, 1,
         [&]
         {
             EXPECT_TRUE(ui.m_pcomboBox_VideoEncComplexity->isEnabled());
             EXPECT_TRUE(ui.m_plabel_VideoEncComplexity->isEnabled());
         }},
        {ui.m_pcomboBox_VideoEncType, 2, [&] { EXPECT_FALSE(ui.m_plabel_VideoEncComplexity->isEnabled()); }},
    };
    for (const auto& step : STEPS)
    {
        step.pList->setCurrentIndex(step.iIndex);
        step.fnCheck();
    }
    // The dialog itself is visible here, so a false isVisible means that the widget was hidden on
    // purpose.
    for (QWidget* pHidden :
         {static_cast<QWidget*>(ui.label_5), static_cast<QWidget*>(ui.m_plineEdit_IFrame),
          static_cast<QWidget*>(ui.m_pBitrateLabel_2), static_cast<QWidget*>(ui.m_pTransDrawnFrameChk)})
        EXPECT_FALSE(pHidden->isVisible()) << pHidden->objectName().toStdString();
    EXPECT_EQ(pDialog->size(), QSize(382, 322));
    pDialog->SetDrawnFrameVisible(true);
    EXPECT_TRUE(ui.m_pTransDrawnFrameChk->isVisible());
    // The check box's row makes the dialog 20 pixels taller, 322 to 342, at the same width.
    EXPECT_EQ(pDialog->size(), QSize(382, 342));
}

TEST(EncodingChoices, TheEventStreamWritesItsFourFieldsOnly)
{
    const Capability cap = MakeCapability(CapabilityShape{.vecEntryRates = {0, 5}});
    CompressBytes record = Record();
    record.bytes[60 + Layout::STREAM_TYPE] = 128; // event parameters on, video
    record.bytes[4 + Layout::STREAM_TYPE] = 1;    // the main stream has audio
    // An interval of 0 would be refused on the sub stream; on the event stream it must neither
    // stop OK nor be replaced.
    WriteRecordField(record.bytes, 60 + Layout::I_FRAME, 2, 0);
    for (const int iType : {196, 3})
    {
        SCOPED_TRACE(iType);
        const bool bAdvanced = iType == 196;
        QWidget parent;
        parent.show();
        const auto pDialog = Open(&parent, record, 2, &cap, nullptr, iType);
        pDialog->show();
        Ui::AdvancedResolutionCfgClass& ui = pDialog->Form();
        // Device type 196 lets the event stream's type be chosen and starts at the stored 0. Type
        // 3 shows 1 in a locked list, whatever the record holds.
        EXPECT_EQ(ui.m_pcomboBox_StreamType->currentData().toInt(), bAdvanced ? 0 : 1);
        EXPECT_EQ(ui.m_pcomboBox_StreamType->isEnabled(), bAdvanced);
        // A stored 0 is displayed as 100.
        EXPECT_EQ(ui.m_plineEdit_IFrame->text(), "100");
        EXPECT_FALSE(ui.m_pcomboBox_VideoEncComplexity->isVisible());
        EXPECT_FALSE(ui.m_pcomboBox_VideoEncType->isVisible());
        if (bAdvanced)
            ui.m_pcomboBox_StreamType->setCurrentIndex(1);
        ui.m_pcomboBox_BitrateType->setCurrentIndex(1);
        // Looked up by code rather than by position, since the range decides which presets are
        // listed; 23 is 2048 Kbps and 5 is one frame.
        ui.m_pcomboBox_MaxBitrate->setCurrentIndex(ui.m_pcomboBox_MaxBitrate->findData(23));
        ui.m_pcomboBox_FrameRate->setCurrentIndex(ui.m_pcomboBox_FrameRate->findData(5));
        QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
        ASSERT_EQ(pDialog->result(), QDialog::Accepted);
        // The expectation starts from the input and changes just the edited fields. The I-frame
        // interval therefore stays 0 although 100 was displayed, and the main stream's audio byte
        // stays 1.
        CompressBytes expected = record;
        // The flag 128 is kept beside the new type. For type 3 the byte stays 128 even though the
        // locked list shows 1.
        expected.bytes[60 + Layout::STREAM_TYPE] = bAdvanced ? 128 | 1 : 128;
        expected.bytes[60 + Layout::BITRATE_TYPE] = 1;
        WriteRecordField(expected.bytes, 60 + Layout::BITRATE, 4, 23);
        WriteRecordField(expected.bytes, 60 + Layout::FRAME_RATE, 4, 5);
        EXPECT_EQ(Back(*pDialog).bytes, expected.bytes);
    }
}

// The byte oracle: legal random records of the three streams, edited through the lists.
SubDialogRow EncodingRow(int iStream)
{
    // Static, because the open function below runs after this one has returned and hands the
    // capability's address to the dialog. All three rows share it.
    static const Capability s_cap = MakeCapability(CapabilityShape{.vecEntryRates = {0, 5, 14, 13}});
    SubDialogRow row;
    row.strName = "advanced encoding (116), stream " + std::to_string(iStream);
    row.nSize = 116;
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& v)
    {
        // Random bytes go everywhere first and legal values over the known fields afterwards, so
        // bytes the dialog does not know hold noise that it has to give back.
        for (uint8_t& b : v)
            b = static_cast<uint8_t>(rng());
        WriteRecordField(v, 0, 4, 116);
        for (size_t nAt : Layout::STREAM_AT)
        {
            v[nAt + Layout::STREAM_TYPE] = static_cast<uint8_t>(rng() % 2);
            v[nAt + Layout::RESOLUTION] = 2;
            v[nAt + Layout::BITRATE_TYPE] = static_cast<uint8_t>(rng() % 2);
            // About one rate in three is custom, from 32 to 8031 Kbps; the others are presets 1 to
            // 26.
            const uint32_t nRate = rng() % 3 == 0 ? Adv::CustomBitrate(32 + rng() % 8000) : 1 + rng() % 26;
            WriteRecordField(v, nAt + Layout::BITRATE, 4, nRate);
            // Codes 0 to 16 include rates that the main entry's 0, 5, 14 and 13 do not offer, so
            // stored values without an item occur too.
            WriteRecordField(v, nAt + Layout::FRAME_RATE, 4, rng() % 17);
            // 1 to 400 is what OK accepts; a 0 here would make it refuse the sub stream's record.
            WriteRecordField(v, nAt + Layout::I_FRAME, 2, 1 + rng() % 400);
            // 2 is not among the offered codes 0, 1 and 7, so an encode type without an item is
            // covered as well.
            v[nAt + Layout::ENCODE_TYPE] = static_cast<uint8_t>(rng() % 3);
            v[nAt + Layout::COMPLEXITY] = static_cast<uint8_t>(rng() % 3);
        }
    };
    row.open = [iStream](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        CompressBytes record;
        std::memcpy(record.data(), copy.data(), record.SIZE);
        // release() gives the dialog to the caller. The local record is gone by then, so the
        // dialog lives on what it took over in Open.
        return Open(pParent, record, iStream, &s_cap).release();
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        // The cast holds because row.open creates nothing but this dialog type.
        const CompressBytes block = Back(static_cast<Adv&>(dialog));
        copy.assign(block.bytes.begin(), block.bytes.end());
    };
    row.edit = [](QDialog& dialog)
    {
        Ui::AdvancedResolutionCfgClass& ui = static_cast<Adv&>(dialog).Form();
        // Always moves to another valid item: 0 becomes 1, 1 becomes 0, and no selection (-1) is
        // treated as 0 and becomes 1.
        ui.m_pcomboBox_BitrateType->setCurrentIndex(1 -
                                                    std::max(0, ui.m_pcomboBox_BitrateType->currentIndex()));
        QComboBox* pRates = ui.m_pcomboBox_FrameRate;
        // Steps to the next item and wraps at the end; with four rates 3 becomes 0, and a blank
        // selection (-1) becomes 0. The list must not be empty, or the modulo would divide by
        // zero. The sub stream has no rates of its own here and falls back on the 17 defaults.
        pRates->setCurrentIndex((pRates->currentIndex() + 1) % pRates->count());
    };
    const size_t nAt = Layout::STREAM_AT[iStream];
    // Names the bytes that row.edit changes: one for the bit-rate type and the four of the frame
    // rate. An edit of a further field has to be added here as well.
    row.vecOffsets = {nAt + Layout::BITRATE_TYPE};
    for (size_t i = 0; i < 4; ++i)
        row.vecOffsets.push_back(nAt + Layout::FRAME_RATE + i);
    return row;
}

// The variable exists for its initialiser, which registers the three rows during start-up, before
// the tests run.
const bool s_bEncodingRows = AddSubDialogRows({EncodingRow(0), EncodingRow(1), EncodingRow(2)});

} // namespace
