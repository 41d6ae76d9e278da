#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

// Dial-up over the device's cable: on or off, the account and its password. The opener fills the
// block, calls ShowSettings with the DHCP flag and runs the dialog; OK checks an enabled dial-up's
// account, stores the edited fields (the block's other bytes as they came) and accepts.
class CPPPOESettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 196;

    explicit CPPPOESettings(QWidget* pParent = nullptr);
    ~CPPPOESettings() override;

    // A set DHCP flag disables the enable box.
    void ShowSettings(int iDhcp);

    std::array<uint8_t, RECORD_BYTES> m_struPPPoECfg{};

    QCheckBox* EnableBox() const { return m_pEnable; }
    QLineEdit* UserEdit() const { return m_pUser; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QLineEdit* ConfirmEdit() const { return m_pConfirm; }

public slots:
    void SlotSettings();

private:
    QCheckBox* m_pEnable = nullptr;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pConfirm = nullptr;
};
