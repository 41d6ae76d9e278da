/*
 * Prepares users and simulated cameras for tests of live play. SetUp builds on the group fixture,
 * lowers the password hashing cost, creates the two users and signs in root. A test then calls
 * Cameras, which adds an encoder to the world, signs in to it and puts its channels into a new
 * group; m_hDevice keeps the device of the latest call. TearDown undoes the user and hashing
 * set-up before the base fixture goes.
 */
#pragma once
// A signed-in root beside an operator without rights, over the simulated world, for the live play
// windows' tests.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "Public/CGuiStallProbe.h"
#include "infomgr/GroupTestFixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

#include <gtest/gtest.h>

#include <sodium.h>

class CLiveWorldFixture : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // The instance is created once and stays for later tests, as TearDown does not remove it.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        {
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        }
        // This has to come before the users are made, since their passwords are hashed then; the
        // library's minimum cost keeps each test quick.
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        users.Init();
        ASSERT_NE(nullptr, users.RegisterSuperUser("root", "pw"));
        ASSERT_NE(nullptr, users.AddUser("operator", "pw", 2));
        ASSERT_TRUE(users.Login("root", "pw"));
        // A failure remembered from an earlier test could refuse a camera here without any attempt
        // to sign in.
        ForgetFailedStreamLogins();
    }
    void TearDown() override
    {
        ForgetFailedStreamLogins();
        Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    // The world encoder of Cameras: iCount analog channels and a zero channel; a device type of -1 keeps
    // the encoder's own.
    static QuadrelSim::DeviceSetup CameraEncoderSetup(const std::string& strAddress, int iCount,
                                                      int iDeviceType = -1)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        if (iDeviceType >= 0)
        {
            setup.deviceType = iDeviceType;
        }
        // The serial is derived from the address, so encoders at different addresses stay
        // distinct.
        setup.serial = "ENC-" + strAddress;
        setup.analogCount = iCount;
        setup.ipCount = 0;
        setup.zeroCount = 1;
        setup.ipSources.clear();
        setup.ipAlarmInputs.clear();
        return setup;
    }

    // A world encoder with its analog channels as cameras of one group "Group <address>".
    std::vector<Vexmira::CHandle<Vexmira::CStream>> Cameras(const std::string& strAddress, int iCount,
                                                            int* pWorldId = nullptr, int iDeviceType = -1)
    {
        const int iWorldId = AddWorld(CameraEncoderSetup(strAddress, iCount, iDeviceType));
        if (pWorldId != nullptr)
        {
            *pWorldId = iWorldId;
        }
        m_hDevice = AddByAddress(strAddress, strAddress);
        // EXPECT, because a function with a return value cannot use ASSERT; callers check the
        // number of cameras instead.
        EXPECT_TRUE(m_hDevice->Login());
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->AddGroup("Group " + strAddress);
        std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras;
        unsigned uPosition = 0;
        for (const auto& hChannel : ChannelsOf(m_hDevice))
        {
            if (hChannel->GetInfo()->ChannelType != Vexmira::CChannel::TYPE_ZERO)
            {
                // The position advances only for cameras, so skipping the zero channel leaves no
                // gap: two analog channels get 0 and 1.
                cameras.push_back(hGroup->AddStream(hChannel, uPosition++));
            }
        }
        return cameras;
    }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
};
