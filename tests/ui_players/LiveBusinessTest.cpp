// The live view's business layer over the simulated world: device logins of a page of cameras, the
// small preview dialog, and the state reports of a live preview.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "PlayWnd/CPreviewPlayFrame.h"
#include "PlayWnd/CPreviewStreamMgr.h"
#include "PlayWnd/MainViewBusiness.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CStreamPlayer.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using LiveBusinessTest = CLiveWorldFixture;

// The first login may wait for the time-out, but the failure has to be remembered so that the
// other fifteen cameras of the same device are refused without a new wait. The fixture clears this
// memory before and after each test.
TEST_F(LiveBusinessTest, SixteenCamerasOfADeadDeviceCostOneTimeOut)
{
    int iWorldId = -1;
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras = Cameras("192.0.2.60", 16, &iWorldId);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = m_hDevice;
    ASSERT_EQ(cameras.size(), 16u);
    // The device goes away: every login now waits for the connect time-out.
    hDevice->Logout();
    // The device was signed out first, so LoginStreamDevice really has to attempt a login instead
    // of finding a live session.
    ASSERT_TRUE(QuadrelSim::SetReachable(iWorldId, false));
    ASSERT_FALSE(hDevice->IsLogin());

    QWidget page;
    int iRefused = 0;
    bool bDone = false;
    qint64 iLoginsMs = 0;
    CGuiStallProbe probe;
    // The logins run from a timer inside the event loop started by qWaitFor below; the 30 ms give
    // the probe time to tick before the loop is blocked.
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
    // Waiting for a fresh tick as well as for bDone lets the gap left by the logins close, so that
    // it is part of what Longest returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone && probe.SinceLastTick() < 50; }, TimeLimit(60000)));
    probe.Stop();
    const qint64 iLongest = probe.Longest();
    // All sixteen must be refused; a quick answer that let a camera through would meet the time
    // bounds below and still be wrong.
    EXPECT_EQ(iRefused, 16);
    // Half a time-out of slack for a loaded machine: two time-outs would still be caught.
    const qint64 iBound = static_cast<qint64>(QuadrelSim::ConnectTimeout()) * 3 / 2;
    // This bounds the longest single freeze of the event loop, the check after it the sum over all
    // cameras. Many short freezes would pass here and fail there.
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

    // No stop is called between the starts in this block: each start has to end the source that
    // ran before it.
    ASSERT_TRUE(dialog.StartChannelPreview(channels[1]));
    ASSERT_TRUE(dialog.StartStreamPreview(cameras[0]));
    EXPECT_TRUE(dialog.IsPreviewing());
    EXPECT_EQ(dialog.Frame()->GetStream(), cameras[0]) << "the camera runs, the channel was stopped";
    EXPECT_TRUE(dialog.Surface()->updatesEnabled());
    // The start returns before a picture has arrived, so the first image is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Surface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    ASSERT_TRUE(dialog.StartChannelPreview(channels[1]));
    EXPECT_TRUE(dialog.Frame()->GetStream().IsEmpty()) << "the channel runs, the camera was stopped";

    // Closing has to stop the preview by itself, and the closed signal comes once for it.
    dialog.close();
    EXPECT_FALSE(dialog.IsPreviewing());
    EXPECT_EQ(closed.count(), 1);
    dialog.show();
    dialog.close();
    EXPECT_EQ(closed.count(), 2) << "closing while idle still tells";

    // Without the preview right: the right's message, and the surface does not repaint.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    // The operator has no preview right, so the start fails before anything runs. Repainting is
    // now off, the reverse of the state after the successful start above.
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
    // The stream is set before any state is notified, because the signal carries the LSH of this
    // camera.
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
    // Seven notifications give three signals: the opening CONNECTED is not passed on, the two
    // failures count as one, the three CONNECTED as one, and the last failure as one.
    for (int iState : {Preview::STATE_CONNECTED, Preview::STATE_CONNECT_FAILED, Preview::STATE_CONNECT_FAILED,
                       Preview::STATE_CONNECTED, Preview::STATE_CONNECTED, Preview::STATE_CONNECTED,
                       Preview::STATE_CONNECT_FAILED})
    {
        mgr.GetPreview()->Notify(iState);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return states.size() >= 3; }, TimeLimit(5000)));
    // The wait ends at the third state. This extra round lets a surplus signal still in the queue
    // arrive, so that the exact comparison can catch it.
    QCoreApplication::processEvents();
    EXPECT_EQ(states, (std::vector<int>{Preview::STATE_CONNECT_FAILED, Preview::STATE_CONNECTED,
                                        Preview::STATE_CONNECT_FAILED}));
    EXPECT_EQ(lshs.front(), static_cast<uint>(Info(cameras[0]).LSH));
}

