// Instant playback in a live window over the simulated world: the switch to the second surface, the
// looks every playback state sets, speed texts, clips, tags and the tag download.
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CMainviewPreviewWndTop.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PlayWnd/CPlayBackSearch.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CPushButton.h"
#include "Public/CTitleWidget.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/Video/CVideoSurface.h"
#include "RemoteDownload/CRemoteSearchDownLoad.h"
#include "crash/CrashTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <basal/BasalControl.h>
#include <quadrel/SimControl.h>
#include <rendo/RendoControl.h>

#include <cstring>
#include <filesystem>

namespace
{

// The value is 1,073,741,824. Held in 64 bits, it lets 500 * GiB, which is 536,870,912,000 bytes,
// be worked out without wrapping.
constexpr uint64_t GiB = 1024ULL * 1024 * 1024;

// The helpers build on one another: PlayYesterday makes a camera, EnterPlayback takes the window
// through preview, switch and search, and PlayFrom starts the player and waits for state 1. A
// failed ASSERT in a helper returns from that helper alone, so callers wrap each one in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
class LiveWindowPlaybackTest : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the folders and the simulated disk space below are
        // all tied to its m_strAppDir.
        CLiveWorldFixture::SetUp();
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        m_strVideo = m_strAppDir + "/Video/";
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strVideo));
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
        // The last argument is the free space. 100 GiB lets clips start by default, and
        // ClipsNeedTheRightAndTheSpace lowers it to 1 GiB to have them refused.
        Basal::SetPathSpace(m_strAppDir, 500 * GiB, 100 * GiB);
        QuadrelSim::SetClockScale(50);
        // This setting outlives the test, so TearDown puts it back to 1.
        RendoControl_SetFileTimeScale(8);
        // Seconds since the epoch for 10:00:00 local time one day back. The tests work out their
        // other times from it, so + 300 is 10:05 and - 3600 is 09:00.
        m_i64Yesterday10 = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
    }
    // The file time scale and the disk space are put back before the base fixture takes its world
    // down.
    void TearDown() override
    {
        RendoControl_SetFileTimeScale(1);
        Basal::ResetPathSpace();
        CLiveWorldFixture::TearDown();
    }

    // The search's finish reports from here on, as the GUI thread receives them (the search emits on its
    // worker).
    const QList<int>& Finished(CPreviewPlayWnd& window)
    {
        // The returned reference is to the shared member, so a caller sees later reports arrive in
        // it, and a new call empties the list that earlier callers still refer to.
        m_finished.clear();
        // The null receiver and method remove every connection of this signal. Without that, a
        // second call on the same window would leave two lambdas connected and each report would
        // be counted twice.
        QObject::disconnect(window.GetPlayBackSearch(), &CPlayBackSearch::SearchFinish, nullptr, nullptr);
        // With the window as context and a queued connection, the lambda runs in the window's
        // thread, so m_finished needs no lock. It also means that reports arrive only while the
        // event loop runs, as it does inside qWaitFor. The connection ends with the window.
        QObject::connect(
            window.GetPlayBackSearch(), &CPlayBackSearch::SearchFinish, &window,
            [this](int iWndIndex) { m_finished << iWndIndex; }, Qt::QueuedConnection);
        return m_finished;
    }

    // The window previews the camera, is switched to instant playback and has yesterday searched.
    void EnterPlayback(CPreviewPlayWnd& window, const Vexmira::CHandle<Vexmira::CStream>& hCamera)
    {
        window.resize(480, 320);
        window.show();
        ASSERT_TRUE(window.StartPreview(hCamera));
        // The switch is made from a running live picture, so the preview must have reached its
        // started look first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.IsStartedLook(); }, TimeLimit(5000)));
        window.SwitchState();
        ASSERT_TRUE(window.IsPlaybackMode());
        // Listening begins before the search is started, so a quick finish cannot be missed.
        const QList<int>& found = Finished(window);
        // The search takes a date and not a time: yesterday 10:00 is cut down to yesterday's local
        // day.
        ASSERT_TRUE(window.GetPlayBackSearch()->StartSearch(
            hCamera, QDateTime::fromSecsSinceEpoch(m_i64Yesterday10).date()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return found.size() == 1; }, TimeLimit(10000)));
    }
    void PlayFrom(CPreviewPlayWnd& window, int64_t i64Time)
    {
        // The start shows in the state later, through the event loop. State 1 is the playing
        // state, whose button offers "Pause" in EveryPlaybackStateSetsItsLook.
        window.StartPlaybackAt(i64Time);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 1; }, TimeLimit(10000)));
    }

    // One camera of a new encoder played from yesterday 10:00 in the window.
    void PlayYesterday(CPreviewPlayWnd& window, const std::string& strAddress)
    {
        // The address must differ between encoders of one test, and it also turns up in the group
        // name that the download dialog's title shows.
        const auto cameras = Cameras(strAddress, 1);
        ASSERT_EQ(cameras.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(EnterPlayback(window, cameras[0]));
        ASSERT_NO_FATAL_FAILURE(PlayFrom(window, m_i64Yesterday10));
    }

    // The notice belongs to a process-wide object and stays until the next one replaces it. A test
    // that expects silence therefore plants a text of its own first and checks that it is still
    // there.
    static QString LastNotice() { return CBusinessInterfaceMgr::Instance()->LastNotice(); }

    // Searches subfolders too and returns full paths in no promised order. A missing folder gives
    // an empty list, so callers can compare the lists from before and after a step.
    static QStringList FilesIn(const std::string& strFolder, const QString& strPattern)
    {
        QStringList files;
        QDirIterator it(QString::fromStdString(strFolder), {strPattern}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            files << it.next();
        }
        return files;
    }

    // Opens the file in a real local player, so a file that merely exists does not pass. The
    // surface is declared before the player and thus outlives it, and the result is taken before
    // Stop.
    static bool Playable(const QString& strPath)
    {
        CVideoSurface surface;
        Vexmira::CPlaybackLocal local;
        const bool bPlays = local.PlayFile(strPath.toStdString(), surface.WindowHandle());
        local.Stop();
        return bPlays;
    }

    std::string m_strVideo;
    // Seconds since the epoch, set anew in SetUp because "yesterday" depends on the day of the
    // run.
    int64_t m_i64Yesterday10 = 0;
    // The window indexes reported by SearchFinish, in order of arrival. Finished fills and empties
    // it.
    QList<int> m_finished;
};

