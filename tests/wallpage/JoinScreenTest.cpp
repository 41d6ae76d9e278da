// Joining the cells of a rubber band into a decoder or matrix big screen: the rules and their texts, the
// question, the device join and the big screen on the wall, and a join the wall cannot show cleared on the
// device.
#include "WallOpsFixture.h"

#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/TvwallCtrl/IMonitorWidgetSink.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <ostream>
#include <string>
#include <vector>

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
    const auto release = HoldCalls(hang);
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

    LeaveWhileHeld(probe);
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

// Cells of a matrix's boards 1 and 2 (their first outputs) side by side on the wall.
class MatrixJoin : public JoinScreen
{
protected:
    void SetUp() override
    {
        JoinScreen::SetUp();
        m_matrix = WallMatrix(9, "10.1.4", 5);
        for (int i = 0; i < 2; ++i)
        {
            const auto& hBoard = m_matrix.Boards[static_cast<size_t>(i)];
            const MONITORINFO_ID id =
                BoundMonitor(hBoard, hBoard->GetOutputAt(0)->GetOutputData()->OutputNo, 0, i);
            Monitors().GetMonitorInfo(id)->SetRect(QRect(i * 240, 0, 240, 240));
            m_vecCells.push_back(Show(id));
        }
    }
    std::vector<MONITORINFO_ID> MatrixScreens() const
    {
        std::vector<MONITORINFO_ID> vec;
        Monitors().GetMatrixScreens(9, vec);
        return vec;
    }

    tagWallMatrix m_matrix;
    std::vector<Monitor*> m_vecCells;
};

// The main board's output (slot 5, the matrix's free group) takes the join's main value in the same round
// trip as the join, and the big screen comes when both have answered.
TEST_F(MatrixJoin, TheMainOutputIsWrittenWithTheJoinAndItsBigScreenShows)
{
    Band(m_vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }, TimeLimit(5000)));
    EXPECT_EQ(MatrixScreens().size(), 1u)
        << (m_vecPopups.empty() ? QString() : m_vecPopups.back()).toStdString();
    EXPECT_EQ(JoinScreens(m_matrix.Matrix).size(), 1u);
    EXPECT_EQ(LogCodes(), (std::vector<int>{1711}));
    const auto& hMain = m_matrix.Boards[4];
    const QDR_MATRIX_DISPLAY_CFG_V41 cfg =
        Display(m_matrix.BoardWorldIds[4], hMain->GetOutputAt(0)->GetOutputData()->OutputNo);
    EXPECT_EQ(cfg.joinSlots[0], 5);
    EXPECT_EQ(cfg.joinChannels[0], 1);
}

// A logged-out matrix is logged in, and its resources read, on the worker ahead of the join: the big
// screen comes as with a logged-in one.
TEST_F(MatrixJoin, ALoggedOutMatrixIsLoggedInOnTheWorkerAndTheJoinGoesOn)
{
    m_matrix.Matrix->Logout();
    Band(m_vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }, TimeLimit(5000)));
    EXPECT_TRUE(m_matrix.Matrix->IsLoggedIn());
    EXPECT_EQ(MatrixScreens().size(), 1u)
        << (m_vecPopups.empty() ? QString() : m_vecPopups.back()).toStdString();
    EXPECT_EQ(LogCodes(), (std::vector<int>{1711}));
}

// The main group's channel feeds a second window of board 1's output, which the wall does not show: the
// join's first step gives the channel up, and that window is cleared on board 1 from the join's worker,
// ahead of the main output and the join, while the wall goes on.
TEST_F(MatrixJoin, TheWindowThatGivesUpTheMainGroupIsClearedFromTheWorker)
{
    const auto& hBoard = m_matrix.Boards[0];
    const int iOutputNo = hBoard->GetOutputAt(0)->GetOutputData()->OutputNo;
    QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(m_matrix.BoardWorldIds[0], iOutputNo);
    cfg.size = sizeof(cfg);
    cfg.windowMode = 4;
    cfg.joinSlots[1] = 5;
    cfg.joinChannels[1] = 1;
    ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(hBoard->GetUserID(), static_cast<uint32_t>(iOutputNo), &cfg));
    {
        QuadrelSim::Fault hang;
        hang.function = "QDR_MatrixSetDisplayCfg_V41";
        const auto release = HoldCalls(hang);
        QuadrelSim::ClearJournal();
        Band(m_vecCells);
        AnswerNextQuestion(true);
        CGuiGapProbe probe;
        m_pFrame->OnSigSelectRubberBand();
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
        EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
        EXPECT_TRUE(Calls("QDR_SetDVRConfig").empty());
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    }
    WaitForDevice();
    EXPECT_EQ(MatrixScreens().size(), 1u)
        << (m_vecPopups.empty() ? QString() : m_vecPopups.back()).toStdString();
    EXPECT_EQ(Display(m_matrix.BoardWorldIds[0], iOutputNo).joinChannels[1], 0);
    const QDR_MATRIX_DISPLAY_CFG_V41 main =
        Display(m_matrix.BoardWorldIds[4], m_matrix.Boards[4]->GetOutputAt(0)->GetOutputData()->OutputNo);
    EXPECT_EQ(main.joinSlots[0], 5);
    EXPECT_EQ(main.joinChannels[0], 1);
}

