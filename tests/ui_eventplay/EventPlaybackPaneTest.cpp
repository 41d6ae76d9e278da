// The event playback panes and their download dialog: titles, picture layout, the player's
// notifications, rights, and the download rows.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "PlayWnd/CEventPlaybackPlayWnd.h"
#include "PlayWnd/CEventSearchDownLoad.h"
#include "PlayWnd/CPlayWndGroup.h"
#include "Playback/CPlaybackEvent.h"
#include "Public/CErrorCode.h"
#include "Public/Model/CStreamDownloaderEvent.h"
#include "Public/UiUtilities.h"
#include "crash/CrashTestSupport.h"
#include "playback/RemotePlaybackSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/OperationRows.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// Creates the notice service on first use, so a test can call this whichever tests ran before it.
// GetInstance may return null and is used for the check, while Instance is called once a service
// is there.
CBusinessInterfaceMgr* Notices()
{
    if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
    return CBusinessInterfaceMgr::Instance();
}

// Polls with the event loop running, so notices raised by queued player notifications can still
// arrive. It compares the newest notice alone, so a test has to check one action before it starts
// the next.
bool NoticeIs(const QString& strText)
{
    return QTest::qWaitFor([&] { return Notices()->LastNotice() == strText; }, TimeLimit(3000));
}

// Four panes in their group over an engine that has searched nothing.
struct CPanes
{
    // Declared before the panes that receive its address. Members are destroyed in reverse order,
    // so the panes are gone before the engine is.
    CPlaybackEvent engine;
    CEventPlaybackPlayWnd panes[4];
    CPlayWndGroup group;

    CPanes()
    {
        // The order in this list must match the engine's players: the tests drive panes[1] through
        // GetPlayer(1) and expect "Window02" in its title.
        group.SetWindows({&panes[0], &panes[1], &panes[2], &panes[3]});
        for (CEventPlaybackPlayWnd& pane : panes)
            pane.SetPlaybackEvent(&engine);
    }
};

// Feeds states into the player by hand and reads their effect on the pane. The states reach the
// pane later through the event loop, so each effect is waited for rather than checked right after
// SetState.
TEST(EventPlaybackPane, TitleStatusAndCompletionNotice)
{
    // Makes the notice service before the panes exist, because the completion notice at the end is
    // read back from it.
    Notices();
    CPanes set;
    CEventPlaybackPlayWnd& pane = set.panes[1];
    // Titles count windows from one with two digits, so index 1 becomes "Window02". Without a
    // stream name nothing follows the colon.
    EXPECT_EQ(" Window02:", pane.Caption());
    pane.SetStreamName("G", "C");
    EXPECT_EQ(" Window02:G C", pane.Caption());

    // A pause nobody asked for is the engine holding the pane for the others.
    set.engine.GetPlayer(1)->SetState(CStreamPlayer::EVENT_PAUSED);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pane.Caption() == " Window02:G C(Synchronizing)"; }, TimeLimit(5000)));
    set.engine.GetPlayer(1)->SetState(CStreamPlayer::EVENT_RESUMED);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.Caption() == " Window02:G C"; }, TimeLimit(5000)));
    // The operator's own pause shows no status.
    pane.OnPause();
    // This is the same state as the unrequested pause above. The OnPause call just before it is
    // what makes the pane leave the status out.
    set.engine.GetPlayer(1)->SetState(CStreamPlayer::EVENT_PAUSED);
    // A status that must not appear cannot be waited for, so a sound state is sent behind the
    // pause. Once the button's tip has changed, the pause has been handled too and the title can
    // be compared.
    set.engine.GetPlayer(1)->SetState(CStreamPlayer::EVENT_SOUND_ON);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pane.SoundButton()->toolTip() == "Close Sound"; }, TimeLimit(5000)));
    EXPECT_EQ(" Window02:G C", pane.Caption());

    set.engine.GetPlayer(1)->SetState(CStreamPlayer::EVENT_ALL_PLAYED);
    // The completion notice starts with the window number alone, without the "G C" that the title
    // shows.
    EXPECT_TRUE(NoticeIs(" Window02:Play complete."));
    // Playing to the end puts the time text back to its zero placeholder instead of leaving the
    // last time on screen.
    EXPECT_EQ("0000-00-00 00:00:00", pane.TimeText());
}

