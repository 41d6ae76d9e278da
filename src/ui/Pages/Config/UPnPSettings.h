#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QTableWidget;

// The device's UPnP port mapping: on or off, automatic or manual, and the mapped ports with the state
// the router reports. The opener fills the record and the port-mapping state, calls ShowSettings and
// runs the dialog; OK stores the edited fields (the record's other bytes and the state as they came) and
// accepts.
class UPnPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 360;
    static constexpr size_t STATE_BYTES = 3992;

    explicit UPnPSettings(QWidget* pParent = nullptr);
    ~UPnPSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struUpnpCfg{};
    std::array<uint8_t, STATE_BYTES> m_struUpnpNatState{};

    QCheckBox* EnableBox() const { return m_pEnable; }
    QComboBox* ModeBox() const { return m_pMode; }
    QTableWidget* MapTable() const { return m_pMaps; }

public slots:
    void OnSlotSettings();

private:
    QCheckBox* m_pEnable = nullptr;
    QComboBox* m_pMode = nullptr;
    QTableWidget* m_pMaps = nullptr;
};
