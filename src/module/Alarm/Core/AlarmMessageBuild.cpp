/*
 * Turns raw alarm records of devices, NVRs and decoders into lists of alarm objects. The sender is
 * found by the serial in pAlarmer, a type or rule field of the record picks the alarm class, and
 * types bound to channels give one alarm per matching online channel, so a record may also give
 * none. The functions that take a length clear the list and check that length before they read the
 * record. The V30 builders behind FindSenderAndBuild only append and rely on its check.
 */
#include "AlarmMessageBuild.h"

#include "AlarmInfoClasses.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogService.h"
#include "WalluxBridge/CWalluxBridge.h"

#include <cstdio>
#include <cstring>

namespace Vexmira
{

namespace
{

// Byte offsets into two different blocks: the serial lies in pAlarmer, the address in the record
// VCAPictureKey reads.
constexpr std::size_t kSerialOffset = 12;
constexpr std::size_t kSerialLen = 48;
constexpr std::size_t kAddressOffset = 168;
constexpr std::size_t kAddressLen = 16;

// N comes from the array type, so a field filled to its last byte without a terminator is read up
// to N and no further.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The text says that the SDK does not define this type and that a customised device may have sent
// it. The callers go on without building an alarm.
void LogUndefined(int32_t type)
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe]SDK未定义的报警类型，可能来源于定制的设备，[%d]", type);
}

// Copies of the channel's LSH and name, so that its pin can end with the loop pass and the alarms
// can be built later.
struct CChannelName
{
    int32_t m_iLSH;
    std::string m_strName;
};

// The device's online channels (zero channels left out) whose flag is set; flags are 32-bit or byte
// entries indexed by channel number minus the start channel.
std::vector<CChannelName> CollectChannelsOf(const CDevice& device, const uint8_t* pFlags, int count,
                                            int width)
{
    std::vector<CHandle<CChannel>> vecOnline;
    device.GetOnlineChannels(vecOnline);
    const int32_t iStart = device.GetStartChannel();
    std::vector<CChannelName> vecKept;
    for (const CHandle<CChannel>& hChannel : vecOnline)
    {
        // A channel that cannot be pinned any more is skipped; the others still count.
        const auto pChannel = hChannel.TryPin();
        if (!pChannel)
            continue;
        const tagChannelData* pInfo = pChannel->GetInfo();
        // Subtracted in 64 bits, so extreme channel numbers cannot overflow. With start channel
        // 33, channel 35 has index 2, which is byte 8 among 32-bit flags and byte 2 among byte
        // flags.
        const int64_t index = int64_t{pInfo->ChannelNo} - iStart;
        // The range must be checked before the flag is read, as the index goes straight into
        // pFlags. A channel outside the flags is left out.
        if (pInfo->ChannelType == 2 || index < 0 || index >= count)
            continue;
        // The value 1 alone means set; another non-zero value does not.
        const bool bSet =
            width == 4 ? ReadAlarmInt(pFlags, static_cast<std::size_t>(index) * 4) == 1 : pFlags[index] == 1;
        if (bSet)
            vecKept.push_back({pInfo->LSH, FieldText(pInfo->Name)});
    }
    return vecKept;
}

// Expects 16 flags of 4 bytes, so 64 readable bytes from pFlags32.
std::vector<CChannelName> CollectChannels(const CDevice& device, const uint8_t* pFlags32)
{
    return CollectChannelsOf(device, pFlags32, 16, 4);
}

// Expects 64 flags of one byte: the same 64 bytes as the 32-bit form, but room for four times as
// many channels.
std::vector<CChannelName> CollectChannelsV30(const CDevice& device, const uint8_t* pFlags8)
{
    return CollectChannelsOf(device, pFlags8, 64, 1);
}

// Compares the number with ChannelNo as it stands, without subtracting the start channel as the
// flag lookup does. If no online channel matches, the list is empty and the callers build no
// alarm.
std::vector<CChannelName> CollectChannelsByNumber(const CDevice& device, int32_t number)
{
    std::vector<CHandle<CChannel>> vecOnline;
    device.GetOnlineChannels(vecOnline);
    std::vector<CChannelName> vecKept;
    for (const CHandle<CChannel>& hChannel : vecOnline)
    {
        const auto pChannel = hChannel.TryPin();
        if (!pChannel)
            continue;
        const tagChannelData* pInfo = pChannel->GetInfo();
        if (pInfo->ChannelType != 2 && pInfo->ChannelNo == number)
            vecKept.push_back({pInfo->LSH, FieldText(pInfo->Name)});
    }
    return vecKept;
}

