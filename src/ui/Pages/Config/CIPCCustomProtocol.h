#pragma once

#include "Public/CBaseDialog.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The device's 16 custom streaming protocols: each one's switch and name. The caller fills Protocols()
// and calls ShowSettings; on Accepted the buffer holds the edited protocols, other bytes as they were.
class CIPCCustomProtocol : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CIPCCustomProtocol(QWidget* pParent = nullptr);

    void ShowSettings();
    Vexmira::CRemoteConfigApp::CustomProtocols& Protocols() { return m_struProtocols; }

    QComboBox* ProtocolBox() const { return m_pProtocol; }
    QLineEdit* NameEdit() const { return m_pName; }
    QCheckBox* EnableBox() const { return m_pEnable; }

public slots:
    void SlotSettings();

private:
    void ShowProtocol(int iIndex);
    void TakeProtocol(int iIndex);

    QComboBox* m_pProtocol = nullptr;
    QCheckBox* m_pEnable = nullptr;
    QLineEdit* m_pName = nullptr;
    int m_iShown = -1;
    QString m_strShownName;
    Vexmira::CRemoteConfigApp::CustomProtocols m_struProtocols{};
};
