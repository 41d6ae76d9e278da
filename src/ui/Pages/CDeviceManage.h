#pragma once

#include "Frame/CBaseFrame.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The device management page; for now it adds an encoding device by address and lists the devices.
class CDeviceManage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CDeviceManage(QWidget* pParent = nullptr);

    int GetPageType() override;

    QLineEdit* NameEdit() const { return m_pNameEdit; }
    QLineEdit* AddressEdit() const { return m_pAddressEdit; }
    QSpinBox* PortBox() const { return m_pPortBox; }
    QLineEdit* UserEdit() const { return m_pUserEdit; }
    QLineEdit* PasswordEdit() const { return m_pPasswordEdit; }
    QListWidget* DeviceList() const { return m_pDeviceList; }

signals:
    void SignalDeviceAdded(int iDeviceLSH);

public slots:
    // False, with a notice and the typed values kept, when a field is missing or the manager refuses.
    bool OnAddDevice();
    void RefreshDevices();

private:
    QLineEdit* m_pNameEdit;
    QLineEdit* m_pAddressEdit;
    QSpinBox* m_pPortBox;
    QLineEdit* m_pUserEdit;
    QLineEdit* m_pPasswordEdit;
    QPushButton* m_pAddBtn;
    QListWidget* m_pDeviceList;
};
