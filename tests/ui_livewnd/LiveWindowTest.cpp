// One live play window over the simulated world: start and stop, the live tools, and the looks each
// preview state sets.
#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "MainView/CMainviewPreviewWndTop.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PTZ/CPTZControlWnd.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CPushButton.h"
#include "Public/CSlider.h"
#include "Public/DragData.h"
#include "Public/Video/CVideoSurface.h"
#include "live/PictureBarcode.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/OperationRows.h"
#include "ui_livewnd/LiveWindowFixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include <quadrel/SimControl.h>
#include <rendo/RendoControl.h>

// One window takes the four values in order, so 2 arrives while the window is selected and -1
// while it is not. Both have to leave the state as the 1 or 0 before them set it.
TEST_F(LiveWindowTest, SelectionTakesOnlyZeroOrOne)
{
    CPreviewPlayWnd window(3);
    EXPECT_EQ(window.GetIndex(), 3);
    struct Case
    {
        int iValue;
        bool bSelected;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{0, false}, Case{-1, false}})
    {
        window.SetSelected(c.iValue);
        EXPECT_EQ(window.IsSelected(), c.bSelected) << c.iValue;
        // The dynamic property has to move together with IsSelected(), so anything that reads the
        // selection by property name sees the same answer as callers of the getter.
        EXPECT_EQ(window.property("selected").toBool(), c.bSelected) << c.iValue;
    }
}

// The states are fed straight into UpdatePreviewState with no preview running, so each look can be
// checked at once without waiting. The steps build on one another: the stop checks at the end mean
// something only because the started look is still on by then.
TEST_F(LiveWindowTest, EveryPreviewStateSetsItsLook)
{
    const auto cameras = Cameras("192.0.2.90", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const uint uLsh = static_cast<uint>(Info(cameras[0]).LSH);
    CPreviewPlayWnd window(0);
    // The spies have to be connected before the first state is sent, because a QSignalSpy counts
    // only what is emitted after it was made.
    QSignalSpy stopped(&window, &CPreviewPlayWnd::PreviewStopSig);
    QSignalSpy recording(&window, &CPreviewPlayWnd::SignalRecordState);
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    using P = Vexmira::CBasePreview;

    window.UpdatePreviewState(P::STATE_STARTED, uLsh);
    EXPECT_TRUE(window.IsStartedLook());
    EXPECT_TRUE(window.StopAction()->isEnabled());
    EXPECT_TRUE(window.PreviewSurface()->IsVideoActive());

    // One record state has to reach four places: the window's own text and icon, the tip in the
    // bottom bar and the text in the top bar.
    window.UpdatePreviewState(P::STATE_RECORD_STARTED, uLsh);
    EXPECT_EQ(window.RecordText(), "Stop recording");
    EXPECT_EQ(window.RecordIcon(), ":/images/MainView/Preview/Recording.png");
    EXPECT_EQ(window.Bottom()->m_pRecord->toolTip(), "Stop recording");
    EXPECT_EQ(window.Top()->m_pRecord->text(), "Stop recording");
    window.UpdatePreviewState(P::STATE_RECORD_STOPPED, uLsh);
    EXPECT_EQ(window.RecordText(), "Start recording");
    // The start and the stop of the recording emit once each, true and then false. The count is
    // asserted, not just expected, because at(1) on a shorter list would read out of range.
    ASSERT_EQ(recording.count(), 2);
    EXPECT_TRUE(recording.at(0).at(0).toBool());
    EXPECT_FALSE(recording.at(1).at(0).toBool());

    // LastNotice() is read right after each state, since the next notice takes its place. The
    // connect notices are matched by their ending or a part of them, which leaves the rest of the
    // text free.
    window.UpdatePreviewState(P::STATE_RECORD_FAILED, uLsh);
    EXPECT_EQ(pNotices->LastNotice(), "The disk free space is not enough for recording.");
    window.UpdatePreviewState(P::STATE_CONNECTED, uLsh);
    EXPECT_TRUE(pNotices->LastNotice().endsWith(" Reconnect successful."))
        << pNotices->LastNotice().toStdString();
    window.UpdatePreviewState(P::STATE_CONNECT_FAILED, uLsh);
    EXPECT_TRUE(pNotices->LastNotice().contains("Get stream failed, begin reconnect."));

    window.UpdatePreviewState(P::STATE_SOUND_OPENED, uLsh);
    EXPECT_EQ(window.SoundAction()->text(), "Close Sound");
    EXPECT_EQ(window.Bottom()->m_pSound->toolTip(), "Close Sound");
    window.UpdatePreviewState(P::STATE_SOUND_CLOSED, uLsh);
    EXPECT_EQ(window.SoundAction()->text(), "Open Sound");
    window.UpdatePreviewState(P::STATE_RECORD_FILE, uLsh); // no clip yet: nothing to report, no crash
    // The started look set at the top of the test must survive a number that stands for no state
    // here.
    window.UpdatePreviewState(42, uLsh);
    EXPECT_TRUE(window.IsStartedLook()) << "an unknown state changes nothing";

    window.UpdatePreviewState(P::STATE_STOPPED, uLsh);
    EXPECT_FALSE(window.IsStartedLook());
    EXPECT_FALSE(window.StopAction()->isEnabled());
    EXPECT_FALSE(window.PreviewSurface()->IsVideoActive());
    // Among the states sent so far, just the last one may emit the stop signal, and it carries the
    // LSH given with the state, so a listener can tell which camera ended.
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped.at(0).at(0).toUInt(), uLsh);
}

