// The panes' search over four panes of the playback world (one camera of each recorder): results per
// pane, labels only where the device family keeps them, failures gathered into one message, a stop that
// leaves later panes alone, and smart hits where the device reports smart search.
#include "InfoMgr/CStream.h"
#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackPaneSearch.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "World16Support.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QBrush>
#include <QTest>
#include <QWidget>

#include <quadrel/SimControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>

using namespace Vexmira;

namespace
{

class PlaybackPaneSearchTest : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        m_pArea = std::make_unique<QWidget>();
        m_pData = std::make_unique<CPlaybackPageData>();
        for (int i = 0; i < 4; ++i)
        {
            auto* pWnd = new CPlaybackWnd(m_pData.get(), m_pArea.get());
            pWnd->SetIndex(i);
            m_pData->m_vecWnd.push_back(pWnd);
            auto* pRemote = new CPlaybackRemote;
            pRemote->SetStream(Camera(i, 0));
            m_pData->SetPlayback(i, pRemote);
        }
        m_pData->m_iSearchCount = 4;
        m_pData->m_tmStart = m_iYesterday10;
        m_pData->m_tmEnd = m_iYesterday10 + 3599;
    }
    void TearDown() override
    {
        m_pData->Reset();
        m_pData.reset();
        m_pArea.reset();
        CWorld16Fixture::TearDown();
    }

    // The search as the page runs it, here on the test's thread: request, search, results taken in.
    void RunSearch(int iKinds)
    {
        const std::atomic<bool> bStop = false;
        CPlaybackPaneSearch::Apply(
            *m_pData, CPlaybackPaneSearch::Run(CPlaybackPaneSearch::MakeRequest(*m_pData, iKinds), bStop));
    }

    std::unique_ptr<QWidget> m_pArea;
    std::unique_ptr<CPlaybackPageData> m_pData;
};

} // namespace

TEST_F(PlaybackPaneSearchTest, RecordsWithLabelsFillEveryPaneLabelsOnlyForTheDownloadFamily)
{
    CNoticeWatch notices;
    RunSearch(CPlaybackPaneSearch::KIND_RECORD_AND_LABEL);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const CPlaybackPageData::Results results = m_pData->ResultsOf(i);
        ASSERT_FALSE(results.records.empty());
        ASSERT_EQ(results.recordSpans.size(), static_cast<qsizetype>(results.records.size()));
        EXPECT_EQ(results.recordSpans.front().BeginSecs(), results.records.front()->GetRawStartTime());
        for (const CDateTimePair& span : results.recordSpans)
        {
            // Scheduled recordings are continuous (type 0): blue.
            EXPECT_EQ(span.GetRoleData(TIMELINE_ROLE_RECORD_TYPE).toInt(), 0);
            EXPECT_EQ(span.GetRoleData(TIMELINE_ROLE_BRUSH).value<QBrush>().color(), QColor(103, 121, 254));
        }
    }
    // The hybrid recorder is of the download family: its two labels of the hour, yellow; the shop
    // recorder keeps a label too, but its family has none.
    const CPlaybackPageData::Results hybrid = m_pData->ResultsOf(0);
    ASSERT_EQ(hybrid.tags.size(), 2u);
    EXPECT_EQ(hybrid.tags[1]->GetRawStartTime(), QuadrelSim::WorldLocalTime(-1, 10, 40, 30));
    for (const CDateTimePair& span : hybrid.tagSpans)
    {
        EXPECT_EQ(span.GetRoleData(TIMELINE_ROLE_RECORD_TYPE).toInt(), CPlaybackPaneSearch::kLabelType);
        EXPECT_EQ(span.GetRoleData(TIMELINE_ROLE_BRUSH).value<QBrush>().color(), QColor(255, 239, 11));
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(m_pData->ResultsOf(i).tags.empty()) << i;

    // Kinds 8 and 4 together: the label-only pass follows and asks every pane (a pane asks for its own
    // labels only where its family keeps them).
    RunSearch(CPlaybackPaneSearch::KIND_RECORD_AND_LABEL | CPlaybackPaneSearch::KIND_LABEL);
    EXPECT_EQ(m_pData->ResultsOf(0).tags.size(), 2u);
    ASSERT_EQ(m_pData->ResultsOf(2).tags.size(), 1u);
    EXPECT_EQ(m_pData->ResultsOf(2).tags[0]->GetName(), "Aisle note");
    EXPECT_FALSE(m_pData->ResultsOf(2).records.empty());
    // The NVR's copy of the store camera comes with the device's own files.
    const PlaybackFileList store = m_pData->ResultsOf(3).records;
    EXPECT_TRUE(std::any_of(store.begin(), store.end(),
                            [](const PlaybackFilePtr& f)
                            { return f->GetType() == CPlaybackFile::TYPE_NVR_CONTINUOUS; }));
    EXPECT_TRUE(std::any_of(store.begin(), store.end(),
                            [](const PlaybackFilePtr& f)
                            { return f->GetType() == CPlaybackFile::TYPE_DVR_CONTINUOUS; }));
    EXPECT_TRUE(notices.Rows().isEmpty()) << "a search where every camera answers adds nothing to the list";
}

