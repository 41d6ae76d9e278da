// The device configuration's holiday editor over the hybrid recorder's three holidays, one in each
// date mode, and an empty slot; the NTP dialog with its client on and off.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Config/CHolidayConfig.h"
#include "Pages/Config/CHolidayTempModel.h"
#include "Pages/Config/CNTPSettings.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <cstring>

namespace
{

QImage ShootHolidayEditor(int iRow)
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
    QuadrelSim::AddDevice(setup);
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    Vexmira::CHandle<Vexmira::CDevice> hDevice = pDevices->GetDeviceByName(setup.name);
    if (hDevice.IsEmpty())
        hDevice =
            pDevices->AddDeviceByAddress(setup.name, setup.address, 8000, "admin", "Gallery-pass-4", "");
    QImage shot;
    if (!hDevice.IsEmpty() && hDevice->Login())
    {
        CHolidayTempModel model(hDevice->GetUserID());
        CHolidayConfig editor(&model, iRow);
        shot = GrabWithPopups(&editor);
    }
    pDevices->DeleteDevice(hDevice);
    QDR_Cleanup();
    return shot;
}

// The NTP dialog over a record of a running client on a pool server.
QImage ShootNtp(bool bEnabled)
{
    PrepareGallerySite(false);
    CNTPSettings dialog;
    dialog.SetTitle(QObject::tr("NTP Settings"));
    std::memcpy(dialog.m_struNTPCfg.data(), "pool.ntp.example.org", 20);
    dialog.m_struNTPCfg[64] = 60;
    dialog.m_struNTPCfg[66] = bEnabled ? 1 : 0;
    dialog.m_struNTPCfg[70] = 123;
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_ntpOn("devcfg", "network-ntp-enabled", [] { return ShootNtp(true); });
const GalleryRegistrar s_ntpOff("devcfg", "network-ntp-disabled", [] { return ShootNtp(false); });
const GalleryRegistrar s_byMonth("devcfg", "holiday-dialog-by-month", [] { return ShootHolidayEditor(0); });
const GalleryRegistrar s_byWeek("devcfg", "holiday-dialog-by-week", [] { return ShootHolidayEditor(1); });
const GalleryRegistrar s_byDay("devcfg", "holiday-dialog-by-day", [] { return ShootHolidayEditor(2); });
const GalleryRegistrar s_empty("devcfg", "holiday-dialog-empty", [] { return ShootHolidayEditor(5); });

} // namespace
