// Wall backgrounds: loading them with their monitors, lookups, blocks of monitors for big screens, and a
// background the manager refuses.
#include "WalluxTestSupport.h"

#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"
#include "module/ScreenMgr/CScreenBackGround.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"

#include <vector>

namespace
{

using Wallux::CMonitorInfoMgr;
using Wallux::CScreenBackGroundMgr;
using Wallux::MONITORINFO_ID;
using Wallux::tagScreenBackGroundData;

// Backgrounds and monitors live in two singletons that the tests of this fixture share, while rows
// are stored through the base class. Tests either load rows with LoadAll or build a background
// directly with Builder, then check the monitors by cell or by how far the monitor count moved.
class WallBackgrounds : public WalluxFolderTest
{
protected:
    void TearDown() override
    {
        // Releasing the backgrounds also takes their monitors away, as the last test shows, so
        // neither singleton carries them into the next test.
        Mgr().ReleaseAll();
        WalluxFolderTest::TearDown();
    }

    static CScreenBackGroundMgr& Mgr() { return *Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance(); }
    static CMonitorInfoMgr& Monitors() { return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance(); }
    static Wallux::CScreenBuilder& Builder()
    {
        return *Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance();
    }

    // Fills only the key, name and grid size; the remaining fields keep the record's defaults.
    static tagScreenBackGroundData Background(int iLsh, const char* pszName, int iRows, int iColumns)
    {
        tagScreenBackGroundData rec;
        rec.LSH = iLsh;
        Vexmira::CopyFixedText(rec.BackgroundName, pszName);
        rec.RowNum = iRows;
        rec.ColumnNum = iColumns;
        return rec;
    }

