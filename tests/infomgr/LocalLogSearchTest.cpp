/*
 * Exercises the paged log search: rows are written through the data process classes and read back
 * with CLocalLogSearch. A LocalLogCondition is filled by position: log kind (0 alarm, 1 operation,
 * 2 system), type or category, user, group, stream, first and last second, where -1 leaves a
 * filter open. ReadAll takes a search from its first page to its last, and the results are held
 * against the whole-result searches, CountRows or fixed lists and numbers. Rows go in first, the
 * bulk ones in a transaction that is committed before the search starts.
 */
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "GroupTestFixture.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogSearch.h"
#include "Public/CError.h"
#include "Public/FormatDateTime.h"
#include "support/LocalTimeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

class CPagedLogSearchTest : public CRootGroupFixture
{
protected:
    // Returns void because ASSERT_TRUE needs that. A failed insert ends only this helper; the
    // calling test runs on, already marked as failed.
    static void AddAlarm(int32_t iDevice, int32_t iChannel, int32_t iDecoder, int32_t iType,
                         int64_t i64Time = 5000)
    {
        ALARM_LOG_DATA row;
        row.DeviceLSH = iDevice;
        row.ChannelLSH = iChannel;
        row.DecoderLSH = iDecoder;
        row.HappenTime = i64Time;
        row.LogType = iType;
        row.CurrentUserLSH = 1;
        ASSERT_TRUE(CAlarmLogDataProcess::Insert(row));
    }

    // Row has to match the log kind in the condition's first field, for example tagSystemLogData
    // for 2. NextPage replaces the content of page, so the rows are gathered in a second vector
    // until it returns false.
    template <typename Row> static std::vector<Row> ReadAll(const LocalLogCondition& condition)
    {
        CLocalLogSearch search(condition);
        std::vector<Row> all;
        std::vector<Row> page;
        while (search.NextPage(page))
            all.insert(all.end(), page.begin(), page.end());
        return all;
    }