// Level n stands for a speed of 2 to the power n: -3 gives 1/8x, 0 gives 1x and 3 gives 8x. Levels
// beyond 3 either way have no number, which leaves the bare "x" and "1/x".
TEST_F(LiveWindowPlaybackTest, SpeedTextsFollowTheLevel)
{
    struct Case
    {
        int iLevel;
        const char* pszText;
    };
    for (const Case& c : {Case{-3, "1/8x"}, Case{-2, "1/4x"}, Case{-1, "1/2x"}, Case{0, "1x"}, Case{1, "2x"},
                          Case{2, "4x"}, Case{3, "8x"}, Case{4, "x"}, Case{-4, "1/x"}})
    {
        EXPECT_EQ(CPreviewPlayWnd::GetSpeedText(c.iLevel), c.pszText) << c.iLevel;
    }
}

// Feeds the states straight into UpdatePlaybackState with no recording playing, so each look is
// checked apart from the timing of a real player.
TEST_F(LiveWindowPlaybackTest, EveryPlaybackStateSetsItsLook)
{
    const auto cameras = Cameras("192.0.2.120", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const uint uLsh = static_cast<uint>(Info(cameras[0]).LSH);
    CPreviewPlayWnd window(0);
    CPreviewPlayBottom* pBar = window.Bottom();
    // The tests address these actions by position: 0 play, 3 slow, 4 frame, 7 tag download, 8
    // snapshot, 9 clip, 10 sound, 11 preview and 12 full screen. Adding or moving one shifts the
    // indexes throughout this fixture's tests.
    const QList<QAction*> actions = window.PlaybackActions();
    ASSERT_EQ(actions.size(), 13);
    QAction* pStart = actions[0];

    // A new window: only play, download, preview and full screen are offered.
    EXPECT_EQ(pStart->text(), "Play");
    for (int i = 0; i < actions.size(); ++i)
    {
        EXPECT_EQ(actions[i]->isEnabled(), i == 0 || i == 7 || i == 11 || i == 12) << i;
    }
    // State 5 is the stopped state, which a window also has before anything was played.
    EXPECT_EQ(window.GetPlaybackState(), 5);

    struct Case
    {
        int iState;
        // What GetPlaybackState returns afterwards, which can differ from the state passed in: 6
        // and 7 are both stored as 5, and 3 leaves 13 stored when it follows 13.
        int iStored;
        const char* pszLook; // the play button's tip and the start action's text
        bool bFast;
        bool bFrame;
        bool bSnapshot;
        bool bStop;
    };
    // The rows run in order on one window, so each starts from the look of the row before. State 1
    // stands between 5, 6 and 7 so that each of them has a playing look to take down. In the
    // paused looks, 8 and 12, fast and snapshot are off while single frames stay available.
    const Case cases[] = {
        {1, 1, "Pause", true, true, true, true},           {2, 1, "Pause", true, true, true, true},
        {8, 8, "Normal Play", false, true, false, true},   {9, 9, "Pause", true, true, true, true},
        {10, 10, "Pause", true, true, true, true},         {11, 11, "Pause", true, true, true, true},
        {12, 12, "Normal Play", false, true, false, true}, {13, 13, "Pause", true, true, true, true},
        {3, 13, "Pause", true, true, true, true},          {5, 5, "Play", false, false, false, false},
        {1, 1, "Pause", true, true, true, true},           {6, 5, "Play", false, false, false, false},
        {1, 1, "Pause", true, true, true, true},           {7, 5, "Play", false, false, false, false},
    };
    const REMOTE_PLAYBACK_DATA data;
    for (const Case& c : cases)
    {
        window.UpdatePlaybackState(c.iState, data, uLsh);
        EXPECT_EQ(window.GetPlaybackState(), c.iStored) << c.iState;
        EXPECT_EQ(pBar->m_pPlay->toolTip(), c.pszLook) << c.iState;
        EXPECT_EQ(pStart->text(), c.pszLook) << c.iState;
        EXPECT_EQ(pBar->m_pFast->isEnabled(), c.bFast) << c.iState;
        EXPECT_EQ(actions[3]->isEnabled(), c.bFast) << c.iState; // slow follows fast
        EXPECT_EQ(pBar->m_pFrame->isEnabled(), c.bFrame) << c.iState;
        EXPECT_EQ(actions[4]->isEnabled(), c.bFrame) << c.iState;
        EXPECT_EQ(pBar->m_pPlaybackSnapshot->isEnabled(), c.bSnapshot) << c.iState;
        EXPECT_EQ(actions[8]->isEnabled(), c.bSnapshot) << c.iState;
        EXPECT_EQ(pBar->m_pPlaybackStop->isEnabled(), c.bStop) << c.iState;
        // The surface and the time timer follow the stored state, not the one passed in: 6 and 7
        // must switch them off just as 5 does.
        EXPECT_EQ(window.PlaybackSurface()->IsVideoActive(), c.iStored != 5) << c.iState;
        EXPECT_EQ(window.PlayTimeTimer()->isActive(), c.iStored != 5) << c.iState;
    }
    // This reads whichever notice came last, so it depends on the table ending with state 7.
    EXPECT_EQ(LastNotice(), "Playback finished.");

    // Clip and sound looks beside the play state.
    struct Look
    {
        int iState;
        QToolButton* pButton;
        QAction* pAction;
        const char* pszTip;
        const char* pszText;
    };
    // The button's tip and the action's text are separate strings and differ in state 19: "Open
    // Voice" on the button, "Open Sound" in the menu.
    for (const Look& l : {Look{14, pBar->m_pPlaybackRecord, actions[9], "Stop Recording", "Stop Recording"},
                          Look{15, pBar->m_pPlaybackRecord, actions[9], "Start Recording", "Start Recording"},
                          Look{18, pBar->m_pPlaybackSound, actions[10], "Close Voice", "Close Voice"},
                          Look{19, pBar->m_pPlaybackSound, actions[10], "Open Voice", "Open Sound"}})
    {
        window.UpdatePlaybackState(l.iState, data, uLsh);
        EXPECT_EQ(l.pButton->toolTip(), l.pszTip) << l.iState;
        EXPECT_EQ(l.pAction->text(), l.pszText) << l.iState;
    }
    EXPECT_EQ(window.GetPlaybackState(), 5) << "clip and sound states are not stored";
}

// Download notices need the window on a page; nothing goes to a dialog that does not exist.
TEST_F(LiveWindowPlaybackTest, DownloadNoticesNeedAPage)
{
    const auto cameras = Cameras("192.0.2.121", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const uint uLsh = static_cast<uint>(Info(cameras[0]).LSH);
    CPreviewPlayWnd window(0);
    REMOTE_PLAYBACK_DATA data;
    std::strcpy(data.szFileName, "/video/clip one.mp4");
    // A marker text: if any of the six states showed a notice without a page, it would replace
    // "before".
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom("before", nullptr, false);
    for (int iState : {21, 22, 23, 24, 25, 26})
    {
        window.UpdatePlaybackState(iState, data, uLsh);
    }
    EXPECT_EQ(LastNotice(), "before");
    EXPECT_EQ(window.DownloadDialog(), nullptr);

    CMainViewMulit page(LiveHost());
    window.SetParentView(&page);
    // The same state that was silent above now shows the file name from the data as its notice, so
    // the page alone makes the difference.
    window.UpdatePlaybackState(22, data, uLsh);
    EXPECT_EQ(LastNotice(), "/video/clip one.mp4");
    window.UpdatePlaybackState(23, data, uLsh);
    EXPECT_EQ(LastNotice(), "Download complete!");
    window.UpdatePlaybackState(24, data, uLsh);
    EXPECT_TRUE(LastNotice().contains("download, stop download!")) << LastNotice().toStdString();
    // The page is declared after the window and so destroyed before it. Taking it off here keeps
    // the window from holding a pointer to a page that is gone.
    window.SetParentView(nullptr);
}

TEST_F(LiveWindowPlaybackTest, SwitchingKeepsTheLiveStreamAndPicksTheBarGroups)
{
    struct Case
    {
        const char* pszAddress;
        int iDeviceType;
        int iRight; // widgets of the right group in playback
    };
    // The two runs differ in the device type given to Cameras: -1 leads to four widgets in the
    // right group, 2201 to seven. Action 5 is visible only in the run with seven.
    for (const Case& c : {Case{"192.0.2.122", -1, 4}, Case{"192.0.2.123", 2201, 7}})
    {
        const auto cameras = Cameras(c.pszAddress, 1, nullptr, c.iDeviceType);
        ASSERT_EQ(cameras.size(), 1u);
        CPreviewPlayWnd window(1);
        window.resize(480, 320);
        window.show();
        // The spy is in place before the click, so the count of 1 below means one signal for one
        // switch.
        QSignalSpy switched(&window, &CPreviewPlayWnd::SwitchToPlayBack);
        ASSERT_TRUE(window.StartPreview(cameras[0]));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.IsStartedLook(); }, TimeLimit(5000)));

        EXPECT_TRUE(window.LiveMenu()->actions().contains(window.PlaybackActions()[12]));
        window.Bottom()->m_pSwitch->click();
        EXPECT_EQ(window.Bottom()->GetMode(), 1) << c.pszAddress;
        EXPECT_EQ(window.Top()->GetMode(), 1);
        EXPECT_EQ(window.Bottom()->LeftWidgets().size(), 5);
        EXPECT_EQ(window.Bottom()->RightWidgets().size(), c.iRight) << c.pszAddress;
        EXPECT_EQ(window.PlaybackActions()[5]->isVisible(), c.iRight == 7);
        EXPECT_TRUE(window.IsPlaybackMode());
        EXPECT_TRUE(window.PlaybackSurface()->isVisible());
        EXPECT_FALSE(window.PreviewSurface()->isVisible());
        EXPECT_TRUE(window.IsPreviewing()) << "the live stream keeps running";
        EXPECT_EQ(switched.count(), 1);

        // The way back goes through the menu action instead of the bar's button. The checks after
        // it mirror those above: the surfaces swap again while the live stream runs on.
        window.PlaybackActions()[11]->trigger(); // "Preview"
        EXPECT_EQ(window.Bottom()->GetMode(), 0);
        EXPECT_FALSE(window.IsPlaybackMode());
        EXPECT_TRUE(window.PreviewSurface()->isVisible());
        EXPECT_FALSE(window.PlaybackSurface()->isVisible());
        EXPECT_TRUE(window.IsPreviewing());
        window.StopPreview();
    }
}

