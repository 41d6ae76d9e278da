#include "CDeviceDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "LoginRowFields.h"

namespace Vexmira
{

namespace
{

constexpr const char* kTable = "TInfo_Device";

// The values of every column but LSH, in column order, with the password sealed.
bool MakeValues(const tagDeviceData& row, CSQLiteParams& params, bool bMayKeepPassword)
{
    if (!MakeLoginValues(row, params, kTable, bMayKeepPassword))
        return false;
    params.insert(params.end(), {row.MulticastAddr, row.LoginType, row.InputChanNum, row.InputIpChanNum,
                                 row.RealChanNum, row.RealIpChanNum, row.ZeroChanNum, row.StarChanNo,
                                 row.DVRType, row.IDForLoginIPServer, row.ServerPort, row.CompanyType});
    return true;
}

} // namespace

const std::vector<std::string>& CDeviceDataProcess::Columns()
{
    static const std::vector<std::string> s_columns = {
        "LSH",         "Name",          "Address",       "UserName",   "UserPwd",      "Port",
        "Identifier",  "IPServerAddr",  "MulticastAddr", "LoginType",  "InputChanNum", "InputIpChanNum",
        "RealChanNum", "RealIpChanNum", "ZeroChanNum",   "StarChanNo", "DVRType",      "IDForLoginIPServer",
        "ServerPort",  "CompanyType"};
    return s_columns;
}

bool CDeviceDataProcess::SelectAll(std::vector<tagDeviceData>& out)
{
    out.clear();
    return QueryRows("SELECT * FROM TInfo_Device;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagDeviceData row;
                         ReadLoginColumns(rs, row, kTable);
                         CopyFixedText(row.MulticastAddr, rs.GetString(8));
                         row.LoginType = rs.GetInt(9);
                         row.InputChanNum = rs.GetInt(10);
                         row.InputIpChanNum = rs.GetInt(11);
                         row.RealChanNum = rs.GetInt(12);
                         row.RealIpChanNum = rs.GetInt(13);
                         row.ZeroChanNum = rs.GetInt(14);
                         row.StarChanNo = rs.GetInt(15);
                         row.DVRType = rs.GetInt(16);
                         CopyFixedText(row.IDForLoginIPServer, rs.GetString(17));
                         row.ServerPort = static_cast<uint16_t>(rs.GetInt(18));
                         row.CompanyType = rs.GetInt(19);
                         out.push_back(row);
                         CSecretStore::Wipe(row.UserPwd);
                     });
}

bool CDeviceDataProcess::IsNameUsed(const std::string& name, int32_t lsh)
{
    bool used = false;
    const bool ok = QueryRows("SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);", {name, lsh},
                              [&used](const CSQLite3Recordset& rs) { used = used || rs.GetInt(0) != 0; });
    return used || !ok;
}

bool CDeviceDataProcess::Insert(tagDeviceData& row)
{
    CSQLiteParams params;
    if (!MakeValues(row, params, false))
        return false;
    return InsertSQL(
        "INSERT INTO TInfo_Device (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
        "MulticastAddr, LoginType, InputChanNum, InputIpChanNum, RealChanNum, RealIpChanNum, ZeroChanNum, "
        "StarChanNo, DVRType, IDForLoginIPServer, ServerPort, CompanyType) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        params, row.LSH);
}

bool CDeviceDataProcess::Update(const tagDeviceData& row)
{
    CSQLiteParams params;
    if (!MakeValues(row, params, true))
        return false;
    params.emplace_back(row.LSH);
    return ExecuteSQL(
        "UPDATE TInfo_Device SET Name = ?, Address = ?, UserName = ?, UserPwd = COALESCE(?, UserPwd), Port = "
        "?, "
        "Identifier = ?, IPServerAddr = ?, MulticastAddr = ?, LoginType = ?, InputChanNum = ?, "
        "InputIpChanNum = ?, RealChanNum = ?, RealIpChanNum = ?, ZeroChanNum = ?, StarChanNo = ?, "
        "DVRType = ?, IDForLoginIPServer = ?, ServerPort = ?, CompanyType = ? WHERE (LSH = ?);",
        params);
}

bool CDeviceDataProcess::Delete(int32_t lsh)
{
    CSecretStore::SetUnopened(kTable, lsh, false);
    return ExecuteSQL("DELETE FROM TInfo_Device WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
