/*
 * Tests the recording schedule tables, which form a chain: a template has day rows, and a day
 * row's key owns the recording segments. The tests start from the rows the database is shipped
 * with, look up a day row by template and day, and then rewrite or damage the segments under its
 * key. Segments keep a time of day and no date, so the times written and the times read back
 * differ by date, and the zone is pinned to make both predictable.
 */
#include "DataProcess/CRecordScheduleDataProcess.h"
#include "DataProcess/CRecordScheduleTemplateDataProcess.h"
#include "DataProcess/CRecordingTimeDataProcess.h"
#include "TableTestSupport.h"

using namespace Vexmira;
using namespace TableTest;

namespace
{

class CRecordScheduleTablesTest : public CDataProcessTest
{
protected:
    // A time of day as the table reads it back: that local time on 4 January 1970.
    static int64_t TimeOfDay(int hour, int minute, int second)
    {
        // Under the pinned zone midnight gives 3 * 86400 - 8 * 3600 = 230400, so a real time of
        // day cannot be confused with the 0 that an unreadable text gives.
        return LocalTime(1970, 1, 4, hour, minute, second);
    }

    // Segments refer to the day row's key, not to template and day, so tests need this lookup
    // first. A missing row is recorded as a failure and answered with -1, but the calling test
    // goes on.
    static int DayRow(int templateNo, int day)
    {
        std::vector<tagRecordScheduleData> days;
        EXPECT_TRUE(CRecordScheduleDataProcess::SelectByTemplate(days, templateNo));
        for (const tagRecordScheduleData& row : days)
        {
            if (row.DayOfWeek == day)
                return row.LSH;
        }
        ADD_FAILURE() << "no day row " << templateNo << "/" << day;
        return -1;
    }

    CPinnedTimeZone m_zone{"CST-8"};
};

TEST_F(CRecordScheduleTablesTest, TemplatesAndDayRowsInOrder)
{
    std::vector<tagRecordScheduleTemplateData> templates(1);
    ASSERT_TRUE(CRecordScheduleTemplateDataProcess::SelectAll(templates));
    ASSERT_EQ(templates.size(), 66u);
    // Index i holds template i + 1; the rename test relies on this when it reads template 5 at
    // index 4.
    for (size_t i = 0; i < templates.size(); ++i)
        EXPECT_EQ(templates[i].No, static_cast<int>(i) + 1);

    std::vector<tagRecordScheduleData> days(1);
    ASSERT_TRUE(CRecordScheduleDataProcess::SelectByTemplate(days, 12));
    ASSERT_EQ(days.size(), 8u);
    for (size_t i = 0; i < days.size(); ++i)
    {
        EXPECT_EQ(days[i].DayOfWeek, static_cast<int>(i));
        EXPECT_EQ(days[i].TemplateNo, 12);
        EXPECT_GT(days[i].LSH, 0);
    }
    // One past the last template: an unknown number is a successful search with no rows, not an
    // error.
    ASSERT_TRUE(CRecordScheduleDataProcess::SelectByTemplate(days, 67));
    EXPECT_TRUE(days.empty());
}

TEST_F(CRecordScheduleTablesTest, RenameStoresTheNameAsGivenWithinTheField)
{
    // Pairs of the name given and the name kept, for a field of 65. The long name is already
    // shortened when it is stored, as the raw query below finds the kept text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {kQuoted, kQuoted},
        {FullWidthText(65), FullWidthText(65)},
        {OverWidthText(65), OverWidthKept(65)},
    };
    for (const auto& [name, kept] : cases)
    {
        ASSERT_TRUE(CRecordScheduleTemplateDataProcess::Rename(name, 5));
        EXPECT_EQ(Scalar("SELECT Name FROM TCfg_RecordScheduleTemplate WHERE No = 5;"), kept);
        std::vector<tagRecordScheduleTemplateData> templates;
        CRecordScheduleTemplateDataProcess::SelectAll(templates);
        ASSERT_EQ(templates.size(), 66u);
        EXPECT_EQ(Text(templates[4].Name), kept);
        // Template 6 is still unnamed, so the rename touched the one row it was asked to.
        EXPECT_EQ(Text(templates[5].Name), "");
    }
}

