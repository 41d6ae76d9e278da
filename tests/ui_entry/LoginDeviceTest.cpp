// The background login workers over the simulated world: sweeps of every kind, re-arming, the TV
// wall's patrol, and stopping while logins are queued or in flight.

#include "Alarm/Core/CAlarmMgr.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "Startup/CLoginDevice.h"
#include "WalluxBridge/CWalluxBridge.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_shell/ShellTestFixture.h"

#include <QLibrary>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

using Vexmira::CHandle;
using Vexmira::CSingleton;

namespace
{

// A minute of pause runs in 60 ms: every wait of the worker keeps its share.
constexpr uint32_t FAST_INTERVAL_MS = 60;

const char* FakeWalluxCalls()
{
    return reinterpret_cast<const char* (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Calls"))();
}

class LoginDeviceTest : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        CSingleton<Vexmira::CNVRMgr>::GetInstance()->Init();
        CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(VX_FAKE_WALLUX);
        reinterpret_cast<void (*)()>(QLibrary::resolve(VX_FAKE_WALLUX, "FAKE_Reset"))();
    }

    void TearDown() override
    {
        DeleteLoginDevices(m_lstWorkers);
        QuadrelSim::ResumeClock();
        QuadrelSim::ReleaseHangs();
        CSingleton<CWalluxBridge>::GetInstance()->SetLibraryFile(std::string());
        CSingleton<Vexmira::CDecoderMgr>::GetInstance()->Clear();
        CSingleton<Vexmira::CNVRMgr>::GetInstance()->Release();
        CShellFixture::TearDown();
    }

    // A decoder of the world with its row, loaded by the decoder manager.
    static CHandle<Vexmira::CDecoder> AddDecoder(const std::string& strAddress)
    {
        EXPECT_GT(AddWorldDevice(QuadrelSim::DeviceKind::Decoder, strAddress, PORT, 27, "DEC-" + strAddress),
                  0);
        int iKey = -1;
        EXPECT_TRUE(Vexmira::InsertSQL(
            "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
            "LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution) "
            "VALUES ('Wall', ?, 'admin', '12345', 8000, '', '', 0, 0, 0, 0, 0, 1);",
            {strAddress}, iKey));
        Vexmira::CDecoderMgr* pDecoders = CSingleton<Vexmira::CDecoderMgr>::GetInstance();
        pDecoders->Init();
        return pDecoders->GetDecoderAt(pDecoders->GetDecoderCount() - 1);
    }

    // An encoder of the world that does not answer, added under a name of its own.
    static CHandle<Vexmira::CDevice> AddUnreachable(int i)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup("198.51.100." + std::to_string(i + 1));
        setup.serial = "DOWN-" + std::to_string(i);
        setup.reachable = false;
        AddWorld(setup);
        return AddByAddress("Down " + std::to_string(i), setup.address);
    }

    static int64_t ElapsedMs(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    }

    std::list<CLoginDevice*> m_lstWorkers;
};

} // namespace

TEST_F(LoginDeviceTest, SweepsLogInDevicesNVRsAndDecodersOffTheGuiThreadAndComeBack)
{
    AddWorld(EncoderSetup("192.0.2.81"));
    const CHandle<Vexmira::CDevice> hDevice = AddByAddress("Gate", "192.0.2.81");
    const CHandle<Vexmira::CNVR> hNVR = AddNVR("Store", "192.0.2.82");
    const CHandle<Vexmira::CDecoder> hDecoder = AddDecoder("192.0.2.83");
    ASSERT_FALSE(hDevice.IsEmpty());
    ASSERT_FALSE(hNVR.IsEmpty());
    ASSERT_FALSE(hDecoder.IsEmpty());
    QuadrelSim::ClearJournal();

    CreateLoginDevices(m_lstWorkers, FAST_INTERVAL_MS);
    std::vector<int> vecKinds;
    for (CLoginDevice* pWorker : m_lstWorkers)
        vecKinds.push_back(pWorker->Kind());
    EXPECT_EQ((std::vector<int>{CLoginDevice::KindDVR, CLoginDevice::KindNVR, CLoginDevice::KindDecoder}),
              vecKinds);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return hDevice->IsLogin() && hNVR->IsLogin() && hDecoder->IsLoggedIn(); }, TimeLimit(10000)));
    EXPECT_NE(nullptr, std::strstr(FakeWalluxCalls(), "patrol;")) << "the decoder sweep's patrol pass";
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function.rfind("QDR_Login", 0) == 0)
        {
            EXPECT_NE(KOLT_Thread_GetSelfId(), entry.threadId) << entry.function;
        }
    }

    // Logged out behind the workers' backs, each is logged in again by a later sweep.
    hDevice->Logout();
    hNVR->Logout();
    hDecoder->Logout();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return hDevice->IsLogin() && hNVR->IsLogin() && hDecoder->IsLoggedIn(); }, TimeLimit(10000)));
    for (CLoginDevice* pWorker : m_lstWorkers)
        EXPECT_GE(pWorker->SweepCount(), 1) << CLoginDevice::GetKindName(pWorker->Kind());
}

