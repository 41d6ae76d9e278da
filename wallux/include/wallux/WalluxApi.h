#pragma once
// The TV-wall library's interface: the records that cross it, the host's callbacks and the exported
// functions. The boundary is C: plain records of fixed layout, texts as UTF-8 `const char*` valid for
// the call, lists as (array, capacity) filled and counted, 64-bit times as two halves, low first. No
// exception crosses it in either direction.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

// Calling convention of the exports and of the host's callbacks; the platform has one.
#define WALLUX_CALL
#define WALLUX_CALLBACK

#if defined(WALLUX_BUILDING_LIBRARY)
#define WALLUX_EXPORT __attribute__((visibility("default")))
#else
#define WALLUX_EXPORT
#endif

namespace Wallux
{

// What UpdateDecoder and UpdateGroup are asked to do, and what UpdateGroup's key names. The exports take
// them as int32_t: these are their values.
enum class WallOperation : int32_t
{
    Add = 1,
    Modify = 2,
    Remove = 3,
};

enum class WallGroupKind : int32_t
{
    MatrixGroup = 1,
    // Answered true and left alone.
    DecoderGroup = 2,
    CameraGroup = 3,
    // And any other kind.
    Camera = 4,
};

// A stream-media server.
struct tagSMSData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    uint16_t Port = 554;
    int32_t Protocol = 0;
    uint8_t Reserved[16] = {};
};

// A camera group.
struct tagGroupData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char GroupIndex[65] = {};
    int32_t Spare = -1;
    uint8_t Reserved[16] = {};
};

// A camera: one entry of a group.
struct tagStreamData
{
    int32_t LSH = -1;
    char Name[129] = {};
    int32_t GroupLSH = -1;
    int32_t ChannelLSH = -1;
    int32_t StreamType = 0;
    int32_t Protocol = 0;
    int32_t SMSLSH = -1;
    char StreamIndex[65] = {};
    bool IsInAlarm = false;
    int32_t Sequence = -1;
    uint8_t Reserved[16] = {};
};

// A channel of an encoding device.
struct tagChannelData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t DeviceLSH = -1;
    int32_t ChannelType = 0;
    int32_t ChannelNo = -1;
    char PicturePath[257] = {};
    int32_t NVRLSH = -1;
    uint8_t Reserved[16] = {};
};

// An encoding device. UserPwd is filled only into the caller's record of one lookup; the caller wipes
// it after use.
struct tagDeviceData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};
    uint16_t Port = 8000;
    char Identifier[257] = {};
    char IPServerAddr[65] = {};
    char MulticastAddr[41] = {};
    int32_t LoginType = 0;
    int32_t InputChanNum = 0;
    int32_t InputIpChanNum = 0;
    int32_t RealChanNum = 0;
    int32_t RealIpChanNum = 0;
    int32_t ZeroChanNum = 0;
    int32_t StarChanNo = 1;
    int32_t DVRType = -1;
    char IDForLoginIPServer[257] = {};
    int32_t CompanyType = 0;
    uint8_t Reserved[16] = {};
};

// The host's system parameters; the last two values are the host's own and are not passed.
struct SYSTEM_PARAM_DATA
{
    int32_t TVWallCycleTime = -1;
    int32_t LogRetentionTime = -1;
    int32_t PictureQuality = 0;
    int32_t PlaybackPriority = 0;
    bool IsEnableToolBar = false;
    bool IsAutoStart = false;
    bool IsAutoLogin = true;
    char VideoFile[257] = {};
    char CaptureFile[257] = {};
    char DeviceConfigFile[257] = {};
    char MotionSoundFile[257] = {};
    char VideoAbnormalSoundFile[257] = {};
    char AlarmInputSoundFile[257] = {};
    char DeviceAbnormalSoundFile[257] = {};
    int32_t ConfigType = 0;
    int32_t DatabaseVersion = 0;
    int32_t NetworkPerformance = 0;
    int32_t PlayPerformance = 0;
    int32_t DisplayScale = 0;
    bool IsAutoSyncTime = false;
    char SyncTime[9] = "00:00:00";
    bool IsResumePreview = false;
    int32_t InstantPlaybackTime = 0;
    int32_t COMJoystick = 0;
    int32_t isSwitch = 0;
    int32_t WindowNum = 16;
};

