// A demo device's camera in a preview on a test surface, end to end through the world, the shared
// source, the play stream and the player.

#include "LiveTestSupport.h"
#include "PreviewEx/CRealStreamMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QTest>

#include <atomic>

using namespace Vexmira;

namespace
{

// Preview notifications as they come (the events a UI adapter would queue).
class CPreviewLog : public CObserver
{
public:
    explicit CPreviewLog(CBasePreview& preview) : m_preview(preview) { Attach(&m_preview); }
    ~CPreviewLog() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(m_preview.GetEventType());
    }
    std::vector<int> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    bool Saw(int event)
    {
        const auto events = Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

private:
    CBasePreview& m_preview;
    std::mutex m_mutex;
    std::vector<int> m_events;
};

bool Rising(const std::vector<int>& barcodes)
{
    for (size_t i = 1; i < barcodes.size(); ++i)
        if (barcodes[i] <= barcodes[i - 1])
            return false;
    return true;
}

// A draw hook that counts its calls.
struct CDrawCount
{
    std::atomic<int> calls{0};
};

void CountDraw(int32_t, QPainter*, void* pUser)
{
    auto* pCount = static_cast<CDrawCount*>(pUser);
    ++pCount->calls;
}

} // namespace

using LivePreviewE2E = CLiveFixture;

// The hook is set right after the start, while the delivery thread opens the player: the player gets it
// with its own user pointer either way (the thread checker reported the unguarded pair).
TEST_F(LivePreviewE2E, DrawHookSetWhileThePlayerOpensReachesThePlayer)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    CDrawCount count;
    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    preview.RegisterDrawFun(&CountDraw, &count);
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 5 && count.calls > 0; }, TimeLimit(5000)));
    preview.StopPreview();
}

TEST_F(LivePreviewE2E, FourSecondsOfWorldTimeShowRisingFramesAndTwoPreviewsShareOneStream)
{
    CBarcodeSurface surfaceA, surfaceB;
    CPreviewStream previewA, previewB;
    CPreviewLog logA(previewA);
    previewA.SetStream(m_hStream);
    ASSERT_TRUE(previewA.StartPreview(surfaceA.Window()));
    EXPECT_TRUE(previewA.IsPreviewing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return surfaceA.Count() > 0; }, TimeLimit(5000)));
    const int64_t start = QuadrelSim::Now();
    const size_t before = surfaceA.Count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::Now() - start >= 4000; }, TimeLimit(10000)));
    std::vector<int> barcodes = surfaceA.Barcodes();
    barcodes.erase(barcodes.begin(), barcodes.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_GE(barcodes.size(), 95u);
    EXPECT_TRUE(Rising(barcodes));
    EXPECT_TRUE(logA.Saw(CBasePreview::STATE_STARTED));
    EXPECT_TRUE(logA.Saw(CBasePreview::STATE_CONNECTED));

    previewB.SetStream(m_hStream);
    ASSERT_TRUE(previewB.StartPreview(surfaceB.Window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return surfaceB.Count() > 5; }, TimeLimit(5000)));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_RealPlay_V30"));
    tagRealStreamParam param;
    ASSERT_TRUE(previewB.GetRealStreamParam(param));
    EXPECT_EQ(2, CSingleton<CRealStreamMgr>::GetInstance()->GetUseCount(param));

    previewA.StopPreview();
    EXPECT_TRUE(logA.Saw(CBasePreview::STATE_STOPPED));
    const size_t shownB = surfaceB.Count();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return surfaceB.Count() > shownB + 5; }, TimeLimit(5000))); // B plays on
    previewB.StopPreview();
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopRealPlay"));
}

