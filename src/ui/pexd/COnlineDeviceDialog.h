#pragma once

#include "Discovery/PexdDeviceInfo.h"
#include "Public/CBaseDialog.h"

#include <QList>

class QtPexd;

// The discovery window in a dialog of its own, for a host that adds what the operator chooses there.
// Discovery runs while the dialog exists.
class COnlineDeviceDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // The window's modes the hosts use.
    static constexpr int EncodingDevices = 1;
    static constexpr int NVRs = 2;

    // Mode as the window's.
    COnlineDeviceDialog(int iMode, QWidget* pParent);
    ~COnlineDeviceDialog() override;

    // Runs the dialog; the devices chosen, none when it was left. Discovery has stopped on return.
    static QList<PEXD_DEVICE_INFO> Choose(int iMode, QWidget* pParent);

    QtPexd* Window() const { return m_pWindow; }
    // The devices chosen when the dialog was accepted.
    QList<PEXD_DEVICE_INFO> Chosen() const;

private:
    QtPexd* m_pWindow;
};
