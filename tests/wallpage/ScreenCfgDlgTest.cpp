// The wall editor over a world with 701, 706, type-28 decoders and a matrix board: the splicing rules,
// the binding and its failures, exchange, clicks, menus and how the dialog closes.
#include "ScreenMgmtFixture.h"
#include "StyleChangeCount.h"

#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/Monitor/Monitor.h"
#include "ui/TvWall/CDecoderResolutionCfg.h"
#include "ui/TvWall/CScreenCfgDlg.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/ui_CScreenCfgDlg.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace
{

using Wallux::MONITORINFO_ID;

class ScreenCfgDlg : public wallmgmt::ScreenWorld
{
protected:
    void SetUp() override
    {
        ScreenWorld::SetUp();
        m_screen = Background("Wall", 2, 3);
        m_h706 = WallDecoder("10.1.2.20", 706);
        m_h701 = WallDecoder("10.1.3.20", 701);
        m_h28 = WallDecoder("10.1.4.20", 28);
        m_matrix = WallMatrix(5, "10.1.6", 1);
        // A VGA output on the 706 decoder: its HDMI02 becomes VGA 2, whose partner is HDMI 26.
        ASSERT_TRUE(m_h706->ChangeOutputType(26, Wallux::CDecOutput::TYPE_VGA));
        MakeModels();
        m_pDialog = std::make_unique<Wallux::CScreenCfgDlg>(nullptr);
        ASSERT_TRUE(m_pDialog->InitScreen(m_screen.LSH, 2, 3));
        std::vector<MONITORINFO_ID> vecIds;
        Monitors().GetMonitorsOfBackGround(m_screen.LSH, vecIds);
        for (const MONITORINFO_ID& id : vecIds)
            if (id.type == 1)
                m_vecCells.push_back(id);
        ASSERT_EQ(m_vecCells.size(), 6u);
    }
    void TearDown() override
    {
        if (m_pDialog)
            m_pDialog->ReleaseScreen();
        m_pDialog.reset();
        ScreenWorld::TearDown();
    }

    // A fresh dialog over the same wall, as the page opens one for each configuration.
    void ResetDialog()
    {
        m_pDialog->ReleaseScreen();
        m_pDialog = std::make_unique<Wallux::CScreenCfgDlg>(nullptr);
        ASSERT_TRUE(m_pDialog->InitScreen(m_screen.LSH, 2, 3));
    }

    static Wallux::TvwallGroupModelEx* Tree() { return Wallux::DecoderTreeModel(); }
    static Wallux::CMonitorWidgetMgr& Widgets()
    {
        return *Vexmira::CSingleton<Wallux::CMonitorWidgetMgr>::GetInstance();
    }
    Wallux::Monitor* Cell(int i) const
    {
        Wallux::Monitor* pMonitor = nullptr;
        EXPECT_TRUE(Widgets().FindMonitorWidget(m_vecCells[static_cast<size_t>(i)], pMonitor));
        return pMonitor;
    }
    QModelIndex OutputIndex(const Wallux::HDecoder& hDecoder, int iNo) const
    {
        const int iRow = Tree()->FindDecoderRow(hDecoder);
        return Tree()->index(Tree()->FindOutputRow(iRow, Output(hDecoder, iNo)), 0, Tree()->index(iRow, 0));
    }
    // The operator drags the output from the tree onto cell i; the binding goes on behind.
    void StartDrop(const Wallux::HDecoder& hDecoder, int iNo, int iCell)
    {
        m_vecPopups.clear();
        // The drag makes the item current, and entering the cell makes the cell current.
        m_pDialog->Form()->treeView->setCurrentIndex(OutputIndex(hDecoder, iNo));
        Wallux::Monitor* pCell = Cell(iCell);
        pCell->ClearSelection();
        pCell->SelectSubArea(0, false);
        emit m_pDialog->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    }
    // The drop once the decoder answered: the popups it gave.
    std::vector<QString> Drop(const Wallux::HDecoder& hDecoder, int iNo, int iCell)
    {
        StartDrop(hDecoder, iNo, iCell);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pDialog->IsBinding(); }, TimeLimit(5000)));
        return m_vecPopups;
    }
    // "decoder LSH/output number" bound to cell i.
    std::pair<int, int> Bound(int iCell) const
    {
        const auto pInfo = Monitors().GetMonitorInfo(m_vecCells[static_cast<size_t>(iCell)]);
        int iDecoder = -1;
        int iOutput = -1;
        pInfo->GetDecoderLsh(&iDecoder);
        pInfo->GetOutputNo(&iOutput);
        return {iDecoder, iOutput};
    }
    std::string CellName(int iCell) const
    {
        char szName[64] = {};
        Monitors().GetMonitorInfo(m_vecCells[static_cast<size_t>(iCell)])->GetName(szName);
        return szName;
    }
    static std::vector<std::string> MenuTexts(const QMenu* pMenu)
    {
        std::vector<std::string> vec;
        for (const QAction* pAction : pMenu->actions())
            vec.push_back(pAction->text().toStdString());
        return vec;
    }

    Wallux::tagScreenBackGroundData m_screen;
    Wallux::HDecoder m_h706;
    Wallux::HDecoder m_h701;
    Wallux::HDecoder m_h28;
    tagWallMatrix m_matrix;
    std::unique_ptr<Wallux::CScreenCfgDlg> m_pDialog;
    std::vector<MONITORINFO_ID> m_vecCells;
};