// A window makes its bottom bar only when it needs one; a bar made late looks as one told every look.
TEST_F(LiveWindowTest, ABarMadeLateLooksAsOneMadeAtOnce)
{
    const auto cameras = Cameras("192.0.2.91", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const uint uLsh = static_cast<uint>(Info(cameras[0]).LSH);
    using P = Vexmira::CBasePreview;
    // Flattens a bar into strings that compare with one ==: the mode first, then tip, enabled
    // flag, icon key and active flag of each tool button. cacheKey() is equal for copies of one
    // QIcon but differs for icons loaded separately from the same file, so two bars match only if
    // they share their icons.
    const auto looks = [](CPreviewPlayBottom* pBar)
    {
        QStringList lst{QString::number(pBar->GetMode())};
        for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
        {
            lst << QString("%1 %2 %3 %4")
                       .arg(pButton->toolTip())
                       .arg(pButton->isEnabled())
                       .arg(pButton->icon().cacheKey())
                       .arg(pButton->property("active").toBool());
        }
        return lst;
    };
    struct Case
    {
        const char* pszWhat;
        std::vector<int> vecStates;
        bool bBarNeeded;
    };
    // The first three cases leave an idle window idle: ending a sound or recording that was not on
    // is no reason to make a bar. A start is, and the bar then stays after a stop.
    const Case cases[] = {
        {"new", {}, false},
        {"stopped while idle", {P::STATE_STOPPED}, false},
        {"sound and record ended while idle", {P::STATE_SOUND_CLOSED, P::STATE_RECORD_STOPPED}, false},
        {"started and stopped", {P::STATE_STARTED, P::STATE_STOPPED}, true},
        {"recording", {P::STATE_STARTED, P::STATE_RECORD_STARTED, P::STATE_SOUND_OPENED}, true},
    };
    for (const Case& c : cases)
    {
        // Fresh windows for each case keep the looks of one case from leaking into the next.
        CPreviewPlayWnd early(0);
        CPreviewPlayWnd late(1);
        // The early bar is told the looks themselves, as at a window's start.
        early.Bottom();
        early.ResetControls();
        for (int iState : c.vecStates)
        {
            early.UpdatePreviewState(iState, uLsh);
            late.UpdatePreviewState(iState, uLsh);
        }
        // This check has to come before the next line, because late.Bottom() makes the missing bar
        // and would turn the answer to true in every case.
        EXPECT_EQ(late.findChild<CPreviewPlayBottom*>() != nullptr, c.bBarNeeded) << c.pszWhat;
        EXPECT_EQ(looks(late.Bottom()), looks(early.Bottom())) << c.pszWhat;
        early.StopPreview();
        late.StopPreview();
    }
    // Of the tips, a new window changes only the record tool's from a bare bar's.
    CPreviewPlayWnd window(2);
    CPreviewPlayBottom bare;
    const QList<QToolButton*> lstMine = window.Bottom()->findChildren<QToolButton*>();
    const QList<QToolButton*> lstBare = bare.findChildren<QToolButton*>();
    // The loop below walks both lists by one index, so unequal lengths have to end the test here.
    ASSERT_EQ(lstMine.size(), lstBare.size());
    for (qsizetype i = 0; i < lstMine.size(); ++i)
    {
        // The record button is told apart by its pointer and checked on its own after the loop,
        // since its tip is the one expected to differ.
        if (lstMine[i] != window.Bottom()->m_pRecord)
            EXPECT_EQ(lstMine[i]->toolTip(), lstBare[i]->toolTip()) << i;
    }
    EXPECT_EQ(window.Bottom()->m_pRecord->toolTip(), "Start recording");
}

// One window on the world: pictures that move on, a clip row, a snapshot file and its log row, sound in
// the output and a talk the device hears.
TEST_F(LiveWindowTest, StartShowsVideoAndToolsFollowTheCamera)
{
    // The counting sink makes the sound output measurable: further down the test reads how many
    // samples arrived instead of listening for them.
    RendoControl_SetSoundSink(RendoSoundSink::Counting);
    const auto cameras = Cameras("192.0.2.91", 2);
    ASSERT_EQ(cameras.size(), 2u);
    const int iCamera = Info(cameras[0]).LSH;
    CPreviewPlayWnd window(1);
    window.resize(354, 290); // the picture at the camera's own size, so its barcode reads
    window.show();
    QSignalSpy started(&window, &CPreviewPlayWnd::PreviewStartSig);
    QSignalSpy stopped(&window, &CPreviewPlayWnd::PreviewStopSig);
    // Reads the log afresh on each call and keeps the rows of one type for the first camera, so
    // rows written for the second camera do not disturb the counts.
    const auto rowsOf = [iCamera](int iType)
    {
        std::vector<OperationRow> rows;
        for (const OperationRow& row : ReadOperationRows())
        {
            if (row.iType == iType && row.iStream == iCamera)
            {
                rows.push_back(row);
            }
        }
        return rows;
    };

    // StartPreview returns before the start is complete, so the signal and the started look are
    // waited for while the event loop runs.
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return started.count() == 1 && window.IsStartedLook(); }, TimeLimit(5000)));
    // A negative reading means that no barcode could be read yet. The wait ends on the first
    // number of zero or more, and that number is the base for the next check.
    int iFirst = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            iFirst = ReadPictureBarcode(window.PreviewSurface()->CurrentImage());
            return iFirst >= 0;
        },
        TimeLimit(5000)));
    // The number has to grow: if the first picture read 12, a frozen picture would keep giving 12
    // and the wait would run out.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ReadPictureBarcode(window.PreviewSurface()->CurrentImage()) > iFirst; },
                        TimeLimit(5000)))
        << "the picture moves on from frame " << iFirst;

    ASSERT_TRUE(window.StartLocalRecord(cameras[0]));
    EXPECT_TRUE(window.IsLocalRecording());
    // IsLocalRecording() is true as soon as the call returns, while the text changes when the
    // record state comes in, hence the wait for the text alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.RecordText() == "Stop recording"; }, TimeLimit(5000)));
    // Searches the clip files again on each call, so a wait built on it notices the row once it
    // has been written.
    const auto clips = [&]
    {
        std::vector<Vexmira::CLIPFILE_DATA> rows;
        Vexmira::CFileMgr::GetInstance()->SearchClipFilesByStream(rows, 0, INT64_C(4102444800), iCamera);
        return rows;
    };
    // Lets the recording run for more than five frames before it is stopped. With 40 on the screen
    // now, the wait ends at 46 or later, so the clip has pictures to hold.
    const int iRecordFrom = ReadPictureBarcode(window.PreviewSurface()->CurrentImage());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ReadPictureBarcode(window.PreviewSurface()->CurrentImage()) > iRecordFrom + 5; },
        TimeLimit(5000)));
    // LocalRecord() works as a toggle: called while a recording runs, it ends it.
    window.LocalRecord();
    EXPECT_FALSE(window.IsLocalRecording());
    EXPECT_TRUE(QTest::qWaitFor([&] { return clips().size() == 1; }, TimeLimit(5000)))
        << "the recording is a clip row";
    // The expectation above does not stop the test when it fails, so front() needs this guard
    // against an empty list.
    if (!clips().empty())
    {
        EXPECT_TRUE(std::filesystem::exists(clips().front().FilePath)) << clips().front().FilePath;
    }

    window.VoiceCtrl();
    EXPECT_TRUE(window.IsSoundOpened());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.SoundAction()->text() == "Close Sound"; }, TimeLimit(5000)));
    // The counter runs on from earlier sound, so the check is on the growth. From 1600, for
    // example, the wait ends at 2401 samples or more.
    const uint64_t uHeard = RendoControl_GetSoundCounters().samples;
    EXPECT_TRUE(QTest::qWaitFor([&] { return RendoControl_GetSoundCounters().samples > uHeard + 800; },
                                TimeLimit(5000)))
        << "the camera's sound reaches the output";

    window.Snapshot();
    // Counts the regular files below the Capture folder. With the error code passed in, a folder
    // that does not exist yet gives an end iterator and a count of 0 instead of an exception, so
    // the wait can start before the first picture is saved.
    const auto pictureCount = [&]
    {
        std::error_code ignored;
        int iFiles = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(m_strAppDir + "/Capture", ignored);
             it != std::filesystem::recursive_directory_iterator(); ++it)
        {
            iFiles += it->is_regular_file() ? 1 : 0;
        }
        return iFiles;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictureCount() == 1; }, TimeLimit(5000)))
        << "the snapshot is a file";
    // The log is read once without a wait, so the row has to be written by the time the picture
    // file is seen.
    const std::vector<OperationRow> snapshots =
        rowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_PREVIEW_SNAPSHOT));
    ASSERT_EQ(snapshots.size(), 1u) << "and a log row";
    EXPECT_EQ(snapshots.front().iSnapshot, 1);

    // A talk state of another camera leaves this window's look alone.
    window.SetVoiceTalkState(1, static_cast<uint>(Info(cameras[1]).LSH));
    EXPECT_EQ(window.TalkAction()->text(), "Start Talking");
    // The journal is cleared once for the whole talk. The start and stop counts below therefore
    // cover both VoiceTalk() calls, and a second start would show up.
    QuadrelSim::ClearJournal();
    // VoiceTalk() is a toggle too. The device call is in the journal when it returns, while the
    // menu text follows later through the event loop.
    window.VoiceTalk();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_StartVoiceCom_V30"), 1) << "the device is asked to talk";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.TalkAction()->text() == "Stop Talking"; }, TimeLimit(5000)));
    window.VoiceTalk();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_StopVoiceCom"), 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.TalkAction()->text() == "Start Talking"; }, TimeLimit(5000)));
    // One talk has to leave one start row and one stop row for this camera, so the ignored talk
    // state of the other camera must not have written any under it.
    EXPECT_EQ(rowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_VOICE_TALK)).size(), 1u);
    EXPECT_EQ(rowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_STOP_VOICE_TALK)).size(), 1u);
    // A new recording joins the sound that is still open from before, so the switch of cameras
    // below has both of them to end.
    ASSERT_TRUE(window.StartLocalRecord(cameras[0]));

    // Another camera: recording and sound of the first stop before it starts.
    ASSERT_TRUE(window.StartPreview(cameras[1]));
    EXPECT_FALSE(window.IsLocalRecording());
    EXPECT_FALSE(window.IsSoundOpened());
    EXPECT_EQ(window.GetStream(), cameras[1]);
    // The totals count from the start of the test: the switch adds the first stop and the second
    // start.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return stopped.count() == 1 && started.count() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(window.TalkAction()->text(), "Start Talking");

    // The second stop is the one asked for here, which brings the stop count from 1 to 2.
    window.StopPreviewSlot();
    EXPECT_FALSE(window.IsPreviewing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped.count() == 2; }, TimeLimit(5000)));
    EXPECT_TRUE(window.PreviewSurface()->CurrentImage().isNull()) << "a stopped window shows no old picture";
}

