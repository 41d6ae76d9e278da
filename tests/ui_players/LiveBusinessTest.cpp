// The live view's business layer over the simulated world: device logins of a page of cameras, the
// small preview dialog, and the state reports of a live preview.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "PlayWnd/CPreviewPlayFrame.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"
#include "infomgr/GroupTestFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sodium.h>

class LiveBusinessTest : public CGroupFixture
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

    // A world encoder with its analog channels as cameras of one group.
    std::vector<Vexmira::CHandle<Vexmira::CStream>> Cameras(const std::string& strAddress, int iCount,
                                                            int* pWorldId = nullptr)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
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

TEST_F(LiveBusinessTest, SixteenCamerasOfADeadDeviceCostOneTimeOut)
{
    int iWorldId = -1;
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras = Cameras("192.0.2.60", 16, &iWorldId);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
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
                         iLongest = std::max(iLongest, clock.elapsed() - iLast);
                         iLast = clock.elapsed();
                     });
    int iRefused = 0;
    bool bDone = false;
    qint64 iLoginsMs = 0;
    clock.start();
    probe.start();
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone && clock.elapsed() - iLast < 50; }, 60000));
    probe.stop();
    EXPECT_EQ(iRefused, 16);
    const qint64 iBound = static_cast<qint64>(QuadrelSim::ConnectTimeout()) + 300;
    EXPECT_LE(iLongest, iBound) << iLongest << " ms";
    // The whole page costs one time-out, also where the login lets events through while it waits.
    EXPECT_LE(iLoginsMs, iBound) << iLoginsMs << " ms";
    EXPECT_FALSE(CBusinessInterfaceMgr::Instance()->LastNotice().isEmpty()) << "each refusal is told";
}

TEST_F(LiveBusinessTest, PreviewDialogRunsOneSourceAtATime)
{
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras = Cameras("192.0.2.61", 2);
    ASSERT_EQ(cameras.size(), 2u);
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    m_hDevice->GetChannels(channels);
    CPreviewPlayDlg dialog;
    QSignalSpy closed(&dialog, &CPreviewPlayDlg::ClosedSignal);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(300, 275));

    ASSERT_TRUE(dialog.StartChannelPreview(channels[1]));
    ASSERT_TRUE(dialog.StartStreamPreview(cameras[0]));
    EXPECT_TRUE(dialog.IsPreviewing());
    EXPECT_EQ(dialog.Frame()->GetStream(), cameras[0]) << "the camera runs, the channel was stopped";
    EXPECT_TRUE(dialog.Surface()->updatesEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Surface()->CurrentImage().isNull(); }, 5000));
    ASSERT_TRUE(dialog.StartChannelPreview(channels[1]));
    EXPECT_TRUE(dialog.Frame()->GetStream().IsEmpty()) << "the channel runs, the camera was stopped";

    dialog.close();
    EXPECT_FALSE(dialog.IsPreviewing());
    EXPECT_EQ(closed.count(), 1);
    dialog.show();
    dialog.close();
    EXPECT_EQ(closed.count(), 2) << "closing while idle still tells";

    // Without the preview right: the right's message, and the surface does not repaint.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    EXPECT_FALSE(dialog.StartStreamPreview(cameras[1]));
    EXPECT_FALSE(dialog.IsPreviewing());
    EXPECT_FALSE(dialog.Surface()->updatesEnabled());
    EXPECT_FALSE(CBusinessInterfaceMgr::Instance()->LastNotice().isEmpty());
}

TEST_F(LiveBusinessTest, RepeatedStreamStatesReachTheWindowOncePerChange)
{
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras = Cameras("192.0.2.62", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewStreamMgr mgr;
    mgr.GetPreview()->SetStream(cameras[0]);
    std::vector<int> states;
    std::vector<uint> lshs;
    QObject::connect(&mgr, &CPreviewStreamMgr::UpdatePlayStateSig,
                     [&](int iState, uint uLsh)
                     {
                         states.push_back(iState);
                         lshs.push_back(uLsh);
                     });
    using Preview = Vexmira::CBasePreview;
    for (int iState : {Preview::STATE_CONNECTED, Preview::STATE_CONNECT_FAILED, Preview::STATE_CONNECT_FAILED,
                       Preview::STATE_CONNECTED, Preview::STATE_CONNECTED, Preview::STATE_CONNECTED,
                       Preview::STATE_CONNECT_FAILED})
    {
        mgr.GetPreview()->Notify(iState);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return states.size() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(states, (std::vector<int>{Preview::STATE_CONNECT_FAILED, Preview::STATE_CONNECTED,
                                        Preview::STATE_CONNECT_FAILED}));
    EXPECT_EQ(lshs.front(), static_cast<uint>(Info(cameras[0]).LSH));
}
