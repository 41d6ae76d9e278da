#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QLineEdit;

// The device's name servers and alarm host. The opener fills the first 434 bytes of the advanced
// network record (two DNS address blocks, the alarm host's block and port), calls ShowSettings and runs
// the dialog; OK checks the addresses and the port, stores the edited fields and accepts. Addresses are
// the IPv4 texts of their blocks when the device is reached over IPv4, else the IPv6 ones.
class CNetAdvanceSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 434;

    explicit CNetAdvanceSettings(bool bIPv4, QWidget* pParent = nullptr);
    ~CNetAdvanceSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struNetAdvance{};

    QLineEdit* Dns1Edit() const { return m_pDns1; }
    QLineEdit* Dns2Edit() const { return m_pDns2; }
    QLineEdit* AlarmHostEdit() const { return m_pAlarmHost; }
    QLineEdit* AlarmPortEdit() const { return m_pAlarmPort; }

public slots:
    void SlotSettings();

private:
    size_t TextOffset(size_t nBlock) const;
    size_t TextBytes() const;

    bool m_bIPv4 = true;
    QLineEdit* m_pDns1 = nullptr;
    QLineEdit* m_pDns2 = nullptr;
    QLineEdit* m_pAlarmHost = nullptr;
    QLineEdit* m_pAlarmPort = nullptr;
};
