// A device, NVR or decoder removed by its manager while its login runs on another thread: the
// login finishes on a live object, every handle is empty at once, and the object goes (logging
// out) when the login returns. Run under the address and thread sanitizer builds too.

#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DeviceTestFixture.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogService.h"
#include "RootSignIn.h"
#include "support/ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

using namespace Vexmira;
using QuadrelSim::DeviceKind;

namespace
{

// Every answer of the slow device takes this long in world time.
constexpr int64_t LATENCY_MS = 2000;

// Notices that reach a handle's link, kept under a lock: the object notifies on the login thread.
template <typename T> class CLockedLinkLog : public CObserver
{
public:
    explicit CLockedLinkLog(const CHandle<T>& hObject) : m_hObject(hObject) { Attach(m_hObject.GetLink()); }
    ~CLockedLinkLog() override { Detach(m_hObject.GetLink()); }
    void Update() override
    {
        const bool bEmpty = m_hObject.IsEmpty();
        std::lock_guard lock(m_mutex);
        ++m_iNotices;
        m_bLastSawEmpty = bEmpty;
    }
    int Notices()
    {
        std::lock_guard lock(m_mutex);
        return m_iNotices;
    }
    bool LastSawEmpty()
    {
        std::lock_guard lock(m_mutex);
        return m_bLastSawEmpty;
    }

private:
    const CHandle<T> m_hObject;
    std::mutex m_mutex;
    int m_iNotices = 0;
    bool m_bLastSawEmpty = false;
};

// Event codes the object itself sends, heard by an observer attached to the object rather than to
// its link: what a login that ends on a removed object may still tell.
template <typename T> class CLockedObjectLog : public CObserver
{
public:
    explicit CLockedObjectLog(T* pObject) : m_pObject(pObject) { Attach(pObject); }
    ~CLockedObjectLog() override { DetachAll(); }
    void Update() override
    {
        const int iEvent = m_pObject->GetEventType();
        std::lock_guard lock(m_mutex);
        m_vecEvents.push_back(iEvent);
    }
    std::vector<int> Events()
    {
        std::lock_guard lock(m_mutex);
        return m_vecEvents;
    }

private:
    T* const m_pObject;
    std::mutex m_mutex;
    std::vector<int> m_vecEvents;
};

// Rows that name a device, channel, NVR or decoder that is no longer stored.
int64_t OrphanRows()
{
    static const char* const s_szQueries[] = {
        "SELECT COUNT(*) FROM TInfo_Channel WHERE DeviceLSH NOT IN (SELECT LSH FROM TInfo_Device);",
        "SELECT COUNT(*) FROM TInfo_Channel WHERE NVRLSH != -1 AND NVRLSH NOT IN (SELECT LSH FROM "
        "TInfo_NVR);",
        "SELECT COUNT(*) FROM TInfo_Preset WHERE ChannelLSH NOT IN (SELECT LSH FROM TInfo_Channel);",
        "SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE DeviceLSH != -1 AND DeviceLSH NOT IN "
        "(SELECT LSH FROM TInfo_Device);",
        "SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE NVRLSH != -1 AND NVRLSH NOT IN (SELECT LSH FROM "
        "TInfo_NVR);",
        "SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE DecoderLSH != -1 AND DecoderLSH NOT IN "
        "(SELECT LSH FROM TInfo_Decoder);",
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE DeviceLSH != -1 AND DeviceLSH NOT IN "
        "(SELECT LSH FROM TInfo_Device);",
    };
    int64_t iTotal = 0;
    for (const char* pszQuery : s_szQueries)
    {
        int64_t iCount = -1;
        EXPECT_TRUE(QueryInt(pszQuery, {}, iCount)) << pszQuery;
        iTotal += iCount;
    }
    return iTotal;
}

// The module's log lines written while it lives, read back once the writer has drained its queue.
class CLogCapture
{
public:
    explicit CLogCapture(std::string strDir) : m_strDir(std::move(strDir))
    {
        std::filesystem::create_directories(m_strDir);
        InitLogService();
        SetLogLevel(LOG_INF);
        EnableLogTarget(LOG_TARGET_FILE, (m_strDir + "/").c_str(), 0, 0);
    }
    ~CLogCapture() { Stop(); }

