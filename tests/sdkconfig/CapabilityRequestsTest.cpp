/*
 * Runs the capability requests against a simulated device and checks both the records they fill
 * and the queries they send. Each test logs in a device, may alter its answers or inject errors,
 * calls CCapabilityApp and then reads the simulator's journal. A request reports through its
 * return value, an error number and the record, which is left empty after a failure. The tests
 * also cover growing buffers, fallbacks from one ability to another, refused names and the debug
 * text on stderr.
 */
#include "quadrel/SimFixture.h"

#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CCurrentCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CNetAppCapability.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"

#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// Used both to filter the journal and to aim injected errors, so it has to match the simulator's
// function name exactly.
constexpr const char* ABILITY_CALL = "QDR_GetDeviceAbility";

class CapabilityRequests : public SimFixture
{
protected:
    // A logged-in device of the type; its world id in m_iDevice.
    int32_t LoggedIn(QuadrelSim::DeviceKind kind, int iType, const std::string& strAddress = "192.0.2.50")
    {
        // An NVR gets no analog channels and other kinds get four, which is where the counts of
        // four in the tests come from.
        QuadrelSim::DeviceSetup setup = Device(kind, strAddress, iType);
        setup.analogCount = kind == QuadrelSim::DeviceKind::NVR ? 0 : 4;
        m_iDevice = Add(setup);
        const int32_t iUserID = Login(strAddress);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks can only be used in functions
        // that return void.
        EXPECT_GE(iUserID, 0);
        // Drops the calls made by the login, so that the counts start with the test's own
        // requests.
        QuadrelSim::ClearJournal();
        return iUserID;
    }

    // Copies the ability queries in the order they were made. The result is a snapshot, so it has
    // to be fetched again after further requests.
    static std::vector<QuadrelSim::JournalEntry> Queries()
    {
        std::vector<QuadrelSim::JournalEntry> vecQueries;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == ABILITY_CALL)
                vecQueries.push_back(entry);
        }
        return vecQueries;
    }

    // Matches any part of the recorded arguments, which lets a test check one parameter without
    // repeating the whole text.
    static bool Has(const QuadrelSim::JournalEntry& entry, const std::string& strText)
    {
        return entry.arguments.find(strText) != std::string::npos;
    }

    // This is the simulator's id for changing the device's answers. The requests take the login
    // number returned by LoggedIn instead, and the two must not be swapped.
    int m_iDevice = -1;
};

