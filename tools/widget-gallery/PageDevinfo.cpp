// The device information popup over two demo recorders, their rates reported once: the hybrid
// recorder with its cards bonded, and the lobby recorder with two cards of its own.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Devices/CDevinfoMoreWidget.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Pictures the device information popup for one simulated recorder at a time. The recorder's
// description is put into a fresh world, registered with the device manager and logged in; the
// popup then reads it while the world clock is paused, and one step of the clock brings the rates.
// Order matters: the world is reset and the library initialized before the login, and afterwards
// the popup goes before the device, and the device before the library's cleanup.
struct DemoRecorder
{
    const char* name;
    const char* address;
    int type;
    int bonding;
    std::vector<QuadrelSim::DiskSetup> disks;
};

Vexmira::CHandle<Vexmira::CDevice> LoggedInRecorder(const DemoRecorder& recorder)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.name = recorder.name;
    setup.address = recorder.address;
    setup.deviceType = recorder.type;
    // Both shots have two cards; the bonding value and the disks are what set them apart.
    setup.networkCards = 2;
    setup.bonding = recorder.bonding;
    setup.users = {{"admin", "Gallery-pass-4"}};
    setup.disks = recorder.disks;
    QuadrelSim::AddDevice(setup);
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    // A device already registered under this name is used again instead of being added twice. A
    // new one gets the same user and password as the world's recorder above, which must be changed
    // together.
    Vexmira::CHandle<Vexmira::CDevice> hDevice = pDevices->GetDeviceByName(recorder.name);
    if (hDevice.IsEmpty())
        hDevice = pDevices->AddDeviceByAddress(recorder.name, recorder.address, 8000, "admin",
                                               "Gallery-pass-4", "");
    if (!hDevice.IsEmpty())
        hDevice->Login();
    return hDevice;
}

QImage ShootDevinfo(const DemoRecorder& recorder)
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("admin", "Gallery-pass-1");
    QuadrelSim::ResetWorld();
    QDR_Init();
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = LoggedInRecorder(recorder);

    static QWidget* s_pHost = nullptr;
    // Deleting the old host takes its label and layout with it; on the first run the pointer is
    // null and the delete does nothing.
    delete s_pHost;
    s_pHost = new QWidget;
    s_pHost->resize(420, 260);
    auto* pLayout = new QVBoxLayout(s_pHost);
    pLayout->addWidget(new QLabel(QString::fromUtf8(recorder.name), s_pHost));
    pLayout->addStretch();
    s_pHost->show();
    Settle();

    auto* pPopup = new CDevinfoMoreWidget(s_pHost);
    QuadrelSim::PauseClock();
    pPopup->ShowDeviceInfo(hDevice);
    // At most 200 rounds of 10, so a read that never ends delays the shot but cannot hang it.
    for (int i = 0; i < 200 && pPopup->IsReading(); ++i) // the reads and the test starts
        Settle(10);
    QuadrelSim::AdvanceClock(1000);
    QuadrelSim::SettleEvents();
    Settle();
    pPopup->show();
    // The popup is placed in screen coordinates, at (24, 52) from the host's corner, which leaves
    // the label with the recorder's name in view.
    pPopup->move(s_pHost->mapToGlobal(QPoint(24, 24 + 28)));
    const QImage shot = GrabWithPopups(s_pHost, {pPopup});
    pPopup->hide();
    QuadrelSim::ResumeClock();
    // The pages after this one show the site's own devices only.
    delete pPopup;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->DeleteDevice(hDevice);
    QDR_Cleanup();
    return shot;
}

const GalleryRegistrar s_bonding(
    "import", "device-info-bonding",
    []
    {
        return ShootDevinfo(
            {"Warehouse recorder", "192.0.2.12", 196, 1, {{3815447, 1210064}, {1907729, 1907729}}});
    });
const GalleryRegistrar s_twoCards(
    "import", "device-info-two-cards",
    [] {
        return ShootDevinfo({"Lobby DVR", "192.0.2.10", 65, 0, {{1907729, 953864}, {1907729, 1452011}}});
    });

} // namespace
