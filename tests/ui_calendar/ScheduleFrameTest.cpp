// The week frame over the factory templates: conversions to the store, day copy, the segment cap,
// and saving templates whole or not at all.
#include "CalendarTestSupport.h"
#include "Public/Schedule/ScheduleDaySelect.h"
#include "ScheduleTestSupport.h"

#include "Public/CError.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace
{

using Vexmira::RecordTimeSegment;

// Runs the week frame against a fresh copy of the factory database. Segments pass from a day's
// scene through the week to a template in the manager, and from there to the recording rows; the
// tests look at each of these stages. Editing marks a scene, committing carries the change over to
// the template, and OnSave writes it. The ScheduleStore tests add helpers that read rows straight
// from the database, so a save can be judged without the frame's own view of it.
class ScheduleFrameTest : public CScheduleStoreFixture
{
protected:
    void SetUp() override
    {
        // Must come first, since it installs the template manager that LoadTemplates reads from.
        CScheduleStoreFixture::SetUp();
        m_frame.LoadTemplates(0);
    }

    ScheduleFrame m_frame;
};

TEST_F(ScheduleFrameTest, StoredTimesConvertBothWays)
{
    // An end is stored one second early and gets the second back on reading: 12:00:00 is stored as
    // 11:59:59. The last minute of the day is left alone: 23:59:59 comes back unchanged, while
    // 23:59 is stored as 23:59:00 and reads back as 23:59:01.
    const struct
    {
        QTime begin, end;
        const char *pszBegin, *pszEnd;
        QTime readEnd;
    } cases[] = {
        {QTime(8, 0), QTime(12, 0), "08:00:00", "11:59:59", QTime(12, 0)},
        {QTime(18, 0), QTime(23, 59, 59), "18:00:00", "23:59:59", QTime(23, 59, 59)},
        {QTime(6, 0), QTime(8, 0), "06:00:00", "07:59:59", QTime(8, 0)},
        {QTime(0, 0), QTime(23, 59), "00:00:00", "23:59:00", QTime(23, 59, 1)},
    };
    for (const auto& c : cases)
    {
        const RecordTimeSegment stored = ScheduleFrame::ToStored(ScheduleTimeSegment(c.begin, c.end, 8));
        EXPECT_EQ(c.pszBegin, Vexmira::CRecordingTimeDataProcess::FormatTime(stored.BeginTime));
        EXPECT_EQ(c.pszEnd, Vexmira::CRecordingTimeDataProcess::FormatTime(stored.EndTime));
        EXPECT_EQ(7, stored.RecordType);
        const ScheduleTimeSegment back = ScheduleFrame::FromStored(stored);
        EXPECT_EQ(c.begin, back.GetBeginTime());
        EXPECT_EQ(c.readEnd, back.GetEndTime());
        EXPECT_EQ(8, back.GetType());
    }
}

TEST_F(ScheduleFrameTest, StoredSegmentsSnapToTheTimeLineAndTheCapCutsThem)
{
    Vexmira::CScheduleTemplate* pTemplate = m_pManager->GetSchedule(3);
    std::vector<RecordTimeSegment> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(ScheduleFrame::ToStored(ScheduleTimeSegment(QTime(i * 2, 1), QTime(i * 2 + 1, 1), 1)));
    ASSERT_TRUE(pTemplate->SetDays({{0, six}}));
    // The template was changed behind the frame's back, so the frame has to load it again.
    m_frame.LoadTemplates(0);
    m_frame.OnLoadTemp(3);
    const ScheduleWeek week = m_frame.GetWeek();
    ASSERT_EQ(6u, week.value(0).size());
    EXPECT_EQ(QTime(0, 0), week.value(0)[0].GetBeginTime());
    EXPECT_EQ(QTime(1, 0), week.value(0)[0].GetEndTime());
    m_frame.SetMaxSegmentCount(4);
    // The lower cap is seen once the template is loaded again, which then shows four of the six
    // segments.
    m_frame.OnLoadTemp(3);
    EXPECT_EQ(4u, m_frame.GetWeek().value(0).size());
}

TEST_F(ScheduleFrameTest, CopyReplacesTheTargetDayOnly)
{
    m_frame.OnLoadTemp(1000);
    m_frame.Scene(0)->AddTimeItem(QTime(8, 0), QTime(12, 0), 2);
    m_frame.Scene(2)->AddTimeItem(QTime(1, 0), QTime(2, 0), 1);
    m_frame.Scene(2)->AddTimeItem(QTime(3, 0), QTime(4, 0), 1);
    // Makes row 0 the current day, the source for OnCheckdDay below.
    m_frame.OnBtnClickedDay(0);
    // The target is a day number from 1 to 8 while the source is a row from 0, so day 1 is row 0
    // itself.
    m_frame.OnCopy(0, 1); // onto itself
    EXPECT_FALSE(m_frame.Scene(0)->IsModified());
    m_frame.OnCopy(0, 8); // Holiday without a Holiday row
    // Day 3 is row 2. Its two segments are replaced, not joined, by the one from row 0.
    m_frame.OnCheckdDay(3);
    const ScheduleWeek week = m_frame.GetWeek();
    // Copying to day 8 must not have added an eighth day to the week.
    EXPECT_EQ(7, week.size());
    EXPECT_EQ(week.value(0), week.value(2));
    EXPECT_TRUE(m_frame.Scene(2)->IsModified());
    EXPECT_TRUE(week.value(1).empty());

    m_frame.ClearAll();
    for (int iRow = 0; iRow < 7; ++iRow)
    {
        EXPECT_TRUE(m_frame.Scene(iRow)->TimeItems().isEmpty());
        // Rows that were empty before count as modified too.
        EXPECT_TRUE(m_frame.Scene(iRow)->IsModified());
    }
}

TEST_F(ScheduleFrameTest, TimeLabelShowsTheWholeDayAsEndingAt2359)
{
    m_frame.OnLoadTemp(0); // Day Template: all day, every day
    m_frame.show();
    // The report also makes row 2 the current and selected day in place of row 0.
    m_frame.OnTimeItemChange(2, QTime(0, 0), QTime(23, 59, 59), m_frame.mapToGlobal(QPoint(200, 10)));
    EXPECT_EQ("00:00-23:59", m_frame.TimeLabel()->text());
    EXPECT_TRUE(m_frame.TimeLabel()->isVisible());
    EXPECT_EQ(2, m_frame.GetCurrentDay());
    EXPECT_TRUE(m_frame.Scene(2)->IsSelectedDay());
    EXPECT_FALSE(m_frame.Scene(0)->IsSelectedDay());
}

TEST(ScheduleDaySelect, AllTicksEveryDayAndOkReportsThem)
{
    ScheduleDaySelect select(nullptr, false);
    QSignalSpy days(&select, &ScheduleDaySelect::CheckedDay);
    Child<QCheckBox>(select, "pAllChkBox")->setChecked(true);
    Child<QPushButton>(select, "pOkBtn")->click();
    // One signal for each weekday, numbered up to 7; the hidden Holiday box is left out although
    // All was ticked.
    ASSERT_EQ(7, days.count());
    EXPECT_EQ(7, days.last().at(0).toInt());
    // The dialog is never shown, so isVisible() would be false for every box. isHidden() tells
    // whether this one was hidden itself.
    EXPECT_TRUE(Child<QCheckBox>(select, "pHolidayChkBox")->isHidden());
    Child<QCheckBox>(select, "pAllChkBox")->setChecked(false);
    EXPECT_FALSE(Child<QCheckBox>(select, "pMonChkBox")->isChecked());
}

// Adds helpers that look at the stored rows to the loaded frame.
class ScheduleStore : public ScheduleFrameTest
{
protected:
    // The day rows of template number no.
    static QStringList DayRowKeys(int no)
    {
        QStringList keys;
        Vexmira::QueryRows("SELECT LSH FROM TCfg_RecordSchedule WHERE TemplateNo = ?;", {no},
                           [&keys](const Vexmira::CSQLite3Recordset& rs)
                           { keys << QString::number(rs.GetInt(0)); });
        return keys;
    }

    // Drops the rows that belong to one template. A row such as 12: 08:00:00-11:59:59 1 begins
    // with its day's key, and the part before the first colon, 12, is compared with the template's
    // keys.
    static QStringList WithoutTemplate(const QStringList& rows, int no)
    {
        // The keys are read at the time of the call, so a list taken before a save is filtered by
        // the day rows as they are after it.
        const QStringList keys = DayRowKeys(no);
        QStringList out;
        for (const QString& row : rows)
        {
            if (!keys.contains(row.section(':', 0, 0)))
                out << row;
        }
        return out;
    }

    // Template01 of the record kind, its Monday edited with three segments and committed.
    void EditTemplate01()
    {
        m_frame.OnLoadTemp(3);
        for (int i = 0; i < 3; ++i)
            m_frame.Scene(0)->AddTimeItem(QTime(i * 3, 0), QTime(i * 3 + 2, 0), 2);
        // AddTimeItem doesn't set the flag as a mouse edit does, so it is set by hand for the
        // commit to see a change.
        m_frame.Scene(0)->SetModified(true);
        ASSERT_TRUE(m_frame.CommitIfModified());
    }
};

TEST_F(ScheduleStore, SavingOneTemplateChangesOnlyItsRows)
{
    EditTemplate01();
    const QStringList before = RecordingRows();
    m_frame.OnSave(true);
    const QStringList after = RecordingRows();
    // The template at index 3 in the frame and the manager has TemplateNo 4 in the database.
    EXPECT_EQ(WithoutTemplate(before, 4), WithoutTemplate(after, 4));
    // Guards against a save that writes nothing, which would pass the comparison above.
    EXPECT_NE(before, after);
    std::vector<RecordTimeSegment> monday;
    m_pManager->GetSchedule(3)->GetDaySegments(0, monday);
    ASSERT_EQ(3u, monday.size());
    EXPECT_EQ("06:00:00", Vexmira::CRecordingTimeDataProcess::FormatTime(monday[2].BeginTime));
    // Type 2 in the editor is code 1 in the store.
    EXPECT_EQ(1, monday[2].RecordType);
    EXPECT_FALSE(m_frame.IsTemplateModified(3));
}

TEST_F(ScheduleStore, RefusedInsertLeavesRowsAndMemoryAsTheyWere)
{
    EditTemplate01();
    ASSERT_TRUE(Vexmira::ExecuteSQL("CREATE TABLE vx_test_inserts (n INTEGER);"));
    ASSERT_TRUE(Vexmira::ExecuteSQL("INSERT INTO vx_test_inserts VALUES (0);"));
    // The two triggers work together: this one counts accepted inserts, and the next refuses one
    // as soon as two have been counted. The third insert thus fails with the save already under
    // way, and what was written by then has to be undone.
    ASSERT_TRUE(Vexmira::ExecuteSQL("CREATE TRIGGER vx_test_count AFTER INSERT ON TCfg_RecordingTime "
                                    "BEGIN UPDATE vx_test_inserts SET n = n + 1; END;"));
    ASSERT_TRUE(
        Vexmira::ExecuteSQL("CREATE TRIGGER vx_test_refuse BEFORE INSERT ON TCfg_RecordingTime "
                            "WHEN (SELECT n FROM vx_test_inserts) >= 2 BEGIN SELECT RAISE(ABORT, 'refused'); "
                            "END;"));
    std::vector<RecordTimeSegment> mondayBefore;
    m_pManager->GetSchedule(3)->GetDaySegments(0, mondayBefore);
    const QStringList before = RecordingRows();

    EXPECT_THROW(m_frame.OnSave(true), Vexmira::CError);
    EXPECT_EQ(before, RecordingRows());
    std::vector<RecordTimeSegment> mondayAfter;
    m_pManager->GetSchedule(3)->GetDaySegments(0, mondayAfter);
    EXPECT_EQ(mondayBefore.size(), mondayAfter.size());
    // The flag has to survive the failure, or the next save would skip the template.
    EXPECT_TRUE(m_frame.IsTemplateModified(3));

    // Once the store takes rows again, the kept flag saves the template.
    ASSERT_TRUE(Vexmira::ExecuteSQL("DROP TRIGGER vx_test_refuse;"));
    m_frame.OnSave(true);
    m_pManager->GetSchedule(3)->GetDaySegments(0, mondayAfter);
    EXPECT_EQ(3u, mondayAfter.size());
}

TEST_F(ScheduleStore, FindScheduleLoadsOnFirstUse)
{
    CFreshScheduleMgr fresh;
    Vexmira::RecordScheduleWeek week(7);
    for (int iDay = 0; iDay < 5; ++iDay)
        week[iDay].push_back(ScheduleFrame::ToStored(ScheduleTimeSegment(QTime(8, 0), QTime(18, 0), 1)));
    // Nothing loaded the templates beforehand, so the call must do it to find the match at index
    // 1: 08:00 to 18:00 from Monday to Friday, with the weekend empty.
    EXPECT_EQ(1, fresh.FindSchedule(week, 0, 11, 0));
}

} // namespace
