#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One record-schedule template (TCfg_RecordScheduleTemplate), fields in column order.
struct tagRecordScheduleTemplateData
{
    int32_t No = 0;
    char Name[65] = {};
};

// TCfg_RecordScheduleTemplate: the shipped templates; the program only renames them.
class CRecordScheduleTemplateDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // Every template by ascending number. False when a failure was reported and handled.
    static bool SelectAll(std::vector<tagRecordScheduleTemplateData>& out);
    // The name is kept to the width of the record's field, cut on a character boundary.
    static bool Rename(const std::string& name, int no);
};

} // namespace Vexmira
