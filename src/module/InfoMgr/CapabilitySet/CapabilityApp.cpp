/*
 * Asks a device for its abilities through the SDK and turns the answers into records. Most
 * operations build a request text and hand it to Query, which empties the record, lets Ask fetch
 * the answer with a growing buffer, and then parses it or logs the failure. Ask passes the text
 * through ToUtf8 before the record sees it. Three operations drive Ask themselves, because they
 * have a second query form to fall back on or choose their log tags by the error. The functions
 * keep no state between calls; the SDK's last error is read right after the failed call.
 */
#include "CapabilityApp.h"

#include "CAlarmCapability.h"
#include "CAudioVideoCompressInfoCapability.h"
#include "CBasicCapability.h"
#include "CCameraParamCapability.h"
#include "CCurrentCompressInfoCapability.h"
#include "CDynChannelCapability.h"
#include "CJpegCaptureCapability.h"
#include "CNetAppCapability.h"
#include "CNetworkSettingCapability.h"
#include "CRaidParamCapability.h"
#include "CVideoPicCapability.h"
#include "Log/LogService.h"
#include "Public/Markup/CXmlMarkup.h"
#include "Public/Markup/TextConverter.h"
#include <kolt/Kolt.h>
#include <quadrel/Quadrel.h>

#include <cctype>
#include <cstring>