// The main road: recording time on the second surface, speed on the top bar, a quick tag, a clip and a
// tag download that play back, and the way back to live.
TEST_F(LiveWindowPlaybackTest, PlaybackShowsRecordingsAndMakesClipsTagsAndDownloads)
{
    // Cameras fills in the number of the simulated device, which AddLabel needs to put a tag on
    // the same encoder.
    int iWorld = -1;
    const auto cameras = Cameras("192.0.2.124", 1, &iWorld);
    ASSERT_EQ(cameras.size(), 1u);
    // The tag lies at 10:05 and must exist before EnterPlayback runs its search. It is the first
    // of the two labels counted further down.
    ASSERT_FALSE(QuadrelSim::AddLabel(iWorld, 1, m_i64Yesterday10 + 300, "gate").empty());
    CPreviewPlayWnd window(2);
    ASSERT_NO_FATAL_FAILURE(EnterPlayback(window, cameras[0]));
    // The spy keeps every state update from the start of playback on, including its data. The name
    // of the saved clip is read from it later.
    QSignalSpy states(window.GetPlayBackSearch(), &CPlayBackSearch::UpdatePlayStateSig);
    ASSERT_NO_FATAL_FAILURE(PlayFrom(window, m_i64Yesterday10));

    // Pictures of yesterday's recording on the playback surface.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !window.PlaybackSurface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    // A play time past the start shows that the player moves on and does not just hold its first
    // picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Playback()->GetPlayTime() > m_i64Yesterday10; },
                                TimeLimit(5000)));
    // Called directly so that the check need not wait for the timer. The time shown must lie from
    // 10:00 up to, but not including, 11:00.
    window.UpdatePlaybackTime();
    EXPECT_GE(window.LastPlayTime(), m_i64Yesterday10);
    EXPECT_LT(window.LastPlayTime(), m_i64Yesterday10 + 3600);
    EXPECT_TRUE(window.PreviewSurface()->isHidden());

    // Speed on the top bar.
    EXPECT_EQ(window.Top()->m_pSpeed->text(), "1x");
    window.Bottom()->m_pFast->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 10; }, TimeLimit(5000)));
    EXPECT_EQ(window.Top()->m_pSpeed->text(), "2x");
    window.PlaybackStartPlay(); // pauses
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 8; }, TimeLimit(5000)));
    // The same call works as a toggle. From state 10 at 2x it pauses into 8, and from 8 it goes on
    // in 13 at normal speed, so the 2x is not kept over the pause.
    window.PlaybackStartPlay(); // back to normal speed
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 13; }, TimeLimit(5000)));
    EXPECT_EQ(window.Top()->m_pSpeed->text(), "1x");

    // A quick tag is a label on the device, found by the next search.
    ASSERT_TRUE(window.Bottom()->m_pQuickAddTag->isEnabled()) << "a device file takes tags";
    // Emptying the journal makes the count of 1 below stand for this click alone.
    QuadrelSim::ClearJournal();
    // Adding the tag starts a search of its own, so listening must begin before the click. The
    // call also empties the list that EnterPlayback filled.
    const QList<int>& searched = Finished(window);
    window.Bottom()->m_pQuickAddTag->click();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_InsertRecordLabel"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searched.size() == 1; }, TimeLimit(10000)));
    // The search that follows a tag reports -1 and not this window's index 2.
    EXPECT_EQ(searched.front(), -1);
    Vexmira::PlaybackFileList labels;
    ASSERT_TRUE(window.GetPlayBackSearch()->GetRecordLabels(labels));
    // Two labels: the one planted at 10:05 and the quick tag just added.
    EXPECT_EQ(labels.size(), 2u);

    // A clip: started, stopped, saved as a playable file.
    window.Bottom()->m_pPlaybackRecord->click();
    EXPECT_TRUE(window.IsPlaybackRecording());
    EXPECT_TRUE(window.IsRecording());
    EXPECT_TRUE(window.DiskCheckTimer()->isActive());
    // While a clip is being made, the free disk space is looked at every 3000 ms.
    EXPECT_EQ(window.DiskCheckTimer()->interval(), 3000);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.Bottom()->m_pPlaybackRecord->toolTip() == "Stop Recording"; }, TimeLimit(5000)));
    // The wait is measured in seconds of the recording, not of the wall clock, so the clip covers
    // at least three recorded seconds at whatever speed the file plays.
    const int64_t i64ClipFrom = window.Playback()->GetPlayTime();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Playback()->GetPlayTime() >= i64ClipFrom + 3; },
                                TimeLimit(10000)));
    // The window's general record switch is used here instead of the playback bar's button. In
    // playback mode it must end the playback clip.
    window.ToggleRecord();
    // State 16 reports a saved clip and carries its file name. The lambda looks through all
    // updates so far and gives an empty string until that one has come, which is what the wait
    // below tests.
    const auto savedClip = [&]
    {
        for (const QList<QVariant>& args : states)
        {
            if (args.at(0).toInt() == 16)
            {
                return QString::fromLocal8Bit(args.at(1).value<REMOTE_PLAYBACK_DATA>().szFileName);
            }
        }
        return QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !savedClip().isEmpty(); }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.DiskCheckTimer()->isActive(); }, TimeLimit(5000)));
    EXPECT_TRUE(Playable(savedClip())) << savedClip().toStdString();

    // The tag download through the window's dialog: a playable file.
    const QStringList before = FilesIn(m_strVideo, "*.mp4");
    window.Bottom()->m_pDownLoadTag->click();
    CRemoteSearchDownLoad* pDialog = window.DownloadDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(pDialog->TitleWidget()->GetTitle(),
              "Files download(Group 192.0.2.124 " + QString::fromLocal8Bit(Info(cameras[0]).Name) + ")");
    auto* pModel = pDialog->findChild<QStandardItemModel*>();
    ASSERT_EQ(pModel->rowCount(), 2);
    // The item is ticked in code, so the dialog's slots are called by hand in the order of use:
    // first the changed tick, then the download.
    pModel->item(0, 0)->setCheckState(Qt::Checked);
    pDialog->OnHearderCheckStateChanged();
    pDialog->OnDownLoad();
    EXPECT_TRUE(window.IsDownloadDialogBusy());
    // Column 3 of a row holds its download status as text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pModel->item(0, 3)->text() == "Download Completed"; },
                                TimeLimit(20000)));
    QStringList downloaded = FilesIn(m_strVideo, "*.mp4");
    for (const QString& strOld : before)
    {
        downloaded.removeAll(strOld);
    }
    ASSERT_EQ(downloaded.size(), 1) << downloaded.join(", ").toStdString();
    EXPECT_TRUE(Playable(downloaded.front()));

    // A stopped playback starts again from the day's first recording, not from where it stopped.
    window.PlaybackStopPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 5; }, TimeLimit(5000)));
    EXPECT_FALSE(window.Bottom()->m_pPlaybackStop->isEnabled());
    window.PlaybackStartPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 1; }, TimeLimit(10000)));
    // The position must be known first: a negative time would pass the next check without proving
    // anything.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Playback()->GetPlayTime() >= 0; }, TimeLimit(5000)));
    // The day's first recording begins well before 09:00, so a time below that limit cannot come
    // from going on near 10:00.
    EXPECT_LT(window.Playback()->GetPlayTime(), m_i64Yesterday10 - 3600);

    // Stopping the preview leaves playback.
    window.StopPreviewSlot();
    // Playback is closed by the time the call returns, so this needs no wait, whereas the mode and
    // the state may follow through the event loop.
    EXPECT_FALSE(window.IsPlaybackOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.IsPlaybackMode(); }, TimeLimit(5000)));
    EXPECT_EQ(window.Bottom()->GetMode(), 0);
    EXPECT_TRUE(window.PreviewSurface()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.GetPlaybackState() == 5; }, TimeLimit(5000)));
}