const QString kPartner = "the VGA0x and HDMI0x can only exist one.";
const QString kUsed = "the decoder is used.";
const QString kBnc2 = "The decoding system of BNC1 have been used for the big screen, BNC2 cannot use";
const QString kSingle = "KX7730 only support one output at the same time.";

TEST_F(ScreenCfgDlg, InitScreenNeedsAGridAndEnoughMonitors)
{
    Wallux::CScreenCfgDlg other(nullptr);
    EXPECT_FALSE(other.InitScreen(m_screen.LSH, 0, 3));
    EXPECT_FALSE(other.InitScreen(m_screen.LSH, 2, 0));
    EXPECT_FALSE(other.InitScreen(9999, 2, 3));
    EXPECT_FALSE(other.InitScreen(m_screen.LSH, 3, 3));
    int iShown = 0;
    for (int i = 0; i < 6; ++i)
        iShown += Cell(i)->isVisibleTo(m_pDialog->GetScene()) ? 1 : 0;
    EXPECT_EQ(iShown, 6);
    EXPECT_TRUE(m_pDialog->BottomFrame()->isHidden());
}

// A wall with more cells than the pool has: the cells the pool lacks are made in the dialog's wall and
// styled once there (made alone, they were styled again when the wall took them), and they outlive the
// dialog in the pool, alone again, as the cells it had.
TEST_F(ScreenCfgDlg, CellsThePoolLacksAreMadeInTheWallAndOutliveIt)
{
    m_pDialog->ReleaseScreen();
    m_pDialog.reset();
    const int iHad = Widgets().GetPoolSize();
    ASSERT_GE(iHad, 6);
    const Wallux::tagScreenBackGroundData big = Background("Big", 3, 4);
    std::vector<QPointer<Wallux::Monitor>> vecNew;
    {
        const CStyleChangeCount count;
        Wallux::CScreenCfgDlg dialog(nullptr);
        ASSERT_TRUE(dialog.InitScreen(big.LSH, 3, 4));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_EQ(12, Widgets().GetPoolSize());
        for (int i = iHad; i < 12; ++i)
        {
            Wallux::Monitor* pCell = nullptr;
            ASSERT_TRUE(Widgets().GetPoolMonitor(i, pCell));
            EXPECT_EQ(dialog.GetScene()->GetCanvas(), pCell->parentWidget());
            EXPECT_TRUE(pCell->isVisible());
            EXPECT_EQ("", count.StyledAgain(*pCell)) << "cell " << i;
            vecNew.emplace_back(pCell);
        }
        dialog.hide();
        dialog.ReleaseScreen();
    }
    for (const QPointer<Wallux::Monitor>& pCell : vecNew)
    {
        ASSERT_FALSE(pCell.isNull());
        EXPECT_EQ(nullptr, pCell->parentWidget());
    }
}

