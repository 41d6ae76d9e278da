// PTZ and voice talk of cameras over the simulated devices, with the operator's rights.

#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LiveTestSupport.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "PreviewEx/PTZ/PTZCtrl.h"
#include "PreviewEx/Voice/StreamVoiceIntercom.h"

#include <sodium.h>

#include <QTest>

using namespace Vexmira;

namespace
{

CUserMgr& Users()
{
    return *CSingleton<CUserMgr>::GetInstance();
}

CStreamVoiceIntercom& CameraTalk()
{
    return *CSingleton<CStreamVoiceIntercom>::GetInstance();
}

// The camera-level talk's events in order.
class CTalkLog : public CObserver
{
public:
    CTalkLog() { Attach(&CameraTalk()); }
    ~CTalkLog() override { DetachAll(); }
    void Update() override { m_events.push_back(CameraTalk().GetEventType()); }
    std::vector<int> m_events;
};

} // namespace

class LiveControlTest : public CLiveFixture
{
protected:
    void SetUp() override
    {
        CLiveFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInRootBesideAnOperator());
    }
    void TearDown() override
    {
        CPasswordHash::ResetLimits();
        CLiveFixture::TearDown();
    }
};

TEST_F(LiveControlTest, PtzSpeedIsClampedAndEveryCommandReachesTheCameraOfTheCurrentLogin)
{
    CStreamPTZCtrl ptz;
    ptz.SetStream(m_hStream);
    const struct
    {
        int speed;
        const char* sent;
    } cases[] = {{0, "speed=1"}, {-5, "speed=1"}, {4, "speed=4"}, {9, "speed=7"}};
    for (const auto& c : cases)
    {
        QuadrelSim::ClearJournal();
        EXPECT_TRUE(ptz.PTZControl(QDR_PTZ_PAN_LEFT, false, c.speed));
        const auto journal = QuadrelSim::Journal();
        ASSERT_EQ(1u, journal.size());
        EXPECT_NE(std::string::npos, journal[0].arguments.find(c.sent))
            << c.speed << ": " << journal[0].arguments;
        EXPECT_NE(std::string::npos, journal[0].arguments.find("channel=1,"));
    }
    // Presets and cruise routes are kept by the device.
    EXPECT_TRUE(ptz.Preset(QDR_PTZ_SET_PRESET, 7));
    EXPECT_TRUE(ptz.Preset(QDR_PTZ_GOTO_PRESET, 7));
    EXPECT_TRUE(ptz.Cruise(QDR_PTZ_FILL_PRE_SEQ, 2, 1, 7));
    QDR_CRUISE_RET cruise{};
    EXPECT_TRUE(ptz.GetCruise(cruise, 2));
    EXPECT_EQ(7, cruise.points[0].preset);
    EXPECT_TRUE(ptz.Track(1));
    EXPECT_TRUE(ptz.SelZoomIn(QDR_POINT_FRAME{1, 2, 30, 40, 0}));
    // A preset the device does not have is refused with its code, kept as the object's error.
    EXPECT_FALSE(ptz.Preset(QDR_PTZ_GOTO_PRESET, 300));
    EXPECT_EQ(MakeErrorCode64(4, 1, QDR_ERR_PARAMETER), ptz.GetErrorCode());
}