// A tag download the local disk cannot hold says so on the tag's row, through the window on its page.
TEST_F(LiveWindowPlaybackTest, ATagDownloadThatFillsTheDiskSaysSo)
{
    int iWorld = -1;
    const auto cameras = Cameras("192.0.2.126", 1, &iWorld);
    ASSERT_EQ(cameras.size(), 1u);
    ASSERT_FALSE(QuadrelSim::AddLabel(iWorld, 1, m_i64Yesterday10 + 300, "gate").empty());
    // The page is declared before the window and so outlives it.
    CMainViewMulit page(LiveHost());
    CPreviewPlayWnd window(8);
    window.SetParentView(&page);
    ASSERT_NO_FATAL_FAILURE(EnterPlayback(window, cameras[0]));
    ASSERT_NO_FATAL_FAILURE(PlayFrom(window, m_i64Yesterday10));
    window.Bottom()->m_pDownLoadTag->click();
    CRemoteSearchDownLoad* pDialog = window.DownloadDialog();
    ASSERT_NE(pDialog, nullptr);
    auto* pModel = pDialog->findChild<QStandardItemModel*>();
    ASSERT_EQ(pModel->rowCount(), 1);
    pModel->item(0, 0)->setCheckState(Qt::Checked);
    pDialog->OnHearderCheckStateChanged();
    const QString strFull = "The space of hard drive is not enough.";
    {
        // No file may grow beyond 65,536 bytes while this object lives. The simulated free space
        // stays at 100 GiB, so the failure comes from the writing itself. The wait is inside the
        // block because the limit must still hold while the download writes.
        CrashTest::CFileSizeLimit full(64 * 1024);
        ASSERT_TRUE(full.IsSet());
        pDialog->OnDownLoad();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pModel->item(0, 3)->text() == strFull; }, TimeLimit(20000)))
            << pModel->item(0, 3)->text().toStdString();
    }
    // A failed download must free the dialog again, just as a finished one does.
    EXPECT_FALSE(window.IsDownloadDialogBusy());
    window.StopPreviewSlot();
    window.SetParentView(nullptr);
}

