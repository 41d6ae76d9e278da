#pragma once

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <cstring>
#include <iterator>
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

// pIPPara: the bytes of the IP-channel block (a QDR_IPPARA_CFG), or null.
inline std::vector<StorageChannel> ListStorageChannels(int iAnalog, const uint8_t* pIPPara)
{
    constexpr int SLOTS = 64;
    std::vector<StorageChannel> vecChannels;
    for (int i = 0; i < iAnalog; ++i)
        vecChannels.push_back({false, i + 1, i});
    if (pIPPara == nullptr)
        return vecChannels;
    QDR_IPPARA_CFG block;
    std::memcpy(&block, pIPPara, sizeof(block));
    const int64_t i64First = block.firstIpChannel;
    for (int j = 0; j < static_cast<int>(std::size(block.streams)); ++j)
    {
        const int64_t i64Channel = j + i64First - 1;
        if (block.streams[j].ipDevice != 0 && i64Channel >= 0 && i64Channel < SLOTS)
            vecChannels.push_back({true, j + 1, static_cast<int>(i64Channel)});
    }
    return vecChannels;
}

// The entry of the disk table holding the disk of this number, -1 when none does.
inline int EntryOfDisk(const QDR_HDCFG& disks, int iDisk)
{
    if (iDisk < 0)
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(disks.disks)); ++i)
    {
        if (disks.disks[i].diskNo == static_cast<uint32_t>(iDisk))
            return i;
    }
    return -1;
}
