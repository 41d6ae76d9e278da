/*
 * Keeps the regions of decoder outputs, where a row is addressed by the pair DecoderOutputLSH and
 * RegionNo rather than by a key of its own. Reading takes the whole set for one output, while
 * Update and Delete need both halves of the pair. Column numbers in the reader follow the order in
 * Columns().
 */
#include "CDecoderOutputRegionDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CDecoderOutputRegionDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"DecoderOutputLSH", "RegionNo", "RegionIndex",
                                                       "Usage"};
    return s_columns;
}

bool CDecoderOutputRegionDataProcess::SelectByOutputLSH(std::vector<DECODER_OUTPUT_REGION_DATA>& out,
                                                        int32_t decoderOutputLSH)
{
    // The list is replaced, not extended. The query has no ORDER BY, so a caller that needs the
    // regions by number has to sort them.
    out.clear();
    return QueryRows("SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;",
                     {decoderOutputLSH},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         DECODER_OUTPUT_REGION_DATA row;
                         row.DecoderOutputLSH = rs.GetInt(0);
                         row.RegionNo = rs.GetInt(1);
                         CopyFixedText(row.RegionIndex, rs.GetString(2));
                         row.Usage = rs.GetInt(3);
                         out.push_back(row);
                     });
}

bool CDecoderOutputRegionDataProcess::Insert(const DECODER_OUTPUT_REGION_DATA& row)
{
    // Plain ExecuteSQL is enough because the caller supplies both parts of the pair and there is
    // no generated key to hand back, which is why the record can be const.
    return ExecuteSQL(
        "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) "
        "VALUES (?, ?, ?, ?);",
        {row.DecoderOutputLSH, row.RegionNo, row.RegionIndex, row.Usage});
}

bool CDecoderOutputRegionDataProcess::Update(const std::string& regionIndex, int32_t usage,
                                             int32_t decoderOutputLSH, int32_t regionNo)
{
    // The placeholders bind by position: the two new values first, then the pair that finds the
    // row. The pair itself is never changed here.
    return ExecuteSQL("UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, Usage = ? "
                      "WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                      {regionIndex, usage, decoderOutputLSH, regionNo});
}

bool CDecoderOutputRegionDataProcess::Delete(int32_t decoderOutputLSH, int32_t regionNo)
{
    // Both conditions are needed: with the output alone, the other regions of that output would go
    // too.
    return ExecuteSQL("DELETE FROM TInfo_DecoderOutputRegion WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                      {decoderOutputLSH, regionNo});
}

bool CDecoderOutputRegionDataProcess::DeleteAll()
{
    return ExecuteSQL("DELETE FROM TInfo_DecoderOutputRegion;");
}

} // namespace Vexmira
