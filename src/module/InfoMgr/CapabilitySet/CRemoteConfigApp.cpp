/*
 * Moves fixed-size configuration blocks between callers and a device, and adds device commands,
 * certificates and version texts. Most methods only name a command number, an index and a block
 * size and leave the transfer to GetConfigBlock or SetConfigBlock; OneBlock, SendBlock and Control
 * wrap the SDK functions that have calls of their own. Alarm inputs and outputs are read in
 * batches that combine local and IP entries, and an alarm block whose first word is zero is not
 * written. The methods keep nothing between calls and work on the caller's block and user id.
 */
#include "CRemoteConfigApp.h"

#include "CConfigWriteGate.h"
#include "ConfigBlockCalls.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/time.h>
#include <vector>

namespace Vexmira
{

namespace
{

constexpr uint32_t CMD_GET_DEVICE = 100;
constexpr size_t DEVICE_BYTES = 132;
// These are offsets into the 132-byte device block that command 100 returns; ReadAlarmBatch
// indexes with them, so they hold only for that layout.
constexpr size_t ALARM_IN_COUNT_BYTE = 116;
constexpr size_t ALARM_OUT_COUNT_BYTE = 117;
constexpr size_t IP_FLAG_BYTE = 131;
// An IP list is a 4-byte header followed by 20-byte entries, so entry 3 starts at byte 4 + 3 * 20
// = 64. A nonzero first byte marks an entry as in use.
constexpr size_t IP_LIST_HEADER = 4;
constexpr size_t IP_ENTRY_BYTES = 20;
// Entry n of the IP list belongs to alarm index 32 + n, whatever the number of local alarms.
constexpr int FIRST_IP_ALARM = 32;

// One batch: the local count byte, the IP list and the per-index block and holiday commands.
struct AlarmBatch
{
    // The position of the count inside the device block, not the count itself.
    size_t nCountByte;
    uint32_t nIPListCommand;
    uint32_t nIPListBytes;
    int iIndexes;
    uint32_t nBlockCommand;
    uint32_t nBlockBytes;
    uint32_t nHolidayCommand;
};
// The values are positional and must follow the field order above. They also depend on each other:
// (2564 - 4) / 20 gives 128 IP entries, which with the first 32 places makes 160 indexes; for
// outputs (1284 - 4) / 20 gives 64, hence 96.
constexpr AlarmBatch ALARM_IN_BATCH = {ALARM_IN_COUNT_BYTE, 1050, 2564, 160, 1024, 1020, 1248};
constexpr AlarmBatch ALARM_OUT_BATCH = {ALARM_OUT_COUNT_BYTE, 1052, 1284, 96, 1026, 280, 1250};
// Shared by inputs and outputs; 160 inputs take 160 * 276 = 44160 bytes.
constexpr uint32_t HOLIDAY_BYTES = 276;

// Reads one batch in stages: the device block for the local count, the IP list if the device flags
// one, then a block and a holiday block for each index in use. The caller's buffers come without a
// size, so they must hold the whole batch: for inputs 163200 bytes of blocks, 2564 of IP list and,
// if given, 44160 of holidays.
int ReadAlarmBatch(int32_t iUserID, const AlarmBatch& batch, uint8_t* pBlocks, uint8_t* pIPList,
                   uint8_t* pHolidays)
{
    if (iUserID < 0 || !pBlocks || !pIPList)
        return -1;
    tagCfgBlock<DEVICE_BYTES> device;
    if (GetConfigBlock(iUserID, CMD_GET_DEVICE, -1, device.data(), device.SIZE, CFG_GET_PLAIN) != 0)
        return -1;
    const int iLocal = device.bytes[batch.nCountByte];
    // Starts zeroed, so when the IP flag is 0 and the list is not requested, every entry reads as
    // unused and only local indexes are fetched.
    std::vector<uint8_t> vecIPList(batch.nIPListBytes, 0);
    if (device.bytes[IP_FLAG_BYTE] != 0)
        GetConfigBlock(iUserID, batch.nIPListCommand, 0, vecIPList.data(), batch.nIPListBytes, CFG_GET_PLAIN);
    const size_t nIPEntries = (batch.nIPListBytes - IP_LIST_HEADER) / IP_ENTRY_BYTES;
    // Skipped indexes stay zero in these buffers. SendIndexed and SetAlarmList take a zero first
    // word as "do not send", so the blocks of a batch can be offered for writing without sorting
    // out the unused ones.
    std::vector<uint8_t> vecBlocks(static_cast<size_t>(batch.iIndexes) * batch.nBlockBytes, 0);
    std::vector<uint8_t> vecHolidays(static_cast<size_t>(batch.iIndexes) * HOLIDAY_BYTES, 0);
    for (int i = 0; i < batch.iIndexes; ++i)
    {
        // For i below 32 the subtraction wraps to a huge size_t, so the test against
        // FIRST_IP_ALARM has to stay first, where it short-circuits the other two. With i = 40 the
        // entry is 8 and the tested byte is 4 + 8 * 20 = 164.
        const size_t nIPEntry = static_cast<size_t>(i - FIRST_IP_ALARM);
        const bool bIPInUse = i >= FIRST_IP_ALARM && nIPEntry < nIPEntries &&
                              vecIPList[IP_LIST_HEADER + nIPEntry * IP_ENTRY_BYTES] != 0;
        // A device with 16 local inputs has 0 to 15 read and 16 to 31 skipped; from 32 on only
        // indexes with a used IP entry are read.
        if (i >= iLocal && !bIPInUse)
            continue;
        // The same index goes to the device and picks the place in the buffer, so position and
        // alarm index stay in step. The result of a single read does not end the batch.
        GetConfigBlock(iUserID, batch.nBlockCommand, i,
                       vecBlocks.data() + static_cast<size_t>(i) * batch.nBlockBytes, batch.nBlockBytes,
                       CFG_GET_PLAIN);
        GetConfigBlock(iUserID, batch.nHolidayCommand, i,
                       vecHolidays.data() + static_cast<size_t>(i) * HOLIDAY_BYTES, HOLIDAY_BYTES,
                       CFG_GET_PLAIN);
    }
    // Copied only at the end, so a batch that fails on the device block leaves the caller's
    // buffers unchanged.
    std::memcpy(pBlocks, vecBlocks.data(), vecBlocks.size());
    if (pHolidays)
        std::memcpy(pHolidays, vecHolidays.data(), vecHolidays.size());
    std::memcpy(pIPList, vecIPList.data(), vecIPList.size());
    return 0;
}

// A per-index block is sent only when its first word is set; the caller's block stays as it is.
template <size_t N>
int SendIndexed(int32_t iUserID, uint32_t nCommand, const tagCfgBlock<N>* pBlock, int32_t iIndex)
{
    if (iUserID < 0 || !pBlock)
        return -1;
    uint32_t nFirst = 0;
    // Copying the word out avoids assuming that the byte buffer is aligned for a uint32_t.
    std::memcpy(&nFirst, pBlock->data(), sizeof(nFirst));
    // Nothing to send counts as success, so a caller looping over blocks need not filter out
    // unused ones.
    if (nFirst == 0)
        return 0;
    // SetConfigBlock gets a writable pointer, and the local copy keeps the const promise made to
    // the caller.
    tagCfgBlock<N> copy = *pBlock;
    return SetConfigBlock(iUserID, nCommand, iIndex, copy.data(), copy.SIZE, false);
}

// Minute, second and millisecond of the local time, for the alarm-input log lines.
void LocalClock(int& iMinute, int& iSecond, int& iMillisecond)
{
    timeval now{};
    ::gettimeofday(&now, nullptr);
    // localtime_r fills the struct it is given, so concurrent calls do not share a static buffer
    // as they would with localtime.
    std::tm local{};
    ::localtime_r(&now.tv_sec, &local);
    iMinute = local.tm_min;
    iSecond = local.tm_sec;
    // The division truncates: 987654 microseconds give 987.
    iMillisecond = static_cast<int>(now.tv_usec / 1000);
}

// The format has to consist of unsigned conversions in argument order. The longest text
// FormatVersion can ask for has 32 characters, well inside the buffer, and snprintf would cut a
// longer one rather than overrun.
std::string Printf(const char* pFormat, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e,
                   unsigned f)
{
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), pFormat, a, b, c, d, e, f);
    return buffer;
}

