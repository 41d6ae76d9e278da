/*
 * Exercises the snapshot and wall-assignment table classes against the test database, writing
 * records through them and reading the results back through the same classes or by raw SQL. The
 * fixture builds rows and pins the time zone, so stored local-time texts can be compared
 * literally. Insert hands the new key back in the record's LSH, and later selects and deletes
 * depend on it. The last test stores rows before it provokes failures.
 */
#include "DataProcess/CSnapshotFileDataProcess.h"
#include "DataProcess/CStreamOnWallDataProcess.h"
#include "TableTestSupport.h"

#include <set>

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CSnapshotStreamOnWallTablesTest : public CDataProcessTest
{
protected:
    // Uses EXPECT rather than ASSERT because a fatal gtest assertion cannot sit in a function that
    // returns a value. The returned copy carries the key that Insert filled in.
    SnapshotFileInfo AddSnapshot(const std::string& name, int stream, int64_t time)
    {
        SnapshotFileInfo row;
        row.ChannelLSH = 100 + stream;
        row.StreamLSH = stream;
        row.CreateTime = time;
        Set(row.FileName, name);
        Set(row.FilePath, "/captures/" + name);
        row.FileSize = 1000 + stream;
        EXPECT_TRUE(CSnapshotFileDataProcess::Insert(row));
        EXPECT_GT(row.LSH, 0);
        return row;
    }

    // A set drops order and duplicates, so callers that care about repeated rows must check the
    // row count as well.
    static std::set<std::string> Names(const std::vector<SnapshotFileInfo>& rows)
    {
        std::set<std::string> names;
        for (const SnapshotFileInfo& row : rows)
            names.insert(Text(row.FileName));
        return names;
    }

    static tagStreamOnWallData Assignment(int output, int region, int group, int stream, bool enable)
    {
        tagStreamOnWallData row;
        row.DecoderOutputLSH = output;
        row.RegionNo = region;
        row.GroupLSH = group;
        row.StreamLSH = stream;
        row.StreamEnable = enable;
        return row;
    }

    // Declared before m_t0 because members are initialised in declaration order, and LocalTime
    // must already see the pinned zone. CST-8 is POSIX notation for UTC+8, so 05:06:07 on 4 March
    // here is 21:06:07 UTC on 3 March.
    CPinnedTimeZone m_zone{"CST-8"};
    const int64_t m_t0 = LocalTime(2012, 3, 4, 5, 6, 7);
};

TEST_F(CSnapshotStreamOnWallTablesTest, SnapshotsReadBackAsWritten)
{
    SnapshotFileInfo row;
    row.ChannelLSH = 12;
    row.StreamLSH = 4;
    row.CreateTime = m_t0;
    Set(row.FileName, kQuoted);
    Set(row.FilePath, FullWidthText(sizeof(row.FilePath)));
    row.FileSize = 123456;
    ASSERT_TRUE(CSnapshotFileDataProcess::Insert(row));
    SnapshotFileInfo cut;
    Set(cut.FilePath, OverWidthText(sizeof(cut.FilePath)));
    ASSERT_TRUE(CSnapshotFileDataProcess::Insert(cut));
    EXPECT_GT(cut.LSH, row.LSH);

    SnapshotFileInfo got;
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(got, row.LSH));
    EXPECT_EQ(got.LSH, row.LSH);
    EXPECT_EQ(got.ChannelLSH, 12);
    EXPECT_EQ(got.StreamLSH, 4);
    EXPECT_EQ(got.CreateTime, m_t0);
    EXPECT_EQ(Text(got.FileName), kQuoted);
    EXPECT_EQ(Text(got.FilePath), FullWidthText(sizeof(got.FilePath)));
    EXPECT_EQ(got.FileSize, 123456);
    // Raw SQL sees the column itself; a quoting or time mistake made alike on write and read would
    // cancel out in SelectByLSH.
    EXPECT_EQ(Scalar("SELECT FileName FROM TInfo_SnapshotFile WHERE StreamLSH = 4;"), kQuoted);
    EXPECT_EQ(Scalar("SELECT CreateTime FROM TInfo_SnapshotFile WHERE StreamLSH = 4;"),
              "2012-03-04 05:06:07");
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(got, cut.LSH));
    EXPECT_EQ(Text(got.FilePath), OverWidthKept(sizeof(got.FilePath)));

    // Delete by key removes that row only; a missing key gives a default record.
    ASSERT_TRUE(CSnapshotFileDataProcess::Delete(row.LSH));
    EXPECT_FALSE(CSnapshotFileDataProcess::SelectByLSH(got, row.LSH));
    // got still held the cut row from the last successful read, so these values show that a miss
    // resets the record.
    EXPECT_EQ(got.LSH, -1);
    EXPECT_EQ(got.StreamLSH, -1);
    EXPECT_EQ(Text(got.FileName), "");
    EXPECT_TRUE(CSnapshotFileDataProcess::SelectByLSH(got, cut.LSH));
}