namespace Vexmira
{

namespace
{

// These numbers select the query inside the SDK, so they can't be renumbered to close the gaps at
// 6 and 12.
constexpr uint32_t ABILITY_BASIC = 1;
constexpr uint32_t ABILITY_NETWORK_SETTING = 2;
constexpr uint32_t ABILITY_ALL_COMPRESS = 3;
constexpr uint32_t ABILITY_CURRENT_COMPRESS = 4;
constexpr uint32_t ABILITY_CAMERA_SINGLE = 5;
constexpr uint32_t ABILITY_RAID = 7;
constexpr uint32_t ABILITY_COMPRESS = 8;
constexpr uint32_t ABILITY_CAMERA = 9;
constexpr uint32_t ABILITY_ALARM = 10;
constexpr uint32_t ABILITY_DYN_CHANNEL = 11;
constexpr uint32_t ABILITY_NET_APP = 13;
constexpr uint32_t ABILITY_VIDEO_PIC = 14;
constexpr uint32_t ABILITY_JPEG_CAPTURE = 15;

// A step is both the first buffer size and the growth for each further try. Steps and tries
// together set the largest buffer: 8192 times 100 is 819200 bytes, and 3145728 times 10 is
// 31457280.
constexpr size_t STEP_1K = 1024;
constexpr size_t STEP_8K = 8192;
constexpr size_t STEP_16K = 16384;
constexpr size_t STEP_3M = 3145728;

// The one error that makes Ask try again; any other ends its loop at once.
constexpr int32_t ERR_TOO_SMALL = 43;
// Set by RefuseName itself, without an SDK call.
constexpr int32_t ERR_PARAMETER = 17;

// Tags of the failure lines: the log's and the debugger's.
struct Tags
{
    const char* pLog;
    const char* pDebug;
};
constexpr Tags VOK = {"[vok]", "[vok]"};
constexpr Tags QE = {"[qe]", "[qe]"};

void LogFailure(const Tags& tags, const char* pOperation, int32_t iUserID, int32_t iError)
{
    // Shared by both sinks, so each call must pass the tag, operation, user and error in this
    // order.
    constexpr const char* FORMAT = "%sfailure to CCapabilityApp::%s, userID = [%d], error code = [%d]";
    WriteLog(LOG_ERR, __FILE__, __LINE__, FORMAT, tags.pLog, pOperation, iUserID, iError);
    KOLT_OutputDebug(FORMAT, tags.pDebug, pOperation, iUserID, iError);
}

// Devices may answer in their own code page: a text that is not UTF-8 is converted from the
// encoding it declares, GBK when it declares none.
std::string ToUtf8(std::string strText)
{
    const int32_t nLength = static_cast<int32_t>(strText.size());
    // Text that is empty or already UTF-8 is returned unchanged, so the declared encoding matters
    // just for the rest.
    if (strText.empty() || CXmlMarkup::DetectUtf8(strText.data(), nLength))
        return strText;
    std::string strEncoding = CXmlMarkup::GetDeclaredEncoding(strText);
    if (strEncoding.empty())
        strEncoding = "GBK";
    TextConverter converter("UTF-8", strEncoding.c_str(), strText.data(), nLength);
    // A UTF-8 character takes at most four bytes, so there is room for one per input byte: 100
    // bytes in, 400 bytes out.
    std::string strUtf8(strText.size() * 4, '\0');
    // The converter gets the size of the output buffer before Convert writes into it.
    converter.m_nToCount = static_cast<int32_t>(strUtf8.size());
    const int32_t nConverted = converter.Convert(strUtf8.data());
    // A text that cannot be converted goes to the parser as it came, rather than being lost.
    if (nConverted <= 0)
        return strText;
    // Cuts the buffer to the converted length, otherwise the zero bytes behind it would become
    // part of the text.
    strUtf8.resize(static_cast<size_t>(nConverted));
    return strUtf8;
}

// Queries one ability with buffers of n times the step, n = 1..tries, while the device answers 43.
// 0 with the answer, the device's error, or 43 when every try was too small.
int32_t Ask(int32_t iUserID, uint32_t nAbility, const std::string& strRequest, size_t nStep, int iTries,
            std::string& strAnswer)
{
    // The size grows by one step per try rather than doubling: with a step of 8192 the tries use
    // 8192, 16384, 24576 and so on.
    for (int n = 1; n <= iTries; ++n)
    {
        // A fresh zeroed buffer for each try, so nothing a failed try wrote is left, and a shorter
        // answer is followed by a terminator.
        std::vector<char> vecBuffer(nStep * static_cast<size_t>(n), '\0');
        // An operation without a request text sends a null pointer with length 0.
        const void* pRequest = strRequest.empty() ? nullptr : strRequest.data();
        if (QDR_GetDeviceAbility(iUserID, nAbility, pRequest, static_cast<uint32_t>(strRequest.size()),
                                 vecBuffer.data(), static_cast<uint32_t>(vecBuffer.size())))
        {
            // A device that fills the whole buffer leaves no terminator: read no further than its end.
            strAnswer = ToUtf8(std::string(vecBuffer.data(), strnlen(vecBuffer.data(), vecBuffer.size())));
            return 0;
        }
        // Read at once, because a later SDK call may replace the last error.
        const int32_t iError = static_cast<int32_t>(QDR_GetLastError());
        if (iError != ERR_TOO_SMALL)
            return iError;
    }
    return ERR_TOO_SMALL;
}

// The common sequence: empty record, ask, parse; log a failure with the operation's tags.
template <typename Record>
bool Query(Record& record, int32_t& iError, int32_t iUserID, uint32_t nAbility, const std::string& strRequest,
           size_t nStep, int iTries, const char* pOperation, const Tags& tags)
{
    // Emptied before the device is asked, so a failure can't leave the values of an earlier query
    // in the caller's record.
    record = Record();
    iError = 0;
    std::string strAnswer;
    iError = Ask(iUserID, nAbility, strRequest, nStep, iTries, strAnswer);
    if (iError != 0)
    {
        LogFailure(tags, pOperation, iUserID, iError);
        return false;
    }
    record.Parse(strAnswer);
    return true;
}

// Channels 1, 2 and 5 give "1,2,5"; an empty list gives an empty text, which is why callers handle
// that case first.
std::string Join(const std::vector<int32_t>& vecChannels)
{
    std::string strList;
    for (const int32_t iChannel : vecChannels)
    {
        if (!strList.empty())
            strList += ',';
        strList += std::to_string(iChannel);
    }
    return strList;
}

// An empty list stands for all channels here, whereas GetAudioVideoCompressInfo leaves the element
// out for an empty list.
std::string ChannelsOrAll(const std::vector<int32_t>& vecChannels)
{
    return vecChannels.empty() ? "0xff" : Join(vecChannels);
}

// Keeps text that would break the request out of an element name. "OSD" and "_a-1" pass; an empty
// name, "1st", "a b" and "a/" do not. A colon is refused as well.
bool IsXmlName(const std::string& strName)
{
    // The cast is needed because the character functions are undefined for negative values, which
    // a plain char can hold for bytes above 127.
    if (strName.empty() || !(std::isalpha(static_cast<unsigned char>(strName[0])) || strName[0] == '_'))
        return false;
    for (const char c : strName)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// A refused element name: no query, error 17, the empty record.
template <typename Record>
bool RefuseName(Record& record, int32_t& iError, int32_t iUserID, const char* pOperation, const Tags& tags)
{
    record = Record();
    iError = ERR_PARAMETER;
    LogFailure(tags, pOperation, iUserID, iError);
    return false;
}

// "<Root version="2.0"><channelNO>n</channelNO>[<Element/>]</Root>"
std::string ChannelRequest(const char* pRoot, int32_t iChannel, const std::string& strElement)
{
    // The root name opens and closes the text, so both ends always match; an empty strElement
    // leaves the channel number as the sole content.
    std::string strRequest =
        std::string("<") + pRoot + " version=\"2.0\"><channelNO>" + std::to_string(iChannel) + "</channelNO>";
    if (!strElement.empty())
        strRequest += "<" + strElement + "/>";
    return strRequest + "</" + pRoot + ">";
}

} // namespace

bool CCapabilityApp::GetBasicCapability(CBasicCapability& record, int32_t& iError, int32_t iUserID)
{
    return Query(record, iError, iUserID, ABILITY_BASIC, std::string(), STEP_8K, 100, "GetBasicCapability",
                 VOK);
}

bool CCapabilityApp::GetNetworkSetting(CNetworkSettingCapability& record, int32_t& iError, int32_t iUserID)
{
    return Query(record, iError, iUserID, ABILITY_NETWORK_SETTING, std::string(), STEP_8K, 100,
                 "GetNetworkSetting", VOK);
}

// Also the fallback of GetAudioVideoCompressInfo, which is possible because both fill the same
// record type.
bool CCapabilityApp::GetAllCompressInfo(CAudioVideoCompressInfoCapability& record, int32_t& iError,
                                        int32_t iUserID)
{
    return Query(record, iError, iUserID, ABILITY_ALL_COMPRESS, std::string(), STEP_3M, 10,
                 "GetAllCompressInfo", VOK);
}

// The answer depends on all three inputs, which are sent as decimal numbers with no check of their
// range.
bool CCapabilityApp::GetCurrentCompressInfo(CCurrentCompressInfoCapability& record, int32_t iChannel,
                                            int32_t iVideoEncodeType, int32_t iVideoResolution,
                                            int32_t& iError, int32_t iUserID)
{
    const std::string strRequest = "<CurrentCompressInfo><ChannelNumber>" + std::to_string(iChannel) +
                                   "</ChannelNumber><VideoEncodeType>" + std::to_string(iVideoEncodeType) +
                                   "</VideoEncodeType><VideoResolution>" + std::to_string(iVideoResolution) +
                                   "</VideoResolution></CurrentCompressInfo>";
    return Query(record, iError, iUserID, ABILITY_CURRENT_COMPRESS, strRequest, STEP_3M, 10,
                 "GetCurrentCompressInfo", VOK);
}

bool CCapabilityApp::GetRAIDParam(CRaidParamCapability& record, int32_t& iError, int32_t iUserID)
{
    return Query(record, iError, iUserID, ABILITY_RAID, std::string(), STEP_8K, 100, "GetRAIDParam", VOK);
}

bool CCapabilityApp::GetAudioVideoCompressInfo(CAudioVideoCompressInfoCapability& record,
                                               std::vector<int32_t> vecAudioChannels,
                                               std::vector<int32_t> vecVoiceTalkChannels,
                                               std::vector<int32_t> vecVideoChannels, int32_t& iError,
                                               int32_t iUserID)
{
    // Each list adds its element just when it has channels, so three empty lists send a root
    // element with nothing inside.
    std::string strRequest = "<AudioVideoCompressInfo>";
    if (!vecAudioChannels.empty())
        strRequest += "<AudioChannelNumber>" + Join(vecAudioChannels) + "</AudioChannelNumber>";
    if (!vecVoiceTalkChannels.empty())
        strRequest += "<VoiceTalkChannelNumber>" + Join(vecVoiceTalkChannels) + "</VoiceTalkChannelNumber>";
    if (!vecVideoChannels.empty())
        strRequest += "<VideoChannelNumber>" + Join(vecVideoChannels) + "</VideoChannelNumber>";
    strRequest += "</AudioVideoCompressInfo>";

    // Does the steps of Query by hand, because one kind of failure leads to a second query before
    // anything is final.
    record = CAudioVideoCompressInfoCapability();
    iError = 0;
    std::string strAnswer;
    iError = Ask(iUserID, ABILITY_COMPRESS, strRequest, STEP_3M, 10, strAnswer);
    if (iError == 0)
    {
        record.Parse(strAnswer);
        return true;
    }
    // Error 43 here means that all ten sizes were too small, and that goes straight to the failure
    // line without a fallback.
    if (iError != ERR_TOO_SMALL)
    {
        // A device without the per-channel form may still answer for all channels.
        if (GetAllCompressInfo(record, iError, iUserID))
            return true;
    }
    // After a failed fallback iError is the one GetAllCompressInfo set, and that call has already
    // logged a line of its own.
    LogFailure(VOK, "GetAudioVideoCompressInfo", iUserID, iError);
    return false;
}

// Alternates between two query forms: the list form is retried with growing buffers, and its first
// error other than 43 brings in the single-channel form once. Whichever answers first fills the
// record.
bool CCapabilityApp::GetCameraParam(CCameraParamCapability& record, int32_t& iError, int32_t iUserID,
                                    std::vector<int32_t> vecChannels)
{
    constexpr Tags CAMERA_TAGS = {"[vok]", "[qe]"};
    constexpr int TRIES = 100;
    const std::string strRequest =
        "<CAMERAPARA><ChannelNumber>" + ChannelsOrAll(vecChannels) + "</ChannelNumber></CAMERAPARA>";
    record = CCameraParamCapability();
    iError = 0;
    bool bSingleTried = false;
    std::string strAnswer;
    for (int n = 1; n <= TRIES; ++n)
    {
        // Ask gets one try at a size computed here, 16384 bytes for n = 1 and 32768 for n = 2, so
        // that control returns between sizes and the other form can be tried.
        const int32_t iListError =
            Ask(iUserID, ABILITY_CAMERA, strRequest, STEP_16K * static_cast<size_t>(n), 1, strAnswer);
        if (iListError == 0)
        {
            record.Parse(strAnswer);
            return true;
        }
        // The single-channel form is asked once per operation, not again after every refused try.
        if (iListError == ERR_TOO_SMALL || bSingleTried)
            continue;
        bSingleTried = true;
        // Runs through up to 100 sizes of its own and sends no request text, so the caller's
        // channel list plays no part in this answer.
        iError = Ask(iUserID, ABILITY_CAMERA_SINGLE, std::string(), STEP_16K, TRIES, strAnswer);
        if (iError == 0)
        {
            record.Parse(strAnswer);
            return true;
        }
        // A real refusal of the single-channel form ends the operation; after 43 the list form
        // goes on with its next size.
        if (iError != ERR_TOO_SMALL)
        {
            LogFailure(CAMERA_TAGS, "GetCameraParam", iUserID, iError);
            return false;
        }
    }
    // Set explicitly, because iError is still 0 when each list try ended in 43 and the
    // single-channel form was never asked.
    iError = ERR_TOO_SMALL;
    LogFailure(CAMERA_TAGS, "GetCameraParam", iUserID, iError);
    return false;
}

// Small steps with many tries: the buffer starts at 1024 bytes and can reach 1024000.
bool CCapabilityApp::GetAlarmAbility(CAlarmCapability& record, int32_t& iError, int32_t iUserID,
                                     std::vector<int32_t> vecChannels)
{
    const std::string strRequest = "<AlarmAbility version=\"2.0\"><channelID>" + ChannelsOrAll(vecChannels) +
                                   "</channelID></AlarmAbility>";
    return Query(record, iError, iUserID, ABILITY_ALARM, strRequest, STEP_1K, 1000, "GetAlarmAbility", QE);
}

bool CCapabilityApp::GetDynChannelAbility(CDynChannelCapability& record, int32_t& iError, int32_t iUserID,
                                          int32_t iChannel)
{
    return Query(record, iError, iUserID, ABILITY_DYN_CHANNEL,
                 ChannelRequest("DynChannelAbility", iChannel, std::string()), STEP_1K, 1000,
                 "GetDynChannelAbility", QE);
}

bool CCapabilityApp::GetNetAppAbility(CNetAppCapability& record, int32_t& iError, int32_t iUserID,
                                      std::string strElement)
{
    // An element is required here, so the empty name is refused too, unlike in the video picture
    // and JPEG queries.
    if (!IsXmlName(strElement))
        return RefuseName(record, iError, iUserID, "GetNetAppAbility", VOK);
    const std::string strRequest = "<NetAppAbility version=\"2.0\"><" + strElement + "/></NetAppAbility>";
    return Query(record, iError, iUserID, ABILITY_NET_APP, strRequest, STEP_16K, 100, "GetNetAppAbility",
                 VOK);
}

bool CCapabilityApp::GetVideoPicAbility(CVideoPicCapability& record, int32_t& iError, int32_t iUserID,
                                        int32_t iChannel, std::string strElement)
{
    // An empty name is allowed and sends the channel alone; any other must pass IsXmlName before
    // it is put into the request.
    if (!strElement.empty() && !IsXmlName(strElement))
        return RefuseName(record, iError, iUserID, "GetVideoPicAbility", VOK);
    return Query(record, iError, iUserID, ABILITY_VIDEO_PIC,
                 ChannelRequest("VideoPicAbility", iChannel, strElement), STEP_1K, 1000, "GetVideoPicAbility",
                 VOK);
}

bool CCapabilityApp::GetJpegCaptureAbility(CJpegCaptureCapability& record, int32_t& iError, int32_t iUserID,
                                           int32_t iChannel, std::string strElement)
{
    if (!strElement.empty() && !IsXmlName(strElement))
        return RefuseName(record, iError, iUserID, "GetJpegCaptureAbility", QE);
    // Query takes its tags before the outcome is known, while here they depend on the error, so
    // its steps are repeated.
    record = CJpegCaptureCapability();
    iError = 0;
    std::string strAnswer;
    iError = Ask(iUserID, ABILITY_JPEG_CAPTURE, ChannelRequest("JpegCaptureAbility", iChannel, strElement),
                 STEP_1K, 1000, strAnswer);
    if (iError == 0)
    {
        record.Parse(strAnswer);
        return true;
    }
    // The debugger line of a refusal keeps its own tag.
    LogFailure(iError == ERR_TOO_SMALL ? QE : Tags{"[qe]", "[vok]"}, "GetJpegCaptureAbility", iUserID,
               iError);
    return false;
}

} // namespace Vexmira
