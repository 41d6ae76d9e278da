#pragma once

#include "Public/CBaseDialog.h"

#include <cstdint>

// The remote configuration of a device logged in under a login ID. Its pages are not built yet:
// exec() says so and changes nothing.
class CDeviceConfig : public CBaseDialog
{
    Q_OBJECT

public:
    CDeviceConfig(int32_t iUserID, QWidget* pParent);
    ~CDeviceConfig() override;

    // False when the device is gone or the operator may not configure it.
    bool ShowDeviceInfo();

public slots:
    int exec() override;

private:
    int32_t m_iUserID;
};
