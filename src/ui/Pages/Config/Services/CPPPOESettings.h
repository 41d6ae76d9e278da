#pragma once

#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

// The device's PPPoE dial-up: on or off, the account and its password, and the address the dial-up
// obtained. The opener fills the record, calls ShowSettings and runs the dialog; OK checks an enabled
// dial-up's account, writes the edited fields (the address never) and accepts.
class CPPPOESettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_PPPOE_CFG);

    explicit CPPPOESettings(QWidget* pParent = nullptr);
    ~CPPPOESettings() override;

    // bAutoAddress: the device obtains its address automatically, so dial-up cannot be switched here.
    void ShowSettings(bool bAutoAddress);

    std::array<uint8_t, RECORD_BYTES> m_struPPPoECfg{};

    QCheckBox* m_pcheckBox_Enable = nullptr;
    QLineEdit* m_plineEdit_IP = nullptr;
    QLineEdit* m_plineEdit_User = nullptr;
    QLineEdit* m_plineEdit_Password = nullptr;
    QLineEdit* m_plineEdit_ConfirmPassword = nullptr;

public slots:
    void SetAllState();
    void SlotSettings();

private:
    void EnableFields(bool bOn);
    const QDR_PPPOE_CFG& Record() const { return *Vexmira::AsBlock<const QDR_PPPOE_CFG>(m_struPPPoECfg); }

    CRecordBinding m_fields; // the widgets over the record
};
