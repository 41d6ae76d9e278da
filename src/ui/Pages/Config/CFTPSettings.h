#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// Picture upload to the main and, on devices that have one, the second FTP server: on or off, address,
// port, account, password and folder layout. The opener fills both records, the device parameter and
// the second-server flag, calls ShowSettings and runs the dialog; OK stores the edited fields of both
// records (their other bytes as they came) and accepts.
class CFTPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 108;

    explicit CFTPSettings(QWidget* pParent = nullptr);
    ~CFTPSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struFtpCfg{};
    std::array<uint8_t, RECORD_BYTES> m_struFtpExtCfg{};
    int m_iDeviceParam = 0; // byte 123 of the device parameters
    bool m_bSecondServer = false;

    // The widgets of the main (0) and the second (1) server.
    struct Server
    {
        QGroupBox* pGroup = nullptr;
        QCheckBox* pEnable = nullptr;
        QLineEdit* pAddress = nullptr;
        QLineEdit* pPort = nullptr;
        QLineEdit* pUser = nullptr;
        QLineEdit* pPassword = nullptr;
        QComboBox* pFolders = nullptr;
    };
    const Server& ServerWidgets(int iServer) const { return m_aServers[static_cast<size_t>(iServer)]; }

public slots:
    void SlotSettings();

private:
    std::array<Server, 2> m_aServers{};
};
