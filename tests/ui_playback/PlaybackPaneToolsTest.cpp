// The tools of a playing pane end to end on the playback world: the log rows they write, the clip a
// local player opens, the download dialog opened from the pane, the tag dialogs and the smart search
// with their bars on the page's time line, and the display ratio.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackDownLoad.h"
#include "Playback/CPlaybackEditTag.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CPlaybackPaneSearch.h"
#include "PlaybackPanesFixture.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CTitleWidget.h"
#include "Public/CToolButton.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CStandardItemModel.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"
#include "ui_business/OperationRows.h"

#include <basal/BasalControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Vexmira;

namespace
{

int AnswerYes(const QString&, const QString&, bool)
{
    return 1;
}

class PlaybackPaneToolsTest : public CPlaybackPanesFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CPlaybackPanesFixture::SetUp());
        CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
        m_slider.SetRowCount(16);
        m_slider.SetDate(QDateTime::fromSecsSinceEpoch(m_iYesterday10).date());
        // The test stands in for the page: it acts on what the panes tell, with widgets of its own.
        for (int i = 0; i < 16; ++i)
        {
            QObject::connect(Pane(i), &CPlaybackWnd::SignalTimeRowResults, &m_slider,
                             [this](int iWnd, int iRowType, const QList<CDateTimePair>& spans)
                             {
                                 m_slider.RemoveRowType(iRowType, iWnd);
                                 m_slider.SetRowSegments(spans, iWnd);
                             });
            QObject::connect(Pane(i), &CPlaybackWnd::SignalSmartStepsEnabled, &m_prev,
                             [this](bool bPrevious, bool bNext)
                             {
                                 m_prev.setEnabled(bPrevious);
                                 m_next.setEnabled(bNext);
                             });
            QObject::connect(Pane(i), &CPlaybackWnd::SignalSmartStepTaken, &m_prev,
                             [this](bool bNext) { (bNext ? m_next : m_prev).setEnabled(false); });
        }
        m_pfnOldHook = SetMessageBoxHook(&AnswerYes);
        QObject::connect(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown,
                         &m_area, [this](const QString& strText) { m_notices << strText; });
        m_area.show();
    }
    void TearDown() override
    {
        QuadrelSim::SetPlaybackRate(8.0);
        Basal::ResetPathSpace();
        m_data.Reset();
        SetMessageBoxHook(m_pfnOldHook);
        CPlaybackPanesFixture::TearDown();
    }

    // Pane i plays yesterday's hour of recorder r's camera c and its pictures are being shown.
    CPlaybackRemote* PlayYesterday(int i, int r, int c, int64_t i64Span = 3600)
    {
        CPlaybackRemote* pRemote = Bind(i, r, c, i64Span);
        Pane(i)->OnPlay();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Playing(Pane(i)); }, TimeLimit(10000)));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pRemote->GetPlayTime() > m_iYesterday10; }, TimeLimit(10000)));
        return pRemote;
    }

    // The bars of one record type in a row of the page's time line.
    QList<CTimeRectSeries::TimeRect> Bars(int iRow, int iType) const
    {
        const auto& table = m_slider.Row(iRow)->Table();
        const auto it = table.find(iType);
        return it == table.end() ? QList<CTimeRectSeries::TimeRect>() : it->second;
    }

    bool Noticed(const QString& strText) const { return m_notices.contains(strText); }

    CMultiTimeSlider m_slider;
    CToolButton m_prev;
    CToolButton m_next;
    CNoticeWatch m_watch;
    QStringList m_notices;
    MessageBoxHook m_pfnOldHook = nullptr;
};

} // namespace