namespace
{

// The recordings of these tests go to a folder with a space in its name.
std::string UseVideoFolder(const std::string& strAppDir)
{
    // The folder must be set before anything is recorded. The returned path ends in a slash, so a
    // prefix check against it matches only files below that very folder.
    Vexmira::CSystemParamMgr& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    params.Init();
    const std::string strFolder = strAppDir + "/Video files/";
    // EXPECT is used because an ASSERT cannot be placed in a function that returns a value.
    EXPECT_TRUE(params.GetSystemParam()->SetVideoFile(strFolder));
    return strFolder;
}

} // namespace

TEST_F(LiveBusinessTest, AFinishedLocalRecordingIsLoggedAndItsPathShown)
{
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras = Cameras("192.0.2.63", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const std::string strFolder = UseVideoFolder(m_strAppDir);
    CPreviewPlayDlg dialog;
    dialog.show();
    CPreviewPlayFrame* pFrame = dialog.Frame();
    // The total count at the end of the test proves that this call left no row.
    pFrame->ReportLocalRecord(); // nothing recorded yet: nothing written
    ASSERT_TRUE(dialog.StartStreamPreview(cameras[0]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Surface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    Vexmira::CPreviewStream* pPreview = pFrame->StreamMgr()->GetPreview();
    ASSERT_TRUE(pPreview->StartRecord());
    // The simulated clock runs ten times as fast, so the 3000 ms recorded below take about 300 ms
    // of real time; the scale goes back to 1 before the recording stops.
    QuadrelSim::SetClockScale(10);
    const int64_t i64Start = QuadrelSim::Now();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::Now() - i64Start >= 3000; }, TimeLimit(5000)));
    QuadrelSim::SetClockScale(1);
    pPreview->StopRecord();
    // StopRecord returns before the clip is registered; until then the LSH of the last clip is -1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPreview->GetLastClip().LSH != -1; }, TimeLimit(5000)));
    const Vexmira::CLIPFILE_DATA clip = pPreview->GetLastClip();
    // This one call writes both log rows, start and stop, and shows the path as the notice.
    pFrame->ReportLocalRecord();
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), QString::fromUtf8(clip.FilePath));
    // Calling rfind with position 0 tests for a prefix: it gives 0 only if the path begins with
    // the folder.
    EXPECT_EQ(std::string(clip.FilePath).rfind(strFolder, 0), 0u);

    // A camera deleted meanwhile has no group: nothing more is written.
    const Vexmira::StreamInfo camera = Info(cameras[0]);
    // The camera's info was copied just before this, because the expected rows need the group LSH
    // it had while it was still in the group.
    Groups()->GetGroupOfStream(cameras[0])->RemoveStream(cameras[0]);
    pFrame->ReportLocalRecord();
    dialog.StopPreview();
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
    const char* pszRow =
        "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ? AND DeviceLSH = -1 AND GroupLSH = ? "
        "AND StreamLSH = ? AND Content = ? AND IsClip = ? AND ClipFileLSH = ?;";
    // The start row names no clip (IsClip 0, ClipFileLSH -1); only the stop row points to the
    // recorded file.
    EXPECT_EQ(QueryValue(pszRow, {205, camera.GroupLSH, camera.LSH, "Start Preview Record", 0, -1}), 1);
    EXPECT_EQ(QueryValue(pszRow, {206, camera.GroupLSH, camera.LSH, "Stop Preview Record", 1, clip.LSH}), 1);
    // Exactly two rows in total: neither the report before the recording nor the one after the
    // removal added any.
    EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType IN (205, 206);"), 2);
}

