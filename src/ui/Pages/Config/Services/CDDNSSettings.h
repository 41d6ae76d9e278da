#pragma once

#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include "Public/CBaseDialog.h"

#include <QList>

#include <array>
#include <cstdint>

class CComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;

// The device's dynamic DNS: on or off, the service it registers with and that service's server, account
// and domain. The opener sets the device type, the record and (from the device's capabilities) the
// service list, calls ShowSettings and runs the dialog; OK writes the service on screen into its entry
// (the other entries and bytes as they came) and accepts. The TV-wall library's build (for decoders)
// has an IP server as its first service, a fixed service list, no status, the port shown, a password
// confirmation and checks of every field the service uses.
class CDDNSSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_DDNSCFG);

    explicit CDDNSSettings(QWidget* pParent = nullptr);
    ~CDDNSSettings() override;

    void SetSupportedTypes(const QList<int>& lstTypes);
    void ShowSettings();

    uint16_t m_wDeviceType = 0;
    std::array<uint8_t, RECORD_BYTES> m_struDDNSCfg{};
    CRecordBinding m_fields; // the switch and the service
    CRecordBinding m_entry;  // the entry of the service shown
    int m_iCurrentType = 0;
    bool m_bTypeList = false;

    QCheckBox* m_pcheckBox_EnableDDNS = nullptr;
    CComboBox* m_pcomboBox_Protocol = nullptr;
    QLineEdit* m_plineEdit_ServerName = nullptr;
    QLabel* m_plabelPort = nullptr;
    QLineEdit* m_plineEdit_Port = nullptr;
    QLineEdit* m_plineEdit_UserName = nullptr;
    QLineEdit* m_plineEdit_Password = nullptr;
    QLineEdit* m_plineEdit_Domain = nullptr;
    QLabel* m_pLable = nullptr;
#ifdef VX_WALLUX_BUILD
    // The TV-wall library's build asks for the password twice.
    QLineEdit* m_plineEdit_ConfirmPassword = nullptr;
#endif

public slots:
    void GetDDNSIndex(int iIndex);
    void SetAllState();
    void SlotSettings();

private:
    const QDR_DDNSCFG& Record() const
    {
        return *Vexmira::AsBlock<const QDR_DDNSCFG>(m_struDDNSCfg);
    }
    void ShowEntry(int iType);
    void EnableForType(int iType);
#ifdef VX_WALLUX_BUILD
    // The fields the service uses are filled and free of the quote; a new password is typed twice.
    bool CheckFields(int iType);
#endif

    QList<int> m_lstTypes;
};