// A division of a board's window reads the board's matrix, whose boards lend their resources, on the
// worker with the board's displays: the division goes through as before.
TEST_F(MatrixJoin, ABoardsDivisionReadsItsMatrixOnTheWorker)
{
    Click(m_vecCells[0], 0);
    QuadrelSim::ClearJournal();
    m_pFrame->DivideWindow(4);
    WaitForDevice();
    EXPECT_TRUE(m_vecPopups.empty()) << m_vecPopups.front().toStdString();
    EXPECT_EQ(LogCodes(), (std::vector<int>{1710}));
    EXPECT_EQ(Calls("QDR_MatrixGetSubDecSystemJoinInfo_V40").size(), 1u);
}

// The same read held at the matrix: the wall goes on, nothing is written, leaving the page frees it at
// once, and the matrix's late answer lands in no closed page.
TEST_F(MatrixJoin, ABoardsDivisionHeldAtItsMatrixLeavesTheWallFree)
{
    Click(m_vecCells[0], 0);
    QuadrelSim::Fault hang;
    hang.function = "QDR_MatrixGetSubDecSystemJoinInfo_V40";
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    m_pFrame->DivideWindow(4);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());

    LeaveWhileHeld(probe);
    EXPECT_TRUE(Calls("QDR_MatrixSetDisplayCfg_V41").empty());
    EXPECT_TRUE(LogCodes().empty());
    EXPECT_TRUE(m_vecPopups.empty());
}

// A matrix join held at the device: the main output's write, or the login of a logged-out matrix.
struct tagHeldMatrixJoin
{
    const char* Name;
    const char* Held;
    bool LoggedOut;
    // Calls that follow the held one and must not have been sent while it is held.
    std::vector<std::string> NotYet;
    // The test's name stays the same from run to run.
    friend void PrintTo(const tagHeldMatrixJoin& held, std::ostream* pOut) { *pOut << held.Name; }
};

class HeldMatrixJoin : public MatrixJoin, public ::testing::WithParamInterface<tagHeldMatrixJoin>
{
};

// The wall goes on, nothing that follows the held call is sent, the band again is not sent a second time,
// leaving the page frees it at once, and what the devices answer after that lands nowhere.
TEST_P(HeldMatrixJoin, LeavesTheWallFreeAndLandsInNoClosedPage)
{
    if (GetParam().LoggedOut)
        m_matrix.Matrix->Logout();
    QuadrelSim::Fault hang;
    hang.function = GetParam().Held;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    Band(m_vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    CGuiGapProbe probe;
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    EXPECT_EQ(m_matrix.Matrix->IsLoggedIn(), !GetParam().LoggedOut);
    for (const std::string& strCall : GetParam().NotYet)
        EXPECT_TRUE(Calls(strCall).empty()) << strCall;
    Band(m_vecCells);
    m_pFrame->OnSigSelectRubberBand();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    EXPECT_TRUE(MatrixScreens().empty());
    EXPECT_TRUE(JoinScreens(m_matrix.Matrix).empty());
    EXPECT_TRUE(LogCodes().empty());
    EXPECT_TRUE(m_vecPopups.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MatrixJoin, HeldMatrixJoin,
    ::testing::Values(
        tagHeldMatrixJoin{"MainOutputWrite", "QDR_MatrixSetDisplayCfg_V41", false, {"QDR_SetDVRConfig"}},
        tagHeldMatrixJoin{
            "LoginOfALoggedOutMatrix",
            "QDR_Login_V30",
            true,
            {"QDR_MatrixGetSubDecSystemJoinInfo_V40", "QDR_MatrixSetDisplayCfg_V41", "QDR_SetDVRConfig"}}),
    [](const ::testing::TestParamInfo<tagHeldMatrixJoin>& info) { return std::string(info.param.Name); });

// The wall cannot show a joined block (no widget is made for it): the operator is told at once, the entry
// goes, and the join is cleared on the decoder from a worker while the wall goes on.
TEST_F(JoinScreen, AJoinTheWallCannotShowIsClearedOnTheDeviceFromAWorker)
{
    const std::vector<Monitor*> vecCells = Block(2, 2);
    Wallux::IMonitorWidgetSink* pSink = Wallux::IMonitorWidgetSink::GetSink();
    Wallux::IMonitorWidgetSink::SetSink(nullptr);
    const auto sink = qScopeGuard([pSink] { Wallux::IMonitorWidgetSink::SetSink(pSink); });
    // The join's store passes; the clear's store is held.
    QuadrelSim::Fault hang;
    hang.function = "QDR_SetDVRConfig";
    hang.command = QDR_SET_JOIN_CFG;
    hang.skip = 1;
    const auto release = HoldCalls(hang);
    Band(vecCells);
    AnswerNextQuestion(true);
    m_pFrame->OnSigSelectRubberBand();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    CGuiGapProbe probe;
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Join the big screen failed"}));
    EXPECT_TRUE(DecoderScreens().empty());
    EXPECT_TRUE(JoinScreens(m_hJoin).empty());
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    QuadrelSim::WallState wall;
    ASSERT_TRUE(QuadrelSim::PeekWall(m_iJoinWorld, &wall));
    ASSERT_EQ(wall.joins.size(), 1u);
    EXPECT_EQ(wall.joins.begin()->second.at(4), 1); // still enabled while the clear is held
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));

    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }, TimeLimit(5000)));
    ASSERT_TRUE(QuadrelSim::PeekWall(m_iJoinWorld, &wall));
    ASSERT_EQ(wall.joins.size(), 1u);
    EXPECT_EQ(wall.joins.begin()->second.at(4), 0);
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
