#pragma once

#include "Public/CBaseDialog.h"

#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <cstdint>
#include <map>

class QComboBox;
class QLineEdit;

// Adds or modifies one IP channel in a copy of the device's IP-channel block: the camera's protocol,
// address, port, user, password and channel on the camera, and (add) the slot. The caller fills the
// members and calls ShowSettings; on Accepted the block, the slot and, when the channel offers a
// network-interface choice, the 132-byte interface record are the results. The stored password never
// reaches a field: an empty field keeps it when a channel is modified. The copies are wiped on close.
class CIPCParameter : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CIPCParameter(QWidget* pParent = nullptr);
    ~CIPCParameter() override;

    void ShowSettings();

    int m_iMode = 0; // 0 add, 1 modify
    int m_iSlot = 0;
    int m_iStartDChan = 0;
    bool m_bNICSelect = false;
    int m_lUserID = -1;
    int m_iDevType = 0;
    const std::map<int, Vexmira::CDynChannelCapability>* m_pDynChanAbility = nullptr;
    Vexmira::tagCfgBlock<50792> m_struIPParaCfg{};
    int m_iMaxIPChannels = 0;
    Vexmira::tagCfgBlock<1016> m_struProtoList{};
    bool m_bNICChanged = false;
    Vexmira::tagCfgBlock<132> m_struNICCfg{};

    QComboBox* SlotBox() const { return m_pSlot; }
    QComboBox* ProtocolBox() const { return m_pProtocol; }
    QComboBox* NICBox() const { return m_pNIC; }
    QLineEdit* AddressEdit() const { return m_pAddress; }
    QLineEdit* PortEdit() const { return m_pPort; }
    QLineEdit* UserEdit() const { return m_pUser; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QLineEdit* ChannelEdit() const { return m_pChannel; }

public slots:
    void SlotSettings();

private:
    bool OffersNIC(int iSlot) const;

    QComboBox* m_pSlot = nullptr;
    QComboBox* m_pProtocol = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pChannel = nullptr;
    QComboBox* m_pNIC = nullptr;
};
