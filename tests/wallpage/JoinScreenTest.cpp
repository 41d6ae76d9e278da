// Joining the cells of a rubber band into a decoder big screen: the rules and their texts, the question,
// the device join and the big screen on the wall, and a join the wall cannot show cleared on the device.
#include "WallOpsFixture.h"

#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

namespace
{

using namespace wallops;
using Wallux::DisplayMainFrame;
using Wallux::Monitor;
using Wallux::MONITORINFO_ID;

class JoinScreen : public WallPageFixture
{
protected:
    static constexpr int kFirstOutput = 25;

    void SetUp() override
    {
        WallPageFixture::SetUp();
        m_hJoin = WallDecoder("10.1.3.20", 701, &m_iJoinWorld);
    }

    // Cells of the 701 decoder at (row, column) on its HDMI and DVI outputs 25, 26, ... in row-major order,
    // each 240 square.
    std::vector<Monitor*> Block(int iRows, int iColumns)
    {
        std::vector<Monitor*> vecCells;
        for (int r = 0; r < iRows; ++r)
            for (int c = 0; c < iColumns; ++c)
            {
                const MONITORINFO_ID id = BoundMonitor(m_hJoin, kFirstOutput + r * iColumns + c, r, c);
                Monitors().GetMonitorInfo(id)->SetRect(QRect(c * 240, r * 240, 240, 240));
                vecCells.push_back(Show(id));
            }
        return vecCells;
    }
    static std::vector<MONITORINFO_ID> Ids(const std::vector<Monitor*>& vecCells)
    {
        std::vector<MONITORINFO_ID> vecIds;
        for (const Monitor* pCell : vecCells)
            vecIds.push_back(pCell->GetMonitorId());
        return vecIds;
    }
    std::vector<MONITORINFO_ID> DecoderScreens() const
    {
        std::vector<MONITORINFO_ID> vec;
        Monitors().GetDecoderScreens(Data(m_hJoin).LSH, vec);
        return vec;
    }

    Wallux::CHandle<Wallux::CDecoder> m_hJoin;
    int m_iJoinWorld = -1;
};

TEST_F(JoinScreen, EachRuleHasItsTextAndUnknownCodesFallBack)
{
    for (const auto& [iCode, strText] :
         std::vector<std::pair<int, QString>>{{0, "Unknow Error!"},
                                              {1, "All the child screen must be Normal screen!"},
                                              {2, "All the child screen must have the output info!"},
                                              {3, "All the child screen must be 1 divide!"},
                                              {4, "BNC can't be join the screen except bnc1!"},
                                              {5, "All the child screen must be the matrix decoder!"},
                                              {6, "All the child screen must be the same matrix!"},
                                              {7, "Unknow Error!"},
                                              {8, "Unknow Error!"},
                                              {21, "All the child screen must be the same decoder!"},
                                              {22, "Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)"}})
        EXPECT_EQ(DisplayMainFrame::GetJoinErrorText(iCode, -1), strText) << iCode;
    EXPECT_EQ(
        DisplayMainFrame::GetJoinErrorText(7, Data(m_hJoin).LSH),
        "decoder 10.1.3.20 BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.");
}

TEST_F(JoinScreen, TheDecoderRulesCountRowsAndColumnsAndStopAtTheFirstBrokenRule)
{
    const std::vector<Monitor*> vecCells = Block(2, 3);
    std::vector<MONITORINFO_ID> vecIds = Ids(vecCells);
    int iCode = 0;
    int iRows = 0;
    int iColumns = 0;
    EXPECT_TRUE(m_pFrame->CheckDecoderJoinScreen(vecIds, &iCode, &iRows, &iColumns));
    EXPECT_EQ(std::make_pair(iRows, iColumns), std::make_pair(2, 3));
    EXPECT_FALSE(
        m_pFrame->CheckDecoderJoinScreen({vecIds[0], vecIds[1], vecIds[3]}, &iCode, &iRows, &iColumns));
    EXPECT_EQ(iCode, 22);
    // Five cells in one row: one row only.
    const MONITORINFO_ID other = BoundMonitor(m_hDecoder, 1, 0, 3);
    Monitors().GetMonitorInfo(other)->SetRect(QRect(720, 0, 240, 240));
    iCode = 0;
    EXPECT_FALSE(m_pFrame->CheckDecoderJoinScreen({vecIds[0], vecIds[1], vecIds[3], vecIds[4], other}, &iCode,
                                                  &iRows, &iColumns));
    EXPECT_EQ(iCode, 21);
    Monitors().GetMonitorInfo(vecIds[4])->SetWndNum(4);
    EXPECT_FALSE(m_pFrame->CheckDecoderJoinScreen(vecIds, &iCode, &iRows, &iColumns));
    EXPECT_EQ(iCode, 3);
    Wallux::tagMonitorData unbound;
    vecIds[2] = Monitors().AddMonitorInfo(1, unbound);
    EXPECT_FALSE(m_pFrame->CheckDecoderJoinScreen(vecIds, &iCode, &iRows, &iColumns));
    EXPECT_EQ(iCode, 2);
    vecIds[1] = Monitors().AddMonitorInfo(7, unbound);
    EXPECT_FALSE(m_pFrame->CheckDecoderJoinScreen(vecIds, &iCode, &iRows, &iColumns));
    EXPECT_EQ(iCode, 1);
}

TEST_F(JoinScreen, ABandWithoutADecoderIsToldAndACancelledQuestionChangesNothing)
{
    Wallux::tagMonitorData unbound;
    Monitor* pUnbound = Show(Monitors().AddMonitorInfo(1, unbound));
    Band({pUnbound});
    m_pFrame->OnSigSelectRubberBand();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"All the child screen must have the output info!"}));

    const std::vector<Monitor*> vecCells = Block(2, 2);
    Band(vecCells);
    AnswerNextQuestion(false);
    QuadrelSim::ClearJournal();
    m_pFrame->OnSigSelectRubberBand();
    std::vector<MONITORINFO_ID> vecSelected;
    m_pFrame->GetScene()->GetSelectedMonitors(vecSelected);
    EXPECT_TRUE(vecSelected.empty());
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    EXPECT_TRUE(DecoderScreens().empty());
}

