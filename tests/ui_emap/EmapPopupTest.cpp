// The map cameras' popup previews over the simulated world: the pool of four, moving and restarting a
// popup, closing, hiding, the tool bar's rights and states, and the mouse on the video steering the
// camera (PTZ grid, digital zoom, 3D positioning) as the PTZ journal shows.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/StreamQueries.h"
#include "Emap/CCameraNode.h"
#include "Emap/CEMapPreviewBottom.h"
#include "Emap/CEMapPreviewMgr.h"
#include "Emap/CEMapPreviewPlayDlg.h"
#include "Emap/CHotRegionNode.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "PTZ/CPTZControlWnd.h"
#include "PlayWnd/CPreviewPlayFrame.h"
#include "PlayWnd/CSoundTalkMgr.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/Video/CVideoSurface.h"
#include "support/UiTestSupport.h"
#include "ui_business/OperationRows.h"
#include "ui_players/LiveWorldFixture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <quadrel/SimControl.h>

#include <memory>

#include "EmapTestSupport.h"
#include "support/TimeLimitTestSupport.h"

using Calls = std::vector<std::string>;

namespace
{

// "command=N, stop=S" of every PTZ move the world saw, oldest first.
Calls PtzMoves()
{
    // The cut runs from "command=" up to ", speed", which keeps the stop flag and drops the speed.
    // An entry of this function must contain "command=", as substr throws for a start that was not
    // found.
    Calls calls;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == "QDR_PTZControlWithSpeed_Other")
        {
            const size_t uAt = entry.arguments.find("command=");
            calls.push_back(entry.arguments.substr(uAt, entry.arguments.find(", speed") - uAt));
        }
    }
    return calls;
}

// The arguments are returned uncut, one string for each call. An empty result means the function
// was not called since the journal was last cleared.
Calls CallsOf(const std::string& strFunction)
{
    Calls calls;
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == strFunction)
        {
            calls.push_back(entry.arguments);
        }
    }
    return calls;
}

// The event is handled before this returns, so a test can read the journal right after it. As in
// Qt's own events, held is the state after the change: it includes the button on a press and no
// longer does on a release.
void SendMouse(QWidget* pArea, QEvent::Type type, const QPoint& point, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(point), pArea->mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(pArea, &event);
}

// A press at one point, a move and the release at another, with the left button.
void Drag(QWidget* pArea, const QPoint& from, const QPoint& to)
{
    SendMouse(pArea, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pArea, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(pArea, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Stands for the page: takes the snapshots' file names by the slot's name, as the page does.
class CSnapshotReceiver : public QObject
{
    Q_OBJECT

public:
    QStringList m_files;

public slots:
    // A call by name finds the slot through the meta-object. As the class is declared in a .cpp
    // file, the .moc file has to be included at the end.
    void ShowSnapshotWndInfo(const QString& strFile) { m_files << strFile; }
};

// Map cameras of world encoders, each a camera marker on a scene of its own, and the manager under a
// page widget.
class EmapPopup : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure leaves just the function it happens in; without this wrapper the set-up
        // would go on with half a world.
        ASSERT_NO_FATAL_FAILURE(CLiveWorldFixture::SetUp());
        auto& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
        params.Init();
        // Both folders lie below the test's own directory, so snapshots and recordings go there.
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture files/"));
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strAppDir + "/Video files/"));
        m_pMgr = new CEMapPreviewMgr(m_pPage.get());
    }
    // The order matters: the page goes first and takes the manager and its popups along, then the
    // markers' scene, and the simulated world they play from last. m_pMgr must not be used after
    // the first step.
    void TearDown() override
    {
        m_pPage.reset();
        m_scene.reset();
        CLiveWorldFixture::TearDown();
    }

    // Several markers may carry the same stream. The manager looks popups up by stream, so a new
    // marker finds the popup that another marker of its camera opened.
    CCameraNode* Node(const Vexmira::CHandle<Vexmira::CStream>& hStream, const QString& strName)
    {
        auto* pNode = new CCameraNode(&m_scene->view, m_scene->pMap);
        pNode->SetStream(hStream);
        pNode->SetName(strName);
        return pNode;
    }

    // The camera's popup, opened at the point and playing.
    CEMapPreviewPlayDlg* Open(const Vexmira::CHandle<Vexmira::CStream>& hStream,
                              const QPoint& at = {100, 100})
    {
        // The popup is looked up afterwards by its stream. If none opened, a failure is recorded
        // and null returned, so callers check the result before using it.
        m_pMgr->StartToPreview(Node(hStream, "camera"), at);
        CEMapPreviewPlayDlg* pDlg = m_pMgr->DialogOf(hStream);
        EXPECT_NE(pDlg, nullptr);
        if (pDlg != nullptr)
        {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(pDlg));
            EXPECT_TRUE(pDlg->IsPlaying());
        }
        return pDlg;
    }

    // Gives the stream numbers of the logged operations of one type. Repeated rows are kept, so a
    // test can count how often a camera was started.
    static QStringList RowsOf(int iType)
    {
        QStringList rows;
        for (const OperationRow& row : ReadOperationRows())
        {
            if (row.iType == iType)
            {
                rows << QString::number(row.iStream);
            }
        }
        return rows;
    }
    // Written as text in the same way as RowsOf does, so the two can be compared directly.
    static QString Lsh(const Vexmira::CHandle<Vexmira::CStream>& hStream)
    {
        return QString::number(Info(hStream).LSH);
    }

    std::unique_ptr<QWidget> m_pPage = std::make_unique<QWidget>();
    std::unique_ptr<EmapSceneFixture> m_scene = std::make_unique<EmapSceneFixture>();
    CEMapPreviewMgr* m_pMgr = nullptr;
};

} // namespace

