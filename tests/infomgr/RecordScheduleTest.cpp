/*
 * Tests how record-schedule templates are loaded, searched, changed and stored. A manager reads
 * them from the database on the first GetSchedule and then hands out pointers to the templates it
 * keeps; changes to a template go to the rows as well, which a second manager then reads back.
 * Indexes start at zero while template numbers start at one, so index 0 is template 1. Times are
 * built as local time in a pinned zone.
 */
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CRecordScheduleMgr.h"
#include "InfoMgrTestFixture.h"
#include "Public/CError.h"
#include "support/LocalTimeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vexmira;

namespace
{

// A manager of its own per test, so that every test loads from its own fresh database.
class CFreshScheduleMgr : public CRecordScheduleMgr
{
};

class CRecordScheduleTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // A zone without daylight saving, so that times of day on different dates compare plainly.
        m_zone.Pin("CST-8");
    }

    void TearDown() override
    {
        // The zone is put back before the base class cleans up, the reverse of SetUp.
        m_zone.Restore();
        CInfoMgrFixture::TearDown();
    }

    // Every day of the week holds the same segments.
    static RecordScheduleWeek SameEveryDay(const std::vector<RecordTimeSegment>& day, size_t days = 8)
    {
        // The default of eight stands for the seven weekdays and the holiday, which is the last
        // entry, at index 7.
        return RecordScheduleWeek(days, day);
    }

    static RecordTimeSegment AllDay(int type)
    {
        // The date is arbitrary, as segments compare by time of day. The end is 23:59:59, as in
        // the shipped all-day templates.
        return {LocalTime(2020, 6, 1, 0, 0, 0), LocalTime(2020, 6, 1, 23, 59, 59), type};
    }

    // Takes the key of a day row, not a template number; DayLsh supplies it.
    static int64_t SegmentRows(int dayLsh)
    {
        return QueryValue("SELECT COUNT(*) FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ?;", {dayLsh});
    }

    // The template number counts from one and the day from zero, so DayLsh(1, 3) is the fourth day
    // of the template at index 0.
    static int DayLsh(int templateNo, int day)
    {
        return static_cast<int>(
            QueryValue("SELECT LSH FROM TCfg_RecordSchedule WHERE TemplateNo = ? AND DayOfWeek = ?;",
                       {templateNo, day}));
    }

    CTimeZonePin m_zone;
};

TEST_F(CRecordScheduleTest, ShippedTemplatesLoadOnFirstUse)
{
    CFreshScheduleMgr mgr;
    CScheduleTemplate* pFirst = mgr.GetSchedule(0);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(1, pFirst->GetID());
    ASSERT_NE(nullptr, mgr.GetSchedule(65));
    EXPECT_EQ(66, mgr.GetSchedule(65)->GetID());
    EXPECT_EQ(nullptr, mgr.GetSchedule(66));
    EXPECT_EQ(nullptr, mgr.GetSchedule(-1));
    // A second call must return the same object; loading again would leave callers with pointers
    // to old templates.
    EXPECT_EQ(pFirst, mgr.GetSchedule(0));

    // Template 1 records all day every day; template 2 from 08:00 to 17:59:59 on the five workdays.
    std::vector<RecordTimeSegment> segments;
    for (int day = 0; day < CScheduleTemplate::DaysOfWeek; ++day)
    {
        pFirst->GetDaySegments(day, segments);
        ASSERT_EQ(1u, segments.size());
        EXPECT_EQ("00:00:00", CRecordingTimeDataProcess::FormatTime(segments[0].BeginTime));
        EXPECT_EQ("23:59:59", CRecordingTimeDataProcess::FormatTime(segments[0].EndTime));
        EXPECT_EQ(0, segments[0].RecordType);

        mgr.GetSchedule(1)->GetDaySegments(day, segments);
        // Days 0 to 4 have one segment; days 5 and 6 and the holiday at 7 have none.
        EXPECT_EQ(day < 5 ? 1u : 0u, segments.size());
    }
    mgr.GetSchedule(0)->GetDaySegments(8, segments);
    EXPECT_TRUE(segments.empty());
}