TEST_F(LiveWindowPlaybackTest, ClipsNeedTheRightAndTheSpace)
{
    CPreviewPlayWnd window(3);
    ASSERT_NO_FATAL_FAILURE(PlayYesterday(window, "192.0.2.125"));

    // Less than 2 GB free: refused with the reason.
    Basal::SetPathSpace(m_strAppDir, 500 * GiB, GiB);
    window.PlaybackRecord();
    EXPECT_FALSE(window.IsPlaybackRecording());
    EXPECT_EQ(LastNotice(), "The space of hard drive is not enough.");

    // Space that runs out while clipping stops the clip; the saved clip's notice comes first.
    Basal::SetPathSpace(m_strAppDir, 500 * GiB, 100 * GiB);
    CMainViewMulit page(LiveHost());
    window.SetParentView(&page);
    window.PlaybackRecord();
    ASSERT_TRUE(window.IsPlaybackRecording());
    // The space is lowered after the clip has started, so this reaches the check made during a
    // clip and not the one made before it.
    Basal::SetPathSpace(m_strAppDir, 500 * GiB, GiB);
    QStringList notices;
    // LastNotice keeps just the latest text, so the order of the two notices can be seen only by
    // collecting them as they are shown.
    QObject::connect(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown, &window,
                     [&notices](const QString& strText) { notices << strText; });
    // Runs the timer's check at once instead of waiting up to three seconds for it.
    window.CheckPlaybackVedioSpace();
    EXPECT_FALSE(window.IsPlaybackRecording());
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices.contains("The space of hard drive is not enough."); },
                                TimeLimit(5000)))
        << notices.join(" | ").toStdString();
    ASSERT_GE(notices.size(), 2);
    // The saved clip's notice starts with its path, which lies in the video folder.
    EXPECT_TRUE(notices.front().startsWith(QString::fromStdString(m_strVideo)))
        << notices.front().toStdString();
    EXPECT_FALSE(window.DiskCheckTimer()->isActive());

    // Without right 9 the operator is told and nothing clips.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    // With the space back at 100 GiB, the refusal can come only from the missing right.
    Basal::SetPathSpace(m_strAppDir, 500 * GiB, 100 * GiB);
    window.PlaybackRecord();
    EXPECT_FALSE(window.IsPlaybackRecording());
    EXPECT_TRUE(LastNotice().endsWith(" No remote record privilege.")) << LastNotice().toStdString();
    window.SetParentView(nullptr);
}