TEST_F(EmapPopup, AFifthCameraClosesTheOldestAndTheSameCameraMovesAndRestartsItsPopup)
{
    // Five cameras are one more than the pool of four popups holds.
    const auto cameras = Cameras("192.0.2.150", 5);
    ASSERT_EQ(cameras.size(), 5u);

    // The marker opens its camera's popup with the popup's corner on the marker's top-right corner.
    CCameraNode* pFirst = Node(cameras[0], "first");
    // This marker gets the manager and opens the popup itself; the others are handed to the
    // manager by the test.
    pFirst->SetPreviewMgr(m_pMgr);
    pFirst->ShowVideo();
    CEMapPreviewPlayDlg* pOldest = m_pMgr->DialogOf(cameras[0]);
    ASSERT_NE(pOldest, nullptr);
    QPointF anchor;
    int iWidth = 0;
    int iHeight = 0;
    ASSERT_TRUE(pFirst->GetPopupAnchor(anchor, iWidth, iHeight));
    EXPECT_EQ(pOldest->pos(), anchor.toPoint());
    EXPECT_TRUE(pOldest->isVisible());
    EXPECT_FALSE(pOldest->isModal()) << "the map stays usable";

    // Only camera items open popups.
    m_pMgr->StartToPreview(new CHotRegionNode(&m_scene->view, m_scene->pMap), {10, 10});
    m_pMgr->StartToPreview(nullptr, {10, 10});
    // Neither the hot region nor the null pointer may add a popup, so the first one is still
    // alone.
    EXPECT_EQ(m_pMgr->Dialogs().size(), 1);

    for (size_t i = 1; i < 4; ++i)
    {
        // Popups are 300 wide, so steps of 320 (x 420, 740, 1060) place them side by side where
        // the screen has room.
        ASSERT_NE(Open(cameras[i], QPoint(100 + 320 * static_cast<int>(i), 100)), nullptr);
    }
    // The streams are listed in the order they were opened, and the first of them is the one to
    // give way.
    EXPECT_EQ(m_pMgr->OpenStreams(), QList(cameras.begin(), cameras.begin() + 4));

    ASSERT_NE(Open(cameras[4], {100, 500}), nullptr);
    EXPECT_EQ(m_pMgr->OpenStreams(), QList(cameras.begin() + 1, cameras.end())) << "the oldest went";
    EXPECT_EQ(m_pMgr->DialogOf(cameras[4]), pOldest) << "its closed popup is reused";
    EXPECT_EQ(m_pMgr->Dialogs().size(), 4);
    // The stop reaches the log a little after the popup has closed, so the row is awaited.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_STOP_PREVIEW)).contains(Lsh(cameras[0])); },
        TimeLimit(5000)))
        << "the closed popup's video stopped and was logged";

    // The same camera again: its popup moves to the new point and its video starts anew.
    CEMapPreviewPlayDlg* pSecond = m_pMgr->DialogOf(cameras[2]);
    // Counted before the restart, because opening the popup has already logged one start for this
    // camera.
    const qsizetype iStarts =
        RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_PREVIEW)).count(Lsh(cameras[2]));
    m_pMgr->StartToPreview(Node(cameras[2], "again"), {700, 600});
    EXPECT_EQ(m_pMgr->DialogOf(cameras[2]), pSecond);
    EXPECT_EQ(pSecond->pos(), QPoint(700, 600));
    EXPECT_EQ(m_pMgr->Dialogs().size(), 4) << "no second popup";
    EXPECT_EQ(RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_PREVIEW)).count(Lsh(cameras[2])),
              iStarts + 1);
    EXPECT_TRUE(pSecond->IsPlaying());

    // A fifth camera that cannot start: the oldest was closed before the attempt.
    const auto other = Cameras("192.0.2.151", 1);
    ASSERT_EQ(other.size(), 1u);
    m_hDevice->Logout();
    // After the logout a preview needs a new login, and this makes that login fail.
    QuadrelSim::FailNext("QDR_Login_V30", 7);
    m_pMgr->StartToPreview(Node(other[0], "unreachable"), {100, 100});
    // Cameras 2, 3 and 4 remain: camera 1 was the oldest and went. Moving and restarting camera
    // 2's popup did not change its place in the order.
    EXPECT_EQ(m_pMgr->OpenStreams(), QList(cameras.begin() + 2, cameras.end()));
    EXPECT_EQ(m_pMgr->DialogOf(other[0]), nullptr);
    int iShown = 0;
    for (const CEMapPreviewPlayDlg* pDlg : m_pMgr->Dialogs())
    {
        // The pool keeps its closed popups, so the visible ones are counted and not the list's
        // length.
        iShown += pDlg->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(iShown, 3);
}