// A decoder of the wall: one row of TInfo_Decoder and what the library learns of the device.
struct tagDecoderData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    // Clear in memory only; the table keeps it sealed.
    char UserPwd[65] = {};
    uint16_t Port = 8000;
    uint16_t ServerPort = 7071;
    char Identifier[257] = {};
    char IDForLoginIPServer[257] = {};
    char IPServerAddr[65] = {};
    uint8_t Align1 = 0;
    // 0 address, 1 host name, 2 IP server.
    int32_t LoginType = 0;
    int32_t BNCOutputNum = 0;
    int32_t VGAOutputNum = 0;
    int32_t HDMIOutputNum = 0;
    int32_t DVIOutputNum = 0;
    int32_t VGAStartNo = 1;
    int32_t BNCStartNo = 9;
    int32_t HDMIStartNo = 25;
    int32_t DVIStartNo = 29;
    int32_t DecodingResolution = 1;
    // 0 or less: a stand-alone decoder.
    int32_t Lsh_Matrix = -1;
    int32_t SlotNum = -1;
    uint16_t SubSysType = 0;
    uint8_t Align2[2] = {};
    int32_t IsScreenServer = 0;
    int32_t Reserved[3] = {};
    // 1: the decoder is to be armed.
    int32_t GuardState = 0;
    int32_t BigScreenNum = 0;
    int32_t AbilityExt = 1;
};

// One maker (protocol) of IP cameras the decoders speak.
struct tagFactoryType
{
    int32_t Type = 0;
    char Name[64] = {};
};

template <typename T>
constexpr bool IsCrossingRecord = std::is_standard_layout_v<T>&& std::is_trivially_copyable_v<T>;

static_assert(IsCrossingRecord<tagSMSData> && sizeof(tagSMSData) == 156);
static_assert(offsetof(tagSMSData, Address) == 69 && offsetof(tagSMSData, Port) == 134 &&
              offsetof(tagSMSData, Protocol) == 136 && offsetof(tagSMSData, Reserved) == 140);
static_assert(IsCrossingRecord<tagGroupData> && sizeof(tagGroupData) == 156);
static_assert(offsetof(tagGroupData, GroupIndex) == 69 && offsetof(tagGroupData, Spare) == 136 &&
              offsetof(tagGroupData, Reserved) == 140);
static_assert(IsCrossingRecord<tagStreamData> && sizeof(tagStreamData) == 244);
static_assert(offsetof(tagStreamData, GroupLSH) == 136 && offsetof(tagStreamData, ChannelLSH) == 140 &&
              offsetof(tagStreamData, StreamType) == 144 && offsetof(tagStreamData, Protocol) == 148 &&
              offsetof(tagStreamData, SMSLSH) == 152 && offsetof(tagStreamData, StreamIndex) == 156 &&
              offsetof(tagStreamData, IsInAlarm) == 221 && offsetof(tagStreamData, Sequence) == 224 &&
              offsetof(tagStreamData, Reserved) == 228);
static_assert(IsCrossingRecord<tagChannelData> && sizeof(tagChannelData) == 364);
static_assert(offsetof(tagChannelData, DeviceLSH) == 72 && offsetof(tagChannelData, ChannelType) == 76 &&
              offsetof(tagChannelData, ChannelNo) == 80 && offsetof(tagChannelData, PicturePath) == 84 &&
              offsetof(tagChannelData, NVRLSH) == 344 && offsetof(tagChannelData, Reserved) == 348);
static_assert(IsCrossingRecord<tagDeviceData> && sizeof(tagDeviceData) == 944);
static_assert(offsetof(tagDeviceData, Address) == 69 && offsetof(tagDeviceData, UserName) == 134 &&
              offsetof(tagDeviceData, UserPwd) == 199 && offsetof(tagDeviceData, Port) == 264 &&
              offsetof(tagDeviceData, Identifier) == 266 && offsetof(tagDeviceData, IPServerAddr) == 523 &&
              offsetof(tagDeviceData, MulticastAddr) == 588 && offsetof(tagDeviceData, LoginType) == 632 &&
              offsetof(tagDeviceData, StarChanNo) == 656 && offsetof(tagDeviceData, DVRType) == 660 &&
              offsetof(tagDeviceData, IDForLoginIPServer) == 664 &&
              offsetof(tagDeviceData, CompanyType) == 924 && offsetof(tagDeviceData, Reserved) == 928);