// Brings the pane into a known state, records what it shows, sends four codes and compares again.
// The recorded values have to differ from a fresh pane's, or a code that resets the pane would go
// unnoticed.
TEST(EventPlaybackPane, CodesWithoutAReactionChangeNothing)
{
    CPanes set;
    CEventPlaybackPlayWnd& pane = set.panes[0];
    pane.SetStreamName("G", "C");
    CStreamPlayer* pPlayer = set.engine.GetPlayer(0);
    pPlayer->SetState(CStreamPlayer::EVENT_STARTED);
    pPlayer->SetState(CStreamPlayer::EVENT_PAUSED);
    // Waits until both states have been handled. Otherwise the values recorded below could still
    // change because of them and not because of the codes under test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.Caption().endsWith("(Synchronizing)"); }, TimeLimit(5000)));
    // A real time replaces the zero placeholder, so a wrong reset of the time text would show in
    // the comparison.
    pane.SetPlayTime(1700000000);
    const QString strTime = pane.TimeText();
    const bool bCapture = pane.CaptureButton()->isEnabled();
    const QString strRecord = pane.RecordButton()->toolTip();

    for (int iCode : {3, 4, 17, 21})
        pPlayer->SetState(iCode);
    // Delivered in order: once the sound has turned on, the four before it have been handled.
    pPlayer->SetState(CStreamPlayer::EVENT_SOUND_ON);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pane.SoundButton()->toolTip() == "Close Sound"; }, TimeLimit(5000)));
    EXPECT_EQ(" Window01:G C(Synchronizing)", pane.Caption());
    EXPECT_EQ(strTime, pane.TimeText());
    EXPECT_EQ(bCapture, pane.CaptureButton()->isEnabled());
    // Checked against a fixed value and not a recorded one: the record button has to be enabled
    // after the four codes.
    EXPECT_TRUE(pane.RecordButton()->isEnabled());
    EXPECT_EQ(strRecord, pane.RecordButton()->toolTip());

    pane.SetPlayTime(-1);
    EXPECT_EQ(strTime, pane.TimeText()) << "a negative time is ignored";
}

// Resizes a shown pane and compares the geometry of its picture frame, first with display scale 1,
// which keeps a 4:3 picture centred in the area, and then with scale 0.
TEST(EventPlaybackPane, PictureKeepsTheAspectBelowTheTitleRow)
{
    CEventPlaybackPlayWnd pane;
    pane.SetDisplayScale(1);
    // The area is the pane less the one-pixel margins and the 18-pixel title row.
    struct Case
    {
        QSize area;
        QRect picture;
    };
    // For the 400x200 area the height limits the picture: 200 * 4 / 3 gives 266 and (400 - 266) /
    // 2 leaves 67 on the left. For 400x400 the width limits it: 400 * 3 / 4 gives 300 and leaves
    // 50 above. The added 1 and 18 are the margin and the title row.
    for (const Case& c : {Case{QSize(400, 200), QRect(67 + 1, 1 + 18, 266, 200)},
                          Case{QSize(400, 400), QRect(1, 50 + 1 + 18, 400, 300)}})
    {
        // Adds back what the pane takes for itself: two margin pixels in each direction and the
        // title row in height. A 400x200 area needs a pane of 402x220.
        pane.resize(c.area.width() + 2, c.area.height() + 2 + 18);
        // The pane has to be visible for its layout to be applied, and that can take some turns of
        // the event loop, hence the wait on the geometry below.
        pane.show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pane.PlayFrame()->geometry() == c.picture; }, TimeLimit(5000)))
            << pane.PlayFrame()->geometry().x() << "," << pane.PlayFrame()->geometry().y() << " "
            << pane.PlayFrame()->width() << "x" << pane.PlayFrame()->height();
    }
    pane.SetDisplayScale(0);
    // The pane still has the size of the second case, 402x420, so the filled picture is the whole
    // 400x400 area below the title row. It is checked without a wait, so the mode change must take
    // effect at once.
    EXPECT_EQ(QRect(1, 19, 400, 400), pane.PlayFrame()->geometry()) << "any other mode fills";
}

