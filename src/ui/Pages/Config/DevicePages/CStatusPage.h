#pragma once

#include "CDevicePage.h"
#include "Public/CBackgroundJob.h"

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <memory>

namespace DevcfgStatusPage
{
struct FlowStart;
}

// The Status page: the device's identity from its general parameters and, for the bonding family, the
// live rates of its network cards. It has no records; the dialog shows it once the device is known.
// The bonding records are read and the flow tests started and stopped on workers; the tests' callbacks
// run on the SDK's threads and only post to the dialog, which shows the rates.
class CStatusPage : public CDevicePage
{
public:
    struct Showing;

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
    // Every flow test started; reports from here on reach nobody.
    void StopFlowTests();
    // The bonding records' read and the tests' start are still out.
    bool IsStarting() const;

private:
    bool IsBondingDevice() const;
    void StartFlowTests();
    void ShowFlowRows(const DevcfgStatusPage::FlowStart& start);

    CRecordPair<QDR_NETWORK_BONDING>& m_bonding;
    CRecordPair<QDR_NETCFG_MULTI>& m_cards;
    std::shared_ptr<Showing> m_pShowing; // the running tests, shared with their callbacks
    CBackgroundJob m_start;              // the read and the starts in flight
};
