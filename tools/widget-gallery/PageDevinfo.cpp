// The device information popup over the demo's bonded hybrid recorder, its rates reported once.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/CDevinfoMoreWidget.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QLabel>
#include <QVBoxLayout>

namespace
{

QImage ShootDevinfo()
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    QuadrelSim::ResetWorld();
    QDR_Init();
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.name = "Warehouse recorder";
    setup.address = "192.0.2.12";
    setup.deviceType = 196;
    setup.users = {{"admin", "Gallery-pass-4"}};
    setup.disks = {{3815447, 1210064}, {1907729, 1907729}};
    QuadrelSim::AddDevice(setup);
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    Vexmira::CHandle<Vexmira::CDevice> hDevice = pDevices->GetDeviceByName("Warehouse recorder");
    if (hDevice.IsEmpty())
        hDevice = pDevices->AddDeviceByAddress("Warehouse recorder", "192.0.2.12", 8000, "admin",
                                               "Gallery-pass-4", "");
    if (!hDevice.IsEmpty())
        hDevice->Login();

    static QWidget* s_pHost = nullptr;
    delete s_pHost;
    s_pHost = new QWidget;
    s_pHost->resize(420, 260);
    auto* pLayout = new QVBoxLayout(s_pHost);
    pLayout->addWidget(new QLabel(QObject::tr("Warehouse recorder"), s_pHost));
    pLayout->addStretch();
    s_pHost->show();
    Settle();

    auto* pPopup = new CDevinfoMoreWidget(s_pHost);
    QuadrelSim::PauseClock();
    pPopup->ShowDeviceInfo(hDevice);
    for (int i = 0; i < 200 && pPopup->IsReading(); ++i)
        Settle(10);
    for (int i = 0; i < 200 && QuadrelSim::FlowTestCount() == 0; ++i)
        Settle(10);
    QuadrelSim::AdvanceClock(1000);
    QuadrelSim::SettleEvents();
    Settle();
    pPopup->show();
    pPopup->move(s_pHost->mapToGlobal(QPoint(24, 24 + 28)));
    const QImage shot = GrabWithPopups(s_pHost, {pPopup});
    pPopup->hide();
    QuadrelSim::ResumeClock();
    return shot;
}

const GalleryRegistrar s_devinfo("import", "device-info-bonding", [] { return ShootDevinfo(); });

} // namespace
