/*
 * Stores the zones of a map in SQLite, with two map keys per record: the map a zone lies on and
 * the one it leads to. Selection filters on the first key only, so zones that merely lead to a map
 * are not returned for it. The statements share no state; whole records pass between them and the
 * caller.
 */
#include "CHotZoneDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CHotZoneDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH", "Name", "XPos", "YPos", "Color", "PicIndex", "LocationEMapLSH", "AssociatedEMapLSH"};
    return s_columns;
}

bool CHotZoneDataProcess::SelectByEmap(std::vector<tagHotZoneData>& out, int32_t emapLSH)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_HotZone WHERE LocationEMapLSH = ?;", {emapLSH},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagHotZoneData row;
                         row.LSH = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         // Here the coordinates start at index 2 and the map keys come last,
                         // unlike the hot-spot table, so the two row callbacks can't be exchanged.
                         row.XPos = rs.GetInt(2);
                         row.YPos = rs.GetInt(3);
                         row.Color = rs.GetInt(4);
                         row.PicIndex = rs.GetInt(5);
                         row.LocationEMapLSH = rs.GetInt(6);
                         row.AssociatedEMapLSH = rs.GetInt(7);
                         out.push_back(row);
                     });
}

bool CHotZoneDataProcess::Insert(tagHotZoneData& row)
{
    // LSH is not among the inserted columns; it goes in separately as the place for the new key.
    return InsertSQL(
        "INSERT INTO TInfo_HotZone (Name, XPos, YPos, Color, PicIndex, LocationEMapLSH, "
        "AssociatedEMapLSH) VALUES (?, ?, ?, ?, ?, ?, ?);",
        {row.Name, row.XPos, row.YPos, row.Color, row.PicIndex, row.LocationEMapLSH, row.AssociatedEMapLSH},
        row.LSH);
}

bool CHotZoneDataProcess::Update(const tagHotZoneData& row)
{
    return ExecuteSQL("UPDATE TInfo_HotZone SET Name = ?, XPos = ?, YPos = ?, Color = ?, PicIndex = ?, "
                      "LocationEMapLSH = ?, AssociatedEMapLSH = ? WHERE (LSH = ?);",
                      {row.Name, row.XPos, row.YPos, row.Color, row.PicIndex, row.LocationEMapLSH,
                       row.AssociatedEMapLSH, row.LSH});
}

bool CHotZoneDataProcess::Delete(int32_t lsh)
{
    return ExecuteSQL("DELETE FROM TInfo_HotZone WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
