#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

// The mail the device sends: its account and password, sender, server and port, the first receiver and
// the sending options. The opener sets the device type, the record, the family flag and the login, calls
// ShowSettings and runs the dialog; OK stores the edited fields (the record's other bytes as they came)
// and accepts. Without the family flag the four sending options show only on encoders and camera
// recorders, and the port is taken unchecked.
class CEmailSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 564;

    explicit CEmailSettings(QWidget* pParent = nullptr);
    ~CEmailSettings() override;

    void ShowSettings();

    uint16_t m_wDeviceType = 0;
    std::array<uint8_t, RECORD_BYTES> m_struEmailCfg{};
    bool m_bNoReboot = false;
    int m_lUserID = -1;

    QLineEdit* AccountEdit() const { return m_pAccount; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QLineEdit* ServerEdit() const { return m_pServer; }
    QLineEdit* PortEdit() const { return m_pPort; }
    QCheckBox* SslBox() const { return m_pSsl; }

public slots:
    void SlotSettings();

private:
    QLineEdit* m_pAccount = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pSenderName = nullptr;
    QLineEdit* m_pSenderAddress = nullptr;
    QLineEdit* m_pServer = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pReceiverName = nullptr;
    QLineEdit* m_pReceiverAddress = nullptr;
    QCheckBox* m_pAuthenticate = nullptr;
    QCheckBox* m_pSsl = nullptr;
    QCheckBox* m_pAttach = nullptr;
    QLineEdit* m_pInterval = nullptr;
};
