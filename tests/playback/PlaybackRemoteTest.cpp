// A remote-playback pane bound to a camera of the simulated world, and panes kept in step.

#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <atomic>

using namespace Vexmira;

namespace
{

class PlaybackRemoteTest : public CRemotePlaybackFixture
{
protected:
    // The panes are checked against this same singleton, so a login here changes what they may do
    // from the next call on.
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    // Searches yesterday 10:00 to 11:00 of the bound camera.
    PlaybackFileList Search(CPlaybackRemote& remote)
    {
        PlaybackFileList files;
        // This is EXPECT because ASSERT returns without a value and does not compile in a function
        // that returns a list. After a failed search the test therefore goes on with whatever the
        // list holds.
        EXPECT_TRUE(remote.SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""))
            << remote.GetErrorCode();
        return files;
    }
};

TEST_F(PlaybackRemoteTest, UnboundPaneRefusesWithCameraUnavailable)
{
    CPlaybackRemote remote;
    // The list starts with an entry so that the emptying shows; an empty one would pass even if
    // the search never touched it.
    PlaybackFileList files{DeviceFile(1, 2)};
    EXPECT_FALSE(remote.SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 60, 255, 255, ""));
    EXPECT_TRUE(files.empty()) << "the output is emptied";
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_CAMERA_UNAVAILABLE), remote.GetErrorCode());
    CPictureSurface surface;
    EXPECT_FALSE(remote.StartPlayback(surface.Window(), m_iYesterday10));
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_CAMERA_UNAVAILABLE), remote.GetErrorCode());
    EXPECT_FALSE(remote.StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 5));
    // A download on an unbound pane gives the general refusal, the same code as an empty time
    // range, and not the camera code that search and playback give.
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_REFUSED), remote.GetErrorCode());
    EXPECT_FALSE(remote.Capture());
    EXPECT_EQ(-1, remote.JumpToNextSmartFile());
    EXPECT_FALSE(remote.HasNextSmartFile(m_iYesterday10));
    EXPECT_FALSE(remote.IsStreamOnline());
}

// A refused device search is a failure when no recorder keeps the camera, whatever else was found.
TEST_F(PlaybackRemoteTest, RefusedDeviceSearchWithoutRecorderFails)
{
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    QuadrelSim::FailNext("QDR_FindFile_V30", 29);
    PlaybackFileList files{DeviceFile(1, 2)};
    EXPECT_FALSE(remote.SearchRecordFiles(&files, m_iYesterday10, m_iYesterday10 + 3600, 255, 255, ""));
    EXPECT_TRUE(files.empty());
    // The middle part is 1 and the last is the device's own code, 29; the pane's own refusals have
    // 0 in the middle.
    EXPECT_EQ(MakeErrorCode64(3, 1, 29), remote.GetErrorCode());
    EXPECT_FALSE(Search(remote).empty()) << "the next search answers again";
}

// The labels of the last search, as a copy that outlives the next one.
TEST_F(PlaybackRemoteTest, RecordLabelsAreTheLastSearchsAndACopyOutlivesTheNext)
{
    // The label lies at 10:01, inside the first search of 10:00 to 11:00 and outside the second,
    // which runs from 12:00 to 12:30.
    ASSERT_FALSE(QuadrelSim::AddLabel(m_iWorldDevice, 1, m_iYesterday10 + 60, "Van").empty());
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    EXPECT_TRUE(remote.GetRecordLabels().empty());
    PlaybackFileList labels;
    ASSERT_TRUE(remote.SearchRecordLabels(&labels, m_iYesterday10, m_iYesterday10 + 3600, ""));
    const PlaybackFileList copy = remote.GetRecordLabels();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0]->GetName(), "Van");
    ASSERT_TRUE(remote.SearchRecordLabels(&labels, m_iYesterday10 + 7200, m_iYesterday10 + 9000, ""));
    EXPECT_TRUE(remote.GetRecordLabels().empty());
    EXPECT_EQ(copy[0]->GetRawStartTime(), m_iYesterday10 + 60);
}

