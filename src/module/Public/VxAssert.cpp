#include "VxAssert.h"

#include "Log/LogService.h"

#include <cstdio>
#include <cstdlib>

namespace Vexmira
{

void AssertFailed(const char* pszCondition, const char* pszFile, int iLine)
{
    WriteLog(LOG_ERR, pszFile, iLine, "[qe]VX_ASSERT(%s) failed at %s:%d", pszCondition, pszFile, iLine);
#ifdef VX_ASSERT_ABORT
    // The log writer runs on its own thread: stderr is what survives the abort.
    std::fprintf(stderr, "VX_ASSERT(%s) failed at %s:%d\n", pszCondition, pszFile, iLine);
    std::abort();
#endif
}

} // namespace Vexmira
