#pragma once

#include <quadrel/Quadrel.h>

#include <array>
#include <cstdint>

#pragma pack(push, 1)
// The advanced dialog's record: the name servers and the alarm host as the network record has them.
struct NetAdvanceRecord
{
    QDR_IPADDR dns1;
    QDR_IPADDR dns2;
    QDR_IPADDR alarmHost;
    uint16_t alarmHostPort;
};
#pragma pack(pop)
static_assert(sizeof(NetAdvanceRecord) == 434);

// The state of the Network page and its settings dialogs of CDeviceConfig; its slots are defined in
// CDeviceConfigNetwork.cpp.
struct DeviceConfigNetworkState
{
    int iWorkMode = -1;                      // the work mode applied on the device: shown first, then saved
    bool bUPnPLoaded = false;                // the UPnP records were read
    bool bShown = false;                     // the page was shown: the work-mode box fills the card columns
    bool bIPv6View = false;                  // the device is reached over IPv6: addresses shown read-only
    NetAdvanceRecord advance{};              // DNS 1, DNS 2, alarm host and its port
    std::array<uint8_t, 36> abyWpsCfg{};     // the WPS record, read for the Wi-Fi dialog
    std::array<uint8_t, 80> abyWpsConnect{}; // the WPS connection request the Wi-Fi dialog fills
};