// A refused start has to show in three ways: StartPreview returns false, no preview runs and one
// message goes out through the signal.
TEST_F(LiveWindowTest, WithoutThePreviewRightTheWindowStaysIdle)
{
    const auto cameras = Cameras("192.0.2.92", 1);
    ASSERT_EQ(cameras.size(), 1u);
    // From here on the logged-in user is "operator", who has no right to preview this camera. The
    // camera is set up before the change of user.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    CPreviewPlayWnd window(2);
    QSignalSpy message(&window, &CPreviewPlayWnd::SignalShowMessage);
    EXPECT_FALSE(window.StartPreview(cameras[0]));
    EXPECT_FALSE(window.IsPreviewing());
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.at(0).at(0).toString(), "Information");
    // Just the end of the text is compared, because something else is put in front of the reason.
    EXPECT_TRUE(message.at(0).at(1).toString().endsWith(" No preview privilege."));
}

// Each case sets a display mode and expects one rectangle for the video area and both surfaces, so
// live and playback pictures lie in the same place.
TEST_F(LiveWindowTest, VideoAreaKeepsTheChosenRatioCentred)
{
    CPreviewPlayWnd window(4);
    window.resize(402, 402); // a 400 x 400 inner area inside the 1-pixel border
    window.show();
    struct Case
    {
        int iMode;
        QRect area;
    };
    // Mode 2 fits 16:9 into the 400 x 400 area: the height is 400 * 9 / 16 = 225, and half of the
    // 175 spare rows, rounded down to 87, plus the border gives a top of 88. Mode 1 fits 4:3: 300
    // rows high, 50 spare above, top 51. The values -1 and 7 name no ratio and fill the area.
    for (const Case& c : {Case{2, QRect(1, 88, 400, 225)}, Case{1, QRect(1, 51, 400, 300)},
                          Case{-1, QRect(1, 1, 400, 400)}, Case{7, QRect(1, 1, 400, 400)}})
    {
        window.SetDisplayScale(c.iMode);
        EXPECT_EQ(window.VideoArea(), c.area) << c.iMode;
        EXPECT_EQ(window.PreviewSurface()->geometry(), c.area) << c.iMode;
        EXPECT_EQ(window.PlaybackSurface()->geometry(), c.area) << c.iMode;
    }
    // In the wide window the height is the limit: 400 * 16 / 9 gives 711 columns, and half of the
    // 89 left over, rounded down to 44, plus the border gives a left edge of 45.
    window.SetDisplayScale(2);
    window.resize(802, 402);
    EXPECT_EQ(window.VideoArea(), QRect(45, 1, 711, 400)) << "a resize lays the area out again";
}