TEST_F(LivePreviewE2E, OfflineChannelRefusesTheStartAndAChannelThatReturnsShowsThePictureAgain)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    const auto hChannel = ChannelsOf(m_hDevice)[0];
    hChannel->SetOffline();
    EXPECT_FALSE(preview.StartPreview(surface.Window()));
    EXPECT_EQ(MakeErrorCode64(4, 0, 24), preview.GetLastError());
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_RealPlay_V30"));
    hChannel->SetOnline();

    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 5; }, TimeLimit(5000)));
    hChannel->SetOffline();
    EXPECT_TRUE(preview.IsPreviewing()); // attached in its own eyes, without a source
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopRealPlay"));
    hChannel->SetOnline();
    // Pictures decoded before the stop may still be drawn: count only those after the new start.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QuadrelSim::CountCalls("QDR_RealPlay_V30") == 2; }, TimeLimit(5000)));
    const size_t shown = surface.Count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > shown + 10; }, TimeLimit(5000)));
    EXPECT_EQ(2, QuadrelSim::CountCalls("QDR_RealPlay_V30"));
    preview.StopPreview();
}

TEST_F(LivePreviewE2E, StartWithoutSourceAndCaptureWhileStoppedAreRefused)
{
    CPreviewStream preview;
    EXPECT_FALSE(preview.StartPreview(nullptr));
    EXPECT_EQ(MakeErrorCode64(4, 0, 1), preview.GetLastError());
    preview.SetStream(m_hStream);
    EXPECT_FALSE(preview.Capture()); // stopped: false, the error stays
    EXPECT_EQ(MakeErrorCode64(4, 0, 1), preview.GetLastError());
    EXPECT_FALSE(preview.Play(false));
}

TEST_F(LivePreviewE2E, DeviceSideSplitBlocksNewHeadAndStallKeepThePictureRight)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 5; }, TimeLimit(5000)));
    tagRealStreamParam param;
    ASSERT_TRUE(preview.GetRealStreamParam(param));
    CRecordingUser user; // a second user of the same source sees the blocks as they come
    CRealStreamWrapper wrapper;
    bool bAttached = false;
    wrapper.Attach(&bAttached, &user, param);
    ASSERT_TRUE(bAttached);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.Blocks().size() > 3; }, TimeLimit(5000)));
    const auto shownSince = [&](size_t from)
    {
        std::vector<int> barcodes = surface.Barcodes();
        barcodes.erase(barcodes.begin(), barcodes.begin() + static_cast<std::ptrdiff_t>(from));
        return barcodes;
    };

    // Blocks cut into pieces by the device still make whole pictures, in order.
    QuadrelSim::SetLiveSplit(5);
    size_t from = surface.Count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > from + 25; }, TimeLimit(5000)));
    EXPECT_TRUE(Rising(shownSince(from)));
    QuadrelSim::SetLiveSplit(1);

    // A new head reaches every user of the source once; the picture goes on.
    const auto heads = [&]
    {
        const auto blocks = user.Blocks();
        return std::count_if(blocks.begin(), blocks.end(), [](const auto& b) { return b.first == 1; });
    };
    const auto headsBefore = heads();
    EXPECT_FALSE(QuadrelSim::ChangeLiveHead(m_iWorldDevice + 100));
    EXPECT_TRUE(QuadrelSim::ChangeLiveHead(m_iWorldDevice));
    EXPECT_TRUE(QTest::qWaitFor([&] { return heads() == headsBefore + 1; }, TimeLimit(5000)));
    from = surface.Count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > from + 10; }, TimeLimit(5000)));
    EXPECT_EQ(headsBefore + 1, heads());

    // A stalled device sends nothing and nothing is shown; released well inside the reconnect
    // time, the same stream goes on without a new connection.
    QuadrelSim::StallLive(true);
    // What the player already holds is shown first.
    EXPECT_TRUE(SettlesWithin<size_t>([&] { return surface.Count(); }, 200));
    const size_t stalledShown = surface.Count();
    const size_t stalledBlocks = user.Blocks().size();
    EXPECT_TRUE(StaysFalseFor(
        [&] { return surface.Count() != stalledShown || user.Blocks().size() != stalledBlocks; }, 500));
    QuadrelSim::StallLive(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > stalledShown + 10; }, TimeLimit(5000)));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_RealPlay_V30"));
    wrapper.Detach(&user);
    preview.StopPreview();
}
