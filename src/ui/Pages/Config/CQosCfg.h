#pragma once

#include "Public/CBaseDialog.h"

class QCheckBox;
class QLineEdit;

// The device's traffic marking: QoS on or off and the DSCP of management, alarm, video and audio
// traffic. No record holds these here: OK closes the dialog as Cancel does and nothing is sent.
class CQosCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CQosCfg(QWidget* pParent = nullptr);
    ~CQosCfg() override;

    QCheckBox* m_pcheckBox_Qos = nullptr;
    QLineEdit* m_plineEdit_ManageDSCP = nullptr;
    QLineEdit* m_plineEdit_AlarmDSCP = nullptr;
    QLineEdit* m_plineEdit_VideoDSCP = nullptr;
    QLineEdit* m_plineEdit_AudioDSCP = nullptr;

public slots:
    void OnSlotSettings();
    void OnQosStateChanged(int iState);
};
