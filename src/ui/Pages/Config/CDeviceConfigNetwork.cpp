// The records and slots of the Network page and its settings dialogs: the records are described, the slots
// are not built yet and do nothing.
#include "CDeviceConfig.h"

// Describes the Network page as a table of records, each pairing a member block with the calls
// that read and write it, a condition for its use and the members that receive its error codes.
// SavePage later walks the table in the order given here, writes the records that differ and
// leaves a failure in the result member, which CheckSaveState turns into a line of the save
// report. The conditions are stored as lambdas.
void CDeviceConfig::InitialControls_Network() {}

void CDeviceConfig::ShowNTPSettingsDlg() {}

void CDeviceConfig::ShowDSTSettingsDlg() {}

void CDeviceConfig::ShowEmailSettingsDlg() {}

void CDeviceConfig::OnShowFtpSettingsDlg() {}

void CDeviceConfig::OnShowSnmpSettingsDlg() {}

void CDeviceConfig::OnShowUPnPSettingsDlg() {}

void CDeviceConfig::ShowPPPOESettingsDlg() {}

void CDeviceConfig::ShowDDNSSettingsDlg() {}

void CDeviceConfig::ShowAdvanceSettingsDlg() {}

void CDeviceConfig::ShowWifiSettingsDlg() {}

void CDeviceConfig::OnSlotNewWorkModeChanged(int) {}

void CDeviceConfig::OnShowBonjourDlg() {}

void CDeviceConfig::OnShowQosDlg() {}

void CDeviceConfig::OnShowSocksDlg() {}

void CDeviceConfig::OnShowHTTPSDlg() {}

void CDeviceConfig::ShowDeviceInfo_Network() {}

void CDeviceConfig::SetDeviceInfo_Network() {}

void CDeviceConfig::SetDeviceInfo_NetworkDravo() {}

void CDeviceConfig::SaveDeviceInfo_Network() {}

void CDeviceConfig::SaveDeviceInfo_NetworkDravo() {}

