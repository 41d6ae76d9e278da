/*
 * Reads a device's basic capability answer into flat records of counts, switches and version
 * lists. CBasicCapability hands one element to the hardware record and one to the software record,
 * which in turn fills the nested LocalVout and NeedReboot records. Each Parse runs one reader over
 * its content, stores each value in the field of the same name and adds the outcome to valid.
 * Nothing resets valid or the fields beforehand, so use a new object for each answer if old values
 * must not remain.
 */
#include "CBasicCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

CHardwareCapability::CHardwareCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CHardwareCapability::Parse(const std::string& strContent)
{
    // Empty content changes nothing: valid and the fields keep what they held, so constructing
    // from an empty string leaves the initial values.
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // One hit among these reads is enough, so valid says that something was read and not which
    // field: an answer with only USBNum makes the record valid without telling anything about
    // SDNum.
    valid |= reader.Number("HardwareVersion", HardwareVersion);
    valid |= reader.Number("AlarmInPortNum", AlarmInPortNum);
    valid |= reader.Number("AlarmOutPortNum", AlarmOutPortNum);
    valid |= reader.Number("RS232Num", RS232Num);
    valid |= reader.Number("RS485Num", RS485Num);
    valid |= reader.Number("NetworkPortNum", NetworkPortNum);
    valid |= reader.Number("USBNum", USBNum);
    valid |= reader.Number("FlashSize", FlashSize);
    valid |= reader.Number("RamSize", RamSize);
    // Read with Signed, as RAIDType is at the end, while the counts around it use Number; keep the
    // call in step with the field's type.
    valid |= reader.Signed("USBVersion", USBVersion);
    valid |= reader.Number("SDNum", SDNum);
    valid |= reader.Number("HardDiskNum", HardDiskNum);
    valid |= reader.Number("SATANum", SATANum);
    valid |= reader.Number("eSATANum", eSATANum);
    valid |= reader.Number("miniSASNum", miniSASNum);
    valid |= reader.Number("VideoInNum", VideoInNum);
    valid |= reader.Number("AudioInNum", AudioInNum);
    valid |= reader.Number("VideoOutNum", VideoOutNum);
    valid |= reader.Number("AudioOutNum", AudioOutNum);
    valid |= reader.Number("AudioTalkNum", AudioTalkNum);
    // The switch goes into SDSupport, while valid takes what the call returns, so test SDSupport
    // itself for the setting.
    valid |= reader.Flag("SDSupport", SDSupport);
    valid |= reader.Flag("WiFiSupport", WiFiSupport);
    valid |= reader.Flag("POESupport", POESupport);
    valid |= reader.Flag("IRSupport", IRSupport);
    valid |= reader.Flag("VideoOutSupport", VideoOutSupport);
    valid |= reader.Flag("ResetSupport", ResetSupport);
    valid |= reader.Number("AnalogChannelNum", AnalogChannelNum);
    valid |= reader.Number("IPChannelNum", IPChannelNum);
    valid |= reader.Flag("MultiNetworkCard", MultiNetworkCard);
    // Read whatever MultiNetworkCard said: no read here depends on an earlier field, so code that
    // uses these values has to combine switch and number itself.
    valid |= reader.Number("NetworkCardNumber", NetworkCardNumber);
    valid |= reader.Flag("BondingSupport", BondingSupport);
    valid |= reader.Number("VGANumber", VGANumber);
    valid |= reader.Number("HDMINumber", HDMINumber);
    valid |= reader.Number("CVBSNumber", CVBSNumber);
    valid |= reader.Number("AuxoutNumber", AuxoutNumber);
    valid |= reader.Signed("RAIDType", RAIDType);
}

CLocalVoutCapability::CLocalVoutCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CLocalVoutCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // mainVoutType is the only source of valid here, so a record without it stays invalid.
    valid |= reader.Options("mainVoutType", mainVoutType);
}

CNeedRebootCapability::CNeedRebootCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CNeedRebootCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Here valid tells that at least one flag was read and not that a reboot is needed; the flag
    // for the change in question answers that.
    valid |= reader.Flag("ImportConfigurationFileReboot", ImportConfigurationFileReboot);
    valid |= reader.Flag("EsataUseageChange", EsataUseageChange);
    valid |= reader.Flag("AlarmInTypeChange", AlarmInTypeChange);
    valid |= reader.Flag("AnalogChanEnableChange", AnalogChanEnableChange);
    valid |= reader.Flag("RestoreConfig", RestoreConfig);
    valid |= reader.Flag("RS232workModeChange", RS232workModeChange);
    valid |= reader.Flag("NetPortChange", NetPortChange);
    valid |= reader.Flag("RtspPortChange", RtspPortChange);
    valid |= reader.Flag("DhcpEnableChange", DhcpEnableChange);
    valid |= reader.Flag("HttpPortChange", HttpPortChange);
    valid |= reader.Flag("PPPoEChange", PPPoEChange);
    valid |= reader.Flag("NetMultiCastIPChange", NetMultiCastIPChange);
    valid |= reader.Flag("HardDiskParamChange", HardDiskParamChange);
    valid |= reader.Flag("RecordTimeChange", RecordTimeChange);
    valid |= reader.Flag("VideoEncodeTypeChange", VideoEncodeTypeChange);
    valid |= reader.Flag("AudioEncodeTypeChange", AudioEncodeTypeChange);
    valid |= reader.Flag("StandardTypeChange", StandardTypeChange);
    valid |= reader.Flag("DehazeEnableChange", DehazeEnableChange);
    valid |= reader.Flag("LineCodingEnableChange", LineCodingEnableChange);
    valid |= reader.Flag("LocalOutputEnableChange", LocalOutputEnableChange);
    valid |= reader.Flag("LocalMainVoutTypeChange", LocalMainVoutTypeChange);
}

