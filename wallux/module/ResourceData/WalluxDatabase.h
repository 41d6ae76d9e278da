#pragma once

#include <string>

namespace Vexmira
{
class CSQLite3Database;
}

namespace Wallux
{

// The application folder followed by "/", in UTF-8; the library's connections open their files in it.
// Set once by the TV-wall page before any table is touched.
extern std::string g_szAppPath;

// Sets g_szAppPath (and the folder the library's secret store reads its key in) from a folder.
void SetAppPath(const std::string& strFolder);

// The library's own connections to ResourceSys.db and to the host's NetSys.db, opened on first use.
// A file that does not exist is not created: the request throws CError kind 3 naming the file, and the
// next request tries again.
Vexmira::CSQLite3Database* GetResourceSysDatabase();
Vexmira::CSQLite3Database* GetNetSysDatabase();
// Closes both; the next request opens them again (tests, and the library's release).
void CloseWalluxDatabases();

// Runs one table operation and turns an SQLite failure into CError kind 3 with its message and code.
template <typename Work> auto RunTableWork(Work&& work) -> decltype(work());
[[noreturn]] void ThrowTableError(int iCode, const std::string& strMessage);

} // namespace Wallux

#include "DataProcess/CSQlite3Error.h"
#include "Public/CError.h"

template <typename Work> auto Wallux::RunTableWork(Work&& work) -> decltype(work())
{
    try
    {
        return work();
    }
    catch (const Vexmira::CSQlite3Error& error)
    {
        ThrowTableError(error.GetErrorCode(), error.GetErrorMessage());
    }
}
