#pragma once
// The device SDK's IP-channel configuration records, reduced to what the alarm labels read.
// Sizes and offsets are those of the SDK's replies, so a reply buffer can be read through them.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Which IP device an IP alarm input or output belongs to, and its number on that device.
struct QDR_IP_ALARM_SOURCE
{
    uint8_t byIPID;
    uint8_t byNumber;
};
static_assert(sizeof(QDR_IP_ALARM_SOURCE) == 2);

// One IP channel of the 32-channel configuration.
struct QDR_IPCHANNEL_INFO
{
    uint8_t byEnable;
    uint8_t byIPID; // IP device id, 0 when the slot is free
    uint8_t byRes[34];
};
static_assert(sizeof(QDR_IPCHANNEL_INFO) == 36);

// 32-channel IP configuration.
struct QDR_IPCHANNEL_CFG
{
    uint8_t byHead[9508]; // size, IP device table and analog enables
    QDR_IPCHANNEL_INFO struIPChan[32];
};
static_assert(sizeof(QDR_IPCHANNEL_CFG) == 10660);
static_assert(offsetof(QDR_IPCHANNEL_CFG, struIPChan) + offsetof(QDR_IPCHANNEL_INFO, byIPID) == 9509);

// One stream-mode entry of the 64-channel configuration; bytes 4 and 5 are its IP-channel part.
struct QDR_STREAM_MODE
{
    uint8_t byRes1[4];
    uint8_t byEnable; // the IP channel is on line
    uint8_t byIPID;   // IP device number, 0 when the slot holds no camera
    uint8_t byRes2[490];
};
static_assert(sizeof(QDR_STREAM_MODE) == 496);

// 64-channel IP configuration.
struct QDR_IPCHANNEL_CFG_V40
{
    uint8_t byHead[19028]; // size, channel counts, analog enables and the IP device table
    QDR_STREAM_MODE struStreamMode[64];
    uint8_t byRes[20];
};
static_assert(sizeof(QDR_IPCHANNEL_CFG_V40) == 50792);
static_assert(offsetof(QDR_IPCHANNEL_CFG_V40, struStreamMode) == 19028);
static_assert(offsetof(QDR_IPCHANNEL_CFG_V40, struStreamMode) + offsetof(QDR_STREAM_MODE, byIPID) == 19033);

#pragma pack(pop)
