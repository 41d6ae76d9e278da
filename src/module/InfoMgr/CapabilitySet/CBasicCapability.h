/*
 * Holds one parsed capability answer as plain value records nested inside each other:
 * CBasicCapability owns a hardware and a software record, and the software record in turn owns the
 * local output and reboot records. Each record has the same shape: a constructor whose text may be
 * left out, a Parse taking such text, and a defaulted comparison. The fields start as false, zero
 * or empty, so a record that was never filled reads like a device offering nothing. The inner
 * records are declared before the outer ones because they are members by value and must be
 * complete types there.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// What hardware a device has, which software functions it offers and which setting changes need a
// reboot. Flags are true only for the text 1; each found element makes its record valid.

struct CHardwareCapability
{
    // Tells a device that reported zero of everything from one that reported nothing; the counts
    // below read 0 in both cases, so test this first.
    bool valid = false;
    uint32_t HardwareVersion = 0;
    uint32_t AlarmInPortNum = 0;
    uint32_t AlarmOutPortNum = 0;
    uint32_t RS232Num = 0;
    uint32_t RS485Num = 0;
    uint32_t NetworkPortNum = 0;
    uint32_t USBNum = 0;
    uint32_t FlashSize = 0;
    uint32_t RamSize = 0;
    int32_t USBVersion = 0;
    uint32_t SDNum = 0;
    uint32_t HardDiskNum = 0;
    uint32_t SATANum = 0;
    uint32_t eSATANum = 0;
    uint32_t miniSASNum = 0;
    uint32_t VideoInNum = 0;
    uint32_t AudioInNum = 0;
    uint32_t VideoOutNum = 0;
    uint32_t AudioOutNum = 0;
    uint32_t AudioTalkNum = 0;
    bool SDSupport = false;
    bool WiFiSupport = false;
    bool POESupport = false;
    bool IRSupport = false;
    bool VideoOutSupport = false;
    bool ResetSupport = false;
    uint32_t AnalogChannelNum = 0;
    uint32_t IPChannelNum = 0;
    bool MultiNetworkCard = false;
    uint32_t NetworkCardNumber = 0;
    bool BondingSupport = false;
    uint32_t VGANumber = 0;
    uint32_t HDMINumber = 0;
    uint32_t CVBSNumber = 0;
    uint32_t AuxoutNumber = 0;
    int32_t RAIDType = 0;

    // With its argument left out this is the default constructor, which CBasicCapability needs for
    // its member. Being explicit, it keeps a bare string from silently turning into a record.
    explicit CHardwareCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // Compares valid along with the other fields, so an unfilled record differs from a valid one
    // whose counts are all 0.
    bool operator==(const CHardwareCapability&) const = default;
};

// The local video outputs.
struct CLocalVoutCapability
{
    bool valid = false;
    COptionList mainVoutType;

    explicit CLocalVoutCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // Usable only as long as COptionList can itself be compared; otherwise the defaulted operator
    // is deleted.
    bool operator==(const CLocalVoutCapability&) const = default;
};

// One flag per kind of setting change that takes effect only after a reboot.
struct CNeedRebootCapability
{
    // While this is false the flags below are mere defaults and do not tell that a change works
    // without a reboot.
    bool valid = false;
    bool ImportConfigurationFileReboot = false;
    bool EsataUseageChange = false;
    bool AlarmInTypeChange = false;
    bool AnalogChanEnableChange = false;
    bool RestoreConfig = false;
    bool RS232workModeChange = false;
    bool NetPortChange = false;
    bool RtspPortChange = false;
    bool DhcpEnableChange = false;
    bool HttpPortChange = false;
    bool PPPoEChange = false;
    bool NetMultiCastIPChange = false;
    bool HardDiskParamChange = false;
    bool RecordTimeChange = false;
    bool VideoEncodeTypeChange = false;
    bool AudioEncodeTypeChange = false;
    bool StandardTypeChange = false;
    bool DehazeEnableChange = false;
    bool LineCodingEnableChange = false;
    bool LocalOutputEnableChange = false;
    bool LocalMainVoutTypeChange = false;

    explicit CNeedRebootCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CNeedRebootCapability&) const = default;
};

// Mixes flags, counts and number lists with two nested records. LocalVout and NeedReboot carry
// their own valid, so look at theirs before relying on their content.
struct CSoftwareCapability
{
    bool valid = false;
    bool NewHdNo = false;
    uint32_t MaxNetworkHDNum = 0;
    bool NasSupport = false;
    uint32_t NasNumber = 0;
    uint32_t ShowStringNumber = 0;
    bool MotionDetectAlarmSupport = false;
    bool VILostAlarmSupport = false;
    bool HideAlarmSupport = false;
    bool ShelterSupport = false;
    bool RtspSupport = false;
    bool RtpoverRtspSupport = false;
    bool RtspoverHttpSupport = false;
    bool NtpSupport = false;
    bool EptzSupport = false;
    bool PtzSupport = false;
    bool DDNSSupport = false;
    // Lists compare element by element, so the same numbers in another order make two records
    // unequal.
    std::vector<int32_t> DDNSHostType;
    bool SNMPSupport = false;
    std::vector<int32_t> SNMPVersion;
    bool UPNPSupport = false;
    bool iSCSISupport = false;
    uint32_t iSCSINum = 0;
    bool Ipv6Support = false;
    bool VCASupport = false;
    bool MultipleStreamSupport = false;
    bool SubStreamSupport = false;
    bool EmailSupport = false;
    std::vector<int32_t> PEXDVersion;
    uint32_t ZeroChanNumber = 0;
    bool BackupSupport = false;
    bool FindFileByEventSupport = false;
    bool SmartSearchSupport = false;
    bool ATMSupport = false;
    bool FileLockSupport = false;
    bool BitrateLimitSupport = false;
    uint32_t MaxLoginNum = 0;
    uint32_t MaxPreviewNum = 0;
    uint32_t MaxPlayBackNum = 0;
    uint32_t MaxChanLinkNum = 0;
    bool ShutDownSupport = false;
    bool FrameFreezeSupport = false;
    bool HDgroupConfig = false;
    bool RS232Config = false;
    bool PPPoEConfig = false;
    bool RedundancyRecord = false;
    bool VideoOutScaleConfig = false;
    bool GuestUser = false;
    bool UploadFTP = false;
    // Worded in the negative, unlike the support flags around it: false is the default and does
    // not mean that something is missing.
    bool NotSupportDiskQuota = false;
    CLocalVoutCapability LocalVout;
    bool IPCPlug = false;
    bool DrawFrameRecord = false;
    bool DelInvalidDisk = false;
    CNeedRebootCapability NeedReboot;

    explicit CSoftwareCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CSoftwareCapability&) const = default;
};

// The whole "BasicCapability" answer.
struct CBasicCapability
{
    bool valid = false;
    CHardwareCapability HardwareCapability;
    CSoftwareCapability SoftwareCapability;

    explicit CBasicCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    // Goes down through both nested records, so a difference in a single reboot flag makes two
    // whole answers unequal.
    bool operator==(const CBasicCapability&) const = default;
};

} // namespace Vexmira