TEST_F(PlaybackPaneSearchTest, TwoRefusedSearchesGiveOneMessageOfTwoLines)
{
    CNoticeWatch notices;
    QuadrelSim::FailNext("QDR_FindFile_V30", 29, 2);
    RunSearch(CPlaybackPaneSearch::KIND_RECORD);
    QStringList rows;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(rows = notices.Rows()).isEmpty(); }, TimeLimit(5000)));
    ASSERT_EQ(rows.size(), 1);
    // The event list shows the line breaks as blanks: heading, then per camera "group: camera error".
    const QString heading = "Failed to find file camera(s) are: ";
    const QString error = " Error code is 29.Device operation failed.";
    EXPECT_EQ(rows.front(),
              heading + "site: 192.0.2.61_Camera01" + error + " site: 192.0.2.62_Camera01" + error);
    EXPECT_TRUE(m_pData->ResultsOf(0).records.empty());
    EXPECT_TRUE(m_pData->ResultsOf(1).records.empty());
    EXPECT_FALSE(m_pData->ResultsOf(2).records.empty());
    EXPECT_FALSE(m_pData->ResultsOf(3).records.empty());
}

TEST_F(PlaybackPaneSearchTest, AStopOnTheThirdPaneEndsTheSearchThereAndSaysNothing)
{
    QuadrelSim::Fault hang;
    hang.function = "QDR_FindFile_V30";
    hang.delayMs = -1;
    hang.skip = 2;
    QuadrelSim::InjectFault(hang);
    std::atomic<bool> bStop = false;
    std::future<CPlaybackPaneSearch::Outcome> search =
        std::async(std::launch::async,
                   [request = CPlaybackPaneSearch::MakeRequest(*m_pData, CPlaybackPaneSearch::KIND_RECORD),
                    &bStop] { return CPlaybackPaneSearch::Run(request, bStop); });
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(20000)));
    bStop = true;
    QuadrelSim::ReleaseHangs();
    const CPlaybackPaneSearch::Outcome outcome = search.get();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(outcome.results.count(i), 1u) << i;
    EXPECT_EQ(outcome.results.count(3), 0u);
    EXPECT_TRUE(outcome.notices.empty());
    EXPECT_TRUE(m_pData->AllResults().empty()) << "the search itself writes nothing into the page";
}

TEST_F(PlaybackPaneSearchTest, SmartHitsAreRedWhereTheDeviceReportsSmartSearch)
{
    // Tags for the download family, smart search where the login reported it.
    for (const auto& [i, tag, smart] : {std::tuple{0, true, true}, std::tuple{1, false, false},
                                        std::tuple{2, false, true}, std::tuple{3, false, false}})
    {
        EXPECT_EQ(m_pData->CanTag(i), tag) << i;
        EXPECT_EQ(m_pData->CanSmartSearch(i), smart) << i;
    }
    CNoticeWatch notices;
    RunSearch(CPlaybackPaneSearch::KIND_RECORD);
    std::vector<uint8_t>& scope = m_pData->m_vecWnd[0]->MotionScope();
    std::fill(scope.begin(), scope.end(), uint8_t(1));
    m_pData->m_iSensitivity = 3;
    m_pData->SetFirstSearchWnd(0);
    RunSearch(CPlaybackPaneSearch::KIND_SMART);
    const CPlaybackPageData::Results results = m_pData->ResultsOf(0);
    ASSERT_FALSE(results.smart.empty());
    for (const CDateTimePair& span : results.smartSpans)
    {
        EXPECT_EQ(span.GetRoleData(TIMELINE_ROLE_RECORD_TYPE).toInt(), CPlaybackPaneSearch::kSmartType);
        EXPECT_EQ(span.GetRoleData(TIMELINE_ROLE_BRUSH).value<QBrush>().color(), QColor(255, 0, 0));
    }
    EXPECT_FALSE(results.records.empty()) << "the pane's recordings stay";
}
