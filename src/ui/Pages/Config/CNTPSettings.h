#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

// The device's network time: whether its NTP client runs, the server, its port and how often it
// synchronises. The opener fills the record, calls ShowSettings and runs the dialog; OK stores the
// widgets into the record (its other bytes as they came) and accepts.
class CNTPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 80;

    explicit CNTPSettings(QWidget* pParent = nullptr);
    ~CNTPSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struNTPCfg{};

    QCheckBox* EnableBox() const { return m_pEnable; }
    QLineEdit* ServerEdit() const { return m_pServer; }
    QLineEdit* PortEdit() const { return m_pPort; }
    QLineEdit* IntervalEdit() const { return m_pInterval; }

public slots:
    void SetAllState();
    void SlotSettings();

private:
    QCheckBox* m_pEnable = nullptr;
    QLineEdit* m_pServer = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pInterval = nullptr;
};
