// Channels and alarm inputs of a logged-in device: names, presets, NVR assignment, zero-channel zoom.

#include "DeviceTestFixture.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CError.h"
#include "RootSignIn.h"

#include <quadrel/Quadrel.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Vexmira;

// The tests drive the channels of one logged-in simulated device and compare three views of each
// change: the object's info, its database row and the events a log collected. SetUp must describe
// the device to the simulator before adding it, and log in before taking the channels. The tests
// pick channels by position: 4 takes an NVR, 5 carries an IP camera's name and 6 is the zero
// channel. Where a test calls Clear and Init on the manager, the objects are loaded again from the
// database, so it fetches new handles afterwards.
class CChannelFixture : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        // A fatal assertion inside SignIn only leaves SignIn; the wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
        setup.channels.push_back({1, "Lobby", true});
        AddWorld(setup);
        m_hDevice = AddByAddress("channels", "192.0.2.10");
        ASSERT_TRUE(m_hDevice->Login());
        m_hDevice->GetChannels(m_vecChannels);
        // The tests index up to 6 without checking, so a different count must end here.
        ASSERT_EQ(7u, m_vecChannels.size());
    }

    CRootSignIn m_root;
    CHandle<CDevice> m_hDevice;
    std::vector<CHandle<CChannel>> m_vecChannels;
};

TEST_F(CChannelFixture, OnlineStateChangesNotifyOnce)
{
    const CHandle<CChannel> hChannel = m_vecChannels[0];
    CChannelEventLog log(hChannel);
    hChannel->SetOnline();
    hChannel->SetOffline();
    hChannel->SetOffline();
    hChannel->SetOnline();
    // Four calls give two events: the first SetOnline finds the channel online already, and the
    // second SetOffline changes nothing.
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_OFFLINE, CChannel::EVENT_ONLINE}), log.m_vecEvents);

    // The device goes with its channels online: offline first, then removal, then the handle empties.
    Manager()->DeleteDevice(m_hDevice);
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_OFFLINE, CChannel::EVENT_ONLINE, CChannel::EVENT_OFFLINE,
                                CChannel::EVENT_REMOVING, -1}),
              log.m_vecEvents);
}

TEST_F(CChannelFixture, TakesItsNameFromTheDevice)
{
    EXPECT_TRUE(m_vecChannels[0]->RefreshName());
    EXPECT_STREQ("Lobby", m_vecChannels[0]->GetInfo()->Name);
    EXPECT_TRUE(m_vecChannels[5]->RefreshName());
    EXPECT_STREQ("ipc two", m_vecChannels[5]->GetInfo()->Name);
    EXPECT_TRUE(m_vecChannels[6]->RefreshName());
    EXPECT_STREQ("ZeroCamera01", m_vecChannels[6]->GetInfo()->Name);
    // A refreshed name reaches the database too, not only the object in memory.
    const std::vector<tagChannelData> vecRows = ChannelRows(m_hDevice->GetInfo()->LSH);
    EXPECT_STREQ("Lobby", vecRows[0].Name);
    EXPECT_STREQ("ipc two", vecRows[5].Name);

    // Only the next configuration read fails, and the channel keeps that error in the form
    // SdkError gives.
    QuadrelSim::FailNext("QDR_GetDVRConfig", QDR_ERR_CHANNEL);
    EXPECT_FALSE(m_vecChannels[1]->RefreshName());
    EXPECT_EQ(SdkError(QDR_ERR_CHANNEL), m_vecChannels[1]->GetErrorCode());
    m_hDevice->Logout();
    EXPECT_FALSE(m_vecChannels[0]->RefreshName());
}