TEST_F(LiveWindowPlaybackTest, CustomTagKeepsThePauseState)
{
    CPreviewPlayWnd window(4);
    ASSERT_NO_FATAL_FAILURE(PlayYesterday(window, "192.0.2.126"));
    // Waits for a play time, so that the tag is made at a real position in the recording.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Playback()->GetPlayTime() > 0; }, TimeLimit(5000)));

    // Both cases matter: the dialog pauses a playing recording and must let it go on afterwards,
    // but must leave one that was already paused as it was.
    for (bool bPaused : {false, true})
    {
        ASSERT_TRUE(window.Playback()->Pause(bPaused));
        QuadrelSim::ClearJournal();
        bool bPausedInDialog = false;
        QString strTime;
        QString strTitle;
        // The click below opens a modal dialog and does not return until it closes, so the checks
        // are queued beforehand and run in the dialog's own event loop. They leave their findings
        // in the captured variables, whose starting values would fail the checks if the lambda did
        // not run.
        QTimer::singleShot(0, &window,
                           [&]
                           {
                               auto* pDialog =
                                   qobject_cast<CLineEditDialog*>(QApplication::activeModalWidget());
                               ASSERT_NE(pDialog, nullptr);
                               bPausedInDialog = window.Playback()->IsPaused();
                               strTime = pDialog->TagTimeEdit()->text();
                               strTitle = pDialog->TitleWidget()->GetTitle();
                               pDialog->TagNameEdit()->setText(bPaused ? "dock paused" : "dock");
                               // Closing the dialog is what lets the click return. Accepting it,
                               // rather than cancelling, makes the window send the tag.
                               pDialog->accept();
                           });
        window.Bottom()->m_pCustomAddTag->click();
        EXPECT_TRUE(bPausedInDialog);
        EXPECT_EQ(strTitle, "Add Custom Tag");
        EXPECT_TRUE(QDateTime::fromString(strTime, "yyyy-MM-dd hh:mm:ss").isValid()) << strTime.toStdString();
        EXPECT_EQ(window.Playback()->IsPaused(), bPaused);
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_InsertRecordLabel"), 1) << bPaused;
    }
}