// The dialog's rows over files of no device: the selection, the status positions and the disk check.
// The world's fixture gives it the configured video folder.
class EventDownloadDialogTest : public CRemotePlaybackFixture
{
protected:
    // Builds six two-minute files that start ten minutes apart. File 4, for instance, runs from
    // 1700002400 to 1700002520. They do not overlap, so each gives a row of its own.
    void SetUp() override
    {
        CRemotePlaybackFixture::SetUp();
        Notices();
        for (int i = 0; i < 6; ++i)
            m_files.push_back(
                std::make_shared<CDVREventFile>(1700000000 + 600 * i, 1700000000 + 600 * i + 120));
    }

    PlaybackFileList m_files;
    // Belongs to the fixture while the dialogs are locals of the tests, so it outlives each dialog
    // that was given its address.
    CStreamDownloader m_downloader;
};

// Progress events carry a position in the list of ticked rows, not a row of the table. With rows 1
// and 4 ticked, position 0 means row 1 and position 1 means row 4. Rows that are far apart make a
// mix-up of the two numbers visible.
TEST_F(EventDownloadDialogTest, TickedRowsAreThePositionsOfTheStatusList)
{
    CEventSearchDownLoad dialog(CSwitchChannelCtrl(), m_files, &m_downloader, " Window01:G C", nullptr);
    QStandardItemModel* pModel = dialog.Model();
    ASSERT_EQ(6, pModel->rowCount());
    EXPECT_FALSE(dialog.DownloadButton()->isEnabled());

    // Calls the slot directly although the button is disabled, so the slot's own check for an
    // empty selection is what answers.
    dialog.OnDownLoad();
    EXPECT_TRUE(NoticeIs("Please select download file."));

    pModel->item(1, 0)->setCheckState(Qt::Checked);
    pModel->item(4, 0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.DownloadButton()->isEnabled());
    // The downloader has no parameters, so the start fails after the selection was taken.
    dialog.OnDownLoad();
    // The status list holds the items of column 3 in row order, and it was filled even though the
    // start failed. The events sent below rely on that.
    ASSERT_EQ(2, dialog.StatusItems().size());
    EXPECT_EQ(pModel->item(1, 3), dialog.StatusItems().at(0));
    EXPECT_EQ(pModel->item(4, 3), dialog.StatusItems().at(1));
    EXPECT_FALSE(dialog.CheckTimer()->isActive()) << "a failed start starts no disk check";

    // Position 1 is the second ticked row, so row 4 has to change while row 1 goes on waiting.
    CStreamDownloaderEvent next(CStreamDownloader::EVENT_FILE_STARTED, 1, -1);
    dialog.OnStreamDownloaderEvent(next);
    EXPECT_EQ("Downloading", pModel->item(4, 3)->text());
    EXPECT_EQ("Wait", pModel->item(1, 3)->text());
    // Two rows are ticked, so the valid positions are 0 and 1, and 2 is the first one outside. It
    // must be skipped without touching any item.
    CStreamDownloaderEvent beyond(CStreamDownloader::EVENT_FILE_STARTED, 2, -1);
    dialog.OnStreamDownloaderEvent(beyond);
    EXPECT_EQ("Wait", pModel->item(5, 3)->text()) << "an index beyond the selection is skipped";
}

// Goes through the three ways a download ends and expects the same result from each: the check
// timer stops and the channel button works again. The same dialog is used for all of them, so each
// pass also shows that a new start works after the end before it.
TEST_F(EventDownloadDialogTest, EveryEndOfADownloadStopsTheDiskCheck)
{
    QToolButton switchButton;
    CSwitchChannelCtrl ctrl;
    // The dialog reaches the channel button through this struct. The button is declared before the
    // dialog, so it is still there when the dialog is destroyed.
    ctrl.m_pButton = &switchButton;
    CEventSearchDownLoad dialog(ctrl, m_files, &m_downloader, " Window01:G C", nullptr);
    for (int iCode : {CStreamDownloader::EVENT_STOPPED, CStreamDownloader::EVENT_ALL_DONE,
                      CStreamDownloader::EVENT_EXCEPTION})
    {
        CStreamDownloaderEvent started(CStreamDownloader::EVENT_STARTED, 0, -1);
        dialog.OnStreamDownloaderEvent(started);
        EXPECT_FALSE(switchButton.isEnabled()) << "no channel switch while downloading";
        // Started by hand because no real download runs here. Without a running timer the later
        // check would pass even if the end event stopped nothing.
        dialog.CheckTimer()->start(CEventSearchDownLoad::kCheckIntervalMs);
        CStreamDownloaderEvent ended(iCode, -1, -1);
        dialog.OnStreamDownloaderEvent(ended);
        EXPECT_FALSE(dialog.CheckTimer()->isActive()) << "code " << iCode;
        EXPECT_TRUE(switchButton.isEnabled()) << "code " << iCode;
    }
}

