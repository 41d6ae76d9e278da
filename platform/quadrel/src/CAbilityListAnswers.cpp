/*
 * Builds the two ability answers that are lists of named values, and gives the same limits as
 * plain values. CeilingOf turns a resolution code into a last bitrate code and a top frame rate;
 * FrameRateCodes, MaxKbps and CompressLimits all read their limits from it, so they agree.
 * CompressLimits checks the request, picks the record of the stream asked for and lists what fits
 * under that ceiling. PictureSizes works from the size codes its caller gives. Both answers are
 * zeroed first, since their counters and text endings rely on it.
 */
#include "CAbilityListAnswers.h"

#include "CTestPicture.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace QuadrelSim
{

namespace
{

// The stream records of the compression record by stream kind (1 main, 2 sub, 3 event).
constexpr QDR_STREAM_PARAM QDR_COMPRESS_CFG::*STREAM_OF[] = {
    &QDR_COMPRESS_CFG::mainStream, &QDR_COMPRESS_CFG::subStream, &QDR_COMPRESS_CFG::eventStream};
constexpr int32_t FRAME_RATES = 4;
constexpr int32_t BITRATES = 6;

// Frame-rate codes in rate order with their texts and frames per second (0: the full frame).
struct FrameRate
{
    int32_t code;
    const char* text;
    // Rates below one frame per second are 0 here and so pass each ceiling. The full frame counts
    // as 25, so 720P (22) and 1080P (20) leave it out.
    int fps;
};
constexpr FrameRate FRAME_RATE_ORDER[] = {
    {0, "Full Frame", 25}, {1, "1/16", 0}, {2, "1/8", 0},  {3, "1/4", 0},  {4, "1/2", 0},  {5, "1", 1},
    {6, "2", 2},           {7, "4", 4},    {8, "6", 6},    {9, "8", 8},    {10, "10", 10}, {11, "12", 12},
    {14, "15", 15},        {12, "16", 16}, {15, "18", 18}, {13, "20", 20}, {16, "22", 22},
};
constexpr int KBPS[] = {16,  32,  48,  64,  80,   96,   128,  160,  192,  224,  256,  320,  384,  448,
                        512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};

// What a resolution code can carry: the last bitrate code and the most frames per second.
struct Ceiling
{
    // A code counted from 1, so its Kbps value is KBPS[bitrate - 1]: 19 gives KBPS[18], 1024.
    int32_t bitrate;
    int fps;
};
Ceiling CeilingOf(int resolution)
{
    switch (resolution)
    {
    case 3: // QCIF
        return {15, 25};
    case 1: // CIF
        return {19, 25};
    case 19: // 720P
        return {25, 22};
    case 27: // 1080P
        return {26, 20};
    default: // 4CIF, DCIF, VGA and the rest
        return {23, 25};
    }
}

void Put(QDR_COMPRESSION_LIST& list, int32_t value, const std::string& text)
{
    // The list needs a free node; the callers here add at most 17 frame rates, or 26 bitrates and
    // the custom one. A text that fills the field is cut there and has no ending zero.
    QDR_COMPRESSION_NODE& node = list.nodes[list.nodeCount++];
    node.value = value;
    std::memset(node.text, 0, sizeof(node.text));
    std::memcpy(node.text, text.data(), std::min(text.size(), sizeof(node.text)));
}

// These codes are numbered differently from those of CeilingOf: CIF is 0 here and 1 there. Null
// sends PictureSizes to the pixel dimensions instead.
const char* SizeName(int code)
{
    static const char* const NAMES[] = {"CIF",  "QCIF", "4CIF", "UXGA",  "SVGA",
                                        "720P", "VGA",  "XVGA", "HD900", "1080P"};
    return code >= 0 && code < static_cast<int>(std::size(NAMES)) ? NAMES[code] : nullptr;
}

} // namespace

std::string FrameRateCodes(int resolution)
{
    std::string codes;
    for (const FrameRate& rate : FRAME_RATE_ORDER)
    {
        if (rate.fps <= CeilingOf(resolution).fps)
            codes += (codes.empty() ? "" : ",") + std::to_string(rate.code);
    }
    return codes;
}

int MaxKbps(int resolution)
{
    // For 1080P the ceiling is code 26, which gives KBPS[25], 8192.
    return KBPS[CeilingOf(resolution).bitrate - 1];
}

int32_t CompressLimitsChannel(const void* input)
{
    QDR_COMPRESS_LIMITS_COND request;
    std::memcpy(&request, input, sizeof(request));
    return request.channel;
}

uint32_t CompressLimits(const void* input, uint32_t inputLength, QDR_COMPRESSION_ABILITY* answer)
{
    if (input == nullptr || inputLength != sizeof(QDR_COMPRESS_LIMITS_COND))
        return QDR_ERR_PARAMETER;
    QDR_COMPRESS_LIMITS_COND request;
    std::memcpy(&request, input, sizeof(request));
    const int kind = request.streamKind;
    // The size is checked both as passed and as written in the record. The kind must be 1 to 3
    // before it may index STREAM_OF. The answer is untouched on an error.
    if (request.size != sizeof(QDR_COMPRESS_LIMITS_COND) || kind < 1 || kind > 3)
        return QDR_ERR_PARAMETER;
    const Ceiling ceiling = CeilingOf((request.record.*STREAM_OF[kind - 1]).resolution);
    std::memset(answer, 0, sizeof(*answer));
    answer->size = sizeof(*answer);
    QDR_COMPRESSION_LIST& frames = answer->lists[answer->listCount++];
    frames.type = FRAME_RATES;
    for (const FrameRate& rate : FRAME_RATE_ORDER)
    {
        if (rate.fps <= ceiling.fps)
            Put(frames, rate.code, rate.text);
    }
    QDR_COMPRESSION_LIST& rates = answer->lists[answer->listCount++];
    rates.type = BITRATES;
    for (int32_t code = 1; code <= ceiling.bitrate; ++code)
        Put(rates, code, std::to_string(KBPS[code - 1]) + "K");
    if (kind != 3)
        Put(rates, -1, "Self-Define");
    return QDR_ERR_NONE;
}

void PictureSizes(const std::vector<int>& sizes, QDR_PICTURE_ABILITY* answer)
{
    std::memset(answer, 0, sizeof(*answer));
    answer->size = sizeof(*answer);
    answer->entryCount = 1;
    QDR_PICTURE_SIZE_ENTRY& entry = answer->entries[0];
    entry.type = 1;
    std::memcpy(entry.name, "main stream", sizeof("main stream"));
    for (int code : sizes)
    {
        // Sizes beyond the room in the entry are dropped from the end, which keeps the best ones.
        if (entry.sizeCount >= static_cast<int32_t>(std::size(entry.nodes)))
            break;
        QDR_COMPRESSION_NODE& node = entry.nodes[entry.sizeCount++];
        node.value = code;
        std::string name;
        int width = 0;
        int height = 0;
        if (const char* known = SizeName(code))
            name = known;
        else if (CTestPicture::Dimensions(code, &width, &height))
            name = std::to_string(width) + "*" + std::to_string(height);
        // A code with neither name nor dimensions keeps its value and gets an empty text.
        std::memcpy(node.text, name.data(), std::min(name.size(), sizeof(node.text)));
    }
}

} // namespace QuadrelSim
