/*
 * Checks the table classes for maps, the hot spots on them and the hot zones that link one map to
 * another. Rows are inserted, selected, changed and deleted through the classes, and plain SQL is
 * used to look at the stored type of a value or to place an overlong text. Spots and zones are
 * read by map key, so several tests move a row to another map and look at both lists. The last
 * test puts the writes through the shared failure check.
 */
#include "DataProcess/CEmapDataProcess.h"
#include "DataProcess/CHotSpotDataProcess.h"
#include "DataProcess/CHotZoneDataProcess.h"
#include "TableTestSupport.h"

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CEmapTablesTest : public CDataProcessTest
{
protected:
    // Starts with one default row in the vector, so a select that only appends would give a wrong
    // count.
    static std::vector<tagEmapData> Maps()
    {
        std::vector<tagEmapData> rows(1);
        EXPECT_TRUE(CEmapDataProcess::SelectAll(rows));
        return rows;
    }

    // Position, colour and picture stay at the struct's defaults unless a test sets them.
    static tagHotSpotData Spot(const std::string& name, int map, int stream)
    {
        tagHotSpotData row;
        Set(row.Name, name);
        row.EmapLSH = map;
        row.StreamLSH = stream;
        return row;
    }

    // The first key is the map the zone lies on, the second the map it leads to; both are plain
    // numbers, so swapping them would compile.
    static tagHotZoneData Zone(const std::string& name, int location, int associated)
    {
        tagHotZoneData row;
        Set(row.Name, name);
        row.LocationEMapLSH = location;
        row.AssociatedEMapLSH = associated;
        return row;
    }
};

TEST_F(CEmapTablesTest, MapsReadBackAsWrittenWithTheExactScale)
{
    // Inserted untouched and first, so rows[0] shows the defaults: scale 1.0 and not locked.
    tagEmapData defaults;
    ASSERT_TRUE(CEmapDataProcess::Insert(defaults));
    tagEmapData row;
    Set(row.Name, kQuoted);
    row.GroupLSH = 4;
    Set(row.MapFilePath, FullWidthText(sizeof(row.MapFilePath)));
    row.ViewXPos = -120;
    row.ViewYPos = 340;
    row.IsLockScale = true;
    // Seven decimals, one more than the usual six of formatted output, which would give 0.333333.
    // The check below compares the doubles exactly.
    row.Scale = 0.3333333;
    ASSERT_TRUE(CEmapDataProcess::Insert(row));

    std::vector<tagEmapData> rows = Maps();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LSH, defaults.LSH);
    EXPECT_EQ(rows[0].Scale, 1.0);
    EXPECT_FALSE(rows[0].IsLockScale);
    const tagEmapData& got = rows[1];
    EXPECT_EQ(got.LSH, row.LSH);
    EXPECT_EQ(Text(got.Name), kQuoted);
    EXPECT_EQ(got.GroupLSH, 4);
    EXPECT_EQ(Text(got.MapFilePath), Text(row.MapFilePath));
    EXPECT_EQ(got.ViewXPos, -120);
    EXPECT_EQ(got.ViewYPos, 340);
    EXPECT_TRUE(got.IsLockScale);
    // Stored as a real number, not as formatted text: nothing is rounded away.
    EXPECT_EQ(got.Scale, 0.3333333);
    // Asks SQLite for the storage class of this value, which a select through the class could not
    // show, as it would convert a text as well.
    EXPECT_EQ(Scalar("SELECT typeof(Scale) FROM TInfo_Emap WHERE LSH = " + std::to_string(row.LSH) + ";"),
              "real");

    Set(row.MapFilePath, "/maps/it's.png");
    // With six decimals this would become 0.000000.
    row.Scale = 2.5e-7;
    row.IsLockScale = false;
    ASSERT_TRUE(CEmapDataProcess::Update(row));
    rows = Maps();
    EXPECT_EQ(Text(rows[1].MapFilePath), "/maps/it's.png");
    EXPECT_EQ(rows[1].Scale, 2.5e-7);
    EXPECT_FALSE(rows[1].IsLockScale);

    ASSERT_TRUE(
        ExecuteSQL("UPDATE TInfo_Emap SET MapFilePath = ?;", {OverWidthText(sizeof(row.MapFilePath))}));
    // The statement above has no WHERE clause and changes both maps; the second is the one looked
    // at.
    EXPECT_EQ(Text(Maps()[1].MapFilePath), OverWidthKept(sizeof(row.MapFilePath)));

    ASSERT_TRUE(CEmapDataProcess::Delete(defaults.LSH));
    rows = Maps();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LSH, row.LSH);
}

