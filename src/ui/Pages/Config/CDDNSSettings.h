#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The device's dynamic DNS: on or off, the service type, its server, the device's domain and port. The
// opener sets the capability flag with the device's DDNS types, the device type and the record, calls
// ShowSettings and runs the dialog; OK stores the edited fields (the record's other bytes as they came)
// and accepts.
class CDDNSSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 1900;

    explicit CDDNSSettings(QWidget* pParent = nullptr);
    ~CDDNSSettings() override;

    // Fills the type list (the device's types when the capability flag is set) and shows the record.
    void ShowSettings();

    bool m_bCapability = false;
    std::vector<int32_t> m_vecHostType;
    int m_iDeviceType = 0;
    std::array<uint8_t, RECORD_BYTES> m_struDDNSCfg{};

    QCheckBox* EnableBox() const { return m_pEnable; }
    QComboBox* TypeBox() const { return m_pType; }
    QLineEdit* ServerEdit() const { return m_pServer; }
    QLineEdit* DomainEdit() const { return m_pDomain; }

public slots:
    void SlotSettings();

private:
    QCheckBox* m_pEnable = nullptr;
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pServer = nullptr;
    QLineEdit* m_pDomain = nullptr;
    QLineEdit* m_pPort = nullptr;
};