// The block is a start index and a length: 55 with 11 covers indexes 55 to 65. The result counts
// from the start of the whole list, so the match for type 1 is 57, not 2.
TEST_F(CRecordScheduleTest, FindScheduleLooksOnlyAtItsBlock)
{
    CFreshScheduleMgr mgr;
    ASSERT_NE(nullptr, mgr.GetSchedule(0));

    // Template 1 and template 56 both record all day with type 0; template 58 with type 1.
    const RecordScheduleWeek allDay = SameEveryDay({AllDay(0)});
    EXPECT_EQ(0, mgr.FindSchedule(allDay, 0, 11, 0));
    EXPECT_EQ(55, mgr.FindSchedule(allDay, 55, 11, 0));
    EXPECT_EQ(57, mgr.FindSchedule(SameEveryDay({AllDay(1)}), 55, 11, 0));
    // The all-day template of type 1 sits at index 57, before this block, and must not be found.
    EXPECT_EQ(-1, mgr.FindSchedule(SameEveryDay({AllDay(1)}), 60, 11, 0));
    // An empty week matches the first empty template of the block; the block ends at the last one.
    EXPECT_EQ(60, mgr.FindSchedule(SameEveryDay({}), 60, 11, 0));
    EXPECT_EQ(-1, mgr.FindSchedule(SameEveryDay({}), 66, 11, 0));
    // A week of seven days ignores the holiday; other lengths match nothing.
    EXPECT_EQ(0, mgr.FindSchedule(SameEveryDay({AllDay(0)}, 7), 0, 11, 0));
    // The block spans all 66 templates here, so only the length of the week can be the reason for
    // finding nothing.
    EXPECT_EQ(-1, mgr.FindSchedule(SameEveryDay({AllDay(0)}, 6), 0, 66, 0));
    EXPECT_EQ(-1, mgr.FindSchedule(SameEveryDay({AllDay(0)}, 9), 0, 66, 0));
}

TEST_F(CRecordScheduleTest, SegmentsCompareByTimeOfDayOnly)
{
    CFreshScheduleMgr mgr;
    CScheduleTemplate* pTemplate = mgr.GetSchedule(4);
    ASSERT_NE(nullptr, pTemplate);
    const RecordTimeSegment morning = {LocalTime(2021, 3, 10, 8, 0, 0), LocalTime(2021, 3, 10, 12, 0, 0), 3};
    // Only day 0 is filled. The match below also needs the other weekdays of this template to be
    // empty, as they are in the week it is compared with.
    pTemplate->SetDaySegments({morning}, 0);

    RecordScheduleWeek week = SameEveryDay({}, 7);
    week[0] = {{LocalTime(1999, 12, 31, 8, 0, 0), LocalTime(1999, 12, 31, 12, 0, 0), 3}};
    EXPECT_TRUE(pTemplate->MatchesWeek(week));
    // The times still agree, so the record type alone breaks the match. The next week restores the
    // type and begins one second late instead.
    week[0][0].RecordType = 4;
    EXPECT_FALSE(pTemplate->MatchesWeek(week));
    week[0] = {{LocalTime(1999, 12, 31, 8, 0, 1), LocalTime(1999, 12, 31, 12, 0, 0), 3}};
    EXPECT_FALSE(pTemplate->MatchesWeek(week));
}

TEST_F(CRecordScheduleTest, PrefixComparisonHonoursTheSegmentLimit)
{
    CFreshScheduleMgr mgr;
    CScheduleTemplate* pTemplate = mgr.GetSchedule(5);
    ASSERT_NE(nullptr, pTemplate);
    const RecordTimeSegment first = {LocalTime(2020, 1, 1, 1, 0, 0), LocalTime(2020, 1, 1, 2, 0, 0), 0};
    const RecordTimeSegment second = {LocalTime(2020, 1, 1, 3, 0, 0), LocalTime(2020, 1, 1, 4, 0, 0), 0};
    const RecordTimeSegment third = {LocalTime(2020, 1, 1, 5, 0, 0), LocalTime(2020, 1, 1, 6, 0, 0), 0};
    pTemplate->SetDaySegments({first, second}, 2);

    RecordScheduleWeek week = SameEveryDay({});
    week[2] = {first, second};
    EXPECT_TRUE(pTemplate->MatchesWeekPrefix(week, 4));
    week[2] = {first, second, third};
    // The first two segments agree, but the third lies within the limit of four and the template
    // has nothing to set against it.
    EXPECT_FALSE(pTemplate->MatchesWeekPrefix(week, 4));
    EXPECT_FALSE(pTemplate->MatchesWeek(week));
    // With a limit of one only the first segment must agree.
    EXPECT_TRUE(pTemplate->MatchesWeekPrefix(week, 1));
    week[2] = {first};
    // The reverse case: the template has two segments within the limit and the week only one, so a
    // shorter day is no match.
    EXPECT_FALSE(pTemplate->MatchesWeekPrefix(week, 2));
    EXPECT_EQ(5, mgr.FindSchedule(RecordScheduleWeek{{}, {}, {first, second}, {}, {}, {}, {}, {}}, 0, 11, 4));
}

