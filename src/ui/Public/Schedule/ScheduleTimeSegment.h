#pragma once

#include <QMap>
#include <QTime>

#include <vector>

// One segment of a schedule day as it crosses between the schedule editor and its callers. The end of
// the day is 23:59:59. Never validated.
class ScheduleTimeSegment
{
public:
    ScheduleTimeSegment() = default;
    ScheduleTimeSegment(const QTime& begin, const QTime& end, int iType)
        : m_begin(begin), m_end(end), m_iType(iType)
    {
    }
    ~ScheduleTimeSegment() {}

    QTime GetBeginTime() const { return m_begin; }
    QTime GetEndTime() const { return m_end; }
    int GetType() const { return m_iType; }

    bool operator==(const ScheduleTimeSegment& other) const
    {
        return m_begin == other.m_begin && m_end == other.m_end && m_iType == other.m_iType;
    }

private:
    QTime m_begin;
    QTime m_end;
    int m_iType = 0;
};

// A week: day 0 Monday to 6 Sunday, 7 Holiday.
using ScheduleWeek = QMap<int, std::vector<ScheduleTimeSegment>>;