// A one-block SDK call: 0, -1 or the SDK's error code; the caller's block is changed only on success.
template <size_t N, typename Call>
int OneBlock(int32_t iUserID, tagCfgBlock<N>* pBlock, bool bErrorCode, bool bSizeWord, Call call)
{
    if (iUserID < 0 || !pBlock)
        return -1;
    tagCfgBlock<N> block;
    // Puts the block's size into its first bytes before the call, for SDK functions that expect it
    // there; the disk and array list getters ask for this.
    if (bSizeWord)
        std::memcpy(block.data(), &block.SIZE, sizeof(block.SIZE));
    // The error code is fetched directly after the failed call, before another SDK call can
    // replace it.
    if (!call(block.data()))
        return bErrorCode ? static_cast<int>(QDR_GetLastError()) : -1;
    *pBlock = block;
    return 0;
}

// Sends a block as the caller filled it. A refusal by the gate returns -1 before the SDK is
// reached, the same value as for a bad id or a missing block, so callers cannot tell these apart.
// With bErrorCode set, only a failure of the SDK call itself yields the SDK's code.
template <size_t N, typename Call>
int SendBlock(int32_t iUserID, const tagCfgBlock<N>* pBlock, bool bErrorCode, Call call)
{
    if (iUserID < 0 || !pBlock || !CConfigWriteGate::MayChangeDevice(iUserID))
        return -1;
    if (call(pBlock->data()))
        return 0;
    return bErrorCode ? static_cast<int>(QDR_GetLastError()) : -1;
}

// A remote-control command with a block of its own size: 0 or -1.
template <size_t N> int Control(int32_t iUserID, int32_t iCommand, tagCfgBlock<N>* pBlock, bool bSizeWord)
{
    // A negative command is refused because the cast below would turn -1 into 4294967295. The gate
    // comes last, so it is not asked about calls that are malformed anyway.
    if (iUserID < 0 || iCommand < 0 || !pBlock || !CConfigWriteGate::MayChangeDevice(iUserID))
        return -1;
    // Writes into the caller's block, which is why the parameter is not const; methods that
    // receive a const block pass a copy.
    if (bSizeWord)
        std::memcpy(pBlock->data(), &pBlock->SIZE, sizeof(pBlock->SIZE));
    return QDR_RemoteControl(iUserID, static_cast<uint32_t>(iCommand), pBlock->data(), pBlock->SIZE) ? 0 : -1;
}

} // namespace

// A failed SDK read returns the SDK's error code, whereas SetRtspCfg answers a failed write with
// -1.
int CRemoteConfigApp::GetRtspCfg(int32_t iUserID, tagCfgBlock<60>* pBlock) const
{
    return OneBlock(iUserID, pBlock, true, false, [&](void* p) { return QDR_GetRtspConfig(iUserID, 0, p); });
}

int CRemoteConfigApp::SetRtspCfg(int32_t iUserID, const tagCfgBlock<60>* pBlock) const
{
    return SendBlock(iUserID, pBlock, false, [&](const void* p) { return QDR_SetRtspConfig(iUserID, 0, p); });
}

// The other way round from the RTSP pair: a failed SDK read gives -1, a failed SDK write the SDK's
// code.
int CRemoteConfigApp::GetScaleCfg(int32_t iUserID, tagCfgBlock<20>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, false, [&](void* p) { return QDR_GetScaleCFG_V30(iUserID, p); });
}

int CRemoteConfigApp::SetScaleCfg(int32_t iUserID, const tagCfgBlock<20>* pBlock) const
{
    return SendBlock(iUserID, pBlock, true, [&](const void* p) { return QDR_SetScaleCFG_V30(iUserID, p); });
}

int CRemoteConfigApp::GetWorkState(int32_t iUserID, tagCfgBlock<57760>* pBlock) const
{
    // The block is handed over as a QDR_WORKSTATE_V30. Should the structure's size change with the
    // SDK, this stops the build instead of letting the call work on a block of the wrong size.
    static_assert(sizeof(QDR_WORKSTATE_V30) == 57760);
    return OneBlock(iUserID, pBlock, false, false,
                    [&](void* p)
                    { return QDR_GetDVRWorkState_V30(iUserID, static_cast<QDR_WORKSTATE_V30*>(p)); });
}

