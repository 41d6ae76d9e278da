// The remote playback page end to end on the playback world: four cameras searched and played in step
// from a click on the time line, then a pane's tools one after another, and a search whose device does
// not answer.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Pages/Playback/CPlayBackWidget.h"
#include "PlayWnd/MainViewBusiness.h"
#include "Playback/CPlaybackDownLoad.h"
#include "Playback/CPlaybackGroupModel.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackPaneSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "Public/CDateTimeEdit.h"
#include "Public/CSlider.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/UiUtilities.h"
#include "Public/Video/CVideoSurface.h"
#include "World16Support.h"
#include "live/PictureBarcode.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"
#include "ui_business/OperationRows.h"
#include "ui_players/LiveWorldFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <quadrel/SimControl.h>

#include <algorithm>
#include <memory>

using namespace Vexmira;

namespace
{

class PlaybackSyncE2E : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strAppDir + "/Capture/"));
        m_pPage = std::make_unique<CPlayBackWidget>();
        // Panes near the cameras' own picture size, so that the barcodes read.
        m_pPage->resize(1640, 1400);
        m_pPage->show();
        m_pModel = CPlaybackGroupModel::Shared();
        ASSERT_NE(m_pModel, nullptr);
        const QDate yesterday = QDateTime::fromSecsSinceEpoch(m_iYesterday10).date();
        m_pPage->findChild<CCalendarWidget*>("m_pCalendarWidget")->SetSelectDateRange(yesterday, yesterday);
    }
    void TearDown() override
    {
        QuadrelSim::ReleaseHangs();
        QuadrelSim::ClearFaults();
        ForgetFailedStreamLogins();
        m_pPage.reset();
        CWorld16Fixture::TearDown();
    }

    CPlaybackPageData* Data() const { return m_pPage->PageData(); }
    CPlaybackWnd* Pane(int i) const { return m_pPage->Pane(i); }
    CMultiTimeSlider* Slider() const { return m_pPage->findChild<CMultiTimeSlider*>("m_pMultiTimeSlider"); }
    void Search(const std::vector<CHandle<CStream>>& vecStreams)
    {
        for (const CHandle<CStream>& hStream : vecStreams)
            m_pModel->setData(m_pModel->IndexOfStream(hStream), Qt::Checked, Qt::CheckStateRole);
        m_pPage->findChild<QFrame*>("m_pBottomFrame")->findChild<QPushButton*>("m_pSearchBtn")->click();
    }
    int Barcode(int i) const
    {
        const QImage image = static_cast<CVideoSurface*>(Pane(i)->GetPlaySurface())->CurrentImage();
        return image.isNull() ? -1 : ReadPictureBarcode(image.scaled(704, 576));
    }
    std::vector<int> RowTypes(int iRow) const
    {
        std::vector<int> vec;
        for (const auto& [iType, rects] : Slider()->Row(iRow)->Table())
        {
            if (!rects.isEmpty())
                vec.push_back(iType);
        }
        return vec;
    }

    CNoticeWatch m_notices;
    std::unique_ptr<CPlayBackWidget> m_pPage;
    CPlaybackGroupModel* m_pModel = nullptr;
};

bool Has(const std::vector<int>& vec, int i)
{
    return std::find(vec.begin(), vec.end(), i) != vec.end();
}

} // namespace