// With no rows there is nothing to tick, so the download button has to stay disabled from the
// start.
TEST(EventDownloadDialog, AnEmptyListCannotBeDownloaded)
{
    CStreamDownloader downloader;
    CEventSearchDownLoad dialog(CSwitchChannelCtrl(), {}, &downloader, "t", nullptr);
    EXPECT_FALSE(dialog.DownloadButton()->isEnabled());
    EXPECT_EQ(0, dialog.Model()->rowCount());
}

// A pane over a searched camera of the simulated world, for the rights it asks before acting.
class EventPaneWorldTest : public CRemotePlaybackFixture
{
protected:
    // Sets up in the order the pane depends on: the search fills the channel index,
    // SetPlayChannels ties pane 0 to channel 1 and its window, and then the pane gets the engine,
    // the stream and the names.
    void SetUp() override
    {
        CRemotePlaybackFixture::SetUp();
        Notices();
        // Covers one hour from the fixture's start time. The tests take the first file of channel
        // 1 from this result with at(1).front(), so the search must succeed before they run.
        ASSERT_TRUE(m_engine.FindEventFiles(m_hStream->GetChannel(), m_iYesterday10, m_iYesterday10 + 3600));
        StreamInfo info;
        m_hStream->GetInfo(info);
        m_strName = QString::fromUtf8(info.Name);
        ASSERT_TRUE(m_engine.SetPlayChannels({1}, {m_surface.Window()}, {info.Name}, "entrance", {info.LSH}));
        m_group.SetWindows({&m_pane});
        m_pane.SetPlaybackEvent(&m_engine);
        m_pane.SetStream(m_hStream);
        m_pane.SetStreamName("entrance", m_strName);
    }
    // Playback has to stop before the base fixture takes down the world that the engine is playing
    // from.
    void TearDown() override
    {
        m_engine.StopPlay();
        CRemotePlaybackFixture::TearDown();
    }

    // Declared before the engine, which is given its window. As members go in reverse order, the
    // window outlives the engine.
    CPictureSurface m_surface;
    CPlaybackEvent m_engine;
    CEventPlaybackPlayWnd m_pane;
    CPlayWndGroup m_group;
    QString m_strName;
};

// Playback is already running when the operator logs in, so the refusals come from the three
// actions and not from starting to play. Each one is checked twice, by its notice and, for
// download and clip, by the missing dialog or clip.
TEST_F(EventPaneWorldTest, WithoutTheRightsThePaneRefusesWithTheCameraName)
{
    ASSERT_TRUE(m_engine.StartPlay(m_engine.GetChannelIndex().at(1).front()->GetRawStartTime()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_engine.GetPlayer(0)->IsPlaying(); }, TimeLimit(5000)));
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("operator", "pw"));
    m_pane.OnSnapshot();
    EXPECT_TRUE(NoticeIs(m_strName + " No remote snapshot privilege."));
    m_pane.OnDownLoad();
    EXPECT_TRUE(NoticeIs(m_strName + " No remote download privilege."));
    EXPECT_EQ(nullptr, m_pane.DownloadDialog());
    m_pane.OnRecord();
    EXPECT_TRUE(NoticeIs(m_strName + " No remote record privilege."));
    EXPECT_FALSE(m_engine.IsClipping(0));
}

