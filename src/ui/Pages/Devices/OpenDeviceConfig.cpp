#include "OpenDeviceConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "CDeviceLoginJob.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "PageRights.h"
#include "Pages/Config/DevicePages/CDeviceConfig.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>

#include <map>
#include <memory>
#include <utility>

namespace
{

std::function<void(CDeviceConfig*)>& Watcher()
{
    static std::function<void(CDeviceConfig*)> s_fnWatcher;
    return s_fnWatcher;
}

// The dialog open for each device (by its key): a second one would write its records whole over
// what the first saved.
std::map<int32_t, QPointer<CDeviceConfig>>& OpenDialogs()
{
    static std::map<int32_t, QPointer<CDeviceConfig>> s_mapDialogs;
    return s_mapDialogs;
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
        // A request while the device's dialog is being opened (its login runs) or runs.
        const auto open = OpenDialogs().find(iLSH);
        if (open != OpenDialogs().end())
        {
            if (!open->second.isNull())
            {
                open->second->raise();
                open->second->activateWindow();
            }
            return false;
        }
        OpenDialogs()[iLSH] = nullptr;
        const auto forget = qScopeGuard([iLSH] { OpenDialogs().erase(iLSH); });
        // A failed login has been told with the device's name and the reason; a cancelled one says nothing.
        const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, pParent);
        if (iUserID < 0)
            return false;
        auto pConfig = std::make_unique<CDeviceConfig>(iUserID, pParent);
        OpenDialogs()[iLSH] = pConfig.get();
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