int CRemoteConfigApp::GetIPCProtoList(int32_t iUserID, tagCfgBlock<1016>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, false, [&](void* p) { return QDR_GetIPCProtoList(iUserID, p); });
}

int CRemoteConfigApp::GetUpnpNatState(int32_t iUserID, tagCfgBlock<3992>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, false, [&](void* p) { return QDR_GetUpnpNatState(iUserID, p); });
}

int CRemoteConfigApp::GetAtmFrameFormat(int32_t iUserID, tagCfgBlock<2084>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, false,
                    [&](void* p) { return QDR_GetAtmFrameFormat_V30(iUserID, 0, p); });
}

int CRemoteConfigApp::SetAtmFrameFormat(int32_t iUserID, const tagCfgBlock<2084>* pBlock) const
{
    return SendBlock(iUserID, pBlock, false,
                     [&](const void* p) { return QDR_SetAtmFrameFormat_V30(iUserID, 0, p); });
}

int CRemoteConfigApp::GetAtmProtocol(int32_t iUserID, tagCfgBlock<36920>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, false, [&](void* p) { return QDR_GetAtmProtocol(iUserID, p); });
}

int CRemoteConfigApp::GetPhysicalDiskList(int32_t iUserID, tagCfgBlock<2760>* pBlock) const
{
    // The last flag makes OneBlock write 2760 into the first bytes of the block before the call.
    return OneBlock(iUserID, pBlock, false, true, [&](void* p) { return QDR_GetPDList(iUserID, p); });
}

int CRemoteConfigApp::GetArrayList(int32_t iUserID, tagCfgBlock<1544>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, true, [&](void* p) { return QDR_GetArrayList(iUserID, p); });
}

int CRemoteConfigApp::GetVirtualDiskList(int32_t iUserID, tagCfgBlock<18440>* pBlock) const
{
    return OneBlock(iUserID, pBlock, false, true, [&](void* p) { return QDR_GetVDList(iUserID, p); });
}

int CRemoteConfigApp::GetArraySpaceAlloc(int32_t iUserID, uint32_t nArrayId, tagCfgBlock<2052>* pBlock) const
{
    // OneBlock only supplies the buffer; the array id reaches the SDK through the capture.
    return OneBlock(iUserID, pBlock, false, false,
                    [&](void* p) { return QDR_GetArraySpaceAlloc(iUserID, nArrayId, p); });
}

int CRemoteConfigApp::RebootDevice(int32_t iUserID) const
{
    // The || binds tighter than ?:, so both checks guard the reboot, and a negative id is refused
    // without asking the gate.
    return iUserID < 0 || !CConfigWriteGate::MayChangeDevice(iUserID) ? -1 : QDR_RebootDVR(iUserID);
}

int CRemoteConfigApp::RestoreConfig(int32_t iUserID) const
{
    return iUserID < 0 || !CConfigWriteGate::MayChangeDevice(iUserID) ? -1 : QDR_RestoreConfig(iUserID);
}

int CRemoteConfigApp::RemoteControlArm(int32_t iUserID, int32_t iCommand, tagCfgBlock<40>* pBlock) const
{
    return Control(iUserID, iCommand, pBlock, true);
}

int CRemoteConfigApp::RemoteControlStudy(int32_t iUserID, int32_t iCommand, tagCfgBlock<24>* pBlock) const
{
    return Control(iUserID, iCommand, pBlock, true);
}

int CRemoteConfigApp::RemoteControlDetectorStudy(int32_t iUserID, int32_t iCommand,
                                                 tagCfgBlock<24>* pBlock) const
{
    return Control(iUserID, iCommand, pBlock, true);
}

int CRemoteConfigApp::SetWPSConnectCfg(int32_t iUserID, const tagCfgBlock<80>* pBlock) const
{
    // Control rejects a null block, but here it receives the address of the copy, which is never
    // null. Hence the separate test of pBlock in the next statement; the empty copy made for a
    // null pBlock is never sent.
    tagCfgBlock<80> copy = pBlock ? *pBlock : tagCfgBlock<80>();
    return pBlock ? Control(iUserID, QDR_WPS_CONNECT, &copy, false) : -1;
}

int CRemoteConfigApp::UpdateWpsDevicePin(int32_t iUserID) const
{
    // Written out instead of using Control, because this command carries no block and Control
    // returns -1 for a null one.
    if (iUserID < 0 || !CConfigWriteGate::MayChangeDevice(iUserID))
        return -1;
    return QDR_RemoteControl(iUserID, QDR_UPDATE_WPS_PIN, nullptr, 0) ? 0 : -1;
}

int CRemoteConfigApp::DeleteInvalidDisk(int32_t iUserID, const tagCfgBlock<40>* pBlock) const
{
    // The copy gives Control a writable block while the caller's stays const. No size word is
    // written, so the block goes out exactly as the caller filled it.
    tagCfgBlock<40> copy = pBlock ? *pBlock : tagCfgBlock<40>();
    return pBlock ? Control(iUserID, QDR_DELETE_INVALID_DISK, &copy, false) : -1;
}

