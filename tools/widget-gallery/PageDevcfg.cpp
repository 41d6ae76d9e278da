// The device configuration's holiday editor over the hybrid recorder's three holidays, one in each
// date mode, and an empty slot; the NTP dialog with its client on and off.
#include "Gallery.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Pages/Config/CEmailSettings.h"
#include "Pages/Config/CFTPSettings.h"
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

// The mail dialog over a record with a stored password, which shows only as "unchanged".
QImage ShootEmail()
{
    PrepareGallerySite(false);
    CEmailSettings dialog;
    dialog.SetTitle(QObject::tr("Email Settings"));
    const auto put = [&](size_t nOffset, const char* pszText)
    { std::memcpy(dialog.m_struEmailCfg.data() + nOffset, pszText, std::strlen(pszText)); };
    put(4, "camera.alerts");
    put(36, "stored-password");
    put(68, "Lobby DVR");
    put(100, "lobby@example.org");
    put(148, "smtp.example.org");
    put(244, "Front desk");
    put(276, "desk@example.org");
    dialog.m_struEmailCfg[485] = 1;
    dialog.m_struEmailCfg[486] = 5;
    dialog.m_struEmailCfg[488] = 25;
    dialog.m_bNoReboot = true;
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

// Picture upload to two servers.
QImage ShootFtp()
{
    PrepareGallerySite(false);
    CFTPSettings dialog;
    dialog.SetTitle(QObject::tr("Ftp Settings"));
    std::memcpy(dialog.m_struFtpCfg.data() + 8, "192.0.2.30", 10);
    dialog.m_struFtpCfg[4] = 1;
    dialog.m_struFtpCfg[24] = 21;
    std::memcpy(dialog.m_struFtpCfg.data() + 28, "uploader", 8);
    dialog.m_struFtpCfg[76] = 1;
    dialog.m_struSecondFtpCfg[24] = 21;
    dialog.m_bSecondFtp = true;
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_email("devcfg", "network-email", [] { return ShootEmail(); });
const GalleryRegistrar s_ftp("devcfg", "network-ftp", [] { return ShootFtp(); });
const GalleryRegistrar s_ntpOn("devcfg", "network-ntp-enabled", [] { return ShootNtp(true); });
const GalleryRegistrar s_ntpOff("devcfg", "network-ntp-disabled", [] { return ShootNtp(false); });
const GalleryRegistrar s_byMonth("devcfg", "holiday-dialog-by-month", [] { return ShootHolidayEditor(0); });
const GalleryRegistrar s_byWeek("devcfg", "holiday-dialog-by-week", [] { return ShootHolidayEditor(1); });
const GalleryRegistrar s_byDay("devcfg", "holiday-dialog-by-day", [] { return ShootHolidayEditor(2); });
const GalleryRegistrar s_empty("devcfg", "holiday-dialog-empty", [] { return ShootHolidayEditor(5); });

} // namespace
