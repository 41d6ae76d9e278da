#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The device's SNMP agent: on or off, the version, its ports, the communities and the trap address.
// The opener enables the versions the device offers (InitialControls), fills the record, calls
// ShowSettings and runs the dialog; OK stores the edited fields (the record's other bytes as they came)
// and accepts. The communities are secrets like passwords.
class CSNMPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 320;

    explicit CSNMPSettings(QWidget* pParent = nullptr);
    ~CSNMPSettings() override;

    // Versions 1, 2c and 3 offered.
    void InitialControls(bool bV1, bool bV2c, bool bV3);
    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struSnmpCfg{};

    QCheckBox* EnableBox() const { return m_pEnable; }
    QComboBox* VersionBox() const { return m_pVersion; }
    QLineEdit* ReadCommunityEdit() const { return m_pReadCommunity; }
    QLineEdit* WriteCommunityEdit() const { return m_pWriteCommunity; }

public slots:
    void OnSlotSettings();

private:
    QCheckBox* m_pEnable = nullptr;
    QComboBox* m_pVersion = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pReadCommunity = nullptr;
    QLineEdit* m_pWriteCommunity = nullptr;
    QLineEdit* m_pTrapAddress = nullptr;
    QLineEdit* m_pTrapPort = nullptr;
};
