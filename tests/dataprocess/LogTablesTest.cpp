/*
 * Runs the operation log and system log table classes against the fixture's database and checks
 * what they store, find, purge and report. The tests build rows with the fixture's helpers, insert
 * them, then read them back through Select and, in places, as stored text through Scalar, so an
 * error made alike in writing and reading still shows. Times are offsets from one local moment
 * under a pinned zone, because the tables keep times as local text. Content doubles as a tag, so a
 * search is mostly judged by the set of tags it returns. In the failure test the rows to be kept
 * go in before the recording error handler is installed.
 */
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "TableTestSupport.h"

#include <set>

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CLogTablesTest : public CDataProcessTest
{
protected:
    // Fields that are not passed keep the defaults of the struct; a test that needs DeviceLSH or
    // the snapshot and clip fields sets them on the returned row.
    static tagOperationLogData Operation(const std::string& tag, int type, int user, int group, int stream,
                                         int64_t time)
    {
        tagOperationLogData row;
        Set(row.Content, tag);
        row.LogType = type;
        row.CurrentUserLSH = user;
        row.GroupLSH = group;
        row.StreamLSH = stream;
        row.HappenTime = time;
        return row;
    }

    static tagSystemLogData System(const std::string& tag, int type, int user, int64_t time)
    {
        tagSystemLogData row;
        Set(row.Content, tag);
        row.LogType = type;
        row.CurrentUserLSH = user;
        row.HappenTime = time;
        return row;
    }

    // Works for both row types because each has a Content field. A set drops order and duplicates,
    // so a caller that cares about repeated rows has to compare the row count as well.
    template <typename Row> static std::set<std::string> Tags(const std::vector<Row>& rows)
    {
        std::set<std::string> tags;
        for (const Row& row : rows)
            tags.insert(Text(row.Content));
        return tags;
    }

    // In POSIX notation the sign is reversed: CST-8 is eight hours ahead of UTC. Members are
    // initialised in declaration order, so the zone has to stand before m_t0, which is computed
    // from local time.
    CPinnedTimeZone m_zone{"CST-8"};
    const int64_t m_t0 = LocalTime(2013, 3, 1, 10, 0, 0);
};

TEST_F(CLogTablesTest, OperationEntriesReadBackAsWritten)
{
    // The three rows have their own LogType and lie one second apart. Insertion order and time
    // order agree, so rows[0] to rows[2] below match them, and a raw query can pick one row by its
    // type.
    tagOperationLogData row = Operation(kQuoted, 204, 3, 8, 9, m_t0);
    row.DeviceLSH = 5;
    row.IsSnapshot = true;
    row.SnapShotFileLSH = 44;
    row.IsClip = true;
    row.ClipFileLSH = 45;
    ASSERT_TRUE(COperationLogDataProcess::Insert(row));
    tagOperationLogData wide = Operation("", 205, 3, 8, 9, m_t0 + 1);
    Set(wide.Content, FullWidthText(sizeof(wide.Content)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(wide));
    tagOperationLogData cut = Operation("", 206, 3, 8, 9, m_t0 + 2);
    Set(cut.Content, OverWidthText(sizeof(cut.Content)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(cut));

    std::vector<tagOperationLogData> rows;
    // The four -1 values leave out category, user, group and stream. The end is inclusive: m_t0 +
    // 2 is exactly the time of the third row.
    ASSERT_TRUE(COperationLogDataProcess::Select(rows, -1, -1, -1, -1, m_t0, m_t0 + 2));
    ASSERT_EQ(rows.size(), 3u);
    const tagOperationLogData& got = rows[0];
    // Insert is also called with temporaries, so it hands no key back to the caller; the test can
    // just check that the table assigned a positive one.
    EXPECT_GT(got.LSH, 0);
    EXPECT_EQ(got.DeviceLSH, 5);
    EXPECT_EQ(got.GroupLSH, 8);
    EXPECT_EQ(got.StreamLSH, 9);
    EXPECT_EQ(got.HappenTime, m_t0);
    EXPECT_EQ(got.LogType, 204);
    EXPECT_EQ(Text(got.Content), kQuoted);
    EXPECT_EQ(got.CurrentUserLSH, 3);
    EXPECT_TRUE(got.IsSnapshot);
    EXPECT_EQ(got.SnapShotFileLSH, 44);
    EXPECT_TRUE(got.IsClip);
    EXPECT_EQ(got.ClipFileLSH, 45);
    EXPECT_EQ(Text(rows[1].Content), FullWidthText(sizeof(wide.Content)));
    EXPECT_EQ(Text(rows[2].Content), OverWidthKept(sizeof(cut.Content)));
    // Stored as given, times as local texts.
    EXPECT_EQ(Scalar("SELECT Content FROM TLog_Operation WHERE LogType = 204;"), kQuoted);
    EXPECT_EQ(Scalar("SELECT HappenTime FROM TLog_Operation WHERE LogType = 204;"), "2013-03-01 10:00:00");

    // A negative time is stored as the zero text and reads back as outside the time range.
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("negative", 1, 3, 8, 9, -5)));
    EXPECT_EQ(Scalar("SELECT HappenTime FROM TLog_Operation WHERE Content = 'negative';"),
              "0000-00-00 00:00:00");
    // The range ends one second before the three earlier rows, so the negative row alone can
    // match, and the begin of -1 has to reach down to the zero text.
    ASSERT_TRUE(COperationLogDataProcess::Select(rows, -1, -1, -1, -1, -1, m_t0 - 1));
    ASSERT_EQ(rows.size(), 1u);
    // The -5 that was written is lost, since the zero text reads back as -1.
    EXPECT_EQ(rows[0].HappenTime, -1);
}

