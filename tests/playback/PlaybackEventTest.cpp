// Event search and event playback over the simulated world's motion events.

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/CSingleton.h"
#include "RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <chrono>

using namespace Vexmira;

namespace
{

class PlaybackEventTest : public CRemotePlaybackFixture
{
protected:
    void SetUp() override
    {
        CRemotePlaybackFixture::SetUp();
        m_channels = ChannelsOf(m_hDevice);
        ASSERT_GE(m_channels.size(), 2u);
        StreamInfo info;
        m_hStream->GetInfo(info);
        m_iStreamLSH = info.LSH;
    }

    // Yesterday's motion searched and channel 1 put in one pane shown on pWindow; gives the start of the
    // channel's first event.
    void SetOnePane(CPlaybackEvent& engine, void* pWindow, int64_t& i64Start)
    {
        ASSERT_TRUE(engine.FindEventFiles(m_channels[0], m_iYesterday10, m_iYesterday10 + 3600));
        const auto index = engine.GetChannelIndex();
        ASSERT_TRUE(index.count(1));
        ASSERT_TRUE(engine.SetPlayChannels({1}, {pWindow}, {"a"}, "entrance", {m_iStreamLSH}));
        i64Start = index.at(1).front()->GetRawStartTime();
    }

    // The same pane, playing from its first event.
    void PlayOnePane(CPlaybackEvent& engine, void* pWindow)
    {
        int64_t i64Start = -1;
        ASSERT_NO_FATAL_FAILURE(SetOnePane(engine, pWindow, i64Start));
        ASSERT_TRUE(engine.StartPlay(i64Start));
        ASSERT_TRUE(engine.IsPlaying());
    }

    std::vector<CHandle<CChannel>> m_channels;
    int32_t m_iStreamLSH = -1;
};

TEST_F(PlaybackEventTest, MotionSearchFillsTheFilesAndTheChannelIndex)
{
    CPlaybackEvent engine;
    ASSERT_TRUE(engine.FindEventFiles(m_channels[0], m_iYesterday10, m_iYesterday10 + 3600));
    const PlaybackFileList found = engine.GetFoundFiles();
    ASSERT_FALSE(found.empty());
    for (const PlaybackFilePtr& file : found)
    {
        EXPECT_EQ(CPlaybackFile::TYPE_DVR_EVENT, file->GetType());
        EXPECT_GE(file->GetRawStartTime(), m_iYesterday10) << "clamped to the search's start";
        EXPECT_EQ(file->GetRawStartTime() - 30, file->GetStartTime());
    }
    const auto index = engine.GetChannelIndex();
    ASSERT_TRUE(index.count(1));
    EXPECT_FALSE(index.at(1).empty());
    EXPECT_TRUE(engine.ClearSearch());
    EXPECT_TRUE(engine.GetFoundFiles().empty());
    EXPECT_TRUE(engine.GetChannelIndex().empty());
}

// Search times before 1970 go to the device as its first second, never as the all-zero time that a
// device takes for no bound: a range wholly before 1970 finds nothing.
TEST_F(PlaybackEventTest, TimesBefore1970AreClampedNotSentAsNoBound)
{
    const struct
    {
        const char* name;
        int64_t i64Start;
        int64_t i64End;
        bool bFound;
    } cases[] = {
        {"a range wholly before 1970", -86400 * 365, -1, false},
        {"a start before 1970", -86400 * 365, m_iYesterday10 + 3600, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlaybackEvent engine;
        engine.FindEventFiles(m_channels[0], c.i64Start, c.i64End);
        EXPECT_EQ(c.bFound, !engine.GetFoundFiles().empty()) << engine.GetFoundFiles().size() << " files";
    }
}

TEST_F(PlaybackEventTest, RefusedSearches)
{
    CPlaybackEvent engine;
    QuadrelSim::FailNext("QDR_FindFileByEvent", QDR_ERR_OPERATION);
    EXPECT_FALSE(engine.FindEventFiles(m_channels[0], m_iYesterday10, m_iYesterday10 + 3600));
    EXPECT_EQ(MakeErrorCode64(3, 1, QDR_ERR_OPERATION), engine.GetErrorCode());
    EXPECT_FALSE(engine.FindEventFiles(CHandle<CChannel>(), m_iYesterday10, m_iYesterday10 + 3600));
    EXPECT_FALSE(engine.FindEventFiles(CHandle<CAlarmIn>(), m_iYesterday10, m_iYesterday10 + 3600));
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackEvent::CODE_ALARM_IN_UNAVAILABLE), engine.GetErrorCode());
    m_hDevice->Logout();
    EXPECT_FALSE(engine.FindEventFiles(m_channels[0], m_iYesterday10, m_iYesterday10 + 3600));
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackEvent::CODE_CHANNEL_UNAVAILABLE), engine.GetErrorCode());
    EXPECT_FALSE(engine.SetPlayChannels({1}, {nullptr}, {"door"}, "entrance", {-1})) << "not logged in";
}

