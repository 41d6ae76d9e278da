// A pane of the remote playback page on the playback world: its controls through a real playback, the
// synchronous group's pause and speed, the notifications it ignores, speed texts and drags.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackPaneSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Playback/CStreamPlayer.h"
#include "Playback/SynPlaybackRemote.h"
#include "PlaybackPanesFixture.h"
#include "Public/Video/CVideoSurface.h"
#include "live/PictureBarcode.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <rendo/RendoControl.h>
#include <thread>

using namespace Vexmira;

namespace
{

class PlaybackPaneTest : public CPlaybackPanesFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CPlaybackPanesFixture::SetUp());
        m_area.show();
    }
    void TearDown() override
    {
        if (m_pSync)
            m_pSync->Stop();
        m_data.Reset();
        m_pSync.reset();
        CPlaybackPanesFixture::TearDown();
    }

    std::unique_ptr<SynPlaybackRemote> m_pSync;
};

} // namespace

TEST_F(PlaybackPaneTest, PlaysStopsAndShowsTheTimeOfOnePane)
{
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled());
    EXPECT_FALSE(Pane(0)->Action(CPlaybackWnd::TOOL_PLAY)->isEnabled()) << "no camera yet";

    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    EXPECT_TRUE(Pane(0)->Action(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_DOWNLOAD)->isEnabled());
    QSignalSpy played(Pane(0), &CPlaybackWnd::SignalPlay);
    Pane(0)->OnPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)) && played.count() == 1; }, TimeLimit(10000)));
    EXPECT_EQ(played.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(pRemote->IsPlayerOpen());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_CAPTURE)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_ZOOM)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pane(0)->TimeLabel()->text() != "0000-00-00 00:00:00"; },
                                TimeLimit(5000)));

    // With the tool bar hidden the speed changes but its label stays hidden.
    Pane(0)->OnFastPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemote->GetPlaySpeed() == 1; }, TimeLimit(5000)));
    EXPECT_TRUE(Pane(0)->SpeedLabel()->isHidden());

    Pane(0)->OnStop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pane(0)->TimeLabel()->text() == "0000-00-00 00:00:00"; },
                                TimeLimit(5000)));
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_ZOOM)->isEnabled());
}

TEST_F(PlaybackPaneTest, NotificationsOutsideItsCodesChangeNothing)
{
    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    const QString strTitle = Pane(0)->GetTitle();
    QSignalSpy events(Pane(0), &CPlaybackWnd::SignalPlaybackRemoteEvent);
    for (int iCode : {0, 20, 28})
    {
        std::thread([pRemote, iCode] { pRemote->Notify(iCode, 0); }).join();
        pRemote->Notify(CStreamPlayer::EVENT_FASTER, 0);
    }
    // Code 0 never leaves the notifying thread; the fast codes mark that the others have arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count() == 5; }, TimeLimit(5000)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Pane(0)->GetTitle(), strTitle);
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden());
    EXPECT_FALSE(Pane(0)->Button(CPlaybackWnd::TOOL_STOP)->isEnabled());
    EXPECT_EQ(Pane(0)->TimeLabel()->text(), "0000-00-00 00:00:00");
}

TEST_F(PlaybackPaneTest, SpeedTextsByLevel)
{
    const std::pair<int, const char*> cases[] = {{-4, ""},     {-3, "1/8x"}, {-2, "1/4x"},
                                                 {-1, "1/2x"}, {0, "1x"},    {1, "2x"},
                                                 {2, "4x"},    {3, "8x"},    {4, ""}};
    for (const auto& [iLevel, pszText] : cases)
        EXPECT_EQ(CPlaybackWnd::SpeedText(iLevel), QString::fromLatin1(pszText)) << iLevel;
}