// Camera rights are granted per camera: an operator holding PTZ and time sync on the second camera of a
// device (whose number is not the device's) may use them there and nowhere else.
TEST_F(LiveControlTest, CameraRightsFollowTheCameraNotItsDevice)
{
    const CHandle<CStream> hSecond = m_hGroup->AddStream(ChannelsOf(m_hDevice)[1], APPEND);
    ASSERT_FALSE(hSecond.IsEmpty());
    StreamInfo second;
    hSecond->GetInfo(second);
    ASSERT_NE(second.LSH, m_hDevice->GetInfo()->LSH);
    Users()
        .GetUserByName("operator")
        ->SetRights({USER_PERMISSION_DATA{RightNumber(RIGHT_PTZ_CONTROL), {second.LSH}},
                     USER_PERMISSION_DATA{RightNumber(RIGHT_SYNCHRONIZE_TIME), {second.LSH}},
                     USER_PERMISSION_DATA{RightNumber(RIGHT_SNAPSHOT), {second.LSH}}});
    ASSERT_TRUE(Users().Login("operator", "pw"));

    CStreamPTZCtrl ptz;
    ptz.SetStream(hSecond);
    EXPECT_TRUE(ptz.PTZControl(QDR_PTZ_TILT_UP, false, 3));
    EXPECT_TRUE(ptz.PTZControl(QDR_PTZ_TILT_UP, true, 3));
    EXPECT_TRUE(m_hDevice->SyncTimeChecked(second.LSH));
    // A remote playback's snapshot passes the right check on this camera (then fails: nothing plays).
    const uint64_t refused = MakeErrorCode64(ERR_MODULE_PLAYBACK, ERR_SOURCE_SELF, 401);
    CPlaybackRemote playback;
    playback.SetStream(hSecond);
    EXPECT_FALSE(playback.Capture());
    EXPECT_NE(refused, playback.GetErrorCode());

    StreamInfo first;
    m_hStream->GetInfo(first);
    ptz.SetStream(m_hStream);
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(ptz.PTZControl(QDR_PTZ_TILT_UP, false, 3));
    EXPECT_FALSE(m_hDevice->SyncTimeChecked(first.LSH));
    EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, 401), m_hDevice->GetErrorCode());
    playback.SetStream(m_hStream);
    EXPECT_FALSE(playback.Capture());
    EXPECT_EQ(refused, playback.GetErrorCode());
    EXPECT_EQ(0u, QuadrelSim::Journal().size()) << "refused before the device SDK";
    ASSERT_TRUE(Users().Login("root", "pw"));
}

TEST_F(LiveControlTest, PtzRefusalsLeaveClearErrors)
{
    CStreamPTZCtrl ptz;
    ptz.SetStream(m_hStream);
    // A device without PTZ.
    QuadrelSim::SetPtzSupported(m_iWorldDevice, false);
    EXPECT_FALSE(ptz.PTZControl(QDR_PTZ_TILT_UP, false, 3));
    EXPECT_EQ(MakeErrorCode64(4, 1, QDR_ERR_NOT_SUPPORTED), ptz.GetErrorCode());
    QuadrelSim::SetPtzSupported(m_iWorldDevice, true);
    // An operator without right 2, and nobody logged in.
    ASSERT_TRUE(Users().Login("operator", "pw"));
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(ptz.PTZControl(QDR_PTZ_TILT_UP, false, 3));
    EXPECT_EQ(MakeErrorCode64(4, 0, 401), ptz.GetErrorCode());
    EXPECT_FALSE(ptz.FocusOnePush());
    EXPECT_FALSE(ptz.ResetLens());
    EXPECT_EQ(MakeErrorCode64(4, 0, 401), ptz.GetErrorCode());
    EXPECT_EQ(0u, QuadrelSim::Journal().size()) << "refused before the device SDK";
    ASSERT_TRUE(Users().Login("root", "pw"));
    EXPECT_TRUE(ptz.FocusOnePush());
    EXPECT_TRUE(ptz.ResetLens());
    // A logged-out device: false, the error as it was.
    CPTZCtrl bare;
    CPTZCtrlImplStream impl;
    impl.SetStream(m_hStream);
    bare.SetImpl(&impl);
    m_hDevice->Logout();
    EXPECT_FALSE(bare.PTZControl(QDR_PTZ_TILT_UP, false, 3));
    EXPECT_EQ(0u, bare.GetErrorCode());
    // A camera that is gone: false, no exception.
    impl.SetStream(CHandle<CStream>());
    EXPECT_FALSE(bare.Preset(QDR_PTZ_GOTO_PRESET, 1));
    // Nobody logged in.
    Users().Clear();
    EXPECT_FALSE(ptz.Track(1));
    EXPECT_EQ(MakeErrorCode64(4, 0, 401), ptz.GetErrorCode());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_PTZTrack_Other"));
}

