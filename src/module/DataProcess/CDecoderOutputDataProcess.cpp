/*
 * Reads, adds and deletes the stored outputs that belong to one decoder, selected by DecoderLSH.
 * The reader takes columns by number from a SELECT *, so its indexes hold only while the table
 * keeps the order listed in Columns(). Insert names its columns instead and leaves out LSH, which
 * comes back through the record.
 */
#include "CDecoderOutputDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"

namespace Vexmira
{

const std::vector<std::string>& CDecoderOutputDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {"LSH",        "Name",     "DecoderLSH", "OutputNo",
                                                       "OutputType", "IsEnable", "DivideType", "XPos",
                                                       "YPos",       "Width",    "Height"};
    return s_columns;
}

bool CDecoderOutputDataProcess::SelectByDecoderLSH(std::vector<DECODER_OUTPUT_DATA>& out, int32_t decoderLSH)
{
    // Cleared before the query, so rows from an earlier call cannot mix with this decoder's
    // outputs, even when the query fails.
    out.clear();
    return QueryRows("SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY OutputNo;",
                     {decoderLSH},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         // A fresh record per row: Reserved1 and Reserved2 have no column and keep
                         // their defaults of 0 and -1.
                         DECODER_OUTPUT_DATA row;
                         row.LSH = rs.GetInt(0);
                         CopyFixedText(row.Name, rs.GetString(1));
                         row.DecoderLSH = rs.GetInt(2);
                         row.OutputNo = rs.GetInt(3);
                         row.OutputType = rs.GetInt(4);
                         row.IsEnable = rs.GetInt(5) != 0;
                         row.DivideType = rs.GetInt(6);
                         row.XPos = rs.GetInt(7);
                         row.YPos = rs.GetInt(8);
                         row.Width = rs.GetInt(9);
                         row.Height = rs.GetInt(10);
                         out.push_back(row);
                     });
}

bool CDecoderOutputDataProcess::Insert(DECODER_OUTPUT_DATA& row)
{
    // The ten values must stay in the order of the ten named columns. LSH is not among them;
    // row.LSH is passed separately to receive the new key.
    return InsertSQL(
        "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, "
        "XPos, YPos, Width, Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {row.Name, row.DecoderLSH, row.OutputNo, row.OutputType, row.IsEnable ? 1 : 0, row.DivideType,
         row.XPos, row.YPos, row.Width, row.Height},
        row.LSH);
}

bool CDecoderOutputDataProcess::DeleteByDecoderLSH(int32_t decoderLSH)
{
    return ExecuteSQL("DELETE FROM TInfo_DecoderOutput WHERE (DecoderLSH = ?);", {decoderLSH});
}

} // namespace Vexmira