TEST_F(ScreenCfgDlg, TheSplicingRulesOfTheWorldsDecoders)
{
    const int i706 = Data(m_h706).LSH;
    // HDMI 25 of the 706 decoder is bound; VGA 2 pairs with HDMI 26, so HDMI 25 does not stand in its way.
    EXPECT_TRUE(Drop(m_h706, 25, 0).empty());
    EXPECT_EQ(Bound(0), std::make_pair(i706, 25));
    EXPECT_EQ(Drop(m_h706, 25, 1), std::vector<QString>{kUsed});
    EXPECT_EQ(Bound(1).first, -1);
    // The rules let it pass; the simulated device has no VGA output 2 and refuses it.
    EXPECT_EQ(Drop(m_h706, 2, 1), std::vector<QString>{"set the decoder info failed."});
    // VGA 3 (formerly HDMI 27) pairs with HDMI 27, shown on a cell of another background.
    ASSERT_TRUE(m_h706->ChangeOutputType(27, Wallux::CDecOutput::TYPE_VGA));
    Tree()->RefreshDecoderOutputs(m_h706);
    BoundMonitor(m_h706, 27, 1, 1);
    EXPECT_EQ(Drop(m_h706, 3, 2), std::vector<QString>{kPartner});
    EXPECT_EQ(Bound(2).first, -1);

    // A type-28 decoder shows one output at a time.
    EXPECT_TRUE(Drop(m_h28, 1, 3).empty());
    EXPECT_EQ(Drop(m_h28, 2, 4), std::vector<QString>{kSingle});
    EXPECT_EQ(Bound(4).first, -1);

    // The matrix board: BNC2 is free while BNC1 only shows on a cell, refused once BNC1 joins a big screen.
    const auto& hBoard = m_matrix.Boards[0];
    EXPECT_TRUE(Drop(hBoard, 9, 4).empty());
    Monitors().GetMonitorInfo(m_vecCells[4])->SetMonitorType(3);
    EXPECT_EQ(Drop(hBoard, 10, 5), std::vector<QString>{kBnc2});
    Monitors().GetMonitorInfo(m_vecCells[4])->SetMonitorType(1);
    EXPECT_TRUE(Drop(hBoard, 10, 5).empty());
    EXPECT_EQ(Bound(5), std::make_pair(Data(hBoard).LSH, 10));
}

TEST_F(ScreenCfgDlg, ABindingNamesTheCellStoresTheRegionsAndReleasesThePreviousOutput)
{
    const auto hFirst = Output(m_h701, 25);
    const auto hSecond = Output(m_h701, 26);
    EXPECT_TRUE(Drop(m_h701, 25, 0).empty());
    EXPECT_EQ(CellName(0), std::string("decoder 10.1.3.20 ") + hFirst->GetOutputData()->Name);
    EXPECT_EQ(RegionRows(hFirst->GetOutputData()->LSH), 16);
    EXPECT_EQ(hFirst->GetOutputData()->BackGroundLsh, m_screen.LSH);
    EXPECT_EQ(hFirst->GetOutputData()->XPos, 0);
    EXPECT_EQ(Cell(0)->GetTitleLabel()->text().toStdString(), CellName(0));

    EXPECT_TRUE(Drop(m_h701, 26, 0).empty());
    EXPECT_EQ(Bound(0), std::make_pair(Data(m_h701).LSH, 26));
    EXPECT_EQ(RegionRows(hFirst->GetOutputData()->LSH), 0);
    EXPECT_EQ(hFirst->GetOutputData()->BackGroundLsh, -1);
    EXPECT_EQ(RegionRows(hSecond->GetOutputData()->LSH), 16);

    // Dragging a cell onto another exchanges their outputs.
    const MONITORINFO_ID source = m_vecCells[0];
    emit m_pDialog->GetScene()->MonitorDropSignal(source.type, source.id, m_vecCells[3], 1);
    int iRow = -1;
    Monitors().GetMonitorInfo(source)->GetRow(&iRow);
    EXPECT_EQ(iRow, 1);
    Monitors().GetMonitorInfo(m_vecCells[3])->GetRow(&iRow);
    EXPECT_EQ(iRow, 0);
    EXPECT_EQ(hSecond->GetOutputData()->XPos, 1);
    EXPECT_EQ(hSecond->GetOutputData()->YPos, 0);
}