TEST_F(PlaybackSyncE2E, FourPanesPlayInStepAndAPanesToolsWork)
{
    m_pPage->findChild<QCheckBox*>("m_pSynchronousChkBox")->setChecked(true);
    Search({Camera(0, 0), Camera(0, 1), Camera(0, 2), Camera(0, 3)});
    ASSERT_EQ(Data()->m_mapPlayback.size(), 4u);
    emit Slider()->MouseClick(0, static_cast<time_t>(m_iYesterday10));

    // Rising barcodes in every pane, and clocks within 3 s of each other once 5 s have played.
    int arrFirst[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return (arrFirst[i] = Barcode(i)) >= 0; }, TimeLimit(10000))) << i;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Data()->PlaybackOf(0)->GetPlayTime() >= m_iYesterday10 + 5; },
                                TimeLimit(20000)));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(QTest::qWaitFor([&] { return Barcode(i) > arrFirst[i]; }, TimeLimit(10000))) << i;
    int64_t i64Min = INT64_MAX, i64Max = INT64_MIN;
    for (int i = 0; i < 4; ++i)
    {
        const int64_t t = Data()->PlaybackOf(i)->GetPlayTime();
        i64Min = std::min(i64Min, t);
        i64Max = std::max(i64Max, t);
    }
    // A pane waits once it is three seconds ahead, so three is the widest step the panes may be apart.
    EXPECT_LE(i64Max - i64Min, 3);

    // A pause on pane 0 holds the others in step.
    Pane(0)->OnPause();
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(QTest::qWaitFor([&] { return Pane(i)->GetStateText().contains("Synchronizing"); },
                                    TimeLimit(5000)))
            << i;
    Pane(0)->OnPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Data()->PlaybackOf(0)->IsPaused(); }, TimeLimit(5000)));

    // Snapshot: a JPEG and its row.
    CPlaybackRemote* pRemote = Data()->PlaybackOf(0);
    Pane(0)->OnSnapshot();
    const QString strShot = QString::fromStdString(pRemote->GetSnapshotPath());
    QFile shot(strShot);
    ASSERT_TRUE(shot.open(QIODevice::ReadOnly)) << strShot.toStdString();
    EXPECT_TRUE(shot.read(2) == QByteArray("\xFF\xD8", 2)) << "a JPEG";

    // Clip: started and stopped from the pane, an .mp4 the local player opens.
    Pane(0)->OnRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRemote->IsClipping(); }, TimeLimit(5000)));
    const int64_t i64ClipFrom = pRemote->GetPlayTime();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemote->GetPlayTime() > i64ClipFrom + 1; }, TimeLimit(20000)));
    Pane(0)->OnRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pRemote->IsClipping(); }, TimeLimit(5000)));
    QString strClip;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            strClip = LocalToQString(pRemote->GetLastClip().FilePath);
            return !strClip.isEmpty() && QFileInfo::exists(strClip);
        },
        TimeLimit(10000)));
    EXPECT_TRUE(strClip.endsWith(".mp4")) << strClip.toStdString();
    {
        CVideoSurface surface;
        CPlaybackLocal local;
        EXPECT_TRUE(local.PlayFile(strClip.toStdString(), surface.WindowHandle()));
        local.Stop();
    }

    // A quick tag: a yellow bar of its own type in row 0.
    Pane(0)->OnAddDefaultTag();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Has(RowTypes(0), CPlaybackPaneSearch::kLabelType); }, TimeLimit(5000)));
    const auto& tags = Slider()->Row(0)->Table().at(CPlaybackPaneSearch::kLabelType);
    ASSERT_FALSE(tags.isEmpty());
    EXPECT_EQ(tags.front().brush.color(), QColor(255, 239, 11));

    // A smart search of the whole picture: red bars, and the hits step forward and back.
    Pane(0)->OnOpenDynamic();
    Pane(0)->OnDrawFullScreen();
    // The most sensitive level: the world's weaker motion counts too.
    emit Data()->m_pSensitivitySlider->SignalLevelChanged(2);
    Pane(0)->OnAnalysis();
    ASSERT_TRUE(Has(RowTypes(0), CPlaybackPaneSearch::kSmartType));
    EXPECT_EQ(Slider()->Row(0)->Table().at(CPlaybackPaneSearch::kSmartType).front().brush.color(),
              QColor(255, 0, 0));
    const int64_t i64BeforeJump = pRemote->GetPlayTime();
    Pane(0)->OnDynamicNext();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemote->GetPlayTime() != i64BeforeJump; }, TimeLimit(5000)));
    const int64_t i64AfterNext = pRemote->GetPlayTime();
    Pane(0)->OnDynamicPrevious();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemote->GetPlayTime() < i64AfterNext; }, TimeLimit(5000)));

    // Download of pane 1 by time.
    CPlaybackDownLoad* pDialog = Pane(1)->OnDownLoad();
    ASSERT_NE(pDialog, nullptr);
    pDialog->PeriodBox(0)->setChecked(true);
    pDialog->PeriodBegin(0)->setDateTime(QDateTime::fromSecsSinceEpoch(m_iYesterday10));
    pDialog->PeriodEnd(0)->setDateTime(QDateTime::fromSecsSinceEpoch(m_iYesterday10 + 5));
    pDialog->OnDownLoad();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pDialog->PeriodBar(0)->value() == 100; }, TimeLimit(30000)));

    // The rows of what the operator did.
    std::vector<int> codes;
    for (const OperationRow& row : ReadOperationRows())
        codes.push_back(row.iType);
    for (OperationLogCode code :
         {OPLOG_START_REMOTE_PLAYBACK, OPLOG_PLAYBACK_SNAPSHOT, OPLOG_START_PLAYBACK, OPLOG_STOP_PLAYBACK})
        EXPECT_TRUE(Has(codes, LogCodeNumber(code))) << LogCodeNumber(code);
    m_pPage->StopWork();
}

