// Rove windows a scene decoder opens over a cell for a dropped camera: their number, layer and place on
// the device, and the decoder that has no layer left.
#include "WallOpsFixture.h"

#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "support/WaitTestSupport.h"

#include <QComboBox>
#include <QElapsedTimer>

namespace
{

using namespace wallops;
using Wallux::Monitor;
using Wallux::MONITORINFO_ID;

class RoveAndBigScreens : public WallPageFixture
{
protected:
    void SetUp() override
    {
        WallPageFixture::SetUp();
        m_hScene = WallDecoder("10.1.4.20", 706, &m_iSceneWorld);
    }

    // A rove window of the scene decoder as the wall model already holds it.
    void ExistingRove(int iWndNo, int iLayer)
    {
        Wallux::tagMonitorData data;
        data.DecoderLsh = Data(m_hScene).LSH;
        data.WndNo = iWndNo;
        data.LayerNo = iLayer;
        Monitors().AddMonitorInfo(4, data);
    }
    // The window as the device keeps it.
    QDR_DEC_WINDOW_CFG DeviceWindow(int iWndNo) const
    {
        QDR_DEC_WINDOW_CFG cfg{};
        auto uCondition = static_cast<uint32_t>(iWndNo);
        uint32_t uStatus = 0;
        EXPECT_TRUE(QDR_GetDeviceConfig(m_hScene->GetUserID(), QDR_GET_DEC_WINDOW, 1, &uCondition,
                                        sizeof(uCondition), &uStatus, &cfg, sizeof(cfg)));
        return cfg;
    }
    // Two rove windows opened over the cell, numbered 1 and 2 on layers 1 and 2; the lower one, or
    // {-1, 1} when either did not open.
    MONITORINFO_ID LowerOfTwoRoves(Monitor* pCell)
    {
        Click(pCell, 0);
        const MONITORINFO_ID lower = OpenedRove();
        Click(pCell, 0);
        return OpenedRove().id != -1 ? lower : MONITORINFO_ID{};
    }
    // The layer the page's model gives the rove window of that number; -1 without one.
    int ModelLayer(int iWndNo) const
    {
        int iLayer = -1;
        if (const auto pRove = RoveNumbered(iWndNo))
            pRove->GetLayerNo(&iLayer);
        return iLayer;
    }
    std::unique_ptr<Wallux::RoveMointorInfo> RoveNumbered(int iWndNo) const
    {
        MONITORINFO_ID id;
        return Monitors().FindRoveByWndNo(Data(m_hScene).LSH, iWndNo, id) ? Monitors().GetRoveMonitorInfo(id)
                                                                          : nullptr;
    }

    // A 2 x 2 join screen the matrix holds on its boards 1 to 4 and the tree's row for it, current.
    void MatrixScreenInTree(const tagWallMatrix& matrix, int iLastSlot = 4)
    {
        Wallux::tagJoinScreenData join;
        join.MatrixLsh = 5;
        join.ScreenNo = 1;
        join.MainValue = 1;
        join.MainOutput = 1;
        join.Config[5] = 2;
        join.Config[6] = 2;
        join.Config[7] = 1;
        for (size_t i = 0; i < 4; ++i)
        {
            join.Config[16 + 12 * i] = static_cast<uint8_t>(i + 1);
            join.Config[16 + 12 * i + 1] = static_cast<uint8_t>(i == 3 ? iLastSlot : i + 1);
            join.Config[16 + 12 * i + 2] = 1;
        }
        Wallux::CBigScreenMgr_Base* pScreens = matrix.Matrix->GetBigScreenMgr();
        ASSERT_TRUE(pScreens->AddJoinScreen(join) || pScreens->UpdateJoinScreen(join));
        int iRow = Tree()->FindMatrixRow(matrix.Matrix);
        if (iRow < 0)
        {
            Tree()->AddMatrixItem(matrix.Matrix);
            iRow = Tree()->FindMatrixRow(matrix.Matrix);
        }
        ASSERT_GE(iRow, 0);
        if (Tree()->item(iRow)->rowCount() == 0)
            Tree()->AddMatrixBigScreenItem(1, iRow, "Screen(2)");
        TreeView()->setCurrentIndex(Tree()->index(0, 0, Tree()->index(iRow, 0)));
    }