// Panes 0 and 1 play in step at double speed: pane 2 takes pane 1's level when it starts, pane 5 none;
// a pause on pane 0 pauses the group and the other member reads "Synchronizing".
TEST_F(PlaybackPaneTest, SynchronousGroupSpeedAndPause)
{
    CPlaybackRemote* pFirst = Bind(0, 0, 0);
    CPlaybackRemote* pSecond = Bind(1, 0, 1);
    Bind(2, 0, 2);
    Bind(5, 1, 1);
    Pane(0)->OnPlay();
    Pane(1)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)) && Playing(Pane(1)); }, TimeLimit(10000)));
    m_pSync = std::make_unique<SynPlaybackRemote>();
    m_data.m_pSynPlayback = m_pSync.get();
    ASSERT_TRUE(m_pSync->Add(pFirst, Pane(0)->GetPlayHwnd()));
    ASSERT_TRUE(m_pSync->Add(pSecond, Pane(1)->GetPlayHwnd()));
    ASSERT_TRUE(m_pSync->Start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_data.IsSynPlaying(); }, TimeLimit(5000)));

    Pane(0)->OnFastPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFirst->GetPlaySpeed() == 1 && pSecond->GetPlaySpeed() == 1; },
                                TimeLimit(5000)));
    Pane(2)->OnPlay();
    Pane(5)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(2)) && Playing(Pane(5)); }, TimeLimit(10000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_data.PlaybackOf(2)->GetPlaySpeed() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(m_data.PlaybackOf(5)->GetPlaySpeed(), 0);

    Pane(0)->OnPause();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Pane(1)->GetTitle().endsWith("(Synchronizing)"); }, TimeLimit(5000)));
    EXPECT_FALSE(Pane(1)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isHidden(); },
                                TimeLimit(5000)));
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(0)->GetStateText().isEmpty());
    // The held member is paused already: the user's pause there hands it the play button all the same.
    Pane(1)->OnPause();
    EXPECT_TRUE(Pane(1)->Button(CPlaybackWnd::TOOL_PLAY)->isEnabled());
    EXPECT_TRUE(Pane(1)->GetStateText().isEmpty());
}

TEST_F(PlaybackPaneTest, DropsFromAnotherWidgetOnlyAndTheMenu)
{
    Bind(3, 0, 3);
    QSignalSpy searched(Pane(3), &CPlaybackWnd::SignalSearchSelected);
    QMimeData camera;
    camera.setData(QStringLiteral("Playback/Stream"), QByteArray(8, '\0'));
    QMimeData other;
    other.setData(QStringLiteral("Group/Stream"), QByteArray(8, '\0'));
    struct Case
    {
        QMimeData* pData;
        const QObject* pSource;
        bool bAccepted;
        const char* pszWhat;
    };
    for (const Case& c :
         {Case{&camera, Pane(0), true, "another pane"}, Case{&camera, Pane(3), false, "itself"},
          Case{&camera, nullptr, false, "another process"}, Case{&other, Pane(0), false, "another format"}})
    {
        searched.clear();
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, c.pData, Qt::LeftButton, Qt::NoModifier);
        Pane(3)->HandleDragEnter(&enter, c.pSource);
        EXPECT_EQ(enter.isAccepted(), c.bAccepted) << c.pszWhat;
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, c.pData, Qt::LeftButton, Qt::NoModifier);
        Pane(3)->HandleDrop(&drop, c.pSource);
        EXPECT_EQ(searched.count(), c.bAccepted ? 1 : 0) << c.pszWhat;
    }

    // A stopped pane that is not shown alone ignores a double click; the menu's full-screen text follows
    // the play area's frame.
    std::unique_ptr<QMenu> pMenu(Pane(3)->BuildContextMenu());
    EXPECT_EQ(Pane(3)->FullScreenAction()->text(), "Full Screen");
    EXPECT_TRUE(Pane(3)->FullScreenAction()->isEnabled());
    EXPECT_FALSE(Pane(3)->Action(CPlaybackWnd::TOOL_PAUSE)->isEnabled());
    m_area.setWindowFlag(Qt::FramelessWindowHint, true);
    pMenu.reset(Pane(3)->BuildContextMenu());
    EXPECT_EQ(Pane(3)->FullScreenAction()->text(), "Exit Full Screen");
}

