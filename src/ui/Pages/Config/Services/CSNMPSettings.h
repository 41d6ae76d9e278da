#pragma once

#include "Public/CBaseDialog.h"
#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>

class CComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// The device's SNMP agent: its port, the v1/v2c part (switches, communities, trap address and port) and
// the v3 part (a switch and two users, read-write and read-only, each with a security level, an
// authentication and a privacy algorithm and password). The opener offers the versions
// (InitialControls), fills the record, calls ShowSettings and runs the dialog; OK checks the fields that
// the operator can edit and stores the edited ones (the record's other bytes as they came).
// Communities and passwords are secrets: their fields start empty and an empty field keeps the bytes.
class CSNMPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_SNMPCFG);

    // The widgets of one v3 user.
    struct UserWidgets
    {
        QLineEdit* pName = nullptr;
        CComboBox* pLevel = nullptr;
        QRadioButton* pAuthMd5 = nullptr;
        QRadioButton* pAuthSha = nullptr;
        QLineEdit* pAuthPassword = nullptr;
        QLineEdit* pAuthConfirm = nullptr;
        QRadioButton* pPrivDes = nullptr;
        QRadioButton* pPrivAes = nullptr;
        QLineEdit* pPrivPassword = nullptr;
        QLineEdit* pPrivConfirm = nullptr;
    };

    explicit CSNMPSettings(QWidget* pParent = nullptr);
    ~CSNMPSettings() override;

    void ShowSettings();
    void SetAllState(bool bV1, bool bV2c, bool bV3);

    std::array<uint8_t, RECORD_BYTES> m_struSnmpCfg{};

    QCheckBox* EnableV1Box() const { return m_pcheckBox_EnableV1; }
    QCheckBox* EnableV2Box() const { return m_pcheckBox_EnableV2; }
    QCheckBox* EnableV3Box() const { return m_pcheckBox_EnableV3; }
    QLineEdit* PortEdit() const { return m_pSnmpPortEdit; }
    QLineEdit* ReadCommunityEdit() const { return m_plineEdit_Community_Read; }
    QLineEdit* WriteCommunityEdit() const { return m_plineEdit_Community_Write; }
    QLineEdit* TrapAddressEdit() const { return m_plineEdit_Trap_IP; }
    QLineEdit* TrapPortEdit() const { return m_plineEdit_Trap_Port; }
    QTabWidget* UserTabs() const { return m_pTabWidget; }
    const UserWidgets& User(int iUser) const { return m_aUsers[iUser == 0 ? 0 : 1]; }

public slots:
    void OnSetAllState();
    void OnSlotSettings();
    void OnRWSecLevelChanged();
    void OnROSecLevelChanged();
    void InitialControls(bool bSupportSNMP_V1, bool bSupportSNMP_V2, bool bSupportSNMP_V3);

private:
    void ApplyLevel(const UserWidgets& user);
    bool CheckFields();
    void WipeSecrets();

    CRecordBinding m_fields; // the widgets over the record
    QLineEdit* m_pSnmpPortEdit = nullptr;
    QCheckBox* m_pcheckBox_EnableV1 = nullptr;
    QCheckBox* m_pcheckBox_EnableV2 = nullptr;
    QCheckBox* m_pcheckBox_EnableV3 = nullptr;
    QLineEdit* m_plineEdit_Community_Read = nullptr;
    QLineEdit* m_plineEdit_Community_Write = nullptr;
    QLineEdit* m_plineEdit_Trap_IP = nullptr;
    QLineEdit* m_plineEdit_Trap_Port = nullptr;
    QLabel* m_pV3Heading = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    std::array<UserWidgets, 2> m_aUsers;
};