// The reset look takes a playing window back to live with every playback control as a new window has it.
TEST_F(LiveWindowPlaybackTest, ResetLeavesPlaybackAndResetsItsControls)
{
    CPreviewPlayWnd window(7);
    ASSERT_NO_FATAL_FAILURE(PlayYesterday(window, "192.0.2.129"));
    const QList<QAction*> actions = window.PlaybackActions();
    // Shows that playing had enabled this action, so finding it disabled after the reset is a real
    // change.
    ASSERT_TRUE(actions[1]->isEnabled());

    window.ResetControls();
    EXPECT_FALSE(window.IsPlaybackMode());
    EXPECT_TRUE(window.PreviewSurface()->isVisible());
    EXPECT_FALSE(window.PlaybackSurface()->isVisible());
    EXPECT_FALSE(window.IsPlaybackOpen()) << "the instant playback stops";
    EXPECT_EQ(window.GetPlaybackState(), 5);
    EXPECT_FALSE(window.PlayTimeTimer()->isActive());
    EXPECT_FALSE(window.PlaybackSurface()->IsVideoActive());
    EXPECT_EQ(window.Bottom()->m_pPlay->toolTip(), "Play");
    EXPECT_EQ(actions[0]->text(), "Play");
    for (int i = 0; i < actions.size(); ++i)
    {
        // The tag download is offered only where the device keeps tags; a hidden action is disabled.
        const bool bOffered = i == 0 || i == 11 || i == 12 || (i == 7 && actions[7]->isVisible());
        EXPECT_EQ(actions[i]->isEnabled(), bOffered) << i;
    }
    for (QToolButton* pButton : {window.Bottom()->m_pPlaybackStop, window.Bottom()->m_pFast,
                                 window.Bottom()->m_pPlaybackSound, window.Bottom()->m_pQuickAddTag})
    {
        EXPECT_FALSE(pButton->isEnabled()) << pButton->objectName().toStdString();
    }
    EXPECT_FALSE(window.StopAction()->isEnabled());
    EXPECT_TRUE(window.IsPreviewing()) << "only the looks are reset";
    window.StopPreview();
}