TEST_F(ScreenCfgDlg, AFailedBindingUnbindsTheCellAndStoresNoRegions)
{
    const auto hOutput = Output(m_h706, 25);
    QuadrelSim::FailNext("QDR_MatrixSetDisplayCfg_V41", 23);
    EXPECT_EQ(Drop(m_h706, 25, 0), std::vector<QString>{"set the decoder info failed."});
    EXPECT_EQ(Bound(0).first, -1);
    EXPECT_EQ(CellName(0), "1-1");
    EXPECT_EQ(RegionRows(hOutput->GetOutputData()->LSH), 0);

    // Region rows the database refuses: the cell is given up again, the output's place cleared.
    RefuseInserts("TInfo_DecoderOutputRegion");
    EXPECT_EQ(Drop(m_h706, 25, 1), std::vector<QString>{"set the decoder info failed."});
    EXPECT_EQ(Bound(1).first, -1);
    EXPECT_EQ(CellName(1), "1-2");
    EXPECT_EQ(RegionRows(hOutput->GetOutputData()->LSH), 0);
    EXPECT_EQ(hOutput->GetOutputData()->BackGroundLsh, -1);
}

TEST_F(ScreenCfgDlg, ABindingHeldByTheDecoderLeavesTheDialogFreeAndAClosedDialogTakesNoLateAnswer)
{
    const auto hOutput = Output(m_h701, 25);
    // The decoder's displays read before the division, and the division's configuration written.
    for (const char* pszHeld : {"QDR_MatrixGetDisplayCfg_V41", "QDR_MatrixSetDisplayCfg_V41"})
    {
        SCOPED_TRACE(pszHeld);
        ResetDialog();
        m_pDialog->show();
        QuadrelSim::Fault fault;
        fault.function = pszHeld;
        fault.count = 1;
        const auto release = wallops::HoldCalls(fault);
        QElapsedTimer answered;
        answered.start();
        StartDrop(m_h701, 25, 0);
        EXPECT_LT(answered.elapsed(), TimeLimit(100));
        CGuiGapProbe probe;
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
        EXPECT_TRUE(m_pDialog->IsBinding());
        // The held call's time; the dialog's own synchronous steps below are timed apart.
        EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
        // A second binding while one is out is not sent.
        StartDrop(m_h701, 26, 1);
        EXPECT_EQ(Bound(1).first, -1);

        answered.restart();
        m_pDialog->CloseButton()->click();
        EXPECT_LT(answered.elapsed(), TimeLimit(100));
        EXPECT_FALSE(m_pDialog->IsBinding());
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

        QuadrelSim::ReleaseHangs();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Bound(0).first, -1);
        EXPECT_EQ(CellName(0), "1-1");
        EXPECT_EQ(RegionRows(hOutput->GetOutputData()->LSH), 0);
        EXPECT_TRUE(m_vecPopups.empty());
    }
}

TEST_F(ScreenCfgDlg, AChangedDecodingResolutionClearsTheDecodersCells)
{
    const auto& hBoard = m_matrix.Boards[0];
    ASSERT_TRUE(Drop(hBoard, 9, 0).empty());
    ASSERT_TRUE(Drop(hBoard, 1, 1).empty());
    const int iOld = Data(hBoard).DecodingResolution;
    m_pDialog->OnDecoderResolutionChanged(hBoard, iOld);
    EXPECT_EQ(Bound(0).first, Data(hBoard).LSH) << "unchanged: nothing cleared";
    ASSERT_TRUE(hBoard->SetDecodingResolution(iOld == 5 ? 4 : 5));
    m_pDialog->OnDecoderResolutionChanged(hBoard, iOld);
    EXPECT_EQ(Bound(0).first, -1);
    EXPECT_EQ(Bound(1).first, -1);
}

