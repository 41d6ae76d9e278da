#pragma once

#include "CfgBlock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The device-level configuration service of a logged-in device: one get and one set per block, the
// alarm batches, custom protocols and version texts. No state: every operation takes the device's
// login id (negative: -1 without a call) and runs in the caller's thread until the SDK returns.
// Gets return 0 or -1 unless noted (some return the SDK's error code, so that 23 tells an unsupported
// block); a null block gives -1 without a call.
class CRemoteConfigApp
{
public:
    static constexpr int ALARM_INPUTS = 160;
    static constexpr int ALARM_OUTPUTS = 96;
    static constexpr int CUSTOM_PROTOCOLS = 16;
    using AlarmInBlocks = tagCfgBlock<ALARM_INPUTS * 1020>;
    using AlarmInHolidayBlocks = tagCfgBlock<ALARM_INPUTS * 276>;
    using IPAlarmInList = tagCfgBlock<2564>;
    using AlarmOutBlocks = tagCfgBlock<ALARM_OUTPUTS * 280>;
    using AlarmOutHolidayBlocks = tagCfgBlock<ALARM_OUTPUTS * 276>;
    using IPAlarmOutList = tagCfgBlock<1284>;
    using CustomProtocols = tagCfgBlock<CUSTOM_PROTOCOLS * 812>;

