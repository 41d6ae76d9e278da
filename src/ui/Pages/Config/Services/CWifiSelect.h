#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>

class CTableView;

namespace Vexmira
{
class CRemoteConfigApp;
}

// The wireless access points the device's own adapter sees; the one picked gives the Wi-Fi record its
// SSID, working mode and security mode. The opener sets the login and the record, calls ShowSettings
// (one read of the list behind the wait dialog) and runs the dialog unless the read was cancelled; OK
// takes the current row (none: the record as it came).
class CWifiSelect : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t WIFI_BYTES = sizeof(QDR_WIFICFG);

    explicit CWifiSelect(QWidget* pParent = nullptr);
    ~CWifiSelect() override;

    // False when the operator cancelled the read: nothing is shown.
    bool ShowSettings();

    int m_lUserID = -1;
    std::array<uint8_t, WIFI_BYTES> m_struWifiCfg{};

    CTableView* Table() const { return m_ptableWidget; }

public slots:
    void SlotSettings();

private:
    void InitTableHeader();

    QDR_WIFI_APLIST m_struApList{};
    CTableView* m_ptableWidget = nullptr;
};