TEST_F(CRecordScheduleTablesTest, RewrittenDayComesBackByBeginTime)
{
    const int day = DayRow(1, 2);
    const int neighbour = DayRow(1, 3);
    // The shipped day already has a segment, which has to go before the three new ones are
    // counted.
    ASSERT_TRUE(CRecordingTimeDataProcess::DeleteBySchedule(day));
    std::vector<tagRecordingTimeData> segments(1);
    ASSERT_TRUE(CRecordingTimeDataProcess::SelectBySchedule(segments, day));
    EXPECT_TRUE(segments.empty());

    const int64_t base = LocalTime(2013, 5, 6, 0, 0, 0);
    // Written in the order 18:00, 08:00, 00:00, the reverse of the expected reading order. The
    // second end, 12 * 3600 + 30, is 12:00:30.
    const struct
    {
        int64_t begin;
        int64_t end;
        int type;
    } written[] = {
        {base + 18 * 3600, base + 20 * 3600, 1},
        {base + 8 * 3600, base + 12 * 3600 + 30, 3},
        // The end at midnight of the next day keeps only its time of day.
        {base, base + 24 * 3600, 0},
    };
    std::vector<int> keys;
    for (const auto& w : written)
    {
        tagRecordingTimeData row;
        row.BeginTime = w.begin;
        row.EndTime = w.end;
        row.RecordType = w.type;
        row.RecordScheduleLSH = day;
        ASSERT_TRUE(CRecordingTimeDataProcess::Insert(row));
        EXPECT_GT(row.LSH, 0);
        keys.push_back(row.LSH);
    }
    // Keys rise in the order of insertion. The midnight segment has the highest key and still
    // comes first below, which proves that the order follows the begin time.
    EXPECT_LT(keys[0], keys[1]);
    EXPECT_LT(keys[1], keys[2]);

    ASSERT_TRUE(CRecordingTimeDataProcess::SelectBySchedule(segments, day));
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].LSH, keys[2]);
    EXPECT_EQ(segments[0].BeginTime, TimeOfDay(0, 0, 0));
    // Begin and end are both 00:00:00 here: the 24 hours between them cannot be told from the
    // stored times.
    EXPECT_EQ(segments[0].EndTime, TimeOfDay(0, 0, 0));
    EXPECT_EQ(segments[0].RecordType, 0);
    EXPECT_EQ(segments[1].BeginTime, TimeOfDay(8, 0, 0));
    EXPECT_EQ(segments[1].EndTime, TimeOfDay(12, 0, 30));
    EXPECT_EQ(segments[1].RecordType, 3);
    EXPECT_EQ(segments[1].RecordScheduleLSH, day);
    EXPECT_EQ(segments[2].BeginTime, TimeOfDay(18, 0, 0));
    EXPECT_EQ(Scalar("SELECT EndTime FROM TCfg_RecordingTime WHERE LSH = " + std::to_string(keys[1]) + ";"),
              "12:00:30");

    // The neighbouring day keeps its shipped segment.
    ASSERT_TRUE(CRecordingTimeDataProcess::SelectBySchedule(segments, neighbour));
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].EndTime, TimeOfDay(23, 59, 59));
}

TEST_F(CRecordScheduleTablesTest, TimeTexts)
{
    // The date is dropped, and -1, which is no time, gives the zero text.
    EXPECT_EQ(CRecordingTimeDataProcess::FormatTime(LocalTime(2013, 5, 6, 7, 8, 9)), "07:08:09");
    EXPECT_EQ(CRecordingTimeDataProcess::FormatTime(-1), "00:00:00");

    // A stored text of another length reads back as 0.
    const int day = DayRow(1, 0);
    // '8:00:00' has seven characters instead of eight. The end is left alone and still reads
    // correctly, so one bad text does not spoil the row.
    ASSERT_TRUE(ExecuteSQL("UPDATE TCfg_RecordingTime SET BeginTime = '8:00:00' WHERE RecordScheduleLSH = ?;",
                           {day}));
    std::vector<tagRecordingTimeData> segments;
    CRecordingTimeDataProcess::SelectBySchedule(segments, day);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].BeginTime, 0);
    EXPECT_EQ(segments[0].EndTime, TimeOfDay(23, 59, 59));
}

TEST_F(CRecordScheduleTablesTest, FailedStatementsAreReportedAndLoseNothing)
{
    const int day = DayRow(1, 0);
    CRecordingErrorHandler& handler = HandleErrors(true);
    tagRecordingTimeData fresh;
    fresh.BeginTime = LocalTime(2013, 5, 6, 1, 0, 0);
    fresh.EndTime = LocalTime(2013, 5, 6, 2, 0, 0);
    fresh.RecordScheduleLSH = day;
    // fresh is captured by reference so that its key can be checked after the failed inserts; day
    // is copied.
    const std::vector<WriteCase> cases = {
        {"rename", "TCfg_RecordScheduleTemplate",
         [] { return CRecordScheduleTemplateDataProcess::Rename("x", 1); }},
        {"segment insert", "TCfg_RecordingTime",
         [&fresh] { return CRecordingTimeDataProcess::Insert(fresh); }},
        {"day delete", "TCfg_RecordingTime",
         [day] { return CRecordingTimeDataProcess::DeleteBySchedule(day); }},
    };
    for (const WriteCase& c : cases)
        ExpectFailuresAreReportedAndLoseNothing(handler, NetSysPath(), c);
    EXPECT_EQ(fresh.LSH, -1);
}

} // namespace