// Each of the three rights alone: only the action that needs the missing one is refused, by the pane
// with its notice and by the engine with (module, 0, 401); the two others go ahead.
TEST_F(EventPaneWorldTest, EachMissingRightRefusesOnlyItsOwnAction)
{
    ASSERT_TRUE(m_engine.StartPlay(m_engine.GetChannelIndex().at(1).front()->GetRawStartTime()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_engine.GetPlayer(0)->IsPlaying(); }, TimeLimit(5000)));
    StreamInfo info;
    m_hStream->GetInfo(info);
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    const QString strSnapshot = m_strName + " No remote snapshot privilege.";
    const QString strDownload = m_strName + " No remote download privilege.";
    const QString strRecord = m_strName + " No remote record privilege.";
    struct Case
    {
        RightKind iMissing;
        QString strRefusal;
    };
    const Case cases[] = {{RIGHT_DOWNLOAD_REMOTE_FILE, strDownload},
                          {RIGHT_SNAPSHOT, strSnapshot},
                          {RIGHT_REMOTE_RECORD, strRecord}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(RightNumber(c.iMissing));
        // Each pass ends logged in as a user with limited rights, so root has to log in again
        // before the next user can be added.
        ASSERT_TRUE(users.Login("root", "pw"));
        // Users from earlier passes are not removed, so the number of the missing right keeps the
        // names apart.
        const std::string strUser = "without" + std::to_string(RightNumber(c.iMissing));
        CUser* pUser = users.AddUser(strUser, "pw", 2);
        ASSERT_NE(nullptr, pUser);
        // The rights are granted for this one stream by its LSH. All but the one under test are
        // given, so an action that is refused can be traced to that right.
        for (RightKind iRight :
             {RIGHT_PLAYBACK_REMOTE_FILE, RIGHT_SNAPSHOT, RIGHT_DOWNLOAD_REMOTE_FILE, RIGHT_REMOTE_RECORD})
            if (iRight != c.iMissing)
                ASSERT_TRUE(pUser->GrantRight(iRight, info.LSH));
        ASSERT_TRUE(users.Login(strUser, "pw"));

        // Three actions run in a row and LastNotice would keep just the newest, so a spy collects
        // every notice for the comparison.
        QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
        m_pane.OnSnapshot();
        m_pane.OnRecord();
        m_pane.OnDownLoad();
        QStringList lstRefusals;
        // The permitted actions may raise notices of their own. Keeping just the three refusal
        // texts makes the comparison exact: one refusal, and the right one.
        for (const QList<QVariant>& notice : notices)
            if (QStringList{strSnapshot, strDownload, strRecord}.contains(notice.at(0).toString()))
                lstRefusals << notice.at(0).toString();
        EXPECT_EQ(QStringList{c.strRefusal}, lstRefusals);
        EXPECT_EQ(c.iMissing != RIGHT_REMOTE_RECORD, m_engine.IsClipping(0));
        EXPECT_EQ(c.iMissing != RIGHT_DOWNLOAD_REMOTE_FILE, m_pane.DownloadDialog() != nullptr);
        // OnRecord stops a clip that is already running. A clip left over from this pass would
        // turn the next pass's start into a stop.
        if (m_engine.IsClipping(0))
            m_engine.StopClips(0);

        // Straight to the engine, past the pane.
        switch (c.iMissing)
        {
        case RIGHT_SNAPSHOT:
            EXPECT_FALSE(m_engine.Capture(0));
            EXPECT_EQ(MakeErrorCode64(3, 0, 401), m_engine.GetErrorCode());
            break;
        case RIGHT_REMOTE_RECORD:
            EXPECT_FALSE(m_engine.StartClips(0));
            EXPECT_EQ(MakeErrorCode64(3, 0, 401), m_engine.GetErrorCode());
            break;
        // The remaining case is the download right. The downloader keeps its own error code, so
        // the code is read from there and not from the engine.
        default:
            EXPECT_FALSE(m_engine.GetDownloader(0)->Download(m_engine.GetChannelIndex().at(1), {}, {}));
            EXPECT_EQ(MakeErrorCode64(3, 0, 401), m_engine.GetDownloader(0)->GetErrorCode());
        }
        // Removes the dialog so that the next pass has to open its own. Deleting null does
        // nothing, which covers the pass where the download was refused.
        delete m_pane.DownloadDialog();
    }
}

