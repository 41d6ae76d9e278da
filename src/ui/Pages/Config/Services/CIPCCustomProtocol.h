#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui
{
class CIPCCustomProtocol;
}

// The recorder's 16 custom stream protocols, one shown at a time: name, and for the main and the sub
// stream the RTSP port, resource path and transfer type. Edits move into the dialog's copy when another
// protocol is chosen and on OK; the caller fills Protocols(), calls ShowSettings and takes the copy back
// on Accepted. Every save checks that no other protocol has the same name.
class CIPCCustomProtocol : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int PROTOCOLS =
        sizeof(QDR_CUSTOM_PROTOCOL_LIST::protocols) / sizeof(QDR_CUSTOM_PROTOCOL);

    explicit CIPCCustomProtocol(QWidget* pParent = nullptr);
    ~CIPCCustomProtocol() override;

    void ShowSettings();
    QDR_CUSTOM_PROTOCOL_LIST& Protocols() { return m_struProtocols; }

    bool ShowProtocol(int iIndex);
    bool SaveProtocol(int iIndex);

    QComboBox* ProtocolBox() const;
    QLineEdit* NameEdit() const;
    QCheckBox* SubStreamBox() const;
    QLineEdit* MainPortEdit() const;
    QLineEdit* MainPathEdit() const;
    QComboBox* MainTypeBox() const;
    QComboBox* MainTransferBox() const;
    QLineEdit* SubPortEdit() const;
    QLineEdit* SubPathEdit() const;

public slots:
    void InitialControls();
    void OnSlotSettings();
    void OnCustomProChanged(int iIndex);
    void OnEnableSubStream(int iState);

private:
    std::unique_ptr<Ui::CIPCCustomProtocol> m_pUi;
    QDR_CUSTOM_PROTOCOL_LIST m_struProtocols{};
    int m_iCurrent = 0;
};