// The bar is tested without a window, through the lists of widgets it reports for its left and
// right rows. Mode 0 is the live one and mode 1 the playback one.
TEST_F(LiveWindowTest, BottomBarGroupsFollowModeTagsAndTrackingZoom)
{
    CPreviewPlayBottom bar;
    bar.resize(600, 27);
    EXPECT_EQ(bar.GetMode(), 0);
    EXPECT_TRUE(bar.LeftWidgets().isEmpty());
    ASSERT_EQ(bar.RightWidgets().size(), 10);
    EXPECT_FALSE(bar.RightWidgets().contains(bar.m_pTrackingZoom));
    EXPECT_FALSE(bar.m_pQuickAddTag->isEnabled());
    EXPECT_FALSE(bar.m_pCustomAddTag->isEnabled());

    // Making the zoom available adds one button at the end of the live row, which takes it from 10
    // to 11.
    bar.SetTrackingZoomAvailable(true);
    bar.SetMode(0, false);
    ASSERT_EQ(bar.RightWidgets().size(), 11);
    EXPECT_EQ(bar.RightWidgets().last(), bar.m_pTrackingZoom);

    struct Case
    {
        bool bTags;
        int iRight;
    };
    // Playback has 4 buttons on the right. Tags add 3 more, and the quick tag button then takes
    // the first place from the snapshot button.
    for (const Case& c : {Case{false, 4}, Case{true, 7}})
    {
        bar.SetMode(1, c.bTags);
        EXPECT_EQ(bar.GetMode(), 1);
        EXPECT_EQ(bar.LeftWidgets(), (QList<QWidget*>{bar.m_pPlay, bar.m_pPlaybackStop, bar.m_pSlow,
                                                      bar.m_pFast, bar.m_pFrame}));
        ASSERT_EQ(bar.RightWidgets().size(), c.iRight);
        EXPECT_EQ(bar.RightWidgets().first(), c.bTags ? bar.m_pQuickAddTag : bar.m_pPlaybackSnapshot);
    }

    // The zoom is switched on while the bar is in playback mode, where the five play buttons stay.
    // Back in live mode the slider takes the left row, and the button to leave the zoom is all
    // that remains on the right.
    bar.ToggleTrackingZoom();
    bar.SetMode(1, false);
    EXPECT_EQ(bar.LeftWidgets().size(), 5) << "tracking zoom only matters live";
    bar.SetMode(0, false);
    EXPECT_EQ(bar.LeftWidgets(), QList<QWidget*>{bar.m_pTrackSlider});
    EXPECT_EQ(bar.RightWidgets(), QList<QWidget*>{bar.m_pTrackingZoom});
    EXPECT_EQ(bar.m_pTrackingZoom->toolTip(), "Return");
    // Switching the zoom off brings back the full live row, with the zoom button still in it
    // because the zoom is still available.
    bar.ToggleTrackingZoom();
    bar.SetMode(0, false);
    EXPECT_EQ(bar.RightWidgets().size(), 11);
    EXPECT_EQ(bar.m_pTrackingZoom->toolTip(), "tracking zoom ratio");

    CMainviewPreviewWndTop top;
    // Mode 0 comes twice so that the way back from playback is checked as well as the first look.
    for (int iMode : {0, 1, 0})
    {
        top.SetMode(iMode);
        EXPECT_EQ(top.size(), QSize(44, 28));
        // The bar is not shown in this test, so isVisible() would be false for both buttons.
        // isHidden() tells whether a button was hidden on its own account.
        EXPECT_EQ(top.m_pRecord->isHidden(), iMode != 0) << iMode;
        EXPECT_EQ(top.m_pSpeed->isHidden(), iMode == 0) << iMode;
    }
    EXPECT_EQ(top.m_pSpeed->text(), "1x");
}

