/*
 * Turns the exception being handled into one lcWallux warning, rethrowing it to learn its type so
 * that callers can share these handlers.
 */
#include "WalluxGuard.h"

#include "Public/CError.h"
#include "WalluxLog.h"

#include <exception>

namespace Wallux
{

void LogCaught(const char* pszWhere) noexcept
{
    try
    {
        // With no exception being handled, a bare throw ends in std::terminate.
        throw;
    }
    catch (const Vexmira::CError& error)
    {
        qCWarning(lcWallux, "%s: error %d/%d: %s", pszWhere, error.GetErrorCodeLevel1(),
                  error.GetErrorCodeLevel2(), error.GetErrorMessage());
    }
    catch (const std::exception& error)
    {
        qCWarning(lcWallux, "%s: %s", pszWhere, error.what());
    }
    catch (...)
    {
        qCWarning(lcWallux, "%s: unknown failure", pszWhere);
    }
}

} // namespace Wallux
