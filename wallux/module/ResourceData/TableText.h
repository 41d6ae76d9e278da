#pragma once

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"

#include <cstdint>
#include <string>

namespace Wallux
{

// A password as the table keeps it: sealed with the host's key.
std::string SealPassword(const char* pszClear);
// Opens a stored password into the record's field; a value that cannot be opened leaves it empty and
// marks the row, so that writing the record back keeps the sealed text.
template <size_t N>
void OpenPassword(char (&field)[N], const std::string& strStored, const char* pszTable, int32_t iKey)
{
    std::string strClear;
    const bool bOpened = Vexmira::CSecretStore::Decrypt(strStored, strClear);
    Vexmira::CopyFixedText(field, strClear);
    Vexmira::CSecretStore::Wipe(strClear);
    Vexmira::CSecretStore::SetUnopened(pszTable, iKey, !bOpened);
}

} // namespace Wallux
