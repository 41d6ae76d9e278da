/*
 * Seals a password for storage, throwing CError when that fails.
 */
#include "TableText.h"

#include "WalluxDatabase.h"

#include <sqlite3.h>

namespace Wallux
{

std::string SealPassword(const char* pszClear)
{
    std::string strClear(pszClear);
    std::string strSealed;
    const bool bSealed = Vexmira::CSecretStore::Encrypt(strClear, strSealed);
    // Wiped before the result is checked, so the throwing path drops it too.
    Vexmira::CSecretStore::Wipe(strClear);
    if (!bSealed)
        ThrowTableError(SQLITE_CANTOPEN, "the password cannot be sealed");
    return strSealed;
}

} // namespace Wallux
