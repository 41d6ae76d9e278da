#pragma once

// The state of the Channels page: analog and IP channels of CDeviceConfig; its slots are defined in
// CDeviceConfigChannel.cpp.
struct DeviceConfigChannelState
{
};