static_assert(IsCrossingRecord<SYSTEM_PARAM_DATA> && sizeof(SYSTEM_PARAM_DATA) == 1868);
static_assert(offsetof(SYSTEM_PARAM_DATA, IsEnableToolBar) == 16 &&
              offsetof(SYSTEM_PARAM_DATA, VideoFile) == 19 &&
              offsetof(SYSTEM_PARAM_DATA, DeviceAbnormalSoundFile) == 1561 &&
              offsetof(SYSTEM_PARAM_DATA, ConfigType) == 1820 &&
              offsetof(SYSTEM_PARAM_DATA, NetworkPerformance) == 1828 &&
              offsetof(SYSTEM_PARAM_DATA, DisplayScale) == 1836 &&
              offsetof(SYSTEM_PARAM_DATA, IsAutoSyncTime) == 1840 &&
              offsetof(SYSTEM_PARAM_DATA, SyncTime) == 1841 &&
              offsetof(SYSTEM_PARAM_DATA, IsResumePreview) == 1850 &&
              offsetof(SYSTEM_PARAM_DATA, InstantPlaybackTime) == 1852 &&
              offsetof(SYSTEM_PARAM_DATA, COMJoystick) == 1856 &&
              offsetof(SYSTEM_PARAM_DATA, isSwitch) == 1860);
static_assert(IsCrossingRecord<tagDecoderData> && sizeof(tagDecoderData) == 928);
static_assert(offsetof(tagDecoderData, Port) == 264 && offsetof(tagDecoderData, ServerPort) == 266 &&
              offsetof(tagDecoderData, Identifier) == 268 &&
              offsetof(tagDecoderData, IDForLoginIPServer) == 525 &&
              offsetof(tagDecoderData, IPServerAddr) == 782 && offsetof(tagDecoderData, LoginType) == 848 &&
              offsetof(tagDecoderData, BNCOutputNum) == 852 &&
              offsetof(tagDecoderData, DVIOutputNum) == 864 && offsetof(tagDecoderData, VGAStartNo) == 868 &&
              offsetof(tagDecoderData, DecodingResolution) == 884 &&
              offsetof(tagDecoderData, Lsh_Matrix) == 888 && offsetof(tagDecoderData, SlotNum) == 892 &&
              offsetof(tagDecoderData, SubSysType) == 896 &&
              offsetof(tagDecoderData, IsScreenServer) == 900 &&
              offsetof(tagDecoderData, GuardState) == 916 && offsetof(tagDecoderData, BigScreenNum) == 920 &&
              offsetof(tagDecoderData, AbilityExt) == 924);
static_assert(IsCrossingRecord<tagFactoryType> && sizeof(tagFactoryType) == 68);

// The stamp a library and its host compare before the host uses the library: the interface's build id
// and the sizes of everything that crosses the boundary by layout, the observer bases of the host's camera
// objects among them. Any difference and the host leaves the library alone.
inline std::string MakeAbiStamp(const char* pszBuildId, size_t uObservableSize, size_t uObserverSize)
{
    std::string strStamp = std::string("build=") + (pszBuildId != nullptr ? pszBuildId : "");
    const std::pair<const char*, size_t> sizes[] = {
        {"sms", sizeof(tagSMSData)},         {"group", sizeof(tagGroupData)},
        {"stream", sizeof(tagStreamData)},   {"channel", sizeof(tagChannelData)},
        {"device", sizeof(tagDeviceData)},   {"sysparam", sizeof(SYSTEM_PARAM_DATA)},
        {"decoder", sizeof(tagDecoderData)}, {"factory", sizeof(tagFactoryType)},
        {"observable", uObservableSize},     {"observer", uObserverSize},
    };
    for (const auto& [pszName, uSize] : sizes)
        strStamp += std::string(";") + pszName + "=" + std::to_string(uSize);
    return strStamp;
}

