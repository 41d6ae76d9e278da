#pragma once
// The device SDK's 32-channel IP configuration, reduced to what the alarm labels read.
// Sizes and offsets are those of the SDK's replies, so a reply buffer can be read through them.

#include "quadrel/Quadrel.h"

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

#pragma pack(pop)

// The 64-channel configuration is the device SDK's own record.
using QDR_IPCHANNEL_CFG_V40 = QDR_IPPARA_CFG;
