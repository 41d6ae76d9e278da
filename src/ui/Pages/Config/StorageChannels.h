#pragma once

#include "Public/RecordFields.h"

#include <cstdint>
#include <vector>

// The channels a device's storage records hold one slot each for (64): its analog channels, then the
// IP channels in use of its IP-channel block. An IP channel whose slot would lie outside the 64 is
// left out, since nothing of it could be stored.
struct StorageChannel
{
    bool bIP = false;
    int iNumber = 0;  // 1-based, as listed ("Camera 01", "IP Camera 03")
    int iChannel = 0; // the slot, 0 to 63
};

inline std::vector<StorageChannel> ListStorageChannels(int iAnalog, const uint8_t* pIPPara)
{
    constexpr size_t IP_BLOCK_BYTES = 50792;
    constexpr size_t IP_FIRST_CHANNEL = 16;
    constexpr size_t IP_IN_USE = 19033;
    constexpr size_t IP_STREAM_ENTRY = 496;
    constexpr int SLOTS = 64;
    std::vector<StorageChannel> vecChannels;
    for (int i = 0; i < iAnalog; ++i)
        vecChannels.push_back({false, i + 1, i});
    if (pIPPara == nullptr)
        return vecChannels;
    const std::span<const uint8_t> block(pIPPara, IP_BLOCK_BYTES);
    const int64_t i64First = ReadRecordField(block, IP_FIRST_CHANNEL, 4);
    for (int j = 0; j < SLOTS; ++j)
    {
        const int64_t i64Channel = j + i64First - 1;
        if (block[IP_IN_USE + IP_STREAM_ENTRY * static_cast<size_t>(j)] != 0 && i64Channel >= 0 &&
            i64Channel < SLOTS)
            vecChannels.push_back({true, j + 1, static_cast<int>(i64Channel)});
    }
    return vecChannels;
}
