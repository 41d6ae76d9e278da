#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One day row of a record-schedule template (TCfg_RecordSchedule), fields in column order.
struct tagRecordScheduleData
{
    int32_t LSH = -1;
    // Day number of the row within its template.
    int32_t DayOfWeek = 0;
    int32_t TemplateNo = -1;
};

// TCfg_RecordSchedule: the shipped day rows of every template; read only.
class CRecordScheduleDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // The template's day rows by ascending day number. False when a failure was reported and handled.
    static bool SelectByTemplate(std::vector<tagRecordScheduleData>& out, int templateNo);
};

} // namespace Vexmira