// The pane's draw hook reaches the player: it is called for the pictures shown.
TEST_F(PlaybackRemoteTest, DrawHookIsCalledForEveryPictureShown)
{
    CPictureSurface surface; // outlives the pane that draws into it
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    Search(remote);
    // The hook has no captures, so the counter reaches it through the user pointer. It is atomic
    // because the hook may run on another thread while the test reads it.
    std::atomic<int> draws{0};
    remote.RegisterDrawFun([](int32_t, QPainter*, void* user) { ++*static_cast<std::atomic<int>*>(user); },
                           &draws);
    ASSERT_TRUE(remote.StartPlayback(surface.Window(), m_iYesterday10 + 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return draws.load() > 2; }, TimeLimit(10000)));
    // The counter is declared after the pane and is destroyed before it, so playback has to end
    // here, while the hook can still write to the counter.
    remote.StopPlayback();
}

TEST_F(PlaybackRemoteTest, SearchPlaysAndPassesThePlayersEventsOnWithTheirThread)
{
    CPictureSurface surface; // outlives the pane that draws into it
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    // The pane has its camera but no search behind it, so the code is the one for missing files
    // and not the one for a missing camera.
    EXPECT_FALSE(remote.StartPlayback(surface.Window(), m_iYesterday10)) << "nothing searched yet";
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_NO_FILES), remote.GetErrorCode());
    const PlaybackFileList files = Search(remote);
    ASSERT_FALSE(files.empty());
    int64_t start = 0;
    int64_t end = 0;
    int type = 0;
    int lockFilter = 0;
    std::string card;
    remote.GetSearchCondition(&start, &end, &type, &lockFilter, &card);
    EXPECT_EQ(m_iYesterday10, start);
    EXPECT_EQ(m_iYesterday10 + 3600, end);

    std::vector<std::pair<int32_t, int32_t>> seen;
    std::mutex mtx;
    // A local class cannot use the function's variables, so the pane, the list and the mutex come
    // in as references. It is declared after all three and is destroyed before them.
    struct CLog : CObserver
    {
        CPlaybackRemote& remote;
        std::vector<std::pair<int32_t, int32_t>>& seen;
        std::mutex& mtx;
        CLog(CPlaybackRemote& r, std::vector<std::pair<int32_t, int32_t>>& s, std::mutex& m)
            : remote(r), seen(s), mtx(m)
        {
            Attach(&remote);
        }
        // Detaching belongs in this destructor: once the base's destructor runs, a notification
        // would no longer reach this Update and the members would be gone.
        ~CLog() override { DetachAll(); }
        void Update() override
        {
            std::lock_guard<std::mutex> lock(mtx);
            // Update has no arguments, so the event and its value are read back from the pane
            // while it is telling them. The mutex is needed because events may come from other
            // threads than the test's.
            seen.emplace_back(remote.GetEventType(), remote.GetSecondValue());
        }
    } log(remote, seen, mtx);
    ASSERT_TRUE(remote.StartPlayback(surface.Window(), m_iYesterday10 + 10));
    EXPECT_TRUE(remote.IsPlayerOpen());
    // Playback was asked for second 10 and second 9 is accepted, since a stream begins at the key
    // frame before the time asked for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return remote.GetPlayTime() >= m_iYesterday10 + 9; }, TimeLimit(5000)));
    {
        // The lock ends with this block. Held any longer, it would block Update, and an event told
        // on this thread would lock the same mutex twice.
        std::lock_guard<std::mutex> lock(mtx);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(1, seen.front().first);
        EXPECT_EQ(KOLT_Thread_GetSelfId(), seen.front().second) << "started on this thread";
    }
    // A search while playing is refused and leaves the lists alone.
    PlaybackFileList again{DeviceFile(1, 2)};
    EXPECT_FALSE(remote.SearchRecordFiles(&again, m_iYesterday10, m_iYesterday10 + 60, 255, 255, ""));
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_REFUSED), remote.GetErrorCode());
    EXPECT_GT(remote.EstimateDownloadSize(m_iYesterday10, m_iYesterday10 + 9), 0u);
    // A range that ends before it starts is estimated at 0 bytes, not as a huge unsigned number.
    EXPECT_EQ(0u, remote.EstimateDownloadSize(m_iYesterday10 + 9, m_iYesterday10));

    EXPECT_FALSE(remote.StartDownloadByTime(m_iYesterday10 + 5, m_iYesterday10 + 5));
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_REFUSED), remote.GetErrorCode());
    remote.Reset();
    EXPECT_FALSE(remote.IsPlayerOpen());
    // Locked only after Reset has returned, because Reset tells its event through Update, which
    // takes this mutex. There is no wait: the event must already be the last in the list.
    std::lock_guard<std::mutex> lock(mtx);
    EXPECT_EQ(CPlaybackRemote::EVENT_LISTS_CLEARED, seen.back().first);
}

