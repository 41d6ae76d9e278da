#pragma once

#include "Public/CBaseDialog.h"

class QCheckBox;
class QLineEdit;

// The device's Bonjour announcement: on or off and the friendly name. No record holds these here: OK
// closes the dialog as Cancel does and nothing is sent.
class CBonjourCfg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBonjourCfg(QWidget* pParent = nullptr);
    ~CBonjourCfg() override;

    QCheckBox* m_pcheckBox_Bonjour = nullptr;
    QLineEdit* m_plineEdit_FriendlyName = nullptr;

public slots:
    void OnSlotSettings();
    void OnBonjourStateChanged(int iState);
};
