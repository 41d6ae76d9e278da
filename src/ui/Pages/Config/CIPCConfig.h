#pragma once

#include "Public/CBaseDialog.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"

class QLineEdit;

// The network address of one IP camera. The caller hands the address, the port and the camera's name;
// on Accepted Changed() tells whether the address or port changed and Record() holds the 276-byte
// network record with the new ones.
class CIPCConfig : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CIPCConfig(QWidget* pParent = nullptr);

    void ShowSettings(const QString& strAddress, const QString& strPort, const QString& strCamera);
    bool Changed() const { return m_bChanged; }
    const Vexmira::tagCfgBlock<276>& Record() const { return m_struNetCfg; }

    QLineEdit* AddressEdit() const { return m_pAddress; }
    QLineEdit* PortEdit() const { return m_pPort; }

public slots:
    void SlotSettings();

private:
    QLineEdit* m_pCamera = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pPort = nullptr;
    QString m_strAddress;
    QString m_strPort;
    bool m_bChanged = false;
    Vexmira::tagCfgBlock<276> m_struNetCfg{};
};
