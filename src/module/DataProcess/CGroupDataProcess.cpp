/*
 * Loads the camera groups and adds, changes or deletes one at a time by LSH. Columns are read by
 * number and must stay in the order of Columns().
 */
#include "CGroupDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CGroupDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH", "Name", "GroupIndex"};
    return s_columns;
}

bool CGroupDataProcess::SelectAll(std::vector<tagGroupData>& out)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_Group;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         // Reserved has no column, so it keeps its default of -1 in each record
                         // read.
                         tagGroupData row;
                         row.LSH = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         CopyFixedText(row.GroupIndex, rs.GetString(2));
                         out.push_back(row);
                     });
}

bool CGroupDataProcess::Insert(tagGroupData& row)
{
    return InsertSQL("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES (?, ?);", {row.Name, row.GroupIndex},
                     row.LSH);
}

bool CGroupDataProcess::Update(const tagGroupData& row)
{
    // LSH comes last to match the WHERE placeholder.
    return ExecuteSQL("UPDATE TInfo_Group SET Name = ?, GroupIndex = ? WHERE (LSH = ?);",
                      {row.Name, row.GroupIndex, row.LSH});
}

bool CGroupDataProcess::Delete(int32_t lsh)
{
    // Only the group's own row is named here; the statement does not mention maps, whose GroupLSH
    // refers to a group.
    return ExecuteSQL("DELETE FROM TInfo_Group WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
