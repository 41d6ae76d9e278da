/*
 * Exercises the alarm guard table and the alarm log table through the static functions of their
 * data classes, against the database that the base fixture provides. Log rows are built by a
 * helper, stored, selected again and compared by the tag each one carries in its Content. Times
 * are offsets from one fixed second in a pinned zone, so the expected periods and the stored time
 * text come out alike on each machine. The last test runs the writes against failing tables and
 * checks that errors are reported and nothing is lost.
 */
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "DataProcess/CAlarmLogDataProcess.h"
#include "TableTestSupport.h"

#include <set>

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CAlarmTablesTest : public CDataProcessTest
{
protected:
    // Builds a row without storing it. A key of -1 means the alarm has no such source: a decoder
    // alarm, for example, has -1 for device, channel and NVR.
    ALARM_LOG_DATA Alarm(const std::string& tag, int device, int channel, int nvr, int decoder, int64_t time,
                         int type, int user)
    {
        ALARM_LOG_DATA row;
        row.DeviceLSH = device;
        row.ChannelLSH = channel;
        row.NVRLSH = nvr;
        row.DecoderLSH = decoder;
        row.HappenTime = time;
        row.LogType = type;
        row.CurrentUserLSH = user;
        Set(row.Content, tag);
        return row;
    }

    // Takes the row by value, so the key that Insert writes into LSH reaches only this copy.
    // Callers must use the returned key; their own row stays without one.
    int Add(ALARM_LOG_DATA row)
    {
        EXPECT_TRUE(CAlarmLogDataProcess::Insert(row));
        EXPECT_GT(row.LSH, 0);
        return row.LSH;
    }

    // A set drops order and duplicates, so the tests that must notice a row returned twice also
    // compare rows.size().
    static std::set<std::string> Tags(const std::vector<ALARM_LOG_DATA>& rows)
    {
        std::set<std::string> tags;
        for (const ALARM_LOG_DATA& row : rows)
            tags.insert(Text(row.Content));
        return tags;
    }

    // Must stay declared before m_t0: members are initialised in this order, and LocalTime needs
    // the zone already pinned. In this notation the sign is reversed, so CST-8 is eight hours
    // ahead of UTC.
    CPinnedTimeZone m_zone{"CST-8"};
    const int64_t m_t0 = LocalTime(2012, 3, 4, 5, 6, 7);
};

TEST_F(CAlarmTablesTest, GuardRowsRoundTripAndLeaveOnlyWhenAllThreeKeysMatch)
{
    const std::vector<ALARM_GUARD_DATA> armed = {{5, -1, -1}, {-1, 7, -1}, {-1, -1, 9}};
    for (const ALARM_GUARD_DATA& row : armed)
        ASSERT_TRUE(CAlarmGuardDataProcess::Insert(row));

    // Starts with one stale element: SelectAll has to replace the content, otherwise four rows
    // would be counted instead of three.
    std::vector<ALARM_GUARD_DATA> rows(1);
    ASSERT_TRUE(CAlarmGuardDataProcess::SelectAll(rows));
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].DeviceLSH, armed[i].DeviceLSH);
        EXPECT_EQ(rows[i].NVRLSH, armed[i].NVRLSH);
        EXPECT_EQ(rows[i].DecoderLSH, armed[i].DecoderLSH);
    }

    // Near misses. {5, -1, 9} agrees with the first and the third row in two of three keys, {5, 7,
    // -1} with the first and the second. Both calls succeed and remove nothing, so matching no row
    // is not an error.
    ASSERT_TRUE(CAlarmGuardDataProcess::Delete({5, -1, 9}));
    ASSERT_TRUE(CAlarmGuardDataProcess::Delete({5, 7, -1}));
    CAlarmGuardDataProcess::SelectAll(rows);
    EXPECT_EQ(rows.size(), 3u);

    ASSERT_TRUE(CAlarmGuardDataProcess::Delete({-1, 7, -1}));
    CAlarmGuardDataProcess::SelectAll(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].DeviceLSH, 5);
    EXPECT_EQ(rows[1].DecoderLSH, 9);
}