// Keeps the order of vecChannels and adds nothing when it is empty. Source "Gate" with channel
// "Cam1" gives the text "Gate Cam1".
template <typename T>
void AddPerChannel(std::vector<AlarmInfoPtr>& out, int32_t sourceType, int32_t sourceLSH,
                   const std::string& strName, const std::vector<CChannelName>& vecChannels)
{
    for (const CChannelName& channel : vecChannels)
        out.push_back(
            MakeAlarmInfo<T>(sourceType, sourceLSH, channel.m_iLSH, strName + " " + channel.m_strName));
}

// Alarm types 0 to 10 of a device, and 12 and 13 of the V30 record.
struct CDeviceRecord
{
    // Picks the alarm class in BuildDeviceTypes.
    int32_t m_iType;
    // Zero-based input number, used by type 0 alone.
    int32_t m_iInput;
    // Flags of the channels tied to an input, read for type 0 alone. Both flag pointers point into
    // the caller's record, which must outlive this struct.
    const uint8_t* m_pRelated;
    // Flags of the channels that have the alarm, read for types 2, 3, 6, 9, 10 and 13.
    const uint8_t* m_pChannels;
    // Finished disk text with its own leading space, or empty; used by types 1, 4, 5 and 12.
    std::string m_strDisks;
    // Chooses between byte and 32-bit flags, and lets types 12 and 13 through.
    bool m_bV30;
};

// Serves both record layouts: the callers have already resolved the offsets, so the cases differ
// only by m_bV30. It appends to out and does not clear it.
void BuildDeviceTypes(std::vector<AlarmInfoPtr>& out, const CDevice& device, const CDeviceRecord& record)
{
    const int32_t iLSH = device.GetInfo()->LSH;
    const std::string strName = FieldText(device.GetInfo()->Name);
    // The flag width must fit the layout: byte flags read as 32-bit entries would merge four
    // channels into one.
    auto channels = [&](const uint8_t* pFlags)
    { return record.m_bV30 ? CollectChannelsV30(device, pFlags) : CollectChannels(device, pFlags); };
    switch (record.m_iType)
    {
    case 0:
    {
        const std::string strInput = FormatAlarmInputName(record.m_iInput);
        const std::vector<CChannelName> vecRelated = channels(record.m_pRelated);
        // An input tied to no matching online channel still gives one alarm, with -1 in place of a
        // channel LSH; otherwise it would go unreported.
        if (vecRelated.empty())
            out.push_back(MakeAlarmInfo<CSemaphoreAlarmInfo>(0, iLSH, -1, strName + " " + strInput));
        // The input text brings its own leading space: "Gate", "Cam1" and input 0 give "Gate Cam1
        // A1".
        for (const CChannelName& channel : vecRelated)
            out.push_back(MakeAlarmInfo<CSemaphoreAlarmInfo>(0, iLSH, channel.m_iLSH,
                                                             strName + " " + channel.m_strName + strInput));
        break;
    }
    case 1:
        out.push_back(MakeAlarmInfo<CHDDFullAlarmInfo>(0, iLSH, strName + record.m_strDisks));
        break;
    case 2:
        AddPerChannel<CSignalLossAlarmInfo>(out, 0, iLSH, strName, channels(record.m_pChannels));
        break;
    case 3:
        AddPerChannel<CMotionDetectionAlarmInfo>(out, 0, iLSH, strName, channels(record.m_pChannels));
        break;
    case 4:
        out.push_back(MakeAlarmInfo<CHDDNotFormattedAlarmInfo>(0, iLSH, strName + record.m_strDisks));
        break;
    case 5:
        out.push_back(MakeAlarmInfo<CHDDReadAndWriteFailedAlarmInfo>(0, iLSH, strName + record.m_strDisks));
        break;
    case 6:
        AddPerChannel<CMaskAlarmAlarmInfo>(out, 0, iLSH, strName, channels(record.m_pChannels));
        break;
    case 7:
        out.push_back(MakeAlarmInfo<CVideoStandardNotMatchAlarmInfo>(0, iLSH, strName));
        break;
    case 8:
        out.push_back(MakeAlarmInfo<CIllegalAccessAlarmInfo>(0, iLSH, strName));
        break;
    case 9:
        AddPerChannel<CVidoSignalExceptedAlarmInfo>(out, 0, iLSH, strName, channels(record.m_pChannels));
        break;
    case 10:
        AddPerChannel<CRecordExceptedAlarmInfo>(out, 0, iLSH, strName, channels(record.m_pChannels));
        break;
    case 12:
        if (!record.m_bV30)
        {
            LogUndefined(record.m_iType);
            break;
        }
        out.push_back(MakeAlarmInfo<CRaidExceptedAlarmInfo>(0, iLSH, strName + record.m_strDisks));
        break;
    case 13:
        if (!record.m_bV30)
        {
            LogUndefined(record.m_iType);
            break;
        }
        AddPerChannel<CResolutionNotMatchAlarmInfo>(out, 0, iLSH, strName, channels(record.m_pChannels));
        break;
    default:
        LogUndefined(record.m_iType);
        break;
    }
}