namespace
{
// The enabled flags of a menu's entries, separators left out.
std::vector<bool> EnabledEntries(const QMenu* pMenu)
{
    // Separators are skipped, so a place in this list is not the same as an index into actions().
    std::vector<bool> flags;
    for (const QAction* pAction : pMenu->actions())
    {
        if (!pAction->isSeparator())
        {
            flags.push_back(pAction->isEnabled());
        }
    }
    return flags;
}
} // namespace

// A hidden bar puts up its buttons when it shows; a shown bar changes them at once.
TEST_F(LiveWindowTest, BottomBarShowsTheButtonsOfItsLastMode)
{
    // The bar sits in a window that is really on screen, because isVisible() is true for a button
    // only when its parents are visible too.
    QWidget window;
    window.resize(700, 100);
    auto* pBar = new CPreviewPlayBottom(&window);
    pBar->setGeometry(0, 60, 700, 27);
    pBar->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Collects the tool buttons that are on screen now. The one named m_pBtnExtend is left out and
    // takes no part in the comparison.
    const auto shown = [pBar]
    {
        QList<QWidget*> lst;
        for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
        {
            if (pButton->isVisible() && pButton->objectName() != "m_pBtnExtend")
                lst << pButton;
        }
        return lst;
    };
    // Collects what the bar says belongs in its rows. Widgets that are not tool buttons drop out,
    // since the list of shown buttons cannot hold them either.
    const auto listed = [pBar]
    {
        QList<QWidget*> lst;
        for (QWidget* pWidget : pBar->LeftWidgets() + pBar->RightWidgets())
        {
            if (qobject_cast<QToolButton*>(pWidget) != nullptr)
                lst << pWidget;
        }
        return lst;
    };
    struct Case
    {
        int iMode;
        bool bTags;
        bool bShownFirst;
    };
    // The cases run on one bar and change the mode each time, first with the bar hidden during the
    // change and then with it visible. Both directions are covered both ways, and buttons left
    // over from the mode before would show up as extra.
    for (const Case& c :
         {Case{1, true, false}, Case{0, false, false}, Case{1, false, true}, Case{0, false, true}})
    {
        pBar->setVisible(c.bShownFirst);
        pBar->SetMode(c.iMode, c.bTags);
        pBar->show();
        QList<QWidget*> lstListed = listed();
        // One list comes in the order of the bar's children and the other in row order. Sorting
        // the pointers makes the comparison one of content alone.
        std::sort(lstListed.begin(), lstListed.end());
        // Two empty lists would be equal, so an empty row has to fail here.
        EXPECT_FALSE(lstListed.isEmpty()) << c.iMode;
        // A button moved into a row shows once the toolkit's queued show has run.
        QList<QWidget*> lstShown;
        // The result of the wait is not used: if time runs out, the comparison below fails and
        // prints both lists.
        QTest::qWaitFor(
            [&]
            {
                lstShown = shown();
                std::sort(lstShown.begin(), lstShown.end());
                return lstShown == lstListed;
            },
            TimeLimit(5000));
        EXPECT_EQ(lstShown, lstListed) << c.iMode << c.bTags << c.bShownFirst;
    }
}