// The host's callbacks. Each answers true (or a count) when it answered; on false no out record was
// written. The list callbacks fill at most `capacity` records and return how many there are (-1: no
// such group); they are asked first with (null, 0).
using FindSMSCallBack = bool(WALLUX_CALLBACK*)(int32_t iSMSLSH, tagSMSData* pSMS);
using FindGroupCallBack = int32_t(WALLUX_CALLBACK*)(int32_t iGroupLSH, tagGroupData* pGroup,
                                                    tagStreamData* pStreams, int32_t iCapacity);
using GetStreamCallBack = bool(WALLUX_CALLBACK*)(int32_t iGroupLSH, int32_t iPosition,
                                                 tagStreamData* pStream);
using FindStreamCallBack = bool(WALLUX_CALLBACK*)(int32_t iGroupLSH, int32_t iStreamLSH,
                                                  tagStreamData* pStream);
using FindGroupAndStreamCallBack = bool(WALLUX_CALLBACK*)(int32_t iStreamLSH, tagGroupData* pGroup,
                                                          tagStreamData* pStream);
using GetAllGroupsCallBack = int32_t(WALLUX_CALLBACK*)(tagGroupData* pGroups, int32_t iCapacity);
using GetChannelByStreamCallBack = bool(WALLUX_CALLBACK*)(int32_t iStreamLSH, tagChannelData* pChannel);
using FindDeviceAndChannelCallBack = bool(WALLUX_CALLBACK*)(int32_t iChannelLSH, tagDeviceData* pDevice,
                                                            tagChannelData* pChannel);
using FindStreamByDevCallBack = bool(WALLUX_CALLBACK*)(const char* pszAddress, uint16_t usPort,
                                                       uint8_t byChannelNo, tagStreamData* pStream);
// The host's camera object, as its `CObservable` base; the library's rows observe it while the host keeps it.
using GetStreamHandleCallBack = bool(WALLUX_CALLBACK*)(int32_t iStreamLSH, void** ppStream);
using AddAlarmLogCallBack = bool(WALLUX_CALLBACK*)(int32_t iDeviceLSH, int32_t iChannelLSH, int32_t iNVRLSH,
                                                   int32_t iDecoderLSH, uint32_t uTimeLow, uint32_t uTimeHigh,
                                                   int32_t iLogType, const char* pszContent,
                                                   const char* pszDetails, int32_t iUserLSH);
using AddOperationLogCallBack = bool(WALLUX_CALLBACK*)(int32_t iDeviceLSH, int32_t iGroupLSH,
                                                       int32_t iStreamLSH, uint32_t uTimeLow,
                                                       uint32_t uTimeHigh, int32_t iLogType,
                                                       const char* pszContent, int32_t iUserLSH,
                                                       bool bSnapshot, int32_t iSnapshotLSH, bool bClip,
                                                       int32_t iClipLSH);
using AddSystemLogCallBack = bool(WALLUX_CALLBACK*)(uint32_t uTimeLow, uint32_t uTimeHigh, int32_t iLogType,
                                                    const char* pszContent, int32_t iUserLSH);
using GetSystemParamDataCallBack = bool(WALLUX_CALLBACK*)(SYSTEM_PARAM_DATA* pParam);

} // namespace Wallux