// Drawing on a playing 704 x 576 picture: the left half marks columns 0 to 10 of every grid row; the
// whole-picture area marks the full 22 x 18 grid and ignores drags; a zoom drag leaves no area behind.
TEST_F(PlaybackPaneTest, DrawnAreasMakeTheMotionScope)
{
    m_area.resize(1000, 800);
    Pane(0)->setGeometry(0, 0, 706, 596);
    QWidget* pSurface = Pane(0)->GetPlaySurface();
    ASSERT_EQ(pSurface->size(), QSize(704, 576));
    Bind(0, 0, 0);
    Pane(0)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)); }, TimeLimit(10000)));

    Pane(0)->OnDrawArea();
    ASSERT_TRUE(Pane(0)->IsDrawArea());
    // QTest reads (0, 0) as the middle of the widget: this drag from the corner goes by hand.
    const auto send = [pSurface](QEvent::Type type, QPointF pt, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pt, pSurface->mapToGlobal(pt), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(pSurface, &event);
    };
    send(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton);
    send(QEvent::MouseMove, QPointF(900, 900), Qt::LeftButton); // off the surface: clamped to its edge
    EXPECT_EQ(Pane(0)->DrawnArea().second, QPointF(1, 1));
    send(QEvent::MouseMove, QPointF(352, 700), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(352, 700), Qt::NoButton);
    const auto [ptFirst, ptSecond] = Pane(0)->DrawnArea();
    EXPECT_EQ(ptFirst, QPointF(0, 0));
    EXPECT_NEAR(ptSecond.x(), 0.5, 0.001);
    Pane(0)->BuildMotionScope();
    const std::vector<uint8_t>& scope = Pane(0)->MotionScope();
    for (int r = 0; r < 64; ++r)
    {
        for (int c = 0; c < 96; ++c)
        {
            const bool bMarked = r < 18 && c <= 10;
            ASSERT_EQ(scope[static_cast<size_t>(r * 96 + c)], bMarked ? 1 : 0) << r << "," << c;
        }
    }

    // Switching the mode off keeps the drawn area for the search.
    Pane(0)->OnDrawArea();
    EXPECT_FALSE(Pane(0)->IsDrawArea());
    EXPECT_EQ(Pane(0)->DrawnArea().first, QPointF(0, 0));

    Pane(0)->OnDrawFullScreen();
    QTest::mousePress(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(pSurface, QPoint(100, 100));
    QTest::mouseRelease(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(Pane(0)->DrawnArea().first, QPointF(-1, -1));
    Pane(0)->BuildMotionScope();
    for (int r = 0; r < 64; ++r)
    {
        for (int c = 0; c < 96; ++c)
            ASSERT_EQ(scope[static_cast<size_t>(r * 96 + c)], r < 18 && c < 22 ? 1 : 0) << r << "," << c;
    }
    Pane(0)->OnClearScreen();
    EXPECT_FALSE(Pane(0)->IsFullScreenArea());

    // Zoom: a drag from right to left becomes the display region at release and the outline goes.
    Pane(0)->OnDigitalZoom();
    ASSERT_TRUE(Pane(0)->IsDigitalZoom());
    QTest::mousePress(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    QTest::mouseMove(pSurface, QPoint(100, 100));
    EXPECT_NEAR(Pane(0)->DrawnArea().second.x(), 100.0 / 704, 0.001);
    QTest::mouseRelease(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(Pane(0)->DrawnArea().second, QPointF(-1, -1));
    Pane(0)->OnDrawArea();
    EXPECT_FALSE(Pane(0)->IsDigitalZoom()) << "drawing ends the zoom";
}

TEST_F(PlaybackPaneTest, TheWholePictureGridAndItsDrawing)
{
    const QList<QRect> cells = CPlaybackWnd::FullAreaGrid(700, 400);
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells.back().right() + 1, 700);
    EXPECT_EQ(cells.back().bottom() + 1, 400);
    EXPECT_EQ(cells.first().width(), 700 / 23) << "23 columns";
    EXPECT_EQ(cells.first().height(), 400 / 13) << "13 rows";
    EXPECT_TRUE(CPlaybackWnd::FullAreaGrid(29, 400).isEmpty());

    // Drawn on a picture: red only once an area exists.
    QImage picture(700, 400, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        Pane(0)->DrawOnVideo(painter, 700, 400);
    }
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black)) << "nothing without an area";
    Bind(0, 0, 0);
    Pane(0)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)); }, TimeLimit(10000)));
    Pane(0)->OnDrawFullScreen();
    {
        QPainter painter(&picture);
        Pane(0)->DrawOnVideo(painter, 700, 400);
    }
    EXPECT_EQ(picture.pixelColor(0, 15), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(15, 15), QColor(Qt::black)) << "hollow cells";
}

