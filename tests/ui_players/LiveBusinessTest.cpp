// The live view's business layer over the simulated world: device logins of a page of cameras, the
// small preview dialog, and the state reports of a live preview.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "PlayWnd/CPreviewPlayFrame.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"
#include "ui_players/LiveWorldFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using LiveBusinessTest = CLiveWorldFixture;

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

    QWidget page;
    int iRefused = 0;
    bool bDone = false;
    qint64 iLoginsMs = 0;
    CGuiStallProbe probe;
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone && probe.SinceLastTick() < 50; }, 60000));
    probe.Stop();
    const qint64 iLongest = probe.Longest();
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
