#pragma once

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"
#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <memory>

class CComboBox;
class CPolledHandle;
class CPathComboBox;
class CPushButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

namespace Vexmira
{
struct CNetworkSettingCapability;
}

// The device's wireless interface: the network to join (SSID, working mode, security with its WEP keys,
// pre-shared key or 802.1X credentials), its own addresses and NIC mode, WPS, and the 802.1X
// certificate uploads. The opener sets the login, the work-mode read result, the network capability
// and the PIN, WPS, Wi-Fi and work-mode records, calls ShowSettings and runs the dialog; OK checks the
// fields the operator can edit and stores the edited ones (the records' other bytes as they came).
// Keys and passwords never reach a widget: their fields start empty ("unchanged") and an empty field
// keeps the stored bytes. "Update" and "Connect" and the uploads talk to the device at once, from workers.
class CWifiSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t PIN_BYTES = sizeof(QDR_WPS_PIN);
    static constexpr size_t WPS_BYTES = sizeof(QDR_WPSCFG);
    static constexpr size_t WIFI_BYTES = sizeof(QDR_WIFICFG);
    static constexpr size_t WORK_MODE_BYTES = sizeof(QDR_WIFI_WORKMODE);
    static constexpr size_t WPS_CONNECT_BYTES = sizeof(QDR_WPS_CONNECT_CFG);
    // A certificate file the device takes.
    static constexpr qint64 CERTIFICATE_MAX_BYTES = 64 * 1024;

    // One certificate row: CA, user certificate, private key.
    struct UploadRow
    {
        QLabel* pLabel = nullptr;
        CPathComboBox* pPath = nullptr;
        CPushButton* pButton = nullptr;
        QProgressBar* pProgress = nullptr;
        QTimer* pTimer = nullptr;
        std::shared_ptr<CPolledHandle> pJob =
            nullptr;           // the running upload, shared with the workers calling it
        CBackgroundJob call{}; // the start or the state query in flight
        bool Running() const { return pJob != nullptr; }
    };

    explicit CWifiSettings(QWidget* pParent = nullptr);
    ~CWifiSettings() override;

    void ShowSettings();

    int m_lUserID = -1;
    int m_iGetRetWifiMode = 0;
    const Vexmira::CNetworkSettingCapability* m_pNetCap = nullptr;
    std::array<uint8_t, PIN_BYTES> m_struDevicePin{};
    std::array<uint8_t, WPS_BYTES> m_struWpsCfg{};
    std::array<uint8_t, WIFI_BYTES> m_struWifiCfg{};
    std::array<uint8_t, WORK_MODE_BYTES> m_struWifiWorkMode{};
    std::array<uint8_t, WPS_CONNECT_BYTES> m_struWpsConnect{};

    QTabWidget* Tabs() const { return m_ptabWifi; }
    QComboBox* WorkModeBox() const;
    QLineEdit* SsidEdit() const { return m_plineEdit_SSID; }
    QLineEdit* KeyEdit(int iKey = 0) const { return m_aKeys[static_cast<size_t>(iKey & 3)]; }
    QRadioButton* SecurityRadio(int iMode) const { return m_aSecurity[static_cast<size_t>(iMode)]; }
    CPushButton* SelectButton() const { return m_pSelectBtn; }
    QCheckBox* WpsBox() const { return m_pcheckBox_WPS; }
    QLineEdit* DevicePinEdit() const { return m_plineEdit_DevicePing; }
    QLineEdit* RouterPinEdit() const { return m_plineEdit_Ping; }
    QLineEdit* WpsSsidEdit() const { return m_plineEdit_EssID; }
    CPushButton* UpdateButton() const { return m_pBtnUpdate; }
    CPushButton* ConnectButton() const { return m_pBtnSetWPS; }
    QRadioButton* PbcRadio() const { return m_pradioButton_PBC; }
    QRadioButton* ApPinRadio() const { return m_pradioButton_APPIN; }
    const UploadRow& Upload(int iKind) const { return m_aUploads[static_cast<size_t>(iKind)]; }
    bool Uploading() const;

public slots:
    void SelectWIFI();
    void OnRBtnNoneClick();
    void OnRBtnWEPClick();
    void OnRBtnWPAPSKClick();
    void OnRBtnWPAEnterpriseClick();
    void OnRBtnWPA2PSKClick();
    void OnRBtnWPA2EnterpriseClick();
    void OnRBtnTTLSClick();
    void OnRBtnPEAPClick();
    void OnRBtnTLSClick();
    void OnRBtnKeyFirstClick();
    void OnRBtnKeySecondClick();
    void OnRBtnKeyThirdClick();
    void OnRBtnKeyFourthClick();
    void SetUseDhcp(int iIndex);
    void OnObtainStateChanged(int iState);
    void SlotSettings();
    void OnWPSStateChanged(int iState);
    void OnUpdatePinCode();
    void OnConnectWPSClick();
    void OnPBCClick();
    void OnAPPINClick();
    void OnCAUploadClick();
    void OnCAUploadTimer();
    void OnUserUploadTimer();
    void OnPrivateKeyUploadTimer();
    void OnUserUploadClick();
    void OnPrivateKeyUploadClick();
    void OnClose();

public:
    void done(int iResult) override;