// Start, snapshot, clip and stop each leave their row for the camera; the clip is an .mp4 the local
// player opens and its path is shown.
TEST_F(PlaybackPaneToolsTest, SnapshotAndClipWriteTheirRowsAndTheClipPlaysLocally)
{
    CPlaybackRemote* pRemote = PlayYesterday(0, 0, 1);
    QSignalSpy snapshots(CBusinessInterfaceMgr::Instance(),
                         &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    Pane(0)->OnSnapshot();
    ASSERT_EQ(snapshots.count(), 1);
    EXPECT_TRUE(QFileInfo::exists(snapshots.at(0).at(0).toString()));

    QToolButton* pRecord = Pane(0)->Button(CPlaybackWnd::TOOL_RECORD);
    Pane(0)->OnRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRecord->toolTip() == "Stop Recording"; }, TimeLimit(5000)));
    const int64_t i64ClipFrom = pRemote->GetPlayTime();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemote->GetPlayTime() > i64ClipFrom + 2; }, TimeLimit(30000)));
    Pane(0)->OnRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRecord->toolTip() == "Start Recording"; }, TimeLimit(5000)));
    const CLIPFILE_DATA clip = pRemote->GetLastClip();
    const QString strClip = LocalToQString(clip.FilePath);
    EXPECT_TRUE(strClip.endsWith(".mp4")) << strClip.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Noticed(strClip); }, TimeLimit(5000)))
        << "the clip's path is shown";
    {
        CVideoSurface surface;
        CPlaybackLocal local;
        EXPECT_TRUE(local.PlayFile(strClip.toStdString(), surface.WindowHandle())) << strClip.toStdString();
        local.Stop();
    }

    Pane(0)->OnStop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Playing(Pane(0)); }, TimeLimit(5000)));
    StreamInfo info;
    Camera(0, 1)->GetInfo(info);
    std::vector<int> codes;
    for (const OperationRow& row : ReadOperationRows())
    {
        if (row.iType < LogCodeNumber(OPLOG_START_REMOTE_PLAYBACK) ||
            row.iType > LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT))
            continue;
        codes.push_back(row.iType);
        EXPECT_EQ(row.iStream, info.LSH) << row.iType;
        EXPECT_EQ(row.iGroup, info.GroupLSH) << row.iType;
        EXPECT_EQ(row.iSnapshot != 0 && row.iSnapshotFile > 0,
                  row.iType == LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT))
            << row.iType;
        EXPECT_EQ(row.iClip != 0, row.iType == LogCodeNumber(OPLOG_STOP_PLAYBACK)) << row.iType;
        if (row.iType == LogCodeNumber(OPLOG_STOP_PLAYBACK))
            EXPECT_EQ(row.iClipFile, clip.LSH);
    }
    EXPECT_EQ(codes, (std::vector<int>{
                         LogCodeNumber(OPLOG_START_REMOTE_PLAYBACK), LogCodeNumber(OPLOG_PLAYBACK_SNAPSHOT),
                         LogCodeNumber(OPLOG_START_PLAYBACK), LogCodeNumber(OPLOG_STOP_PLAYBACK),
                         LogCodeNumber(OPLOG_STOP_REMOTE_PLAYBACK)}));
}

// The pane's own dialog, titled for the pane, downloads a period to 100 % through the notifications
// the pane hands on once the transfer has begun; its start and end are logged.
TEST_F(PlaybackPaneToolsTest, TheDownloadDialogOfAPaneSavesAPeriodToTheEnd)
{
    Bind(1, 0, 1);
    CPlaybackDownLoad* pDialog = Pane(1)->OnDownLoad();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_EQ(Pane(1)->OnDownLoad(), pDialog) << "kept for the pane";
    EXPECT_EQ(pDialog->TitleWidget()->GetTitle().toStdString(),
              "Files download( Window02:site 192.0.2.61_Camera02)");

    pDialog->PeriodBox(0)->setChecked(true);
    pDialog->PeriodBegin(0)->setDateTime(QDateTime::fromSecsSinceEpoch(m_iYesterday10));
    pDialog->PeriodEnd(0)->setDateTime(QDateTime::fromSecsSinceEpoch(m_iYesterday10 + 4));
    pDialog->findChild<QPushButton*>("m_pDownloadBtn")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDialog->PeriodBar(0)->value() == 100; }, TimeLimit(30000)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Noticed(" Window02:site 192.0.2.61_Camera02Download Completed."); }, TimeLimit(5000)));
    std::vector<int> codes;
    for (const OperationRow& row : ReadOperationRows())
    {
        if (row.iType == LogCodeNumber(OPLOG_START_PLAYBACK_DOWNLOAD) ||
            row.iType == LogCodeNumber(OPLOG_STOP_PLAYBACK_DOWNLOAD))
            codes.push_back(row.iType);
    }
    EXPECT_EQ(codes, (std::vector<int>{LogCodeNumber(OPLOG_START_PLAYBACK_DOWNLOAD),
                                       LogCodeNumber(OPLOG_STOP_PLAYBACK_DOWNLOAD)}));
}