// Goes through the requests on one camera with a shared error variable, first those it answers and
// then two it lacks.
TEST_F(CapabilityRequests, EveryOperationReadsTheProfileOfACamera)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Camera, 31);
    // Starts at -1, so the 0 expected after the successful requests shows that they really wrote
    // it.
    int32_t iError = -1;
    CBasicCapability basic;
    EXPECT_TRUE(CCapabilityApp::GetBasicCapability(basic, iError, iUserID));
    EXPECT_TRUE(basic.valid);
    EXPECT_EQ(4u, basic.HardwareCapability.VideoInNum);
    EXPECT_TRUE(basic.HardwareCapability.WiFiSupport);
    CNetworkSettingCapability network;
    EXPECT_TRUE(CCapabilityApp::GetNetworkSetting(network, iError, iUserID));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 4, 5}), network.WirelessSetting.SecurityMode.codes);
    EXPECT_EQ(32u, network.WirelessSetting.SecurityMode.WPA_enterprise1.EAP_TLS.PrivateKeyPswdLength.Max);
    EXPECT_TRUE(network.WPS.valid);
    CAudioVideoCompressInfoCapability compress;
    // Naming channel 2 gives a single entry. The request for all channels then fills the same
    // record with four, not five, so old entries are replaced.
    EXPECT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {2}, {1}, {2}, iError, iUserID));
    ASSERT_EQ(1u, compress.VideoCompressInfo.entries.size());
    EXPECT_EQ(2u, compress.VideoCompressInfo.entries[0].ChannelNumber);
    EXPECT_EQ(4u, compress.VideoCompressInfo.entries[0].MainChannel.VideoResolutionList.size());
    EXPECT_TRUE(CCapabilityApp::GetAllCompressInfo(compress, iError, iUserID));
    EXPECT_EQ(4u, compress.VideoCompressInfo.entries.size());
    CCurrentCompressInfoCapability current;
    EXPECT_TRUE(CCapabilityApp::GetCurrentCompressInfo(current, 1, 1, 19, iError, iUserID));
    EXPECT_TRUE(current.valid);
    EXPECT_EQ((std::vector<int32_t>{19}), current.VideoResolution);
    CCameraParamCapability camera;
    EXPECT_TRUE(CCapabilityApp::GetCameraParam(camera, iError, iUserID, {1, 3}));
    ASSERT_EQ(2u, camera.channels.size());
    // Entries follow the order of the request: index 1 is the second channel asked for, which is
    // channel 3.
    EXPECT_EQ(3u, camera.channels[1].ChannelNumber);
    EXPECT_TRUE(camera.channels[1].HighSensitivitySupport);
    CAlarmCapability alarm;
    EXPECT_TRUE(CCapabilityApp::GetAlarmAbility(alarm, iError, iUserID, {1}));
    ASSERT_EQ(1u, alarm.channelEntries.size());
    EXPECT_TRUE(alarm.channelEntries[0].PIRAlarm.valid && alarm.channelEntries[0].CallHelpAlarm.valid);
    EXPECT_EQ(8u, alarm.channelEntries[0].wirelessAlarm.wirelessAlarmID.Max);
    CNetAppCapability netApp;
    EXPECT_TRUE(CCapabilityApp::GetNetAppAbility(netApp, iError, iUserID, "Email"));
    EXPECT_TRUE(netApp.Email.emailTest);
    // The request named only Email, so the other parts of the record stay not valid.
    EXPECT_FALSE(netApp.NTP.valid);
    CVideoPicCapability picture;
    EXPECT_TRUE(CCapabilityApp::GetVideoPicAbility(picture, iError, iUserID, 2, ""));
    EXPECT_EQ(2u, picture.channelNO);
    EXPECT_EQ((std::vector<std::string>{"0", "1", "4"}), picture.OSD.OSDType.options);
    CJpegCaptureCapability jpeg;
    EXPECT_TRUE(CCapabilityApp::GetJpegCaptureAbility(jpeg, iError, iUserID, 1, ""));
    EXPECT_EQ(2u, jpeg.ManualCapture.resolutions.size());
    EXPECT_EQ(0, iError);

    // What the camera lacks is refused with 23 and leaves the empty record.
    CRaidParamCapability raid;
    EXPECT_FALSE(CCapabilityApp::GetRAIDParam(raid, iError, iUserID));
    EXPECT_EQ(23, iError);
    CDynChannelCapability dyn;
    EXPECT_FALSE(CCapabilityApp::GetDynChannelAbility(dyn, iError, iUserID, 1));
    // Equal to a newly built record, so nothing half filled is left behind by the refusal.
    EXPECT_EQ(CDynChannelCapability(), dyn);
}

// Error 43 means the buffer was too small, and the request is repeated with a larger one until the
// answer fits or the tries run out.
TEST_F(CapabilityRequests, TooSmallBuffersGrowByTheStep)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65);
    // Pad the answer past the first 8 KB buffer.
    ASSERT_TRUE(QuadrelSim::SetAbilityPadding(m_iDevice, 1, 8192));
    int32_t iError = -1;
    CBasicCapability basic;
    EXPECT_TRUE(CCapabilityApp::GetBasicCapability(basic, iError, iUserID));
    EXPECT_EQ(0, iError);
    EXPECT_TRUE(basic.valid);
    const auto queries = Queries();
    // The padded answer does not fit into 8,192 bytes, so the first query fails with 43 and the
    // second, with 16,384 bytes, succeeds.
    ASSERT_EQ(2u, queries.size());
    EXPECT_EQ(43u, queries[0].error);
    EXPECT_TRUE(Has(queries[1], "outputLength=16384")) << queries[1].arguments;

    // Every try too small: 1000 queries, the last of 1,024,000 bytes, and an earlier answer is gone.
    CAlarmCapability alarm;
    // Filled by a good request first, since only then can the comparison below show that a failure
    // clears an earlier answer.
    ASSERT_TRUE(CCapabilityApp::GetAlarmAbility(alarm, iError, iUserID, {}));
    ASSERT_TRUE(alarm.valid);
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext(ABILITY_CALL, 43, 1000);
    ::testing::internal::CaptureStderr();
    // Even 1000 failing queries end in one result: false, error 43 and an empty record. A limit on
    // the tries is what keeps this from running endlessly.
    EXPECT_FALSE(CCapabilityApp::GetAlarmAbility(alarm, iError, iUserID, {}));
    const std::string strDebug = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(43, iError);
    EXPECT_EQ(CAlarmCapability(), alarm);
    EXPECT_EQ(1000, QuadrelSim::CountCalls(ABILITY_CALL));
    EXPECT_TRUE(Has(Queries().back(), "outputLength=1024000"));
    EXPECT_NE(std::string::npos, strDebug.find("[qe]failure to CCapabilityApp::GetAlarmAbility, userID = [" +
                                               std::to_string(iUserID) + "], error code = [43]"))
        << strDebug;
}