TEST_F(LoginDeviceTest, KindNamesAndPoolSizes)
{
    struct Row
    {
        int iKind;
        const char* pszName;
        unsigned uThreads;
    };
    for (const Row& row :
         {Row{0, "DVR", 3}, Row{1, "NVR", 1}, Row{2, "Decoder", 1}, Row{3, "", 1}, Row{-1, "", 1}})
    {
        EXPECT_STREQ(row.pszName, CLoginDevice::GetKindName(row.iKind)) << row.iKind;
        EXPECT_EQ(row.uThreads, CLoginDevice::PoolThreads(row.iKind)) << row.iKind;
    }
}

// A logged-in device is not logged in again: it is refreshed, and a guard whose channel did not open
// is opened by a later sweep without asking the user's right.
TEST_F(LoginDeviceTest, ALoggedInDeviceIsRefreshedAndReArmed)
{
    AddWorld(EncoderSetup("192.0.2.84"));
    const CHandle<Vexmira::CDevice> hDevice = AddByAddress("Hall", "192.0.2.84");
    ASSERT_TRUE(hDevice->Login());
    QuadrelSim::FailNext("QDR_SetupAlarmChan_V41", 7);
    const auto hGuard = CSingleton<Vexmira::CAlarmMgr>::GetInstance()->ArmDevice(hDevice);
    ASSERT_FALSE(hGuard.IsEmpty());
    ASSERT_FALSE(hGuard->IsGuarded());
    SignInOperator();
    const int iLogins = QuadrelSim::CountCalls("QDR_Login_V30");
    const int iReads = QuadrelSim::CountCalls("QDR_GetDVRConfig");

    CLoginDevice worker(CLoginDevice::KindDVR, FAST_INTERVAL_MS);
    ASSERT_TRUE(worker.LoginAll());
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.SweepCount() >= 2; }, TimeLimit(10000)));
    EXPECT_TRUE(hGuard->IsGuarded());
    EXPECT_EQ(0, worker.Stop());
    EXPECT_EQ(iLogins, QuadrelSim::CountCalls("QDR_Login_V30"));
    EXPECT_GT(QuadrelSim::CountCalls("QDR_GetDVRConfig"), iReads);
    EXPECT_TRUE(hDevice->IsLogin());
}

// Stop in the minute's pause ends at once; a second Stop, or one of a worker never started, does
// nothing.
TEST_F(LoginDeviceTest, StopInThePauseReturnsAtOnce)
{
    CLoginDevice idle(CLoginDevice::KindNVR);
    EXPECT_EQ(0, idle.Stop());

    CLoginDevice worker(CLoginDevice::KindDecoder);
    ASSERT_TRUE(worker.LoginAll());
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.SweepCount() >= 1; }, TimeLimit(5000)));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, worker.Stop());
    EXPECT_LT(ElapsedMs(start), TimeLimit(1000));
    EXPECT_EQ(0, worker.Stop());
    // Started again, it sweeps again.
    ASSERT_TRUE(worker.LoginAll());
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.SweepCount() >= 2; }, TimeLimit(5000)));
    EXPECT_EQ(0, worker.Stop());
}

// With fifty logins of devices that do not answer queued behind the three in flight, Stop waits for
// those three only: within one connect time-out, not seventeen.
TEST_F(LoginDeviceTest, StopWaitsForTheLoginsInFlightOnly)
{
    constexpr int COUNT = 50;
    for (int i = 0; i < COUNT; ++i)
        ASSERT_FALSE(AddUnreachable(i).IsEmpty()) << i;
    // A connect time-out of world time passes in a tenth of it.
    QuadrelSim::SetClockScale(10.0);
    const int64_t iTimeoutMs = QuadrelSim::ConnectTimeout() / 10;
    CLoginDevice worker(CLoginDevice::KindDVR);
    ASSERT_TRUE(worker.LoginAll());
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.PendingLogins() == COUNT; }, TimeLimit(5000)));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, worker.Stop());
    EXPECT_LT(ElapsedMs(start), iTimeoutMs + TimeLimit(1000));
    EXPECT_LE(QuadrelSim::CountCalls("QDR_Login_V30"), static_cast<int>(CLoginDevice::PoolThreads(0)));
}