// Tags only for the download family; the clip and sound notices change the record and sound controls,
// the end of a clip's saving (17) leaves them alone.
TEST_F(PlaybackPaneTest, TagControlsAndTheClipAndSoundNotices)
{
    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    Bind(1, 1, 0);
    EXPECT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_TAG)->isEnabled());
    EXPECT_TRUE(Pane(0)->Action(CPlaybackWnd::TOOL_TAG)->isEnabled());
    EXPECT_FALSE(Pane(1)->Button(CPlaybackWnd::TOOL_TAG)->isEnabled());
    EXPECT_FALSE(Pane(1)->Action(CPlaybackWnd::TOOL_TAG)->isEnabled());
    EXPECT_TRUE(Pane(1)->Button(CPlaybackWnd::TOOL_TAG)->toolTip().contains("does not support tags"));
    EXPECT_EQ(Pane(1)->Button(CPlaybackWnd::TOOL_TAG)->toolTip(),
              Pane(1)->Action(CPlaybackWnd::TOOL_TAG)->toolTip());
    EXPECT_EQ("Tag Control", Pane(0)->Button(CPlaybackWnd::TOOL_TAG)->toolTip());
    QSignalSpy enable(Pane(1), &CPlaybackWnd::SignalEnableAddTag);
    Pane(1)->OnSelectedThis();
    EXPECT_EQ(enable.count(), 0) << "nothing for a device without tags";

    QSignalSpy shown(Pane(0), &CPlaybackWnd::SignalShowTagToolBar);
    Pane(0)->OnOpenTag();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(m_data.ToolFrame(0), 2);
    Pane(0)->OnOpenTag();
    EXPECT_EQ(m_data.ToolFrame(0), 0) << "a second click on the selected pane closes it";

    QSignalSpy events(Pane(0), &CPlaybackWnd::SignalPlaybackRemoteEvent);
    const auto notify = [&](int iCode)
    {
        const qsizetype before = events.count();
        std::thread([pRemote, iCode] { pRemote->Notify(iCode, 0); }).join();
        EXPECT_TRUE(QTest::qWaitFor([&] { return events.count() > before; }, TimeLimit(5000))) << iCode;
        QCoreApplication::processEvents();
    };
    QAction* pRecord = Pane(0)->Action(CPlaybackWnd::TOOL_RECORD);
    QAction* pSound = Pane(0)->Action(CPlaybackWnd::TOOL_SOUND);
    notify(CStreamPlayer::EVENT_CLIP_STARTED);
    EXPECT_EQ(pRecord->text(), "Stop Recording");
    EXPECT_EQ(Pane(0)->Button(CPlaybackWnd::TOOL_RECORD)->toolTip(), "Stop Recording");
    notify(18);
    EXPECT_EQ(pSound->text(), "Close Sound");
    notify(19);
    EXPECT_EQ(pSound->text(), "Open Sound");
    notify(17);
    EXPECT_EQ(pSound->text(), "Open Sound") << "17 is not a sound notice";
    EXPECT_EQ(pRecord->text(), "Stop Recording");
    notify(CStreamPlayer::EVENT_CLIP_STOPPED);
    EXPECT_EQ(pRecord->text(), "Start Recording");
}

