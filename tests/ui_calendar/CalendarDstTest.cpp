// The date tile wakes up two seconds into the next day also on the days a clock change makes 23 or 25
// hours long.
#include "Public/Calendar/CCalendarLabel.h"
#include "support/LocalTimeTestSupport.h"

#include <QDateTime>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

class CalendarDst : public ::testing::Test
{
protected:
    // A POSIX zone rule: summer time runs from the last Sunday of March to the last Sunday of
    // October. Pinning it makes the results independent of the machine's own zone.
    void SetUp() override { m_zone.Pin("CET-1CEST,M3.5.0,M10.5.0/3"); }
    void TearDown() override { m_zone.Restore(); }

    CTimeZonePin m_zone;
};

TEST_F(CalendarDst, TimerRunsToTheNextDaysStart)
{
    // On 28 March 2021 the clock shows 23.5 hours to midnight at 00:30, but one is skipped: 22.5
    // hours are 81,000,000 ms, plus 2,000.
    const struct
    {
        const char* pszName;
        QDateTime now;
        qint64 iExpected;
    } cases[] = {
        {"23-hour day", QDateTime(QDate(2021, 3, 28), QTime(0, 30)), (22 * 60 + 30) * 60000LL + 2000},
        {"25-hour day", QDateTime(QDate(2021, 10, 31), QTime(0, 30)), (24 * 60 + 30) * 60000LL + 2000},
        {"plain day", QDateTime(QDate(2021, 6, 1), QTime(23, 59, 59)), 1000 + 2000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.iExpected, CCalendarLabel::NextUpdateInterval(c.now)) << c.pszName;
}

TEST_F(CalendarDst, UpdateDateRestartsTheTimer)
{
    CCalendarLabel label;
    label.updateDate();
    ASSERT_TRUE(label.Timer()->isActive());
    EXPECT_GT(label.Timer()->interval(), 2000);
    // The longest possible wait is a whole 25-hour day plus the two seconds.
    EXPECT_LE(label.Timer()->interval(), 25 * 3600 * 1000 + 2000);
}

} // namespace