    // NVR general page
    int GetDeviceCfg(int32_t iUserID, tagCfgBlock<132>* pBlock) const;
    int SetDeviceCfg(int32_t iUserID, const tagCfgBlock<132>* pBlock) const;
    // general parameters, storage mode
    int GetDeviceCfgV40(int32_t iUserID, tagCfgBlock<180>* pBlock) const;
    int SetDeviceCfgV40(int32_t iUserID, const tagCfgBlock<180>* pBlock) const;
    // network
    int GetNetCfg(int32_t iUserID, tagCfgBlock<1956>* pBlock) const;
    int SetNetCfg(int32_t iUserID, const tagCfgBlock<1956>* pBlock) const;
    // second network block, read beside the bonding block
    int GetNetExtCfg(int32_t iUserID, tagCfgBlock<1000>* pBlock) const;
    int SetNetExtCfg(int32_t iUserID, const tagCfgBlock<1000>* pBlock) const;
    // network bonding
    int GetBondingCfg(int32_t iUserID, tagCfgBlock<3848>* pBlock) const;
    int SetBondingCfg(int32_t iUserID, const tagCfgBlock<3848>* pBlock) const;
    // DDNS
    int GetDDNSCfg(int32_t iUserID, tagCfgBlock<1900>* pBlock) const;
    int SetDDNSCfg(int32_t iUserID, const tagCfgBlock<1900>* pBlock) const;
    // NTP
    int GetNTPCfg(int32_t iUserID, tagCfgBlock<80>* pBlock) const;
    int SetNTPCfg(int32_t iUserID, const tagCfgBlock<80>* pBlock) const;
    // daylight saving time; 23 when the device has none
    int GetDSTCfg(int32_t iUserID, tagCfgBlock<68>* pBlock) const;
    int SetDSTCfg(int32_t iUserID, const tagCfgBlock<68>* pBlock) const;
    // e-mail
    int GetEmailCfg(int32_t iUserID, tagCfgBlock<564>* pBlock) const;
    int SetEmailCfg(int32_t iUserID, tagCfgBlock<564>* pBlock) const;
    // FTP
    int GetFtpCfg(int32_t iUserID, tagCfgBlock<108>* pBlock) const;
    int SetFtpCfg(int32_t iUserID, const tagCfgBlock<108>* pBlock) const;
    // second FTP block
    int GetFtpCfg2(int32_t iUserID, tagCfgBlock<108>* pBlock) const;
    int SetFtpCfg2(int32_t iUserID, const tagCfgBlock<108>* pBlock) const;
    // SNMP
    int GetSnmpCfg(int32_t iUserID, tagCfgBlock<320>* pBlock) const;
    int SetSnmpCfg(int32_t iUserID, const tagCfgBlock<320>* pBlock) const;
    // UPnP
    int GetUpnpCfg(int32_t iUserID, tagCfgBlock<360>* pBlock) const;
    int SetUpnpCfg(int32_t iUserID, const tagCfgBlock<360>* pBlock) const;
    // Bonjour, QoS, HTTPS and the HTTPS certificates; the gets give the SDK's error code on failure
    int GetBonjourCfg(int32_t iUserID, tagCfgBlock<128>* pBlock) const;
    int SetBonjourCfg(int32_t iUserID, const tagCfgBlock<128>* pBlock) const;
    int GetQosCfg(int32_t iUserID, tagCfgBlock<64>* pBlock) const;
    int SetQosCfg(int32_t iUserID, const tagCfgBlock<64>* pBlock) const;
    int GetHttpsCfg(int32_t iUserID, tagCfgBlock<64>* pBlock) const;
    int SetHttpsCfg(int32_t iUserID, const tagCfgBlock<64>* pBlock) const;
    int GetHttpsCertCfg(int32_t iUserID, tagCfgBlock<512>* pBlock) const;
    int SetHttpsCertCfg(int32_t iUserID, const tagCfgBlock<512>* pBlock) const;
    // The signed HTTPS certificate as DER bytes: installed in place of the device's (0 or the error) and
    // read back (0, empty when there is none, or the error).
    int InstallCertificate(int32_t iUserID, const std::vector<uint8_t>& vecCertificate) const;
    int GetInstalledCertificate(int32_t iUserID, std::vector<uint8_t>& vecCertificate) const;
    // PoE IP
    int GetPoeIPCfg(int32_t iUserID, tagCfgBlock<272>* pBlock) const;
    int SetPoeIPCfg(int32_t iUserID, const tagCfgBlock<272>* pBlock) const;
    // Wi-Fi
    int GetWifiCfg(int32_t iUserID, tagCfgBlock<296>* pBlock) const;
    int SetWifiCfg(int32_t iUserID, tagCfgBlock<296>* pBlock) const;
    // second Wi-Fi block
    int GetWifiCfg2(int32_t iUserID, tagCfgBlock<8>* pBlock) const;
    int SetWifiCfg2(int32_t iUserID, tagCfgBlock<8>* pBlock) const;
    // access points
    int GetWifiApList(int32_t iUserID, tagCfgBlock<1048>* pBlock) const;
    // WPS
    int GetWpsCfg(int32_t iUserID, tagCfgBlock<36>* pBlock) const;
    int SetWpsCfg(int32_t iUserID, const tagCfgBlock<36>* pBlock) const;
    // the device's WPS PIN
    int GetWpsDevicePin(int32_t iUserID, tagCfgBlock<44>* pBlock) const;
    // menu output mode
    int GetMenuOutputModeCfg(int32_t iUserID, tagCfgBlock<68>* pBlock) const;
    int SetMenuOutputModeCfg(int32_t iUserID, const tagCfgBlock<68>* pBlock) const;
    // synchronous parameters
    int GetSyncCfg(int32_t iUserID, tagCfgBlock<12>* pBlock) const;
    int SetSyncCfg(int32_t iUserID, const tagCfgBlock<12>* pBlock) const;
    // bandwidth
    int GetBandwidthInfo(int32_t iUserID, tagCfgBlock<52>* pBlock) const;
    // device users
    int GetUserCfg(int32_t iUserID, tagCfgBlock<25348>* pBlock) const;
    int SetUserCfg(int32_t iUserID, const tagCfgBlock<25348>* pBlock) const;
    // exception handling
    int GetExceptionCfg(int32_t iUserID, tagCfgBlock<3204>* pBlock) const;
    int SetExceptionCfg(int32_t iUserID, const tagCfgBlock<3204>* pBlock) const;
    // "Other" page
    int GetOtherCfg(int32_t iUserID, tagCfgBlock<492>* pBlock) const;
    int SetOtherCfg(int32_t iUserID, const tagCfgBlock<492>* pBlock) const;
    // hard disks
    int GetHDCfg(int32_t iUserID, tagCfgBlock<4760>* pBlock) const;
    int SetHDCfg(int32_t iUserID, const tagCfgBlock<4760>* pBlock) const;
    // disk groups
    int GetHDGroupCfg(int32_t iUserID, tagCfgBlock<1224>* pBlock) const;
    int SetHDGroupCfg(int32_t iUserID, const tagCfgBlock<1224>* pBlock) const;
    // HDD draw frame
    int GetHDDrawFrameCfg(int32_t iUserID, tagCfgBlock<68>* pBlock) const;
    int SetHDDrawFrameCfg(int32_t iUserID, const tagCfgBlock<68>* pBlock) const;
    // NFS
    int GetNfsCfg(int32_t iUserID, tagCfgBlock<5508>* pBlock) const;
    int SetNfsCfg(int32_t iUserID, const tagCfgBlock<5508>* pBlock) const;
    // eSATA/miniSAS
    int GetEsataMinisasCfg(int32_t iUserID, tagCfgBlock<148>* pBlock) const;
    int SetEsataMinisasCfg(int32_t iUserID, const tagCfgBlock<148>* pBlock) const;
    // RAID adapter
    int GetRaidAdapterCfg(int32_t iUserID, tagCfgBlock<48>* pBlock) const;
    int SetRaidAdapterCfg(int32_t iUserID, const tagCfgBlock<48>* pBlock) const;
    // RAID switch
    int GetRaidSwitchCfg(int32_t iUserID, tagCfgBlock<40>* pBlock) const;
    int SetRaidSwitchCfg(int32_t iUserID, const tagCfgBlock<40>* pBlock) const;
    // IP channels, older block
    int GetIPParaCfgLegacy(int32_t iUserID, tagCfgBlock<10660>* pBlock) const;
    // IP channels
    int GetIPParaCfgV40(int32_t iUserID, tagCfgBlock<50792>* pBlock) const;
    int SetIPParaCfgV40(int32_t iUserID, const tagCfgBlock<50792>* pBlock) const;
    // password of one IP camera
    int SetIPCPasswordCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<68>* pBlock) const;
    // network of one IP camera
    int SetIPCNetCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<276>* pBlock) const;
    // zero channel
    int GetZeroChanCfg(int32_t iUserID, tagCfgBlock<48>* pBlock) const;
    int SetZeroChanCfg(int32_t iUserID, const tagCfgBlock<48>* pBlock) const;
    // second zero-channel block
    int GetZeroChanCfg2(int32_t iUserID, tagCfgBlock<288>* pBlock) const;
    int SetZeroChanCfg2(int32_t iUserID, const tagCfgBlock<288>* pBlock) const;
    // other alarms
    int GetAuxAlarmCfg(int32_t iUserID, tagCfgBlock<15332>* pBlock) const;
    int SetAuxAlarmCfg(int32_t iUserID, const tagCfgBlock<15332>* pBlock) const;
    // video outputs
    int GetVideoOutCfg(int32_t iUserID, tagCfgBlock<1372>* pBlock) const;

    // Blocks with calls of their own.
    int GetRtspCfg(int32_t iUserID, tagCfgBlock<60>* pBlock) const; // the SDK's error code on failure
    int SetRtspCfg(int32_t iUserID, const tagCfgBlock<60>* pBlock) const;
    int GetScaleCfg(int32_t iUserID, tagCfgBlock<20>* pBlock) const;
    int SetScaleCfg(int32_t iUserID, const tagCfgBlock<20>* pBlock) const; // the SDK's error code on failure
    int GetWorkState(int32_t iUserID, tagCfgBlock<57760>* pBlock) const;
    int GetIPCProtoList(int32_t iUserID, tagCfgBlock<1016>* pBlock) const;
    int GetUpnpNatState(int32_t iUserID, tagCfgBlock<3992>* pBlock) const;
    int GetAtmFrameFormat(int32_t iUserID, tagCfgBlock<2084>* pBlock) const;
    int SetAtmFrameFormat(int32_t iUserID, const tagCfgBlock<2084>* pBlock) const;
    int GetAtmProtocol(int32_t iUserID, tagCfgBlock<36920>* pBlock) const;
    int GetPhysicalDiskList(int32_t iUserID, tagCfgBlock<2760>* pBlock) const;
    int GetArrayList(int32_t iUserID, tagCfgBlock<1544>* pBlock) const;
    int GetVirtualDiskList(int32_t iUserID, tagCfgBlock<18440>* pBlock) const;
    int GetArraySpaceAlloc(int32_t iUserID, uint32_t nArrayId, tagCfgBlock<2052>* pBlock) const;
    // The names the RAID dialogs know the lists by.
    int GetPDList(int32_t iUserID, tagCfgBlock<2760>* pBlock) const
    {
        return GetPhysicalDiskList(iUserID, pBlock);
    }
    int GetVDList(int32_t iUserID, tagCfgBlock<18440>* pBlock) const
    {
        return GetVirtualDiskList(iUserID, pBlock);
    }

    // The SDK's own result (non-zero: done), -1 for a negative login.
    int RebootDevice(int32_t iUserID) const;
    int RestoreConfig(int32_t iUserID) const;

    // Remote control: 0 or -1. The three caller-chosen commands write the block's size into its first
    // word; a negative command gives -1 without a call. Arm takes QDR_REMOTE_CONTROL_ARM or
    // QDR_REMOTE_CONTROL_DISARM, the studies QDR_REMOTE_CONTROL_STUDY and QDR_DOOR_DETECTOR_STUDY.
    int RemoteControlArm(int32_t iUserID, int32_t iCommand, tagCfgBlock<40>* pBlock) const;
    int RemoteControlStudy(int32_t iUserID, int32_t iCommand, tagCfgBlock<24>* pBlock) const;
    int RemoteControlDetectorStudy(int32_t iUserID, int32_t iCommand, tagCfgBlock<24>* pBlock) const;
    int SetWPSConnectCfg(int32_t iUserID, const tagCfgBlock<80>* pBlock) const;
    int UpdateWpsDevicePin(int32_t iUserID) const;
    int DeleteInvalidDisk(int32_t iUserID, const tagCfgBlock<40>* pBlock) const;

    // Reads the device block, then every local alarm input and every IP alarm input in use, with
    // their holiday blocks when a buffer is given; unread slots stay zero. -1 when the device block
    // cannot be read.
    int GetAlarmInCfg(int32_t iUserID, AlarmInBlocks* pBlocks, IPAlarmInList* pIPList,
                      AlarmInHolidayBlocks* pHolidays = nullptr) const;
    int GetAlarmOutCfg(int32_t iUserID, AlarmOutBlocks* pBlocks, IPAlarmOutList* pIPList,
                       AlarmOutHolidayBlocks* pHolidays = nullptr) const;
    // A block whose first word is 0 is not sent (0 is returned).
    int SetAlarmInCfg(int32_t iUserID, const tagCfgBlock<1020>* pBlock, int32_t iIndex) const;
    int SetAlarmInHolidayCfg(int32_t iUserID, const tagCfgBlock<276>* pBlock, int32_t iIndex) const;
    int SetAlarmOutCfg(int32_t iUserID, const tagCfgBlock<280>* pBlock, int32_t iIndex) const;
    int SetAlarmOutHolidayCfg(int32_t iUserID, const tagCfgBlock<276>* pBlock, int32_t iIndex) const;