CSoftwareCapability::CSoftwareCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CSoftwareCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Flag("NewHdNo", NewHdNo);
    valid |= reader.Number("MaxNetworkHDNum", MaxNetworkHDNum);
    valid |= reader.Flag("NasSupport", NasSupport);
    valid |= reader.Number("NasNumber", NasNumber);
    valid |= reader.Number("ShowStringNumber", ShowStringNumber);
    valid |= reader.Flag("MotionDetectAlarmSupport", MotionDetectAlarmSupport);
    valid |= reader.Flag("VILostAlarmSupport", VILostAlarmSupport);
    valid |= reader.Flag("HideAlarmSupport", HideAlarmSupport);
    valid |= reader.Flag("ShelterSupport", ShelterSupport);
    valid |= reader.Flag("RtspSupport", RtspSupport);
    valid |= reader.Flag("RtpoverRtspSupport", RtpoverRtspSupport);
    valid |= reader.Flag("RtspoverHttpSupport", RtspoverHttpSupport);
    valid |= reader.Flag("NtpSupport", NtpSupport);
    valid |= reader.Flag("EptzSupport", EptzSupport);
    valid |= reader.Flag("PtzSupport", PtzSupport);
    valid |= reader.Flag("DDNSSupport", DDNSSupport);
    // Finding the element is not enough, since it may yield no numbers; only a list with at least
    // one entry counts. SNMPVersion and PEXDVersion follow the same rule.
    if (reader.NumberList("DDNSHostType", DDNSHostType, CCapabilityReader::From::Raw))
        valid |= !DDNSHostType.empty();
    // SNMPSupport and SNMPVersion count separately, so either can make the record valid without
    // the other.
    valid |= reader.Flag("SNMPSupport", SNMPSupport);
    if (reader.NumberList("SNMPVersion", SNMPVersion, CCapabilityReader::From::Raw))
        valid |= !SNMPVersion.empty();
    valid |= reader.Flag("UPNPSupport", UPNPSupport);
    valid |= reader.Flag("iSCSISupport", iSCSISupport);
    valid |= reader.Number("iSCSINum", iSCSINum);
    valid |= reader.Flag("Ipv6Support", Ipv6Support);
    valid |= reader.Flag("VCASupport", VCASupport);
    valid |= reader.Flag("MultipleStreamSupport", MultipleStreamSupport);
    valid |= reader.Flag("SubStreamSupport", SubStreamSupport);
    valid |= reader.Flag("EmailSupport", EmailSupport);
    if (reader.NumberList("PEXDVersion", PEXDVersion, CCapabilityReader::From::Raw))
        valid |= !PEXDVersion.empty();
    valid |= reader.Number("ZeroChanNumber", ZeroChanNumber);
    valid |= reader.Flag("BackupSupport", BackupSupport);
    valid |= reader.Flag("FindFileByEventSupport", FindFileByEventSupport);
    valid |= reader.Flag("SmartSearchSupport", SmartSearchSupport);
    valid |= reader.Flag("ATMSupport", ATMSupport);
    valid |= reader.Flag("FileLockSupport", FileLockSupport);
    valid |= reader.Flag("BitrateLimitSupport", BitrateLimitSupport);
    // This method stores the limits as the reader delivers them and does not compare them with one
    // another.
    valid |= reader.Number("MaxLoginNum", MaxLoginNum);
    valid |= reader.Number("MaxPreviewNum", MaxPreviewNum);
    valid |= reader.Number("MaxPlayBackNum", MaxPlayBackNum);
    valid |= reader.Number("MaxChanLinkNum", MaxChanLinkNum);
    valid |= reader.Flag("ShutDownSupport", ShutDownSupport);
    valid |= reader.Flag("FrameFreezeSupport", FrameFreezeSupport);
    valid |= reader.Flag("HDgroupConfig", HDgroupConfig);
    valid |= reader.Flag("RS232Config", RS232Config);
    valid |= reader.Flag("PPPoEConfig", PPPoEConfig);
    valid |= reader.Flag("RedundancyRecord", RedundancyRecord);
    valid |= reader.Flag("VideoOutScaleConfig", VideoOutScaleConfig);
    valid |= reader.Flag("GuestUser", GuestUser);
    valid |= reader.Flag("UploadFTP", UploadFTP);
    valid |= reader.Flag("IPCPlug", IPCPlug);
    valid |= reader.Flag("NotSupportDiskQuota", NotSupportDiskQuota);
    // Content fills the nested LocalVout from its own element, and the outcome counts here like
    // that of any single field.
    valid |= reader.Content("LocalVout", LocalVout);
    valid |= reader.Flag("DrawFrameRecord", DrawFrameRecord);
    valid |= reader.Flag("DelInvalidDisk", DelInvalidDisk);
    // To learn whether reboot flags were read, check NeedReboot.valid, because this record's own
    // valid can come from any field above.
    valid |= reader.Content("NeedReboot", NeedReboot);
}

CBasicCapability::CBasicCapability(const std::string& strText)
{
    Parse(strText);
}

void CBasicCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    // Root comes first because the two elements looked up next belong to BasicCapability.
    reader.Root("BasicCapability");
    // One half is enough to make the answer valid. With only HardwareCapability present,
    // SoftwareCapability.valid stays false, so check the half you use before its fields.
    valid |= reader.Content("HardwareCapability", HardwareCapability);
    valid |= reader.Content("SoftwareCapability", SoftwareCapability);
}

} // namespace Vexmira
