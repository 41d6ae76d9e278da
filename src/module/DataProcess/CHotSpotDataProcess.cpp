/*
 * Maps the rows of one SQLite table to plain structs and back through the shared query helpers,
 * with values bound to ? placeholders rather than pasted into the SQL. Reads take columns by
 * position while writes name them, so a change of the table's column order affects SelectByEmap
 * first.
 */
#include "CHotSpotDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CHotSpotDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",  "Name", "EmapLSH", "StreamLSH",
                                                       "XPos", "YPos", "Color",   "PicIndex"};
    return s_columns;
}

bool CHotSpotDataProcess::SelectByEmap(std::vector<tagHotSpotData>& out, int32_t emapLSH)
{
    // Emptied before the query, so a failed or empty result leaves none of an earlier call's rows.
    out.clear();
    return QueryRows("SELECT * FROM TInfo_HotSpot WHERE EmapLSH = ?;", {emapLSH},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagHotSpotData row;
                         // Indexes follow the table's own order, as SELECT * returns it: a column
                         // added in the middle shifts each index after it.
                         row.LSH = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         row.EmapLSH = rs.GetInt(2);
                         row.StreamLSH = rs.GetInt(3);
                         row.XPos = rs.GetInt(4);
                         row.YPos = rs.GetInt(5);
                         row.Color = rs.GetInt(6);
                         row.PicIndex = rs.GetInt(7);
                         out.push_back(row);
                     });
}

bool CHotSpotDataProcess::Insert(tagHotSpotData& row)
{
    return InsertSQL("INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?);",
                     {row.Name, row.EmapLSH, row.StreamLSH, row.XPos, row.YPos, row.Color, row.PicIndex},
                     row.LSH);
}

bool CHotSpotDataProcess::Update(const tagHotSpotData& row)
{
    // LSH is bound last because its placeholder stands in the WHERE clause, after the seven SET
    // values.
    return ExecuteSQL(
        "UPDATE TInfo_HotSpot SET Name = ?, EmapLSH = ?, StreamLSH = ?, XPos = ?, YPos = ?, Color = ?, "
        "PicIndex = ? WHERE (LSH = ?);",
        {row.Name, row.EmapLSH, row.StreamLSH, row.XPos, row.YPos, row.Color, row.PicIndex, row.LSH});
}

bool CHotSpotDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_HotSpot WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
