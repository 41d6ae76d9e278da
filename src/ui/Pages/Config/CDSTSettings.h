#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QSpinBox;

// The device's daylight saving: on or off, when it starts and ends (month, week of the month, weekday,
// hour) and by how much. The opener fills the record, calls ShowSettings and runs the dialog; OK stores
// every widget into the record without checks (its other bytes as they came) and accepts.
class CDSTSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 68;

    explicit CDSTSettings(QWidget* pParent = nullptr);
    ~CDSTSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struDSTCfg{};

    QCheckBox* EnableBox() const { return m_pEnable; }
    // Month, week of the month and weekday of the start (0) and the end (1).
    QComboBox* DateBox(int iEnd, int iField) const
    {
        return m_apDate[static_cast<size_t>(iEnd * 3 + iField)];
    }
    QSpinBox* HourBox(int iEnd) const { return m_apHour[static_cast<size_t>(iEnd)]; }
    QComboBox* BiasBox() const { return m_pBias; }

public slots:
    void SlotSettings();

private:
    QCheckBox* m_pEnable = nullptr;
    std::array<QComboBox*, 6> m_apDate{};
    std::array<QSpinBox*, 2> m_apHour{};
    QComboBox* m_pBias = nullptr;
};
