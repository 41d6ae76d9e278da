/*
 * Loads the full list of maps and writes single maps back by LSH. The reader depends on the column
 * order in Columns(), while Insert and Update name their columns and bind the same seven values in
 * the same order. Changing a field therefore means touching the reader and both statements.
 */
#include "CEmapDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CEmapDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",      "Name",     "GroupLSH",    "MapFilePath",
                                                       "ViewXPos", "ViewYPos", "IsLockScale", "Scale"};
    return s_columns;
}

bool CEmapDataProcess::SelectAll(std::vector<tagEmapData>& out)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_Emap;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagEmapData row;
                         // Column 0 is the key, so the numbers here are one higher than the
                         // positions in the value list of Insert: Name is 1 here and the first
                         // value, index 0, there.
                         row.LSH = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         row.GroupLSH = rs.GetInt(2);
                         CopyFixedText(row.MapFilePath, rs.GetString(3));
                         row.ViewXPos = rs.GetInt(4);
                         row.ViewYPos = rs.GetInt(5);
                         row.IsLockScale = rs.GetInt(6) != 0;
                         // Read as a double, since a fractional zoom such as 1.5 would lose its
                         // fraction as an integer.
                         row.Scale = rs.GetDouble(7);
                         out.push_back(row);
                     });
}

bool CEmapDataProcess::Insert(tagEmapData& row)
{
    return InsertSQL(
        "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, Scale) "
        "VALUES (?, ?, ?, ?, ?, ?, ?);",
        {row.Name, row.GroupLSH, row.MapFilePath, row.ViewXPos, row.ViewYPos, row.IsLockScale ? 1 : 0,
         row.Scale},
        row.LSH);
}

bool CEmapDataProcess::Update(const tagEmapData& row)
{
    // LSH is the eighth value and serves only to find the row; the seven before it are all
    // overwritten, so the record must be complete.
    return ExecuteSQL(
        "UPDATE TInfo_Emap SET Name = ?, GroupLSH = ?, MapFilePath = ?, ViewXPos = ?, ViewYPos = ?, "
        "IsLockScale = ?, Scale = ? WHERE (LSH = ?);",
        {row.Name, row.GroupLSH, row.MapFilePath, row.ViewXPos, row.ViewYPos, row.IsLockScale ? 1 : 0,
         row.Scale, row.LSH});
}

bool CEmapDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_Emap WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