    // "row,column" of each monitor.
    static std::vector<std::string> Cells(const std::vector<MONITORINFO_ID>& vecIds)
    {
        // A monitor that is not found, or has no row or column, is skipped. The list then comes
        // out shorter, and the comparison in the test fails instead of showing "-1,-1".
        std::vector<std::string> vecCells;
        for (const MONITORINFO_ID& id : vecIds)
        {
            const auto pInfo = Monitors().GetMonitorInfo(id);
            int iRow = -1;
            int iColumn = -1;
            if (pInfo && pInfo->GetRow(&iRow) && pInfo->GetColumn(&iColumn))
                vecCells.push_back(std::to_string(iRow) + "," + std::to_string(iColumn));
        }
        return vecCells;
    }
};

TEST_F(WallBackgrounds, AnEmptyTableLoadsNothingAndStoredRowsComeWithTheirMonitors)
{
    // A table without rows is a successful load, not an error.
    EXPECT_TRUE(Mgr().LoadAll());
    std::vector<tagScreenBackGroundData> vecAll;
    Mgr().GetAllBackGrounds(vecAll);
    EXPECT_TRUE(vecAll.empty());

    Exec("INSERT INTO TInfo_ScreenBackGround (BackgroundName, RowNum, ColumnNum) VALUES ('Lobby', 2, 3), "
         "('Hall', 1, 1);");
    // The count is a starting point, not assumed to be zero; the check below looks only at the
    // difference.
    const int iBefore = Monitors().GetMonitorCount();
    EXPECT_TRUE(Mgr().LoadAll());
    Mgr().GetAllBackGrounds(vecAll);
    ASSERT_EQ(2u, vecAll.size());
    EXPECT_STREQ("Lobby", vecAll[0].BackgroundName);
    // One monitor per cell: 2 x 3 for "Lobby" plus 1 x 1 for "Hall" makes 7.
    EXPECT_EQ(iBefore + 7, Monitors().GetMonitorCount());
    std::vector<MONITORINFO_ID> vecIds;
    ASSERT_TRUE(Mgr().GetMonitors(vecAll[0].LSH, vecIds));
    // Monitors come row by row, and within a row by column. Later tests rely on this order when
    // they pick a monitor by index.
    EXPECT_EQ((std::vector<std::string>{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2"}), Cells(vecIds));

    int iLsh = -1;
    EXPECT_TRUE(Mgr().FindBackGroundByName("Hall", iLsh));
    EXPECT_EQ(vecAll[1].LSH, iLsh);
    // The name lookup tells upper from lower case.
    EXPECT_FALSE(Mgr().FindBackGroundByName("hall", iLsh));
    tagScreenBackGroundData found;
    EXPECT_TRUE(Mgr().FindBackGround(vecAll[1].LSH, found));
    EXPECT_FALSE(Mgr().FindBackGround(999, found));
    // found is the test's own record, so the new row count reaches the manager only through
    // ModifyBackGround. Fetching the record again proves that it was stored.
    found.RowNum = 4;
    EXPECT_TRUE(Mgr().ModifyBackGround(found));
    EXPECT_TRUE(Mgr().FindBackGround(vecAll[1].LSH, found));
    EXPECT_EQ(4, found.RowNum);
    // Modifying does not add: a record with an unknown key is refused.
    found.LSH = 999;
    EXPECT_FALSE(Mgr().ModifyBackGround(found));
}

TEST_F(WallBackgrounds, BlocksOfMonitorsForABigScreen)
{
    ASSERT_NE(nullptr, Builder().Build(Background(31, "Grid", 3, 4)));
    std::vector<MONITORINFO_ID> vecBlock;
    // The arguments after the key are first row, first column, number of rows and number of
    // columns. Starting at 1,1 with 2 by 2 gives rows 1 to 2 and columns 1 to 2.
    ASSERT_TRUE(Mgr().GetMonitorBlock(31, 1, 1, 2, 2, vecBlock, 1));
    EXPECT_EQ((std::vector<std::string>{"1,1", "1,2", "2,1", "2,2"}), Cells(vecBlock));
    std::vector<MONITORINFO_ID> vecNone;
    // Four rows do not fit a grid of three, although four columns would. The next two calls fail
    // on a last argument of 2 and on the unknown key 32, and none of the three leaves anything in
    // the vector.
    EXPECT_FALSE(Mgr().GetMonitorBlock(31, 0, 0, 4, 1, vecNone, 1));
    EXPECT_FALSE(Mgr().GetMonitorBlock(31, 0, 0, 1, 1, vecNone, 2));
    EXPECT_FALSE(Mgr().GetMonitorBlock(32, 0, 0, 1, 1, vecNone, 1));
    EXPECT_TRUE(vecNone.empty());

    std::vector<MONITORINFO_ID> vecJoin;
    // The block starts at the given monitor, here cell 1,1, and spans 2 rows and 3 columns, so it
    // ends exactly at column 3, the last of four.
    EXPECT_TRUE(Mgr().GetJoinMonitors(31, vecBlock[0], 2, 3, vecJoin));
    EXPECT_EQ((std::vector<std::string>{"1,1", "1,2", "1,3", "2,1", "2,2", "2,3"}), Cells(vecJoin));

    // A big-screen monitor in the block: no join.
    ASSERT_NE(nullptr, Builder().Build(Background(33, "Mixed", 2, 2)));
    std::vector<MONITORINFO_ID> vecMixed;
    ASSERT_TRUE(Mgr().GetMonitors(33, vecMixed));
    // In row order, index 3 of a 2 x 2 grid is cell 1,1. Its monitor is replaced by one of type 2
    // in the same cell.
    Monitors().RemoveMonitorInfo(vecMixed[3]);
    Wallux::tagMonitorData bigData;
    bigData.MonitorType = 2;
    bigData.BackGroundLsh = 33;
    bigData.Row = 1;
    bigData.Column = 1;
    const MONITORINFO_ID big = Monitors().AddMonitorInfo(2, bigData);
    // GetJoinMonitors can fill the vector even when it fails, so it is emptied to keep the earlier
    // six monitors out of the check.
    vecJoin.clear();
    EXPECT_FALSE(Mgr().GetJoinMonitors(33, vecMixed[0], 2, 2, vecJoin));
    // The refused join leaves the monitor that stopped it as the last entry. The ASSERT comes
    // first because back() on an empty vector is undefined.
    ASSERT_FALSE(vecJoin.empty());
    EXPECT_EQ(big.id, vecJoin.back().id);
    vecJoin.clear();
    EXPECT_FALSE(Mgr().GetJoinMonitors(34, vecMixed[0], 1, 1, vecJoin));
}

// A refused background stays with the builder, which deletes it: nobody else owns it, and the monitors of
// the listed background with its key stay where they are.
TEST_F(WallBackgrounds, ARefusedBackgroundIsDeletedAndBuildsNoMonitors)
{
    ASSERT_NE(nullptr, Builder().Build(Background(41, "First", 2, 2)));
    const int iMonitors = Monitors().GetMonitorCount();
    // Key 41 is taken, so the builder answers null. The unchanged count shows that none of the
    // nine monitors of the 3 x 3 grid was left behind.
    EXPECT_EQ(nullptr, Builder().Build(Background(41, "Second", 3, 3)));
    EXPECT_EQ(iMonitors, Monitors().GetMonitorCount());
    std::vector<tagScreenBackGroundData> vecAll;
    Mgr().GetAllBackGrounds(vecAll);
    ASSERT_EQ(1u, vecAll.size());
    EXPECT_STREQ("First", vecAll[0].BackgroundName);
    std::vector<MONITORINFO_ID> vecIds;
    ASSERT_TRUE(Mgr().GetMonitors(41, vecIds));
    EXPECT_EQ(4u, vecIds.size());

    // An object on the stack can be offered here because a refused background stays with its
    // caller.
    Wallux::CScreenBackGround duplicate(Background(41, "Third", 1, 1));
    EXPECT_FALSE(Mgr().AddBackGround(&duplicate));
    EXPECT_FALSE(Mgr().AddBackGround(nullptr));
}

TEST_F(WallBackgrounds, RemovingABackgroundTakesItsMonitorsAway)
{
    ASSERT_NE(nullptr, Builder().Build(Background(51, "Gone", 2, 2)));
    ASSERT_NE(nullptr, Builder().Build(Background(52, "Stays", 1, 2)));
    const int iMonitors = Monitors().GetMonitorCount();
    EXPECT_TRUE(Mgr().RemoveBackGround(51));
    // The key is gone after the first call, so a second removal reports false.
    EXPECT_FALSE(Mgr().RemoveBackGround(51));
    EXPECT_EQ(iMonitors - 4, Monitors().GetMonitorCount());
    std::vector<MONITORINFO_ID> vecIds;
    EXPECT_FALSE(Mgr().GetMonitors(51, vecIds));
    ASSERT_TRUE(Mgr().GetMonitors(52, vecIds));
    EXPECT_EQ(2u, vecIds.size());
    Mgr().ReleaseAll();
    // Measured against the count taken with both backgrounds present: 4 monitors went with key 51,
    // and the 2 of key 52 go now.
    EXPECT_EQ(iMonitors - 6, Monitors().GetMonitorCount());
}

} // namespace
