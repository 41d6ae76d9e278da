/*
 * Keeps recorder login records in SQLite, with the password sealed before it is written. The
 * common login fields go through MakeLoginValues and ReadLoginColumns; the two remaining columns
 * are added here, after them. A write stops before any SQL runs if its values can't be prepared.
 */
#include "CNVRDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "LoginRowFields.h"

namespace Vexmira
{

namespace
{

constexpr const char* kTable = "TInfo_NVR";

// The values of every column but LSH, in column order, with the password sealed.
bool MakeValues(const tagNVRData& row, CSQLiteParams& params, bool bMayKeepPassword)
{
    if (!MakeLoginValues(row, params, kTable, bMayKeepPassword))
        return false;
    // The order has to match the placeholders: seven login values first, then these two, for the
    // nine in Insert.
    params.insert(params.end(), {row.LoginType, row.IDForLoginIPServer});
    return true;
}

} // namespace

const std::vector<std::string>& CNVRDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH",  "Name",       "Address",      "UserName",  "UserPwd",
        "Port", "Identifier", "IPServerAddr", "LoginType", "IDForLoginIPServer"};
    return s_columns;
}

bool CNVRDataProcess::SelectAll(std::vector<tagNVRData>& out)
{
    out.clear();
    const CSecretStore::CReadBatch keyOpen; // one table read, not two key changes a row
    return QueryRows("SELECT * FROM TInfo_NVR;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagNVRData row;
                         ReadLoginColumns(rs, row, kTable);
                         row.LoginType = rs.GetInt(8);
                         CopyFixedText(row.IDForLoginIPServer, rs.GetString(9));
                         out.push_back(row);
                         // Wiped only after push_back has copied the row; the copy in out still
                         // holds the password for the caller.
                         CSecretStore::Wipe(row.UserPwd);
                     });
}

bool CNVRDataProcess::IsIdentifierUsed(const std::string& identifier, int32_t lsh)
{
    // The query leaves out the record lsh itself, so keeping its own identifier is no clash. A
    // failed query counts as used, so an identifier that couldn't be checked isn't taken for free.
    bool used = false;
    const bool ok =
        QueryRows("SELECT LSH FROM TInfo_NVR WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh},
                  [&used](const CSQLite3Recordset& rs) { used = used || rs.GetInt(0) != 0; });
    return used || !ok;
}

bool CNVRDataProcess::Insert(tagNVRData& row)
{
    CSQLiteParams params;
    if (!MakeValues(row, params, false))
        return false;
    return InsertSQL(
        "INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
        "LoginType, IDForLoginIPServer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params, row.LSH);
}

bool CNVRDataProcess::Update(const tagNVRData& row)
{
    CSQLiteParams params;
    if (!MakeValues(row, params, true))
        return false;
    params.emplace_back(row.LSH);
    // COALESCE keeps the stored password when a null is bound for it, which is why MakeValues gets
    // true here and false in Insert, where no stored row exists.
    return ExecuteSQL(
        "UPDATE TInfo_NVR SET Name = ?, Address = ?, UserName = ?, UserPwd = COALESCE(?, UserPwd), Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, IDForLoginIPServer = ? WHERE (LSH = ?);",
        params);
}

bool CNVRDataProcess::Delete(int32_t lsh)
{
    CSecretStore::SetUnopened(kTable, lsh, false);
    return ExecuteSQL("DELETE FROM TInfo_NVR WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
