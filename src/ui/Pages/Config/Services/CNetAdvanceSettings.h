#pragma once

#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"
#include "Public/CFieldBinding.h"

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QLineEdit;

// The device's name servers and alarm host, each an IPv4 or an IPv6 address, and the alarm host's port.
// The opener fills the advanced network block, calls ShowSettings and runs the dialog; OK checks the
// addresses, writes the edited ones (IPv4 with IPv6 "::", else IPv6 with IPv4 "0.0.0.0") and accepts.
class CNetAdvanceSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(Vexmira::tagNetAdvanceParam);

#ifdef VX_WALLUX_BUILD
    // The TV-wall library's build knows IPv4 only: it shows and writes the IPv4 texts, every address
    // is required, and the IPv6 texts stay as they came.
    explicit CNetAdvanceSettings(QWidget* pParent = nullptr);
#else
    // bIPv4: the device is reached over IPv4 (kept for the opener; the dialog shows both families).
    explicit CNetAdvanceSettings(bool bIPv4, QWidget* pParent = nullptr);
#endif
    ~CNetAdvanceSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struNetAdvance{};
    CRecordBinding m_fields; // the widgets over the record

    QLineEdit* m_plineEdit_DNS1 = nullptr;
    QLineEdit* m_plineEdit_DNS2 = nullptr;
    QLineEdit* m_plineEdit_HostIP = nullptr;
    QLineEdit* m_plineEdit_HostPort = nullptr;

public slots:
    void SlotSettings();

private:
#ifdef VX_WALLUX_BUILD
    bool CheckAddresses();
#else
    bool m_bIPv4 = true;
#endif
};
