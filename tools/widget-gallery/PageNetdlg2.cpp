// The second network dialogs: SNMP with its v3 users (the tall form of a recorder), SOCKS, UPnP with
// the router's mapping rows, Wi-Fi on both pages with the 802.1X rows of EAP-TLS, and the access points
// the yard camera sees.
#include "Gallery.h"

#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "Pages/Config/Services/CSNMPSettings.h"
#include "Pages/Config/Services/CSocksCfg.h"
#include "Pages/Config/Services/CWifiSelect.h"
#include "Pages/Config/Services/CWifiSettings.h"
#include "Pages/Config/Services/UPnPSettings.h"
#include "Public/RecordFields.h"

#include <QComboBox>
#include <QTabWidget>

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <cstring>

namespace
{

// Photographs a second set of network dialogs, mostly from hand-filled records that ShowSettings
// loads into the controls. The access point shot instead logs in to a simulated camera and lets
// the dialog read through that login. Put takes a bare pointer, so the record's size is unknown
// here: the caller must keep offset plus length inside it, and the closing zero is not copied.
void Put(uint8_t* pRecord, size_t nOffset, const char* pszText)
{
    std::memcpy(pRecord + nOffset, pszText, std::strlen(pszText));
}

QImage ShootSnmp()
{
    PrepareGallerySite(false);
    CSNMPSettings dialog;
    dialog.SetTitle(QObject::tr("SNMP Settings"));
    dialog.setFixedSize(391, 680);
    dialog.InitialControls(true, true, true);
    // Points into the same record that WriteRecordField fills, so both kinds of write land in one
    // buffer.
    uint8_t* p = dialog.m_struSnmpCfg.data();
    p[5] = p[6] = 1;
    // The standard SNMP ports: 161 for requests, 162 for traps.
    WriteRecordField(dialog.m_struSnmpCfg, 10, 2, 161u);
    WriteRecordField(dialog.m_struSnmpCfg, 140, 2, 162u);
    Put(p, 12, "public");
    Put(p, 44, "private");
    Put(p, 76, "192.0.2.9");
    // The two users lie 72 bytes apart, at 144 and 216. Each has a name first and a setting byte
    // 32 further on, at 176 and 248.
    Put(p, 144, "nvradmin");
    p[176] = 3;
    p[178] = 1;
    Put(p, 184, "stored-auth");
    Put(p, 200, "stored-priv");
    Put(p, 216, "monitor");
    p[248] = 1;
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

QImage ShootSocks()
{
    PrepareGallerySite(false);
    CSocksCfg dialog;
    dialog.SetTitle(QObject::tr("SOCKS Settings"));
    // Only the version is chosen; the other controls stay as the dialog built them.
    dialog.VersionBox()->setCurrentIndex(1);
    return GrabWithPopups(&dialog);
}

// On, with the three ports mapped on the router: two valid, RTSP still waiting.
QImage ShootUpnp()
{
    PrepareGallerySite(false);
    UPnPSettings dialog;
    dialog.SetTitle(QObject::tr("UPnP Settings"));
    WriteRecordField(dialog.m_struUpnpCfg, 4, 2, 1u);
    const uint32_t ports[] = {80, 8000, 554};
    for (size_t i = 0; i < 3; ++i)
    {
        // Configuration rows are 16 bytes each, starting at 152, 168 and 184, with the port two
        // bytes into the row. The router's entries are 316 bytes each, at 0, 316 and 632.
        WriteRecordField(dialog.m_struUpnpCfg, 152 + 16 * i, 2, 1u);
        WriteRecordField(dialog.m_struUpnpCfg, 154 + 16 * i, 2, ports[i]);
        const size_t nEntry = 316 * i;
        WriteRecordField(dialog.m_struUpnpNatState, nEntry, 4, 1u);
        WriteRecordField(dialog.m_struUpnpNatState, nEntry + 4, 2, ports[i]);
        WriteRecordField(dialog.m_struUpnpNatState, nEntry + 6, 2, ports[i]);
        // State 3 shows as valid and 0 as waiting, so ports 80 and 8000 are mapped while 554, the
        // RTSP port, still waits.
        WriteRecordField(dialog.m_struUpnpNatState, nEntry + 8, 4, i == 2 ? 0u : 3u);
        Put(dialog.m_struUpnpNatState.data(), nEntry + 12, "198.51.100.7");
    }
    dialog.ShowSettings();
    return GrabWithPopups(&dialog);
}

// WPA2-Enterprise by EAP-TLS on the lab's network, WPS on; the Wlan page with its addresses.
QImage ShootWifi(int iTab)
{
    PrepareGallerySite(false);
    // The dialog keeps a plain pointer to this set, so it must outlive the dialog. Both Wi-Fi
    // shots share it, and each fills it again with the same values.
    static Vexmira::CNetworkSettingCapability s_cap;
    s_cap.valid = true;
    s_cap.WirelessSetting.valid = true;
    s_cap.WirelessSetting.SecurityMode.valid = true;
    s_cap.WirelessSetting.SecurityMode.codes = {0, 1, 2, 3, 4, 5};
    s_cap.WPS.valid = true;
    s_cap.WPS.Enabled.AssignValues({0, 1});
    s_cap.WPS.WPSConnect.AssignValues({0, 1});
    CWifiSettings dialog;
    dialog.SetTitle(QObject::tr("Wi-Fi Settings"));
    dialog.m_pNetCap = &s_cap;
    uint8_t* p = dialog.m_struWifiCfg.data();
    Put(p, 4, "192.0.2.205");
    Put(p, 20, "255.255.255.0");
    const uint8_t mac[] = {0x02, 0x51, 0x44, 0xb0, 0x05, 0x00};
    // Copied as raw bytes, not with Put, which would stop at the zero in the last byte. The
    // leading 0x02 marks a locally administered address.
    std::memcpy(p + 36, mac, sizeof(mac));
    WriteRecordField(dialog.m_struWifiCfg, 44, 4, 1u);
    WriteRecordField(dialog.m_struWifiCfg, 48, 4, 1u);
    Put(p, 84, "192.0.2.1");
    Put(p, 108, "Lab-Ent");
    WriteRecordField(dialog.m_struWifiCfg, 144, 4, 5u);
    p[149] = 2;
    p[152] = 1;
    Put(p, 156, "camera-yard");
    Put(p, 188, "stored-key-password");
    Put(dialog.m_struDevicePin.data(), 4, "12345670");
    dialog.m_struWpsCfg[4] = 1;
    dialog.ShowSettings();
    // Comes after ShowSettings, so loading the record cannot change the page in front.
    dialog.Tabs()->setCurrentIndex(iTab);
    return GrabWithPopups(&dialog);
}

// The access points the yard camera sees, read from the world.
QImage ShootApSelect()
{
    PrepareGallerySite(false);
    // Empties the simulated world first, so the camera added below is the only device in it.
    QuadrelSim::ResetWorld();
    QDR_Init();
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Camera;
    setup.name = "Yard camera";
    setup.address = "192.0.2.41";
    setup.deviceType = 31;
    setup.analogCount = 1;
    // Must match the name and password given to QDR_Login_V30 below, or the login fails.
    setup.users = {{"admin", "Gallery-pass-4"}};
    QuadrelSim::AddDevice(setup);
    QDR_DEVICEINFO_V30 info{};
    const int32_t lUserID = QDR_Login_V30(setup.address.c_str(), 8000, "admin", "Gallery-pass-4", &info);
    QImage shot;
    // A negative id means the login failed: the dialog is skipped and a null image returned. Zero
    // is a valid id.
    if (lUserID >= 0)
    {
        CWifiSelect dialog;
        dialog.SetTitle(QObject::tr("Wifi Select"));
        dialog.m_lUserID = lUserID;
        dialog.ShowSettings();
        shot = GrabWithPopups(&dialog);
        // Only after the grab, because the dialog works through this login.
        QDR_Logout_V30(lUserID);
    }
    // Balances QDR_Init on both paths, whether or not the login worked.
    QDR_Cleanup();
    return shot;
}

const GalleryRegistrar s_snmp("netdlg2", "snmp", [] { return ShootSnmp(); });
const GalleryRegistrar s_socks("netdlg2", "socks", [] { return ShootSocks(); });
const GalleryRegistrar s_upnp("netdlg2", "upnp", [] { return ShootUpnp(); });
const GalleryRegistrar s_wifi("netdlg2", "wifi", [] { return ShootWifi(0); });
const GalleryRegistrar s_wlan("netdlg2", "wifi-wlan", [] { return ShootWifi(1); });
const GalleryRegistrar s_apselect("netdlg2", "apselect", [] { return ShootApSelect(); });

} // namespace
