#pragma once
// Turning one SDK alarm message into alarm objects: the sender is looked up by serial number and every
// channel, input or disk it names becomes part of the alarm's text. The records are read at fixed
// offsets from blocks whose length the caller passes; a block shorter than its record builds nothing.

#include "CAlarmInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Wallux
{
struct tagDecoderData;
}

namespace Vexmira
{

class CDevice;
class CNVR;
template <typename T> class CHandle;

// Shortest data of each command the builders read.
constexpr uint32_t ALARM_RECORD_LEN = 216;
constexpr uint32_t ALARM_V30_RECORD_LEN = 265;
constexpr uint32_t AUX_ALARM_RECORD_LEN = 9;
constexpr uint32_t RULE_ALARM_RECORD_LEN = 340;
constexpr std::size_t ALARMER_LEN = 372;

// A little-endian 32-bit field of a record, at any alignment.
int32_t ReadAlarmInt(const uint8_t* pRecord, std::size_t offset);
// " A<n+1>" below 32, " D<n-31>" below 160, else empty.
std::string FormatAlarmInputName(int32_t input);
// " HDD<i+1>" for every entry set to 1.
std::string FormatDiskList(const uint8_t* pEntries32);
std::string FormatDiskListV30(const uint8_t* pEntries8);
// The sender's serial number from the sender record.
std::string AlarmSenderSerial(const uint8_t* pAlarmer);

void BuildAlarm(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                uint32_t length);
void BuildAuxAlarm(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                   uint32_t length);
// pictureLSH: the snapshot row of the message's stored picture, -1 without one.
void BuildVCAAlarm(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                   uint32_t length, int64_t time, int32_t pictureLSH);
// CHandleException when no device, NVR or decoder has the sender's serial, as the builders above throw
// for an unknown sender.
void FindSenderAndBuild(std::vector<AlarmInfoPtr>& out, const uint8_t* pAlarmer, const uint8_t* pData,
                        uint32_t length);
void BuildDeviceAlarmV30(std::vector<AlarmInfoPtr>& out, const CHandle<CDevice>& hDevice,
                         const uint8_t* pData);
void BuildNVRAlarm(std::vector<AlarmInfoPtr>& out, const CHandle<CNVR>& hNVR, const uint8_t* pData);
void BuildDecoderAlarm(std::vector<AlarmInfoPtr>& out, const Wallux::tagDecoderData& decoder,
                       const uint8_t* pData);
// The snapshot row of a rule alarm's stored picture: its LSH.
int32_t AddVCAPicture(int64_t time, uint32_t ruleEvent, const std::string& strLocation);
// The storage key of a rule alarm's picture: address, port and channel of the record.
std::string VCAPictureKey(const uint8_t* pData);

} // namespace Vexmira
