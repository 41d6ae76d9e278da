#pragma once

#include "CDevicePage.h"

#include <quadrel/Quadrel.h>

#include <array>
#include <cstdint>

// The Status page: the device's identity from its general parameters and, for the bonding family, the
// live rates of its network cards. It has no records; the dialog shows it once the device is known.
// The flow-test callbacks run on the SDK's threads and only post to the dialog, which shows the rates.
class CStatusPage : public CDevicePage
{
public:
    // The bonding and network-card records are the Network page's: on the bonding family their read
    // here is what that page shows where the device's capability does not list them.
    CStatusPage(DeviceConfigShared& shared, CRecordPair<QDR_NETWORK_BONDING>& bonding,
                CRecordPair<QDR_NETCFG_MULTI>& cards);
    // A page that goes stops its tests: their reports would post to a dialog that may be gone.
    ~CStatusPage() override;

    void Describe(PageTable&) override {}
    // The device's identity; on the bonding family the flow tests start.
    void Show() override;

    // The flow tests of the bonding family only (the Status page's own).
    void StopNetworkFlowTest();
    // Every flow test whose handle is held.
    void StopFlowTests();

    // Network flow tests of the first and second card; -1: none runs.
    std::array<int32_t, 2> m_aiFlowHandle{-1, -1};

private:
    bool IsBondingDevice() const;

    // The flow tests' parameters: the first card (or the bonded interface) and the second card.
    QDR_FLOW_TEST_PARAM m_struFlowTestLan1{};
    QDR_FLOW_TEST_PARAM m_struFlowTestLan2{};
    CRecordPair<QDR_NETWORK_BONDING>& m_bonding;
    CRecordPair<QDR_NETCFG_MULTI>& m_cards;
};