TEST_F(EmapPopup, PopupsStayInsideTheScreenOfTheirPoint)
{
    const auto cameras = Cameras("192.0.2.152", 1);
    ASSERT_EQ(cameras.size(), 1u);
    // The screen's size differs between machines, so the expected corners are worked out from it.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        QPoint at;
        QPoint expected;
    };
    // A popup measures 300 by 275. QRect::right() is the last column inside, hence the + 1: on a
    // room from 0 to 1919, a point at x 1909 is pulled back to 1920 - 300 = 1620. The last case is
    // pushed in from the left and the top.
    for (const Case& c :
         {Case{{40, 60}, {40, 60}},
          Case{{room.right() - 10, room.bottom() - 10}, {room.right() + 1 - 300, room.bottom() + 1 - 275}},
          Case{{room.right() - 10, 60}, {room.right() + 1 - 300, 60}},
          Case{{room.left() - 400, room.top() - 5}, {room.left(), room.top()}}})
    {
        // The camera stays the same, so from the second case on a popup that is already open is
        // moved.
        m_pMgr->StartToPreview(Node(cameras[0], "edge"), c.at);
        const CEMapPreviewPlayDlg* pDlg = m_pMgr->DialogOf(cameras[0]);
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->pos(), c.expected) << c.at.x() << "," << c.at.y();
        // The frame geometry is used so that a window frame has to fit on the screen as well.
        EXPECT_TRUE(room.contains(pDlg->frameGeometry()));
    }
}