    Wallux::CHandle<Wallux::CDecoder> m_hScene;
    int m_iSceneWorld = -1;
};

TEST_F(RoveAndBigScreens, TheNewRoveWindowTakesTheFreeNumberTheNextLayerAndTheCellsPlaceInDeviceUnits)
{
    ExistingRove(1, 1);
    ExistingRove(2, 2);
    ExistingRove(4, 3);
    const MONITORINFO_ID cell = BoundMonitor(m_hScene, 1, 2, 1);
    Monitors().GetMonitorInfo(cell)->SetRect(QRect(240, 480, 240, 240));
    Monitor* pCell = Show(cell);
    Click(pCell, 0);
    const MONITORINFO_ID rove = OpenedRove();
    ASSERT_NE(rove.id, -1);
    const auto pRove = RoveNumbered(3);
    ASSERT_TRUE(pRove);
    int iLayer = 0;
    pRove->GetLayerNo(&iLayer);
    EXPECT_EQ(iLayer, 4);
    char szName[64] = {};
    pRove->GetName(szName);
    EXPECT_STREQ(szName, "3");
    const QDR_DEC_WINDOW_CFG cfg = DeviceWindow(3);
    EXPECT_EQ(cfg.open, 1);
    EXPECT_EQ(cfg.layer, 4u);
    EXPECT_EQ((std::vector<int>{cfg.x, cfg.y, cfg.width, cfg.height}),
              (std::vector<int>{128, 256, 128, 128}));
    Monitor* pWidget = nullptr;
    ASSERT_TRUE(Widgets().FindMonitorWidget(rove, pWidget));
    EXPECT_EQ(pWidget->parentWidget(), m_pFrame->GetScene()->GetCanvas());
    EXPECT_EQ(LogCodes(), (std::vector<int>{1713}));
}

// The lower of two rove windows raised goes on top on the device, and in the page's model once the
// decoder has answered.
TEST_F(RoveAndBigScreens, ARaisedRoveWindowGoesOnTopOnceTheDecoderHasAnswered)
{
    Monitor* pCell = Show(BoundMonitor(m_hScene, 1));
    Click(pCell, 0);
    const MONITORINFO_ID first = OpenedRove();
    ASSERT_NE(first.id, -1);
    Click(pCell, 0);
    ASSERT_NE(OpenedRove().id, -1);
    m_pFrame->GetScene()->GetCanvas()->OnMonitorAreaClick(first, 0, true);
    ASSERT_EQ(m_pFrame->GetScene()->GetCurrentMonitorID(), first);
    m_pFrame->SetWindowTop();
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    WaitForDevice();
    EXPECT_EQ(DeviceWindow(1).layer, 2u);
    EXPECT_EQ(DeviceWindow(2).layer, 1u);
    int iLayer = 0;
    ASSERT_TRUE(RoveNumbered(1));
    RoveNumbered(1)->GetLayerNo(&iLayer);
    EXPECT_EQ(iLayer, 2);
    RoveNumbered(2)->GetLayerNo(&iLayer);
    EXPECT_EQ(iLayer, 1);
}

// The lower of two rove windows closed leaves the wall at once; the decoder closes it on the top layer,
// the upper window comes down one layer, and the page's model follows once the decoder has answered.
TEST_F(RoveAndBigScreens, AClosedRoveWindowLeavesTheWallAtOnceAndTheOneOverItComesDown)
{
    Monitor* pCell = Show(BoundMonitor(m_hScene, 1));
    const MONITORINFO_ID lower = LowerOfTwoRoves(pCell);
    ASSERT_NE(lower.id, -1);
    m_pFrame->GetScene()->GetCanvas()->OnMonitorBtnClose(lower);
    EXPECT_FALSE(RoveNumbered(1));
    Monitor* pGone = nullptr;
    EXPECT_FALSE(Widgets().FindMonitorWidget(lower, pGone));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    WaitForDevice();
    EXPECT_EQ(DeviceWindow(1).open, 0);
    EXPECT_EQ(DeviceWindow(2).layer, 1u);
    EXPECT_EQ(ModelLayer(2), 1);
    EXPECT_EQ(LogCodes(), (std::vector<int>{1713, 1713, 1714}));
}

// A rove window's open or close whose decoder does not answer: the wall goes on meanwhile and opens no
// other rove window, leaving the page frees it at once, and the late answer lands in no closed page.
TEST_F(RoveAndBigScreens, AHeldOpenLeavesTheWallFreeAndLandsInNoClosedPage)
{
    Monitor* pCell = Show(BoundMonitor(m_hScene, 1));
    Click(pCell, 0);
    SelectInTree(1);
    QuadrelSim::Fault hang;
    hang.function = "QDR_SetDeviceConfig";
    hang.command = QDR_SET_DEC_WINDOW;
    const auto release = HoldCalls(hang);
    CGuiGapProbe probe;
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    EXPECT_FALSE(m_pFrame->OpenDecoderRoveWindow(nullptr));
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    // The decoder opened the window; the closed page built no rove window and started no camera.
    EXPECT_EQ(DeviceWindow(1).open, 1);
    EXPECT_FALSE(RoveNumbered(1));
    EXPECT_TRUE(Calls("QDR_MatrixStartDynamic_V30").empty());
    EXPECT_TRUE(LogCodes().empty());
    EXPECT_TRUE(m_vecPopups.empty());
}

TEST_F(RoveAndBigScreens, AHeldCloseLeavesTheWallFreeAndLandsInNoClosedPage)
{
    Monitor* pCell = Show(BoundMonitor(m_hScene, 1));
    const MONITORINFO_ID lower = LowerOfTwoRoves(pCell);
    ASSERT_NE(lower.id, -1);
    QuadrelSim::Fault hang;
    hang.function = "QDR_SetDeviceConfig";
    hang.command = QDR_SET_DEC_WINDOW;
    const auto release = HoldCalls(hang);
    CGuiGapProbe probe;
    QElapsedTimer closing;
    closing.start();
    m_pFrame->GetScene()->GetCanvas()->OnMonitorBtnClose(lower);
    EXPECT_LT(closing.elapsed(), TimeLimit(100));
    EXPECT_FALSE(RoveNumbered(1));
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    // The layers change with the close's answer: no rove window opens meanwhile.
    Click(pCell, 0);
    EXPECT_FALSE(m_pFrame->OpenDecoderRoveWindow(nullptr));
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    EXPECT_EQ(DeviceWindow(1).open, 0);
    EXPECT_EQ(DeviceWindow(2).layer, 1u);
    // The answer came to no page: the model keeps the upper window's layer.
    EXPECT_EQ(ModelLayer(2), 2);
    EXPECT_TRUE(m_vecPopups.empty());
}

// A cell or a decoder's big screen closed while the device does not answer its output's configuration or
// the join's read: the monitor leaves the wall at once, the wall goes on, leaving the page frees it at
// once and the late answer lands in no closed page.
struct tagHeldClose
{
    const char* Name;
    const char* Function;
    bool BigScreen;
};

const tagHeldClose kHeldCloses[] = {
    {"Cell", "QDR_MatrixSetDisplayCfg_V41", false},
    {"DecoderBigScreen", "QDR_GetDVRConfig", true},
};

class HeldClose : public RoveAndBigScreens, public ::testing::WithParamInterface<tagHeldClose>
{
protected:
    MONITORINFO_ID Closable()
    {
        if (!GetParam().BigScreen)
            return Show(BoundMonitor(m_hDecoder, 1))->GetMonitorId();
        // A 1 x 1 join of a decoder's output 25.
        const auto hJoining = WallDecoder("10.1.4.40", 701);
        const MONITORINFO_ID member = BoundMonitor(hJoining, 25);
        EXPECT_TRUE(Wall().SetDecoderOutputConfig(hJoining, 25, {{0, 1}}, 1));
        int iValue = 0;
        int iOutput = 0;
        int iError = 0;
        EXPECT_TRUE(Centre().JoinDecoderBigScreen(member, 0, {1, 1}, {member}, &iValue, &iOutput, &iError));
        Wallux::tagMonitorData main;
        main.DecoderLsh = Data(hJoining).LSH;
        main.ScreenNo = 0;
        main.Children = {member};
        return Monitors().AddMonitorInfo(7, main);
    }
};

TEST_P(HeldClose, LeavesTheWallAtOnceAndLandsInNoClosedPage)
{
    const MONITORINFO_ID closed = Closable();
    ASSERT_NE(closed.id, -1);
    QuadrelSim::Fault hang;
    hang.function = GetParam().Function;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    QElapsedTimer closing;
    closing.start();
    m_pFrame->GetScene()->GetCanvas()->OnMonitorBtnClose(closed);
    EXPECT_LT(closing.elapsed(), TimeLimit(100));
    // A cell stays on its background without its output; a big screen goes.
    const auto pLeft = Monitors().GetMonitorInfo(closed);
    int iDecoderLsh = -1;
    EXPECT_TRUE(pLeft == nullptr || !pLeft->GetDecoderLsh(&iDecoderLsh) || iDecoderLsh < 0) << iDecoderLsh;
    EXPECT_EQ(pLeft == nullptr, GetParam().BigScreen);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    EXPECT_EQ(Calls(GetParam().Function).size(), 1u);
    EXPECT_TRUE(m_vecPopups.empty());
}

INSTANTIATE_TEST_SUITE_P(RoveAndBigScreens, HeldClose, ::testing::ValuesIn(kHeldCloses),
                         [](const ::testing::TestParamInfo<tagHeldClose>& info)
                         { return std::string(info.param.Name); });

TEST_F(RoveAndBigScreens, ADecoderWhoseRoveWindowsReachLayerThirtyTwoOpensNoMore)
{
    ExistingRove(1, 32);
    Monitor* pCell = Show(BoundMonitor(m_hScene, 1));
    Click(pCell, 0);
    SelectInTree(1);
    QuadrelSim::ClearJournal();
    Drop(pCell->GetMonitorId());
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"No empty decoder layer."}));
    EXPECT_TRUE(Calls("QDR_SetDeviceConfig").empty());
    EXPECT_TRUE(Calls("QDR_MatrixStartDynamic_V30").empty());
}

