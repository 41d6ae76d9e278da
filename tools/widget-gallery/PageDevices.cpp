// The add and modify device dialog and the device page over the gallery's site, with devices of the
// demo world registered there.
#include "Gallery.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Devices/CAddDvrDialog.h"
#include "Pages/Devices/CDeviceManage.h"
#include "Public/CInformationDlg.h"
#include "Public/Model/CModelMgr.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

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

// The Yard camera added with a mistyped password: it is registered, and the notice says why it is not
// logged in.
QImage ShootAddFailedLogin()
{
    if (!DemoDevices())
        return QImage();
    // The notices show as the program shows them.
    if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
    CDeviceManage page;
    page.resize(817, 420);
    page.show();
    QImage dialogShot;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, &page,
                     [&answer, &dialogShot]
                     {
                         auto* pDialog = qobject_cast<CAddDvrDialog*>(QApplication::activeModalWidget());
                         if (pDialog == nullptr)
                             return;
                         answer.stop();
                         pDialog->findChild<QLineEdit*>("m_pNickNameLEdit")->setText("Yard (new)");
                         pDialog->findChild<QLineEdit*>("m_pIpLEdit")->setText("192.0.2.21");
                         pDialog->findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Yard-Demo-2O24");
                         // Without the import, whose own notice would follow.
                         pDialog->findChild<QCheckBox*>("m_pImportCheck")->setChecked(false);
                         dialogShot = GrabWithPopups(pDialog);
                         pDialog->OkButton()->click();
                         if (pDialog->isVisible())
                             pDialog->reject();
                     });
    answer.start();
    page.findChild<QPushButton*>("m_pAddBtn")->click();
    Settle(200);
    const QImage shot = GrabWithPopups(&page, {CInformationDlg::Current()});
    // The site stays as the other shots expect it.
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    const Vexmira::CHandle<Vexmira::CDevice> hAdded = pDevices->GetDeviceByName("Yard (new)");
    if (!hAdded.IsEmpty())
        pDevices->DeleteDevice(hAdded);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CInformationDlg::HideInformation();
    // The dialog as filled in above the page with the notice.
    QImage both(std::max(dialogShot.width(), shot.width()), dialogShot.height() + shot.height(),
                QImage::Format_ARGB32);
    both.fill(QColor(90, 96, 106));
    QPainter painter(&both);
    painter.drawImage(0, 0, dialogShot);
    painter.drawImage(0, dialogShot.height(), shot);
    return both;
}

const GalleryRegistrar s_add("devices", "add-dialog", &ShootAddDialog);
const GalleryRegistrar s_addFailed("devices", "add-failed-login", &ShootAddFailedLogin);
const GalleryRegistrar s_batch("devices", "add-dialog-batch", &ShootBatchDialog);
const GalleryRegistrar s_modify("devices", "modify-dialog", &ShootModifyDialog);
const GalleryRegistrar s_page("devices", "page", &ShootPage);

} // namespace
