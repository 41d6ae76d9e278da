// Keys, names and states of cameras and groups read through handles.

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CStreamRefMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// A world encoder "hall" with its analog channels and a zero channel; group "Parking" holds its first
// channel as "gate" and its zero channel as "mosaic".
class CameraQueries : public CGroupFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        // Root is signed in before the device is added and the group is built.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        AddWorld(EncoderSetup("192.0.2.10"));
        m_hDevice = AddByAddress("hall", "192.0.2.10");
        ASSERT_FALSE(m_hDevice.IsEmpty());
        // The channels are collected only once the device is logged in, either already or by this
        // call.
        ASSERT_TRUE(m_hDevice->IsLogin() || m_hDevice->Login());
        m_vecChannels = ChannelsOf(m_hDevice);
        // The zero channel is recognised by its type, not by its place in the list.
        for (const CHandle<CChannel>& hChannel : m_vecChannels)
            if (hChannel->GetInfo()->ChannelType == 2)
                m_hZeroChannel = hChannel;
        ASSERT_FALSE(m_hZeroChannel.IsEmpty());
        m_hGroup = Groups()->AddGroup("Parking");
        m_hGate = m_hGroup->AddStream(m_vecChannels[0], -1);
        m_hMosaic = m_hGroup->AddStream(m_hZeroChannel, -1);
        ASSERT_FALSE(m_hMosaic.IsEmpty());
        ASSERT_TRUE(m_hGate->SetName("gate"));
        ASSERT_TRUE(m_hMosaic->SetName("mosaic"));
    }
    // References and group cycles live in singletons, so they are reset here or they would show in
    // the next test.
    void TearDown() override
    {
        CSingleton<CStreamRefMgr>::GetInstance()->Reset();
        CSingleton<CWorkStateMgr>::GetInstance()->Reset();
        CGroupFixture::TearDown();
    }

    // A member, so it is destroyed only after TearDown has run.
    CRootSignIn m_root;
    CHandle<CDevice> m_hDevice;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CChannel> m_hZeroChannel;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hGate;
    CHandle<CStream> m_hMosaic;
};

TEST_F(CameraQueries, KeysOfACamera)
{
    // The outputs start at -5 and not at -1, so a key left alone can be told from one the function
    // has set back to -1.
    int32_t iGroup = -5;
    int32_t iStream = -5;
    int32_t iChannel = -5;
    ASSERT_TRUE(g_GetStreamKeys(iGroup, iStream, iChannel, m_hGate));
    EXPECT_EQ(m_hGroup->GetInfo()->LSH, iGroup);
    EXPECT_EQ(Info(m_hGate).LSH, iStream);
    EXPECT_EQ(m_vecChannels[0]->GetInfo()->LSH, iChannel);

    int32_t iDevice = -5;
    iChannel = -5;
    ASSERT_TRUE(g_GetDeviceAndChannelLSH(iDevice, iChannel, m_hGate));
    EXPECT_EQ(m_hDevice->GetInfo()->LSH, iDevice);
    EXPECT_EQ(m_vecChannels[0]->GetInfo()->LSH, iChannel);

    iGroup = -5;
    iDevice = -5;
    ASSERT_TRUE(g_FindGroupAndDevice(iGroup, iDevice, Info(m_hGate).LSH));
    EXPECT_EQ(m_hGroup->GetInfo()->LSH, iGroup);
    EXPECT_EQ(m_hDevice->GetInfo()->LSH, iDevice);
    // A camera key that no group holds is a plain false.
    EXPECT_FALSE(g_FindGroupAndDevice(iGroup, iDevice, 987654));

    // An empty camera: nothing found, the device and channel keys back at -1.
    iGroup = iStream = iChannel = iDevice = -5;
    EXPECT_FALSE(g_GetStreamKeys(iGroup, iStream, iChannel, CHandle<CStream>()));
    // This query leaves its output alone on an empty camera, unlike the device and channel query
    // below, which resets both to -1 before it fails.
    EXPECT_EQ(-5, iGroup);
    EXPECT_FALSE(g_GetDeviceAndChannelLSH(iDevice, iChannel, CHandle<CStream>()));
    EXPECT_EQ(-1, iDevice);
    EXPECT_EQ(-1, iChannel);
}

