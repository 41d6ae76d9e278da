// What another thread sees of a device or NVR while a login or a logout runs: look-ups by serial
// number during a first login, and a refresh that runs while a logout is under way. Run under the
// thread sanitizer build too.

#include "DeviceTestFixture.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "RootSignIn.h"

#include <quadrel/Quadrel.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;
using QuadrelSim::DeviceKind;

namespace
{

constexpr const char* SERIAL = "RACE-SERIAL-0042";

// Looks the serial number up while a first login writes it: only the whole number may ever find the
// object, never a part of it, and once the login has returned the whole number does.
void LookUpWhileLoggingIn(const std::function<bool()>& login,
                          const std::function<bool(const std::string&)>& finds)
{
    std::atomic<bool> bDone{false};
    std::atomic<int> iPartFound{0};
    std::thread looker(
        [&]
        {
            const std::string strPart = std::string(SERIAL).substr(0, 5);
            while (!bDone)
            {
                if (finds(strPart))
                {
                    ++iPartFound;
                }
                finds(SERIAL);
            }
        });
    EXPECT_TRUE(login());
    bDone = true;
    looker.join();
    EXPECT_EQ(0, iPartFound.load()) << "a half-written serial number matched";
    EXPECT_TRUE(finds(SERIAL));
}

} // namespace

class LoginRaceTest : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
    }

    CRootSignIn m_root;
};

TEST_F(LoginRaceTest, TheSerialNumberOfADeviceIsLookedUpWhileItsFirstLoginWritesIt)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.80");
    setup.serial = SERIAL;
    AddWorld(setup);
    const CHandle<CDevice> hDevice = AddByAddress("racing encoder", "192.0.2.80");
    ASSERT_FALSE(hDevice.IsEmpty());
    LookUpWhileLoggingIn([&] { return hDevice->Login(); },
                         [&](const std::string& strSerial)
                         {
                             const CHandle<CDevice> hFound = Manager()->GetDeviceBySerial(strSerial);
                             EXPECT_TRUE(hFound.IsEmpty() || hFound == hDevice);
                             return !hFound.IsEmpty();
                         });
}

TEST_F(LoginRaceTest, TheSerialNumberOfAnNVRIsLookedUpWhileItsFirstLoginWritesIt)
{
    AddWorldDevice(DeviceKind::NVR, "192.0.2.81", PORT, -1, SERIAL);
    CNVRMgr* pNVRs = CSingleton<CNVRMgr>::GetInstance();
    pNVRs->Init();
    const CHandle<CNVR> hNVR =
        pNVRs->AddNVRByAddress("racing recorder", "192.0.2.81", PORT, "admin", "12345");
    ASSERT_FALSE(hNVR.IsEmpty());
    LookUpWhileLoggingIn([&] { return hNVR->Login(); },
                         [&](const std::string& strSerial)
                         {
                             const CHandle<CNVR> hFound = pNVRs->GetNVRByIdentifier(strSerial);
                             EXPECT_TRUE(hFound.IsEmpty() || hFound == hNVR);
                             return !hFound.IsEmpty();
                         });
    pNVRs->Release();
}

// A logout lets the device's lock go while it takes the channels offline; a refresh that runs then
// (here started by an observer of the last channel going offline, and waited for) must find the
// session over instead of setting the channels online again and reading IP alarm inputs for a
// device that is being logged out.
TEST_F(LoginRaceTest, ARefreshDuringALogoutLeavesTheDeviceLoggedOut)
{
    AddWorld(EncoderSetup("192.0.2.82"));
    const CHandle<CDevice> hDevice = AddByAddress("refreshed while leaving", "192.0.2.82");
    ASSERT_TRUE(hDevice->Login());
    std::vector<CHandle<CChannel>> vecChannels;
    hDevice->GetChannels(vecChannels);
    ASSERT_EQ(7u, vecChannels.size());
    const CHandle<CChannel> hZero = vecChannels.back();
    ASSERT_EQ(CChannel::TYPE_ZERO, hZero->GetInfo()->ChannelType);
    ASSERT_TRUE(hZero->IsOnline());
    // The zero channel is the last to go offline; the refresh leaves it offline, so the refresh does
    // not notify the channel whose notification is running.
    QDR_ZEROCHAN_CFG struZero{};
    const int32_t iZeroNo = hZero->GetInfo()->ChannelNo;
    ASSERT_TRUE(QDR_GetDVRConfig(hDevice->GetUserID(), QDR_GET_ZEROCHAN_CFG, iZeroNo, &struZero,
                                 sizeof(struZero), nullptr));
    struZero.enable = 0;
    ASSERT_TRUE(
        QDR_SetDVRConfig(hDevice->GetUserID(), QDR_SET_ZEROCHAN_CFG, iZeroNo, &struZero, sizeof(struZero)));
    // IP channels the device turned off, so that a refresh would also read IP alarm inputs again.
    for (size_t i = 4; i < 6; ++i)
    {
        vecChannels[i]->SetOffline();
    }

    class CRefreshOnOffline : public CObserver
    {
    public:
        CRefreshOnOffline(const CHandle<CChannel>& hChannel, const CHandle<CDevice>& hDevice)
            : m_hChannel(hChannel), m_hDevice(hDevice)
        {
            Attach(m_hChannel.GetLink());
        }
        ~CRefreshOnOffline() override { Detach(m_hChannel.GetLink()); }
        void Update() override
        {
            if (m_hChannel->GetEventType() == CChannel::EVENT_OFFLINE && m_iRefreshes++ == 0)
            {
                const CHandle<CDevice> hDevice = m_hDevice;
                m_bRefreshed =
                    std::async(std::launch::async, [hDevice] { return hDevice->RefreshDevice(); }).get();
            }
        }
        const CHandle<CChannel> m_hChannel;
        const CHandle<CDevice> m_hDevice;
        int m_iRefreshes = 0;
        bool m_bRefreshed = false;
    } refresher(hZero, hDevice);

    hDevice->Logout();

    EXPECT_EQ(1, refresher.m_iRefreshes);
    EXPECT_FALSE(refresher.m_bRefreshed) << "the refresh found the session over";
    EXPECT_FALSE(hDevice->IsLogin());
    for (const CHandle<CChannel>& hChannel : vecChannels)
    {
        EXPECT_FALSE(hChannel->IsOnline()) << hChannel->GetInfo()->Name;
    }
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    hDevice->GetAlarmIns(vecAlarmIns);
    EXPECT_TRUE(vecAlarmIns.empty());
    EXPECT_EQ(0, QuadrelSim::SessionCount());
}
