#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <quadrel/Quadrel.h>

#include <map>

// The state of the Channels page: analog and IP channels of CDeviceConfig; its slots are defined in
// CDeviceConfigChannel.cpp. The pending per-camera records wait for the page's next save; the password
// records are wiped once sent and when the dialog goes.
struct DeviceConfigChannelState
{
    DeviceConfigChannelState() = default;
    DeviceConfigChannelState(const DeviceConfigChannelState&) = delete;
    DeviceConfigChannelState& operator=(const DeviceConfigChannelState&) = delete;
    ~DeviceConfigChannelState();

    // Wipes and drops every pending password record.
    void ClearPasswords();

    std::map<int, QDR_CHAN_NIC_CFG> mapChanNICCfg;  // channel (first digital + slot)
    std::map<int, QDR_IPC_PASSWORD> mapIPCPassword; // slot
    std::map<int, QDR_IPC_NETCFG> mapIPCNetCfg;     // slot
    bool bAnalogChanged = false;                    // the last write of the block switched an analog channel
};
