#pragma once

#include "CfgBlock.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

struct CCompressAbilityTable;

#pragma pack(push, 1)
// The OSD fields of a channel's picture block, as the camera page holds them.
struct tagOsdCfg
{
    uint32_t dwShowChanName = 0;
    uint16_t wShowNameTopLeftX = 0;
    uint16_t wShowNameTopLeftY = 0;
    char sChanName[32] = {};
    uint32_t dwReserved = 0; // neither read nor written here
    uint32_t dwShowOsd = 0;
    uint16_t wOSDTopLeftX = 0;
    uint16_t wOSDTopLeftY = 0;
    uint8_t byOSDType = 0;
    uint8_t byDispWeek = 0;
    uint8_t byOSDAttrib = 0;
    uint8_t byHourOSDType = 0;
    uint8_t byFontSize = 0;
};
static_assert(sizeof(tagOsdCfg) == 57);

// The privacy-mask switch and its four areas, copied as they are.
struct tagPrivacyMaskCfg
{
    uint32_t dwEnable = 0;
    uint8_t areas[4][8] = {};
};
static_assert(sizeof(tagPrivacyMaskCfg) == 36);

// Brightness, contrast, saturation and hue of a channel.
struct tagVideoEffect
{
    uint32_t dwBrightness = 0;
    uint32_t dwContrast = 0;
    uint32_t dwSaturation = 0;
    uint32_t dwHue = 0;
};
#pragma pack(pop)

// The channel-level configuration service of a logged-in device. No state: every operation takes
// the device's login id and runs in the caller's thread until the SDK returns.
class CChannelConfigApp
{
public:
    // Asks the channel's compression ability (all channels when the device refuses the request) and
    // reduces it to the table; 0 when an answer was read, -1 otherwise (the table then holds the
    // defaults).
    int GetAVCompressAbility(int32_t iUserID, int32_t iChannel, CCompressAbilityTable& table) const;

    // Blocks of one channel: a negative login or channel gives -1 without a call.
    int GetCameraExtCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<248>* pBlock) const;
    int SetCameraExtCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<248>* pBlock) const;
    int GetCompressCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<116>* pBlock) const;
    int SetCompressCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<116>* pBlock) const;
    int GetCompressExtCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<68>* pBlock) const;
    int GetAudioEncodeCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<8>* pBlock) const;
    int SetAudioEncodeCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<8>* pBlock) const;
    int GetAudioInputCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<8>* pBlock) const;
    int SetAudioInputCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<8>* pBlock) const;
    int GetRecordCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<508>* pBlock) const;
    int SetRecordCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<508>* pBlock) const;
    int GetRecordHolidayCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<92>* pBlock) const;
    int SetRecordHolidayCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<92>* pBlock) const;
    int GetRecordExtraCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<596>* pBlock) const;
    int SetRecordExtraCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<596>* pBlock) const;
    int GetRecordPlanCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<1840>* pBlock) const;
    int SetRecordPlanCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<1840>* pBlock) const;
    int GetRecordAuxCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<36>* pBlock) const;
    int SetRecordAuxCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<36>* pBlock) const;
    int GetShowStringCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<420>* pBlock) const;
    int SetShowStringCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<420>* pBlock) const;
    int GetPTZDecoderCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<784>* pBlock) const;
    int SetPTZDecoderCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<784>* pBlock) const;
    int GetDiskQuotaCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<160>* pBlock) const;
    int SetDiskQuotaCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<160>* pBlock) const;
    int GetIPCNetInterfaceCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<132>* pBlock) const;
    int SetIPCNetInterfaceCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<132>* pBlock) const;
    // The camera parameters are read from channel 0 whatever channel is asked (the device keeps one
    // block); the set writes the given channel.
    int GetCameraParamCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<152>* pBlock) const;
    int SetCameraParamCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<152>* pBlock) const;
    // Holiday blocks of the detections, by the caller's commands (1242/1243, 1244/1245, 1246/1247).
    int GetChannelHolidayCfg(int32_t iUserID, int32_t iChannel, uint32_t nCommand,
                             tagCfgBlock<276>* pBlock) const;
    int SetChannelHolidayCfg(int32_t iUserID, int32_t iChannel, uint32_t nCommand,
                             tagCfgBlock<276>* pBlock) const;

    // Parts of the channel's picture block; a set reads the block, changes its part and sends it,
    // and sends nothing when the read fails.
    int GetOsdCfg(int32_t iUserID, int32_t iChannel, tagOsdCfg* pOsd) const;
    int SetOsdCfg(int32_t iUserID, int32_t iChannel, const tagOsdCfg* pOsd, bool bKeepName) const;
    int GetVideoLossCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<328>* pPart) const;
    int SetVideoLossCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<328>* pPart) const;
    int GetMotionCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<6536>* pPart) const;
    int SetMotionCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<6536>* pPart) const;
    int GetTamperCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<336>* pPart) const;
    int SetTamperCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<336>* pPart) const;
    int GetPrivacyMaskCfg(int32_t iUserID, int32_t iChannel, tagPrivacyMaskCfg* pMask) const;
    int SetPrivacyMaskCfg(int32_t iUserID, int32_t iChannel, const tagPrivacyMaskCfg* pMask) const;

    int GetVideoEffect(int32_t iUserID, int32_t iChannel, tagVideoEffect* pEffect) const;
    int SetVideoEffect(int32_t iUserID, int32_t iChannel, const tagVideoEffect* pEffect) const;
    // One entry of the single video effect: 44-byte condition, 36-byte result, 4-byte status.
    int GetSingleVideoEffect(int32_t iUserID, uint32_t nCount, const tagCfgBlock<44>* pCondition,
                             tagCfgBlock<36>* pResult, tagCfgBlock<4>* pStatus) const;
    int SetSingleVideoEffect(int32_t iUserID, int32_t iChannel, const tagCfgBlock<24>* pBlock) const;
    int GetPTZProtocols(int32_t iUserID, tagCfgBlock<4016>* pBlock) const;
    // The channel's binary compression ability (the device SDK's fixed 160232-byte answer).
    int GetCompressAbility(int32_t iUserID, int32_t iChannel, tagCfgBlock<160232>* pBlock) const;
    int GetPTZProtocolsEx(int32_t iUserID, int32_t iChannel, tagCfgBlock<4016>* pBlock) const;

    // Whether any of the device's 32 holiday entries is in use.
    bool IsHolidayCfgSupported(int32_t iUserID) const;

    // Kilobits per second of a bitrate code: bit 31 set gives the low bits / 1024, else a table.
    static uint32_t BitrateCodeToKbps(uint32_t nCode);
    // The display name of a resolution name the device sends; an unknown one comes back unchanged.
    static std::string NormalizeResolutionName(const std::string& strName, bool bPal);
};

} // namespace Vexmira
