#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <memory>

class QLineEdit;

namespace Ui
{
class CIPC_ConfigClass;
}

// The network address of one IP camera. The caller hands the address, the port and the camera's name;
// on Accepted Changed() tells whether the address or port changed and Record() holds the camera's
// network record with the new ones.
class CIPCConfig : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CIPCConfig(QWidget* pParent = nullptr);
    ~CIPCConfig() override;

    void SetValues(const QString& strAddress, const QString& strPort, const QString& strCamera);
    void ShowSettings();
    // SetValues and ShowSettings in one.
    void ShowSettings(const QString& strAddress, const QString& strPort, const QString& strCamera);
    bool Changed() const { return m_bChanged; }
    const QDR_IPC_NETCFG& Record() const { return m_struNetCfg; }

    QLineEdit* AddressEdit() const;
    QLineEdit* PortEdit() const;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui::CIPC_ConfigClass> m_pUi;
    QString m_strAddress;
    QString m_strPort;
    QString m_strCamera;
    bool m_bChanged = false;
    QDR_IPC_NETCFG m_struNetCfg{};
};