// Checks how channel lists and names are written into the request text, and that a name which
// would break the XML is stopped first.
TEST_F(CapabilityRequests, RequestsNameTheChannels)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Camera, 31);
    int32_t iError = -1;
    CCameraParamCapability camera;
    EXPECT_TRUE(CCapabilityApp::GetCameraParam(camera, iError, iUserID, {}));
    EXPECT_EQ(4u, camera.channels.size());
    EXPECT_TRUE(CCapabilityApp::GetCameraParam(camera, iError, iUserID, {1, 3}));
    const auto queries = Queries();
    ASSERT_EQ(2u, queries.size());
    // An empty channel list is sent as 0xff and is answered with all four channels; a list such as
    // {1, 3} is joined with commas.
    EXPECT_TRUE(Has(queries[0], "request=<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>"))
        << queries[0].arguments;
    EXPECT_TRUE(Has(queries[1], "<ChannelNumber>1,3</ChannelNumber>")) << queries[1].arguments;
    EXPECT_TRUE(Has(queries[1], "ability=9"));

    // A name that is no XML name never reaches the device.
    QuadrelSim::ClearJournal();
    CNetAppCapability netApp;
    CVideoPicCapability picture;
    CJpegCaptureCapability jpeg;
    // Put into the request as it is, this name would close its element early. It is refused with
    // error 17 before any query is made.
    EXPECT_FALSE(CCapabilityApp::GetNetAppAbility(netApp, iError, iUserID, "a><b"));
    EXPECT_EQ(17, iError);
    // An empty name is refused here, although the picture and JPEG requests accept one and leave
    // the part unspecified.
    EXPECT_FALSE(CCapabilityApp::GetNetAppAbility(netApp, iError, iUserID, ""));
    EXPECT_FALSE(CCapabilityApp::GetVideoPicAbility(picture, iError, iUserID, 1, "OSD/><x"));
    // An XML name may not begin with a digit.
    EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(jpeg, iError, iUserID, 1, "1st"));
    EXPECT_EQ(17, iError);
    EXPECT_EQ(0, QuadrelSim::CountCalls(ABILITY_CALL));
}

// The list form is tried first. When the device refuses it, the single-channel form is asked, and
// its answer or its error becomes the result.
TEST_F(CapabilityRequests, CameraParametersFallBackToTheSingleChannelFormOnce)
{
    // The Lobby DVR refuses the list form (9) and answers the single-channel form (5).
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65);
    int32_t iError = -1;
    CCameraParamCapability camera;
    EXPECT_TRUE(CCapabilityApp::GetCameraParam(camera, iError, iUserID, {2}));
    EXPECT_EQ(0, iError);
    ASSERT_EQ(1u, camera.channels.size());
    // The single-channel answer carries channel 1 although channel 2 was requested, so the number
    // has to be read from the record and not assumed.
    EXPECT_EQ(1u, camera.channels[0].ChannelNumber);
    // One refused list query and one successful single query. The 23 of the first stays in the
    // journal, while the caller sees error 0.
    ASSERT_EQ(2u, Queries().size());
    EXPECT_EQ(23u, Queries()[0].error);

    // Single form always too small: 100 list tries and the 100 single tries once, not 100 x 101.
    ASSERT_TRUE(QuadrelSim::SetAbilityPadding(m_iDevice, 5, 2000000));
    QuadrelSim::ClearJournal();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CCapabilityApp::GetCameraParam(camera, iError, iUserID, {2}));
    const std::string strDebug = ::testing::internal::GetCapturedStderr();
    // The caller gets the 43 of the single-channel form and not the 23 with which the list form
    // was refused.
    EXPECT_EQ(43, iError);
    EXPECT_EQ(200, QuadrelSim::CountCalls(ABILITY_CALL));
    EXPECT_NE(std::string::npos, strDebug.find("[qe]failure to CCapabilityApp::GetCameraParam")) << strDebug;
}

