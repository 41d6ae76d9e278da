/*
 * Writes and reads a little-endian container of keyed byte blocks: a 48-byte head, then each block
 * as a 16-byte head followed by its bytes. ParseConfigFile gathers everything in locals and hands
 * it over once the whole file has passed, so a refused file leaves the caller's blocks and head
 * untouched and sets just the error text. The writer and the reader spell out the same layout
 * separately, so a change to one has to be matched in the other.
 */
#include "ConfigFile.h"

#include <quadrel/SimControl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace QuadrelSim
{

namespace
{

constexpr uint32_t CONFIG_FILE_MAX_BLOCKS = 65536;
constexpr uint32_t CONFIG_FILE_VERSION = 2;
constexpr size_t MODEL_BYTES = 32;
// Magic, version, device type, model and block count, in that order: 4 + 4 + 4 + 32 + 4 = 48. The
// reader's literal offsets 8 and 12 depend on this order.
constexpr size_t HEAD_BYTES = 4 + 4 + 4 + MODEL_BYTES + 4;

uint32_t Crc32(const uint8_t* data, size_t size)
{
    // Built on the first call and reused by later ones.
    static const auto table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // With size 0 the loop is skipped and the result is 0, so an empty block carries checksum 0
    // and its data pointer is never read.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    // Low byte first whatever the host's byte order: 2 is stored as 02 00 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t Get32(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

bool Refuse(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

std::vector<uint8_t> MakeConfigFile(const ConfigFileHead& head, const std::vector<ConfigFileBlock>& blocks)
{
    std::vector<uint8_t> out = {'Q', 'C', 'F', 'G'};
    Put32(out, CONFIG_FILE_VERSION);
    Put32(out, static_cast<uint32_t>(head.deviceType));
    std::array<uint8_t, MODEL_BYTES> model{};
    // Copying at most 31 bytes keeps a terminating zero, which the reader insists on; a longer
    // model is cut.
    std::memcpy(model.data(), head.model.data(), std::min(head.model.size(), MODEL_BYTES - 1));
    out.insert(out.end(), model.begin(), model.end());
    Put32(out, static_cast<uint32_t>(blocks.size()));
    for (const ConfigFileBlock& b : blocks)
    {
        Put32(out, b.key);
        Put32(out, static_cast<uint32_t>(b.index));
        Put32(out, static_cast<uint32_t>(b.bytes.size()));
        Put32(out, Crc32(b.bytes.data(), b.bytes.size()));
        out.insert(out.end(), b.bytes.begin(), b.bytes.end());
    }
    return out;
}

bool ParseConfigFile(const uint8_t* data, size_t size, std::vector<ConfigFileBlock>* blocks,
                     std::string* error, ConfigFileHead* head)
{
    if (!data || size < 8 || std::memcmp(data, "QCFG", 4) != 0)
        return Refuse(error, "not a configuration file");
    if (size > CONFIG_FILE_MAX_BYTES)
        return Refuse(error, "file too large");
    // Version 1 named no device type: whose configuration it holds cannot be told.
    if (Get32(data + 4) != CONFIG_FILE_VERSION)
        return Refuse(error, "unknown version");
    if (size < HEAD_BYTES)
        return Refuse(error, "head cut short");
    ConfigFileHead fileHead;
    fileHead.deviceType = static_cast<int32_t>(Get32(data + 8));
    const auto* model = reinterpret_cast<const char*>(data + 12);
    // The bound keeps the scan inside the field; a result of 32 means no zero was found.
    const size_t modelLength = strnlen(model, MODEL_BYTES);
    if (modelLength == MODEL_BYTES ||
        std::any_of(model + modelLength, model + MODEL_BYTES, [](char c) { return c != 0; }))
        return Refuse(error, "model not terminated");
    fileHead.model.assign(model, modelLength);
    const uint32_t count = Get32(data + 12 + MODEL_BYTES);
    if (count > CONFIG_FILE_MAX_BLOCKS)
        return Refuse(error, "too many blocks");
    // A block head takes 16 bytes: the count claimed cannot reserve more than the file holds.
    const size_t possible = std::min<size_t>(count, (size - HEAD_BYTES) / 16);
    std::vector<ConfigFileBlock> result;
    result.reserve(possible);
    std::vector<std::pair<uint32_t, int32_t>> keys;
    keys.reserve(possible);
    size_t at = HEAD_BYTES;
    for (uint32_t i = 0; i < count; ++i)
    {
        // Here at never exceeds size, so the subtraction cannot wrap. With size 70 and at 48, 22
        // bytes remain and the head fits; then at is 64, and a length of 7 is refused because 6
        // remain.
        if (size - at < 16)
            return Refuse(error, "block head cut short");
        ConfigFileBlock b;
        b.key = Get32(data + at);
        b.index = static_cast<int32_t>(Get32(data + at + 4));
        const uint32_t length = Get32(data + at + 8);
        const uint32_t crc = Get32(data + at + 12);
        at += 16;
        if (length > size - at)
            return Refuse(error, "block cut short");
        if (Crc32(data + at, length) != crc)
            return Refuse(error, "block checksum wrong");
        // The pair is what must be unique: one key may recur under different indexes.
        keys.push_back({b.key, b.index});
        b.bytes.assign(data + at, data + at + length);
        at += length;
        result.push_back(std::move(b));
    }
    if (at != size)
        return Refuse(error, "bytes after the last block");
    // Sorted once, a key given twice sits next to itself.
    std::sort(keys.begin(), keys.end());
    if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
        return Refuse(error, "block given twice");
    // Either output may be null, for a caller that needs only the verdict.
    if (blocks)
        *blocks = std::move(result);
    if (head)
        *head = std::move(fileHead);
    return true;
}

} // namespace QuadrelSim
