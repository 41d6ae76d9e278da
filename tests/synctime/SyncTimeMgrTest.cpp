#include "DataProcess/FixedText.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CObserver.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "infomgr/SignedInTestFixture.h"

#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// What the observers see of each pass: the names of the devices that took the time and that failed.
class CPassLog : public CObserver
{
public:
    void Update() override
    {
        CSyncTimeMgr* pMgr = CSingleton<CSyncTimeMgr>::GetInstance();
        EXPECT_EQ(1, pMgr->GetEventType());
        std::string text;
        for (const tagDeviceData& device : pMgr->GetSucceededDevices())
            text += "+" + FixedText(device.Name);
        for (const tagDeviceData& device : pMgr->GetFailedDevices())
            text += "-" + FixedText(device.Name);
        m_vecPasses.push_back(text);
    }
    std::vector<std::string> m_vecPasses;
};

// One device that takes the time and one that cannot be reached; TZ pinned, the clock injected.
class CSyncTimeMgrTest : public CSignedInFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CSignedInFixture::SetUp());
        ASSERT_NE(nullptr, Params().GetSystemParam());

        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::Encoder;
        setup.address = "192.0.2.10";
        setup.users.push_back({"admin", "12345"});
        ASSERT_GT(QuadrelSim::AddDevice(setup), 0);
        CHandle<CDevice> hReachable =
            Devices().AddDeviceByAddress("reachable", "192.0.2.10", 8000, "admin", "12345", "");
        ASSERT_TRUE(hReachable->Login());
        ASSERT_FALSE(
            Devices().AddDeviceByAddress("gone", "192.0.2.11", 8000, "admin", "12345", "").IsEmpty());

        CSyncTimeMgr::SetTimeSource(&TestNow);
        // Each test checks as a checker that has just started.
        Mgr()->InitInstance();
        m_log.Attach(Mgr());
    }

    void TearDown() override
    {
        m_log.Detach(Mgr());
        Mgr()->Stop();
        CSyncTimeMgr::SetTimeSource(nullptr);
        Devices().Clear();
        CSignedInFixture::TearDown();
    }

    static CSyncTimeMgr* Mgr() { return CSingleton<CSyncTimeMgr>::GetInstance(); }
    static CDeviceMgr& Devices() { return *CSingleton<CDeviceMgr>::GetInstance(); }

    // Runs one check at the time; true when it made a pass.
    bool CheckAt(int64_t time)
    {
        const size_t before = m_log.m_vecPasses.size();
        g_i64Now.store(time);
        Mgr()->CheckSyncTime();
        return m_log.m_vecPasses.size() > before;
    }

    CPassLog m_log;
};

TEST_F(CSyncTimeMgrTest, PassesOnceADayAtOrAfterTheConfiguredTime)
{
    ASSERT_TRUE(Params().GetSystemParam()->SetSyncTime("08:00:00"));
    struct Step
    {
        int day, hour, minute, second;
        bool pass;
    };
    const Step steps[] = {
        {10, 7, 59, 58, false},
        {10, 7, 59, 59, false},
        // The check of 08:00:00 came late: the day is not skipped.
        {10, 8, 0, 1, true},
        {10, 8, 0, 2, false},
        {10, 18, 0, 0, false},
        {11, 7, 59, 59, false},
        {11, 8, 0, 0, true},
        // A check more than a day late still makes the pass of the day it stepped over.
        {12, 23, 0, 0, true},
        {13, 0, 0, 0, false},
        // The clock set back over the configured time does not pass the same day twice.
        {12, 7, 0, 0, false},
        {12, 8, 0, 0, false},
        {13, 8, 0, 0, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(std::to_string(step.day) + " " + std::to_string(step.hour) + ":" +
                     std::to_string(step.minute) + ":" + std::to_string(step.second));
        EXPECT_EQ(step.pass, CheckAt(LocalTime(2024, 3, step.day, step.hour, step.minute, step.second)));
    }
    ASSERT_EQ(4u, m_log.m_vecPasses.size());
    EXPECT_EQ("+reachable-gone", m_log.m_vecPasses[0]);
    EXPECT_EQ(4, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
}

TEST_F(CSyncTimeMgrTest, FirstCheckPassesOnlyAtTheConfiguredSecond)
{
    // One-digit parts name the same time of day.
    ASSERT_TRUE(Params().GetSystemParam()->SetSyncTime("9:5:0"));
    EXPECT_FALSE(CheckAt(LocalTime(2024, 4, 1, 9, 5, 1)));
    Mgr()->InitInstance();
    EXPECT_TRUE(CheckAt(LocalTime(2024, 4, 2, 9, 5, 0)));
}

TEST_F(CSyncTimeMgrTest, StartFollowsTheOptionAndStopEndsTheThreadAtOnce)
{
    g_i64Now.store(LocalTime(2024, 5, 1, 12, 0, 0));
    Params().GetSystemParam()->SetAutoSyncTime(false);
    Mgr()->Start();
    EXPECT_FALSE(Mgr()->IsRunning());

    Params().GetSystemParam()->SetAutoSyncTime(true);
    Mgr()->Start();
    EXPECT_TRUE(Mgr()->IsRunning());
    Mgr()->Stop();
    EXPECT_FALSE(Mgr()->IsRunning());
    EXPECT_TRUE(m_log.m_vecPasses.empty());
}

} // namespace