    std::string Stop()
    {
        if (!m_bStopped)
        {
            m_bStopped = true;
            FiniLogService(false);
            for (const auto& entry : std::filesystem::directory_iterator(m_strDir))
            {
                std::ifstream in(entry.path(), std::ios::binary);
                m_strText.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return m_strText;
    }

private:
    std::string m_strDir;
    bool m_bStopped = false;
    std::string m_strText;
};

bool WaitForHang()
{
    return PollUntil([] { return QuadrelSim::HangingCalls() != 0; }, std::chrono::seconds(10),
                     std::chrono::milliseconds(1));
}

} // namespace

class RemovalDuringLoginTest : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        CSingleton<CNVRMgr>::GetInstance()->Init();
    }

    void TearDown() override
    {
        CSingleton<CDecoderMgr>::GetInstance()->Clear();
        CSingleton<CNVRMgr>::GetInstance()->Release();
        CDeviceFixture::TearDown();
    }

    CRootSignIn m_root;

    static void MakeSlow(int iWorldId) { ASSERT_TRUE(QuadrelSim::SetLatency(iWorldId, LATENCY_MS)); }

    // Starts the login with the world clock stopped, lets the first answer through once the login
    // waits for it (it then waits for the next one), starts the removal, and lets the login finish. A
    // decoder's getters wait for a running login, so its removal finishes after the login.
    template <typename T>
    void RemoveDuringLogin(CHandle<T> hObject, const std::function<void()>& remove,
                           const std::function<int32_t()>& count, bool bRemovalWaitsForLogin)
    {
        const int32_t iCountBefore = count();
        const CHandle<T> hCopy = hObject;
        QuadrelSim::PauseClock();
        std::future<bool> login =
            std::async(std::launch::async, [hCaller = hObject] { return hCaller->Login(); });
        ASSERT_TRUE(LetFirstAnswerThrough(login)) << "the login never waited for the world";
        CLockedLinkLog<T> linkLog(hCopy);

        std::future<void> removal = std::async(std::launch::async, remove);
        int iNoticesAtRemoval = -1;
        if (!bRemovalWaitsForLogin)
        {
            removal.get();
            iNoticesAtRemoval = linkLog.Notices();
            EXPECT_EQ(iCountBefore - 1, count());
            EXPECT_TRUE(hObject.IsEmpty());
            EXPECT_TRUE(hCopy.IsEmpty());
            EXPECT_THROW(hCopy->Login(), CGeneralHandleException<T>);
            EXPECT_TRUE(linkLog.LastSawEmpty()) << "the link's last notice";
            // With the clock stopped the login is still waiting for the world, unless the removal
            // came before it looked at the answer: then it has ended at once, as a failure.
            if (login.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            {
                EXPECT_FALSE(login.get()) << "a login that ended at once saw the removal";
            }
        }

        // Two seconds of world time pass in two milliseconds.
        QuadrelSim::SetClockScale(1000.0);
        QuadrelSim::ResumeClock();
        if (login.valid())
        {
            login.get();
        }
        if (removal.valid())
        {
            removal.get();
        }
        EXPECT_EQ(iCountBefore - 1, count());
        EXPECT_TRUE(hCopy.IsEmpty());
        EXPECT_EQ(0, QuadrelSim::SessionCount()) << "the object went, logging out, after its login";
        EXPECT_TRUE(linkLog.LastSawEmpty());
        if (iNoticesAtRemoval >= 0)
        {
            EXPECT_EQ(iNoticesAtRemoval, linkLog.Notices()) << "nothing reaches the emptied link";
        }
        EXPECT_THROW(hObject->Login(), CHandleException);
    }

private:
    static bool LetFirstAnswerThrough(std::future<bool>& login)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (QuadrelSim::AdvanceToNextWait())
            {
                return true;
            }
            if (login.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready)
            {
                return false;
            }
        }
        return false;
    }
};

TEST_F(RemovalDuringLoginTest, ADeviceGoesWhenItsLoginReturns)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.60");
    setup.latencyMs = LATENCY_MS;
    AddWorld(setup);
    const CHandle<CDevice> hDevice = AddByAddress("slow encoder", "192.0.2.60");
    ASSERT_FALSE(hDevice.IsEmpty());
    RemoveDuringLogin(
        hDevice, [&] { Manager()->DeleteDevice(hDevice); },
        []
        {
            std::vector<CHandle<CDevice>> vecDevices;
            Manager()->GetAllDevices(vecDevices);
            return static_cast<int32_t>(vecDevices.size());
        },
        false);
}