TEST_F(CAlarmTablesTest, AlarmRowsReadBackAsWrittenWithTextsCutOnCharacters)
{
    ALARM_LOG_DATA row = Alarm(kQuoted, 5, 12, 3, 4, m_t0, 7, 2);
    // Fills the field to its limit with whole characters; it must come back uncut, unlike the
    // longer comment further down.
    Set(row.Details, FullWidthText(sizeof(row.Details)));
    Set(row.Comment, "'");
    row.IsSnapshot = true;
    row.SnapShotFileLSH = 44;
    const int key = Add(row);

    std::vector<ALARM_LOG_DATA> rows;
    // Begin and end are the same second, which finds the row only because both ends of the period
    // are included.
    ASSERT_TRUE(CAlarmLogDataProcess::Select(rows, -1, -1, {5}, {12}, m_t0, m_t0));
    ASSERT_EQ(rows.size(), 1u);
    const ALARM_LOG_DATA& got = rows[0];
    EXPECT_EQ(got.LSH, key);
    EXPECT_EQ(got.DeviceLSH, 5);
    EXPECT_EQ(got.ChannelLSH, 12);
    EXPECT_EQ(got.NVRLSH, 3);
    EXPECT_EQ(got.DecoderLSH, 4);
    EXPECT_EQ(got.HappenTime, m_t0);
    EXPECT_EQ(got.LogType, 7);
    EXPECT_EQ(Text(got.Content), kQuoted);
    EXPECT_EQ(Text(got.Details), FullWidthText(sizeof(got.Details)));
    EXPECT_EQ(got.CurrentUserLSH, 2);
    EXPECT_EQ(Text(got.Comment), "'");
    EXPECT_TRUE(got.IsSnapshot);
    EXPECT_EQ(got.SnapShotFileLSH, 44);
    // Stored as given: no doubled quotes in the data.
    EXPECT_EQ(Scalar("SELECT Content FROM TLog_Alarm;"), kQuoted);
    // The time is stored as local text, not as a number, so this value holds only in the pinned
    // zone.
    EXPECT_EQ(Scalar("SELECT HappenTime FROM TLog_Alarm;"), "2012-03-04 05:06:07");

    // A comment is stored whole; the record keeps what fits, cut before a split character.
    const std::string comment = OverWidthText(sizeof(got.Comment)) + " and more";
    ASSERT_TRUE(CAlarmLogDataProcess::UpdateComment(comment, key));
    EXPECT_EQ(Scalar("SELECT Comment FROM TLog_Alarm;"), comment);
    // Selecting again is needed because UpdateComment changes the database only, not the records
    // already read.
    CAlarmLogDataProcess::Select(rows, -1, -1, {5}, {12}, m_t0, m_t0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0].Comment), OverWidthKept(sizeof(got.Comment)));
}

TEST_F(CAlarmTablesTest, UpdateCommentChangesOnlyTheRowWithThatKey)
{
    // Two alarms with the same seven values in the same second.
    const int first = Add(Alarm("first", 5, 12, -1, -1, m_t0, 3, 1));
    // Only the key tells the two rows apart. An update that searched by the other values would
    // mark both as checked.
    const int second = Add(Alarm("second", 5, 12, -1, -1, m_t0, 3, 1));
    ASSERT_NE(first, second);

    ASSERT_TRUE(CAlarmLogDataProcess::UpdateComment("checked", first));
    std::vector<ALARM_LOG_DATA> rows;
    CAlarmLogDataProcess::Select(rows, -1, -1, {5}, {12}, m_t0, m_t0);
    ASSERT_EQ(rows.size(), 2u);
    for (const ALARM_LOG_DATA& row : rows)
        EXPECT_EQ(Text(row.Comment), row.LSH == first ? "checked" : "") << Text(row.Content);
}