// The disk and sender alarms of an NVR (1) or decoder (2).
void BuildRecorderTypes(std::vector<AlarmInfoPtr>& out, int32_t sourceType, int32_t iLSH,
                        const std::string& strName, const uint8_t* pData)
{
    // The type is at offset 0 and the disk bytes at 232, as in the V30 device record; the channel
    // flags are not read for these senders.
    const int32_t iType = ReadAlarmInt(pData, 0);
    switch (iType)
    {
    case 1:
        out.push_back(
            MakeAlarmInfo<CHDDFullAlarmInfo>(sourceType, iLSH, strName + FormatDiskListV30(pData + 232)));
        break;
    case 4:
        out.push_back(MakeAlarmInfo<CHDDNotFormattedAlarmInfo>(sourceType, iLSH,
                                                               strName + FormatDiskListV30(pData + 232)));
        break;
    case 5:
        out.push_back(MakeAlarmInfo<CHDDReadAndWriteFailedAlarmInfo>(
            sourceType, iLSH, strName + FormatDiskListV30(pData + 232)));
        break;
    case 7:
        out.push_back(MakeAlarmInfo<CVideoStandardNotMatchAlarmInfo>(sourceType, iLSH, strName));
        break;
    case 8:
        out.push_back(MakeAlarmInfo<CIllegalAccessAlarmInfo>(sourceType, iLSH, strName));
        break;
    // Known types that build nothing for an NVR or decoder. Listing them keeps them out of the log
    // of undefined types.
    case 0:
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
    case 12:
    case 13:
        break;
    default:
        LogUndefined(iType);
        break;
    }
}

// Like AddPerChannel, but each alarm also carries the time and picture LSH, so all channels of one
// event share the same picture.
template <typename T>
void AddVCA(std::vector<AlarmInfoPtr>& out, int32_t iLSH, const std::string& strName,
            const std::vector<CChannelName>& vecChannels, int64_t time, int32_t pictureLSH)
{
    for (const CChannelName& channel : vecChannels)
        out.push_back(
            MakeAlarmInfo<T>(0, iLSH, channel.m_iLSH, strName + " " + channel.m_strName, time, pictureLSH));
}

// Matches the whole value and not single bits: 8 gives the intrusion name, while 3 (1 and 2
// together) gives the default. The values must stay in step with the switch in BuildVCAAlarm.
const char* RuleFileName(uint32_t ruleEvent)
{
    switch (ruleEvent)
    {
    case 1:
        return "AlarmVCATraversePlane";
    case 2:
        return "AlarmVCAEnterArea";
    case 4:
        return "AlarmVCAExitArea";
    case 8:
        return "AlarmVCAIntrusion";
    case 16:
        return "AlarmVCALoiter";
    case 32:
        return "AlarmVCALeftTake";
    case 64:
        return "AlarmVCAParking";
    case 128:
        return "AlarmVCARun";
    case 256:
        return "AlarmVCAHighDensity";
    default:
        return "UnknowVCAAlarm";
    }
}

// The handle can be empty when no device has this serial; FindSenderAndBuild tests for that before
// it goes on to NVRs.
CHandle<CDevice> DeviceBySerial(const uint8_t* pAlarmer)
{
    return CSingleton<CDeviceMgr>::GetInstance()->GetDeviceBySerial(AlarmSenderSerial(pAlarmer));
}

} // namespace

// Copies the bytes because pRecord + offset need not be aligned for an int32_t. The value is taken
// in host byte order, and the caller must make sure that four bytes are readable there.
int32_t ReadAlarmInt(const uint8_t* pRecord, std::size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, pRecord + offset, sizeof(value));
    return value;
}

// Inputs 0 to 31 become A1 to A32, and 32 to 159 become D1 to D128: 32 gives " D1", as 32 - 31 =
// 1. Other numbers give an empty text.
std::string FormatAlarmInputName(int32_t input)
{
    if (input >= 0 && input < 32)
        return " A" + std::to_string(input + 1);
    if (input >= 32 && input < 160)
        return " D" + std::to_string(input - 31);
    return {};
}