TEST_F(RemovalDuringLoginTest, AnNVRGoesWhenItsLoginReturns)
{
    MakeSlow(AddWorldDevice(DeviceKind::NVR, "192.0.2.61", PORT));
    CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
    const CHandle<CNVR> hNVR = pNVRs->AddNVRByAddress("slow recorder", "192.0.2.61", PORT, "admin", "12345");
    ASSERT_FALSE(hNVR.IsEmpty());
    RemoveDuringLogin(
        hNVR, [&] { pNVRs->RemoveNVR(hNVR); },
        [pNVRs]
        {
            std::vector<CHandle<CNVR>> vecNVRs;
            pNVRs->GetNVRs(vecNVRs);
            return static_cast<int32_t>(vecNVRs.size());
        },
        false);
}

TEST_F(RemovalDuringLoginTest, ADecoderGoesWhenItsLoginReturns)
{
    MakeSlow(AddWorldDevice(DeviceKind::Decoder, "192.0.2.62", PORT, 27, "DEC-SLOW"));
    int iDecoderLSH = -1;
    ASSERT_TRUE(
        InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                  "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, "
                  "DecodingResolution) VALUES ('slow decoder', '192.0.2.62', 'admin', '12345', ?, '', "
                  "'', 0, 0, 0, 0, 0, 1);",
                  {PORT}, iDecoderLSH));
    CDecoderMgr* pDecoders = CSingleton<CDecoderMgr>::GetInstance();
    pDecoders->Init();
    const CHandle<CDecoder> hDecoder = pDecoders->GetDecoderAt(0);
    ASSERT_FALSE(hDecoder.IsEmpty());
    RemoveDuringLogin(
        hDecoder, [&] { pDecoders->DeleteDecoder(hDecoder); },
        [pDecoders] { return pDecoders->GetDecoderCount(); }, true);
}

// The SDK call a login is held in while its object is removed: the login itself, or the first
// configuration read after the device answered (the device has written its channel rows by then).
struct HungLoginCase
{
    const char* pszName;
    const char* pszHungCall;
    const char* pszDecoderHungCall; // a decoder reads its abilities instead of a configuration
};

