#pragma once
// A device of the simulated world whose channel 1 recorded many short motion events yesterday, with
// the module signed in and the shared models built.

#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Public/Model/CModelMgr.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <quadrel/SimControl.h>

class CEventSearchFixture : public CGroupFixture
{
protected:
    static constexpr int kManyEvents = 1234;
    static constexpr int kPageEvents = 500;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(CRootSignIn::SignIn());
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
        setup.recordSchedule = QuadrelSim::RecordSchedule::None;
        m_iWorldDevice = AddWorld(setup);
        m_i64Day = QuadrelSim::WorldLocalTime(-1, 0, 0, 0);
        // Channel 1: 1,234 events a minute apart; channel 2: 500 others; channel 3: none.
        for (int i = 0; i < kManyEvents; ++i)
            ASSERT_TRUE(QuadrelSim::AddRecording(m_iWorldDevice, Motion(1, m_i64Day + 60 * i)));
        for (int i = 0; i < kPageEvents; ++i)
            ASSERT_TRUE(QuadrelSim::AddRecording(m_iWorldDevice, Motion(2, m_i64Day + 60 * i + 30)));
        m_hDevice = AddByAddress("lobby", "192.0.2.10");
        ASSERT_FALSE(m_hDevice.IsEmpty());
        if (!m_hDevice->IsLogin())
        {
            ASSERT_TRUE(m_hDevice->Login());
        }
        m_channels = ChannelsOf(m_hDevice);
        ASSERT_GE(m_channels.size(), 3u);
    }
    // The shared models, built from the groups as they stand.
    static void BuildModels() { Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild(); }
    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CGroupFixture::TearDown();
    }

    // A motion recording of 20 seconds.
    static QuadrelSim::RecordingSetup Motion(int iChannel, int64_t i64Start)
    {
        QuadrelSim::RecordingSetup recording;
        recording.channel = iChannel;
        recording.start = i64Start;
        recording.end = i64Start + 20;
        recording.fileType = 1;
        return recording;
    }

    int m_iWorldDevice = -1;
    int64_t m_i64Day = 0;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> m_channels;
};
