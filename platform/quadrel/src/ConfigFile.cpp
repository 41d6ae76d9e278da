#include "ConfigFile.h"

#include <quadrel/SimControl.h>

#include <array>
#include <cstring>

namespace QuadrelSim
{

namespace
{

constexpr uint32_t CONFIG_FILE_MAX_BLOCKS = 65536;

uint32_t Crc32(const uint8_t* data, size_t size)
{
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
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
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

std::vector<uint8_t> MakeConfigFile(const std::vector<ConfigFileBlock>& blocks)
{
    std::vector<uint8_t> out = {'Q', 'C', 'F', 'G'};
    Put32(out, 1);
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
                     std::string* error)
{
    if (!data || size < 12 || std::memcmp(data, "QCFG", 4) != 0)
        return Refuse(error, "not a configuration file");
    if (size > CONFIG_FILE_MAX_BYTES)
        return Refuse(error, "file too large");
    if (Get32(data + 4) != 1)
        return Refuse(error, "unknown version");
    const uint32_t count = Get32(data + 8);
    if (count > CONFIG_FILE_MAX_BLOCKS)
        return Refuse(error, "too many blocks");
    std::vector<ConfigFileBlock> result;
    size_t at = 12;
    for (uint32_t i = 0; i < count; ++i)
    {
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
        b.bytes.assign(data + at, data + at + length);
        at += length;
        for (const ConfigFileBlock& other : result)
            if (other.key == b.key && other.index == b.index)
                return Refuse(error, "block given twice");
        result.push_back(std::move(b));
    }
    if (at != size)
        return Refuse(error, "bytes after the last block");
    if (blocks)
        *blocks = std::move(result);
    return true;
}

} // namespace QuadrelSim
