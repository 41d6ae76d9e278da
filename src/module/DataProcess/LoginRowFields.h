#pragma once

#include "CSQLite3Recordset.h"
#include "CSQLiteValue.h"
#include "CSecretStore.h"
#include "FixedText.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// Device, NVR and decoder tables begin with the same login columns: LSH, Name, Address, UserName,
// UserPwd, Port, Identifier, IPServerAddr. The table keeps UserPwd sealed, the record holds it clear.

// Columns 0 to 7 of a result row into the record, the password opened.
template <typename Row> void ReadLoginColumns(const CSQLite3Recordset& rs, Row& row)
{
    row.LSH = rs.GetInt(0);
    CopyFixedText(row.Name, rs.GetString(1));
    CopyFixedText(row.Address, rs.GetString(2));
    CopyFixedText(row.UserName, rs.GetString(3));
    std::string password;
    CSecretStore::Decrypt(rs.GetString(4), password);
    CopyFixedText(row.UserPwd, password);
    row.Port = static_cast<uint16_t>(rs.GetInt(5));
    CopyFixedText(row.Identifier, rs.GetString(6));
    CopyFixedText(row.IPServerAddr, rs.GetString(7));
}

// The values of Name to IPServerAddr in column order, the password sealed; the caller appends the
// rest. False when the password cannot be sealed: nothing may be stored then.
template <typename Row> bool MakeLoginValues(const Row& row, CSQLiteParams& params)
{
    std::string password;
    if (!CSecretStore::Encrypt(FixedText(row.UserPwd), password))
        return false;
    params = {row.Name, row.Address, row.UserName, password, row.Port, row.Identifier, row.IPServerAddr};
    return true;
}

} // namespace Vexmira
