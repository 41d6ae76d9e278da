#pragma once
// A signed-in root beside an operator without rights, over the simulated world, for the live play
// windows' tests.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "infomgr/GroupTestFixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

#include <gtest/gtest.h>

#include <sodium.h>

// A 10-ms timer on the GUI thread that measures the longest time it was kept from running: on the wall
// clock, and as the GUI thread's own processor time between two ticks, which a busy machine that merely
// leaves the thread waiting does not add to.
class CGuiStallProbe
{
public:
    CGuiStallProbe()
    {
        m_probe.setInterval(10);
        QObject::connect(&m_probe, &QTimer::timeout,
                         [this]
                         {
                             m_iLongest = std::max(m_iLongest, m_clock.elapsed() - m_iLast);
                             m_iLast = m_clock.elapsed();
                             const qint64 iCpu = ThreadCpuMs();
                             m_iLongestBusy = std::max(m_iLongestBusy, iCpu - m_iCpuLast);
                             m_iCpuLast = iCpu;
                         });
        m_clock.start();
        m_iCpuLast = ThreadCpuMs();
        m_probe.start();
    }
    void Stop() { m_probe.stop(); }
    // Forgets what was measured so far: the measuring starts now.
    void Reset()
    {
        m_iLongest = 0;
        m_iLast = m_clock.elapsed();
        m_iLongestBusy = 0;
        m_iCpuLast = ThreadCpuMs();
    }
    qint64 Longest() const { return m_iLongest; }
    qint64 LongestBusy() const { return m_iLongestBusy; }
    qint64 SinceLastTick() const { return m_clock.elapsed() - m_iLast; }

private:
    static qint64 ThreadCpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<qint64>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }

    QElapsedTimer m_clock;
    QTimer m_probe;
    qint64 m_iLast = 0;
    qint64 m_iLongest = 0;
    qint64 m_iCpuLast = 0;
    qint64 m_iLongestBusy = 0;
};

class CLiveWorldFixture : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        {
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        }
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        users.Init();
        ASSERT_NE(nullptr, users.RegisterSuperUser("root", "pw"));
        ASSERT_NE(nullptr, users.AddUser("operator", "pw", 2));
        ASSERT_TRUE(users.Login("root", "pw"));
        ForgetFailedStreamLogins();
    }
    void TearDown() override
    {
        ForgetFailedStreamLogins();
        Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    // A world encoder with its analog channels as cameras of one group; a device type of -1 keeps the
    // encoder's own.
    std::vector<Vexmira::CHandle<Vexmira::CStream>> Cameras(const std::string& strAddress, int iCount,
                                                            int* pWorldId = nullptr, int iDeviceType = -1)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        if (iDeviceType >= 0)
        {
            setup.deviceType = iDeviceType;
        }
        setup.serial = "ENC-" + strAddress;
        setup.analogCount = iCount;
        setup.ipCount = 0;
        setup.zeroCount = 1;
        setup.ipSources.clear();
        setup.ipAlarmInputs.clear();
        const int iWorldId = AddWorld(setup);
        if (pWorldId != nullptr)
        {
            *pWorldId = iWorldId;
        }
        m_hDevice = AddByAddress(strAddress, strAddress);
        EXPECT_TRUE(m_hDevice->Login());
        const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->AddGroup("Group " + strAddress);
        std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras;
        unsigned uPosition = 0;
        for (const auto& hChannel : ChannelsOf(m_hDevice))
        {
            if (hChannel->GetInfo()->ChannelType != Vexmira::CChannel::TYPE_ZERO)
            {
                cameras.push_back(hGroup->AddStream(hChannel, uPosition++));
            }
        }
        return cameras;
    }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
};