// The NVR that records the camera decides the searches: one with a minor version in its device
// block is a software NVR, searched again by the device's identity.
TEST_F(PlaybackRemoteTest, ASoftwareNVRIsAlsoSearchedByTheDevicesIdentity)
{
    struct Case
    {
        const char* address;
        uint32_t version;
        int identitySearches;
    };
    // The two versions differ only in their low 16 bits, 0 against 2, and only the second may
    // cause the extra search. Each round needs its own address because the recorders of both stay
    // registered.
    for (const Case& c : {Case{"192.0.2.31", 0x04010000u, 0}, Case{"192.0.2.32", 0x04010002u, 1}})
    {
        SCOPED_TRACE(c.address);
        QuadrelSim::DeviceSetup nvr;
        nvr.kind = QuadrelSim::DeviceKind::NVR;
        nvr.address = c.address;
        nvr.port = PORT;
        nvr.deviceType = 202;
        nvr.softwareVersion = c.version;
        nvr.users.push_back({"admin", "12345"});
        nvr.analogCount = 0;
        nvr.ipCount = 1;
        nvr.ipSources.push_back({"192.0.2.10", PORT, 1, true, "lobby"});
        // The simulated recorder has to exist before the login below can find it.
        ASSERT_GT(QuadrelSim::AddDevice(nvr), 0);
        const CHandle<CNVR> hNVR = CSingleton<CNVRMgr>::GetInstance()->AddNVRByAddress(
            std::string("recorder ") + c.address, c.address, PORT, "admin", "12345");
        ASSERT_FALSE(hNVR.IsEmpty());
        ASSERT_TRUE(hNVR->Login());
        // This ties the camera to the recorder of this round, replacing the one of the round
        // before; the search takes it from the channel.
        m_hStream->GetChannel()->SetNVR(hNVR);

        // The call counter runs on through both rounds, so only the difference over this search
        // counts.
        const int before = QuadrelSim::CountCalls("QDR_FindFile_PCNVR");
        CPlaybackRemote remote;
        remote.SetStream(m_hStream);
        Search(remote);
        EXPECT_EQ(c.identitySearches, QuadrelSim::CountCalls("QDR_FindFile_PCNVR") - before);
    }
}

TEST_F(PlaybackRemoteTest, CaptureNeedsRightThreeOnTheCamerasDevice)
{
    CPictureSurface surface; // outlives the pane that draws into it
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    Search(remote);
    ASSERT_TRUE(remote.StartPlayback(surface.Window(), m_iYesterday10 + 10));
    // Playback starts and shows a time before the user changes, so the refusal below comes from
    // the check in Capture and not from a pane with nothing to show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return remote.GetPlayTime() != -1; }, TimeLimit(5000)));
    ASSERT_TRUE(Users().Login("operator", "pw"));
    EXPECT_FALSE(remote.Capture());
    EXPECT_EQ(MakeErrorCode64(3, 0, 401), remote.GetErrorCode());
    ASSERT_TRUE(Users().Login("root", "pw"));
    // Capture itself is repeated until it succeeds, as a picture may not be ready at the first
    // try.
    EXPECT_TRUE(QTest::qWaitFor([&] { return remote.Capture(); }, TimeLimit(5000)));
    EXPECT_FALSE(remote.GetSnapshotPath().empty());
}

TEST_F(PlaybackRemoteTest, LabelAtThePlayTimeGoesToTheDevice)
{
    CPictureSurface surface; // outlives the pane that draws into it
    CPlaybackRemote remote;
    remote.SetStream(m_hStream);
    EXPECT_EQ(nullptr, remote.AddRecordLabel("gate")) << "nothing plays";
    Search(remote);
    // Files from a search are not enough: the label is placed at the play time, and there is none
    // before playback starts.
    EXPECT_EQ(nullptr, remote.AddRecordLabel("gate"));
    EXPECT_EQ(MakeErrorCode64(3, 0, CPlaybackRemote::CODE_LABEL_INSERT), remote.GetErrorCode());
    ASSERT_TRUE(remote.StartPlayback(surface.Window(), m_iYesterday10 + 10));
    // The play time is -1 until the first picture, and a label needs a real one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return remote.GetPlayTime() != -1; }, TimeLimit(5000)));
    const PlaybackFilePtr label = remote.AddRecordLabel("gate");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(CPlaybackFile::TYPE_DVR_LABEL, label->GetType());
    PlaybackFileList labels;
    // The label is searched for anew, so that it is the device's answer that is compared and not
    // the object the pane handed out.
    ASSERT_TRUE(remote.SearchRecordLabels(&labels, m_iYesterday10, m_iYesterday10 + 3600, ""));
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(label->GetRawStartTime(), labels.front()->GetRawStartTime());
}