// The device goes from the manager at once; the object, pinned by its login, goes when the login
// returns, which then leaves no session and writes no row.
TEST_F(LoginDeviceTest, ADeviceDeletedDuringItsTwoSecondLoginGoesAfterIt)
{
    const int iWorld = AddWorld(EncoderSetup("192.0.2.85"));
    ASSERT_TRUE(QuadrelSim::SetLatency(iWorld, 100));
    const CHandle<Vexmira::CDevice> hDevice = AddByAddress("Porch", "192.0.2.85");
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    QuadrelSim::PauseClock();
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, 2000});

    CLoginDevice worker(CLoginDevice::KindDVR, FAST_INTERVAL_MS);
    ASSERT_TRUE(worker.LoginAll());
    // The clock moves past the two seconds once the login waits for them; it then waits for the answer.
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::AdvanceToNextWait(); }, TimeLimit(5000)));
    Manager()->DeleteDevice(hDevice);
    EXPECT_TRUE(hDevice.IsEmpty());
    EXPECT_EQ(0, Manager()->GetDeviceCount());
    EXPECT_EQ(1, worker.PendingLogins()) << "the login is still in flight";

    QuadrelSim::SetClockScale(1000.0);
    QuadrelSim::ResumeClock();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.PendingLogins() == 0; }, TimeLimit(5000)));
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::SessionCount() == 0; }, TimeLimit(5000)));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_Login_V30"));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_Device WHERE LSH = ?;", {iLSH}));
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_Channel WHERE DeviceLSH = ?;", {iLSH}));
    EXPECT_EQ(0, worker.Stop());
}

// A device deleted while its job waits in the queue: the job finds the handle empty, and the sweep
// still ends and the next one comes.
TEST_F(LoginDeviceTest, AJobWhoseDeviceWentWhileQueuedIsSkipped)
{
    std::vector<CHandle<Vexmira::CDevice>> vecDevices;
    for (int i = 0; i < 4; ++i)
    {
        const std::string strAddress = "192.0.2." + std::to_string(90 + i);
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.serial = "Q-" + std::to_string(i);
        AddWorld(setup);
        vecDevices.push_back(AddByAddress("Queued " + std::to_string(i), strAddress));
        ASSERT_FALSE(vecDevices.back().IsEmpty());
    }
    // The three pool threads hang in the first three logins; the fourth job waits its turn.
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 3});
    CLoginDevice worker(CLoginDevice::KindDVR, FAST_INTERVAL_MS);
    ASSERT_TRUE(worker.LoginAll());
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 3; }, TimeLimit(5000)));
    EXPECT_EQ(4, worker.PendingLogins());
    CHandle<Vexmira::CDevice> hLast = vecDevices.back();
    Manager()->DeleteDevice(hLast);
    ASSERT_TRUE(hLast.IsEmpty());
    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.SweepCount() >= 2; }, TimeLimit(10000)));
    EXPECT_TRUE(worker.IsRunning());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(vecDevices[static_cast<size_t>(i)]->IsLogin()) << i;
    EXPECT_EQ(0, worker.Stop());
}

// The bridge's patrol and maker list: read through the library when it is there, nothing without it.
TEST_F(LoginDeviceTest, TheBridgeReadsMakersAndPatrolsOnlyWithTheLibrary)
{
    CWalluxBridge* pBridge = CSingleton<CWalluxBridge>::GetInstance();
    EXPECT_TRUE(pBridge->GetPatrolFlag());
    std::map<int, std::string> mapTypes;
    pBridge->GetFactoryType(mapTypes);
    EXPECT_EQ((std::map<int, std::string>{{3, "ONVIF"}, {17, std::string(64, 'X')}}), mapTypes)
        << "a name filling its slot is cut at the slot";
    pBridge->StartDecoderPatrol();
    EXPECT_STREQ("patrol;", FakeWalluxCalls());

    pBridge->SetLibraryFile(std::string());
    std::map<int, std::string> mapKept{{1, "kept"}};
    pBridge->GetFactoryType(mapKept);
    EXPECT_EQ((std::map<int, std::string>{{1, "kept"}}), mapKept);
    pBridge->StartDecoderPatrol();
    EXPECT_TRUE(pBridge->GetPatrolFlag());
}
