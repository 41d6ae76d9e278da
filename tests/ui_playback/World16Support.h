#pragma once
// The playback page's world: four recorders of four cameras each (download family, card search,
// neither twice), a zero channel, a camera an NVR records too, labels and smart-search devices, all in
// one group "site" in the recorders' order (the zero channel last).

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <quadrel/SimControl.h>

#include <string>
#include <vector>

class CWorld16Fixture : public CGroupFixture
{
protected:
    static constexpr const char* kRecorders[] = {"192.0.2.61", "192.0.2.62", "192.0.2.63", "192.0.2.64"};

    void SetUp() override
    {
        CGroupFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(CRootSignIn::SignIn());
        std::string strError;
        ASSERT_TRUE(QuadrelSim::LoadWorldFile(VX_SOURCE_DIR "/tests/fixtures/world16.xml", &strError))
            << strError;
        m_iYesterday10 = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
        // Downloads and clips go below the test's own folder.
        Vexmira::CSystemParamMgr& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strAppDir + "/Video/"));
        m_hGroup = Groups()->AddGroup("site");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecZero;
        for (const char* pAddress : kRecorders)
        {
            const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress(pAddress, pAddress);
            ASSERT_FALSE(hDevice.IsEmpty()) << pAddress;
            if (!hDevice->IsLogin())
            {
                ASSERT_TRUE(hDevice->Login()) << pAddress;
            }
            for (const auto& hChannel : ChannelsOf(hDevice))
            {
                if (hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
                    vecZero.push_back(hChannel);
                else
                    m_vecStreams.push_back(m_hGroup->AddStream(hChannel, APPEND));
            }
        }
        ASSERT_EQ(m_vecStreams.size(), 16u);
        ASSERT_EQ(vecZero.size(), 1u);
        m_hZeroStream = m_hGroup->AddStream(vecZero.front(), APPEND);
        ASSERT_FALSE(m_hZeroStream.IsEmpty());
        // The store recorder's first camera is also recorded by the NVR.
        const Vexmira::CHandle<Vexmira::CNVR> hNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->AddNVRByAddress("Backup NVR", "192.0.2.70",
                                                                                  PORT, "admin", "12345");
        ASSERT_FALSE(hNVR.IsEmpty());
        ASSERT_TRUE(hNVR->Login());
        m_vecStreams[12]->GetChannel()->SetNVR(hNVR);
    }

    // The camera of recorder r (0 to 3), channel c (0 to 3).
    Vexmira::CHandle<Vexmira::CStream> Camera(int r, int c) const
    {
        return m_vecStreams[static_cast<size_t>(r * 4 + c)];
    }

    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    std::vector<Vexmira::CHandle<Vexmira::CStream>> m_vecStreams;
    Vexmira::CHandle<Vexmira::CStream> m_hZeroStream;
    int64_t m_iYesterday10 = 0;
};