// The dialog belongs to the pane's current event. A second press returns the same object, so
// ticked rows and a running download are kept, and Reset drops it.
TEST_F(EventPaneWorldTest, OneDownloadDialogPerCamera)
{
    m_pane.OnDownLoad();
    CEventSearchDownLoad* pFirst = m_pane.DownloadDialog();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(static_cast<int>(m_engine.GetChannelIndex().at(1).size()), pFirst->Model()->rowCount());
    m_pane.OnDownLoad();
    EXPECT_EQ(pFirst, m_pane.DownloadDialog()) << "the same dialog again";
    m_pane.Reset();
    EXPECT_EQ(nullptr, m_pane.DownloadDialog()) << "a new event makes a new one";
}

// A download the local disk cannot hold says so on its row and in its notice, not "Download Exception".
TEST_F(EventPaneWorldTest, ADownloadThatFillsTheDiskSaysSo)
{
    m_pane.OnDownLoad();
    CEventSearchDownLoad* pDialog = m_pane.DownloadDialog();
    ASSERT_NE(nullptr, pDialog);
    pDialog->Model()->item(0, 0)->setCheckState(Qt::Checked);
    const QString strFull = "The space of hard drive is not enough.";
    {
        // Limits files to 65536 bytes, which the download soon exceeds, so the write fails as it
        // would on a full disk. The limit ends with this block, so what follows can write
        // normally.
        CrashTest::CFileSizeLimit full(64 * 1024);
        ASSERT_TRUE(full.IsSet());
        pDialog->OnDownLoad();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pDialog->Model()->item(0, 3)->text() == strFull; },
                                    TimeLimit(15000)))
            << pDialog->Model()->item(0, 3)->text().toStdString();
    }
    // Compares the end of the notice because other text comes before the reason.
    EXPECT_TRUE(Notices()->LastNotice().endsWith(strFull)) << Notices()->LastNotice().toStdString();
    EXPECT_FALSE(pDialog->StopButton()->isEnabled()) << "idle again";
}

