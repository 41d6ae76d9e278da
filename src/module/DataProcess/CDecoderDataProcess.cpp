/*
 * Loads the decoder records, checks whether an identifier is taken by another decoder and updates
 * single rows. The login columns, password included, go through the shared helpers
 * ReadLoginColumns and MakeLoginValues; only the columns from LoginType on are handled here.
 */
#include "CDecoderDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "LoginRowFields.h"

namespace Vexmira
{

namespace
{

constexpr const char* kTable = "TInfo_Decoder";

} // namespace

const std::vector<std::string>& CDecoderDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH",          "Name",          "Address",      "UserName",          "UserPwd",
        "Port",         "Identifier",    "IPServerAddr", "LoginType",         "BNCOutputNum",
        "VGAOutputNum", "HDMIOutputNum", "DVIOutputNum", "DecodingResolution"};
    return s_columns;
}

bool CDecoderDataProcess::SelectAll(std::vector<tagDecoderData>& out)
{
    out.clear();
    // Needs a name to live until the query has returned; an unnamed temporary would end with this
    // statement.
    const CSecretStore::CReadBatch keyOpen; // one table read, not two key changes a row
    return QueryRows("SELECT * FROM TInfo_Decoder;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagDecoderData row;
                         // Covers columns 0 to 7, which is why the decoder's own columns start at
                         // 8.
                         ReadLoginColumns(rs, row, kTable);
                         row.LoginType = rs.GetInt(8);
                         row.BNCOutputNum = rs.GetInt(9);
                         row.VGAOutputNum = rs.GetInt(10);
                         row.HDMIOutputNum = rs.GetInt(11);
                         row.DVIOutputNum = rs.GetInt(12);
                         row.DecodingResolution = rs.GetInt(13);
                         out.push_back(row);
                         // Clears the password in the local record after push_back has copied it;
                         // the copy in out still holds it.
                         CSecretStore::Wipe(row.UserPwd);
                     });
}

bool CDecoderDataProcess::IsIdentifierUsed(const std::string& identifier, int32_t lsh)
{
    int64_t other = 0;
    // The decoder's own row is left out, so saving it with an unchanged identifier is no conflict.
    return QueryInt("SELECT LSH FROM TInfo_Decoder WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh},
                    other) &&
           other != 0;
}

bool CDecoderDataProcess::Update(const tagDecoderData& row)
{
    CSQLiteParams params;
    // Without login values nothing is written, so the stored row stays as it is.
    if (!MakeLoginValues(row, params, kTable, true))
        return false;
    // The helper's values fill the first seven question marks, Name to IPServerAddr; these follow
    // in statement order, with the key last for the WHERE clause.
    params.insert(params.end(), {row.LoginType, row.BNCOutputNum, row.VGAOutputNum, row.HDMIOutputNum,
                                 row.DVIOutputNum, row.DecodingResolution, row.LSH});
    // COALESCE keeps the stored password when a null is bound for it; the other columns are
    // overwritten.
    return ExecuteSQL("UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = COALESCE(?, "
                      "UserPwd), Port = ?, "
                      "Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, "
                      "HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ? WHERE (LSH = ?);",
                      params);
}

} // namespace Vexmira