// A quick tag becomes a yellow bar; the custom tag dialog is titled, shows the play time, keeps the
// player's pause state and adds its name even when a download started meanwhile; deleting a tag in the
// tag list takes it off the time line and out of the download dialog.
TEST_F(PlaybackPaneToolsTest, TagsOnTheTimeLineFromBothDialogsAndTheirDeletion)
{
    CPlaybackRemote* pRemote = PlayYesterday(0, 0, 0);
    Pane(0)->OnAddDefaultTag();
    const size_t uLabels = pRemote->GetRecordLabels().size();
    ASSERT_GT(uLabels, 0u);
    QList<CTimeRectSeries::TimeRect> bars = Bars(0, CPlaybackPaneSearch::kLabelType);
    ASSERT_FALSE(bars.isEmpty());
    for (const CTimeRectSeries::TimeRect& bar : bars)
        EXPECT_EQ(bar.brush.color(), QColor(255, 239, 11));

    for (bool bPaused : {false, true})
    {
        ASSERT_TRUE(pRemote->Pause(bPaused));
        QString strTitle;
        QString strTime;
        bool bPausedInDialog = false;
        QTimer::singleShot(
            0, Pane(0),
            [&]
            {
                auto* pDialog = qobject_cast<CLineEditDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(pDialog, nullptr);
                strTitle = pDialog->TitleWidget()->GetTitle();
                strTime = pDialog->TagTimeEdit()->text();
                bPausedInDialog = pRemote->IsPaused();
                if (!bPaused)
                {
                    QuadrelSim::SetPlaybackRate(0.01);
                    ASSERT_TRUE(pRemote->StartDownloadByTime(m_iYesterday10, m_iYesterday10 + 600));
                }
                pDialog->TagNameEdit()->setText(bPaused ? "Dock paused" : "Dock");
                pDialog->accept();
            });
        Pane(0)->OnAddCustomTag();
        pRemote->StopDownload();
        QuadrelSim::SetPlaybackRate(8.0);
        EXPECT_EQ(strTitle.toStdString(), "Add Custom Tag");
        EXPECT_TRUE(QDateTime::fromString(strTime, "yyyy-MM-dd hh:mm:ss").isValid()) << strTime.toStdString();
        EXPECT_TRUE(bPausedInDialog);
        EXPECT_EQ(pRemote->IsPaused(), bPaused);
        const PlaybackFileList labels = pRemote->GetRecordLabels();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](const PlaybackFilePtr& p)
                                { return p->GetName() == (bPaused ? "Dock paused" : "Dock"); }))
            << bPaused;
    }
    bars = Bars(0, CPlaybackPaneSearch::kLabelType);
    ASSERT_EQ(m_data.ResultsOf(0).tags.size(), uLabels + 2);

    CPlaybackDownLoad* pDownload = Pane(0)->OnDownLoad();
    ASSERT_NE(pDownload, nullptr);
    const int iTagRows = pDownload->TagModel()->rowCount();
    ASSERT_EQ(iTagRows, static_cast<int>(uLabels + 2));
    CPlaybackEditTag* pList = Pane(0)->OnEditTag();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->TitleWidget()->GetTitle().toStdString(),
              "Tag files edit( Window01:site 192.0.2.61_Camera01)");
    pList->OnClickAction(pList->Model()->index(0, CPlaybackEditTag::COL_DELETE));
    EXPECT_EQ(pRemote->GetRecordLabels().size(), uLabels + 1);
    EXPECT_EQ(m_data.ResultsOf(0).tags.size(), uLabels + 1);
    EXPECT_EQ(Bars(0, CPlaybackPaneSearch::kLabelType).size(), bars.size() - 1);
    EXPECT_EQ(pDownload->TagModel()->rowCount(), iTagRows - 1);
}

