#pragma once

#include "Public/CBaseDialog.h"

#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <cstdint>
#include <map>
#include <memory>

class QComboBox;
class QLineEdit;

namespace Ui
{
class IPCParameter;
}

// Adds or modifies one IP channel in a copy of the device's IP-channel block: directly from a camera by
// address or domain name, or (on the recorders that offer them) through an IP server or the DDNS
// service, with the channel's adding method where the channel may choose its interface. The caller fills
// the members and calls ShowSettings; on Accepted the block, the channel index and, when the adding
// method changed, the channel's interface record are the results. A modified channel's password starts
// empty and an empty field keeps the stored one. The copies are wiped when the dialog goes.
class CIPCParameter : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CIPCParameter(QWidget* pParent = nullptr);
    ~CIPCParameter() override;

    void ShowSettings();

    int m_iMode = 0; // 0 add, 1 modify
    int m_iSlot = 0; // the channel index
    int m_iStartDChan = 0;
    bool m_bNICSelect = false;
    int m_lUserID = -1;
    int m_iDevType = -1;
    const std::map<int, Vexmira::CDynChannelCapability>* m_pDynChanAbility = nullptr;
    QDR_IPPARA_CFG m_struIPParaCfg{};
    int m_iMaxIPChannels = 0;
    QDR_IPC_PROTO_LIST m_struProtoList{};
    bool m_bNICChanged = false;
    QDR_CHAN_NIC_CFG m_struNICCfg{};

    QComboBox* SlotBox() const;
    QComboBox* ModeBox() const;
    QComboBox* ProtocolBox() const;
    QComboBox* NICBox() const;
    QLineEdit* AddressEdit() const;
    QLineEdit* ServerEdit() const;
    QLineEdit* PortEdit() const;
    QLineEdit* DeviceNameEdit() const;
    QLineEdit* SerialEdit() const;
    QLineEdit* DeviceDomainEdit() const;
    QLineEdit* UserEdit() const;
    QLineEdit* PasswordEdit() const;
    QLineEdit* ChannelEdit() const;
    // The interface records read so far, by channel key.
    int NICReads() const { return m_iNICReads; }

public slots:
    void ModeChange();
    void SlotSettings();
    void OnChannelChanged(int iIndex);
    void OnNICTypeChanged(int iIndex);

private:
    void ShowModeRows(int iMode);
    int Mode() const;
    // The IP device entry a modified type-0 channel uses, -1 when its byte 5 names none.
    int OwnDevice() const;
    bool OffersNIC(int iKey) const;
    QString DefaultDdnsServer() const;
    bool FindDuplicate(int iMode, int iChannel, int iDevice) const;

    std::unique_ptr<Ui::IPCParameter> m_pUi;
    std::map<int, QDR_CHAN_NIC_CFG> m_mapNICCache;
    QDR_CHAN_NIC_CFG m_struNICFresh{};
    QDR_CHAN_NIC_CFG* m_pCurNIC = nullptr;
    int m_iDevice = -1; // the IP device index
    int m_iNICReads = 0;
};
