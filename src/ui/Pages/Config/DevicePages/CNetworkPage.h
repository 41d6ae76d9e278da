#pragma once

#include "CDevicePage.h"

#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"

#include <quadrel/Quadrel.h>

#include <array>
#include <cstdint>
#include <functional>

class QString;

namespace Vexmira
{
struct CBasicCapability;
} // namespace Vexmira

#pragma pack(push, 1)
// The advanced dialog's record: the name servers and the alarm host as the network record has them.
struct NetAdvanceRecord
{
    QDR_IPADDR dns1;
    QDR_IPADDR dns2;
    QDR_IPADDR alarmHost;
    uint16_t alarmHostPort;
};
#pragma pack(pop)
static_assert(sizeof(NetAdvanceRecord) == 434);

// The Network page: the cards' addresses, ports, MTU and work mode, shown from and read back into the
// network, bonding and multi-card records; its save writes the network group with its reboot rules.
// The "Advance" tab's launchers open each service's dialog on a copy of its record and take it back on
// OK, for the next save. The daylight-saving record is this page's; the Other page mirrors it.
class CNetworkPage : public CDevicePage
{
public:
    // What the dialog knows of the device and does for the page.
    struct Device
    {
        const Vexmira::CBasicCapability& basicCap; // read by the dialog's first show
        const bool& bNICSelect;                    // some channel picks its card: the PoE record
        const bool& bNoReboot;                     // the device applies address changes at once
        bool& bNeedReboot;                         // the dialog's reboot flag, raised by the page's save
        std::function<QString()> name;             // the device's name
        std::function<bool()> addressIPv6;         // the device is reached over IPv6
    };

    CNetworkPage(DeviceConfigShared& shared, Device device);

    void Describe(PageTable& table) override;
    // The network capability, for the Wi-Fi dialog.
    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    // The card widgets into the network record, then into the work-mode records.
    void Read() override;
    // The network group; the frame writes the service records of the other rows.
    void Save() override;

    void ReadNetwork();
    void ReadWorkModes();

    void ShowNTPSettingsDlg();
    void ShowDSTSettingsDlg();
    void ShowEmailSettingsDlg();
    void OnShowFtpSettingsDlg();
    void OnShowSnmpSettingsDlg();
    void OnShowUPnPSettingsDlg();
    void ShowPPPOESettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();
    void ShowWifiSettingsDlg();
    void OnShowBonjourDlg();
    void OnShowQosDlg();
    void OnShowSocksDlg();
    void OnShowHTTPSDlg();
    void OnSlotNewWorkModeChanged(int iMode);

    CRecordPair<QDR_NETCFG_V30> m_struNetCfg;
    CRecordPair<QDR_NETWORK_BONDING> m_struBondingCfg;
    CRecordPair<QDR_NETCFG_MULTI> m_struMultiNetCardCfg;
    CRecordPair<QDR_DDNSCFG> m_struDDNSCfg;
    CRecordPair<QDR_NTPCFG> m_struNTPCfg;
    CRecordPair<QDR_EMAILCFG> m_struEmailCfg;
    CRecordPair<QDR_RTSPCFG> m_struRtspCfg;
    CRecordPair<QDR_WIFICFG> m_struWifiCfg;
    CRecordPair<QDR_WIFI_WORKMODE> m_struWifiWorkMode;
    CRecordPair<QDR_FTPCFG> m_struFtpCfg;
    CRecordPair<QDR_FTPCFG> m_struFtpSecondCfg;
    CRecordPair<QDR_SNMPCFG> m_struSnmpCfg;
    CRecordPair<QDR_UPNPCFG> m_struUpnpCfg;
    CRecordPair<QDR_UPNP_NAT_STATE> m_struUpnpNatState;
    CRecordPair<QDR_ZONE_DST_CFG> m_struDSTCfg;
    CRecordPair<QDR_POECFG> m_struPoeCfg;
    CRecordPair<QDR_BONJOUR_CFG> m_struBonjourCfg;
    CRecordPair<QDR_QOS_CFG> m_struQosCfg;
    CRecordPair<QDR_HTTPS_CFG> m_struHttpsCfg;
    Vexmira::CNetworkSettingCapability m_struNetCap;

    // The rows' read results (0: read); a service whose read failed opens no dialog.
    int m_iGetRetDDNS = 0;
    int m_iGetRetNTP = 0;
    int m_iGetRetEmail = 0;
    int m_iGetRetFTP = 0;
    int m_iGetRetFTPExt = 0;
    int m_iGetRetSNMP = 0;
    int m_iGetRetWifi = 0;
    int m_iGetRetWifiMode = 0;
    int m_iGetRetRTSP = 0;
    int m_iGetRetUPnP = 0;
    int m_iGetRetUPnPState = 0;
    int m_iGetRetDST = 0;
    int m_iGetRetBonjour = 0;
    int m_iGetRetQos = 0;
    int m_iGetRetHTTPS = 0;
    int m_iGetRetPoe = 0;

    // Save results, in the order of the report ("Poe IP", "Network" (three), "RTSP", "Bonjour", "Qos",
    // "SOCKS", "HTTPS", "NTP", "DST", "Email", "FTP" (two), "SNMP", "UPnP", "DDNS", "Wi-Fi" (two)).
    int m_iRetPoe = 0;
    int m_iRetNetwork = 0;
    int m_iRetNetwork2 = 0;
    int m_iRetNetwork3 = 0;
    int m_iRetRTSP = 0;
    int m_iRetBonjour = 0;
    int m_iRetQos = 0;
    int m_iRetSocks = 0;
    int m_iRetHTTPS = 0;
    int m_iRetNTP = 0;
    int m_iRetDST = 0;
    int m_iRetEmail = 0;
    int m_iRetFTP = 0;
    int m_iRetSNMP = 0;
    int m_iRetUPnP = 0;
    int m_iRetDDNS = 0;
    int m_iRetFtpSecond = 0;
    int m_iRetWifi = 0;
    int m_iRetWps = 0;

private:
    // The state of the page and its settings dialogs.
    struct State
    {
        int iWorkMode = -1;                      // the mode the device applies: shown, then saved
        bool bUPnPLoaded = false;                // the UPnP records were read
        bool bShown = false;                     // shown: the work-mode box fills the card columns
        bool bIPv6View = false;                  // reached over IPv6: addresses shown read-only
        NetAdvanceRecord advance{};              // DNS 1, DNS 2, alarm host and its port
        std::array<uint8_t, 36> abyWpsCfg{};     // the WPS record, read for the Wi-Fi dialog
        std::array<uint8_t, 80> abyWpsConnect{}; // the WPS request the Wi-Fi dialog fills
    };

    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }
    // Two cards with a work mode: the device family, or a second card in the basic capability.
    bool IsWorkModeDevice() const;
    // A service whose record the device did not give opens no dialog, so that its blanks are never
    // edited and written: 23 says the device has none, any other refusal that the read failed.
    bool Unavailable(int iReadResult, const char* pszNotSupported) const;

    Device m_device;
    State m_network;
};
