/*
 * Stores device records, with the password in the clear in memory and sealed in the table. Insert
 * and Update build their values through MakeValues, so both statements must list the columns in
 * the same order. SelectAll goes the other way, using a shared reader for the login columns and
 * limiting the channel numbers to a byte. IsNameUsed and IsAddressUsed only answer questions;
 * Insert and Update do not call them, so a caller that wants no duplicates has to ask first.
 */
#include "CDeviceDataProcess.h"

#include "CSQLite3Recordset.h"
#include "DataProcessHelper.h"
#include "FixedText.h"
#include "Log/LogService.h"
#include "LoginRowFields.h"

namespace Vexmira
{

namespace
{

constexpr const char* kTable = "TInfo_Device";

// The values of every column but LSH, in column order, with the password sealed.
bool MakeValues(const tagDeviceData& row, CSQLiteParams& params, bool bMayKeepPassword)
{
    // Supplies the first seven values, Name to IPServerAddr. A false result stops the caller
    // before any statement runs.
    if (!MakeLoginValues(row, params, kTable, bMayKeepPassword))
        return false;
    // Twelve more values, MulticastAddr to CompanyType, make 19 in all, one for each column after
    // LSH. A new column has to be added here, in Columns(), in SelectAll and in both statements.
    params.insert(params.end(), {row.MulticastAddr, row.LoginType, row.InputChanNum, row.InputIpChanNum,
                                 row.RealChanNum, row.RealIpChanNum, row.ZeroChanNum, row.StarChanNo,
                                 row.DVRType, row.IDForLoginIPServer, row.ServerPort, row.CompanyType});
    return true;
}

// Channel counts and the start channel are bytes in every device reply; a stored value outside
// 0..255 was not written by the program and would index the channel list or size it without bound.
int32_t StoredByte(const CSQLite3Recordset& rs, int column, const tagDeviceData& row)
{
    // Read as 64 bits so that the range check sees the real number. Cut to 32 bits first,
    // 4294967297 would turn into 1 and pass.
    const int64_t stored = rs.GetInt64(column);
    if (stored >= 0 && stored <= 255)
        return static_cast<int32_t>(stored);
    // The nearest limit is used: -5 becomes 0 and 300 becomes 255. Only the value in memory
    // changes, so the log entry comes back at each read until the row is rewritten.
    const int32_t clamped = stored < 0 ? 0 : 255;
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[qe][CDeviceDataProcess]Device %d '%s': stored %s %lld is outside 0 to 255 and is read as %d.",
             row.LSH, row.Name, CDeviceDataProcess::Columns()[static_cast<size_t>(column)].c_str(),
             static_cast<long long>(stored), clamped);
    return clamped;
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
    const CSecretStore::CReadBatch keyOpen; // one table read, not two key changes a row
    return QueryRows("SELECT * FROM TInfo_Device;", {},
                     [&out](const CSQLite3Recordset& rs)
                     {
                         tagDeviceData row;
                         // Fills LSH to IPServerAddr, columns 0 to 7, so reading goes on at 8. It
                         // must come before the StoredByte calls, which put the record's LSH and
                         // Name into their log message.
                         ReadLoginColumns(rs, row, kTable);
                         CopyFixedText(row.MulticastAddr, rs.GetString(8));
                         row.LoginType = rs.GetInt(9);
                         row.InputChanNum = StoredByte(rs, 10, row);
                         row.InputIpChanNum = StoredByte(rs, 11, row);
                         row.RealChanNum = StoredByte(rs, 12, row);
                         row.RealIpChanNum = StoredByte(rs, 13, row);
                         row.ZeroChanNum = StoredByte(rs, 14, row);
                         row.StarChanNo = StoredByte(rs, 15, row);
                         row.DVRType = rs.GetInt(16);
                         CopyFixedText(row.IDForLoginIPServer, rs.GetString(17));
                         row.ServerPort = static_cast<uint16_t>(rs.GetInt(18));
                         row.CompanyType = rs.GetInt(19);
                         out.push_back(row);
                         // Wiped only after push_back has copied the record. The copy in the list
                         // still holds the clear password, and wiping that one is up to the
                         // caller.
                         CSecretStore::Wipe(row.UserPwd);
                     });
}

bool CDeviceDataProcess::IsNameUsed(const std::string& name, int32_t lsh)
{
    // Stays false when no row matches. The LSH condition leaves out the record being edited, so
    // saving a device under its present name is not a clash.
    bool used = false;
    // Compared as the row would keep it, so that a longer text or one with a zero byte cannot pass as
    // another name.
    const std::string kept = KeptText<sizeof(tagDeviceData::Name)>(name);
    const bool ok = QueryRows("SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);", {kept, lsh},
                              [&used](const CSQLite3Recordset& rs) { used = used || rs.GetInt(0) != 0; });
    return used || !ok;
}

bool CDeviceDataProcess::IsAddressUsed(const std::string& address, uint16_t port, int32_t lsh)
{
    // Address and port must both match: the same address on port 8000 and on port 8001 makes two
    // different devices. With NOCASE, CAM1 and cam1 are equal, though SQLite folds only ASCII
    // letters this way.
    bool used = false;
    const std::string kept = KeptText<sizeof(tagDeviceData::Address)>(address);
    // Host names are the same in any letter case; rows of an IP server keep the address last resolved.
    const bool ok = QueryRows("SELECT LSH FROM TInfo_Device WHERE (Address = ? COLLATE NOCASE AND Port = ? "
                              "AND LoginType IN (0, 1) AND LSH != ?);",
                              {kept, static_cast<int32_t>(port), lsh},
                              [&used](const CSQLite3Recordset& rs) { used = used || rs.GetInt(0) != 0; });
    return used || !ok;
}

bool CDeviceDataProcess::Insert(tagDeviceData& row)
{
    CSQLiteParams params;
    // False because a new row has no stored password to fall back on.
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
    // True allows the password value to be left NULL; COALESCE in the statement then keeps what
    // the UserPwd column already holds.
    if (!MakeValues(row, params, true))
        return false;
    // The key goes last, as the twentieth value, to meet the placeholder in the WHERE clause.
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
    // The mark is kept by table name and LSH, outside the row, so deleting the row would not clear
    // it.
    CSecretStore::SetUnopened(kTable, lsh, false);
    return ExecuteSQL("DELETE FROM TInfo_Device WHERE (LSH = ?);", {lsh});
}

} // namespace Vexmira