TEST_F(CChannelFixture, PresetNamesCreateAllRowsOnFirstUse)
{
    const CHandle<CChannel> hChannel = m_vecChannels[1];
    // Reading a name before any was set creates no rows, and neither do the refused numbers; valid
    // presets run from 1 to 256.
    EXPECT_EQ("", hChannel->GetPresetName(1));
    EXPECT_FALSE(hChannel->SetPresetName("nowhere", 0));
    EXPECT_FALSE(hChannel->SetPresetName("nowhere", 257));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_Preset;"));

    // This name has 75 characters, 5 of "gate " and 70 of x; 64 are kept, hence the 59 x expected
    // below.
    ASSERT_TRUE(hChannel->SetPresetName("gate " + std::string(70, 'x'), 1));
    ASSERT_TRUE(hChannel->SetPresetName("yard", 256));

    // The first name set creates all 256 rows, and the second only fills one of them.
    EXPECT_EQ(256, QueryValue("SELECT COUNT(*) FROM TInfo_Preset WHERE ChannelLSH = ?;",
                              {hChannel->GetInfo()->LSH}));
    EXPECT_EQ(256, QueryValue("SELECT MAX(PresetNo) FROM TInfo_Preset;"));
    EXPECT_EQ(1, QueryValue("SELECT MIN(PresetNo) FROM TInfo_Preset;"));
    EXPECT_EQ("gate " + std::string(59, 'x'), hChannel->GetPresetName(1));
    EXPECT_EQ("", hChannel->GetPresetName(0));
    EXPECT_EQ("", hChannel->GetPresetName(257));

    // Loading again shows that the names come from the database and not from the old objects.
    Manager()->Clear();
    Manager()->Init();
    std::vector<CHandle<CDevice>> vecDevices;
    Manager()->GetAllDevices(vecDevices);
    ASSERT_EQ(1u, vecDevices.size());
    std::vector<CHandle<CChannel>> vecChannels;
    vecDevices[0]->GetChannels(vecChannels);
    EXPECT_EQ("yard", vecChannels[1]->GetPresetName(256));
    EXPECT_EQ(256, QueryValue("SELECT COUNT(*) FROM TInfo_Preset;"));
}

TEST_F(CChannelFixture, FollowsTheNVRItIsAssignedTo)
{
    CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
    const CHandle<CNVR> hNVR = pNVRs->AddNVRByAddress("recorder", "192.0.2.90", 8000, "admin", "12345");
    ASSERT_FALSE(hNVR.IsEmpty());
    const int32_t iNVR = hNVR->GetInfo()->LSH;
    const CHandle<CChannel> hChannel = m_vecChannels[4];
    const int32_t iChannel = hChannel->GetInfo()->LSH;
    CChannelEventLog log(hChannel);

    hChannel->SetNVR(hNVR);
    // Assigning the same NVR twice must not notify twice.
    hChannel->SetNVR(hNVR);
    EXPECT_EQ(iNVR, hChannel->GetInfo()->NVRLSH);
    EXPECT_EQ(iNVR, QueryValue("SELECT NVRLSH FROM TInfo_Channel WHERE LSH = ?;", {iChannel}));
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_NVR_ASSIGNED}), log.m_vecEvents);

    // Loaded again, the channel finds its NVR.
    Manager()->Clear();
    Manager()->Init();
    CHandle<CDevice> hDevice;
    CHandle<CChannel> hLoaded;
    ASSERT_TRUE(Manager()->FindDeviceAndChannel(hDevice, hLoaded, iChannel));
    EXPECT_EQ(hNVR, hLoaded->GetNVR());
    // The first log watches the channel object from before the reload, so the new object needs its
    // own.
    CChannelEventLog loadedLog(hLoaded);

    // Removing the NVR clears the assignment in memory and in the row, and the channel reports it
    // once.
    pNVRs->RemoveNVR(hNVR);
    EXPECT_EQ(-1, hLoaded->GetInfo()->NVRLSH);
    EXPECT_EQ(-1, QueryValue("SELECT NVRLSH FROM TInfo_Channel WHERE LSH = ?;", {iChannel}));
    EXPECT_EQ((std::vector<int>{CChannel::EVENT_NVR_ENDED}), loadedLog.m_vecEvents);
}

// An assignment joins and leaves the NVR's link while a removal notifies through that link into the
// channel: the two take the channel's NVR lock and the link's lock, and must take them in one order.
TEST_F(CChannelFixture, AssignmentsRunBesideRemovalsOfTheNVRs)
{
    CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
    std::vector<CHandle<CNVR>> vecNVRs;
    for (int i = 0; i < CNVRMgr::MAX_NVRS; ++i)
    {
        vecNVRs.push_back(pNVRs->AddNVRByAddress(
            "race " + std::to_string(i), "192.0.2." + std::to_string(100 + i), 8000, "admin", "12345"));
        ASSERT_FALSE(vecNVRs.back().IsEmpty());
    }
    const CHandle<CChannel> hChannel = m_vecChannels[4];
    // Written by this thread and read by the assigner, hence atomic.
    std::atomic<bool> bRemoved{false};
    std::thread assigner(
        [&]
        {
            // Each round assigns and releases every NVR, so that removals can fall between any two
            // steps. Locks taken in opposite orders would show as a hang at the join, not as a
            // failed expectation.
            while (!bRemoved)
            {
                for (const CHandle<CNVR>& hNVR : vecNVRs)
                {
                    hChannel->SetNVR(hNVR);
                    hChannel->SetNVR(CHandle<CNVR>());
                }
            }
            // Gone already: the channel takes no NVR from it.
            hChannel->SetNVR(vecNVRs.back());
        });
    for (const CHandle<CNVR>& hNVR : vecNVRs)
        pNVRs->RemoveNVR(hNVR);
    // Set only after the last removal, so the assigner's final SetNVR surely meets a removed NVR.
    bRemoved = true;
    // The channel may be read only once the assigner has stopped changing it.
    assigner.join();
    EXPECT_EQ(-1, hChannel->GetInfo()->NVRLSH);
    EXPECT_EQ(-1, QueryValue("SELECT NVRLSH FROM TInfo_Channel WHERE LSH = ?;", {hChannel->GetInfo()->LSH}));
}

