/*
 * Stores which cameras are shown in a region of a decoder output. A region is addressed by output
 * key and region number together, for reading as well as for deleting, while Insert adds one
 * assignment at a time. Replacing a region therefore takes DeleteByRegion first and then the
 * inserts; in the other order the new rows would be deleted too.
 */
#include "CStreamOnWallDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"

namespace Vexmira
{

const std::vector<std::string>& CStreamOnWallDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",      "DecoderOutputLSH", "RegionNo",
                                                       "GroupLSH", "StreamLSH",        "StreamEnable"};
    return s_columns;
}

bool CStreamOnWallDataProcess::SelectByRegion(std::vector<tagStreamOnWallData>& out, int decoderOutputLsh,
                                              int regionNo)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                     {decoderOutputLsh, regionNo},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagStreamOnWallData row;
                         row.LSH = rs.GetInt(0);
                         row.DecoderOutputLSH = rs.GetInt(1);
                         row.RegionNo = rs.GetInt(2);
                         row.GroupLSH = rs.GetInt(3);
                         row.StreamLSH = rs.GetInt(4);
                         // The flag is stored as a number; any value but 0 counts as enabled.
                         row.StreamEnable = rs.GetInt(5) != 0;
                         out.push_back(row);
                     });
}

bool CStreamOnWallDataProcess::Insert(tagStreamOnWallData& row)
{
    int key = -1;
    const bool ok =
        InsertSQL("INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH, "
                  "StreamEnable) VALUES (?, ?, ?, ?, ?);",
                  {row.DecoderOutputLSH, row.RegionNo, row.GroupLSH, row.StreamLSH, row.StreamEnable}, key);
    // The key is taken into a local first, so the record ends with either the new key or -1, never
    // the one it came in with.
    row.LSH = ok ? key : -1;
    return ok && key != -1;
}

// Removes the region's rows whatever their group or camera; the same region number on another
// output is untouched.
bool CStreamOnWallDataProcess::DeleteByRegion(int decoderOutputLsh, int regionNo)
{
    return ExecuteSQL("DELETE FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                      {decoderOutputLsh, regionNo});
}

} // namespace Vexmira