TEST_F(LiveControlTest, TalkMovesBetweenCamerasAndDevicesAndABrokenTalkReportsThreeTwoTwo)
{
    QuadrelSim::DeviceSetup second = EncoderSetup("192.0.2.20");
    AddWorld(second);
    auto hDevice2 = AddByAddress("yard", "192.0.2.20");
    ASSERT_FALSE(hDevice2.IsEmpty());
    if (!hDevice2->IsLogin())
    {
        ASSERT_TRUE(hDevice2->Login());
    }
    auto hStreamA2 = m_hGroup->AddStream(ChannelsOf(m_hDevice)[1], APPEND);
    auto hStreamB = m_hGroup->AddStream(ChannelsOf(hDevice2)[0], APPEND);
    CTalkLog log;

    ASSERT_TRUE(CameraTalk().StartVoiceTalk(m_hStream));
    EXPECT_EQ((std::vector<int>{1}), log.m_events);
    EXPECT_TRUE(CameraTalk().IsTalking(m_hStream));
    EXPECT_FALSE(CameraTalk().IsTalking(hStreamB));

    // Another camera of the same device: 2 then 1, the device talk stays open.
    log.m_events.clear();
    ASSERT_TRUE(CameraTalk().StartVoiceTalk(hStreamA2));
    EXPECT_EQ((std::vector<int>{2, 1}), log.m_events);
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StopVoiceCom"));

    // A camera of another device: 2 then 1 and one stop of the first device's talk.
    log.m_events.clear();
    ASSERT_TRUE(CameraTalk().StartVoiceTalk(hStreamB));
    EXPECT_EQ((std::vector<int>{2, 1}), log.m_events);
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopVoiceCom"));
    EXPECT_EQ(1, QuadrelSim::VoiceTalkCount());

    // Broken by a device exception: 3, 2, 2.
    log.m_events.clear();
    CSingleton<CVoiceIntercom>::GetInstance()->StopVoiceTalk(hDevice2->GetUserID(), true);
    EXPECT_EQ((std::vector<int>{3, 2, 2}), log.m_events);
    EXPECT_FALSE(CameraTalk().IsTalking(hStreamB));
    EXPECT_EQ(0, QuadrelSim::VoiceTalkCount());
}

TEST_F(LiveControlTest, TalkNeedsRightTenAndADeviceWithAudio)
{
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_FALSE(CameraTalk().StartVoiceTalk(m_hStream));
    EXPECT_EQ(MakeErrorCode64(10, 0, 401), CameraTalk().GetErrorCode());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StartVoiceCom_V30"));
    ASSERT_TRUE(Users().Login("root", "pw"));
    // The device-level start copies the SDK's refusal (no audio) into the device's error.
    QuadrelSim::DeviceSetup mute = EncoderSetup("192.0.2.30");
    mute.analogCount = 0;
    AddWorld(mute);
    auto hMute = AddByAddress("mute", "192.0.2.30");
    ASSERT_FALSE(hMute.IsEmpty());
    if (!hMute->IsLogin())
    {
        ASSERT_TRUE(hMute->Login());
    }
    EXPECT_FALSE(hMute->StartVoiceTalk());
    EXPECT_EQ(MakeErrorCode64(10, 1, QDR_ERR_NOT_SUPPORTED), hMute->GetErrorCode());
    EXPECT_TRUE(m_hDevice->StartVoiceTalk());
    m_hDevice->StopVoiceTalk();
    EXPECT_FALSE(CSingleton<CVoiceIntercom>::GetInstance()->IsTalking());
}