// Reads 16 entries of 4 bytes, 64 bytes in all. Entries 0 and 2 set to 1 give " HDD1 HDD3"; with
// none set the text is empty and the alarm shows the bare source name.
std::string FormatDiskList(const uint8_t* pEntries32)
{
    std::string strList;
    for (int i = 0; i < 16; ++i)
        if (ReadAlarmInt(pEntries32, static_cast<std::size_t>(i) * 4) == 1)
            strList += " HDD" + std::to_string(i + 1);
    return strList;
}

// Reads 33 entries of one byte, so the numbers run from HDD1 to HDD33.
std::string FormatDiskListV30(const uint8_t* pEntries8)
{
    std::string strList;
    for (int i = 0; i < 33; ++i)
        if (pEntries8[i] == 1)
            strList += " HDD" + std::to_string(i + 1);
    return strList;
}

// Stops at the first zero byte or after 48 bytes, so a serial that fills its field needs no
// terminator.
std::string AlarmSenderSerial(const uint8_t* pAlarmer)
{
    const char* pSerial = reinterpret_cast<const char*>(pAlarmer + kSerialOffset);
    return std::string(pSerial, strnlen(pSerial, kSerialLen));
}

// Handles the layout with 32-bit flags. A record that is too short leaves out empty, as the old
// content is dropped before the length is checked.
void BuildAlarm(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                uint32_t length)
{
    out.clear();
    if (length < ALARM_RECORD_LEN)
        return;
    const CHandle<CDevice> hDevice = DeviceBySerial(pAlarmer);
    // Kept in a local variable because BuildDeviceTypes works on a reference to the pinned device
    // until it returns.
    const auto pin = hDevice.Pin();
    // Three blocks of 64 bytes follow each other: related channels at 24, alarm channels at 88 and
    // disks at 152. The disk text is built for every type, even where no case uses it.
    BuildDeviceTypes(out, *pin,
                     {ReadAlarmInt(pData, 0), ReadAlarmInt(pData, 4), pData + 24, pData + 88,
                      FormatDiskList(pData + 152), false});
}

void BuildAuxAlarm(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                   uint32_t length)
{
    out.clear();
    if (length < AUX_ALARM_RECORD_LEN)
        return;
    const CHandle<CDevice> hDevice = DeviceBySerial(pAlarmer);
    const auto pin = hDevice.Pin();
    const int32_t iLSH = pin->GetInfo()->LSH;
    const std::string strName = FieldText(pin->GetInfo()->Name);
    // The record names one channel by its number at offset 4, so there are no flags to search.
    const std::vector<CChannelName> vecChannels = CollectChannelsByNumber(*pin, ReadAlarmInt(pData, 4));
    // Byte 8 holds the subtype; 0 to 3 lead to the alarm classes 800 to 803.
    switch (pData[8])
    {
    case 0:
        AddPerChannel<CAUXUnknowAlarmInfo>(out, 0, iLSH, strName, vecChannels);
        break;
    case 1:
        AddPerChannel<CAUXPirAlarmInfo>(out, 0, iLSH, strName, vecChannels);
        break;
    case 2:
        AddPerChannel<CAUXWirelessAlarmInfo>(out, 0, iLSH, strName, vecChannels);
        break;
    case 3:
        AddPerChannel<CAUXCallhelpAlarmInfo>(out, 0, iLSH, strName, vecChannels);
        break;
    default:
        LogUndefined(pData[8]);
        break;
    }
}

void BuildVCAAlarm(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                   uint32_t length, int64_t time, int32_t pictureLSH)
{
    out.clear();
    if (length < RULE_ALARM_RECORD_LEN)
        return;
    const CHandle<CDevice> hDevice = DeviceBySerial(pAlarmer);
    const auto pin = hDevice.Pin();
    const int32_t iLSH = pin->GetInfo()->LSH;
    const std::string strName = FieldText(pin->GetInfo()->Name);
    // The channel number is a single byte here, so it lies between 0 and 255.
    const std::vector<CChannelName> vecChannels = CollectChannelsByNumber(*pin, pData[314]);
    // Each rule has one bit, and the classes follow the bit position from 901: 8 is bit 3 and
    // gives class 904. A value with several bits set matches no case and is only logged.
    const auto ruleEvent = static_cast<uint32_t>(ReadAlarmInt(pData, 48));
    switch (ruleEvent)
    {
    case 1:
        AddVCA<CVCATraversePlaneAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 2:
        AddVCA<CVCAEnterAreaAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 4:
        AddVCA<CVCAExitAreaAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 8:
        AddVCA<CVCAIntrusionAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 16:
        AddVCA<CVCALoiterAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 32:
        AddVCA<CVCALeftTakeAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 64:
        AddVCA<CVCAParkingAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 128:
        AddVCA<CVCARunAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    case 256:
        AddVCA<CVCAHighDensityAlarmInfo>(out, iLSH, strName, vecChannels, time, pictureLSH);
        break;
    default:
        LogUndefined(static_cast<int32_t>(ruleEvent));
        break;
    }
}

