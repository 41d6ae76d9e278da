// The scenes of a scene decoder on the TV-wall page: switching with the page waiting for the decoder,
// the scene menu, initialising, renaming, and the copy dialog that saves the current scene elsewhere.
#include "WallOpsFixture.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"
#include "ui/TvWall/CTvWallSceneCopy.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QThreadPool>

namespace
{

using namespace wallops;
using Wallux::Monitor;
using Wallux::MONITORINFO_ID;

class SceneFixture : public WallPageFixture
{
protected:
    void SetUp() override
    {
        WallPageFixture::SetUp();
        m_hScene = WallDecoder("10.1.6.20", 706, &m_iSceneWorld);
        Wallux::SceneTreeModel()->AddDecoder(m_hScene);
        m_pFrame->SetSceneSettleTime(20);
    }

    Wallux::TreeView* SceneTree() const { return m_pFrame->findChild<Wallux::TreeView*>("m_pGroupTree2"); }
    // The scene tree's row of scene n of the decoder becomes current.
    void SelectScene(int iSceneNo)
    {
        Wallux::TvwallSceneModelEx* pModel = Wallux::SceneTreeModel();
        const QModelIndex decoder = pModel->index(pModel->FindDecoderRow(m_hScene), 0);
        for (int i = 0; i < pModel->rowCount(decoder); ++i)
        {
            const auto* pItem =
                dynamic_cast<Wallux::CDecoderSceneItem*>(pModel->itemFromIndex(pModel->index(i, 0, decoder)));
            if (pItem != nullptr && pItem->GetSceneNo() == iSceneNo)
                SceneTree()->setCurrentIndex(pModel->index(i, 0, decoder));
        }
    }
    int CurrentScene() const
    {
        int iScene = -1;
        BigScreens().GetDecoderCurrentScene(Data(m_hScene).LSH, &iScene);
        return iScene;
    }
    // The open windows of the decoder's wall by number, and the rove windows the page's model holds.
    std::vector<int> DeviceWindows() const
    {
        std::vector<int> vecOpen;
        for (uint32_t u = 1; u <= 32; ++u)
        {
            QDR_DEC_WINDOW_CFG cfg{};
            uint32_t uStatus = 0;
            if (QDR_GetDeviceConfig(m_hScene->GetUserID(), QDR_GET_DEC_WINDOW, 1, &u, sizeof(u), &uStatus,
                                    &cfg, sizeof(cfg)) &&
                uStatus == 0 && cfg.open != 0)
                vecOpen.push_back(static_cast<int>(u));
        }
        return vecOpen;
    }
    std::vector<int> ModelRoves() const
    {
        std::vector<MONITORINFO_ID> vecIds;
        Monitors().GetMonitorsOfDecoder(Data(m_hScene).LSH, vecIds);
        std::vector<int> vecNumbers;
        for (const MONITORINFO_ID& id : vecIds)
        {
            int iWndNo = 0;
            if (const auto pRove = Monitors().GetRoveMonitorInfo(id); pRove && pRove->GetWndNo(&iWndNo))
                vecNumbers.push_back(iWndNo);
        }
        std::sort(vecNumbers.begin(), vecNumbers.end());
        return vecNumbers;
    }
    std::string DeviceSceneName(int iSceneNo) const
    {
        std::vector<std::pair<int, QDR_DEC_SCENE_CFG>> vecScenes;
        BigScreens().GetDecoderSceneInfo(m_hScene, vecScenes);
        for (const auto& [iNo, cfg] : vecScenes)
            if (iNo == iSceneNo)
                return std::string(cfg.name, strnlen(cfg.name, sizeof(cfg.name)));
        return {};
    }
    // The next modal base dialog is handed to the function.
    template <typename Dialog> static void OnNextDialog(std::function<void(Dialog&)> fnAct)
    {
        QTimer::singleShot(0,
                           [fnAct]
                           {
                               if (auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
                                   fnAct(*pDialog);
                           });
    }

    Wallux::CHandle<Wallux::CDecoder> m_hScene;
    int m_iSceneWorld = -1;
};

class WallScenes : public SceneFixture
{
};

class SceneCopy : public SceneFixture
{
};

TEST_F(WallScenes, TheWallSavedIntoASceneComesBackWhenTheDecoderSwitchesToItWhileThePageWaits)
{
    const std::vector<Monitor*> vecCells = Background();
    const MONITORINFO_ID cell = vecCells[0]->GetMonitorId();
    std::vector<Wallux::CHandle<Wallux::CDecOutput>> vecOutputs;
    m_hScene->GetOutputs(vecOutputs);
    ASSERT_FALSE(vecOutputs.empty());
    const Wallux::tagDecoderOutputData output = *vecOutputs.front()->GetOutputData();
    Monitors().GetMonitorInfo(cell)->SetOutput(Data(m_hScene).LSH, output.OutputNo, output.LSH, -1);
    Click(vecCells[0], 0);
    ASSERT_NE(OpenedRove().id, -1);
    const std::vector<int> vecFirstDevice = DeviceWindows();
    const std::vector<int> vecFirstModel = ModelRoves();
    ASSERT_EQ(vecFirstDevice, (std::vector<int>{1}));
    ASSERT_EQ(vecFirstModel, (std::vector<int>{1}));

    // Saved into scene 3 from the current scene's menu.
    SelectScene(CurrentScene());
    OnNextDialog<Wallux::CTvWallSceneCopy>(
        [](Wallux::CTvWallSceneCopy& dialog)
        {
            dialog.SceneCombo()->setCurrentIndex(dialog.SceneCombo()->findData(3));
            dialog.OkButton()->click();
        });
    m_pFrame->CopyCurrentScene();

    // Changed: a second rove window.
    Click(vecCells[0], 0);
    ASSERT_NE(OpenedRove().id, -1);
    ASSERT_EQ(DeviceWindows(), (std::vector<int>{1, 2}));

    SelectScene(3);
    QModelIndex unused;
    bool bLoopRan = false;
    QTimer::singleShot(0, [&bLoopRan] { bLoopRan = true; });
    m_pFrame->OnSceneTreeDbClick(unused);
    EXPECT_FALSE(m_pFrame->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pFrame->isEnabled(); }, TimeLimit(5000)));
    EXPECT_TRUE(bLoopRan);
    EXPECT_EQ(CurrentScene(), 3);
    EXPECT_EQ(DeviceWindows(), vecFirstDevice);
    EXPECT_EQ(ModelRoves(), vecFirstModel);
    // The switch rebuilt the scene rows; the scene switched to is still the chosen row, in view.
    const QModelIndex chosen = SceneTree()->currentIndex();
    ASSERT_TRUE(chosen.isValid());
    EXPECT_TRUE(SceneTree()->isExpanded(chosen.parent()));
    EXPECT_TRUE(SceneTree()->selectionModel()->isSelected(chosen));
    const auto* pChosen =
        dynamic_cast<const Wallux::CDecoderSceneItem*>(Wallux::SceneTreeModel()->itemFromIndex(chosen));
    ASSERT_NE(pChosen, nullptr);
    EXPECT_EQ(pChosen->GetSceneNo(), 3);
}