private:
    void InitWidgets();
    void BindFields();
    void ApplyWorkModeCapability();
    void ApplySecurityCapability();
    void ApplyWepCapability();
    void ApplyWpaPskCapability();
    void ApplyWpaEnterpriseCapability();
    void ApplyTtlsCapability();
    void ApplyPeapCapability();
    void ApplyTlsCapability();
    void ApplyWpsCapability();
    void SetSecurityMode(int iMode);
    void SelectKey(int iIndex);
    void SetEapMethod(int iMethod);
    void ShowEnterpriseSettings();
    bool CheckSecurity();
    void StoreWps();
    bool CheckAddresses();
    void StoreWifi();
    void MarkShown();
    int SecurityChecked() const;
    bool StoredSecret(int iFamily, const char* pStored) const;
    void UploadClick(int iKind);
    void UploadTimer(int iKind);
    void OnUploadState(int iKind, int32_t iState, uint32_t nProgress);
    // Gives the row's upload up: no more queries, its handle closed on a worker.
    void EndUpload(UploadRow& row);
    void StopUploads();
    static void CloseUpload(int32_t lHandle);

    QTabWidget* m_ptabWifi = nullptr;
    QLineEdit* m_plineEdit_SSID = nullptr;
    CPushButton* m_pSelectBtn = nullptr;
    QRadioButton* m_pradioButton_Manage = nullptr;
    QRadioButton* m_pradioButton_Adhoc = nullptr;
    std::array<QRadioButton*, 6> m_aSecurity{};
    QRadioButton* m_pradioButton_AES = nullptr;
    QRadioButton* m_pradioButton_TKIP = nullptr;
    QStackedWidget* m_pstackedWidget = nullptr;
    QRadioButton* m_pradioButton_Open = nullptr;
    QRadioButton* m_pradioButton_Shared = nullptr;
    QRadioButton* m_pradioButton_64bit = nullptr;
    QRadioButton* m_pradioButton_128bit = nullptr;
    QRadioButton* m_pradioButton_152bit = nullptr;
    QRadioButton* m_pradioButton_Hex = nullptr;
    QRadioButton* m_pradioButton_ASCII = nullptr;
    std::array<QRadioButton*, 4> m_aKeyRadios{};
    std::array<QLineEdit*, 4> m_aKeys{};
    QRadioButton* m_pradioButton_TTLS = nullptr;
    QRadioButton* m_pradioButton_TLS = nullptr;
    QRadioButton* m_pradioButton_PEAP = nullptr;
    QLabel* m_plabel_AnonyIdentity = nullptr;
    QLineEdit* m_plineEdit_AnonyIdentity = nullptr;
    QLabel* m_plabel_Identity = nullptr;
    QLineEdit* m_plineEdit_Identity = nullptr;
    QLabel* m_plabel_Username = nullptr;
    QLineEdit* m_plineEdit_Username = nullptr;
    QLabel* m_plabel_Password = nullptr;
    QLineEdit* m_plineEdit_Password = nullptr;
    QComboBox* m_pcomboBox_EapolVersion = nullptr;
    QLabel* m_plabel_AuthenticationType = nullptr;
    QComboBox* m_pcomboBox_AuthenticationType = nullptr;
    QLabel* m_plabel_PeapVersion = nullptr;
    QComboBox* m_pcomboBox_PeapVersion = nullptr;
    QLabel* m_plabel_PeapLabel = nullptr;
    QComboBox* m_pcomboBox_PeapLabel = nullptr;
    std::array<UploadRow, 3> m_aUploads;
    QCheckBox* m_pcheckBox_WPS = nullptr;
    std::array<QLabel*, 4> m_aWpsLabels{};
    QLineEdit* m_plineEdit_DevicePing = nullptr;
    CPushButton* m_pBtnUpdate = nullptr;
    QRadioButton* m_pradioButton_PBC = nullptr;
    QRadioButton* m_pradioButton_APPIN = nullptr;
    CPushButton* m_pBtnSetWPS = nullptr;
    QLineEdit* m_plineEdit_Ping = nullptr;
    QLineEdit* m_plineEdit_EssID = nullptr;
    QLabel* m_plabel_Nic = nullptr;
    CComboBox* m_pcomboBox_NIC = nullptr;
    QLineEdit* m_plineEdit_IP = nullptr;
    QLineEdit* m_plineEdit_Mask = nullptr;
    QLineEdit* m_plineEdit_Gateway = nullptr;
    QLineEdit* m_plineEdit_MAC = nullptr;
    QLineEdit* m_plineEdit_DNS_1 = nullptr;
    QLineEdit* m_plineEdit_DNS_2 = nullptr;
    CComboBox* m_pcomboBox_DHCP = nullptr;
    QCheckBox* m_pcheckBox_Obtain = nullptr;
    std::array<QButtonGroup*, 9> m_aGroups{};
    // The widgets over the records, each written only when edited: the SSID, DHCP and DNS choice; each
    // address (written while the operator can edit it); the NIC mode; the EAP texts and password of
    // TTLS and PEAP, and of TLS.
    CRecordBinding m_wifiFields;
    std::array<CRecordBinding, 5> m_aAddressFields;
    CRecordBinding m_workModeFields;
    CRecordBinding m_innerEapFields;
    CRecordBinding m_tlsFields;
    // The security mode the records came with: keys and passwords are stored for it alone.
    int m_iStoredSecurity = -1;
    int m_iStoredEapMethod = -1;
    bool m_bShown = false;
};