    // Sorted so that two searches can be compared whatever order they list rows in. Duplicates
    // stay in, so a row found twice makes the comparison fail.
    static std::vector<int32_t> Keys(const std::vector<ALARM_LOG_DATA>& rows)
    {
        std::vector<int32_t> keys;
        for (const ALARM_LOG_DATA& row : rows)
            keys.push_back(row.LSH);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

// The paged search finds what the whole-result searches find, the decoder alarms included once.
TEST_F(CPagedLogSearchTest, AlarmPagesFindWhatTheFullSearchFinds)
{
    const CHandle<CDevice> hFirst =
        Manager()->AddCompanyDevice("first", "192.0.2.1", PORT, "admin", "pw", 3, 3);
    const CHandle<CDevice> hLoose =
        Manager()->AddCompanyDevice("loose", "192.0.2.3", PORT, "admin", "pw", 3, 1);
    const auto vecFirst = ChannelsOf(hFirst);
    // The third channel and the loose device stay out of the lobby, which gives the group filter
    // rows to leave out.
    const CHandle<CGroup> hLobby = Groups()->AddGroup("lobby");
    hLobby->AddStream(vecFirst[0], -1);
    const int32_t iCamera = Info(hLobby->AddStream(vecFirst[1], -1)).LSH;
    const int32_t a = hFirst->GetInfo()->LSH;
    // The rows name a channel, just a device, or just a decoder (key 4, type 5). The last one
    // repeats the first at second 20000, past the searched end of 10000.
    AddAlarm(a, vecFirst[0]->GetInfo()->LSH, -1, 3);
    AddAlarm(a, vecFirst[1]->GetInfo()->LSH, -1, 3);
    AddAlarm(a, -1, -1, 8);
    AddAlarm(a, vecFirst[2]->GetInfo()->LSH, -1, 3);
    AddAlarm(hLoose->GetInfo()->LSH, -1, -1, 3);
    AddAlarm(-1, -1, 4, 5);
    AddAlarm(a, vecFirst[0]->GetInfo()->LSH, -1, 3, 20000);

    CLocalLogMgr& mgr = *CSingleton<CLocalLogMgr>::GetInstance();
    const int32_t iLobby = hLobby->GetInfo()->LSH;
    struct Case
    {
        int32_t minor, group, stream;
    };
    const Case cases[] = {{-1, -1, -1},           {3, -1, -1},           {8, -1, -1},
                          {-1, iLobby, -1},       {-1, iLobby, iCamera}, {5, iLobby, -1},
                          {-1, iLobby + 1000, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.minor) + "/" + std::to_string(c.group) + "/" +
                     std::to_string(c.stream));
        std::vector<ALARM_LOG_DATA> expected;
        // Both calls fill the same vector. SearchDecoderAlarmLog takes no group or stream, so the
        // paged search has to return the decoder alarms of the wanted type even when a group is
        // chosen, as in {5, iLobby, -1}.
        mgr.SearchAlarmLog(expected, c.minor, -1, c.group, c.stream, 0, 10000);
        mgr.SearchDecoderAlarmLog(expected, c.minor, -1, 0, 10000);
        const LocalLogCondition condition{0, c.minor, -1, c.group, c.stream, 0, 10000};
        const auto found = ReadAll<ALARM_LOG_DATA>(condition);
        EXPECT_EQ(Keys(expected), Keys(found));
        CLocalLogSearch counter(condition);
        EXPECT_EQ(static_cast<int64_t>(found.size()), counter.CountRows());
    }
}

TEST_F(CPagedLogSearchTest, OperationPagesOfAGroupAddTheEntriesWithoutAGroup)
{
    for (int32_t iGroup : {7, 8, -1})
    {
        for (int32_t iCode : {206, 207})
        {
            tagOperationLogData row;
            row.GroupLSH = iGroup;
            row.HappenTime = 5000;
            row.LogType = iCode;
            row.CurrentUserLSH = 1;
            CopyFixedText(row.Content, std::to_string(iGroup));
            ASSERT_TRUE(COperationLogDataProcess::Insert(row));
        }
    }
    // Of the six rows, two belong to group 7 and two have group -1; the two of group 8 stay out.
    EXPECT_EQ(4u, ReadAll<tagOperationLogData>({1, -1, 1, 7, -1, 0, 10000}).size());
    // Category 2 takes in code 206 but not 207, which leaves one row of group 7 and one without a
    // group.
    const auto network = ReadAll<tagOperationLogData>({1, 2, -1, 7, -1, 0, 10000});
    ASSERT_EQ(2u, network.size());
    EXPECT_EQ(206, network[0].LogType);
    EXPECT_EQ(6u, ReadAll<tagOperationLogData>({1, -1, -1, -1, -1, 0, 10000}).size());
    EXPECT_TRUE(ReadAll<tagOperationLogData>({1, -1, 2, -1, -1, 0, 10000}).empty());
    // A category without codes is refused before anything is read.
    EXPECT_THROW(CLocalLogSearch({1, 7, -1, -1, -1, 0, 10000}), CError);
}

// Pages go on after the last row's (time, key), also through rows of one second split over two pages.
TEST_F(CPagedLogSearchTest, PagesSplitEqualTimesWithoutLossOrRepeat)
{
    {
        CNetSysTransaction transaction;
        for (int i = 0; i < 1201; ++i)
        {
            tagSystemLogData row;
            // 1201 rows share three seconds: 401 at 5000 and 400 each at 5001 and 5002. The
            // alternating types give 601 rows of type 0.
            row.HappenTime = 5000 + (i % 3);
            row.LogType = i % 2;
            row.CurrentUserLSH = 1;
            ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
        }
        ASSERT_TRUE(transaction.Commit());
    }
    CLocalLogSearch search({2, -1, -1, -1, -1, 0, 10000});
    // Counting must not use up rows: the paging below runs on the same object and still starts at
    // the first one.
    EXPECT_EQ(1201, search.CountRows());
    std::vector<size_t> sizes;
    std::vector<tagSystemLogData> all;
    std::vector<tagSystemLogData> page;
    while (search.NextPage(page))
    {
        sizes.push_back(page.size());
        all.insert(all.end(), page.begin(), page.end());
    }
    // The first page holds the 401 rows of 5000 and 99 of 5001, the second the other 301 of 5001
    // and 199 of 5002, the third the last 201. Both page breaks fall between rows of equal time.
    EXPECT_EQ((std::vector<size_t>{500, 500, 201}), sizes);
    // Strictly rising (time, key) pairs rule out a repeated row; with page sizes that add up to
    // 1201, none can be lost either.
    for (size_t i = 1; i < all.size(); ++i)
    {
        ASSERT_TRUE(all[i - 1].HappenTime < all[i].HappenTime ||
                    (all[i - 1].HappenTime == all[i].HappenTime && all[i - 1].LSH < all[i].LSH))
            << i;
    }
    EXPECT_EQ(601u, ReadAll<tagSystemLogData>({2, 0, -1, -1, -1, 0, 10000}).size());
    // Both bounds are inclusive, so a range of a single second finds its 401 rows.
    EXPECT_EQ(401u, ReadAll<tagSystemLogData>({2, -1, -1, -1, -1, 5000, 5000}).size());
    EXPECT_TRUE(ReadAll<tagSystemLogData>({2, -1, 2, -1, -1, 0, 10000}).empty());
}

// Bounds past what the stored text can hold are clamped to it: an open end far in the future finds the
// rows up to now, a range wholly before 1970 finds nothing.
TEST_F(CPagedLogSearchTest, BoundsPastWhatTheTextHoldsAreClampedToIt)
{
    // The last row lies two days before 9999-12-31 00:00 UTC, so its local text stays within
    // four-digit years in any time zone.
    for (const int64_t i64Time : {int64_t{5000}, int64_t{1700000000}, int64_t{253402214400 - 86400 * 2}})
    {
        tagSystemLogData row;
        row.HappenTime = i64Time;
        row.CurrentUserLSH = 1;
        ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
    }
    struct Case
    {
        const char* name;
        int64_t i64Start;
        int64_t i64End;
        size_t found;
    };
    // 253402300800 is the first second of the year 10000 in UTC. An end cut back to the limit
    // still takes in the third row, while a start cut back to it lies after that row.
    const Case cases[] = {
        {"within the text's years", 0, 1800000000, 2},
        {"an end after 9999-12-31", 0, 253402300800 + 86400 * 366, 3},
        {"the largest end there is", 0, INT64_MAX, 3},
        {"a start after 9999-12-31", 253402300800 + 86400, INT64_MAX, 0},
        {"a start before 1970", -86400 * 365, 6000, 1},
        {"a range wholly before 1970", -86400 * 365, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, ReadAll<tagSystemLogData>({2, -1, -1, -1, -1, c.i64Start, c.i64End}).size());
    }
}

// The local text of the repeated autumn hour names two hours: entries of each pass are kept apart by
// ranges, listed in time order also across a page's end, and read back at their own time; a row
// written without its time in seconds is still found by its text.
TEST_F(CPagedLogSearchTest, TheRepeatedAutumnHourKeepsItsTwoPassesApart)
{
    CTimeZonePin zone;
    zone.Pin("Europe/Berlin");
    // 25 October 2026: at 03:00 summer time the clocks go back to 02:00.
    const int64_t i64First = LocalTime(2026, 10, 25, 1, 0, 0) + 3600;
    const int64_t i64Second = i64First + 3600;
    ASSERT_EQ(LocalTime(2026, 10, 25, 3, 0, 0), i64Second + 3600);
    ASSERT_EQ(FormatDateTime(i64First), FormatDateTime(i64Second));

    struct Entry
    {
        const char* content;
        int64_t i64Time;
    };
    // Written out of time order; the old row keeps only its text.
    const std::vector<Entry> entries = {
        {"second 02:20", i64Second + 1200}, {"second 02:50", i64Second + 3000},
        {"first 02:10", i64First + 600},    {"first 02:40", i64First + 2400},
        {"before 01:50", i64First - 600},   {"after 03:05", i64Second + 3900},
        {"old 01:30", i64First - 1800}};
    const auto addRows = [](int64_t i64Time, const char* content, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            tagSystemLogData row;
            row.HappenTime = i64Time;
            row.CurrentUserLSH = 1;
            CopyFixedText(row.Content, content);
            ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
        }
    };
    {
        CNetSysTransaction transaction;
        // So many earlier rows that the first page ends within the repeated hour.
        addRows(i64First - 5400, "filler 00:30", 497);
        for (const Entry& e : entries)
            addRows(e.i64Time, e.content, 1);
        // Without HappenUtc only the local text gives the time. 01:30 occurs once that night, so
        // the text still names a single second.
        ASSERT_TRUE(ExecuteSQL("UPDATE TLog_System SET HappenUtc = NULL WHERE Content = 'old 01:30';"));
        ASSERT_TRUE(transaction.Commit());
    }
    const auto contents = [](const std::vector<tagSystemLogData>& rows, bool bFillers)
    {
        std::vector<std::string> out;
        for (const tagSystemLogData& row : rows)
        {
            if (bFillers || std::string(row.Content) != "filler 00:30")
                out.emplace_back(row.Content);
        }
        return out;
    };