// A camera whose channel went with its device keeps its group and camera keys, but has no channel key.
TEST_F(CameraQueries, ACameraWhoseChannelIsGoneGivesItsGroupAndCameraKeysOnly)
{
    // Noted now, because the camera can no longer be asked for it once its channel is gone.
    const int32_t iGateLSH = Info(m_hGate).LSH;
    const CHandle<CChannel> hChannel = m_vecChannels[0];
    // The fixture's other channel handles are let go before the device is deleted; hChannel alone
    // is kept to watch the channel disappear.
    m_vecChannels.clear();
    m_hZeroChannel = CHandle<CChannel>();
    // The channel's handle empties when its device is deleted; the camera is removed with it, so the
    // gone channel is seen through a camera handle taken before.
    const CHandle<CStream> hGate = m_hGate;
    // The cameras leave their groups before the device is deleted, so no group is left holding one
    // without a channel.
    Groups()->RemoveDeviceStreams(m_hDevice);
    Manager()->DeleteDevice(m_hDevice);
    ASSERT_TRUE(hChannel.IsEmpty());
    int32_t iGroup = -5;
    int32_t iStream = -5;
    int32_t iChannel = -5;
    EXPECT_FALSE(g_GetStreamKeys(iGroup, iStream, iChannel, hGate));
    int32_t iDevice = -5;
    EXPECT_FALSE(g_GetDeviceAndChannelLSH(iDevice, iChannel, hGate));
    // The device key is reset even though the handle itself is not empty: a camera without its
    // channel leads to no device.
    EXPECT_EQ(-1, iDevice);
    // The lookup by key fails as well, since the group no longer holds the camera.
    EXPECT_FALSE(g_FindGroupAndDevice(iGroup, iDevice, iGateLSH));
}

