// A device, NVR or decoder removed by its manager while its login runs on another thread: the
// login finishes on a live object, every handle is empty at once, and the object goes (logging
// out) when the login returns. Run under the address and thread sanitizer builds too.

#include "DeviceTestFixture.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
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

} // namespace

class RemovalDuringLoginTest : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        CSingleton<CNVRMgr>::GetInstance()->Init();
    }

    void TearDown() override
    {
        CSingleton<CDecoderMgr>::GetInstance()->Clear();
        CSingleton<CNVRMgr>::GetInstance()->Release();
        CDeviceFixture::TearDown();
    }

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
            EXPECT_NE(std::future_status::ready, login.wait_for(std::chrono::seconds(0)))
                << "the login is still in flight";
        }

        // Two seconds of world time pass in two milliseconds.
        QuadrelSim::SetClockScale(1000.0);
        QuadrelSim::ResumeClock();
        login.get();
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