// The layout of the scene switched to is read from a decoder that does not answer: the page stays
// disabled but answers, leaving it frees it at once, and the late layout is drawn on no closed page.
TEST_F(WallScenes, AHungLayoutReadAfterASwitchLeavesThePageFreeAndDrawsNothingOnAClosedPage)
{
    const std::vector<Monitor*> vecCells = Background();
    std::vector<Wallux::CHandle<Wallux::CDecOutput>> vecOutputs;
    m_hScene->GetOutputs(vecOutputs);
    ASSERT_FALSE(vecOutputs.empty());
    const Wallux::tagDecoderOutputData output = *vecOutputs.front()->GetOutputData();
    Monitors()
        .GetMonitorInfo(vecCells[0]->GetMonitorId())
        ->SetOutput(Data(m_hScene).LSH, output.OutputNo, output.LSH, -1);
    Click(vecCells[0], 0);
    ASSERT_NE(OpenedRove().id, -1);
    // Scene 3 keeps the window; the switch to it empties the page's model until its layout is read.
    SelectScene(CurrentScene());
    OnNextDialog<Wallux::CTvWallSceneCopy>(
        [](Wallux::CTvWallSceneCopy& dialog)
        {
            dialog.SceneCombo()->setCurrentIndex(dialog.SceneCombo()->findData(3));
            dialog.OkButton()->click();
        });
    m_pFrame->CopyCurrentScene();
    SelectScene(3);
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDeviceConfig";
    hang.command = QDR_GET_DEC_WINDOW;
    const auto release = HoldCalls(hang);
    const std::vector<int> vecLogged = LogCodes();
    m_vecPopups.clear();
    CGuiGapProbe probe;
    QModelIndex unused;
    m_pFrame->OnSceneTreeDbClick(unused);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_FALSE(m_pFrame->isEnabled());
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    EXPECT_TRUE(ModelRoves().empty());

    LeaveWhileHeld(probe);
    EXPECT_EQ(DeviceWindows(), (std::vector<int>{1}));
    EXPECT_TRUE(ModelRoves().empty());
    EXPECT_EQ(LogCodes(), vecLogged);
    EXPECT_TRUE(m_vecPopups.empty());
}