// Without the basic capability every record that depends on it is read.
void CDeviceConfig::DescribePage_Network(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // Both helpers look at the capability when a condition is run, not while the table is built,
    // so a capability read later still counts. The conditions copy them by value because these
    // locals end with this function.
    const auto software = [this] { return m_struBasicCap.SoftwareCapability; };
    const auto hardware = [this] { return m_struBasicCap.HardwareCapability; };
    // With no valid capability the answer is true whatever the flag says; with a valid one the
    // flag decides.
    const auto unknownOr = [this](bool bFlag) { return !m_struBasicCap.valid || bFlag; };
    table.Add(Record("network", m_struNetCfg, &App::GetNetCfg, &App::SetNetCfg))
        .Result(&m_iRetNetwork)
        .Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"));
    // A record that is not compared does not raise the question about unsaved changes on closing,
    // yet SavePage still writes it when it differs.
    table.Add(Record("bonding", m_struBondingCfg, &App::GetNetExtCfg, &App::SetNetExtCfg))
        .When([=] { return unknownOr(hardware().BondingSupport); })
        .NotCompared()
        .Result(&m_iRetNetwork2);
    // This record has its own result member, but the save report joins it with the two above under
    // one "Network" item.
    table.Add(Record("network cards", m_struMultiNetCardCfg, &App::GetBondingCfg, &App::SetBondingCfg))
        .When([=] { return unknownOr(hardware().MultiNetworkCard); })
        .NotCompared()
        .Result(&m_iRetNetwork3);
    table.Add(Record("DDNS", m_struDDNSCfg, &App::GetDDNSCfg, &App::SetDDNSCfg))
        .When([=] { return unknownOr(software().DDNSSupport); })
        .ReadResult(&m_iGetRetDDNS)
        .Result(&m_iRetDDNS)
        .Log(Vexmira::OPLOG_DDNS_CONFIG, QT_TRANSLATE_NOOP("QObject", "DDNS Param Configuration"));
    table.Add(Record("NTP", m_struNTPCfg, &App::GetNTPCfg, &App::SetNTPCfg))
        .When([=] { return unknownOr(software().NtpSupport); })
        .ReadResult(&m_iGetRetNTP)
        .Result(&m_iRetNTP)
        .Log(Vexmira::OPLOG_NTP_CONFIG, QT_TRANSLATE_NOOP("QObject", "NTP Param Configuration"));
    table.Add(Record("e-mail", m_struEmailCfg, &App::GetEmailCfg, &App::SetEmailCfg))
        .When([=] { return unknownOr(software().EmailSupport); })
        .ReadResult(&m_iGetRetEmail)
        .Result(&m_iRetEmail)
        .Log(Vexmira::OPLOG_EMAIL_CONFIG, QT_TRANSLATE_NOOP("QObject", "Email Param Configuration"));
    // The read result is used again by CheckValueValid: some of its codes switch off the check of
    // the RTSP port.
    table.Add(Record("RTSP", m_struRtspCfg, &App::GetRtspCfg, &App::SetRtspCfg))
        .When([=] { return unknownOr(software().RtspSupport); })
        .ReadResult(&m_iGetRetRTSP)
        .Result(&m_iRetRTSP)
        .Log(Vexmira::OPLOG_NETWORK_CONFIG, QT_TRANSLATE_NOOP("QObject", "RTSP Param Configuration"));
    table.Add(Record("Wi-Fi", m_struWifiCfg, &App::GetWifiCfg, &App::SetWifiCfg))
        .When([=] { return unknownOr(hardware().WiFiSupport); })
        .ReadResult(&m_iGetRetWifi)
        .Result(&m_iRetWifi)
        .Log(Vexmira::OPLOG_WIFI_CONFIG, QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"));
    // Shares the write result with the Wi-Fi record, so a failure of either one shows as "Wi-Fi".
    // SavePage stores failures only, so a success here does not wipe out an earlier error.
    table.Add(Record("Wi-Fi mode", m_struWifiWorkMode, &App::GetWifiCfg2, &App::SetWifiCfg2))
        .When([=] { return unknownOr(hardware().WiFiSupport); })
        .ReadResult(&m_iGetRetWifiMode)
        .Result(&m_iRetWifi);
    // Does not go through unknownOr: either the capability bit or the device type is enough.
    table.Add(Record("FTP", m_struFtpCfg, &App::GetFtpCfg, &App::SetFtpCfg))
        .When([=] { return software().UploadFTP || Types().IsFtpType(DeviceType()); })
        .ReadResult(&m_iGetRetFTP)
        .Result(&m_iRetFTP);
    // Depends on the device type alone; its failure is reported on the same "FTP" line as the
    // first server.
    table.Add(Record("second FTP", m_struFtpSecondCfg, &App::GetFtpCfg2, &App::SetFtpCfg2))
        .When([this] { return Types().IsFtpExtType(DeviceType()); })
        .ReadResult(&m_iGetRetFTPExt)
        .Result(&m_iRetFtpSecond);
    table.Add(Record("SNMP", m_struSnmpCfg, &App::GetSnmpCfg, &App::SetSnmpCfg))
        .When([=] { return Types().IsSnmpType(DeviceType()) || software().SNMPSupport; })
        .ReadResult(&m_iGetRetSNMP)
        .Result(&m_iRetSNMP);
    // Stricter than unknownOr: both valid marks and the UPnP bit must be set, so a missing
    // capability leaves the UPnP records out.
    const auto upnp = [this]
    {
        return m_struBasicCap.valid && m_struBasicCap.SoftwareCapability.valid &&
               m_struBasicCap.SoftwareCapability.UPNPSupport;
    };
    table.Add(Record("UPnP", m_struUpnpCfg, &App::GetUpnpCfg, &App::SetUpnpCfg))
        .When(upnp)
        .ReadResult(&m_iGetRetUPnP)
        .Result(&m_iRetUPnP);
    // There is no setter, so SavePage passes over this record.
    table.Add(Record("UPnP state", m_struUpnpNatState, &App::GetUpnpNatState, nullptr))
        .When(upnp)
        .ReadResult(&m_iGetRetUPnPState)
        .NotCompared();
    table.Add(Record("DST", m_struDSTCfg, &App::GetDSTCfg, &App::SetDSTCfg))
        .ReadResult(&m_iGetRetDST)
        .Result(&m_iRetDST);
    table.Add(Record("PoE", m_struPoeCfg, &App::GetPoeIPCfg, &App::SetPoeIPCfg))
        .When([this] { return m_bNICSelect; })
        .Result(&m_iRetPoe);
}
