// Rove windows a scene decoder opens over a cell for a dropped camera: their number, layer and place on
// the device, and the decoder that has no layer left.
#include "WallOpsFixture.h"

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
    std::unique_ptr<Wallux::RoveMointorInfo> RoveNumbered(int iWndNo) const
    {
        MONITORINFO_ID id;
        return Monitors().FindRoveByWndNo(Data(m_hScene).LSH, iWndNo, id) ? Monitors().GetRoveMonitorInfo(id)
                                                                         : nullptr;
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
    MONITORINFO_ID rove;
    ASSERT_TRUE(m_pFrame->OpenDecoderRoveWindow(&rove));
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
    EXPECT_EQ((std::vector<int>{cfg.x, cfg.y, cfg.width, cfg.height}), (std::vector<int>{128, 256, 128, 128}));
    Monitor* pWidget = nullptr;
    ASSERT_TRUE(Widgets().FindMonitorWidget(rove, pWidget));
    EXPECT_EQ(pWidget->parentWidget(), m_pFrame->GetScene()->GetCanvas());
    EXPECT_EQ(LogCodes(), (std::vector<int>{1713}));
}

TEST_F(RoveAndBigScreens, ADecoderWhoseRoveWindowsReachLayerThirtyTwoOpensNoMore)
{
    ExistingRove(1, 32);
    Monitor* pCell = Show(BoundMonitor(m_hScene, 1));
    Click(pCell, 0);
    SelectInTree(1);
    QuadrelSim::ClearJournal();
    emit m_pFrame->GetScene()->MonitorDropSignal(0, 0, pCell->GetMonitorId(), 0);
    EXPECT_EQ(m_vecPopups, (std::vector<QString>{"No empty decoder layer."}));
    EXPECT_TRUE(Calls("QDR_SetDeviceConfig").empty());
    EXPECT_TRUE(Calls("QDR_MatrixStartDynamic_V30").empty());
}

} // namespace
