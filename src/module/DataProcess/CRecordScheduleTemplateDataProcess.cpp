/*
 * Lists the record-schedule templates and renames them; both paths pass the name through the same
 * fixed-width field.
 */
#include "CRecordScheduleTemplateDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CRecordScheduleTemplateDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"No", "Name"};
    return s_columns;
}

bool CRecordScheduleTemplateDataProcess::SelectAll(std::vector<tagRecordScheduleTemplateData>& out)
{
    out.clear();
    return QueryRows("SELECT * FROM TCfg_RecordScheduleTemplate ORDER BY No;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagRecordScheduleTemplateData row;
                         // This table is keyed by No, which is the first column; there is no LSH
                         // here.
                         row.No = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         out.push_back(row);
                     });
}

bool CRecordScheduleTemplateDataProcess::Rename(const std::string& name, int no)
{
    // What is stored is what a later read gives back.
    tagRecordScheduleTemplateData row;
    // Name has 65 bytes including the terminating null, so at most 64 bytes of text are kept, and
    // the UPDATE binds this shortened copy instead of the argument.
    CopyFixedText(row.Name, name);
    return ExecuteSQL("UPDATE TCfg_RecordScheduleTemplate SET Name = ? WHERE No = ?;", {row.Name, no});
}

} // namespace Vexmira