// Snapshot, clip and download of a played event, each with its log row and a file on disk. The search
// starts at most two minutes before the first event ends, so the downloaded file is short; the player
// keeps real pace, so the event does not end under the clip on a loaded machine.
TEST_F(EventPaneWorldTest, SnapshotClipAndDownloadWriteTheirRowsAndFiles)
{
    const int64_t i64End = m_engine.GetChannelIndex().at(1).front()->GetRawEndTime();
    StreamInfo info;
    m_hStream->GetInfo(info);
    RendoControl_SetFileTimeScale(1);
    ASSERT_TRUE(m_engine.FindEventFiles(m_hStream->GetChannel(), i64End - 120, i64End + 3600));
    // The second search replaced the files found in SetUp, so the channels are set again before
    // playing from the new result.
    ASSERT_TRUE(m_engine.SetPlayChannels({1}, {m_surface.Window()}, {info.Name}, "entrance", {info.LSH}));
    const PlaybackFilePtr first = m_engine.GetChannelIndex().at(1).front();
    // Confirms that the later search start really cut the first file. The length of the download
    // below depends on it.
    ASSERT_LE(first->GetRawEndTime() - first->GetRawStartTime(), 120);
    ASSERT_TRUE(m_engine.StartPlay(first->GetRawStartTime()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pane.CaptureButton()->isEnabled(); }, TimeLimit(5000)))
        << "play started";

    QSignalSpy snapshots(Notices(), &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    // Presses again on each poll until the first snapshot notice arrives, so an early refusal does
    // not fail the test. It stops there because the log check at the end expects a single snapshot
    // row.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            m_pane.OnSnapshot();
            return !snapshots.isEmpty();
        },
        TimeLimit(5000)));
    ASSERT_FALSE(snapshots.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(snapshots.front().at(0).toString()));

    // The same slot starts and stops a clip. The button's tip tells which of the two comes next,
    // so the test waits for it before going on.
    m_pane.OnRecord();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pane.RecordButton()->toolTip() == "Stop Recording"; },
                                TimeLimit(5000)));
    // A second of footage in the clip: a loaded machine plays it slower.
    const int64_t i64ClipFrom = m_engine.GetPlayer(0)->GetPlayTime();
    // Play time counts whole seconds, so a step of one could be a fraction of a second. From 100
    // the wait ends at 102, which leaves more than one full second in the clip.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_engine.GetPlayer(0)->GetPlayTime() > i64ClipFrom + 1; },
                                TimeLimit(30000)));
    m_pane.OnRecord();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pane.RecordButton()->toolTip() == "Start Recording"; },
                                TimeLimit(5000)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(LocalToQString(m_engine.GetPlayer(0)->GetLastClip().FilePath)); },
        TimeLimit(5000)));
    m_engine.StopPlay();

    m_pane.OnDownLoad();
    CEventSearchDownLoad* pDialog = m_pane.DownloadDialog();
    ASSERT_NE(nullptr, pDialog);
    pDialog->Model()->item(0, 0)->setCheckState(Qt::Checked);
    pDialog->OnDownLoad();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDialog->Model()->item(0, 3)->text() == "Download Completed"; },
                                TimeLimit(10000)));
    // The row's text and the dialog's return to idle are waited for separately, since the text
    // alone does not show that the stop button is off again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pDialog->StopButton()->isEnabled(); }, TimeLimit(5000)))
        << "idle again";
    EXPECT_FALSE(pDialog->CheckTimer()->isActive());

    std::vector<int> codes;
    for (const OperationRow& row : ReadOperationRows())
    {
        // Leaves out rows of other operations, such as logins, by the range of their type. The
        // list compared below can then be exact.
        if (row.iType < LogCodeNumber(OPLOG_START_PLAYBACK) ||
            row.iType > LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT))
            continue;
        codes.push_back(row.iType);
        EXPECT_EQ(info.LSH, row.iStream) << row.iType;
        EXPECT_EQ(row.iType == LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT), row.iSnapshot != 0);
        // The clip number and its file are expected on the row that ends the clip and on none of
        // the others.
        EXPECT_EQ(row.iType == LogCodeNumber(OPLOG_STOP_PLAYBACK), row.iClip != 0 && row.iClipFile != -1);
    }
    // The two plain playback rows belong to the clip: they stand between the snapshot and the
    // download, where the record button was pressed twice.
    EXPECT_EQ(
        (std::vector<int>{LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT), LogCodeNumber(OPLOG_START_PLAYBACK),
                          LogCodeNumber(OPLOG_STOP_PLAYBACK), LogCodeNumber(OPLOG_START_PLAYBACK_DOWNLOAD),
                          LogCodeNumber(OPLOG_STOP_PLAYBACK_DOWNLOAD)}),
        codes);
}

// A channel switch names the new channel at once, but the pane acts on its old camera until the
// player has started the new one.
TEST_F(EventPaneWorldTest, AChannelSwitchTakesTheCameraOnlyWhenItsPlaybackStarts)
{
    const CHandle<CStream> hSecond = m_hGroup->AddStream(ChannelsOf(m_hDevice)[1], APPEND);
    ASSERT_FALSE(hSecond.IsEmpty());
    ASSERT_TRUE(m_engine.GetChannelIndex().count(2));
    // The lists pair up by position: channel 1 with the first camera and channel 2 with the
    // second.
    m_group.SetSearchData({1, 2}, {m_hStream, hSecond});
    EXPECT_EQ(QList<int>{2}, m_pane.OfferedChannels()) << "channel 1 is on screen";

    // Stands in for an entry of the pane's channel menu, whose data is the channel number.
    QAction choice;
    choice.setData(2);
    m_pane.OnSelectAct(&choice);
    EXPECT_EQ(std::vector<int32_t>{2}, m_engine.GetPaneChannels());
    const QString strChannel = QString::fromUtf8(ChannelsOf(m_hDevice)[1]->GetInfo()->Name);
    EXPECT_EQ(" Window01:entrance " + strChannel, m_pane.Caption());
    EXPECT_TRUE(m_pane.GetStream() == m_hStream) << "still the old camera";

    // The start state is set by hand, so the moment when the pane changes its camera is under the
    // test's control.
    m_engine.GetPlayer(0)->SetState(CStreamPlayer::EVENT_STARTED);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pane.GetStream() == hSecond; }, TimeLimit(5000)));
}

} // namespace