// The enabled flags of the whole menu are compared as one list, through idle, a camera, the zero
// channel and idle again, so an entry that changes by mistake shows up as well.
TEST_F(LiveWindowTest, MenuEntriesFollowThePreviewAndTheZeroChannel)
{
    const auto cameras = Cameras("192.0.2.93", 1);
    ASSERT_EQ(cameras.size(), 1u);
    const Vexmira::CHandle<Vexmira::CStream> hZero = ZeroCamera("Zero");
    ASSERT_FALSE(hZero.IsEmpty());

    CPreviewPlayWnd window(5);
    using V = std::vector<bool>;
    // Each list holds 13 flags in menu order. Idle live leaves one entry on, a running camera
    // turns on all but the last, and the zero channel keeps 7 of those 12.
    const V idleLive{false, false, false, false, false, false, false,
                     false, false, false, false, true,  false};
    const V idlePlayback{true, false, false, false, false, false, false,
                         true, false, false, false, true,  true};
    const V runningLive{true, true, true, true, true, true, true, true, true, true, true, true, false};
    const V zeroLive{false, true, true, false, true, false, true, true, false, true, false, true, false};
    EXPECT_EQ(EnabledEntries(window.LiveMenu()), idleLive) << "before a start";
    EXPECT_EQ(EnabledEntries(window.PlaybackMenu()), idlePlayback);
    // Index 14 counts separators, which the flag lists leave out. The shared entry is the twelfth
    // flag of the live menu, so three separators stand before it, and adding or moving one shifts
    // this index.
    EXPECT_EQ(window.PlaybackMenu()->actions().last(), window.LiveMenu()->actions().at(14))
        << "one full-screen entry serves both menus";

    ASSERT_TRUE(window.StartPreview(cameras[0]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.IsStartedLook(); }, TimeLimit(5000)));
    EXPECT_EQ(EnabledEntries(window.LiveMenu()), runningLive) << "running";
    EXPECT_TRUE(window.Bottom()->m_pSnapshot->isEnabled());

    ASSERT_TRUE(window.StartPreview(hZero));
    // The started look may still be on from the first camera, so the wait also asks for the new
    // stream.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.IsStartedLook() && window.GetStream() == hZero; },
                                TimeLimit(5000)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return EnabledEntries(window.LiveMenu()) == zeroLive; }, TimeLimit(5000)))
        << "zero channel";
    // The buttons of the bottom bar have to follow the menu: the snapshot button was on for the
    // camera a moment ago and goes off for the zero channel.
    EXPECT_FALSE(window.Bottom()->m_pSnapshot->isEnabled());
    EXPECT_FALSE(window.Bottom()->m_pSound->isEnabled());
    window.StopPreview();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return EnabledEntries(window.LiveMenu()) == idleLive; }, TimeLimit(5000)));
}

// The window is split into three columns and three rows, and a point gives the PTZ command of its
// zone: 25, 21, 26 on top, 23, 29, 24 in the middle and 27, 22, 28 at the bottom.
TEST_F(LiveWindowTest, ZonesOfTheVideoAreaEndAtTheBottomBar)
{
    CPreviewPlayWnd window(6);
    window.resize(302, 302);
    window.show();
    // Rows end at 101 and 201 of the full area; the bar shortens the area to 274 rows: 92 and 183.
    const bool bBar = g_IsEnableToolBar();
    struct Case
    {
        QPoint point;
        int iZone;
    };
    // The last two points lie between the two sets of row ends. Row 190 is past 183 but before
    // 201, so it is in the bottom row only with the bar; row 96 is past 92 but before 101, so the
    // bar moves it from the top row to the middle. Points at row 290 lie below the shortened area
    // and still count as bottom row.
    for (const Case& c :
         {Case{{10, 10}, 25}, Case{{150, 10}, 21}, Case{{290, 10}, 26}, Case{{10, 150}, 23},
          Case{{150, 150}, 29}, Case{{290, 150}, 24}, Case{{10, 290}, 27}, Case{{150, 290}, 22},
          Case{{290, 290}, 28}, Case{{150, 190}, bBar ? 22 : 29}, Case{{150, 96}, bBar ? 29 : 21}})
    {
        EXPECT_EQ(window.GetPTZCommandAt(c.point), c.iZone) << c.point.x() << "," << c.point.y();
    }
}

