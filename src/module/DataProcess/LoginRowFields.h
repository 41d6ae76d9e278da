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

// Columns 0 to 7 of a result row into the record, the password opened. A password that cannot be
// opened reads as empty and its row is marked, so that writing the record keeps the sealed text.
template <typename Row> void ReadLoginColumns(const CSQLite3Recordset& rs, Row& row, const char* pszTable)
{
    row.LSH = rs.GetInt(0);
    CopyFixedText(row.Name, rs.GetString(1));
    CopyFixedText(row.Address, rs.GetString(2));
    CopyFixedText(row.UserName, rs.GetString(3));
    std::string password;
    CSecretStore::SetUnopened(pszTable, row.LSH, !CSecretStore::Decrypt(rs.GetString(4), password));
    CopyFixedText(row.UserPwd, password);
    CSecretStore::Wipe(password);
    row.Port = static_cast<uint16_t>(rs.GetInt(5));
    CopyFixedText(row.Identifier, rs.GetString(6));
    CopyFixedText(row.IPServerAddr, rs.GetString(7));
}

// The value of a sealed column: NULL keeps the stored text ("Column = COALESCE(?, Column)") while
// the record of a row whose password could not be opened still holds no new one. False when the
// password cannot be sealed: nothing may be stored then.
inline bool MakeSealedValue(const char* pszTable, int32_t iKey, const std::string& clear, bool bMayKeepStored,
                            CSQLiteValue& value)
{
    if (bMayKeepStored && clear.empty() && CSecretStore::IsUnopened(pszTable, iKey))
    {
        value = CSQLiteValue(nullptr);
        return true;
    }
    std::string sealed;
    if (!CSecretStore::Encrypt(clear, sealed))
        return false;
    CSecretStore::SetUnopened(pszTable, iKey, false);
    value = CSQLiteValue(std::move(sealed));
    return true;
}

// The values of Name to IPServerAddr in column order, the password sealed (or NULL to keep it, for
// an update); the caller appends the rest. False when the password cannot be sealed.
template <typename Row>
bool MakeLoginValues(const Row& row, CSQLiteParams& params, const char* pszTable, bool bMayKeepStored)
{
    std::string clear = FixedText(row.UserPwd);
    CSQLiteValue password;
    const bool ok = MakeSealedValue(pszTable, row.LSH, clear, bMayKeepStored, password);
    CSecretStore::Wipe(clear);
    if (!ok)
        return false;
    params = {row.Name, row.Address,    row.UserName,    std::move(password),
              row.Port, row.Identifier, row.IPServerAddr};
    return true;
}

} // namespace Vexmira