TEST_F(RoveAndBigScreens, AMatrixBigScreenDroppedOnTheLastColumnLacksCellsAndChangesNothing)
{
    const tagWallMatrix matrix = WallMatrix(5, "10.1.5", 4);
    const std::vector<Monitor*> vecCells = Background();
    ASSERT_EQ(vecCells.size(), 6u);
    MatrixScreenInTree(matrix);
    Click(vecCells[2], 0);
    Drop(vecCells[2]->GetMonitorId());
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Insufficient number of the large screen monitor."}));
    std::vector<MONITORINFO_ID> vecScreens;
    Monitors().GetMatrixScreens(5, vecScreens);
    EXPECT_TRUE(vecScreens.empty());

    // A member's slot holds no board: the lookups fail before any cell is bound.
    MatrixScreenInTree(matrix, 9);
    Click(vecCells[0], 0);
    Drop(vecCells[0]->GetMonitorId());
    Monitors().GetMatrixScreens(5, vecScreens);
    EXPECT_TRUE(vecScreens.empty());
    for (Monitor* pCell : vecCells)
    {
        int iDecoder = -1;
        Monitors().GetMonitorInfo(pCell->GetMonitorId())->GetDecoderLsh(&iDecoder);
        EXPECT_EQ(iDecoder, -1);
    }

    // From the first column the block fits: the big screen covers the four cells, bound to the boards.
    MatrixScreenInTree(matrix);
    Click(vecCells[0], 0);
    Drop(vecCells[0]->GetMonitorId());
    Monitors().GetMatrixScreens(5, vecScreens);
    ASSERT_EQ(vecScreens.size(), 1u);
    for (const size_t uCell : {0u, 1u, 3u, 4u})
    {
        int iDecoder = -1;
        Monitors().GetMonitorInfo(vecCells[uCell]->GetMonitorId())->GetDecoderLsh(&iDecoder);
        EXPECT_EQ(iDecoder, Data(matrix.Boards[uCell < 3 ? uCell : uCell - 1]).LSH) << uCell;
    }
}

} // namespace