// The request for chosen channels uses ability 8 and falls back to ability 3, which covers all
// channels.
TEST_F(CapabilityRequests, CompressionFallsBackToAllChannels)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Encoder, 65);
    QuadrelSim::Fault refuse8{ABILITY_CALL, 23};
    // Limits the fault to queries for ability 8, so that the fallback's query still gets through.
    refuse8.command = 8;
    QuadrelSim::InjectFault(refuse8);
    int32_t iError = -1;
    CAudioVideoCompressInfoCapability compress;
    EXPECT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {1}, {1}, {1}, iError, iUserID));
    EXPECT_EQ(0, iError);
    // Only channel 1 was asked for, but the fallback brings all four, so callers must pick their
    // channel from the entries.
    EXPECT_EQ(4u, compress.VideoCompressInfo.entries.size());

    QuadrelSim::InjectFault(refuse8);
    QuadrelSim::Fault refuse3{ABILITY_CALL, 17};
    refuse3.command = 3;
    // Now both steps fail, ability 8 with 23 and ability 3 with 17. The later error is the one
    // reported.
    QuadrelSim::InjectFault(refuse3);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {1}, {1}, {1}, iError, iUserID));
    const std::string strDebug = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(17, iError);
    EXPECT_EQ(CAudioVideoCompressInfoCapability(), compress);
    // The fallback runs through GetAllCompressInfo, so a double failure leaves two lines, one from
    // the inner request and one from the outer.
    EXPECT_NE(std::string::npos, strDebug.find("[vok]failure to CCapabilityApp::GetAllCompressInfo"))
        << strDebug;
    EXPECT_NE(std::string::npos, strDebug.find("[vok]failure to CCapabilityApp::GetAudioVideoCompressInfo"))
        << strDebug;
}

TEST_F(CapabilityRequests, AnswersInACodePageAndFullBuffersAreReadSafely)
{
    const int32_t iUserID = LoggedIn(QuadrelSim::DeviceKind::Camera, 31);
    // "高清" in GBK, with no declaration.
    ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(
        m_iDevice, 15,
        "<JpegCaptureAbility><channelNO>1</"
        "channelNO><ManualCapture><ResolutionEntry><resolutionName>\xB8\xDF\xC7\xE5"
        "</resolutionName><index>5</index></ResolutionEntry></ManualCapture></JpegCaptureAbility>"));
    int32_t iError = -1;
    CJpegCaptureCapability jpeg;
    EXPECT_TRUE(CCapabilityApp::GetJpegCaptureAbility(jpeg, iError, iUserID, 1, ""));
    ASSERT_EQ(1u, jpeg.ManualCapture.resolutions.size());
    // Texts in the records are UTF-8 whatever the device sent: the four GBK bytes of the two
    // characters become six.
    EXPECT_EQ("\xE9\xAB\x98\xE6\xB8\x85", jpeg.ManualCapture.resolutions[0].resolutionName);

    // An empty answer is an answer: true and the empty record.
    ASSERT_TRUE(QuadrelSim::SetAbilityAnswer(m_iDevice, 15, std::string(1, '\0')));
    EXPECT_TRUE(CCapabilityApp::GetJpegCaptureAbility(jpeg, iError, iUserID, 1, ""));
    // The record still held the resolution from the request before, so this also shows that an
    // empty answer clears it.
    EXPECT_EQ(CJpegCaptureCapability(), jpeg);

    // A refusal of the JPEG ability tells the debugger with its own tag.
    QuadrelSim::FailNext(ABILITY_CALL, 23);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(jpeg, iError, iUserID, 1, ""));
    // The tag here is [vok], whereas the basic, alarm and camera family of messages checked above
    // includes lines tagged [qe]; anything that filters the debug text has to expect both.
    EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStderr().find(
                                     "[vok]failure to CCapabilityApp::GetJpegCaptureAbility"));
}

} // namespace