int CRemoteConfigApp::GetDeviceCfg(int32_t iUserID, tagCfgBlock<132>* pBlock) const
{
    // The index -1 names no channel. A null pBlock is passed on as nullptr instead of being
    // dereferenced; the same form recurs in the getters and setters below.
    return GetConfigBlock(iUserID, 100, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<132>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetDeviceCfg(int32_t iUserID, const tagCfgBlock<132>* pBlock) const
{
    // The const_cast turns the const block into the writable pointer SetConfigBlock is given. In
    // this code the last argument is true only where the method itself takes a non-const block, as
    // in SetEmailCfg; keep the two in step when changing a signature.
    return SetConfigBlock(iUserID, 101, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<132>::SIZE, false);
}

int CRemoteConfigApp::GetDeviceCfgV40(int32_t iUserID, tagCfgBlock<180>* pBlock) const
{
    // Command 1100 has its own 180-byte block; the byte offsets used by ReadAlarmBatch apply to
    // the 132-byte block of command 100 only.
    return GetConfigBlock(iUserID, 1100, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<180>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetDeviceCfgV40(int32_t iUserID, const tagCfgBlock<180>* pBlock) const
{
    return SetConfigBlock(iUserID, 1101, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<180>::SIZE, false);
}

int CRemoteConfigApp::GetNetCfg(int32_t iUserID, tagCfgBlock<1956>* pBlock) const
{
    return GetConfigBlock(iUserID, 1000, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1956>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetNetCfg(int32_t iUserID, const tagCfgBlock<1956>* pBlock) const
{
    return SetConfigBlock(iUserID, 1001, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<1956>::SIZE, false);
}

int CRemoteConfigApp::GetNetExtCfg(int32_t iUserID, tagCfgBlock<1000>* pBlock) const
{
    return GetConfigBlock(iUserID, 1254, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1000>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetNetExtCfg(int32_t iUserID, const tagCfgBlock<1000>* pBlock) const
{
    return SetConfigBlock(iUserID, 1255, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<1000>::SIZE, false);
}

int CRemoteConfigApp::GetBondingCfg(int32_t iUserID, tagCfgBlock<3848>* pBlock) const
{
    return GetConfigBlock(iUserID, 1161, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<3848>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetBondingCfg(int32_t iUserID, const tagCfgBlock<3848>* pBlock) const
{
    return SetConfigBlock(iUserID, 1162, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<3848>::SIZE, false);
}

int CRemoteConfigApp::GetDDNSCfg(int32_t iUserID, tagCfgBlock<1900>* pBlock) const
{
    // This read, like those for NTP, DST, e-mail, FTP and SNMP, asks for the SDK's error code, so
    // callers have to test for 0 and not for -1.
    return GetConfigBlock(iUserID, 1010, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1900>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetDDNSCfg(int32_t iUserID, const tagCfgBlock<1900>* pBlock) const
{
    return SetConfigBlock(iUserID, 1011, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<1900>::SIZE, false);
}

int CRemoteConfigApp::GetNTPCfg(int32_t iUserID, tagCfgBlock<80>* pBlock) const
{
    return GetConfigBlock(iUserID, 224, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<80>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetNTPCfg(int32_t iUserID, const tagCfgBlock<80>* pBlock) const
{
    return SetConfigBlock(iUserID, 225, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<80>::SIZE, false);
}

int CRemoteConfigApp::GetDSTCfg(int32_t iUserID, tagCfgBlock<68>* pBlock) const
{
    return GetConfigBlock(iUserID, 128, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<68>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetDSTCfg(int32_t iUserID, const tagCfgBlock<68>* pBlock) const
{
    return SetConfigBlock(iUserID, 129, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<68>::SIZE, false);
}

int CRemoteConfigApp::GetEmailCfg(int32_t iUserID, tagCfgBlock<564>* pBlock) const
{
    return GetConfigBlock(iUserID, 1012, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<564>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetEmailCfg(int32_t iUserID, tagCfgBlock<564>* pBlock) const
{
    // The non-const block and the true belong together; the caller's own block is handed over,
    // without a copy or a const_cast.
    return SetConfigBlock(iUserID, 1013, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<564>::SIZE, true);
}

int CRemoteConfigApp::GetFtpCfg(int32_t iUserID, tagCfgBlock<108>* pBlock) const
{
    return GetConfigBlock(iUserID, 134, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<108>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetFtpCfg(int32_t iUserID, const tagCfgBlock<108>* pBlock) const
{
    return SetConfigBlock(iUserID, 135, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<108>::SIZE, false);
}

int CRemoteConfigApp::GetFtpCfg2(int32_t iUserID, tagCfgBlock<108>* pBlock) const
{
    // Same block size as GetFtpCfg but another command, so the compiler cannot notice a mix-up:
    // 6103 pairs with 6104, and 134 with 135.
    return GetConfigBlock(iUserID, 6103, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<108>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetFtpCfg2(int32_t iUserID, const tagCfgBlock<108>* pBlock) const
{
    return SetConfigBlock(iUserID, 6104, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<108>::SIZE, false);
}

int CRemoteConfigApp::GetSnmpCfg(int32_t iUserID, tagCfgBlock<320>* pBlock) const
{
    return GetConfigBlock(iUserID, 1114, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<320>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetSnmpCfg(int32_t iUserID, const tagCfgBlock<320>* pBlock) const
{
    return SetConfigBlock(iUserID, 1115, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<320>::SIZE, false);
}

int CRemoteConfigApp::GetUpnpCfg(int32_t iUserID, tagCfgBlock<360>* pBlock) const
{
    return GetConfigBlock(iUserID, 6111, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<360>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetUpnpCfg(int32_t iUserID, const tagCfgBlock<360>* pBlock) const
{
    return SetConfigBlock(iUserID, 6112, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<360>::SIZE, false);
}

namespace
{

// A device block of the service dialogs: read with the SDK's error code, written whole.
template <size_t N> int GetServiceBlock(int32_t iUserID, uint32_t uCommand, tagCfgBlock<N>* pBlock)
{
    // N is deduced from the caller's block, so the size passed on cannot disagree with the type in
    // the method's signature. A null pointer still carries its type, which is why N is available
    // without a block.
    return GetConfigBlock(iUserID, uCommand, -1, pBlock ? pBlock->data() : nullptr, N, CFG_GET_ERROR_CODE);
}

template <size_t N> int SetServiceBlock(int32_t iUserID, uint32_t uCommand, const tagCfgBlock<N>* pBlock)
{
    return SetConfigBlock(iUserID, uCommand, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr, N,
                          false);
}

} // namespace

int CRemoteConfigApp::GetBonjourCfg(int32_t iUserID, tagCfgBlock<128>* pBlock) const
{
    // The service commands run in pairs from 6130 to 6137, the even number reading and the odd one
    // writing, for Bonjour, QoS, HTTPS and the certificate settings in turn.
    return GetServiceBlock(iUserID, 6130, pBlock);
}

int CRemoteConfigApp::SetBonjourCfg(int32_t iUserID, const tagCfgBlock<128>* pBlock) const
{
    return SetServiceBlock(iUserID, 6131, pBlock);
}

int CRemoteConfigApp::GetQosCfg(int32_t iUserID, tagCfgBlock<64>* pBlock) const
{
    return GetServiceBlock(iUserID, 6132, pBlock);
}

int CRemoteConfigApp::SetQosCfg(int32_t iUserID, const tagCfgBlock<64>* pBlock) const
{
    return SetServiceBlock(iUserID, 6133, pBlock);
}

int CRemoteConfigApp::GetHttpsCfg(int32_t iUserID, tagCfgBlock<64>* pBlock) const
{
    return GetServiceBlock(iUserID, 6134, pBlock);
}

int CRemoteConfigApp::SetHttpsCfg(int32_t iUserID, const tagCfgBlock<64>* pBlock) const
{
    return SetServiceBlock(iUserID, 6135, pBlock);
}

int CRemoteConfigApp::GetHttpsCertCfg(int32_t iUserID, tagCfgBlock<512>* pBlock) const
{
    return GetServiceBlock(iUserID, 6136, pBlock);
}

int CRemoteConfigApp::SetHttpsCertCfg(int32_t iUserID, const tagCfgBlock<512>* pBlock) const
{
    return SetServiceBlock(iUserID, 6137, pBlock);
}

int CRemoteConfigApp::InstallCertificate(int32_t iUserID, const std::vector<uint8_t>& vecCertificate) const
{
    // The data() of an empty vector may be null, so an empty certificate is refused before the
    // gate or the SDK sees it.
    if (iUserID < 0 || vecCertificate.empty())
        return -1;
    // Returns the gate's named code, where SendBlock answers a refusal with -1.
    if (!CConfigWriteGate::MayChangeDevice(iUserID))
        return CConfigWriteGate::ERR_NO_PRIVILEGE;
    if (QDR_InstallCertificate(iUserID, vecCertificate.data(), static_cast<uint32_t>(vecCertificate.size())))
        return 0;
    return static_cast<int>(QDR_GetLastError());
}

int CRemoteConfigApp::GetInstalledCertificate(int32_t iUserID, std::vector<uint8_t>& vecCertificate) const
{
    // Cleared before any check, so a failed call leaves an empty vector and not the certificate of
    // an earlier one.
    vecCertificate.clear();
    if (iUserID < 0)
        return -1;
    // The device keeps at most 8188 bytes.
    std::vector<uint8_t> vecBuffer(8192);
    uint32_t nReturned = 0;
    if (!QDR_GetInstalledCertificate(iUserID, vecBuffer.data(), static_cast<uint32_t>(vecBuffer.size()),
                                     &nReturned))
        return static_cast<int>(QDR_GetLastError());
    // The clamp lets resize only shrink the buffer: 1500 returned bytes leave 1500, while a
    // reported 9000 would stay at 8192 instead of appending zeros that were not received.
    vecBuffer.resize(std::min<size_t>(nReturned, vecBuffer.size()));
    vecCertificate = std::move(vecBuffer);
    return 0;
}

int CRemoteConfigApp::GetPoeIPCfg(int32_t iUserID, tagCfgBlock<272>* pBlock) const
{
    return GetConfigBlock(iUserID, 6114, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<272>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetPoeIPCfg(int32_t iUserID, const tagCfgBlock<272>* pBlock) const
{
    return SetConfigBlock(iUserID, 6115, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<272>::SIZE, false);
}

int CRemoteConfigApp::GetWifiCfg(int32_t iUserID, tagCfgBlock<296>* pBlock) const
{
    // For the two Wi-Fi blocks the numbers run against the order of most other pairs: 307 reads
    // and 306 writes here, 309 reads and 308 writes in the next pair. Assuming "read plus one"
    // would hit the wrong command.
    return GetConfigBlock(iUserID, 307, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<296>::SIZE,
                          CFG_GET_ERROR_CODE);
}

int CRemoteConfigApp::SetWifiCfg(int32_t iUserID, tagCfgBlock<296>* pBlock) const
{
    return SetConfigBlock(iUserID, 306, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<296>::SIZE, true);
}

int CRemoteConfigApp::GetWifiCfg2(int32_t iUserID, tagCfgBlock<8>* pBlock) const
{
    return GetConfigBlock(iUserID, 309, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<8>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetWifiCfg2(int32_t iUserID, tagCfgBlock<8>* pBlock) const
{
    return SetConfigBlock(iUserID, 308, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<8>::SIZE, true);
}

int CRemoteConfigApp::GetWifiApList(int32_t iUserID, tagCfgBlock<1048>* pBlock) const
{
    return GetConfigBlock(iUserID, 305, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1048>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::GetWpsCfg(int32_t iUserID, tagCfgBlock<36>* pBlock) const
{
    return GetConfigBlock(iUserID, 3218, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<36>::SIZE,
                          CFG_GET_DIRECT);
}

int CRemoteConfigApp::SetWpsCfg(int32_t iUserID, const tagCfgBlock<36>* pBlock) const
{
    return SetConfigBlock(iUserID, 3219, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<36>::SIZE, false);
}

int CRemoteConfigApp::GetWpsDevicePin(int32_t iUserID, tagCfgBlock<44>* pBlock) const
{
    return GetConfigBlock(iUserID, 3221, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<44>::SIZE,
                          CFG_GET_DIRECT);
}

int CRemoteConfigApp::GetMenuOutputModeCfg(int32_t iUserID, tagCfgBlock<68>* pBlock) const
{
    return GetConfigBlock(iUserID, 155649, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<68>::SIZE,
                          CFG_GET_DIRECT);
}

int CRemoteConfigApp::SetMenuOutputModeCfg(int32_t iUserID, const tagCfgBlock<68>* pBlock) const
{
    return SetConfigBlock(iUserID, 155650, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<68>::SIZE, false);
}

int CRemoteConfigApp::GetSyncCfg(int32_t iUserID, tagCfgBlock<12>* pBlock) const
{
    return GetConfigBlock(iUserID, 6005, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<12>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetSyncCfg(int32_t iUserID, const tagCfgBlock<12>* pBlock) const
{
    return SetConfigBlock(iUserID, 6006, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<12>::SIZE, false);
}

int CRemoteConfigApp::GetBandwidthInfo(int32_t iUserID, tagCfgBlock<52>* pBlock) const
{
    return GetConfigBlock(iUserID, 6009, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<52>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::GetUserCfg(int32_t iUserID, tagCfgBlock<25348>* pBlock) const
{
    return GetConfigBlock(iUserID, 1006, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<25348>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetUserCfg(int32_t iUserID, const tagCfgBlock<25348>* pBlock) const
{
    return SetConfigBlock(iUserID, 1007, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<25348>::SIZE, false);
}

int CRemoteConfigApp::GetExceptionCfg(int32_t iUserID, tagCfgBlock<3204>* pBlock) const
{
    return GetConfigBlock(iUserID, 1034, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<3204>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetExceptionCfg(int32_t iUserID, const tagCfgBlock<3204>* pBlock) const
{
    return SetConfigBlock(iUserID, 1035, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<3204>::SIZE, false);
}

int CRemoteConfigApp::GetOtherCfg(int32_t iUserID, tagCfgBlock<492>* pBlock) const
{
    return GetConfigBlock(iUserID, 1036, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<492>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetOtherCfg(int32_t iUserID, const tagCfgBlock<492>* pBlock) const
{
    return SetConfigBlock(iUserID, 1037, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<492>::SIZE, false);
}

int CRemoteConfigApp::GetHDCfg(int32_t iUserID, tagCfgBlock<4760>* pBlock) const
{
    return GetConfigBlock(iUserID, 1054, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<4760>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetHDCfg(int32_t iUserID, const tagCfgBlock<4760>* pBlock) const
{
    return SetConfigBlock(iUserID, 1055, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<4760>::SIZE, false);
}

int CRemoteConfigApp::GetHDGroupCfg(int32_t iUserID, tagCfgBlock<1224>* pBlock) const
{
    return GetConfigBlock(iUserID, 1056, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1224>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetHDGroupCfg(int32_t iUserID, const tagCfgBlock<1224>* pBlock) const
{
    return SetConfigBlock(iUserID, 1057, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<1224>::SIZE, false);
}

int CRemoteConfigApp::GetHDDrawFrameCfg(int32_t iUserID, tagCfgBlock<68>* pBlock) const
{
    return GetConfigBlock(iUserID, 6109, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<68>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetHDDrawFrameCfg(int32_t iUserID, const tagCfgBlock<68>* pBlock) const
{
    return SetConfigBlock(iUserID, 6110, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<68>::SIZE, false);
}

int CRemoteConfigApp::GetNfsCfg(int32_t iUserID, tagCfgBlock<5508>* pBlock) const
{
    return GetConfigBlock(iUserID, 1038, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<5508>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetNfsCfg(int32_t iUserID, const tagCfgBlock<5508>* pBlock) const
{
    return SetConfigBlock(iUserID, 1039, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<5508>::SIZE, false);
}

int CRemoteConfigApp::GetEsataMinisasCfg(int32_t iUserID, tagCfgBlock<148>* pBlock) const
{
    return GetConfigBlock(iUserID, 6120, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<148>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetEsataMinisasCfg(int32_t iUserID, const tagCfgBlock<148>* pBlock) const
{
    return SetConfigBlock(iUserID, 6121, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<148>::SIZE, false);
}

int CRemoteConfigApp::GetRaidAdapterCfg(int32_t iUserID, tagCfgBlock<48>* pBlock) const
{
    return GetConfigBlock(iUserID, 1134, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<48>::SIZE,
                          CFG_GET_SIZE_WORD);
}

int CRemoteConfigApp::SetRaidAdapterCfg(int32_t iUserID, const tagCfgBlock<48>* pBlock) const
{
    return SetConfigBlock(iUserID, 1135, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<48>::SIZE, false);
}

int CRemoteConfigApp::GetRaidSwitchCfg(int32_t iUserID, tagCfgBlock<40>* pBlock) const
{
    return GetConfigBlock(iUserID, 6001, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<40>::SIZE,
                          CFG_GET_SIZE_WORD);
}

int CRemoteConfigApp::SetRaidSwitchCfg(int32_t iUserID, const tagCfgBlock<40>* pBlock) const
{
    return SetConfigBlock(iUserID, 6002, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<40>::SIZE, false);
}

int CRemoteConfigApp::GetIPParaCfgLegacy(int32_t iUserID, tagCfgBlock<10660>* pBlock) const
{
    return GetConfigBlock(iUserID, 1060, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<10660>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::GetIPParaCfgV40(int32_t iUserID, tagCfgBlock<50792>* pBlock) const
{
    // Index 0, not -1 as for the legacy block; SetIPParaCfgV40 passes the same 0, so both address
    // the same block.
    return GetConfigBlock(iUserID, 1062, 0, pBlock ? pBlock->data() : nullptr, tagCfgBlock<50792>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetIPParaCfgV40(int32_t iUserID, const tagCfgBlock<50792>* pBlock) const
{
    return SetConfigBlock(iUserID, 1063, 0, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<50792>::SIZE, false);
}

int CRemoteConfigApp::SetIPCPasswordCfg(int32_t iUserID, int32_t iChannel,
                                        const tagCfgBlock<68>* pBlock) const
{
    // The methods above use index -1 where no channel is named, so a negative channel is stopped
    // here before it could be sent with that meaning.
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 6008, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<68>::SIZE, false);
}

int CRemoteConfigApp::SetIPCNetCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<276>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 6012, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<276>::SIZE, false);
}

int CRemoteConfigApp::GetZeroChanCfg(int32_t iUserID, tagCfgBlock<48>* pBlock) const
{
    // Index 1 is fixed for reading and writing, while GetZeroChanCfg2 and its setter use -1. A
    // change has to be made on both sides of a pair.
    return GetConfigBlock(iUserID, 1102, 1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<48>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetZeroChanCfg(int32_t iUserID, const tagCfgBlock<48>* pBlock) const
{
    return SetConfigBlock(iUserID, 1103, 1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<48>::SIZE, false);
}

int CRemoteConfigApp::GetZeroChanCfg2(int32_t iUserID, tagCfgBlock<288>* pBlock) const
{
    return GetConfigBlock(iUserID, 1104, -1, pBlock ? pBlock->data() : nullptr, tagCfgBlock<288>::SIZE,
                          CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetZeroChanCfg2(int32_t iUserID, const tagCfgBlock<288>* pBlock) const
{
    return SetConfigBlock(iUserID, 1105, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<288>::SIZE, false);
}

int CRemoteConfigApp::GetAuxAlarmCfg(int32_t iUserID, tagCfgBlock<15332>* pBlock) const
{
    // The result is kept so that a failure can be logged and still be returned unchanged; the log
    // line alone does not name the error.
    const int iResult = GetConfigBlock(iUserID, 3209, 1, pBlock ? pBlock->data() : nullptr,
                                       tagCfgBlock<15332>::SIZE, CFG_GET_PLAIN);
    if (iResult != 0)
        qCDebug(lcSdkConfig, "---RM---  NET_IPC_GET_AUX_ALARMCFG failed.");
    return iResult;
}

int CRemoteConfigApp::SetAuxAlarmCfg(int32_t iUserID, const tagCfgBlock<15332>* pBlock) const
{
    const int iResult =
        SetConfigBlock(iUserID, 3210, 1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                       tagCfgBlock<15332>::SIZE, false);
    if (iResult != 0)
        qCDebug(lcSdkConfig, "---RM---  NET_IPC_SET_AUX_ALARMCFG failed.");
    return iResult;
}

int CRemoteConfigApp::GetVideoOutCfg(int32_t iUserID, tagCfgBlock<1372>* pBlock) const
{
    const int iResult = GetConfigBlock(iUserID, 1028, -1, pBlock ? pBlock->data() : nullptr,
                                       tagCfgBlock<1372>::SIZE, CFG_GET_PLAIN);
    if (iResult != 0)
        qCDebug(lcSdkConfig, "---RM--- QDR_GET_VIDEOOUTCFG_V30 false");
    return iResult;
}

int CRemoteConfigApp::GetAlarmInCfg(int32_t iUserID, AlarmInBlocks* pBlocks, IPAlarmInList* pIPList,
                                    AlarmInHolidayBlocks* pHolidays) const
{
    // Null pointers are passed down as null: ReadAlarmBatch refuses a missing block or IP list,
    // but accepts missing holidays and merely leaves them uncopied.
    return ReadAlarmBatch(iUserID, ALARM_IN_BATCH, pBlocks ? pBlocks->data() : nullptr,
                          pIPList ? pIPList->data() : nullptr, pHolidays ? pHolidays->data() : nullptr);
}

int CRemoteConfigApp::GetAlarmOutCfg(int32_t iUserID, AlarmOutBlocks* pBlocks, IPAlarmOutList* pIPList,
                                     AlarmOutHolidayBlocks* pHolidays) const
{
    // Same path with the output batch, so the caller's buffers receive 96 * 280 = 26880 bytes of
    // blocks and 96 * 276 = 26496 of holidays.
    return ReadAlarmBatch(iUserID, ALARM_OUT_BATCH, pBlocks ? pBlocks->data() : nullptr,
                          pIPList ? pIPList->data() : nullptr, pHolidays ? pHolidays->data() : nullptr);
}

int CRemoteConfigApp::SetAlarmInCfg(int32_t iUserID, const tagCfgBlock<1020>* pBlock, int32_t iIndex) const
{
    uint32_t nFirst = 0;
    if (iUserID < 0 || !pBlock)
        return -1;
    std::memcpy(&nFirst, pBlock->data(), sizeof(nFirst));
    // SendIndexed makes the same test, but here it also keeps unused inputs from writing two log
    // lines each.
    if (nFirst == 0)
        return 0;
    int iMinute = 0;
    int iSecond = 0;
    int iMillisecond = 0;
    LocalClock(iMinute, iSecond, iMillisecond);
    qCDebug(lcSdkConfig, "--RM--  QDR_SET_ALARMINCFG_V30 Begin: No.%d:    %d:%d:%d.", iIndex, iMinute,
            iSecond, iMillisecond);
    const int iResult = SendIndexed(iUserID, 1025, pBlock, iIndex);
    // The clock is read again so that the two log lines bracket the device call and show how long
    // it took.
    LocalClock(iMinute, iSecond, iMillisecond);
    qCDebug(lcSdkConfig, "--RM--  QDR_SET_ALARMINCFG_V30 %s end: No.%d:    %d:%d:%d.",
            iResult == 0 ? "succeed" : "false ", iIndex, iMinute, iSecond, iMillisecond);
    return iResult;
}

int CRemoteConfigApp::SetAlarmInHolidayCfg(int32_t iUserID, const tagCfgBlock<276>* pBlock,
                                           int32_t iIndex) const
{
    // The write commands are the read commands of the batches plus one: 1249 for input holidays,
    // 1027 for output blocks and 1251 for output holidays.
    return SendIndexed(iUserID, 1249, pBlock, iIndex);
}

int CRemoteConfigApp::SetAlarmOutCfg(int32_t iUserID, const tagCfgBlock<280>* pBlock, int32_t iIndex) const
{
    return SendIndexed(iUserID, 1027, pBlock, iIndex);
}

int CRemoteConfigApp::SetAlarmOutHolidayCfg(int32_t iUserID, const tagCfgBlock<276>* pBlock,
                                            int32_t iIndex) const
{
    return SendIndexed(iUserID, 1251, pBlock, iIndex);
}

int CRemoteConfigApp::GetCustomProtocols(int32_t iUserID, CustomProtocols* pProtocols) const
{
    if (iUserID < 0 || !pProtocols)
        return -1;
    // The record is cut into equal slots, so its size has to be a multiple of CUSTOM_PROTOCOLS;
    // the division would leave a remainder out.
    constexpr uint32_t SLOT = CustomProtocols::SIZE / CUSTOM_PROTOCOLS;
    for (int i = 0; i < CUSTOM_PROTOCOLS; ++i)
    {
        uint8_t* pSlot = pProtocols->data() + static_cast<size_t>(i) * SLOT;
        // The device index starts at 1 while the slots start at 0, so slot 0 holds index 1. A slot
        // that cannot be read is zeroed, replacing what the caller had there, and the remaining
        // ones are still read.
        if (GetConfigBlock(iUserID, 6116, i + 1, pSlot, SLOT, CFG_GET_PLAIN) != 0)
            std::memset(pSlot, 0, SLOT);
    }
    return 0;
}

int CRemoteConfigApp::SetCustomProtocols(int32_t iUserID, const CustomProtocols* pProtocols) const
{
    if (iUserID < 0 || !pProtocols)
        return -1;
    constexpr uint32_t SLOT = CustomProtocols::SIZE / CUSTOM_PROTOCOLS;
    CustomProtocols copy = *pProtocols;
    for (int i = 0; i < CUSTOM_PROTOCOLS; ++i)
    {
        // Unlike reading, writing stops at the first failure. Slots sent before it are not undone:
        // a failure at i = 3 comes after indexes 1 to 3 were written.
        if (SetConfigBlock(iUserID, 6117, i + 1, copy.data() + static_cast<size_t>(i) * SLOT, SLOT, false) !=
            0)
            return -1;
    }
    return 0;
}

std::string CRemoteConfigApp::FormatVersion(uint32_t nVersion, uint32_t nBuild)
{
    // The build date is packed as year, month and day from the top: 0x0010061B gives 16, 6 and 27,
    // printed as 160627. A year stored as 2016 is printed in full here, unlike in
    // FormatVersionShort.
    const unsigned nYear = nBuild >> 16;
    const unsigned nMonth = (nBuild >> 8) & 0xFF;
    const unsigned nDay = nBuild & 0xFF;
    // A nonzero top byte selects the three-part form: 0x04010005 prints V4.1.5, while 0x00030002
    // prints V3.2.
    if (nVersion >> 24)
        return Printf("V%u.%u.%u build %02u%02u%02u", nVersion >> 24, (nVersion >> 16) & 0xFF,
                      nVersion & 0xFFFF, nYear, nMonth, nDay);
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "V%u.%u build %02u%02u%02u", nVersion >> 16, nVersion & 0xFFFF,
                  nYear, nMonth, nDay);
    return buffer;
}

std::string CRemoteConfigApp::FormatVersionShort(uint32_t nVersion, uint32_t nBuild)
{
    // Four-digit years print their last two digits (masking bits would turn 2016 into 32).
    unsigned nYear = nBuild >> 16;
    // 2016 % 100 is 16, and a year already stored as 16 is left alone, so both encodings print the
    // same date.
    if (nYear >= 2000)
        nYear %= 100;
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "V%u.%u build %02u%02u%02u", nVersion >> 16, nVersion & 0xFFFF,
                  nYear, (nBuild >> 8) & 0xFF, nBuild & 0xFF);
    return buffer;
}

#ifdef VX_WALLUX_BUILD
namespace
{

// GetAutoRebootCfg asks for this ability and tests byte 1064 of the 1184-byte answer, so the three
// numbers belong together.
constexpr uint32_t ABILITY_DECODER = 608;
constexpr size_t ABILITY_DECODER_BYTES = 1184;
constexpr size_t ABILITY_AUTO_REBOOT_BYTE = 1064;

// Sends each used record and then its holiday block, matched by position: record i goes with the
// 276 bytes at i * 276. An unused record takes its holiday block with it, and the first failure
// ends the run with -1, leaving earlier records written.
template <size_t N, size_t M>
int SetAlarmList(int32_t iUserID, const tagCfgBlock<N>* pRecords, const tagCfgBlock<M>* pSecond,
                 uint32_t nRecordBytes, uint32_t nCommand, uint32_t nSecondCommand)
{
    if (iUserID < 0 || !pRecords)
        return -1;
    // A list of 163200 bytes in records of 1020 gives 160.
    const size_t nCount = N / nRecordBytes;
    // Copies: the SDK call takes a writable buffer.
    std::vector<uint8_t> vecRecords(pRecords->data(), pRecords->data() + N);
    // Zero-filled, so a missing or shorter pSecond leaves holiday blocks whose first word is zero,
    // and those are not sent. The min keeps the copy inside both buffers.
    std::vector<uint8_t> vecSecond(nCount * HOLIDAY_BYTES, 0);
    if (pSecond)
        std::memcpy(vecSecond.data(), pSecond->data(), std::min(vecSecond.size(), M));
    for (size_t i = 0; i < nCount; ++i)
    {
        uint8_t* pRecord = vecRecords.data() + i * nRecordBytes;
        uint32_t nFirst = 0;
        std::memcpy(&nFirst, pRecord, sizeof(nFirst));
        if (nFirst == 0)
            continue;
        if (SetConfigBlock(iUserID, nCommand, static_cast<int32_t>(i), pRecord, nRecordBytes, false) != 0)
            return -1;
        uint8_t* pHoliday = vecSecond.data() + i * HOLIDAY_BYTES;
        std::memcpy(&nFirst, pHoliday, sizeof(nFirst));
        if (nFirst != 0 && SetConfigBlock(iUserID, nSecondCommand, static_cast<int32_t>(i), pHoliday,
                                          HOLIDAY_BYTES, false) != 0)
            return -1;
    }
    return 0;
}

} // namespace

int CRemoteConfigApp::GetAutoRebootCfg(int32_t iUserID, tagCfgBlock<20>* pBlock) const
{
    // The block is dereferenced without a test at the end, so a null pointer has to be stopped
    // here.
    if (iUserID < 0 || !pBlock)
        return -1;
    std::vector<uint8_t> vecAbility(ABILITY_DECODER_BYTES, 0);
    if (!QDR_GetDeviceAbility(iUserID, ABILITY_DECODER, nullptr, 0, vecAbility.data(),
                              static_cast<uint32_t>(vecAbility.size())))
        return -1;
    // The value -2 means that the device answered but does not offer the setting, while -1 stands
    // for bad arguments or a failed ability query.
    if (vecAbility[ABILITY_AUTO_REBOOT_BYTE] == 0)
        return -2;
    return GetConfigBlock(iUserID, 1710, -1, pBlock->data(), tagCfgBlock<20>::SIZE, CFG_GET_PLAIN);
}

int CRemoteConfigApp::SetAutoRebootCfg(int32_t iUserID, const tagCfgBlock<20>* pBlock) const
{
    return SetConfigBlock(iUserID, 1711, -1, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<20>::SIZE, false);
}

int CRemoteConfigApp::SetAlarmInCfg(int32_t iUserID, const AlarmInBlocks* pInputs,
                                    const AlarmInHolidayBlocks* pSecond) const
{
    // These numbers repeat ALARM_IN_BATCH by hand: 1020 is its block size, and 1025 and 1249 are
    // its read commands 1024 and 1248 plus one. Change both places together.
    return SetAlarmList(iUserID, pInputs, pSecond, 1020, 1025, 1249);
}

int CRemoteConfigApp::SetAlarmOutCfg(int32_t iUserID, const AlarmOutBlocks* pOutputs,
                                     const AlarmOutHolidayBlocks* pSecond) const
{
    // Tied to ALARM_OUT_BATCH in the same way: block size 280, and commands 1026 and 1250 plus
    // one.
    return SetAlarmList(iUserID, pOutputs, pSecond, 280, 1027, 1251);
}
#endif

} // namespace Vexmira