// A decoder's login reads its video-wall layout on a worker: the GUI thread goes on while the decoder
// does not answer, logins meanwhile are read once after the read out, and the page waits for it.
TEST_F(WallScenes, ALoginReadsTheLayoutOnAWorkerAndLoginsMeanwhileAreReadOnceAfterIt)
{
    // The video wall lays its layout out on the first wall.
    ASSERT_FALSE(Background().empty());
    Wallux::TvwallGroupModelEx* pModel = Wallux::DecoderTreeModel();
    ASSERT_NE(pModel, nullptr);
    QuadrelSim::ClearJournal();
    pModel->OnDecoderEvent(m_hScene, 1);
    WaitForDevice();
    const size_t uOneRead = Calls("QDR_GetDeviceConfig").size();
    ASSERT_GE(uOneRead, 1u);

    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDeviceConfig";
    hang.command = QDR_GET_DEC_WINDOW;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    CGuiGapProbe probe;
    QElapsedTimer refreshing;
    refreshing.start();
    pModel->OnDecoderEvent(m_hScene, 1);
    EXPECT_LT(refreshing.elapsed(), TimeLimit(100));
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    EXPECT_TRUE(m_pFrame->property("waitingForDevice").toBool());
    for (int i = 0; i < 3; ++i)
        pModel->OnDecoderEvent(m_hScene, 1);
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    ::testing::Test::RecordProperty("longest_gap_ms", std::to_string(probe.LongestGapMs()));

    QuadrelSim::ReleaseHangs();
    WaitForDevice();
    EXPECT_EQ(Calls("QDR_GetDeviceConfig").size(), 2 * uOneRead);
}

TEST_F(WallScenes, TheMenuOffersTheCopyOnlyForTheCurrentSceneAndInitialisingAnotherLeavesTheWall)
{
    ASSERT_EQ(CurrentScene(), 1);
    SelectScene(2);
    std::unique_ptr<QMenu> pMenu = m_pFrame->BuildSceneMenu();
    ASSERT_TRUE(pMenu);
    ASSERT_EQ(pMenu->actions().size(), 3);
    EXPECT_EQ(pMenu->actions()[0]->text(), "Copy Scene To");
    EXPECT_FALSE(pMenu->actions()[0]->isEnabled());
    EXPECT_TRUE(pMenu->actions()[1]->isEnabled());
    EXPECT_TRUE(pMenu->actions()[2]->isEnabled());
    SelectScene(1);
    pMenu = m_pFrame->BuildSceneMenu();
    ASSERT_TRUE(pMenu);
    EXPECT_TRUE(pMenu->actions()[0]->isEnabled());

    SelectScene(2);
    QuadrelSim::ClearJournal();
    m_pFrame->InitializeCurrentScene(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Initialize Scene succeed!"}));
    EXPECT_TRUE(Calls("QDR_SetDeviceConfig").empty());

    // A decoder whose current scene cannot be read offers no menu.
    QuadrelSim::FailNext("QDR_MatrixGetCurrentSceneMode", 23);
    EXPECT_FALSE(m_pFrame->BuildSceneMenu());
}

TEST_F(WallScenes, ANewNameIsTrimmedAndNoLongerThanThirtyTwoBytes)
{
    SelectScene(2);
    OnNextDialog<CBaseDialog>(
        [](CBaseDialog& dialog)
        {
            auto* pEdit = dialog.findChild<QLineEdit*>("lineEdit");
            pEdit->clear();
            QTest::keyClicks(pEdit, QString(33, QLatin1Char('n')));
            dialog.OkButton()->click();
        });
    m_pFrame->RenameCurrentScene();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    EXPECT_EQ(DeviceSceneName(2), std::string(32, 'n'));

    OnNextDialog<CBaseDialog>(
        [](CBaseDialog& dialog)
        {
            auto* pEdit = dialog.findChild<QLineEdit*>("lineEdit");
            pEdit->clear();
            QTest::keyClicks(pEdit, "  Night shift  ");
            dialog.OkButton()->click();
        });
    m_pFrame->RenameCurrentScene();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }));
    EXPECT_EQ(DeviceSceneName(2), "Night shift");
    const QModelIndex current = SceneTree()->currentIndex();
    EXPECT_EQ(dynamic_cast<Wallux::CDecoderSceneItem*>(Wallux::SceneTreeModel()->itemFromIndex(current))
                  ->GetSceneName(),
              "Night shift");
}

