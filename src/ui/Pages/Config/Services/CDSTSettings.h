#pragma once

#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class CComboBox;
class QCheckBox;
class QLabel;
class QSpinBox;

// The device's daylight saving: on or off, when it starts and ends (month, week of the month, weekday,
// hour) and by how much the clock moves. The opener fills the record, calls ShowSettings and runs the
// dialog; OK writes the widgets without checks (the minutes and the other bytes as they came) and
// accepts.
class CDSTSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_ZONE_DST_CFG);

    explicit CDSTSettings(QWidget* pParent = nullptr);
    ~CDSTSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struDSTCfg{};
    CRecordBinding m_fields; // the widgets over the record

    QCheckBox* m_pChkBoxEnableDST = nullptr;
    CComboBox* m_pStartMonthComboBox = nullptr;
    CComboBox* m_pStartIndexComboBox = nullptr;
    CComboBox* m_pStartWeekComboBox = nullptr;
    QSpinBox* m_pspinBoxStartHour = nullptr;
    CComboBox* m_pEndMonthComboBox = nullptr;
    CComboBox* m_pEndIndexComboBox = nullptr;
    CComboBox* m_pEndWeekComboBox = nullptr;
    QSpinBox* m_pspinBoxEndHour = nullptr;
    CComboBox* m_pComboBoxDSTBias = nullptr;

public slots:
    void SlotSettings();
    void OnEnableDSTChecked(int iState);

private:
    std::array<QWidget*, 14> m_apFields{};
};
