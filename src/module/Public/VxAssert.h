#pragma once

// Soft assertion for invariants: when cond is false the failure is logged and action runs (return,
// continue, break or a repair), so the program recovers instead of crashing. A build configured with
// VX_ASSERT_ABORT stops at the first failure instead, for debugging.
//     VX_ASSERT(pDevice, return false);
//     VX_ASSERT(iIndex < iCount, iIndex = iCount - 1);
#define VX_ASSERT(cond, action)                                                                              \
    if (cond)                                                                                                \
    {                                                                                                        \
    }                                                                                                        \
    else                                                                                                     \
    {                                                                                                        \
        ::Vexmira::AssertFailed(#cond, __FILE__, __LINE__);                                                  \
        action;                                                                                              \
    }                                                                                                        \
    do                                                                                                       \
    {                                                                                                        \
    } while (false)

namespace Vexmira
{

// Logs the failed condition with its place; aborts only in a VX_ASSERT_ABORT build.
void AssertFailed(const char* pszCondition, const char* pszFile, int iLine);

} // namespace Vexmira