TEST_F(CLogTablesTest, OperationSearchLeavesOutFiltersOfMinusOne)
{
    const int64_t t = m_t0;
    // The types sit on category edges. 400 and 401 belong to category 4, 34 to category 0, and
    // 1200 and 1217 to category 12, while 1218 lies just past it. The row "late" is beyond the t +
    // 100 at which most searches end.
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("A", 400, 3, -1, 9, t)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("B", 401, 3, 8, 9, t + 10)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("C", 401, 4, 8, 10, t + 20)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("D", 1200, 3, 8, 9, t + 30)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("E", 1217, 3, -1, -1, t + 40)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("F", 1218, 3, -1, -1, t + 50)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("G", 34, 5, 7, 9, t + 60)));
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("late", 400, 3, -1, 9, t + 200)));

    struct Case
    {
        const char* name;
        int category;
        int user;
        int group;
        int stream;
        int64_t begin;
        int64_t end;
        std::set<std::string> expected;
    };
    // Second case traced: category 4 leaves A, B, C and late, user 3 removes C, and the end at t +
    // 100 removes late. Stream 10 must be ignored because group is -1; A and B have stream 9 and
    // would otherwise be lost too.
    const std::vector<Case> cases = {
        {"no filter", -1, -1, -1, -1, t, t + 100, {"A", "B", "C", "D", "E", "F", "G"}},
        {"category and user, stream without group ignored", 4, 3, -1, 10, t, t + 100, {"A", "B"}},
        {"category 12 is 1200 to 1217", 12, -1, -1, -1, t, t + 100, {"D", "E"}},
        {"category 0", 0, -1, -1, -1, t, t + 100, {"G"}},
        {"group", -1, -1, 8, -1, t, t + 100, {"B", "C", "D"}},
        {"group and stream", -1, -1, 8, 10, t, t + 100, {"C"}},
        {"user", -1, 4, -1, -1, t, t + 100, {"C"}},
        {"both ends included", -1, -1, -1, -1, t + 10, t + 30, {"B", "C", "D"}},
        {"begin after end", -1, -1, -1, -1, t + 30, t + 10, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Two leftover rows go in, so a Select that appends instead of replacing the list fails,
        // above all in the case that expects an empty result.
        std::vector<tagOperationLogData> rows(2);
        ASSERT_TRUE(
            COperationLogDataProcess::Select(rows, c.category, c.user, c.group, c.stream, c.begin, c.end));
        EXPECT_EQ(Tags(rows), c.expected);
        // The set of tags would hide a row returned twice; the count does not.
        EXPECT_EQ(rows.size(), c.expected.size());
    }

    std::vector<tagOperationLogData> rows(2);
    // Finds entries whose GroupLSH is -1. Of user 3's rows, B and D have group 8 and drop out, and
    // late is past the end, which leaves A, E and F.
    ASSERT_TRUE(COperationLogDataProcess::SelectWithoutGroup(rows, -1, 3, t, t + 100));
    EXPECT_EQ(Tags(rows), (std::set<std::string>{"A", "E", "F"}));
    // With the end moved to t + 300 late comes in; E and F also have no group but fail category 4.
    ASSERT_TRUE(COperationLogDataProcess::SelectWithoutGroup(rows, 4, -1, t, t + 300));
    EXPECT_EQ(Tags(rows), (std::set<std::string>{"A", "late"}));
}