TEST_F(CameraQueries, NamesAndRenameByChannel)
{
    struct Case
    {
        const char* m_pszSeparator;
        const char* m_pszExpected;
    };
    // The separator is used as given, including none at all and one with spaces.
    const Case cases[] = {{"-", "Parking-gate"}, {"", "Parkinggate"}, {" / ", "Parking / gate"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.m_pszExpected, g_GetGroupStreamName(m_hGate, c.m_pszSeparator).toStdString());
    EXPECT_TRUE(g_GetGroupStreamName(CHandle<CStream>(), "-").isEmpty());
    EXPECT_EQ(m_hGroup, g_GetStreamGroup(m_hGate));

    ASSERT_TRUE(g_RenameStreamByChannel(m_hGroup, m_vecChannels[0]));
    // The new name is the device's name, an underscore and the channel's name, so "gate" becomes
    // "hall_" followed by the name of the first channel.
    EXPECT_EQ(std::string("hall_") + m_vecChannels[0]->GetInfo()->Name, Info(m_hGate).Name);
    // A channel with no camera in the group, or empty handles: nothing changes.
    EXPECT_FALSE(g_RenameStreamByChannel(m_hGroup, m_vecChannels[1]));
    EXPECT_FALSE(g_RenameStreamByChannel(CHandle<CGroup>(), m_vecChannels[0]));
    EXPECT_FALSE(g_RenameStreamByChannel(m_hGroup, CHandle<CChannel>()));
    // The refused calls must not touch the group's other camera either.
    EXPECT_EQ("mosaic", std::string(Info(m_hMosaic).Name));
}

TEST_F(CameraQueries, ZeroChannelAndItsZoom)
{
    EXPECT_TRUE(g_IsZeroChannelStream(m_hMosaic));
    EXPECT_FALSE(g_IsZeroChannelStream(m_hGate));
    EXPECT_FALSE(g_IsZeroChannelStream(CHandle<CStream>()));

    // The answer is the channel's zoomed flag as the device's configuration gives it.
    struct Step
    {
        float m_fX;
        float m_fY;
        bool m_bZoom;
    };
    // Zoomed in, out and in again, so that the last step cannot pass on a state left from the
    // first.
    const Step steps[] = {{0.25F, 0.75F, true}, {0, 0, false}, {1, 1, true}};
    for (const Step& step : steps)
    {
        ASSERT_TRUE(g_SetZeroChannelZoom(m_hMosaic, step.m_fX, step.m_fY, step.m_bZoom));
        // Started at -1, which none of the steps uses, so a position that was not read would show.
        float fX = -1;
        float fY = -1;
        bool bZoomed = false;
        ASSERT_TRUE(m_hZeroChannel->GetZeroZoom(fX, fY, bZoomed));
        EXPECT_FLOAT_EQ(step.m_fX, fX);
        EXPECT_FLOAT_EQ(step.m_fY, fY);
        // Compared with the flag read back from the channel, not with the one asked for. Only the
        // zooming steps must give true; for {0, 0, false} any answer passes that agrees with the
        // channel.
        EXPECT_EQ(bZoomed, g_IsZeroChannelZoomed(m_hMosaic)) << step.m_bZoom;
        if (step.m_bZoom)
        {
            EXPECT_TRUE(g_IsZeroChannelZoomed(m_hMosaic));
        }
    }
    // Another camera has no zoom to set or read.
    EXPECT_FALSE(g_SetZeroChannelZoom(m_hGate, 0.5F, 0.5F, true));
    EXPECT_FALSE(g_IsZeroChannelZoomed(m_hGate));
    EXPECT_FALSE(g_SetZeroChannelZoom(CHandle<CStream>(), 0.5F, 0.5F, true));
    EXPECT_FALSE(g_IsZeroChannelZoomed(CHandle<CStream>()));
    // Nor has an offline zero channel.
    m_hZeroChannel->SetOffline();
    // Kept for the end of the test, since the channel stays offline from here on.
    EXPECT_FALSE(g_IsZeroChannelZoomed(m_hMosaic));
    EXPECT_FALSE(g_SetZeroChannelZoom(m_hMosaic, 0.5F, 0.5F, true));
}

TEST_F(CameraQueries, PtzFlagsOfAPreviewsCamera)
{
    // A preview that does not exist counts as having both functions off.
    EXPECT_FALSE(g_Is3DPositionOn(nullptr));
    EXPECT_FALSE(g_IsAutoPanOn(nullptr));
    CPreviewStream preview;
    EXPECT_FALSE(g_Is3DPositionOn(&preview)) << "no camera yet";
    preview.SetStream(m_hGate);
    EXPECT_FALSE(g_Is3DPositionOn(&preview));
    EXPECT_FALSE(g_IsAutoPanOn(&preview));
    // The flags are set on the channel, not on the preview: the query goes from the preview to its
    // camera and on to the channel.
    m_vecChannels[0]->Set3DPositionOn(true);
    m_vecChannels[0]->SetAutoPanRunning(true);
    EXPECT_TRUE(g_Is3DPositionOn(&preview));
    EXPECT_TRUE(g_IsAutoPanOn(&preview));
}

// In use: referenced by a window, or its group cycling, which counts for a camera no window shows.
TEST_F(CameraQueries, GroupsAndCamerasInUse)
{
    const CHandle<CGroup> hOther = Groups()->AddGroup("Other");
    EXPECT_FALSE(g_IsGroupInUse(m_hGroup));
    EXPECT_FALSE(g_IsStreamInUse(m_hGate));
    EXPECT_FALSE(g_IsGroupCycling(m_hGroup));

    // One reference on "gate" puts that camera and its group in use, but neither the group's other
    // camera nor the other group.
    ASSERT_TRUE(CSingleton<CStreamRefMgr>::GetInstance()->AddRef(m_hGate, CStreamRefMgr::MODULE_PREVIEW));
    EXPECT_TRUE(g_IsStreamInUse(m_hGate));
    EXPECT_FALSE(g_IsStreamInUse(m_hMosaic));
    EXPECT_TRUE(g_IsGroupInUse(m_hGroup));
    EXPECT_FALSE(g_IsGroupCycling(m_hGroup));
    EXPECT_FALSE(g_IsGroupInUse(hOther));
    // The reference is dropped, so that whatever is in use below is so because of the cycle alone.
    CSingleton<CStreamRefMgr>::GetInstance()->Reset();

    // The cycle is recorded under the group's key, so it counts for each camera of the group and
    // not for one window.
    CSingleton<CWorkStateMgr>::GetInstance()->AddGroupCycle(m_hGroup->GetInfo()->LSH, {20, 0, 1});
    EXPECT_TRUE(g_IsGroupCycling(m_hGroup));
    EXPECT_TRUE(g_IsGroupInUse(m_hGroup));
    EXPECT_TRUE(g_IsStreamInUse(m_hMosaic)) << "no window shows it, but its group cycles";
    EXPECT_FALSE(g_IsGroupCycling(hOther));

    EXPECT_FALSE(g_IsGroupCycling(CHandle<CGroup>()));
    EXPECT_FALSE(g_IsGroupInUse(CHandle<CGroup>()));
    EXPECT_FALSE(g_IsStreamInUse(CHandle<CStream>()));
}

TEST_F(CameraQueries, ToolBarSetting)
{
    CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
    params.Init();
    // The stored value is read first and then reversed, so the query is seen to follow the setting
    // whichever way it stood.
    const bool bStored = params.GetSystemParam()->GetData().IsEnableToolBar;
    EXPECT_EQ(bStored, g_IsEnableToolBar());
    params.GetSystemParam()->SetEnableToolBar(!bStored);
    EXPECT_EQ(!bStored, g_IsEnableToolBar());
}

} // namespace