// A smart search needs an area; over the whole picture it puts red bars on the pane's row, clears the
// area, and the hit buttons jump from hit to hit.
TEST_F(PlaybackPaneToolsTest, AWholePictureSmartSearchPutsRedBarsAndJumpsBetweenHits)
{
    CPlaybackRemote* pRemote = PlayYesterday(0, 0, 0, 6 * 3600);
    ASSERT_TRUE(Pane(0)->Button(CPlaybackWnd::TOOL_SMART)->isEnabled());
    Pane(0)->OnAnalysis();
    EXPECT_TRUE(Noticed("Draw the search area first."));
    EXPECT_TRUE(Bars(0, CPlaybackPaneSearch::kSmartType).isEmpty());

    Pane(0)->OnDrawFullScreen();
    m_data.m_iSensitivity = 3; // the page's sensitivity slider at its highest
    Pane(0)->OnAnalysis();
    const PlaybackFileList hits = m_data.ResultsOf(0).smart;
    ASSERT_GE(hits.size(), 2u) << m_notices.join('|').toStdString();
    const QList<CTimeRectSeries::TimeRect> bars = Bars(0, CPlaybackPaneSearch::kSmartType);
    ASSERT_FALSE(bars.isEmpty());
    for (const CTimeRectSeries::TimeRect& bar : bars)
        EXPECT_EQ(bar.brush.color(), QColor(255, 0, 0));
    EXPECT_FALSE(Pane(0)->IsFullScreenArea()) << "a finished search clears the area";
    const std::vector<uint8_t>& scope = Pane(0)->MotionScope();
    EXPECT_TRUE(std::all_of(scope.begin(), scope.end(), [](uint8_t b) { return b == 0; }));

    // From before the first hit to it, then to the second and back: the previous hit lies before the
    // play time less 5 s, the next one after it plus 5 s.
    const auto startOf = [&](size_t k) { return hits[k]->GetRawStartTime(); };
    ASSERT_TRUE(pRemote->SetPlaybackTime(startOf(0) - 60));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const int64_t t = pRemote->GetPlayTime();
            return t > 0 && t < startOf(0) - 5;
        },
        TimeLimit(10000)));
    const auto jumpsTo = [&](bool bNext, size_t k)
    {
        bNext ? Pane(0)->OnDynamicNext() : Pane(0)->OnDynamicPrevious();
        EXPECT_FALSE((bNext ? m_next : m_prev).isEnabled()) << "until the time has moved on";
        return QTest::qWaitFor(
            [&]
            {
                const int64_t t = pRemote->GetPlayTime();
                return t >= startOf(k) && t < startOf(k) + 5;
            },
            TimeLimit(10000));
    };
    EXPECT_TRUE(jumpsTo(true, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_next.isEnabled(); }, TimeLimit(5000)));
    EXPECT_TRUE(jumpsTo(true, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_prev.isEnabled(); }, TimeLimit(5000)));
    EXPECT_TRUE(jumpsTo(false, 0));
}