namespace
{
// The command and stop flag of every PTZ call the world saw, oldest first.
std::vector<std::string> PtzCalls()
{
    std::vector<std::string> calls;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == "QDR_PTZControlWithSpeed_Other")
        {
            // Cuts out the text from "command=" up to the speed, for example "command=23, stop=0".
            // This relies on the journal writing command, stop and speed in that order, and it
            // keeps the expectations free of the speed in use.
            const size_t uAt = entry.arguments.find("command=");
            const size_t uEnd = entry.arguments.find(", speed");
            calls.push_back(entry.arguments.substr(uAt, uEnd - uAt));
        }
    }
    return calls;
}
} // namespace

// The camera calls are read from the journal in the order they were made, so a start without its
// stop, or a stop in the wrong place, fails the comparison.
TEST_F(LiveWindowTest, KeysAndWheelSteerTheCameraWithoutStallingTheScreen)
{
    const auto cameras = Cameras("192.0.2.94", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(7);
    window.resize(320, 240);
    window.show();
    CPTZControlWnd panel(nullptr, 0);
    window.SetPTZWnd(&panel);
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    using Calls = std::vector<std::string>;

    // Cleared after the start of the preview, so the list holds nothing but what the keys cause.
    QuadrelSim::ClearJournal();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The last argument marks the event as auto-repeat, which is what a held key sends between its
    // press and its release.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    // sendEvent() delivers at once, so the journal can be read straight after the release. Four
    // events give two calls: the press starts command 23 and the release stops it.
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &repeat);
    QCoreApplication::sendEvent(&window, &repeat);
    QCoreApplication::sendEvent(&window, &release);
    EXPECT_EQ(PtzCalls(), (Calls{"command=23, stop=0", "command=23, stop=1"})) << "auto-repeat is silent";

    // A held key stops when the window loses the focus: its release will not come here.
    QuadrelSim::ClearJournal();
    QCoreApplication::sendEvent(&window, &press);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&window, &focusOut);
    EXPECT_EQ(PtzCalls(), (Calls{"command=23, stop=0", "command=23, stop=1"}));

    QuadrelSim::ClearJournal();
    CGuiStallProbe probe;
    QElapsedTimer handling;
    qint64 iLongestStep = 0;
    // No event loop runs between the two wheel steps, so the stop of command 12 is still pending
    // when the second step comes. It has to go out before command 11 starts, or the order expected
    // below would not hold.
    for (int iDelta : {120, -120})
    {
        QWheelEvent wheel(QPointF(50, 50), window.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, iDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        handling.start();
        QCoreApplication::sendEvent(&window, &wheel);
        iLongestStep = std::max(iLongestStep, handling.elapsed());
        if (iDelta > 0)
            EXPECT_EQ(PtzCalls(), (Calls{"command=12, stop=0"}))
                << "the wheel returns with the lens moving: its stop waits for the event loop, not for a "
                   "sleep";
    }
    // Two steps make four calls, and the last stop needs the event loop, which runs during this
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return PtzCalls().size() == 4; }, TimeLimit(5000)));
    probe.Stop();
    EXPECT_EQ(PtzCalls(), (Calls{"command=12, stop=0", "command=12, stop=1", "command=11, stop=0",
                                 "command=11, stop=1"}));
    // The times are printed, not judged: a loaded machine stalls any thread now and then.
    std::cout << "longest wheel step: " << iLongestStep
              << " ms, longest GUI stall while wheeling: " << probe.Longest() << " ms\n";
    panel.ClosePanel();
}

