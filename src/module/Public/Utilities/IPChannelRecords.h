#pragma once
// The module's view of the device's IP-channel configuration replies, reduced to what the alarm labels
// read. Sizes and offsets are those of the replies, so a reply buffer can be read through them.

#include <cstddef>
#include <cstdint>

namespace Vexmira
{

#pragma pack(push, 1)

// Which IP device an IP alarm input or output belongs to, and its number on that device.
struct tagIPAlarmSource
{
    uint8_t byIPID;
    uint8_t byNumber;
};
static_assert(sizeof(tagIPAlarmSource) == 2);

// One IP channel of the 32-channel configuration.
struct tagIPChannelSlot
{
    uint8_t byEnable;
    uint8_t byIPID; // IP device id, 0 when the slot is free
    uint8_t byRes[34];
};
static_assert(sizeof(tagIPChannelSlot) == 36);

// 32-channel IP configuration.
struct tagIPChannelCfg
{
    uint8_t byHead[9508]; // size, IP device table and analog enables
    tagIPChannelSlot struIPChan[32];
};
static_assert(sizeof(tagIPChannelCfg) == 10660);
static_assert(offsetof(tagIPChannelCfg, struIPChan) + offsetof(tagIPChannelSlot, byIPID) == 9509);

// One stream-mode entry of the 64-channel configuration.
struct tagIPStreamSlot
{
    uint8_t byHead[5]; // size and enable
    uint8_t byIPID;    // IP device id, 0 when the entry is free
    uint8_t byRes[490];
};
static_assert(sizeof(tagIPStreamSlot) == 496);

// 64-channel IP configuration.
struct tagIPChannelCfgV40
{
    uint8_t byHead[19028]; // size, group, channel counts, analog enables and IP device table
    tagIPStreamSlot struStream[64];
    uint8_t byRes[20];
};
static_assert(sizeof(tagIPChannelCfgV40) == 50792);
static_assert(offsetof(tagIPChannelCfgV40, struStream) + offsetof(tagIPStreamSlot, byIPID) == 19033);

#pragma pack(pop)

} // namespace Vexmira