TEST_F(CEmapTablesTest, HotSpotsOfAMapReadBackAsWritten)
{
    // Map 1 has no spots yet, and the default row placed here has to be gone after the select.
    std::vector<tagHotSpotData> rows(1);
    ASSERT_TRUE(CHotSpotDataProcess::SelectByEmap(rows, 1));
    EXPECT_TRUE(rows.empty());

    tagHotSpotData spot = Spot(kQuoted, 1, 12);
    spot.XPos = 15;
    spot.YPos = -3;
    spot.Color = 0xFF00FF;
    spot.PicIndex = 2;
    ASSERT_TRUE(CHotSpotDataProcess::Insert(spot));
    tagHotSpotData plain = Spot(FullWidthText(sizeof(tagHotSpotData::Name)), 1, 13);
    ASSERT_TRUE(CHotSpotDataProcess::Insert(plain));
    // Uses the same stream as the first spot but another map, so a select going by stream would
    // return the wrong rows.
    tagHotSpotData elsewhere = Spot("elsewhere", 2, 12);
    ASSERT_TRUE(CHotSpotDataProcess::Insert(elsewhere));

    ASSERT_TRUE(CHotSpotDataProcess::SelectByEmap(rows, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LSH, spot.LSH);
    EXPECT_EQ(Text(rows[0].Name), kQuoted);
    EXPECT_EQ(std::vector<int>({rows[0].EmapLSH, rows[0].StreamLSH, rows[0].XPos, rows[0].YPos, rows[0].Color,
                                rows[0].PicIndex}),
              std::vector<int>({1, 12, 15, -3, 0xFF00FF, 2}));
    EXPECT_EQ(Text(rows[1].Name), Text(plain.Name));
    // The second spot left colour and picture unset, so these are the defaults of the struct.
    EXPECT_EQ(rows[1].Color, -1);
    EXPECT_EQ(rows[1].PicIndex, 0);

    // Changing the map key moves the spot, and deleting the other one leaves map 1 empty.
    spot.EmapLSH = 2;
    Set(spot.Name, "moved'");
    ASSERT_TRUE(CHotSpotDataProcess::Update(spot));
    ASSERT_TRUE(CHotSpotDataProcess::Delete(plain.LSH));
    CHotSpotDataProcess::SelectByEmap(rows, 1);
    EXPECT_TRUE(rows.empty());
    CHotSpotDataProcess::SelectByEmap(rows, 2);
    ASSERT_EQ(rows.size(), 2u);
    // The moved spot was inserted before the one already on map 2 and still comes first, although
    // "elsewhere" sorts ahead of its name.
    EXPECT_EQ(Text(rows[0].Name), "moved'");
}

TEST_F(CEmapTablesTest, HotZonesAreListedOnTheMapTheyLieOn)
{
    // The three zones run from map 1 to 1, from 1 to 2 and from 2 to 1. The list for map 1 must
    // hold the first two: the one from 2 to 1 only leads there, and the self link must not appear
    // twice.
    tagHotZoneData self = Zone(kQuoted, 1, 1); // a zone that opens its own map
    self.XPos = 7;
    self.YPos = 8;
    self.Color = 3;
    self.PicIndex = 4;
    ASSERT_TRUE(CHotZoneDataProcess::Insert(self));
    tagHotZoneData link = Zone(FullWidthText(sizeof(tagHotZoneData::Name)), 1, 2);
    ASSERT_TRUE(CHotZoneDataProcess::Insert(link));
    tagHotZoneData back = Zone("back", 2, 1);
    ASSERT_TRUE(CHotZoneDataProcess::Insert(back));

    std::vector<tagHotZoneData> rows(1);
    ASSERT_TRUE(CHotZoneDataProcess::SelectByEmap(rows, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LSH, self.LSH);
    EXPECT_EQ(Text(rows[0].Name), kQuoted);
    EXPECT_EQ(std::vector<int>({rows[0].XPos, rows[0].YPos, rows[0].Color, rows[0].PicIndex,
                                rows[0].LocationEMapLSH, rows[0].AssociatedEMapLSH}),
              std::vector<int>({7, 8, 3, 4, 1, 1}));
    EXPECT_EQ(Text(rows[1].Name), Text(link.Name));
    EXPECT_EQ(rows[1].AssociatedEMapLSH, 2);

    // Moves the zone to map 3. With the self link deleted, map 1 lists nothing, even though the
    // zone on map 2 still leads to it.
    link.LocationEMapLSH = 3;
    ASSERT_TRUE(CHotZoneDataProcess::Update(link));
    ASSERT_TRUE(CHotZoneDataProcess::Delete(self.LSH));
    CHotZoneDataProcess::SelectByEmap(rows, 1);
    EXPECT_TRUE(rows.empty());
    CHotZoneDataProcess::SelectByEmap(rows, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LSH, link.LSH);
}

// The map is stored first because the spot and the zone take their keys from it. The handler is
// registered once all three are in place.
TEST_F(CEmapTablesTest, FailedWritesAreReportedAndLoseNothing)
{
    tagEmapData map;
    Set(map.Name, "kept");
    ASSERT_TRUE(CEmapDataProcess::Insert(map));
    tagHotSpotData spot = Spot("kept", map.LSH, 1);
    ASSERT_TRUE(CHotSpotDataProcess::Insert(spot));
    tagHotZoneData zone = Zone("kept", map.LSH, map.LSH);
    ASSERT_TRUE(CHotZoneDataProcess::Insert(zone));
    CRecordingErrorHandler& handler = HandleErrors(true);

    tagEmapData newMap;
    // Copies take the changes, so map and zone still match their stored rows.
    tagEmapData changedMap = map;
    changedMap.Scale = 4.0;
    tagHotSpotData newSpot = Spot("new", map.LSH, 2);
    tagHotZoneData changedZone = zone;
    changedZone.XPos = 99;
    // The lambdas use the local rows by reference and must run before this test body ends.
    const std::vector<WriteCase> cases = {
        {"map insert", "TInfo_Emap", [&] { return CEmapDataProcess::Insert(newMap); }},
        {"map update", "TInfo_Emap", [&] { return CEmapDataProcess::Update(changedMap); }},
        {"map delete", "TInfo_Emap", [&] { return CEmapDataProcess::Delete(map.LSH); }},
        {"spot insert", "TInfo_HotSpot", [&] { return CHotSpotDataProcess::Insert(newSpot); }},
        {"spot delete", "TInfo_HotSpot", [&] { return CHotSpotDataProcess::Delete(spot.LSH); }},
        {"zone update", "TInfo_HotZone", [&] { return CHotZoneDataProcess::Update(changedZone); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    // A failed insert leaves the key at -1, so the struct cannot pass for a stored row.
    EXPECT_EQ(newMap.LSH, -1);
    EXPECT_EQ(newSpot.LSH, -1);
}

} // namespace