#ifdef VX_WALLUX_BUILD
    // The TV-wall library's build, for its decoders. The serial port, and the automatic restart: -2 when
    // the decoder's ability 608 says it has none (byte 1064 of the answer is 0), -1 when it cannot tell.
    int GetRS232Cfg(int32_t iUserID, tagCfgBlock<492>* pBlock) const
    {
        return GetOtherCfg(iUserID, pBlock);
    }
    int SetRS232Cfg(int32_t iUserID, const tagCfgBlock<492>* pBlock) const
    {
        return SetOtherCfg(iUserID, pBlock);
    }
    int GetAutoRebootCfg(int32_t iUserID, tagCfgBlock<20>* pBlock) const;
    int SetAutoRebootCfg(int32_t iUserID, const tagCfgBlock<20>* pBlock) const;
    // Whole lists: every present record (first word non-zero) in index order, with its second record
    // when that one is present; the first refusal ends the list with -1.
    int SetAlarmInCfg(int32_t iUserID, const AlarmInBlocks* pInputs,
                      const AlarmInHolidayBlocks* pSecond) const;
    int SetAlarmOutCfg(int32_t iUserID, const AlarmOutBlocks* pOutputs,
                       const AlarmOutHolidayBlocks* pSecond) const;
#endif

    // Protocols 1 to 16, each in its 812-byte slot; a failed read leaves its slot zero.
    int GetCustomProtocols(int32_t iUserID, CustomProtocols* pProtocols) const;
    // Stops at the first failure (-1).
    int SetCustomProtocols(int32_t iUserID, const CustomProtocols* pProtocols) const;

    // "V3.1.2 build 120305" or "V2.5 build 120305"; the build word holds year, month and day.
    static std::string FormatVersion(uint32_t nVersion, uint32_t nBuild);
    // Always the two-part form; four-digit years print their last two digits.
    static std::string FormatVersionShort(uint32_t nVersion, uint32_t nBuild);
};

} // namespace Vexmira
