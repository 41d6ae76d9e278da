#pragma once

#include "Public/CFieldBinding.h"

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

// The device's traffic marking: QoS on or off and the DSCP of management, alarm, video and audio
// traffic. The opener copies the device's record in, calls ShowSettings and runs the dialog; OK refuses
// an empty mark while QoS is on, writes the edited fields into the record and accepts.
class CQosCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_QOS_CFG);

    explicit CQosCfg(QWidget* pParent = nullptr);
    ~CQosCfg() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struQosCfg{};
    CRecordBinding m_fields; // the widgets over the record

    QCheckBox* m_pcheckBox_Qos = nullptr;
    QLineEdit* m_plineEdit_ManageDSCP = nullptr;
    QLineEdit* m_plineEdit_AlarmDSCP = nullptr;
    QLineEdit* m_plineEdit_VideoDSCP = nullptr;
    QLineEdit* m_plineEdit_AudioDSCP = nullptr;

public slots:
    void OnSlotSettings();
    void OnQosStateChanged(int iState);

private:
    std::array<QLineEdit*, 4> Marks() const;
};