// Looks for the serial among devices, then NVRs, then decoders. The first kind that knows it
// decides, even if nothing is built, so one record never gives alarms for two senders.
void FindSenderAndBuild(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                        uint32_t length)
{
    out.clear();
    if (length < ALARM_V30_RECORD_LEN)
        return;
    const std::string strSerial = AlarmSenderSerial(pAlarmer);
    const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceBySerial(strSerial);
    if (!hDevice.IsEmpty())
    {
        // A known device that is not logged in drops the record quietly: out stays empty and the
        // search does not go on.
        if (hDevice->IsLogin())
            BuildDeviceAlarmV30(out, hDevice, pData);
        return;
    }
    const CHandle<CNVR> hNVR = CSingleton<CNVRMgr>::GetInstance()->GetNVRByIdentifier(strSerial);
    if (!hNVR.IsEmpty())
    {
        if (hNVR->IsLogin())
            BuildNVRAlarm(out, hNVR, pData);
        return;
    }
    // Filled by the lookup below and read only after that has succeeded.
    Wallux::tagDecoderData decoder;
    if (!CSingleton<CWalluxBridge>::GetInstance()->FindeDecoderBySN(strSerial, decoder))
        // As for the other records: a sender that is not (or no longer) ours is logged by the factory.
        throw CHandleException("no device, NVR or decoder of serial [" + strSerial + "]");
    BuildDecoderAlarm(out, decoder, pData);
}

// Neither clears out nor checks a length, so the caller must pass a full V30 record.
void BuildDeviceAlarmV30(std::vector<AlarmInfoPtr>& out, const CHandle<CDevice>& hDevice,
                         const uint8_t* pData)
{
    const auto pin = hDevice.Pin();
    // The flags are bytes here: related channels at 104, alarm channels at 168 and disks at 232.
    BuildDeviceTypes(out, *pin,
                     {ReadAlarmInt(pData, 0), ReadAlarmInt(pData, 4), pData + 104, pData + 168,
                      FormatDiskListV30(pData + 232), true});
}

// Source type 1 marks the LSH as that of an NVR; like the device builder, it needs a record whose
// length has been checked.
void BuildNVRAlarm(std::vector<AlarmInfoPtr>& out, const CHandle<CNVR>& hNVR, const uint8_t* pData)
{
    const auto pin = hNVR.Pin();
    BuildRecorderTypes(out, 1, pin->GetInfo()->LSH, FieldText(pin->GetInfo()->Name), pData);
}

// Needs no pin, as the decoder data is passed in directly and not through a handle.
void BuildDecoderAlarm(std::vector<AlarmInfoPtr>& out, const Wallux::tagDecoderData& decoder,
                       const uint8_t* pData)
{
    BuildRecorderTypes(out, 2, decoder.LSH, FieldText(decoder.Name), pData);
}

// Returns the LSH of the new file entry. An unknown rule value is still stored, under the default
// name from RuleFileName.
int32_t AddVCAPicture(int64_t time, uint32_t ruleEvent, const std::string& strLocation)
{
    return CSingleton<CFileMgr>::GetInstance()
        ->AddSnapshotFile(-1, -1, time, RuleFileName(ruleEvent), strLocation, 0)
        .LSH;
}

// Joins address, port and channel number: "A", 8000 and 3 give "A_8000_3". No length is passed, so
// the caller must make sure that the record reaches at least through byte 314.
std::string VCAPictureKey(const uint8_t* pData)
{
    const char* pAddress = reinterpret_cast<const char*>(pData + kAddressOffset);
    uint16_t port = 0;
    // Copied as it stands, without swapping bytes, so the key shows the port in host byte order.
    std::memcpy(&port, pData + 312, sizeof(port));
    char szKey[1024] = {};
    // At most 16 + 1 + 5 + 1 + 3 = 26 characters, so the key is never cut. The inner string ends
    // the address at 16 bytes, as %s needs a terminator the field may lack.
    std::snprintf(szKey, sizeof(szKey), "%s_%d_%d",
                  std::string(pAddress, strnlen(pAddress, kAddressLen)).c_str(), static_cast<int>(port),
                  static_cast<int>(pData[314]));
    return szKey;
}

} // namespace Vexmira