    struct Case
    {
        const char* name;
        int64_t i64Start;
        int64_t i64End;
        std::vector<std::string> found;
    };
    // The ranges start after the fillers of 00:30, so CountRows can be compared with the listed
    // rows alone. In the third range both bounds read 02:30 as text, yet the rows between them
    // read 02:40 and 02:20: only the time in seconds places them there.
    const Case cases[] = {
        {"the first pass", i64First, i64First + 3599, {"first 02:10", "first 02:40"}},
        {"the second pass", i64Second, i64Second + 3599, {"second 02:20", "second 02:50"}},
        {"first 02:30 to second 02:30", i64First + 1800, i64Second + 1800, {"first 02:40", "second 02:20"}},
        {"the first pass's end", i64First + 2400, i64First + 2400, {"first 02:40"}},
        {"the old row by its text", i64First - 1800, i64First - 1800, {"old 01:30"}},
        {"the night",
         i64First - 3600,
         i64Second + 7200,
         {"old 01:30", "before 01:50", "first 02:10", "first 02:40", "second 02:20", "second 02:50",
          "after 03:05"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LocalLogCondition condition{2, -1, -1, -1, -1, c.i64Start, c.i64End};
        EXPECT_EQ(c.found, contents(ReadAll<tagSystemLogData>(condition), false));
        EXPECT_EQ(static_cast<int64_t>(c.found.size()), CLocalLogSearch(condition).CountRows());
        std::vector<tagSystemLogData> whole;
        // Select is held to the same rows but not to their order, hence the sorting of both lists.
        ASSERT_TRUE(CSystemLogDataProcess::Select(whole, -1, -1, c.i64Start, c.i64End));
        std::vector<std::string> found = contents(whole, false);
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = c.found;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, found);
    }

    // Page by page: the first page takes the rest of the repeated hour, everything in time order and
    // at its own time.
    CLocalLogSearch search({2, -1, -1, -1, -1, 0, INT64_MAX});
    std::vector<tagSystemLogData> all;
    std::vector<tagSystemLogData> page;
    std::vector<size_t> sizes;
    while (search.NextPage(page))
    {
        sizes.push_back(page.size());
        all.insert(all.end(), page.begin(), page.end());
    }
    // 497 fillers, the two entries before 02:00 and "first 02:10" make 500 rows. The page then
    // runs on through the three entries left in the repeated hour to 503, and "after 03:05" is
    // left for the second page.
    EXPECT_EQ((std::vector<size_t>{503, 1}), sizes);
    EXPECT_EQ((std::vector<std::string>{"old 01:30", "before 01:50", "first 02:10", "first 02:40",
                                        "second 02:20", "second 02:50", "after 03:05"}),
              contents(all, false));
    for (const tagSystemLogData& row : all)
    {
        SCOPED_TRACE(row.Content);
        // Fillers are not among the entries, so a row without a match is expected at the fillers'
        // time, 00:30.
        const auto entry =
            std::find_if(entries.begin(), entries.end(),
                         [&](const Entry& e) { return row.Content == std::string(e.content); });
        EXPECT_EQ(entry == entries.end() ? i64First - 5400 : entry->i64Time, row.HappenTime);
    }

    // The alarm and operation logs keep their passes apart the same way.
    for (const int64_t i64Time : {i64Second + 600, i64First + 600})
    {
        // Both times read 02:10 as local text, and the later one is written first.
        AddAlarm(-1, -1, 1, 8, i64Time);
        tagOperationLogData operation;
        operation.HappenTime = i64Time;
        operation.LogType = 1;
        operation.CurrentUserLSH = 1;
        ASSERT_TRUE(COperationLogDataProcess::Insert(operation));
    }
    // A pass runs from its first second to 3599 seconds later; one second more would take in the
    // start of the next hour.
    for (const int64_t i64Pass : {i64First, i64Second})
    {
        const std::vector<ALARM_LOG_DATA> alarms =
            ReadAll<ALARM_LOG_DATA>({0, -1, -1, -1, -1, i64Pass, i64Pass + 3599});
        ASSERT_EQ(1u, alarms.size());
        EXPECT_EQ(i64Pass + 600, alarms[0].HappenTime);
        const std::vector<tagOperationLogData> operations =
            ReadAll<tagOperationLogData>({1, -1, -1, -1, -1, i64Pass, i64Pass + 3599});
        ASSERT_EQ(1u, operations.size());
        EXPECT_EQ(i64Pass + 600, operations[0].HappenTime);
    }
    zone.Restore();
}

} // namespace