// The points are those of the zone test in a window of the same size: (10, 10) is zone 25 and
// (150, 150) is zone 29.
TEST_F(LiveWindowTest, MousePtzStartsOnASelectedWindowOnly)
{
    const auto cameras = Cameras("192.0.2.95", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(8);
    CPTZControlWnd panel(nullptr, 0);
    ShowWithPanel(window, panel, QSize(302, 302));
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    using Calls = std::vector<std::string>;

    QuadrelSim::ClearJournal();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(PtzCalls(), Calls{}) << "the first click only selects";

    // The same press and release now steer the camera: the press starts the command and the
    // release stops it.
    window.SetSelected(1);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(PtzCalls(), (Calls{"command=25, stop=0", "command=25, stop=1"}));

    QuadrelSim::ClearJournal();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(PtzCalls(), (Calls{"command=29, stop=0"}))
        << "the centre toggles auto scan, its release is silent";
    panel.ClosePanel();
}

// Two windows show a camera each and the first one records. Drops that must be refused come first
// and have to leave both windows as they were, so the last drop starts from a known state.
TEST_F(LiveWindowTest, AWindowDroppedOnAnotherSwapsTheCamerasAndTheirRecording)
{
    const auto cameras = Cameras("192.0.2.96", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CPreviewPlayWnd first(0);
    CPreviewPlayWnd second(1);
    ASSERT_TRUE(first.StartPreview(cameras[0]));
    ASSERT_TRUE(second.StartPreview(cameras[1]));
    ASSERT_TRUE(first.StartLocalRecord(cameras[0]));

    // Builds the drop by hand and calls the handler directly. The source is passed as an argument
    // of its own, because no real drag is running from which the event could name one.
    const auto drop = [&](CPreviewPlayWnd& target, QObject* pSource, int iIndex)
    {
        QMimeData data;
        QByteArray bytes;
        g_EncodeDragData(iIndex, 0, bytes);
        data.setData("PreviewWndIndex/0", bytes);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        target.HandleDrop(&event, pSource);
    };
    struct Case
    {
        QObject* pSource;
        int iIndex;
        const char* pszWhy;
    };
    // The index in the data has to agree with the source: the first window has index 0, so a 1
    // from it is refused, as are an index of 64 and a window dropped on itself.
    for (const Case& c : {Case{nullptr, 0, "no source"}, Case{&first, 1, "index of another window"},
                          Case{&first, 64, "index out of range"}, Case{&second, 1, "the window itself"}})
    {
        drop(second, c.pSource, c.iIndex);
        EXPECT_EQ(first.GetStream(), cameras[0]) << c.pszWhy;
        EXPECT_EQ(second.GetStream(), cameras[1]) << c.pszWhy;
    }

    // With source and index in agreement the cameras change places. The recording was started on
    // cameras[0], so it has to be found in the second window as soon as the drop returns.
    drop(second, &first, 0);
    EXPECT_EQ(first.GetStream(), cameras[1]);
    EXPECT_EQ(second.GetStream(), cameras[0]);
    EXPECT_TRUE(second.IsLocalRecording()) << "the recording moved with its camera";
    EXPECT_FALSE(first.IsLocalRecording());
}

// A drag on the surface becomes a region in fractions of the surface, from the point pressed to
// the point released.
TEST_F(LiveWindowTest, ElectronicZoomRegionsStayInsideThePicture)
{
    const auto cameras = Cameras("192.0.2.97", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(9);
    window.resize(202, 102); // a 200 x 100 surface
    window.show();
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    QSignalSpy opened(&window, &CPreviewPlayWnd::SignalOpenEZoom);
    // EZoom() is a toggle: this call turns the zoom on and the one at the end of the test turns it
    // off.
    window.EZoom();
    EXPECT_TRUE(window.IsEZoom());
    EXPECT_EQ(opened.count(), 1);
    QWidget* pSurface = window.PreviewSurface();
    struct Case
    {
        QPoint from;
        QPoint to;
        QRectF region;
        const char* pszWhat;
    };
    // Points are divided by the 200 x 100 surface: (50, 25) gives (0.25, 0.25) and (150, 75) gives
    // (0.75, 0.75). The corners keep the order of the drag, so a reversed one stays reversed. A
    // release at (400, -30) is held to the edges as (1, 0), and a click without a drag gives (1,
    // 1) to (0, 0) instead of an empty region at that point.
    for (const Case& c :
         {Case{{50, 50}, {50, 50}, QRectF(QPointF(1, 1), QPointF(0, 0)), "plain click: whole picture"},
          Case{{50, 25}, {150, 75}, QRectF(QPointF(0.25, 0.25), QPointF(0.75, 0.75)), "a rectangle"},
          Case{{150, 75},
               {50, 25},
               QRectF(QPointF(0.75, 0.75), QPointF(0.25, 0.25)),
               "reversed: whole picture"},
          Case{{100, 50}, {400, -30}, QRectF(QPointF(0.5, 0.5), QPointF(1, 0)), "dragged out: clamped"}})
    {
        QTest::mousePress(pSurface, Qt::LeftButton, Qt::NoModifier, c.from);
        // The move has no button of its own but carries the left one as held down, as a move in
        // the middle of a drag does.
        QMouseEvent move(QEvent::MouseMove, QPointF(c.to), pSurface->mapToGlobal(QPointF(c.to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pSurface, &move);
        QTest::mouseRelease(pSurface, Qt::LeftButton, Qt::NoModifier, c.to);
        EXPECT_EQ(window.LastDisplayRegion(), c.region) << c.pszWhat;
    }
    window.EZoom();
    EXPECT_FALSE(window.IsEZoom());
    // Leaving the zoom sets a region that differs from the one a plain click gives, so the two can
    // be told apart.
    EXPECT_EQ(window.LastDisplayRegion(), QRectF(QPointF(2, 2), QPointF(1, 1)));
}

// The page is asked for an empty handle, for a camera in a group and for the same camera once it
// has been taken out of its group.
TEST_F(LiveWindowTest, TheCameraConfigurationPageSelectsOnlyACameraOfAGroup)
{
    const auto cameras = Cameras("192.0.2.98", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CStreamConfig page;
    EXPECT_FALSE(page.SelectStream({}));
    ASSERT_TRUE(page.SelectStream(cameras[0]));
    EXPECT_EQ(page.SelectedStream(), cameras[0]);
    // The handle itself is unchanged and was accepted a moment ago, so the refusal that follows
    // comes from the missing group alone.
    g_GetStreamGroup(cameras[0])->RemoveStream(cameras[0]);
    EXPECT_FALSE(page.SelectStream(cameras[0])) << "a camera no group holds any more";
}
