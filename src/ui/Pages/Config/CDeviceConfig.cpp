/*
 * Answers whether a login's device can be configured, and keeps the dialog itself from opening:
 * exec shows a notice and returns Rejected. ShowDeviceInfo needs both a device for the login ID
 * and the operator's right to its parameters.
 */
#include "CDeviceConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

CDeviceConfig::CDeviceConfig(int32_t iUserID, QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_iUserID(iUserID)
{
}

CDeviceConfig::~CDeviceConfig() = default;

bool CDeviceConfig::ShowDeviceInfo()
{
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_iUserID);
    // A handle exception raised while the device is looked at counts as no access, like an empty
    // handle.
    try
    {
        return !hDevice.IsEmpty() && Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(
                                         Vexmira::RIGHT_DEVICE_PARAMETERS, hDevice->GetInfo()->LSH);
    }
    catch (const Vexmira::CHandleException&)
    {
        return false;
    }
}

int CDeviceConfig::exec()
{
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Not available yet."),
                                                                          parentWidget(), false);
    return QDialog::Rejected;
}

#include "moc_CDeviceConfig.cpp"
