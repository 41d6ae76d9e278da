#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

struct CAlarmCapability;
struct CAudioVideoCompressInfoCapability;
struct CBasicCapability;
struct CCameraParamCapability;
struct CCurrentCompressInfoCapability;
struct CDynChannelCapability;
struct CJpegCaptureCapability;
struct CNetAppCapability;
struct CNetworkSettingCapability;
struct CRaidParamCapability;
struct CVideoPicCapability;

// Asks a logged-in device what it can do. Each operation empties the caller's record, queries the
// device (growing the answer buffer while the device says it is too small) and parses the answer
// into the record. True when an answer was parsed; the caller still tests the record's valid flag.
// On false the error holds why (43 when every try was too small) and the record is the empty one.
class CCapabilityApp
{
public:
    CCapabilityApp() = delete;

    static bool GetBasicCapability(CBasicCapability& record, int32_t& iError, int32_t iUserID);
    static bool GetNetworkSetting(CNetworkSettingCapability& record, int32_t& iError, int32_t iUserID);
    static bool GetAllCompressInfo(CAudioVideoCompressInfoCapability& record, int32_t& iError,
                                   int32_t iUserID);
    static bool GetCurrentCompressInfo(CCurrentCompressInfoCapability& record, int32_t iChannel,
                                       int32_t iVideoEncodeType, int32_t iVideoResolution, int32_t& iError,
                                       int32_t iUserID);
    static bool GetRAIDParam(CRaidParamCapability& record, int32_t& iError, int32_t iUserID);
    static bool GetAudioVideoCompressInfo(CAudioVideoCompressInfoCapability& record,
                                          std::vector<int32_t> vecAudioChannels,
                                          std::vector<int32_t> vecVoiceTalkChannels,
                                          std::vector<int32_t> vecVideoChannels, int32_t& iError,
                                          int32_t iUserID);
    static bool GetCameraParam(CCameraParamCapability& record, int32_t& iError, int32_t iUserID,
                               std::vector<int32_t> vecChannels);
    static bool GetAlarmAbility(CAlarmCapability& record, int32_t& iError, int32_t iUserID,
                                std::vector<int32_t> vecChannels);
    static bool GetDynChannelAbility(CDynChannelCapability& record, int32_t& iError, int32_t iUserID,
                                     int32_t iChannel);
    // The element name must be an XML name; anything else gives false and error 17 without a query.
    static bool GetNetAppAbility(CNetAppCapability& record, int32_t& iError, int32_t iUserID,
                                 std::string strElement);
    static bool GetVideoPicAbility(CVideoPicCapability& record, int32_t& iError, int32_t iUserID,
                                   int32_t iChannel, std::string strElement);
    static bool GetJpegCaptureAbility(CJpegCaptureCapability& record, int32_t& iError, int32_t iUserID,
                                      int32_t iChannel, std::string strElement);
};

} // namespace Vexmira