TEST_F(CAlarmTablesTest, SelectByDevicesAndChannels)
{
    // The offsets from m_t0 give each row its own second, so a case can pick rows by period alone.
    // F and G have no device and must not turn up in a selection by device.
    Add(Alarm("A", 5, -1, -1, -1, m_t0, 3, 1)); // an alarm of the device itself
    Add(Alarm("B", 5, 12, -1, -1, m_t0 + 10, 3, 1));
    Add(Alarm("C", 5, 13, -1, -1, m_t0 + 20, 4, 2));
    Add(Alarm("D", 6, 12, -1, -1, m_t0 + 30, 5, 3));
    Add(Alarm("E", 7, 12, -1, -1, m_t0 + 40, 3, 1));
    Add(Alarm("F", -1, -1, 2, -1, m_t0 + 50, 3, 1));  // NVR
    Add(Alarm("G", -1, -1, -1, 9, m_t0 + 60, 3, 1));  // decoder
    Add(Alarm("H", 5, 12, -1, -1, m_t0 + 101, 3, 1)); // after the period

    struct Case
    {
        const char* name;
        int type;
        int user;
        std::vector<int> devices;
        std::vector<int> channels;
        int64_t begin;
        int64_t end;
        std::set<std::string> expected;
    };
    const int64_t t0 = m_t0;
    // A row matches when its device is listed and its channel is listed or -1. With devices 5 and
    // 6 and channel 12 that gives A, B and D; C has channel 13 and H lies one second past the end.
    // An empty list of either kind selects nothing, not even A, and -1 as type or user means no
    // filter.
    const std::vector<Case> cases = {
        {"no filters", -1, -1, {5, 6}, {12}, t0, t0 + 100, {"A", "B", "D"}},
        {"type and user", 3, 1, {5, 6}, {12}, t0, t0 + 100, {"A", "B"}},
        {"type only", 4, -1, {5, 6}, {12, 13}, t0, t0 + 100, {"C"}},
        {"user only", -1, 3, {5, 6}, {12, 13}, t0, t0 + 100, {"D"}},
        {"empty channel list", -1, -1, {5}, {}, t0, t0 + 100, {}},
        {"empty device list", -1, -1, {}, {12}, t0, t0 + 100, {}},
        {"one second", -1, -1, {5, 6, 7}, {12, 13}, t0 + 10, t0 + 10, {"B"}},
        {"both ends included", -1, -1, {5, 6, 7}, {12, 13}, t0 + 20, t0 + 40, {"C", "D", "E"}},
        {"-1 names no device", -1, -1, {-1}, {12}, t0, t0 + 100, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Two stale elements show that this overload clears the vector first, while the one
        // without device lists appends to it.
        std::vector<ALARM_LOG_DATA> rows(2);
        ASSERT_TRUE(
            CAlarmLogDataProcess::Select(rows, c.type, c.user, c.devices, c.channels, c.begin, c.end));
        EXPECT_EQ(Tags(rows), c.expected);
        EXPECT_EQ(rows.size(), c.expected.size());
    }
}

TEST_F(CAlarmTablesTest, DecoderAlarmsAreAppendedForTypeAnyOrEight)
{
    // Has type 8 but belongs to a device, so the overload without device lists must not return it.
    Add(Alarm("device", 5, -1, -1, -1, m_t0, 8, 1));
    Add(Alarm("G", -1, -1, -1, 9, m_t0 + 1, 8, 1));
    Add(Alarm("H", -1, -1, -1, 9, m_t0 + 2, 2, 2));
    Add(Alarm("late", -1, -1, -1, 9, m_t0 + 200, 8, 1));

    struct Case
    {
        int type;
        int user;
        std::set<std::string> expected;
    };
    // The type only decides whether decoder alarms are wanted at all; it is not compared with
    // LogType. Type 8 therefore returns H as well, whose own type is 2, while type 3 adds nothing.
    // The user is a real filter: user 2 leaves only H.
    const std::vector<Case> cases = {
        {3, -1, {"kept"}},
        {-1, -1, {"kept", "G", "H"}},
        {8, -1, {"kept", "G", "H"}},
        {8, 2, {"kept", "H"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " user " << c.user);
        std::vector<ALARM_LOG_DATA> rows(1);
        // A row already in the vector must survive, since this overload adds to the rows of an
        // earlier selection.
        Set(rows[0].Content, "kept");
        ASSERT_TRUE(CAlarmLogDataProcess::Select(rows, c.type, c.user, m_t0, m_t0 + 100));
        EXPECT_EQ(Tags(rows), c.expected);
        EXPECT_EQ(rows.size(), c.expected.size());
    }
}

TEST_F(CAlarmTablesTest, DeleteBeforeKeepsTheRowsOfThatSecond)
{
    Add(Alarm("old", 5, -1, -1, -1, m_t0 - 1, 3, 1));
    Add(Alarm("same", 5, -1, -1, -1, m_t0, 3, 1));
    Add(Alarm("new", 5, -1, -1, -1, m_t0 + 1, 3, 1));

    ASSERT_TRUE(CAlarmLogDataProcess::DeleteBefore(m_t0));
    std::vector<ALARM_LOG_DATA> rows;
    // The rows have channel -1, so the 1 matches none of them. It is there because an empty
    // channel list would return nothing.
    CAlarmLogDataProcess::Select(rows, -1, -1, {5}, {1}, m_t0 - 10, m_t0 + 10);
    EXPECT_EQ(Tags(rows), (std::set<std::string>{"same", "new"}));
}

TEST_F(CAlarmTablesTest, FailedWritesAreReportedAndLoseNothing)
{
    ASSERT_TRUE(CAlarmGuardDataProcess::Insert({5, -1, -1}));
    const int key = Add(Alarm("kept", 5, -1, -1, -1, m_t0, 3, 1));
    CRecordingErrorHandler& handler = HandleErrors(true);

    ALARM_LOG_DATA fresh = Alarm("new", 6, -1, -1, -1, m_t0, 3, 1);
    // The guard delete, the comment and the purge aim at rows stored above, so a write that got
    // through in part would show. The purge limit is m_t0 + 1 because a row of the limit's own
    // second is kept.
    const std::vector<WriteCase> cases = {
        {"guard insert", "TInfo_AlarmGuard",
         [] {
             return CAlarmGuardDataProcess::Insert({6, -1, -1});
         }},
        {"guard delete", "TInfo_AlarmGuard",
         [] {
             return CAlarmGuardDataProcess::Delete({5, -1, -1});
         }},
        {"log insert", "TLog_Alarm", [&fresh] { return CAlarmLogDataProcess::Insert(fresh); }},
        {"comment", "TLog_Alarm", [key] { return CAlarmLogDataProcess::UpdateComment("x", key); }},
        {"purge", "TLog_Alarm", [this] { return CAlarmLogDataProcess::DeleteBefore(m_t0 + 1); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    // The lambda holds fresh by reference, so a key assigned by a failed insert would be seen
    // here.
    EXPECT_EQ(fresh.LSH, -1);

    // Without a handler the error reaches the caller.
    handler.m_bAnswer = false;
    EXPECT_THROW(CAlarmLogDataProcess::Insert(fresh), CError);
}

} // namespace
