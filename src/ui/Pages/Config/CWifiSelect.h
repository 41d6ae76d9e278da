#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class CTableView;

namespace Vexmira
{
class CRemoteConfigApp;
}

// The wireless access points the device's own adapter sees; the one picked gives the Wi-Fi record its
// SSID, working mode and security mode. The opener sets the login and the record, calls ShowSettings
// (one read of the list) and runs the dialog; OK takes the current row (none: the record as it came).
class CWifiSelect : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t LIST_BYTES = 1048;
    static constexpr size_t WIFI_BYTES = 296;
    static constexpr uint32_t MAX_ROWS = 20;

    explicit CWifiSelect(QWidget* pParent = nullptr);
    ~CWifiSelect() override;

    void ShowSettings();

    int m_lUserID = -1;
    std::array<uint8_t, WIFI_BYTES> m_struWifiCfg{};

    CTableView* Table() const { return m_ptableWidget; }

public slots:
    void SlotSettings();

private:
    void InitTableHeader();

    std::array<uint8_t, LIST_BYTES> m_struApList{};
    CTableView* m_ptableWidget = nullptr;
};