TEST_F(CLogTablesTest, UnknownCategoryThrowsBeforeAnyQuery)
{
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("A", 400, 3, -1, 9, m_t0)));
    CRecordingErrorHandler& handler = HandleErrors(true);
    // A query would fail on the locked file and reach the centre.
    CExclusiveLock lock(NetSysPath());
    // -2 shows that just -1 means "no filter"; other negative values are unknown categories like 7
    // and 22.
    for (int category : {7, 22, -2})
    {
        SCOPED_TRACE(category);
        std::vector<tagOperationLogData> rows(1);
        try
        {
            COperationLogDataProcess::Select(rows, category, -1, -1, -1, m_t0, m_t0);
            ADD_FAILURE() << "no error";
        }
        catch (const CError& error)
        {
            EXPECT_EQ(error.GetErrorCodeLevel1(), CError::UnknownEnumValue);
            EXPECT_STREQ(error.GetErrorMessage(), "未知的操作日志分类类型");
        }
        // The leftover row is gone although the call threw, so the list is cleared before the
        // category is checked.
        EXPECT_TRUE(rows.empty());
        EXPECT_THROW(COperationLogDataProcess::SelectWithoutGroup(rows, category, -1, m_t0, m_t0), CError);
    }
    EXPECT_TRUE(handler.m_vEntries.empty());
}

TEST_F(CLogTablesTest, SystemEntriesReadBackAndFilter)
{
    const int64_t t = m_t0;
    tagSystemLogData first = System(kQuoted, 1, 3, t);
    ASSERT_TRUE(CSystemLogDataProcess::Insert(first));
    tagSystemLogData wide = System("", 2, 3, t + 10);
    Set(wide.Content, FullWidthText(sizeof(wide.Content)));
    ASSERT_TRUE(CSystemLogDataProcess::Insert(wide));
    ASSERT_TRUE(CSystemLogDataProcess::Insert(System("C", 2, 4, t + 20)));
    ASSERT_TRUE(CSystemLogDataProcess::Insert(System("late", 1, 3, t + 200)));

    std::vector<tagSystemLogData> rows;
    // Begin and end are the same second, which finds the row because both bounds are inclusive.
    ASSERT_TRUE(CSystemLogDataProcess::Select(rows, 1, 3, t, t));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(rows[0].LSH, 0);
    EXPECT_EQ(rows[0].HappenTime, t);
    EXPECT_EQ(rows[0].LogType, 1);
    EXPECT_EQ(Text(rows[0].Content), kQuoted);
    EXPECT_EQ(rows[0].CurrentUserLSH, 3);
    EXPECT_EQ(Scalar("SELECT Content FROM TLog_System WHERE LogType = 1;"), kQuoted);

    struct Case
    {
        int type;
        int user;
        std::set<std::string> expected;
    };
    // Type and user must both match. For type 2 and user 3, the row C has the type but belongs to
    // user 4, so the wide row remains. The row "late" at t + 200 is out of range in each case.
    const std::vector<Case> cases = {
        {-1, -1, {kQuoted, FullWidthText(sizeof(wide.Content)), "C"}},
        {2, -1, {FullWidthText(sizeof(wide.Content)), "C"}},
        {-1, 4, {"C"}},
        {2, 3, {FullWidthText(sizeof(wide.Content))}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " user " << c.user);
        std::vector<tagSystemLogData> found(2);
        ASSERT_TRUE(CSystemLogDataProcess::Select(found, c.type, c.user, t, t + 100));
        EXPECT_EQ(Tags(found), c.expected);
    }
}

