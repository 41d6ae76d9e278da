#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/FixedText.h"
#include "GroupTestFixture.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogSearch.h"
#include "Public/CError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

class CPagedLogSearchTest : public CRootGroupFixture
{
protected:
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

    template <typename Row> static std::vector<Row> ReadAll(const LocalLogCondition& condition)
    {
        CLocalLogSearch search(condition);
        std::vector<Row> all;
        std::vector<Row> page;
        while (search.NextPage(page))
            all.insert(all.end(), page.begin(), page.end());
        return all;
    }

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
    const CHandle<CGroup> hLobby = Groups()->AddGroup("lobby");
    hLobby->AddStream(vecFirst[0], -1);
    const int32_t iCamera = Info(hLobby->AddStream(vecFirst[1], -1)).LSH;
    const int32_t a = hFirst->GetInfo()->LSH;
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
    EXPECT_EQ(4u, ReadAll<tagOperationLogData>({1, -1, 1, 7, -1, 0, 10000}).size());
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
            row.HappenTime = 5000 + (i % 3);
            row.LogType = i % 2;
            row.CurrentUserLSH = 1;
            ASSERT_TRUE(CSystemLogDataProcess::Insert(row));
        }
        ASSERT_TRUE(transaction.Commit());
    }
    CLocalLogSearch search({2, -1, -1, -1, -1, 0, 10000});
    EXPECT_EQ(1201, search.CountRows());
    std::vector<size_t> sizes;
    std::vector<tagSystemLogData> all;
    std::vector<tagSystemLogData> page;
    while (search.NextPage(page))
    {
        sizes.push_back(page.size());
        all.insert(all.end(), page.begin(), page.end());
    }
    EXPECT_EQ((std::vector<size_t>{500, 500, 201}), sizes);
    for (size_t i = 1; i < all.size(); ++i)
    {
        ASSERT_TRUE(all[i - 1].HappenTime < all[i].HappenTime ||
                    (all[i - 1].HappenTime == all[i].HappenTime && all[i - 1].LSH < all[i].LSH))
            << i;
    }
    EXPECT_EQ(601u, ReadAll<tagSystemLogData>({2, 0, -1, -1, -1, 0, 10000}).size());
    EXPECT_EQ(401u, ReadAll<tagSystemLogData>({2, -1, -1, -1, -1, 5000, 5000}).size());
    EXPECT_TRUE(ReadAll<tagSystemLogData>({2, -1, 2, -1, -1, 0, 10000}).empty());
}

// Bounds past what the stored text can hold are clamped to it: an open end far in the future finds the
// rows up to now, a range wholly before 1970 finds nothing.
TEST_F(CPagedLogSearchTest, BoundsPastWhatTheTextHoldsAreClampedToIt)
{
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

} // namespace
