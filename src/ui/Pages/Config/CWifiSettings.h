#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Vexmira
{
struct CNetworkSettingCapability;
}

// The device's wireless card: which interface it works on, the network's name, security and key, and
// its address by DHCP; the PIN and WPS records pass through unchanged. The opener sets the login, the
// work-mode read result, the network capability and the PIN, WPS, Wi-Fi and work-mode records, calls
// ShowSettings and runs the dialog; OK stores the edited fields (the records' other bytes as they came)
// and accepts.
class CWifiSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t PIN_BYTES = 44;
    static constexpr size_t WPS_BYTES = 36;
    static constexpr size_t WIFI_BYTES = 296;
    static constexpr size_t WORK_MODE_BYTES = 8;
    static constexpr size_t WPS_CONNECT_BYTES = 80;

    explicit CWifiSettings(QWidget* pParent = nullptr);
    ~CWifiSettings() override;

    void ShowSettings();

    int m_lUserID = -1;
    int m_iGetRetWifiMode = 0;
    const Vexmira::CNetworkSettingCapability* m_pNetCap = nullptr;
    std::array<uint8_t, PIN_BYTES> m_struDevicePin{};
    std::array<uint8_t, WPS_BYTES> m_struWpsCfg{};
    std::array<uint8_t, WIFI_BYTES> m_struWifiCfg{};
    std::array<uint8_t, WORK_MODE_BYTES> m_struWifiWorkMode{};
    std::array<uint8_t, WPS_CONNECT_BYTES> m_struWpsConnect{};

    QComboBox* WorkModeBox() const { return m_pWorkMode; }
    QLineEdit* SsidEdit() const { return m_pSsid; }
    QLineEdit* KeyEdit() const { return m_pKey; }

public slots:
    void SlotSettings();

private:
    QComboBox* m_pWorkMode = nullptr;
    QLineEdit* m_pSsid = nullptr;
    QComboBox* m_pSecurity = nullptr;
    QLineEdit* m_pKey = nullptr;
    QCheckBox* m_pDhcp = nullptr;
};