using PlaybackSyncStep = PlaybackSyncE2E;

// In step, each "Single Frame" moves the pictures on by a frame, press after press. Panes more than a
// second ahead of the earliest wait for it, so on a loaded machine the step may show in another pane.
TEST_F(PlaybackSyncStep, SingleFrameInStepMovesThePictureEachPress)
{
    const auto Pictures = [this]
    {
        std::vector<int> vec;
        for (int i = 0; i < 4; ++i)
            vec.push_back(Barcode(i));
        return vec;
    };
    m_pPage->findChild<QCheckBox*>("m_pSynchronousChkBox")->setChecked(true);
    Search({Camera(0, 0), Camera(0, 1), Camera(0, 2), Camera(0, 3)});
    ASSERT_EQ(Data()->m_mapPlayback.size(), 4u);
    emit Slider()->MouseClick(0, static_cast<time_t>(m_iYesterday10));
    int iFirst = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (iFirst = Barcode(0)) >= 0; }, TimeLimit(10000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Barcode(0) > iFirst; }, TimeLimit(10000)));
    for (int iPress = 0; iPress < 4; ++iPress)
    {
        SCOPED_TRACE(iPress);
        Pane(0)->OnSingleFrame();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Data()->PlaybackOf(0)->IsPaused() || iPress > 0; },
                                    TimeLimit(5000)));
        const std::vector<int> held = Pictures();
        Pane(0)->OnSingleFrame();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Pictures() != held; }, TimeLimit(5000)))
            << "the pictures stay at frame " << held[0] << " of pane 0";
    }
    m_pPage->StopWork();
}

TEST_F(PlaybackSyncE2E, ADeviceThatDoesNotAnswerKeepsTheGuiResponsiveAndIsRemembered)
{
    // Recorder 1 logs in again for the search, and its login hangs until released.
    CHandle<CDevice> hSlow =
        CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(Camera(1, 0)->GetChannel());
    hSlow->Logout();
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 1});
    CGuiStallProbe probe;
    QTimer release;
    QElapsedTimer held;
    QObject::connect(&release, &QTimer::timeout, &release,
                     [&]
                     {
                         if (QuadrelSim::HangingCalls() == 0)
                             return;
                         if (!held.isValid())
                         {
                             held.start();
                             probe.Reset();
                         }
                         else if (held.elapsed() > 500)
                         {
                             release.stop();
                             QuadrelSim::ReleaseHangs();
                         }
                     });
    release.start(20);
    Search({Camera(0, 0), Camera(1, 0)});
    EXPECT_TRUE(held.isValid()) << "the login hung while the wait dialog ran";
    // The thread checker's own work on the GUI thread would be measured too.
    if (kTimeLimitFactor == 1)
    {
        EXPECT_LE(probe.LongestBusy(), TimeLimit(40));
    }
    EXPECT_TRUE(hSlow->IsLogin());
    EXPECT_GT(Slider()->Row(0)->RectCount(), 0);
    EXPECT_GT(Slider()->Row(1)->RectCount(), 0);

    // A failed login is remembered: the next search does not try that device again.
    hSlow->Logout();
    QuadrelSim::FailNext("QDR_Login_V30", 7);
    Search({Camera(1, 0)});
    EXPECT_FALSE(hSlow->IsLogin());
    Search({Camera(1, 0)});
    EXPECT_FALSE(hSlow->IsLogin()) << "answered from memory";
    ForgetFailedStreamLogins();
    Search({Camera(1, 0)});
    EXPECT_TRUE(hSlow->IsLogin());
}