TEST_F(CSnapshotStreamOnWallTablesTest, SnapshotsByCameraAndCameraList)
{
    AddSnapshot("4a", 4, m_t0);
    AddSnapshot("4b", 4, m_t0 + 1);
    AddSnapshot("9a", 9, m_t0 + 2);
    AddSnapshot("5a", 5, m_t0 + 3);
    AddSnapshot("4late", 4, m_t0 + 100);

    // Starts with a dummy row, so the name checks would also catch a select that appends instead
    // of replacing.
    std::vector<SnapshotFileInfo> rows(1);
    // Both ends of the time range are inclusive: a range of zero length at m_t0 still finds 4a,
    // and one ending at m_t0 + 100 finds 4late.
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByStream(rows, m_t0, m_t0, 4));
    EXPECT_EQ(Names(rows), (std::set<std::string>{"4a"}));
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByStream(rows, m_t0, m_t0 + 100, 4));
    EXPECT_EQ(Names(rows), (std::set<std::string>{"4a", "4b", "4late"}));

    struct Case
    {
        std::vector<int> streams;
        std::set<std::string> expected;
    };
    // The window used below ends at m_t0 + 10, which leaves out 4late, while 5a lies inside it but
    // its stream is not asked for. An empty list must mean no cameras, not every camera.
    const std::vector<Case> cases = {
        {{4, 9}, {"4a", "4b", "9a"}},
        {{9}, {"9a"}},
        {{}, {}},
        {{-1, 77}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.streams));
        ASSERT_TRUE(CSnapshotFileDataProcess::SelectByStreams(rows, m_t0, m_t0 + 10, c.streams));
        EXPECT_EQ(Names(rows), c.expected);
        EXPECT_EQ(rows.size(), c.expected.size());
    }
}

TEST_F(CSnapshotStreamOnWallTablesTest, RegionAssignmentsAreReplacedAsAWhole)
{
    tagStreamOnWallData a = Assignment(3, 1, 8, 40, true);
    tagStreamOnWallData b = Assignment(3, 1, 8, 41, false);
    tagStreamOnWallData other = Assignment(3, 2, 8, 50, true);
    // Loops over pointers so that the keys set by Insert land in a, b and other, not in copies.
    for (tagStreamOnWallData* row : {&a, &b, &other})
        ASSERT_TRUE(CStreamOnWallDataProcess::Insert(*row));

    std::vector<tagStreamOnWallData> rows(1);
    ASSERT_TRUE(CStreamOnWallDataProcess::SelectByRegion(rows, 3, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LSH, a.LSH);
    EXPECT_EQ(rows[0].DecoderOutputLSH, 3);
    EXPECT_EQ(rows[0].RegionNo, 1);
    EXPECT_EQ(rows[0].GroupLSH, 8);
    EXPECT_EQ(rows[0].StreamLSH, 40);
    EXPECT_TRUE(rows[0].StreamEnable);
    EXPECT_FALSE(rows[1].StreamEnable);

    ASSERT_TRUE(CStreamOnWallDataProcess::DeleteByRegion(3, 1));
    std::vector<int> keys;
    for (int stream : {60, 61, 62})
    {
        tagStreamOnWallData row = Assignment(3, 1, 9, stream, true);
        ASSERT_TRUE(CStreamOnWallDataProcess::Insert(row));
        EXPECT_GT(row.LSH, other.LSH);
        keys.push_back(row.LSH);
    }
    ASSERT_TRUE(CStreamOnWallDataProcess::SelectByRegion(rows, 3, 1));
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Rows come back in insertion order: index 2 must carry the third key and stream 62.
        EXPECT_EQ(rows[i].LSH, keys[i]);
        EXPECT_EQ(rows[i].StreamLSH, 60 + static_cast<int>(i));
    }
    ASSERT_TRUE(CStreamOnWallDataProcess::SelectByRegion(rows, 3, 2));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].StreamLSH, 50);
}

TEST_F(CSnapshotStreamOnWallTablesTest, FailedStatementsAreReportedAndLoseNothing)
{
    const SnapshotFileInfo kept = AddSnapshot("kept", 4, m_t0);
    tagStreamOnWallData wall = Assignment(3, 1, 8, 40, true);
    ASSERT_TRUE(CStreamOnWallDataProcess::Insert(wall));
    CRecordingErrorHandler& handler = HandleErrors(true);

    SnapshotFileInfo fresh;
    tagStreamOnWallData freshWall = Assignment(3, 1, 8, 41, true);
    // Each delete targets a stored row, because SQLite triggers fire per affected row and a delete
    // that matches nothing would succeed despite the refusing trigger.
    const std::vector<WriteCase> cases = {
        {"snapshot insert", "TInfo_SnapshotFile",
         [&fresh] { return CSnapshotFileDataProcess::Insert(fresh); }},
        {"snapshot delete", "TInfo_SnapshotFile",
         [&kept] { return CSnapshotFileDataProcess::Delete(kept.LSH); }},
        {"wall insert", "TInfo_StreamOnWall",
         [&freshWall] { return CStreamOnWallDataProcess::Insert(freshWall); }},
        {"wall delete", "TInfo_StreamOnWall", [] { return CStreamOnWallDataProcess::DeleteByRegion(3, 1); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    EXPECT_EQ(fresh.LSH, -1);
    EXPECT_EQ(freshWall.LSH, -1);

    // A failed read by key reports and answers false with a default record.
    CExclusiveLock lock(NetSysPath());
    // Drops the failure that the helper left recorded, so the count below covers this read alone.
    // The kept row is still stored, so the false answer comes from the lock, not from a missing
    // key.
    handler.m_vEntries.clear();
    SnapshotFileInfo got;
    EXPECT_FALSE(CSnapshotFileDataProcess::SelectByLSH(got, kept.LSH));
    EXPECT_EQ(got.LSH, -1);
    EXPECT_EQ(handler.m_vEntries.size(), 1u);
}

} // namespace