extern "C"
{
    // Writes the library's stamp (Wallux::MakeAbiStamp) as a terminated text of at most iCapacity bytes
    // and returns its length without the terminator; asked first with (null, 0).
    WALLUX_EXPORT int32_t WALLUX_CALL WALLUX_GetAbiStamp(char* pszStamp, int32_t iCapacity);
    // The three pages; whichever comes first builds all three. Null when they cannot be built.
    WALLUX_EXPORT void* WALLUX_CALL CreateWallux(void);
    WALLUX_EXPORT void* WALLUX_CALL CreateDevManage(void);
    WALLUX_EXPORT void* WALLUX_CALL CreateScreenManage(void);
    // Frees the device model and the device SDK; the pages stay.
    WALLUX_EXPORT bool WALLUX_CALL ReleaseWallux(void);
    // The host's context is its application folder (UTF-8). Called on the GUI thread, it lays the library's
    // sheet after the host's.
    WALLUX_EXPORT void WALLUX_CALL WALLUX_Init(const void* pHostContext);
    WALLUX_EXPORT bool WALLUX_CALL UpdateDecoder(int32_t iOperation, const Wallux::tagDecoderData* pDecoder,
                                                 int32_t* pNewKey);
    // Operation and kind by the values of WallOperation and WallGroupKind.
    WALLUX_EXPORT bool WALLUX_CALL UpdateGroup(int32_t iOperation, int32_t iKind, int32_t iKey);
    // GUI thread. Sends the camera to the wall window marked for alarms and returns at once: true when the
    // show was accepted and sent (or queued behind an alarm still out, which the latest alarm follows);
    // the decoder's answer, or its refusal, shows on the page later.
    WALLUX_EXPORT bool WALLUX_CALL WALLUX_MonitorAlarmShow(int32_t iStreamLSH);
    // Rights and flags: the low byte counts.
    WALLUX_EXPORT void WALLUX_CALL SetTVWallRight(int32_t iRight);
    WALLUX_EXPORT void WALLUX_CALL SetDecoderManageright(int32_t iRight);
    WALLUX_EXPORT void WALLUX_CALL SetScreenManageRight(int32_t iRight);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SupportScreenCtrl(int32_t iSupport);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetTranslator(int32_t iLanguage);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_RefreshDisplayFrame(void);
    // Fills at most iCapacity records; returns how many decoders there are.
    WALLUX_EXPORT int32_t WALLUX_CALL WALLUX_GetAllDecoders(Wallux::tagDecoderData* pDecoders,
                                                            int32_t iCapacity);
    WALLUX_EXPORT bool WALLUX_CALL WALLUX_FindeDecoderBySN(const char* pszSerial,
                                                           Wallux::tagDecoderData* pDecoder);
    WALLUX_EXPORT bool WALLUX_CALL WALLUX_FindeDecoderByLsh(int32_t iLSH, Wallux::tagDecoderData* pDecoder);
    WALLUX_EXPORT bool WALLUX_CALL WALLUX_SetGuardDecoder(const char* pszName, int32_t iOn);
    WALLUX_EXPORT bool WALLUX_CALL WALLUX_StartDecoderPatrol(void);
    WALLUX_EXPORT bool WALLUX_CALL WALLUX_StopDecoderPatrol(void);
    // Like WALLUX_GetAllDecoders.
    WALLUX_EXPORT int32_t WALLUX_CALL WALLUX_GetFactoryType(Wallux::tagFactoryType* pTypes,
                                                            int32_t iCapacity);

    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetFindSMSCallBack(Wallux::FindSMSCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetFindGroupCallBack(Wallux::FindGroupCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetGetStreamCallBack(Wallux::GetStreamCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetFindStreamCallBack(Wallux::FindStreamCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL
    WALLUX_SetFindGroupAndStreamCallBack(Wallux::FindGroupAndStreamCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetGetAllGroupsCallBack(Wallux::GetAllGroupsCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL
    WALLUX_SetGetChannelByStreamCallBack(Wallux::GetChannelByStreamCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetGetStreamHandleCallBack(Wallux::GetStreamHandleCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL
    WALLUX_SetFindDeviceAndChannelCallBack(Wallux::FindDeviceAndChannelCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetFindStreamByDevCallBack(Wallux::FindStreamByDevCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetAddAlarmLogCallBack(Wallux::AddAlarmLogCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetAddOperationLogCallBack(Wallux::AddOperationLogCallBack pFn);
    // The name is spelled so.
    WALLUX_EXPORT void WALLUX_CALL WALLUX_SetAddSystemLogllBack(Wallux::AddSystemLogCallBack pFn);
    WALLUX_EXPORT void WALLUX_CALL
    WALLUX_SetGetSystemParamDataCallBack(Wallux::GetSystemParamDataCallBack pFn);
}