// Sound and volume act on the player on show: the instant playback in playback mode, the live one otherwise.
TEST_F(LiveWindowPlaybackTest, SoundAndVolumeFollowThePlayerOnShow)
{
    // The sink counts the samples it is given, which lets the test tell that sound was put out
    // without listening to a device.
    RendoControl_SetSoundSink(RendoSoundSink::Counting);
    CPreviewPlayWnd window(6);
    ASSERT_NO_FATAL_FAILURE(PlayYesterday(window, "192.0.2.128"));
    Vexmira::CPlaybackRemote* pPlayback = window.GetPlayBackSearch()->Playback();
    Vexmira::CPreviewStream* pPreview = window.Preview();
    ASSERT_NE(pPlayback, nullptr);

    // The counter is compared with its value from before the sound is opened, so samples counted
    // earlier do not matter.
    const uint64_t uHeard = RendoControl_GetSoundCounters().samples;
    ASSERT_TRUE(window.OpenSound());
    EXPECT_TRUE(window.IsSoundOpened());
    EXPECT_TRUE(pPlayback->IsSoundOpened());
    EXPECT_FALSE(pPreview->IsSoundOpened()) << "the held live picture stays silent";
    EXPECT_TRUE(QTest::qWaitFor([&] { return RendoControl_GetSoundCounters().samples > uHeard + 800; },
                                TimeLimit(5000)))
        << "the recording reaches the sound output";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Bottom()->m_pPlaybackSound->toolTip() == "Close Voice"; },
                                TimeLimit(5000)));
    EXPECT_EQ(window.SoundAction()->text(), "Open Sound") << "the live sound look stays";
    ASSERT_TRUE(window.SetVolume(0x1234)) << "only the sounding player takes a volume";
    // The volume is asked from the window and from the player, which shows that the window passes
    // it on. The live part below uses another value, 0x2345, so a volume left over from here would
    // be noticed.
    EXPECT_EQ(window.GetVolume(), 0x1234);
    EXPECT_EQ(pPlayback->GetVolume(), 0x1234);
    ASSERT_TRUE(window.CloseSound());
    EXPECT_FALSE(pPlayback->IsSoundOpened());
    EXPECT_FALSE(window.IsSoundOpened());

    // SwitchState works both ways: from playback it leads back to live, and OpenSound then reaches
    // the other player.
    window.SwitchState();
    ASSERT_FALSE(window.IsPlaybackMode());
    ASSERT_TRUE(window.OpenSound());
    EXPECT_TRUE(pPreview->IsSoundOpened());
    EXPECT_FALSE(pPlayback->IsSoundOpened());
    EXPECT_TRUE(window.SetVolume(0x2345));
    EXPECT_EQ(pPreview->GetVolume(), 0x2345);
    window.StopPreview();
    EXPECT_FALSE(window.IsSoundOpened());
}

TEST_F(LiveWindowPlaybackTest, WithoutThePlaybackRightTheWindowStaysLive)
{
    const auto cameras = Cameras("192.0.2.127", 1);
    ASSERT_EQ(cameras.size(), 1u);
    Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    Vexmira::CUser* pOperator = users.GetUserByName("operator");
    ASSERT_NE(pOperator, nullptr);
    // The operator gets the preview right for this camera, so StartPreview succeeds and the
    // refusal further down is due to the missing playback right.
    ASSERT_TRUE(pOperator->GrantRight(Vexmira::RIGHT_PREVIEW, Info(cameras[0]).LSH));
    ASSERT_TRUE(users.Login("operator", "pw"));
    CPreviewPlayWnd window(5);
    window.show();
    QSignalSpy switched(&window, &CPreviewPlayWnd::SwitchToPlayBack);
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    // The test does not fix the wording of the refusal. A marker text is planted, and any notice
    // that replaces it will do.
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom("before", nullptr, false);
    window.SwitchState();
    EXPECT_NE(LastNotice(), "before") << "the operator is told why";
    EXPECT_EQ(window.Bottom()->GetMode(), 0);
    EXPECT_FALSE(window.IsPlaybackMode());
    // The signal must stay away as well, or its listeners would take the window for one in
    // playback.
    EXPECT_EQ(switched.count(), 0);
    window.StopPreview();
}

} // namespace
