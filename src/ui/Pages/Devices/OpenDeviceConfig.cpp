#include "OpenDeviceConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "CDeviceLoginJob.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "PageRights.h"
#include "Pages/Config/CDeviceConfig.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>
#include <utility>

namespace
{

std::function<void(CDeviceConfig*)>& Watcher()
{
    static std::function<void(CDeviceConfig*)> s_fnWatcher;
    return s_fnWatcher;
}

QString Text(const char* pszText)
{
    return QCoreApplication::translate("CDeviceConfig", pszText);
}

} // namespace

void SetDeviceConfigWatcher(std::function<void(CDeviceConfig*)> fnWatcher)
{
    Watcher() = std::move(fnWatcher);
}

bool OpenDeviceConfig(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, QWidget* pParent)
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (hDevice.IsEmpty())
        return false;
    try
    {
        const int32_t iLSH = hDevice->GetInfo()->LSH;
        if (!PageRights::Has(Vexmira::RIGHT_DEVICE_PARAMETERS, iLSH))
        {
            pNotices->ShowInformationAtScreenRightBottom(
                Text(QT_TRANSLATE_NOOP("CDeviceConfig", "No remote config privilege.")), pParent, false);
            return false;
        }
        // A failed login has been told with the device's name and the reason; a cancelled one says nothing.
        const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, pParent);
        if (iUserID < 0)
            return false;
        auto pConfig = std::make_unique<CDeviceConfig>(iUserID, pParent);
        pConfig->SetTitle(Text(QT_TRANSLATE_NOOP("CDeviceConfig", "Device Parameters")));
        if (!pConfig->ShowDeviceInfo())
        {
            pConfig.reset();
            pNotices->ShowInformation(Text(QT_TRANSLATE_NOOP("CDeviceConfig", "Login failed!")), pParent);
            return false;
        }
        if (Watcher())
            Watcher()(pConfig.get());
        if (pConfig->exec() == QDialog::Accepted)
            g_AddDeviceOperationLog(iLSH, Vexmira::OPLOG_REMOTE_SETTING, QObject::tr("Remote setting"));
        return true;
    }
    catch (const Vexmira::CHandleException&)
    {
        return false; // the device went meanwhile
    }
}