TEST_F(CChannelFixture, ARowNamingAMissingNVRStopsLoading)
{
    const int32_t iChannel = m_vecChannels[0]->GetInfo()->LSH;
    // Emptied before the row is changed, so that Init has to read the altered value.
    Manager()->Clear();
    ASSERT_TRUE(ExecuteSQL("UPDATE TInfo_Channel SET NVRLSH = 4242 WHERE LSH = ?;", {iChannel}));
    // A plain try block, because the error's code and text are checked as well as the throw.
    try
    {
        Manager()->Init();
        FAIL() << "loading went on";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(CError::InconsistentDatabase, error.GetErrorCodeLevel1());
        // The text is compared letter by letter, so a change to the message has to be made here
        // too.
        EXPECT_STREQ("Datebase exception, channel's NVR is not existed.", error.GetErrorMessage());
    }
}

TEST_F(CChannelFixture, ZeroChannelZoomRoundTrips)
{
    const CHandle<CChannel> hZero = m_vecChannels[6];
    // The state goes in as 1 and comes back as true.
    ASSERT_TRUE(hZero->SetZeroZoom(0.25f, 0.75f, 1));
    float fX = 0;
    float fY = 0;
    bool bState = false;
    ASSERT_TRUE(hZero->GetZeroZoom(fX, fY, bState));
    EXPECT_FLOAT_EQ(0.25f, fX);
    EXPECT_FLOAT_EQ(0.75f, fY);
    EXPECT_TRUE(bState);
    // Only the zero channel among these two takes a zoom.
    EXPECT_FALSE(m_vecChannels[0]->SetZeroZoom(0.5f, 0.5f, 1));
    m_hDevice->Logout();
    EXPECT_FALSE(hZero->GetZeroZoom(fX, fY, bState));
}

TEST_F(CChannelFixture, DeviceAnswersForItsChannelsAndAlarmInputs)
{
    ChannelStateRecord struState{};
    EXPECT_TRUE(m_hDevice->GetChannelState(struState, m_vecChannels[1]));
    EXPECT_TRUE(m_hDevice->GetChannelState(struState, m_vecChannels[4]));
    // The zero channel has no state of its own to give, and an empty handle is refused in the same
    // way.
    EXPECT_FALSE(m_hDevice->GetChannelState(struState, m_vecChannels[6]));
    EXPECT_FALSE(m_hDevice->GetChannelState(struState, CHandle<CChannel>()));
    EXPECT_TRUE(m_hDevice->SyncTime());

    CDeviceEventLog log(m_hDevice);
    // The device has an alarm input 37 but no 5, and an empty name is refused; of the three calls
    // only the first raises an event.
    EXPECT_TRUE(m_hDevice->SetAlarmInName("Back door", 37));
    EXPECT_FALSE(m_hDevice->SetAlarmInName("Nowhere", 5));
    EXPECT_FALSE(m_hDevice->SetAlarmInName("", 0));
    EXPECT_EQ((std::vector<int>{CDevice::EVENT_ALARMIN_RENAMED}), log.m_vecEvents);
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    m_hDevice->GetAlarmIns(vecAlarmIns);
    // Input 37 is the last in the list.
    EXPECT_EQ("Back door", vecAlarmIns.back()->GetName());

    // Everything that succeeded above needs the login and must fail without it.
    m_hDevice->Logout();
    EXPECT_FALSE(m_hDevice->GetChannelState(struState, m_vecChannels[1]));
    EXPECT_FALSE(m_hDevice->SyncTime());
    EXPECT_FALSE(m_hDevice->SetAlarmInName("Back door", 37));
}