// A snapshot of the played picture is a JPEG in the picture folder; a label is refused while the pane's
// object downloads, and added with its tag item otherwise.
TEST_F(PlaybackPaneTest, LabelsDuringADownloadAndASnapshot)
{
    Vexmira::CSystemParamMgr& params = *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    Pane(0)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)); }, TimeLimit(10000)));

    // Pictures are shown once the time moves.
    const QString strStart = Pane(0)->TimeLabel()->text();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane(0)->TimeLabel()->text() != strStart; }, TimeLimit(5000)));
    Pane(0)->OnSnapshot();
    const QString strPath = QString::fromStdString(pRemote->GetSnapshotPath());
    ASSERT_FALSE(strPath.isEmpty());
    {
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << strPath.toStdString();
        EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xD8", 2)) << "a JPEG";
    }

    QuadrelSim::SetPlaybackRate(0.01); // the transfer stays busy while the test looks
    ASSERT_TRUE(pRemote->StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 600))
        << pRemote->GetErrorCode();
    CNoticeWatch notices;
    QSignalSpy shown(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown);
    const size_t uBefore = pRemote->GetRecordLabels().size();
    Pane(0)->OnAddDefaultTag();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(shown.at(0).at(0).toString(), "Please stop download first.");
    EXPECT_EQ(pRemote->GetRecordLabels().size(), uBefore);
    pRemote->StopDownload();
    QuadrelSim::SetPlaybackRate(8.0);

    // A device that refuses the tag says why, and no tag appears.
    QuadrelSim::FailNext("QDR_InsertRecordLabel", 23);
    Pane(0)->OnAddDefaultTag();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() == 2; }, TimeLimit(5000)));
    EXPECT_TRUE(shown.at(1).at(0).toString().contains("Device doesn't support this function."))
        << shown.at(1).at(0).toString().toStdString();
    EXPECT_EQ(pRemote->GetRecordLabels().size(), uBefore);

    Pane(0)->OnAddDefaultTag();
    ASSERT_EQ(pRemote->GetRecordLabels().size(), uBefore + 1);
    const PlaybackSpans spans = m_data.ResultsOf(0).tagSpans;
    ASSERT_EQ(spans.size(), static_cast<qsizetype>(uBefore + 1));
    EXPECT_EQ(spans.back().GetRoleData(TIMELINE_ROLE_RECORD_TYPE).toInt(), CPlaybackPaneSearch::kLabelType);
}

// Paused, each press of Single Frame shows the next picture: three presses, each one frame further on.
TEST_F(PlaybackPaneTest, SingleFrameStepsOneFrameForwardEachPress)
{
    // Large enough for the pictures' frame numbers to be read.
    Pane(0)->setGeometry(0, 0, 704, 576);
    m_area.resize(1000, 800);
    CPlaybackRemote* pRemote = Bind(0, 0, 0);
    auto* pSurface = static_cast<CVideoSurface*>(Pane(0)->GetPlaySurface());
    const auto frame = [pSurface]
    {
        const QImage image = pSurface->CurrentImage();
        return image.isNull() ? -1 : ReadPictureBarcode(image.scaled(704, 576));
    };
    Pane(0)->OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(0)) && frame() >= 0; }, TimeLimit(10000)));
    Pane(0)->OnPause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRemote->IsPaused(); }, TimeLimit(5000)));
    // A first step: a picture still on its way as the pause came is shown by then.
    const int iPaused = frame();
    // Settled: every step asked for is on the surface, and no picture is on its way to it.
    const auto settled = [&]
    {
        RendoPortCounters counters;
        return RendoControl_GetCounters(pRemote->GetPlayer().GetPlayPort(), &counters) &&
               counters.stepsPending == 0 && frame() == counters.lastBarcode;
    };
    Pane(0)->Button(CPlaybackWnd::TOOL_FRAME)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame() != iPaused && settled(); }, TimeLimit(5000)));
    for (int iPress = 1; iPress <= 3; ++iPress)
    {
        SCOPED_TRACE(iPress);
        const int iBefore = frame();
        ASSERT_GE(iBefore, 0);
        Pane(0)->Button(CPlaybackWnd::TOOL_FRAME)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame() != iBefore && settled(); }, TimeLimit(5000)));
        EXPECT_EQ(frame(), iBefore + 1);
    }
    EXPECT_TRUE(pRemote->IsPaused());
}
