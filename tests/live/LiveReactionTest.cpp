// A preview's snapshot through the device or the player, observers that call back into the preview
// through the queued path, and a camera removed from its device.

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LiveTestSupport.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CObserverBridge.h"
#include "support/TimeLimitTestSupport.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QTest>

#include <filesystem>

using namespace Vexmira;

class LiveReactionTest : public CLiveFixture
{
protected:
    void SetUp() override
    {
        CLiveFixture::SetUp();
        // An ASSERT inside a helper only leaves that helper, so the wrapper is what ends SetUp
        // here when the sign-in fails.
        ASSERT_NO_FATAL_FAILURE(SignInRootBesideAnOperator());
        CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
        params.Init();
        m_strCapture = m_strAppDir + "/Capture/";
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strCapture));
    }
    void TearDown() override
    {
        // The sign-in helper lowered the hashing limits through static calls. They outlive the
        // fixture, so they are put back for the tests that follow.
        CPasswordHash::ResetLimits();
        CLiveFixture::TearDown();
    }

    std::string m_strCapture;
};

// The cases share one running preview, so their order matters: the pause made for the last case
// lasts until Play(true) after the loop.
TEST_F(LiveReactionTest, CaptureTakesTheDevicePictureFirstThenThePlayers)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    // Pictures must have been shown before the device is made to fail, or the player would have
    // nothing to give in the second case.
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 3; }, TimeLimit(5000)));

    const struct
    {
        const char* name;
        int deviceFailures;
        bool paused; // a paused player has no picture to give
        bool done;
    } cases[] = {
        {"device", 0, false, true},
        {"player after a device failure", 1, false, true},
        {"neither", 1, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.paused)
        {
            ASSERT_TRUE(preview.Play(false));
        }
        if (c.deviceFailures)
            QuadrelSim::FailNext("QDR_CaptureJPEGPicture", QDR_ERR_NOT_SUPPORTED, c.deviceFailures);
        // Cleared for each case, so that the count below covers this capture alone: the device is
        // asked exactly once, even when it fails.
        QuadrelSim::ClearJournal();
        EXPECT_EQ(c.done, preview.Capture());
        EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CaptureJPEGPicture"));
        if (!c.done)
        {
            // With both sources failing, the error reported is the device's own code, not one from
            // the player.
            EXPECT_EQ(MakeErrorCode64(4, 1, QDR_ERR_NOT_SUPPORTED), preview.GetLastError());
            continue;
        }
        const SnapshotFileInfo row = preview.GetLastSnapshot();
        EXPECT_GT(row.LSH, 0);
        EXPECT_TRUE(std::filesystem::exists(row.FilePath));
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the path begins with the capture folder.
        EXPECT_EQ(0u, std::string(row.FilePath).rfind(m_strCapture, 0));
        EXPECT_EQ(0u, std::string(row.FileName).rfind("entrance_", 0)) << row.FileName;
        EXPECT_GT(row.FileSize, 0);
    }
    // Playing again and with no device failure left, a capture could succeed, so the refusal below
    // comes from the user's missing right.
    ASSERT_TRUE(preview.Play(true));
    // An operator without right 3.
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("operator", "pw"));
    EXPECT_FALSE(preview.Capture());
    EXPECT_EQ(MakeErrorCode64(4, 0, 401), preview.GetLastError());
    preview.StopPreview();
}

TEST_F(LiveReactionTest, ObserverThatStopsThePreviewOnConnectDoesSoThroughTheQueuedPath)
{
    // QCoreApplication keeps a reference to argc, so the variable has to live as long as the
    // application object.
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    std::vector<int> events;
    {
        // On the GUI thread, after the notification: calling back into the preview is safe here,
        // where a direct observer on the connect thread would wait for itself.
        CObserverBridge bridge(static_cast<CEventObservable<CObservablePreview>*>(&preview));
        QObject::connect(&bridge, &CObserverBridge::SignalEvent,
                         [&](int event)
                         {
                             events.push_back(event);
                             if (event == CBasePreview::STATE_CONNECTED)
                                 preview.StopPreview();
                         });
        ASSERT_TRUE(preview.StartPreview(nullptr));
        // The wait runs the event loop that delivers the queued events. It stays inside this block
        // because the bridge is gone after it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::count(events.begin(), events.end(), CBasePreview::STATE_STOPPED) == 1; },
            TimeLimit(5000)));
    }
    EXPECT_FALSE(preview.IsPreviewing());
    EXPECT_EQ((std::vector<int>{CBasePreview::STATE_STARTED, CBasePreview::STATE_CONNECTED,
                                CBasePreview::STATE_STOPPED}),
              events);
    // Only the handler stops the preview, and the device stream is closed exactly once.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopRealPlay"));
}

TEST_F(LiveReactionTest, CameraRemovedFromItsDeviceResetsThePreview)
{
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    ASSERT_TRUE(preview.StartPreview(nullptr));
    // Only the notification is sent; the test does not remove the channel itself. The preview must
    // have stopped by the time Notify returns, as the next check does not wait.
    ChannelsOf(m_hDevice)[0]->Notify(CChannel::EVENT_REMOVING);
    EXPECT_FALSE(preview.IsPreviewing());
    EXPECT_FALSE(preview.StartPreview(nullptr)); // unbound: no source
    EXPECT_EQ(MakeErrorCode64(4, 0, 1), preview.GetLastError());
}