TEST_F(PlaybackEventTest, APaneThreeSecondsAheadWaitsForTheSlowestAndOneTwoAheadKeepsPlaying)
{
    // The panes hardly move on by themselves (a second of video lasts a thousand): the gaps are the ones
    // the test makes, not what a busy machine lets each pane play meanwhile.
    RendoControl_SetFileTimeScale(0.001);
    CPictureSurface first;
    CPictureSurface second;
    CPlaybackEvent engine;
    ASSERT_TRUE(engine.FindEventFiles(m_channels[0], m_iYesterday10, m_iYesterday10 + 3600));
    const auto index = engine.GetChannelIndex();
    ASSERT_TRUE(index.count(1) && index.count(2)) << "the motion events hold both channels";
    EXPECT_FALSE(engine.SetPlayChannels({1, 2}, {first.Window()}, {"a", "b"}, "entrance", {-1, -1}))
        << "a window short";
    ASSERT_TRUE(engine.SetPlayChannels({1, 2}, {first.Window(), second.Window()}, {"a", "b"}, "entrance",
                                       {m_iStreamLSH, m_iStreamLSH}));
    const int64_t start = index.at(1).front()->GetRawStartTime();
    ASSERT_TRUE(engine.StartPlay(start));
    EXPECT_TRUE(engine.IsPlaying());
    CStreamPlayer* ahead = engine.GetPlayer(1);
    ASSERT_NE(nullptr, ahead);
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.GetMinPlayTime() != -1 && ahead->GetPlayTime() != -1; },
                                TimeLimit(10000)));

    // Panes are placed inside an event by its explicit start (a time set otherwise goes back to the
    // event's lead-in). Two seconds ahead: it goes on.
    ASSERT_TRUE(ahead->PlayFile(0, engine.GetPlayer(0)->GetPlayTime() + 2));
    // Over two passes of the synchronising thread.
    EXPECT_TRUE(StaysFalseFor([&] { return ahead->IsPaused(); }, 1100));

    // Three seconds ahead or more: paused until the slowest pane reaches it, then on again.
    const int64_t target = engine.GetPlayer(0)->GetPlayTime() + 6;
    ASSERT_TRUE(ahead->PlayFile(0, target));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ahead->IsPaused(); }, TimeLimit(10000)));
    EXPECT_LT(engine.GetPlayer(0)->GetPlayTime(), target - 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ahead->GetPlayTime() != -1; }, TimeLimit(10000)));
    // The slowest pane reaches it (a pane shows no time while it opens the file anew).
    ASSERT_TRUE(engine.GetPlayer(0)->PlayFile(0, ahead->GetPlayTime()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return engine.GetPlayer(0)->GetPlayTime() >= target - 1; }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ahead->IsPaused(); }, TimeLimit(10000)));
    engine.StopPlay();
    EXPECT_FALSE(engine.IsPlaying());
}

// The synchronising thread pauses half a second between its passes: stopping does not wait it out,
// which the page does on the GUI thread.
TEST_F(PlaybackEventTest, StopPlayDoesNotWaitOutTheSynchronisingPass)
{
    CPictureSurface surface;
    CPlaybackEvent engine;
    ASSERT_NO_FATAL_FAILURE(PlayOnePane(engine, surface.Window()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.GetMinPlayTime() != -1; }, TimeLimit(10000)));
    const auto stopAsked = std::chrono::steady_clock::now();
    engine.StopPlay();
    EXPECT_LT(std::chrono::steady_clock::now() - stopAsked,
              std::chrono::milliseconds(TimeLimit(CPlaybackEvent::SYNC_PASS_MS / 5)));
    EXPECT_FALSE(engine.IsPlaying());
}

// A device deleted while its events play ends the playback.
TEST_F(PlaybackEventTest, DeletingTheDeviceEndsThePlayback)
{
    CPictureSurface surface;
    CPlaybackEvent engine;
    ASSERT_NO_FATAL_FAILURE(PlayOnePane(engine, surface.Window()));
    Manager()->DeleteDevice(m_hDevice);
    ASSERT_TRUE(m_hDevice.IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine.IsPlaying(); }, TimeLimit(10000)));
}

