// The add and modify device dialog and the device page over the gallery's site, with devices of the
// demo world registered there.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Devices/CAddDvrDialog.h"
#include "Pages/Devices/CDeviceManage.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QLineEdit>

namespace
{

// Addresses of demo devices shown; named as the world names them, as the other pages over the site do.
constexpr const char* s_demoAddresses[] = {"192.0.2.10", "192.0.2.22"};

// The demo world's devices in the site, each logged in once so that its serial number is stored and
// logged out again: no session may outlive the shots, the world goes before the devices at exit.
bool DemoDevices()
{
    PrepareGallerySite(true);
    static const bool s_bReady = []
    {
        const QString strWorld = QCoreApplication::applicationDirPath() + "/QuadrelSim.xml";
        QuadrelSim::ResetWorld();
        if (!QuadrelSim::LoadWorldFile(strWorld.toStdString()) || !QDR_Init())
            return false;
        auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
        for (const char* pszAddress : s_demoAddresses)
        {
            QuadrelSim::DeviceSetup setup;
            if (!QuadrelSim::GetDevice(QuadrelSim::FindDevice(pszAddress, 8000), &setup) ||
                setup.users.empty())
                return false;
            Vexmira::CHandle<Vexmira::CDevice> hDevice = pDevices->GetDeviceByName(setup.name);
            if (hDevice.IsEmpty())
                hDevice = pDevices->AddDeviceByAddress(setup.name, pszAddress, 8000, setup.users.front().name,
                                                       setup.users.front().password, std::string());
            if (!hDevice.IsEmpty() && !hDevice->IsLogin() && hDevice->Login())
                hDevice->Logout();
        }
        return true;
    }();
    if (s_bReady)
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    return s_bReady;
}

QImage ShootAddDialog()
{
    if (!DemoDevices())
        return QImage();
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.SetTitle(QObject::tr("Add DVR"));
    dialog.SetOkBtnText(QObject::tr("Add"));
    dialog.findChild<QLineEdit*>("m_pNickNameLEdit")->setText("Front gate");
    dialog.SetAddressAndPort("192.0.2.60", "8000");
    dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("typed");
    return GrabWithPopups(&dialog);
}

QImage ShootBatchDialog()
{
    if (!DemoDevices())
        return QImage();
    CAddDvrDialog dialog(Vexmira::CHandle<Vexmira::CDevice>(), nullptr);
    dialog.SetTitle(QObject::tr("Add DVR"));
    dialog.SetOkBtnText(QObject::tr("Add"));
    dialog.EnterBatchMode();
    dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("typed");
    return GrabWithPopups(&dialog);
}

QImage ShootModifyDialog()
{
    if (!DemoDevices())
        return QImage();
    CAddDvrDialog dialog(
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByName("Lobby DVR"), nullptr);
    dialog.SetTitle(QObject::tr("Connection Settings"));
    dialog.SetOkBtnText(QObject::tr("Modify"));
    return GrabWithPopups(&dialog);
}

QImage ShootPage()
{
    if (!DemoDevices())
        return QImage();
    CDeviceManage page;
    page.resize(817, 420);
    return GrabWithPopups(&page);
}

const GalleryRegistrar s_add("devices", "add-dialog", &ShootAddDialog);
const GalleryRegistrar s_batch("devices", "add-dialog-batch", &ShootBatchDialog);
const GalleryRegistrar s_modify("devices", "modify-dialog", &ShootModifyDialog);
const GalleryRegistrar s_page("devices", "page", &ShootPage);

} // namespace