// A scene switch, initialisation or rename whose decoder does not answer: the window goes on meanwhile, a
// second request is not sent, leaving the page frees it at once, and the late answer lands in no closed page.
struct tagHangingScene
{
    const char* Name;
    const char* Function;
    uint32_t Command;
    enum
    {
        Switch,
        Initialise,
        Rename,
    } Kind;
};

class HangingScene : public SceneFixture, public ::testing::WithParamInterface<tagHangingScene>
{
protected:
    // bFirst: a rename's dialog opens and is answered; a second one does not open.
    void Request(bool bFirst)
    {
        if (GetParam().Kind == tagHangingScene::Initialise)
        {
            m_pFrame->InitializeCurrentScene(false);
            return;
        }
        if (GetParam().Kind == tagHangingScene::Rename)
        {
            if (bFirst)
                OnNextDialog<CBaseDialog>(
                    [](CBaseDialog& dialog)
                    {
                        auto* pEdit = dialog.findChild<QLineEdit*>("lineEdit");
                        pEdit->clear();
                        QTest::keyClicks(pEdit, "Night shift");
                        dialog.OkButton()->click();
                    });
            m_pFrame->RenameCurrentScene();
            return;
        }
        QModelIndex unused;
        m_pFrame->OnSceneTreeDbClick(unused);
    }
};

TEST_P(HangingScene, LeavesTheWindowFreeAndLandsInNoClosedPage)
{
    SelectScene(2);
    QuadrelSim::Fault hang;
    hang.function = GetParam().Function;
    hang.command = GetParam().Command;
    const auto release = HoldCalls(hang);
    QuadrelSim::ClearJournal();
    const std::vector<int> vecLogged = LogCodes();
    CGuiGapProbe probe;
    Request(true);
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
    EXPECT_TRUE(m_pFrame->IsWaitingForDevice());
    // A second request meanwhile is not sent.
    Request(false);
    DeliverQueuedEvents();
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    LeaveWhileHeld(probe);
    // The journal keeps a call as it ends: the held one went to the device once.
    EXPECT_EQ(Calls(GetParam().Function).size(), 1u);
    EXPECT_EQ(LogCodes(), vecLogged);
    EXPECT_TRUE(m_vecPopups.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WallScenes, HangingScene,
    ::testing::Values(tagHangingScene{"Switch", "QDR_MatrixSceneControl", 0, tagHangingScene::Switch},
                      tagHangingScene{"Initialise", "QDR_MatrixSceneControl", 0, tagHangingScene::Initialise},
                      tagHangingScene{"Rename", "QDR_SetDeviceConfig", QDR_SET_DEC_SCENE,
                                      tagHangingScene::Rename}),
    [](const ::testing::TestParamInfo<tagHangingScene>& info) { return std::string(info.param.Name); });

TEST_F(SceneCopy, TheOtherScenesAreListedAndACopyIsConfirmedOrRefused)
{
    Wallux::CTvWallSceneCopy dialog(m_pFrame.get());
    const int iNone = -1;
    EXPECT_FALSE(dialog.Init({}, &iNone));
    EXPECT_FALSE(dialog.Init(m_hScene, &iNone));
    EXPECT_EQ(dialog.SceneCombo()->count(), 0);
    // Without a target there is nothing to copy to.
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    const int iCurrent = 2;
    ASSERT_TRUE(dialog.Init(m_hScene, &iCurrent));
    ASSERT_EQ(dialog.SceneCombo()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog.SceneCombo()->itemData(i).toInt(),
                  (std::vector<int>{1, 3, 4})[static_cast<size_t>(i)]);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    QuadrelSim::FailNext("QDR_MatrixSceneControl", 23);
    dialog.show();
    dialog.OkButton()->click();
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"Save Scene failed!"}));
    EXPECT_TRUE(dialog.isVisible());
    dialog.OkButton()->click();
    EXPECT_EQ(m_vecPopups.back(), "Save Scene succeed!");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto vecCopies = Calls("QDR_MatrixSceneControl");
    ASSERT_FALSE(vecCopies.empty());
    EXPECT_NE(vecCopies.back().arguments.find("scene=1, command=4"), std::string::npos);
}

} // namespace