void PrintTo(const HungLoginCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class RemovalDuringHungLoginTest : public RemovalDuringLoginTest,
                                   public ::testing::WithParamInterface<HungLoginCase>
{
protected:
    // The object goes while its login hangs in the world. A device or NVR is removed at once and
    // its login, once let go, ends logged out and tells nobody; a decoder's removal waits for its
    // login. Either way no session and no row that names a missing object is left, and the module
    // starts cleanly twice over what is stored.
    template <typename T>
    void RemoveDuringHungLogin(const char* pszHungCall, CHandle<T> hObject, const std::string& strName,
                               const std::function<void()>& remove, const std::function<int32_t()>& count,
                               const std::function<void()>& restart, bool bRemovalWaitsForLogin)
    {
        CLogCapture logCapture(m_strAppDir + "/Log");
        const int32_t iCountBefore = count();
        QuadrelSim::Fault hang;
        hang.function = pszHungCall;
        hang.delayMs = -1;
        QuadrelSim::InjectFault(hang);
        std::future<bool> login =
            std::async(std::launch::async, [hCaller = hObject] { return hCaller->Login(); });
        ASSERT_TRUE(WaitForHang()) << "the login never reached " << hang.function;
        CLockedObjectLog<T> objectLog(hObject.Pin().get());

        std::future<void> removal = std::async(std::launch::async, remove);
        if (!bRemovalWaitsForLogin)
        {
            removal.get();
            EXPECT_EQ(iCountBefore - 1, count());
            EXPECT_TRUE(hObject.IsEmpty());
            EXPECT_EQ(1, QuadrelSim::HangingCalls()) << "the login is still in flight";
        }
        QuadrelSim::ReleaseHangs();
        EXPECT_EQ(bRemovalWaitsForLogin, login.get());
        if (removal.valid())
        {
            removal.get();
        }

        const std::vector<int> vecEvents = objectLog.Events();
        EXPECT_EQ(bRemovalWaitsForLogin ? 1 : 0,
                  std::count(vecEvents.begin(), vecEvents.end(), T::EVENT_LOGIN));
        EXPECT_EQ(iCountBefore - 1, count());
        EXPECT_EQ(0, QuadrelSim::SessionCount());
        EXPECT_EQ(0, OrphanRows());
        const std::string strLog = logCapture.Stop();
        EXPECT_EQ(bRemovalWaitsForLogin, strLog.find(strName) != std::string::npos) << strLog;

        for (int iStart = 0; iStart < 2; ++iStart)
        {
            restart();
            EXPECT_EQ(iCountBefore - 1, count()) << "start-up " << iStart + 1;
            EXPECT_EQ(0, OrphanRows()) << "start-up " << iStart + 1;
        }
    }
};

TEST_P(RemovalDuringHungLoginTest, ADevice)
{
    AddWorld(EncoderSetup("192.0.2.63"));
    // A device that stays: its rows and channels come back at every start-up.
    AddWorld(EncoderSetup("192.0.2.64"));
    const CHandle<CDevice> hKept = AddByAddress("kept encoder", "192.0.2.64");
    ASSERT_TRUE(hKept->Login());
    hKept->Logout();
    const CHandle<CDevice> hDevice = AddByAddress("hung encoder", "192.0.2.63");
    ASSERT_FALSE(hDevice.IsEmpty());
    ALARM_GUARD_DATA struGuard;
    struGuard.DeviceLSH = hDevice->GetInfo()->LSH;
    ASSERT_TRUE(CAlarmGuardDataProcess::Insert(struGuard));
    ASSERT_TRUE(
        ExecuteSQL("INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, PermissionType) VALUES (1, ?, 1);",
                   {struGuard.DeviceLSH}));
    const auto count = []
    {
        std::vector<CHandle<CDevice>> vecDevices;
        Manager()->GetAllDevices(vecDevices);
        return static_cast<int32_t>(vecDevices.size());
    };
    RemoveDuringHungLogin(
        GetParam().pszHungCall, hDevice, "hung encoder", [&] { Manager()->DeleteDevice(hDevice); }, count,
        []
        {
            Manager()->Clear();
            Manager()->Init();
            const CHandle<CDevice> hLoaded = Manager()->GetDeviceByName("kept encoder");
            ASSERT_FALSE(hLoaded.IsEmpty());
            std::vector<CHandle<CChannel>> vecChannels;
            hLoaded->GetChannels(vecChannels);
            EXPECT_EQ(7u, vecChannels.size());
        },
        false);
}

TEST_P(RemovalDuringHungLoginTest, AnNVR)
{
    AddWorldDevice(DeviceKind::NVR, "192.0.2.65", PORT);
    CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
    const CHandle<CNVR> hNVR = pNVRs->AddNVRByAddress("hung recorder", "192.0.2.65", PORT, "admin", "12345");
    ASSERT_FALSE(hNVR.IsEmpty());
    ALARM_GUARD_DATA struGuard;
    struGuard.NVRLSH = hNVR->GetInfo()->LSH;
    ASSERT_TRUE(CAlarmGuardDataProcess::Insert(struGuard));
    RemoveDuringHungLogin(
        GetParam().pszHungCall, hNVR, "hung recorder", [&] { pNVRs->RemoveNVR(hNVR); },
        [pNVRs]
        {
            std::vector<CHandle<CNVR>> vecNVRs;
            pNVRs->GetNVRs(vecNVRs);
            return static_cast<int32_t>(vecNVRs.size());
        },
        [pNVRs]
        {
            pNVRs->Release();
            pNVRs->Init();
        },
        false);
}

TEST_P(RemovalDuringHungLoginTest, ADecoder)
{
    AddWorldDevice(DeviceKind::Decoder, "192.0.2.66", PORT, 27, "DEC-HUNG");
    int iDecoderLSH = -1;
    ASSERT_TRUE(
        InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                  "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, "
                  "DecodingResolution) VALUES ('hung decoder', '192.0.2.66', 'admin', '12345', ?, '', "
                  "'', 0, 0, 0, 0, 0, 1);",
                  {PORT}, iDecoderLSH));
    ALARM_GUARD_DATA struGuard;
    struGuard.DecoderLSH = iDecoderLSH;
    ASSERT_TRUE(CAlarmGuardDataProcess::Insert(struGuard));
    CDecoderMgr* pDecoders = CSingleton<CDecoderMgr>::GetInstance();
    pDecoders->Init();
    const CHandle<CDecoder> hDecoder = pDecoders->GetDecoderAt(0);
    ASSERT_FALSE(hDecoder.IsEmpty());
    RemoveDuringHungLogin(
        GetParam().pszDecoderHungCall, hDecoder, "hung decoder", [&] { pDecoders->DeleteDecoder(hDecoder); },
        [pDecoders] { return pDecoders->GetDecoderCount(); },
        [pDecoders]
        {
            pDecoders->Clear();
            pDecoders->Init();
        },
        true);
}

INSTANTIATE_TEST_SUITE_P(, RemovalDuringHungLoginTest,
                         ::testing::Values(HungLoginCase{"InTheLogin", "QDR_Login_V30", "QDR_Login_V30"},
                                           HungLoginCase{"AfterTheDeviceAnswered", "QDR_GetDVRConfig",
                                                         "QDR_GetDeviceAbility"}),
                         [](const auto& info) { return std::string(info.param.pszName); });
