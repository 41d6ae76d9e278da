#pragma once

#include <array>
#include <cstdint>

// The state of the Network page and its settings dialogs of CDeviceConfig; its slots are defined in
// CDeviceConfigNetwork.cpp.
struct DeviceConfigNetworkState
{
    int iWorkMode = -1;                      // the work mode applied on the device: shown first, then saved
    bool bUPnPLoaded = false;                // the UPnP records were read
    bool bShown = false;                     // the page was shown: the work-mode box fills the card columns
    bool bIPv6View = false;                  // the device is reached over IPv6: addresses shown read-only
    std::array<uint8_t, 436> abyAdvance{};   // DNS 1, DNS 2, alarm host and its port
    std::array<uint8_t, 36> abyWpsCfg{};     // the WPS record, read for the Wi-Fi dialog
    std::array<uint8_t, 80> abyWpsConnect{}; // the WPS connection request the Wi-Fi dialog fills
};