TEST_F(LiveBusinessTest, RemoteClipsAndDownloadsCarryTheirFilesToTheWindow)
{
    int iWorldId = -1;
    const std::vector<Vexmira::CHandle<Vexmira::CStream>> cameras = Cameras("192.0.2.64", 1, &iWorldId);
    ASSERT_EQ(cameras.size(), 1u);
    const std::string strFolder = UseVideoFolder(m_strAppDir);
    const int64_t i64Yesterday10 = QuadrelSim::WorldLocalTime(-1, 10, 0);
    QuadrelSim::RecordingSetup recording;
    // Ten minutes of recording, so the playback from second 10 and the download of seconds 10 to
    // 30 both lie well inside it.
    recording.start = i64Yesterday10;
    recording.end = i64Yesterday10 + 600;
    ASSERT_TRUE(QuadrelSim::AddRecording(iWorldId, recording));

    CPlayBackSearch search(3);
    // The search ends on its worker: counted on this thread.
    int iFinished = 0;
    // The third argument is the context object: Qt queues the lambda to the thread search lives
    // in, so the counter needs no lock.
    QObject::connect(&search, &CPlayBackSearch::SearchFinish, &search, [&](int) { ++iFinished; });
    std::vector<std::pair<int, REMOTE_PLAYBACK_DATA>> states;
    // Each state is stored with a copy of its data, because the file names are read long after the
    // signal has returned.
    QObject::connect(&search, &CPlayBackSearch::UpdatePlayStateSig,
                     [&](int iState, const REMOTE_PLAYBACK_DATA& data, uint)
                     { states.emplace_back(iState, data); });
    // The search takes a date, not a time range; the recording above lies on that day.
    ASSERT_TRUE(search.StartSearch(cameras[0], QDateTime::fromSecsSinceEpoch(i64Yesterday10).date()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return iFinished == 1; }, TimeLimit(5000)));
    Vexmira::PlaybackFileList files;
    search.GetRecordFiles(files);
    ASSERT_FALSE(files.empty());

    CVideoSurface surface;
    Vexmira::CPlaybackRemote* pPlayback = search.Playback();
    ASSERT_TRUE(pPlayback->StartPlayback(surface.WindowHandle(), i64Yesterday10 + 10));
    // The play time is -1 until playback has a position, and the clip must not start before that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPlayback->GetPlayTime() != -1; }, TimeLimit(5000)));
    ASSERT_TRUE(pPlayback->StartClips());
    const int64_t i64Played = pPlayback->GetPlayTime();
    // Two seconds of play time have to pass between start and stop, so that the clip has content.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pPlayback->GetPlayTime() >= i64Played + 2; }, TimeLimit(5000)));
    pPlayback->StopClip();
    // The list is searched anew on every call, since states grows while events run and an iterator
    // kept from before could be invalid.
    const auto saved = [&]
    {
        return std::find_if(states.begin(), states.end(),
                            [](const auto& state)
                            { return state.first == Vexmira::CStreamPlayer::EVENT_CLIP_SAVED; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved() != states.end(); }, TimeLimit(5000)));
    pPlayback->StopPlayback();
    // This must be fatal: the next line reads through the iterator, which may not be the end.
    ASSERT_NE(saved(), states.end());
    const std::string strClip = saved()->second.szFileName;
    EXPECT_EQ(strClip, pPlayback->GetClipPath());
    EXPECT_EQ(strClip.rfind(strFolder, 0), 0u) << strClip;
    // The number is kept for the log check at the end, because the download that follows uses the
    // same playback object.
    const int32_t iClipLSH = pPlayback->GetClipFileInfo().LSH;
    ASSERT_NE(iClipLSH, -1);

    // A downloaded file names its local copy when it is done.
    QuadrelSim::SetClockScale(50);
    // A download of 20 seconds of recording, run with the simulated clock at fifty times its
    // speed.
    ASSERT_TRUE(pPlayback->StartDownloadByTime(i64Yesterday10 + 10, i64Yesterday10 + 30));
    const auto stateOf = [&](int iState)
    {
        return std::find_if(states.begin(), states.end(),
                            [iState](const auto& state) { return state.first == iState; });
    };
    // The wait is for the end of the whole download; the report for the single file must be in the
    // list by then.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return stateOf(Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_DONE) != states.end(); },
        TimeLimit(10000)));
    QuadrelSim::SetClockScale(1);
    // No events run between this search and the last use of the iterator, so it stays valid.
    const auto fileDone = stateOf(Vexmira::CPlaybackRemote::EVENT_DOWNLOAD_FILE_DONE);
    ASSERT_NE(fileDone, states.end());
    // File indexes start at 0, and this short range yields its first file.
    EXPECT_EQ(fileDone->second.iFileIndex, 0);
    const std::string strDownload = fileDone->second.szFileName;
    EXPECT_EQ(strDownload.rfind(strFolder, 0), 0u) << strDownload;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(strDownload))) << strDownload;

    const Vexmira::StreamInfo camera = Info(cameras[0]);
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
    const char* pszRow =
        "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ? AND GroupLSH = ? AND StreamLSH = ? "
        "AND Content = ? AND IsClip = ? AND ClipFileLSH = ?;";
    // As with the live recording, the start row has no clip and the stop row carries the clip's
    // LSH.
    EXPECT_EQ(QueryValue(pszRow, {800, camera.GroupLSH, camera.LSH, "Start Remote Playback Record", 0, -1}),
              1);
    EXPECT_EQ(
        QueryValue(pszRow, {801, camera.GroupLSH, camera.LSH, "Stop Remote Playback Record", 1, iClipLSH}),
        1);
}
