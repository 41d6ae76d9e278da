// The demo's TV wall as its seed lays it out over the demo world: a decoder that joins screens on a 2 x 2
// block of the wall, and a video-wall controller whose scenes of its own change the wall, with a rove
// window.
#include "WallOpsFixture.h"

#include "ui/TvwallSceneModelEx.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/CSecretStore.h"
#include "support/TimeLimitTestSupport.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace
{

class DemoWall : public WallWorld
{
protected:
    void SetUp() override
    {
        WallWorld::SetUp();
        std::string strError;
        ASSERT_TRUE(QuadrelSim::LoadWorldFile(VX_SOURCE_DIR "/resources/sim/QuadrelSim.xml", &strError))
            << strError;
        QFile sql(VX_SOURCE_DIR "/db/demo/ResourceSysDemo.sql");
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        Vexmira::CSQLite3Database db;
        db.Open(m_strFolder + "ResourceSys.db");
        ASSERT_TRUE(db.Exec(sql.readAll().toStdString()));
        // Sealed as the demo seals them before the library reads them.
        Vexmira::CSQLite3Recordset rows;
        ASSERT_TRUE(db.Query("SELECT LSH, UserPwd FROM TInfo_Decoder;", rows));
        std::vector<std::pair<int, std::string>> vecSealed;
        for (; !rows.IsEOF(); rows.MoveNext())
        {
            std::string strSealed;
            ASSERT_TRUE(Vexmira::CSecretStore::Encrypt(rows.GetString(1), strSealed));
            vecSealed.emplace_back(rows.GetInt(0), strSealed);
        }
        for (const auto& [iKey, strSealed] : vecSealed)
            ASSERT_TRUE(db.Exec("UPDATE TInfo_Decoder SET UserPwd = ? WHERE LSH = ?;", {strSealed, iKey}));
        db.Close();
        Mgr().Load();
    }

    static Wallux::CHandle<Wallux::CDecoder> OfType(int iSubSystem)
    {
        std::vector<Wallux::CHandle<Wallux::CDecoder>> vecAll;
        Mgr().GetAllDecoders(vecAll);
        for (const auto& hDecoder : vecAll)
            if (Data(hDecoder).SubSysType == iSubSystem)
                return hDecoder;
        return {};
    }

    // Output number by (row, column) as the video-wall controller places its outputs now, and its open
    // windows.
    static std::map<std::pair<int, int>, int> WallPlaces(int iLsh, size_t* pWindows)
    {
        std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>> vecSplices;
        std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>> vecWindows;
        EXPECT_TRUE(BigScreens().GetDecoderBigScreenInfo(iLsh, vecSplices, vecWindows));
        std::map<std::pair<int, int>, int> mapPlaces;
        for (const auto& [iOutputNo, pos] : vecSplices)
            mapPlaces[{pos.row / 128, pos.column / 128}] = iOutputNo;
        *pWindows = vecWindows.size();
        return mapPlaces;
    }
};

TEST_F(DemoWall, AJoiningDecoderFillsABlockAndAVideoWallSwitchesScenesOfItsOwn)
{
    // The decoder that joins its outputs into a big screen: its four HDMI outputs make a 2 x 2 block of the
    // demo wall, and it logs in.
    const auto hJoin = OfType(701);
    ASSERT_FALSE(hJoin.IsEmpty());
    ASSERT_TRUE(hJoin->Login());
    std::set<std::pair<int, int>> setBlock;
    std::vector<Wallux::CHandle<Wallux::CDecOutput>> vecOutputs;
    hJoin->GetOutputs(vecOutputs);
    for (const auto& hOutput : vecOutputs)
        if (hOutput->GetOutputData()->BackGroundLsh == 1)
            setBlock.insert({hOutput->GetOutputData()->XPos, hOutput->GetOutputData()->YPos});
    EXPECT_EQ(setBlock, (std::set<std::pair<int, int>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));

    // The video-wall controller keeps scenes of its own, the first current, with the wall's third row and a
    // rove window; switching to the second changes the wall.
    const auto hScenes = OfType(706);
    ASSERT_FALSE(hScenes.IsEmpty());
    ASSERT_TRUE(hScenes->Login());
    const int iLsh = Data(hScenes).LSH;
    std::vector<std::pair<int, QDR_DEC_SCENE_CFG>> vecScenes;
    ASSERT_TRUE(BigScreens().GetDecoderSceneInfo(hScenes, vecScenes));
    std::map<int, std::string> mapNames;
    for (const auto& [iNo, cfg] : vecScenes)
        mapNames[iNo] = std::string(cfg.name, strnlen(cfg.name, sizeof(cfg.name)));
    EXPECT_EQ(mapNames[1], "Day shift");
    EXPECT_EQ(mapNames[2], "Night shift");
    int iCurrent = -1;
    ASSERT_TRUE(BigScreens().GetDecoderCurrentScene(iLsh, &iCurrent));
    EXPECT_EQ(iCurrent, 1);
    size_t uWindows = 0;
    const auto mapDay = WallPlaces(iLsh, &uWindows);
    EXPECT_EQ(mapDay,
              (std::map<std::pair<int, int>, int>{{{2, 0}, 25}, {{2, 1}, 26}, {{2, 2}, 27}, {{2, 3}, 28}}));
    EXPECT_EQ(uWindows, 1U);

    ASSERT_TRUE(BigScreens().SetDecoderSceneControl(iLsh, 2, 3));
    const auto mapNight = WallPlaces(iLsh, &uWindows);
    EXPECT_EQ(mapNight,
              (std::map<std::pair<int, int>, int>{{{2, 0}, 28}, {{2, 1}, 27}, {{2, 2}, 26}, {{2, 3}, 25}}));
    EXPECT_EQ(uWindows, 2U);
    ASSERT_TRUE(BigScreens().GetDecoderCurrentScene(iLsh, &iCurrent));
    EXPECT_EQ(iCurrent, 2);
}

// A video wall the host's patrol did not log in before the library loaded it: the page logs it in as it
// shows, so its scenes fill the scene tree (and its row of the wall is laid out).
class SceneDecoderAtShow : public wallops::WallPageFixture
{
};

TEST_F(SceneDecoderAtShow, ThePageLogsInAVideoWallAndListsItsScenes)
{
    AddWorld(DecoderSetup("10.1.6.30", 706, ""));
    Wallux::tagDecoderData rec = Record("Control room wall", "10.1.6.30");
    rec.SubSysType = 706;
    const auto hScenes = Add(rec);
    ASSERT_FALSE(hScenes.IsEmpty());
    ASSERT_FALSE(hScenes->IsLoggedIn());
    Wallux::TvwallSceneModelEx* pModel = Wallux::SceneTreeModel();
    pModel->AddDecoder(hScenes);
    const auto sceneRows = [&]
    { return pModel->rowCount(pModel->index(pModel->FindDecoderRow(hScenes), 0)); };
    EXPECT_EQ(sceneRows(), 0);

    m_pFrame->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pFrame->IsWaitingForDevice(); }, TimeLimit(5000)));
    EXPECT_TRUE(hScenes->IsLoggedIn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sceneRows() == 4; }, TimeLimit(5000)));
}

} // namespace