TEST_F(CLogTablesTest, PurgesKeepTheEntriesOfThatSecond)
{
    // One row before the cut-off, one on it and one after it, tagged "-1", "0" and "1". The purge
    // compares strictly, so the row of the cut-off second survives.
    for (int delta : {-1, 0, 1})
    {
        const std::string tag = std::to_string(delta);
        ASSERT_TRUE(COperationLogDataProcess::Insert(Operation(tag, 1, 3, -1, -1, m_t0 + delta)));
        ASSERT_TRUE(CSystemLogDataProcess::Insert(System(tag, 1, 3, m_t0 + delta)));
    }
    ASSERT_TRUE(COperationLogDataProcess::DeleteBefore(m_t0));
    ASSERT_TRUE(CSystemLogDataProcess::DeleteBefore(m_t0));

    std::vector<tagOperationLogData> operations;
    COperationLogDataProcess::Select(operations, -1, -1, -1, -1, m_t0 - 10, m_t0 + 10);
    EXPECT_EQ(Tags(operations), (std::set<std::string>{"0", "1"}));
    std::vector<tagSystemLogData> systems;
    CSystemLogDataProcess::Select(systems, -1, -1, m_t0 - 10, m_t0 + 10);
    EXPECT_EQ(Tags(systems), (std::set<std::string>{"0", "1"}));
}

TEST_F(CLogTablesTest, FailedStatementsAreReportedAndLoseNothing)
{
    ASSERT_TRUE(COperationLogDataProcess::Insert(Operation("kept", 1, 3, -1, -1, m_t0)));
    ASSERT_TRUE(CSystemLogDataProcess::Insert(System("kept", 1, 3, m_t0)));
    CRecordingErrorHandler& handler = HandleErrors(true);

    // The purges cut at m_t0 + 1, because the kept rows lie at m_t0: a cut-off of m_t0 would match
    // nothing, and a purge that wrongly went through would not be noticed.
    const std::vector<WriteCase> cases = {
        {"operation insert", "TLog_Operation",
         [this] { return COperationLogDataProcess::Insert(Operation("new", 1, 3, -1, -1, m_t0)); }},
        {"operation purge", "TLog_Operation",
         [this] { return COperationLogDataProcess::DeleteBefore(m_t0 + 1); }},
        {"system insert", "TLog_System",
         [this] { return CSystemLogDataProcess::Insert(System("new", 1, 3, m_t0)); }},
        {"system purge", "TLog_System", [this] { return CSystemLogDataProcess::DeleteBefore(m_t0 + 1); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);

    // A search on a locked file reports the failure and answers false with an empty list.
    {
        CExclusiveLock lock(NetSysPath());
        // The write cases above may have left entries, and the check below counts exactly one.
        handler.m_vEntries.clear();
        std::vector<tagOperationLogData> rows(1);
        EXPECT_FALSE(COperationLogDataProcess::Select(rows, -1, -1, -1, -1, m_t0, m_t0));
        EXPECT_TRUE(rows.empty());
        ASSERT_EQ(handler.m_vEntries.size(), 1u);
        EXPECT_EQ(handler.m_vEntries[0].level1, 3);
    }

    // Without a handler the error reaches the caller.
    handler.m_bAnswer = false;
    EXPECT_THROW(CSystemLogDataProcess::Insert(System("new", 1, 3, m_t0)), CError);
}

} // namespace