// A band over cells of a decoder that joins no screens says so, names the decoder and sends nothing.
TEST_F(JoinScreen, ABandOverADecoderThatCannotJoinSaysWhy)
{
    std::vector<Monitor*> vecCells;
    for (int i = 0; i < 4; ++i)
    {
        const MONITORINFO_ID id = BoundMonitor(m_hDecoder, 1 + i, i / 2, i % 2);
        Monitors().GetMonitorInfo(id)->SetRect(QRect((i % 2) * 240, (i / 2) * 240, 240, 240));
        vecCells.push_back(Show(id));
    }
    Band(vecCells);
    QuadrelSim::ClearJournal();
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_EQ(m_vecPopups.size(), 1u);
    EXPECT_EQ(m_vecPopups[0],
              QString("%1 cannot join screens: only a decoder of the joining series joins its "
                      "outputs into a big screen.")
                  .arg(QString::fromUtf8(Data(m_hDecoder).Name)));
    EXPECT_TRUE(Calls("QDR_SetDVRConfig").empty());
    EXPECT_TRUE(LogCodes().empty());
    EXPECT_EQ(
        DisplayMainFrame::GetJoinErrorText(23, -1),
        "The decoder cannot join screens: only a decoder of the joining series joins its outputs into a "
        "big screen.");
}