TEST_F(CRecordScheduleTest, DaySegmentsAndNamesAreStored)
{
    CFreshScheduleMgr mgr;
    CScheduleTemplate* pTemplate = mgr.GetSchedule(0);
    ASSERT_NE(nullptr, pTemplate);
    // Looked up first so that the same day row can be counted after each change.
    const int dayLsh = DayLsh(1, 3);
    const RecordTimeSegment evening = {LocalTime(2020, 1, 1, 18, 0, 0), LocalTime(2020, 1, 1, 20, 0, 0), 2};
    const RecordTimeSegment night = {LocalTime(2020, 1, 1, 0, 0, 0), LocalTime(2020, 1, 1, 6, 0, 0), 1};
    pTemplate->SetDaySegments({evening, night}, 3);
    // The new segments replace the shipped all-day one; adding to it would give three rows.
    EXPECT_EQ(2, SegmentRows(dayLsh));
    EXPECT_TRUE(pTemplate->SetName("Night 'n' day"));
    // Setting the same name again must still succeed. The apostrophes in it would break an SQL
    // text that did not bind or escape them.
    EXPECT_TRUE(pTemplate->SetName("Night 'n' day"));

    // The first manager would answer from memory, so a second one is needed to see what was
    // stored.
    CFreshScheduleMgr reloaded;
    CScheduleTemplate* pReloaded = reloaded.GetSchedule(0);
    ASSERT_NE(nullptr, pReloaded);
    EXPECT_EQ("Night 'n' day", pReloaded->GetName());
    std::vector<RecordTimeSegment> segments;
    pReloaded->GetDaySegments(3, segments);
    ASSERT_EQ(2u, segments.size());
    // Stored days come back in begin-time order.
    EXPECT_EQ("00:00:00", CRecordingTimeDataProcess::FormatTime(segments[0].BeginTime));
    EXPECT_EQ(1, segments[0].RecordType);
    EXPECT_EQ("18:00:00", CRecordingTimeDataProcess::FormatTime(segments[1].BeginTime));

    pTemplate->SetDaySegments({}, 3);
    pTemplate->GetDaySegments(3, segments);
    EXPECT_TRUE(segments.empty());
    EXPECT_EQ(0, SegmentRows(dayLsh));
    // Other days keep theirs.
    EXPECT_EQ(1, SegmentRows(DayLsh(1, 2)));
}

TEST_F(CRecordScheduleTest, BrokenTemplateRowsAreHandled)
{
    // Fewer template rows than expected load as fewer templates.
    ASSERT_TRUE(ExecuteSQL("DELETE FROM TCfg_RecordScheduleTemplate WHERE No > 10;"));
    {
        CFreshScheduleMgr mgr;
        // Ten rows are left, numbers 1 to 10, so index 9 is the last.
        EXPECT_NE(nullptr, mgr.GetSchedule(9));
        EXPECT_EQ(nullptr, mgr.GetSchedule(10));
        EXPECT_EQ(-1, mgr.FindSchedule(SameEveryDay({}), 60, 11, 0));
    }

    // A template without its eight days stops loading; those before it stay.
    ASSERT_TRUE(ExecuteSQL("DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 3 AND DayOfWeek = 7;"));
    // A new manager is needed because templates are loaded once per manager.
    CFreshScheduleMgr mgr;
    // Caught by hand and not with EXPECT_THROW, so that the error code and the message can be
    // checked too.
    try
    {
        mgr.GetSchedule(0);
        FAIL() << "loading must stop";
    }
    catch (const CError& e)
    {
        EXPECT_EQ(CError::InconsistentDatabase, e.GetErrorCodeLevel1());
        EXPECT_STREQ("数据库数据异常，m_vsSchduleDays.size() == DaysOfWeek", e.GetErrorMessage());
    }
    // Templates 1 and 2 were complete before number 3 stopped the load, so indexes 0 and 1 exist
    // and 2 does not. These calls must not throw again either.
    EXPECT_NE(nullptr, mgr.GetSchedule(1));
    EXPECT_EQ(nullptr, mgr.GetSchedule(2));
}

} // namespace