// The surface keeps 4:3 or 16:9 inside the pane below its title, centred, or fills it.
TEST_F(PlaybackPaneToolsTest, TheDisplayRatioShapesTheSurface)
{
    struct Case
    {
        int iMode;
        QSize pane;
        QRect surface;
    };
    // The box is the pane less a 1-pixel margin all round and the 18-pixel title.
    const Case cases[] = {
        {0, QSize(402, 220), QRect(1, 19, 400, 200)},  {1, QSize(402, 220), QRect(68, 19, 266, 200)},
        {2, QSize(402, 220), QRect(23, 19, 355, 200)}, {2, QSize(302, 320), QRect(1, 85, 300, 168)},
        {1, QSize(302, 320), QRect(1, 56, 300, 225)},  {3, QSize(302, 320), QRect(1, 19, 300, 300)},
    };
    for (const Case& c : cases)
    {
        Pane(0)->resize(c.pane);
        Pane(0)->SetDisplayRatio(c.iMode);
        EXPECT_EQ(Pane(0)->GetPlaySurface()->geometry(), c.surface) << c.iMode << " " << c.pane.width();
    }
    // A later resize keeps the ratio.
    Pane(0)->SetDisplayRatio(2);
    Pane(0)->resize(402, 220);
    EXPECT_EQ(Pane(0)->GetPlaySurface()->geometry(), QRect(23, 19, 355, 200));
}

// Without its right a tool refuses with the camera's name and does nothing.
TEST_F(PlaybackPaneToolsTest, WithoutItsRightAToolRefusesNamingTheCamera)
{
    CPlaybackRemote* pRemote = PlayYesterday(0, 0, 0);
    Bind(1, 0, 1);
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    ASSERT_NE(users.AddUser("operator", "pw", 2), nullptr);
    ASSERT_TRUE(users.Login("operator", "pw"));
    struct Case
    {
        std::function<void()> use;
        QString strNotice;
    };
    const Case cases[] = {
        {[&] { Pane(0)->OnSnapshot(); }, "192.0.2.61_Camera01 No remote snapshot privilege."},
        {[&] { Pane(0)->OnRecord(); }, "192.0.2.61_Camera01 No remote record privilege."},
        {[&] { EXPECT_EQ(Pane(0)->OnDownLoad(), nullptr); },
         "192.0.2.61_Camera01 No remote download privilege."},
        {[&] { Pane(1)->OnPlay(); }, "192.0.2.61_Camera02 No remote playback privilege."},
    };
    for (const Case& c : cases)
    {
        c.use();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Noticed(c.strNotice); }, TimeLimit(5000)))
            << c.strNotice.toStdString();
    }
    EXPECT_TRUE(pRemote->GetSnapshotPath().empty());
    EXPECT_FALSE(pRemote->IsClipping());
    EXPECT_FALSE(m_data.PlaybackOf(1)->IsPlayerOpen());
}

// The video folder's free space: a clip is not started below 2 GiB, a running one is stopped by the
// time display's watch and the reason shown once it is saved, and stopping one is never refused.
TEST_F(PlaybackPaneToolsTest, ALowDiskStopsAClipButNeverRefusesToStopOne)
{
    CPlaybackRemote* pRemote = PlayYesterday(0, 0, 0);
    const std::string strVideo = m_strAppDir + "/Video/";
    const QString strLow = "The space of hard drive is not enough.";
    QToolButton* pRecord = Pane(0)->Button(CPlaybackWnd::TOOL_RECORD);

    Pane(0)->OnRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRecord->toolTip() == "Stop Recording"; }, TimeLimit(5000)));
    Basal::SetPathSpace(strVideo, 100ULL << 30, (2ULL << 30) - 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRecord->toolTip() == "Start Recording"; }, TimeLimit(5000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Noticed(strLow); }, TimeLimit(5000)));

    m_notices.clear();
    Pane(0)->OnRecord();
    EXPECT_FALSE(pRemote->IsClipping());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Noticed(strLow); }, TimeLimit(5000))) << "refused to start";

    Basal::ResetPathSpace();
    Pane(0)->OnRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRecord->toolTip() == "Stop Recording"; }, TimeLimit(5000)));
    Basal::SetPathSpace(strVideo, 100ULL << 30, (2ULL << 30) - 1);
    Pane(0)->OnRecord(); // before the watch has looked
    EXPECT_FALSE(pRemote->IsClipping());
    Basal::ResetPathSpace();
}