TEST_F(EmapPopup, ClosingHidingAndReplacingKeepOnePopupPerCamera)
{
    const auto cameras = Cameras("192.0.2.153", 3);
    ASSERT_EQ(cameras.size(), 3u);
    CEMapPreviewPlayDlg* pFirst = Open(cameras[0]);
    CEMapPreviewPlayDlg* pSecond = Open(cameras[1]);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);

    // A hidden page hides its popups, which keep playing; shown again, only the playing ones come back.
    m_pMgr->HideAll();
    EXPECT_FALSE(pFirst->isVisible());
    EXPECT_TRUE(pFirst->IsPlaying());
    // Stopping ends the video but keeps the camera booked to its popup, which is why both streams
    // are still listed below.
    pSecond->StopPreview();
    m_pMgr->ShowPlaying();
    EXPECT_TRUE(pFirst->isVisible());
    EXPECT_FALSE(pSecond->isVisible());
    EXPECT_EQ(m_pMgr->OpenStreams(), QList({cameras[0], cameras[1]})) << "hiding changes no bookkeeping";

    // The popup of a deleted hot spot closes even while its camera is offline.
    m_pMgr->CloseAll();
    // With the pool free again, the first popup is handed out first.
    ASSERT_EQ(Open(cameras[0]), pFirst);
    m_hDevice->Logout();
    // The camera goes offline some time after the logout. Without the wait the close might still
    // meet an online camera and prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cameras[0]->IsOnline(); }, TimeLimit(5000)));
    m_pMgr->ClosePreviewOfStream(cameras[0]);
    EXPECT_FALSE(pFirst->isVisible());
    EXPECT_FALSE(pFirst->IsPlaying());
    EXPECT_TRUE(m_pMgr->OpenStreams().isEmpty());

    // A modified hot spot moves its popup to the new camera; onto a camera with a popup of its own, it
    // closes instead, so no camera has two.
    ASSERT_TRUE(m_hDevice->Login());
    CEMapPreviewPlayDlg* pShown = Open(cameras[0]);
    ASSERT_NE(Open(cameras[2]), nullptr);
    // This marker opened nothing itself; HasPreview goes by its stream. It turns false below once
    // the popup has changed to another camera, although the marker stays as it is.
    CCameraNode* pNode = Node(cameras[0], "hot spot");
    EXPECT_TRUE(m_pMgr->HasPreview(pNode));
    m_pMgr->ReplaceStream(cameras[0], cameras[1], "renamed");
    EXPECT_EQ(m_pMgr->DialogOf(cameras[1]), pShown);
    EXPECT_FALSE(m_pMgr->HasPreview(pNode));
    // The frame's stream is checked too, because the manager's list alone would not show that the
    // popup plays the new camera.
    EXPECT_EQ(pShown->Frame()->GetStream(), cameras[1]);
    m_pMgr->ReplaceStream(cameras[1], cameras[2], "taken");
    EXPECT_FALSE(pShown->isVisible());
    // Camera 1 gave up its popup and camera 2 kept its own, so one entry is left.
    EXPECT_EQ(m_pMgr->OpenStreams(), QList({cameras[2]}));

    // The title-bar close button ends the popup and frees it for the next camera.
    CEMapPreviewPlayDlg* pLast = m_pMgr->DialogOf(cameras[2]);
    QTest::mouseClick(pLast->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pLast->isVisible());
    EXPECT_TRUE(m_pMgr->OpenStreams().isEmpty());
}

TEST_F(EmapPopup, AZeroChannelCameraKeepsOnlyRecordAndSound)
{
    // Called to set up the encoder, which m_hDevice then gives access to; the returned cameras are
    // not needed.
    Cameras("192.0.2.154", 1);
    Vexmira::CHandle<Vexmira::CStream> hZero;
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = Groups()->AddGroup("zero");
    for (const auto& hChannel : ChannelsOf(m_hDevice))
    {
        if (hChannel->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
        {
            // The popup needs a stream, and a channel gets one by being added to a group.
            hZero = hGroup->AddStream(hChannel, 0);
        }
    }
    ASSERT_FALSE(hZero.IsEmpty());
    CEMapPreviewPlayDlg* pDlg = Open(hZero);
    ASSERT_NE(pDlg, nullptr);
    CEMapPreviewBottom* pBar = pDlg->Bottom();
    // The buttons take their final state once the video has started. Waiting for one that must go
    // grey keeps the table below from being checked too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pBar->m_pBtnPTZ->isEnabled(); }, TimeLimit(5000)))
        << "once started";
    struct Case
    {
        QToolButton* pButton;
        bool bEnabled;
    };
    for (const Case& c :
         {Case{pBar->m_pBtnSnapshot, false}, Case{pBar->m_pBtnVoiceTalk, false},
          Case{pBar->m_pBtnEZoom, false}, Case{pBar->m_pBtnPTZ, false}, Case{pBar->m_pBtnStreamConfig, false},
          Case{pBar->m_pBtnRecord, true}, Case{pBar->m_pBtnSound, true}})
    {
        EXPECT_EQ(c.pButton->isEnabled(), c.bEnabled) << c.pButton->toolTip().toStdString();
    }
}

TEST_F(EmapPopup, VoiceTalkIsLoggedOnlyWhenItStarts)
{
    const auto cameras = Cameras("192.0.2.155", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CEMapPreviewPlayDlg* pDlg = Open(cameras[0]);
    ASSERT_NE(pDlg, nullptr);
    // This makes one start fail, so the first VoiceTalk is refused and the second goes through.
    QuadrelSim::FailNext("QDR_StartVoiceCom_V30", 7);
    pDlg->VoiceTalk();
    EXPECT_TRUE(RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_VOICE_TALK)).isEmpty())
        << "a failed start is not logged";
    pDlg->VoiceTalk();
    EXPECT_EQ(RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_START_VOICE_TALK)), QStringList{Lsh(cameras[0])});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pDlg->Frame()->TalkMgr()->IsTalking(cameras[0]); }, TimeLimit(5000)));
    // The same call switches the talk off while it is on, so the third call stops it.
    pDlg->VoiceTalk();
    EXPECT_EQ(RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_STOP_VOICE_TALK)), QStringList{Lsh(cameras[0])});
}