TEST_F(ScreenCfgDlg, ABoardsDoubleClickOpensItsResolutionAndAChangeClearsItsCells)
{
    const auto& hBoard = m_matrix.Boards[0];
    ASSERT_TRUE(Drop(hBoard, 1, 1).empty());
    const int iOld = Data(hBoard).DecodingResolution;
    QString strTitle;
    wallmgmt::OnNextDialog<Wallux::CDecoderResolutionCfg>(
        [&strTitle, iOld](Wallux::CDecoderResolutionCfg* pDialog)
        {
            strTitle = pDialog->TitleWidget()->GetTitle();
            QComboBox* pCombo = pDialog->ResolutionCombo();
            pCombo->setCurrentIndex(pCombo->findData(iOld == 5 ? 0 : 5));
            pDialog->OkButton()->click();
        });
    QModelIndex board = Tree()->index(Tree()->FindDecoderRow(hBoard), 0);
    m_pDialog->DecoderGroupItemDoubleClicked(board);
    EXPECT_EQ("Modify Decoder Resolution Info", strTitle);
    EXPECT_NE(iOld, Data(hBoard).DecodingResolution);
    EXPECT_EQ(Bound(1).first, -1);
}

TEST_F(ScreenCfgDlg, ClicksSelectTheCellsOutputAndMenusFollowTheDecoderKind)
{
    ASSERT_TRUE(Drop(m_h701, 29, 2).empty());
    Wallux::TreeView* pTree = m_pDialog->Form()->treeView;
    m_pDialog->OperatorSceneMonitorAreaClick(m_vecCells[0], 0);
    EXPECT_FALSE(pTree->currentIndex().isValid());
    m_pDialog->OperatorSceneMonitorAreaClick(m_vecCells[2], 0);
    EXPECT_EQ(pTree->currentIndex(), OutputIndex(m_h701, 29));

    const auto pBoardMenu =
        m_pDialog->BuildMenu(Tree()->index(Tree()->FindDecoderRow(m_matrix.Boards[0]), 0));
    ASSERT_TRUE(pBoardMenu);
    EXPECT_EQ(MenuTexts(pBoardMenu.get()),
              (std::vector<std::string>{"All Expand", "All Shrink", "", "Modify Decoder Info",
                                        "Get Decoder Status"}));
    const auto pMenu = m_pDialog->BuildMenu(Tree()->index(Tree()->FindDecoderRow(m_h701), 0));
    ASSERT_TRUE(pMenu);
    EXPECT_EQ(MenuTexts(pMenu.get()),
              (std::vector<std::string>{"All Expand", "All Shrink", "", "Get Decoder Status"}));
    const auto pOutputMenu = m_pDialog->BuildMenu(OutputIndex(m_h701, 29));
    ASSERT_TRUE(pOutputMenu);
    EXPECT_EQ(MenuTexts(pOutputMenu.get()), (std::vector<std::string>{"Modify Decoder Output Info"}));
}

TEST_F(ScreenCfgDlg, TheCloseButtonRejectsReturnAcceptsEscapeStays)
{
    ASSERT_TRUE(Drop(m_h701, 25, 0).empty());
    QSignalSpy updated(m_pDialog.get(), &Wallux::CScreenCfgDlg::UpdateBackground);
    QTimer::singleShot(0, m_pDialog.get(),
                       [this]
                       {
                           QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
                           EXPECT_TRUE(m_pDialog->isVisible());
                           m_pDialog->CloseButton()->click();
                       });
    EXPECT_EQ(m_pDialog->exec(), QDialog::Rejected);
    EXPECT_EQ(updated.count(), 0);
    QTimer::singleShot(0, m_pDialog.get(), [this] { QTest::keyClick(m_pDialog.get(), Qt::Key_Return); });
    EXPECT_EQ(m_pDialog->exec(), QDialog::Accepted);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(Bound(0).first, Data(m_h701).LSH);
}

} // namespace