// An event is shown from half a minute before it to half a minute after it; a new time anywhere in
// that stretch is where the panes go on, not the event's lead-in again or the next event.
TEST_F(PlaybackEventTest, ARelocationInsideTheShownStretchOfAnEventGoesToThatTime)
{
    RendoControl_SetFileTimeScale(1);
    CPictureSurface first;
    CPlaybackEvent engine;
    ASSERT_TRUE(engine.FindEventFiles(m_channels[0], m_iYesterday10, m_iYesterday10 + 3600));
    const PlaybackFileList files = engine.GetChannelIndex().at(1);
    ASSERT_GE(files.size(), 2u);
    const int64_t start = files[0]->GetRawStartTime();
    const int64_t end = files[0]->GetRawEndTime();
    ASSERT_GT(files[1]->GetRawStartTime(), end + 30) << "the next event lies beyond the tail";
    ASSERT_TRUE(engine.SetPlayChannels({1}, {first.Window()}, {"a"}, "entrance", {m_iStreamLSH}));
    ASSERT_TRUE(engine.StartPlay(start));
    CStreamPlayer& player = *engine.GetPlayer(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.GetPlayTime() != -1; }, TimeLimit(5000)));
    EXPECT_LE(player.GetPlayTime(), start - 25) << "a start shows the lead-in";

    const struct
    {
        const char* where;
        int64_t time;
    } cases[] = {{"inside the event", start + 10}, {"in its lead-in", start - 10}, {"in its tail", end + 15}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(engine.SetPlayTime(c.time));
        // The stream starts at the key frame before the time.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return player.GetPlayTime() >= c.time - 2 && player.GetPlayTime() <= c.time + 2; },
            TimeLimit(5000)))
            << player.GetPlayTime() << " for " << c.time;
        EXPECT_EQ(start, player.GetCurrentFile()->GetRawStartTime());
    }
    engine.StopPlay();
}

TEST_F(PlaybackEventTest, AllPaneCommandsNeedTheRunningThread)
{
    CPlaybackEvent engine;
    EXPECT_FALSE(engine.Pause(true));
    EXPECT_FALSE(engine.OneByOne());
    EXPECT_FALSE(engine.NormalSpeed());
    EXPECT_EQ(-1, engine.GetMinPlayTime());
    EXPECT_FALSE(engine.StartClips(0));
    EXPECT_EQ(nullptr, engine.GetDownloader(0)) << "no panes";
    EXPECT_EQ(nullptr, engine.GetPlayer(4));
    EXPECT_FALSE(engine.SwitchChannel(0, 1, "x", m_iStreamLSH));
}

// Rights are the engine's own too, on each pane's camera, so a caller that skips the page's checks
// is still refused.
TEST_F(PlaybackEventTest, PaneRightsAreCheckedOnTheCamera)
{
    CPictureSurface first;
    CPlaybackEvent engine;
    int64_t start = -1;
    ASSERT_NO_FATAL_FAILURE(SetOnePane(engine, first.Window(), start));
    EXPECT_EQ(std::vector<int32_t>{1}, engine.GetPaneChannels());
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();

    ASSERT_TRUE(users.Login("operator", "pw"));
    EXPECT_FALSE(engine.StartPlay(start));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), engine.GetErrorCode());
    EXPECT_FALSE(engine.IsPlaying());
    CStreamDownloader* downloader = engine.GetDownloader(0);
    ASSERT_NE(nullptr, downloader);
    EXPECT_FALSE(downloader->Download(engine.GetChannelIndex().at(1), {}, {}));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), downloader->GetErrorCode());

    ASSERT_TRUE(users.Login("root", "pw"));
    ASSERT_TRUE(engine.StartPlay(start));
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.GetPlayer(0)->IsPlaying(); }, TimeLimit(5000)));
    ASSERT_TRUE(users.Login("operator", "pw"));
    EXPECT_FALSE(engine.Capture(0));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), engine.GetErrorCode());
    EXPECT_FALSE(engine.StartClips(0));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), engine.GetErrorCode());
    EXPECT_FALSE(engine.SwitchChannel(0, 2, "b", m_iStreamLSH));
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), engine.GetErrorCode());
    ASSERT_TRUE(users.Login("root", "pw"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.Capture(0); }, TimeLimit(5000)));
    engine.StopPlay();
}

} // namespace
