#pragma once

#include <quadrel/Quadrel.h>

// The state of the Status page of CDeviceConfig (device information and the network flow tests); its
// slots are defined in CDeviceConfigStatus.cpp, beside the flow tests' callbacks.
struct DeviceConfigStatusState
{
    // The flow tests' parameters: the first card (or the bonded interface) and the second card.
    QDR_FLOW_TEST_PARAM struFlowTestLan1{};
    QDR_FLOW_TEST_PARAM struFlowTestLan2{};
};