TEST_F(JoinScreen, AJoinedBlockBecomesABigScreenOnTheWallWithItsRowAndLog)
{
    const std::vector<Monitor*> vecCells = Block(2, 2);
    Band(vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    ASSERT_EQ(DecoderScreens().size(), 1u)
        << (m_vecPopups.empty() ? QString() : m_vecPopups.back()).toStdString();
    Monitor* pScreen = nullptr;
    ASSERT_TRUE(Widgets().FindMonitorWidget(DecoderScreens()[0], pScreen));
    EXPECT_EQ(pScreen->parentWidget(), m_pFrame->GetScene()->GetCanvas());
    EXPECT_EQ(LogCodes(), (std::vector<int>{1716}));
    QuadrelSim::WallState wall;
    ASSERT_TRUE(QuadrelSim::PeekWall(m_iJoinWorld, &wall));
    EXPECT_EQ(wall.joins.size(), 1u);
}

// The band over a big screen's cells again: refused with its rule's text, nothing sent, one big screen.
TEST_F(JoinScreen, CellsThatAlreadyFormABigScreenAreNotJoinedAgain)
{
    const std::vector<Monitor*> vecCells = Block(2, 2);
    Band(vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    ASSERT_EQ(DecoderScreens().size(), 1u);
    m_vecPopups.clear();
    int iCode = 0;
    EXPECT_FALSE(m_pFrame->CheckDecoderJoinScreen(Ids(vecCells), &iCode, nullptr, nullptr));
    EXPECT_EQ(iCode, 1);

    Band(vecCells);
    AnswerNextQuestion(true);
    QuadrelSim::ClearJournal();
    m_pFrame->OnSigSelectRubberBand();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"All the child screen must be Normal screen!"}));
    EXPECT_TRUE(Calls("QDR_SetDVRConfig").empty());
    EXPECT_EQ(DecoderScreens().size(), 1u);
    QuadrelSim::WallState wall;
    ASSERT_TRUE(QuadrelSim::PeekWall(m_iJoinWorld, &wall));
    EXPECT_EQ(wall.joins.size(), 1u);
    EXPECT_EQ(LogCodes(), (std::vector<int>{1716}));
}

// The join's store hangs on the device: the wall goes on meanwhile, leaving the page frees it at once,
// and the answer that comes after the page has gone lands nowhere.
TEST_F(JoinScreen, AHangingJoinLeavesTheWallFreeAndItsLateAnswerLandsInNoClosedPage)
{
    const std::vector<Monitor*> vecCells = Block(2, 2);
    QuadrelSim::Fault hang;
    hang.function = "QDR_SetDVRConfig";
    hang.command = QDR_SET_JOIN_CFG;
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    const auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone();
        });
    CGuiGapProbe probe;
    Band(vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    // The same band again while the first join waits is not sent a second time.
    Band(vecCells);
    m_pFrame->OnSigSelectRubberBand();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    QElapsedTimer leaving;
    leaving.start();
    m_pFrame.reset();
    EXPECT_LT(leaving.elapsed(), TimeLimit(100));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    EXPECT_GE(QuadrelSim::HangingCalls(), 1);

    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; },
                                TimeLimit(5000)));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(DecoderScreens().empty());
    EXPECT_TRUE(LogCodes().empty());
    EXPECT_TRUE(m_vecPopups.empty());
}

// A store whose answer was lost is read back after a pause, and the pause is taken on the worker.
TEST_F(JoinScreen, TheReadBackAfterALostAnswerWaitsOffTheGuiThread)
{
    QThread* pWaitedOn = nullptr;
    BigScreens().SetWaitFunction([&pWaitedOn](int) { pWaitedOn = QThread::currentThread(); });
    LoseTheNextJoinAnswer();
    Band(Block(2, 2));
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }, TimeLimit(5000)));
    EXPECT_EQ(DecoderScreens().size(), 1u);
    ASSERT_NE(pWaitedOn, nullptr);
    EXPECT_NE(pWaitedOn, QThread::currentThread());
}

// The page that closes during the pause before a lost answer is read back cuts the pause short: the
// worker ends at once, reads nothing back and nothing lands in the closed page.
TEST_F(JoinScreen, ClosingThePageCutsThePauseBeforeTheReadBackShort)
{
    BigScreens().SetWaitFunction({});
    LoseTheNextJoinAnswer();
    const int iStores = QuadrelSim::CountCalls("QDR_SetDVRConfig");
    const int iReads = QuadrelSim::CountCalls("QDR_GetDVRConfig");
    Band(Block(2, 2));
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([iStores] { return QuadrelSim::CountCalls("QDR_SetDVRConfig") > iStores; },
                                TimeLimit(5000)));

    QElapsedTimer closing;
    closing.start();
    m_pFrame.reset();
    ASSERT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; },
                                TimeLimit(5000)));
    EXPECT_LT(closing.elapsed(), Wallux::BigScreenCtrl::LOST_ANSWER_WAIT_MS);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig"), iReads);
    DeliverQueuedEvents();
    EXPECT_TRUE(DecoderScreens().empty());
    EXPECT_TRUE(m_vecPopups.empty());
}

} // namespace