// Adds nothing to its base; it gives the tests of panes in step a suite name of their own.
class SynPlaybackTest : public PlaybackRemoteTest
{
};

TEST_F(SynPlaybackTest, APaneTwoSecondsAheadKeepsPlayingAndOneThreeAheadWaits)
{
    // The panes hardly move on by themselves (a second of video lasts a thousand): the gaps are the ones
    // the test makes, not what a busy machine lets each pane play meanwhile.
    RendoControl_SetFileTimeScale(0.001);
    CPictureSurface a; // the surfaces outlive the panes that draw into them
    CPictureSurface b;
    CPlaybackRemote first;
    CPlaybackRemote second;
    first.SetStream(m_hStream);
    second.SetStream(m_hStream);
    Search(first);
    Search(second);
    // Declared after the panes, whose addresses it is given, so that it is destroyed before them.
    SynPlaybackRemote sync;
    EXPECT_FALSE(sync.SetPlaybackTime(m_iYesterday10)) << "the thread is not running";
    EXPECT_FALSE(sync.Add(nullptr, nullptr));
    ASSERT_TRUE(first.StartPlayback(a.Window(), m_iYesterday10 + 100));
    // Two seconds after the first pane, the largest whole gap at which the thread lets a pane go
    // on.
    ASSERT_TRUE(second.StartPlayback(b.Window(), m_iYesterday10 + 102));
    ASSERT_TRUE(sync.Add(&first, a.Window()));
    ASSERT_TRUE(sync.Add(&second, b.Window()));
    EXPECT_FALSE(sync.Add(&second, b.Window())) << "already a member";
    ASSERT_TRUE(sync.Start());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.GetPlayTime() != -1 && second.GetPlayTime() != -1; },
                                TimeLimit(10000)));
    const int64_t gap = second.GetPlayTime() - first.GetPlayTime();
    // The gap asked for is 102 - 100 = 2. A gap of 1 passes too, since each pane starts at a key
    // frame that may lie before its time.
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, 2);
    // Two passes of the thread.
    EXPECT_TRUE(StaysFalseFor([&] { return second.IsPaused(); }, 1100)) << "two seconds ahead: it goes on";
    // Six and not three leaves room for the key frame: a pane that lands two seconds early is
    // still four ahead and has to wait.
    ASSERT_TRUE(second.SetPlaybackTime(first.GetPlayTime() + 6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.IsPaused(); }, TimeLimit(10000)));
    // The other pane comes past it: the waiting one is the earliest again and goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.GetPlayTime() != -1; }, TimeLimit(10000)));
    // One second beyond the waiting pane is enough to make that pane the earliest, and the thread
    // never holds the earliest back.
    const int64_t past = second.GetPlayTime() + 1;
    ASSERT_TRUE(first.SetPlaybackTime(past));
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.GetPlayTime() >= past; }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second.IsPaused(); }, TimeLimit(10000)))
        << "the earliest again";
    EXPECT_NE(SynPlaybackRemote::NO_TIME, sync.GetEarliestPlayTime());

    // A command's hold: the thread leaves paused panes alone until it is lifted.
    ASSERT_TRUE(sync.Pause(true));
    // Longer than one pass of about half a second. Without the hold, a pass in this time would
    // find the earliest pane paused and set it going again.
    EXPECT_TRUE(StaysFalseFor([&] { return !first.IsPaused() || !second.IsPaused(); }, 700));
    ASSERT_TRUE(sync.Pause(false));
    sync.Stop();
    // Asked without a wait: the thread must have ended by the time Stop returns.
    EXPECT_FALSE(sync.IsRunning());
}

} // namespace
