/*
 * Reads the day rows of one record-schedule template, turning each result row into a record by
 * column position.
 */
#include "CRecordScheduleDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"

namespace Vexmira
{

const std::vector<std::string>& CRecordScheduleDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH", "DayOfWeek", "TemplateNo"};
    return s_columns;
}

bool CRecordScheduleDataProcess::SelectByTemplate(std::vector<tagRecordScheduleData>& out, int templateNo)
{
    // Emptied before the query, so rows of an earlier call do not mix in and a template without
    // day rows gives an empty list.
    out.clear();
    return QueryRows("SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY DayOfWeek;",
                     {templateNo},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagRecordScheduleData row;
                         row.LSH = rs.GetInt(0);
                         row.DayOfWeek = rs.GetInt(1);
                         row.TemplateNo = rs.GetInt(2);
                         out.push_back(row);
                     });
}

} // namespace Vexmira