TEST_F(EmapPopup, ASnapshotReachesThePagesReceiver)
{
    const auto cameras = Cameras("192.0.2.160", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CSnapshotReceiver receiver;
    m_pMgr->SetSnapshotReceiver(&receiver);
    CEMapPreviewPlayDlg* pDlg = Open(cameras[0]);
    ASSERT_NE(pDlg, nullptr);
    // A snapshot needs a picture to save, so the test waits for the first one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pDlg->Surface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    pDlg->Bottom()->m_pBtnSnapshot->click();
    // No wait is needed: the receiver has been called by the time click() returns. The check comes
    // before the indexing below, which needs one entry.
    ASSERT_EQ(receiver.m_files.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(receiver.m_files[0])) << receiver.m_files[0].toStdString();
    EXPECT_EQ(RowsOf(Vexmira::LogCodeNumber(Vexmira::OPLOG_PREVIEW_SNAPSHOT)), QStringList{Lsh(cameras[0])});
}

TEST_F(EmapPopup, WithoutTheirRightsTheToolsReachNothing)
{
    const auto cameras = Cameras("192.0.2.156", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CEMapPreviewPlayDlg* pDlg = Open(cameras[0]);
    ASSERT_NE(pDlg, nullptr);
    // The user changes while the popup is already open, so the refusals below show that rights are
    // asked for when a tool is used.
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    // pszCall names the device function that must not be reached; it is empty where the table has
    // none to look for.
    struct Case
    {
        void (CEMapPreviewPlayDlg::*pAction)();
        const char* pszNotice;
        const char* pszCall;
    };
    for (const Case& c :
         {Case{&CEMapPreviewPlayDlg::Snapshot, "No snapshot privilege.", "QDR_CaptureJPEGPicture"},
          Case{&CEMapPreviewPlayDlg::PreviewRecord, "No record privilege.", ""},
          Case{&CEMapPreviewPlayDlg::VoiceTalk, "No voice talk privilege.", "QDR_StartVoiceCom_V30"},
          Case{&CEMapPreviewPlayDlg::ShowPTZ, "No PTZ control privilege.", ""},
          Case{&CEMapPreviewPlayDlg::ShowStreamConfig, "No camera configure privilege.", ""}})
    {
        // Cleared for each tool, so that a call made by an earlier one cannot be taken for this
        // one's.
        QuadrelSim::ClearJournal();
        (pDlg->*c.pAction)();
        EXPECT_TRUE(CBusinessInterfaceMgr::Instance()->LastNotice().endsWith(c.pszNotice))
            << CBusinessInterfaceMgr::Instance()->LastNotice().toStdString();
        if (*c.pszCall != '\0')
        {
            EXPECT_TRUE(CallsOf(c.pszCall).empty()) << c.pszCall;
        }
    }
    // Recording and PTZ name no device function in the table, so their refusal is read from the
    // popup's state.
    EXPECT_FALSE(pDlg->Preview()->IsRecording());
    EXPECT_FALSE(pDlg->IsPTZCtrlMode());
    EXPECT_FALSE(pDlg->PTZWnd()->isVisible());
    // A camera without the preview right opens no popup.
    m_pMgr->CloseAll();
    m_pMgr->StartToPreview(Node(cameras[0], "refused"), {100, 100});
    EXPECT_TRUE(m_pMgr->OpenStreams().isEmpty());
    EXPECT_TRUE(CBusinessInterfaceMgr::Instance()->LastNotice().endsWith("No preview privilege."));
}

TEST_F(EmapPopup, TheGridSteersTheCameraAndEachReleaseStopsWhatItsPressStarted)
{
    const auto cameras = Cameras("192.0.2.157", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CEMapPreviewPlayDlg* pDlg = Open(cameras[0], {200, 200});
    ASSERT_NE(pDlg, nullptr);
    pDlg->ShowPTZ();
    ASSERT_TRUE(pDlg->IsPTZCtrlMode());
    CPTZControlWnd* pPanel = pDlg->PTZWnd();
    ASSERT_TRUE(pPanel->isVisible());
    EXPECT_EQ(pPanel->geometry(), QRect(pDlg->x() + pDlg->width() + 2, pDlg->y(), 205, 390));
    QWidget* pArea = pDlg->Surface();
    const int w = pArea->width();
    const int h = pArea->height();
    const int iBar = pDlg->Bottom()->height();
    // The lowest test row lies 2 pixels under the second grid line. It has to stay clear of the
    // tool bar, or its presses would fall into the strip and start nothing.
    ASSERT_GT(h - iBar, 2 * (h / 3) + 4) << "the bottom row reaches above the tool bar";
    // These are the middles of the three columns: a width of 300 gives 50, 150 and 250.
    const int xs[] = {w / 6, w / 2, w - w / 6};
    const int ys[] = {h / 6, h / 2, 2 * (h / 3) + 2};

    struct Case
    {
        QPoint press;
        QPoint release;
        // The moves are compared as a whole list, so a surplus command fails the case just as a
        // missing one does.
        Calls journal;
    };
    const std::vector<Case> cases{
        {{xs[0], ys[0]}, {xs[0], ys[0]}, {"command=25, stop=0", "command=25, stop=1"}},
        {{xs[1], ys[0]}, {xs[1], ys[0]}, {"command=21, stop=0", "command=21, stop=1"}},
        {{xs[2], ys[0]}, {xs[2], ys[0]}, {"command=26, stop=0", "command=26, stop=1"}},
        {{xs[0], ys[1]}, {xs[0], ys[1]}, {"command=23, stop=0", "command=23, stop=1"}},
        {{xs[1], ys[1]},
         {xs[1], ys[1]},
         {"command=29, stop=0"}}, // auto scan; a release in the centre is silent
        {{xs[2], ys[1]}, {xs[2], ys[1]}, {"command=24, stop=0", "command=24, stop=1"}},
        {{xs[0], ys[2]}, {xs[0], ys[2]}, {"command=27, stop=0", "command=27, stop=1"}},
        {{xs[1], ys[2]}, {xs[1], ys[2]}, {"command=22, stop=0", "command=22, stop=1"}},
        {{xs[2], ys[2]}, {xs[2], ys[2]}, {"command=28, stop=0", "command=28, stop=1"}},
        // A release in another cell stops the move its press started.
        {{xs[0], ys[0]}, {xs[2], ys[2]}, {"command=25, stop=0", "command=25, stop=1"}},
        {{xs[1], ys[0]}, {xs[1], ys[1]}, {"command=21, stop=0"}},
        // The strip under the tool bar starts nothing; its release stops with 28, as nothing was started.
        {{xs[0], h - iBar / 2}, {xs[0], h - iBar / 2}, {"command=28, stop=1"}},
    };
    for (const Case& c : cases)
    {
        // The table's rule is that the release's own cell decides whether a stop is sent, and the
        // press decides which command it names. From up-left to down-right the stop carries 25,
        // not 28.
        QuadrelSim::ClearJournal();
        SendMouse(pArea, QEvent::MouseButtonPress, c.press, Qt::LeftButton, Qt::LeftButton);
        SendMouse(pArea, QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(PtzMoves(), c.journal) << c.press.x() << "," << c.press.y();
    }

    // A right press moves the camera as well.
    QuadrelSim::ClearJournal();
    SendMouse(pArea, QEvent::MouseButtonPress, {xs[2], ys[1]}, Qt::RightButton, Qt::RightButton);
    SendMouse(pArea, QEvent::MouseButtonRelease, {xs[2], ys[1]}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(PtzMoves(), (Calls{"command=24, stop=0", "command=24, stop=1"}));

    // The PTZ button again: PTZ mode off, the panel stays; presses send nothing, releases still stop.
    pDlg->ShowPTZ();
    EXPECT_FALSE(pDlg->IsPTZCtrlMode());
    EXPECT_TRUE(pPanel->isVisible());
    QuadrelSim::ClearJournal();
    SendMouse(pArea, QEvent::MouseButtonPress, {xs[0], ys[0]}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pArea, QEvent::MouseButtonRelease, {xs[0], ys[0]}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(PtzMoves(), (Calls{"command=28, stop=1"}));
    // The direction cursors still follow the mouse while the panel is up.
    const auto cursorAt = [&](const QPoint& at)
    {
        // A move with no button held is what a hovering mouse sends; the popup sets its cursor
        // while handling it.
        SendMouse(pArea, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        return pDlg->cursor().pixmap().toImage();
    };
    // Compared as images, because QPixmap has no comparison by content.
    EXPECT_EQ(cursorAt({xs[0], ys[0]}), QPixmap(":/images/cursor/Ptz_UpLeft.png").toImage());
    EXPECT_EQ(cursorAt({xs[1], ys[1]}), QPixmap(":/images/cursor/Ptz_Auto.png").toImage());

    // A stopped popup ignores the mouse.
    pDlg->ShowPTZ();
    // PTZ mode was switched on again just before, so the silence below comes from the stopped
    // video and not from the mode.
    pDlg->StopPreview();
    QuadrelSim::ClearJournal();
    SendMouse(pArea, QEvent::MouseButtonPress, {xs[0], ys[0]}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pArea, QEvent::MouseButtonRelease, {xs[0], ys[0]}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(PtzMoves(), Calls{});
    pPanel->ClosePanel();
}

TEST_F(EmapPopup, ThreeDPositioningSendsTheDraggedRectangleScaledTo255)
{
    const auto cameras = Cameras("192.0.2.158", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CEMapPreviewPlayDlg* pDlg = Open(cameras[0]);
    ASSERT_NE(pDlg, nullptr);
    CVideoSurface* pArea = pDlg->Surface();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pArea->CurrentImage().isNull(); }, TimeLimit(5000)));
    // This opens the panel that holds the 3D button used below.
    pDlg->ShowPTZ();
    pDlg->OnEZoom();
    ASSERT_TRUE(pDlg->IsEZoomOn());
    pDlg->PTZWnd()->OnClickBtn3D();
    ASSERT_TRUE(g_Is3DPositionOn(pDlg->Preview()));
    EXPECT_FALSE(pDlg->IsEZoomOn()) << "3D positioning switches the digital zoom off";
    EXPECT_FALSE(pDlg->IsPTZCtrlMode()) << "and PTZ by mouse";
    const int w = pArea->width();
    const int h = pArea->height();
    SendMouse(pArea, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(pDlg->cursor().hotSpot(), QPoint(14, 14)) << "the 3D cursor, not a direction";

    // While the button is held the picture carries the rectangle: thin edges at the start corner, thick
    // ones at the end corner.
    const QPoint from(w / 4, h / 4);
    // The corners lie at a quarter and three quarters of the video, so the rectangle's edges keep
    // clear of the picture's borders.
    const QPoint to(3 * w / 4, 3 * h / 4);
    SendMouse(pArea, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pArea, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // The mouse works in widget pixels and the picture has its own size, so points are scaled by
    // dX and dY: with a picture twice as wide as the widget, x 75 is looked up at 150. The samples
    // lie an eighth of the height away from the corners, on the left and the right edge, where the
    // two pens do not meet.
    const auto drawn = [&]
    {
        // The picture is fetched again on each call, since the waits poll for a change in it.
        const QImage image = pArea->CurrentImage();
        const double dX = static_cast<double>(image.width()) / w;
        const double dY = static_cast<double>(image.height()) / h;
        return HasColourNear(image, QPoint(int(from.x() * dX), int((from.y() + h / 8) * dY)),
                             QColor(172, 168, 168)) &&
               HasColourNear(image, QPoint(int(to.x() * dX), int((to.y() - h / 8) * dY)),
                             QColor(169, 172, 172));
    };
    EXPECT_TRUE(QTest::qWaitFor(drawn, TimeLimit(5000))) << "the pens' colours on the rectangle's edges";
    // The button is still down here, so the release below makes the first call in the journal, the
    // one for cases[0].
    QuadrelSim::ClearJournal();
    SendMouse(pArea, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    struct Case
    {
        QPoint from;
        QPoint to;
        std::string frame; // empty: nothing is sent
    };
    const auto scaled = [&](const QPoint& a, const QPoint& b)
    {
        // Multiplying comes first because the division is between integers: 75 * 255 / 300 gives
        // 63, whereas 75 / 300 would already be 0.
        return "frame=" + std::to_string(a.x() * 255 / w) + "," + std::to_string(a.y() * 255 / h) + "," +
               std::to_string(b.x() * 255 / w) + "," + std::to_string(b.y() * 255 / h);
    };
    const std::vector<Case> cases{
        {from, to, scaled(from, to)},
        {to, from, scaled(to, from)},
        {{0, 0}, {w - 1, h - 1}, scaled({0, 0}, {w - 1, h - 1})},
        // Beyond the video the rectangle ends at its edge.
        {{w / 2, h / 2}, {w + 80, -30}, scaled({w / 2, h / 2}, {w - 1, 0})},
        {{w / 2, 10}, {w / 2, h - 10}, ""}, // purely vertical
    };
    // The first case was sent by the release above, so the loop starts with the second.
    for (size_t i = 1; i < cases.size(); ++i)
    {
        Drag(pArea, cases[i].from, cases[i].to);
    }
    const Calls sent = CallsOf("QDR_PTZSelZoomIn_EX");
    // The purely vertical drag is the last case and sends nothing, so there is one call fewer than
    // cases. The loop below leaves it out for the same reason.
    ASSERT_EQ(sent.size(), cases.size() - 1);
    for (size_t i = 0; i + 1 < cases.size(); ++i)
    {
        // A search is used because the arguments may hold more than the frame.
        EXPECT_NE(sent[i].find(cases[i].frame), std::string::npos) << sent[i] << " / " << cases[i].frame;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !drawn(); }, TimeLimit(5000)))
        << "the release takes the rectangle away";
    for (const std::string& move : PtzMoves())
    {
        // Starts are ruled out here; a stop sent by a release is allowed.
        EXPECT_EQ(move.find("stop=0"), std::string::npos) << "no press moves the camera: " << move;
    }
    pDlg->PTZWnd()->OnClickBtn3D();
    pDlg->PTZWnd()->ClosePanel();
}

TEST_F(EmapPopup, DigitalZoomShowsTheDraggedRegionOrTheWholePicture)
{
    const auto cameras = Cameras("192.0.2.159", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CEMapPreviewPlayDlg* pDlg = Open(cameras[0]);
    ASSERT_NE(pDlg, nullptr);
    pDlg->ShowPTZ();
    pDlg->OnEZoom();
    EXPECT_TRUE(pDlg->IsEZoomOn());
    EXPECT_FALSE(pDlg->IsPTZCtrlMode()) << "the zoom switches PTZ by mouse off";
    EXPECT_TRUE(pDlg->Bottom()->m_pBtnEZoom->property("active").toBool());
    EXPECT_EQ(pDlg->cursor().hotSpot(), QPoint(11, 11));
    QWidget* pArea = pDlg->Surface();
    // Held as float so that 30 / w below is a fraction; between integers it would be cut to 0.
    const float w = static_cast<float>(pArea->width());
    const float h = static_cast<float>(pArea->height());
    struct Case
    {
        QPoint from;
        QPoint to;
        QRectF region;
    };
    // A drag without width gives the corners (1, 1) and (0, 0). The last case runs up and to the
    // left and keeps its start as the first corner, so its width and height are negative.
    for (const Case& c :
         {Case{{30, 40}, {30, 40}, QRectF(QPointF(1, 1), QPointF(0, 0))},  // a click
          Case{{30, 40}, {30, 120}, QRectF(QPointF(1, 1), QPointF(0, 0))}, // purely vertical
          Case{{30, 40}, {150, 120}, QRectF(QPointF(30 / w, 40 / h), QPointF(150 / w, 120 / h))},
          Case{{150, 120}, {30, 40}, QRectF(QPointF(150 / w, 120 / h), QPointF(30 / w, 40 / h))}})
    {
        Drag(pArea, c.from, c.to);
        EXPECT_EQ(pDlg->LastDisplayRegion(), c.region) << c.to.x() << "," << c.to.y();
    }
    pDlg->OnEZoom();
    // Switching off uses other corners than a drag without width does, so this cannot be a value
    // left over from the loop.
    EXPECT_EQ(pDlg->LastDisplayRegion(), QRectF(QPointF(2, 2), QPointF(1, 1))) << "off: the whole picture";
    EXPECT_FALSE(pDlg->Bottom()->m_pBtnEZoom->property("active").toBool());

    // Closing ends the modes.
    pDlg->ShowPTZ();
    pDlg->OnEZoom();
    // The zoom is on and the PTZ panel is up at this point, so closing has both of them to end.
    pDlg->close();
    EXPECT_FALSE(pDlg->IsEZoomOn());
    EXPECT_FALSE(pDlg->IsPTZCtrlMode());
    EXPECT_FALSE(pDlg->PTZWnd()->isVisible());
}

#include "EmapPopupTest.moc"
