// A page of cameras on a dead device: the GUI thread logs in per camera, and must not wait once per
// camera for the connect time-out.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "infomgr/GroupTestFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sodium.h>

// Checks that a page of cameras on one unreachable device costs a single connect time-out and not
// one per camera. The fixture signs in a super user and clears the remembered login failures
// around the test, because they live outside the fixture. The test logs a simulated device in,
// puts its 16 channels into a group, cuts the device off and then asks for a login per camera from
// a timer on the GUI thread. A second timer measures how long that thread was held up.
class LoginStallTest : public CGroupFixture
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
        ASSERT_TRUE(users.Login("root", "pw"));
        // A failure remembered from an earlier test could answer for this one, so the memory is
        // emptied here and again in TearDown.
        ForgetFailedStreamLogins();
    }
    void TearDown() override
    {
        ForgetFailedStreamLogins();
        Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }
};

TEST_F(LoginStallTest, SixteenCamerasOfADeadDeviceCostOneTimeOut)
{
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.60");
    // With the other channel kinds at zero, the device has exactly the 16 channels that the size
    // check below relies on.
    setup.analogCount = 16;
    setup.ipCount = 0;
    setup.zeroCount = 0;
    setup.ipSources.clear();
    setup.ipAlarmInputs.clear();
    const int iWorldId = AddWorld(setup);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("gone", "192.0.2.60");
    ASSERT_FALSE(hDevice.IsEmpty());
    // Done while the device still answers, since its channels are read below.
    ASSERT_TRUE(hDevice->Login());
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->AddGroup("Lobby");
    std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras;
    unsigned uPosition = 0;
    for (const auto& hChannel : ChannelsOf(hDevice))
    {
        cameras.push_back(hGroup->AddStream(hChannel, uPosition++));
    }
    ASSERT_EQ(cameras.size(), 16u);
    // The device goes away: every login now waits for the connect time-out.
    hDevice->Logout();
    ASSERT_TRUE(QuadrelSim::SetReachable(iWorldId, false));
    ASSERT_FALSE(hDevice->IsLogin());

    // A 10-ms probe on the GUI thread measures the longest time it was kept from running.
    QWidget page;
    QElapsedTimer clock;
    qint64 iLast = 0;
    qint64 iLongest = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout,
                     [&]
                     {
                         // The gap between two ticks is the time the thread was kept busy: ticks
                         // at 100 and 1400 ms give 1300, where an idle thread gives about 10.
                         iLongest = std::max(iLongest, clock.elapsed() - iLast);
                         iLast = clock.elapsed();
                     });
    int iRefused = 0;
    bool bDone = false;
    qint64 iLoginsMs = 0;
    clock.start();
    probe.start();
    // The delay of 30 ms lets the probe tick before the logins start, so iLast is fresh when they
    // begin.
    QTimer::singleShot(30,
                       [&]
                       {
                           QElapsedTimer logins;
                           logins.start();
                           for (const auto& hCamera : cameras)
                           {
                               iRefused += LoginStreamDevice(hCamera, &page) ? 0 : 1;
                           }
                           iLoginsMs = logins.elapsed();
                           bDone = true;
                       });
    // Being done is not enough: a recent tick must also have come after the logins, or the long
    // gap would not be in iLongest yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone && clock.elapsed() - iLast < 50; }, 60000));
    probe.stop();
    EXPECT_EQ(iRefused, 16);
    // One time-out plus 300 ms of slack. With a time-out of 1000 ms the bound is 1300, while
    // sixteen waits would take 16000.
    const qint64 iBound = static_cast<qint64>(QuadrelSim::ConnectTimeout()) + 300;
    EXPECT_LE(iLongest, iBound) << iLongest << " ms";
    // The whole page costs one time-out, also where the login lets events through while it waits.
    EXPECT_LE(iLoginsMs, iBound) << iLoginsMs << " ms";
    EXPECT_FALSE(CBusinessInterfaceMgr::Instance()->LastNotice().isEmpty()) << "each refusal is told";
}
